#pragma once
// The hideout's date menu (scene 264): the current prince, the promised date and the date
// item invitation (both start with "hideout/date/playStart" and open the pre-date story),
// the history, the how-to pages, the notification setting and the date bonus.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/hideout/parts/HideoutCaption.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/layout/StockLoaders.h"

class HideoutUICharacterViewController;
class PelmoraTriggerNode;

class HideoutDateTopLayer : public PelmoraCoreLayer, public PartsBaseObj, public HideoutCaptionDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/hideout/HideoutDateTopLayer";
    static constexpr int kPopupZOrder = 2147483642;

    static HideoutDateTopLayer* create();
    static HideoutDateTopLayer* createFromCcb();
    ~HideoutDateTopLayer() override;
    const char* getTypeName() const override { return "HideoutDateTopLayer"; }

    void onEnter() override;
    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string, engine::Ref*) override {}
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void pressedBack(Caption*) override {}
    void notifyCaptionStartComplete(Caption*) override {}
    void notifyCaptionEndComplete(Caption*) override {}

    void pressedBack(HideoutCaption* caption) override;
    void pressedRight(HideoutCaption*) override {}
    void onCompletedAnimationShow(HideoutCaption*) override {}
    void onCompletedAnimationHide(HideoutCaption* caption) override;

    void setTouchEnabled(bool enabled) override;
    bool isButtonTouchEnabled(unsigned int event) const;
    void pressedGoToDate(engine::Ref* sender, unsigned int event);
    void pressedInvite(engine::Ref* sender, unsigned int event);
    void pressedHistory(engine::Ref* sender, unsigned int event);
    void pressedInformation(engine::Ref* sender, unsigned int event);
    void pressedNotification(engine::Ref* sender, unsigned int event);
    void pressedReceive(engine::Ref* sender, unsigned int event);

    void setupSpine();
    void updateBonusView();
    void setupButtonEnable(const std::string& name, bool enable, bool white);
    void setupGoToDateButton();
    void setupInviteDateButton();
    void startDate(std::int64_t dateItemId);
    void changeSceneToScenario();
    bool needDateWarningPopup(const std::string& characterId) const;
    void displayDateWarningPopup(const std::string& characterId, std::function<void()> next);
    void displayBonusPopup();

    bool isTouchEnabledNow() const { return touchEnabled; }

    HideoutUICharacterViewController* characterView = nullptr; // under "_spineNode"
    bool touchEnabled = true;
    std::function<void()> afterCaptionHideAction;
    std::string bonusDescribeFormat;

private:
    void singleNotice(const char* textId);
    engine::RefPtr<HideoutCaption> _captionView;
    engine::RefPtr<PelmoraTriggerNode> _triggerNode;
    bool _isStarting = false;
};

PELMORA_NAMED_NODE_LOADER(HideoutDateTopLayerLoader, HideoutDateTopLayer, engine::LayerLoader);

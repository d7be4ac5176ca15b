#pragma once
// The hideout's date menu (SCENE_HIDEOUT_DATE_TOP): the current prince, the promised date and the date
// item invitation (both start with "hideout/date/playStart" and open the pre-date story),
// the history, the how-to pages, the notification setting and the date bonus.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Classes/pelmora/Scene/hideout/scene/HideoutCaptionTopLayerBase.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "engine/layout/StockLoaders.h"

class PaidBalanceReload;

class HideoutDateTopLayer : public HideoutCaptionTopLayerBase<HideoutDateTopLayer> {
public:
    static constexpr const char* kLayout = "ccbi/scene/hideout/HideoutDateTopLayer";

    static HideoutDateTopLayer* create();
    static HideoutDateTopLayer* createFromCcb();
    HideoutDateTopLayer();
    ~HideoutDateTopLayer() override;
    const char* getTypeName() const override { return "HideoutDateTopLayer"; }

    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    using HideoutCaptionLayerBase::pressedBack;
    void pressedBack(HideoutCaption* caption) override;

    void pressedGoToDate(engine::Ref* sender, unsigned int event);
    void pressedInvite(engine::Ref* sender, unsigned int event);
    void pressedHistory(engine::Ref* sender, unsigned int event);
    void pressedInformation(engine::Ref* sender, unsigned int event);
    void pressedNotification(engine::Ref* sender, unsigned int event);
    void pressedReceive(engine::Ref* sender, unsigned int event);

    void updateBonusView();
    void setupButtonEnable(const std::string& name, bool enable, bool white);
    void setupGoToDateButton();
    void setupInviteDateButton();
    void startDate(std::int64_t dateItemId);
    void changeSceneToScenario();
    bool needDateWarningPopup(const std::string& characterId) const;
    void displayDateWarningPopup(const std::string& characterId, std::function<void()> next);
    void displayBonusPopup();

    engine::RefPtr<HideoutCaption> _captionView;
    engine::RefPtr<PelmoraTriggerNode> _triggerNode;           // may be absent
    HideoutUICharacterViewController* characterView = nullptr; // under "_spineNode", owned by it
    bool touchEnabled = true;
    std::function<void()> afterCaptionHideAction;
    std::string bonusDescribeFormat;

private:
    void singleNotice(const char* textId);
    // The menu's reply: the date item, the bonus and today's date; the first one uncovers it.
    void sendDateTop(bool first);
    // Else a second confirmation before "hideout/date/playStart" answers would spend the date item twice.
    bool _isStarting = false;
    // Else after a start's lost reply the menu would offer a date item already spent.
    std::unique_ptr<PaidBalanceReload> _paidReload;
};

PELMORA_NAMED_NODE_LOADER(HideoutDateTopLayerLoader, HideoutDateTopLayer, engine::LayerLoader);

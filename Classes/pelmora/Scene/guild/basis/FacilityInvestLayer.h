#pragma once
// Investing a facility's item into it (133): the amount chosen with six add buttons, the
// level and progress it would give, one confirmed investment at a time, then the level
// animation. An investment spends the player's items: it is never sent again by itself, and
// after a connection failure the screen stays busy (invest, clear and back inert; the menus
// still lead away), so nothing is invested again over a reply that may have been lost.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/guild/GuildScreenBase.h"
#include "Classes/pelmora/logic/FacilityMaterialCounterModel.h"
#include "engine/base/Ref.h"

class ConfigFacilityInvest;
class FacilityInvestAddButton;
class FacilityLevelupViewLogic;
class FacilityInvestLayerParameter;
namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine
namespace testsupport {
struct TestAccess;
}

class FacilityInvestLayer : public GuildScreenBase, public CommonObserver<FacilityMaterialCounterModel> {
public:
    static constexpr const char* kLayout = "ccbi/scene/guild/basis/FacilityInvestLayer";
    static constexpr const char* kConfirmPopupName = "FacilityInvestConfirmPopup";
    static constexpr std::array<int, 6> kAmounts{10, 100, 1000, 10000, 100000, -1};

    FacilityInvestLayer();
    ~FacilityInvestLayer() override;
    static FacilityInvestLayer* create();
    const char* getTypeName() const override { return "FacilityInvestLayer"; }

    void setSceneParameter(FacilityInvestLayerParameter* parameter);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void buildViews() override {}
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    void onUpdateSubject(const FacilityMaterialCounterModel* model) override;

    void onClickedClearButton(engine::Ref* sender, unsigned int event);
    void onClickedInvestButton(engine::Ref* sender, unsigned int event);
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void pressedBack(Caption* caption) override;
    void keyBackClicked(engine::Event* event) override;
    void resetFacilityData();
    void resetCounter();
    void showConfirmPopup();
    void doInvest();
    void showInvestAnimation();

private:
    friend struct testsupport::TestAccess;

    void investReply(const std::string& apiPath, engine::Ref* request);
    // True when the server refused the reply, after its error popup is shown.
    bool refusalShown(const std::string& apiPath, engine::Ref* request);

    FacilityMaterialCounterModel* _observed = nullptr; // not owned: _model
    engine::Node* _facilityAnimationPoint = nullptr;   // retained
    engine::Sprite* _facilityImage = nullptr;          // retained
    engine::Label* _facilityNameLabel = nullptr;       // retained
    engine::Sprite* _beforeGaugeImage = nullptr;       // retained
    engine::Sprite* _afterGaugeImage = nullptr;        // retained
    engine::Label* _beforeLevelLabel = nullptr;        // retained
    engine::Label* _afterLevelLabel = nullptr;         // retained
    engine::Label* _remainPointLabel = nullptr;        // retained
    engine::Label* _investPointLabel = nullptr;        // retained
    engine::Label* _maxInvestPointLabel = nullptr;     // retained
    engine::ControlButton* _investButton = nullptr;    // retained
    engine::Label* _investButtonLabel = nullptr;       // retained
    std::vector<FacilityInvestAddButton*> _addButton;  // six, retained
    engine::RefPtr<ConfigFacilityInvest> _invest;      // made on first use, this screen its delegate
    int _facilityId = 0;
    std::unique_ptr<FacilityMaterialCounterModel> _model;
    bool _busy = false;
    std::unique_ptr<FacilityLevelupViewLogic> _levelupView; // while the level-up popups run
    // The view that has just finished, deleted a frame later or with the screen.
    std::unique_ptr<FacilityLevelupViewLogic> _finishedLevelupView;
};

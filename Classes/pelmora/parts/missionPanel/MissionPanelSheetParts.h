#pragma once
// The three-by-three sheet of panel missions: nine panel cells, the sheet's one button, the
// clear animations of newly cleared panels one after the other, and on the top screen the
// achievement popup of a touched panel with its link.
#include <array>
#include <functional>

#include "Classes/pelmora/Config/ConfigMissionPanel.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelButton.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"

class InformationPopup;
class PelmoraCoreLayer;
namespace engine {
class ControlButton;
}

class MissionPanelSheetParts : public CoreCCBNode {
public:
    static constexpr int kPanelCount = 9;
    static constexpr int kCellTag = 202;
    static constexpr int kPopupZOrder = 2147483645;
    static constexpr const char* kPopupName = "pelmora-popup-MissionPanelAchievementPopup";

    static MissionPanelSheetParts* create();
    ~MissionPanelSheetParts() override;
    const char* getTypeName() const override { return "MissionPanelSheetParts"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }

    void setPanelView(const ConfigMissionPanel::MissionInfo* missions, int count, bool selectable);
    void addSheetButton(MissionPanelButton::MissionButtonType type,
                        std::function<void(engine::ControlButton*)> callback);
    void setMissionPanelButtonEnable(bool flag);
    void setButtonEnable(bool flag);
    void playClearAnimation();
    void setCallbackFinishAllClearEffect(std::function<void()> callback) {
        _finishAllClearEffect = std::move(callback);
    }
    void setTopLayerPointer(PelmoraCoreLayer* layer) { _topLayer = layer; }
    PelmoraCoreLayer* getTopLayerPointer() const { return _topLayer; }

    engine::Node* getPanelNode(int index) const;
    InformationPopup* getInformationPopup() const { return _informationPopup; }

private:
    // The link of the achievement popup's OK button.
    void followLink(const ConfigMissionPanel::MissionInfo& mission);
    void openAchievementPopup(const ConfigMissionPanel::MissionInfo& mission);
    // The story list opened from the panel screen; built beside the story list's parameter.
    static void changeToStoryList();

    std::array<engine::RefPtr<engine::Node>, kPanelCount> _panelNodes;
    engine::RefPtr<engine::Node> _buttonAddNode;
    int _nextClearIndex = 0;
    std::function<void()> _finishAllClearEffect;
    PelmoraCoreLayer* _topLayer = nullptr;
    InformationPopup* _informationPopup = nullptr; // held by the screen
};

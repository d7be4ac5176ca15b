#include "Classes/pelmora/parts/missionPanel/MissionPanelSheetHolders.h"

#include "Classes/pelmora/parts/missionPanel/MissionPanelMembers.h"

#include <string>

#include "Classes/pelmora/Config/ConfigMissionPanel.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelButton.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelRewardParts.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelSheetParts.h"
#include "engine/base/Log.h"

namespace {

using missionpanel::bindMember;
using missionpanel::isName;

} // namespace

MissionPanelTopParts* MissionPanelTopParts::create() {
    return engine::createAutoreleased<MissionPanelTopParts>();
}

MissionPanelTopParts::~MissionPanelTopParts() = default;

bool MissionPanelTopParts::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    if (target != this) return false;
    if (isName(name, "_ccbSheetParts"))
        return bindMember(_sheetParts, node, "Classes/pelmora/parts/missionPanel/MissionPanelTopParts",
                          __LINE__);
    if (isName(name, "_ccbRewardParts"))
        return bindMember(_rewardParts, node, "Classes/pelmora/parts/missionPanel/MissionPanelTopParts",
                          __LINE__);
    return false;
}

void MissionPanelTopParts::setupView(bool selectable) {
    if (!_sheetParts) return;
    ConfigMissionPanel* panel = ConfigMissionPanel::getInstance();
    _sheetParts->setPanelView(panel->getMissionList(), panel->getMissionCount(), selectable);
}

void MissionPanelTopParts::setSheetButton(std::function<void(engine::ControlButton*)> callback) {
    if (_sheetParts)
        _sheetParts->addSheetButton(MissionPanelButton::MISSION_BUTTON_ATTENSION, std::move(callback));
}

void MissionPanelTopParts::setTopLayerPointer(PelmoraCoreLayer* layer) {
    if (_sheetParts) _sheetParts->setTopLayerPointer(layer);
}

void MissionPanelTopParts::setCallbackClickedDetailButton(std::function<void()> callback) {
    if (_rewardParts) _rewardParts->setCallbackOnClickedDetailBtn(std::move(callback));
}

void MissionPanelTopParts::setCallbackOnClickedSoundBtn(std::function<void()> callback) {
    if (_rewardParts) _rewardParts->setCallbackOnClickedSoundBtn(std::move(callback));
}

void MissionPanelTopParts::setMissionPanelButtonEnable(bool flag) {
    if (_sheetParts) _sheetParts->setMissionPanelButtonEnable(flag);
}

MissionPanelSheetAnime* MissionPanelSheetAnime::create() {
    return engine::createAutoreleased<MissionPanelSheetAnime>();
}

MissionPanelSheetAnime::~MissionPanelSheetAnime() = default;

bool MissionPanelSheetAnime::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    if (target == this && isName(name, "_ccbSheetParts"))
        return bindMember(_sheetParts, node, "Classes/pelmora/parts/missionPanel/MissionPanelSheetAnime",
                          __LINE__);
    return false;
}

void MissionPanelSheetAnime::setupView() {
    if (!_sheetParts) return;
    ConfigMissionPanel* panel = ConfigMissionPanel::getInstance();
    _sheetParts->setPanelView(panel->getMissionList(), panel->getMissionCount(), false);
    _sheetParts->setCallbackFinishAllClearEffect([this] {
        if (_onFinishClearEffect) _onFinishClearEffect();
    });
}

void MissionPanelSheetAnime::setSheetButton(std::function<void(engine::ControlButton*)> callback) {
    if (!_sheetParts) return;
    _sheetParts->addSheetButton(MissionPanelButton::MISSION_BUTTON_OK, std::move(callback));
    _sheetParts->setButtonEnable(false);
}

void MissionPanelSheetAnime::playClearAnimation() {
    if (_sheetParts) _sheetParts->playClearAnimation();
}

#include "Classes/pelmora/parts/missionPanel/MissionPanelSheetHolders.h"

#include <string>

#include "Classes/pelmora/Config/ConfigMissionPanel.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelButton.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelRewardParts.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelSheetParts.h"
#include "engine/base/Log.h"

namespace {

template <class T>
bool bindMember(engine::RefPtr<T>& slot, engine::Node* node, const char* owner, const char* name) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed)
        engine::log(engine::LogLevel::Error, "%s:%s:%d: %s member %s is missing or mistyped", __FILE__,
                    __func__, __LINE__, owner, name);
    slot = typed;
    return true;
}

bool isName(const char* name, const char* expected) {
    return name && std::string(name) == expected;
}

} // namespace

MissionPanelTopParts* MissionPanelTopParts::create() {
    return engine::createAutoreleased<MissionPanelTopParts>();
}

MissionPanelTopParts::~MissionPanelTopParts() = default;

bool MissionPanelTopParts::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    if (target != this) return false;
    if (isName(name, "_ccbSheetParts")) return bindMember(_sheetParts, node, "MissionPanelTopParts", name);
    if (isName(name, "_ccbRewardParts")) return bindMember(_rewardParts, node, "MissionPanelTopParts", name);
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
        return bindMember(_sheetParts, node, "MissionPanelSheetAnime", name);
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

/*
 * Joins the panel sheet and the reward part to the two screens that show them. Reading the layout
 * comes first and fills the part fields through onAssignCCBMemberVariable; the registered
 * contracts test those fields through the getters. The screen then calls setupView, which hands
 * the mission list of the shared ConfigMissionPanel to the sheet, and adds the button and the
 * callbacks. Calls go straight on to the parts, and one meant for a part that is not bound is
 * dropped, not kept for later.
 */
#include "Classes/pelmora/parts/missionPanel/MissionPanelSheetHolders.h"

#include "Classes/pelmora/parts/missionPanel/MissionPanelMembers.h"

#include <string>

#include "Classes/pelmora/Config/ConfigMissionPanel.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelButton.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelRewardParts.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelSheetParts.h"
#include "engine/base/Log.h"

namespace {

using missionpanel::isName;

constexpr const char* kTopSource = "Classes/pelmora/parts/missionPanel/MissionPanelTopParts";
constexpr const char* kAnimeSource = "Classes/pelmora/parts/missionPanel/MissionPanelSheetAnime";

// The member table and the contract are function statics, so the returned pointer stays valid
// until the program ends.
const layoutmembers::Contract* membersOfTopParts() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_ccbSheetParts", MissionPanelSheetParts),
        LAYOUT_MEMBER("_ccbRewardParts", MissionPanelRewardParts),
    };
    static const layoutmembers::Contract kContract(kTopSource, kMembers, false);
    return &kContract;
}

const layoutmembers::Contract* membersOfSheetAnime() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_ccbSheetParts", MissionPanelSheetParts),
    };
    static const layoutmembers::Contract kContract(kAnimeSource, kMembers, false);
    return &kContract;
}

} // namespace

// A member counts as bound when its field holds a node of its kind: one left out, given as
// none or given as another kind is reported once.
[[maybe_unused]] const bool kMissionPanelTopPartsRegistered =
    layoutmembers::registerContract<MissionPanelTopParts>(
        &membersOfTopParts, [](const engine::Ref* target, const char* name) {
            // The names tested here must match the table in membersOfTopParts. A name added there
            // alone would fall through to the last return and count as unbound even when its field
            // is filled.
            auto* top = dynamic_cast<const MissionPanelTopParts*>(target);
            if (!top) return false;
            if (isName(name, "_ccbSheetParts")) return top->getSheetParts() != nullptr;
            if (isName(name, "_ccbRewardParts")) return top->getRewardParts() != nullptr;
            return false;
        });
[[maybe_unused]] const bool kMissionPanelSheetAnimeRegistered =
    layoutmembers::registerContract<MissionPanelSheetAnime>(
        &membersOfSheetAnime, [](const engine::Ref* target, const char* name) {
            auto* anime = dynamic_cast<const MissionPanelSheetAnime*>(target);
            return anime && isName(name, "_ccbSheetParts") && anime->getSheetParts() != nullptr;
        });

MissionPanelTopParts* MissionPanelTopParts::create() {
    return engine::createAutoreleased<MissionPanelTopParts>();
}

MissionPanelTopParts::~MissionPanelTopParts() = default;

void MissionPanelTopParts::onEnter() {
    CoreCCBNode::onEnter();
}

void MissionPanelTopParts::onExit() {
    CoreCCBNode::onExit();
}

bool MissionPanelTopParts::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    if (target != this) return false;
    if (isName(name, "_ccbSheetParts")) {
        // The result says whether the name belongs to this holder, not whether the node fitted. A
        // node of another kind makes the cast give null, and the name still counts as taken.
        _sheetParts = dynamic_cast<MissionPanelSheetParts*>(node);
        return true;
    }
    if (isName(name, "_ccbRewardParts")) {
        _rewardParts = dynamic_cast<MissionPanelRewardParts*>(node);
        return true;
    }
    return false;
}

// Call this once for each sheet, after the layout is read: setPanelView adds nine new cells and
// takes no earlier ones away. With selectable true the sheet shows newly cleared panels as plainly
// cleared ones.
void MissionPanelTopParts::setupView(bool selectable) {
    if (!_sheetParts) return;
    ConfigMissionPanel* panel = ConfigMissionPanel::getInstance();
    _sheetParts->setPanelView(panel->getMissionList(), panel->getMissionCount(), selectable);
}

void MissionPanelTopParts::setSheetButton(std::function<void(engine::ControlButton*)> callback) {
    if (_sheetParts)
        _sheetParts->addSheetButton(MissionPanelButton::MISSION_BUTTON_ATTENSION, std::move(callback));
}

// The sheet keeps this as a plain pointer, so the layer must outlive its use there. It has to be
// set before a panel is touched for popups to land on the layer.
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

void MissionPanelSheetAnime::onEnter() {
    CoreCCBNode::onEnter();
}

void MissionPanelSheetAnime::onExit() {
    CoreCCBNode::onExit();
}

bool MissionPanelSheetAnime::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    if (target != this || !isName(name, "_ccbSheetParts")) return false;
    _sheetParts = dynamic_cast<MissionPanelSheetParts*>(node);
    return true;
}

void MissionPanelSheetAnime::setupView() {
    if (!_sheetParts) return;
    ConfigMissionPanel* panel = ConfigMissionPanel::getInstance();
    // Passing false keeps newly cleared panels in the state playClearAnimation looks for, and
    // gives no panel a touch callback.
    _sheetParts->setPanelView(panel->getMissionList(), panel->getMissionCount(), false);
    _sheetParts->setCallbackFinishAllClearEffect([this] {
        // The test allows the animations to end with no callback set; calling an empty
        // std::function would throw.
        if (_onFinishClearEffect) _onFinishClearEffect();
    });
}

void MissionPanelSheetAnime::setSheetButton(std::function<void(engine::ControlButton*)> callback) {
    if (!_sheetParts) return;
    _sheetParts->addSheetButton(MissionPanelButton::MISSION_BUTTON_OK, std::move(callback));
    // This must follow addSheetButton, since the sheet finds the button by its tag. It hides the
    // button as well as disabling it.
    _sheetParts->setButtonEnable(false);
}

void MissionPanelSheetAnime::playClearAnimation() {
    if (_sheetParts) _sheetParts->playClearAnimation();
}

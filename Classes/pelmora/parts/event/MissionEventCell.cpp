/*
 * Drives two views of a puzzle mission. The cell is filled by setMission, which looks up the
 * master row and hands its fields to the smaller setters; the limitation mark is not part of that
 * and needs its own showLimitation call. The hint id and callback are kept in the cell and used
 * when the button is pressed. The confirmation popup is built from its layout, which offers its
 * nodes by name; setDispData then writes into whichever nodes were accepted. Both views share the
 * line wrapping and the same reading of the recording type.
 */
#include "Classes/pelmora/parts/event/MissionEventCell.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MPuzzleMissionDao.h"
#include "Classes/pelmora/data/event/MPuzzleMissionHintDao.h"
#include "Classes/pelmora/logic/PuzzleMissionLimitationLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr int kCharsPerLine = 21;

// The length is counted in UTF-8 characters, not bytes. A text of 21 characters is returned as it
// is; one of 22 goes through replaceLineFeed.
std::string wrapped(const std::string& text) {
    return StrUtil::utf8StringLength(text) <= kCharsPerLine ? text
                                                            : StrUtil::replaceLineFeed(text, kCharsPerLine);
}

} // namespace

void MissionEventCell::onEnter() {
    PartsBase::onEnter();
    // The mark is hidden at every entry, so a showLimitation call made before the cell enters the
    // scene is undone here.
    setNodeVisible("node_limitation", false);
    setNodeColor("img_sub_plate", engine::Color3B(212, 54, 16));
}

// A release outside the button counts as a press just like one inside. Other events, and senders
// that are not control buttons, stop here and do not reach PartsBase.
void MissionEventCell::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    if (button->getName() == "btn_hint") {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        // The text is looked up at the press with the id stored last by showHint.
        if (_hintCallback) _hintCallback(MPuzzleMissionHintDao::selectById(_hintId).hintText);
        return;
    }
    PartsBase::btnEvent(sender, event);
}

// An empty text hides the label; the next text that is not empty shows it again, so a reused cell
// does not stay blank.
void MissionEventCell::setMissionText(const std::string& text) {
    if (text.empty()) {
        setNodeVisible("txt_mission", false);
        return;
    }
    setText("txt_mission", wrapped(text));
    setNodeVisible("txt_mission", true);
}

// Piece type 0 means there is no type to name and falls back to the plain title. Otherwise the
// number is put into the title and the two side nodes are moved outwards, from -37 and 34 to -53
// and 50.
void MissionEventCell::showRewardInfoTitle(int pieceType) {
    if (pieceType == 0) {
        hideRewardInfoTitle();
        return;
    }
    setText("txt_reward_info_title",
            PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("01896"), pieceType));
    setNodePositionX("node_point_left_side", -53.f);
    setNodePositionX("node_point_right_side", 50.f);
}

void MissionEventCell::hideRewardInfoTitle() {
    setText("txt_reward_info_title", CCINIParserManager::getInstance()->getCNLang("01897"));
    setNodePositionX("node_point_left_side", -37.f);
    setNodePositionX("node_point_right_side", 34.f);
}

// Types 0 and 1 share the one-quest ribbon and 2 takes the whole-event one. Any other value hides
// both, so the two are not shown together.
void MissionEventCell::showRecordingTypeRibbon(int recordingType) {
    setNodeVisible("node_one_quest", recordingType == 0 || recordingType == 1);
    setNodeVisible("node_whole_event", recordingType == 2);
}

void MissionEventCell::hideRecordingTypeRibbon() {
    setNodeVisible("node_one_quest", false);
    setNodeVisible("node_whole_event", false);
}

// Id and callback are stored even if the id has no hint row; in that case only the node is hidden.
void MissionEventCell::showHint(int hintId, const HintCallback& callback) {
    _hintId = hintId;
    _hintCallback = callback;
    setNodeVisible("node_hint", MPuzzleMissionHintDao::isById(hintId));
}

void MissionEventCell::hideHint() {
    setNodeVisible("node_hint", false);
}

// The mark appears when the deck does not meet the mission's limitation. An id of 0 or less hides
// it without asking the limitation logic.
void MissionEventCell::showLimitation(int puzzleMissionId, const TUserDeck& deck) {
    std::vector<std::int64_t> broken;
    setNodeVisible("node_limitation", puzzleMissionId > 0 && !PuzzleMissionLimitationLogic::isMatchLimitation(
                                                                 puzzleMissionId, deck, broken));
}

void MissionEventCell::setNeededPoint(long long progress, long long target) {
    // The target alone picks the layout: 5 of 9999 gives "5/9999", 5 of 10000 puts "/10000" on a
    // second line.
    setText("txt_needed_point",
            PelmoraFormat::format(target > 9999 ? "%lld\n/%lld" : "%lld/%lld", progress, target));
}

void MissionEventCell::setMission(int puzzleMissionId, long long progress, const HintCallback& onHint) {
    const MPuzzleMission& mission = MPuzzleMissionDao::selectById(puzzleMissionId);
    setMissionText(mission.descText);
    setNeededPoint(progress, mission.targetValue);
    showRewardInfoTitle(mission.pieceType);
    showRecordingTypeRibbon(mission.recordingType);
    showHint(mission.puzzleMissionHintId, onHint);
}

// Returns nullptr, after logging, when the layout does not load or its root is of another class;
// callers have to check for it.
EventPuzzleMissionStartConfirm* EventPuzzleMissionStartConfirm::createFromFile() {
    auto* popup = dynamic_cast<EventPuzzleMissionStartConfirm*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "EventPuzzleMissionStartConfirm: %s does not load as the popup",
                    kLayout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

namespace {

// The order is shared with the slots array in onAssignCCBMemberVariable and with the bits of
// _offered. A member added or moved here must be added or moved there too.
constexpr layoutmembers::Member kConfirmMembers[] = {
    LAYOUT_MEMBER("txt_mission", engine::Label),
    LAYOUT_MEMBER("node_one_quest", engine::Node),
    LAYOUT_MEMBER("node_whole_event", engine::Node),
};
const layoutmembers::Contract kConfirmContract("Classes/pelmora/parts/event/EventPuzzleMissionStartConfirm",
                                               kConfirmMembers, false);

} // namespace

bool EventPuzzleMissionStartConfirm::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                               engine::Node* node) {
    // Names outside the table, or meant for another target, are left to the base popup.
    const layoutmembers::Member* member = target == this && name ? kConfirmContract.find(name) : nullptr;
    if (!member) return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
    // The distance from the table's start is the member's index: "node_whole_event" gives 2, so
    // slot _wholeEvent and bit 4 of _offered.
    const auto index = static_cast<std::size_t>(member - kConfirmMembers);
    engine::RefPtr<engine::Node>* slots[] = {&_missionLabel, &_oneQuest, &_wholeEvent};
    // Set before the kind is checked, so a rejected node still counts as offered and is not
    // reported a second time as missing.
    _offered |= 1u << index;
    const bool fits = kConfirmContract.accepts(*member, node);
    if (!fits) kConfirmContract.report(*member);
    // The later node takes the place of the one held before.
    *slots[index] = fits ? node : nullptr;
    return true;
}

void EventPuzzleMissionStartConfirm::reportMissingMembers() const {
    // A member offered as none or of another kind was reported when it came.
    kConfirmContract.reportMissing([this](const char* name) {
        const layoutmembers::Member* member = kConfirmContract.find(name);
        return member && (_offered & (1u << (member - kConfirmMembers))) != 0;
    });
}
[[maybe_unused]] const bool kEventPuzzleMissionStartConfirmCheckRegistered =
    layoutmembers::registerOwnCheck<EventPuzzleMissionStartConfirm>();

engine::SEL_CCControlHandler
EventPuzzleMissionStartConfirm::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Button<EventPuzzleMissionStartConfirm> kButtons[] = {
        {"onClickedOkButton", &EventPuzzleMissionStartConfirm::onClickedOkButton},
        {"onClickedCancelButton", &EventPuzzleMissionStartConfirm::onClickedCancelButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// A null text is shown as an empty one. Nodes the layout did not supply are skipped, so a partial
// layout still gives a usable popup.
void EventPuzzleMissionStartConfirm::setDispData(const char* text, int recordingType) {
    if (auto* label = dynamic_cast<engine::Label*>(_missionLabel.get()))
        label->setString(wrapped(text ? text : ""));
    if (_oneQuest) _oneQuest->setVisible(recordingType == 0 || recordingType == 1);
    if (_wholeEvent) _wholeEvent->setVisible(recordingType == 2);
}

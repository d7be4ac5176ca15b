/*
 * Lets the player pick one mission per puzzle piece and carries the choice to the ranking scene.
 * Entering sends the `top` request; its reply fills the mission statuses and the four selected
 * ids, then the piece parts are bound, and their hooks draw each piece and the shared frame. A
 * piece tap or the reload button changes local state alone, while the `change` request stores it,
 * sent either from the confirm popup or by itself after a cleared mission. `_inputEnabled`,
 * `_confirmBusy` and `_pendingAutoMissionId` together decide which input counts at a given moment.
 * Menu and back exits first hide the caption and change the scene once it has gone.
 */
#include "Classes/pelmora/Scene/event/EventPuzzleMissionSelectLayer.h"
#include "Classes/pelmora/constants/NameConstants.h"

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigEventPuzzleMission.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/scenario/ScenarioStillLoader.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MPuzzleMissionDao.h"
#include "Classes/pelmora/data/event/MPuzzleEventStillDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/event/EventHintPopup.h"
#include "Classes/pelmora/parts/event/JigsawPuzzleNode.h"
#include "Classes/pelmora/parts/event/MissionEventCell.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"

namespace names::EventPuzzleMissionSelectLayer {
const std::string PIECE_BOTTOM = "ccb_pieceBottom";
const std::string PIECE_LEFT = "ccb_pieceLeft";
const std::string PIECE_RIGHT = "ccb_pieceRight";
const std::string PIECE_TOP = "ccb_pieceTop";
} // namespace names::EventPuzzleMissionSelectLayer

namespace {

// The position in this table is the index used throughout for `kPieceTypes`,
// `_selectedMissionIds`, `_groupAllCleared` and `_targetMissionIndex`, so reordering one of them
// alone would pair a piece with another piece's missions. The index is not checked here; the
// caller stays within the four entries.
const std::string& pieceMember(std::size_t index) {
    namespace pieceNames = names::EventPuzzleMissionSelectLayer;
    static const std::string* const members[] = {&pieceNames::PIECE_BOTTOM, &pieceNames::PIECE_LEFT,
                                                 &pieceNames::PIECE_RIGHT, &pieceNames::PIECE_TOP};
    return *members[index];
}

// Set on the guide when it is added and used again to find it when the finish reply arrives, as no
// member keeps a pointer to it.
constexpr int kTutorialTag = 101;

void se(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

void changeScene(int type, SceneParameter* parameter) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, parameter));
}

} // namespace

EventPuzzleMissionSelectLayer* EventPuzzleMissionSelectLayer::create() {
    return engine::createAutoreleased<EventPuzzleMissionSelectLayer>();
}

EventPuzzleMissionSelectLayer::EventPuzzleMissionSelectLayer()
    : _stillLoader(std::make_unique<ScenarioStillLoader>()) {}

// The still callback captures a raw `this` and the request holds this layer as its delegate, so
// both ties are cut before the members go.
EventPuzzleMissionSelectLayer::~EventPuzzleMissionSelectLayer() {
    _stillLoader->cancelAll();
    if (_missionConfig) _missionConfig->setDelegate(nullptr);
}

bool EventPuzzleMissionSelectLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name,
                                                              engine::Node* node) {
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler EventPuzzleMissionSelectLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                          const char* name) {
    static constexpr handlertable::Button<EventPuzzleMissionSelectLayer> kButtons[] = {
        {"onClickedReloadButton", &EventPuzzleMissionSelectLayer::onClickedReloadButton},
        {"onClickedStillChangeButton", &EventPuzzleMissionSelectLayer::onClickedStillChangeButton},
    };
    // Controls whose target is another object get no handler from this layer.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// An unknown type falls back to index 0, the first piece, so the result can always be used as an
// index but does not tell whether the type was found.
int EventPuzzleMissionSelectLayer::indexOfType(int type) {
    for (int i = 0; i < kPieces; ++i)
        if (kPieceTypes[i] == type) return i;
    return 0;
}

// Yields 0 for an index outside the list, which includes every index before the `top` reply has
// filled it. Callers read 0 as "no mission".
int EventPuzzleMissionSelectLayer::selectedIdAt(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < _selectedMissionIds.size()
               ? _selectedMissionIds[static_cast<std::size_t>(index)].asInt()
               : 0;
}

// The pointer leads into `_missionStatuses` and holds until `readTopReply` clears that vector, so
// use it at once and do not store it. Null means that the reply listed no such mission, id 0
// included.
const EventPuzzleMissionSelectLayer::MissionStatusInfo*
EventPuzzleMissionSelectLayer::statusOf(int missionId) const {
    for (const MissionStatusInfo& info : _missionStatuses)
        if (info.puzzleMissionId == missionId) return &info;
    return nullptr;
}

// Null has two causes: `initPieceParts` has not run yet, or the layout had no fitting part and a
// null was stored in its place. Callers have to check either way.
PartsBase* EventPuzzleMissionSelectLayer::piece(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < _pieceParts.size() ? _pieceParts[index] : nullptr;
}

// ---- entering

void EventPuzzleMissionSelectLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Shared by both menus. The scene does not change here: the target is stored in
    // `_captionEndAction` and runs from `notifyCaptionEndComplete` once the caption has left.
    auto pick = [this](PelmoraSceneType type) {
        _captionEndAction = [type] { changeScene(type, nullptr); };
        hideCaption();
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, pick);
    showStatusBar(true, 0.5f, 0.2f, pick, true);
    setCaption(SCENE_PUZZLE_MISSION_SELECT, true, this);
    // Makes the first pass of `selectPartPieceType` animate all the pieces in a stagger; that pass
    // then clears it.
    _firstDisplay = true;

    if (auto* frame = dynamic_cast<MissionEventCell*>(getObject("ccb_missionFrame"))) {
        frame->runAnimationsForSequenceNamed("Default Timeline", 0.f);
        frame->setCallbackOnClickBtn([this](PartsBase*, engine::Ref*, unsigned int) { onFrameOk(); });
        // The cell's one layout, shared by every screen that embeds it, hides its OK: only this
        // screen's frame leads on by itself, and without it the player could not go on from here.
        frame->setNodeVisible("node_ok", true);
        // The frame stays blank until `setFrameInfo` fills it from the reply, so no text of the
        // layout shows while the request is under way.
        frame->setText("txt_needed_point", "");
        frame->setMissionText("");
        frame->hideRewardInfoTitle();
        frame->hideRecordingTypeRibbon();
        frame->hideHint();
    }

    ConfigEvent* event = ConfigEvent::getInstance();
    const MPuzzleEventStill& still = MPuzzleEventStillDao::selectById(event->getPuzzleEventStillId());
    const engine::ValueVector owned = event->getOwnedPiecesVector();
    // Pieces still missing: a still of 4 rows and 5 columns with 18 owned pieces gives 20 - 18 =
    // 2. The product is widened first so that it is not computed in int.
    const long long remaining =
        static_cast<long long>(still.numOfRows) * still.numOfCols - static_cast<long long>(owned.size());
    if (remaining != 0) {
        setText("txt_progress", PelmoraFormat::format(lang("00455"), remaining));
    } else {
        // With nothing left to collect the count disappears and the guide text, if the layout has
        // one, shifts by 8 units.
        setNodeVisible("txt_progress", false);
        if (getObject("txt_guide")) setNodePositionY("txt_guide", getNodePositionY("txt_guide") - 8.f);
    }
    const int rows = still.numOfRows, cols = still.numOfCols, stillId = still.stillId;
    // Rows, columns, id and owned pieces are captured by value because the callback can outlive
    // the locals of `onEnter`.
    _stillLoader->load(stillId, [this, rows, cols, stillId, owned] {
        engine::Texture2D* texture =
            engine::TextureCache::getInstance()->addImage(ScenarioStillLoader::getStillImagePath(stillId));
        if (!texture) return;
        const engine::Vec2 at = getNodePosition("_jigsawPuzzleArea");
        const engine::Size size = getNodeContentSize("_jigsawPuzzleArea");
        // The board's x starts at half the texture's width plus the area's x: a texture 640 wide
        // and an area at x 10 give 330. The height and width come from the area, not from the
        // texture.
        const engine::Rect rect(texture->getContentSize().width * 0.5f + at.x, at.y, size.width, size.height);
        if (JigsawPuzzleNode* board =
                JigsawPuzzleNode::createWithRenderTexture(texture, rows, cols, owned, rect)) {
            board->reload();
            board->setAnchorPoint(engine::Vec2(0.5f, 0.f));
            addChildObject("_jigsawBaseNode", board);
        }
    });

    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    _missionConfig = engine::createAutoreleased<ConfigEventPuzzleMission>();
    // The delegate and the still id have to be in place before `sendTo`: the first brings the
    // reply to `eventConnectionEnd`, the second says which still's missions are asked for.
    _missionConfig->setDelegate(this);
    _missionConfig->setPuzzleEventStillId(event->getPuzzleEventStillId());
    _missionConfig->sendTo(reqpath::ConfigEventPuzzleMission::top, false, false);
}

void EventPuzzleMissionSelectLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    // The lambda shows the guide directly. Where a start request goes out instead, its reply
    // reaches `tutorialExecStartReply`, which shows the same guide.
    ConfigSectionTutorial::getInstance()->startOrShowSectionTutorial(currentPelmoraSceneType(), this,
                                                                     [this] { showSectionTutorial(); });
}

void EventPuzzleMissionSelectLayer::showSectionTutorial() {
    const int type = currentPelmoraSceneType();
    if (TutorialMessageParts* parts = TutorialMessageParts::createMsgParts()) {
        parts->setWindowVisible(false);
        parts->setTag(kTutorialTag);
        parts->setWaitManager(this);
        // Three below the order used for the confirm and hint popups (2147483646), so those are
        // drawn above the guide.
        addChild(parts, 2147483643);
        parts->setCallbackSectionInitialError(
            [this](TutorialMessageParts* shown) { removeChild(shown, true); });
        // The last message hides the window but leaves the node in place;
        // `tutorialExecFinishReply` removes it when the finish request is answered. The scene type
        // was captured when the guide was made, so the request names the scene it was shown for.
        parts->setCallbackMessageFinish([this, type](TutorialMessageParts* shown) {
            shown->setWindowVisible(false);
            ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(type, this, 0);
        });
        parts->initializeSectionParts(this, type, 0, 0);
    }
}

// ---- replies

void EventPuzzleMissionSelectLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // A refusal changed nothing (its reply is not read): no missions from it and no change
    // taken as made. The error road tells, and gives the choice back.
    if (auto* config = dynamic_cast<ConfigBase*>(request);
        config && config->getResultCode() != 0 &&
        (apiPath == reqpath::ConfigEventPuzzleMission::change ||
         apiPath == reqpath::ConfigEventPuzzleMission::top)) {
        eventConnectionError(apiPath, request);
        return;
    }
    // `top` is not in the table because its reply needs the steps after the dispatch. A path that
    // is neither in the table nor `top` is ignored.
    static const replytable::Row<EventPuzzleMissionSelectLayer> kRows[] = {
        {reqpath::ConfigEventPuzzleMission::change, &EventPuzzleMissionSelectLayer::changeReply},
        {ConfigSectionTutorial::kStartPath, &EventPuzzleMissionSelectLayer::tutorialExecStartReply},
        {ConfigSectionTutorial::kFinishPath, &EventPuzzleMissionSelectLayer::tutorialExecFinishReply},
    };
    if (replytable::dispatch(*this, kRows, apiPath)) return;
    if (apiPath != reqpath::ConfigEventPuzzleMission::top) return;
    hideLoadingLayer(0.2f, 0.2f);
    // The lists are read only from this screen's own request; the pieces, the layer and the
    // music follow either way.
    if (_missionConfig && request == _missionConfig.get()) readTopReply();
    // The order matters: the reply supplies the selected ids and the cleared groups, the parts are
    // bound next, and `updateLayer` then needs both to animate the pieces.
    initPieceParts();
    updateLayer();
    PelmoraSoundManager::getInstance()->playLimitedBGM(
        "00002", std::to_string(ConfigEvent::getInstance()->getEventId()), true);
}

// Rebuilds the statuses from nothing and derives three things from them: which groups are
// finished, whether the mission last played was just cleared, and which piece starts out selected.
// Entries that are not maps are skipped.
void EventPuzzleMissionSelectLayer::readTopReply() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    _missionStatuses.clear();
    int cleared = 0;
    bool justCleared = false;
    for (const engine::Value& v : _missionConfig->getMissionStatusDtoList()) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& m = v.asValueMap();
        MissionStatusInfo info;
        info.puzzleMissionId = getDataInt(m, "puzzleMissionId");
        info.status = getDataInt(m, "status");
        // The id is read as text first and as a number when that gives 0, so both forms of the
        // field work: "1234" parses to 1234, while an empty text falls through to the numeric
        // read.
        info.objectId = std::strtoll(getDataStr(m, "objectId").c_str(), nullptr, 10);
        if (info.objectId == 0) info.objectId = getDataLL(m, "objectId");
        info.objectType = getDataInt(m, "objectType");
        info.progress = getDataLL(m, "progress");
        const MPuzzleMission& mission = MPuzzleMissionDao::selectById(info.puzzleMissionId);
        info.targetValue = mission.targetValue;
        info.pieceType = mission.pieceType;
        if (info.status == 2) ++cleared;
        // The quest settings still name the mission that was last sent to the ranking. If it now
        // has status 2 it was cleared, and its slot is kept for `autoSelectMission` to replace.
        if (info.puzzleMissionId == quest->getPuzzleMissionId() && info.status == 2) {
            justCleared = true;
            for (int i = 0; i < kPieces; ++i)
                if (kPieceTypes[i] == info.pieceType) _clearedPieceIndex = i;
        }
        _missionStatuses.push_back(info);
    }
    // True when the number of missions with status 2 equals the number listed: 12 of 12 sets it,
    // 11 of 12 does not. An empty list sets it too, since 0 equals 0.
    _allMissionsCleared = cleared == static_cast<int>(_missionStatuses.size());
    // Has to wait until the loop above is done, because each group check scans the whole of
    // `_missionStatuses`.
    _groupAllCleared.clear();
    for (int i = 0; i < kPieces; ++i)
        _groupAllCleared.push_back(isGroupMisssionAllCleared(i));
    _selectedMissionIds = _missionConfig->getSelectedMissionIdList();
    _selectedPieceType = static_cast<int>(_missionConfig->getSelectedPieceType());
    // A stored selection exists, so its mission is the one being challenged, and each piece's
    // cursor is set to its selected mission so that a reload moves on from there.
    if (_selectedPieceType != 0) {
        for (int i = 0; i < kPieces; ++i)
            if (kPieceTypes[i] == _selectedPieceType) _challengingMissionId = selectedIdAt(i);
        for (int i = 0; i < kPieces; ++i)
            initTargetMissionIndex(i, selectedIdAt(i));
    } else {
        const MPuzzleMission& last = MPuzzleMissionDao::selectById(quest->getPuzzleMissionId());
        // Without a stored selection the screen opens on the piece of the mission just cleared,
        // provided that mission belongs to the current still. In the other cases it opens on type
        // 1.
        _selectedPieceType =
            quest->getPuzzleMissionId() > 0 && justCleared &&
                    last.puzzleEventStillId == ConfigEvent::getInstance()->getPuzzleEventStillId()
                ? last.pieceType
                : 1;
        _challengingMissionId = 0;
    }
}

// Two senders share this path and `_pendingAutoMissionId` tells them apart. Below 1 the player
// confirmed the change, so the ranking follows. Otherwise the automatic replacement went through:
// the screen stays, the frame's OK now stands for the new mission, and input comes back.
void EventPuzzleMissionSelectLayer::changeReply() {
    if (_pendingAutoMissionId < 1) {
        changeToRanking();
        return;
    }
    _frameMissionId = _pendingAutoMissionId;
    _pendingAutoMissionId = 0;
    _inputEnabled = true;
}

void EventPuzzleMissionSelectLayer::tutorialExecStartReply() {
    // Its guide follows at once: checking the local state again would ask for the start
    // again and again while that state still reads "not started".
    scheduleOnce([this](float) { showSectionTutorial(); }, 0.1f, "sectionTutorial");
}

void EventPuzzleMissionSelectLayer::tutorialExecFinishReply() {
    // Nothing happens if the guide is already gone, since the cast of a null child is null.
    if (auto* parts = dynamic_cast<TutorialMessageParts*>(getChildByTag(kTutorialTag)))
        parts->removeFromParent();
}

// Reached for connection errors and, through `eventConnectionEnd`, for refused `top` and `change`
// replies. Only a failed `change` leaves a mark, which `popupCompleteClose` picks up when a popup
// has closed.
void EventPuzzleMissionSelectLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    hideLoadingLayer(0.2f, 0.2f);
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
    if (apiPath == reqpath::ConfigEventPuzzleMission::change) _changeFailed = true;
}

void EventPuzzleMissionSelectLayer::popupCompleteClose() {
    PelmoraCoreLayer::popupCompleteClose();
    if (!_changeFailed) return;
    _changeFailed = false;
    // A retry is on its way: its reply goes on as usual.
    if (HttpRequestCommon::getInstance()->getInFlightCount() > 0) return;
    // Given up: `_confirmBusy` stays, so the frame button stays inert until the screen is
    // left; a failed automatic selection keeps its input off too. Only the in-flight gate of a
    // confirmed change is lifted, else the back key would stay dead with it.
    if (_pendingAutoMissionId == 0) _inputEnabled = true;
}

// ---- the missions of each piece type

bool EventPuzzleMissionSelectLayer::isGroupMisssionAllCleared(int index) const {
    for (const MissionStatusInfo& info : _missionStatuses)
        if (info.pieceType == kPieceTypes[index] && info.status != 2) return false;
    return true;
}

// The piece's open missions in the order of the reply. Positions in this list are what
// `_targetMissionIndex` counts, so both the filter and the order have to stay the same for all its
// users.
std::vector<int> EventPuzzleMissionSelectLayer::getTargetMissionIdList(int index) const {
    std::vector<int> ids;
    if (static_cast<std::size_t>(index) < _groupAllCleared.size() && _groupAllCleared[index]) return ids;
    for (const MissionStatusInfo& info : _missionStatuses)
        if (info.pieceType == kPieceTypes[index] && info.status != 2) ids.push_back(info.puzzleMissionId);
    return ids;
}

// Leaves the cursor as it was when the mission is not in the open list, as with one that has been
// cleared.
void EventPuzzleMissionSelectLayer::initTargetMissionIndex(int index, int missionId) {
    const std::vector<int> ids = getTargetMissionIdList(index);
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == missionId) {
            _targetMissionIndex[index] = static_cast<int>(i);
            return;
        }
}

// Each call moves the piece's cursor, so asking twice gives two different missions when more than
// one is open. With open ids {11, 12, 13} and the cursor at 2, it becomes 3, and 3 % 3 = 0 gives
// 11. The cursor itself is not wrapped. A result of 0 means that nothing is open.
int EventPuzzleMissionSelectLayer::getAvaliableMissionId(int index) {
    const std::vector<int> ids = getTargetMissionIdList(index);
    if (ids.empty()) return 0;
    ++_targetMissionIndex[index];
    return ids[static_cast<std::size_t>(_targetMissionIndex[index]) % ids.size()];
}

void EventPuzzleMissionSelectLayer::initPieceParts() {
    // The parts are bound once; a later `top` reply keeps the parts and callbacks it finds.
    if (!_pieceParts.empty()) return;
    for (int i = 0; i < kPieces; ++i) {
        auto* part = dynamic_cast<PartsBase*>(getObject((pieceMember(i)).c_str()));
        // A missing part is stored as null rather than skipped, so that the positions keep
        // matching the piece indices.
        _pieceParts.push_back(part);
        if (!part) continue;
        part->setCallFuncCcb([this, i](engine::Node*, PartsBase*) { setPieceInfo(i); });
        part->setCallFuncCcb2([this, i](engine::Node*, PartsBase*) { setFrameInfo(i); });
        // The first part to reach this hook ends the reload state for all of them; the others then
        // return early and keep their marks.
        part->setCallFuncCcb3([this, i](engine::Node*, PartsBase* shown) {
            if (!_reloadAnimating) return;
            _reloadAnimating = false;
            shown->setNodeVisible("ccb_new_node", false);
            shown->setNodeVisible("clear_node", false);
        });
        part->setCallFuncCcb4([this, i](engine::Node*, PartsBase* shown) {
            setPieceInfo(i);
            shown->setNodeVisible("clear_node", false);
        });
        part->setCallbackOnClickBtn([this, i](PartsBase*, engine::Ref*, unsigned int) {
            if (!_inputEnabled) return;
            se("11001");
            selectPartPieceType(kPieceTypes[i]);
        });
        const std::string image =
            PelmoraResourceUtil::getPuzzleImagePath(static_cast<PuzzlePieceType>(kPieceTypes[i]));
        part->setImg("efe_05102_1", image);
        part->setImg("efe_05102_2", image);
        part->setNodeVisible("ccb_new_node", false);
        part->setNodeVisible("clear_node", false);
    }
}

// Needs a full set of ids, one per piece; with fewer the screen is left as it is. The reload
// button is grayed out when no mission is open any more.
void EventPuzzleMissionSelectLayer::updateLayer() {
    if (!_missionConfig || _selectedMissionIds.size() < kPieces) return;
    if (_allMissionsCleared) setBtnEnableWithColor("btn_reload", false, PartsBaseObj::_color3BGray);
    selectPartPieceType(_selectedPieceType);
}

// Runs after a delay from the reload stagger and compares with the selection at that moment, so a
// piece tapped in between gets the right animation.
void EventPuzzleMissionSelectLayer::runPieceAnim(int index) {
    PartsBase* part = piece(index);
    if (!part) return;
    part->runAnimationsForSequenceNamed(kPieceTypes[index] == _selectedPieceType ? "select" : "normal", 0.f);
    part->partsRunAnimationsForSequenceNamed("ccb_new", "idle", 0.f);
}

// Moves the selection to the piece of `type`, animates the pieces that change and starts the
// automatic replacement of a mission just cleared. During the loop `_selectedPieceType` still
// holds the previous selection. A piece without a mission id ends the call before any state but
// `_frameMissionId` has changed.
void EventPuzzleMissionSelectLayer::selectPartPieceType(int type) {
    if (!_missionConfig || _selectedMissionIds.size() < kPieces) return;
    const int k = indexOfType(type);
    _frameMissionId = selectedIdAt(k);
    if (_frameMissionId <= 0) return;
    const int played = ConfigQuest::getInstance()->getPuzzleMissionId();
    float d = 0.2f;
    for (int i = 0; i < kPieces; ++i) {
        PartsBase* part = piece(i);
        const MissionStatusInfo* info = statusOf(selectedIdAt(i));
        if (info && info->status == 2) {
            // This also advances the cursor of a cleared piece, even where the result is not used
            // for a replacement.
            const int next = getAvaliableMissionId(i);
            if (played == selectedIdAt(i) && next > 0) {
                if (_pendingAutoMissionId != played) {
                    // The next mission is sent by itself; input stays off until its answer.
                    _pendingAutoMissionId = next;
                    scheduleOnce([this](float) { autoSelectMission(); }, 1.0f, "autoSelectMission");
                }
            } else if (part) {
                part->setNodeVisible("clear_node", true);
            }
        }
        const char* name = i == k ? "select" : "normal";
        if (part) {
            if (_firstDisplay) {
                // On the first display the tween lengths grow along the pieces: 0.2, 0.4, 0.6 and
                // 0.8 seconds.
                part->runAnimationsForSequenceNamedTweenDuration(name, d);
                part->partsRunAnimationsForSequenceNamed("ccb_new", "idle", d);
            } else if (kPieceTypes[i] == _selectedPieceType) {
                // This is the piece selected until now. It plays "select" when it stays selected,
                // as on a reload, and otherwise eases back to "normal_loop".
                part->runAnimationsForSequenceNamedTweenDuration(i == k ? "select" : "normal_loop", 0.3f);
                part->partsRunAnimationsForSequenceNamed("ccb_new", "idle", 0.3f);
            } else if (_reloadAnimating) {
                // Staggers the other pieces on a reload. With k = 2, pieces 0 and 1 start after
                // 0.4 * 0.75 = 0.3 and 0.8 * 0.75 = 0.6 seconds, piece 2 has already been handled
                // above, and piece 3 starts after 1.2 * 0.75 = 0.9. The piece type in the key
                // keeps the schedules apart.
                if (i < k) d += 0.2f;
                scheduleOnce([this, i](float) { runPieceAnim(i); }, d * 0.75f,
                             PelmoraFormat::format("runPiece%dAnim", kPieceTypes[i]));
            } else if (kPieceTypes[i] == type) {
                part->runAnimationsForSequenceNamed(name, 0.f);
                part->partsRunAnimationsForSequenceNamed("ccb_new", "idle", 0.f);
            }
        }
        d += 0.2f;
    }
    // Set after the loop, because the loop needs the old value to find the piece that loses the
    // selection.
    _selectedPieceType = type;
    _firstDisplay = false;
    _inputEnabled = _pendingAutoMissionId == 0;
}

// Draws one piece's reward picture and its mark. Both marks are hidden first, so the method can
// run any number of times for the same piece.
void EventPuzzleMissionSelectLayer::setPieceInfo(int index) {
    PartsBase* part = piece(index);
    if (!part) return;
    part->setNodeVisible("clear_node", false);
    part->setNodeVisible("ccb_new_node", false);
    const MissionStatusInfo* info = statusOf(selectedIdAt(index));
    if (info) {
        // Type 7 has a fixed picture; the other types are looked up by type and id. An empty path
        // leaves the present picture in place.
        const std::string image = info->objectType == 7
                                      ? "images/ui/ite_94000033.png"
                                      : PelmoraResourceUtil::getObjectImagePath(
                                            static_cast<GameObjectType>(info->objectType), info->objectId);
        if (!image.empty()) part->setImg("ite_00001", image);
    }
    const int status = info ? info->status : 0;
    // A mission without a status entry counts as 0 and is marked new. Status 2 shows the clear
    // mark, except on the selected piece while its automatic replacement is pending. Other values
    // show no mark.
    if (status == 0)
        part->setNodeVisible("ccb_new_node", true);
    else if (status == 2 && !(_pendingAutoMissionId != 0 && kPieceTypes[index] == _selectedPieceType))
        part->setNodeVisible("clear_node", true);
}

// All the pieces report here but there is one frame, so calls for a piece that is not selected are
// dropped.
void EventPuzzleMissionSelectLayer::setFrameInfo(int index) {
    if (kPieceTypes[index] != _selectedPieceType) return;
    auto* frame = dynamic_cast<MissionEventCell*>(getObject("ccb_missionFrame"));
    if (!frame) return;
    const int missionId = selectedIdAt(index);
    const MissionStatusInfo* info = statusOf(missionId);
    const std::int64_t progress = info ? info->progress : 0;
    const int status = info ? info->status : 0;
    const MPuzzleMission& mission = MPuzzleMissionDao::selectById(missionId);
    const bool groupCleared =
        static_cast<std::size_t>(index) < _groupAllCleared.size() && _groupAllCleared[index];
    frame->setNodeVisible("node_one_clear", status == 2 && !groupCleared);
    frame->setNodeVisible("node_group_clear", status == 2 && groupCleared);
    // A finished group has no mission left to describe, so its text replaces the mission text, the
    // points, the ribbon and the hint.
    if (groupCleared) {
        frame->setText("txt_group_mission_cleared", PelmoraFormat::format(lang("00456"), _selectedPieceType));
        frame->setMissionText("");
        frame->setText("txt_needed_point", "");
        frame->showRewardInfoTitle(_selectedPieceType);
        frame->hideRecordingTypeRibbon();
        frame->hideHint();
    } else {
        frame->setMissionText(mission.descText);
        frame->setNeededPoint(progress, mission.targetValue);
        frame->showRewardInfoTitle(mission.pieceType);
        frame->showRecordingTypeRibbon(mission.recordingType);
        frame->showHint(mission.puzzleMissionHintId, [this](const std::string& text) {
            EventHintPopup* popup = EventHintPopup::createMissionHint(text);
            if (!popup) return;
            // The name is how `keyBackClicked` finds the hint among the children.
            popup->setName(EventHintPopup::kNodeName);
            popup->callbackOnClose = [this](EventHintPopup* shown) { removeChild(shown, true); };
            addChild(popup, 2147483646);
        });
    }
    const engine::Color3B& tint = status == 2 ? PartsBaseObj::_color3BGray : PartsBaseObj::_color3BWhite;
    frame->setNodeColor("btn_ok", tint);
    frame->setNodeColor("txt_ok", tint);
    frame->setBtnEnable("btn_ok", status != 2);
    // True when the frame shows the mission already being challenged and it has been started. It
    // picks the button's label here and lets `onFrameOk` go to the ranking without a confirmation.
    _frameIsChallenging = missionId == _challengingMissionId && status != 0;
    frame->setText("txt_ok", lang(_frameIsChallenging ? "00457" : "00458"));
}

// ---- choosing

void EventPuzzleMissionSelectLayer::onFrameOk() {
    if (!_missionConfig || _confirmBusy || !_inputEnabled) return;
    se("11001");
    // Blocks a second tap while the popup is up or the scene is changing. Cancel, the back key and
    // a popup that could not be made release it again.
    _confirmBusy = true;
    if (_frameIsChallenging)
        changeToRanking();
    else
        showChangeMissionConfirmPopup(_frameMissionId);
}

void EventPuzzleMissionSelectLayer::showChangeMissionConfirmPopup(int missionId) {
    EventPuzzleMissionStartConfirm* popup = EventPuzzleMissionStartConfirm::createFromFile();
    if (!popup) {
        _confirmBusy = false;
        return;
    }
    const MPuzzleMission& mission = MPuzzleMissionDao::selectById(missionId);
    popup->setName(kConfirmName);
    popup->setDispData(std::string(mission.descText).c_str(), mission.recordingType);
    popup->setCallbackOnOk([this, popup] {
        se("11001");
        popup->close();
        showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
        // The request takes over the local choice only now, on OK. Until then reloads and piece
        // taps have changed nothing outside this screen, and a cancel sends nothing.
        _missionConfig->setSelectedPieceType(static_cast<PuzzlePieceType>(_selectedPieceType));
        _missionConfig->setSelectedMissionIdList(_selectedMissionIds);
        _missionConfig->setAutoSelectMissionMode(false);
        // The reply leaves for the ranking: until then no other button, nor the back key, may
        // change the scene as well.
        _inputEnabled = false;
        _missionConfig->sendTo(reqpath::ConfigEventPuzzleMission::change, false, false);
    });
    popup->setCallbackOnCancel([this, popup] {
        _confirmBusy = false;
        se("11002");
        popup->close();
        popup->removeFromParent();
    });
    popup->open();
    addChild(popup, 2147483646);
}

// Puts the next mission in the slot of the one just cleared and sends the whole selection.
// `_pendingAutoMissionId` has to stay set past the send, because `changeReply` uses it to
// recognize this request.
void EventPuzzleMissionSelectLayer::autoSelectMission() {
    if (static_cast<std::size_t>(_clearedPieceIndex) < _selectedMissionIds.size())
        _selectedMissionIds[static_cast<std::size_t>(_clearedPieceIndex)] =
            engine::Value(_pendingAutoMissionId);
    if (PartsBase* part = piece(indexOfType(_selectedPieceType))) {
        part->setNodeVisible("clear_node", true);
        part->runAnimationsForSequenceNamed("update", 0.f);
        part->partsRunAnimationsForSequenceNamed("ccb_new", "idle", 0.f);
    }
    // The type sent is that of the cleared slot, which is not looked up from the piece shown as
    // selected.
    _missionConfig->setSelectedPieceType(static_cast<PuzzlePieceType>(kPieceTypes[_clearedPieceIndex]));
    _missionConfig->setSelectedMissionIdList(_selectedMissionIds);
    _missionConfig->setAutoSelectMissionMode(true);
    _missionConfig->sendTo(reqpath::ConfigEventPuzzleMission::change, false, false);
}

// Fills the shared quest settings before the scene changes. The event plan gives the area and the
// key quest; the still id from the event's status leads to the still's row, whose quest id leads
// to the quest and its group.
void EventPuzzleMissionSelectLayer::changeToRanking() {
    setIsMovePage(true);
    ConfigEvent* event = ConfigEvent::getInstance();
    const MPlanEvent& plan = MPlanEventDao::selectById(event->getEventId());
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->selectAreaId = plan.playStartArea;
    quest->keyquestId = plan.playKeyquestId;
    const int stillId = getDataInt(event->getPuzzleEventStillStatusDto(), "puzzleEventStillId");
    const MQuest& row = MQuestDao::selectById(MPuzzleEventStillDao::selectById(stillId).questId);
    quest->areaGroupId = 0;
    quest->questId = row.questId;
    quest->questGroupId = row.questGroupId;
    // When this screen is entered again, `readTopReply` compares this id with the statuses to see
    // whether the mission was cleared.
    quest->setPuzzleMissionId(_frameMissionId);
    changeScene(SCENE_PUZZLE_MISSION_RANKING, nullptr);
}

void EventPuzzleMissionSelectLayer::onClickedReloadButton(engine::Ref*, unsigned int) {
    if (!_inputEnabled || !_missionConfig || _selectedMissionIds.size() < kPieces) return;
    // Has to be set before `updateLayer`, whose call to `selectPartPieceType` reads it to choose
    // the staggered animation.
    _reloadAnimating = true;
    // Moves every piece to its next open mission. An id of 0 means that the group is finished, and
    // its slot then keeps the cleared mission.
    for (int i = 0; i < kPieces; ++i)
        if (const int id = getAvaliableMissionId(i); id != 0)
            _selectedMissionIds[static_cast<std::size_t>(i)] = engine::Value(id);
    se("11001");
    updateLayer();
}

void EventPuzzleMissionSelectLayer::onClickedStillChangeButton(engine::Ref*, unsigned int) {
    if (!_inputEnabled) return;
    se("11001");
    // Changes the scene at once, without hiding the caption first as the menus and the back button
    // do.
    changeScene(SCENE_PUZZLE_MISSION_STILL_SELECT, nullptr);
}

// ---- leaving

void EventPuzzleMissionSelectLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

// The second half of each exit that goes through `hideCaption`. Without a stored action the
// caption just ends and the scene stays.
void EventPuzzleMissionSelectLayer::notifyCaptionEndComplete(Caption*) {
    if (_captionEndAction) _captionEndAction();
}

void EventPuzzleMissionSelectLayer::pressedBack(Caption*) {
    if (!_inputEnabled) return;
    se("11002");
    _captionEndAction = [] {
        ApplicationManager* app = ApplicationManager::getInstance();
        // After the result scene, the previous scene would be that result again, so the way back
        // leads to the event's top scene, with the top page given as the scene to return to from
        // there.
        if (app->getPreviousSceneId() != SCENE_PUZZLE_MISSION_RESULT) {
            app->changePreviousScene();
            return;
        }
        auto* parameter = new EventPuzzleMissionTopLayerParameter();
        parameter->backSceneType = SCENE_TOP_PAGE;
        app->backToParentSceneExec(SceneBuildInfo(SCENE_PUZZLE_MISSION_TOP, parameter));
    };
    hideCaption();
}

// Closes one thing per press, in a fixed order: an open common popup, the start confirmation, the
// hint, and with none of these the screen itself.
void EventPuzzleMissionSelectLayer::keyBackClicked(engine::Event*) {
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        se("11002");
        hidePopup(true);
        return;
    }
    if (auto* confirm = dynamic_cast<EventPuzzleMissionStartConfirm*>(getChildByName(kConfirmName))) {
        // Does the same as the popup's cancel callback; without this line the frame's OK would
        // stay blocked after the popup is gone.
        _confirmBusy = false;
        se("11002");
        confirm->close();
        confirm->removeFromParent();
        return;
    }
    if (auto* hint = dynamic_cast<EventHintPopup*>(getChildByName(EventHintPopup::kNodeName))) {
        hint->keyBackClicked();
        return;
    }
    pressedBack(nullptr);
}

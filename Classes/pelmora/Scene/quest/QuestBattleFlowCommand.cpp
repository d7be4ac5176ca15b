// The battle's numbered commands.
#include "Classes/pelmora/Scene/quest/QuestBattle.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/battle/CountdownClock.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestFeverDeco.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/logic/PuzzleMissionLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"

// Dispatches the battle's commands by number and carries out the hint, fever, refill and shuffle
// steps behind them. Control often comes back through executeCommand: a cut-in's end callback or a
// queued step issues the follow-up, as when the clear cut-in leads to COMMAND_QUEST_CLEAR_END and
// then to COMMAND_SEND_FINISH. The shared fever flag is _groupSelect: startFeverMode sets it,
// endFeverMode clears it, and the command guards and showHint read it. Numbers not handled here go
// on to PelmoraCoreLayer.
int QuestBattle::executeCommand(int command, void* argument) {
    switch (command) {
    case COMMAND_QUEST_CLEAR:
        PelmoraSoundManager::getInstance()->stopBGMNoWait(false);
        showCutIn(
            CUTIN_QUEST_CLEAR, [this](int) { executeCommand(COMMAND_QUEST_CLEAR_END, nullptr); }, 0);
        return 0;
    case COMMAND_QUEST_CLEAR_END:
        return executeCommand(COMMAND_SEND_FINISH, nullptr);
    case COMMAND_MENU:
        showPopup(11001, nullptr, 0, !isUnquitableQuest());
        PlatformUtils::setKeepScreenOn(false);
        return 0;
    case COMMAND_SHUFFLE:
        doShuffle();
        return 0;
    case COMMAND_HINT:
        showHint();
        return 0;
    case COMMAND_FEVER_START:
        // A second start during a fever would pause again, put another pulse on the frames and
        // record one more fever for the puzzle mission.
        if (_groupSelect) return 0;
        startFeverMode();
        return 0;
    case COMMAND_FEVER_END:
        if (!_groupSelect) return 0;
        endFeverMode();
        return 0;
    case COMMAND_BOMB:
        // The argument is untyped: the position commands read it as an engine::Vec2 and 669 reads
        // it as an int, and static_cast checks neither. Null turns the command into a no-op that
        // still returns 0.
        if (argument) doBombPeaceEffect(*static_cast<engine::Vec2*>(argument));
        return 0;
    case COMMAND_HIDEOUT_PIECE:
        if (argument) doHideoutPieceEffect(*static_cast<engine::Vec2*>(argument));
        return 0;
    case COMMAND_NO_MOVE:
        showCutIn(
            CUTIN_SHUFFLE, [this](int) { executeCommand(COMMAND_SHUFFLE, nullptr); }, 0);
        return 0;
    case COMMAND_SEND_FINISH: {
        auto send = [this] {
            // The battle's kind is looked up when the lambda runs, which may be after the tutorial
            // reports. Puzzle mission is tested first, so it wins over score mode.
            if (isPuzzleMissionBattle())
                sendToPuzzleMissionFinish();
            else if (isScoreModeBattle())
                sendToScoreModePlayFinish();
            else
                sendToBattleFinish();
        };
        // The finished section tutorials are reported first, one reply at a time.
        if (finishedSectionTutorial())
            _sectionTutorialWaitCommand = send;
        else
            send();
        return 0;
    }
    case COMMAND_UNDEFEATABLE_END:
        // The first step hands next on to checkStageEvent, so the finish is sent only after the
        // stage event has passed control on.
        pushQueue([this](Done next) {
            checkStageEvent(5, next);
            return true;
        });
        pushQueue([this](Done next) {
            executeCommand(COMMAND_SEND_FINISH, nullptr);
            next();
            return true;
        });
        executeQueue();
        return 0;
    case 659: // the piece at the board position handed over becomes a bomb
    case 660: // ... or the ring
        if (argument) {
            if (PeaceView* piece = getPeaceFromMatrix(*static_cast<engine::Vec2*>(argument))) {
                const bool bomb = command == 659;
                changePeace(piece, getPeaceLibWithKind(bomb ? PIECE_KIND_BOMB : PIECE_KIND_RING),
                            bomb && _config && _config->hasBombWithEnhanced());
                // The piece may have been part of a selection before it changed, so a new bomb
                // starts out unselected.
                if (bomb) piece->setSelected(false);
            }
        }
        return 0;
    case 661: // a recovery piece at the board position handed over
        if (argument) appearRecoveryPeace(*static_cast<engine::Vec2*>(argument));
        return 0;
    case COMMAND_CRITICAL:
        if (argument) showCriticalMark(*static_cast<engine::Vec2*>(argument));
        return 0;
    case 669:
        if (argument) setQuestMode(*static_cast<int*>(argument));
        return 0;
    default:
        return PelmoraCoreLayer::executeCommand(command, argument);
    }
}

// --- hint and fever ---

void QuestBattle::showHint() {
    const std::vector<engine::Vec2> chain = getEnableToClearPeaceList();
    const bool flick = isActiveFlick();
    std::vector<PeaceView*> hinted;
    if (chain.size() >= 2 || flick) {
        // Where flicks are active, only play outside a fever hints the whole board; during a fever
        // the chain is hinted as in touch play. A chain of three cells marks its three pieces,
        // less any cell that holds none.
        if (!flick || _groupSelect) {
            if (chain.size() >= 3)
                for (const engine::Vec2& cell : chain)
                    if (PeaceView* piece = getPeaceFromMatrix(cell)) hinted.push_back(piece);
        } else {
            // A flick erases a whole line: every normal piece is a start.
            hinted = getPeaceListWithKind(PIECE_KIND_NORMAL);
        }
    } else {
        // The special pieces are tried in turn, each kind only when the one before gave nothing:
        // hideout pieces, then bombs, then, outside a fever, rainbow pieces that can clear
        // something.
        hinted = getPeaceListWithKind(PIECE_KIND_HIDEOUT);
        if (hinted.empty() && getBombPeaceNum() > 0) hinted = getPeaceListWithKind(PIECE_KIND_BOMB);
        if (hinted.empty() && !_groupSelect) hinted = getEnableToClearRainbowPeaceList();
    }
    for (PeaceView* piece : hinted)
        if (piece) piece->setHintMode(true);
    // The flag is raised only if something was found to mark, so an empty search leaves the hint
    // mode as it was.
    if (!hinted.empty()) _hintMode = true;
}

namespace {
constexpr int kVoiceFever = 13;

// The fever frames' pulse: to white and back to black, ten battle frames each way.
engine::FiniteTimeAction* feverPulse() {
    // f turns battle frames into the seconds that actions expect. Every call builds a new action,
    // because one action instance can drive only one node at a time.
    const float f = TurnTimer::getFrameRateForEngineAction();
    return engine::RepeatForever::create(engine::Sequence::create(
        engine::TintTo::create(10 * f, 255, 255, 255), engine::TintTo::create(10 * f, 0, 0, 0), nullptr));
}

// Maps a small table index to a blend factor. Out-of-range values are clamped, not rejected: 3
// gives 0x301, -1 gives 0 and 9 gives 0x305.
unsigned feverBlendFactor(int index) {
    static constexpr unsigned kFactors[] = {0, 1, 0x300, 0x301, 0x302, 0x303, 0x304, 0x305};
    return kFactors[std::clamp(index, 0, 7)];
}
} // namespace

void QuestBattle::applyFeverFrameBlend() {
    if (!_feverFrame02) return;
    // The battle's own parameter table goes before the shared one. The upper half of the setting
    // becomes the source factor and the lower half the destination factor.
    const DebugParam* table = _debugParam ? _debugParam : DebugParam::getInstance();
    const engine::BlendFunc blend{feverBlendFactor(table->getUpper("FeverLayerBlend")),
                                  feverBlendFactor(table->getLower("FeverLayerBlend"))};
    for (engine::Node* child : _feverFrame02->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) sprite->setBlendFunc(blend);
}

void QuestBattle::startFeverMode() {
    if (_turnTimer) _turnTimer->startFever();
    // What the turn's length depends on: a fever lengthens it, after its cut-in.
    engine::log(engine::LogLevel::Debug, "QuestBattle: the turn's fever starts");
    // The clock is adjusted from the timer, so the timer has to have entered its fever first.
    if (_countdownClock && _turnTimer) _countdownClock->adjustTime(_turnTimer.get(), false);
    startBackgroundFeverMode();
    startFeverBackgroundFeverMode();
    // The pieces are drawn by the board layer here, so only the backdrop gives way to the
    // fever background.
    if (_puzzleBack) _puzzleBack->setVisible(false);
    if (_feverFrame02) {
        _feverFrame02->setVisible(true);
        _feverFrame02->runAction(feverPulse());
        applyFeverFrameBlend();
    }
    if (_partsFeverFrame) {
        _partsFeverFrame->setVisible(true);
        for (const char* name : {"_feverFrameUpper", "_feverFrameLower"})
            if (engine::Node* frame = _partsFeverFrame->getObject(name)) frame->runAction(feverPulse());
    }
    _groupSelect = true;
    if (_goEffect) {
        _goEffect->removeFromParent();
        _goEffect = nullptr;
    }
    if (QuestFeverDeco* deco = QuestFeverDeco::create()) {
        // The old decoration is taken off only once a new one exists, so a failed create leaves it
        // in place.
        if (_feverDeco) _feverDeco->removeFromParent();
        deco->entry();
        (_feverBackLayer ? _feverBackLayer.get() : static_cast<engine::Node*>(this))->addChild(deco);
        _feverDeco = deco;
    }
    showPuzzleBoardDim(true, 0.15f);
    // The pause must come before the cut-in: without its banner layout the cut-in answers inside
    // showCutIn, and a pause made after that would have no resume left to end it.
    pauseInternal();
    showCutIn(
        CUTIN_FEVER,
        [this](int) {
            resumeInternal(0);
            showPuzzleBoardDim(false, 0.15f);
        },
        0);
    PelmoraSoundManager::getInstance()->playSE("13030", false);
    playRandomPlayerVoice(kVoiceFever);
    if (_puzzleMissionLogic) _puzzleMissionLogic->recordValue(PUZZLE_MEASUREMENT_FEVER, 1);
}

void QuestBattle::endFeverMode() {
    _selectedPeaceList.clear();
    _subSelectedPeaceList.clear();
    deselectGroup();
    stopFeverBackgroundFeverMode();
    stopBackgroundFeverMode();
    if (_puzzleBack) _puzzleBack->setVisible(true);
    hideEffectAction(_feverFrame02.get());
    hideEffectAction(_partsFeverFrame.get());
    // Cleared before the hint step below, which reads it: with flicks active showHint then marks
    // every normal piece again and not the fever's chain.
    _groupSelect = false;
    if (_goEffect) {
        _goEffect->removeFromParent();
        _goEffect = nullptr;
    }
    if (_feverDeco) {
        _feverDeco->dismiss();
        _feverDeco = nullptr;
    }
    // A gauge a skill set aside during the fever comes back once it is over.
    if (_savedFeverLevel > 0) {
        setFeverLevel(_savedFeverLevel, true);
        // Zero means that nothing is set aside, so a saved level is given back once and not again
        // after the next fever.
        _savedFeverLevel = 0;
    }
    if (isActiveFlick()) {
        resetHintMode();
        executeCommand(COMMAND_HINT, nullptr);
    }
}

void QuestBattle::onEndFillTheGap() {
    // A ring that reached the bottom flies off to the top left.
    if (PeaceView* ring = checkRingReachBottomWithRow())
        moveRingPeaceToTopLeft(engine::Vec2(static_cast<float>(ring->column), static_cast<float>(ring->row)));
    // Each refill counts a changed piece chance down; its board backdrop goes with it.
    if (_config && _config->decChangePanelProbCount()) applyBoardBgEffect(0);
    // The checks run from left to right: a piece is changed only when no move is left, and the
    // shuffle is asked for only when that change fails too.
    if (!checkAvailablePeace() && !changePeaceForAvoidShuffle()) executeCommand(COMMAND_NO_MOVE, nullptr);
    selectGroup();
}

void QuestBattle::doShuffle() {
    setupPuzzlePeace();
    // The slide's length is also the wait: the turn resumes and the groups are selected only once
    // the new pieces should have arrived.
    const float t = slideInPuzzlePeace();
    execDelay(t, [this] {
        resumeInternal(0);
        selectGroup();
    });
}

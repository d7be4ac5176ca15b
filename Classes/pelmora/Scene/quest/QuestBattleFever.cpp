// The board hint, and the fever's start and end (commands 662, 663 and 664): its frames'
// pulse and blend, the backgrounds, the group select and the cut-in.
#include "Classes/pelmora/Scene/quest/QuestBattleFever.h"

#include "Classes/pelmora/battle/PeaceBoardLayer.h"

#include <algorithm>

#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleChain.h"
#include "Classes/pelmora/Scene/quest/QuestBattleEffects.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFlowCutIn.h"
#include "Classes/pelmora/Scene/quest/QuestBattleGauges.h"
#include "Classes/pelmora/Scene/quest/QuestBattleIds.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageBackground.h"
#include "Classes/pelmora/battle/CountdownClock.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestFeverDeco.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/logic/PuzzleMissionLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"

// Picks out the pieces a player can use next, and turns the fever's look and selection rules on
// and off. startFeverMode and endFeverMode mirror each other over shared state: the chain's group
// select, the piece board and puzzle back, the two frames and _feverDeco. showHint reads the same
// group select, so its choice of pieces differs while a fever runs. The start leaves the battle
// paused, and the callback of its cut-in is what resumes it.
void QuestBattleFever::showHint() {
    const std::vector<engine::Vec2> clearable = board().getEnableToClearPeaceList();
    const bool flick = chain().isActiveFlick();
    std::vector<PeaceView*> hinted;
    if (clearable.size() >= 2 || flick) {
        if (!flick || chain().isGroupSelect()) {
            // Marking takes at least three cells. With exactly two and no flick nothing is hinted,
            // and the fallback kinds below are not tried either.
            if (clearable.size() >= 3)
                for (const engine::Vec2& cell : clearable)
                    if (PeaceView* piece = board().getPeaceFromMatrix(cell)) hinted.push_back(piece);
        } else {
            // A flick erases a whole line: every normal piece is a start.
            hinted = board().getPeaceListWithKind(PIECE_KIND_NORMAL);
        }
    } else {
        // Fewer than two clearable cells and no flick: the kinds are tried in turn, each only
        // while the list is still empty, so a hideout piece hides the bombs and a bomb hides the
        // rainbow pieces.
        hinted = board().getPeaceListWithKind(PIECE_KIND_HIDEOUT);
        if (hinted.empty() && board().getBombPeaceNum() > 0)
            hinted = board().getPeaceListWithKind(PIECE_KIND_BOMB);
        // Under group select the rainbow pieces are left out, so the hint can end up empty.
        if (hinted.empty() && !chain().isGroupSelect()) hinted = board().getEnableToClearRainbowPeaceList();
    }
    for (PeaceView* piece : hinted)
        if (piece) piece->setHintMode(true);
    // The chain enters hint mode only when something was found; an empty result leaves its mode as
    // it was.
    if (!hinted.empty()) chain().setHintMode(true);
}

namespace {
constexpr int kVoiceFever = 13;

// The fever frames' pulse: to white and back to black, ten battle frames each way.
engine::FiniteTimeAction* feverPulse() {
    const float f = TurnTimer::getFrameRateForEngineAction();
    // The action repeats without end, so a frame keeps pulsing until something stops it. Each
    // frame takes its own action from a separate call.
    return engine::RepeatForever::create(engine::Sequence::create(
        engine::TintTo::create(10 * f, 255, 255, 255), engine::TintTo::create(10 * f, 0, 0, 0), nullptr));
}

// An index outside 0 to 7 is clamped, not rejected: -1 gives the first entry, 0, and 9 gives the
// last, 0x305.
unsigned feverBlendFactor(int index) {
    static constexpr unsigned kFactors[] = {0, 1, 0x300, 0x301, 0x302, 0x303, 0x304, 0x305};
    return kFactors[std::clamp(index, 0, 7)];
}
} // namespace

void QuestBattleFever::applyFeverFrameBlend() {
    if (!_feverFrame02) return;
    // The battle's own table comes before the shared instance.
    const DebugParam* table = getDebugParam() ? getDebugParam() : DebugParam::getInstance();
    // One table entry carries both factors: its upper part picks the first, its lower part the
    // second.
    const engine::BlendFunc blend{feverBlendFactor(table->getUpper("FeverLayerBlend")),
                                  feverBlendFactor(table->getLower("FeverLayerBlend"))};
    // Only direct children that are sprites take the blend; other nodes, and sprites nested
    // deeper, keep theirs.
    for (engine::Node* child : _feverFrame02->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) sprite->setBlendFunc(blend);
}

void QuestBattleFever::startFeverMode() {
    if (getTurnTimer()) getTurnTimer()->startFever();
    // What the turn's length depends on: a fever lengthens it, after its cut-in.
    engine::log(engine::LogLevel::Debug, "QuestBattle: the turn's fever starts");
    // The timer has entered its fever above, so the clock is adjusted from a timer that already
    // counts as in fever.
    if (countdownClock() && getTurnTimer()) countdownClock()->adjustTime(getTurnTimer(), false);
    scenery().startBackgroundFeverMode();
    scenery().startFeverBackgroundFeverMode();
    // The board layer and the backdrop give way to the fever background (the pieces lie in
    // their own container, over them).
    if (board().getPieceBoard()) board().getPieceBoard()->setVisible(false);
    if (engine::Node* back = puzzleBack()) back->setVisible(false);
    if (_feverFrame02) {
        _feverFrame02->setVisible(true);
        _feverFrame02->runAction(feverPulse());
        applyFeverFrameBlend();
    }
    if (_partsFeverFrame) {
        _partsFeverFrame->setVisible(true);
        // The pulse runs on the two named parts, not on the frame that holds them; a layout
        // without one of them just skips it.
        for (const char* name : {"_feverFrameUpper", "_feverFrameLower"})
            if (engine::Node* frame = _partsFeverFrame->getObject(name)) frame->runAction(feverPulse());
    }
    chain().setGroupSelect(true);
    effects().removeGoEffect();
    if (QuestFeverDeco* deco = QuestFeverDeco::create()) {
        // A decoration left from an earlier fever leaves the scene before the new one takes its
        // place, so two never stay on screen. If create fails, the old one is kept.
        if (_feverDeco) _feverDeco->removeFromParent();
        deco->entry();
        (scenery().feverBackLayer() ? scenery().feverBackLayer() : static_cast<engine::Node*>(screenLayer()))
            ->addChild(deco);
        _feverDeco = deco;
    }
    boardFx().showPuzzleBoardDim(true, 0.15f);
    // From here the battle stands still until the cut-in's callback runs; that callback also lifts
    // the dim set above, so both depend on it being called.
    pauseInternal();
    cutIns().showCutIn(
        QuestBattleIds::CUTIN_FEVER,
        [this](int) {
            resumeInternal(0);
            boardFx().showPuzzleBoardDim(false, 0.15f);
        },
        0);
    PelmoraSoundManager::getInstance()->playSE("13030", false);
    playRandomPlayerVoice(CardVoiceType(kVoiceFever));
    // Each start records 1, so three fevers give three records; without mission logic nothing is
    // recorded.
    if (PuzzleMissionLogic* mission = getPuzzleMissionLogic())
        mission->recordValue(PUZZLE_MEASUREMENT_FEVER, 1);
}

void QuestBattleFever::endFeverMode() {
    // The selection made under group select is cleared first, while that mode is still on; the
    // mode itself goes off further down.
    chain().dropSelections();
    chain().deselectGroup();
    scenery().stopFeverBackgroundFeverMode();
    scenery().stopBackgroundFeverMode();
    if (board().getPieceBoard()) board().getPieceBoard()->setVisible(true);
    if (engine::Node* back = puzzleBack()) back->setVisible(true);
    boardFx().hideEffectAction(_feverFrame02.get());
    boardFx().hideEffectAction(_partsFeverFrame.get());
    chain().setGroupSelect(false);
    effects().removeGoEffect();
    if (_feverDeco) {
        // The decoration is told to leave and only the reference is dropped; it is not removed
        // from its parent here.
        _feverDeco->dismiss();
        _feverDeco = nullptr;
    }
    // A gauge a skill set aside during the fever comes back once it is over.
    if (gauges().getSavedFeverLevel() > 0) {
        // A saved level of 0 means none was set aside. A saved 2 is put back and the store zeroed,
        // so the next fever's end does not restore it again.
        gauges().setFeverLevel(gauges().getSavedFeverLevel(), true);
        gauges().setSavedFeverLevel(0);
    }
    // Group select is off by now, which matters to showHint: with a flick active it then takes the
    // normal pieces instead of the clearable cells.
    if (chain().isActiveFlick()) {
        chain().resetHintMode();
        executeCommand(QuestBattleIds::COMMAND_HINT, nullptr);
    }
}

QuestBattleFever::~QuestBattleFever() = default;

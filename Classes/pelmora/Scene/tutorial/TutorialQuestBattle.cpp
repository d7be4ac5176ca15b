#include "Classes/pelmora/Scene/tutorial/TutorialQuestBattle.h"

#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/SceneDump.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr int kGuideOverlayTag = 101;
constexpr int kGuideOverlayZOrder = 2147483643;
constexpr const char* kGuidePieceName = "_guidePiece";

} // namespace

namespace {
constexpr float kDefeatDelay = 1.25f;
} // namespace

TutorialQuestBattleCommon::TutorialQuestBattleCommon(const tutorial::GuideRow* guide, std::size_t count)
    : _guide(guide), _guideCount(count) {}

TutorialQuestBattleCommon::~TutorialQuestBattleCommon() = default;

void TutorialQuestBattleCommon::onEnter() {
    // A resume file left by an earlier battle belongs to no tutorial battle: the scripted
    // battle always starts from its beginning.
    PelmoraSaveDataManager* saves = PelmoraSaveDataManager::getInstance();
    if (saves->isExistQuestSaveData()) {
        engine::log(engine::LogLevel::Warn, "%s: a resume file was left; removed", getTypeName());
        saves->removeQuestSaveData();
    }
    // The scripted battle cannot be lost: the guide has no road for a defeated party.
    _savedNoDamage = ConfigQuest::getInstance()->isNoDamage;
    ConfigQuest::getInstance()->isNoDamage = true;
    QuestBattle::onEnter();
    // The stored choice may have switched it on at the button's set-up: a scripted battle is
    // never played by itself.
    resetAI();
    setAIBtnEnable(false);
    // No automatic play in a scripted battle: its buttons go, and with them their frames
    // over the board's top row.
    for (engine::ControlButton* button : {_autoplayButton.get(), buttonAuto.get(), buttonAutoSkill.get()}) {
        if (!button) continue;
        button->setEnabled(false);
        button->setVisible(false);
    }
}

void TutorialQuestBattleCommon::onExit() {
    ConfigQuest::getInstance()->isNoDamage = _savedNoDamage;
    QuestBattle::onExit();
}

// The scripted battles play these as the ordinary battle does; the guide steps in through
// the turn's own hooks (the ready board, the judgement, the touches).
void TutorialQuestBattleCommon::onEnterTransitionDidFinish() {
    QuestBattle::onEnterTransitionDidFinish();
}

void TutorialQuestBattleCommon::buildViews() {
    QuestBattle::buildViews();
}

engine::SEL_CCControlHandler TutorialQuestBattleCommon::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                      const char* name) {
    return QuestBattle::onResolveCCBCCControlSelector(target, name);
}

bool TutorialQuestBattleCommon::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                          engine::Node* node) {
    return QuestBattle::onAssignCCBMemberVariable(target, name, node);
}

void TutorialQuestBattleCommon::pauseInternal() {
    QuestBattle::pauseInternal();
}

bool TutorialQuestBattleCommon::showCutIn(int cutInId, CutInCallback callback, float delay) {
    return QuestBattle::showCutIn(cutInId, std::move(callback), delay);
}

void TutorialQuestBattleCommon::showStageClear() {
    QuestBattle::showStageClear();
}

void TutorialQuestBattleCommon::changeAnimationInterval(double seconds) {
    QuestBattle::changeAnimationInterval(seconds);
}

QuestPlayer* TutorialQuestBattleCommon::getPlayerRandom() {
    return QuestBattle::getPlayerRandom();
}

engine::ValueMap TutorialQuestBattleCommon::serializeForData(RestorePhase phase) {
    // Taken for the phase only: writesResumeData keeps it off the disk.
    return QuestBattle::serializeForData(phase);
}

bool TutorialQuestBattleCommon::showPopup(int popupId, PopupCallback callback, float delay, bool flag) {
    return QuestBattle::showPopup(popupId, std::move(callback), delay, flag);
}

const tutorial::GuideRow* TutorialQuestBattleCommon::currentGuideRow() const {
    if (_guideRow < 0 || static_cast<std::size_t>(_guideRow) >= _guideCount) return nullptr;
    return &_guide[_guideRow];
}

int TutorialQuestBattleCommon::getSelectTargetCount() const {
    const tutorial::GuideRow* row = currentGuideRow();
    return row ? row->targets : 0;
}

engine::Vec2 TutorialQuestBattleCommon::getFirstPeacePos() const {
    const tutorial::GuideRow* row = currentGuideRow();
    return row && row->targets > 0 ? row->positions[0] : engine::Vec2::ZERO;
}

bool TutorialQuestBattleCommon::isGuideSkipHidden() const {
    const tutorial::GuideRow* row = currentGuideRow();
    return row && row->skipHidden;
}

bool TutorialQuestBattleCommon::advanceGuideRow() {
    if (static_cast<std::size_t>(_guideRow) + 1 >= _guideCount) return false;
    ++_guideRow;
    return true;
}

TutorialQuestBattleCommon::GuideWait TutorialQuestBattleCommon::getGuideWait() const {
    if (!_guideStarted) return GuideWait::NotStarted;
    const tutorial::GuideRow* row = currentGuideRow();
    if (!row || _returnedToBase) return GuideWait::End;
    if (_traceDone) return GuideWait::Battle;
    if (isTraceRow(*row)) return GuideWait::Trace;
    if (isTapRow(*row)) return GuideWait::Tap;
    return isLastRow() ? GuideWait::End : GuideWait::Battle;
}

void TutorialQuestBattleCommon::dumpProperties(engine::DumpWriter& out) const {
    QuestBattle::dumpProperties(out);
    static constexpr const char* kWaits[] = {"none", "tap", "trace", "battle", "end"};
    out.add("guideRow", _guideRow);
    out.add("guideWait", kWaits[static_cast<int>(getGuideWait())]);
}

bool TutorialQuestBattleCommon::isBoardAtRest() const {
    // The opening fill drops the pieces in without counting them as moving: a piece is at
    // rest only on its own cell.
    for (const PeaceView* piece : getPeaceViewList()) {
        if (!piece || piece->erasing) continue;
        const engine::Vec2 cell =
            getPeaceCenter(engine::Vec2(static_cast<float>(piece->column), static_cast<float>(piece->row)));
        if (piece->getPosition().distance(cell) > 0.5f) return false;
    }
    return true;
}

bool TutorialQuestBattleCommon::isGuideTraceReady() const {
    return getGuideWait() == GuideWait::Trace && _boardSetRow == _guideRow && isBoardAtRest() &&
           getQuestMode() == QUEST_MODE_PLAYER_TURN && _movingPeaceCount == 0 && _pauseCount == 0 &&
           !_touchingChain;
}

std::vector<PeaceView*> TutorialQuestBattleCommon::getGuideTargets() const {
    std::vector<PeaceView*> pieces;
    const tutorial::GuideRow* row = currentGuideRow();
    if (!row) return pieces;
    for (int i = 0; i < row->targets && i < static_cast<int>(row->positions.size()); ++i) {
        const engine::Vec2& cell = row->positions[static_cast<std::size_t>(i)];
        if (PeaceView* piece = getPeaceFromCell(static_cast<int>(cell.x), static_cast<int>(cell.y)))
            pieces.push_back(piece);
    }
    return pieces;
}

// --- the guide's steps ---

void TutorialQuestBattleCommon::showReadyEffect() {
    QuestBattle::showReadyEffect();
    if (_returnedToBase) return;
    _fieldDefeated = false;
    if (!_guideStarted) {
        _guideStarted = true;
        _guideRow = 0;
    } else {
        if (_traceDone) {
            _traceDone = false;
            advanceGuideRow();
        }
        // The rows the battle played through (its arrow rows included) are behind it now.
        while (!isLastRow() && !isTraceRow(_guide[_guideRow]) && !isTapRow(_guide[_guideRow]))
            ++_guideRow;
    }
    resetTutorialParts();
    // Without its overlay the guide can neither show a message nor wait for its tap: the
    // scripted battle ends as when its guide is through, instead of waiting for good.
    if (getGuideWait() == GuideWait::End || (!_overlay && getGuideWait() != GuideWait::NotStarted)) {
        // The ready step is still being set up: the field falls on the next frame.
        execDelay(0.f, [this] { defeatTheField(); });
    }
}

void TutorialQuestBattleCommon::goToRow(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= _guideCount) return;
    _guideRow = row;
    resetTutorialParts();
    if (getQuestMode() != QUEST_MODE_READY) return;
    if (getGuideWait() == GuideWait::End) {
        defeatTheField();
    } else if (getGuideWait() == GuideWait::Battle) {
        // The enemies' turn: the party's turn passes without a chain.
        countDownForTurnMode();
        onTurnTimeUp();
    }
}

void TutorialQuestBattleCommon::onGuideTap() {
    if (getGuideWait() != GuideWait::Tap) return;
    goToRow(_guideRow + 1);
}

void TutorialQuestBattleCommon::skipGuideMessage() {
    if (getGuideWait() != GuideWait::Tap) return;
    // On to the last message before the next action, whose skip button is hidden, or to
    // the action itself.
    int row = _guideRow + 1;
    while (static_cast<std::size_t>(row) + 1 < _guideCount && isTapRow(_guide[row]) &&
           !_guide[row].skipHidden)
        ++row;
    goToRow(row);
}

int TutorialQuestBattleCommon::doResultJudge() {
    const int handled = QuestBattle::doResultJudge();
    const tutorial::GuideRow* row = currentGuideRow();
    // An accepted trace is the step's action; the next step follows.
    if (!row || !isTraceRow(*row) || handled <= 0 || _traceDone) return handled;
    if (static_cast<std::size_t>(_guideRow) + 1 < _guideCount && isTraceRow(_guide[_guideRow + 1])) {
        // The next trace belongs to the same turn.
        nameGuidePieces({});
        advanceGuideRow();
        resetTutorialParts();
        return handled;
    }
    // The turn plays out first; the guide goes on at the next ready board. An arrow row
    // that follows is shown while the turn plays.
    nameGuidePieces({});
    _traceDone = true;
    _turnMode = getQuestMode();
    if (static_cast<std::size_t>(_guideRow) + 1 < _guideCount && isArrowRow(_guide[_guideRow + 1]))
        advanceGuideRow();
    resetTutorialParts();
    return handled;
}

void TutorialQuestBattleCommon::stepArrowRowsWithTheTurn() {
    // Each phase of the turn (the party's attack, the enemies') moves the guide on to the
    // next arrow row of the turn.
    if (!_traceDone || getQuestMode() == _turnMode) return;
    _turnMode = getQuestMode();
    if (_turnMode == QUEST_MODE_READY || !isArrowRow(_guide[_guideRow])) return;
    if (static_cast<std::size_t>(_guideRow) + 1 >= _guideCount || !isArrowRow(_guide[_guideRow + 1])) return;
    advanceGuideRow();
    resetTutorialParts();
}

bool TutorialQuestBattleCommon::isDefeatAll() {
    return _fieldDefeated || QuestBattle::isDefeatAll();
}

void TutorialQuestBattleCommon::appearRingPeace(const engine::Vec2&, Done done) {
    if (done) done();
}

void TutorialQuestBattleCommon::defeatTheField() {
    if (_fieldDefeated || _returnedToBase || getQuestMode() != QUEST_MODE_READY) return;
    _fieldDefeated = true;
    for (QuestMonster* monster : getMonsterList())
        if (monster && monster->getHPValue() > 0) monster->setHPValue(0);
    // Out of the ready mode, so a touch starts no turn while the field clears.
    setQuestMode(QUEST_MODE_ATTACK);
    onDefeatAll(kDefeatDelay);
}

// --- the overlay ---

void TutorialQuestBattleCommon::setTutorialParts() {
    if (_overlay) return;
    _overlay = TutorialMessageParts::createMsgParts();
    if (!_overlay) {
        engine::log(engine::LogLevel::Error,
                    "%s: the guide overlay cannot be read; the battle ends without its guide", getTypeName());
        return;
    }
    _overlay->setTag(kGuideOverlayTag);
    _overlay->setWaitManager(this);
    _overlay->setWindowVisible(false);
    _overlay->createGuideArrow();
    _overlay->setCallbackMessageFinish([this](TutorialMessageParts*) { onGuideTap(); });
    _overlay->setCallbackClickedSkipBtn([this](TutorialMessageParts*) { skipGuideMessage(); });
    addChild(_overlay, kGuideOverlayZOrder);
}

bool TutorialQuestBattleCommon::isTutorialQuestFever() const {
    const tutorial::GuideRow* row = currentGuideRow();
    return row && row->arrowVisible && row->arrowRotation != 90 && row->arrowRotation != 270;
}

void TutorialQuestBattleCommon::resetTutorialParts() {
    setTutorialParts();
    const tutorial::GuideRow* row = currentGuideRow();
    const GuideWait wait = getGuideWait();
    if (!_overlay || !row) return;
    _overlay->resetMessageWindow();
    if (engine::Node* finger = _overlay->getChildByTag(TutorialMessageParts::kFingerTag)) {
        finger->stopAllActions();
        finger->setVisible(false);
    }
    const bool arrowOnly = wait == GuideWait::Battle && isArrowRow(*row);
    _overlay->setVisible(wait == GuideWait::Tap || wait == GuideWait::Trace || arrowOnly);
    _overlay->setCallbackEnable(wait == GuideWait::Tap);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    _overlay->setPosition(engine::Vec2(win.width / 2, 0));
    if (row->arrowVisible)
        _overlay->setArrowAdjustPosition(isTutorialQuestFever() ? getFeverMeterRect() : getMenuButtonRect(),
                                         row->arrowRotation, 0);
    _overlay->setSkipButtonVisible(false);
    if (arrowOnly) {
        // Only the arrow: every touch passes, and the turn plays on.
        _overlay->setTouchEnableArea(engine::Rect(-win.width, -win.height, 3 * win.width, 3 * win.height),
                                     false);
        _overlay->setCallbackTouchBegan([](engine::Touch*, engine::Event*) { return false; });
        return;
    }
    if (wait == GuideWait::Trace) {
        // The board takes the touches (its edge pieces reach the screen's edge); the battle
        // itself refuses all but the traced pieces.
        _overlay->setTouchEnableArea(engine::Rect(-win.width, -win.height, 3 * win.width, 3 * win.height),
                                     false);
        _overlay->setCallbackTouchBegan([](engine::Touch*, engine::Event*) { return false; });
        // The board is set and the finger shown once its pieces have come to rest (render).
        _boardSetRow = -1;
        // The guide starts the turn for its trace (the board takes touches again with it),
        // and the clock stands until the trace anyway.
        execDelay(0.f, [this, at = _guideRow] {
            if (_guideRow == at && getQuestMode() == QUEST_MODE_READY) countDownForTurnMode();
        });
        return;
    }
    if (wait != GuideWait::Tap) return;
    _overlay->setSkipButtonVisible(row->windowVisible && !row->skipHidden);
    if (!row->windowVisible) {
        // A tap anywhere goes on.
        _overlay->setTouchEnableArea(engine::Rect(-win.width, -win.height, 3 * win.width, 3 * win.height),
                                     false);
        _overlay->setCallbackTouchBegan([this](engine::Touch*, engine::Event*) {
            onGuideTap();
            return true;
        });
        return;
    }
    _overlay->setCallbackTouchBegan([](engine::Touch*, engine::Event*) { return false; });
    // The step's message is unit `message` of the battle's tutorial step (unit id message + 1).
    ConfigTutorialInfo* info = ConfigTutorialInfo::getInstance();
    info->setUnitCounter(row->message);
    const ConfigTutorialInfo::MessageUnit lines = info->getNextMStoryTextList();
    if (lines.empty()) {
        // Nothing to read: the step counts as read, on the next frame.
        execDelay(0.f, [this, at = _guideRow] {
            if (_guideRow == at) onGuideTap();
        });
        return;
    }
    _overlay->setMessageList(lines);
    _overlay->setMessageWindow(lines.front());
    _overlay->setWindowVisible(true);
}

void TutorialQuestBattleCommon::setTutorialBoard(const tutorial::GuideRow& row) {
    // The traced pieces are made one colour, the party's leader's, so the trace is a chain
    // and the leader attacks; a single piece to trace is a bomb.
    int colour = 0;
    for (QuestPlayer* player : getPlayerList()) {
        if (player && player->getConfig()) {
            colour = questAttrToPeaceColorType(player->getConfig()->attr);
            break;
        }
    }
    if (colour < 0 || colour > 4) colour = 0;
    ConfigPeaceLib* lib = row.targets == 1 ? getPeaceLibWithKind(PIECE_KIND_BOMB) : getNormalPeaceLib(colour);
    if (!lib) return;
    for (PeaceView* piece : getGuideTargets()) {
        if (row.targets == 1 && piece->kind == PIECE_KIND_BOMB) continue;
        if (row.targets > 1 && piece->kind == PIECE_KIND_NORMAL && piece->colorType == colour) continue;
        changePeace(piece, lib, false);
    }
}

// --- touches: only the guided trace reaches the board ---

PeaceView* TutorialQuestBattleCommon::nearestPiece(const engine::Vec2& point) const {
    // The finger is on the piece whose centre is nearest.
    PeaceView* nearest = nullptr;
    for (PeaceView* piece : getPeaceViewList())
        if (piece && !piece->erasing &&
            (!nearest || getPeacePosition(piece).distance(point) < getPeacePosition(nearest).distance(point)))
            nearest = piece;
    return nearest;
}

bool TutorialQuestBattleCommon::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!_guideStarted || !touch) return QuestBattle::onTouchBegan(touch, event);
    if (getGuideWait() != GuideWait::Trace || _boardSetRow != _guideRow) return true;
    if (getQuestMode() != QUEST_MODE_READY && getQuestMode() != QUEST_MODE_PLAYER_TURN) return true;
    const std::vector<PeaceView*> targets = getGuideTargets();
    if (targets.empty() || nearestPiece(touch->getLocation()) != targets.front()) {
        ++_refusedTouches;
        return true;
    }
    // The guided piece starts the turn wherever it lies on the board.
    if (getQuestMode() == QUEST_MODE_READY) countDownForTurnMode();
    return QuestBattle::onTouchBegan(touch, event);
}

void TutorialQuestBattleCommon::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    const tutorial::GuideRow* row = currentGuideRow();
    if (!_guideStarted || !touch || !row || getGuideWait() != GuideWait::Trace || !_touchingChain ||
        getQuestMode() != QUEST_MODE_PLAYER_TURN) {
        QuestBattle::onTouchMoved(touch, event);
        return;
    }
    // Only the next guided piece joins the trace: a finger crossing a corner of another
    // piece of the colour must not take it first.
    const std::vector<PeaceView*> targets = getGuideTargets();
    const std::size_t next = getSelectedPeaceList().size();
    if (next >= targets.size()) return;
    if (nearestPiece(touch->getLocation()) != targets[next]) return;
    // The move is replayed as the last tenth of the way from the previous piece, well
    // inside the guided one.
    const engine::Vec2 centre = getPeacePosition(targets[next]);
    const engine::Vec2 from = next > 0 ? getPeacePosition(targets[next - 1]) : centre;
    _prevTouchPos = centre + (from - centre) * 0.1f;
    touchMovedOnBoard(centre);
}

void TutorialQuestBattleCommon::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (_guideStarted && getGuideWait() == GuideWait::Trace && _touchingChain &&
        getSelectedPeaceList() != getGuideTargets()) {
        // Not the guided trace: nothing is judged, the step waits for it again.
        _touchingChain = false;
        resetSelectPeaceState();
        ++_refusedTouches;
        return;
    }
    QuestBattle::onTouchEnded(touch, event);
}

void TutorialQuestBattleCommon::createGuideFinger() {
    const tutorial::GuideRow* row = currentGuideRow();
    if (!row || getGuideWait() != GuideWait::Trace || _boardSetRow == _guideRow || _movingPeaceCount > 0 ||
        !isBoardAtRest())
        return;
    const std::vector<PeaceView*> targets = getGuideTargets();
    if (static_cast<int>(targets.size()) != row->targets) return;
    for (const PeaceView* piece : targets)
        if (piece->erasing) return;
    _boardSetRow = _guideRow;
    setTutorialBoard(*row);
    nameGuidePieces(targets);
    std::vector<engine::Vec2> path;
    for (PeaceView* piece : targets)
        path.push_back(getPeacePosition(piece));
    if (_overlay) _overlay->moveFingerParts(path);
}

void TutorialQuestBattleCommon::nameGuidePieces(const std::vector<PeaceView*>& pieces) {
    // The pieces to trace answer to "_guidePiece<i>" (a walk traces them by name); no
    // other piece does.
    for (PeaceView* piece : getPeaceViewList())
        if (piece && piece->getName().rfind(kGuidePieceName, 0) == 0) piece->setName("");
    for (std::size_t i = 0; i < pieces.size(); ++i)
        pieces[i]->setName(kGuidePieceName + std::to_string(i));
}

void TutorialQuestBattleCommon::render(float dt) {
    stepArrowRowsWithTheTurn();
    createGuideFinger();
    // The turn's clock stands while the guide waits for its trace.
    if (_guideStarted && getQuestMode() == QUEST_MODE_PLAYER_TURN && getGuideWait() == GuideWait::Trace)
        return;
    QuestBattle::render(dt);
}

int TutorialQuestBattleCommon::executeCommand(int command, void* argument) {
    // The tutorial's battles are local: their end reports nothing and goes back to the base.
    if (command == COMMAND_SEND_FINISH) {
        backToBase();
        return 0;
    }
    return QuestBattle::executeCommand(command, argument);
}

void TutorialQuestBattleCommon::backToBase() {
    if (_returnedToBase) return;
    _returnedToBase = true;
    if (_overlay) _overlay->setVisible(false);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TUTORIAL_BASE, nullptr));
}

TutorialQuestBattle* TutorialQuestBattle::create() {
    return engine::createAutoreleased<TutorialQuestBattle>();
}

TutorialQuestBattle::TutorialQuestBattle()
    : TutorialQuestBattleCommon(tutorial::kTutorialQuestBattleGuide.data(),
                                tutorial::kTutorialQuestBattleGuide.size()) {}

engine::NodeLoader* TutorialQuestBattle::getLoader() {
    return TutorialQuestBattleLoader::loader();
}

TutorialQuestBattle::~TutorialQuestBattle() = default;

void TutorialQuestBattle::onEnter() {
    TutorialQuestBattleCommon::onEnter();
}

void TutorialQuestBattle::onEnterTransitionDidFinish() {
    TutorialQuestBattleCommon::onEnterTransitionDidFinish();
}

void TutorialQuestBattle::onExit() {
    TutorialQuestBattleCommon::onExit();
}

void TutorialQuestBattle::buildViews() {
    TutorialQuestBattleCommon::buildViews();
}

engine::SEL_CCControlHandler TutorialQuestBattle::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name) {
    return TutorialQuestBattleCommon::onResolveCCBCCControlSelector(target, name);
}

bool TutorialQuestBattle::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                    engine::Node* node) {
    return TutorialQuestBattleCommon::onAssignCCBMemberVariable(target, name, node);
}

void TutorialQuestBattle::completedAnimationSequenceNamed(const char* name) {
    TutorialQuestBattleCommon::completedAnimationSequenceNamed(name);
}

void TutorialQuestBattle::resumeInternal(float delay) {
    TutorialQuestBattleCommon::resumeInternal(delay);
}

void TutorialQuestBattle::execPlayerSkill(SkillSlotKind slot, QuestPlayer* caster, bool silent,
                                          const SkillData& skill, Done done) {
    TutorialQuestBattleCommon::execPlayerSkill(slot, caster, silent, skill, std::move(done));
}

void TutorialQuestBattle::onExecPlayerSkill(QuestPlayer* caster, const SkillData& skill) {
    TutorialQuestBattleCommon::onExecPlayerSkill(caster, skill);
}

void TutorialQuestBattle::moveToPeace(PeaceView* piece, const engine::Vec2& from, const engine::Vec2& to,
                                      float duration, float delay, Done done) {
    TutorialQuestBattleCommon::moveToPeace(piece, from, to, duration, delay, std::move(done));
}

void TutorialQuestBattle::doKnockBackMonster(QuestMonster* monster, QuestPlayer* attacker,
                                             const engine::Vec2& point, int damage, bool critical,
                                             int attackIndex, int attackCount) {
    TutorialQuestBattleCommon::doKnockBackMonster(monster, attacker, point, damage, critical, attackIndex,
                                                  attackCount);
}

void TutorialQuestBattle::updateForCheckToMonsterAttack(float dt) {
    TutorialQuestBattleCommon::updateForCheckToMonsterAttack(dt);
}

int TutorialQuestBattle::getSelectTargetCount() const {
    return TutorialQuestBattleCommon::getSelectTargetCount();
}

engine::Vec2 TutorialQuestBattle::getFirstPeacePos() const {
    return TutorialQuestBattleCommon::getFirstPeacePos();
}

void TutorialQuestBattle::setTutorialParts() {
    TutorialQuestBattleCommon::setTutorialParts();
}

void TutorialQuestBattle::resetTutorialParts() {
    TutorialQuestBattleCommon::resetTutorialParts();
}

void TutorialQuestBattle::skipGuideMessage() {
    TutorialQuestBattleCommon::skipGuideMessage();
}

TutorialSecondQuestBattle* TutorialSecondQuestBattle::create() {
    return engine::createAutoreleased<TutorialSecondQuestBattle>();
}

TutorialSecondQuestBattle::TutorialSecondQuestBattle()
    : TutorialQuestBattleCommon(tutorial::kTutorialSecondQuestBattleGuide.data(),
                                tutorial::kTutorialSecondQuestBattleGuide.size()) {}

engine::NodeLoader* TutorialSecondQuestBattle::getLoader() {
    return TutorialSecondQuestBattleLoader::loader();
}

TutorialSecondQuestBattle::~TutorialSecondQuestBattle() = default;

void TutorialSecondQuestBattle::onEnter() {
    TutorialQuestBattleCommon::onEnter();
}

void TutorialSecondQuestBattle::onEnterTransitionDidFinish() {
    TutorialQuestBattleCommon::onEnterTransitionDidFinish();
}

void TutorialSecondQuestBattle::onExit() {
    TutorialQuestBattleCommon::onExit();
}

void TutorialSecondQuestBattle::buildViews() {
    TutorialQuestBattleCommon::buildViews();
}

engine::SEL_CCControlHandler TutorialSecondQuestBattle::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                      const char* name) {
    return TutorialQuestBattleCommon::onResolveCCBCCControlSelector(target, name);
}

bool TutorialSecondQuestBattle::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                          engine::Node* node) {
    return TutorialQuestBattleCommon::onAssignCCBMemberVariable(target, name, node);
}

void TutorialSecondQuestBattle::resumeInternal(float delay) {
    TutorialQuestBattleCommon::resumeInternal(delay);
}

void TutorialSecondQuestBattle::execReady() {
    TutorialQuestBattleCommon::execReady();
}

void TutorialSecondQuestBattle::moveToPeace(PeaceView* piece, const engine::Vec2& from,
                                            const engine::Vec2& to, float duration, float delay, Done done) {
    TutorialQuestBattleCommon::moveToPeace(piece, from, to, duration, delay, std::move(done));
}

void TutorialSecondQuestBattle::attackToCharacter(QuestMonster* monster, float delay,
                                                  std::function<bool()> predicate, Done done) {
    TutorialQuestBattleCommon::attackToCharacter(monster, delay, std::move(predicate), std::move(done));
}

void TutorialSecondQuestBattle::attackToCharacterExec(QuestMonster* monster, float delay,
                                                      std::function<bool()> predicate, Done done) {
    TutorialQuestBattleCommon::attackToCharacterExec(monster, delay, std::move(predicate), std::move(done));
}

void TutorialSecondQuestBattle::completedSoulCSAAction(engine::Node* node) {
    TutorialQuestBattleCommon::completedSoulCSAAction(node);
}

void TutorialSecondQuestBattle::doKnockBackMonster(QuestMonster* monster, QuestPlayer* attacker,
                                                   const engine::Vec2& point, int damage, bool critical,
                                                   int attackIndex, int attackCount) {
    TutorialQuestBattleCommon::doKnockBackMonster(monster, attacker, point, damage, critical, attackIndex,
                                                  attackCount);
}

void TutorialSecondQuestBattle::updateForCheckToMonsterAttack(float dt) {
    TutorialQuestBattleCommon::updateForCheckToMonsterAttack(dt);
}

int TutorialSecondQuestBattle::calcRingAttackDamage() {
    return TutorialQuestBattleCommon::calcRingAttackDamage();
}

int TutorialSecondQuestBattle::getSelectTargetCount() const {
    return TutorialQuestBattleCommon::getSelectTargetCount();
}

engine::Vec2 TutorialSecondQuestBattle::getFirstPeacePos() const {
    return TutorialQuestBattleCommon::getFirstPeacePos();
}

bool TutorialSecondQuestBattle::isTutorialQuestFever() const {
    return TutorialQuestBattleCommon::isTutorialQuestFever();
}

void TutorialSecondQuestBattle::setTutorialParts() {
    TutorialQuestBattleCommon::setTutorialParts();
}

void TutorialSecondQuestBattle::resetTutorialParts() {
    TutorialQuestBattleCommon::resetTutorialParts();
}

void TutorialSecondQuestBattle::skipGuideMessage() {
    TutorialQuestBattleCommon::skipGuideMessage();
}

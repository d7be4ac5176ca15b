#include "Classes/CN/QuestBattleAIDriver.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/battle/PeaceBoardLayer.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestBattleTypes.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

QuestBattleAIDriver* QuestBattleAIDriver::attach(QuestBattle* battle, engine::ControlButton* button,
                                                 engine::Node* autoPlay, engine::Node* tips) {
    if (!battle) return nullptr;
    if (engine::Node* old = battle->getChildByName(kName)) battle->removeChild(old, true);
    auto* driver = new QuestBattleAIDriver(battle);
    driver->init();
    driver->autorelease();
    driver->setName(kName);
    battle->addChild(driver); // retains the driver
    QuestBattleAI& ai = driver->getAI();
    ai.setLayoutMembers(button, autoPlay, tips);
    if (button) {
        button->addTargetWithActionForControlEvents(driver,
                                                    cccontrol_selector(QuestBattleAIDriver::pressedAutoplay),
                                                    engine::Control::EventType::TOUCH_UP_INSIDE);
        driver->_button = button;
    }
    ai.resetAI();
    const ConfigQuest* quest = ConfigQuest::getInstance();
    // No quest of this system is a raid battle.
    ai.setAIBtn(0, quest->questGroupId, quest->isScoreMode, quest->isUltimate, quest->isPuzzleMission, false);
    return driver;
}

QuestBattleAIDriver::QuestBattleAIDriver(QuestBattle* battle)
    : _battle(battle), _ai(std::make_unique<QuestBattleAI>(this)) {}

QuestBattleAIDriver::~QuestBattleAIDriver() {
    if (_button)
        _button->removeTargetWithActionForControlEvents(this, nullptr,
                                                        engine::Control::EventType::TOUCH_UP_INSIDE);
}

void QuestBattleAIDriver::onEnter() {
    engine::Node::onEnter();
    scheduleUpdate();
    // While automatic play is on, a touch on the board is taken here, before the battle.
    auto* guard = engine::EventListenerTouchOneByOne::create();
    guard->setSwallowTouches(true);
    guard->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return touch && _ai->isAIOn() && isOnBoard(touch->getLocation());
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(guard,
                                                                                                  this);
    _touchGuard = guard;
}

void QuestBattleAIDriver::onExit() {
    unscheduleUpdate();
    if (_touchGuard) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_touchGuard);
    _touchGuard = nullptr;
    engine::Node::onExit();
}

void QuestBattleAIDriver::update(float dt) {
    const int mode = _battle->getQuestMode();
    // The turn ended under a trace (its time ran out): the battle dropped the chain, so
    // the positions still queued would build one outside the turn, and a queue left
    // behind would make every later decision judge it instead of tracing anew.
    if (_lastQuestMode == QUEST_MODE_PLAYER_TURN && mode != QUEST_MODE_PLAYER_TURN &&
        _ai->getAIState() == QuestBattleAI::Touch)
        _ai->aiResetTouch();
    _lastQuestMode = mode;
    _ai->aiSchedule(dt);
}

void QuestBattleAIDriver::aiCheckContinue() {
    _ai->aiCheckContinue();
    // The ready set-up has just let the meters be tapped again; not while the AI plays.
    if (_ai->isAIOn()) setTapEnableSkillPeace(false);
}

void QuestBattleAIDriver::pressedAutoplay(engine::Ref*, unsigned int) {
    if (!_ai->aiOnOff()) return;
    _ai->setAIBtnSprite();
    _ai->setAITips(_ai->isAIOn());
}

bool QuestBattleAIDriver::isOnBoard(const engine::Vec2& worldPoint) const {
    const PeaceBoardLayer* board = _battle->getPieceBoard();
    if (!board || !board->getParent()) return false;
    const engine::Vec2 local = board->getParent()->convertToNodeSpace(worldPoint);
    return board->getBoundingBox().containsPoint(local);
}

int QuestBattleAIDriver::getQuestMode() const {
    return _battle->getQuestMode();
}
void QuestBattleAIDriver::countDownForTurnMode() {
    _battle->countDownForTurnMode();
}
int QuestBattleAIDriver::getFallingPeaceCount() const {
    // A paused battle (a popup, a cut-in) counts as busy too: automatic play would otherwise fire
    // skills and trace chains under the pause popup.
    return _battle->isWaitAuto() ? 1 : 0;
}
std::vector<QuestPlayer*> QuestBattleAIDriver::getPlayerList() const {
    return _battle->getPlayerList();
}
void QuestBattleAIDriver::onExecPlayerSkill(QuestPlayer* prince, const SkillData& skill) {
    _battle->onExecPlayerSkill(prince, skill);
}
std::vector<PeaceView*> QuestBattleAIDriver::getPeaceViewList() const {
    return _battle->getPeaceViewList();
}
float QuestBattleAIDriver::getPlayerHP() const {
    return _battle->getPlayerHP();
}
float QuestBattleAIDriver::getPlayerHPMax() const {
    return _battle->getPlayerHPMax();
}
std::vector<engine::Vec2> QuestBattleAIDriver::getEnableToClearPeaceList() const {
    return _battle->getEnableToClearPeaceList();
}
bool QuestBattleAIDriver::isGroupSelect() const {
    return _battle->isGroupSelect();
}
PeaceView* QuestBattleAIDriver::getPeaceFromMatrix(const engine::Vec2& position) const {
    return _battle->getPeaceFromCell(static_cast<int>(position.x), static_cast<int>(position.y));
}
void QuestBattleAIDriver::setCurrentPeace(PeaceView* piece) {
    _battle->setCurrentPeace(piece);
}
std::vector<PeaceView*> QuestBattleAIDriver::getSelectedPeaceList() const {
    return _battle->getSelectedPeaceList();
}
void QuestBattleAIDriver::setSelectedPeaceList(std::vector<PeaceView*> pieces) {
    const std::vector<PeaceView*>& current = _battle->getSelectedPeaceList();
    const bool extends =
        pieces.size() >= current.size() && std::equal(current.begin(), current.end(), pieces.begin());
    if (!extends) {
        // A reordered chain or one without its repeats: taken as it is.
        _battle->setSelectedPeaceList(std::move(pieces));
        return;
    }
    // Pieces added at the end join the chain; their marks and touch actions are the AI's.
    const size_t known = current.size();
    for (size_t i = known; i < pieces.size(); ++i)
        _battle->appendSelectedPiece(pieces[i]);
}
void QuestBattleAIDriver::addRecoveryPeaceCounter(int count) {
    _battle->addRecoveryPeaceCounter(count);
}
void QuestBattleAIDriver::executeNoChainCommand() {
    _battle->executeCommand(QuestBattle::COMMAND_NO_MOVE, nullptr);
}
void QuestBattleAIDriver::executeBombCommand(const engine::Vec2& position) {
    engine::Vec2 at = position;
    _battle->executeCommand(QuestBattle::COMMAND_BOMB, &at);
}
void QuestBattleAIDriver::doCheckResultAction() {
    _battle->doCheckResultAction();
}
int QuestBattleAIDriver::getPopRecoveryPointValue(int multiplier, bool* shown) {
    return _battle->getPopRecoveryPointValue(multiplier, shown);
}
void QuestBattleAIDriver::popRecoveryPointEffect(int points) {
    _battle->popRecoveryPointEffect(points);
}
void QuestBattleAIDriver::resetSelectPeaceState() {
    _battle->resetSelectPeaceState();
    // The battle's own reset keeps the pieces a fever chain sweeps along; automatic play
    // leaves none behind (switched off mid-trace, the player's next chain starts clean).
    _battle->clearSelectedPieces();
}
void QuestBattleAIDriver::selectGroup() {
    _battle->selectGroup();
}
void QuestBattleAIDriver::setHintMode(bool on) {
    _battle->setHintMode(on);
}
void QuestBattleAIDriver::setTapEnableSkillPeace(bool enable) {
    _battle->setTapEnableSkillPeace(enable);
}
void QuestBattleAIDriver::onAIOnChanged(bool on) {
    _battle->setAIEnabled(on);
    // A finger still tracing would build a chain beside the automatic one.
    if (on) _battle->dropTouchTrace();
}
void QuestBattleAIDriver::playSE(const char* cue, float pitch) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, pitch);
}

// The fever gauge and the score label of the battle header.
#include <algorithm>

#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleChain.h"
#include "Classes/pelmora/Scene/quest/QuestBattleGauges.h"
#include "Classes/pelmora/Scene/quest/QuestBattleIds.h"
#include "Classes/pelmora/battle/AnimNumber.h"
#include "Classes/pelmora/battle/QuestBattleScoreReport.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/logic/PuzzleMissionLogic.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr const char* kPointLanding = "ccbi/parts/quest/puzzleMission/PointLanding";
// Marks the running count and jump on the score label, so that the next score change can find them
// and rewind them.
constexpr int kScoreJumpTag = 10;
constexpr int kScoreReportZOrder = 36;

// The node's rectangle in world coordinates, centred on its position with its unscaled content
// size. It is empty when the node is missing or has no parent to convert through.
engine::Rect worldRectOf(const engine::Node* node) {
    if (!node || !node->getParent()) return engine::Rect();
    const engine::Vec2 p = node->getParent()->convertToWorldSpace(node->getPosition());
    const engine::Size size = node->getContentSize();
    return engine::Rect(p.x - size.width / 2, p.y - size.height / 2, size.width, size.height);
}

std::string withCommas(std::int64_t v) {
    return PartsBaseObj::longToStringWithComma(v, false);
}
} // namespace

// --- fever gauge ---

int QuestBattleGauges::getFeverMaxLevel() const {
    DebugParam* table = DebugParam::getInstance();
    return isPuzzleMissionBattle() ? table->getLower("MissionFeverUpTime.FeverMax")
                                   : table->getLower("FeverUpTime.FeverMax");
}

// The level is stored before the update, and an equal level returns at once. That ends the
// recursion with updateFeverLevel, which calls back here with 0 when a group select runs out.
void QuestBattleGauges::setFeverLevel(float level, bool immediate) {
    if (level == _feverLevel) return;
    _feverLevel = level;
    updateFeverLevel(immediate);
}

// Turns the level into a share of the maximum, so a level of 30 with a maximum of 40 gives 0.75,
// and redraws only when that share differs from the last one shown. A repeated call therefore does
// not restart the gauge's animation.
void QuestBattleGauges::updateFeverLevel(bool immediate) {
    const int max = getFeverMaxLevel();
    // A maximum that is not positive is never divided by: any level above 0 fills the gauge.
    float rate = 0.f;
    if (_feverLevel != 0)
        rate = max > 0 ? _feverLevel / static_cast<float>(max) : (_feverLevel > 0 ? 1.f : 0.f);
    if (rate != _displayFeverLevel) {
        _displayFeverLevel = rate;
        updateFeverMeterImage(rate, immediate);
    }
    // Checked even when the share is unchanged, so a group select ends as soon as an update finds
    // the level at 0 or below.
    if (chain().isGroupSelect() && _feverLevel <= 0) {
        setFeverLevel(0, true);
        executeCommand(QuestBattleIds::COMMAND_FEVER_END, nullptr);
    }
}

// Needs the gauge image already placed under its parent; later calls do nothing once the timer
// exists. It should run before the first level change, since updateFeverLevel remembers a share as
// shown even without a timer and would not draw the same share again.
void QuestBattleGauges::setupFeverMeterTimer() {
    if (!_feverMeterTimer && feverMeter() && feverMeter()->getParent()) {
        // The gauge image becomes the bar that shows the level, filling from the bottom.
        engine::Sprite* bar = engine::Sprite::createWithTexture(feverMeter()->getTexture());
        engine::ProgressTimer* timer = bar ? engine::ProgressTimer::create(bar) : nullptr;
        if (timer) {
            timer->setType(engine::ProgressTimer::Type::BAR);
            // The midpoint holds the bottom edge and the change rate lets only the height vary, so
            // the bar keeps its full width at each level.
            timer->setMidpoint(engine::Vec2(0.5f, 0));
            timer->setBarChangeRate(engine::Vec2(0, 1));
            timer->setAnchorPoint(feverMeter()->getAnchorPoint());
            timer->setPosition(feverMeter()->getPosition());
            timer->setScaleX(feverMeter()->getScaleX());
            timer->setScaleY(feverMeter()->getScaleY());
            timer->setPercentage(0);
            feverMeter()->getParent()->addChild(timer, feverMeter()->getLocalZOrder());
            // The image is hidden rather than removed because getFeverMeterRect still measures it.
            feverMeter()->setVisible(false);
            _feverMeterTimer = timer;
        }
    }
}

void QuestBattleGauges::updateFeverMeterImage(float rate, bool immediate) {
    if (!_feverMeterTimer) return;
    const float percent = std::clamp(rate * 100.f, 0.f, 100.f);
    // A fill still running would go on writing its own percentage over the new one, so it is
    // stopped first.
    _feverMeterTimer->stopAllActions();
    if (immediate)
        _feverMeterTimer->setPercentage(percent);
    else
        _feverMeterTimer->runAction(
            engine::EaseCubicActionOut::create(engine::ProgressTo::create(0.3f, percent)));
}

// Adds the pieces erased to the fever level and starts the fever when the maximum is reached. In a
// puzzle mission the turn result mode is skipped entirely.
void QuestBattleGauges::OnCheckResultFeverLevel() {
    if (isPuzzleMissionBattle() && getQuestMode() == QUEST_MODE_TURN_RESULT) return;
    const int n = chain().getTotalErasePeaceCount();
    // The panel count takes in the rainbow pieces, while the fever gain below leaves them out:
    // with 12 erased, 3 of them rainbow, 12 are counted here and 9 go towards the fever.
    if (getConfig() && isScoreModeBattle())
        getConfig()->setErasePanelCnt(getConfig()->getErasePanelCnt() + n);
    const float max = static_cast<float>(getFeverMaxLevel());
    // During a group select the gauge gains nothing.
    if (!chain().isGroupSelect()) {
        const float old = _feverLevel;
        const int counted = n - chain().getTotalRainbowErasePeaceCount();
        _feverLevel += getConfig() ? getConfig()->correctFeverLevelAddCount(counted) : counted;
        // Only the step across the maximum starts the fever. With a maximum of 40, going from 38
        // to 43 starts it, and the level is then cut back to 40; a level already at 40 does not
        // start it again.
        if (old < max && _feverLevel >= max) executeCommand(QuestBattleIds::COMMAND_FEVER_START, nullptr);
    }
    _feverLevel = std::min(_feverLevel, max);
    updateFeverLevel(false);
}

engine::Rect QuestBattleGauges::getFeverMeterRect() const {
    return worldRectOf(feverMeter());
}

engine::Rect QuestBattleGauges::getMenuButtonRect() const {
    return worldRectOf(menuButton());
}

// --- score label ---

std::int64_t QuestBattleGauges::getScore() const {
    return getConfig() ? getConfig()->getScore() : 0;
}

void QuestBattleGauges::setNumScore(std::int64_t score) {
    if (getConfig()) getConfig()->setScore(score);
    if (numScore()) numScore()->setString(withCommas(score));
}

// With commit, the final score is stored at once and the gain is recorded for the puzzle mission,
// before the label is looked at, so neither depends on the animation. Without it only the label
// moves, for callers that have stored the score themselves. A gain of 0 leaves the label as it is.
void QuestBattleGauges::setNumScoreWithAnim(std::int64_t current, std::int64_t added, float duration,
                                            bool commit) {
    if (added == 0) return;
    if (commit) {
        if (getConfig()) getConfig()->setScore(current + added);
        if (getPuzzleMissionLogic()) getPuzzleMissionLogic()->recordValue(PUZZLE_MEASUREMENT_SCORE, added);
    }
    if (!numScore()) return;
    AnimNumber* count = AnimNumber::create(duration, current, current + added, withCommas);
    if (!count) return;
    // A jump still running is put back to its start so the label does not drift.
    if (engine::Action* jump = numScore()->getActionByTag(kScoreJumpTag)) {
        if (auto* interval = dynamic_cast<engine::ActionInterval*>(jump)) interval->update(0);
    }
    numScore()->stopAllActions();
    DebugParam* table = DebugParam::getInstance();
    engine::Action* run = engine::Spawn::create(
        count, engine::JumpBy::create(duration, engine::Vec2::ZERO, table->getAsFloat("NumScoreJumpH"),
                                      table->getUpper("NumScoreJumpCnt")));
    // The tag sits on the spawn that holds both count and jump, so one lookup reaches the pair.
    run->setTag(kScoreJumpTag);
    numScore()->runAction(run);
}

void QuestBattleGauges::setNumScoreWithScoreAttackAnim(std::int64_t current, std::int64_t added) {
    if (headerBar() && numScore()) {
        if (PartsBase* landing = DispUtils::PartsLoadUI(headerBar(), kPointLanding, nullptr)) {
            const engine::Size size = numScore()->getContentSize();
            landing->setPosition(numScore()->getPosition() + engine::Vec2(-size.width / 2, size.height / 2));
            // One below the label, so the effect does not cover the digits.
            landing->setLocalZOrder(numScore()->getLocalZOrder() - 1);
        }
    }
    setNumScoreWithAnim(current, added, 0.5f, true);
}

// Shows the stage's report and calls next with 0 exactly when the battle may go on: from the
// report's callback, or at once when no report can be shown. A null result means next has already
// run, so the caller must not run it again.
QuestBattleScoreReport* QuestBattleGauges::createScoreReport(int stageIndex, std::function<void(int)> next) {
    if (!getConfig()) {
        if (next) next(0);
        return nullptr;
    }
    ConfigQuestBattle& config = *getConfig();
    if (config.isScoreMode()) {
        const std::int64_t old = config.getScore();
        const std::int64_t total = config.getStageTotalScore();
        // Stored before the report opens, so the score does not wait for the player to close it.
        // From 5000 with a stage total of 1200 the score is 6200 at once, while the label counts
        // from 5,000 to 6,200 after the report.
        config.setScore(old + total);
        QuestBattleScoreReport* report =
            QuestBattleScoreReport::createScoreMode([this, old, total, next](int) {
                // The total is in the score already: the label only counts up.
                setNumScoreWithAnim(old, total, 0.5f, false);
                if (next) next(0);
            });
        if (!report) {
            // Without a report the label still has to catch up with the score stored above.
            setNumScoreWithAnim(old, total, 0.5f, false);
            if (next) next(0);
            return nullptr;
        }
        report->setStageNumScore(stageIndex, getStageNum());
        report->setMaxChainNumScore(config.getMaxChainScore());
        report->setUseSkillNumScore(config.getUseSkillScore());
        report->setWeakAttackNumScore(config.getWeakAttackScore());
        report->setRecoveryNumScore(config.getRecoveryPointScore());
        report->setUseBombNumScore(config.getBombUseScore());
        report->setScoreNumScore(total);
        screenLayer()->addChild(report, kScoreReportZOrder);
        report->start(); // its taps too: the first skips, the next closes
        return report;
    }
    // Reached only outside score mode. The report appears while stages remain: in a battle of 3
    // stages a counter of 0 to 2 shows it, and at 3 next runs directly.
    if (config.isScoreAttack && getStageCounter() < getStageNum()) {
        QuestBattleScoreReport* report = QuestBattleScoreReport::createScoreAttackMode([next](int) {
            if (next) next(0);
        });
        if (!report) {
            if (next) next(0);
            return nullptr;
        }
        report->setStageNumScore(stageIndex, getStageNum());
        report->setTurnNumScore(config.turnCount);
        report->setMaxDamageNumScore(config.maxDamage);
        screenLayer()->addChild(report, kScoreReportZOrder);
        report->start(); // its taps too: the first skips, the next closes
        return report;
    }
    if (next) next(0);
    return nullptr;
}

// The label's position moved left by half its scaled width, which is the middle of a label
// anchored at its right edge. Zero stands for a label that is missing or has no parent.
engine::Vec2 QuestBattleGauges::getScorePosition() const {
    if (!numScore() || !numScore()->getParent()) return engine::Vec2::ZERO;
    const engine::Vec2 world = numScore()->getParent()->convertToWorldSpace(numScore()->getPosition());
    return world - engine::Vec2(numScore()->getContentSize().width / 2 * numScore()->getScaleX(), 0);
}

void QuestBattleGauges::setScoreVisible(bool visible) {
    if (numScore()) numScore()->setVisible(visible);
}

// The count's node is held by the board effects and may be absent, in which case nothing happens.
void QuestBattleGauges::setHideoutPieceNumVisible(bool visible) {
    if (boardFx().hideoutPieceCountNode()) boardFx().hideoutPieceCountNode()->setVisible(visible);
}
QuestBattleGauges::~QuestBattleGauges() = default;

// The fever gauge and the score label of the battle header.
#include <algorithm>

#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/battle/AnimNumber.h"
#include "Classes/pelmora/battle/QuestBattleScoreReport.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/logic/PuzzleMissionLogic.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr const char* kPointLanding = "ccbi/parts/quest/puzzleMission/PointLanding";
constexpr int kScoreJumpTag = 10;
constexpr int kScoreReportZOrder = 36;

engine::Rect worldRectOf(const engine::Node* node) {
    if (!node || !node->getParent()) return engine::Rect();
    const engine::Vec2 p = node->getParent()->convertToWorldSpace(node->getPosition());
    const engine::Size size = node->getContentSize();
    return engine::Rect(p.x - size.width / 2, p.y - size.height / 2, size.width, size.height);
}

std::string withCommas(std::int64_t v) {
    return PartsBaseObj::longToStringWithComma(static_cast<long>(v), false);
}
} // namespace

// --- fever gauge ---

int QuestBattle::getFeverMaxLevel() const {
    DebugParam* table = DebugParam::getInstance();
    return isPuzzleMissionBattle() ? table->getLower("MissionFeverUpTime.FeverMax")
                                   : table->getLower("FeverUpTime.FeverMax");
}

void QuestBattle::setFeverLevel(float level, bool immediate) {
    if (level == _feverLevel) return;
    _feverLevel = level;
    updateFeverLevel(immediate);
}

void QuestBattle::updateFeverLevel(bool immediate) {
    const int max = getFeverMaxLevel();
    const float rate = _feverLevel == 0 || max <= 0 ? 0.f : _feverLevel / static_cast<float>(max);
    if (rate != _displayFeverLevel) {
        _displayFeverLevel = rate;
        updateFeverMeterImage(rate, immediate);
    }
    if (_groupSelect && _feverLevel <= 0) {
        setFeverLevel(0, true);
        executeCommand(COMMAND_FEVER_END, nullptr);
    }
}

void QuestBattle::updateFeverMeterImage(float rate, bool immediate) {
    if (!_feverMeterTimer && _feverMeter && _feverMeter->getParent()) {
        // The gauge image becomes the bar that shows the level; this layout's gauge is a
        // horizontal strip, so it fills from the left rather than from the bottom.
        engine::Sprite* bar = engine::Sprite::createWithTexture(_feverMeter->getTexture());
        engine::ProgressTimer* timer = bar ? engine::ProgressTimer::create(bar) : nullptr;
        if (timer) {
            timer->setType(engine::ProgressTimer::Type::BAR);
            timer->setMidpoint(engine::Vec2(0, 0.5f));
            timer->setBarChangeRate(engine::Vec2(1, 0));
            timer->setAnchorPoint(_feverMeter->getAnchorPoint());
            timer->setPosition(_feverMeter->getPosition());
            timer->setScaleX(_feverMeter->getScaleX());
            timer->setScaleY(_feverMeter->getScaleY());
            timer->setPercentage(0);
            _feverMeter->getParent()->addChild(timer, _feverMeter->getLocalZOrder());
            _feverMeter->setVisible(false);
            _feverMeterTimer = timer;
        }
    }
    if (!_feverMeterTimer) return;
    const float percent = std::clamp(rate * 100.f, 0.f, 100.f);
    _feverMeterTimer->stopAllActions();
    if (immediate)
        _feverMeterTimer->setPercentage(percent);
    else
        _feverMeterTimer->runAction(
            engine::EaseCubicActionOut::create(engine::ProgressTo::create(0.3f, percent)));
}

void QuestBattle::OnCheckResultFeverLevel() {
    if (isPuzzleMissionBattle() && _questMode == QUEST_MODE_TURN_RESULT) return;
    const int n = getTotalErasePeaceCount();
    if (_config && isScoreModeBattle()) _config->setErasePanelCnt(_config->getErasePanelCnt() + n);
    const float max = static_cast<float>(getFeverMaxLevel());
    if (!_groupSelect) {
        const float old = _feverLevel;
        const int counted = n - getTotalRainbowErasePeaceCount();
        _feverLevel += _config ? _config->correctFeverLevelAddCount(counted) : counted;
        if (old < max && _feverLevel >= max) executeCommand(COMMAND_FEVER_START, nullptr);
    }
    _feverLevel = std::min(_feverLevel, max);
    updateFeverLevel(false);
}

engine::Rect QuestBattle::getFeverMeterRect() const {
    return worldRectOf(_feverMeter.get());
}

engine::Rect QuestBattle::getMenuButtonRect() const {
    return worldRectOf(_menuButton.get());
}

// --- score label ---

std::int64_t QuestBattle::getScore() const {
    return _config ? _config->scoreModeInfo.score : 0;
}

void QuestBattle::setNumScore(std::int64_t score) {
    if (_config) _config->scoreModeInfo.score = score;
    if (_numScore) _numScore->setString(withCommas(score));
}

void QuestBattle::setNumScoreWithAnim(std::int64_t current, std::int64_t added, float duration, bool commit) {
    if (added == 0) return;
    if (commit) {
        if (_config) _config->scoreModeInfo.score = current + added;
        if (_puzzleMissionLogic) _puzzleMissionLogic->recordValue(PUZZLE_MEASUREMENT_SCORE, added);
    }
    if (!_numScore) return;
    AnimNumber* count = AnimNumber::create(duration, current, current + added, withCommas);
    if (!count) return;
    // A jump still running is put back to its start so the label does not drift.
    if (engine::Action* jump = _numScore->getActionByTag(kScoreJumpTag)) {
        if (auto* interval = dynamic_cast<engine::ActionInterval*>(jump)) interval->update(0);
    }
    _numScore->stopAllActions();
    DebugParam* table = DebugParam::getInstance();
    engine::Action* run = engine::Spawn::create(
        count, engine::JumpBy::create(duration, engine::Vec2::ZERO, table->getAsFloat("NumScoreJumpH"),
                                      table->getUpper("NumScoreJumpCnt")));
    run->setTag(kScoreJumpTag);
    _numScore->runAction(run);
}

void QuestBattle::setNumScoreWithScoreAttackAnim(std::int64_t current, std::int64_t added) {
    if (_headerBar && _numScore) {
        if (PartsBase* landing = DispUtils::PartsLoadUI(_headerBar.get(), kPointLanding, nullptr)) {
            const engine::Size size = _numScore->getContentSize();
            landing->setPosition(_numScore->getPosition() + engine::Vec2(-size.width / 2, size.height / 2));
            landing->setLocalZOrder(_numScore->getLocalZOrder() - 1);
        }
    }
    setNumScoreWithAnim(current, added, 0.5f, true);
}

QuestBattleScoreReport* QuestBattle::createScoreReport(int stageIndex, std::function<void(int)> next) {
    if (!_config) {
        if (next) next(0);
        return nullptr;
    }
    ConfigQuestBattle& config = *_config;
    if (config.isScoreMode()) {
        const std::int64_t old = config.scoreModeInfo.score;
        const std::int64_t total = config.getStageTotalScore();
        config.scoreModeInfo.score = old + total;
        QuestBattleScoreReport* report =
            QuestBattleScoreReport::createScoreMode([this, old, total, next](int) {
                // The total is in the score already: the label only counts up.
                setNumScoreWithAnim(old, total, 0.5f, false);
                if (next) next(0);
            });
        if (!report) {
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
        addChild(report, kScoreReportZOrder);
        report->startAnimation();
        return report;
    }
    if (config.isScoreAttack && _stageCounter < getStageNum()) {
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
        addChild(report, kScoreReportZOrder);
        report->startAnimation();
        return report;
    }
    if (next) next(0);
    return nullptr;
}

engine::Vec2 QuestBattle::getScorePosition() const {
    if (!_numScore || !_numScore->getParent()) return engine::Vec2::ZERO;
    const engine::Vec2 world = _numScore->getParent()->convertToWorldSpace(_numScore->getPosition());
    return world - engine::Vec2(_numScore->getContentSize().width / 2 * _numScore->getScaleX(), 0);
}

void QuestBattle::setScoreVisible(bool visible) {
    if (_numScore) _numScore->setVisible(visible);
}

void QuestBattle::setHideoutPieceNumVisible(bool visible) {
    if (_hideoutPieceCountNode) _hideoutPieceCountNode->setVisible(visible);
}

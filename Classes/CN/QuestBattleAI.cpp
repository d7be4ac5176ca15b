#include "Classes/CN/QuestBattleAI.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Classes/CN/AIController.h"
#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestBattleTypes.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/logic/SkillCodes.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"

namespace {
// The prince's battle skill, as its configuration keeps it.
SkillData specificSkillOf(const QuestPlayer* prince) {
    const ConfigPlayer* config = prince ? prince->getConfig() : nullptr;
    return config ? config->specificSkill : SkillData();
}

engine::Vec2 boardPositionOf(const PeaceView* piece) {
    return engine::Vec2(static_cast<float>(piece->column), static_cast<float>(piece->row));
}
} // namespace

QuestBattleAI::QuestBattleAI(QuestBattleAIHost* host) : _host(host) {}

void QuestBattleAI::setLayoutMembers(engine::ControlButton* button, engine::Node* autoPlay,
                                     engine::Node* tips) {
    _button = button;
    _autoPlay = autoPlay;
    _tips = tips;
}

void QuestBattleAI::resetAI() {
    aiOn = false;
    aiState = Idle;
    aiTouchList.clear();
    aiThinkingTimer = 0.0f;
    aiTouchTimer = 0.0f;
    _host->onAIOnChanged(aiOn);
}

bool QuestBattleAI::aiOnOff() {
    if (aiOn) {
        aiOn = false;
        _host->setTapEnableSkillPeace(true);
        _host->resetSelectPeaceState();
        aiTouchList.clear();
        aiState = Idle;
        aiThinkingTimer = 0.0f;
        aiTouchTimer = 0.0f;
        PelmoraOptionManager::getInstance()->setCNAIBattleOn(false, true);
        _host->onAIOnChanged(aiOn);
        return true;
    }
    if (!countSwitchOn()) return false;
    _host->setTapEnableSkillPeace(false);
    AIController::getInstance()->generateThinkingTime();
    aiState = Thinking;
    PelmoraOptionManager::getInstance()->setCNAIBattleOn(true, true);
    _host->onAIOnChanged(aiOn);
    return true;
}

bool QuestBattleAI::countSwitchOn() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    // Text that is not a number reads 0: no switch-on at all. A number beyond the range is
    // taken at its limit.
    const std::string limit = PelmoraAppConfig::getAsString(APP_CONFIG_CN_AI_TIMES_LIMIT, "-1");
    if (!limit.empty()) {
        const long long n = gamedata::parseDecimal(limit.c_str());
        if (n >= 0 && quest->getAutoplayCount() >= n) return false;
    }
    aiOn = true;
    quest->setAutoplayCount(quest->getAutoplayCount() + 1);
    return true;
}

void QuestBattleAI::setAIBtnSprite() {
    if (!_button) return;
    const char* path = aiOn ? kButtonImageOn : kButtonImageOff;
    if (!engine::TextureCache::getInstance()->addImage(path)) return;
    using State = engine::Control::State;
    for (State state : {State::NORMAL, State::HIGH_LIGHTED, State::SELECTED})
        _button->setBackgroundSpriteForState(engine::Scale9Sprite::create(path), state);
}

void QuestBattleAI::setAITips(bool visible) {
    if (_tips) _tips->setVisible(visible);
}

void QuestBattleAI::setAIBtnEnable(bool enable) {
    const bool show = AIController::getInstance()->showAI();
    if (_autoPlay) _autoPlay->setVisible(show);
    if (_button) _button->setEnabled(enable);
    setAITips(show && enable && aiOn);
    setAIBtnSprite();
}

void QuestBattleAI::setAIBtn(long id, long questGroupId, bool scoreMode, bool scoreModeUltimate,
                             bool puzzleMission, bool raid) {
    AIController* controller = AIController::getInstance();
    const bool show = controller->showAI();
    if (_autoPlay) _autoPlay->setVisible(show);
    setAITips(false);
    if (!show) return;
    const bool allowed =
        controller->canAI(id, questGroupId, scoreMode, scoreModeUltimate, puzzleMission, raid);
    if (_button) _button->setEnabled(allowed);
    if (allowed) {
        // Mends a bypass of the limit: the stored choice taken as it is would switch automatic
        // play on for every battle started after "cn_ai_times_limit" was reached, uncounted, so
        // the limit would never hold. It goes through the count and the limit instead.
        if (!PelmoraOptionManager::getInstance()->getCNAIBattleOn())
            aiOn = false;
        else if (!aiOn)
            countSwitchOn(); // refused: it stays off
        _host->onAIOnChanged(aiOn);
    }
    setAIBtnSprite();
    setAITips(aiOn);
}

void QuestBattleAI::aiCheckContinue() {
    if (aiOn) aiState = Thinking;
}

void QuestBattleAI::aiResetTouch() {
    if (!aiOn) return;
    aiTouchList.clear();
    aiState = Idle;
    aiThinkingTimer = 0.0f;
    aiTouchTimer = 0.0f;
}

void QuestBattleAI::aiSchedule(float dt) {
    if (!aiOn || _host->getFallingPeaceCount() > 0) return;
    switch (aiState) {
    case Thinking:
        aiThinkingSchedule(dt);
        break;
    case Decision:
        doAIPlayDecision();
        break;
    case Touch:
        aiTouchSchedule(dt);
        break;
    case Idle:
        break;
    }
}

void QuestBattleAI::aiThinkingSchedule(float dt) {
    aiThinkingTimer += dt;
    AIController* controller = AIController::getInstance();
    if (aiThinkingTimer > controller->getThinkingTime()) {
        controller->generateThinkingTime(); // the next cycle waits a new random time
        aiState = Decision;
        aiThinkingTimer = 0.0f;
    }
}

PeaceView* QuestBattleAI::firstPieceOfKind(int kind) const {
    for (PeaceView* piece : _host->getPeaceViewList())
        if (piece && piece->kind == kind) return piece;
    return nullptr;
}

void QuestBattleAI::doAIPlayDecision() {
    if (_host->getQuestMode() == QUEST_MODE_READY) _host->countDownForTurnMode();
    if (_host->getQuestMode() != QUEST_MODE_PLAYER_TURN) return;

    if (PelmoraAppConfig::getAsBool(APP_CONFIG_CN_AI_SKILL_ENABLE, false)) {
        for (QuestPlayer* prince : _host->getPlayerList()) {
            if (!prince || !prince->isSkillMax() ||
                prince->hasSkillTargetKind(SKILL_TARGET_KIND_SKILL_SEAL) ||
                prince->hasSkillTargetKind(SKILL_TARGET_KIND_SKILL_SEAL_OTHER))
                continue;
            _host->onExecPlayerSkill(prince, specificSkillOf(prince));
            aiState = Thinking;
            return;
        }
    }
    if (PelmoraAppConfig::getAsBool(APP_CONFIG_CN_AI_BOMB_ENABLE, false)) {
        if (PeaceView* bomb = firstPieceOfKind(PIECE_KIND_BOMB)) {
            _host->setCurrentPeace(bomb);
            std::vector<PeaceView*> selected = _host->getSelectedPeaceList();
            selected.push_back(bomb);
            _host->setSelectedPeaceList(std::move(selected));
            _host->executeBombCommand(boardPositionOf(bomb));
            doAIResult();
            aiState = Thinking;
            return;
        }
    }
    if (PelmoraAppConfig::getAsBool(APP_CONFIG_CN_AI_RECOVERY_ENABLE, false) &&
        _host->getPlayerHP() < _host->getPlayerHPMax()) {
        if (PeaceView* recovery = firstPieceOfKind(PIECE_KIND_RECOVERY)) {
            _host->setCurrentPeace(recovery);
            std::vector<PeaceView*> selected = _host->getSelectedPeaceList();
            selected.push_back(recovery);
            const int count = static_cast<int>(selected.size());
            _host->setSelectedPeaceList(std::move(selected));
            _host->addRecoveryPeaceCounter(count);
            doAIResult();
            aiState = Thinking;
            return;
        }
    }
    if (!aiTouchList.empty()) {
        doAIResult();
        aiState = Thinking;
        return;
    }
    const std::vector<engine::Vec2> chain =
        AIController::getInstance()->getEnableToClearPeaceListForAI(_host->getEnableToClearPeaceList());
    if (chain.size() < 3) {
        // The cut-in shuffles the board; the decision is tried again on the next step.
        _host->executeNoChainCommand();
        return;
    }
    aiTouchList.assign(chain.begin(), chain.end());
    if (_host->isGroupSelect()) {
        std::vector<PeaceView*> selected = _host->getSelectedPeaceList();
        for (const engine::Vec2& position : aiTouchList)
            if (PeaceView* piece = _host->getPeaceFromMatrix(position)) selected.push_back(piece);
        PeaceView* first = selected.empty() ? nullptr : selected.front();
        _host->setSelectedPeaceList(std::move(selected));
        // After the list: appending makes each piece current in turn.
        if (first) _host->setCurrentPeace(first);
        aiTouchList.clear();
    }
    aiState = Touch;
}

void QuestBattleAI::aiTouchSchedule(float dt) {
    aiTouchTimer += dt;
    const std::string text = PelmoraAppConfig::getAsString(APP_CONFIG_CN_AI_TOUCHING_TIME, "");
    const float interval = text.empty() ? 0.0f : static_cast<float>(std::atof(text.c_str()));
    if (aiTouchTimer > interval) {
        aiTouchTimer = 0.0f;
        doAIPlayTouch();
    }
}

void QuestBattleAI::doAIPlayTouch() {
    if (aiTouchList.empty()) {
        // Repeats go; the trace order is not kept.
        std::vector<PeaceView*> selected = _host->getSelectedPeaceList();
        std::sort(selected.begin(), selected.end());
        selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
        _host->setSelectedPeaceList(std::move(selected));
        doAIResult();
        aiState = Thinking;
        return;
    }
    std::vector<PeaceView*> selected = _host->getSelectedPeaceList();
    if (PeaceView* piece = _host->getPeaceFromMatrix(aiTouchList.front())) {
        _host->setCurrentPeace(piece);
        if (!piece->isSelected()) {
            piece->setSelected(true);
            piece->applyTouchAction();
        }
        selected.push_back(piece);
        _host->setSelectedPeaceList(selected);
    }
    // Each further piece sounds a semitone higher.
    if (!selected.empty()) _host->playSE("13003", static_cast<float>(selected.size() - 1) * 100.0f);
    aiTouchList.pop_front();
}

void QuestBattleAI::doAIResult() {
    const bool groupSelect = _host->isGroupSelect();
    if (!groupSelect) _host->playSE("13004", 0.0f);
    _host->doCheckResultAction();
    bool shown = false;
    const int points = _host->getPopRecoveryPointValue(1, &shown);
    if (shown) _host->popRecoveryPointEffect(points);
    _host->resetSelectPeaceState();
    if (groupSelect) _host->selectGroup();
    _host->setHintMode(false);
}

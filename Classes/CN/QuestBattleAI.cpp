#include "Classes/CN/QuestBattleAI.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/CN/AIController.h"
#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleChain.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDisplay.h"
#include "Classes/pelmora/Scene/quest/QuestBattleIds.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSoul.h"
#include "Classes/pelmora/Scene/quest/QuestBattleTurn.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestBattleTypes.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/logic/SkillCodes.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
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

// pitch in cents
void playSE(const char* cue, float pitch) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, pitch);
}
} // namespace

// Out of line: the button holder needs the button class whole.
QuestBattleAI::~QuestBattleAI() = default;

void QuestBattleAI::resetAI() {
    aiOn = false;
    aiState = Idle;
    aiTouchList.clear();
    aiThinkingTimer = 0.0f;
    aiTouchTimer = 0.0f;
    aiOnChanged();
}

bool QuestBattleAI::aiOnOff() {
    if (aiOn) {
        aiOn = false;
        skills().setTapEnableSkillPeace(true);
        resetAISelection();
        aiTouchList.clear();
        aiState = Idle;
        aiThinkingTimer = 0.0f;
        aiTouchTimer = 0.0f;
        PelmoraOptionManager::getInstance()->setCNAIBattleOn(false, true);
        aiOnChanged();
        return true;
    }
    if (!countSwitchOn()) return false;
    skills().setTapEnableSkillPeace(false);
    AIController::getInstance()->generateThinkingTime();
    aiState = Thinking;
    PelmoraOptionManager::getInstance()->setCNAIBattleOn(true, true);
    aiOnChanged();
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

void QuestBattleAI::aiOnChanged() {
    chain().setAIEnabled(aiOn);
    // A finger still tracing would build a chain beside the automatic one.
    if (aiOn) chain().dropTouchTrace();
}

void QuestBattleAI::resetAISelection() {
    chain().resetSelectPeaceState();
    // The battle's own reset keeps the pieces a fever chain sweeps along; automatic play
    // leaves none behind (switched off mid-trace, the player's next chain starts clean).
    chain().clearSelectedPieces();
}

void QuestBattleAI::setAIBtnSprite() {
    if (!_autoplayButton) return;
    const char* path = aiOn ? kButtonImageOn : kButtonImageOff;
    if (!engine::TextureCache::getInstance()->addImage(path)) return;
    using State = engine::Control::State;
    for (State state : {State::NORMAL, State::HIGH_LIGHTED, State::SELECTED})
        _autoplayButton->setBackgroundSpriteForState(engine::Scale9Sprite::create(path), state);
}

void QuestBattleAI::setAITips(bool visible) {
    if (_auto_play_tips) _auto_play_tips->setVisible(visible);
}

void QuestBattleAI::setAIBtnEnable(bool enable) {
    const bool show = AIController::getInstance()->showAI();
    if (_auto_play) _auto_play->setVisible(show);
    if (_autoplayButton) _autoplayButton->setEnabled(enable);
    setAITips(show && enable && aiOn);
    setAIBtnSprite();
}

void QuestBattleAI::setAIBtn(long id, long questGroupId, bool scoreMode, bool scoreModeUltimate,
                             bool puzzleMission, bool raid) {
    AIController* controller = AIController::getInstance();
    const bool show = controller->showAI();
    if (_auto_play) _auto_play->setVisible(show);
    setAITips(false);
    if (!show) return;
    const bool allowed =
        controller->canAI(id, questGroupId, scoreMode, scoreModeUltimate, puzzleMission, raid);
    if (_autoplayButton) _autoplayButton->setEnabled(allowed);
    if (allowed) {
        // Mends a bypass of the limit: the stored choice taken as it is would switch automatic
        // play on for every battle started after "cn_ai_times_limit" was reached, uncounted, so
        // the limit would never hold. It goes through the count and the limit instead.
        if (!PelmoraOptionManager::getInstance()->getCNAIBattleOn())
            aiOn = false;
        else if (!aiOn)
            countSwitchOn(); // refused: it stays off
        aiOnChanged();
    }
    setAIBtnSprite();
    setAITips(aiOn);
}

void QuestBattleAI::aiCheckContinue() {
    if (!aiOn) return;
    aiState = Thinking;
    // The ready set-up has just let the meters be tapped again; not while automatic play plays.
    skills().setTapEnableSkillPeace(false);
}

void QuestBattleAI::aiResetTouch() {
    if (!aiOn) return;
    aiTouchList.clear();
    aiState = Idle;
    aiThinkingTimer = 0.0f;
    aiTouchTimer = 0.0f;
}

void QuestBattleAI::aiSchedule(float dt) {
    // A paused battle (a popup, a cut-in) counts as busy too: automatic play would otherwise
    // fire skills and trace chains under the pause popup.
    if (!aiOn || board().getMovingPeaceCount() > 0 || getPauseCount() > 0) return;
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
    for (PeaceView* piece : board().getPeaceViewList())
        if (piece && piece->kind == kind) return piece;
    return nullptr;
}

void QuestBattleAI::doAIPlayDecision() {
    if (getQuestMode() == QUEST_MODE_READY) turn().countDownForTurnMode();
    if (getQuestMode() != QUEST_MODE_PLAYER_TURN) return;

    if (PelmoraAppConfig::getAsBool(APP_CONFIG_CN_AI_SKILL_ENABLE, false)) {
        for (QuestPlayer* prince : getPlayerList()) {
            if (!prince || !prince->isSkillMax() ||
                prince->hasSkillTargetKind(SKILL_TARGET_KIND_SKILL_SEAL) ||
                prince->hasSkillTargetKind(SKILL_TARGET_KIND_SKILL_SEAL_OTHER))
                continue;
            skills().onExecPlayerSkill(prince, specificSkillOf(prince));
            aiState = Thinking;
            return;
        }
    }
    if (PelmoraAppConfig::getAsBool(APP_CONFIG_CN_AI_BOMB_ENABLE, false)) {
        if (PeaceView* bomb = firstPieceOfKind(PIECE_KIND_BOMB)) {
            chain().setCurrentPeace(bomb);
            chain().appendSelectedPiece(bomb);
            engine::Vec2 at = boardPositionOf(bomb);
            executeCommand(QuestBattleIds::COMMAND_BOMB, &at);
            doAIResult();
            aiState = Thinking;
            return;
        }
    }
    if (PelmoraAppConfig::getAsBool(APP_CONFIG_CN_AI_RECOVERY_ENABLE, false) &&
        soul().getPlayerHP() < soul().getPlayerHPMax()) {
        if (PeaceView* recovery = firstPieceOfKind(PIECE_KIND_RECOVERY)) {
            chain().setCurrentPeace(recovery);
            chain().appendSelectedPiece(recovery);
            chain().addRecoveryPeaceCounter(static_cast<int>(chain().getSelectedPeaceList().size()));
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
    const std::vector<engine::Vec2> chainPositions =
        AIController::getInstance()->getEnableToClearPeaceListForAI(board().getEnableToClearPeaceList());
    if (chainPositions.size() < 3) {
        // The cut-in shuffles the board; the decision is tried again on the next step.
        executeCommand(QuestBattleIds::COMMAND_NO_MOVE, nullptr);
        return;
    }
    aiTouchList.assign(chainPositions.begin(), chainPositions.end());
    if (chain().isGroupSelect()) {
        for (const engine::Vec2& position : aiTouchList)
            if (PeaceView* piece =
                    board().getPeaceFromCell(static_cast<int>(position.x), static_cast<int>(position.y)))
                chain().appendSelectedPiece(piece);
        // After the list: appending makes each piece current in turn.
        const std::vector<PeaceView*>& selected = chain().getSelectedPeaceList();
        if (!selected.empty()) chain().setCurrentPeace(selected.front());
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
        std::vector<PeaceView*> selected = chain().getSelectedPeaceList();
        std::sort(selected.begin(), selected.end());
        selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
        chain().setSelectedPeaceList(std::move(selected));
        doAIResult();
        aiState = Thinking;
        return;
    }
    const engine::Vec2& position = aiTouchList.front();
    if (PeaceView* piece =
            board().getPeaceFromCell(static_cast<int>(position.x), static_cast<int>(position.y))) {
        chain().setCurrentPeace(piece);
        if (!piece->isSelected()) {
            piece->setSelected(true);
            piece->applyTouchAction();
        }
        chain().appendSelectedPiece(piece);
    }
    // Each further piece sounds a semitone higher.
    const std::size_t length = chain().getSelectedPeaceList().size();
    if (length > 0) playSE("13003", static_cast<float>(length - 1) * 100.0f);
    aiTouchList.pop_front();
}

void QuestBattleAI::doAIResult() {
    const bool groupSelect = chain().isGroupSelect();
    if (!groupSelect) playSE("13004", 0.0f);
    chain().doCheckResultAction();
    bool shown = false;
    const int points = soul().getPopRecoveryPointValue(1, &shown);
    if (shown) display().popRecoveryPointEffect(points);
    resetAISelection();
    if (groupSelect) chain().selectGroup();
    chain().setHintMode(false);
}

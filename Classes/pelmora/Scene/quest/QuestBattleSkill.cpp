// A prince's skill in battle: the tap on its skill piece, the personal cut-in, the run of
// its effects one after another through the action queue, the imitate rule and the end of
// the skill; also the small party services the skills and voices use.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <unordered_map>

#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttack.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/Scene/quest/QuestBattleChain.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDisplay.h"
#include "Classes/pelmora/Scene/quest/QuestBattleEnemySkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFlowCutIn.h"
#include "Classes/pelmora/Scene/quest/QuestBattleIds.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageMission.h"
#include "Classes/pelmora/Scene/quest/QuestBattleTurn.h"
#include "Classes/pelmora/Scene/quest/QuestBattleUnits.h"
#include "Classes/pelmora/battle/BattleMemberLogicManager.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/QuestSkillPeace.h"
#include "Classes/pelmora/battle/RenderEffectNode.h"
#include "Classes/pelmora/battle/cutin/QuestSkillPersonalCutIn.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/logic/PuzzleMissionLogic.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/pelmora/logic/SkillEffectLogicManager.h"
#include "Classes/pelmora/parts/quest/QuestSkillConfirmPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"

namespace {
// Takes a tap on a skill piece through to the end of the skill's effects. setupSkillPeaceView
// wires the piece so that a tap on a full gauge reaches onExecPlayerSkill, which pauses the
// battle, locks the taps and dims the board, then starts execPlayerSkill directly or from a cut-in
// callback. execPlayerSkill queues one step per effect and a last step that calls its done
// callback. For a tapped skill that callback is onEndExecPlayerSkill, which undoes the pause, the
// lock and the dim, so a run that loses it leaves the battle stopped. The party services walk
// getPlayerList and skip null entries.
constexpr int kSkillCutInTag = 10011;
// One effect of this type is enough for execPlayerSkill to swap the whole skill for another party
// member's active skill.
constexpr int kSkillTypeImitate = 78;
constexpr int kVoiceSkill = 12;
constexpr int kVoiceVictory = QuestBattleIds::kVoiceVictory;
constexpr int kTargetKindSkillSeal = QuestBattleIds::kTargetKindSeal;
constexpr int kTargetKindParalysis = QuestBattleIds::kTargetKindParalysis;
constexpr int kSkillDivisionSpecific = 1;

} // namespace

// Returns a copy of the first configured skill of the specific division. A null player, a missing
// configuration or no match gives a default SkillData, and execPlayerSkill ends a skill without
// effects at once through its done callback.
SkillData QuestBattleSkill::getActiveSkill(const QuestPlayer* player) {
    SkillData skill;
    const ConfigPlayer* config = player ? player->getConfig() : nullptr;
    if (!config) return skill;
    for (const SkillData& candidate : config->skills)
        if (candidate.skillDivision == kSkillDivisionSpecific) return candidate;
    return skill;
}

// ---- the tap-time entry ----

void QuestBattleSkill::onExecPlayerSkill(QuestPlayer* player, const SkillData& skill) {
    // The start of the effects comes first, the bookkeeping (gauge, use counts, score, lock) after
    // it in the same call. With a cut-in the gauge is therefore emptied and the use counted while
    // the cut-in is still playing, before its effects have run.
    if (!player) return;
    pauseInternal();
    setTapEnableSkillPeace(false);
    boardFx().showPuzzleBoardDim(true, 0.15f);
    // The cut-in's callbacks run after this call has returned, and the tap callback passes a
    // temporary as the skill, so they hold this copy and not the reference.
    const SkillData copy = skill;
    if (isShowSkillCutIn()) {
        // The effects start from the cut-in's effect call; a cut-in whose part never
        // reaches it starts them from its end, so the skill still runs and ends.
        auto started = std::make_shared<bool>(false);
        // This callable is copied into both the end callback and the effect callback. The flag is
        // shared between the copies, so whichever fires first starts the effects and the other
        // returns; a plain bool captured by value would be separate in each copy and the effects
        // would run twice.
        auto run = [this, player, copy, started] {
            if (*started) return;
            *started = true;
            execPlayerSkill(SKILL_SLOT_ACTIVE, player, false, copy, [this] { onEndExecPlayerSkill(); });
        };
        QuestSkillPersonalCutIn* cutIn = QuestSkillPersonalCutIn::create([this, run](int) {
            // Found by tag and not by pointer, because the tag sits on the clipping node when
            // there is a stencil and on the cut-in itself when there is none.
            if (engine::Node* node = screenLayer()->getChildByTag(kSkillCutInTag))
                node->removeFromParentAndCleanup(true);
            if (renderEffectNode()) renderEffectNode()->reset();
            run();
        });
        // Without a cut-in none of its callbacks can come, so the effects start here; otherwise
        // the pause and the tap lock would stay.
        if (!cutIn) {
            run();
        } else {
            const int index = player->getPlayerIndex();
            engine::Node*& label = units().skillLabelNodes()[index];
            cutIn->setSkillLabelNode(label);
            const ConfigPlayer* config = player->getConfig();
            // A twinkle avatar goes by the card's own id, the other princes by their display card
            // id. playRandomPlayerVoice and setupSkillPeaceView choose the same way, so change all
            // three together.
            const std::int64_t picture =
                config && config->isTwinkleAvatar ? player->getCardId() : player->getDispCardId();
            cutIn->setSkillInfo(player->getCardId(), picture, copy.name.c_str());
            cutIn->setEffectCallback(run);
            cutIn->setEffectCallback3([this] {
                if (!renderEffectNode()) return;
                DebugParam* table = DebugParam::getInstance();
                renderEffectNode()->applyIn(table->getAsFloat("DispTime"), table->getAsFloat("DispDist"));
            });
            cutIn->setEffectCallback4([this] {
                if (renderEffectNode())
                    renderEffectNode()->applyOut(DebugParam::getInstance()->getAsFloat("DispTime"), 0);
            });
            cutIn->setVisible(true);
            engine::Sprite* stencil = engine::Sprite::create("images/ui/quest_00018.png");
            if (stencil && puzzleBoardDim()) {
                const engine::Vec2 p = puzzleBoardDim()->convertToWorldSpace(engine::Vec2::ZERO);
                const engine::Size s = puzzleBoardDim()->getContentSize();
                const float k = puzzleBoardDim()->getScaleY();
                // The cut-in is a child of the clip, which stands at p, so -p.x cancels the clip's
                // offset sideways. With p = (10, 200) and a scaled dim height of 600 the local
                // position is (-10, -400), which is (0, -200) in the screen layer.
                cutIn->setPosition(engine::Vec2(-p.x, -0.5f * p.y - 0.5f * s.height * k));
                stencil->setAnchorPoint(engine::Vec2::ZERO);
                stencil->setScale(2.46f);
                engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
                // Stencil pixels whose alpha isn't above this value let nothing of the cut-in
                // through.
                clip->setAlphaThreshold(0.01f);
                clip->addChild(cutIn);
                clip->setPosition(p);
                screenLayer()->addChild(clip, QuestBattleFlowCutIn::kCutInZOrder, kSkillCutInTag);
            } else {
                // Nothing to clip with: the cut-in still runs so its callbacks come.
                cutIn->setTag(kSkillCutInTag);
                screenLayer()->addChild(cutIn, QuestBattleFlowCutIn::kCutInZOrder);
            }
            // Started last, when the callbacks are set and the node is on the screen layer,
            // because the end callback looks there for the node it removes.
            cutIn->startAnimation();
            display().playPlayerVoice(player, static_cast<CardVoiceType>(kVoiceSkill));
        }
    } else {
        execPlayerSkill(SKILL_SLOT_ACTIVE, player, false, copy, [this] { onEndExecPlayerSkill(); });
        if (engine::Node* node = screenLayer()->getChildByTag(kSkillCutInTag))
            node->removeFromParentAndCleanup(true);
        if (renderEffectNode()) renderEffectNode()->reset();
    }

    player->resetSkillValue();
    if (getConfig()) {
        getConfig()->setUseSkillCnt(getConfig()->getUseSkillCnt() + 1);
        getConfig()->setUseSkillCntSum(getConfig()->getUseSkillCntSum() + 1);
    }
    if (PuzzleMissionLogic* logic = getPuzzleMissionLogic()) logic->recordValue(PUZZLE_MEASUREMENT_SKILL, 1);
    if (getConfig() && getConfig()->isPuzzleMissionMode()) {
        int& points = mission().princeScore(player);
        const float coefficient = getConfig()->chainCoefficient(chain().getChainCounter());
        // `points` refers into the mission's own store, so this assignment saves the score. A
        // coefficient of 1.5 and a rate of 1000 on 200 points give 1700; the fraction is cut off.
        points = static_cast<int>(coefficient * _skillScoreRate + static_cast<float>(points));
        attack().popQuestPlayerAttackPoint(player);
    }
    if (isScoremodeUltimate()) {
        const int index = player->getPlayerIndex();
        auto it = _cardSkillCountMap.find(index);
        // Counted by party index: the first use inserts 1, later ones add to it. A count put in
        // through setCardSkillCount carries on, so 9 becomes 10 here, reaches MAX_SKILL_COUNT and
        // locks the piece.
        const int uses = it == _cardSkillCountMap.end() ? (_cardSkillCountMap[index] = 1) : ++it->second;
        if (uses >= MAX_SKILL_COUNT) {
            if (QuestSkillPeace* piece = player->getSkillMeterNode()) piece->applyLockffect();
        }
    }
}

void QuestBattleSkill::onEndExecPlayerSkill() {
    boardFx().showPuzzleBoardDim(false, 0.15f);
    resumeInternal(0);
    setTapEnableSkillPeace(true);
    // Must come before the defeat check, which may switch the mode to attack; the countdown would
    // then be skipped.
    if (getQuestMode() == QUEST_MODE_READY) turn().countDownForTurnMode();
    // If the skill has felled the last enemy, the taps switched on just above go off again before
    // the stage ends.
    if (units().isDefeatAll()) {
        setTapEnableSkillPeace(false);
        boardFx().hideReadyEffect();
        setQuestMode(QUEST_MODE_ATTACK);
        onDefeatAll(1.25f);
    }
}

// ---- the common runner ----

void QuestBattleSkill::execPlayerSkill(SkillSlotKind kind, QuestPlayer* player, bool skipImitate,
                                       const SkillData& skill, Done done) {
    // A copy, since the imitate rule may replace the whole skill and the delayed lambda outlives
    // the caller's reference.
    SkillData run = skill;
    if (!skipImitate) {
        const bool imitates =
            std::any_of(run.effects.begin(), run.effects.end(),
                        [](const SkillEffectData& e) { return e.skillType == kSkillTypeImitate; });
        if (imitates) {
            const std::vector<QuestPlayer*> party = getPlayerList();
            const int index = _playerIndexForImitatePrev;
            // Say prince 2 uses a plain skill and prince 4 then an imitating one: prince 2's
            // active skill runs, with prince 4 still passed as the player. The imitating skill
            // doesn't store its own index, so a second imitation also gets prince 2's skill. The
            // index starts at 0, so before any plain skill the first party member is imitated. An
            // index outside the party leaves the skill as it was.
            if (index >= 0 && index < static_cast<int>(party.size()) && party[static_cast<size_t>(index)]) {
                run = getActiveSkill(party[static_cast<size_t>(index)]);
            }
        } else if (player) {
            setPlayerIndexForImitatePrev(player->getPlayerIndex());
        }
    }
    // Also reached when the imitated prince has no active skill. `done` still has to run, or the
    // battle would stay paused.
    if (run.effects.empty()) {
        if (done) done();
        return;
    }
    if (player) player->doAttackMotionAfterPoseWithCurrent();
    execDelay(0, [this, kind, player, run, done] {
        clearQueue();
        for (const SkillEffectData& effect : run.effects) {
            // The effect gets `next` as its completion callback, so the following effect waits for
            // it; an effect that doesn't report its end holds up the rest of the queue and `done`.
            pushQueue([this, kind, player, effect](Done next) {
                execSkillEffect(kind, player, effect, false, [next] { next(); });
                return true;
            });
        }
        pushQueue([done](Done next) {
            if (done) done();
            next();
            return true;
        });
        executeQueue();
    });
}

// ---- party queries ----

QuestPlayer* QuestBattleSkill::getLeaderPlayer() const {
    for (QuestPlayer* p : getPlayerList()) {
        if (p && p->isLeader()) return p;
    }
    // hasLeaderSkill hands this null on to leaderSkillNamed, which answers false for it.
    return nullptr;
}

QuestPlayer* QuestBattleSkill::getFriendPlayer() const {
    for (QuestPlayer* p : getPlayerList()) {
        if (p && p->isFriend()) return p;
    }
    return nullptr;
}

namespace {
// The configuration's leader skill (the one the party's leader uses) has a name.
bool leaderSkillNamed(const QuestPlayer* player) {
    const ConfigPlayer* config = player ? player->getConfig() : nullptr;
    return config && !config->leaderSkill.name.empty();
}
} // namespace

bool QuestBattleSkill::hasLeaderSkill() const {
    return leaderSkillNamed(getLeaderPlayer());
}

bool QuestBattleSkill::hasFriendSkill() const {
    return leaderSkillNamed(getFriendPlayer());
}

bool QuestBattleSkill::hasMemopiSkill() const {
    for (const QuestPlayer* p : getPlayerList()) {
        if (p && p->getConfig() && !p->getConfig()->memopiSkills.empty()) return true;
    }
    return false;
}

// One id per prince who has such a skill, in party order; two princes with the same piece give the
// id twice. The list is empty exactly when hasMemopiSkill is false.
std::vector<std::int64_t> QuestBattleSkill::getMemoryPieceIdsByHasMemopiSkill() const {
    std::vector<std::int64_t> ids;
    for (const QuestPlayer* p : getPlayerList()) {
        if (p && p->getConfig() && !p->getConfig()->memopiSkills.empty())
            ids.push_back(p->getConfig()->userMemoryPiece.memoryPieceId);
    }
    return ids;
}

void QuestBattleSkill::playRandomPlayerVoice(CardVoiceType voice) {
    QuestPlayer* player = getPlayerRandom();
    if (!player) return;
    display().playPlayerVoice(player, voice);
    // The prince is drawn at random, so the card behind a victory voice is stored now; it couldn't
    // be worked out afterwards.
    if (voice == CardVoiceType(kVoiceVictory)) {
        const ConfigPlayer* config = player->getConfig();
        ConfigQuest::getInstance()->setVictoryVoiceCardId(
            config && config->isTwinkleAvatar ? player->getCardId() : player->getDispCardId());
    }
}

void QuestBattleSkill::jumpTargetPlayer(int colorType) {
    const int attr = questboard::peaceColorTypeToQuestAttr(colorType);
    for (QuestPlayer* p : getPlayerList()) {
        if (p && p->getPlayerAttr() == attr) p->doJumpAction();
    }
}

// No count is kept here, so the last call decides, however many came before it.
void QuestBattleSkill::setTapEnableSkillPeace(bool enable) {
    for (QuestPlayer* p : getPlayerList()) {
        if (p && p->getSkillMeterNode()) p->getSkillMeterNode()->setTapEnable(enable);
    }
}

// Seal and paralysis go as well as the gauge being filled, because the tap check in
// setupSkillPeaceView refuses a prince who has either, full gauge or not.
void QuestBattleSkill::applySkillGaugeFull() {
    for (QuestPlayer* p : getPlayerList()) {
        if (!p) continue;
        p->removeSkillByTargetKind(kTargetKindSkillSeal);
        p->removeSkillByTargetKind(kTargetKindParalysis);
        if (BattleMemberLogicManager* logic = memberLogic())
            p->updateStatusIcon(logic->getSkillEffectLogicManager());
        if (QuestSkillPeace* piece = p->getSkillMeterNode()) piece->removeSealEffect();
        p->setSkillValue(p->getSkillMaxValue());
        p->applyDispSkillRatio(true);
    }
}

engine::Rect QuestBattleSkill::getSkillPeaceRect(int slot) const {
    // Slots are counted from 1 here and from 0 in getSkillPeaceNode, so slot 1 reads node 0. A
    // slot outside 1 to 6, an empty holder or a first child that isn't a skill piece gives an
    // empty rectangle.
    if (slot < 1 || slot > 6) return engine::Rect();
    engine::Node* holder = getSkillPeaceNode(slot - 1);
    if (!holder || holder->getChildren().empty()) return engine::Rect();
    auto* piece = dynamic_cast<QuestSkillPeace*>(holder->getChildren().front());
    if (!piece || !piece->getParent()) return engine::Rect();
    // The piece's position is taken as its centre: a piece of 80 by 80 at world (300, 100) gives a
    // rectangle that starts at (260, 60).
    const engine::Vec2 centre = piece->getParent()->convertToWorldSpace(piece->getPosition());
    const engine::Size size = piece->getContentSize();
    return engine::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
}

void QuestBattleSkill::setupSkillPeaceView(QuestPlayer* player) {
    const int index = player ? player->getPlayerIndex() : -1;
    // A prince who already has a piece is left alone, so a repeated call doesn't stack a second
    // one in the slot.
    if (index < 0 || index >= 6 || player->getSkillMeterNode()) return;
    // The friend always takes the last slot.
    const int slot = player->isFriend() ? 5 : index;
    engine::Node* holder = skillPeaceSlot(slot)->get();
    if (!holder) return;
    const ConfigPlayer* config = player->getConfig();
    const std::int64_t card =
        config && config->isTwinkleAvatar ? player->getCardId() : player->getDispCardId();
    QuestSkillPeace* piece = QuestSkillPeace::createWithCardId(card, player->getPlayerAttr());
    if (!piece) return;
    piece->setEffect(partsTapWaitSlot(slot)->get());
    player->setSkillMeterNode(piece);
    // The gauge starts empty, so a value that is to be kept has to be set after this call.
    player->setSkillValue(0);
    player->applyDispSkillRatio(false);
    // Evaluated at each tap, so a seal or paralysis that came after the set-up counts too. Both
    // tap callbacks hold the raw player pointer, so the player must outlive its piece's taps.
    piece->setTapCheckCallback([this, player] {
        if (getPauseCount() > 0 || board().getMovingPeaceCount() > 0) return false;
        if (isAutoPlaying()) return false;
        return !player->hasSkillTargetKind(kTargetKindSkillSeal) &&
               !player->hasSkillTargetKind(kTargetKindParalysis);
    });
    piece->setSkillExecCallback([this, player] {
        if (player->isSkillMax()) onExecPlayerSkill(player, getActiveSkill(player));
    });
    // One flag for all pieces: when several gauges fill, the sound plays for the first of them
    // while the flag stays set.
    piece->setSkillFullEffectCallback([this] {
        if (_skillFullSePlayed) return;
        _skillFullSePlayed = true;
        PelmoraSoundManager::getInstance()->playSE("13023", false, 0);
    });
    holder->addChild(piece);
}

// ---- targets ----

std::vector<QuestPlayer*> QuestBattleSkill::getPlayerListWithSkillParam(QuestPlayer* player, int targetType,
                                                                        int param) const {
    // Target types: 1 is the caster, 2 the whole party, 4 the members whose attribute is `param`,
    // 7 up to `param` members drawn at random. Any other type gives an empty list.
    const std::vector<QuestPlayer*> party = getPlayerList();
    std::vector<QuestPlayer*> out;
    switch (targetType) {
    case 1:
        if (player) out.push_back(player);
        break;
    case 2:
        for (QuestPlayer* p : party)
            if (p) out.push_back(p);
        break;
    case 4:
        for (QuestPlayer* p : party)
            if (p && p->getPlayerAttr() == param) out.push_back(p);
        break;
    case 7: {
        if (param < 1) break;
        std::vector<size_t> order(party.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // Shuffling the indices and reading from the front means nobody is drawn twice: `param` 2
        // with the order 3, 0, 1, 2 gives members 3 and 0. Null entries don't use up the count,
        // and a short party gives fewer than `param`.
        QuestBattleBoard::s_random.shuffle(order);
        for (size_t i = 0; i < order.size() && static_cast<int>(out.size()) < param; ++i) {
            if (QuestPlayer* p = party[order[i]]) out.push_back(p);
        }
        break;
    }
    default:
        break;
    }
    return out;
}

void QuestBattleSkill::closeSkillConfirmPopup() {
    // The member is emptied before close() runs, so a call that comes back here finds nothing to
    // close, while the local reference keeps the popup alive. A popup without a parent has already
    // been taken off the screen.
    engine::RefPtr<QuestSkillConfirmPopup> popup = std::move(_skillConfirmPopup);
    if (popup && popup->getParent()) popup->close(false);
}

// Defined here, where QuestSkillConfirmPopup is a complete type; the header holds a RefPtr to it
// but only declares the name.
QuestBattleSkill::~QuestBattleSkill() = default;

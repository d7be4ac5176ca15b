// The finale of a puzzle-mission turn: the pieces and prepared attacks left on the board
// become score, and every enemy is swept away before the defeat sequence.
#include <memory>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttack.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttackParty.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/Scene/quest/QuestBattleChain.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFlowCutIn.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFlowSave.h"
#include "Classes/pelmora/Scene/quest/QuestBattleGauges.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSoul.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageMission.h"
#include "Classes/pelmora/Scene/quest/QuestBattleUnits.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace {

// The bonus scene works in two parts: the first layout is loaded once for each piece and flies,
// the second once where the flights land.
constexpr const char* kBonusFlight = "ccbi/parts/quest/puzzleMission/LastBonusEfe";
constexpr const char* kBonusBurst = "ccbi/parts/quest/puzzleMission/LastBonusEfe2";
constexpr float kKnockBackTimeout = 3.0f;
constexpr int kEffectPartZOrder = 33;
constexpr int kCutInChainGrade = 10022;
constexpr int kCutInPrinceBonus = 10023;

// Counts the started steps on the battle's own counter (0 before and after the step); the
// last one to end runs then once.
struct Join {
    // The constructor zeroes a counter that the battle owns and this struct only refers to, so two
    // joins must not run on the same counter at once. The attack step and the sweep step below
    // therefore use different counters.
    Join(int& counter, QuestBattleStageMission::Done then) : counter(counter), then(std::move(then)) {
        counter = 0;
    }
    void add() { ++counter; }
    // A step may end while others are still being added. With the first of three attacks ending
    // inside the loop, the count goes 1 to 0, but closed is still false and nothing fires. The
    // check for a positive count ignores an end without a matching add.
    void end() {
        if (counter > 0 && --counter == 0 && closed) fire();
    }
    // Must be called once after the last add. It also covers the case where no step was added or
    // all have ended already: the count is 0 and the continuation runs right here.
    void close() {
        closed = true;
        if (counter == 0) fire();
    }
    // The continuation is moved out and cleared before it runs, so a second call finds it empty
    // and returns.
    void fire() {
        if (!then) return;
        QuestBattleStageMission::Done run = std::move(then);
        then = nullptr;
        run();
    }
    int& counter;
    bool closed = false;
    QuestBattleStageMission::Done then;
};

} // namespace

void QuestBattleStageMission::showPuzzleMissionBonus(const std::vector<PeaceView*>& pieces,
                                                     std::int64_t bonus) {
    // The score position is read once and used for the flights and the burst, so both meet at the
    // same point.
    const engine::Vec2 score = gauges().getScorePosition();
    for (PeaceView* piece : pieces) {
        if (!piece) continue;
        PartsBase* flight = dynamic_cast<PartsBase*>(PartsBase::loadUI(kBonusFlight));
        if (!flight) continue;
        const engine::Vec2 from = board().getPeacePosition(piece);
        flight->setPosition(from);
        screenLayer()->addChild(flight, kEffectPartZOrder);
        engine::ccBezierConfig path;
        // The second control point lies straight above or below the piece at the score's height,
        // so the mark leaves vertically and then bends sideways into the score.
        path.controlPoint_1 = from;
        path.controlPoint_2 = engine::Vec2(from.x, score.y);
        path.endPosition = score;
        // A wait of 0.1 s and a flight of 1.0 s make the 1.1 s that the burst below waits. Change
        // these times together, or the score counts up before or after the marks arrive.
        flight->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                                   engine::BezierTo::create(1.0f, path),
                                                   engine::RemoveSelf::create(), nullptr));
    }
    // This runs even when the list is empty or no flight layout loads, so the bonus is still shown
    // on the score.
    execDelay(1.1f, [this, score, bonus] {
        if (PartsBase* burst = DispUtils::PartsLoadUI(screenLayer(), kBonusBurst, nullptr))
            burst->setPosition(score);
        // The score is read at landing, not when the marks start, so the count-up begins from
        // whatever the config holds by then. Without a config it begins from 0.
        const std::int64_t current = getConfig() ? getConfig()->getScore() : 0;
        gauges().setNumScoreWithAnim(current, bonus, 0.5f, true);
    });
}

void QuestBattleStageMission::doPuzzleMissionResult() {
    setQuestMode(QUEST_MODE_TURN_RESULT);
    boardFx().showPuzzleBoardDim(true, 0.15f);
    skills().setTapEnableSkillPeace(false);
    // The save is made before the finale's steps are queued, and with the phase the config already
    // holds, so it doesn't move the restore point.
    if (getConfig()) flowSave().saveQuestData(getConfig()->restorePhase);
    // Steps left from earlier would otherwise run ahead of the finale. Each step below hands next
    // to its last action or calls it itself; a step that never calls it would hold the battle
    // here.
    clearQueue();
    pushQueue([this](Done next) {
        runScoreAddSkillPeaceAnimation(chain().getPanelEraseTurn(), next);
        return true;
    });
    pushQueue([this](Done next) {
        execDelay(0.5f, next);
        return true;
    });
    // The piece counts are tested now, while the queue is built, but the lists of pieces are
    // fetched when the step runs.
    if (board().getBombPeaceNum() > 0) {
        pushQueue([this](Done next) {
            const std::vector<PeaceView*> bombs = board().getPeaceListWithKind(PIECE_KIND_BOMB);
            double bonus = 0;
            if (getConfig()) {
                // The HP rate becomes a percentage and is cut to a whole number in the call below,
                // so 0.756 is passed as 75.
                const float hpRate = getPlayerHpRate() * 100;
                const float chainRate = getConfig()->chainCoefficient(chain().getChainCounter());
                // All bombs count as one group of erased panels. With a chain rate of 1.5, a panel
                // rate of 2 and two princes worth 1000 and 800 points, the bonus is 3000 + 2400 =
                // 5400.
                const float panel = getConfig()->panelCoefficient({static_cast<int>(bombs.size())});
                for (QuestPlayer* p : getPlayerList())
                    if (p)
                        bonus += chainRate * panel *
                                 p->getAttackPoint(chain().getChainCounter(), static_cast<int>(hpRate));
            }
            // Large damage-rate coefficients can take the sum past what 64 bits hold.
            showPuzzleMissionBonus(bombs, saturate::clamp<std::int64_t>(bonus));
            // The queue goes on through the erase's callback; the flights and the count-up report
            // nothing and are not waited for.
            skillBoard().applySkillEraseBombPeace(0.1f, "13006", true, next);
            return true;
        });
    }
    if (board().getRecoveryPeaceNum() > 0) {
        pushQueue([this](Done next) {
            // The value of one recovery piece's chain, as the board counts them at the end.
            const int kept = chain().getRecoveryPeaceCounter();
            // The shared counter is set to 1 just for the next call and then put back, so the
            // chain's own count is unchanged afterwards. The bonus is computed once, however many
            // pieces send a mark.
            chain().setRecoveryPeaceCounter(1);
            const int bonus = soul().getPopRecoveryPointValue(chain().getChainCounter(), nullptr);
            chain().setRecoveryPeaceCounter(kept);
            showPuzzleMissionBonus(board().getPeaceListWithKind(PIECE_KIND_RECOVERY), bonus);
            skillBoard().applySkillErasePeace(0.1f, board().getRecoveryPeaceListAll(), "12032", true, nullptr,
                                              true, next);
            return true;
        });
    }
    pushQueue([this](Done next) {
        cutIns().showCutIn(
            kCutInChainGrade, [next](int) { next(); }, 2.0f);
        return true;
    });
    pushQueue([this](Done next) {
        units().resetTargetMonsterList();
        // The join is shared by the end callbacks of the attacks and so lives until the last of
        // them is gone.
        auto join = std::make_shared<Join>(attack().pendingAttackCount(), next);
        float delay = 0;
        QuestMonster* target = nullptr;
        float spread = 0;
        for (QuestPlayer* player : getPlayerList()) {
            if (!player || !player->isPreparedAttack()) continue;
            QuestMonster* now = units().getTargetMonster();
            // Attackers on the same enemy get a spread of 0, 20, 40 and so on; a new enemy starts
            // again at 0. When no target is returned, the previous one is kept, and only a player
            // without any target so far is skipped.
            if (now && now != target) spread = 0;
            if (now) target = now;
            if (!target) continue;
            const float offset = static_cast<float>(QuestBattleBoard::s_random.draw(-20, 19));
            const engine::Vec2 aim = questparty::attackFrontPos(target) + engine::Vec2(offset, 0);
            player->hideControlItem();
            player->setPreparedAttack(false);
            player->setPreparedAttackVoicePlayed(false);
            // Counted before the attack starts, so an attack that ends within the call is still
            // matched.
            join->add();
            // The damage uses the battle's highest chain, unlike the bomb bonus above, which uses
            // the current one. Without a config each hit does 1.
            const int damage = getConfig() ? questparty::calcMemberDamage(
                                                 getConfig().get(), player, target, chain().getMaxChain(),
                                                 static_cast<int>(getPlayerHpRate() * 100), false, false, {})
                                           : 1;
            // The delayed hit keeps bare pointers to the enemy and the player, so both must exist
            // until it lands.
            QuestMonster* hitTarget = target;
            questparty::memberAttack(
                screenLayer(), player, delay, aim,
                [this, hitTarget, player, damage, offset, spread] {
                    attack().doKnockBackMonster(
                        hitTarget, player, engine::Vec2(offset, spread), damage, false, 0,
                        hitTarget->getSkillDamageCutEffectId(player->getPlayerAttr()), true);
                },
                [join] { join->end(); }, kKnockBackTimeout);
            // The delay grows across all attackers and is not reset with the target, so the
            // attacks start 0.2 s apart even against different enemies.
            delay += 0.2f;
            spread += 20;
        }
        // With no prepared attacker nothing was added, and the next step starts from here.
        join->close();
        return true;
    });
    pushQueue([this](Done next) {
        cutIns().showAwaitedCutIn(
            kCutInPrinceBonus, [next](int) { next(); }, 2.0f);
        return true;
    });
    pushQueue([this](Done next) {
        auto join = std::make_shared<Join>(pendingActionCount(), next);
        for (QuestMonster* monster : units().getMonsterList()) {
            if (!monster) continue;
            // One is added for each enemy before its hit, so the banner's successor waits for the
            // last knock-back; an empty list passes on at once.
            join->add();
            // The one hit of any attack, its damage the enemy's HP: no effect, number or score.
            attack().doKnockBackMonsterWithCallback(
                monster, 0, 0, 0, 0, engine::Vec2::ZERO, monster->getHPValue(), false, false,
                [join] { join->end(); }, false);
        }
        join->close();
        return true;
    });
    pushQueue([this](Done next) {
        // The defeat is only started here; next is called straight after it without waiting.
        onDefeatAll(1.25f);
        next();
        return true;
    });
    executeQueue();
}

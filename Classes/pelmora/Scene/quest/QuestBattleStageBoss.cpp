// The scripted last-boss battles: the twelfth last boss's object drawn around its body
// (first form until the last stage, then the last form) with its withdrawal, metamorphosis
// and defeat; the part-two last boss's transformation and defeat; the barrier boss.
#include "Classes/pelmora/Scene/quest/QuestBattleStageBoss.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttackParty.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleEnemySkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFlowCutIn.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFlowSave.h"
#include "Classes/pelmora/Scene/quest/QuestBattleIds.h"
#include "Classes/pelmora/Scene/quest/QuestBattleNextStage.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageBackground.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageEvent.h"
#include "Classes/pelmora/Scene/quest/QuestBattleUnits.h"
#include "Classes/pelmora/Scene/quest/QuestBossObject.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace {

// Runs the scripted endings and changes of form of the last-boss battles as queues of steps, each
// of which goes on by calling the continuation it was given. showLastBossStageClear picks the
// sequence from the configuration and the stage counter. The form is never stored but worked out
// from that counter, so advancing it in the middle of a sequence changes what the later steps see.
// Effect layouts drive many steps through their keyframe and end callbacks, and a missing layout
// must still lead to the continuation or the battle would stop there.
constexpr int kBossObjectTag = 3;
constexpr int kBossObjectZOrder = 4;
constexpr int kEffectPartZOrder = 33;
constexpr int kDefeatPartZOrder = 12;
constexpr int kCutInTwelfthLastForm = 10017;
constexpr int kCutInPartTwoLastForm = 10019;

constexpr const char* kAppear = "ccbi/scene/quest/LastBoss/last_boss_1";
constexpr const char* kWithdrew = "ccbi/scene/quest/LastBoss/last_boss_2";
constexpr const char* kMetamorphose = "ccbi/scene/quest/LastBoss/last_boss_3";
constexpr const char* kSpecialAttack = "ccbi/scene/quest/LastBoss/last_boss_4";
constexpr const char* kDefeat = "ccbi/scene/quest/LastBoss/last_boss_5";
constexpr const char* kWhiteOut = "ccbi/scene/quest/LastBoss/last_boss_WhiteOut";
constexpr const char* kLastFormAttack = "ccbi/parts/anim/questEffect/qef_00609";
constexpr const char* kPartTwoTransform =
    "ccbi/parts/anim/questEffect/princeTransformedMonsterIn/Transformation_Section2_Chapter12_fllayg2";
constexpr const char* kPartTwoDefeat = "ccbi/scene/quest/LastBoss/PartTwoLastBossDefeat";
constexpr const char* kBarrierWhiteOut = "ccbi/scene/quest/LastBoss/PartTwoFllayg_Whiteout";
constexpr const char* kBarrierRing = "ccbi/scene/quest/LastBoss/PartTwoLastBossRing";

} // namespace

// Calls its function on every frame while it is in the running scene.
class TwelfthLastBossFrameUpdater : public engine::Node {
public:
    // The node comes back autoreleased, so the caller has to add it to a parent at once to keep
    // it.
    static TwelfthLastBossFrameUpdater* create(std::function<void()> fn) {
        auto* node = engine::createAutoreleased<TwelfthLastBossFrameUpdater>();
        node->_fn = std::move(fn);
        return node;
    }
    const char* getTypeName() const override { return "TwelfthLastBossFrameUpdater"; }
    void onEnter() override {
        engine::Node::onEnter();
        scheduleUpdate();
    }
    void onExit() override {
        engine::Node::onExit();
        unscheduleUpdate();
    }
    void update(float) override {
        if (_fn) _fn();
    }

private:
    std::function<void()> _fn;
};

// ---- forms ----

bool QuestBattleStageBoss::isTwelfthLastBossLastForm() const {
    // The counter starts at 0: in a quest of four stages, 0 to 2 are the first form and 3 is the
    // last. The comparison is >= because showLastBossStageClear advances the counter past the end
    // before the defeat, and the boss must still count as being in its last form.
    return getConfig() && getConfig()->isTwelfthLastBossBattle(false) &&
           getStageCounter() >= getStageNum() - 1;
}

// Not simply the opposite of the last form: outside this battle, or without a configuration, both
// answers are false.
bool QuestBattleStageBoss::isTwelfthLastBossFirstForm() const {
    return getConfig() && getConfig()->isTwelfthLastBossBattle(false) && !isTwelfthLastBossLastForm();
}

bool QuestBattleStageBoss::isPartTwoLastBossLastForm() const {
    // Same counter rule as for the twelfth boss, under a different configuration test.
    return getConfig() && getConfig()->isSDCharaMonsterByPartTwoLastBattle() &&
           getStageCounter() >= getStageNum() - 1;
}

bool QuestBattleStageBoss::isPartTwoLastBossFirstForm() const {
    return getConfig() && getConfig()->isSDCharaMonsterByPartTwoLastBattle() && !isPartTwoLastBossLastForm();
}

// The body is the last unit in the list, which fits the position table, where the wings take slots
// 0 and 1 and the body slot 2. The slot itself may be null, so callers test the result.
QuestMonster* QuestBattleStageBoss::getTwelfthLastBossBody() const {
    if (!getConfig() || !getConfig()->isTwelfthLastBossBattle(false) || units().getMonsterList().empty())
        return nullptr;
    return units().getMonsterList().back();
}

// The object is found by its tag and no pointer to it is kept, so callers look it up again
// whenever they need it and get null once it has been removed.
engine::Node* QuestBattleStageBoss::getBossObjectNode() const {
    const engine::Node* parent = monsterParent();
    return parent->getChildByTag(kBossObjectTag);
}

// Returns true only when a form was built and added. A form already standing should be removed
// with destroyBossObjectView first, since both would carry the same tag and the look-up could not
// tell them apart.
bool QuestBattleStageBoss::setupBossObjectView(float scale) {
    auto* battle = dynamic_cast<QuestBattle*>(screenLayer());
    QuestBossObject* object = nullptr;
    if (battle && isTwelfthLastBossFirstForm())
        object = new QuestBossObjectTwelfthFirstForm(battle);
    else if (battle && isTwelfthLastBossLastForm())
        object = new QuestBossObjectTwelfthLastForm(battle);
    else if (!battle && (isTwelfthLastBossFirstForm() || isTwelfthLastBossLastForm()))
        // Else the boss would stand without its form and nothing would say why.
        engine::log(engine::LogLevel::Error,
                    "QuestBattleStageBoss: the screen is not a battle; no boss form");
    if (!object) return false;
    // The object is not in the autorelease pool yet, so a failed init has to delete it directly.
    if (!object->init()) {
        delete object;
        return false;
    }
    // From here the pool owns the object, and being added to the monster parent below is what
    // keeps it alive.
    object->autorelease();
    object->setTag(kBossObjectTag);
    object->setupView(scale);
    engine::Node* parent = monsterParent();
    parent->addChild(object, kBossObjectZOrder);
    return true;
}

void QuestBattleStageBoss::destroyBossObjectView() {
    if (engine::Node* node = getBossObjectNode()) node->removeFromParentAndCleanup(true);
}

void QuestBattleStageBoss::entryBossObject(QuestMonster* monster, engine::FiniteTimeAction* action) {
    if (!isTwelfthLastBossFirstForm() && !isTwelfthLastBossLastForm()) return;
    engine::Node* object = getBossObjectNode();
    // Other units, such as the wings, may enter through here too; only the body carries the object
    // along.
    if (!object || !monster || monster != getTwelfthLastBossBody()) return;
    object->setPosition(monster->getPosition());
    // A clone is run, so the object makes the same entry movement without taking over the action
    // meant for the monster.
    if (action) object->runAction(action->clone());
}

void QuestBattleStageBoss::adjustBossMonsterPositionTable(bool shortScreen, engine::Vec2* table,
                                                          int count) const {
    if (!table || count <= 0) return;
    const engine::Vec2 base = shortScreen ? engine::Vec2(160, 815) : engine::Vec2(160, 890);
    // This boss has no separate object, so it is told by its form alone, and only slot 0 is
    // changed.
    if (isPartTwoLastBossFirstForm()) {
        table[0] = shortScreen ? engine::Vec2(182, 905) : engine::Vec2(172, 955);
        return;
    }
    // The twelfth boss is told by the object really standing there, not by the stage counter, so
    // setupBossObjectView must have run before the table is adjusted. Without an object the table
    // stays as it was.
    engine::Node* node = getBossObjectNode();
    if (auto* first = dynamic_cast<QuestBossObjectTwelfthFirstForm*>(node)) {
        if (count < 3) return;
        // The wing offsets are scaled before they are added to the body's place. On a tall screen,
        // an offset of (50, 20) with a factor of 2 puts the wing at (160 + 100, 890 + 40) = (260,
        // 930).
        const float factor = engine::Director::getInstance()->getContentScaleFactor();
        table[0] = base + first->getWingLOffsetPosition() * factor;
        table[1] = base + first->getWingROffsetPosition() * factor;
        table[2] = base;
    } else if (dynamic_cast<QuestBossObjectTwelfthLastForm*>(node)) {
        table[0] = base;
    }
}

// ---- effect parts ----

void QuestBattleStageBoss::followQuake(PartsBase* part) {
    if (!part) return;
    // The screen takes the quake's offset and the part takes its opposite. For a part hanging on
    // the screen layer the two cancel out: with the quake at (6, -4) the screen moves there, the
    // part goes to (-6, 4), and the effect stays still while the battle shakes. The last offset
    // remains when the effect ends, so the end callbacks set the screen back to zero.
    if (engine::Node* quake = part->getObject("quake")) {
        screenLayer()->setPosition(quake->getPosition());
        part->setPosition(-quake->getPosition());
    }
}

PartsBase* QuestBattleStageBoss::loadLastBossPart(const char* path, PartAction frame, PartAction timeline,
                                                  PartAction end) {
    PartsBase* part = DispUtils::PartsCreate(path);
    if (!part) {
        engine::log(engine::LogLevel::Warn, "QuestBattle: %s is missing; its sequence goes on at once", path);
        // Both callbacks run before this call returns, in the order a real layout would reach
        // them, so what the timeline mark shows or hides still happens. They are given null and
        // must cope with it. The null result tells the caller that there is nothing to add and
        // that the sequence has already gone on.
        if (timeline) timeline(nullptr);
        if (end) end(nullptr);
        return nullptr;
    }
    if (timeline) part->setCallFuncCcb([timeline](engine::Node*, PartsBase* p) { timeline(p); });
    if (end) part->setAnimCallback([part, end](const char*) { end(part); });
    // The updater is a child of the part, so the calls per frame stop when the part leaves the
    // scene. It holds the part by plain pointer, because a counted reference from a child to its
    // parent would keep both alive for ever.
    if (frame) part->addChild(TwelfthLastBossFrameUpdater::create([part, frame] { frame(part); }));
    return part;
}

PartsBase* QuestBattleStageBoss::createTwelfthLastBossAppearEffect(PartAction frame, PartAction timeline,
                                                                   PartAction end) {
    return loadLastBossPart(kAppear, std::move(frame), std::move(timeline), std::move(end));
}
PartsBase* QuestBattleStageBoss::createTwelfthWithdrewLastBoss(PartAction frame, PartAction timeline,
                                                               PartAction end) {
    return loadLastBossPart(kWithdrew, std::move(frame), std::move(timeline), std::move(end));
}
PartsBase* QuestBattleStageBoss::createTwelfthMetamorphoseLastBoss(PartAction frame, PartAction timeline,
                                                                   PartAction end) {
    return loadLastBossPart(kMetamorphose, std::move(frame), std::move(timeline), std::move(end));
}
PartsBase* QuestBattleStageBoss::createTwelfthDefeatLastBoss(PartAction frame, PartAction timeline,
                                                             PartAction end) {
    return loadLastBossPart(kDefeat, std::move(frame), std::move(timeline), std::move(end));
}
PartsBase* QuestBattleStageBoss::createTwelfthDefeatLastBossWhiteOut(PartAction frame, PartAction timeline,
                                                                     PartAction end) {
    return loadLastBossPart(kWhiteOut, std::move(frame), std::move(timeline), std::move(end));
}

// ---- twelfth last boss ----

void QuestBattleStageBoss::appearLastBoss(Done onDone) {
    PartsBase* part = createTwelfthLastBossAppearEffect([this](PartsBase* p) { followQuake(p); },
                                                        [this](PartsBase*) {
                                                            // Units and object appear at the layout's keyframe,
                                                            // in the middle of the effect and not at its end.
                                                            for (QuestMonster* m : units().getMonsterList())
                                                                if (m) m->setVisible(true);
                                                            if (engine::Node* object = getBossObjectNode())
                                                                object->setVisible(true);
                                                        },
                                                        [this, onDone](PartsBase* p) {
                                                            screenLayer()->setPosition(engine::Vec2::ZERO);
                                                            if (onDone) onDone();
                                                            // Removal comes last because the part holds this
                                                            // callback; nothing captured should be used after
                                                            // it.
                                                            DispUtils::PartsRemove(p);
                                                        });
    if (part) screenLayer()->addChild(part, kEffectPartZOrder);
}

void QuestBattleStageBoss::resetForLastBossNextStage() {
    // Called by both change-of-form sequences after the stage counter has advanced and before the
    // continuation, so the new stage starts with a centred screen, no turns counted, a cleared
    // stage score and a full turn timer.
    screenLayer()->setPosition(engine::Vec2::ZERO);
    resetStageTurnCount();
    if (getConfig()) {
        getConfig()->resetStageScore();
        getConfig()->execByStage();
    }
    if (getTurnTimer()) getTurnTimer()->setTurnTime(getIntervalMax());
}

// Takes the twelfth boss from one stage to the next: save, withdrawal, stage event, counter, a run
// to the new place, the object's return, the change of form, and the start of the stage. The steps
// depend on this order, since those after the counter step already work with the new stage.
void QuestBattleStageBoss::setupTwelfthLastBossWithdrew() {
    pushQueue([this](Done next) {
        flowSave().saveQuestData(RESTORE_PHASE_STAGE_END);
        next();
        return true;
    });
    pushQueue([this](Done next) {
        PartsBase* part = createTwelfthWithdrewLastBoss([this](PartsBase* p) { followQuake(p); },
                                                        [this](PartsBase*) {
                                                            // Body and object are only hidden here. The object
                                                            // is shown again two steps after the counter has
                                                            // advanced, so it must not be removed.
                                                            if (QuestMonster* body = getTwelfthLastBossBody())
                                                                body->setVisible(false);
                                                            if (engine::Node* object = getBossObjectNode())
                                                                object->setVisible(false);
                                                        },
                                                        [this, next](PartsBase* p) {
                                                            screenLayer()->setPosition(engine::Vec2::ZERO);
                                                            next();
                                                            DispUtils::PartsRemove(p);
                                                        });
        if (part) screenLayer()->addChild(part, kEffectPartZOrder);
        return true;
    });
    pushQueue([this](Done next) {
        // The event receives the continuation itself, so the queue waits until the event hands it
        // on.
        stageEvents().checkStageEvent(3, next);
        return true;
    });
    pushQueue([this](Done next) {
        // From this step on the form tests answer for the new stage. With four stages, going from
        // 2 to 3 turns the first form into the last, while the object on screen is still the old
        // one.
        advanceStageCounter();
        nextStage().setStageIndex(getStageCounter());
        next();
        return true;
    });
    pushQueue([this](Done next) {
        PelmoraSoundManager::getInstance()->playSE("13001", false);
        scenery().startBackgroundAnimation();
        for (QuestPlayer* player : getPlayerList())
            if (player) player->doRunMotion();
        // Sets how long the players run and the background scrolls, because the next step stops
        // both.
        execDelay(2.0f, next);
        return true;
    });
    pushQueue([this](Done next) {
        for (QuestPlayer* player : getPlayerList())
            if (player) player->doWaitMotion(true);
        scenery().stopBackgroundAnimation();
        if (engine::Node* object = getBossObjectNode()) {
            object->setVisible(true);
            // The resting place is read before the object is moved 200 to the left, so the
            // movement ends exactly where it stood. The delay below lasts the same one second and
            // holds the next step until it has arrived.
            const engine::Vec2 at = object->getPosition();
            object->setPosition(at - engine::Vec2(200, 0));
            object->runAction(engine::EaseCubicActionOut::create(engine::MoveTo::create(1.0f, at)));
        }
        execDelay(1.0f, next);
        return true;
    });
    pushQueue([this](Done next) {
        PartsBase* part = createTwelfthMetamorphoseLastBoss([this](PartsBase* p) { followQuake(p); },
                                                            [this](PartsBase*) {
                                                                // The new stage's units are built at the keyframe,
                                                                // while the metamorphosis is playing over the
                                                                // screen.
                                                                units().setupMonsterView(getStageCounter());
                                                                units().entryMonster(0);
                                                            },
                                                            [this, next](PartsBase* p) {
                                                                resetForLastBossNextStage();
                                                                next();
                                                                DispUtils::PartsRemove(p);
                                                            });
        if (part) screenLayer()->addChild(part, kEffectPartZOrder);
        return true;
    });
    pushQueue([this](Done next) {
        // Asked after the counter has advanced, so this is about the stage being entered. Only the
        // last form gets a cut-in; an earlier stage starts without one.
        if (isTwelfthLastBossLastForm())
            cutIns().showAwaitedCutIn(
                kCutInTwelfthLastForm,
                [this](int) {
                    screenLayer()->scheduleOnce([this](float) { nextStage().readyFromNextStage(); }, 0,
                                                "bossReady");
                },
                0);
        else
            screenLayer()->scheduleOnce([this](float) { nextStage().readyFromNextStage(); }, 0, "bossReady");
        // The queue ends here without waiting for the cut-in. The start of the stage goes through
        // the scheduler, so it runs after this step has returned and not from inside it.
        next();
        return true;
    });
    executeQueue();
}

void QuestBattleStageBoss::setupTwelfthLastBossDefeat() {
    // The defeat layout drives the step: body and object copy its movement on every frame, and its
    // end starts the finish.
    pushQueue([this](Done next) {
        QuestMonster* body = getTwelfthLastBossBody();
        engine::Node* object = getBossObjectNode();
        // The starting places are captured once, and each frame adds the layout's offset to them.
        // With the body at (160, 890) and an offset of (0, -30), it stands at (160, 860) however
        // many frames pass; adding to the current position would make it drift further each frame.
        const engine::Vec2 bodyAt = body ? body->getPosition() : engine::Vec2::ZERO;
        const engine::Vec2 objectAt = object ? object->getPosition() : engine::Vec2::ZERO;
        PartsBase* part = createTwelfthDefeatLastBoss(
            [this, bodyAt, objectAt](PartsBase* p) {
                followQuake(p);
                engine::Node* defeat = p ? p->getObject("boss_defeat") : nullptr;
                if (!defeat) return;
                // Body and object are looked up again on every frame, so one that is removed
                // during the effect is simply skipped.
                if (QuestMonster* b = getTwelfthLastBossBody()) {
                    b->setPosition(bodyAt + defeat->getPosition());
                    b->setRotation(defeat->getRotation());
                    b->setScale(defeat->getScale());
                }
                if (engine::Node* o = getBossObjectNode()) {
                    o->setPosition(objectAt + defeat->getPosition());
                    o->setRotation(defeat->getRotation());
                    o->setScale(defeat->getScale());
                }
            },
            nullptr,
            [this, next](PartsBase*) {
                screenLayer()->setPosition(engine::Vec2::ZERO);
                if (QuestMonster* b = getTwelfthLastBossBody()) b->setVisible(false);
                if (engine::Node* o = getBossObjectNode()) o->setVisible(false);
                // The music stops unless the stricter test, with true, recognises this battle. A
                // missing configuration also stops it.
                if (!getConfig() || !getConfig()->isTwelfthLastBossBattle(true))
                    PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
                next();
            });
        // When the layout is missing, loadLastBossPart has already run the end callback and with
        // it the continuation, so calling next here would advance the queue twice.
        if (part) {
            engine::Node* parent = units().playerParent();
            parent->addChild(part, kDefeatPartZOrder);
        }
        // The white-out has no callbacks and only accompanies the defeat; the queue neither waits
        // for it nor needs it.
        if (PartsBase* white = createTwelfthDefeatLastBossWhiteOut(nullptr, nullptr, nullptr))
            screenLayer()->addChild(white, kEffectPartZOrder);
        return true;
    });
    pushQueue([this](Done next) {
        executeCommand(QuestBattleIds::COMMAND_SEND_FINISH, nullptr);
        next();
        return true;
    });
    executeQueue();
}

void QuestBattleStageBoss::setupTwelfthLastBossAttack() {
    PartsBase* part = DispUtils::PartsLoadUI(screenLayer(), kLastFormAttack, nullptr);
    // Centres the effect on the party and not on one player.
    if (part) part->setPosition(getPlayerMiddlePoint());
}

engine::Vec2 QuestBattleStageBoss::getPlayerMiddlePoint() const {
    engine::Vec2 sum;
    int n = 0;
    for (const QuestPlayer* player : getPlayerList()) {
        // Empty slots count neither in the sum nor in the divisor. Bodies at (100, 200) and (300,
        // 240) give (200, 220); with no players the sum is returned undivided, which avoids a
        // division by zero.
        if (!player) continue;
        sum += player->getBodyPosition();
        ++n;
    }
    return n ? sum / static_cast<float>(n) : sum;
}

void QuestBattleStageBoss::setupTwelfthLastBossSpecialAttack(QuestBossObjectTwelfthLastForm* form) {
    PartsBase* part = DispUtils::PartsLoadUI(screenLayer(), kSpecialAttack, nullptr);
    // Without a form the layout still plays, but nothing is attached to it and the skill name is
    // not filled in.
    if (!part || !form) return;
    // The first keyframe hangs the boss on the layout's "boss" node, so it moves with the
    // animation, and the second keyframe gives it back to the form. Both hold the form by plain
    // pointer, so it must live as long as the layout can still call them.
    part->setCallFuncCcb([form](engine::Node*, PartsBase* p) {
        if (engine::Node* boss = p ? p->getObject("boss") : nullptr) form->changeParentNode(boss);
    });
    part->setCallFuncCcb2([form](engine::Node*, PartsBase*) { form->changeParentNode(form); });
    if (auto* label = dynamic_cast<engine::Label*>(part->getObject("txt_skill_name")))
        label->setString(enemySkills().getMonsterSkillName());
}

// ---- part-two last boss ----

void QuestBattleStageBoss::setupPartTwoLastBossNextStage() {
    // Created before the queue starts and shared by two steps. The counted reference keeps the
    // layout alive until it is added to the screen, and later lets the change of form remove it.
    engine::RefPtr<PartsBase> transform(DispUtils::PartsCreate(kPartTwoTransform));
    pushQueue([this](Done next) {
        flowSave().saveQuestData(RESTORE_PHASE_STAGE_END);
        next();
        return true;
    });
    pushQueue([this, transform](Done next) {
        if (transform) {
            if (!units().getMonsterList().empty() && units().getMonsterList().front())
                transform->setPosition(units().getMonsterList().front()->getPosition());
            screenLayer()->addChild(transform.get(), kEffectPartZOrder);
        }
        // Goes on at once, so the layout keeps playing through the stage event and the arrival of
        // the new units. It is removed later, from a unit's callback or by the fallback.
        next();
        return true;
    });
    pushQueue([this](Done next) {
        // The old music ends before the event; the last step starts the new stage's music once the
        // counter has advanced.
        PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
        stageEvents().checkStageEvent(3, next);
        return true;
    });
    pushQueue([this](Done next) {
        advanceStageCounter();
        nextStage().setStageIndex(getStageCounter());
        next();
        return true;
    });
    pushQueue([this, transform](Done next) {
        units().setupMonsterView(getStageCounter());
        units().entryMonster(0);
        if (units().getMonsterList().empty()) {
            // No unit would ever reach its continuing point.
            resetForLastBossNextStage();
            next();
            return true;
        }
        // Several units share this flag, and the first to finish moves the battle on. If one of
        // three units cannot transform, it goes on at once and the later finishes of the other two
        // are ignored, so the continuation runs a single time.
        auto once = std::make_shared<bool>(false);
        for (QuestMonster* m : units().getMonsterList()) {
            if (!m) continue;
            // The callbacks are set before the animation starts, so that not even an early
            // keyframe or finish is missed.
            m->setMonsterTransformAnimCallFunc3([transform] {
                if (transform) DispUtils::PartsRemove(transform.get());
            });
            m->setCallbackOnFinishMonsterTransformAnim([this, next, once] {
                if (*once) return;
                *once = true;
                resetForLastBossNextStage();
                next();
            });
            if (m->getTransformParts() && m->runMonsterTransformAnim()) continue;
            if (!*once) {
                // Without its transformation layout, or one that cannot play its "start", the
                // unit is already in its last form: no finish of it would ever come.
                *once = true;
                if (transform) DispUtils::PartsRemove(transform.get());
                resetForLastBossNextStage();
                next();
            }
        }
        return true;
    });
    pushQueue([this](Done next) {
        playStageBgm();
        // One continuation for all three branches. It ignores the value it is given, which lets
        // the branch without a cut-in call it directly with 0.
        auto ready = [this](int) {
            screenLayer()->scheduleOnce([this](float) { nextStage().readyFromNextStage(); }, 0, "bossReady");
        };
        if (isTwelfthLastBossLastForm())
            cutIns().showAwaitedCutIn(kCutInTwelfthLastForm, ready, 0);
        else if (isPartTwoLastBossLastForm())
            cutIns().showAwaitedCutIn(kCutInPartTwoLastForm, ready, 0);
        else
            ready(0);
        next();
        return true;
    });
    executeQueue();
}

void QuestBattleStageBoss::setupPartTwoLastBossDefeat() {
    // Unlike the twelfth boss's defeat, where showLastBossStageClear saves before the queue is
    // built, saving is the first step here and the stage counter is not advanced.
    pushQueue([this](Done next) {
        nextStage().setStageIndex(getStageCounter());
        flowSave().saveQuestData(RESTORE_PHASE_QUEST_CLEAR);
        next();
        return true;
    });
    pushQueue([this](Done next) {
        PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
        PartsBase* part = DispUtils::PartsCreate(kPartTwoDefeat);
        // There is no end callback to wait for without the layout, so the step goes on itself and
        // the finish is still sent.
        if (!part) {
            next();
            return true;
        }
        part->setAnimCallback([next](const char*) { next(); });
        screenLayer()->addChild(part, kEffectPartZOrder);
        return true;
    });
    pushQueue([this](Done next) {
        executeCommand(QuestBattleIds::COMMAND_SEND_FINISH, nullptr);
        next();
        return true;
    });
    executeQueue();
}

void QuestBattleStageBoss::setupPartTwoBarrierLastBossDefeat() {
    pushQueue([this](Done next) {
        nextStage().setStageIndex(getStageCounter());
        flowSave().saveQuestData(RESTORE_PHASE_QUEST_CLEAR);
        next();
        return true;
    });
    pushQueue([this](Done next) {
        // The stage event plays to its end before the music stops and the last transform begins.
        stageEvents().checkStageEvent(1, next);
        return true;
    });
    pushQueue([this](Done next) {
        PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
        // Each unit can ask for the white-out twice, at its third keyframe and at the end of its
        // transform. With two units that makes up to four calls, and this flag lets only the first
        // through, so the white-out and the continuation happen once.
        auto once = std::make_shared<bool>(false);
        auto whiteOut = [this, next, once] {
            if (*once) return;
            *once = true;
            PartsBase* part = DispUtils::PartsCreate(kBarrierWhiteOut);
            if (!part) {
                next();
                return;
            }
            part->setAnimCallback([next](const char*) { next(); });
            screenLayer()->addChild(part, kEffectPartZOrder);
        };
        bool any = false;
        for (QuestMonster* m : units().getMonsterList()) {
            // Units without transform parts are passed over; if that leaves none, the flag above
            // stays false and the white-out starts directly.
            if (!m || !m->getTransformParts()) continue;
            any = true;
            m->setMonsterTransformAnimCallFunc3(whiteOut);
            // The white-out also follows the transform's end (at once without "Transform3"): a
            // layout without that timeline or without its third call keyframe would otherwise
            // never go on to the finish. The third keyframe, when there, comes first.
            m->runMonsterBarrierTransformAnim("Transform3", whiteOut);
        }
        // Without a transforming unit the white-out follows at once.
        if (!any) whiteOut();
        return true;
    });
    pushQueue([this](Done next) {
        executeCommand(QuestBattleIds::COMMAND_SEND_FINISH, nullptr);
        next();
        return true;
    });
    executeQueue();
}

void QuestBattleStageBoss::setupBeforeTransformEffectByPartTwoBarrierLastBoss(Done onDone) {
    PartsBase* part = DispUtils::PartsCreate(kBarrierRing);
    if (!part) {
        if (onDone) onDone();
        return;
    }
    // The caller goes on at the layout's keyframe, while the ring is still playing; the ring then
    // removes itself when its animation ends.
    part->setCallFuncCcb([onDone](engine::Node*, PartsBase*) {
        if (onDone) onDone();
    });
    part->setAnimCallback([part](const char*) { DispUtils::PartsRemove(part); });
    screenLayer()->addChild(part, kEffectPartZOrder);
}

void QuestBattleStageBoss::transformBarrierLastBoss(int stageSeq, Done onDone) {
    // Without an enemy no transform ends to start the stage event: go on at once, or the
    // battle would wait for it for ever.
    if (!getConfig() || !getConfig()->isSDCharaMonsterByPartTwoBarrierLastBattle() ||
        units().getMonsterList().empty()) {
        if (onDone) onDone();
        return;
    }
    // Each transform leads to the idle motion numbered one higher, since the first idle belongs to
    // the untransformed boss's successor state: sequence 1 plays "Transform1" and then "idle2",
    // sequence 2 plays "Transform2" and then "idle3".
    const char* transform = stageSeq == 1 ? "Transform1" : stageSeq == 2 ? "Transform2" : "";
    const char* idle = stageSeq == 1 ? "idle2" : stageSeq == 2 ? "idle3" : "";
    // Empty slots are dropped before counting, because the count below must equal the number of
    // transforms that will report their end.
    std::vector<QuestMonster*> monsters;
    for (QuestMonster* m : getMonsterList())
        if (m) monsters.push_back(m);
    // The continuation starts the stage event: it runs once, when the last transform has
    // ended, not once per enemy (which started the event again for each).
    auto left = std::make_shared<std::size_t>(monsters.size());
    if (*left == 0) { // only empty slots: the same hang as with no enemy
        if (onDone) onDone();
        return;
    }
    for (QuestMonster* m : monsters) {
        m->runMonsterBarrierTransformAnim(transform, [m, idle, onDone, left] {
            // Each unit goes into its idle motion as soon as its own transform ends, without
            // waiting for the rest. With three units the count falls 3, 2, 1, 0, and the last one
            // starts the continuation.
            m->runMonsterBarrierTransformAnim(idle, nullptr);
            if (--*left == 0 && onDone) onDone();
        });
    }
}

// ---- the stage clear of these battles ----

bool QuestBattleStageBoss::showLastBossStageClear() {
    // True means that a sequence has been started and takes over the stage clear; false means that
    // none of these battles applies and nothing was begun. The barrier battle is tested first and
    // needs no form, while the others branch on first or last form.
    if (!getConfig()) return false;
    if (getConfig()->isSDCharaMonsterByPartTwoBarrierLastBattle()) {
        for (QuestMonster* m : units().getMonsterList()) {
            if (!m) continue;
            // Controls and target marks are hidden first, because the units stay on screen through
            // the event and the final transform.
            m->hideControlItem();
            m->hideTargetMark();
        }
        setupPartTwoBarrierLastBossDefeat();
        return true;
    }
    if (isPartTwoLastBossFirstForm()) {
        setupPartTwoLastBossNextStage();
        return true;
    }
    if (isPartTwoLastBossLastForm()) {
        setupPartTwoLastBossDefeat();
        return true;
    }
    if (isTwelfthLastBossFirstForm()) {
        setupTwelfthLastBossWithdrew();
        return true;
    }
    if (isTwelfthLastBossLastForm()) {
        // The counter goes past the last stage before the save, so the stage index set here is
        // already the advanced one. The form tests still say last form, thanks to their >=
        // comparison.
        advanceStageCounter();
        nextStage().setStageIndex(getStageCounter());
        // Item drops still on the board are collected before the quest is saved as cleared.
        if (boardFx().getItemDropCount() > 0) boardFx().absrbItemDropsForget(0.1f);
        flowSave().saveQuestData(RESTORE_PHASE_QUEST_CLEAR);
        setupTwelfthLastBossDefeat();
        return true;
    }
    return false;
}

// ---- stage-event look-ups ----
// Events name the stage by the configuration's index, which counts from 1.

std::int64_t QuestBattleStageBoss::getStageEventUnitId(QuestEventTriggerType trigger) const {
    // This look-up and the two below put the same question to the event table: trigger, turns
    // taken in this stage, stage and living list of units. The stage passed is currentStageIndex()
    // and not the counter used for the form tests, which starts at 0; mixing them up would find
    // the neighbouring stage's events.
    return ConfigQuest::getInstance()->questStageEvent.getUnitId(
        trigger, getStageTurnCount(), currentStageIndex(), units().getMonsterList());
}

int QuestBattleStageBoss::getStageEventStageSeq(QuestEventTriggerType trigger) const {
    return ConfigQuest::getInstance()->questStageEvent.getStageSeq(
        trigger, getStageTurnCount(), currentStageIndex(), units().getMonsterList());
}

int QuestBattleStageBoss::getStageEventCount(QuestEventTriggerType trigger) const {
    return ConfigQuest::getInstance()->questStageEvent.getStageEventCount(
        trigger, getStageTurnCount(), currentStageIndex(), units().getMonsterList());
}

QuestBattleStageBoss::~QuestBattleStageBoss() = default;

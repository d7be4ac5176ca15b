/*
 * Puts hooks on the battle's monsters so that one shared figure acts out their hits, attacks,
 * waits and defeats. setupView has to run first: it loads the layout, finds the pieces and
 * installs the hooks, and without a layout it leaves the monsters as they were. From then on
 * control comes in through a monster's hook, which runs engine actions on a piece and finally
 * calls the completion callbacks it was given. The hooks hold the form, its parts or its nodes by
 * plain pointer, so these have to live as long as a hook can still be called.
 */
#include "Classes/pelmora/Scene/quest/QuestBossObject.h"

#include <memory>

#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/battle/QuestDamage.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/node/DispObjectLoader.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace {
// Invoking an empty std::function throws, and a caller may pass no follow-up, so completions go
// through this check.
void call(const QuestBossObject::CallFunc& f) {
    if (f) f();
}
// Built anew for each hit: an action keeps its own target and elapsed time, so one instance cannot
// serve several runs.
engine::FiniteTimeAction* damageShake() {
    return QuestDamage::create(0.4f, 0, 10, 10, false);
}
// The result is a reference, so the fallback has to be a static list; a local one would be gone by
// the time the caller loops over it.
const std::vector<QuestMonster*>& enemiesOf(const QuestBattle* battle) {
    static const std::vector<QuestMonster*> kNone;
    return battle ? battle->getMonsterList() : kNone;
}
} // namespace

engine::Node* QuestBossObject::createWhiteSprite(engine::Sprite* sprite) {
    return QuestMonster::createWhiteSprite(sprite);
}

// --- first form ---

QuestBossObjectTwelfthFirstForm::QuestBossObjectTwelfthFirstForm(QuestBattle* battle)
    : QuestBossObject(battle) {}

// Pairs pieces and monsters by index: monster 0 is "_wingL", 1 is "_wingR", 2 is "_body". The
// order of the names matters, because isWingNode tells a wing from the body by its slot in _parts
// alone.
void QuestBossObjectTwelfthFirstForm::setupView(float scale) {
    _layout = DispUtils::PartsCreate(kLayoutPath);
    if (!_layout) return; // every enemy keeps its own animations
    _layout->setScale(scale);
    addChild(_layout);
    const char* const names[] = {"_wingL", "_wingR", "_body"};
    for (int i = 0; i < 3; ++i)
        _parts[i].part = dynamic_cast<PartsBase*>(_layout->getObject(names[i]));
    const std::vector<QuestMonster*>& monsters = enemiesOf(_battle);
    // Stops at the shorter of the two lists: with two monsters the wings get hooks and the body is
    // only drawn.
    for (std::size_t i = 0; i < 3 && i < monsters.size(); ++i) {
        Part* p = &_parts[i];
        QuestMonster* m = monsters[i];
        if (!p->part || !m) continue;
        if (auto* img = dynamic_cast<engine::Sprite*>(p->part->getObject("img"))) {
            // The silhouette is a child of the picture, so it moves and scales with it. It stays
            // hidden until the attack hook blinks it.
            if ((p->white = createWhiteSprite(img))) {
                p->white->setVisible(false);
                img->addChild(p->white);
            }
        }
        setDoKnockBackAction(m, p);
        setDoDefeatedAction(m, p);
        setDoAttackAction(m, p);
        setDoWaitingAction(m, p);
        setLoadFromData(m, p);
        // A monster already out of HP when the view is built starts with its piece hidden, the
        // body included.
        if (m->getHPValue() < 1) p->part->setVisible(false);
    }
}

// The shake runs on the whole "alive" group, so a hit on one piece moves all that are still in it.
// The follow-up waits for the shake to end.
void QuestBossObjectTwelfthFirstForm::setDoKnockBackAction(QuestMonster* monster, Part*) {
    monster->knockBackHook = [this](QuestMonster*, CallFunc then) {
        engine::Node* alive = _layout ? _layout->getObject("alive") : nullptr;
        // Without the group the follow-up still runs, or the battle would stop.
        if (!alive) return call(then);
        alive->runAction(
            engine::Sequence::create(damageShake(), engine::CallFunc::create([then] { call(then); })));
    };
}

// The body has no defeat animation here and only passes the follow-up on. A wing is moved from its
// group to "dead" and plays its "dead" sequence, and the follow-up waits for the end of it.
void QuestBossObjectTwelfthFirstForm::setDoDefeatedAction(QuestMonster* monster, Part* part) {
    monster->defeatedHook = [this, part](QuestMonster*, CallFunc then) {
        if (!isWingNode(part)) {
            if (part->part)
                part->part->runAction(engine::CallFunc::create([then] { call(then); }));
            else
                call(then);
            return;
        }
        engine::Node* alive = _layout ? _layout->getObject("alive") : nullptr;
        engine::Node* dead = _layout ? _layout->getObject("dead") : nullptr;
        // Without both groups there is no defeat to show: it finishes at once, or the battle
        // would stall on a defeat that never ends.
        if (!alive || !dead || !part->part) return call(then);
        PartsBase* piece = part->part;
        // Leaving the parent drops the reference the parent held, which may be the last one. This
        // one keeps the piece alive until "dead" has taken it over.
        engine::RefPtr<engine::Node> keep(piece);
        // Passing false keeps the piece's actions and callbacks, which a cleanup would stop.
        piece->removeFromParentAndCleanup(false);
        dead->addChild(piece);
        // Shared, because std::function copies its captures: each copy of the callback has to see
        // the same flag, or the follow-up could run twice.
        auto fired = std::make_shared<bool>(false);
        // Set before the sequence starts, so that even an end reported at once is caught. The
        // follow-up goes through an action and so does not run inside the animation's own
        // callback.
        piece->setAnimCallback([piece, then, fired](const char*) {
            if (*fired) return;
            *fired = true;
            piece->runAction(engine::CallFunc::create([then] { call(then); }));
        });
        engine::LayoutAnimationManager* manager = piece->getAnimationManager();
        if (manager && manager->hasSequenceNamed("dead")) {
            DispUtils::PartsRunSequenceNamed(piece, "dead");
        } else {
            // No "dead" animation to wait for: the defeat goes on at once, or the battle would
            // stall on a defeat that never ends.
            *fired = true;
            call(then);
        }
    };
}

// Flashes the white silhouette and times the completions by it. With a delay of 0.3, done1 runs
// after 0.3 + 0.05 + 0.5 = 0.85 seconds, and done2 and done3 follow at 0.9.
void QuestBossObjectTwelfthFirstForm::setDoAttackAction(QuestMonster* monster, Part* part) {
    monster->attackHook = [part](QuestMonster*, int, float delay, CallFunc done1, CallFunc done2,
                                 CallFunc done3) {
        if (!part->white) {
            // Nothing to flash: the attack's completions run at once, or the battle would wait
            // for them for good.
            call(done1);
            call(done2);
            call(done3);
            return;
        }
        std::vector<engine::FiniteTimeAction*> steps;
        if (delay > 0) steps.push_back(engine::DelayTime::create(delay));
        steps.push_back(engine::DelayTime::create(0.05f));
        steps.push_back(engine::Blink::create(0.5f, 3));
        // Blink toggles visibility, so the end state is set outright: the silhouette is off before
        // done1 runs.
        steps.push_back(engine::Hide::create());
        steps.push_back(engine::CallFunc::create([done1] { call(done1); }));
        steps.push_back(engine::DelayTime::create(0.05f));
        steps.push_back(engine::CallFunc::create([done2, done3] {
            call(done2);
            call(done3);
        }));
        part->white->runAction(engine::Sequence::create(steps));
    };
}

void QuestBossObjectTwelfthFirstForm::setDoWaitingAction(QuestMonster* monster, Part*) {
    monster->waitingHook = [](QuestMonster*) {};
}

// Only hides, and only wings: HP of 0 or less on load takes the wing away, while a later load with
// HP left does not show it again.
void QuestBossObjectTwelfthFirstForm::setLoadFromData(QuestMonster* monster, Part* part) {
    monster->loadFromDataHook = [this, part](QuestMonster* m) {
        if (m->getHPValue() <= 0 && isWingNode(part) && part->part) part->part->setVisible(false);
    };
}

// The position is in the coordinates of the marker's parent, without the layout's scale. A missing
// layout or marker gives zero.
engine::Vec2 QuestBossObjectTwelfthFirstForm::getWingLOffsetPosition() const {
    engine::Node* n = _layout ? _layout->getObject("attackPosWingL") : nullptr;
    return n ? n->getPosition() : engine::Vec2::ZERO;
}

engine::Vec2 QuestBossObjectTwelfthFirstForm::getWingROffsetPosition() const {
    engine::Node* n = _layout ? _layout->getObject("attackPosWingR") : nullptr;
    return n ? n->getPosition() : engine::Vec2::ZERO;
}

// --- last form ---

QuestBossObjectTwelfthLastForm::QuestBossObjectTwelfthLastForm(QuestBattle* battle)
    : QuestBossObject(battle) {}

// Defined here because the header only declares SpineLoader, and releasing the _spine reference
// needs the full type.
QuestBossObjectTwelfthLastForm::~QuestBossObjectTwelfthLastForm() = default;

// Only the first monster is wired, and its hooks act on the Spine body. Without a body no hook is
// set, though "wait" is still started.
void QuestBossObjectTwelfthLastForm::setupView(float scale) {
    _layout = DispUtils::PartsCreate(kLayoutPath);
    if (!_layout) return;
    _layout->setScale(scale);
    addChild(_layout);
    _spine = SpineLoader::createWithAtlas("images/monsters/sd_LastBoss.json",
                                          "images/monsters/sd_LastBoss.atlas", scale);
    if (!_spine) return;
    if (engine::Node* body = _spine->getBody()) {
        if (engine::Node* spine = _layout->getObject("spine")) spine->addChild(body);
        const std::vector<QuestMonster*>& monsters = enemiesOf(_battle);
        if (!monsters.empty() && monsters[0]) {
            QuestMonster* m = monsters[0];
            setDoKnockBackAction(m, body);
            setDoDefeatedAction(m, body);
            setDoAttackAction(m, body);
            setDoWaitingAction(m, body);
            setLoadFromData(m, body);
        }
    }
    _spine->play("wait");
}

// Here the body itself shakes; this form has no "alive" group to look up.
void QuestBossObjectTwelfthLastForm::setDoKnockBackAction(QuestMonster* monster, engine::Node* node) {
    monster->knockBackHook = [node](QuestMonster*, CallFunc then) {
        node->runAction(
            engine::Sequence::create(damageShake(), engine::CallFunc::create([then] { call(then); })));
    };
}

void QuestBossObjectTwelfthLastForm::setDoDefeatedAction(QuestMonster* monster, engine::Node* node) {
    monster->defeatedHook = [node](QuestMonster*, CallFunc then) {
        node->runAction(engine::CallFunc::create([then] { call(then); }));
    };
}

void QuestBossObjectTwelfthLastForm::setDoAttackAction(QuestMonster* monster, engine::Node* node) {
    monster->attackHook = [this, node](QuestMonster* m, int skillEffectId, float delay, CallFunc d1,
                                       CallFunc d2, CallFunc d3) {
        // The effect id alone picks the attack: 608 takes the special one, and any other id, 607
        // for example, the normal one.
        if (skillEffectId == 608)
            doSpecialAttackAction(m, node, delay, d1, d2, d3);
        else
            doAttackAction(m, node, delay, d1, d2, d3);
    };
}

void QuestBossObjectTwelfthLastForm::setDoWaitingAction(QuestMonster* monster, engine::Node*) {
    monster->waitingHook = [this](QuestMonster*) {
        if (_spine) _spine->play("wait");
    };
}

// With a delay of 0.5, "attack" starts at 0.5 seconds. At 1.5 the figure returns to "wait" and the
// battle sets up its side of the attack, and at 2.5 the three completions run in order.
void QuestBossObjectTwelfthLastForm::doAttackAction(QuestMonster*, engine::Node* node, float delay,
                                                    CallFunc done1, CallFunc done2, CallFunc done3) {
    std::vector<engine::FiniteTimeAction*> steps;
    if (delay > 0) steps.push_back(engine::DelayTime::create(delay));
    steps.push_back(engine::CallFunc::create([this] {
        if (_spine) _spine->play("attack");
    }));
    steps.push_back(engine::DelayTime::create(1.0f));
    steps.push_back(engine::CallFunc::create([this] {
        if (_spine) _spine->play("wait");
        if (_battle) _battle->setupTwelfthLastBossAttack();
    }));
    steps.push_back(engine::DelayTime::create(1.0f));
    steps.push_back(engine::CallFunc::create([done1, done2, done3] {
        call(done1);
        call(done2);
        call(done3);
    }));
    node->runAction(engine::Sequence::create(steps));
}

// The battle stages this attack and gets the form to work with. The completions come a fixed 10
// seconds later, whatever the battle is still showing, so a longer staging needs a longer wait
// here.
void QuestBossObjectTwelfthLastForm::doSpecialAttackAction(QuestMonster*, engine::Node*, float delay,
                                                           CallFunc done1, CallFunc done2, CallFunc done3) {
    std::vector<engine::FiniteTimeAction*> steps;
    if (delay > 0) steps.push_back(engine::DelayTime::create(delay));
    steps.push_back(engine::CallFunc::create([this] {
        if (_battle) _battle->setupTwelfthLastBossSpecialAttack(this);
    }));
    steps.push_back(engine::DelayTime::create(10.0f));
    steps.push_back(engine::CallFunc::create([done1, done2, done3] {
        call(done1);
        call(done2);
        call(done3);
    }));
    // Runs on the form, not on the body, so the wait does not depend on where changeParentNode
    // puts the layout.
    runAction(engine::Sequence::create(steps));
}

// Moves the whole figure under another node, which then holds it; _layout goes on pointing to it.
// The local reference bridges the gap between the two parents, and no cleanup is done, so running
// animations survive the move.
void QuestBossObjectTwelfthLastForm::changeParentNode(engine::Node* node) {
    if (!_layout || !node) return;
    engine::RefPtr<engine::Node> keep(_layout);
    _layout->removeFromParentAndCleanup(false);
    node->addChild(_layout);
    if (auto* moya = dynamic_cast<PartsBase*>(_layout->getObject("moya")))
        DispUtils::PartsRunSequenceNamed(moya, "Default Timeline");
}

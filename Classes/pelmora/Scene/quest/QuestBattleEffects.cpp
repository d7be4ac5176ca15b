// Small self-removing effects over the board: piece bursts that release the souls,
// sprite-sheet effects, the turn-start sign, chain counts and rising numbers.
#include <algorithm>
#include <memory>
#include <string>

#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleChain.h"
#include "Classes/pelmora/Scene/quest/QuestBattleEffects.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSoul.h"
#include "Classes/pelmora/battle/EffectObject.h"
#include "Classes/pelmora/battle/HitImageNumber.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/SpritePool.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/quest/QuestSkillConfirmPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Animate.h"
#include "engine/2d/Animation.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"

namespace {
constexpr int kBurstKind = 3;
// Both burst bits together, 1 + 2 = 3: a new burst still has its souls to release and itself to
// remove. The node's tag is thus the burst's state, not just a name to find it by.
constexpr int kBurstTag = 3;
constexpr int kBurstPending = 1; // still to be removed
constexpr int kBurstSouls = 2;   // souls not yet released
constexpr int kEffectTag = 2;
constexpr int kNumberTag = 16;
constexpr const char* kGoSign = "pelmora/images/quest/q100_go.png";
constexpr const char* kChainDigits = "chain";
constexpr const char* kChainMilestone = "ccbi/parts/quest/puzzleMission/ChainEfe";
constexpr const char* kPointLanding = "ccbi/parts/quest/puzzleMission/PointLanding";
constexpr engine::TextHAlignment kCentred = engine::TextHAlignment::CENTER;

// The battle's own table wins; without one the shared instance is read.
DebugParam* tuning(DebugParam* table) {
    return table ? table : DebugParam::getInstance();
}

// A step of 0 is handled apart because the modulo would divide by zero. With step 5, chains 5 and
// 10 match and 7 does not; chain 0 matches every step.
bool isChainStep(int chain, int step) {
    return step == 0 ? chain == 0 : chain % step == 0;
}

float visibleWidth() {
    return engine::Director::getInstance()->getVisibleSize().width;
}
} // namespace

// For a burst on its own: the frame run lives only for this call, so nothing is shared with other
// bursts. Bursts started together should use the overload below with one common run.
void QuestBattleEffects::showDisappearEffect(const engine::Vec2& position, const char* sound, float delay) {
    EffectSheetRun frames;
    showDisappearEffect(position, sound, delay, frames);
}

// Plays one burst and releases its soul part-way through. The steps and the exit callback both end
// in the same finish function, and the bits in the burst's tag decide what is still left to do.
void QuestBattleEffects::showDisappearEffect(const engine::Vec2& position, const char* sound, float delay,
                                             EffectSheetRun& frames) {
    engine::Sprite* burst = EffectObject::getEffectSprite(kBurstKind, 0);
    if (!burst) {
        // Without the burst's art its soul goes at once, through the same soul step as a
        // burst's: the erase waits for every soul.
        engine::Node* stand = engine::Node::create();
        stand->setPosition(position);
        // Only the soul bit is set: this node never joins the screen, so there is no removal
        // pending. The path returns before the delay and the sound are used.
        stand->setTag(kBurstSouls);
        completedSoulCSAAction(stand);
        return;
    }
    burst->setPosition(position);
    burst->setScale(2.0f);
    screenLayer()->addChild(burst, QuestBattleBoard::kEffectZOrder, kBurstTag);
    // The end of the burst, also when it leaves early: the souls go exactly once.
    auto finish = [this, burst] {
        // Covers a burst that leaves before its release step has run. The bit is not cleared in
        // this function, so a single release relies on completedSoulCSAAction clearing it on the
        // node it is given.
        if (burst->getTag() & kBurstSouls) completedSoulCSAAction(burst);
        if (!(burst->getTag() & kBurstPending)) return;
        // Cleared before the removal: taking the burst off the screen fires the exit callback,
        // which enters finish again and must find nothing pending.
        burst->setTag(burst->getTag() & ~kBurstPending);
        removeEffectAction(burst);
    };
    burst->setOnExitCallback(finish);
    // One burst per erased piece: its few steps stay on the stack.
    engine::FiniteTimeAction* steps[3];
    std::size_t count = 0;
    if (delay > 0) steps[count++] = engine::DelayTime::create(delay);
    // The soul leaves a sixth of a second after the delay, while the sheet is still free to play
    // on. With a delay of 0.5 that is about 0.67 seconds after the start. The spawn lasts as long
    // as its longer part, so finish waits for both.
    engine::FiniteTimeAction* release =
        engine::Sequence::create(engine::DelayTime::create(1.0f / 6.0f),
                                 engine::CallFunc::create([this, burst] { completedSoulCSAAction(burst); }));
    if (engine::Animate* sheet = EffectObject::getSpriteSheetEffect(kBurstKind, frames))
        steps[count++] = engine::Spawn::create(sheet, release);
    else
        steps[count++] = release;
    steps[count++] = engine::CallFunc::create(finish);
    burst->runAction(engine::Sequence::create(steps, count));
    // Called directly and not as a step, so the delay holds back the frames and the soul but not
    // this call.
    if (sound) PelmoraSoundManager::getInstance()->playSE(sound, false, 0);
}

// Returns false only when the kind has no sprite, and then nothing was added. With a sprite but no
// sheet it still returns true, and the sprite just stays for the delay and removes itself. A
// repeat below 2 plays the sheet once.
bool QuestBattleEffects::showEffect(int kind, const engine::Vec2& position, float delay, float scale,
                                    int repeat) {
    engine::Sprite* sprite = EffectObject::getEffectSprite(kind, 0);
    if (!sprite) return false;
    sprite->setPosition(position);
    sprite->setScale(scale);
    screenLayer()->addChild(sprite, QuestBattleBoard::kEffectZOrder, kEffectTag);
    std::vector<engine::FiniteTimeAction*> steps;
    if (delay > 0) steps.push_back(engine::DelayTime::create(delay));
    if (engine::Animate* sheet = EffectObject::getSpriteSheetEffect(kind))
        steps.push_back(repeat >= 2 ? static_cast<engine::FiniteTimeAction*>(
                                          engine::Repeat::create(sheet, static_cast<unsigned int>(repeat)))
                                    : sheet);
    steps.push_back(engine::RemoveSelf::create());
    sprite->runAction(engine::Sequence::create(steps));
    return true;
}

void QuestBattleEffects::removeGoEffect() {
    if (!_goEffect) return;
    _goEffect->removeFromParent();
    // A plain pointer that keeps nothing alive, so it is dropped together with the node.
    _goEffect = nullptr;
}

void QuestBattleEffects::showGoEffect() {
    if (_goEffect) _goEffect->removeFromParent();
    if (_goEffectSub) _goEffectSub->removeFromParent();
    _goEffect = nullptr;
    _goEffectSub = nullptr;
    engine::Sprite* sign = engine::Sprite::create(kGoSign);
    if (!sign) return;
    sign->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Centred across the visible width; the height follows the board's scale, so a scale of 1.5
    // puts the sign at 510.
    sign->setPosition(engine::Vec2(visibleWidth() / 2, 340 * board().getBoardScale()));
    sign->setScale(0.01f);
    screenLayer()->addChild(sign, QuestBattleBoard::kEffectZOrder);
    // Remembered so that the next sign replaces this one.
    _goEffectSub = sign;
    // Waits briefly, jumps to 1.75, settles at 1, holds and fades: 1.13 seconds in all.
    sign->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.05f), engine::ScaleTo::create(0.08f, 1.75f),
                                 engine::ScaleTo::create(0.05f, 1.0f), engine::DelayTime::create(0.8f),
                                 engine::FadeOut::create(0.15f), engine::CallFunc::create([this, sign] {
                                     // Must come before RemoveSelf: the plain pointer would
                                     // otherwise outlive the sign, and the next showGoEffect would
                                     // call into a freed node. The comparison keeps an older sign
                                     // from wiping the pointer to a newer one.
                                     if (_goEffectSub == sign) _goEffectSub = nullptr;
                                 }),
                                 engine::RemoveSelf::create()));
}

// Shows the length of the current selection above the newest piece, and is meant to be called on
// each change of the trace. It keeps one number object and a pool of digit sprites and uses them
// again, so a long trace does not build new ones at each step.
void QuestBattleEffects::showHitGuideEffect() {
    const int n = static_cast<int>(chain().getSelectedPeaceList().size());
    // A single piece is no chain yet. The return leaves any number already on the screen alone.
    if (n <= 1) return;
    // The guide number before this one is made again once it is off the screen: every trace
    // step shows a new one.
    auto* last = static_cast<HitImageNumber*>(_hitGuideNumber.get());
    // The tag is shared with the result and rising numbers, so this may find one of those instead
    // of the last guide number.
    engine::Node* old = screenLayer()->getChildByTag(kNumberTag);
    // The last guide number can be used again if it is off the screen or is the very node about to
    // be taken down. If it is still showing while another number was found under the tag, a new
    // one is created.
    const bool again = last && (!last->getParent() || last == old);
    HitImageNumber* number = again ? last : HitImageNumber::create(kChainDigits);
    if (!number) return;
    if (old) {
        // The guide number before this one gives its digits to it.
        if (old == last) last->recycleSprites(_hitGuideSpritePool);
        // The last guide number survives this because _hitGuideNumber holds a reference to it.
        old->removeFromParent();
    }
    if (again) {
        // One that ended by itself still holds its digits.
        last->recycleSprites(_hitGuideSpritePool);
        last->init(kChainDigits);
    }
    // Without a current piece the base point is the origin, and only the scaled offset of 60
    // remains.
    const engine::Vec2 at = (chain().getCurrentPeace() ? board().getPeacePosition(chain().getCurrentPeace())
                                                       : engine::Vec2::ZERO) +
                            engine::Vec2(0, 60 * board().getBoardScale());
    number->setPosition(at);
    number->setChainMode(false);
    number->setSignedMark(false);
    number->setKerning(10 * board().getBoardScale());
    number->setScale(0.5f);
    number->setTextAlignment(kCentred);
    // The pool is lent for setNumber alone, which is where digits are needed, and detached right
    // after, so the number keeps no pointer into this object while it plays.
    number->setSpritePool(&_hitGuideSpritePool);
    number->setNumber(n);
    number->setSpritePool(nullptr);
    // This reference outlasts the RemoveSelf below; it is what lets the next call find the number
    // without a parent and use it again.
    _hitGuideNumber = number;
    number->setCascadeOpacityEnabled(true);
    number->setOpacity(0);
    screenLayer()->addChild(number, QuestBattleBoard::kEffectZOrder, kNumberTag);
    // The whole run takes 0.95 seconds; the rise happens only during the final fade.
    number->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.05f), engine::FadeIn::create(0.05f),
        engine::ScaleTo::create(0.15f, 0.75f), engine::ScaleTo::create(0.25f, 0.5f),
        engine::DelayTime::create(0.2f),
        engine::Spawn::create(engine::FadeOut::create(0.25f),
                              engine::MoveBy::create(0.25f, engine::Vec2(0, 32 * board().getBoardScale()))),
        engine::RemoveSelf::create()));
}

// Shows the finished chain's count, moved sideways if it would cross the screen's edge, then lets
// it rise and fade.
void QuestBattleEffects::showHitResultEffect(int chain, const engine::Vec2& position) {
    HitImageNumber* number = HitImageNumber::create(kChainDigits);
    if (!number) return;
    number->setChainMode(true);
    number->setSignedMark(false);
    number->setKerning(10);
    number->setChainSpace(5);
    number->setScale(0.1f);
    number->setTextAlignment(kCentred);
    number->setNumber(chain);
    // Keep the enlarged box inside the visible width.
    const engine::Rect box = number->getBoundingBox();
    // The box is measured at scale 0.1 but the number grows to 0.75, hence 7.5 times, plus 5 units
    // of margin on each side. A box 20 wide gives 160: at x 50 the left edge is -30, so x becomes
    // 80. With a visible width of 640, x 600 becomes 560. The digits must be set before this, or
    // the box would not fit them.
    const float w = box.size.width * 7.5f + 10;
    engine::Vec2 at = position;
    const float left = at.x - w / 2, right = at.x + w / 2;
    if (left < 0)
        at.x -= left;
    else if (right > visibleWidth())
        at.x -= right - visibleWidth();
    number->setPosition(at);
    number->setCascadeOpacityEnabled(true);
    number->setOpacity(0);
    screenLayer()->addChild(number, QuestBattleBoard::kEffectZOrder, kNumberTag);
    // Six is the exact maximum, reached when the milestone effect is added to the five fixed
    // steps.
    engine::FiniteTimeAction* steps[6];
    std::size_t count = 0;
    const int step = tuning(getDebugParam())->getUpper("MissionSoreMoveToChain");
    // The test reads the running chain counter, not the count passed in. The this-> is needed
    // because the parameter hides the accessor of the same name.
    if (isPuzzleMissionBattle() && isChainStep(this->chain().getChainCounter(), step)) {
        // Copies the corrected position, so the milestone effect appears where the number really
        // stands.
        steps[count++] = engine::CallFunc::create([this, at] {
            if (PartsBase* effect = DispUtils::PartsLoadUI(screenLayer(), kChainMilestone, nullptr))
                effect->setPosition(at);
        });
    }
    steps[count++] = engine::FadeIn::create(0.01f);
    steps[count++] = engine::EaseBackOut::create(engine::ScaleTo::create(0.25f, 0.75f));
    steps[count++] = engine::DelayTime::create(0.1f);
    steps[count++] = engine::Spawn::create(engine::EaseQuinticActionIn::create(engine::FadeOut::create(0.3f)),
                                           engine::EaseCubicActionIn::create(engine::MoveBy::create(
                                               0.3f, engine::Vec2(0, 70 * board().getBoardScale()))));
    steps[count++] = engine::RemoveSelf::create();
    number->runAction(engine::Sequence::create(steps, count));
}

// Pops up a number and then either flies it to the score display or lets it rise and fade. The two
// unnamed floats are not used. The continuation also runs when no number can be made, so a caller
// waiting for it is not left hanging.
void QuestBattleEffects::showNumTextInfo(int value, const engine::Vec2& position, const char* digitSet, float,
                                         float, Done done) {
    HitImageNumber* number = digitSet ? HitImageNumber::create(digitSet) : nullptr;
    if (!number) {
        if (done) done();
        return;
    }
    number->setCascadeOpacityEnabled(true);
    number->setChainMode(false);
    number->setSignedMark(false);
    number->setKerning(1);
    number->setScale(0.1f);
    number->setTextAlignment(kCentred);
    number->setNumber(value);
    number->setPosition(position);
    number->setOpacity(0);
    screenLayer()->addChild(number, QuestBattleBoard::kEffectZOrder, kNumberTag);
    // The number shares its tag with the chain count, which a trace removes: the caller's
    // continuation still runs, once, when the number goes early.
    auto pending = std::make_shared<Done>(std::move(done));
    done = [pending] {
        if (!*pending) return;
        // Moved out and cleared before it runs: the continuation may remove this number, which
        // fires the exit callback and comes back here. The explicit null matters because a
        // moved-from function is not certain to be empty.
        Done run = std::move(*pending);
        *pending = nullptr;
        run();
    };
    number->setOnExitCallback([this, done] {
        // When the whole screen goes, its nodes exit too, and the continuation must not carry the
        // battle on.
        if (!isLeavingScene()) done();
    });
    engine::FiniteTimeAction* appear = engine::Sequence::create(
        engine::FadeIn::create(0.05f), engine::EaseBackOut::create(engine::ScaleTo::create(0.25f, 1.0f)));
    if (isPuzzleMissionBattle() && numScore() && numScore()->getParent()) {
        // The score's position is relative to its own parent, so it goes through world space into
        // the screen layer's space, where the number lives.
        const engine::Vec2 target = screenLayer()->convertToNodeSpace(
            numScore()->getParent()->convertToWorldSpace(numScore()->getPosition()));
        DebugParam* table = tuning(getDebugParam());
        number->runAction(engine::Sequence::create(
            appear,
            boardFx().createAbsorbAction(
                target, 0.2f, nullptr,
                [this, number, target, done] {
                    if (PartsBase* landing = DispUtils::PartsLoadUI(screenLayer(), kPointLanding, nullptr))
                        landing->setPosition(target);
                    // Runs on arrival. The later RemoveSelf triggers the exit callback, which
                    // finds the continuation already used.
                    if (done) done();
                    number->setVisible(false);
                },
                table->getAsFloat("MissionRecoverySkillSoreMoveTime"),
                table->getAsFloat("MissionRecoverySkillSoreMoveToScale")),
            engine::RemoveSelf::create()));
        return;
    }
    // Without a score to fly to, the number appears in 0.3 seconds, holds for 0.2 and rises for
    // 0.8, so the continuation comes after 1.3 seconds.
    number->runAction(engine::Sequence::create(
        appear, engine::DelayTime::create(0.2f),
        engine::Spawn::create(engine::EaseCubicActionIn::create(engine::MoveBy::create(
                                  0.8f, engine::Vec2(0, 80 * board().getBoardScale()))),
                              engine::EaseQuinticActionIn::create(engine::FadeOut::create(0.8f))),
        engine::CallFunc::create([done] {
            if (done) done();
        }),
        engine::RemoveSelf::create()));
}

QuestBattleEffects::~QuestBattleEffects() = default;

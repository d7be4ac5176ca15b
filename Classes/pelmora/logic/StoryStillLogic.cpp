/*
 * Plays the camera move of a story still through engine actions, and answers which stills a story
 * or card has. A row's percentages and milliseconds are first turned into start and end framings;
 * startMove builds the animation for the row's cameraWorkType from them, and a forced stop jumps
 * to the end framing. A cross-fade adds a second sprite to the still's parent, known only by its
 * tag, so the start of the next move and a forced stop both look there for a leftover.
 */
#include "Classes/pelmora/logic/StoryStillLogic.h"

#include "Classes/pelmora/data/story/MCardStillCustomDao.h"
#include "Classes/pelmora/data/story/MStillCameraWork.h"
#include "Classes/pelmora/data/story/MStillDao.h"
#include "Classes/pelmora/data/story/MStoryStillCustomDao.h"
#include "Classes/pelmora/data/story/TGetStillDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/renderer/Texture2D.h"

namespace {

// Tag of the fading copy a cross-fade leaves in the still's parent.
constexpr int kCrossFadeCopyTag = 100;

// The position already has the scale multiplied in, so the two values belong together.
struct Framing {
    engine::Vec2 position;
    float scale = 1.f;
};

struct Framings {
    Framing start;
    Framing end;
    // The start focus point kept in place while zooming to the end scale.
    engine::Vec2 zoomEnd;
    float seconds = 0.f;
};

// Ratios are percentages of the texture, and the position is the offset from the centre that
// brings the focus point to the parent's origin. With a width of 1000, xRatio 50 gives 0 and
// xRatio 25 gives 250; at a scale of 200 percent the latter becomes 500.
Framings framingsOf(const MStillCameraWork& w, engine::Sprite* still) {
    engine::Size size;
    // Without a texture the size stays zero, so the positions come out as the origin while the
    // scales still follow the row.
    if (still->getTexture()) size = still->getTexture()->getContentSize();
    const float width = size.width;
    const float height = size.height;
    auto focus = [&](int xRatio, int yRatio) {
        return engine::Vec2(width / 2.f - width * static_cast<float>(xRatio) / 100.f,
                            height / 2.f - height * static_cast<float>(yRatio) / 100.f);
    };
    Framings f;
    f.start.scale = static_cast<float>(w.startScale) / 100.f;
    f.end.scale = static_cast<float>(w.endScale) / 100.f;
    f.start.position = focus(w.startXRatio, w.startYRatio) * f.start.scale;
    f.end.position = focus(w.endXRatio, w.endYRatio) * f.end.scale;
    // With xRatio 25, width 1000 and a zoom from 100 to 200 percent, x runs from 250 to 500 while
    // the scale doubles, so the same point of the picture stays put.
    f.zoomEnd = focus(w.startXRatio, w.startYRatio) * f.end.scale;
    f.seconds = static_cast<float>(w.workTime) / 1000.f;
    return f;
}

void removeCrossFadeCopy(engine::Sprite* still) {
    engine::Node* parent = still->getParent();
    if (!parent) return;
    if (engine::Node* copy = parent->getChildByTag(kCrossFadeCopyTag)) {
        copy->stopAllActions();
        copy->removeFromParentAndCleanup(true);
    }
}

// The function is copied into the action, so it outlives the caller's reference, and an empty one
// is accepted.
engine::FiniteTimeAction* finished(const std::function<void()>& onFinished) {
    return engine::CallFunc::create([onFinished] {
        if (onFinished) onFinished();
    });
}

// Types 0, 1 and unknown ones call onFinished before this returns; the animated types call it as
// the last step of the still's own sequence.
void startMove(const MStillCameraWork& work, engine::Sprite* still, const std::function<void()>& onFinished) {
    const Framings f = framingsOf(work, still);
    // For types 2, 5 and 6, a scale of zero or less at either end leaves the still's present scale
    // alone and animates the position only.
    const bool scales = f.start.scale > 0.f && f.end.scale > 0.f;
    switch (work.cameraWorkType) {
    case 0:
        still->setPosition(engine::Vec2(0.f, 0.f));
        still->setScale(1.f);
        if (onFinished) onFinished();
        return;
    case 1:
        still->setPosition(f.start.position);
        still->setScale(f.start.scale);
        if (onFinished) onFinished();
        return;
    case 2:
    case 5:
    case 6: {
        still->setPosition(f.start.position);
        if (scales) still->setScale(f.start.scale);
        // Move and scale are wrapped separately in the same curve, so they keep in step.
        auto ease = [&](engine::ActionInterval* a) -> engine::ActionInterval* {
            if (work.cameraWorkType == 5) return engine::EaseExponentialIn::create(a);
            if (work.cameraWorkType == 6) return engine::EaseExponentialOut::create(a);
            return a;
        };
        engine::FiniteTimeAction* move = ease(engine::MoveTo::create(f.seconds, f.end.position));
        if (scales) move = engine::Spawn::create(move, ease(engine::ScaleTo::create(f.seconds, f.end.scale)));
        still->runAction(engine::Sequence::create(move, finished(onFinished)));
        return;
    }
    // A linear zoom about the start focus point: the row's end ratios play no part in the
    // animation.
    case 3:
    case 4:
        still->setPosition(f.start.position);
        still->setScale(f.start.scale);
        still->runAction(
            engine::Sequence::create(engine::Spawn::create(engine::MoveTo::create(f.seconds, f.zoomEnd),
                                                           engine::ScaleTo::create(f.seconds, f.end.scale)),
                                     finished(onFinished)));
        return;
    // The copy fades out at the start framing while the still itself, already at the end framing,
    // fades in over the same time.
    case 7: {
        engine::Node* parent = still->getParent();
        // With no parent or no texture there is no copy, and the still just fades in.
        if (parent && still->getTexture()) {
            engine::Sprite* copy = engine::Sprite::createWithTexture(still->getTexture());
            parent->addChild(copy);
            copy->setPosition(f.start.position);
            copy->setScale(f.start.scale);
            copy->setOpacity(255);
            // The copy removes itself after its fade; the tag is for finding it when the move is
            // cut short before that.
            copy->setTag(kCrossFadeCopyTag);
            copy->runAction(engine::Sequence::create(engine::FadeOut::create(f.seconds),
                                                     engine::RemoveSelf::create(true)));
        }
        still->setPosition(f.end.position);
        still->setScale(f.end.scale);
        still->setOpacity(0);
        still->runAction(engine::Sequence::create(engine::FadeIn::create(f.seconds), finished(onFinished)));
        return;
    }
    default:
        // An unknown move leaves the still as it is.
        if (onFinished) onFinished();
        return;
    }
}

} // namespace

// The clean-up comes before the move because a type 7 move adds a new copy under the same tag.
// Both steps are instant, so the returned action ends at once and onFinished is the signal that
// the move is over. The still is held as a plain pointer and must live until the action has run.
engine::FiniteTimeAction* StoryStillLogic::findCameraWorkAction(const MStillCameraWork& work,
                                                                engine::Sprite* still,
                                                                std::function<void()> onFinished) {
    if (!still) return nullptr;
    // The row is copied because the action may run after the caller's reference has gone.
    const MStillCameraWork row = work;
    return engine::Sequence::create(
        engine::CallFunc::create([still] { removeCrossFadeCopy(still); }),
        engine::CallFunc::create([row, still, onFinished] { startMove(row, still, onFinished); }));
}

void StoryStillLogic::forceStopCameraWorkAction(const MStillCameraWork& work, engine::Sprite* still) {
    if (!still) return;
    // This drops the callback at the end of the still's sequence too, so a move cut short does not
    // report through onFinished.
    still->stopAllActions();
    const Framings f = framingsOf(work, still);
    // The copy is a separate node with its own actions, which stopping the still does not touch.
    if (work.cameraWorkType == 7) removeCrossFadeCopy(still);
    // Types 0 and 1 have no animation to complete, so they and unknown types leave the still where
    // it is.
    if (work.cameraWorkType >= 2 && work.cameraWorkType <= 7) {
        still->setPosition(f.end.position);
        still->setScale(f.end.scale);
    }
}

// Only the first row of the story counts: if its still is missing or is no event still, the answer
// is -1 even when later rows would qualify.
int StoryStillLogic::getEscortStillId(long storyId) {
    const MStoryStillCustomDao::View rows = MStoryStillCustomDao::selectByStoryId(storyId);
    auto first = rows.begin();
    if (first == rows.end() || !MStillDao::isById(first->stillId)) return -1;
    return MStillDao::selectById(first->stillId).eventEffectFlg == 1 ? first->stillId : -1;
}

int findCardStillCount(long cardId) {
    return static_cast<int>(MCardStillCustomDao::selectByCardId(cardId).count());
}

// Counts the card's rows whose still the account has obtained, so a still listed in two rows
// counts twice.
int findAcquiredCardStillCount(long cardId) {
    const auto account = PlatformUtils::getAccountId<long long>();
    int n = 0;
    for (const MCardStill& row : MCardStillCustomDao::selectByCardId(cardId))
        n += TGetStillDao::isById(account, row.stillId) ? 1 : 0;
    return n;
}

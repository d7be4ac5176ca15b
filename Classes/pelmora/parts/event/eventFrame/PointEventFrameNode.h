#pragma once
// The point event's frame under the event top's banner: the player's points (of each half of
// a split event), the next point reward or that every reward is received, the guild's points,
// the story rewards' progress and three buttons handed to the screen.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class PointEventFrameNode : public PartsBase {
public:
    using Callback = std::function<void()>;
    static PointEventFrameNode* create() { return engine::createAutoreleased<PointEventFrameNode>(); }
    const char* getTypeName() const override { return "PointEventFrameNode"; }

    // The layout of the current event: the split-event one when the event runs in halves.
    static PointEventFrameNode* createNode();

    void setRewardListCallback(Callback callback) { rewardListCallback = std::move(callback); }
    void setStoryListCallback(Callback callback) { storyListCallback = std::move(callback); }
    void setEventStoryCallback(Callback callback) { eventStoryCallback = std::move(callback); }
    // Once per frame: it moves members from their layout places.
    void dispData();
    bool needToAddjustFrameHeight() const { return frameHeightAdjusted; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

private:
    void onClickedRewardListButton(engine::Ref*, unsigned int);
    void onClickedStoryListButton(engine::Ref*, unsigned int);
    void onClickedEventStoryButton(engine::Ref*, unsigned int);
    void dispPoints();
    bool dispNextReward();
    void dispGuildPoints(bool hasNextReward);
    void shortenFrame();
    void dispEventStory();
    void dispLoop();

    Callback rewardListCallback;
    Callback storyListCallback;
    Callback eventStoryCallback;
    bool frameHeightAdjusted = false;
};

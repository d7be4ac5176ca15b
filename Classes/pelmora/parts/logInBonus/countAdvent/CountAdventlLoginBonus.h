#pragma once
// The count-down advent: its optional count-down animation, then the page with two rewards,
// today's and tomorrow's dates and up to three princes who each say one line, advanced tap by
// tap; a skip button leaves the screen at once.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/logInBonus/LogInBonusBaseNode.h"

class EmotionalPrince;
class ItemBox;
namespace testsupport {
struct TestAccess;
}

class CountAdventlLoginBonus : public LogInBonusBaseNode {
public:
    ~CountAdventlLoginBonus() override;
    const char* getTypeName() const override { return "CountAdventlLoginBonus"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void setSkipCallback(std::function<void()> callback) override { _skipCallback = std::move(callback); }
    void setEndAnimationCallback(std::function<void()> callback) override {
        _endAnimationCallback = std::move(callback);
    }
    void doNext() override;

    void onClickedSkipButton(engine::Ref*, unsigned int);
    bool isSingleReward() const { return _singleReward; }

    static constexpr int kSituation = 1805;
    static constexpr CardViewSituationType kSituationType = CardViewSituationType(kSituation);
    // The figure placed in the node; null, and nothing added, without the card.
    EmotionalPrince* setEmotionalPrince(engine::Node* node, std::int64_t cardId, int voiceType, int seqNo);

private:
    friend struct testsupport::TestAccess;
    void onTimelineEnded(const char* name);
    // One prince's line in his balloon at his face.
    void createPrinceMessage(engine::Node* balloon, const engine::Vec2& faceCentre,
                             const engine::Vec2& offset, std::int64_t cardId, int voiceType, int seqNo);
    // The line of a step; false when its prince or balloon is missing and the step is passed over.
    bool playStep(engine::Node* balloon, EmotionalPrince* prince, const engine::Vec2& offset,
                  std::int64_t cardId, int voiceType, int seqNo);

    std::function<void()> _endAnimationCallback;
    std::function<void()> _skipCallback;
    ItemBox* _item = nullptr;
    ItemBox* _item1 = nullptr;
    ItemBox* _item2 = nullptr;
    engine::Node* _balloonLeft = nullptr;
    engine::Node* _balloonCenter = nullptr;
    engine::Node* _balloonRight = nullptr;
    bool _singleReward = false;
    // Children of their holders; null when the card is missing and the line is passed over.
    EmotionalPrince* _princeLeft = nullptr;
    EmotionalPrince* _princeCenter = nullptr;
    EmotionalPrince* _princeRight = nullptr;
    int _messageStep = 0;
};

// The count-down before the page: its layout's timeline calls the sounds and the end.
class CountdownAnimation : public LogInBonusBaseNode {
public:
    const char* getTypeName() const override { return "CountdownAnimation"; }
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Ref* target, const char* name) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void completedAnimationSequenceNamed(const char*) override {}
    void setSkipCallback(std::function<void()> callback) override { _skipCallback = std::move(callback); }
    void setEndAnimationCallback(std::function<void()> callback) override {
        _endAnimationCallback = std::move(callback);
    }

    void onClickedSkipButton(engine::Ref*, unsigned int);
    void callFunc2(engine::Node*);
    void callFunc3(engine::Node*);

private:
    void callFunc1(engine::Node*);
    void callFuncEnd(engine::Node*);
    std::function<void()> _skipCallback;
    std::function<void()> _endAnimationCallback;
};

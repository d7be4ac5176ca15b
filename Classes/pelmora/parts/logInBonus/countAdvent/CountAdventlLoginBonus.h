#pragma once
// The count-down advent: its optional count-down animation, then the page with two rewards,
// today's and tomorrow's dates and up to three princes who each say one line, advanced tap by
// tap; a skip button leaves the screen at once.
#include <functional>

#include "Classes/pelmora/parts/logInBonus/LogInBonusBaseNode.h"

class ItemBox;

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
    int getMessageStep() const { return _messageStep; }
    bool isSingleReward() const { return _singleReward; }

private:
    void onTimelineEnded(const char* name);
    // The prince's line in its balloon; false when the prince is not drawn.
    bool createPrinceMessage(engine::Node* balloon, bool hasPrince);

    std::function<void()> _endAnimationCallback;
    std::function<void()> _skipCallback;
    ItemBox* _item = nullptr;
    ItemBox* _item1 = nullptr;
    ItemBox* _item2 = nullptr;
    engine::Node* _balloonLeft = nullptr;
    engine::Node* _balloonCenter = nullptr;
    engine::Node* _balloonRight = nullptr;
    bool _singleReward = false;
    // waits for EmotionalPrince: the three figures; until then no prince is drawn and their
    // lines are passed over.
    bool _princeLeft = false;
    bool _princeCenter = false;
    bool _princeRight = false;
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
    void callFunc1(engine::Node*);
    void callFunc2(engine::Node*);
    void callFunc3(engine::Node*);
    void callFuncEnd(engine::Node*);

private:
    std::function<void()> _skipCallback;
    std::function<void()> _endAnimationCallback;
};

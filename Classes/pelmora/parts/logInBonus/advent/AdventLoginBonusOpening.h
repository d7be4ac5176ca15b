#pragma once
// The openings before an advent calendar: the plain one (days left, the day-change time, one
// touch) and the special one (two princes, one line each, then a touch).
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/logInBonus/LogInBonusBaseNode.h"

class CharByCharLabel;
namespace testsupport {
struct TestAccess;
}

// What both openings share: the two callbacks and the day texts.
class AdventOpeningBase : public LogInBonusBaseNode {
public:
    void setSkipCallback(std::function<void()> callback) override { _skipCallback = std::move(callback); }
    void setEndAnimationCallback(std::function<void()> callback) override {
        _endAnimationCallback = std::move(callback);
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }

    // The minutes after midnight at which a login day begins, as "h:mm".
    static std::string getDayChangeTimeString();

protected:
    std::function<void()> _skipCallback; // kept; nothing here calls it
    std::function<void()> _endAnimationCallback;

    // Whole days until the front event's "adventEndDate", 0 once it is less than a day.
    static int remainDays(const EventLoginBonusData& event, std::int64_t now);

private:
    friend struct testsupport::TestAccess;
};

class AdventLoginBonusOpening : public AdventOpeningBase {
public:
    static constexpr const char* kTouchTextLayout = "ccbi/parts/anim/common/TouchText";
    const char* getTypeName() const override { return "AdventLoginBonusOpening"; }
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void doNext() override;
    int getRemainTargetDays() const;
};

class AdventLoginBonusOpeningSpecial : public AdventOpeningBase {
public:
    static constexpr const char* kTitle = "images/ui/txt_xmas_00005.png";
    static constexpr int kSituation = 1806;
    static constexpr CardViewSituationType kSituationType = CardViewSituationType(kSituation);
    ~AdventLoginBonusOpeningSpecial() override;
    const char* getTypeName() const override { return "AdventLoginBonusOpeningSpecial"; }
    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void doNext() override;

private:
    friend struct testsupport::TestAccess;
    void setTitleImage();
    void playLeftPrinceMessage();
    void playRightPrinceMessage();
    void playVoice(std::int64_t cardId, int voiceType, int seqNo);

    bool _rightMessageDone = false;
    CharByCharLabel* _messageLabel = nullptr; // a child of "_messageAreaNode"
};

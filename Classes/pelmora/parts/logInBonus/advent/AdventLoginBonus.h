#pragma once
// One day of an advent calendar: a strip of up to ten days from today, today's reward and
// (unless today is the last day) tomorrow's, and the prince's two lines typed out.
#include <array>
#include <functional>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/logInBonus/LogInBonusBaseNode.h"

class CharByCharLabel;
class EmotionalPrince;
namespace testsupport {
struct TestAccess;
}

class AdventLoginBonus : public LogInBonusBaseNode {
    // The days of the strip.
    static constexpr int kCells = 10;

public:
    static constexpr int kSituation = 1804;
    static constexpr CardViewSituationType kSituationType = CardViewSituationType(kSituation);

    ~AdventLoginBonus() override;
    const char* getTypeName() const override { return "AdventLoginBonus"; }

    void onEnter() override;
    EmotionalPrince* getPrince() const { return _prince; }
    void onEnterTransitionDidFinish() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Ref* target, const char* name) override;
    void setEndAnimationCallback(std::function<void()> callback) override {
        _endAnimationCallback = std::move(callback);
    }
    void doNext() override;
    void changeNext(float elapsed);
    void finishScene(float elapsed);

    void setBonusItem(PartsBase* part, const BonusItemData& item, bool opened);
    bool isLastDay() const { return _isLastDay; }
    void callbackGetTiming(engine::Node*);

private:
    void onTimelineEnded(const char* name);
    void createPrinceMessage(const std::string& text);
    void playNextMessage();
    void fillDayCell(PartsBase* cell, const BonusItemList& day);

    std::function<void()> _endAnimationCallback;
    PartsBase* _todayItem = nullptr;
    PartsBase* _tomorrowItem = nullptr;
    std::array<PartsBase*, kCells> _presentCells{};
    engine::Node* _quoteTextNode = nullptr;
    bool _waitingNext = false;
    CharByCharLabel* _messageLabel = nullptr; // a child of the quote area
    bool _isLastDay = false;
    EmotionalPrince* _prince = nullptr; // a child of "node_prince"; none without the card

    friend struct testsupport::TestAccess;
    // "box.a.png" gives "box_2.png": the opened box.
    static std::string openedBoxImage(const std::string& boxImage);
};

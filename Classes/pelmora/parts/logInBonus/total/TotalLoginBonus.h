#pragma once
// The cumulative login bonus of a running event: artwork, the day count, today's reward,
// the current block of ten days greyed up to today, then tomorrow's reward, the prince's
// line and the cursor's move to tomorrow (or into the next block).
#include <array>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/logInBonus/LogInBonusBaseNode.h"
#include "Classes/pelmora/parts/logInBonus/LoginBonusItemList.h"

class EmotionalPrince;
class LoginBonusItem;
namespace testsupport {
struct TestAccess;
}

class TotalLoginBonus : public LogInBonusBaseNode {
public:
    static constexpr int kSteps = 9;

    TotalLoginBonus();
    ~TotalLoginBonus() override;
    const char* getTypeName() const override { return "TotalLoginBonus"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setCursorPosition(int index, bool nextRow);
    engine::Node* getCursor() const { return _cursor; }
    LoginBonusItemList* getItemList() const { return _itemList; }
    EmotionalPrince* getPrince() const { return _prince; }

private:
    friend struct testsupport::TestAccess;
    // Today's place in its block of ten: nowCount - 1 mod 10, 0 for no count.
    static int dayIndexOf(int nowCount);
    // The build runs on entering and again when the transition ends (with the second
    // prince picture); both runs set the same nodes.
    void build(bool second);
    void onTimelineCompleted(const char* name);
    void setNextItem();
    void setNextAdditionalItem();
    void setNextMessage();
    void setMoveCursor();
    void setNextItems();
    void playMove();
    static std::vector<LoginBonusItemList::ItemInfo> entriesOf(const BonusDayList& days);

    std::vector<engine::Node*> _stepCursors; // exactly kSteps entries
    engine::Node* _nodeItemListNext = nullptr;
    engine::Node* _nodeCursorMove = nullptr;
    engine::Node* _nodeQuote = nullptr;
    engine::Node* _cursor = nullptr;
    engine::Node* _cursorNext = nullptr;
    LoginBonusItemList* _itemList = nullptr;
    LoginBonusItemList* _itemListNext = nullptr;
    LoginBonusItem* _itemToday = nullptr;
    LoginBonusItem* _itemTomorrow = nullptr;
    EmotionalPrince* _prince = nullptr; // a child of "img_prince"
};

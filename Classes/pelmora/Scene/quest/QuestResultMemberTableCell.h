#pragma once
// The party row of the result screen: five member cells matched with the deck's slots
// and the battle's card data, whose gauges run together.
#include <list>

#include "Classes/pelmora/parts/common/PartsBase.h"

class QuestResultMemberCell;
class TUserDeck;

class QuestResultMemberTableCell : public PartsBase {
public:
    static constexpr int kCellCount = 5;
    static QuestResultMemberTableCell* create();
    const char* getTypeName() const override { return "QuestResultMemberTableCell"; }

    void setDispData(const TUserDeck& deck);
    void startLevelAnimation();
    float getMaxDuration();
    void finishLevelAnimation();
    void startStoryAnimation(const std::list<long>& cardIds);
    QuestResultMemberCell* cell(int index) const; // index from 1
};

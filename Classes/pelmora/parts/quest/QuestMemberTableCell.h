#pragma once
// One deck on the party screen: its princes and memory pieces slot by slot, and the
// supporter chosen for the quest.
#include <cstdint>

#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class QuestMemberTableCell : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/quest/QuestMemberTableCell";
    static constexpr int kSlotCount = 5;

    static QuestMemberTableCell* create();
    const char* getTypeName() const override { return "QuestMemberTableCell"; }

    // Slot i shows "prince_thumbnail%d" and "memopi_thumbnail%d" when the deck fills it.
    void setDispData(const TUserDeck& deck, int dispType, std::int64_t questGroupId);
    const TUserDeck& getDeck() const { return _deck; }

private:
    TUserDeck _deck;
    std::int64_t _questGroupId = 0;
};

// The edition's cell; its slot-by-slot resource updates wait for its periodic update.
class QuestMemberTableCellCN : public QuestMemberTableCell {
public:
    static constexpr const char* kLayout = "ccbi/cn/QuestMemberTableCellCN";
    static QuestMemberTableCellCN* create();
    const char* getTypeName() const override { return "QuestMemberTableCellCN"; }
};

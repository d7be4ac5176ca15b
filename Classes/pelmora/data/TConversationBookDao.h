#pragma once
#include <cstdint>

#include "Classes/pelmora/data/TConversationBook.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TConversationBookDao : public GameDataDao<TConversationBookDao, TConversationBook, std::int64_t, int> {
public:
    static Key keyOf(const TConversationBook& r) { return Key(r.accountId, r.conversationId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};

/*
 * Keys quest states by four fields and fixes how the table is reloaded.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/TUserCardQuestStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TUserCardQuestStatusDao : public GameDataDao<TUserCardQuestStatusDao, TUserCardQuestStatus,
                                                   std::int64_t, std::int64_t, int, std::int64_t> {
public:
    // Rows that differ just in accountId or playStatus get the same key.
    static Key keyOf(const TUserCardQuestStatus& r) {
        return Key(r.userCardId, r.cardId, r.cardStorySeqNo, r.questId);
    }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        // The caller's two flags are ignored. The qualified name reaches the base version; an
        // unqualified call would recurse.
        GameDataDao::resetEntities(table, false, false);
    }
};

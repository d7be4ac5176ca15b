#pragma once
#include <cstdint>

#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TUserDeckDao : public GameDataDao<TUserDeckDao, TUserDeck, std::int64_t, int> {
public:
    static Key keyOf(const TUserDeck& r) { return Key(r.accountId, r.deckNo); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};

class TUserDeckCustomDao {
public:
    // The first deck whose "mainDeckFlg" is 1, else the null row.
    static const TUserDeck& selectByMainDeck() {
        auto [it, end] = TUserDeckDao::selectAll();
        for (; it != end; ++it)
            if (it->second.mainDeckFlg == 1) return it->second;
        return TUserDeckDao::NullObject;
    }
    // The player's first deck with that number, else the null row.
    static const TUserDeck& selectByDeckNo(int deckNo) {
        auto [it, end] = TUserDeckDao::selectAll();
        for (; it != end; ++it)
            if (it->second.deckNo == deckNo) return it->second;
        return TUserDeckDao::NullObject;
    }
};

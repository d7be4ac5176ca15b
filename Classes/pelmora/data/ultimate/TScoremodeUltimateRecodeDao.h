#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/data/ultimate/TScoremodeUltimateRecode.h"
#include "Classes/zelklib/data/GameDataDao.h"

// Keyed by (account id, season, slot). The whole account id: cut to its low 32 bits, two
// accounts that share them would share one record, the scores of one handed to the other.
// Readers take the first row of selectAll, which is never empty.
class TScoremodeUltimateRecodeDao
    : public GameDataDao<TScoremodeUltimateRecodeDao, TScoremodeUltimateRecode, std::int64_t, int, int> {
public:
    static Key keyOf(const TScoremodeUltimateRecode& r) {
        return Key(r.accountId, r.ultimateId, r.scoremodeUltimateId);
    }
    // Copies in key order; one default record when the table is empty.
    static std::vector<TScoremodeUltimateRecode> selectAll();
    static std::vector<TScoremodeUltimateRecode>
    select(const std::function<bool(const TScoremodeUltimateRecode&)>& predicate);
    // A copy: the stored row or a default record; the null record is never handed out.
    static TScoremodeUltimateRecode selectById(std::int64_t accountId, int ultimateId,
                                               int scoremodeUltimateId);
    static bool isById(std::int64_t accountId, int ultimateId, int scoremodeUltimateId);
    // No count: readers take the first row of selectAll, which is never empty (a default
    // record stands in for an empty table), so a count of the stored rows would mislead.
    static std::int64_t countAll() = delete;
    // Both flags are ignored: the table is emptied, then filled, the first row of a key winning.
    void resetEntities(const cJSON* table, bool, bool) override;
};

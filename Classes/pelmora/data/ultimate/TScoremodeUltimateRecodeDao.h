#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/data/ultimate/TScoremodeUltimateRecode.h"
#include "Classes/zelklib/data/GameDataDao.h"

// Keyed by (the low 32 bits of the account id, season, slot). Readers take the first row of
// selectAll, which is never empty.
class TScoremodeUltimateRecodeDao
    : public GameDataDao<TScoremodeUltimateRecodeDao, TScoremodeUltimateRecode, std::int32_t, int, int> {
public:
    static Key keyOf(const TScoremodeUltimateRecode& r) {
        return Key(static_cast<std::int32_t>(r.accountId), r.ultimateId, r.scoremodeUltimateId);
    }
    // Copies in key order; one default record when the table is empty.
    static std::vector<TScoremodeUltimateRecode> selectAll();
    static std::vector<TScoremodeUltimateRecode>
    select(const std::function<bool(const TScoremodeUltimateRecode&)>& predicate);
    // A copy: the stored row or a default record; the null record is never handed out.
    static TScoremodeUltimateRecode selectById(std::int64_t accountId, int ultimateId,
                                               int scoremodeUltimateId);
    static bool isById(std::int64_t accountId, int ultimateId, int scoremodeUltimateId);
    // Both flags are ignored: the table is emptied, then filled, the first row of a key winning.
    void resetEntities(const cJSON* table, bool, bool) override;
};

#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MMasterOption.h"
#include "Classes/zelklib/data/GameDataDao.h"

// Keyed by the 32-bit id widened; looked up by the 32-bit id. No look-up by predicate.
class MMasterOptionDao : public GameDataDao<MMasterOptionDao, MMasterOption, std::int64_t> {
public:
    static Key keyOf(const MMasterOption& r) { return Key(static_cast<std::int64_t>(r.id)); }
    static const MMasterOption& selectById(int id) { return GameDataDao::selectById(id); }
    static bool isById(int id) { return GameDataDao::isById(id); }
    static std::vector<MMasterOption> select(const std::function<bool(const MMasterOption&)>&) = delete;
    // The optionType of the first row (by id) for the table; 2 when none matches.
    static int getMasterTableOptionIDWithTableName(const std::string& tableName);
};

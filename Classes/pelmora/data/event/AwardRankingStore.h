#pragma once
// The shape both award ranking stores share: one process-wide map from a prince's card id to
// its place, copies handed out, an absent id answered with a row at its defaults.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Value.h"

namespace award_ranking {

// "cardId" as text or number, by its leading digits; "ranking" an integer. An absent key
// leaves the field as it was.
void setupRow(const engine::ValueMap& map, std::int64_t& cardId, int& ranking);

} // namespace award_ranking

template <class Dao, class Dto> class AwardRankingStore {
public:
    virtual ~AwardRankingStore() = default;

    static Dao* getInstance() {
        if (!instance()) instance() = std::make_unique<Dao>();
        return instance().get();
    }
    static void destroyInstance() { instance().reset(); }

    static std::vector<Dto> selectAll() { return select(nullptr); }
    static std::vector<Dto> select(const std::function<bool(const Dto&)>& predicate) {
        std::vector<Dto> out;
        for (const auto& [id, row] : getInstance()->rows)
            if (!predicate || predicate(row)) out.push_back(row);
        return out;
    }
    static Dto selectById(long cardId) {
        const auto& rows = getInstance()->rows;
        const auto it = rows.find(cardId);
        return it == rows.end() ? Dto() : it->second;
    }
    static bool isById(long cardId) { return getInstance()->rows.count(cardId) != 0; }
    static void updateEntity(const Dto& row) { getInstance()->rows[row.cardId] = row; }
    static void deleteEntity(const Dto& row) { getInstance()->rows.erase(row.cardId); }
    // Replaces every row; of two equal card ids the first stays.
    static void resetEntities(const engine::ValueVector& list) {
        auto& rows = getInstance()->rows;
        rows.clear();
        for (const engine::Value& v : list) {
            // An element that is not a map reads as an empty one: a row at its defaults.
            Dto row;
            row.setup(v.asValueMap());
            rows.emplace(row.cardId, row);
        }
    }

private:
    static std::unique_ptr<Dao>& instance() {
        static std::unique_ptr<Dao> dao;
        return dao;
    }

    std::map<std::int64_t, Dto> rows;
};

#pragma once
// Evolution rows by either end of the evolution.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/MCardEvolutionDao.h"

class MCardEvolutionCustomDao {
public:
    // Rows whose "evoAfterCardId" is id, in key order.
    static std::vector<MCardEvolution> selectByEvolutionedCardId(std::int64_t id) {
        std::vector<MCardEvolution> out;
        auto [it, end] = MCardEvolutionDao::selectAll();
        for (; it != end; ++it)
            if (it->second.evoAfterCardId == id) out.push_back(it->second);
        return out;
    }
    // Rows whose "cardId" is id, in key order.
    static std::vector<MCardEvolution> selectByCardId(std::int64_t id) {
        std::vector<MCardEvolution> out;
        auto [it, end] = MCardEvolutionDao::selectAll();
        for (; it != end; ++it)
            if (it->second.cardId == id) out.push_back(it->second);
        return out;
    }
};

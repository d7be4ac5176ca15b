#pragma once
// The award event's vote ranking of the last award top reply: a place per prince. No screen
// reads it yet; the reply fills it whole.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/base/Value.h"

class AwardEventVotesRankingDto {
public:
    virtual ~AwardEventVotesRankingDto() = default;
    // "cardId" as text or number, by its leading digits; "ranking" an integer.
    void setup(const engine::ValueMap& map);

    std::int64_t cardId = 0;
    int ranking = 0;
};

class AwardEventVotesRankingDao {
public:
    virtual ~AwardEventVotesRankingDao() = default;

    static AwardEventVotesRankingDao* getInstance();
    static void destroyInstance();

    static std::vector<AwardEventVotesRankingDto> selectAll();
    static std::vector<AwardEventVotesRankingDto>
    select(const std::function<bool(const AwardEventVotesRankingDto&)>& predicate);
    static AwardEventVotesRankingDto selectById(long cardId);
    static bool isById(long cardId);
    static void updateEntity(const AwardEventVotesRankingDto& row);
    static void deleteEntity(const AwardEventVotesRankingDto& row);
    // Replaces every row; of two equal card ids the first stays.
    static void resetEntities(const engine::ValueVector& rows);

private:
    std::map<std::int64_t, AwardEventVotesRankingDto> rows;
};

#pragma once
// The award event's vote ranking of the last award top reply: a place per prince. No screen
// reads it yet; the reply fills it whole.
#include <cstdint>

#include "Classes/pelmora/data/event/AwardRankingStore.h"

class AwardEventVotesRankingDto {
public:
    virtual ~AwardEventVotesRankingDto() = default;
    void setup(const engine::ValueMap& map) { award_ranking::setupRow(map, cardId, ranking); }

    std::int64_t cardId = 0;
    int ranking = 0;
};

class AwardEventVotesRankingDao
    : public AwardRankingStore<AwardEventVotesRankingDao, AwardEventVotesRankingDto> {};

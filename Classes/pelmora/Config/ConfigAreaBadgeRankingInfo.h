#pragma once
// The score-attack badge rankings of every quest group of an area: badge rewards, the
// ranking update time, the top, community and friend rankings and reference decks.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/QuestRankingDtos.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigAreaBadgeRankingInfo : public ConfigBase {
public:
    void sendApi(std::int64_t areaId);
    static bool isSameUrl(const std::string& path);
    engine::ValueMap putBack() override;
    // A reply for another area changes nothing.
    void setup(const engine::ValueMap& reply) override;
    // The group's entry; a shared empty entry (questGroupId 0) when the reply has none.
    const QuestGroupDetailDto& getQuestGroupDetailDto(std::int64_t questGroupId) const;

    std::int64_t areaId = 0;
    std::vector<QuestGroupDetailDto> questGroupDetailList;
    std::vector<QuestRankingAccountDto> rankingAccountList;
};

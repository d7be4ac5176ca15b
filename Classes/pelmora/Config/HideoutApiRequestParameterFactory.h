#pragma once
// The bodies of the hideout and date calls: the key names and the value kinds the game
// server expects. Ids travel as 64-bit integers.
#include <cstdint>
#include <string>

#include "engine/base/Value.h"

engine::ValueMap createEmpty();
// Inserts or replaces the entry as a 64-bit integer.
void writeInt64Member(const std::string& key, const std::int64_t& value, engine::ValueMap& map);

class HideoutApiRequestParameterFactory {
public:
    HideoutApiRequestParameterFactory() = delete;
    static engine::ValueMap createGetDearnessPoint();
    // Both always present, also when 0.
    static engine::ValueMap createGiveDearnessPoint(std::int64_t usePoint, std::int64_t useItem);
    static engine::ValueMap createChangeLifeTime(const std::string& wakeUpTime, const std::string& bedTime);
    static engine::ValueMap createGetPresent();
    static engine::ValueMap createGoodMorning();
    static engine::ValueMap createGoodNight();
    static engine::ValueMap createGiftBonus();
    static engine::ValueMap createChangePrince(std::string characterId, std::int64_t cardId);
    static engine::ValueMap createPrinceClothes(const std::string& characterId,
                                                std::int64_t hideoutClothesId);
    static engine::ValueMap createDateTop();
    static engine::ValueMap createDateBonus();
    static engine::ValueMap createDateReserve();
    // The next three leave their field out when it is 0: the server gets no field rather than a zero.
    static engine::ValueMap createDatePlayStart(std::int64_t dateItemId);
    static engine::ValueMap createDateQuestStart(std::int64_t dateSpotId);
    static engine::ValueMap createDateQuestFinish(int heartPoint);
};

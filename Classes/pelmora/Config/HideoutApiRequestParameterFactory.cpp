/*
 * Builds the parameter maps for the hideout and date calls. Each function fills a fresh map and
 * returns it by value, so the functions share no state and can be called in any order. Calls
 * without fields return the empty map of createEmpty, and ids and points pass through int64Value,
 * except heartPoint, which stays a plain int. Values are stored as given, with no range check on
 * the way.
 */
#include "Classes/pelmora/Config/HideoutApiRequestParameterFactory.h"

#include <utility>

namespace {
// std::int64_t is long on some platforms and long long on others; the cast hands Value the same
// argument type on all of them.
engine::Value int64Value(std::int64_t value) {
    return engine::Value(static_cast<long long>(value));
}
} // namespace

engine::ValueMap createEmpty() {
    return {};
}

void writeInt64Member(const std::string& key, const std::int64_t& value, engine::ValueMap& map) {
    map[key] = int64Value(value);
}

engine::ValueMap HideoutApiRequestParameterFactory::createGetDearnessPoint() {
    return createEmpty();
}

engine::ValueMap HideoutApiRequestParameterFactory::createGiveDearnessPoint(std::int64_t usePoint,
                                                                            std::int64_t useItem) {
    engine::ValueMap map = createEmpty();
    writeInt64Member("usePoint", usePoint, map);
    map["useItem"] = int64Value(useItem);
    return map;
}

engine::ValueMap HideoutApiRequestParameterFactory::createChangeLifeTime(const std::string& wakeUpTime,
                                                                         const std::string& bedTime) {
    engine::ValueMap map = createEmpty();
    map["wakeUpTime"] = engine::Value(wakeUpTime);
    map["bedTime"] = engine::Value(bedTime);
    return map;
}

engine::ValueMap HideoutApiRequestParameterFactory::createGetPresent() {
    return createEmpty();
}
engine::ValueMap HideoutApiRequestParameterFactory::createGoodMorning() {
    return createEmpty();
}
engine::ValueMap HideoutApiRequestParameterFactory::createGoodNight() {
    return createEmpty();
}
engine::ValueMap HideoutApiRequestParameterFactory::createGiftBonus() {
    return createEmpty();
}

engine::ValueMap HideoutApiRequestParameterFactory::createChangePrince(std::string characterId,
                                                                       std::int64_t cardId) {
    engine::ValueMap map = createEmpty();
    // The string is moved out of the parameter, so characterId must not be read after this line.
    map["characterId"] = engine::Value(std::move(characterId));
    writeInt64Member("cardId", cardId, map);
    return map;
}

engine::ValueMap HideoutApiRequestParameterFactory::createPrinceClothes(const std::string& characterId,
                                                                        std::int64_t hideoutClothesId) {
    engine::ValueMap map = createEmpty();
    map["characterId"] = engine::Value(characterId);
    writeInt64Member("hideoutClothesId", hideoutClothesId, map);
    return map;
}

engine::ValueMap HideoutApiRequestParameterFactory::createDateTop() {
    return createEmpty();
}
engine::ValueMap HideoutApiRequestParameterFactory::createDateBonus() {
    return createEmpty();
}
engine::ValueMap HideoutApiRequestParameterFactory::createDateReserve() {
    return createEmpty();
}

engine::ValueMap HideoutApiRequestParameterFactory::createDatePlayStart(std::int64_t dateItemId) {
    engine::ValueMap map = createEmpty();
    // Exactly 0 counts as no item: 7 gives a map with one entry, 0 gives an empty map, and a
    // negative id would still be written.
    if (dateItemId != 0) map["dateItemId"] = int64Value(dateItemId);
    return map;
}

engine::ValueMap HideoutApiRequestParameterFactory::createDateQuestStart(std::int64_t dateSpotId) {
    engine::ValueMap map = createEmpty();
    // The argument is tested before the map is touched, because map[] alone would already insert
    // the key.
    if (dateSpotId != 0) map["dateSpotId"] = int64Value(dateSpotId);
    return map;
}

engine::ValueMap HideoutApiRequestParameterFactory::createDateQuestFinish(int heartPoint) {
    engine::ValueMap map = createEmpty();
    // Stored as an int, not widened like the ids.
    if (heartPoint != 0) map["heartPoint"] = engine::Value(heartPoint);
    return map;
}

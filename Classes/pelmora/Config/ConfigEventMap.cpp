/*
 * Asks for the map's view of one event and merges the reply into what earlier replies left.
 * requestEventId is the event asked for and eventId the one last answered, so the two can differ
 * until a reply is taken in.
 */
#include "Classes/pelmora/Config/ConfigEventMap.h"

#include <string>

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"

using R = PartsBaseReader;

engine::ValueMap ConfigEventMap::putBack() {
    return {{"eventId", engine::Value(std::to_string(requestEventId))}};
}

void ConfigEventMap::send() {
    sendTo(reqpath::ConfigEventMap::url, false, false);
}

void ConfigEventMap::setup(const engine::ValueMap& reply) {
    if (getResultCode() != 0) return;
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    if (result.empty()) return;
    auto has = [&result](const char* key) { return result.count(key) != 0; };
    // Each key is tested before it is read, so a reply holding only eventStatus changes that field
    // and leaves the bonus text and both reward maps standing.
    if (has("eventId")) eventId = R::getDataLL(result, "eventId");
    if (has("eventStatus")) eventStatus = R::getDataInt(result, "eventStatus");
    if (has("guildEventStatus")) guildEventStatus = R::getDataInt(result, "guildEventStatus");
    if (has("nextPointRewardDto")) nextPointRewardDto = R::getDataMap(result, "nextPointRewardDto");
    if (has("nextGuildPointRewardDto"))
        nextGuildPointRewardDto = R::getDataMap(result, "nextGuildPointRewardDto");
    if (has("bonusEffect")) bonusEffect = R::getDataStr(result, "bonusEffect");
    if (has("joinGuildFlg")) joinGuildFlg = R::getDataBool(result, "joinGuildFlg");
}

/*
 * Requests one exchange event and, from a successful reply, keeps its info and works out when the
 * daily counts next start again. The info is set up first because the boundary uses the minute it
 * brings. A refused reply leaves both as they were.
 */
#include "Classes/pelmora/Config/ConfigJewelExchangeTop.h"

#include <ctime>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"

namespace {
ConfigJewelExchangeTop* s_instance = nullptr;
}

const std::string& ConfigJewelExchangeTop::RequestTag = reqpath::ConfigJewelExchangeTop::RequestTag;

ConfigJewelExchangeTop* ConfigJewelExchangeTop::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigJewelExchangeTop();
        s_instance->init();
    }
    return s_instance;
}

void ConfigJewelExchangeTop::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

engine::ValueMap ConfigJewelExchangeTop::putBack() {
    return {{"exchangeEventId", engine::Value(std::to_string(exchangeEventId))}};
}

void ConfigJewelExchangeTop::request(std::int64_t id) {
    exchangeEventId = id;
    sendTo(RequestTag, false, false);
}

std::int64_t ConfigJewelExchangeTop::nextBoundaryAfter(std::int64_t now, int dateBoundaryMinute) {
    const std::time_t t = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&t, &local);
    // With a boundary of 300, 04:59 is minute 299 and gives today 05:00, while 05:00 itself gives
    // tomorrow. A day past the month's end is normalised by mktime.
    if (local.tm_hour * 60 + local.tm_min >= dateBoundaryMinute) local.tm_mday += 1;
    local.tm_hour = 0;
    local.tm_min = dateBoundaryMinute; // rolls over into hours
    local.tm_sec = 0;
    // Makes mktime decide on daylight saving for the target day, which may differ from the flag
    // localtime_r set for now.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

void ConfigJewelExchangeTop::setup(const engine::ValueMap& reply) {
    if (PartsBaseReader::getDataInt(reply, "status") != 0) return;
    jewelExchangeInfo.setup(PartsBaseReader::getDataMap(reply, "result"));
    nextDateBoundaryTime = nextBoundaryAfter(TimeSyncLogic::getInstance()->getSyncedUnixTime(),
                                             jewelExchangeInfo.dateBoundaryMinute);
}

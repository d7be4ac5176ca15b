/*
 * Registers the player's two chosen hours for an event and, once the server accepts them, writes
 * them to the local bonus-time table. The caller fills the public fields before send(); the stored
 * row takes its event id and hours from the reply, not from those fields.
 */
#include "Classes/pelmora/Config/ConfigEventBonusTime.h"

#include <string>

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TEventBonusEffectTimeDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

using engine::Value;

engine::ValueMap ConfigEventBonusTime::putBack() {
    return {{"planEventId", Value(std::to_string(planEventId))},
            {"firstTime", Value(firstTime)},
            {"secondTime", Value(secondTime)}};
}

void ConfigEventBonusTime::send() {
    sendTo(reqpath::ConfigEventBonusTime::url);
}

// The event id is read in 64 bits: the server's ids pass 2^31.
void ConfigEventBonusTime::setup(const engine::ValueMap& reply) {
    // A refusal such as 63, or a reply without a result, ends here and leaves the table untouched.
    if (getResultCode() != 0 || reply.find("result") == reply.end()) return;
    const engine::ValueMap& result = PartsBaseReader::getDataMap(reply, "result");
    TEventBonusEffectTime row;
    // The account comes from the platform, not from the reply.
    row.accountId = PlatformUtils::getAccountId<long long>();
    row.planEventId = PartsBaseReader::getDataLL(result, "planEventId");
    row.firstTime = PartsBaseReader::getDataInt(result, "firstTime");
    row.secondTime = PartsBaseReader::getDataInt(result, "secondTime");
    TEventBonusEffectTimeDao::updateEntity(row);
}

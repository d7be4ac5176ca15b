/*
 * Asks for another player's status and unpacks the answer into plain fields. request stores both
 * ids before sending, because putBack builds the body from those fields, and setup fills in the
 * rest when the reply comes.
 */
#include "Classes/pelmora/Config/ConfigOthersStatus.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"

const std::string& ConfigOthersStatus::RequestTag = reqpath::ConfigOthersStatus::RequestTag;

ConfigOthersStatus* ConfigOthersStatus::create() {
    auto* request = new ConfigOthersStatus();
    // The creating reference passes to the autorelease pool, so a caller that keeps the object
    // must retain it.
    request->autorelease();
    return request;
}

bool ConfigOthersStatus::request(std::int64_t accountId, std::int64_t userCardId) {
    targetAccountId = accountId;
    targetUserCardId = userCardId;
    return sendTo(RequestTag, false, false);
}

engine::ValueMap ConfigOthersStatus::putBack() {
    return {{"targetAccountId", engine::Value(std::to_string(targetAccountId))},
            {"targetUserCardId", engine::Value(std::to_string(targetUserCardId))}};
}

void ConfigOthersStatus::setup(const engine::ValueMap& reply) {
    // On a failed reply all fields keep their earlier values.
    if (PartsBaseReader::getDataInt(reply, "status") != 0) return;
    const engine::ValueMap& result = PartsBaseReader::getDataMap(reply, "result");
    nickName = PartsBaseReader::getDataStr(result, "nickName");
    lv = PartsBaseReader::getDataInt(result, "lv");
    isFriend = PartsBaseReader::getDataBool(result, "friend");
    // Starts from a fresh card, so nothing from a previous reply survives in fields that the new
    // map lacks.
    leaderUserCard = TUserCard();
    leaderUserCard.setup(PartsBaseReader::getDataMap(result, "leaderUserCard"));
    guildJoined = PartsBaseReader::getDataBool(result, "guildJoined");
    guildId = PartsBaseReader::getDataLL(PartsBaseReader::getDataMap(result, "guildInfo"), "guildId");
    isLove = PartsBaseReader::getDataBool(result, "isLove");
    dearnessLevel = PartsBaseReader::getDataInt(result, "dearnessLevel");
}

/*
 * Declares a request that doubles as its own result: the target ids go out, and the fields below
 * them are filled from the reply.
 */
#pragma once
// "account/status": another player's status and the prince shown for them.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigOthersStatus : public ConfigBase {
public:
    static const std::string& RequestTag;
    static ConfigOthersStatus* create(); // autoreleased

    bool request(std::int64_t targetAccountId, std::int64_t targetUserCardId);
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    std::int64_t targetAccountId = 0;
    std::int64_t targetUserCardId = 0;

    // These hold defaults until a successful reply, so a level of 0 may just mean none has
    // arrived.
    std::string nickName;
    int lv = 0;
    bool isFriend = false; // "friend"
    TUserCard leaderUserCard;
    bool guildJoined = false;
    std::int64_t guildId = 0; // of "guildInfo"
    bool isLove = false;
    int dearnessLevel = 0;

private:
    // Private so that objects come from create, already autoreleased.
    ConfigOthersStatus() = default;
};

/*
 * Looks up one account by its id and keeps it as a FriendData. setup drops the earlier result
 * before it looks at the status, so a refusal leaves an empty result and not the last account
 * found. The account's own fields go through the friend list's reader, and its relation to the
 * player through setFriendType.
 */
#include "Classes/pelmora/Config/ConfigFriendSearch.h"

#include "Classes/pelmora/Config/ConfigFriendList.h"
#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/zelklib/network/RefusalReaders.h"

ConfigFriendSearch::~ConfigFriendSearch() = default;

engine::ValueMap ConfigFriendSearch::putBack() {
    return {{"searchAccountId", engine::Value(static_cast<long long>(searchAccountId))}};
}

int ConfigFriendSearch::setFriendType(const engine::ValueMap& map) {
    // Tested before the pending request, so an account with both flags set counts as a friend.
    if (PartsBaseReader::getDataBool(map, "isFriend"))
        result.friendType = FriendData::FRIEND_TYPE_FRIEND;
    else if (PartsBaseReader::getDataBool(map, "isRequested"))
        result.friendType = FriendData::FRIEND_TYPE_RECEIVED;
    else
        result.friendType = FriendData::FRIEND_TYPE_NONE;
    return result.friendType;
}

void ConfigFriendSearch::setup(const engine::ValueMap& reply) {
    result = FriendData{};
    resultCode = PartsBaseReader::getDataInt(reply, "status");
    if (resultCode != 0) return;
    const engine::ValueMap& map = PartsBaseReader::getDataMap(reply, "result");
    ConfigFriendList::readAccount(result, map);
    // readAccount does not touch friendType, so it is worked out here from the reply's two flags.
    setFriendType(map);
    const engine::ValueMap& support = PartsBaseReader::getDataMap(map, "supportInfo");
    if (!support.empty()) {
        if (!result.supportInfo) result.supportInfo = std::make_shared<ConfigSupporter>();
        result.supportInfo->setup(support);
    }
    const engine::ValueMap& card = PartsBaseReader::getDataMap(map, "card");
    if (!card.empty()) result.card.setup(card);
}

namespace {
// A refusal keeps only its status and shows no earlier result.
[[maybe_unused]] const bool kReadsRefusalConfigFriendSearch =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap& reply) {
        auto* self = dynamic_cast<ConfigFriendSearch*>(&request);
        if (!self) return false;
        self->setup(reply);
        return true;
    });
} // namespace

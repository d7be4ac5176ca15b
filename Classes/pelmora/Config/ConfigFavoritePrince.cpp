/*
 * Saves the player's own favorite princes and profile card, and loads another player's set. For
 * the own set the caller fills the shared object, putBack sends its fields, and on success setup
 * writes those same fields to the local tables, so they must not change while the request runs.
 * The other player's set goes the opposite way: only an account id is sent, and the friend data
 * and cards are built from the reply.
 */
#include "Classes/pelmora/Config/ConfigFavoritePrince.h"

#include <cstdlib>
#include <memory>

#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"

namespace {
// 64-bit ids leave as decimal text; id() below reads them back in either form.
std::string decimal(std::int64_t value) {
    return std::to_string(static_cast<long long>(value));
}

bool has(const engine::ValueMap& map, const char* key) {
    return map.find(key) != map.end();
}

// Numbers that come as numbers or as decimal text.
std::int64_t id(const engine::ValueMap& map, const char* key) {
    return PartsBaseReader::getDataLL(map, key);
}
} // namespace

// --- the player's own set

ConfigFavoritePrinceUpdate* ConfigFavoritePrinceUpdate::_pSingleton = nullptr;
const std::string& ConfigFavoritePrinceUpdate::RequestTag = reqpath::ConfigFavoritePrinceUpdate::RequestTag;

// The object is created and initialised on the first call and then kept, so a choice made in it
// lasts until resetCache clears it or destroyInstance ends it.
ConfigFavoritePrinceUpdate* ConfigFavoritePrinceUpdate::getInstance() {
    if (!_pSingleton) {
        _pSingleton = new ConfigFavoritePrinceUpdate();
        _pSingleton->init();
    }
    return _pSingleton;
}

// Gives up the reference held here. Clearing the pointer makes a second call harmless and lets the
// next getInstance start with a new object.
void ConfigFavoritePrinceUpdate::destroyInstance() {
    if (_pSingleton) _pSingleton->release();
    _pSingleton = nullptr;
}

// The 0 means no profile card was chosen: putBack then leaves its key out and setup leaves the
// account row alone.
void ConfigFavoritePrinceUpdate::resetCache() {
    userFavoritePrince = TUserFavoritePrinceDao::NullObject;
    profilePrinceUserCardId = 0;
}

engine::ValueMap ConfigFavoritePrinceUpdate::putBack() {
    engine::ValueVector princes;
    // The slot numbers are not sent, so the order of cardJson is all the body tells of the
    // placement.
    for (const TUserFavoritePrinceCard& card : userFavoritePrince.cardJson)
        princes.emplace_back(decimal(card.userCardId));
    engine::ValueMap body{{"princeList", engine::Value(std::move(princes))},
                          {"theme", engine::Value(userFavoritePrince.themeName)}};
    if (profilePrinceUserCardId > 0)
        body["profilePrinceUserCardId"] = engine::Value(decimal(profilePrinceUserCardId));
    return body;
}

void ConfigFavoritePrinceUpdate::setup(const engine::ValueMap& reply) {
    PartsBaseReader::dispValueMap(reply);
    if (getResultCode() != 0) return;
    // The profile card is applied only for the update request itself, while the favorite set below
    // is stored after a successful reply on any path.
    if (getApiPath() == RequestTag && profilePrinceUserCardId != 0) {
        // The first account row is taken as the player's; with no row there is nothing to update.
        auto [it, end] = TAccountDao::selectAll();
        if (it != end) {
            TAccount account = it->second;
            account.profileUserCardId = profilePrinceUserCardId;
            // The account holds both the player's own card id and the cardId behind it, so the
            // second is looked up to keep the pair in step.
            account.profileCardId = TUserCardDao::selectById(profilePrinceUserCardId).cardId;
            TAccountDao::updateEntity(account);
        }
    }
    TUserFavoritePrinceDao::updateEntity(userFavoritePrince);
}

// --- another player's set

const std::string& ConfigOtherFavoritePrince::RequestTag = reqpath::ConfigOtherFavoritePrince::RequestTag;

// Here the constructor runs init, which getInstance does for the player's own set, so a newly
// built object is ready to use.
ConfigOtherFavoritePrince::ConfigOtherFavoritePrince() {
    init();
}

engine::ValueMap ConfigOtherFavoritePrince::putBack() {
    return {{"otherAccountId", engine::Value(decimal(otherAccountId))}};
}

void ConfigOtherFavoritePrince::setup(const engine::ValueMap& reply) {
    PartsBaseReader::dispValueMap(reply);
    if (getResultCode() != 0 || !has(reply, "result")) return;
    const engine::ValueMap& result = PartsBaseReader::getDataMap(reply, "result");
    // This must come before friendData, whose friend type depends on it. A reply without the key
    // leaves the last value in force.
    if (has(result, "isRequested")) isRequested = PartsBaseReader::getDataBool(result, "isRequested");
    if (has(result, "friendData")) {
        const engine::ValueMap& f = PartsBaseReader::getDataMap(result, "friendData");
        // The friend is built in a fresh object and moved over whole, so no card or support info
        // of a previously loaded player lingers.
        FriendData data;
        data.accountId = id(f, "accountId");
        data.nickName = PartsBaseReader::getDataStr(f, "nickName");
        data.rank = PartsBaseReader::getDataInt(f, "rank");
        data.message = PartsBaseReader::getDataStr(f, "message");
        // Friendship is tested first, so a friend with isRequested set is still a friend. A
        // non-friend is RECEIVED when isRequested is true and NONE otherwise.
        data.friendType = PartsBaseReader::getDataBool(f, "isFriend") ? FriendData::FRIEND_TYPE_FRIEND
                          : isRequested                               ? FriendData::FRIEND_TYPE_RECEIVED
                                                                      : FriendData::FRIEND_TYPE_NONE;
        data.lastPlayTime = PartsBaseReader::getDataStr(f, "lastPlayTime");
        data.isLeaderLimitBreakMax = PartsBaseReader::getDataBool(f, "isLeaderLimitBreakMax");
        data.isLove = PartsBaseReader::getDataBool(f, "isLove");
        data.dearnessLevel = PartsBaseReader::getDataInt(f, "dearnessLevel");
        const engine::ValueMap& card = PartsBaseReader::getDataMap(f, "card");
        if (!card.empty()) data.card.setup(card);
        const engine::ValueMap& support = PartsBaseReader::getDataMap(f, "supportInfo");
        if (!support.empty()) {
            // Support info is created only when the reply has some, so the object's existence
            // tells whether there is any.
            data.supportInfo = std::make_shared<ConfigSupporter>();
            data.supportInfo->setup(support);
        }
        friendData = std::move(data);
    }
    if (has(result, "accountId")) userFavoritePrince.accountId = id(result, "accountId");
    if (has(result, "themeName"))
        userFavoritePrince.themeName = PartsBaseReader::getDataStr(result, "themeName");
    // The reply's list replaces the last one: the same request object read twice would
    // otherwise place every prince twice. A reply without a list keeps it.
    if (has(result, "princeList")) userFavoritePrince.cardJson.clear();
    for (const engine::Value& entry : PartsBaseReader::getDataVec(result, "princeList")) {
        // An entry that is no map is skipped, so it adds no blank card and the others still load.
        if (entry.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& e = entry.asValueMap();
        TUserFavoritePrinceCard card;
        card.slotNo = PartsBaseReader::getDataInt(e, "slotNo");
        card.userCardId = id(e, "userCardId");
        card.cardId = id(e, "cardId");
        card.princeStyleId = id(e, "princeStyleId");
        userFavoritePrince.cardJson.push_back(card);
    }
    if (has(result, "isGuildJoined")) isGuildJoined = PartsBaseReader::getDataBool(result, "isGuildJoined");
    if (has(result, "guildId")) guildId = PartsBaseReader::getDataInt(result, "guildId");
}

/*
 * Builds the bodies of the welcome party requests and reads their replies into fields that the
 * screens then query. The setup methods that read a reply first drop a refused one, then clear the
 * old lists, then take what "result" holds. Friend coins go out through creditFriendCoins during
 * that read, so setup changes the balance as well as the fields. ConfigPartyDetail is a shared
 * single object, which lets one screen leave values for the next.
 */
#include "Classes/pelmora/Config/ConfigPartyRequests.h"

#include <algorithm>

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "engine/base/Log.h"

using R = PartsBaseReader;

namespace {

// Sends an id as text so that no digit is lost: 9007199254740993 stays as it is, while a double
// would turn it into 9007199254740992.
engine::Value decimal(std::int64_t id) {
    return engine::Value(std::to_string(static_cast<long long>(id)));
}

// Any code other than 0 counts as a refusal. The callers test this before touching a field, so a
// refused reply keeps the earlier data and credits nothing.
bool refused(const engine::ValueMap& reply, ConfigBase* request) {
    return welcomeparty::resultCodeOf(reply, request->getResultCode()) != 0;
}

} // namespace

void ConfigPartyDispDetail::setup(const engine::ValueMap& reply) {
    if (refused(reply, this)) return;
    // Each reply stands alone: a retried detail lists every entry once.
    _partyCommentDtoList.clear();
    _tUserCard = TUserCard();
    // The list and the card are already reset here, so an accepted reply without "result" shows as
    // empty, not as the previous party.
    if (!reply.count("result")) return;
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    if (result.count("tUserCard")) _tUserCard.setup(R::getDataMap(result, "tUserCard"));
    if (!result.count("welcomePartyJoinList")) return;
    for (const engine::Value& entry : R::getDataVec(result, "welcomePartyJoinList")) {
        // asValueMap needs a map, so an entry of another type is skipped and the rest are still
        // read.
        if (entry.getType() != engine::Value::Type::MAP) continue;
        _partyCommentDtoList.push_back(PartyCommentDto::fromMap(entry.asValueMap()));
    }
    // Largest id first: 3, 9, 5 becomes 9, 5, 3.
    std::sort(_partyCommentDtoList.begin(), _partyCommentDtoList.end(),
              [](const PartyCommentDto& a, const PartyCommentDto& b) {
                  return a.welcomePartyCommentId > b.welcomePartyCommentId;
              });
}

engine::ValueMap ConfigPartyDispDetail::putBack() {
    return {{"welcomePartyId", decimal(welcomePartyId)},
            {"welcomePartyAccountId", decimal(welcomePartyAccountId)}};
}

engine::ValueMap ConfigPartyDispComment::putBack() {
    return {{"welcomePartyId", decimal(welcomePartyId)}, {"partyComment", engine::Value(partyComment)}};
}

// Each call with "rewardCoinAmount" credits the coins, so one reply must be read only once.
// Without that key the former amount stays and nothing is credited.
void ConfigPartyCelebrate::setup(const engine::ValueMap& reply) {
    if (refused(reply, this)) return;
    if (!reply.count("result")) return;
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    if (result.count("rewardCoinAmount")) {
        rewardCoinAmount = R::getDataCount(result, "rewardCoinAmount");
        welcomeparty::creditFriendCoins(rewardCoinAmount);
    }
    _partyListSize = 0;
    _partyList.clear();
    if (result.count("partyId")) {
        _partyList = R::getDataVec(result, "partyId");
        _partyListSize = static_cast<int>(_partyList.size());
    }
}

// The body and pathToSend both follow _isCelebrateAll, so set the flag before either is called;
// celebrating all sends no id.
engine::ValueMap ConfigPartyCelebrate::putBack() {
    if (_isCelebrateAll) return {};
    // A whole number, not a double: ids past 2^53 would be sent rounded to another party.
    return {{"welcomePartyId", engine::Value(static_cast<long long>(welcomePartyId))}};
}

const std::string& ConfigPartyCelebrate::pathToSend() const {
    return _isCelebrateAll ? reqpath::ConfigPartyCelebrate::celebrateAll
                           : reqpath::ConfigPartyCelebrate::celebrate;
}

ConfigPartyDetail* ConfigPartyDetail::_pSingleton = nullptr;

ConfigPartyDetail* ConfigPartyDetail::getInstance() {
    if (!_pSingleton) _pSingleton = new ConfigPartyDetail();
    return _pSingleton;
}

// The next getInstance builds a new object with default fields, so a pointer obtained earlier must
// not be kept across this call.
void ConfigPartyDetail::destroyInstance() {
    if (_pSingleton) _pSingleton->release();
    _pSingleton = nullptr;
}

// Only the reply's own fields are replaced; the card id, the detail text and the map to send
// survive, since other screens set them.
void ConfigPartyDetail::setup(const engine::ValueMap& reply) {
    if (refused(reply, this)) return;
    _newCommentRewardList.clear();
    _welcomePartyJoinListDto.clear();
    _tUserCard.clear();
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    if (result.empty()) return;
    _newCommentRewardList = R::getDataVec(result, "newCommentRewardList");
    _welcomePartyJoinListDto = R::getDataMap(result, "welcomePartyJoinListDto");
    _newCommentCount = R::getDataCount(result, "newCommentCount");
    if (result.count("tUserCard")) _tUserCard = R::getDataMap(result, "tUserCard");
    // With rewards counting 30 and 50, the credit below is 30.
    if (_newCommentRewardList.empty()) return;
    const engine::Value& first = _newCommentRewardList.front();
    // Only the first reward is paid; without its "count" nothing is.
    if (first.getType() != engine::Value::Type::MAP || !first.asValueMap().count("count")) {
        engine::log(engine::LogLevel::Warn, "ConfigPartyDetail: the first comment reward has no count");
        return;
    }
    welcomeparty::creditFriendCoins(R::getDataCount(first.asValueMap(), "count"));
}

// Unlike ConfigPartyDetail, this credits each entry that qualifies: type 9 with counts 10 and 5
// plus type 1 with count 7 pays 10, then 5.
void ConfigPartyComment::setup(const engine::ValueMap& reply) {
    if (refused(reply, this)) return;
    _rewardList.clear();
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    if (result.empty()) return;
    _rewardList = R::getDataVec(result, "partyRewardList");
    for (const engine::Value& entry : _rewardList) {
        if (entry.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& reward = entry.asValueMap();
        // A reward without its type or count pays nothing.
        if (!reward.count("objectType") || R::getDataInt(reward, "objectType") != 9) continue;
        // "gachaPointCount" only has to be present; the amount paid comes from "count".
        if (!reward.count("gachaPointCount") || !reward.count("count")) continue;
        welcomeparty::creditFriendCoins(R::getDataCount(reward, "count"));
    }
}

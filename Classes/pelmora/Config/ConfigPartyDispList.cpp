/*
 * Reads party replies into lists for the screens. ConfigPartyDispList turns each entry into a
 * WelcomePartyDto, splits the parties into own and invited, counts the new ones and credits friend
 * coins to the stored account. ConfigPartyList is a shared instance that keeps three groups of the
 * reply as raw maps. Both take their result code from resultCodeOf and leave their data alone when
 * it is not 0.
 */
#include "Classes/pelmora/Config/ConfigPartyDispList.h"

#include <algorithm>

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"

using R = PartsBaseReader;

namespace {

// Higher ids come first; setup calls this once per list after filling it, since the reply's own
// order is not relied on.
void sortByIdDescending(std::vector<WelcomePartyDto>& list) {
    std::sort(list.begin(), list.end(), [](const WelcomePartyDto& a, const WelcomePartyDto& b) {
        return a.welcomePartyId > b.welcomePartyId;
    });
}

} // namespace

WelcomePartyDto WelcomePartyDto::fromMap(const engine::ValueMap& map) {
    // remainTime is the one value converted on the way: 90 in the reply is stored as 5400 seconds.
    // Code that reads the field must not multiply it again.
    WelcomePartyDto dto;
    dto.accountId = R::getDataLL(map, "accountId");
    dto.welcomePartyId = R::getDataLL(map, "welcomePartyId");
    dto.cardId = R::getDataLL(map, "cardId");
    // Minutes in the reply; a value past the field stays at its limit.
    dto.remainTime = saturate::mul<std::int64_t>(R::getDataLL(map, "remainTime"), 60);
    dto.nickname = R::getDataStr(map, "nickname");
    dto.partyMessage = R::getDataStr(map, "partyMessage");
    dto.partyNewFlg = R::getDataBool(map, "partyNewFlg");
    dto.joinNum = R::getDataCount(map, "joinNum");
    dto.celebrationNum = R::getDataCount(map, "celebrationNum");
    dto.partyType = R::getDataInt(map, "partyType");
    dto.joinType = R::getDataInt(map, "joinType");
    dto.partyViewFlg = R::getDataBool(map, "partyViewFlg");
    return dto;
}

PartyCommentDto PartyCommentDto::fromMap(const engine::ValueMap& map) {
    PartyCommentDto dto;
    dto.welcomePartyCommentId = R::getDataLL(map, "welcomePartyCommentId");
    dto.welcomePartyId = R::getDataLL(map, "welcomePartyId");
    dto.joinAccountId = R::getDataLL(map, "joinAccountId");
    dto.leaderCardId = R::getDataLL(map, "leaderCardId");
    dto.profileCardId = R::getDataLL(map, "profileCardId");
    dto.princeStyleId = R::getDataLL(map, "princeStyleId");
    dto.partyComment = R::getDataStr(map, "partyComment");
    dto.nickname = R::getDataStr(map, "nickname");
    dto.commentAddDate = R::getDataStr(map, "commentAddDate");
    dto.newFlg = R::getDataBool(map, "newFlg");
    dto.joinType = R::getDataInt(map, "joinType");
    dto.isRetiredAccount = R::getDataBool(map, "isRetiredAccount");
    return dto;
}

namespace welcomeparty {

int resultCodeOf(const engine::ValueMap& reply, int layerCode) {
    // The reply's own "status" wins over the network layer's code: status 5 with layer code 0
    // gives 5. The layer code decides only when the key is missing.
    return reply.count("status") ? R::getDataInt(reply, "status") : layerCode;
}

void creditFriendCoins(long long coins) {
    // Reads the player's row, adds and writes the whole row back, so other changes to it must
    // already be stored before this call. The addition saturates, so a large credit stops at the
    // field's limit instead of wrapping around.
    TAccount row = TMyAccountDao::selectMyTAccount();
    saturate::addTo(row.freeGachaPoint, coins);
    TAccountDao::updateEntity(row);
}

} // namespace welcomeparty

const std::string& ConfigPartyDispList::API_PATH = reqpath::ConfigPartyDispList::listAll;

void ConfigPartyDispList::setup(const engine::ValueMap& reply) {
    // Comes before the reset below, so a failed request leaves the lists and counts of the last
    // good reply on display.
    if (welcomeparty::resultCodeOf(reply, getResultCode()) != 0) return;
    // Each reply stands alone: a list asked for again on the same object (a retry) shows
    // every party once, not appended to the last reply's.
    _rewardDto = WelcomePartyGetFriendCoinDto();
    _myPartyList.clear();
    _invitePartyList.clear();
    _hostNewPartyCount = 0;
    _inviteNewPartyCount = 0;
    if (!reply.count("result")) return;
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    if (result.count("welcomePartyGetFriendCoinDto")) {
        const engine::ValueMap& coin = R::getDataMap(result, "welcomePartyGetFriendCoinDto");
        _rewardDto.totalFriendCoin = R::getDataCount(coin, "totalFriendCoin");
        _rewardDto.unpaidCommentCount = R::getDataCount(coin, "unpaidCommentCount");
        _rewardDto.unpaidCelebrationCount = R::getDataCount(coin, "unpaidCelebrationCount");
        // Done before the party list is looked at, so the coins are credited even when the reply
        // has no "welcomePartyDtoList".
        welcomeparty::creditFriendCoins(_rewardDto.totalFriendCoin);
    }
    if (!result.count("welcomePartyDtoList")) return;
    for (const engine::Value& entry : R::getDataVec(result, "welcomePartyDtoList")) {
        if (entry.getType() != engine::Value::Type::MAP) {
            engine::log(engine::LogLevel::Warn, "party/disp/listAll: an entry that is no map is skipped");
            continue;
        }
        const WelcomePartyDto dto = WelcomePartyDto::fromMap(entry.asValueMap());
        // Type 0 is a party the player hosts; any other value goes to the invited list. Of three
        // entries with types 0, 2 and 0, two land in the own list and one in the invited list.
        if (dto.partyType == 0) {
            _myPartyList.push_back(dto);
            // New parties are counted per list, so hosted and invited ones can be announced
            // separately.
            if (dto.partyNewFlg) ++_hostNewPartyCount;
        } else {
            _invitePartyList.push_back(dto);
            if (dto.partyNewFlg) ++_inviteNewPartyCount;
        }
    }
    sortByIdDescending(_myPartyList);
    sortByIdDescending(_invitePartyList);
}

ConfigPartyList* ConfigPartyList::_pSingleton = nullptr;

ConfigPartyList* ConfigPartyList::getInstance() {
    if (!_pSingleton) _pSingleton = new ConfigPartyList();
    return _pSingleton;
}

void ConfigPartyList::destroyInstance() {
    // Clearing the pointer after the release makes a repeated call harmless, and the next
    // getInstance starts with empty lists.
    if (_pSingleton) _pSingleton->release();
    _pSingleton = nullptr;
}

void ConfigPartyList::clearList() {
    _myWelcomePartyList.clear();
    _friendList.clear();
    _finishList.clear();
}

void ConfigPartyList::setup(const engine::ValueMap& reply) {
    if (welcomeparty::resultCodeOf(reply, getResultCode()) != 0) return;
    // Follows the result check: a failed reply keeps the old groups, while a successful one
    // without a result leaves all three empty.
    clearList();
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    if (result.empty()) return;
    // A list the reply lacks stays empty.
    _myWelcomePartyList = R::getDataMap(result, "myWelcomePartyList");
    _friendList = R::getDataMap(result, "inviteWelcomePartyList");
    _finishList = R::getDataMap(result, "finishWelcomePartyList");
}

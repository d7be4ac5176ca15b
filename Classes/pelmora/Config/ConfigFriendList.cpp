/*
 * Turns the friend-list reply into lists of friends, received requests, both together, and a
 * single settings entry. setup empties them all first, so a second reply replaces the first
 * instead of adding to it. It also writes outside this object: the receive switch goes to the user
 * defaults and the number of received requests to ConfigMypage.
 */
#include "Classes/pelmora/Config/ConfigFriendList.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/data/PartsBaseReader.h"

ConfigFriendList::~ConfigFriendList() = default;

void ConfigFriendList::readAccount(FriendData& data, const engine::ValueMap& map) {
    data.accountId = PartsBaseReader::getDataLL(map, "accountId");
    data.nickName = PartsBaseReader::getDataStr(map, "nickName");
    data.rank = PartsBaseReader::getDataCount(map, "rank");
    data.message = PartsBaseReader::getDataStr(map, "message");
    data.lastPlayTime = PartsBaseReader::getDataStr(map, "lastPlayTime");
    data.isLeaderLimitBreakMax = PartsBaseReader::getDataBool(map, "isLeaderLimitBreakMax");
    data.isLove = PartsBaseReader::getDataBool(map, "isLove");
    data.dearnessLevel = PartsBaseReader::getDataCount(map, "dearnessLevel");
}

void ConfigFriendList::clearLists() {
    // The entries share their supporters with copies held elsewhere (the all list, the
    // screens' cells): dropping the lists only drops this object's references.
    friendList.clear();
    receivedList.clear();
    settingList.clear();
    allList.clear();
}

bool ConfigFriendList::init() {
    clearLists();
    return true;
}

void ConfigFriendList::setup(const engine::ValueMap& reply) {
    clearLists();
    const engine::ValueMap& result = PartsBaseReader::getDataMap(reply, "result");
    auto readEntries = [this](const engine::ValueVector& list, int type, std::vector<FriendData>& into) {
        for (const engine::Value& v : list) {
            if (v.getType() != engine::Value::Type::MAP) continue;
            const engine::ValueMap& map = v.asValueMap();
            FriendData data;
            readAccount(data, map);
            data.friendType = type;
            const engine::ValueMap& card = PartsBaseReader::getDataMap(map, "card");
            if (!card.empty()) data.card.setup(card);
            const engine::ValueMap& support = PartsBaseReader::getDataMap(map, "supportInfo");
            if (!support.empty()) {
                // A new supporter is made for each entry that brings support data, so two
                // different accounts do not share one.
                data.supportInfo = std::make_shared<ConfigSupporter>();
                data.supportInfo->setup(support);
                if (type == FriendData::FRIEND_TYPE_FRIEND) data.supportInfo->isFriend = true;
            }
            // The copy has to come before the move, which leaves data spent. Both lists then hold
            // their own plain fields but point at the same supporter.
            into.push_back(data);
            allList.push_back(std::move(data));
        }
    };
    // Friends are read before requests, and this gives allList its order: with 2 friends and 3
    // requests, the requests start at index 2.
    readEntries(PartsBaseReader::getDataVec(result, "friendList"), FriendData::FRIEND_TYPE_FRIEND,
                friendList);
    readEntries(PartsBaseReader::getDataVec(result, "receivedList"), FriendData::FRIEND_TYPE_RECEIVED,
                receivedList);

    CNUserDefault::setIntegerForKey(kReceiveSwitchKey, PartsBaseReader::getDataInt(result, "receiveSwitch"));

    const engine::ValueMap& setting = PartsBaseReader::getDataMap(result, "setting");
    FriendData settings;
    // Limits are quantities: a negative one reads as 0, said in the log.
    settings.maxFriend = PartsBaseReader::getDataCount(setting, "maxFriend");
    settings.maxMessageCount = PartsBaseReader::getDataCount(setting, "maxMessageCount");
    settings.friendType = FriendData::FRIEND_TYPE_SETTING;

    // Has to follow the reading of receivedList: clearLists has just emptied it, so an earlier
    // count would be 0.
    ConfigMypage::getInstance()->friendReceivedCount = getFriendUnApprovedCount();
    settingList.push_back(std::move(settings));
}

void ConfigFriendList::eraseFriendList(const FriendData& entry) {
    // Only the account id is compared, so the caller's entry may be an outdated copy. An id that
    // is not in the list changes nothing.
    auto it = std::find_if(friendList.begin(), friendList.end(),
                           [&entry](const FriendData& f) { return f.accountId == entry.accountId; });
    if (it != friendList.end()) friendList.erase(it);
}

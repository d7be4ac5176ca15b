#pragma once
// "account/friend/friendList": the friends, the received requests and the friend
// settings in one reply.
#include <vector>

#include "Classes/pelmora/friend/FriendData.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigFriendList : public ConfigBase {
public:
    static constexpr const char* API_PATH = "account/friend/friendList";
    static constexpr const char* kReceiveSwitchKey = "CN_FriendOpenOrClose_Key";

    ~ConfigFriendList() override;
    bool init() override;
    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override { return {}; }

    std::vector<FriendData> getFriendList() const { return friendList; }
    std::vector<FriendData> getFriendUnApprovedList() const { return receivedList; }
    // The received requests without a copy, for a list read once per cell.
    const std::vector<FriendData>& unapprovedList() const { return receivedList; }
    std::vector<FriendData> getSettingList() const { return settingList; }
    // The friends followed by the received requests.
    std::vector<FriendData> getAllFriendList() const { return allList; }
    int getFriendCount() const { return static_cast<int>(friendList.size()); }
    int getFriendUnApprovedCount() const { return static_cast<int>(receivedList.size()); }
    // Removes the first friend of that account id; the other lists stay as they are.
    void eraseFriendList(const FriendData& entry);

    // The per-account keys of a friend-list entry or a search result.
    static void readAccount(FriendData& data, const engine::ValueMap& map);

private:
    void clearLists();
    std::vector<FriendData> friendList;
    std::vector<FriendData> receivedList;
    std::vector<FriendData> settingList;
    std::vector<FriendData> allList;
};

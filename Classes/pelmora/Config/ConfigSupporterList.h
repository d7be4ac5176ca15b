#pragma once
// The supporters on offer for a quest ("quest/play/support"), kept per supporter tab
// (0-4 the card attributes, 5 general, 6 event) and, for quest groups with their own
// supporter pool, per tab and quest group; plus the recently used friends that the
// next request asks the server to leave out.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "engine/base/Ref.h"

class ConfigSupporterList : public ConfigBase {
public:
    static constexpr int kTabCount = 7;
    enum ApiType : std::int32_t { SUPPORT_LIST = 0 };
    using List = std::vector<ConfigSupporter*>;
    using FriendList = std::vector<ConfigFriend*>;

    static ConfigSupporterList* getInstance();
    // Tests: drops the instance; the next getInstance starts clean.
    static void destroyInstance();

    void sendApi(ApiType type);
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;
    // A reply whose lists are longer than the screen lists is refused as unreadable, so the
    // request layer takes its error road; the held lists stay as they were.
    bool fromJSON(cJSON* document) override;
    using ConfigBase::fromJSON;

    engine::ValueMap putBackSupportList();
    void setupSupportList(const engine::ValueMap& reply);
    void setupCommonSupportList(const engine::ValueMap& result);
    void setupLimitSupportList(const engine::ValueMap& result, std::int64_t questGroupId);
    void setOmmitAccountIdList();

    // Copies of the held lists, in order; empty for a tab outside 0-6.
    List getSupporterListByTab(int tab) const;
    FriendList getFriendListByTab(int tab) const;
    FriendList getFriendShowListByTab(int tab) const;
    List getLimitSupporterList(int tab, std::int64_t questGroupId) const;
    FriendList getLimitFriendList(int tab, std::int64_t questGroupId) const;
    FriendList getLimitFriendShowList(int tab, std::int64_t questGroupId) const;
    bool isExistLimitSupporterList(int tab, std::int64_t questGroupId) const;
    bool isExistLimitFriendList(int tab, std::int64_t questGroupId) const;
    bool isExistLimitFriendShowList(int tab, std::int64_t questGroupId) const;

    // NPC supporters of the current quest; the list takes over the caller's reference of each.
    void setNpcSupporterList(const List& list);
    void clearNpcSupporterList();
    List getNpcSupporterList() const;

    void clearSupporterListByTab(int tab);
    void clearFriendListByTab(int tab);
    void clearFriendListShowByTab(int tab);
    void clearAllSupporterList();
    void clearAllFriendList();
    void clearAllFriendShowList();
    // The limited lists of (tab, quest group): the show list only forgets its pointers.
    void clearLimitSupporterListByTab(int tab, std::int64_t questGroupId);
    void clearLimitFriendListByTab(int tab, std::int64_t questGroupId);
    void clearLimitFriendShowListByTab(int tab, std::int64_t questGroupId);
    void clearAttrSupporterList();
    void clearAttrFriendList();

    // Most recently active first.
    static bool compareSupporterData(const ConfigSupporter* a, const ConfigSupporter* b);
    static bool compareFriendData(const ConfigFriend* a, const ConfigFriend* b);

    // A friend used in a finished battle, with its time of use.
    void addUsedSupporter(const ConfigSupporter& supporter);

    std::vector<ConfigSupporter> _usedSupporterHistory;
    double _commonListTime = 0;
    std::map<std::int64_t, double> _limitListTimes;
    std::int64_t _questId = 0;
    bool _refreshAfterBattle = false;
    engine::ValueVector _omitAccountIdList;
    bool _intervalApplies = true;
    ApiType _apiType = SUPPORT_LIST;
    bool _forceRefresh = false;
    int _currentTab = -1;
    std::int64_t _planEventId = 0;
    std::int64_t _eventCoinId = 0;
    bool _sendCurrentTab = false;

private:
    using Owned = std::vector<engine::RefPtr<ConfigSupporter>>;
    using OwnedFriends = std::vector<engine::RefPtr<ConfigFriend>>;

public:
    // Per-attribute holders the supporter panel's attribute filter reads; the maps do not own.
    Owned _attrSupporterList;
    OwnedFriends _attrFriendList;
    std::map<int, List> _attrSupporterMap;
    std::map<int, FriendList> _attrFriendMap;
    std::map<int, FriendList> _attrFriendShowMap;

private:
    template <class T> static std::vector<T*> view(const std::vector<engine::RefPtr<T>>& owned);
    static bool validTab(int tab) { return tab >= 0 && tab < kTabCount; }
    // A friend list's entries are friends (T = ConfigFriend), read by the friend entry's own reader.
    template <class T> static std::vector<engine::RefPtr<T>> readList(const engine::ValueVector& elements);
    // True (and logged) when the reply lists more than the screen's lists hold.
    static bool tooLong(const engine::ValueMap& result);
    // An oversize reply refused in setup would otherwise be reported as read.
    bool _replyRefused = false;

    static ConfigSupporterList* s_instance;
    std::array<Owned, kTabCount> _supporterListByTab;
    Owned _npcSupporterList;
    std::array<OwnedFriends, kTabCount> _friendListByTab;
    std::array<FriendList, kTabCount> _friendShowListByTab;
    std::array<std::map<std::int64_t, Owned>, kTabCount> _limitSupporterLists;
    std::array<std::map<std::int64_t, OwnedFriends>, kTabCount> _limitFriendLists;
    std::array<std::map<std::int64_t, FriendList>, kTabCount> _limitFriendShowLists;
};

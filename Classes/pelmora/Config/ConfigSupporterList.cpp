/*
 * Requests the supporters and friends on offer for a quest and keeps them by tab, in common lists
 * or, for groups with join condition 1, in lists by quest group. sendApi() records the request
 * type that putBack() and setup() later go by. A reply is measured before it is stored; one that
 * is too long changes no list and makes fromJSON() report failure. Owning lists hold counted
 * references, while show lists and getters hand out plain pointers into them, so a show list must
 * be cleared before its owner.
 */
#include "Classes/pelmora/Config/ConfigSupporterList.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/ReplyLimits.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/zelklib/utils/TimeUtil.h"
#include "engine/base/Log.h"

ConfigSupporterList* ConfigSupporterList::s_instance = nullptr;

ConfigSupporterList* ConfigSupporterList::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigSupporterList();
        s_instance->init();
    }
    return s_instance;
}

void ConfigSupporterList::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

void ConfigSupporterList::sendApi(ApiType type) {
    // Set before sending, because the body and the reply are both handled according to this type.
    // Other types are recorded but send nothing.
    _apiType = type;
    if (type == SUPPORT_LIST) sendTo(reqpath::ConfigSupporterList::support, false, false);
}

engine::ValueMap ConfigSupporterList::putBack() {
    return _apiType == SUPPORT_LIST ? putBackSupportList() : engine::ValueMap{};
}

void ConfigSupporterList::setup(const engine::ValueMap& reply) {
    if (_apiType == SUPPORT_LIST) setupSupportList(reply);
}

engine::ValueMap ConfigSupporterList::putBackSupportList() {
    setOmmitAccountIdList();
    engine::ValueMap body{
        {"questId", engine::Value(static_cast<long long>(_questId))},
        {"ommitAccountIdList", engine::Value(_omitAccountIdList)},
    };
    // A one-shot flag: the body that carries the tab clears it, and later bodies leave the key out
    // until it is set again.
    if (_sendCurrentTab) {
        _sendCurrentTab = false;
        body.emplace("attributeSupportTab", engine::Value(_currentTab));
    }
    return body;
}

void ConfigSupporterList::setOmmitAccountIdList() {
    _omitAccountIdList.clear();
    const double window =
        PelmoraAppConfig::getAsInt(PelmoraAppConfigKey::APP_CONFIG_SAME_SUPPORT_IGNORE_TERM_MIN, 0) * 60.0;
    const int enough =
        PelmoraAppConfig::getAsInt(PelmoraAppConfigKey::APP_CONFIG_SAME_SUPPORT_ENABLED_COUNT, 0);
    const double now = TimeUtil::getTime();
    // The setting is multiplied by 60, so 30 gives a window of 1800. A use exactly 1800 old still
    // counts; an older one is removed from the history.
    std::erase_if(_usedSupporterHistory, [&](const ConfigSupporter& s) { return now - s.usedTime > window; });
    // Counts uses per account: with a required count of 2, a history of 9, 5, 5 gives two for 5
    // and one for 9, and just "5" is omitted. A setting of 0 acts like 1, so a single use is
    // enough.
    std::map<std::int64_t, int> uses;
    for (const ConfigSupporter& s : _usedSupporterHistory)
        ++uses[s.accountId];
    // The map walks the ids in ascending order, each once.
    for (const auto& [id, count] : uses)
        if (count >= std::max(enough, 1))
            _omitAccountIdList.emplace_back(std::to_string(static_cast<long long>(id)));
}

void ConfigSupporterList::setupSupportList(const engine::ValueMap& reply) {
    auto r = reply.find("result");
    if (r == reply.end() || r->second.getType() != engine::Value::Type::MAP) return;
    const engine::ValueMap& result = r->second.asValueMap();
    if (result.find("attributeSupportList") == result.end()) return;
    // Checked before the lists are touched, so a refused reply leaves the old ones whole. setup()
    // returns nothing, so the flag carries the refusal to fromJSON().
    if (tooLong(result)) {
        _replyRefused = true;
        return;
    }
    const MQuestGroup& group = MQuestGroupDao::selectById(MQuestDao::selectById(_questId).questGroupId);
    if (group.joinConditionType == 1)
        setupLimitSupportList(result, group.questGroupId);
    else
        setupCommonSupportList(result);
    // When neither id is above 0 the earlier pair stays. Otherwise both are replaced together: 7
    // and 0 are stored as 7 and 0.
    if (group.planEventId > 0 || group.eventCoinId > 0) {
        _planEventId = group.planEventId;
        _eventCoinId = group.eventCoinId;
    }
}

template <class T>
std::vector<engine::RefPtr<T>> ConfigSupporterList::readList(const engine::ValueVector& elements) {
    constexpr bool friends = std::is_same_v<T, ConfigFriend>;
    std::vector<engine::RefPtr<T>> out;
    for (const engine::Value& e : elements) {
        if (e.getType() != engine::Value::Type::MAP || e.asValueMap().empty()) continue;
        engine::RefPtr<T> s(new T());
        s->release(); // the list's reference is the only one
        s->isFriend = friends;
        s->setup(e.asValueMap());
        out.push_back(s);
    }
    // Latest play time first. std::sort does not promise to keep the reply's order among entries
    // with equal times.
    std::sort(out.begin(), out.end(), [](const engine::RefPtr<T>& a, const engine::RefPtr<T>& b) {
        if constexpr (friends)
            return compareFriendData(a.get(), b.get());
        else
            return compareSupporterData(a.get(), b.get());
    });
    return out;
}

namespace {

// Points into the reply and copies nothing, so an entry must not outlive the map it was read from.
// A null pointer means the key was absent or not a list, which is different from an empty list.
struct TabEntry {
    int tab = -1;
    const engine::ValueVector* supporters = nullptr;
    const engine::ValueVector* friends = nullptr;
};

std::vector<TabEntry> tabEntries(const engine::ValueMap& result) {
    std::vector<TabEntry> out;
    auto list = result.find("attributeSupportList");
    if (list == result.end() || list->second.getType() != engine::Value::Type::VECTOR) return out;
    for (const engine::Value& v : list->second.asValueVector()) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& m = v.asValueMap();
        auto tab = m.find("attributeSupportTab");
        if (tab == m.end()) continue;
        TabEntry e;
        e.tab = tab->second.asInt();
        if (auto s = m.find("supporterList");
            s != m.end() && s->second.getType() == engine::Value::Type::VECTOR)
            e.supporters = &s->second.asValueVector();
        if (auto f = m.find("friendList"); f != m.end() && f->second.getType() == engine::Value::Type::VECTOR)
            e.friends = &f->second.asValueVector();
        out.push_back(e);
    }
    return out;
}

} // namespace

bool ConfigSupporterList::tooLong(const engine::ValueMap& result) {
    auto list = result.find("attributeSupportList");
    // The raw element count is checked before tabEntries() walks the list. Up to twice the tab
    // count passes, which leaves room for some repeated or unusable elements.
    if (list != result.end() && list->second.getType() == engine::Value::Type::VECTOR &&
        list->second.asValueVector().size() > static_cast<std::size_t>(kTabCount) * 2) {
        engine::log(engine::LogLevel::Error, "supporters: the reply has more tabs than the screen has");
        return true;
    }
    for (const TabEntry& e : tabEntries(result)) {
        // Rows are counted for tabs outside the valid range as well, and one list over the limit
        // refuses the whole reply.
        const std::size_t supporters = e.supporters ? e.supporters->size() : 0;
        const std::size_t friends = e.friends ? e.friends->size() : 0;
        if (supporters > replylimits::kMaxSupporterRows || friends > replylimits::kMaxSupporterRows) {
            engine::log(engine::LogLevel::Error,
                        "supporters: tab %d lists %zu supporters and %zu friends; refused", e.tab, supporters,
                        friends);
            return true;
        }
    }
    return false;
}

bool ConfigSupporterList::fromJSON(cJSON* document) {
    // Cleared first, so a refusal left by an earlier direct setup() call does not count against
    // this document.
    _replyRefused = false;
    const bool read = ConfigBase::fromJSON(document);
    const bool refused = _replyRefused;
    _replyRefused = false;
    return read && !refused;
}

void ConfigSupporterList::setupCommonSupportList(const engine::ValueMap& result) {
    // A named object lets the choice below bind by reference without copying. A tab sent without a
    // list ends up with an empty one.
    static const engine::ValueVector none;
    // Tabs the reply does not name keep their lists. If a tab comes twice, the later element wins.
    for (const TabEntry& e : tabEntries(result)) {
        if (!validTab(e.tab)) continue;
        clearSupporterListByTab(e.tab);
        clearFriendListByTab(e.tab);
        clearFriendListShowByTab(e.tab);
        _supporterListByTab[e.tab] = readList<ConfigSupporter>(e.supporters ? *e.supporters : none);
        _friendListByTab[e.tab] = readList<ConfigFriend>(e.friends ? *e.friends : none);
        // Taken once the owning list is in place, since it holds plain pointers to those objects.
        _friendShowListByTab[e.tab] = view(_friendListByTab[e.tab]);
    }
    _commonListTime = TimeUtil::getTime();
}

void ConfigSupporterList::setupLimitSupportList(const engine::ValueMap& result, std::int64_t g) {
    for (const TabEntry& e : tabEntries(result)) {
        if (!validTab(e.tab)) continue;
        const int t = e.tab;
        clearLimitSupporterListByTab(t, g);
        clearLimitFriendListByTab(t, g);
        clearLimitFriendShowListByTab(t, g);
        // Unlike in the common lists, a missing list leaves no entry, so
        // isExistLimitSupporterList() can tell "not sent" from "sent but empty".
        if (e.supporters) _limitSupporterLists[t][g] = readList<ConfigSupporter>(*e.supporters);
        if (e.friends) _limitFriendLists[t][g] = readList<ConfigFriend>(*e.friends);
        // Looked up with find() because indexing would add an empty friend list and make
        // isExistLimitFriendList() true.
        auto f = _limitFriendLists[t].find(g);
        _limitFriendShowLists[t][g] = f == _limitFriendLists[t].end() ? FriendList{} : view(f->second);
    }
    _limitListTimes.emplace(g, TimeUtil::getTime());
}

// Takes no references: unless something else retains the objects, the pointers hold only until the
// owning list is cleared or refilled. A caller must fetch them again after a new reply.
template <class T> std::vector<T*> ConfigSupporterList::view(const std::vector<engine::RefPtr<T>>& owned) {
    std::vector<T*> out;
    for (const auto& s : owned)
        out.push_back(s.get());
    return out;
}

ConfigSupporterList::List ConfigSupporterList::getSupporterListByTab(int tab) const {
    return validTab(tab) ? view(_supporterListByTab[tab]) : List{};
}
ConfigSupporterList::FriendList ConfigSupporterList::getFriendListByTab(int tab) const {
    return validTab(tab) ? view(_friendListByTab[tab]) : FriendList{};
}
ConfigSupporterList::FriendList ConfigSupporterList::getFriendShowListByTab(int tab) const {
    return validTab(tab) ? _friendShowListByTab[tab] : FriendList{};
}

namespace {
// Gives a pointer to the stored list, or null for a bad tab or unknown group, and adds no entry.
// The expression in the return type is never evaluated, so empty maps are fine.
template <class M>
auto findPair(const M& maps, int tab, std::int64_t g) -> decltype(&maps[0].begin()->second) {
    if (tab < 0 || tab >= static_cast<int>(maps.size())) return nullptr;
    auto it = maps[tab].find(g);
    return it == maps[tab].end() ? nullptr : &it->second;
}
} // namespace

ConfigSupporterList::List ConfigSupporterList::getLimitSupporterList(int tab, std::int64_t g) const {
    auto* l = findPair(_limitSupporterLists, tab, g);
    return l ? view(*l) : List{};
}
ConfigSupporterList::FriendList ConfigSupporterList::getLimitFriendList(int tab, std::int64_t g) const {
    auto* l = findPair(_limitFriendLists, tab, g);
    return l ? view(*l) : FriendList{};
}
ConfigSupporterList::FriendList ConfigSupporterList::getLimitFriendShowList(int tab, std::int64_t g) const {
    auto* l = findPair(_limitFriendShowLists, tab, g);
    return l ? *l : FriendList{};
}
bool ConfigSupporterList::isExistLimitSupporterList(int tab, std::int64_t g) const {
    return findPair(_limitSupporterLists, tab, g) != nullptr;
}
bool ConfigSupporterList::isExistLimitFriendList(int tab, std::int64_t g) const {
    return findPair(_limitFriendLists, tab, g) != nullptr;
}
bool ConfigSupporterList::isExistLimitFriendShowList(int tab, std::int64_t g) const {
    return findPair(_limitFriendShowLists, tab, g) != nullptr;
}

void ConfigSupporterList::clearSupporterListByTab(int tab) {
    if (validTab(tab)) _supporterListByTab[tab].clear();
}
void ConfigSupporterList::clearFriendListByTab(int tab) {
    if (!validTab(tab)) return;
    _friendShowListByTab[tab].clear(); // the show list points into this one
    _friendListByTab[tab].clear();
}
void ConfigSupporterList::clearFriendListShowByTab(int tab) {
    if (validTab(tab)) _friendShowListByTab[tab].clear();
}
void ConfigSupporterList::clearLimitSupporterListByTab(int tab, std::int64_t g) {
    if (validTab(tab)) _limitSupporterLists[tab].erase(g);
}
void ConfigSupporterList::clearLimitFriendListByTab(int tab, std::int64_t g) {
    if (!validTab(tab)) return;
    _limitFriendShowLists[tab].erase(g); // the show list points into this one
    _limitFriendLists[tab].erase(g);
}
void ConfigSupporterList::clearLimitFriendShowListByTab(int tab, std::int64_t g) {
    if (validTab(tab)) _limitFriendShowLists[tab].erase(g);
}
void ConfigSupporterList::clearAttrSupporterList() {
    _attrSupporterMap.clear();
    _attrSupporterList.clear();
}
void ConfigSupporterList::clearAttrFriendList() {
    _attrFriendMap.clear();
    _attrFriendShowMap.clear();
    _attrFriendList.clear();
}
// Clears the common and the group lists; the attribute lists have their own clear and stay.
void ConfigSupporterList::clearAllSupporterList() {
    for (int t = 0; t < kTabCount; ++t) {
        clearSupporterListByTab(t);
        _limitSupporterLists[t].clear();
    }
}
void ConfigSupporterList::clearAllFriendList() {
    for (int t = 0; t < kTabCount; ++t) {
        clearFriendListByTab(t);
        _limitFriendShowLists[t].clear();
        _limitFriendLists[t].clear();
    }
}
// Empties just what is shown; the friends themselves stay in the owning lists.
void ConfigSupporterList::clearAllFriendShowList() {
    for (int t = 0; t < kTabCount; ++t) {
        clearFriendListShowByTab(t);
        _limitFriendShowLists[t].clear();
    }
}

// Strictly later: std::sort needs a comparison that is false for equal entries.
bool ConfigSupporterList::compareSupporterData(const ConfigSupporter* a, const ConfigSupporter* b) {
    return DateUtil::timeValueOf(a->lastPlayTime) > DateUtil::timeValueOf(b->lastPlayTime);
}

bool ConfigSupporterList::compareFriendData(const ConfigFriend* a, const ConfigFriend* b) {
    return compareSupporterData(a, b);
}

// Stores a copy, so the record outlives the lists. Repeats are not merged, since
// setOmmitAccountIdList() counts entries per account. The time is set on the copy, leaving the
// caller's object as it was.
void ConfigSupporterList::addUsedSupporter(const ConfigSupporter& supporter) {
    _usedSupporterHistory.push_back(supporter);
    _usedSupporterHistory.back().usedTime = TimeUtil::getTime();
}

/*
 * Turns a gacha list reply into four grouped lists and stores the balances, item counts and
 * tickets that came with it in the player's tables. setup has missingKey check the reply before it
 * changes anything, so a refused reply touches neither lists nor tables and fromJSON returns
 * false. The item counts are stored before the lists are built, because checkTicketGachaPlay
 * compares the owned count with a gacha's cost. Each list is a vector of groups, one per
 * gachaParentId; findGacha searches that shape and getGachaList picks a list by mode.
 */
#include "Classes/pelmora/Config/ConfigGachaList.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/data/LimitExchangeTicketDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/logic/UserItemLogic.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/WholeNumber.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using R = PartsBaseReader;

namespace {
ConfigGachaList* s_instance = nullptr;

const char* const kListKeys[] = {"princeGachaListDto", "memoryPieceGachaListDto", "friendPointGachaListDto",
                                 "eventGachaListDto"};

bool has(const ValueMap& m, const char* key) {
    return m.find(key) != m.end();
}
bool isMap(const ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it != m.end() && it->second.getType() == Value::Type::MAP;
}
bool isVec(const ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it != m.end() && it->second.getType() == Value::Type::VECTOR;
}
std::int64_t idOf(const ValueMap& gacha) {
    return R::getDataLL(gacha, "gachaId");
}

// The keys the lists are built from; the server always sends them.
const char* missingKey(const ValueMap& result) {
    // Returns the first key at fault, or null when the reply can be used. An empty gachaList
    // passes. For a fault inside a list the inner key is returned, so the log doesn't tell which
    // of the four lists it was in.
    for (const char* key : kListKeys) {
        if (!isMap(result, key)) return key;
        const ValueMap& dto = R::getDataMap(result, key);
        if (!isVec(dto, "gachaList")) return "gachaList";
        for (const Value& g : R::getDataVec(dto, "gachaList")) {
            if (g.getType() != Value::Type::MAP) return "gachaList entry";
            if (!has(g.asValueMap(), "displayPriority")) return "displayPriority";
            if (!has(g.asValueMap(), "gachaId")) return "gachaId";
        }
    }
    if (!isMap(result, "userGachaDto")) return "userGachaDto";
    return nullptr;
}
} // namespace

ConfigGachaList* ConfigGachaList::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigGachaList();
        s_instance->init();
    }
    return s_instance;
}

void ConfigGachaList::destroyInstance() {
    if (!s_instance) return;
    // The delegate goes first, so an object that outlives this release no longer reports to it.
    // The next getInstance starts again with a new object.
    s_instance->setDelegate(nullptr);
    s_instance->release();
    s_instance = nullptr;
}

bool ConfigGachaList::fromJSON(cJSON* document) {
    // Must be lowered before the base class runs: setup only ever raises it, so a stale true would
    // fail a good reply.
    _rejected = false;
    return ConfigBase::fromJSON(document) && !_rejected;
}

void ConfigGachaList::setup(const ValueMap& reply) {
    const ValueMap& result = R::getDataMap(reply, "result");
    // An empty result is not marked as rejected: the old lists stay and the base class alone
    // decides what fromJSON returns.
    if (result.empty()) return;
    if (const char* key = missingKey(result)) {
        engine::log(engine::LogLevel::Error, "ConfigGachaList: reply without \"%s\", the last lists are kept",
                    key);
        _rejected = true;
        return;
    }
    _userGachaDto = R::getDataMap(result, "userGachaDto");
    // divideGachaData appends to the list it is given, so without these clears the groups of the
    // last reply would stay beside the new ones.
    _princeGachaList.clear();
    _memoryGachaList.clear();
    _friendPointGachaList.clear();
    _eventGachaList.clear();

    const ValueMap& prince = R::getDataMap(result, "princeGachaListDto");
    const ValueMap& memory = R::getDataMap(result, "memoryPieceGachaListDto");
    const ValueMap& friendPoint = R::getDataMap(result, "friendPointGachaListDto");
    const ValueMap& event = R::getDataMap(result, "eventGachaListDto");
    _princeGachaNewFlag = R::getDataInt(prince, "newGachaFlag") != 0;
    _memoryGachaNewFlag = R::getDataInt(memory, "newGachaFlag") != 0;
    _friendPointGachaNewFlag = R::getDataInt(friendPoint, "newGachaFlag") != 0;
    _eventGachaNewFlag = R::getDataInt(event, "newGachaFlag") != 0;

    const std::int64_t me = PlatformUtils::getAccountId<long long>();
    // The list's balance replaces the stored one; a missing key reads as 0.
    TCoin coin;
    coin.accountId = me;
    coin.coin = R::getDataCount(_userGachaDto, "coin");
    coin.fCoin = R::getDataCount(_userGachaDto, "fCoin");
    TCoinDao::updateEntity(coin);
    // The stored row is read first, so that writing it back changes the friend points and keeps
    // the other columns.
    TAccount account = TAccountDao::selectById(me);
    account.accountId = me; // a missing row must not be written under the null row's id
    account.freeGachaPoint = R::getDataInt(_userGachaDto, "ownFriendPoint");
    TAccountDao::updateEntity(account);
    // Keys are item ids as decimal text: an entry "12" with value 3 stores 3 of item 12. Items not
    // named here keep their stored count.
    const ValueMap& counts = R::getDataMap(R::getDataMap(_userGachaDto, "cacheData"), "itemCountMap");
    for (const auto& [key, value] : counts) {
        TUserItem item;
        item.accountId = me;
        item.itemId = gamedata::parseDecimal(key.c_str());
        // A count is never stored below 0.
        item.num = static_cast<int>(gamedata::wholeOf(value, 0, INT_MAX, "reply", "itemCountMap"));
        TUserItemDao::updateEntity(item);
    }
    // Stored tickets are deleted even when the reply has no ticket list, so afterwards the table
    // holds just what this reply brought.
    for (const LimitExchangeTicketDto& ticket : LimitExchangeTicketDao::selectAll())
        LimitExchangeTicketDao::deleteEntity(ticket);
    if (has(_userGachaDto, "limitExchangeTicketDtoList")) {
        LimitExchangeTicketDao::clearEntityList();
        for (const Value& v : R::getDataVec(_userGachaDto, "limitExchangeTicketDtoList")) {
            if (v.getType() != Value::Type::MAP) continue;
            LimitExchangeTicketDto ticket;
            ticket.setup(v.asValueMap());
            LimitExchangeTicketDao::updateEntity(ticket);
        }
    }
    // These rows are written after itemCountMap, so for an item named in both, the row here is the
    // one that stays.
    for (const Value& v : R::getDataVec(_userGachaDto, "removeItemList")) {
        if (v.getType() != Value::Type::MAP) continue;
        const ValueMap& row = R::getDataMap(v.asValueMap(), "tUserItem");
        // Without its row the element would store a junk item under id 0.
        if (row.empty()) continue;
        TUserItem item;
        item.setup(row);
        TUserItemDao::updateEntity(item);
    }

    // Only the prince and memory lists drop ticket gachas the player can't pay for; the other two
    // keep all their entries. This has to follow the item writes above, or the check would use old
    // counts.
    divideGachaData(_princeGachaList, R::getDataVec(prince, "gachaList"), true);
    divideGachaData(_memoryGachaList, R::getDataVec(memory, "gachaList"), true);
    divideGachaData(_friendPointGachaList, R::getDataVec(friendPoint, "gachaList"), false);
    divideGachaData(_eventGachaList, R::getDataVec(event, "gachaList"), false);
    setupUndecidedCustomPrinceInfo(result);
    setupUndecidedChoicePrinceInfo(result);
}

// Searches the groups in order and returns the first match, or the reader's shared map when there
// is none. The result refers into the list, so don't keep it across a setup call, which rebuilds
// the lists.
const ValueMap& ConfigGachaList::findGacha(const ValueVector& list, std::int64_t gachaId) {
    for (const Value& group : list) {
        if (group.getType() != Value::Type::VECTOR) continue;
        for (const Value& g : group.asValueVector())
            if (g.getType() == Value::Type::MAP && idOf(g.asValueMap()) == gachaId) return g.asValueMap();
    }
    return R::_retMap;
}

// Only detail types 75 and 60 can fail, and only with the expend types listed below. With
// oneExpendAmount 10, owning 9 gives false and owning 10 gives true.
bool ConfigGachaList::checkTicketGachaPlay(const ValueMap& gacha) {
    const int detail = R::getDataInt(gacha, "gachaDetailType");
    if (detail != 75 && detail != 60) return true;
    switch (R::getDataInt(gacha, "gachaExpendType")) {
    case 7:
    case 11:
    case 12:
    case 13:
        return UserItemLogic::itemCount(R::getDataLL(gacha, "expendId")) >=
               R::getDataInt(gacha, "oneExpendAmount");
    default:
        return true;
    }
}

// Groups entries by gachaParentId in two passes: the first ranks the parents, the second fills
// their groups in reply order. Entries A (parent 1, priority 5), B (parent 2, priority 8) and C
// (parent 1, priority 5) become [[B], [A, C]].
void ConfigGachaList::divideGachaData(ValueVector& out, const ValueVector& gachaList, bool ticketCheck) {
    auto retained = [&](const Value& v) {
        return v.getType() == Value::Type::MAP && (!ticketCheck || checkTicketGachaPlay(v.asValueMap()));
    };
    std::map<std::int64_t, int> priority, count;
    std::vector<std::int64_t> parents;
    for (const Value& v : gachaList) {
        if (!retained(v)) continue;
        const std::int64_t parent = R::getDataLL(v.asValueMap(), "gachaParentId");
        // Overwritten by each entry, so the last retained one sets the priority of its whole
        // group.
        priority[parent] = R::getDataInt(v.asValueMap(), "displayPriority");
        if (count[parent]++ == 0) parents.push_back(parent);
    }
    // Higher priority comes first and a tie goes to the higher parent id: parents 3, 7 and 2 with
    // priorities 5, 5 and 9 are ordered 2, 7, 3.
    std::stable_sort(parents.begin(), parents.end(), [&](std::int64_t a, std::int64_t b) {
        if (priority[a] != priority[b]) return priority[a] > priority[b];
        return a > b;
    });
    std::map<std::int64_t, std::size_t> groupOf;
    for (std::int64_t parent : parents) {
        groupOf[parent] = out.size();
        ValueVector group;
        group.reserve(static_cast<std::size_t>(count[parent]));
        out.push_back(Value(std::move(group)));
    }
    for (const Value& v : gachaList) {
        // Must be the same test as in the first pass. A parent not ranked there has no entry in
        // groupOf, which would then yield index 0 and put the gacha in the first group.
        if (!retained(v)) continue;
        const std::int64_t parent = R::getDataLL(v.asValueMap(), "gachaParentId");
        out[groupOf[parent]].asValueVector().push_back(v);
    }
}

void ConfigGachaList::setupUndecidedCustomPrinceInfo(const ValueMap& result) {
    _undecidedCustomPrinceInfo = R::getDataMap(result, "undecidedCustomPrinceDto");
}

void ConfigGachaList::setupUndecidedChoicePrinceInfo(const ValueMap& result) {
    _undecidedChoicePrinceInfo = R::getDataMap(result, "undecidedChoicePrinceDto");
}

const engine::ValueVector& getGachaList(ConfigGacha::GachaMode mode) {
    // Static because the function returns a reference; it serves mode values outside the four
    // cases.
    static const engine::ValueVector kNone;
    const ConfigGachaList* lists = ConfigGachaList::getInstance();
    switch (mode) {
    case ConfigGacha::GACHA_MODE_PRINCE:
        return lists->getPrinceGachaList();
    case ConfigGacha::GACHA_MODE_MEMORY_PIECE:
        return lists->getMemoryGachaList();
    case ConfigGacha::GACHA_MODE_EVENT:
        return lists->getEventGachaList();
    case ConfigGacha::GACHA_MODE_FRIEND_POINT:
        return lists->getFriendPointGachaList();
    }
    return kNone;
}

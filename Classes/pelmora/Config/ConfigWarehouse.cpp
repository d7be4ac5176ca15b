/*
 * Sends the warehouse calls and writes their replies into the coin, card, box and box-row tables.
 * Each request first stores its arguments in the shared object, because both the body and the
 * later handling of the reply read them from there. Expand takes its new box from the reply, while
 * rename stores the name it asked for. The three moves pass their card list and a function that
 * finds the princes concerned to one common routine, which compares the local rows with the reply
 * and deletes what the reply leaves out.
 */
#include "Classes/pelmora/Config/ConfigWarehouse.h"

#include <algorithm>
#include <cstdio>

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"

namespace {

// One pointer per class, null until getInstance fills it; returning a reference lets the macro
// below both read and replace it.
template <class T> T*& slot() {
    static T* instance = nullptr;
    return instance;
}

bool failed(const engine::ValueMap& reply) {
    return PartsBaseReader::getDataInt(reply, "status") != 0;
}

// Gives null for a missing key and for a value of another type alike. The pointer leads into the
// caller's map, so it holds only as long as the reply does.
const engine::ValueMap* findMap(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it != map.end() && it->second.getType() == engine::Value::Type::MAP ? &it->second.asValueMap()
                                                                               : nullptr;
}

bool has(const engine::ValueMap& map, const char* key) {
    return map.find(key) != map.end();
}

} // namespace

// Defines the tag and the instance handling of one class. destroyInstance releases the object and
// empties the slot, so the next getInstance starts with a new object and default fields, while
// peekInstance gives null until then.
#define WAREHOUSE_SINGLETON(Class)                                                                           \
    const std::string& Class::RequestTag = reqpath::Class::RequestTag;                                       \
    Class* Class::getInstance() {                                                                            \
        if (!slot<Class>()) slot<Class>() = new Class();                                                     \
        return slot<Class>();                                                                                \
    }                                                                                                        \
    Class* Class::peekInstance() {                                                                           \
        return slot<Class>();                                                                                \
    }                                                                                                        \
    void Class::destroyInstance() {                                                                          \
        if (slot<Class>()) slot<Class>()->release();                                                         \
        slot<Class>() = nullptr;                                                                             \
    }

WAREHOUSE_SINGLETON(ConfigWarehouseExpand)
WAREHOUSE_SINGLETON(ConfigWarehouseRename)
WAREHOUSE_SINGLETON(ConfigWarehousePutIn)
WAREHOUSE_SINGLETON(ConfigWarehouseMove)
WAREHOUSE_SINGLETON(ConfigWarehouseTakeOut)

// --- expand ---

bool ConfigWarehouseExpand::request() {
    return sendTo(RequestTag, false, false);
}

// Balances and box are stored independently: a reply without coins can still add the box, and one
// without a valid box id still updates the coins.
void ConfigWarehouseExpand::setup(const engine::ValueMap& reply) {
    if (failed(reply)) return;
    const engine::ValueMap* result = findMap(reply, "result");
    if (!result || result->empty()) return;
    const engine::ValueMap* user = findMap(*result, "user");
    if (!user) {
        engine::log(engine::LogLevel::Error,
                    "ConfigWarehouseExpand: the reply has no \"user\"; nothing stored");
        return;
    }
    const auto accountId = PlatformUtils::getAccountId<long long>();
    // Balances only when both came: a missing one must not become zero coins.
    if (has(*user, "coin") && has(*user, "fcoin")) {
        // The row is read first and only the id and the two balances are replaced, so whatever
        // else it holds is written back as it was.
        TCoin coin = TCoinDao::selectById(accountId);
        coin.accountId = accountId;
        coin.coin = PartsBaseReader::getDataCount(*user, "coin");
        coin.fCoin = PartsBaseReader::getDataCount(*user, "fcoin");
        TCoinDao::updateEntity(coin);
    } else {
        engine::log(engine::LogLevel::Error, "ConfigWarehouseExpand: the reply lacks \"coin\" or \"fcoin\"");
    }
    const int houseId = PartsBaseReader::getDataInt(*user, "houseId");
    if (houseId <= 0) {
        engine::log(engine::LogLevel::Error, "ConfigWarehouseExpand: the reply names no new box");
        return;
    }
    // The box is built from nothing but the account, the id and the name, since it is new to the
    // player.
    TUserCardWarehouse box;
    box.accountId = accountId;
    box.houseId = houseId;
    box.houseName = PartsBaseReader::getDataStr(*user, "houseName");
    TUserCardWarehouseDao::updateEntity(box);
}

// --- rename ---

bool ConfigWarehouseRename::request(int id, const std::string& name) {
    // Kept until the reply arrives: setup finds the box by this id and stores this name, so
    // neither field may change in between.
    houseId = id;
    houseName = name;
    return sendTo(RequestTag, false, false);
}

engine::ValueMap ConfigWarehouseRename::putBack() {
    return {{"houseId", engine::Value(houseId)}, {"houseName", engine::Value(houseName)}};
}

void ConfigWarehouseRename::setup(const engine::ValueMap& reply) {
    if (failed(reply)) return;
    const auto accountId = PlatformUtils::getAccountId<long long>();
    // Only a box already in the table is renamed; an unknown id is logged and adds no row.
    if (!TUserCardWarehouseDao::isById(accountId, houseId)) {
        engine::log(engine::LogLevel::Error, "ConfigWarehouseRename: box %d is not the player's", houseId);
        return;
    }
    TUserCardWarehouse box = TUserCardWarehouseDao::selectById(accountId, houseId);
    box.houseName = houseName;
    TUserCardWarehouseDao::updateEntity(box);
}

// --- the three moves ---

engine::ValueVector ConfigWarehouseListRequest::userCardIds(const std::vector<TUserCard>& cards) {
    // Each id travels as decimal text, in the order of the cards and with duplicates kept. The
    // longest 64-bit value, -9223372036854775808, takes 20 characters and the closing NUL, which
    // fits the 24 bytes.
    engine::ValueVector ids;
    ids.reserve(cards.size());
    for (const TUserCard& card : cards) {
        char text[24];
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(card.userCardId));
        ids.emplace_back(text);
    }
    return ids;
}

// Works by elimination: collect the local cards and box rows the call concerns, strike out each
// one the reply names, then delete the rest. For example, princes 1, 2 and 3 are concerned, and 2
// and 3 have box rows. The reply lists cards 1 and 2 and a box row for 1. Card 3 stays unnamed and
// goes together with its row; card 2 stays but loses its row; card 1 gains one.
void ConfigWarehouseListRequest::setupMoved(const engine::ValueMap& reply,
                                            const std::vector<TUserCard>& moved, bool& anyMove,
                                            const StaleCards& staleCards) {
    if (failed(reply)) return;
    const engine::ValueMap* result = findMap(reply, "result");
    if (!result) return;
    // The two lists weigh differently when absent. Without the card list no table is touched, even
    // if box rows came; with the card list but no row list, each concerned prince loses its box
    // row.
    auto cards = result->find("updateTUserCardList");
    auto rows = result->find("updateTUserCardWarehouseStatusList");
    // The reply stands for every prince of the moved kinds, so a list of the wrong type must not
    // read as "none left": that would delete them all. Such a reply changes no row.
    const bool malformed =
        (cards != result->end() && cards->second.getType() != engine::Value::Type::VECTOR) ||
        (rows != result->end() && rows->second.getType() != engine::Value::Type::VECTOR);
    if (malformed)
        engine::log(engine::LogLevel::Error,
                    "ConfigWarehouse: a card or box list of the reply is not an array; no prince changed");
    if (cards != result->end() && !malformed) {
        // The kinds of the moved princes, each once. std::unique drops only neighbouring repeats,
        // hence the sort before it: 7, 3, 7 becomes 3, 7, 7 and then 3, 7.
        std::vector<std::int64_t> kinds;
        for (const TUserCard& card : moved)
            kinds.push_back(card.cardId);
        std::sort(kinds.begin(), kinds.end());
        kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());

        // Both lists are copied before the first write below, so they show where the princes lay
        // before this reply, and no table iterator is in use while rows are added or deleted.
        std::vector<TUserCard> stale = staleCards(kinds);
        std::vector<TUserCardWarehouseStatus> staleRows;
        auto [first, last] = TUserCardWarehouseStatusDao::selectAll();
        for (auto it = first; it != last; ++it) {
            const std::int64_t id = it->second.userCardId;
            if (std::any_of(stale.begin(), stale.end(),
                            [id](const TUserCard& c) { return c.userCardId == id; }))
                staleRows.push_back(it->second);
        }
        // Strikes an id from either list, as both element types have a userCardId; an id that is
        // not in the list changes nothing.
        auto forget = [](auto& list, std::int64_t id) {
            list.erase(
                std::remove_if(list.begin(), list.end(), [id](const auto& r) { return r.userCardId == id; }),
                list.end());
        };
        for (const engine::Value& v : cards->second.asValueVector()) {
            if (v.getType() != engine::Value::Type::MAP) continue;
            TUserCard card;
            card.setup(v.asValueMap());
            TUserCardDao::updateEntity(card);
            forget(stale, card.userCardId);
        }
        // A row is struck out only when the reply names it, so a prince whose card came without a
        // row still has its old row in staleRows afterwards.
        if (rows != result->end())
            for (const engine::Value& v : rows->second.asValueVector()) {
                if (v.getType() != engine::Value::Type::MAP) continue;
                TUserCardWarehouseStatus row;
                row.setup(v.asValueMap());
                TUserCardWarehouseStatusDao::updateEntity(row);
                forget(staleRows, row.userCardId);
            }
        // What is left was not in the reply's card list, so the card goes along with its box row.
        // The lists joined by a caller can name a prince twice, as when a move has the same box on
        // both sides; the isById checks let the second pass find nothing to delete.
        for (const TUserCard& card : stale) {
            if (TUserCardDao::isById(card.userCardId)) TUserCardDao::deleteEntity(card);
            if (TUserCardWarehouseStatusDao::isById(card.userCardId))
                TUserCardWarehouseStatusDao::deleteEntity(
                    TUserCardWarehouseStatusDao::selectById(card.userCardId));
        }
        // These princes lie in no box any more. Rows of cards deleted just above may still be in
        // this list, so each is looked up again before it is deleted.
        for (const TUserCardWarehouseStatus& row : staleRows)
            if (TUserCardWarehouseStatusDao::isById(row.userCardId))
                TUserCardWarehouseStatusDao::deleteEntity(row);
    }
    // Read outside the list handling, so a malformed list does not hide the flag; without the key
    // anyMove keeps its earlier value.
    if (has(*result, "isAnyMove")) anyMove = PartsBaseReader::getDataBool(*result, "isAnyMove");
}

bool ConfigWarehousePutIn::request(const TUserCardWarehouse& box, const std::vector<TUserCard>& cards) {
    // Copies, because the reply is handled later and needs the box and the kinds of the cards as
    // they were at the request.
    warehouse = box;
    userCardList = cards;
    return sendTo(RequestTag, false, false);
}

engine::ValueMap ConfigWarehousePutIn::putBack() {
    return {{"userCardIds", engine::Value(userCardIds(userCardList))},
            {"houseId", engine::Value(warehouse.houseId)}};
}

void ConfigWarehousePutIn::setup(const engine::ValueMap& reply) {
    // Looks at the princes outside the boxes and those in the target box, the two places a put-in
    // can change. Princes of the same kinds in other boxes are not candidates, so their absence
    // from the reply deletes nothing. The function is called only during setupMoved, so capturing
    // this is enough.
    setupMoved(reply, userCardList, anyMove, [this](const std::vector<std::int64_t>& kinds) {
        std::vector<TUserCard> out = TUserCardCustomDao::selectOutOfWarehouseByCardIds(kinds);
        std::vector<TUserCard> inBox = TUserCardCustomDao::selectWarehouseByCardIds(warehouse.houseId, kinds);
        out.insert(out.end(), inBox.begin(), inBox.end());
        return out;
    });
}

bool ConfigWarehouseTakeOut::request(const TUserCardWarehouse& box, const std::vector<TUserCard>& cards) {
    // Here the box is the one the princes leave; putBack sends its id under the same "houseId" key
    // as a put-in.
    warehouse = box;
    userCardList = cards;
    return sendTo(RequestTag, false, false);
}

engine::ValueMap ConfigWarehouseTakeOut::putBack() {
    return {{"userCardIds", engine::Value(userCardIds(userCardList))},
            {"houseId", engine::Value(warehouse.houseId)}};
}

void ConfigWarehouseTakeOut::setup(const engine::ValueMap& reply) {
    // Covers the same two places as a put-in, since the princes cross between them in the other
    // direction.
    setupMoved(reply, userCardList, anyMove, [this](const std::vector<std::int64_t>& kinds) {
        std::vector<TUserCard> out = TUserCardCustomDao::selectOutOfWarehouseByCardIds(kinds);
        std::vector<TUserCard> inBox = TUserCardCustomDao::selectWarehouseByCardIds(warehouse.houseId, kinds);
        out.insert(out.end(), inBox.begin(), inBox.end());
        return out;
    });
}

bool ConfigWarehouseMove::request(int from, const std::vector<TUserCard>& cards, int to) {
    // Both box ids are needed twice, for the body and for finding the princes when the reply
    // comes.
    fromHouseId = from;
    userCardList = cards;
    toHouseId = to;
    return sendTo(RequestTag, false, false);
}

engine::ValueMap ConfigWarehouseMove::putBack() {
    return {{"userCardIds", engine::Value(userCardIds(userCardList))},
            {"fromHouseId", engine::Value(fromHouseId)},
            {"toHouseId", engine::Value(toHouseId)}};
}

void ConfigWarehouseMove::setup(const engine::ValueMap& reply) {
    // A move concerns only its two boxes, so princes outside the warehouse are not candidates and
    // stay even when the reply does not name them.
    setupMoved(reply, userCardList, anyMove, [this](const std::vector<std::int64_t>& kinds) {
        std::vector<TUserCard> out = TUserCardCustomDao::selectWarehouseByCardIds(fromHouseId, kinds);
        std::vector<TUserCard> to = TUserCardCustomDao::selectWarehouseByCardIds(toHouseId, kinds);
        out.insert(out.end(), to.begin(), to.end());
        return out;
    });
}

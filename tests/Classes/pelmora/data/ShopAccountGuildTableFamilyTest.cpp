// Every shop, account and guild table: registration, null records, column names,
// the map round trip, the column kinds (with the account table as the worked table),
// load flags, composite keys and the tables that differ from the pattern.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MBpCrownQoroDao.h"
#include "Classes/pelmora/data/MBpRewardQoroDao.h"
#include "Classes/pelmora/data/MFacilityBonusDao.h"
#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/data/MFacilityLevelDao.h"
#include "Classes/pelmora/data/MFacilityVisitCardDao.h"
#include "Classes/pelmora/data/MGachaCoverDao.h"
#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/data/MGuildOptionDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MPackDao.h"
#include "Classes/pelmora/data/MPaymentAgeLimitDao.h"
#include "Classes/pelmora/data/MPaymentItemDao.h"
#include "Classes/pelmora/data/MPaymentStatusDao.h"
#include "Classes/pelmora/data/MPickupCustomGachaDao.h"
#include "Classes/pelmora/data/MPickupCustomGachaPrinceDao.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/data/MShopItemDao.h"
#include "Classes/pelmora/data/MShopItemUnitConditionDao.h"
#include "Classes/pelmora/data/MShopItemUnitDao.h"
#include "Classes/pelmora/data/MStampCardDao.h"
#include "Classes/pelmora/data/MStampCardDetailDao.h"
#include "Classes/pelmora/data/MTopBackgroundDao.h"
#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"
#include "Classes/pelmora/data/TAccountActivityDao.h"
#include "Classes/pelmora/data/TAccountByAttributeSupportDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TAccountInviteDao.h"
#include "Classes/pelmora/data/TBeginnerLessonDao.h"
#include "Classes/pelmora/data/TBeginnerLessonStatusDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TConversationBookDao.h"
#include "Classes/pelmora/data/TFacilityItemStatusDao.h"
#include "Classes/pelmora/data/TGuildFacility.h"
#include "Classes/pelmora/data/TGuildInviteAwaitingDao.h"
#include "Classes/pelmora/data/TIncentiveStatusDao.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/TPaymentStatusDao.h"
#include "Classes/pelmora/data/TPhotoBackgroundDao.h"
#include "Classes/pelmora/data/TPhotoForegroundDao.h"
#include "Classes/pelmora/data/TPhotoStampDao.h"
#include "Classes/pelmora/data/TSaleBuyCountDao.h"
#include "Classes/pelmora/data/TShopBuyCountDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/UserDataManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"
#include "tests/Classes/pelmora/data/card/CardTableTestSupport.h"

namespace {

using cardtest::Json;
using cardtest::load;

// Checks the shop, account and guild records in two ways: through maps alone, and as rows of JSON
// tables loaded into their daos. allTables() describes each table by a set of plain function
// pointers, and the family tests run one body over that list; the parameterized suites then take
// single cells and single loads, and the last tests cover tables with behaviour of their own. The
// daos keep their rows between calls, so tests clear what they load. Entries without a repository
// have no table operations, and the loops that load rows skip them.
enum class Home { Master, User, None };

// One table (or a record without a table) seen through type-erased operations.
struct Table {
    // Used for more than messages: with "Dao" added it names the dao whose null record is checked,
    // and its first letter tells player tables from master tables in the flag test.
    std::string name;
    // The manager expected to hold the table. None also covers tables that have a dao but are
    // registered with neither manager.
    Home home;
    IGameDataRepository* repo; // null for a record without a table
    // Stated by hand in allTables(), so that a change to a schema has to be made in both places.
    std::size_t columnCount;
    // Plain functions: a std::function per table and operation made this file slow to build.
    std::vector<std::string> (*columns)();
    // Writes out a fresh record. The kinds of the values in that map are how the tests learn the
    // kind of each column.
    engine::ValueMap (*defaults)();
    // Whether the column of that position takes its number from JSON text.
    bool (*readsText)(std::size_t);
    // The map read into a default record and written back.
    engine::ValueMap (*throughRecord)(const engine::ValueMap&);
    // This and the two operations below are null for a record without a table, so repo must be
    // checked before they are called.
    std::size_t (*count)();
    engine::ValueMap (*firstRow)();
    // A record set up from the test's own row writes that row back.
    ::testing::AssertionResult (*keepsRow)(const engine::ValueMap& input);
};

// Names come in schema order, so an index into this list is also the position that readsText
// expects.
template <class R> std::vector<std::string> columnNames() {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < R::schema().size(); ++i)
        names.emplace_back(R::schema().at(i).name);
    return names;
}

// Tries the column out: a default record is given the text "5", and if the column then writes the
// integer 5 it reads text. A plain integer column takes text as 0 and answers false. The answer
// matters for integer columns only, the one kind for which the loading test asks.
template <class R> bool readsText(std::size_t i) {
    R r;
    Json five(cJSON_CreateString("5"));
    R::schema().at(i).fromJson(r, five.get());
    return r.toValueMap().at(R::schema().at(i).name) == engine::Value(5);
}

// Starts from a default record, so whatever the map leaves out comes back at its default.
template <class R> engine::ValueMap throughRecord(const engine::ValueMap& in) {
    R r;
    r.setup(in);
    return r.toValueMap();
}

template <class Dao> Table table(const char* name, Home home, std::size_t columnCount) {
    using R = typename Dao::RecordType;
    // The values follow the order of the members of Table. The lambdas capture nothing, which is
    // what lets them turn into plain function pointers.
    return {name,
            home,
            Dao::getInstance(),
            columnCount,
            columnNames<R>,
            [] { return R{}.toValueMap(); },
            readsText<R>,
            throughRecord<R>,
            [] { return static_cast<std::size_t>(Dao::countAll()); },
            [] {
                // An empty table gives an empty map, since the first iterator is then the end and
                // must not be dereferenced.
                auto [b, e] = Dao::selectAll();
                return b == e ? engine::ValueMap{} : b->second.toValueMap();
            },
            recordvalues::keepsRow<R>};
}

// For a record that has a schema but no dao: the repository and the three table operations stay
// null, while the column and map operations work as for any other entry.
template <class R> Table record(const char* name, std::size_t columnCount) {
    return {name,
            Home::None,
            nullptr,
            columnCount,
            columnNames<R>,
            [] { return R{}.toValueMap(); },
            readsText<R>,
            throughRecord<R>,
            {},
            {},
            {}};
}

// Made afresh each time: a test's end drops every table object.
std::vector<Table> allTables() {
    // The number is the expected count of columns. TAccountActivity, MGachaCover and the two
    // custom gacha tables do have a dao, so they are loaded like the rest although their home is
    // None.
    return {
        table<TAccountDao>("TAccount", Home::User, 35),
        table<TAccountActivityDao>("TAccountActivity", Home::None, 15),
        table<TAccountByAttributeSupportDao>("TAccountByAttributeSupport", Home::User, 6),
        table<TAccountInviteDao>("TAccountInvite", Home::User, 3),
        table<MItemDao>("MItem", Home::Master, 10),
        table<TUserItemDao>("TUserItem", Home::User, 3),
        table<TCoinDao>("TCoin", Home::User, 3),
        table<MStampCardDao>("MStampCard", Home::Master, 8),
        table<MStampCardDetailDao>("MStampCardDetail", Home::Master, 8),
        table<MShopItemUnitDao>("MShopItemUnit", Home::Master, 9),
        table<MShopItemDao>("MShopItem", Home::Master, 5),
        table<MShopItemUnitConditionDao>("MShopItemUnitCondition", Home::Master, 4),
        table<TShopBuyCountDao>("TShopBuyCount", Home::User, 4),
        table<MSaleDao>("MSale", Home::Master, 9),
        table<TSaleBuyCountDao>("TSaleBuyCount", Home::User, 3),
        table<MPaymentItemDao>("MPaymentItem", Home::Master, 15),
        table<MPackDao>("MPack", Home::Master, 8),
        table<MPaymentAgeLimitDao>("MPaymentAgeLimit", Home::Master, 4),
        table<MPaymentStatusDao>("MPaymentStatus", Home::Master, 5),
        table<TPaymentStatusDao>("TPaymentStatus", Home::User, 7),
        table<MGachaDao>("MGacha", Home::Master, 24),
        table<MGachaCoverDao>("MGachaCover", Home::None, 9),
        table<MPickupCustomGachaDao>("MPickupCustomGacha", Home::None, 13),
        table<MPickupCustomGachaPrinceDao>("MPickupCustomGachaPrince", Home::None, 3),
        table<MBpCrownQoroDao>("MBpCrownQoro", Home::Master, 2),
        table<MBpRewardQoroDao>("MBpRewardQoro", Home::Master, 5),
        table<TIncentiveStatusDao>("TIncentiveStatus", Home::User, 4),
        table<MTopBackgroundDao>("MTopBackground", Home::Master, 13),
        table<TPhotoBackgroundDao>("TPhotoBackground", Home::User, 2),
        table<TPhotoForegroundDao>("TPhotoForeground", Home::User, 2),
        table<TPhotoStampDao>("TPhotoStamp", Home::User, 2),
        table<TTutorialDao>("TTutorial", Home::User, 3),
        table<TBeginnerLessonDao>("TBeginnerLesson", Home::User, 2),
        table<TBeginnerLessonStatusDao>("TBeginnerLessonStatus", Home::User, 5),
        table<MGuildOptionDao>("MGuildOption", Home::Master, 6),
        table<TGuildInviteAwaitingDao>("TGuildInviteAwaiting", Home::User, 4),
        table<TConversationBookDao>("TConversationBook", Home::User, 2),
        table<MFacilityDao>("MFacility", Home::Master, 11),
        table<MFacilityLevelDao>("MFacilityLevel", Home::Master, 5),
        table<MFacilityBonusDao>("MFacilityBonus", Home::Master, 5),
        table<MFacilityVisitCardDao>("MFacilityVisitCard", Home::Master, 4),
        table<TFacilityItemStatusDao>("TFacilityItemStatus", Home::User, 3),
        record<TGuildFacility>("TGuildFacility", 4),
    };
}

TEST(ShopAccountGuildTableFamily, EachTableIsRegisteredUnderItsNameWithItsManager) {
    PelmoraGameDataRegistrar::getInstance()->registAll();
    const auto& master = MasterDataManager::getInstance()->repositories();
    const auto& user = UserDataManager::getInstance()->repositories();
    for (const Table& t : allTables()) {
        SCOPED_TRACE(t.name);
        // Both counts are needed: the first finds a column added or dropped, the second finds two
        // columns of one name, which fall together in the map.
        ASSERT_EQ(t.columnCount, t.columns().size());
        ASSERT_EQ(t.columnCount, t.defaults().size()) << "duplicate column name";
        auto inMaster = master.find(t.name);
        auto inUser = user.find(t.name);
        // A match needs the name and the same repository object, and it must occur exactly when
        // the table's home is this manager.
        EXPECT_EQ(t.home == Home::Master, inMaster != master.end() && inMaster->second == t.repo);
        EXPECT_EQ(t.home == Home::User, inUser != user.end() && inUser->second == t.repo);
        // A bare record has no dao, so there is no null record to ask for.
        if (!t.repo) continue;
        const std::optional<bool> nullIsDefault = cardtest::nullRecordIsDefault(t.name + "Dao");
        ASSERT_TRUE(nullIsDefault.has_value());
        EXPECT_TRUE(*nullIsDefault);
    }
    // Not an entry of allTables(), so its registration is checked here by name alone.
    EXPECT_EQ(1u, master.count("MImageBoxQoro"));
}

// A value of each column distinct from its default, in the form the column's kind
// writes it back: numbers as integers, 64-bit numbers as text beyond 2^53, texts as
// text, flags true, and time values (whose default is a date text) as a date.
engine::Value distinctValue(const engine::Value& kind, std::size_t i) {
    switch (kind.getType()) {
    case engine::Value::Type::INTEGER:
        // Distinct within a table, so that two columns exchanged by mistake cannot compare equal.
        return engine::Value(100 + static_cast<int>(i));
    case engine::Value::Type::BOOLEAN:
        return engine::Value(true);
    case engine::Value::Type::STRING:
        // A colon in the default marks a time column, since its default is written as a date and
        // time. The index goes into the seconds from 10 upwards: the largest table here has 35
        // columns, so they end at 44 and remain a valid time of two digits.
        if (kind.asString().find(':') != std::string::npos)
            return engine::Value("2026-01-02 03:04:" + std::to_string(10 + i));
        // Starts at 2^53 + 1 and stays odd for every index, so a 64-bit column that went through a
        // double would not give the same text back.
        return engine::Value(std::to_string(9007199254740993LL + static_cast<long long>(i) * 2));
    default:
        ADD_FAILURE() << "unexpected column kind";
        return engine::Value();
    }
}

// Entry by entry, so that a difference names its column.
void expectSameMap(const engine::ValueMap& expected, const engine::ValueMap& actual) {
    // The loop below looks only at expected names, so the sizes are compared first to catch an
    // entry too many.
    EXPECT_EQ(expected.size(), actual.size());
    for (const auto& [name, value] : expected) {
        auto it = actual.find(name);
        // Leaves this helper alone on a failure; the calling test goes on with its next table.
        ASSERT_NE(actual.end(), it) << name;
        EXPECT_EQ(value, it->second) << name << ": " << value.asString() << " / " << it->second.asString();
    }
}

TEST(ShopAccountGuildTableFamily, EveryRecordReadsBackTheMapItWrites) {
    for (const Table& t : allTables()) {
        SCOPED_TRACE(t.name);
        const std::vector<std::string> names = t.columns();
        const engine::ValueMap defaults = t.defaults();
        // Works on maps only, so the loop needs no repository and includes the record without a
        // table.
        engine::ValueMap full;
        for (std::size_t i = 0; i < names.size(); ++i)
            full[names[i]] = distinctValue(defaults.at(names[i]), i);
        expectSameMap(full, t.throughRecord(full));
        // A map of one column changes that column only.
        engine::ValueMap one{{names.back(), full.at(names.back())}};
        // Starts from the defaults and changes the last column, so a setup that reset or disturbed
        // the other columns would show.
        engine::ValueMap expected = defaults;
        expected[names.back()] = full.at(names.back());
        expectSameMap(expected, t.throughRecord(one));
    }
}

// "meta" in reverse column order plus a name no record has; every cell a distinct
// value in the form the server sends it: numbers of the columns read from text as text,
// other numbers as numbers, 64-bit numbers as text beyond 2^53, time values as date text.
TEST(ShopAccountGuildTableFamily, EveryColumnLoadsUnderItsOwnName) {
    for (const Table& t : allTables()) {
        if (!t.repo) continue;
        SCOPED_TRACE(t.name);
        const std::vector<std::string> names = t.columns();
        const engine::ValueMap defaults = t.defaults();
        Json meta(cJSON_CreateArray()), row(cJSON_CreateArray());
        // A name without a column, placed first with a cell of its own, so that the real cells
        // stand one place further on than their names would suggest if it were simply left out.
        cJSON_AddItemToArray(meta.get(), cJSON_CreateString("noSuchColumn"));
        cJSON_AddItemToArray(row.get(), cJSON_CreateString("ignored"));
        engine::ValueMap expected;
        // Counts down with an unsigned index by testing before lowering it; a table of 35 columns
        // is sent from 34 to 0.
        for (std::size_t i = names.size(); i-- > 0;) {
            engine::Value v = distinctValue(defaults.at(names[i]), i);
            cJSON_AddItemToArray(meta.get(), cJSON_CreateString(names[i].c_str()));
            // Integer columns differ in the cell they accept: one that reads text gets "107", a
            // plain one gets 107, because the plain kind would turn the text into 0. Everything
            // else travels as text.
            if (v.getType() == engine::Value::Type::BOOLEAN)
                cJSON_AddItemToArray(row.get(), cJSON_CreateTrue());
            else if (v.getType() == engine::Value::Type::INTEGER && !t.readsText(i))
                cJSON_AddItemToArray(row.get(), cJSON_CreateNumber(v.asInt()));
            else
                cJSON_AddItemToArray(row.get(), cJSON_CreateString(v.asString().c_str()));
            // Table rows never set the tester flag of a gacha.
            if (t.name == "MGacha" && names[i] == "testerOnly") v = engine::Value(0);
            // Recorded after the cell has been made: testerOnly of MGacha is sent with a value
            // other than 0 and still expected to be 0.
            expected[names[i]] = v;
        }
        Json tableJson(cJSON_CreateObject());
        // Each release() passes the array on to the object that will free it, so tableJson ends up
        // owning the whole tree.
        cJSON_AddItemToObject(tableJson.get(), "meta", meta.release());
        Json records(cJSON_CreateArray());
        cJSON_AddItemToArray(records.get(), row.release());
        cJSON_AddItemToObject(tableJson.get(), "records", records.release());

        t.repo->resetEntities(tableJson.get(), false, false);
        // Stops before the row is read if the load did not give exactly one.
        ASSERT_EQ(1u, t.count());
        const engine::ValueMap stored = t.firstRow();
        expectSameMap(expected, stored);
        EXPECT_TRUE(t.keepsRow(expected));
        // A null table with both flags off empties the repository, and the count after it proves
        // so.
        t.repo->resetEntities(nullptr, false, false);
        EXPECT_EQ(0u, t.count());
    }
}

// A table of one row whose first column holds the value.
std::string firstColumnTable(const Table& t, int value) {
    // For TUserItem, whose key starts with its first column, the value 2 gives a table of one
    // short row; the cells left out stay at their defaults.
    return R"({"meta": [")" + t.columns()[0] + R"("], "records": [[)" + std::to_string(value) + "]]}";
}

TEST(ShopAccountGuildTableFamily, PlayerTablesIgnoreTheFlagsAndMasterTablesHonourThem) {
    for (const Table& t : allTables()) {
        if (!t.repo) continue;
        SCOPED_TRACE(t.name);
        // Key 1 is loaded afresh for each setting, then key 2 comes in under the flags.
        for (auto [update, del] : {std::pair{true, false}, std::pair{false, true}}) {
            Json base = cardtest::parse(firstColumnTable(t, 1));
            t.repo->resetEntities(base.get(), false, false);
            Json next = cardtest::parse(firstColumnTable(t, 2));
            t.repo->resetEntities(next.get(), update, del);
            // Decided by the first letter rather than by home, because TAccountActivity is a
            // player table although it is registered with neither manager.
            const bool player = t.name[0] == 'T';
            if (player) {
                ASSERT_EQ(1u, t.count());
            } else {
                // an update adds key 2 beside key 1; a removal of key 2 leaves key 1
                ASSERT_EQ(update ? 2u : 1u, t.count());
            }
            // Taken as text because the first column may be a 64-bit key, written as text, or an
            // int, written as a number.
            const std::string first = t.firstRow().at(t.columns()[0]).asString();
            // Rows come in key order, so a master table shows key 1 first after the update as well
            // as after the removal, while a player table holds key 2 alone.
            EXPECT_EQ(player ? "2" : "1", first);
        }
        t.repo->resetEntities(nullptr, false, false);
    }
}

// ---- the column kinds, one cell at a time. TAccount holds the long, integer,
// integer-from-text and text kinds; MGachaCover the flag, MFacility the time value.
struct CellCase {
    // MGachaCover and MFacility are recognised by name; loadOneCell takes any other value as
    // TAccount.
    const char* table;
    // May be the key column itself, in which case the row consists of that cell alone.
    const char* column;
    const char* cell; // JSON; "" leaves the cell out of a short row
    // Compared with what toValueMap writes, so a 64-bit column is given as text and a time column
    // as a local date and time.
    engine::Value expected;
};

// Builds a table of one row, loads it into the dao of the case, and returns the stored row as a
// map. The table is cleared again, so cases do not see each other's rows.
engine::ValueMap loadOneCell(const CellCase& c) {
    const std::string column = c.column;
    const std::string table = c.table;
    const std::string key = table == "MGachaCover" ? "gachaId"
                            : table == "MFacility" ? "facilityId"
                                                   : "accountId";
    // The key gets 1 unless it is the column under test. The lv cell 42.7 is sent as ["accountId",
    // "lv"] with [1, 42.7], and an accountId cell as ["accountId"] with just that cell.
    const std::string keyCell = column == key ? "" : "1, ";
    const std::string metaHead = column == key ? "" : "\"" + key + "\", ";
    const std::string text =
        R"({"meta": [)" + metaHead + "\"" + column + R"("], "records": [[)" + keyCell + c.cell + "]]}";
    engine::ValueMap stored;
    // The argument is a null pointer that carries the dao's type into the lambda and is not
    // dereferenced; the dao's functions are called on the type.
    auto take = [&](auto dao) {
        using Dao = std::remove_pointer_t<decltype(dao)>;
        load<Dao>(text);
        EXPECT_EQ(1, Dao::countAll()) << text;
        // Reads the row only if there is one. After a failed load the map stays empty, and the
        // count in the calling test stops it there.
        if (Dao::countAll()) stored = Dao::selectAll().first->second.toValueMap();
        cardtest::clear<Dao>();
    };
    if (table == "MGachaCover")
        take(static_cast<MGachaCoverDao*>(nullptr));
    else if (table == "MFacility")
        take(static_cast<MFacilityDao*>(nullptr));
    else
        take(static_cast<TAccountDao*>(nullptr));
    return stored;
}

// Spells the expected date in the layout a time column writes, with leading zeros: 2026, 3, 1, 0,
// 0, 0 becomes "2026-03-01 00:00:00". That is 19 characters and the closing zero, well within the
// buffer.
std::string localText(int year, int month, int day, int h, int m, int s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, h, m, s);
    return buf;
}

class ColumnKind : public ::testing::TestWithParam<CellCase> {};

TEST_P(ColumnKind, ReadsACellAsItsKindSays) {
    const CellCase& c = GetParam();
    const engine::ValueMap stored = loadOneCell(c);
    // An absent column ends the case here, before at() looks it up.
    ASSERT_EQ(1u, stored.count(c.column));
    EXPECT_EQ(c.expected, stored.at(c.column)) << c.table << "." << c.column << " = " << c.cell;
}

// Quoted, 9007199254740993 keeps its last digit; bare, it becomes 9007199254740992, the nearest
// double. The kinds treat one text differently: "42" in lv is 0, while "7" in registerStatus is 7.
// A time column does not take 1700000000 as a time, because it reads text only, and falls to time
// 0. What time 0 looks like depends on the local time zone, so that expectation is formatted
// rather than spelt out.
INSTANTIATE_TEST_SUITE_P(
    Cells, ColumnKind,
    ::testing::Values(
        // long: text keeps every digit, a number passes through a double
        CellCase{"TAccount", "leaderCardId", R"("9007199254740993")", engine::Value("9007199254740993")},
        CellCase{"TAccount", "leaderCardId", "9007199254740993", engine::Value("9007199254740992")},
        CellCase{"TAccount", "leaderCardId", R"("9223372036854775807")",
                 engine::Value("9223372036854775807")},
        CellCase{"TAccount", "leaderCardId", "12.9", engine::Value("12")},
        CellCase{"TAccount", "leaderCardId", R"(" -42x")", engine::Value("-42")},
        CellCase{"TAccount", "leaderCardId", "true", engine::Value("0")},
        CellCase{"TAccount", "leaderCardId", "null", engine::Value("0")},
        CellCase{"TAccount", "accountId", R"("4294967296")", engine::Value("4294967296")},
        // integer: a number truncated, true 1, text and false 0
        CellCase{"TAccount", "lv", "42.7", engine::Value(42)},
        CellCase{"TAccount", "lv", "true", engine::Value(1)},
        CellCase{"TAccount", "lv", "false", engine::Value(0)},
        CellCase{"TAccount", "lv", R"("42")", engine::Value(0)},
        CellCase{"TAccount", "lv", "null", engine::Value(0)},
        CellCase{"TAccount", "gold", "1e12", engine::Value(2147483647)},
        // integer from text: as atoi; a number is taken by its value
        CellCase{"TAccount", "registerStatus", R"("7")", engine::Value(7)},
        CellCase{"TAccount", "registerStatus", R"(" 12ab")", engine::Value(12)},
        CellCase{"TAccount", "registerStatus", R"("")", engine::Value(0)},
        CellCase{"TAccount", "registerStatus", R"("x")", engine::Value(0)},
        CellCase{"TAccount", "registerStatus", "6", engine::Value(6)},
        CellCase{"TAccount", "orbReceivePush", R"("-3")", engine::Value(-3)},
        // text: copied as sent; anything else is empty
        CellCase{"TAccount", "nickname", R"("a\"b,c")", engine::Value("a\"b,c")},
        CellCase{"TAccount", "nickname", "12", engine::Value("")},
        CellCase{"TAccount", "birthYearMonth", R"("199001")", engine::Value("199001")},
        // flag: only JSON true
        CellCase{"MGachaCover", "princeOrderReverseFlg", "true", engine::Value(true)},
        CellCase{"MGachaCover", "princeOrderReverseFlg", "false", engine::Value(false)},
        CellCase{"MGachaCover", "princeOrderReverseFlg", "1", engine::Value(false)},
        CellCase{"MGachaCover", "princeOrderReverseFlg", R"("1")", engine::Value(false)},
        CellCase{"MGachaCover", "princeOrderReverseFlg", "null", engine::Value(false)},
        // time value: local-time text; a date alone is midnight; not text is 0
        CellCase{"MFacility", "effectStartDate", R"("2026-03-01 12:34:56")",
                 engine::Value(localText(2026, 3, 1, 12, 34, 56))},
        CellCase{"MFacility", "effectStartDate", R"("2026-03-01")",
                 engine::Value(localText(2026, 3, 1, 0, 0, 0))},
        CellCase{"MFacility", "investEndDate", "1700000000",
                 engine::Value(DateUtil::format("%Y-%m-%d %H:%M:%S", 0))},
        CellCase{"MFacility", "investEndDate", "null",
                 engine::Value(DateUtil::format("%Y-%m-%d %H:%M:%S", 0))}));

// ---- table loads, against the account table
std::string accountIds() {
    // Gives "id:nickname" for each row in key order, so "5:" is an account without a name, and an
    // empty table gives an empty string.
    std::string out;
    auto [it, end] = TAccountDao::selectAll();
    for (; it != end; ++it)
        out += (out.empty() ? "" : " ") + std::to_string(it->second.accountId) + ":" + it->second.nickname;
    return out;
}

struct LoadCase {
    // Printed with a failed comparison, to tell the cases apart.
    const char* what;
    const char* table; // JSON
    bool update;
    const char* rows; // accountIds() after the load over the row "1:old"
};

class AccountLoad : public ::testing::TestWithParam<LoadCase> {};

// Loads the row "1:old" first, so a case also shows whether that row went. The removal flag stays
// false in all cases.
TEST_P(AccountLoad, GivesTheRows) {
    const LoadCase& c = GetParam();
    load<TAccountDao>(R"({"meta": ["accountId", "nickname"], "records": [[1, "old"]]})");
    load<TAccountDao>(c.table, c.update, false);
    EXPECT_EQ(c.rows, accountIds()) << c.what;
    cardtest::clear<TAccountDao>();
}

// Of two rows with key 5 the first stays, even with the update flag, since a player table is
// loaded whole either way. With no names in the meta both rows keep the default key 0 and so
// become one, "0:". A record that is the number 3 still makes a row at key 0, followed by the
// proper row 4. Where the JSON repeats "meta" and "records", the later pair is used, giving "8:m".
INSTANTIATE_TEST_SUITE_P(
    Loads, AccountLoad,
    ::testing::Values(
        LoadCase{"duplicate key, full load",
                 R"({"meta": ["accountId", "nickname"], "records": [[5, "a"], [5, "b"]]})", false, "5:a"},
        LoadCase{"duplicate key, update load of a player table",
                 R"({"meta": ["accountId", "nickname"], "records": [[5, "a"], [5, "b"]]})", true, "5:a"},
        LoadCase{"short row", R"({"meta": ["accountId", "nickname", "lv"], "records": [[5]]})", false, "5:"},
        LoadCase{"long row", R"({"meta": ["accountId"], "records": [[5, "x", 3]]})", false, "5:"},
        LoadCase{"null cells", R"({"meta": ["accountId", "nickname"], "records": [[null, null]]})", false,
                 "0:"},
        LoadCase{"unknown meta name", R"({"meta": ["who", "accountId"], "records": [["x", 6]]})", false,
                 "6:"},
        LoadCase{"meta without names", R"({"meta": [], "records": [[1], [2]]})", false, "0:"},
        LoadCase{"no records", R"({"meta": ["accountId"]})", false, ""},
        LoadCase{"no meta", R"({"records": [[1]]})", false, ""},
        LoadCase{"row that is not a list: a row at its defaults",
                 R"({"meta": ["accountId"], "records": [3, [4]]})", false, "0: 4:"},
        LoadCase{"last meta and records win",
                 R"({"meta": ["nickname"], "records": [["n"]], "meta": ["accountId", "nickname"],
                     "records": [[8, "m"]]})",
                 false, "8:m"}));

TEST(ShopAccountGuildTableFamily, AccountWritesItsLongColumnsAsTextAndLogsAMissOnly) {
    const engine::ValueMap defaults = TAccount{}.toValueMap();
    // These columns are 64-bit and write "0" as text. The loop holds each other column to the
    // number 0 or an empty text, so a column that changes its width fails until this set is
    // adjusted.
    const std::set<std::string> longs = {"accountId",         "leaderUserCardId", "leaderCardId",
                                         "profileUserCardId", "profileCardId",    "exp",
                                         "titlePoint"};
    for (const auto& [name, value] : defaults) {
        SCOPED_TRACE(name);
        if (longs.count(name))
            EXPECT_EQ(engine::Value("0"), value);
        else if (value.getType() != engine::Value::Type::STRING)
            EXPECT_EQ(engine::Value(0), value);
        else
            EXPECT_EQ(engine::Value(""), value);
    }

    std::vector<std::string> lines;
    // Kept so that the level can be put back once the log lines have been gathered.
    const engine::LogLevel level = engine::getLogLevel();
    engine::setLogLevel(engine::LogLevel::Debug);
    // Keeps only lines about a null record. The sink refers to the local list, so it has to be
    // removed before the list goes out of scope.
    const int sink = engine::addLogSink([&](engine::LogLevel, const std::string& line) {
        if (line.find("NullObject") != std::string::npos) lines.push_back(line);
    });
    load<TAccountDao>(R"({"meta": ["accountId", "stamina", "gold"], "records": [["42", 5, 9]]})");
    // Asking whether a row exists writes no such line; the look-up of the same key on the next
    // line does.
    EXPECT_FALSE(TAccountDao::isById(7));
    EXPECT_EQ(0, TAccountDao::selectById(7).accountId);
    // A miss in this table leaves no line either, as the list compared below has none from it.
    EXPECT_FALSE(TUserItemDao::isById(7, 1));
    EXPECT_EQ(0, TUserItemDao::selectById(7, 1).num);
    // The signed-in player's row is the one of the platform's account id, never another row.
    PlatformUtils::set64AccoutId(""); // not known yet
    EXPECT_EQ(0, TMyAccountDao::selectMyTAccount().accountId);
    PlatformUtils::set64AccoutId("43");
    EXPECT_EQ(0, TMyAccountDao::selectMyTAccount().accountId) << "the table holds another player's row";
    PlatformUtils::set64AccoutId("42");
    // The platform's id now names the stored row, so the look-up succeeds and adds no line.
    EXPECT_EQ(5, TMyAccountDao::selectMyTAccount().stamina);

    engine::removeLogSink(sink);
    engine::setLogLevel(level);
    // Three lines in order: the direct look-up of 7, then the two look-ups of the signed-in player
    // that missed. The parentheses around the list keep its commas from being taken as further
    // macro arguments.
    EXPECT_EQ((std::vector<std::string>{"TAccountDao::selectById NullObject accountId = 7",
                                        "TAccountDao::selectById NullObject accountId = 0",
                                        "TAccountDao::selectById NullObject accountId = 43"}),
              lines);

    // A reply map of the stamina columns changes those two only.
    TAccount row = TMyAccountDao::selectMyTAccount();
    // row is a copy; the table changes at updateEntity below. Setting up from a map touches only
    // the names in it, which is why gold is still 9 afterwards.
    row.setup(engine::ValueMap{{"stamina", engine::Value(8)},
                               {"lastStaminaUpdDate", engine::Value("2026-01-01 00:00:00")}});
    TAccountDao::updateEntity(row);
    const TAccount& stored = TAccountDao::selectById(42);
    EXPECT_EQ(8, stored.stamina);
    EXPECT_EQ("2026-01-01 00:00:00", stored.lastStaminaUpdDate);
    EXPECT_EQ(9, stored.gold);
    cardtest::clear<TAccountDao>();
}

// A reply's activity counters are quantities as the account's own columns are: a negative
// one from a reply must never reach the account row.
TEST(ShopAccountGuildTableFamily, ActivityCountersAreQuantitiesAsTheAccountsAre) {
    // Each counter is sent as -5 by both routes a reply can take, as a map and as a JSON object,
    // and has to come out as zero from each.
    for (const char* name :
         {"exp", "gold", "freeGachaPoint", "titlePoint", "stamina", "staminaLimit", "orb"}) {
        SCOPED_TRACE(name);
        engine::ValueMap sent{{name, engine::Value(-5)}};
        TAccountActivity fromMap;
        fromMap.setup(sent);
        // Taken from a fresh record, so the comparison fits whether the column writes its zero as
        // a number or as text.
        const engine::Value zero = TAccountActivity().toValueMap().at(name);
        EXPECT_EQ(fromMap.toValueMap().at(name), zero);

        const std::string json = std::string("{\"") + name + "\":-5}";
        cJSON* object = cJSON_Parse(json.c_str());
        TAccountActivity fromJson;
        fromJson.setup(object);
        // The object is freed before the record is read, so the record has to hold its values by
        // itself.
        cJSON_Delete(object);
        EXPECT_EQ(fromJson.toValueMap().at(name), zero);
    }
}

// ---- keys: order and composite keys
template <class Dao, class Part> std::string keysOf(Part part) {
    // The caller's function says how a row is written, which lets a test show a key or any other
    // member; the rows follow the order of selectAll.
    std::string out;
    auto [it, end] = Dao::selectAll();
    for (; it != end; ++it)
        out += (out.empty() ? "" : " ") + part(it->second);
    return out;
}

TEST(ShopAccountGuildTableFamily, CompositeKeysCompareInTheirOrder) {
    load<TUserItemDao>(
        R"({"meta": ["accountId", "itemId", "num"], "records": [[7, 1001, 3], [7, 1001, 4]]})");
    // Both rows have the key 7/1001, and the first one's count of 3 is kept.
    EXPECT_EQ(3, TUserItemDao::selectById(7, 1001).num);
    // The same two numbers in the other order are a different key.
    EXPECT_FALSE(TUserItemDao::isById(1001, 7));
    EXPECT_EQ(1, TUserItemDao::countAll());
    cardtest::clear<TUserItemDao>();

    MGachaCover cover;
    // Written one by one in an order that is not the key order, and through one record used again
    // each time, so the four rows found below must be separate copies.
    for (auto [gacha, sort] : {std::pair{20, 1}, std::pair{10, 3}, std::pair{10, 1}, std::pair{9, 7}}) {
        cover.gachaId = gacha;
        cover.sortNo = sort;
        MGachaCoverDao::updateEntity(cover);
    }
    EXPECT_EQ("9/7 10/1 10/3 20/1", (keysOf<MGachaCoverDao>([](const MGachaCover& c) {
                  return std::to_string(c.gachaId) + "/" + std::to_string(c.sortNo);
              })));
    // Gacha 10 has sorts 1 and 3 only. The miss is recognised by the address of the null record.
    EXPECT_EQ(&MGachaCoverDao::NullObject, &MGachaCoverDao::selectById(10, 2));
    cardtest::clear<MGachaCoverDao>();

    // A level with a reward on one track only.
    load<MBpRewardQoroDao>(R"({"meta": ["lv", "type", "objectType", "objectId", "amount"],
        "records": [[2, 2, "2", "9007199254740993", 5], [1, 2, null, 1, 1], [2, 1, "1", 3, 1], [1, 1, "2", 4, 2]]})");
    EXPECT_EQ("1/1 1/2 2/1 2/2", (keysOf<MBpRewardQoroDao>([](const MBpRewardQoro& r) {
                  return std::to_string(r.lv) + "/" + std::to_string(r.type);
              })));
    // The type was sent as null and reads as the enum's zero value.
    EXPECT_EQ(GameObjectType{}, MBpRewardQoroDao::selectById(1, 2).objectType);
    EXPECT_EQ(engine::Value("9007199254740993"),
              MBpRewardQoroDao::selectById(2, 2).toValueMap().at("objectId"));
    // A removal goes by the whole key: 1/1 is taken out, 1/2 with the same level stays, and 3/1,
    // which was not stored, is not added.
    load<MBpRewardQoroDao>(R"({"meta": ["lv", "type"], "records": [[1, 1], [3, 1]]})", false, true);
    EXPECT_TRUE(MBpRewardQoroDao::isById(1, 2));
    EXPECT_FALSE(MBpRewardQoroDao::isById(1, 1));
    EXPECT_EQ(&MBpRewardQoroDao::NullObject, &MBpRewardQoroDao::selectById(3, 1));
    cardtest::clear<MBpRewardQoroDao>();

    load<TIncentiveStatusDao>(R"({"meta": ["incentiveId", "incentiveSeq", "accountId", "incentiveStatus"],
        "records": [[5, 2, "9", 1], [5, 1, "10", 1], [4, 9, "9", 1]]})");
    // The sequence decides before the account: 5/1 of account 10 stands ahead of 5/2 of account 9.
    EXPECT_EQ("4/9/9 5/1/10 5/2/9", (keysOf<TIncentiveStatusDao>([](const TIncentiveStatus& r) {
                  return std::to_string(r.incentiveId) + "/" + std::to_string(r.incentiveSeq) + "/" +
                         std::to_string(r.accountId);
              })));
    EXPECT_FALSE(TIncentiveStatusDao::isById(5, 2, 10));
    cardtest::clear<TIncentiveStatusDao>();

    load<MFacilityBonusDao>(R"({"meta": ["facilityId", "facilityLevel", "bonusType", "bonusParam1"],
        "records": [[1, 2, "3", 30], [1, 2, "1", 10]]})");
    // The two rows differ only in their bonus type, sent as the texts "3" and "1", so the type has
    // to be read from text to keep them apart. Look-ups by the enum then find 10 for type 1 and 30
    // for type 3.
    EXPECT_EQ(10, MFacilityBonusDao::selectById(1, 2, FACILITY_BONUS_ITEM_INTERVAL).bonusParam1);
    EXPECT_EQ(30, MFacilityBonusDao::selectById(1, 2, FACILITY_BONUS_SIDE_STORY).bonusParam1);
    cardtest::clear<MFacilityBonusDao>();

    // Account first, then the slot's type; an absent slot is the null row.
    load<TAccountByAttributeSupportDao>(R"({"meta": ["accountId", "attributeSupportType", "userCardId"],
        "records": [["20", "0", 1], ["10", "6", 2], ["10", "1", 3], ["4294967296", "0", 4]]})");
    // 4294967296 is 2^32. An account cut to 32 bits would become 0 and come first instead of last.
    EXPECT_EQ("10/1 10/6 20/0 4294967296/0",
              (keysOf<TAccountByAttributeSupportDao>([](const TAccountByAttributeSupport& r) {
                  return std::to_string(r.accountId) + "/" + std::to_string(r.attributeSupportType);
              })));
    EXPECT_EQ(3,
              TAccountByAttributeSupportDao::selectById(10, static_cast<AttributeSupportType>(1)).userCardId);
    const TAccountByAttributeSupport& absent =
        TAccountByAttributeSupportDao::selectById(10, static_cast<AttributeSupportType>(2));
    EXPECT_EQ(&TAccountByAttributeSupportDao::NullObject, &absent);
    // The null row has account 0, but its slot type is also 0, a value that stored rows use, so
    // the type alone does not tell a miss.
    EXPECT_EQ(0, absent.accountId);
    EXPECT_EQ(0, static_cast<int>(absent.attributeSupportType));
    cardtest::clear<TAccountByAttributeSupportDao>();
}

// ---- the tables that differ from the pattern
TEST(ShopAccountGuildTableFamily, PaymentItemLoadsHonourTheirFlags) {
    const char* base =
        R"({"meta": ["paymentItemId", "productId", "amount"], "records": [[101, "old", 980]]})";
    // Sends one price as text and the other as a number, and names one stored product and one new
    // one.
    const char* listed =
        R"({"meta": ["paymentItemId", "productId", "amount"], "records": [[101, "new", "980"], [102, "b", 60]]})";
    // Shows key and product together, so that a replaced row can be told from one left as it was.
    auto products = [] {
        return keysOf<MPaymentItemDao>(
            [](const MPaymentItem& r) { return std::to_string(r.paymentItemId) + ":" + r.productId; });
    };
    // A removal takes the listed products out (and adds none of them).
    load<MPaymentItemDao>(base);
    load<MPaymentItemDao>(listed, false, true);
    // 101 is removed because its key is listed, whatever product name the load gives it, and 102
    // is not added, so the table is empty.
    EXPECT_EQ("", products());
    // An update overwrites and adds.
    load<MPaymentItemDao>(base);
    load<MPaymentItemDao>(listed, true, false);
    EXPECT_EQ("101:new 102:b", products());
    EXPECT_EQ(980, MPaymentItemDao::selectById(101).amount);
    // The price is a 64-bit column, so the map writes it as text although the member compares as a
    // number.
    EXPECT_EQ(engine::Value("980"), MPaymentItemDao::selectById(101).toValueMap().at("amount"));
    // A removal of an absent key changes nothing.
    load<MPaymentItemDao>(R"({"meta": ["paymentItemId"], "records": [[7]]})", false, true);
    EXPECT_EQ("101:new 102:b", products());

    // The offer members ride along with updateEntity and stay out of the map.
    MPaymentItem offer = MPaymentItemDao::selectById(102);
    // title and limitBuy are members without a column. They are stored because updateEntity takes
    // the record itself, and the map still has its 15 columns.
    offer.title = "month card";
    offer.limitBuy = 3;
    MPaymentItemDao::updateEntity(offer);
    EXPECT_EQ("month card", MPaymentItemDao::selectById(102).title);
    EXPECT_EQ(3, MPaymentItemDao::selectById(102).limitBuy);
    EXPECT_EQ(15u, offer.toValueMap().size());
    EXPECT_EQ(0u, offer.toValueMap().count("title"));
    // A map without "platformType" leaves it as it was.
    offer.platformType = 22;
    // A map without the column must not reset it: 22 stays while num is set.
    offer.setup(engine::ValueMap{{"num", engine::Value(60)}});
    EXPECT_EQ(22, offer.platformType);
    cardtest::clear<MPaymentItemDao>();
}

TEST(ShopAccountGuildTableFamily, GachaTesterFlagComesFromValueMapsOnly) {
    load<MGachaDao>(R"({"meta": ["gachaId", "testerOnly", "eventPopStartDate", "eventPopEndDate", "themeId",
        "showPercentageFlg"], "records": [["9007199254740993", "1", "a", "b", "t", "1"]]})");
    const MGacha& row = MGachaDao::selectById(9007199254740993LL);
    // The load sent "1" for this column, and the row still holds 0; the other columns of the same
    // row were read.
    EXPECT_EQ(0, row.testerOnly);
    EXPECT_EQ("a", row.eventPopStartDate);
    EXPECT_EQ("b", row.eventPopEndDate);
    EXPECT_EQ("t", row.themeId);
    EXPECT_EQ(1, row.showPercentageFlg);

    // Works on a copy, so the stored row keeps 0 until updateEntity replaces it.
    MGacha tester = row;
    tester.setup(engine::ValueMap{{"testerOnly", engine::Value(1)}});
    EXPECT_EQ(engine::Value(1), tester.toValueMap().at("testerOnly"));
    MGachaDao::updateEntity(tester);
    EXPECT_EQ(1, MGachaDao::selectById(9007199254740993LL).testerOnly);
    // A master update of that row sets it back to 0.
    load<MGachaDao>(R"({"meta": ["gachaId", "testerOnly"], "records": [["9007199254740993", "1"]]})", true,
                    false);
    EXPECT_EQ(0, MGachaDao::selectById(9007199254740993LL).testerOnly);
    // A JSON object (a reply's row) carries it, as decimal text.
    cJSON* object = cJSON_Parse(R"({"gachaId": 5, "testerOnly": "1"})");
    MGacha fromObject;
    // Setting up from a single JSON object follows another path than a table row, and here the
    // column is read.
    fromObject.setup(object);
    cJSON_Delete(object);
    EXPECT_EQ(1, fromObject.testerOnly);
    cardtest::clear<MGachaDao>();
}

TEST(ShopAccountGuildTableFamily, PaymentStatusEmptiesOnRequest) {
    // Emptying a table that may already be empty must be harmless, so the test starts with it.
    TPaymentStatusDao::deleteAllEntity();
    EXPECT_EQ(0, TPaymentStatusDao::countAll());
    load<TPaymentStatusDao>(R"({"meta": ["accountId", "platformType", "status"],
        "records": [[8, "2", "1"], [7, "3", "1"], [7, "2", "4"], [7, "2", "5"]]})");
    EXPECT_EQ("7/2 7/3 8/2", (keysOf<TPaymentStatusDao>([](const TPaymentStatus& r) {
                  return std::to_string(r.accountId) + "/" + std::to_string(r.platformType);
              })));
    // Look-ups need the enum as the second part of the key; this spares a cast in each call.
    const auto platform = [](int p) { return static_cast<PurchasePlatformType>(p); };
    // Of the two rows with key 7/2, with status 4 and 5, the first is kept.
    EXPECT_EQ(4, TPaymentStatusDao::selectById(7, platform(2)).status);
    EXPECT_FALSE(TPaymentStatusDao::isById(7, platform(4)));
    TPaymentStatusDao::deleteAllEntity();
    EXPECT_EQ(0, TPaymentStatusDao::countAll());
    // Deleting takes the keys too: a look-up of a row present a moment ago no longer finds it.
    EXPECT_FALSE(TPaymentStatusDao::isById(7, platform(2)));
}

// Two rows of one key in one load, under each set of flags: a master table keeps the
// first on a full load and the last on an update; the payment status keeps exactly the
// rows of the load, the first of a key, whatever the flags.
TEST(ShopAccountGuildTableFamily, TwoRowsOfOneKeyInOneLoad) {
    struct Case {
        bool update, del;
        const char* bgm;
        std::int64_t visitCard;
    };
    // The expected values are the first row's for a full load and the second row's for an update.
    // The two tables have a single-part and a three-part key, so the rule is seen with both.
    const Case cases[] = {{false, false, "first", 100}, {true, false, "second", 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.update ? "update" : "full");
        load<MTopBackgroundDao>(
            R"({"meta": ["topBackgroundId", "bgm"], "records": [[1, "first"], [1, "second"]]})", c.update,
            c.del);
        EXPECT_EQ(c.bgm, std::string(MTopBackgroundDao::selectById(1).bgm));
        cardtest::clear<MTopBackgroundDao>();

        load<MFacilityVisitCardDao>(R"({"meta": ["facilityId", "facilityLevel", "seq", "cardId"],
            "records": [[1, 2, 3, "100"], [1, 2, 3, "200"]]})",
                                    c.update, c.del);
        EXPECT_EQ(c.visitCard, MFacilityVisitCardDao::selectById(1, 2, 3).cardId);
        cardtest::clear<MFacilityVisitCardDao>();
    }
    for (auto [update, del] : {std::pair{false, false}, std::pair{true, false}, std::pair{false, true}}) {
        SCOPED_TRACE(std::to_string(update) + std::to_string(del));
        // Puts in a row that the next load does not mention. It must be gone under each setting,
        // the removal included.
        load<TPaymentStatusDao>(
            R"({"meta": ["accountId", "platformType", "status"], "records": [[9, "1", "1"]]})");
        load<TPaymentStatusDao>(R"({"meta": ["accountId", "platformType", "status"],
            "records": [[7, "2", "4"], [7, "2", "5"], [8, "3", "1"]]})",
                                update, del);
        EXPECT_EQ("7/2 8/3", (keysOf<TPaymentStatusDao>([](const TPaymentStatus& r) {
                      return std::to_string(r.accountId) + "/" + std::to_string(r.platformType);
                  })));
        // The first of the two 7/2 rows wins in all three rounds, unlike the master tables above,
        // where an update keeps the last.
        EXPECT_EQ(4, TPaymentStatusDao::selectById(7, static_cast<PurchasePlatformType>(2)).status);
        TPaymentStatusDao::deleteAllEntity();
    }
}

TEST(ShopAccountGuildTableFamily, ShopBuyCountOfANeverBoughtUnitHasNoAccount) {
    load<TShopBuyCountDao>(
        R"({"meta": ["accountId", "shopItemUnitId", "buyCount"], "records": [[7, 1, 2]]})");
    // The account 0 of the null record is what marks a unit never bought: here the account is
    // known and the unit is not. The next check is the other way round, with a known unit and an
    // unknown account.
    EXPECT_EQ(0, TShopBuyCountDao::selectById(7, 2).accountId);
    EXPECT_EQ(0, TShopBuyCountDao::selectById(8, 1).buyCount);
    EXPECT_EQ(2, TShopBuyCountDao::selectById(7, 1).buyCount);
    cardtest::clear<TShopBuyCountDao>();
}

TEST(ShopAccountGuildTableFamily, TutorialRowsWrittenBetweenLoadsGoWithTheNextLoad) {
    TTutorial written;
    written.accountId = 7;
    written.tutorialId = 30;
    written.tutorialStatus = 1;
    // Adds a row that no load has brought, as a step finished between two replies would be.
    TTutorialDao::updateEntity(written);
    load<TTutorialDao>(R"({"meta": ["accountId", "tutorialId", "tutorialStatus"], "records": [[7, 2, "1"]]})",
                       true, false);
    // The load asks for an update, yet the row written by hand is gone, because player tables are
    // replaced whole. Anything written this way lasts until the next load at most.
    EXPECT_FALSE(TTutorialDao::isById(7, 30));
    EXPECT_EQ(1, TTutorialDao::selectById(7, 2).tutorialStatus);
    cardtest::clear<TTutorialDao>();
}

TEST(ShopAccountGuildTableFamily, GuildFacilityKeepsWhatAMapLeavesOut) {
    TGuildFacility f;
    f.setup(engine::ValueMap{{"facilityId", engine::Value(3)}, {"investPoint", engine::Value(50)}});
    // The second map has one column, so the id and the points must still be those of the first.
    f.setup(engine::ValueMap{{"facilityLevel", engine::Value(2)}});
    EXPECT_EQ(3, f.facilityId);
    EXPECT_EQ(2, f.facilityLevel);
    EXPECT_EQ(50, f.investPoint);
    // The JSON object also has a name the record lacks, which must be ignored.
    Json object = cardtest::parse(R"({"guildId": 9, "other": 1})");
    f.setup(object.get());
    EXPECT_EQ(9, f.guildId);
}

// The shop's kind columns come as text and are read from it ("12abc" is 12); its counts and
// prices are JSON numbers. A kind read as a number would come out 0.
TEST(ShopAccountGuildTableFamily, TheShopsKindColumnsAreReadFromTextItsCountsFromNumbers) {
    // The pointer frees its JSON through cJSON_Delete. As a temporary it lasts until the end of
    // the whole statement, so the object is alive for all of setup().
    auto parsed = [](const char* json) {
        return std::unique_ptr<cJSON, decltype(&cJSON_Delete)>(cJSON_Parse(json), cJSON_Delete);
    };
    MShopItemUnit unit;
    // One object mixes both kinds: showType and paymentCoinType as text, coin and sortNo as
    // numbers. "12abc" is read up to the first character that is not a digit.
    unit.setup(parsed(R"({"showType":"12abc","paymentCoinType":"3","coin":250,"sortNo":4})").get());
    EXPECT_EQ(unit.showType, 12);
    EXPECT_EQ(unit.paymentCoinType, 3);
    EXPECT_EQ(unit.coin, 250);
    EXPECT_EQ(unit.sortNo, 4);
    MShopItem item;
    item.setup(parsed(R"({"objectType":"5","num":2})").get());
    EXPECT_EQ(item.objectType, 5);
    EXPECT_EQ(item.num, 2);
    MShopItemUnitCondition condition;
    condition.setup(parsed(R"({"conditionType":"7","conditionParam":"3"})").get());
    EXPECT_EQ(condition.conditionType, 7);
    // A text column although its value looks like a number, so "3" must come back as text.
    EXPECT_EQ(condition.conditionParam.str(), "3");
}

} // namespace

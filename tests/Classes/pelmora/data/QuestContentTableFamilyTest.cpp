// Every quest and content table: registration, null records, column names, load
// flags, cell conversions, key order and the tables that differ from the pattern.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/pelmora/data/MBannerDao.h"
#include "Classes/pelmora/data/MComicPrinceDao.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MLocalPushDao.h"
#include "Classes/pelmora/data/MMessageTemplateDao.h"
#include "Classes/pelmora/data/MSceneBgmDao.h"
#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"
#include "Classes/pelmora/data/UserDataManager.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MDetailAreaChangeDao.h"
#include "Classes/pelmora/data/quest/MDetailMapEffectDao.h"
#include "Classes/pelmora/data/quest/MMonsterDao.h"
#include "Classes/pelmora/data/quest/MMonsterSkill.h"
#include "Classes/pelmora/data/quest/MOpenConditionDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MVignetteEffectDao.h"
#include "Classes/pelmora/data/quest/TAreaEffectStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupCompItemStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/data/quest/TScoremodeRecodeDao.h"
#include "Classes/pelmora/data/quest/TSuddenQuestStatusDao.h"
#include "tests/Classes/pelmora/data/QuestContentTableFamilyTables.h"
#include "tests/Classes/pelmora/data/card/CardTableTestSupport.h"
#include "tests/support/RecordValues.h"

namespace {

using cardtest::Json;
using cardtest::load;

using cardtest::Home;
using cardtest::Table;
using questcontenttest::allTables;

// Feeds small JSON tables to the quest and content daos and compares the rows they store with the
// values sent. The family tests walk allTables(), whose entries carry type-erased operations, so
// one test body serves every table; the remaining tests name a dao and check what is particular to
// it. Rows live in the daos rather than in the test, so a test empties the tables it has loaded
// before it ends, and reads rows held by reference before that. The two tests that go through the
// managers call registAll() first, because the managers find a table by its registered name.
TEST(QuestContentTableFamily, EachTableIsRegisteredUnderItsNameWithItsManager) {
    PelmoraGameDataRegistrar::getInstance()->registAll();
    const auto& master = MasterDataManager::getInstance()->repositories();
    const auto& user = UserDataManager::getInstance()->repositories();
    for (const Table& t : allTables()) {
        SCOPED_TRACE(t.name);
        auto inMaster = master.find(t.name);
        auto inUser = user.find(t.name);
        // Comparing two booleans checks both directions at once: a master table must be found
        // under its name with this very repository, and for any other table that same match must
        // fail. The end test stands first, so a missing name is not dereferenced.
        EXPECT_EQ(t.home == Home::Master, inMaster != master.end() && inMaster->second == t.repo);
        EXPECT_EQ(t.home == Home::User, inUser != user.end() && inUser->second == t.repo);
        // The comparisons above would also accept a different repository under this name, so a
        // table that belongs to neither manager is checked for plain absence.
        if (t.home == Home::None) {
            EXPECT_EQ(master.end(), inMaster);
            EXPECT_EQ(user.end(), inUser);
        }
        // An empty result means no answer for that dao name. The ASSERT below stops the test
        // there, before the optional is read.
        const std::optional<bool> nullIsDefault = cardtest::nullRecordIsDefault(t.name + "Dao");
        ASSERT_TRUE(nullIsDefault.has_value());
        EXPECT_TRUE(*nullIsDefault);
    }
    // This record has no entry with a dao in these tests; it is set up by hand in
    // MonsterRecordsReadTheirKeyAsNumberOrText.
    EXPECT_EQ(0u, master.count("MMonsterSkill"));
}

// Text cells that a column does not keep as they arrive.
const std::map<std::string, std::string>& textOverrides() {
    // Keyed by "Table.column". These two columns hold a time value, so the decimal text used for
    // other text cells would not come back from them; a full date and time does, since it is
    // already in the form the column writes.
    static const std::map<std::string, std::string> m = {
        {"MDateActivationCondition.startDate", "2026-01-02 03:04:05"},
        {"MDateActivationCondition.endDate", "2026-02-03 04:05:06"},
    };
    return m;
}

// "meta" in reverse column order plus a name no record has; every int64 and text
// cell is a decimal text beyond 2^53, every number cell a distinct integer, every
// flag true.
TEST(QuestContentTableFamily, EveryColumnLoadsUnderItsOwnNameAndSurvivesTheMapRoundTrip) {
    for (const Table& t : allTables()) {
        SCOPED_TRACE(t.name);
        std::vector<std::string> names = t.columns();
        // The list states the number of columns by hand, so a column added to or dropped from a
        // schema fails here until the list agrees.
        ASSERT_EQ(t.columnCount, names.size());
        const engine::ValueMap defaults = t.defaults();
        // The defaults are a map, so two columns of one name share an entry and leave it smaller
        // than the list of names.
        ASSERT_EQ(names.size(), defaults.size()) << "duplicate column name";

        Json meta(cJSON_CreateArray()), row(cJSON_CreateArray());
        // The unknown name comes first and has a cell of its own, which moves every real cell one
        // place on. A loader that skipped the name but not its cell would shift all the values by
        // one column.
        cJSON_AddItemToArray(meta.get(), cJSON_CreateString("noSuchColumn"));
        cJSON_AddItemToArray(row.get(), cJSON_CreateString("ignored"));
        engine::ValueMap expected;
        // The index is tested before it is lowered, so an unsigned counter can run down to 0
        // without wrapping: three columns are visited as 2, 1, 0.
        for (std::size_t i = names.size(); i-- > 0;) {
            const std::string& name = names[i];
            cJSON_AddItemToArray(meta.get(), cJSON_CreateString(name.c_str()));
            // The value a default record writes for a column tells its kind, and with it the form
            // of cell to send.
            switch (defaults.at(name).getType()) {
            case engine::Value::Type::STRING: {
                auto o = textOverrides().find(t.name + "." + name);
                // 9007199254740993 is 2^53 + 1, and adding twice the index keeps it odd: column 1
                // gets 9007199254740995. A double cannot hold odd integers of this size, so a
                // column that passed its text through one would come back changed.
                std::string text = o != textOverrides().end()
                                       ? o->second
                                       : std::to_string(9007199254740993LL + static_cast<long long>(i) * 2);
                cJSON_AddItemToArray(row.get(), cJSON_CreateString(text.c_str()));
                expected[name] = engine::Value(text);
                break;
            }
            case engine::Value::Type::INTEGER:
                // The index makes the number differ from column to column, so a cell that lands in
                // the wrong column shows up as a mismatch.
                cJSON_AddItemToArray(row.get(), cJSON_CreateNumber(100 + static_cast<int>(i)));
                expected[name] = engine::Value(100 + static_cast<int>(i));
                break;
            case engine::Value::Type::BOOLEAN:
                cJSON_AddItemToArray(row.get(), cJSON_CreateTrue());
                expected[name] = engine::Value(true);
                break;
            default:
                ADD_FAILURE() << name << " has an unexpected kind";
                // A cell is added even on failure, so that names and cells stay paired for the
                // columns still to come.
                cJSON_AddItemToArray(row.get(), cJSON_CreateNull());
                break;
            }
        }
        Json tableJson(cJSON_CreateObject());
        // release() hands the array to its new parent, which frees it with the rest of the tree.
        // Passing get() here would leave two owners and free it twice.
        cJSON_AddItemToObject(tableJson.get(), "meta", meta.release());
        Json records(cJSON_CreateArray());
        cJSON_AddItemToArray(records.get(), row.release());
        cJSON_AddItemToObject(tableJson.get(), "records", records.release());

        // Both flags false make this a full load: the update flag comes first, the removal flag
        // second.
        t.repo->resetEntities(tableJson.get(), false, false);
        ASSERT_EQ(1u, t.count());
        const engine::ValueMap stored = t.firstRow();
        for (const auto& [name, value] : expected)
            EXPECT_EQ(value, stored.at(name)) << name;
        EXPECT_EQ(0u, stored.count("noSuchColumn"));
        // The same row goes through a record as a map this time, with no JSON involved.
        EXPECT_TRUE(t.keepsRow(expected));
        // A null table in a full load empties the repository, which leaves nothing behind for the
        // next test.
        t.repo->resetEntities(nullptr, false, false);
        EXPECT_EQ(0u, t.count());
    }
}

// A table of one row whose first column (a player table's account) holds the value.
std::string firstColumnTable(const Table& t, int value) {
    // For a first column named accountId and the value 2 this gives {"meta": ["accountId"],
    // "records": [[2]]}.
    return R"({"meta": [")" + t.columns()[0] + R"("], "records": [[)" + std::to_string(value) + "]]}";
}

TEST(QuestContentTableFamily, PlayerTablesIgnoreTheFlagsAndAreReplacedWhole) {
    for (const Table& t : allTables()) {
        if (t.home != Home::User) continue;
        SCOPED_TRACE(t.name);
        // The three settings other than a plain full load. Each starts again from a table holding
        // key 1, so no round depends on the one before.
        for (auto [update, del] : {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
            Json base = cardtest::parse(firstColumnTable(t, 1));
            t.repo->resetEntities(base.get(), false, false);
            Json next = cardtest::parse(firstColumnTable(t, 2));
            t.repo->resetEntities(next.get(), update, del);
            ASSERT_EQ(1u, t.count());
            // One row with key 2 can only come from a full replacement. Had the flags counted, an
            // update would have left keys 1 and 2, and a removal of key 2 would have left key 1.
            // The key is compared as text because 64-bit columns are written that way.
            EXPECT_EQ(engine::Value("2"), t.firstRow().at(t.columns()[0]));
        }
        t.repo->resetEntities(nullptr, false, false);
    }
}

// One cell at a time: how each column kind reads a JSON cell. MQuest holds the
// int64, int, int (text) and string kinds, MKeyquestOpenGroup the flag.
struct CellCase {
    // Also picks the table: newFlg is loaded into MKeyquestOpenGroup, any other name into MQuest.
    const char* column;
    // Pasted into the table as it stands, so a text cell has to bring its own quotes.
    const char* cell; // JSON
    // In the form toValueMap writes: text for a 64-bit column, an integer for an int column.
    engine::Value expected;
};

class QuestCellConversion : public ::testing::TestWithParam<CellCase> {};

// Loads one row made of a filler cell and the cell under test, then reads the column back through
// the record's map.
TEST_P(QuestCellConversion, ReadsAsItsColumnKindSays) {
    const CellCase& c = GetParam();
    const std::string column = c.column;
    engine::ValueMap stored;
    if (column == "newFlg") {
        load<MKeyquestOpenGroupDao>(std::string(R"({"meta": ["keyquestId", "newFlg"], "records": [[1, )") +
                                    c.cell + "]]}");
        ASSERT_EQ(1, MKeyquestOpenGroupDao::countAll());
        stored = MKeyquestOpenGroupDao::selectAll().first->second.toValueMap();
        cardtest::clear<MKeyquestOpenGroupDao>();
    } else {
        // When questId itself is under test, questGroupId takes the filler's place, so that no
        // name stands in the meta twice. The cell 123.9 is then sent as {"meta": ["questGroupId",
        // "questId"], "records": [[1, 123.9]]}.
        const bool key = column == "questId";
        load<MQuestDao>(std::string(R"({"meta": [")") + (key ? "questGroupId" : "questId") + R"(", ")" +
                        column + R"("], "records": [[1, )" + c.cell + "]]}");
        ASSERT_EQ(1, MQuestDao::countAll());
        // The row is copied into a map before the table is cleared, since the stored record goes
        // with the table. The count checked above makes it sound to dereference the first
        // iterator.
        stored = MQuestDao::selectAll().first->second.toValueMap();
        cardtest::clear<MQuestDao>();
    }
    EXPECT_EQ(c.expected, stored.at(column)) << c.cell;
}

// The same digits give different results quoted and bare: cJSON keeps a number as a double, so
// 9007199254740993 arrives as 9007199254740992, while the text keeps its last digit. Values out of
// range stop at the limit instead of wrapping: 1e12 in an int column gives 2147483647. The lowest
// int is spelt -2147483647 - 1 because 2147483648 does not fit an int, and its negation would have
// a wider type.
INSTANTIATE_TEST_SUITE_P(
    ColumnKinds, QuestCellConversion,
    ::testing::Values(
        // int64: text read like atoll (exact beyond 2^53), a number truncated toward zero
        CellCase{"questId", R"("123")", engine::Value("123")},
        CellCase{"questId", "123.9", engine::Value("123")}, CellCase{"questId", "-2.5", engine::Value("-2")},
        CellCase{"questId", R"("9007199254740993")", engine::Value("9007199254740993")},
        CellCase{"questId", "9007199254740993", engine::Value("9007199254740992")},
        CellCase{"questId", "true", engine::Value("0")},
        CellCase{"questId", R"(" \t-42ab")", engine::Value("-42")},
        CellCase{"questId", R"("+7")", engine::Value("7")},
        CellCase{"questId", R"("- 7")", engine::Value("0")},
        CellCase{"questId", R"("99999999999999999999")", engine::Value("9223372036854775807")},
        CellCase{"questId", R"("-9223372036854775808")", engine::Value("-9223372036854775808")},
        CellCase{"questId", R"("-9223372036854775809")", engine::Value("-9223372036854775808")},
        // int: the number's integer value, true 1, text 0
        CellCase{"panelProbGroupId", "7.9", engine::Value(7)},
        CellCase{"panelProbGroupId", "true", engine::Value(1)},
        CellCase{"panelProbGroupId", "false", engine::Value(0)},
        CellCase{"panelProbGroupId", R"("5")", engine::Value(0)},
        CellCase{"panelProbGroupId", "1e12", engine::Value(2147483647)},
        // int (text): the text's leading number
        CellCase{"questEffectiveAttr", R"("3")", engine::Value(3)},
        CellCase{"questEffectiveAttr", R"(" 42abc")", engine::Value(42)},
        CellCase{"questEffectiveAttr", R"("-7")", engine::Value(-7)},
        CellCase{"questEffectiveAttr", R"("abc")", engine::Value(0)},
        CellCase{"questEffectiveAttr", R"("-99999999999")", engine::Value(-2147483647 - 1)},
        // string: the text as received
        CellCase{"questName", R"("a,b")", engine::Value("a,b")},
        // bool: only JSON true
        CellCase{"newFlg", "true", engine::Value(true)}, CellCase{"newFlg", "false", engine::Value(false)},
        CellCase{"newFlg", "1", engine::Value(false)}, CellCase{"newFlg", R"("true")", engine::Value(false)},
        CellCase{"newFlg", R"("1")", engine::Value(false)}));

// One record is set up three times, and each step expects the opposite of what the flag held
// before, so a setup that left the flag untouched would be caught.
TEST(QuestContentTableFamily, BoolColumnsFromAnObjectAndAMap) {
    MOpenCondition c;
    Json object = cardtest::parse(R"({"viewPopupFlg": true, "priority": 2})");
    c.setup(object.get());
    EXPECT_TRUE(c.viewPopupFlg);
    // The flag is true at this point. A null cell must be read as false, not passed over.
    Json nullFlag = cardtest::parse(R"({"viewPopupFlg": null})");
    c.setup(nullFlag.get());
    EXPECT_FALSE(c.viewPopupFlg);
    c.setup(engine::ValueMap{{"viewPopupFlg", engine::Value(true)}});
    EXPECT_TRUE(c.viewPopupFlg);
    EXPECT_EQ(engine::Value(true), c.toValueMap().at("viewPopupFlg"));
}

// Rows of MDetailMapEffect as "id/priority=effectCcbPath", in key order.
std::string detailMapRows() {
    // Gives "5/1=a 6/1=c" for two rows and an empty string for an empty table, so a single
    // comparison covers the rows present, their order and their paths.
    std::string out;
    auto [it, end] = MDetailMapEffectDao::selectAll();
    for (; it != end; ++it)
        out += (out.empty() ? "" : " ") + std::to_string(it->second.detailMapEffectId) + "/" +
               std::to_string(it->second.priority) + "=" + it->second.effectCcbPath;
    return out;
}

TEST(QuestContentTableFamily, DetailMapEffectUpdatesAddNewKeysOnly) {
    const char* base =
        R"({"meta": ["detailMapEffectId", "priority", "effectCcbPath"], "records": [[5, 1, "a"]]})";
    // Holds a key that is already stored, 5/1, and a new key twice, 6/1, to show which value wins
    // in either case.
    const char* next = R"({"meta": ["detailMapEffectId", "priority", "effectCcbPath"],
                          "records": [[5, 1, "b"], [6, 1, "c"], [6, 1, "d"]]})";
    load<MDetailMapEffectDao>(base);
    load<MDetailMapEffectDao>(next, true, false);
    // The stored 5/1 keeps "a" although the update sent "b", and of the two new 6/1 rows the
    // first, "c", stays because the second finds its key taken.
    EXPECT_EQ("5/1=a 6/1=c", detailMapRows());

    // A single row still overwrites; a removal and a full load work as for any table.
    MDetailMapEffect row = MDetailMapEffectDao::selectById(5, 1);
    // row is a copy, so the table still holds "a" until updateEntity writes it back.
    row.effectCcbPath = "e";
    MDetailMapEffectDao::updateEntity(row);
    EXPECT_EQ("5/1=e 6/1=c", detailMapRows());
    load<MDetailMapEffectDao>(R"({"meta": ["detailMapEffectId", "priority"], "records": [[6, 1]]})", true,
                              true);
    // With both flags set the load is a removal: 6/1, which it lists, is gone, and 5/1, which it
    // does not mention, stays.
    EXPECT_EQ("5/1=e", detailMapRows());
    load<MDetailMapEffectDao>(next);
    // The full load drops the "e" written by hand. Within the load the first of two equal keys
    // wins again.
    EXPECT_EQ("5/1=b 6/1=c", detailMapRows());
    EXPECT_FALSE(MDetailMapEffectDao::isById(0, 0));
    // An update without records leaves the rows.
    load<MDetailMapEffectDao>(R"({"meta": ["detailMapEffectId"]})", true, false);
    EXPECT_EQ(2, MDetailMapEffectDao::countAll());
    cardtest::clear<MDetailMapEffectDao>();

    // The other effect tables take the new values of rows already present.
    load<MVignetteEffectDao>(R"({"meta": ["areaGroupId", "priority", "imageId"], "records": [[5, 1, "a"]]})");
    load<MVignetteEffectDao>(R"({"meta": ["areaGroupId", "priority", "imageId"], "records": [[5, 1, "b"]]})",
                             true, false);
    // The same kind of update as above, a stored key with a new value, but here the new value
    // replaces the old one.
    EXPECT_EQ("b", MVignetteEffectDao::selectById(5, 1).imageId);
    cardtest::clear<MVignetteEffectDao>();
}

// Key tuples of a table, "a/b" per row, in selectAll order.
inline std::string keyPartText(const std::string& v) {
    // A text part is used unchanged. For a std::string this overload is preferred to the template
    // below, whose cast to a number would not compile for text.
    return v;
}
// The cast lets numbers of any width, and enum parts as well, print through one to_string.
template <class T> std::string keyPartText(const T& v) {
    return std::to_string(static_cast<long long>(v));
}

// Written over the record's own key(), so it serves keys of any number of parts.
template <class Dao> std::string keysOf() {
    std::string out;
    auto [it, end] = Dao::selectAll();
    for (; it != end; ++it) {
        std::string k;
        bool first = true;
        // The fold takes the parts of the key from left to right, and clearing first after each
        // part puts the slash between parts only: a key of 1, 2 and "z" becomes "1/2/z".
        std::apply(
            [&](const auto&... part) { ((k += (first ? "" : "/") + keyPartText(part), first = false), ...); },
            it->key());
        out += (out.empty() ? "" : " ") + k;
    }
    return out;
}

TEST(QuestContentTableFamily, SuddenQuestStatusOrdersTheDateTextByteByByte) {
    load<TSuddenQuestStatusDao>(R"({"meta": ["accountId", "suddenId", "textDate", "playCount"],
        "records": [[1, 2, "2026-01-01b", 1], [1, 2, "2026-01-01", 2], [1, 2, "\u00e92026", 3],
                    [1, 1, "z", 4], [0, 9, "a", 5], [1, 2, "2026-01-01", 6]]})");
    // A date comes before the longer text that begins with it. The accented letter starts with
    // byte 0xC3 and sorts after the digits, which it would not if bytes were compared as signed.
    // The literal is broken after \xa9 because the digits that follow would otherwise be read as
    // part of the escape.
    EXPECT_EQ("0/9/a 1/1/z 1/2/2026-01-01 1/2/2026-01-01b 1/2/\xc3\xa9"
              "2026",
              keysOf<TSuddenQuestStatusDao>());
    // Two rows share this key, with counts 2 and 6; the first one sent is kept.
    EXPECT_EQ(2, TSuddenQuestStatusDao::selectById(1, 2, "2026-01-01").playCount);
    // The date must match exactly: one blank more or one digit less is another key.
    EXPECT_FALSE(TSuddenQuestStatusDao::isById(1, 2, "2026-01-01 "));
    EXPECT_FALSE(TSuddenQuestStatusDao::isById(1, 2, "2026-01-0"));
    EXPECT_FALSE(TSuddenQuestStatusDao::isById(2, 2, "2026-01-01"));
    cardtest::clear<TSuddenQuestStatusDao>();
}

TEST(QuestContentTableFamily, CompositeKeysOrderPartByPartAsSignedNumbers) {
    load<MVignetteEffectDao>(
        R"({"meta": ["areaGroupId", "priority"], "records": [[7, 0], [7, -1], [-1, 9]]})");
    // Read as unsigned, -1 would be the largest number and its row would come last in each group.
    EXPECT_EQ("-1/9 7/-1 7/0", keysOf<MVignetteEffectDao>());

    load<MDetailAreaChangeDao>(R"({"meta": ["detailAreaChangeId", "areaId", "priority", "areaName"],
                                   "records": [[1, 30, 2, "x"], [1, 10, 5, "y"]]})");
    // The second part decides before the third: area 10 with priority 5 stands ahead of area 30
    // with priority 2.
    EXPECT_EQ("1/10/5 1/30/2", keysOf<MDetailAreaChangeDao>());
    // The look-up joins the area of one row to the priority of the other. A miss returns the
    // shared null record itself, hence the comparison of addresses.
    EXPECT_EQ(&MDetailAreaChangeDao::NullObject, &MDetailAreaChangeDao::selectById(1, 10, 2));

    load<TQuestGroupCompItemStatusDao>(R"({"meta": ["accountId", "questGroupCompItemId", "seqNo"],
        "records": [["9007199254740993", 2, 1], [1, 2, 2], [1, 2, 1], [1, 1, 9]]})");
    // The account sent as text beyond 2^53 keeps all its digits and sorts last as a number.
    EXPECT_EQ("1/1/9 1/2/1 1/2/2 9007199254740993/2/1", keysOf<TQuestGroupCompItemStatusDao>());

    load<MSceneBgmDao>(
        R"({"meta": ["sceneId", "sceneKeyParam"], "records": [["A", "9"], ["A", "10"], ["", "1"]]})");
    // These parts are text, so "10" comes before "9", and the empty scene before both.
    EXPECT_EQ("/1 A/10 A/9", keysOf<MSceneBgmDao>());

    cardtest::clear<MVignetteEffectDao>();
    cardtest::clear<MDetailAreaChangeDao>();
    cardtest::clear<TQuestGroupCompItemStatusDao>();
    cardtest::clear<MSceneBgmDao>();
}

// A comic's princes are keyed by the pair, comic first: a row repeated in one load is one
// row, and the key's halves are not interchangeable.
TEST(QuestContentTableFamily, ComicPrincesAreKeyedByComicThenCard) {
    load<MComicPrinceDao>(R"({"meta": ["comicId", "cardId"], "records": [[3, 5], [2, 5], [3, 1], [3, 5]]})");
    EXPECT_EQ("2/5 3/1 3/5", keysOf<MComicPrinceDao>());
    EXPECT_EQ(3, MComicPrinceDao::countAll());
    // Covers stored pairs, a stored comic with a card it lacks, and two stored pairs with their
    // halves swapped.
    struct Case {
        int comicId;
        std::int64_t cardId;
        bool present;
    } cases[] = {{3, 5, true}, {2, 5, true}, {3, 4, false}, {5, 3, false}, {5, 2, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.present, MComicPrinceDao::isById(c.comicId, c.cardId)) << c.comicId << "/" << c.cardId;
        // isById and selectById have to agree: a look-up gives the null record exactly when the
        // key is reported absent.
        EXPECT_EQ(c.present,
                  &MComicPrinceDao::selectById(c.comicId, c.cardId) != &MComicPrinceDao::NullObject);
    }
    cardtest::clear<MComicPrinceDao>();
}

TEST(QuestContentTableFamily, DetailAreaChangeSpellsItsBackgroundWithACapitalG) {
    load<MDetailAreaChangeDao>(
        R"({"meta": ["detailAreaChangeId", "areaBackgroundImageName"], "records": [[1, "a"]]})");
    // The unknown spelling is ignored and the row is stored all the same. Key parts that the meta
    // leaves out stay 0, which is why the row is found under 1, 0, 0.
    EXPECT_EQ("", MDetailAreaChangeDao::selectById(1, 0, 0).areaBackGroundImageName);
    load<MDetailAreaChangeDao>(
        R"({"meta": ["detailAreaChangeId", "areaBackGroundImageName"], "records": [[1, "a"]]})");
    EXPECT_EQ("a", MDetailAreaChangeDao::selectById(1, 0, 0).areaBackGroundImageName);
    load<MDetailMapEffectDao>(
        R"({"meta": ["detailMapEffectId", "areaBackgroundImageName"], "records": [[1, "b"]]})");
    // This table takes the small g, so the two spellings cannot be unified across the tables.
    EXPECT_EQ("b", MDetailMapEffectDao::selectById(1, 0).areaBackgroundImageName);
    cardtest::clear<MDetailAreaChangeDao>();
    cardtest::clear<MDetailMapEffectDao>();
}

TEST(QuestContentTableFamily, ScoreRecordsDifferingOnlyInTheirTermAreTwoRows) {
    load<TScoremodeRecodeDao>(R"({"meta": ["accountId", "scoremodeId", "scoreType", "termType", "scoreParam"],
        "records": [[8, 3, "0", "0", "9007199254740993"], [8, 3, "0", "2", 50], [8, 3, "2", "0", 4]]})");
    EXPECT_EQ(3, TScoremodeRecodeDao::countAll());
    EXPECT_EQ(9007199254740993LL,
              TScoremodeRecodeDao::selectById(8, 3, ScoreType{0}, TermType{0}).scoreParam);
    EXPECT_EQ(50, TScoremodeRecodeDao::selectById(8, 3, ScoreType{0}, TermType{2}).scoreParam);
    EXPECT_EQ(4, TScoremodeRecodeDao::selectById(8, 3, ScoreType{2}, TermType{0}).scoreParam);
    // Score type 2 and term type 2 both occur, but in different rows, so the pair has no row.
    EXPECT_FALSE(TScoremodeRecodeDao::isById(8, 3, ScoreType{2}, TermType{2}));

    TScoremodeRecode fromMap;
    // A map brings the type as an integer and the account as text, the forms in which toValueMap
    // writes them.
    fromMap.setup(engine::ValueMap{{"scoreType", engine::Value(2)}, {"accountId", engine::Value("8")}});
    EXPECT_EQ(ScoreType{2}, fromMap.scoreType);
    EXPECT_EQ(8, fromMap.accountId);

    const engine::ValueMap defaults = TScoremodeRecode{}.toValueMap();
    EXPECT_EQ(6u, defaults.size());
    EXPECT_EQ(engine::Value("0"), defaults.at("accountId"));
    EXPECT_EQ(engine::Value("0"), defaults.at("scoreParam"));
    EXPECT_EQ(engine::Value(0), defaults.at("termType"));
    cardtest::clear<TScoremodeRecodeDao>();
}

// The key is 64-bit, and a map may hold it as a number or as text; both must give the same record.
TEST(QuestContentTableFamily, MonsterRecordsReadTheirKeyAsNumberOrText) {
    MMonster byNumber, byText;
    byNumber.setup(engine::ValueMap{{"monsterId", engine::Value(30012)}, {"monsterHp", engine::Value(900)}});
    byText.setup(engine::ValueMap{{"monsterId", engine::Value("30012")}, {"monsterHp", engine::Value(900)}});
    EXPECT_EQ(30012, byNumber.monsterId);
    EXPECT_TRUE(recordvalues::same(byNumber, byText));

    const engine::ValueMap defaults = MMonster{}.toValueMap();
    EXPECT_EQ(12u, defaults.size());
    EXPECT_EQ(engine::Value("0"), defaults.at("monsterId"));
    EXPECT_EQ(engine::Value("0"), defaults.at("rewardGold"));

    MMonster full = byText;
    // An odd value beyond 2^53, which would be lost if the map carried it as a double.
    full.rewardGold = 9007199254740993LL;
    full.specialBackEffectFile = "back";
    MMonster back;
    back.setup(full.toValueMap());
    EXPECT_TRUE(recordvalues::same(full, back));
    EXPECT_EQ("", back.specialFrontEffectFile);

    MMonsterSkill skill;
    Json object = cardtest::parse(R"({"monsterId": "30012", "skillId": 7})");
    skill.setup(object.get());
    EXPECT_EQ(30012, skill.monsterId);
    EXPECT_EQ(engine::Value("30012"), skill.toValueMap().at("monsterId"));
    EXPECT_EQ(engine::Value(7), skill.toValueMap().at("skillId"));
    MMonsterSkill again;
    again.setup(skill.toValueMap());
    EXPECT_TRUE(recordvalues::same(skill, again));
}

// Midnight local time at the start of the day. tm counts years from 1900 and months from 0, so 1
// March 2026 is 126, 2, 1. An isdst of -1 leaves it to mktime to decide whether summer time
// applies on that date.
std::int64_t localTime(int year, int month, int day) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

TEST(QuestContentTableFamily, DateWindowsHoldTheirWeekdaysInOrderAndDatesAsLocalTime) {
    load<MDateActivationConditionDao>(R"({"meta": ["dateActivationId", "weekSat", "weekMon", "weekSun",
        "startDate", "endDate"], "records": [[4, 1, 1, 0, "2026-03-01 00:00:00", "2026-03-31 23:59:59"]]})");
    const MDateActivationCondition& d = MDateActivationConditionDao::selectById(4);
    // Index 0 is Sunday and index 6 Saturday, whatever the order of the columns in the meta; the
    // four days it leaves out stay 0. The outer parentheses keep the macro from splitting its
    // arguments at the commas in the braces.
    EXPECT_EQ((std::vector<int>{0, 1, 0, 0, 0, 0, 1}), d.week);
    EXPECT_EQ(localTime(2026, 3, 1), d.startDate);
    // Midnight of 1 April less one second is 23:59:59 on 31 March, which spares the helper a time
    // of day.
    EXPECT_EQ(localTime(2026, 4, 1) - 1, d.endDate);
    EXPECT_EQ(engine::Value("2026-03-01 00:00:00"), d.toValueMap().at("startDate"));
    cardtest::clear<MDateActivationConditionDao>();
}

// One stored master-data document and one player-data reply, through the managers.
TEST(QuestContentTableFamily, ManagersFillTheNewTablesByName) {
    PelmoraGameDataRegistrar::getInstance()->registAll();
    // Mixes the cell forms of a real reply: keys as text and as numbers, an attribute of "3" and
    // one of "x", which reads as 0, and a true in a number column, which reads as 1.
    const char* master = R"({"master": {
        "MAreaGroup": {"meta": ["areaGroupId", "areaGroupName", "areaVisible"], "records": [["7", "North", "1"]]},
        "MQuest": {"meta": ["questId", "questGroupId", "questEffectiveAttr", "panelProbGroupId"],
                   "records": [["9007199254740993", 70, "3", true], [5, 70, "x", 2]]},
        "MMonster": {"meta": ["monsterId"], "records": [[1]]},
        "MOpenCondition": {"meta": ["questGroupId", "priority", "viewPopupFlg"], "records": [[70, 1, true]]},
        "MDetailAreaChange": {"meta": ["detailAreaChangeId", "areaId", "priority", "areaBackGroundImageName"],
                              "records": [[1, 2, 3, "bg"]]},
        "MBanner": {"meta": ["bannerId", "displayControlType", "platform"], "records": [[11, "5", "3"]]}
    }})";
    ASSERT_TRUE(MasterDataManager::getInstance()->setTableData(master, "master", true));
    EXPECT_EQ("North", MAreaGroupDao::selectById(7).areaGroupName);
    EXPECT_EQ(1, MAreaGroupDao::selectById(7).areaVisible);
    EXPECT_EQ(3, MQuestDao::selectById(9007199254740993LL).questEffectiveAttr);
    EXPECT_EQ(0, MQuestDao::selectById(5).questEffectiveAttr);
    EXPECT_EQ(1, MQuestDao::selectById(9007199254740993LL).panelProbGroupId);
    EXPECT_EQ(2, MQuestDao::selectById(5).panelProbGroupId);
    EXPECT_EQ(0, MMonsterDao::countAll()); // not registered: skipped
    EXPECT_TRUE(MOpenConditionDao::selectById(70, 1).viewPopupFlg);
    EXPECT_EQ("bg", MDetailAreaChangeDao::selectById(1, 2, 3).areaBackGroundImageName);
    EXPECT_EQ(DisplayControlType{5}, MBannerDao::selectById(11).displayControlType);
    EXPECT_EQ(3, MBannerDao::selectById(11).platform);

    const char* user = R"({"user": {
        "TQuestStatus": {"meta": ["accountId", "questId", "playStatus"], "records": [[8, 5, "2"]]},
        "TAreaEffectStatus": {"meta": ["accountId", "areaEffectId", "viewStatus"], "records": [[8, 4, "1"]]}
    }})";
    ASSERT_TRUE(UserDataManager::getInstance()->setTableData(user, "user", true));
    EXPECT_EQ(2, TQuestStatusDao::selectById(8, 5).playStatus);
    EXPECT_EQ(1, TAreaEffectStatusDao::selectById(8, 4).viewStatus);

    // Clearing goes through the managers here, so the counts below also show that they reach the
    // tables they filled.
    MasterDataManager::getInstance()->clearTableData();
    UserDataManager::getInstance()->clearTableData();
    EXPECT_EQ(0, MQuestDao::countAll());
    EXPECT_EQ(0, TQuestStatusDao::countAll());
}

// The two message tables under the server's own column names, spelt out here, not taken
// from the schema: a misspelt or mis-kinded column reads nothing.
TEST(QuestContentTableFamily, MessageTablesReadTheServersColumns) {
    // The first row sends its type, sub id and minute type as text and the second sends them as
    // numbers, where 7.9 is cut to 7. 12345678901 does not fit 32 bits, so a narrower subId would
    // change it.
    cardtest::load<MLocalPushDao>(R"({"meta": ["pushId", "pushType", "subId", "minute", "message",
        "startDate", "endDate", "minuteType"],
        "records": [[1, "5", "12345678901", 30, "wake up", "2026-01-01", "2026-12-31", "2"],
                    [2, 3, 7.9, 15, "%d o'clock", "", "", 4]]})");
    const MLocalPush& text = MLocalPushDao::selectById(1);
    EXPECT_EQ(5, text.pushType);
    EXPECT_EQ(12345678901LL, text.subId);
    EXPECT_EQ(30, text.minute);
    EXPECT_EQ("wake up", std::string(text.message));
    EXPECT_EQ("2026-01-01", std::string(text.startDate));
    EXPECT_EQ("2026-12-31", std::string(text.endDate));
    EXPECT_EQ(2, text.minuteType);
    const MLocalPush& numbers = MLocalPushDao::selectById(2);
    EXPECT_EQ(3, numbers.pushType);
    EXPECT_EQ(7, numbers.subId);
    EXPECT_EQ(15, numbers.minute);
    EXPECT_EQ(4, numbers.minuteType);
    EXPECT_EQ("12345678901", text.toValueMap().at("subId").asString());

    cardtest::load<MMessageTemplateDao>(R"({"meta": ["messageTemplateId", "messageType", "message",
        "param", "note"], "records": [[9, 2, "got it\\n", "p", "n"]]})");
    const MMessageTemplate& row = MMessageTemplateDao::selectById(9);
    EXPECT_EQ(2, row.messageType);
    // In the JSON the doubled backslash stands for a single one, so the stored message ends in a
    // backslash and the letter n, not in a line break.
    EXPECT_EQ("got it\\n", std::string(row.message));
    EXPECT_EQ("p", std::string(row.param));
    EXPECT_EQ("n", std::string(row.note));
    // A miss gives the null record, whose message is empty, so a caller can use the text without
    // testing for the row.
    EXPECT_EQ("", std::string(MMessageTemplateDao::selectById(10).message));
    cardtest::clear<MLocalPushDao>();
    cardtest::clear<MMessageTemplateDao>();
}

} // namespace

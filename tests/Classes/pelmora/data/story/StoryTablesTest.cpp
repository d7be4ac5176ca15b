// The story tables: registration, null records, column kinds, the load modes, the
// queries on other columns and the fixture's loads.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MStoryMovieDao.h"
#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"
#include "Classes/pelmora/data/UserDataManager.h"
#include "Classes/pelmora/data/card/MCardStoryCustomDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/story/MCardStillCustomDao.h"
#include "Classes/pelmora/data/story/MCardStillDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryCardDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupCardDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupCustomDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupDao.h"
#include "Classes/pelmora/data/story/MCorrelationTextDao.h"
#include "Classes/pelmora/data/story/MEventGroupDao.h"
#include "Classes/pelmora/data/story/MEventStoryCustomDao.h"
#include "Classes/pelmora/data/story/MEventStoryDao.h"
#include "Classes/pelmora/data/story/MEventStoryGroupDao.h"
#include "Classes/pelmora/data/story/MEventStoryRelationalCardDao.h"
#include "Classes/pelmora/data/story/MMemoryPieceCameraWorkDao.h"
#include "Classes/pelmora/data/story/MStillCameraWorkDao.h"
#include "Classes/pelmora/data/story/MStillDao.h"
#include "Classes/pelmora/data/story/MStoryCustomDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/MStoryEffectDelayDao.h"
#include "Classes/pelmora/data/story/MStoryExpendDao.h"
#include "Classes/pelmora/data/story/MStoryMobCustomDao.h"
#include "Classes/pelmora/data/story/MStoryMobDao.h"
#include "Classes/pelmora/data/story/MStoryPrinceChoiceDao.h"
#include "Classes/pelmora/data/story/MStoryQuestGroupCustomDao.h"
#include "Classes/pelmora/data/story/MStoryQuestGroupDao.h"
#include "Classes/pelmora/data/story/MStoryStillDao.h"
#include "Classes/pelmora/data/story/MStoryTextEffectDao.h"
#include "Classes/pelmora/data/story/TGetStillDao.h"
#include "Classes/pelmora/data/story/TSelectedChoiceDao.h"
#include "Classes/pelmora/data/story/TSelectedStoryPrinceChoiceDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/data/story/TUseStoryItemDao.h"
#include "tests/Classes/pelmora/data/card/CardTableTestSupport.h"
#include "tests/support/RecordValues.h"
#include "tests/support/Scenario.h"

namespace {

using cardtest::Home;
using cardtest::Json;
using cardtest::load;
using cardtest::Table;
using cardtest::table;

// Made afresh each time: a test's end drops every table object.
std::vector<Table> storyTables() {
    // The number is the table's expected column count, which the registration test compares with
    // the schema. Adding or removing a column means changing it here too. The home says which
    // manager must hold the table.
    return {
        table<MStoryDao>("MStory", Home::Master, 16),
        table<MStoryExpendDao>("MStoryExpend", Home::Master, 4),
        table<MStoryPrinceChoiceDao>("MStoryPrinceChoice", Home::Master, 4),
        table<MStoryTextEffectDao>("MStoryTextEffect", Home::Master, 8),
        table<MStoryEffectDelayDao>("MStoryEffectDelay", Home::Master, 5),
        table<MStoryMobDao>("MStoryMob", Home::Master, 2),
        table<MStoryQuestGroupDao>("MStoryQuestGroup", Home::Master, 2),
        table<MStillDao>("MStill", Home::Master, 9),
        table<MCardStillDao>("MCardStill", Home::Master, 2),
        table<MStoryStillDao>("MStoryStill", Home::Master, 2),
        table<MStillCameraWorkDao>("MStillCameraWork", Home::Master, 11),
        table<MMemoryPieceCameraWorkDao>("MMemoryPieceCameraWork", Home::Master, 5),
        table<MEventGroupDao>("MEventGroup", Home::Master, 9),
        table<MEventStoryGroupDao>("MEventStoryGroup", Home::Master, 9),
        table<MEventStoryDao>("MEventStory", Home::Master, 3),
        table<MEventStoryRelationalCardDao>("MEventStoryRelationalCard", Home::Master, 3),
        table<MCorrelationStoryGroupDao>("MCorrelationStoryGroup", Home::Master, 9),
        table<MCorrelationStoryGroupCardDao>("MCorrelationStoryGroupCard", Home::Master, 3),
        table<MCorrelationStoryCardDao>("MCorrelationStoryCard", Home::Master, 3),
        table<MCorrelationTextDao>("MCorrelationText", Home::Master, 3),
        table<TStoryStatusDao>("TStoryStatus", Home::User, 4),
        table<TUseStoryItemDao>("TUseStoryItem", Home::User, 6),
        table<TSelectedStoryPrinceChoiceDao>("TSelectedStoryPrinceChoice", Home::User, 4),
        table<TSelectedChoiceDao>("TSelectedChoice", Home::User, 5),
        table<TGetStillDao>("TGetStill", Home::User, 2),
        table<MStoryMovieDao>("MStoryMovie", Home::Master, 9),
        table<MCardStoryDao>("MCardStory", Home::Master, 8),
    };
}

TEST(StoryTables, EachTableIsRegisteredUnderItsNameWithItsManager) {
    // Fills the name maps of both managers, so it has to run before they are read.
    PelmoraGameDataRegistrar::getInstance()->registAll();
    const auto& master = MasterDataManager::getInstance()->repositories();
    const auto& user = UserDataManager::getInstance()->repositories();
    for (const Table& t : storyTables()) {
        SCOPED_TRACE(t.name);
        auto inMaster = master.find(t.name);
        auto inUser = user.find(t.name);
        // Each line compares two truths, so it also fails when a table sits in the wrong manager.
        // For a master table the first line wants it found with this very repository, and the
        // second wants it not found among the player tables. The test against end() comes first
        // because the iterator may not be read otherwise.
        EXPECT_EQ(t.home == Home::Master, inMaster != master.end() && inMaster->second == t.repo);
        EXPECT_EQ(t.home == Home::User, inUser != user.end() && inUser->second == t.repo);
        EXPECT_EQ(t.columnCount, t.columns().size());
        // The defaults are a map, so two columns with the same name fall together there. A table
        // of 16 columns with one name repeated would give 16 above and 15 here.
        EXPECT_EQ(t.columnCount, t.defaults().size()) << "duplicate column name";
        const std::optional<bool> nullIsDefault = cardtest::nullRecordIsDefault(t.name + "Dao");
        // An empty optional means there is no answer for that name, so this has to stop the test
        // before the value is read below.
        ASSERT_TRUE(nullIsDefault.has_value());
        EXPECT_TRUE(*nullIsDefault);
    }
}

// Every column of every table filled with a value of its kind (the release date as the
// server's text), loaded, and copied through a value map unchanged.
TEST(StoryTables, EveryRowSurvivesTheValueMapRoundTrip) {
    for (const Table& t : storyTables()) {
        SCOPED_TRACE(t.name);
        std::string meta, row;
        const engine::ValueMap defaults = t.defaults();
        engine::ValueMap expected;
        int i = 0;
        for (const std::string& name : t.columns()) {
            // The column names and the cells are built in step, so the nth cell belongs to the nth
            // name. The comma goes in front of every entry but the first.
            meta += (meta.empty() ? "\"" : ",\"") + name + "\"";
            row += row.empty() ? "" : ",";
            // Counts before use, so the first column gets 101 or the text ending in 994. Each
            // column has its own value, which makes two swapped columns show up as a difference.
            ++i;
            if (name == "releaseDate") {
                row += "\"2026-01-02 03:04:05\"";
            } else if (defaults.at(name).getType() == engine::Value::Type::STRING) {
                // These values lie above 2^53 = 9007199254740992, where a double can hold only
                // even integers. The second column's ...995, for instance, would come back changed
                // if an id's text went through a double on its way.
                row += "\"" + std::to_string(9007199254740993LL + i) + "\"";
                expected[name] = engine::Value(std::to_string(9007199254740993LL + i));
            } else {
                row += std::to_string(100 + i);
                // The expected value needs the same type as the column's default, since a 64-bit
                // column and a plain int column write different kinds of value for the same
                // number.
                expected[name] = defaults.at(name).getType() == engine::Value::Type::INT64
                                     ? engine::Value(static_cast<long long>(100 + i))
                                     : engine::Value(100 + i);
            }
        }
        Json j = cardtest::parse("{\"meta\":[" + meta + "],\"records\":[[" + row + "]]}");
        t.repo->resetEntities(j.get(), false, false);
        // Stops here if the load gave no row, because firstRow() below needs one.
        ASSERT_EQ(1u, t.count());
        // The release time's text to seconds is checked on its own; here it is taken as read.
        if (defaults.count("releaseDate")) expected["releaseDate"] = t.firstRow().at("releaseDate");
        EXPECT_TRUE(t.keepsRow(expected));
        // Empties the table again, so that its test row does not stay behind for whatever uses the
        // table next.
        t.repo->resetEntities(nullptr, false, false);
        EXPECT_EQ(0u, t.count());
    }
}

// How each column kind reads a JSON cell, on the three tables that hold them all.
struct CellCase {
    const char* what;
    const char* table; // meta and one row, with the cell under test
    // Runs after the load and gives the column under test as text, so that one case type serves
    // ids, enumerations, integers and dates alike.
    std::function<std::string()> read;
    std::string expected;
};

// Reads one column of the table's first row through f. An empty table gives "(no row)", so a load
// that stored nothing fails as a readable mismatch instead of reading past the end.
template <class Dao> std::string firstOf(std::function<std::string(const typename Dao::RecordType&)> f) {
    auto [b, e] = Dao::selectAll();
    return b == e ? "(no row)" : f(b->second);
}

std::string storyId() {
    return firstOf<MStoryDao>([](const MStory& r) { return std::to_string(r.storyId); });
}
std::string storyType() {
    return firstOf<MStoryDao>([](const MStory& r) { return std::to_string(r.storyType); });
}
std::string firstUnit() {
    return firstOf<MStoryDao>([](const MStory& r) { return std::to_string(r.firstTextUnitId); });
}

class StoryCellKinds : public ::testing::TestWithParam<CellCase> {};

TEST_P(StoryCellKinds, ReadAsTheColumnKindSays) {
    const CellCase& c = GetParam();
    // Holds the whole JSON text, which is searched below for a column name.
    const std::string name = c.table;
    Json j = cardtest::parse(name);
    // The case does not name its table, so a column found in just one of the three tables picks
    // it. The status case also has a storyId, which is why MStory is the fallback and not tested
    // for. A case for a fourth table needs its own branch here.
    if (name.find("playStatus") != std::string::npos)
        TStoryStatusDao::getInstance()->resetEntities(j.get(), false, false);
    else if (name.find("groupSeqNo") != std::string::npos)
        MCorrelationStoryGroupDao::getInstance()->resetEntities(j.get(), false, false);
    else
        MStoryDao::getInstance()->resetEntities(j.get(), false, false);
    EXPECT_EQ(c.expected, c.read()) << c.what;
    // All three tables are emptied whichever one was loaded, so the next case cannot read a row
    // left by this one.
    MStoryDao::getInstance()->resetEntities(nullptr, false, false);
    TStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
    MCorrelationStoryGroupDao::getInstance()->resetEntities(nullptr, false, false);
}

std::string keyCard() {
    return firstOf<MCorrelationStoryGroupDao>(
        [](const MCorrelationStoryGroup& r) { return std::to_string(r.keyCardId); });
}
// Gives the date as seconds. The expected text is computed with the same date function and not
// written as a fixed number, so the case holds in any time zone.
std::string release() {
    return firstOf<MCorrelationStoryGroupDao>(
        [](const MCorrelationStoryGroup& r) { return std::to_string(r.releaseDate); });
}
std::string playStatus() {
    return firstOf<TStoryStatusDao>([](const TStoryStatus& r) { return std::to_string(r.playStatus); });
}

// Text and number cells go through the same column kinds. Eleven digits do not fit in 32 bits, so
// a narrowed id would show. Twenty nines exceed the 64-bit maximum 9223372036854775807 and stop
// there, and 30000000000 stops at 2147483647 in a plain integer column. Text is read up to its
// first non-digit: "12abc" gives 12, "abc" and "" give 0.
INSTANTIATE_TEST_SUITE_P(
    Story, StoryCellKinds,
    ::testing::Values(
        CellCase{"id as text of eleven digits", R"({"meta":["storyId"],"records":[["12345678901"]]})",
                 storyId, "12345678901"},
        CellCase{"id as a number, truncated", R"({"meta":["storyId"],"records":[[7.9]]})", storyId, "7"},
        CellCase{"id by its leading digits", R"({"meta":["storyId"],"records":[["12abc"]]})", storyId, "12"},
        CellCase{"empty id text", R"({"meta":["storyId"],"records":[[""]]})", storyId, "0"},
        CellCase{"id beyond 64 bits saturates",
                 R"({"meta":["storyId"],"records":[["99999999999999999999"]]})", storyId,
                 std::to_string(LLONG_MAX)},
        CellCase{"enumeration as text", R"({"meta":["storyId","storyType"],"records":[[1,"9"]]})", storyType,
                 "9"},
        CellCase{"enumeration without digits", R"({"meta":["storyId","storyType"],"records":[[1,"abc"]]})",
                 storyType, "0"},
        CellCase{"enumeration by its leading digits",
                 R"({"meta":["storyId","storyType"],"records":[[1,"12abc"]]})", storyType, "12"},
        CellCase{"integer as a number", R"({"meta":["storyId","firstTextUnitId"],"records":[[1,700101]]})",
                 firstUnit, "700101"},
        CellCase{"integer beyond 32 bits is clamped",
                 R"({"meta":["storyId","firstTextUnitId"],"records":[[1,30000000000]]})", firstUnit,
                 std::to_string(INT_MAX)},
        CellCase{"null cell keeps the default", R"({"meta":["storyId","storyType"],"records":[[1,null]]})",
                 storyType, "0"},
        CellCase{"read status as text",
                 R"({"meta":["accountId","storyId","playStatus"],"records":[["1","2","2"]]})", playStatus,
                 "2"},
        CellCase{
            "key prince of eleven digits",
            R"({"meta":["correlationStoryGroupId","groupSeqNo","keyCardId"],"records":[[1,1,"12345678901"]]})",
            keyCard, "12345678901"},
        CellCase{
            "release date as local time",
            R"({"meta":["correlationStoryGroupId","groupSeqNo","releaseDate"],"records":[[1,1,"2026-03-04 05:06:07"]]})",
            release, std::to_string(DateUtil::timeValueOf("2026-03-04 05:06:07"))}));

TEST(StoryTables, ValueMapsWriteIdsAsTextAndKeepTheReleaseDate) {
    MStory story;
    // Too large for 32 bits, so both the text in the map and the way back through setup() must
    // keep the full width. The enumeration below stays a number in the map, unlike the ids.
    story.storyId = 12345678901LL;
    story.choiceReferUnitId = 9000000001LL;
    story.storyType = 9;
    story.designVersion = DESIGN_VERSION_FIRST_NEW_STILL;
    story.storyTitle = "S1";
    const engine::ValueMap map = story.toValueMap();
    EXPECT_EQ("12345678901", map.at("storyId").asString());
    EXPECT_EQ("9000000001", map.at("choiceReferUnitId").asString());
    EXPECT_EQ(9, map.at("storyType").asInt());
    MStory back;
    back.setup(map);
    EXPECT_TRUE(recordvalues::same(story, back));

    MCorrelationStoryGroup group;
    group.correlationStoryGroupId = 3;
    group.groupSeqNo = 2;
    group.keyCardId = 12345678901LL;
    group.releaseDate = DateUtil::timeValueOf("2030-05-06 07:08:09");
    const engine::ValueMap groupMap = group.toValueMap();
    // A copied group keeps its release date instead of reading as released since 1970.
    EXPECT_EQ("2030-05-06 07:08:09", groupMap.at("releaseDate").asString());
    // The date goes out as text and setup() turns it into seconds again; the comparison fails if
    // either direction loses it.
    MCorrelationStoryGroup copy;
    copy.setup(groupMap);
    EXPECT_TRUE(recordvalues::same(group, copy));
}

// The load modes on MStory, each from the rows 1 "a" and 2 "b"; the table afterwards as
// "id:title" in key order.
struct ModeCase {
    const char* what;
    const char* table; // JSON, or "" for no table
    // Both flags are handed on as they stand. With neither set, the load replaces the whole table;
    // with both set, the rows listed are deleted.
    bool update;
    bool del;
    const char* expected;
};

// The type is added after a slash only when it is not 0, so most expected texts stay short. A row
// with id 4, title "d" and type 5 reads "4:d/5", and a row with no title reads "3:".
std::string storyRows() {
    std::string out;
    auto [b, e] = MStoryDao::selectAll();
    for (auto it = b; it != e; ++it)
        out += (out.empty() ? "" : ",") + std::to_string(it->second.storyId) + ":" + it->second.storyTitle +
               (it->second.storyType ? "/" + std::to_string(it->second.storyType) : "");
    return out;
}

class StoryLoadModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(StoryLoadModes, ChangeTheTableAsTheModeSays) {
    const ModeCase& c = GetParam();
    load<MStoryDao>(R"({"meta":["storyId","storyTitle"],"records":[["1","a"],["2","b"]]})");
    // An empty text stands for a null table pointer, which no JSON text can express. It is a
    // different case from a JSON object that lacks its meta or records.
    if (std::string(c.table).empty()) {
        MStoryDao::getInstance()->resetEntities(nullptr, c.update, c.del);
    } else {
        load<MStoryDao>(c.table, c.update, c.del);
    }
    EXPECT_EQ(c.expected, storyRows()) << c.what;
    cardtest::clear<MStoryDao>();
}

// A repeated key is settled differently by the two modes: a full load keeps "5:x" and drops "y",
// while an update lets "D" replace "d" for key 4. Incomplete JSON differs too: it empties the
// table in a full load but leaves 1 and 2 alone in an update. In the short-row case, key 3 has
// just its id, and the cells "x" and 7 lie beyond the three columns and are dropped.
INSTANTIATE_TEST_SUITE_P(
    Story, StoryLoadModes,
    ::testing::Values(
        ModeCase{"full load replaces", R"({"meta":["storyId","storyTitle"],"records":[["3","c"]]})", false,
                 false, "3:c"},
        ModeCase{"full load keeps the first row of a key",
                 R"({"meta":["storyId","storyTitle"],"records":[["5","x"],["5","y"]]})", false, false, "5:x"},
        ModeCase{"update inserts and overwrites, the last row of a key wins",
                 R"({"meta":["storyId","storyTitle"],"records":[["2","B"],["4","d"],["4","D"]]})", true,
                 false, "1:a,2:B,4:D"},
        ModeCase{"delete removes by key only",
                 R"({"meta":["storyId","storyTitle"],"records":[["1","other"]]})", false, true, "2:b"},
        ModeCase{"delete of an absent key changes nothing", R"({"meta":["storyId"],"records":[["9"]]})",
                 false, true, "1:a,2:b"},
        ModeCase{"delete wins over update", R"({"meta":["storyId"],"records":[["2"]]})", true, true, "1:a"},
        ModeCase{"full load without meta empties", R"({"records":[["3","c"]]})", false, false, ""},
        ModeCase{"full load without records empties", R"({"meta":["storyId"]})", false, false, ""},
        ModeCase{"no table empties", "", false, false, ""},
        ModeCase{"update without meta changes nothing", R"({"records":[["3","c"]]})", true, false, "1:a,2:b"},
        ModeCase{"short rows keep defaults, extra cells are ignored",
                 R"({"meta":["storyId","storyTitle","storyType"],"records":[["3"],["4","d","5","x",7]]})",
                 false, false, "3:,4:d/5"},
        ModeCase{"unknown columns are ignored",
                 R"({"meta":["noSuchColumn","storyId","storyTitle"],"records":[[1,"6","f"]]})", false, false,
                 "6:f"},
        ModeCase{
            "the later meta and records count",
            R"({"meta":["storyTitle"],"records":[["z"]],"meta":["storyId","storyTitle"],"records":[["7","g"]]})",
            false, false, "7:g"}));

TEST(StoryTables, MissingKeysGiveTheNullObject) {
    cardtest::clear<MStoryDao>();
    // Compares addresses, not contents: a missing key must answer the one shared null record,
    // whether the table is empty, as here, or holds other keys, as below. Callers can therefore
    // test for a missing row by address.
    EXPECT_EQ(&MStoryDao::NullObject, &MStoryDao::selectById(7001));
    EXPECT_EQ(0, MStoryDao::countAll());
    load<MStoryDao>(R"({"meta":["storyId","storyTitle"],"records":[["7001","S1"]]})");
    EXPECT_EQ(&MStoryDao::NullObject, &MStoryDao::selectById(7002));
    EXPECT_EQ("S1", MStoryDao::selectById(7001).storyTitle);
    cardtest::clear<MStoryDao>();

    cardtest::clear<TStoryStatusDao>();
    // The key has two parts, account and then story. Reading the result needs no check for a
    // missing row, since the null record's columns hold their defaults.
    const TStoryStatus& none = TStoryStatusDao::selectById(100001, 7001);
    EXPECT_EQ(0, none.playStatus);                       // unread
    EXPECT_FALSE(TStoryStatusDao::isById(100001, 7001)); // and not open
    EXPECT_EQ(0, TSelectedChoiceDao::selectById(1, 2).selectedChoiceFlg1);
    EXPECT_EQ(0, MStoryExpendDao::selectById(0).expendCount);
}

// Keys compare as numbers although the cells are text: story 9 comes before 12345678901, while as
// text "12345678901" would come first. The account is compared before the story, so account 2
// comes last even with story 1.
TEST(StoryTables, KeysAreTuplesInKeyOrder) {
    load<TStoryStatusDao>(R"({"meta":["accountId","storyId","playStatus"],
        "records":[["2","1","2"],["1","9","0"],["1","12345678901","1"]]})");
    std::vector<std::pair<std::int64_t, std::int64_t>> keys;
    auto [b, e] = TStoryStatusDao::selectAll();
    for (auto it = b; it != e; ++it)
        keys.emplace_back(it->second.accountId, it->second.storyId);
    EXPECT_EQ((std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 9}, {1, 12345678901LL}, {2, 1}}), keys);
    EXPECT_EQ(1, TStoryStatusDao::selectById(1, 12345678901LL).playStatus);
    cardtest::clear<TStoryStatusDao>();
}

// Joins f(row) for each row with commas, in the order the view yields them, so one string
// comparison checks both which rows were found and their order. A view without rows gives "".
template <class View, class F> std::string collect(const View& view, F f) {
    std::string out;
    for (const auto& r : view)
        out += (out.empty() ? "" : ",") + f(r);
    return out;
}

TEST(StoryTables, QueriesYieldTheirRowsInKeyOrder) {
    // Groups (5, 2), (3, 2) and (4, 1); the last one released a second after the time asked.
    const std::int64_t t = DateUtil::timeValueOf("2026-06-01 12:00:00");
    load<MCorrelationStoryGroupDao>(R"({"meta":["correlationStoryGroupId","groupSeqNo","releaseDate"],
        "records":[[5,2,"2026-06-01 12:00:00"],[3,2,"2026-05-01 00:00:00"],[4,1,"2026-06-01 12:00:01"]]})");
    auto released = [](const MCorrelationStoryGroup& r) {
        return std::to_string(r.correlationStoryGroupId) + "-" + std::to_string(r.groupSeqNo);
    };
    // The limit is included: group 5 is released exactly at t and is found, while group 4 appears
    // only when asked one second later.
    EXPECT_EQ("3-2,5-2", collect(MCorrelationStoryGroupCustomDao::selectByReleaseDate(t), released));
    EXPECT_EQ("3-2,4-1,5-2", collect(MCorrelationStoryGroupCustomDao::selectByReleaseDate(t + 1), released));
    cardtest::clear<MCorrelationStoryGroupDao>();
    // The view must also cope with a table that has no rows at all.
    EXPECT_EQ(0u, MCorrelationStoryGroupCustomDao::selectByReleaseDate(t).count()); // empty table

    load<MEventStoryDao>(R"({"meta":["eventId","eventStoryGroupId","storyId"],
        "records":[[7,1,"300"],[7,1,"120"],[7,2,"50"]]})");
    auto story = [](const MEventStory& r) {
        return std::to_string(r.eventId) + "/" + std::to_string(r.eventStoryGroupId) + "/" +
               std::to_string(r.storyId);
    };
    // The story id alone finds the row, although it is the last of the three columns listed. The
    // next check filters the table directly with a lambda, and gives 120 before 300 although 300
    // was stored first.
    EXPECT_EQ("7/2/50", collect(MEventStoryCustomDao::selectByStoryId(50), story));
    EXPECT_EQ("7/1/120,7/1/300", collect(collectionOf<MEventStoryDao>().filter(
                                             [](const MEventStory& r) { return r.eventStoryGroupId == 1; }),
                                         story));
    cardtest::clear<MEventStoryDao>();

    load<MCardStillDao>(R"({"meta":["cardId","stillId"],"records":[["30",1],["10",1],["10",2],["20",3]]})");
    // Cards 30 and 10 share still 1 and come back in card order. Card 10's second row, for still
    // 2, must not add the card again.
    EXPECT_EQ("10,30", collect(MCardStillCustomDao::selectByStillId(1),
                               [](const MCardStill& r) { return std::to_string(r.cardId); }));
    EXPECT_EQ("", collect(MCardStillCustomDao::selectByStillId(9),
                          [](const MCardStill& r) { return std::to_string(r.cardId); }));
    cardtest::clear<MCardStillDao>();

    load<MStoryMobDao>(R"({"meta":["mobId","name"],"records":[["2","Guard"],["1","Guard"],["3","Maid"]]})");
    EXPECT_EQ("1,2", collect(MStoryMobCustomDao::selectByMobName("Guard"),
                             [](const MStoryMob& r) { return std::to_string(r.mobId); }));
    // The start of a name is not enough: "Guar" must not find the two rows named "Guard".
    EXPECT_EQ(0u, MStoryMobCustomDao::selectByMobName("Guar").count());
    cardtest::clear<MStoryMobDao>();

    load<MStoryDao>(R"({"meta":["storyId","correlationStoryGroupId"],"records":[["9",4],["3",4],["5",1]]})");
    EXPECT_EQ("3,9", collect(MStoryCustomDao::selectByCorrelationStoryGroupId(4),
                             [](const MStory& r) { return std::to_string(r.storyId); }));
    cardtest::clear<MStoryDao>();

    // Card stories: type and sub type arrive as text.
    load<MCardStoryDao>(
        R"({"meta":["cardId","cardStorySeqNo","cardStoryType","cardStorySubType","cardStoryTypeParam"],
        "records":[["10",2,"0","3","7002"],["10",1,"0","0","7001"],["11",1,"0","3","7003"]]})");
    // All three arguments have to match. Card 11 has a row with the same type and sub type, and
    // card 10's row 1 differs in its sub type, so row 2 alone remains.
    EXPECT_EQ("2", collect(MCardStoryCustomDao::selectByStoryType(10, 0, 3),
                           [](const MCardStory& r) { return std::to_string(r.cardStorySeqNo); }));
    // The story id is matched against cardStoryTypeParam; there is no story id column among those
    // loaded here.
    EXPECT_EQ("1", collect(MCardStoryCustomDao::selectByStoryId(10, 7001),
                           [](const MCardStory& r) { return std::to_string(r.cardStorySeqNo); }));
    cardtest::clear<MCardStoryDao>();

    // The quest groups of a story, in key order; none for a story without any.
    load<MStoryQuestGroupDao>(
        R"({"meta":["storyId","questGroupId"],"records":[["8","30"],["7","20"],["7","10"]]})");
    EXPECT_EQ("10,20", collect(MStoryQuestGroupCustomDao::selectByStoryId(7),
                               [](const MStoryQuestGroup& r) { return std::to_string(r.questGroupId); }));
    EXPECT_EQ("", collect(MStoryQuestGroupCustomDao::selectByStoryId(9),
                          [](const MStoryQuestGroup& r) { return std::to_string(r.questGroupId); }));
    cardtest::clear<MStoryQuestGroupDao>();
}

TEST(StoryTables, PlayerTablesAreReplacedWholeWhateverTheFlags) {
    load<TGetStillDao>(R"({"meta":["accountId","stillId"],"records":[["1",1],["1",2]]})");
    // The update flag is set, and on a master table it would keep stills 1 and 2 and give three
    // rows. A player table drops them, so still 3 is the one row left.
    load<TGetStillDao>(R"({"meta":["accountId","stillId"],"records":[["1",3]]})", true, false);
    EXPECT_EQ(1, TGetStillDao::countAll());
    EXPECT_TRUE(TGetStillDao::isById(1, 3));
    cardtest::clear<TGetStillDao>();
}

// The fixture's story road: the master and player loads fill the story tables.
TEST(StoryTables, TheFixtureLoadsFillTheStoryTables) {
    PelmoraGameDataRegistrar::getInstance()->registAll();
    // The replies the server sends, read as the data managers read them.
    for (const auto& [path, root] : {std::pair{"api/load/static/master/stable.json", "master"},
                                     std::pair{"api/load/data/user/story.json", "user"},
                                     std::pair{"api/load/data/user/card.json", "user"}}) {
        const auto text = fixture::Scenario::readFile(fixture::Scenario::path("story-road") + "/" + path);
        ASSERT_TRUE(text.has_value()) << path;
        Json reply = cardtest::parse(*text);
        const cJSON* result = cJSON_GetObjectItemCaseSensitive(reply.get(), "result");
        // The result member is itself a string, which the manager is given to read. Its kind is
        // checked first because valuestring is meaningful only for a string item.
        ASSERT_TRUE(cJSON_IsString(result)) << path;
        // The two managers are different classes, so both branches are cast to their common base
        // to give the conditional expression one type.
        DataManagerBase* manager = std::string(root) == "master"
                                       ? static_cast<DataManagerBase*>(MasterDataManager::getInstance())
                                       : static_cast<DataManagerBase*>(UserDataManager::getInstance());
        // The text belongs to the parsed reply, so the reply has to stay alive until this call
        // returns. The root name tells the manager which part of the text holds its tables.
        ASSERT_TRUE(manager->setTableData(result->valuestring, root, false)) << path;
    }
    EXPECT_EQ(1, MStoryDao::countAll());
    const MStory& story = MStoryDao::selectById(7001);
    EXPECT_EQ(700101, story.firstTextUnitId);
    EXPECT_EQ(1, story.storyType);
    EXPECT_EQ("S1", story.storyTitle);
    EXPECT_EQ("ep1", story.storySubtitle);
    // The card's story row points to story 7001 through this column, so the two loaded tables have
    // to agree on the id.
    EXPECT_EQ(7001, MCardStoryDao::selectById(10001, 1).cardStoryTypeParam);
    EXPECT_EQ(1, TStoryStatusDao::countAll()) << "story 7001 opened, not read";
    // The managers are shared by the whole process, so the fixture's rows are removed from both
    // before other tests run.
    MasterDataManager::getInstance()->clearTableData();
    UserDataManager::getInstance()->clearTableData();
}

} // namespace

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MMasterVersionDao.h"
#include "Classes/zelklib/data/DataManagerBase.h"
#include "Classes/zelklib/data/GameDataDaoLoad.h" // the loads of the test's own tables
#include "Classes/zelklib/data/RecordSchema.h"

namespace {

enum class TestKind { None = 0, Fire = 1, Water = 7 };

class TTestSkill {
public:
    int skillId = 0;
    int level = 0;
    PELMORA_GAME_RECORD(TTestSkill)
};
const RecordSchema<TTestSkill>& TTestSkill::schema() {
    static const RecordSchema<TTestSkill> s{column<&TTestSkill::skillId>("skillId"),
                                            column<&TTestSkill::level>("level")};
    return s;
}

// Every field kind a table can have; keyed by (accountId, slot).
class TTestRow {
public:
    std::int64_t accountId = 0;
    int slot = 0;
    std::string name;
    bool lockFlg = false;
    TestKind kind = TestKind::None;
    std::vector<TTestSkill> skillJson;
    std::vector<int> idsJson;
    PELMORA_GAME_RECORD(TTestRow)
};
const RecordSchema<TTestRow>& TTestRow::schema() {
    static const RecordSchema<TTestRow> s{
        column<&TTestRow::accountId>("accountId"), column<&TTestRow::slot>("slot"),
        column<&TTestRow::name>("name"),           column<&TTestRow::lockFlg>("lockFlg"),
        column<&TTestRow::kind>("kind"),           column<&TTestRow::skillJson>("skillJson"),
        column<&TTestRow::idsJson>("idsJson"),
    };
    return s;
}

class TTestRowDao : public GameDataDao<TTestRowDao, TTestRow, std::int64_t, int> {
public:
    static Key keyOf(const TTestRow& r) { return Key(r.accountId, r.slot); }
};

using Json = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;
Json parse(const std::string& text) {
    return Json(cJSON_Parse(text.c_str()), cJSON_Delete);
}

void load(const std::string& table, bool update = false, bool del = false) {
    Json j = parse(table);
    ASSERT_TRUE(j || table.empty()) << table;
    MMasterVersionDao::getInstance()->resetEntities(j.get(), update, del);
}

std::string versions() {
    std::string out;
    auto [it, end] = MMasterVersionDao::selectAll();
    for (; it != end; ++it)
        out += std::to_string(it->second.versionId) + ":" + it->second.versionName + ":" +
               std::to_string(it->second.versionCode) + " ";
    return out;
}

const char* kMeta = R"("meta":["versionId","versionName","versionCode"])";
std::string table(const std::string& records) {
    return std::string("{") + kMeta + ",\"records\":[" + records + "]}";
}

struct ResetCase {
    const char* what;
    const char* before; // records loaded first, in full
    std::string table;  // then applied with the flags
    bool update, del;
    const char* after;
};

TEST(GameDataDao, ResetEntitiesRoads) {
    const ResetCase cases[] = {
        {"full load keeps the first row of a key", "", table(R"([5,"a",1],[3,"b",1],[5,"c",1])"), false,
         false, "3:b:1 5:a:1 "},
        {"update overwrites and inserts", R"([3,"x",0],[5,"y",0])", table(R"([3,"n",1],[7,"m",1])"), true,
         false, "3:n:1 5:y:0 7:m:1 "},
        {"update inserts between rows and before the first", R"([3,"x",0],[5,"y",0])",
         table(R"([4,"p",1],[1,"q",1])"), true, false, "1:q:1 3:x:0 4:p:1 5:y:0 "},
        {"full load out of order comes out in key order", "",
         table(R"([9,"a",1],[2,"b",1],[7,"c",1],[2,"d",1])"), false, false, "2:b:1 7:c:1 9:a:1 "},
        {"delete of an absent key changes nothing", R"([3,"x",0])", table(R"([9,"",0])"), false, true,
         "3:x:0 "},
        {"delete removes the named key", R"([3,"x",0],[4,"z",0])", table(R"([3])"), false, true, "4:z:0 "},
        {"update and delete together delete", R"([3,"x",0])", table(R"([3,"n",1])"), true, true, ""},
        {"null table empties a full load", R"([3,"x",0])", "", false, false, ""},
        {"null table leaves an update alone", R"([3,"x",0])", "", true, false, "3:x:0 "},
        {"missing records: full load empties", R"([3,"x",0])", std::string("{") + kMeta + "}", false, false,
         ""},
        {"missing meta: update keeps rows", R"([3,"x",0])", R"({"records":[[4,"q",1]]})", true, false,
         "3:x:0 "},
        {"columns in another order, unknown column ignored", "",
         R"({"meta":["versionCode","tableName","versionId"],"records":[[7,1,3]]})", false, false, "3::7 "},
        {"null value keeps the default", "", table(R"([3,null,7])"), false, false, "3::7 "},
        {"short row and extra values", "", table(R"([3],[4,"d",2,99,"extra"])"), false, false, "3::0 4:d:2 "},
        {"last meta and records win", "",
         R"({"meta":["versionName"],"records":[[1]],"meta":["versionId","versionCode"],"records":[[8,9]]})",
         false, false, "8::9 "},
        {"wrong kinds read as defaults; true is 1 in an int", "", table(R"(["12",34,true])"), false, false,
         "0::1 "},
        // An object's members are its cells in member order; a scalar row is a record at its
        // defaults, kept under the default key while that is free (a later "x" is its second).
        {"rows that are not lists", "", table(R"(5,[4,"d",2],{"versionId":6},"x")"), false, false,
         "0::0 4:d:2 6::0 "},
        {"an update takes a scalar row as the default row", R"([3,"x",0])", table(R"([7,"m",1],null)"), true,
         false, "0::0 3:x:0 7:m:1 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        load(table(c.before));
        if (c.table.empty())
            MMasterVersionDao::getInstance()->resetEntities(nullptr, c.update, c.del);
        else
            load(c.table, c.update, c.del);
        EXPECT_EQ(versions(), c.after);
    }
    load("");
}

// A full load collects its rows in blocks before it sorts them. Order, the first row of
// a key and the count must not depend on where a block ends, on either road.
TEST(GameDataDao, LongLoadsAcrossBlocks) {
    auto range = [](int from, int to) {
        std::vector<int> ids;
        for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1)
            ids.push_back(i);
        return ids;
    };
    auto join = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const struct {
        const char* what;
        std::vector<int> ids;
    } cases[] = {
        {"ascending", range(1, 100)},
        {"descending", range(100, 1)},
        {"a key again right after its row", join(join(range(1, 16), {16}), range(17, 90))},
        {"a step back where a block starts", join(join(range(1, 48), {10}), range(49, 120))},
        {"a key again far from its row", join(range(1, 90), {5})},
    };
    DataManagerBase registry;
    registry.registRepository("MMasterVersion", MMasterVersionDao::getInstance());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string records;
        std::map<int, std::string> firstOfKey;
        for (std::size_t i = 0; i < c.ids.size(); ++i) {
            const std::string n = std::to_string(i);
            records += (i ? ",[" : "[") + std::to_string(c.ids[i]) + ",\"r" + n + "\"," + n + "]";
            firstOfKey.emplace(c.ids[i], std::to_string(c.ids[i]) + ":r" + n + ":" + n + " ");
        }
        std::string expected;
        for (const auto& [id, row] : firstOfKey)
            expected += row;
        load(table(records));
        EXPECT_EQ(versions(), expected);
        load("");
        ASSERT_TRUE(registry.setTableData((R"({"master":{"MMasterVersion":)" + table(records) + "}}").c_str(),
                                          "master", true));
        EXPECT_EQ(versions(), expected);
    }
    load("");
}

// Rows handed out by the table are copies a screen keeps (a list of stories, a chosen
// gacha): whatever later replaces, updates, removes or drops the table's rows, a copy keeps
// its texts whole. Long texts of a load live in the table's own blocks, so each road is one
// that frees or reuses them.
TEST(GameDataDao, ARowCopiedOutKeepsItsTextsWhateverHappensToItsTable) {
    DataManagerBase registry;
    registry.registRepository("MMasterVersion", MMasterVersionDao::getInstance());
    const std::string longName = "a version name well past the fifteen bytes kept inline";
    const std::string firstLoad =
        table("[1,\"" + longName + "\",1],[2,\"short\",2],[3,\"" + longName + " three\",3]");
    auto textLoad = [&](const std::string& t) {
        return registry.setTableData((R"({"master":{"MMasterVersion":)" + t + "}}").c_str(), "master", true);
    };
    // More than a mebibyte: the load that reads tables side by side and frees the rows it
    // replaced on its own threads.
    std::string big;
    for (int i = 1; i <= 30000; ++i)
        big += (i > 1 ? ",[" : "[") + std::to_string(i) + ",\"row " + std::to_string(i) +
               " with a name of some forty bytes\"," + std::to_string(i) + "]";
    const struct {
        const char* what;
        std::function<void()> replace;
    } roads[] = {
        {"a full load over it", [&] { load(table(R"([1,"other text of another load, long",9])")); }},
        {"an update of its key",
         [&] { load(table(R"([1,"updated text, long enough to be kept",9])"), true); }},
        {"an update that deletes it", [&] { load(table("[1,\"x\",1]"), true, true); }},
        {"updateEntity",
         [] {
             MMasterVersion r = MMasterVersionDao::selectById(1);
             r.versionName = "changed in place, a long text too";
             MMasterVersionDao::updateEntity(r);
         }},
        {"deleteEntity", [] { MMasterVersionDao::deleteEntity(MMasterVersionDao::selectById(1)); }},
        {"emptied", [] { load(""); }},
        {"the master text road",
         [&] { ASSERT_TRUE(textLoad(table(R"([1,"from the text road, long",5])"))); }},
        {"a large master text", [&] { ASSERT_TRUE(textLoad(table(big))); }},
        {"the table dropped", [] { MMasterVersionDao::destroyInstance(); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.what);
        registry.registRepository("MMasterVersion", MMasterVersionDao::getInstance());
        ASSERT_TRUE(textLoad(firstLoad));
        const MMasterVersion one = MMasterVersionDao::selectById(1);
        const std::vector<MMasterVersion> copies =
            MMasterVersionDao::select([](const MMasterVersion& r) { return r.versionId != 2; });
        ASSERT_EQ(one.versionName, longName);
        road.replace();
        EXPECT_EQ(one.versionName, longName);
        EXPECT_EQ(one.versionName.c_str()[one.versionName.size()], '\0');
        ASSERT_EQ(copies.size(), 2u);
        EXPECT_EQ(copies[0].versionName, longName);
        EXPECT_EQ(copies[1].versionName, longName + " three");
    }
    load("");
}

TEST(GameDataDao, LookupsAndNullObject) {
    load(table(R"([1,"m1",1],[2,"m2",5])"));
    EXPECT_EQ(MMasterVersionDao::countAll(), 2);
    EXPECT_TRUE(MMasterVersionDao::isById(2));
    EXPECT_EQ(MMasterVersionDao::selectById(2).versionName, "m2");
    EXPECT_FALSE(MMasterVersionDao::isById(9));
    EXPECT_EQ(&MMasterVersionDao::selectById(9), &MMasterVersionDao::NullObject);

    MMasterVersion row = MMasterVersionDao::selectById(1);
    row.versionCode = 42;
    MMasterVersionDao::updateEntity(row);
    EXPECT_EQ(MMasterVersionDao::selectById(1).versionCode, 42);
    MMasterVersionDao::deleteEntity(row);
    MMasterVersionDao::deleteEntity(row);
    EXPECT_EQ(MMasterVersionDao::countAll(), 1);

    MMasterVersionDao::getInstance()->resetEntities(nullptr, false, false);
    EXPECT_EQ(MMasterVersionDao::countAll(), 0);
    EXPECT_EQ(MMasterVersionDao::NullObject.versionId, 0);
    EXPECT_TRUE(MMasterVersionDao::NullObject.versionName.empty());
}

TEST(GameDataDao, FieldKinds) {
    Json t = parse(R"({"meta":["accountId","slot","name","lockFlg","kind","skillJson","idsJson"],"records":[
        ["123456789012345678", 1, "a", true, "7", {"l":[{"skillId":4,"level":2},{"skillId":5}]}, {"l":[3,1,2]}],
        [12345.9, 2, 5, 1, 1, {"x":[]}, {"l":"no"}],
        [-7.9, 3, null, false, "x", null, {"l":[1.5, "2"]}]]})");
    TTestRowDao::getInstance()->resetEntities(t.get(), false, false);
    ASSERT_EQ(TTestRowDao::countAll(), 3);

    const TTestRow& a = TTestRowDao::selectById(123456789012345678LL, 1);
    EXPECT_EQ(a.name, "a");
    EXPECT_TRUE(a.lockFlg);
    EXPECT_EQ(a.kind, TestKind::Water);
    ASSERT_EQ(a.skillJson.size(), 2u);
    EXPECT_EQ(a.skillJson[0].skillId, 4);
    EXPECT_EQ(a.skillJson[0].level, 2);
    EXPECT_EQ(a.skillJson[1].level, 0);
    EXPECT_EQ(a.idsJson, (std::vector<int>{3, 1, 2}));

    const TTestRow& b = TTestRowDao::selectById(12345, 2);
    EXPECT_EQ(b.name, "");   // a number where text belongs reads as empty
    EXPECT_FALSE(b.lockFlg); // only JSON true is true
    EXPECT_EQ(b.kind, TestKind::Fire);
    EXPECT_TRUE(b.skillJson.empty());
    EXPECT_TRUE(b.idsJson.empty());

    const TTestRow& c = TTestRowDao::selectById(-7, 3);
    EXPECT_EQ(c.kind, TestKind::None);
    EXPECT_EQ(c.idsJson, (std::vector<int>{1, 0}));
    EXPECT_EQ(&TTestRowDao::selectById(-7, 4), &TTestRowDao::NullObject);
}

TEST(GameDataDao, ValueMapRoundTripAndObjectSetup) {
    TTestRow r;
    r.accountId = 123;
    r.slot = 4;
    r.name = "n";
    r.lockFlg = true;
    r.kind = TestKind::Water;
    r.skillJson = {TTestSkill{}, TTestSkill{}};
    r.skillJson[1].skillId = 9;
    r.idsJson = {5, 6};
    engine::ValueMap m = r.toValueMap();
    EXPECT_EQ(m.at("accountId").getType(), engine::Value::Type::STRING);
    EXPECT_EQ(m.at("accountId").asString(), "123");
    TTestRow back;
    back.setup(m);
    EXPECT_EQ(back.toValueMap(), m);
    EXPECT_EQ(back.skillJson.at(1).skillId, 9);

    // A row given as an object; unknown members and a null object change nothing.
    Json o = parse(R"({"slot":8,"other":1,"name":"o","accountId":"99"})");
    TTestRow fromObject;
    fromObject.setup(o.get());
    fromObject.setup(static_cast<const cJSON*>(nullptr));
    EXPECT_EQ(fromObject.slot, 8);
    EXPECT_EQ(fromObject.accountId, 99);
    EXPECT_EQ(fromObject.name, "o");

    // A null member sets a number to 0 and leaves a text or an enumeration as it was.
    fromObject.kind = TestKind::Water;
    Json nulls = parse(R"({"slot":null,"accountId":null,"name":null,"kind":null})");
    fromObject.setup(nulls.get());
    EXPECT_EQ(fromObject.slot, 0);
    EXPECT_EQ(fromObject.accountId, 0);
    EXPECT_EQ(fromObject.name, "o");
    EXPECT_EQ(fromObject.kind, TestKind::Water);
}

// A held position names its row while other keys come and go (the sorted order shifts and
// grows past its room), and a walk across such changes goes on from its row.
TEST(GameDataDao, AHeldPositionKeepsItsRowAcrossChangesOfOtherKeys) {
    TTestRowDao::destroyInstance();
    auto put = [](std::int64_t account, int slot) {
        TTestRow r;
        r.accountId = account;
        r.slot = slot;
        r.name = std::to_string(account) + "/" + std::to_string(slot);
        TTestRowDao::updateEntity(r);
    };
    put(10, 1);
    put(20, 1);
    put(30, 1);
    auto [begin, end] = TTestRowDao::selectRange();
    auto held = begin + 1; // 20/1
    const struct {
        const char* what;
        std::function<void()> change;
        long before; // rows before the held one afterwards
    } changes[] = {
        {"a key before it", [&] { put(5, 1); }, 2},
        {"a key after it", [&] { put(25, 1); }, 2},
        {"many keys before it",
         [&] {
             for (int i = 0; i < 200; ++i)
                 put(1, i);
         },
         202},
        {"a key before it removed", [&] { TTestRowDao::deleteEntity(TTestRowDao::selectById(10, 1)); }, 201},
        {"its own row overwritten", [&] { put(20, 1); }, 201},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(held->second.name, "20/1");
        EXPECT_EQ(held->key(), TTestRowDao::Key(20, 1));
        auto [nowBegin, nowEnd] = TTestRowDao::selectRange();
        EXPECT_EQ(held - nowBegin, c.before);
        EXPECT_TRUE(end == nowEnd); // the end stays the end
        EXPECT_EQ(end - nowBegin, static_cast<long>(TTestRowDao::countAll()));
        if (c.before != 201) {
            EXPECT_EQ(begin->second.name, "10/1"); // until 10/1 is removed
        }
    }
    // A walk that adds a row ahead of it meets that row; one added behind it is not met.
    std::vector<std::string> walked;
    for (auto it = TTestRowDao::selectRange().first, stop = TTestRowDao::selectRange().second; it != stop;
         ++it) {
        if (it->second.accountId < 20) continue;
        walked.push_back(it->second.name);
        if (it->second.name == "20/1") {
            put(27, 1);
            put(2, 1);
        }
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"20/1", "25/1", "27/1", "30/1"}));
    // A position held across a reset reads as the end rather than a freed row.
    TTestRowDao::getInstance()->resetEntities(nullptr, false, false);
    EXPECT_TRUE(held == TTestRowDao::selectRange().second);
    TTestRowDao::destroyInstance();
}

// A text in a 64-bit column and in one of decimal text (the enumeration) reads one value on
// every road: the table load, a row of positions, a row object and a map.
TEST(GameDataDao, NumberTextsReadTheSameOnEveryRoad) {
    const struct {
        const char* text;
        std::int64_t asLong;
        int asKind;
    } cases[] = {
        {"1e3", 1, 1},
        {"1e308", 1, 1},
        {"2.5e1", 2, 2},
        {"0x10", 0, 0},
        {".5e1", 0, 0},
        {"12ab", 12, 12},
        {" -7 ", -7, -7},
        {"99999999999", 99999999999LL, INT_MAX},
        {"99999999999999999999", INT64_MAX, INT_MAX},
        {"-99999999999999999999", INT64_MIN, INT_MIN},
        {"", 0, 0},
    };
    const auto& schema = TTestRow::schema();
    const std::vector<int> positions{schema.indexOf("accountId"), schema.indexOf("slot"),
                                     schema.indexOf("kind")};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string cell = std::string("\"") + c.text + "\"";
        std::vector<TTestRow> roads(4);
        Json t = parse(R"({"meta":["accountId","slot","kind"],"records":[[)" + cell + ",1," + cell + "]]})");
        TTestRowDao::getInstance()->resetEntities(t.get(), false, false);
        ASSERT_EQ(TTestRowDao::countAll(), 1);
        roads[0] = TTestRowDao::selectAll().first->second;
        Json row = parse("[" + cell + ",1," + cell + "]");
        roads[1].setupFromFieldArray(positions, row.get());
        Json object = parse(R"({"accountId":)" + cell + R"(,"kind":)" + cell + "}");
        roads[2].setup(object.get());
        roads[3].setup(
            engine::ValueMap{{"accountId", engine::Value(c.text)}, {"kind", engine::Value(c.text)}});
        for (std::size_t i = 0; i < roads.size(); ++i) {
            EXPECT_EQ(roads[i].accountId, c.asLong) << "road " << i;
            EXPECT_EQ(static_cast<int>(roads[i].kind), c.asKind) << "road " << i;
        }
    }
    TTestRowDao::destroyInstance();
}

// A 64-bit column given a value other than a text in a map reads it by its value.
TEST(GameDataDao, Int64FromAMapReadsANumberByItsValue) {
    const struct {
        engine::Value given;
        std::int64_t expected;
    } cases[] = {
        {engine::Value(2.9), 2},
        {engine::Value(-4294967297LL), -4294967297LL},
        {engine::Value(true), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given.asString());
        TTestRow r;
        r.accountId = 55;
        r.setup(engine::ValueMap{{"accountId", c.given}});
        EXPECT_EQ(r.accountId, c.expected);
    }
}

// The table reader's own decimal conversion must read every text as strtoll does.
TEST(GameDataDao, DecimalTextReadsAsStrtoll) {
    const char* texts[] = {
        "",
        "0",
        "42",
        "-42",
        "+42",
        " \t\n\v\f\r17",
        "12abc",
        "abc",
        "-",
        "+-3",
        "00012",
        "9223372036854775807",
        "9223372036854775808",
        "-9223372036854775808",
        "-9223372036854775809",
        "123456789012345678901234567890",
        "-99999999999999999999999",
        "2147483648",
        "1e5",
        "3.9",
        // Around the 64-bit limit, and past it only by leading zeros.
        "999999999999999999",
        "-999999999999999999",
        "1000000000000000000",
        "9999999999999999999",
        "000000000000000000000009223372036854775807",
        "-00000000000000000000009223372036854775808",
        "00000000000000000000009223372036854775808",
        "000000000000000000012\"tail",
        // Around the blocks of eight digits that a text of known length is read in.
        "12345678",
        "1234567x",
        "  -1234567812345678",
        "12345678123456781",
        "+1234567812345678123",
        "1234567812345678123",
        "9223372036854775807123",
    };
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        errno = 0;
        const long long expected = std::strtoll(t, nullptr, 10);
        const bool range = errno == ERANGE;
        bool overflowed = !range;
        EXPECT_EQ(gamedata::parseDecimal(t, &overflowed), expected);
        EXPECT_EQ(overflowed, range);
        const long long v = std::strtoll(t, nullptr, 10);
        EXPECT_EQ(gamedata::parseTextInt(t), v > INT_MAX   ? INT_MAX
                                             : v < INT_MIN ? INT_MIN
                                                           : static_cast<int>(v));
        // The same text as the table reader hands it over: by its length.
        cJSON item{};
        item.type = cJSON_String | gamedata::kStringLengthInValueint;
        item.valuestring = const_cast<char*>(t);
        item.valueint = static_cast<int>(std::strlen(t));
        EXPECT_EQ(gamedata::decimalOf(&item), expected);
    }
}

} // namespace

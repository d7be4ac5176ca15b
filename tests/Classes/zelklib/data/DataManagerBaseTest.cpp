#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MMasterOptionDao.h"
#include "Classes/pelmora/data/MMasterVersionDao.h"
#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"
#include "Classes/pelmora/data/UserDataManager.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/zelklib/data/GameDataDaoLoad.h" // the loads of the test's own tables
#include "Classes/zelklib/data/RecordSchema.h"
#include "engine/base/Log.h"

namespace {

using Json = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;
Json parse(const std::string& text) {
    return Json(cJSON_Parse(text.c_str()), cJSON_Delete);
}

// The out-of-range lines that a full load of a table group says, on the text road (under
// the root name) or the parsed one; the load must succeed.
std::vector<std::string> outOfRangeLines(DataManagerBase* registry, const std::string& group,
                                         const char* root, bool textRoad) {
    std::vector<std::string> lines;
    std::mutex m;
    int sink = engine::addLogSink([&](engine::LogLevel, const std::string& line) {
        std::lock_guard<std::mutex> lock(m);
        if (line.find("out of range") != std::string::npos) lines.push_back(line);
    });
    bool ok = false;
    if (textRoad) {
        ok = registry->setTableData((std::string("{\"") + root + "\":" + group + "}").c_str(), root, true);
    } else {
        Json tree = parse(group);
        ok = tree && registry->setTableData(tree.get(), true);
    }
    engine::removeLogSink(sink);
    EXPECT_TRUE(ok);
    return lines;
}

std::string versionTable(const std::string& records) {
    return R"({"meta":["versionId","versionName","versionCode"],"records":[)" + records + "]}";
}
std::string configTable(const std::string& records) {
    return R"({"meta":["name","val"],"records":[)" + records + "]}";
}

class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        PelmoraGameDataRegistrar::getInstance()->registAll();
        MasterDataManager::getInstance()->clearTableData();
        UserDataManager::getInstance()->clearTableData();
    }
    void TearDown() override { MasterDataManager::getInstance()->clearTableData(); }
    DataManagerBase* master() { return MasterDataManager::getInstance(); }
};

TEST_F(DataManagerTest, GroupLoads) {
    EXPECT_FALSE(master()->setTableData(static_cast<cJSON*>(nullptr), true));

    Json first = parse(R"({"MMasterVersion":)" + versionTable(R"([1,"a",1])") + "}");
    ASSERT_TRUE(master()->setTableData(first.get(), true));
    EXPECT_EQ(MMasterVersionDao::countAll(), 1);

    // An unregistered name is skipped and the tables after it load; the same group
    // through the player registry changes nothing.
    Json group = parse(R"({"MMonster":)" + versionTable("[9]") + R"(,"MAppConfig":)" +
                       configTable(R"(["k","v"])") + "}");
    EXPECT_TRUE(UserDataManager::getInstance()->setTableData(group.get(), false));
    EXPECT_EQ(MAppConfigDao::countAll(), 0);
    EXPECT_TRUE(master()->setTableData(group.get(), false));
    EXPECT_EQ(MAppConfigDao::selectById("k").val, "v");
    EXPECT_EQ(MMasterVersionDao::countAll(), 1); // not cleared

    EXPECT_TRUE(master()->setTableData(group.get(), true));
    EXPECT_EQ(MMasterVersionDao::countAll(), 0); // cleared first
}

struct TextCase {
    const char* what;
    std::string text;
    bool ok;
    std::size_t versions; // rows of MMasterVersion afterwards; 3 when nothing changed
};

TEST_F(DataManagerTest, StreamingTextForm) {
    const std::string v1 = R"({"MMasterVersion":)" + versionTable(R"([1,"a",1])") + "}";
    const std::string v2 = R"({"MMasterVersion":)" + versionTable(R"([2,"b",2],[3,"c",3])") + "}";
    const std::string bom = "\xEF\xBB\xBF";
    const TextCase cases[] = {
        {"empty root", "{}", true, 0},
        {"empty group", R"({"master": {}})", true, 0},
        {"one group, blanks everywhere", " \n{ \"master\" :\t" + v1 + " } ", true, 1},
        {"two master members apply in order (the later table replaces)",
         R"({"master":)" + v1 + R"(,"master":)" + v2 + "}", true, 2},
        {"what follows the root is not read", R"({"master":)" + v1 + "} trailing {", true, 1},
        // Whatever is wrong, nothing changes: not the tables read before the fault, not the clear.
        {"another root name", R"({"master":)" + v1 + R"(,"user":)" + v2 + "}", false, 3},
        {"missing colon", R"({"master" )" + v1 + "}", false, 3},
        {"wrong separator", R"({"master":)" + v1 + ";}", false, 3},
        {"truncated in a table", R"({"master":{"MMasterVersion":{"meta":["versionId"],"rec)", false, 3},
        {"truncated after a table", R"({"master":)" + v1.substr(0, v1.size() - 1) + ",", false, 3},
        {"a later table broken", R"({"master":)" + v1 + R"(,"master":{"MMasterVersion":[}})", false, 3},
        {"not an object", "[1,2]", false, 3},
        {"name that is not a string", R"({master:{}})", false, 3},
        {"a byte-order mark at the start of the text", bom + R"({"master":)" + v1 + "}", false, 3},
        {"a byte-order mark before a table",
         R"({"master":{"MMasterVersion":)" + bom + versionTable("[1]") + "}}", false, 3},
        {"meta not a list", R"({"master":{"MMasterVersion":{"meta":{"a":"versionId"},"records":[[1]]}}})",
         false, 3},
        {"records not a list", R"({"master":{"MMasterVersion":{"meta":["versionId"],"records":{"a":[1]}}}})",
         false, 3},
        {"a registered table that is not an object", R"({"master":{"MMasterVersion":[[1]]}})", false, 3},
        {"an unregistered table may be anything", R"({"master":{"MMonster":[[1]]}})", true, 0},
        {"empty text", "", false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Json before = parse(R"({"MMasterVersion":)" + versionTable(R"([7,"x",7],[8,"y",8],[9,"z",9])") + "}");
        ASSERT_TRUE(master()->setTableData(before.get(), false));
        EXPECT_EQ(master()->setTableData(c.text.c_str(), "master", true), c.ok);
        EXPECT_EQ(MMasterVersionDao::countAll(), c.versions);
    }
    EXPECT_NE(master()->parseEntityGroup("{}"), nullptr);
    EXPECT_EQ(master()->parseEntityGroup("{\"a\":"), nullptr);
}

// Rejected data is said with the table's name; a skipped row with its number.
TEST_F(DataManagerTest, RefusalsAndSkippedRowsAreLogged) {
    std::vector<std::string> lines;
    std::mutex m;
    int sink = engine::addLogSink([&](engine::LogLevel, const std::string& line) {
        std::lock_guard<std::mutex> lock(m);
        lines.push_back(line);
    });
    auto logged = [&](const std::string& part) {
        std::lock_guard<std::mutex> lock(m);
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_FALSE(master()->setTableData(R"({"master":{"MMasterVersion":{"meta":["versionId"],"records":7}}})",
                                        "master", false));
    EXPECT_TRUE(logged("table MMasterVersion: \"records\" is not a list"));
    Json meta = parse(R"({"MMasterVersion":{"meta":"versionId","records":[[1]]}})");
    EXPECT_FALSE(master()->setTableData(meta.get(), false));
    EXPECT_TRUE(logged("table MMasterVersion: \"meta\" is not a list"));

    EXPECT_TRUE(master()->setTableData(
        R"({"master":{"MMasterVersion":{"meta":["versionId","versionCode"],"records":[[1,1],{"versionId":2},[3,1e12]]}}})",
        "master", false));
    // The object row is a row: its members are its cells, and nothing is said of it.
    EXPECT_FALSE(logged("row 2"));
    EXPECT_TRUE(logged("table MMasterVersion: row 3: versionCode 1e+12 is out of range; kept as 2147483647"));
    EXPECT_EQ(MMasterVersionDao::countAll(), 3);
    EXPECT_TRUE(MMasterVersionDao::isById(2));
    EXPECT_EQ(MMasterVersionDao::selectById(3).versionCode, 2147483647);
    engine::removeLogSink(sink);
}

// A number a column cannot hold, as a digit string or as a JSON number, is kept at the
// column's limit and said once for the column in a load, at its first such row, on both roads.
TEST_F(DataManagerTest, OutOfRangeColumnsAreSaidOncePerLoad) {
    const std::string table = R"({"MCard":{"meta":["cardId","cost"],"records":[)"
                              R"(["99999999999999999999",1],["-99999999999999999999",2e12],)"
                              R"(["9223372036854775806",3e12],["12","77777777777777777777"]]}})";
    for (bool textRoad : {true, false}) {
        SCOPED_TRACE(textRoad ? "text" : "parsed");
        const std::vector<std::string> lines = outOfRangeLines(master(), table, "master", textRoad);
        const std::vector<std::string> expected = {
            "table MCard: row 1: cardId \"99999999999999999999\" is out of range; kept as "
            "9223372036854775807",
            "table MCard: row 2: cost 2e+12 is out of range; kept as 2147483647",
        };
        EXPECT_EQ(lines.size(), expected.size());
        for (const std::string& e : expected) {
            bool found = false;
            for (const std::string& l : lines)
                found = found || l.find(e) != std::string::npos;
            EXPECT_TRUE(found) << e;
        }
        EXPECT_EQ(MCardDao::selectById(INT64_MAX).cost, 1);
        EXPECT_EQ(MCardDao::selectById(INT64_MIN).cost, INT_MAX);
        EXPECT_EQ(MCardDao::selectById(9223372036854775806).cost, INT_MAX);
        EXPECT_EQ(MCardDao::selectById(12).cost, 0); // a 32-bit column reads no text
    }
}

TEST_F(DataManagerTest, UpdatesByModeAndDeletions) {
    Json full = parse(R"({"MAppConfig":)" + configTable(R"(["a","1"],["b","2"])") + "}");
    master()->setTableData(full.get(), true);
    Json update = parse(R"({"MAppConfig":)" + configTable(R"(["c","3"])") + "}");

    // No option row: updated row by row.
    master()->updateTableData(update.get());
    EXPECT_EQ(MAppConfigDao::countAll(), 3);

    // Option type 1 for the table: the update replaces it. initOperationData takes
    // only the option table of a group.
    Json ops = parse(
        R"({"MAppConfig":)" + configTable(R"(["z","9"])") +
        R"(,"MMasterOption":{"meta":["id","tableName","optionType"],"records":[[2,"MAppConfig",1],[1,"MCard",3]]}})");
    master()->initOperationData(ops.get());
    EXPECT_EQ(MMasterOptionDao::countAll(), 2);
    EXPECT_FALSE(MAppConfigDao::isById("z"));
    EXPECT_EQ(MMasterOptionDao::getMasterTableOptionIDWithTableName("MAppConfig"), 1);
    EXPECT_EQ(MMasterOptionDao::getMasterTableOptionIDWithTableName("MCard"), 3);
    EXPECT_EQ(MMasterOptionDao::getMasterTableOptionIDWithTableName("MQuest"), 2);
    master()->updateTableData(update.get());
    EXPECT_EQ(MAppConfigDao::countAll(), 1);
    EXPECT_TRUE(MAppConfigDao::isById("c"));

    // Deletions: an empty table object deletes nothing and is not announced.
    std::vector<std::string> lines;
    std::mutex m;
    int sink = engine::addLogSink([&](engine::LogLevel, const std::string& line) {
        std::lock_guard<std::mutex> lock(m);
        lines.push_back(line);
    });
    Json del =
        parse(R"({"MAppConfig":{},"MMasterVersion":{"meta":["versionId"],"records":[[1]]},"MNope":{"a":1}})");
    master()->updateTableDataDel(del.get());
    Json del2 = parse(R"({"MAppConfig":{"meta":["name"],"records":[["c"]]}})");
    master()->updateTableDataDel(del2.get());
    engine::removeLogSink(sink);
    EXPECT_EQ(MAppConfigDao::countAll(), 0);
    int announced = 0;
    for (const auto& l : lines) {
        if (l.find("--------- delMaster4, name =MAppConfig") != std::string::npos) ++announced;
        EXPECT_EQ(l.find("delMaster4, name =MNope"), std::string::npos);
    }
    EXPECT_EQ(announced, 1);
}

TEST_F(DataManagerTest, RegistrationKeepsTheFirstRepository) {
    auto before = master()->repositories().size();
    master()->registRepository("MMasterVersion", MAppConfigDao::getInstance());
    EXPECT_EQ(master()->findRepository("MMasterVersion"), MMasterVersionDao::getInstance());
    PelmoraGameDataRegistrar::getInstance()->registAll();
    EXPECT_EQ(master()->repositories().size(), before);
    for (const auto& [name, repo] : master()->repositories())
        EXPECT_EQ(name[0], 'M') << name;
    for (const auto& [name, repo] : UserDataManager::getInstance()->repositories())
        EXPECT_EQ(name[0], 'T') << name;
    EXPECT_EQ(master()->findRepository("MMonster"), nullptr);
    EXPECT_EQ(UserDataManager::getInstance()->findRepository("TUserSupport"), nullptr);
}

// A dropped table leaves every registry, so a load never reaches the freed object, and
// registering again connects its fresh instance with its rows empty.
TEST_F(DataManagerTest, DroppedTableLeavesTheRegistries) {
    auto table = parse(R"({"MMasterVersion":)" + versionTable(R"([1,"v1",10])") + "}");
    ASSERT_TRUE(master()->setTableData(table.get(), true));
    ASSERT_EQ(MMasterVersionDao::countAll(), 1);
    const auto before = master()->repositories().size();

    MMasterVersionDao::destroyInstance();
    EXPECT_EQ(master()->findRepository("MMasterVersion"), nullptr);
    EXPECT_EQ(master()->repositories().size(), before - 1);
    EXPECT_TRUE(master()->setTableData(table.get(), true)); // the unknown table is skipped

    PelmoraGameDataRegistrar::getInstance()->registAll();
    EXPECT_EQ(master()->findRepository("MMasterVersion"), MMasterVersionDao::getInstance());
    EXPECT_EQ(MMasterVersionDao::countAll(), 0);
    ASSERT_TRUE(master()->setTableData(table.get(), true));
    EXPECT_EQ(MMasterVersionDao::countAll(), 1);
}

} // namespace

namespace {

class TFastRow {
public:
    int id = 0;
    std::int64_t big = 0;
    std::string text;
    bool flag = false;
    std::vector<int> listJson;
    int other = 0;
    PELMORA_GAME_RECORD(TFastRow)
};
const RecordSchema<TFastRow>& TFastRow::schema() {
    static const RecordSchema<TFastRow> s{column<&TFastRow::id>("id"),
                                          column<&TFastRow::big>("big"),
                                          column<&TFastRow::text>("text"),
                                          column<&TFastRow::flag>("flag"),
                                          column<&TFastRow::listJson>("listJson"),
                                          column<&TFastRow::other>("other")};
    return s;
}
class TFastRowDao : public GameDataDao<TFastRowDao, TFastRow, int> {
public:
    static Key keyOf(const TFastRow& r) { return Key(r.id); }
};

// A table that makes a document big enough to be read a table a thread.
class TPadRow {
public:
    int id = 0;
    std::string text;
    PELMORA_GAME_RECORD(TPadRow)
};
const RecordSchema<TPadRow>& TPadRow::schema() {
    static const RecordSchema<TPadRow> s{column<&TPadRow::id>("id"), column<&TPadRow::text>("text")};
    return s;
}
class TPadRowDao : public GameDataDao<TPadRowDao, TPadRow, int> {
public:
    static Key keyOf(const TPadRow& r) { return Key(r.id); }
};

// Rows of texts of every length up to a few blocks, each ending in what a scan for the
// table's end may take wrongly: escaped quotes and backslashes, brackets inside the text.
std::string padTable(int firstId, std::size_t bytes) {
    std::string t = R"({"meta":["id","text"],"records":[)";
    for (int i = 0; t.size() < bytes; ++i) {
        if (i) t += ",";
        t += "[" + std::to_string(firstId + i) + ",\"" + std::string(static_cast<std::size_t>(i % 131), 'x') +
             (i % 3 == 0   ? R"(\")"
              : i % 3 == 1 ? R"(\\)"
                           : R"(]}[{\"\\)") +
             "\"]";
    }
    return t + "]}";
}

std::string dump() {
    std::string out;
    auto [it, end] = TFastRowDao::selectAll();
    for (; it != end; ++it)
        out += engine::Value(it->second.toValueMap()).getDescription() + "|";
    return out;
}

// The text form reads rows in place; the tree form goes through cJSON. Both must
// accept the same texts and give the same rows.
TEST(DataManagerStreaming, SameRowsAsTheParsedTree) {
    DataManagerBase registry;
    registry.registRepository("TFast", TFastRowDao::getInstance());
    // Both pads fill one table: the later one stays, as it would one table after another.
    registry.registRepository("TPadA", TPadRowDao::getInstance());
    registry.registRepository("TPadB", TPadRowDao::getInstance());
    const std::string padA = padTable(1, 700u << 10), padB = padTable(100000, 500u << 10);
    std::size_t padBRows = 0;
    {
        Json tree = parse(padB);
        padBRows = static_cast<std::size_t>(cJSON_GetArraySize(cJSON_GetObjectItem(tree.get(), "records")));
    }
    const std::string meta = R"("meta":["id","big","text","flag","listJson","other"])";
    std::vector<std::string> tables = {
        "{" + meta + R"(,"records":[[1,"123456789012345678","plain",true,{"l":[1,2]},7]]})",
        "{" + meta +
            R"(,"records":[[2,5e3,"esc\"aped \u00e5 \n",false,null,-0],[3,1.9,"",1,{"l":[]},-7.9]]})",
        "{" + meta +
            R"(,"records":[[4,12345678901234567890,"x",true,{"l":[1.5,"2"]},2147483648],[5,-1e400,"y",false,{},-2147483649]]})",
        "{" + meta +
            R"(,"records":[[6],[7,1,"short"],[8,1,"long",true,{"l":[3]},9,"extra",[1,{"a":2}],{"b":[]}]]})",
        "{" + meta + R"(,"records":[5,"row",null,[9,2]]})",
        "{" + meta + R"(,"records":[]})",
        "{" + meta + R"( , "x" : {"y":[1,2]} , "records" : [ [ 10 , "7" , "sp aced" ] ] , "z":null })",
        R"({"records":[[11,1]],)" + meta + "}",
        "{" + meta + R"(,"records":[[12]],"meta":["other","id"]})",
        "{" + meta + R"(,"records":[[13]],"records":[[14],[15]]})",
        "{" + meta + R"(,"records":[[16,1],[16,2]]})",
        "{" + meta + "}",
        "{}",
        "7",
        "{" + meta + R"(,"records":[[20,01,"lead"]]})",
        "{" + meta + R"(,"records":[[21,1.2.3]]})",
        "{" + meta + R"(,"records":[[22,tru]]})",
        "{" + meta + R"(,"records":[[23,"unterminated]]})",
        "{" + meta + R"(,"records":[[24 25]]})",
        "{" + meta + R"(,"records":[[26,"bad \x escape"]]})",
        "{" + meta + R"(,"records":[[27,+1]]})",
        "{" + meta + R"(,"records":[[28,.5]]})",
        "{" + meta + R"(,"records":[[29,nullx]]})",
        // Rows that are not lists are skipped on both roads.
        "{" + meta + R"(,"records":[{"id":30,"text":"object"},[31],"32",[33]]})",
        // Neither road takes a byte-order mark inside the document.
        "\xEF\xBB\xBF{" + meta + R"(,"records":[[34]]})",
        "{" + meta + R"(,"records":[)" + "\xEF\xBB\xBF" + R"([35]]})",
        // Shapes that change nothing.
        R"({"meta":{"a":"id"},"records":[[36]]})",
        "{" + meta + R"(,"records":{"a":[37]}})",
        R"({"meta":null,"records":[[38]]})",
        "[[39]]",
        "{" + meta + R"(,"records":[[40,2147483648,"big",false,{"l":[]},-1e300]]})",
        // Integers around the direct conversion's limits: 2^53 + 1, 18 and 19 digits, minus zero.
        "{" + meta +
            R"(,"records":[[41,9007199254740993,"n",true,{"l":[]},999999999999999999],[42,-0,"m",false,{"l":[]},-123456789012345678],[43,-9223372036854775808,"o",true,{"l":[]},1000000000000000000]]})",
        // 64-bit ids as text: spaces and a sign before, junk after, beyond the limit.
        "{" + meta +
            R"(,"records":[[44," +42x"],[45,"-9223372036854775809"],[46,"99999999999999999999"],[47,"\t7"]]})",
        // Texts around the reader's block sizes (8 and 16 bytes): the closing quote or an
        // escape at a block's edge, well past a block, beyond ASCII, never closed.
        "{" + meta +
            R"(,"records":[[48,1,"0123456"],[49,1,"0123456789abcde"],[50,1,"0123456789abcdef"],[51,1,"0123456789abcdef0123456789abcdef"],[52,1,"0123456789abcde\"x"],[53,1,"a plain text well past sixteen bytes, and past thirty-two"],[54,1,"seventeen bytes..\nthen an escape"],[55,1,"王子の物語 第一章 long text"]]})",
        "{" + meta + R"(,"records":[[56,1,"a text that is never closed and longer than sixteen bytes)",
        // Numbers around the eight-byte reader: up to nine digits, then a byte that may go on.
        "{" + meta +
            R"(,"records":[[60,1234567,"a",true,{"l":[]},-1234567],[61,12345678,"b",false,{"l":[]},7654321.5],[62,-1,"c",true,{"l":[]},1234567e1],[63,123456789,"d",true,{"l":[]},-7E2],[64,0,"e",true,{"l":[]},-0.5],[65,1,"f",false,{"l":[]},1234567 ]]})",
        "{" + meta + R"(,"records":[[66,-]]})",
        "{" + meta + R"(,"records":[[67,1234567-1]]})",
        "{" + meta + R"(,"records":[[68,123456x]]})",
        // 64-bit ids as text around the blocks of eight digits.
        "{" + meta +
            R"(,"records":[[70,"12345678"],[71,"1234567812345678"],[72,"12345678123456781"],[73,"-1234567812345678123"],[74,"1234567x9"],[75," 12345678"],[76,"123456781234567812345"]]})",
        // Texts with the short escapes, decoded on the text road (one at a block's edge, one
        // last), and with the others, which are cJSON's.
        "{" + meta +
            R"(,"records":[[80,"12\n3","\"\\\/\b\f\n\r\t",true],[81,"\t42","a\\b"],[82,1,"0123456789abcdef\n0123456789abcde\\"],[83,1,"\\"],[84,1,"\u00e5\n"],[85,"\u0031\n2","\n\u0000tail"]]})",
        "{" + meta + R"(,"records":[[86,1,"bad \q escape"]]})",
        "{" + meta + R"(,"records":[[87,1,"ends in a backslash\)",
        // Lists of numbers, read without cJSON on the text road when they have no blanks; a
        // list's slot holding a number in the next row.
        "{" + meta +
            R"(,"records":[[90,1,"a",true,{"l":[1,-0,2,1234567,12345678901,-5]},{"l":[5]}],[91,1,"b",true,{"l":[1.5,2e3,-7.25,-12345678]}],[92,1,"c",true,7,{"l":[]}],[93,1,"d",false,{"l":[1 ,2]}],[94,1,"e",false,{"l":[ 1]}],[95,1,"f",true,{"l":[1],"m":2}],[96,1,"g",true,{"l":[1] }],[97,1,"h",true,{"m":[1]}],[98,1,"i",true,{"l":[[1]]}],[99,1,"j",true,{"l":[true,2]}],[100,1,"k",true,{"l":[2,"3"]}]]})",
        "{" + meta + R"(,"records":[[101,1,"x",true,{"l":[1,]}]]})",
        "{" + meta + R"(,"records":[[102,1,"x",true,{"l":[1}]]})",
        "{" + meta + R"(,"records":[[103,1,"x",true,{"l":[-]}]]})",
        "{" + meta + R"(,"records":[[104,1,"x",true,{"l":[1]]]})",
        // Blanks of every kind before and after values.
        "{" + meta + "," + R"("records":[[105,)" + "\t\n\r 1 ,\n\"x\"\t,\rtrue\n]]}",
    };
    {
        // A member nobody reads that looks like the group's members all along: a scan of the
        // group that starts inside it on a guess must not count.
        std::string decoys;
        for (int i = 0; decoys.size() < (600u << 10); ++i)
            decoys += (i ? "," : "") + std::string(R"("k":[1],"TPadB":{"meta":["id"],"records":[[)") +
                      std::to_string(i) + "]]}";
        tables.push_back("{" + meta + R"(,"records":[[200,1]],"zzz":{)" + decoys + "}}");
    }
    for (const auto& t : tables) {
        SCOPED_TRACE(t);
        TFastRow seed;
        seed.id = 99;
        TFastRowDao::getInstance()->resetEntities(nullptr, false, false);
        TFastRowDao::updateEntity(seed);
        const std::string seeded = dump();
        // Through the tree.
        TFastRowDao::getInstance()->resetEntities(nullptr, false, false);
        TFastRowDao::updateEntity(seed);
        const std::string group = R"({"TFast":)" + t + "}";
        // The parsed road: one JSON value and nothing after it, as the text road reads.
        cJSON* tree = cJSON_ParseWithOpts(group.c_str(), nullptr, 1);
        bool treeOk = tree && registry.setTableData(tree, false);
        cJSON_Delete(tree);
        const std::string viaTree = dump();
        // In place.
        TFastRowDao::getInstance()->resetEntities(nullptr, false, false);
        TFastRowDao::updateEntity(seed);
        bool textOk = registry.setTableData((R"({"user":)" + group + "}").c_str(), "user", false);
        EXPECT_EQ(textOk, treeOk);
        EXPECT_EQ(dump(), viaTree);
        if (!textOk) {
            EXPECT_EQ(dump(), seeded); // refused: nothing changed
        }
        // In a document big enough to be read a table a thread: the same, and the big tables
        // around it load whole or not at all.
        TFastRowDao::getInstance()->resetEntities(nullptr, false, false);
        TFastRowDao::updateEntity(seed);
        TPadRowDao::getInstance()->resetEntities(nullptr, false, false);
        const std::string big =
            R"({"user":{"TPadA":)" + padA + R"(,"TFast":)" + t + R"(,"TPadB":)" + padB + "}}";
        const bool bigOk = registry.setTableData(big.c_str(), "user", false);
        EXPECT_EQ(bigOk, treeOk);
        EXPECT_EQ(dump(), viaTree);
        EXPECT_EQ(TPadRowDao::countAll(), bigOk ? padBRows : 0u);
    }
    TFastRowDao::getInstance()->resetEntities(nullptr, false, false);
    TPadRowDao::getInstance()->resetEntities(nullptr, false, false);
}

// Read a table a thread, the lines still come out as one table after another gives them:
// in the document's order (the bigger table is read first), and none of a table after a
// refused one.
TEST(DataManagerStreaming, SideBySideLinesKeepTheSerialOrder) {
    DataManagerBase registry;
    registry.registRepository("TFast", TFastRowDao::getInstance());
    registry.registRepository("TPadA", TPadRowDao::getInstance());
    registry.registRepository("TPadB", TPadRowDao::getInstance());
    // A pad with a row whose id is out of range, which its reader says and keeps at the limit.
    const auto padWithSkip = [](int firstId, std::size_t bytes) {
        std::string t = padTable(firstId, bytes);
        return t.insert(t.size() - 2, R"(,[1e30])");
    };
    const std::string padA = padWithSkip(1, 300u << 10), padB = padWithSkip(100000, 900u << 10);
    const std::string refused = R"({"meta":["id"],"records":7})";
    struct Case {
        const char* name;
        std::string group;
        bool ok;
        std::vector<std::string> lines; // the start of each "table T..." line, in order
    };
    const Case cases[] = {
        {"accepted",
         R"({"TPadA":)" + padA + R"(,"TPadB":)" + padB + "}",
         true,
         {"table TPadA: row", "table TPadB: row"}},
        {"refused between",
         R"({"TPadA":)" + padA + R"(,"TFast":)" + refused + R"(,"TPadB":)" + padB + "}",
         false,
         {"table TPadA: row", "table TFast: \"records\" is not a list"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        std::mutex m;
        const int sink = engine::addLogSink([&](engine::LogLevel, const std::string& line) {
            std::lock_guard<std::mutex> lock(m);
            if (line.rfind("table T", 0) == 0) lines.push_back(line);
        });
        EXPECT_EQ(registry.setTableData((R"({"user":)" + c.group + "}").c_str(), "user", false), c.ok);
        engine::removeLogSink(sink);
        ASSERT_EQ(lines.size(), c.lines.size()) << ::testing::PrintToString(lines);
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].rfind(c.lines[i], 0), 0u) << lines[i];
    }
    TFastRowDao::getInstance()->resetEntities(nullptr, false, false);
    TPadRowDao::getInstance()->resetEntities(nullptr, false, false);
}

// A column of a table's own reads a text cell as a C string: the text road hands it the
// cell's text alone, as the parsed tree does, never the document after the cell.
class TNoteRow {
public:
    int id = 0;
    std::string note;
    std::int64_t code = 0;
    PELMORA_GAME_RECORD(TNoteRow)
};
const RecordSchema<TNoteRow>& TNoteRow::schema() {
    static const RecordSchema<TNoteRow> s{column<&TNoteRow::id>("id"),
                                          {"note",
                                           [](TNoteRow& r, const cJSON* item) {
                                               r.note = gamedata::isJsonString(item)
                                                            ? "<" + std::string(item->valuestring) + ">"
                                                            : "?";
                                           },
                                           [](TNoteRow& r, const engine::Value& v) { r.note = v.asString(); },
                                           [](const TNoteRow& r) { return engine::Value(r.note); }},
                                          column<&TNoteRow::code>("code")};
    return s;
}
// A table of rows keyed by their id.
template <class R> class TIdDao : public GameDataDao<TIdDao<R>, R, int> {
public:
    static std::tuple<int> keyOf(const R& r) { return {r.id}; }
};
using TNoteRowDao = TIdDao<TNoteRow>;

TEST(DataManagerStreaming, OwnColumnsReadTheCellsTextAlone) {
    DataManagerBase registry;
    registry.registRepository("TNote", TNoteRowDao::getInstance());
    const std::string group =
        R"({"TNote":{"meta":["id","note","code"],"records":[[1,"ab","12"],[2,"a text past sixteen bytes","-7x"],[3,"",""],[4,"esc\"aped",7],[5,7,"0000000000000000000042"]]}})";
    std::string viaTree;
    cJSON* tree = cJSON_Parse(group.c_str());
    ASSERT_TRUE(tree && registry.setTableData(tree, true));
    cJSON_Delete(tree);
    for (auto [it, end] = TNoteRowDao::selectAll(); it != end; ++it)
        viaTree += it->second.note + std::to_string(it->second.code) + "|";
    EXPECT_EQ(viaTree, "<ab>12|<a text past sixteen bytes>-7|<>0|<esc\"aped>7|?42|");
    ASSERT_TRUE(registry.setTableData((R"({"user":)" + group + "}").c_str(), "user", true));
    std::string inPlace;
    for (auto [it, end] = TNoteRowDao::selectAll(); it != end; ++it)
        inPlace += it->second.note + std::to_string(it->second.code) + "|";
    EXPECT_EQ(inPlace, viaTree);
    TNoteRowDao::destroyInstance();
}

// A column of a table's own sees the tree cJSON would make on both roads: a list's links
// (each first child's prev is its last), its numbers, an escaped text's bytes, and no child
// left over when a slot that held a list holds something else in the next row.
class TShapeRow {
public:
    int id = 0;
    std::string shape;
    PELMORA_GAME_RECORD(TShapeRow)
};
std::string shapeOf(const cJSON* item) {
    std::string out = std::to_string(item->type & 0xFF);
    if (item->string) out += std::string(":") + item->string;
    char number[64];
    if ((item->type & 0xFF) == cJSON_Number) {
        std::snprintf(number, sizeof number, "=%d/%.17g", item->valueint, item->valuedouble);
        out += number;
    }
    if ((item->type & 0xFF) == cJSON_String) out += "'" + std::string(item->valuestring) + "'";
    if (item->child) {
        const cJSON* last = item->child;
        while (last->next)
            last = last->next;
        out += item->child->prev == last ? "[" : "[bad first prev ";
        for (const cJSON* c = item->child; c; c = c->next)
            out += shapeOf(c) + (c->next && c->next->prev != c ? " bad prev," : ",");
        out += "]";
    }
    return out;
}
const RecordSchema<TShapeRow>& TShapeRow::schema() {
    static const RecordSchema<TShapeRow> s{
        column<&TShapeRow::id>("id"),
        {"shape", [](TShapeRow& r, const cJSON* item) { r.shape = shapeOf(item); },
         [](TShapeRow& r, const engine::Value& v) { r.shape = v.asString(); },
         [](const TShapeRow& r) { return engine::Value(r.shape); }}};
    return s;
}
using TShapeRowDao = TIdDao<TShapeRow>;

TEST(DataManagerStreaming, OwnColumnsSeeTheTreeCJsonMakes) {
    DataManagerBase registry;
    registry.registRepository("TShape", TShapeRowDao::getInstance());
    const std::string group =
        R"({"TShape":{"meta":["id","shape"],"records":[[1,{"l":[1,-0,2.5,12345678901,-7]}],[2,{"l":[]}],[3,5],[4,{"l":[7]}],[5,"a\tb\\"],[6,{"l":[1 ,2]}],[7,{"m":1}],[8,true]]}})";
    const auto shapes = [] {
        std::string out;
        for (auto [it, end] = TShapeRowDao::selectAll(); it != end; ++it)
            out += it->second.shape + "|";
        return out;
    };
    cJSON* tree = cJSON_Parse(group.c_str());
    ASSERT_TRUE(tree && registry.setTableData(tree, true));
    cJSON_Delete(tree);
    const std::string viaTree = shapes();
    ASSERT_EQ(TShapeRowDao::countAll(), 8);
    ASSERT_TRUE(registry.setTableData((R"({"user":)" + group + "}").c_str(), "user", true));
    EXPECT_EQ(shapes(), viaTree);
    TShapeRowDao::destroyInstance();
}

// Which cells a column keeps at a limit, and so says, by the column's kind, on both roads.
enum class TKindCode { None };
class TKindRow {
public:
    int id = 0;
    int n = 0;
    std::int64_t big = 0;
    std::string text;
    bool flag = false;
    int code = 0;
    TKindCode kind = TKindCode::None;
    std::vector<int> listJson;
    PELMORA_GAME_RECORD(TKindRow)
};
const RecordSchema<TKindRow>& TKindRow::schema() {
    static const RecordSchema<TKindRow> s{
        column<&TKindRow::id>("id"),     column<&TKindRow::n>("n"),
        column<&TKindRow::big>("big"),   column<&TKindRow::text>("text"),
        column<&TKindRow::flag>("flag"), textColumn<&TKindRow::code>("code"),
        column<&TKindRow::kind>("kind"), column<&TKindRow::listJson>("listJson")};
    return s;
}
using TKindRowDao = TIdDao<TKindRow>;

TEST(DataManagerStreaming, OutOfRangeNotesFollowTheColumnsKind) {
    DataManagerBase registry;
    registry.registRepository("TKind", TKindRowDao::getInstance());
    const struct {
        const char* column;
        const char* cell;
        const char* said; // the end of the line said, or "" for none
    } cases[] = {
        {"n", "3e12", "n 3e+12 is out of range; kept as 2147483647"},
        {"n", R"("99999999999")", ""},
        {"big", "3e12", ""},
        {"big", "1e19", "big 1e+19 is out of range; kept as 9223372036854775807"},
        {"big", R"("-99999999999999999999")",
         R"(big "-99999999999999999999" is out of range; kept as -9223372036854775808)"},
        {"big", R"("000000000000000000000042")", ""},
        {"big", R"("123456789012")", ""},
        {"text", "3e12", ""},
        {"text", R"("99999999999999999999")", ""},
        {"flag", "3e12", ""},
        {"flag", R"("99999999999")", ""},
        {"code", R"("99999999999")", R"(code "99999999999" is out of range; kept as 2147483647)"},
        {"code", R"(" -99999999999x")", R"(code " -99999999999x" is out of range; kept as -2147483648)"},
        {"code", "-3e12", "code -3e+12 is out of range; kept as -2147483648"},
        {"code", R"("2147483647")", ""},
        {"kind", R"("99999999999")", R"(kind "99999999999" is out of range; kept as 2147483647)"},
        {"listJson", "3e12", ""},
    };
    for (const auto& c : cases) {
        const std::string group =
            std::string(R"({"TKind":{"meta":["id",")") + c.column + R"("],"records":[[1,)" + c.cell + "]]}}";
        for (bool textRoad : {true, false}) {
            SCOPED_TRACE(group + (textRoad ? " (text)" : " (parsed)"));
            const std::vector<std::string> lines = outOfRangeLines(&registry, group, "user", textRoad);
            if (!*c.said) {
                EXPECT_TRUE(lines.empty()) << (lines.empty() ? "" : lines[0]);
            } else {
                ASSERT_EQ(lines.size(), 1u);
                EXPECT_NE(lines[0].find(std::string("table TKind: row 1: ") + c.said), std::string::npos)
                    << lines[0];
            }
        }
    }
    TKindRowDao::destroyInstance();
}

} // namespace

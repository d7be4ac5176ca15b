/*
 * Checks how ConfigAllFileData writes, reads, searches, records into and prunes the stored list of
 * downloaded files, and which names SafePathJoin accepts. Three states are compared: the list file
 * on disk, the table of stored rows, and the working list that downloads add to. Tests put a list
 * or files under a temporary root, call the singleton, then look at the disk or the table. Where
 * the file itself has to prove a result, the instance is destroyed and the list loaded again, so
 * nothing kept in memory can answer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "file-magic-pro/SafePathJoin.h"
#include "file-magic-pro/VireDarodAraCommon.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Builds one list element in the shape CreateJsonFileWithList and cleanupLocalResJson take. All
// three arguments are strings, so a swapped order compiles; it is file, MD5, path.
Value entry(const std::string& file, const std::string& md5, const std::string& path) {
    ValueMap m;
    m["file"] = Value(file);
    m["md5"] = Value(md5);
    m["path"] = Value(path);
    return Value(m);
}

// gtest builds a new fixture object for each test, so root is new each time, while the singletons
// last for the whole process and have to be dropped by hand.
class AssetList : public ::testing::Test {
protected:
    void SetUp() override {
        // Dropped before the path changes, so that an instance left by an earlier test does not
        // stay in use with its old file.
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setXMLFilePath(root.file("UserDefault.xml"));
    }
    void TearDown() override {
        // This runs before the fixture's members are destroyed, so root still exists while the
        // singletons go.
        ConfigAllFileData::destroyInstance();
        VireDarodAraCommon::destroyInstance();
        engine::Director::destroyInstance();
        engine::UserDefault::destroyInstance();
    }
    // Asks for the instance on each call. Tests destroy it halfway and go on with data(); a
    // pointer kept from before would dangle.
    ConfigAllFileData* data() { return ConfigAllFileData::getInstance(); }
    // The raw text on disk, independent of what the instance holds in memory.
    std::string listText() { return root.read(ConfigAllFileData::getJsonPath_CurrMinVer()); }
    // The written list's entries as "file path" pairs, in file order.
    std::vector<std::string> written() {
        // An entry with an empty path gives its name and a trailing space, as in "kept.cpk ".
        std::vector<std::string> rows;
        ValueMap doc = CCJSONConverter::getInstance()->dictionaryFrom(listText().c_str());
        for (const Value& e : doc["assetslist"].asValueVector())
            rows.push_back(e.asValueMap().at("file").asString() + " " + e.asValueMap().at("path").asString());
        return rows;
    }
    // Counts the rows of the table in memory, which can differ from the file after a failed write.
    std::size_t rowCount() {
        return ConfigAllFileData::selectAll(testsupport::TestAccess::storedListOf(*data())).size();
    }
    // The content is a dummy: lookups in these tests answer with the recorded MD5 and not with one
    // computed from "x".
    void mainFile(const std::string& name) { root.write("pelmora/main/" + name, "x"); }
    bool hasMain(const std::string& name) { return root.exists("pelmora/main/" + name); }

    testsupport::TempFileRoot root;
};

TEST_F(AssetList, Names) {
    EXPECT_EQ("json_6009_uo.json", ConfigAllFileData::getJsonPath_CurrMinVer());
    EXPECT_EQ("json_4010_uo.json", ConfigAllFileData::getJsonPath_CurrMaxVer());
    // The vectors are compared element by element, so the descending order counts as well as the
    // names.
    EXPECT_EQ((std::vector<std::string>{"json_3062_uo.json", "json_3061_uo.json", "json_3060_uo.json"}),
              ConfigAllFileData::getJsonPath_OnlineLast());
    // Two calls on one instance show that the counter at the end of the URL goes up by one per
    // call, starting at 1.
    const std::string a = data()->getJsonURL();
    const std::string b = data()->getJsonURL();
    EXPECT_NE(std::string::npos, a.find("json/json_6009_uo.json?time="));
    // "&times=1" is 8 characters long, so the comparison covers the whole parameter up to the end
    // of the URL.
    EXPECT_EQ("&times=1", a.substr(a.size() - 8));
    EXPECT_EQ("&times=2", b.substr(b.size() - 8));
}

TEST_F(AssetList, WrittenByteForByte) {
    ASSERT_TRUE(data()->CreateJsonFileWithList({entry("a.cpk", "m1", "p/"), entry("b.cpk", "m2", "q/")}));
    // Fixes the exact layout: path, file, md5 in that order, a comma between entries and none
    // after the last.
    EXPECT_EQ("{\n    \"assetslist\" :[\n "
              "        {\n            \"path\":\"p/\",\n            \"file\":\"a.cpk\",\n            "
              "\"md5\":\"m1\"\n        },\n"
              "        {\n            \"path\":\"q/\",\n            \"file\":\"b.cpk\",\n            "
              "\"md5\":\"m2\"\n        }"
              "\n    ]\n}\n",
              listText());
    // An empty list still writes an object with an empty array, and it replaces the earlier two
    // entries completely.
    ASSERT_TRUE(data()->CreateJsonFileWithList({}));
    EXPECT_EQ("{\n    \"assetslist\" :[\n \n    ]\n}\n", listText());
}

TEST_F(AssetList, QuotesAndBackslashesStayReadable) {
    // After C++ escaping the name holds a quote, a backslash and a real newline, each of which
    // JSON needs escaped.
    const std::string odd = "we\"ird\\name\n.cpk";
    // The path ends in a backslash; written unescaped, it would swallow the closing quote of its
    // string.
    ASSERT_TRUE(data()->CreateJsonFileWithList({entry(odd, "m\"5", "p\\")}));
    ValueMap doc = CCJSONConverter::getInstance()->dictionaryFrom(listText().c_str());
    ASSERT_EQ(1u, doc["assetslist"].asValueVector().size());
    // With the instance gone, the next lookup can only be answered from the file, so both escaping
    // and unescaping are covered.
    ConfigAllFileData::destroyInstance();
    data()->loadResListJson();
    EXPECT_EQ("m\"5", data()->_findOldResourcesJsonList(odd));
    EXPECT_EQ((std::vector<std::string>{odd + " p\\"}), written());
}

TEST_F(AssetList, Lookups) {
    // Four entries go in but only three rows are kept, because a.cpk appears twice.
    data()->CreateJsonFileWithList({entry("a.cpk", "m1", "p/"), entry("nil.cpk", "nil", ""),
                                    entry("empty.cpk", "", ""), entry("a.cpk", "m9", "")});
    EXPECT_TRUE(data()->isInJsonList("a.cpk"));
    // A row exists for nil.cpk and for empty.cpk, yet neither counts as being in the list: an MD5
    // of "nil" or "" means no usable record.
    EXPECT_FALSE(data()->isInJsonList("nil.cpk"));
    EXPECT_FALSE(data()->isInJsonList("empty.cpk"));
    EXPECT_FALSE(data()->isInJsonList("other.cpk"));
    const ConfigAllFileData::StoredListTable& table = testsupport::TestAccess::storedListOf(*data());
    EXPECT_EQ("m1", ConfigAllFileData::selectById(table, "a.cpk").md5); // the first of a repeated name
    EXPECT_TRUE(ConfigAllFileData::isById(table, "a.cpk"));
    // Addresses are compared: a miss returns the shared NullObject itself and not a copy, which is
    // how a caller can tell it from a real row.
    EXPECT_EQ(&ConfigAllFileData::NullObject, &ConfigAllFileData::selectById(table, "other.cpk"));
    EXPECT_FALSE(ConfigAllFileData::isById(table, "other.cpk"));
    EXPECT_EQ(ConfigAllFileData::selectAll(table).size(), 3u);
    EXPECT_EQ("nil", ConfigAllFileData::NullObject.md5);
    // Recorded but deleted: "nil"; present but unrecorded: empty.
    EXPECT_EQ("nil", data()->getMD5ValueWithFileName("a.cpk"));
    // From here a.cpk is both recorded and on disk, and the same call that gave "nil" gives "m1".
    mainFile("a.cpk");
    mainFile("unlisted.cpk");
    EXPECT_EQ("m1", data()->getMD5ValueWithFileName("a.cpk"));
    EXPECT_EQ("", data()->getMD5ValueWithFileName("unlisted.cpk"));
    // A name that climbs out of the main folder is answered with "nil", like an absent file, and
    // not with the empty string of an unrecorded one.
    EXPECT_EQ("nil", data()->getMD5ValueWithFileName("../json_6009_uo.json"));
}

TEST_F(AssetList, RecordPruneRecordRoundTrip) {
    // The first download creates the file.
    data()->downLoadFinishOneFile("a.cpk", "p/a.cpk", "m1");
    // Each record rewrites the list with the new entry at the end, so the order in the file is the
    // order of recording.
    data()->downLoadFinishOneFile("b.cpk", "p/b.cpk", "m2");
    data()->downLoadFinishOneFile("c.cpk", "p/c.cpk", "m3");
    // The whole text is kept, so that even a harmless reordering by the next call would show.
    const std::string before = listText();
    data()->downLoadFinishOneFile("b.cpk", "p/b.cpk", "m2"); // same MD5: untouched
    EXPECT_EQ(before, listText());
    // The old a.cpk entry is replaced and not doubled: the list goes from a, b, c to b, c, a, and
    // the path becomes p2/a.cpk.
    data()->downLoadFinishOneFile("a.cpk", "p2/a.cpk", "m1b"); // new MD5: moves to the end
    EXPECT_EQ((std::vector<std::string>{"b.cpk p/b.cpk", "c.cpk p/c.cpk", "a.cpk p2/a.cpk"}), written());
    EXPECT_EQ("m1b", data()->_findOldResourcesJsonList("a.cpk"));

    // A server list without b: its file goes, its record goes.
    mainFile("b.cpk");
    // c.cpk has a file and is on the server list, so it must survive. a.cpk gets no file at all,
    // yet its record stays: the prune goes by the server's names, not by what is on disk.
    mainFile("c.cpk");
    ValueVector server = {entry("a.cpk", "m1b", ""), entry("c.cpk", "m3", "")};
    data()->cleanupLocalResJson(server);
    EXPECT_FALSE(hasMain("b.cpk"));
    EXPECT_TRUE(hasMain("c.cpk"));
    EXPECT_FALSE(data()->isInJsonList("b.cpk"));

    // A later download in the same run must not bring the pruned entry back.
    data()->downLoadFinishOneFile("d.cpk", "p/d.cpk", "m4");
    // Reading the file afresh shows that the record of d.cpk was written from a working list
    // already without b.cpk.
    ConfigAllFileData::destroyInstance();
    data()->loadResListJson();
    EXPECT_FALSE(data()->isInJsonList("b.cpk"));
    EXPECT_TRUE(data()->isInJsonList("a.cpk"));
    EXPECT_TRUE(data()->isInJsonList("c.cpk"));
    EXPECT_TRUE(data()->isInJsonList("d.cpk"));
}

// A new instance reads the list again before its first record: one that kept the old document
// would start from an empty working list and rewrite the list with its one entry.
TEST_F(AssetList, ANewInstanceRecordsOnTopOfTheStoredList) {
    data()->downLoadFinishOneFile("a.cpk", "p/a.cpk", "m1");
    // No loadResListJson follows on purpose: the next record has to read the stored list by
    // itself.
    ConfigAllFileData::destroyInstance();
    data()->downLoadFinishOneFile("b.cpk", "p/b.cpk", "m2");
    EXPECT_EQ((std::vector<std::string>{"a.cpk p/a.cpk", "b.cpk p/b.cpk"}), written());
}

TEST_F(AssetList, PruneOfMissingFileDeletesNothing) {
    // gone.cpk is recorded but has no file. Its record must still be dropped, and the failed
    // deletion must not touch kept.cpk.
    data()->CreateJsonFileWithList({entry("gone.cpk", "m", ""), entry("kept.cpk", "m", "")});
    mainFile("kept.cpk");
    data()->cleanupLocalResJson({entry("kept.cpk", "m", "")});
    EXPECT_TRUE(hasMain("kept.cpk"));
    EXPECT_EQ((std::vector<std::string>{"kept.cpk "}), written());
    EXPECT_EQ(1u, rowCount());
}

TEST_F(AssetList, PruneNeverLeavesMainFolder) {
    root.write("precious.txt", "keep");
    root.write("pelmora/other/x.cpk", "keep");
    // Seen from pelmora/main, the first two names lead to real files outside it, and the third is
    // the full path of one. With an empty server list all three entries are up for deletion.
    data()->CreateJsonFileWithList({entry("../../precious.txt", "m", ""), entry("../other/x.cpk", "m", ""),
                                    entry(root.file("precious.txt"), "m", "")});
    data()->cleanupLocalResJson({});
    EXPECT_TRUE(root.exists("precious.txt"));
    EXPECT_TRUE(root.exists("pelmora/other/x.cpk"));
    // The records go even though their files were left alone.
    EXPECT_TRUE(written().empty());
    EXPECT_EQ(0u, rowCount());
}

TEST_F(AssetList, FailedWriteChangesNothing) {
    ASSERT_TRUE(data()->CreateJsonFileWithList({entry("a.cpk", "m1", "")}));
    // A folder in place of the list makes the final rename fail.
    const std::string list = ConfigAllFileData::getJsonPath_CurrMinVer();
    std::filesystem::remove(root.file(list));
    // The child folder x makes the obstacle a folder that is not empty, which a file cannot be
    // renamed over.
    std::filesystem::create_directories(root.file(list + "/x"));
    EXPECT_FALSE(data()->CreateJsonFileWithList({entry("b.cpk", "m2", "")}));
    // The table takes the new rows only once the write has succeeded, so it still shows a.cpk and
    // knows nothing of b.cpk.
    EXPECT_TRUE(data()->isInJsonList("a.cpk"));
    EXPECT_FALSE(data()->isInJsonList("b.cpk"));
}

// A download whose record cannot be written stays in the working list: the next write records it
// with the next download, so neither is fetched again for want of a record.
TEST_F(AssetList, ADownloadWhoseWriteFailedIsRecordedByTheNextWrite) {
    const std::string list = ConfigAllFileData::getJsonPath_CurrMinVer();
    std::filesystem::create_directories(root.file(list + "/x")); // a folder in place of the list
    data()->downLoadFinishOneFile("a.cpk", "p/a.cpk", "m1");
    // The failed write leaves the stored table without a.cpk; only the working list holds it now.
    EXPECT_FALSE(data()->isInJsonList("a.cpk"));
    // remove_all is needed because the folder has a child; a plain remove would fail on it.
    std::filesystem::remove_all(root.file(list));
    data()->downLoadFinishOneFile("b.cpk", "p/b.cpk", "m2");
    ConfigAllFileData::destroyInstance();
    data()->loadResListJson();
    EXPECT_TRUE(data()->isInJsonList("a.cpk"));
    EXPECT_TRUE(data()->isInJsonList("b.cpk"));
    EXPECT_EQ((std::vector<std::string>{"a.cpk p/a.cpk", "b.cpk p/b.cpk"}), written());
}

// A prune between a download whose write failed and the next one keeps the unwritten entry.
TEST_F(AssetList, APruneKeepsADownloadWhoseWriteFailed) {
    const std::string list = ConfigAllFileData::getJsonPath_CurrMinVer();
    // Two records: old.cpk is to be pruned, and keep.cpk is to stay.
    const std::string stored = "{\"assetslist\":[{\"file\":\"old.cpk\",\"md5\":\"m0\",\"path\":\"\"},"
                               "{\"file\":\"keep.cpk\",\"md5\":\"m1\",\"path\":\"\"}]}";
    root.write(list, stored);
    data()->loadResListJson();
    data()->downLoadFinishOneFile("keep.cpk", "", "m1"); // unchanged: only loads the working list
    std::filesystem::remove(root.file(list));
    std::filesystem::create_directories(root.file(list + "/x")); // a folder in place of the list
    // This write fails, so a.cpk is in the working list only, and neither the table nor the file
    // knows it.
    data()->downLoadFinishOneFile("a.cpk", "p/a.cpk", "m2");
    std::filesystem::remove_all(root.file(list));
    // The same text goes back, so the prune finds old.cpk in a list that lacks a.cpk.
    root.write(list, stored);
    ValueVector server;
    // The server names b.cpk before it is downloaded. The entries carry only a file name, which is
    // enough for the prune to match them.
    for (const char* name : {"keep.cpk", "a.cpk", "b.cpk"}) {
        // This local hides the entry() helper inside the loop. It is built anew on each pass, so
        // moving it into the vector is fine.
        ValueMap entry;
        entry["file"] = Value(name);
        server.push_back(Value(std::move(entry)));
    }
    data()->cleanupLocalResJson(server);
    // This write saves the working list as the prune left it, which is where a lost a.cpk or a
    // returned old.cpk would show.
    data()->downLoadFinishOneFile("b.cpk", "p/b.cpk", "m3");
    ConfigAllFileData::destroyInstance();
    data()->loadResListJson();
    EXPECT_FALSE(data()->isInJsonList("old.cpk"));
    for (const char* name : {"keep.cpk", "a.cpk", "b.cpk"})
        EXPECT_TRUE(data()->isInJsonList(name)) << name;
}

TEST_F(AssetList, UnreadableListIsLikeMissing) {
    root.write(ConfigAllFileData::getJsonPath_CurrMinVer(), "[not an object]");
    data()->loadResListJson();
    EXPECT_EQ(0u, rowCount());
    data()->cleanupLocalResJson({});
    // With no rows there is nothing to prune, and the file is not rewritten: even unreadable text
    // stays as it was.
    EXPECT_EQ("[not an object]", listText());
}

// A name with a NUL in the stored file is another file once it reaches the file system:
// the entry is left out, the others are kept.
TEST_F(AssetList, EntriesWithANulInANameAreLeftOut) {
    root.write(ConfigAllFileData::getJsonPath_CurrMinVer(),
               "{\"assetslist\":[{\"file\":\"a\\u0000b\",\"md5\":\"m1\",\"path\":\"\"},"
               "{\"file\":\"c.cpk\",\"md5\":\"m\\u00002\",\"path\":\"\"},"
               "{\"file\":\"d.cpk\",\"md5\":\"m3\",\"path\":\"p\\u0000/\"},"
               "{\"file\":\"ok.cpk\",\"md5\":\"m4\",\"path\":\"p/\"}]}");
    data()->loadResListJson();
    EXPECT_EQ(1u, rowCount());
    EXPECT_TRUE(data()->isInJsonList("ok.cpk"));
    // A name cut at its NUL would turn "a", NUL, "b" into "a", so the short form must not be found
    // either.
    EXPECT_FALSE(data()->isInJsonList("a"));
    EXPECT_EQ(&ConfigAllFileData::NullObject,
              &ConfigAllFileData::selectById(testsupport::TestAccess::storedListOf(*data()), "a"));
}

TEST(SafePathJoinTest, Names) {
    // A part is refused when it is empty, "." or "..", and so are backslashes, control characters
    // and a leading slash. Dots inside a longer part are fine, as in "..a/b..". The NUL case gives
    // its length, 3, because a plain literal would end at the NUL and become the valid name "a".
    struct Case {
        std::string name;
        bool ok;
    } cases[] = {
        {"plain.cpk", true},  {"a/b.cpk", true}, {"../x", false},   {"/abs", false},
        {"a/../../x", false}, {"a\\b", false},   {"", false},       {std::string("a\0b", 3), false},
        {"a//b", false},      {"./a", false},    {"a/.", false},    {"a/", false},
        {"a\x01", false},     {"..", false},     {"..a/b..", true},
    };
    for (const Case& c : cases) {
        // A marker value shows that a refused name leaves the output string as it was.
        std::string out = "untouched";
        EXPECT_EQ(c.ok, SafePathJoin::join("/root/dir/", c.name, out)) << c.name;
        if (c.ok)
            EXPECT_EQ("/root/dir/" + c.name, out);
        else
            EXPECT_EQ("untouched", out);
    }
}

} // namespace

/*
 * Checks which local files are deleted at launch and by a cleanup run spread over frames, and
 * which ones stay. At launch the asset lists found in the root decide: none, an older version's or
 * the current one. Every test starts from the same small tree of one-byte files in a temporary
 * root, and the singletons are destroyed after each. The paced run needs the director's frames to
 * move on and reports through its callbacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "file-magic-pro/VireDarodAraCommon.h"
#include "tests/file-magic-pro/FileLayerTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

class LocalCleanup : public ::testing::Test {
protected:
    void SetUp() override {
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setXMLFilePath(root.file("UserDefault.xml"));
        // The tree mixes files that must go with close neighbours that must stay, such as
        // other.cpk beside the maincn_ and pri_ archives.
        for (const char* f :
             {"pelmora/main/maincn_a.cpk", "pelmora/main/maincn_b.cpk", "pelmora/main/pri_1.cpk",
              "pelmora/main/other.cpk", "pelmora/cache/volatile/images/i.png",
              "pelmora/cache/volatile/images/j.png.tmp", "pelmora/cache/volatile/images/k.txt",
              "pelmora/cache/volatile/movies/m.usm", "pelmora/cache/volatile/movies/m.acb",
              "pelmora/story/v.awb", "pelmora/story/sub/w.acb", "outside.png"})
            root.write(f, "x");
    }
    void TearDown() override {
        ConfigAllFileData::destroyInstance();
        VireDarodAraCommon::destroyInstance();
        engine::Director::destroyInstance();
        engine::UserDefault::destroyInstance();
    }
    ConfigAllFileData* data() { return ConfigAllFileData::getInstance(); }
    // Shared by the launch cases, since the caches are cleared whether or not a list is found.
    // Files are picked by name inside their folders: k.txt and m.usm stay while their neighbours
    // go.
    void expectCachesCleared() {
        EXPECT_FALSE(root.exists("pelmora/cache/volatile/images/i.png"));
        EXPECT_FALSE(root.exists("pelmora/cache/volatile/images/j.png.tmp")); // containment, not suffix
        EXPECT_TRUE(root.exists("pelmora/cache/volatile/images/k.txt"));
        EXPECT_TRUE(root.exists("pelmora/cache/volatile/movies/m.usm"));
        EXPECT_FALSE(root.exists("pelmora/cache/volatile/movies/m.acb"));
        EXPECT_FALSE(root.exists("pelmora/story/v.awb"));
        // The story folder is searched through its subfolders as well.
        EXPECT_FALSE(root.exists("pelmora/story/sub/w.acb"));
        // The same kind of name outside the cache folders is left alone.
        EXPECT_TRUE(root.exists("outside.png"));
    }
    testsupport::TempFileRoot root;
};

TEST_F(LocalCleanup, FirstLaunchWithoutLists) {
    engine::UserDefault::getInstance()->setIntegerForKey("kept", 1);
    data()->BackupPreVersionJson();
    EXPECT_FALSE(root.exists("pelmora/main/maincn_a.cpk"));
    EXPECT_FALSE(root.exists("pelmora/main/pri_1.cpk"));
    EXPECT_TRUE(root.exists("pelmora/main/other.cpk"));
    expectCachesCleared();
    // Without an older list the launch does not count as an update, so the settings survive.
    EXPECT_EQ(1, engine::UserDefault::getInstance()->getIntegerForKey("kept"));
}

TEST_F(LocalCleanup, UpdateAdoptsOlderList) {
    root.write("json_3061_uo.json", R"({"assetslist":[]})");
    root.write("json_3060_uo.json", R"({"assetslist":[]})");
    engine::UserDefault::getInstance()->setIntegerForKey("kept", 1);
    data()->BackupPreVersionJson();
    EXPECT_FALSE(root.exists("pelmora/main/maincn_a.cpk"));
    EXPECT_FALSE(root.exists("pelmora/main/pri_1.cpk"));
    expectCachesCleared();
    // Of the two older lists, 3061 is taken over under the current name and disappears from its
    // own, while 3060 stays where it is.
    EXPECT_TRUE(root.exists("json_6009_uo.json"));
    EXPECT_FALSE(root.exists("json_3061_uo.json"));
    EXPECT_TRUE(root.exists("json_3060_uo.json"));
    // An update clears the settings: the key written as 1 now reads as the default 0.
    EXPECT_EQ(0, engine::UserDefault::getInstance()->getIntegerForKey("kept"));
}

TEST_F(LocalCleanup, Version4010ListSparesCards) {
    root.write("json_4010_uo.json", R"({"assetslist":[]})");
    data()->BackupPreVersionJson();
    EXPECT_FALSE(root.exists("pelmora/main/maincn_a.cpk"));
    // With this list the pri_ archives stay, while the maincn_ ones still go.
    EXPECT_TRUE(root.exists("pelmora/main/pri_1.cpk"));
}

TEST_F(LocalCleanup, CurrentListKeepsRecordedArchives) {
    root.write(
        "json_6009_uo.json",
        R"({"assetslist":[{"file":"maincn_a.cpk","md5":"m","path":""},{"file":"pri_1.cpk","md5":"m","path":""}]})");
    // Loaded before the cleanup, which keeps the archives the list records: maincn_a.cpk and
    // pri_1.cpk stay, and maincn_b.cpk goes because it has no entry.
    data()->loadResListJson();
    data()->BackupPreVersionJson();
    EXPECT_TRUE(root.exists("pelmora/main/maincn_a.cpk"));
    EXPECT_FALSE(root.exists("pelmora/main/maincn_b.cpk"));
    EXPECT_TRUE(root.exists("pelmora/main/pri_1.cpk"));
    expectCachesCleared();
}

TEST_F(LocalCleanup, PacedDeletionReportsAndEnds) {
    root.write("pelmora/main/pri_2.cpk", "x");
    root.write("pelmora/main/pri_3.cpk", "x");
    std::vector<std::string> log;
    // Stands for the screen the callbacks keep alive: the run lets it go at its end.
    auto owner = std::make_shared<int>(0);
    // The callbacks are, in order, the end, the progress and the count. Each copies owner, so its
    // use count shows whether the run still holds any of them.
    data()->cleanRes([&, owner] { log.push_back("done"); },
                     [&, owner](const std::string& p) { log.push_back(p); },
                     [&, owner](int n) { log.push_back("count " + std::to_string(n)); }, "pri_");
    // The count comes during the call itself, before a frame has run.
    EXPECT_EQ((std::vector<std::string>{"count 3"}), log);
    auto* director = engine::Director::getInstance();
    std::vector<std::vector<bool>> present;
    for (int i = 0; i < 20 && log.back() != "done"; ++i) {
        const std::size_t before = log.size();
        director->mainLoop();
        // Takes a snapshot only in frames that reported progress, so each entry pairs one message
        // with the files left after it.
        if (log.size() != before && log.back() != "done")
            present.push_back({root.exists("pelmora/main/pri_1.cpk"), root.exists("pelmora/main/pri_2.cpk"),
                               root.exists("pelmora/main/pri_3.cpk")});
    }
    // The first number counts the files finished before the current one: "0/3" arrives in the
    // frame that removes pri_3.cpk, and the end follows in a later frame than "2/3".
    EXPECT_EQ((std::vector<std::string>{"count 3", "0/3", "1/3", "2/3", "done"}), log);
    // Only the local pointer is left, so all the copies in the callbacks have been released.
    EXPECT_EQ(owner.use_count(), 1);
    // Last name first.
    EXPECT_EQ(
        (std::vector<std::vector<bool>>{{true, true, false}, {true, false, false}, {false, false, false}}),
        present);
    EXPECT_TRUE(root.exists("pelmora/main/maincn_a.cpk"));
}

// A bound archive is let go before its file is removed, by the launch's cleanup and by a paced
// run alike: a binding left behind would keep reading a file that is gone.
TEST_F(LocalCleanup, DeletingABoundArchiveReleasesItsBinding) {
    auto* files = VireDarodAraCommon::getInstance();
    // The file layer must be initialized before an archive can be bound.
    ASSERT_TRUE(files->initialize());
    root.write("packed/x.txt", "x");
    const struct Case {
        const char* what;
        const char* archive;
        std::function<void(ConfigAllFileData*)> clean;
    } cases[] = {
        {"launch cleanup", "pelmora/main/maincn_b.cpk",
         [](ConfigAllFileData* d) {
             // The list written below records only maincn_a.cpk, so the launch cleanup removes the
             // bound maincn_b.cpk.
             d->loadResListJson();
             d->BackupPreVersionJson();
         }},
        {"paced run", "pelmora/main/pri_1.cpk",
         [](ConfigAllFileData* d) {
             bool done = false;
             // The progress and count callbacks may be null.
             d->cleanRes([&] { done = true; }, nullptr, nullptr, "pri_");
             for (int i = 0; i < 20 && !done; ++i)
                 engine::Director::getInstance()->mainLoop();
         }},
    };
    root.write("json_6009_uo.json", R"({"assetslist":[{"file":"maincn_a.cpk","md5":"m","path":""}]})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = root.file(c.archive);
        // Replaces the one-byte placeholder with a real archive that can be bound.
        ASSERT_TRUE(fltest::packArchive(root.file("packed"), path));
        ASSERT_TRUE(files->bind(path.c_str(), 0));
        c.clean(data());
        EXPECT_FALSE(root.exists(c.archive));
        EXPECT_FALSE(files->isBinded(path.c_str()));
    }
}

TEST_F(LocalCleanup, PacedDeletionWithNothingToDo) {
    int done = 0, other = 0;
    data()->cleanRes([&] { ++done; }, [&](const std::string&) { ++other; }, [&](int) { ++other; },
                     "nomatch_");
    // With no match the end is reported within the call, once and without a frame; not even a
    // count of 0 is sent.
    EXPECT_EQ(1, done);
    EXPECT_EQ(0, other);
}

TEST_F(LocalCleanup, ListingIsRelativeAndByBaseName) {
    root.write("pelmora/main/sub/maincn_c.cpk", "x");
    // The prefix is compared with the file's own name, so sub/maincn_c.cpk matches although its
    // relative path begins with "sub/".
    EXPECT_EQ((std::vector<std::string>{"maincn_a.cpk", "maincn_b.cpk", "sub/maincn_c.cpk"}),
              ConfigAllFileData::getDirContents_Include(root.file("pelmora/main"), "maincn_"));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(ConfigAllFileData::getDirContents(root.file("no/such/dir")).empty());
}

} // namespace

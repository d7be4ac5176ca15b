// The quest icon loader against the fixture server's files: a cell's paths, one fetch per
// image however many cells share it, and the callback at once when nothing is to fetch.
#include "Classes/pelmora/parts/quest/QuestIconLoader.h"

#include <filesystem>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupCompItemDao.h"
#include "Classes/pelmora/parts/quest/CellQuestStory.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "file-magic-pro/FileInstaller.h"
#include "tests/file-magic-pro/FileLayerTestSupport.h"
#include "tests/support/FixtureServer.h"

namespace {

namespace fsys = std::filesystem;

// Runs the icon loader against a local HTTP server and a temporary folder, and judges it by the
// number of targets, the files that arrive in the cache and how often the callback runs. SetUp
// points the environment's settings at the server and stores a quest group and exchange items,
// from which a cell's image paths are derived. A test puts files under the served folder with
// serve(), starts load() and pumps until the callback has run. The DAOs and the installer are
// shared singletons, so TearDown drains and empties them for the next test.
class QuestIconLoaderTest : public fltest::FileLayerTest {
protected:
    void SetUp() override {
        FileLayerTest::SetUp();
        PlatformUtils::resetForTests();
        fsys::create_directories(path("served"));
        server = std::make_unique<fixture::FixtureServer>();
        ASSERT_TRUE(server->start());
        // The mount and the fourth setting below name the same place. baseUrl() already ends in a
        // slash, hence "cdn/" there without a leading one.
        server->mountFiles("/cdn/", path("served"));
        ConfigEnvironment::getInstance()->setSettings(
            {server->baseUrl(), "pelmora", server->baseUrl(), server->baseUrl() + "cdn/", ""});
        loader = new QuestIconLoader();
        MQuestGroup group;
        group.questGroupId = 5;
        // The id is a stem: the expected paths add "_01.png" and "_02.png" to it. Group 6 gets no
        // group row and therefore no reward images.
        group.clearRewardImageId = "rw";
        MQuestGroupDao::updateEntity(group);
        int id = 0;
        // The item of group 6 lies between the two of group 5, so a list that ignored the group
        // would show x.png between c1.png and c2.png.
        for (const auto& [groupId, image] :
             std::vector<std::pair<int, const char*>>{{5, "c1.png"}, {6, "x.png"}, {5, "c2.png"}}) {
            MQuestGroupCompItem item;
            item.questGroupCompItemId = ++id;
            item.questGroupId = groupId;
            item.itemImageId = image;
            MQuestGroupCompItemDao::updateEntity(item);
        }
    }
    void TearDown() override {
        // The order matters: the loader's requests are cancelled first, then the installer is
        // resumed and pumped until idle while the server still runs. Stopping the server earlier
        // would leave transfers to fail or to run on into the next test.
        loader->cancelAll();
        loader->release();
        FileInstaller::getInstance()->resume();
        pumpUntil([] { return !FileInstaller::getInstance()->isBusy(); });
        server->stop();
        MQuestGroupDao::getInstance()->resetEntities(nullptr, false, false);
        MQuestGroupCompItemDao::getInstance()->resetEntities(nullptr, false, false);
        PlatformUtils::resetForTests();
        FileLayerTest::TearDown();
    }
    static CellQuestStory cell(std::int64_t groupId, const std::string& image) {
        CellQuestStory c;
        c.questGroupId = groupId;
        c.imageId = image;
        return c;
    }
    // The file's content is its own name, since the tests look at which files exist and not at
    // what is in them.
    void serve(const std::string& name) { fltest::writeFile(path("served/volatile/" + name), name); }
    bool cached(const std::string& name) { return fsys::exists(QuestIconLoader::getCachePath() + name); }

    std::unique_ptr<fixture::FixtureServer> server;
    QuestIconLoader* loader = nullptr;
};

TEST_F(QuestIconLoaderTest, ACellNamesItsImageItsItemsAndTheClearReward) {
    EXPECT_EQ(QuestIconLoader::getImageList(cell(5, "q1.png")),
              (std::vector<std::string>{"images/ui/q1.png", "images/ui/c1.png", "images/ui/c2.png",
                                        "images/ui/rw_01.png", "images/ui/rw_02.png"}));
    EXPECT_EQ(QuestIconLoader::getImageList(cell(6, "")),
              (std::vector<std::string>{"images/ui/", "images/ui/x.png"}))
        << "no clear reward: no reward images; an empty id leaves the bare folder";
}

TEST_F(QuestIconLoaderTest, SharedImagesAreFetchedOnceAndTheCallbackRunsOnce) {
    for (const char* name :
         {"images/ui/q1.png", "images/ui/c1.png", "images/ui/c2.png", "images/ui/rw_01.png"})
        serve(name);
    int finished = 0;
    // Two equal cells name 10 paths, 5 of them different: q1, c1, c2, rw_01 and rw_02. The last
    // one is not served, yet the callback must still come.
    loader->load(std::vector<CellQuestStory>{cell(5, "q1.png"), cell(5, "q1.png")}, [&] { ++finished; });
    EXPECT_EQ(loader->getTargetNumAll(), 5) << "rw_02 is asked for too and counts as done when missing";
    ASSERT_TRUE(pumpUntil([&] { return finished > 0; }));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(cached("images/ui/q1.png"));
    EXPECT_TRUE(cached("images/ui/rw_01.png"));
    EXPECT_FALSE(cached("images/ui/rw_02.png"));

    // Everything there now: the callback runs inside the call.
    finished = 0;
    loader->load(std::vector<std::string>{"images/ui/q1.png", "images/ui/q1.png"}, [&] { ++finished; });
    EXPECT_EQ(finished, 1);
}

TEST_F(QuestIconLoaderTest, ImageIdsThatLeaveTheCacheAreRefused) {
    serve("images/ui/ok.png");
    int finished = 0;
    // Three ids are refused, for parent steps, a leading slash and backslashes. The refused ones
    // do not count as targets, so the total is 1, and the callback still runs for ok.png.
    loader->load(std::vector<std::string>{"images/ui/../../../escape.png", "/abs.png", "images\\ui\\b.png",
                                          "images/ui/ok.png"},
                 [&] { ++finished; });
    EXPECT_EQ(loader->getTargetNumAll(), 1);
    ASSERT_TRUE(pumpUntil([&] { return finished > 0; }));
    EXPECT_TRUE(cached("images/ui/ok.png"));
    EXPECT_FALSE(fsys::exists(QuestIconLoader::getCachePath() + "../../escape.png"));
}

TEST_F(QuestIconLoaderTest, NothingToFetchCallsBackAtOnce) {
    int finished = 0;
    // An empty id, a list of empty ids and an empty cell list each call back inside load(), which
    // gives 3 without any pumping.
    loader->load(std::string(), [&] { ++finished; });
    loader->load(std::vector<std::string>{"", ""}, [&] { ++finished; });
    loader->load(std::vector<CellQuestStory>{}, [&] { ++finished; });
    EXPECT_EQ(finished, 3);
    EXPECT_FALSE(loader->isBusy());
}

} // namespace

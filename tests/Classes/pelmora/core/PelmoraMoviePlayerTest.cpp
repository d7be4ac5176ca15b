// Story movies fetched into the cache before the movie player gets them.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/core/PelmoraMoviePlayer.h"
#include "Classes/pelmora/data/MStoryMovieDao.h"
#include "Classes/pelmora/data/ReplyLimits.h"
#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/zelklib/movie/MovieManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"
#include "file-magic-pro/FileInstaller.h"
#include "tests/file-magic-pro/FileLayerTestSupport.h"
#include "tests/support/FixtureServer.h"

namespace {

// Runs a local server over a folder of the test and points the CDN address in ConfigEnvironment at
// it, so the player's downloads go through real requests. Files meant to be fetched belong in
// served/volatile.
class MoviePlayerTest : public fltest::FileLayerTest {
protected:
    void SetUp() override {
        FileLayerTest::SetUp();
        PlatformUtils::resetForTests();
        std::filesystem::create_directories(path("served/volatile"));
        server = std::make_unique<fixture::FixtureServer>();
        ASSERT_TRUE(server->start());
        server->mountFiles("/cdn/", path("served"));
        ConfigEnvironment::getInstance()->setSettings(
            {server->baseUrl(), "pelmora", server->baseUrl(), server->baseUrl() + "cdn/", ""});
    }
    void TearDown() override {
        // A download may still be running when a test ends. It has to finish while the server and
        // the folders it writes to still exist.
        pumpUntil([] { return !FileInstaller::getInstance()->isBusy(); });
        server->stop();
        // The movie rows live in a shared DAO and would otherwise be seen by the next test.
        MStoryMovieDao::getInstance()->resetEntities(nullptr, false, false);
        PlatformUtils::resetForTests();
        FileLayerTest::TearDown();
    }
    // A three-frame movie on the server's volatile folder.
    bool serveMovie(const std::string& name) {
        return fltest::makeMovie(path("served/volatile/" + name), 8, 4, 10, 3);
    }
    std::unique_ptr<fixture::FixtureServer> server;
};

TEST_F(MoviePlayerTest, StoryMovieFilesAndTheirRemoval) {
    MStoryMovie one;
    one.storyMovieId = 1;
    one.movieFileName = "op";
    // A split count of 0 still means one file, numbered 1, so this movie is op1. A count of 3
    // gives ed1 to ed3.
    one.splitNum = 0;
    MStoryMovie three = one;
    three.storyMovieId = 2;
    three.movieFileName = "ed";
    three.splitNum = 3;
    // A master name that climbs out of the cache deletes nothing there, and says so.
    MStoryMovie outside = one;
    outside.storyMovieId = 3;
    outside.movieFileName = "../keep";
    MStoryMovieDao::updateEntity(one);
    MStoryMovieDao::updateEntity(three);
    MStoryMovieDao::updateEntity(outside);
    // This is exactly the path that the name "../keep" leads to once the part number and extension
    // are added. The file really exists, so its survival at the end shows that the deletion was
    // refused and did not just miss.
    fltest::writeFile(PelmoraDownloader::getCachePath() + "../keep1.cpk", "x");
    std::vector<std::string> refused;
    // Keeps only the refusals, so other log output cannot upset the exact comparison at the end.
    const int sink = engine::addLogSink([&](engine::LogLevel, const std::string& line) {
        if (line.find("file name refused") != std::string::npos) refused.push_back(line);
    });
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // Each pair holds the .usm name and the .cpk name of one part; the removals below act on the
    // .cpk files.
    EXPECT_EQ(PelmoraMoviePlayer::getStoryMovieFileNameList(one), (Pairs{{"op1.usm", "op1.cpk"}}));
    EXPECT_EQ(PelmoraMoviePlayer::getStoryMovieFileNameList(three),
              (Pairs{{"ed1.usm", "ed1.cpk"}, {"ed2.usm", "ed2.cpk"}, {"ed3.usm", "ed3.cpk"}}));
    // A part count at the int's top is bounded: no two billion names.
    MStoryMovie endless = three;
    endless.splitNum = 2147483647;
    const Pairs parts = PelmoraMoviePlayer::getStoryMovieFileNameList(endless);
    ASSERT_EQ(parts.size(), replylimits::kMaxMovieParts);
    // Numbering starts at 1, so a last name of ed99 means the limit is 99 parts.
    EXPECT_EQ(parts.back().first, "ed99.usm");
    // ed2.cpk is left out, so the removal also meets a listed part that is not on disk. keep.png
    // belongs to no movie and must stay.
    for (const char* f : {"op1.cpk", "ed1.cpk", "ed3.cpk", "keep.png"})
        fltest::writeFile(PelmoraDownloader::getCachePath() + f, "x");
    PelmoraMoviePlayer::removeStoryMovieFile(std::int64_t(1));
    EXPECT_FALSE(std::filesystem::exists(PelmoraDownloader::getCachePath() + "op1.cpk"));
    // Goes through all three rows, including the one whose file is already gone and the one whose
    // name is refused; neither may keep ed3.cpk from being deleted.
    PelmoraMoviePlayer::removeAllStoryMovieFiles();
    EXPECT_FALSE(std::filesystem::exists(PelmoraDownloader::getCachePath() + "ed3.cpk"));
    EXPECT_TRUE(std::filesystem::exists(PelmoraDownloader::getCachePath() + "keep.png"));
    engine::removeLogSink(sink);
    EXPECT_TRUE(std::filesystem::exists(PelmoraDownloader::getCachePath() + "../keep1.cpk"));
    // Exactly one line is expected: the removal by id touched only movie 1, so movie 3 was tried
    // once, by the removal of all.
    EXPECT_EQ(refused,
              (std::vector<std::string>{"story movie 3: file name refused, nothing deleted: ../keep1.cpk"}));
}

TEST_F(MoviePlayerTest, AMissingFileIsFetchedBeforeThePlayerGetsIt) {
    ASSERT_TRUE(serveMovie("m.usm"));
    MovieManager manager;
    manager.initialize();
    {
        // The player works with a pointer to the manager, so this block ends the player before the
        // manager is finalized.
        PelmoraMoviePlayer player;
        player.initialize(&manager);
        player.addFile("m.usm");
        // addFile returns without waiting for the transfer. Until the file has arrived the record
        // names it, but the playing file stays empty.
        EXPECT_TRUE(player.isWaitingDownload());
        EXPECT_EQ(player.getDownloadRecord().name, "m.usm");
        EXPECT_EQ(player.getPlayingFile(), "");
        ASSERT_TRUE(pumpUntil([&] { return !player.isWaitingDownload(); }));
        EXPECT_TRUE(std::filesystem::exists(PelmoraDownloader::getCachePath() + "m.usm"));
        EXPECT_EQ(player.getPlayingFile(), PelmoraDownloader::getCachePath() + "m.usm");
        // A file that is already here goes straight to the player.
        player.addFile("m.usm");
        // Nothing is pumped between addFile and this check, so a cached file is accepted without
        // even a short download.
        EXPECT_FALSE(player.isWaitingDownload());
        player.finalize();
    }
    manager.update();
    manager.finalize();
}

// Names come from the story master: one that reaches outside the cache is neither fetched
// nor played, and the files behind it still go.
TEST_F(MoviePlayerTest, AFileNameOutsideTheCacheIsSkipped) {
    ASSERT_TRUE(serveMovie("m.usm"));
    MovieManager manager;
    manager.initialize();
    {
        PelmoraMoviePlayer player;
        player.initialize(&manager);
        // One name climbs out with dots and the other is an absolute path, which would replace the
        // cache folder altogether if the two were joined as filesystem paths.
        for (const char* name : {"../m.usm", "/tmp/m.usm"}) {
            SCOPED_TRACE(name);
            player.addFile(name);
            EXPECT_FALSE(player.isWaitingDownload());
            EXPECT_EQ(player.getDownloadRecord().name, "");
            // Tests the second argument on its own: an acceptable first name must not let a bad
            // second one through.
            player.addFile("x.usm", name);
            EXPECT_FALSE(player.isWaitingDownload());
        }
        EXPECT_FALSE(std::filesystem::exists(PelmoraDownloader::getCachePath() + "../m.usm"));
        player.addFile("m.usm");
        // The record names this file at once, so the refused names left nothing waiting in front
        // of it.
        EXPECT_EQ(player.getDownloadRecord().name, "m.usm");
        ASSERT_TRUE(pumpUntil([&] { return !player.isWaitingDownload(); }));
        EXPECT_EQ(player.getPlayingFile(), PelmoraDownloader::getCachePath() + "m.usm");
        player.finalize();
    }
    manager.update();
    manager.finalize();
}

// A movie dropped by a new initialize is no longer this player's: its failure, which the
// manager's next update still brings, reaches nobody.
TEST_F(MoviePlayerTest, ADroppedMovieReportsNothing) {
    // ofstream does not create missing folders. With the file already in the cache, addFile needs
    // no download and the failure comes from the contents.
    std::filesystem::create_directories(PelmoraDownloader::getCachePath());
    std::ofstream(PelmoraDownloader::getCachePath() + "bad.usm", std::ios::binary) << "not a movie at all";
    // The kept run is the control: it proves that the file fails within the same number of
    // updates, so silence in the dropped run can only come from the second initialize.
    for (const bool dropped : {false, true}) {
        SCOPED_TRACE(dropped ? "dropped" : "kept");
        MovieManager manager;
        manager.initialize();
        {
            PelmoraMoviePlayer player;
            int errors = 0;
            player.onError = [&errors] { ++errors; };
            player.initialize(&manager);
            player.addFile("bad.usm");
            player.start();
            // start may already report an error, so only errors that arrive during the updates are
            // compared.
            const int before = errors;
            if (dropped) player.initialize(&manager);
            for (int i = 0; i < 30; ++i)
                manager.update();
            if (dropped) {
                EXPECT_EQ(errors, before);
            } else {
                EXPECT_GT(errors, before) << "the file does fail";
            }
            player.finalize();
        }
        manager.update();
        manager.finalize();
    }
}

} // namespace

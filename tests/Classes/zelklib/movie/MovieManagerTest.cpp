// Movie players with file queues, one movie read out of its own archive.
#include <string>
#include <vector>

#include "Classes/zelklib/movie/MovieManager.h"
#include "middleware/inspect/Clock.h"
#include "tests/file-magic-pro/FileLayerTestSupport.h"

namespace {

// Each test owns its MovieManager, and time moves only through step().
class MovieManagerTest : public fltest::FileLayerTest {
protected:
    void makeMovie(const std::string& out, int frames) {
        // ASSERT leaves only this helper, not the test that called it; the failure is still
        // recorded.
        ASSERT_TRUE(fltest::makeMovie(out, 8, 4, 10, frames));
    }
    void step(MovieManager& m, int n) {
        // Each round updates first and then moves the clock by 0.05 s, so step(manager, 5) covers
        // 0.25 s.
        for (int i = 0; i < n; ++i) {
            m.update();
            clock.advance(0.05);
        }
    }
    middleware::ManualClock clock;
};

TEST_F(MovieManagerTest, QueuedFilesPlayBackToBackAndStartWaitsForAFile) {
    makeMovie(path("a.usm"), 3);
    std::filesystem::create_directories(path("arch"));
    makeMovie(path("arch/b.usm"), 3);
    // The second movie is played out of this archive, under its name inside it, b.usm.
    pack("arch", "b.cpk");

    MovieManager manager;
    manager.initialize();
    MoviePlayer* p = manager.createPlayer();
    std::vector<std::string> events;
    p->onPrepared = [&] { events.push_back("prepared"); };
    p->onStart = [&] { events.push_back("start"); };
    p->onPlayEnd = [&] { events.push_back("end"); };
    p->onError = [&] { events.push_back("error"); };
    // start() without a file is remembered: no event comes until addFile() supplies one, and
    // start() is not called again.
    p->start(); // no file yet
    step(manager, 5);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(p->getPlayingFile(), "");

    p->addFile(path("a.usm"));
    EXPECT_EQ(p->getPlayingFile(), path("a.usm"));
    // Handed over at once when the library has already asked for more, else when it asks.
    p->addFile("b.usm", path("b.cpk"));
    bool sawSecond = false;
    // Status 6 goes with the end of playback and 7 with an error; either stops the loop before its
    // limit of 400 steps.
    for (int i = 0; i < 400 && p->getStatus() != 6 && p->getStatus() != 7; ++i) {
        step(manager, 1);
        // A file from an archive is reported by the archive's path. It is sampled after every
        // step, as the file changes during playback.
        sawSecond = sawSecond || p->getPlayingFile() == path("b.cpk");
    }
    EXPECT_TRUE(sawSecond);
    EXPECT_EQ(p->getStatus(), 6);
    // Two files, but one of each event: the queue plays as a single run.
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "start", "end"}));
    EXPECT_NE(p->getFrameTexture(), nullptr);
    EXPECT_TRUE(VireDarodAraCommon::getInstance()->isBinded(path("b.cpk").c_str()));

    p->release(); // unbinds its archive; destroyed at the next update
    EXPECT_FALSE(VireDarodAraCommon::getInstance()->isBinded(path("b.cpk").c_str()));
    EXPECT_EQ(manager.getPlayerCount(), 1u);
    // The player is destroyed here, so p must not be used from this point on.
    manager.update();
    EXPECT_EQ(manager.getPlayerCount(), 0u);
    int stranger = 0;
    // The address belongs to an int, so the manager may compare it with its players but must not
    // use it as one.
    manager.releasePlayer(reinterpret_cast<MoviePlayer*>(&stranger)); // not ours: only the queue empties
    manager.update();
    manager.finalize();
}

TEST_F(MovieManagerTest, AMissingFileReportsAnError) {
    MovieManager manager;
    manager.initialize();
    int errors = 0;
    MoviePlayer* p = manager.createPlayer();
    p->onError = [&] { ++errors; };
    p->addFile(path("none.usm"));
    p->start();
    for (int i = 0; i < 50 && p->getStatus() != 7; ++i)
        step(manager, 1);
    EXPECT_EQ(p->getStatus(), 7);
    // The count may exceed one; the test asks only that the error is reported.
    EXPECT_GE(errors, 1);
    manager.finalize();
}

} // namespace

/*
 * Drives the `Adx2Manager` singleton against a headless sound library and checks, through the
 * inspect functions, which cues started, still sound, are paused or have stopped. The base fixture
 * rebuilds the manager for every test, so each one begins with the preinstalled bank loaded and an
 * empty start log. `started()` keeps growing through a test, while `playing()` shows only what
 * sounds at that moment, and comparing the two tells a restart from a cue that simply went on.
 */
#include "Classes/zelklib/sound/Adx2Manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "middleware/inspect/Sound.h"
#include "tests/Classes/zelklib/sound/SoundFixture.h"

using Strings = std::vector<std::string>;

namespace {

class Adx2ManagerTest : public soundtest::SoundFixture {
protected:
    Adx2Manager* adx = nullptr;
    void SetUp() override {
        // The base class must run first: it initializes the manager that the next line fetches.
        // The pointer stays good until the base TearDown destroys the instance.
        SoundFixture::SetUp();
        adx = Adx2Manager::getInstance();
    }
};

TEST_F(Adx2ManagerTest, SetUpLoadsThePreinstalledBank) {
    EXPECT_FALSE(adx->soundStopped);
    // The fixture also writes extra.acb but does not load it, so only one bank is listed.
    ASSERT_EQ(1u, adx->getAcbList().size());
    EXPECT_EQ("sounds/android/preinstall.acb", adx->getAcbList()[0].name);
    EXPECT_TRUE(adx->isExistSoundData("11001"));
    EXPECT_EQ(2000, adx->getMELength("v001"));
    // An unknown cue gives length 0 rather than an error.
    EXPECT_EQ(0, adx->getMELength("nothing"));
    EXPECT_FALSE(adx->isExistSoundData("nothing"));
}

TEST_F(Adx2ManagerTest, CurrentMusicIsNotRestarted) {
    EXPECT_NE(0u, adx->playADXBGM("00001"));
    // A return of 0 means nothing was started, because the cue asked for is already the current
    // one.
    EXPECT_EQ(0u, adx->playADXBGM("00001"));
    EXPECT_EQ((Strings{"00001"}), started());
    EXPECT_EQ("00001", adx->getCurrentBgmCueName());
    // Another cue starts at once; the old one is left to the fader.
    adx->playADXBGM("00002");
    // The log holds both cues, but `playing()` leaves out playbacks that are releasing, so 00001
    // is missing from the next check.
    EXPECT_EQ((Strings{"00001", "00002"}), started());
    EXPECT_EQ((Strings{"00002"}), playing());
    adx->stopADXBGM();
    EXPECT_FALSE(adx->playingBGM());
    EXPECT_EQ("", adx->getCurrentBgmCueName());
    adx->playADXBGM("00002");
    // Stopping cleared the current name, so the same cue is no longer refused and makes the third
    // log entry.
    EXPECT_EQ(3u, started().size());
    adx->stopBgmNoWait(false);
    EXPECT_EQ("", adx->getCurrentBgmCueName());
}

TEST_F(Adx2ManagerTest, BanksAreReferenceCounted) {
    auto* h = adx->loadAcb("sounds/android/extra.acb");
    ASSERT_NE(nullptr, h);
    // A second load of the same bank returns the same handle and adds a reference, even though a
    // different wave bank is named. The count is now 2, so the cue outlives the first release and
    // goes with the second.
    EXPECT_EQ(h, adx->loadAcb("sounds/android/extra.acb", "sounds/android/other.awb"));
    adx->releaseAcb(h);
    EXPECT_TRUE(adx->isExistSoundData("20001"));
    adx->releaseAcb(h);
    EXPECT_FALSE(adx->isExistSoundData("20001"));
    h = adx->loadAcb("sounds/android/extra.acb");
    adx->loadAcb("sounds/android/extra.acb");
    // Two references are held again, yet this one call by path drops the bank whatever its count.
    adx->releaseAcbImmediate("sounds/android/extra.acb");
    EXPECT_FALSE(adx->isExistSoundData("20001"));
    EXPECT_EQ(nullptr, adx->loadAcb("sounds/android/missing.acb"));
    // The failed load leaves no entry behind; the one left is the preinstalled bank.
    EXPECT_EQ(1u, adx->getAcbList().size());
    adx->releaseAcb(reinterpret_cast<CriAtomExAcbTag*>(0x1)); // unknown handle: nothing
    EXPECT_EQ(1u, adx->getAcbList().size());
}

TEST_F(Adx2ManagerTest, BackgroundAndForegroundAreIdempotent) {
    adx->enterForeground(); // not stopped: nothing
    EXPECT_FALSE(middleware::inspect::soundOutputStopped());
    adx->enterBackground();
    adx->enterBackground();
    EXPECT_TRUE(adx->soundStopped);
    EXPECT_TRUE(middleware::inspect::soundOutputStopped());
    // One return to the foreground undoes two calls to the background, so the calls are not
    // counted.
    adx->enterForeground();
    EXPECT_FALSE(adx->soundStopped);
    EXPECT_FALSE(middleware::inspect::soundOutputStopped());
}

TEST_F(Adx2ManagerTest, PauseResumeAndVolumes) {
    adx->playADXBGM("00001");
    adx->playADXSE("11001");
    adx->pause();
    for (const auto& p : middleware::inspect::soundPlaybacks())
        EXPECT_TRUE(p.paused) << p.cue;
    adx->resume();
    for (const auto& p : middleware::inspect::soundPlaybacks())
        EXPECT_FALSE(p.paused) << p.cue;
    adx->setADXBGMVolume(0.25f);
    EXPECT_FLOAT_EQ(0.25f, adx->getADXBGMVolume());
    adx->stopSeNoWaitWithPlaybackIdList({}, true);
    // The clock is not advanced between the stop and this check, and the effect still counts as
    // playing.
    EXPECT_TRUE(adx->playingSE());
}

// Stopping by a list of playbacks stops those only: another effect of the same player plays on.
TEST_F(Adx2ManagerTest, ListedEffectsStopAndTheOthersPlayOn) {
    for (bool withRelease : {true, false}) {
        SCOPED_TRACE(withRelease ? "with release" : "at once");
        const std::uint32_t stopped = adx->playADXSE("11001", true);
        const std::uint32_t kept = adx->playADXSE("11001", true);
        ASSERT_NE(stopped, kept);
        adx->stopSeNoWaitWithPlaybackIdList({stopped}, withRelease);
        // Both flags start false, so a playback that has left the list counts as stopped, just
        // like one still listed as releasing. That lets the same checks serve both passes.
        bool keptPlays = false, stoppedPlays = false;
        for (const auto& p : middleware::inspect::soundPlaybacks()) {
            if (p.playbackId == kept) keptPlays = !p.releasing;
            if (p.playbackId == stopped) stoppedPlays = !p.releasing;
        }
        EXPECT_TRUE(keptPlays);
        EXPECT_FALSE(stoppedPlays);
        // Clears the kept effect so that the second pass starts with nothing left over.
        adx->forceStopADXSE();
    }
}

// The movie player pauses the sound while it waits, then stops it: the waiting stops come back
// and leave nothing playing, also for a player paused in the middle of its fade-out.
TEST_F(Adx2ManagerTest, WaitingStopsOfPausedPlayersReturn) {
    for (bool midRelease : {false, true}) {
        SCOPED_TRACE(midRelease ? "paused while fading out" : "paused while playing");
        adx->playADXBGM("00001");
        adx->playADXSE("11001");
        if (midRelease) {
            // With the clock standing still these fades cannot finish, so the pause below catches
            // both players in the middle of them.
            adx->stopBgmNoWait(true);
            adx->stopSeNoWaitWithPlaybackIdList({}, true);
        }
        adx->pause();
        adx->stopADXBGM();
        adx->forceStopADXSE();
        EXPECT_FALSE(adx->playingBGM());
        EXPECT_FALSE(adx->playingSE());
        EXPECT_TRUE(playing().empty());
        // Lifts the pause so that the next pass does not begin with paused players.
        adx->resume();
    }
}

} // namespace

/*
 * Drives PelmoraSoundManager against the sound fixture's cues and a clock the tests move by hand.
 * Results are read on two sides: the manager's getters tell what it remembers, while the
 * middleware's category volumes and the started and playing lists tell what took effect. The
 * second fixture adds scene music rows, date windows, a fixed synced time and a current screen,
 * which together decide whether a limited cue replaces the requested one.
 */
#include <gtest/gtest.h>

#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/MSceneBgmDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/sound/Adx2Manager.h"
#include "engine/platform/UserDefault.h"
#include "middleware/CriAtomEx.h"
#include "tests/Classes/pelmora/Scene/ScreenOnDisplay.h"
#include "tests/Classes/pelmora/data/card/CardTableTestSupport.h"
#include "tests/Classes/zelklib/sound/SoundFixture.h"
#include "tests/support/TestAccess.h"

using Strings = std::vector<std::string>;

namespace {

class SoundManagerTest : public soundtest::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        engine::UserDefault::setXMLFilePath(dir.file("settings.xml"));
        // Dropped after the path changes, so the next getInstance() loads the scratch settings
        // file and not values held from an earlier one.
        engine::UserDefault::destroyInstance();
        // The manager takes its volumes from the options when it is created, so one left from an
        // earlier test would carry old volumes.
        testsupport::TestAccess::destroy<PelmoraSoundManager>();
    }
    void TearDown() override {
        // Taken down in reverse: the sound manager goes while the options and the fixture's sound
        // layer still exist.
        testsupport::TestAccess::destroy<PelmoraSoundManager>();
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setXMLFilePath("");
        SoundFixture::TearDown();
    }
    // Reads the volume applied in the middleware, which can differ from the manager's getter. In
    // these tests 0 is music, 1 effects and 2 voice.
    static float category(int id) { return criAtomExCategory_GetVolumeById(id); }
};

// The 0.5 for music and effects holds while neither is saved. Once the effect volume is saved as
// 0.3, the unsaved music volume reads 1.0, not 0.5.
TEST_F(SoundManagerTest, VolumesComeFromTheOptions) {
    auto* s = PelmoraSoundManager::getInstance();
    EXPECT_FLOAT_EQ(0.5f, s->getBGMVolume());
    EXPECT_FLOAT_EQ(0.5f, s->getSEVolume());
    EXPECT_FLOAT_EQ(1.0f, s->getVoiceVolume());
    EXPECT_FLOAT_EQ(0.5f, category(0));
    testsupport::TestAccess::destroy<PelmoraSoundManager>();

    engine::UserDefault::getInstance()->setFloatForKey("pelmora:se_volume", 0.3f);
    s = PelmoraSoundManager::getInstance();
    EXPECT_FLOAT_EQ(1.0f, s->getBGMVolume()); // one of the two was saved
    EXPECT_FLOAT_EQ(0.3f, s->getSEVolume());
    EXPECT_FLOAT_EQ(0.3f, category(1));
}

TEST_F(SoundManagerTest, OtherAppAudioMutesOnlyTheMusic) {
    auto* s = PelmoraSoundManager::getInstance();
    s->setSEVolume(0.6f);
    s->setVoiceVolume(0.7f);
    s->setOtherAudioPlaying(true);
    // Set while muted on purpose: the new 0.8 must be remembered without being heard, so category
    // 0 stays at 0 until the other audio ends and then takes 0.8.
    s->setBGMVolume(0.8f);
    EXPECT_FLOAT_EQ(0.0f, category(0));
    EXPECT_FLOAT_EQ(0.8f, s->getBGMVolume());
    EXPECT_FLOAT_EQ(0.6f, category(1));
    EXPECT_FLOAT_EQ(0.7f, category(2));
    s->setOtherAudioPlaying(false);
    EXPECT_FLOAT_EQ(0.8f, category(0));
}

TEST_F(SoundManagerTest, CueLifecycle) {
    auto* s = PelmoraSoundManager::getInstance();
    s->playBGM("00001", true);
    // Asking again for the music already playing does not restart it, so "00001" appears once in
    // the started list.
    s->playBGM("00001", true);
    s->playSE("11001", false, 0.0f);
    s->playVOICE("v001");
    EXPECT_EQ((Strings{"00001", "11001", "v001"}), started());
    EXPECT_TRUE(s->isPlayingBGM());
    EXPECT_TRUE(s->isPlayingVOICE());
    EXPECT_EQ(2000, s->getSoundLength("v001"));
    EXPECT_EQ("11001", s->getCurrentSeCueName());

    // A voice plays for its length, then ends by itself.
    clock.advance(2.5);
    // Moving the clock is not enough; the middleware has to run once to notice that 2.5 s exceeds
    // the voice's 2000 ms.
    criAtomEx_ExecuteMain();
    EXPECT_FALSE(s->isPlayingVOICE());

    s->stopBGM();
    EXPECT_FALSE(s->isPlayingBGM());
    EXPECT_EQ("", s->getCurrentBgmCueName());
    // No row applies to key "12" here, so the call falls back to its first argument.
    s->playLimitedBGM("00002", "12", true);
    EXPECT_EQ("00002", s->getCurrentBgmCueName());
    // The current cue name changes at once, without the clock moving through the 500 passed for
    // the fade.
    s->playFadeinBGM("00001", 500, false);
    EXPECT_EQ("00001", s->getCurrentBgmCueName());
}

// The two-argument call that most screens make must reach the cue, not a file of that name.
TEST_F(SoundManagerTest, AnEffectWithoutPitchIsACue) {
    PelmoraSoundManager::getInstance()->playSE("11001", false);
    EXPECT_EQ((Strings{"11001"}), started());
    EXPECT_EQ("11001", PelmoraSoundManager::getInstance()->getCurrentSeCueName());
}

// Limited effects are remembered by playback id, so two plays of "11002" are two entries and stop
// together, while "11001" from playSE stays outside the group.
TEST_F(SoundManagerTest, LimitedEffectsStopAsAGroup) {
    auto* s = PelmoraSoundManager::getInstance();
    s->stopLimitedSENoWait(true); // nothing remembered
    s->playLimitedSE("11002", false, 0.0f);
    s->playLimitedSE("11002", false, 0.0f);
    s->playSE("11001", false, 0.0f);
    s->playLimitedSE("nothing", false, 0.0f); // plays nothing, remembers nothing
    EXPECT_EQ((Strings{"11002", "11002", "11001"}), playing());
    s->stopLimitedSENoWait(true);
    EXPECT_EQ((Strings{"11001"}), playing());
    EXPECT_TRUE(testsupport::TestAccess::limitedSeIdsOf(*s).empty());
    s->stopLimitedSENoWait(true); // the group is gone: the other effect plays on
    EXPECT_EQ((Strings{"11001"}), playing());

    // This id outlives its sound: after 1.0 s the effect has ended, yet the id stays in the list
    // until isPlayingSE() finds silence and clears it. That query therefore changes state, and the
    // order of the checks below matters.
    s->playLimitedSE("11002", false, 0.0f);
    clock.advance(1.0);
    criAtomEx_ExecuteMain();
    ASSERT_FALSE(testsupport::TestAccess::limitedSeIdsOf(*s).empty());
    EXPECT_FALSE(s->isPlayingSE()); // quiet: the remembered ids are forgotten
    EXPECT_TRUE(testsupport::TestAccess::limitedSeIdsOf(*s).empty());
    s->playSE("11001", false, 0.0f);
    s->stopLimitedSENoWait(true);
    EXPECT_EQ((Strings{"11001"}), playing());
}

// Scene music rows for the quest list: key 12 in an open window, key 13 in a closed
// one, key 14 open but without a cue. The synced clock sits inside window 1.
class LimitedMusicTest : public SoundManagerTest {
protected:
    void SetUp() override {
        SoundManagerTest::SetUp();
        // The values follow the column order in "meta". Key "120" sits beside "12" to catch a
        // lookup that matches by prefix.
        cardtest::load<MSceneBgmDao>(R"({"meta":["sceneId","sceneKeyParam","playBgmId","dateActivationId"],)"
                                     R"("records":[["SCENE_QUEST_LIST","12","00031",1],)"
                                     R"(["SCENE_QUEST_LIST","120","00032",1],)"
                                     R"(["SCENE_QUEST_LIST","13","00033",2],)"
                                     R"(["SCENE_QUEST_LIST","14","",1]]})");
        // All weekday flags are 1, so the dates alone decide: window 1 runs from 2019 to 2030, and
        // window 2 closed in February 2019.
        cardtest::load<MDateActivationConditionDao>(
            R"({"meta":["dateActivationId","startDate","endDate","weekSun","weekMon","weekTue","weekWed",)"
            R"("weekThu","weekFri","weekSat"],"records":[[1,"2019-01-01 00:00:00","2030-01-01 00:00:00",1,1,1,1,1,1,1],)"
            R"([2,"2019-01-01 00:00:00","2019-02-01 00:00:00",1,1,1,1,1,1,1]]})");
        // The factor 1000 turns seconds into the milliseconds the device clock reports. The lambda
        // below copies the value, so it stays valid after SetUp returns.
        const std::int64_t now = DateUtil::timeValueOf("2024-05-01 12:00:00") * 1000;
        TimeSyncLogic::setDeviceClockForTesting([now] { return now; });
        // Reset after the test clock is in place, so no earlier synchronised time is kept.
        TimeSyncLogic::getInstance()->resetForTesting();
        old = ApplicationManager::getInstance()->getSceneManager();
        ApplicationManager::getInstance()->setSceneManager(&scenes);
        scenetest::showScreenType(scenes, SCENE_QUEST_LIST);
    }
    void TearDown() override {
        // The application holds a bare pointer to the scenes member, so the former manager must be
        // back before this fixture is destroyed.
        ApplicationManager::getInstance()->setSceneManager(old);
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        cardtest::clear<MSceneBgmDao>();
        cardtest::clear<MDateActivationConditionDao>();
        SoundManagerTest::TearDown();
    }
    PelmoraSceneManager scenes;
    ISceneManager* old = nullptr;
};

TEST_F(LimitedMusicTest, ARowInItsWindowReplacesTheMusic) {
    // Rows are matched on this text in their sceneId column; with another screen showing, no row
    // would apply and the cases would test the wrong thing.
    ASSERT_EQ("SCENE_QUEST_LIST", scenes.getCurrentPelmoraSceneTypeToString());
    auto* s = PelmoraSoundManager::getInstance();
    struct Case {
        const char* key;
        const char* plays;
    } cases[] = {
        {"12", "00031"},  // open window
        {"120", "00032"}, // a different row, not a prefix match
        {"1", "00002"},   // no row
        {"13", "00002"},  // window closed
        {"14", "00002"},  // open row without a cue
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Clears the current cue name, so a case cannot pass on what the one before left: "1",
        // "13" and "14" all expect "00002".
        s->stopBGM();
        s->playLimitedBGM("00002", c.key, true);
        EXPECT_EQ(c.plays, s->getCurrentBgmCueName());
    }
    EXPECT_EQ("00031", s->getLimitedPlayBgmId("12"));
    EXPECT_EQ("", s->getLimitedPlayBgmId("13"));
}

TEST_F(LimitedMusicTest, OtherScreensKeepTheirMusic) {
    // Key "12" still has its row and open window, so the screen is the one condition that fails.
    scenetest::showScreenType(scenes, SCENE_TOP_PAGE);
    EXPECT_EQ("", PelmoraSoundManager::getInstance()->getLimitedPlayBgmId("12"));
    // Without a scene manager there is no screen to match, and the lookup must answer with an
    // empty id. TearDown puts the former manager back.
    ApplicationManager::getInstance()->setSceneManager(nullptr);
    EXPECT_EQ("", PelmoraSoundManager::getInstance()->getLimitedPlayBgmId("12"));
}

} // namespace

/*
 * Exercises the option manager and the data manager through the key-value store behind them. Cases
 * either write with a setter and look at the raw key, or plant a raw value and read it with the
 * getter, so key names, stored forms and defaults are all pinned. Changes live in the store's
 * memory until a flush replaces its file; some cases count those replacements or open the store
 * again to tell the two apart. The managers are singletons, so a case relies on starting with none
 * of its keys stored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "tests/support/CoreTestSupport.h"

namespace {
using coretest::CoreTest;
using OptionTest = CoreTest;

// List pieces of a damaged settings file: out of the int range or no number, each reads as 0.
TEST_F(OptionTest, ListPiecesOutOfRangeReadAsZero) {
    // The gap between the two commas is a piece too, so six pieces give six values. A bad piece
    // keeps its place instead of being dropped, and -7, being in range, comes through as it is.
    CNUserDefault::setStringForKey("pelmora:archive_sort_attribute", "3,99999999999,-7,x,,-99999999999");
    std::vector<int> values;
    for (CardAttr attr : PelmoraOptionManager::getInstance()->getArchiveAttributeSetting())
        values.push_back(static_cast<int>(attr));
    EXPECT_EQ(values, (std::vector<int>{3, 0, -7, 0, 0, 0}));
}

TEST_F(OptionTest, VolumesStartAtHalfAndTheFirstChangePinsTheOther) {
    auto* o = PelmoraOptionManager::getInstance();
    EXPECT_FLOAT_EQ(o->getBGMVolume(), 0.5f);
    EXPECT_FLOAT_EQ(o->getSEVolume(), 0.5f);
    EXPECT_FLOAT_EQ(o->getVoiceVolume(), 1.0f);
    // The 0.5 read above is supplied by the getter: reading a volume must not create its key.
    EXPECT_FALSE(o->isSEVolumeKeyExist());
    // Storing the music volume also writes the other key with the value it had until then, so
    // afterwards the effects volume is a stored 0.5 and no longer a default.
    o->setBGMVolume(0.8f, true);
    EXPECT_TRUE(o->isSEVolumeKeyExist());
    EXPECT_FLOAT_EQ(o->getSEVolume(), 0.5f);
    EXPECT_FLOAT_EQ(o->getBGMVolume(), 0.8f);
}

// Holds only while no option key is stored, since each value here is what its getter gives for an
// absent key. A changed default shows up here, and would alter the behaviour for players who never
// touched that option.
TEST_F(OptionTest, DefaultsOfAFreshInstallation) {
    auto* o = PelmoraOptionManager::getInstance();
    EXPECT_EQ(o->getAutoPlaySpeed(), 1);
    EXPECT_EQ(o->getDrawTextSpeed(), 0);
    EXPECT_FLOAT_EQ(o->getDrawTextIntervalTime(), 0.025f);
    EXPECT_TRUE(o->getPushNoticeST());
    EXPECT_TRUE(o->getSkillCutIn());
    EXPECT_EQ(o->getReviewPopup(), 0);
    EXPECT_TRUE(o->getShowGoldRace());
    EXPECT_TRUE(o->getShowEducation());
    EXPECT_TRUE(o->getShowPaymentAlert());
    EXPECT_EQ(o->getPresentCategory(), 15u);
    EXPECT_EQ(o->getLatestAreaGroupId(), 0);
    // The flag and the speed are separate answers: with the flag off the speed still reads 1.6,
    // not 1.
    EXPECT_FALSE(o->getBattleSpeedFlag());
    EXPECT_FLOAT_EQ(o->getBattleSpeed(), 1.6f);
    EXPECT_EQ(o->getAutoStatus(), 0u);
    EXPECT_FALSE(o->getAutoSkill());
    EXPECT_FALSE(o->getKeepScreenOn());
    EXPECT_TRUE(o->getAutoResourceDelete());
    EXPECT_EQ(o->getAutoEditSetting(), std::make_pair(1, 0));
    EXPECT_EQ(o->getAutoEditTarget(), std::make_pair(true, true));
    EXPECT_EQ(o->getAutoSupportEditSetting(), 1);
    EXPECT_EQ(o->getAutoSupportEditTarget(), std::make_pair(true, true));
    EXPECT_TRUE(o->getArchiveAttributeSetting().empty());
    EXPECT_FALSE(o->getCNAIBattleOn());
    EXPECT_FALSE(o->getCNUserAgreement());
    EXPECT_TRUE(o->getAwardShowPrinceSwipeEnable());
}

// Flushes asked for inside nested batches are done once, when the outermost closes; a
// batch that asked for none writes nothing.
TEST_F(OptionTest, ABatchHoldsItsFlushesUntilTheOutermostCloses) {
    auto* o = PelmoraOptionManager::getInstance();
    EXPECT_EQ(storeFileReplacements([&] {
                  // The batch lasts as long as this named object. An unnamed temporary would end
                  // at its own semicolon and hold nothing back.
                  const PelmoraOptionManager::FlushBatch batch;
                  // No flush is asked for, so the 0.3 stays in memory when this batch closes. It
                  // reaches the file only with the next batch's write, which is why it is checked
                  // after the reload below.
                  o->setVoiceVolume(0.3f, false);
              }),
              0u);
    std::uint64_t inside = 0;
    EXPECT_EQ(storeFileReplacements([&] {
                  const PelmoraOptionManager::FlushBatch outer;
                  // Counted separately while the outer batch is still open: the inner one closes
                  // with two flushes asked for and must pass them outward, giving 0 here. Together
                  // with the effects volume below, three requests end in one replacement.
                  inside = storeFileReplacements([&] {
                      const PelmoraOptionManager::FlushBatch inner;
                      o->setBGMVolume(0.8f, true);
                      o->setSkillCutIn(false, true);
                  });
                  o->setSEVolume(0.2f, true);
              }),
              1u);
    EXPECT_EQ(inside, 0u);
    // Drops what is in memory, so the values that follow can only come from the file.
    reloadStoreFromFile();
    EXPECT_FLOAT_EQ(o->getVoiceVolume(), 0.3f);
    EXPECT_FLOAT_EQ(o->getBGMVolume(), 0.8f);
    EXPECT_FLOAT_EQ(o->getSEVolume(), 0.2f);
    EXPECT_FALSE(o->getSkillCutIn());
    // Outside a batch a flush is done at once.
    EXPECT_EQ(storeFileReplacements([&] { o->setSkillCutIn(true, true); }), 1u);
}

// Every way the store can change shows at the next read of the automatic-play mode.
TEST_F(OptionTest, TheAutomaticModeFollowsEveryChangeOfTheStore) {
    auto* o = PelmoraOptionManager::getInstance();
    EXPECT_EQ(o->getAutoStatus(), 0u);
    o->setAutoStatus(2, false);
    EXPECT_EQ(o->getAutoStatus(), 2u);
    // Written past the manager's own setter. A copy kept by the manager and renewed only in
    // setAutoStatus would still answer 2 here.
    store()->setIntegerForKey("pelmora:auto", 1);
    EXPECT_EQ(o->getAutoStatus(), 1u);
    store()->deleteValueForKey("pelmora:auto");
    EXPECT_EQ(o->getAutoStatus(), 0u);
    // The key now holds text, and the getter still reads it as the number 2.
    store()->setStringForKey("pelmora:auto", "2");
    EXPECT_EQ(o->getAutoStatus(), 2u);
    store()->removeAllEntries();
    EXPECT_EQ(o->getAutoStatus(), 0u);

    // A store read again from its file: the value on disk, not the one last read.
    o->setAutoStatus(1, true);
    // This read comes before the store is swapped, so a remembered 1 would be caught when the
    // other file is opened. The flush above is needed too: without it the 1 would be lost with the
    // instance.
    EXPECT_EQ(o->getAutoStatus(), 1u);
    const std::string path = engine::UserDefault::getXMLFilePath();
    // The instance goes before the path changes; the next access then builds a store from the file
    // at the new path.
    engine::UserDefault::destroyInstance();
    engine::UserDefault::setXMLFilePath(path + ".other");
    EXPECT_EQ(o->getAutoStatus(), 0u);
    engine::UserDefault::destroyInstance();
    // Puts back the path the store had at the start, which also brings the flushed 1 into view
    // again.
    engine::UserDefault::setXMLFilePath(path);
    EXPECT_EQ(o->getAutoStatus(), 1u);
}

TEST_F(OptionTest, KeysAndRoutes) {
    auto* o = PelmoraOptionManager::getInstance();
    // The area group's key ends in the account id: 12345 saved for account 5 is stored under "_5",
    // and account 6 finds nothing.
    PlatformUtils::set64AccoutId("5");
    o->saveLatestAreaGroupId(12345, true);
    EXPECT_EQ(store()->getDoubleForKey("pelmora:latest_area_group_id_5"), 12345.0);
    PlatformUtils::set64AccoutId("6");
    EXPECT_EQ(o->getLatestAreaGroupId(), 0);
    // A damaged value that no id can be reads as no area group.
    for (double damaged : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e19, -1e19}) {
        store()->setDoubleForKey("pelmora:latest_area_group_id_6", damaged);
        EXPECT_EQ(o->getLatestAreaGroupId(), 0) << damaged;
    }

    o->setKeepScreenOn(true, false);
    EXPECT_EQ(store()->getIntegerForKey("pelmora:keep_screen_on_flag"), 1);
    // The flag is kept as an integer, and a non-zero value other than 1 also reads as on.
    store()->setIntegerForKey("pelmora:keep_screen_on_flag", 7);
    EXPECT_TRUE(o->getKeepScreenOn());

    // Key forms differ and stored data depends on them: the campaign and map ids follow their key
    // directly, the award setting puts a colon before its id, and "choiceInfo" has no "pelmora:"
    // in front.
    o->setCampaignInfoOpenId(7, false);
    EXPECT_TRUE(store()->getBoolForKey("pelmora:campaign_info_open7"));
    EXPECT_FALSE(o->getCampaignInfoOpenId(8));
    o->setMapInTime(1203, "2026-01-01 00:00:00", false);
    EXPECT_EQ(store()->getStringForKey("pelmora:map_in_time1203"), "2026-01-01 00:00:00");
    o->setAwardPrinceSetting("3-1-2", "x", false);
    EXPECT_EQ(store()->getStringForKey("pelmora:award_search_prince:3-1-2"), "x");
    o->setChoiceInfo("c", false);
    EXPECT_EQ(store()->getStringForKey("choiceInfo"), "c");
    // Far beyond 32 bits, so a route through int anywhere between setter and getter would change
    // it.
    o->setSortPopupInt64_t("sortKey", 9007199254740991L, false);
    EXPECT_EQ(o->getSortPopupInt64_t("sortKey"), 9007199254740991L);
}

TEST_F(OptionTest, ListSettingsAreDecimalTextJoinedByCommas) {
    auto* o = PelmoraOptionManager::getInstance();
    o->setArchiveAttributeSetting({CardAttr(1), CardAttr(3), CardAttr(5)}, false);
    EXPECT_EQ(store()->getStringForKey("pelmora:archive_sort_attribute"), "1,3,5");
    EXPECT_EQ(o->getArchiveAttributeSetting(),
              (std::vector<CardAttr>{CardAttr(1), CardAttr(3), CardAttr(5)}));
    o->setArchiveAttributeSetting({}, false);
    // The fallback would come back if the key were missing, so this tells a stored empty list from
    // a setting never made.
    EXPECT_EQ(store()->getStringForKey("pelmora:archive_sort_attribute", "unset"), "");
    EXPECT_TRUE(o->getArchiveAttributeSetting().empty());
    store()->setStringForKey("pelmora:archive_sort_memopi_rarity", "2,,x,4");
    EXPECT_EQ(o->getArchiveMemopiRaritySetting(),
              (std::vector<MemoryPieceRarityType>{MemoryPieceRarityType(2), MemoryPieceRarityType(0),
                                                  MemoryPieceRarityType(0), MemoryPieceRarityType(4)}));
}

TEST_F(OptionTest, TextSpeedIntervals) {
    auto* o = PelmoraOptionManager::getInstance();
    const std::pair<DrawTextSpeed, float> cases[] = {
        {DRAW_TEXT_SPEED_NORMAL, 0.025f}, {DRAW_TEXT_SPEED_FAST, 0.0125f}, {DRAW_TEXT_SPEED_ALL, 0.0f}};
    // The getter derives the interval from the stored speed: fast halves the normal 0.025 to
    // 0.0125, and the last speed waits not at all.
    for (auto [speed, interval] : cases) {
        o->setDrawTextSpeed(speed, false);
        EXPECT_FLOAT_EQ(o->getDrawTextIntervalTime(), interval);
    }
}

TEST_F(OptionTest, EventInfoFlagTable) {
    auto* d = PelmoraDataManager::getInstance();
    // True means the event is still to be announced. Ids are kept as text under "v1": with ["15"]
    // stored, 15 answers false and 16 true. An object without "v1" answers false, while one with
    // an empty "v1" answers true.
    const struct {
        const char* stored;
        long id;
        bool expected;
    } cases[] = {
        {"", 15, true},
        {"{\"other\":1}", 15, false},
        {"{\"v1\":[]}", 15, true},
        {"{\"v1\":[\"15\"]}", 15, false},
        {"{\"v1\":[\"15\"]}", 16, true},
    };
    for (const auto& c : cases) {
        store()->setStringForKey("pelmora:event_info_open", c.stored);
        EXPECT_EQ(d->getEventShowNotifFlg(c.id), c.expected) << c.stored << " " << c.id;
    }
}

TEST_F(OptionTest, ShownEventsKeepOnlyRunningEvents) {
    // Whether an event is running depends on the present time, so a clock set by an earlier case
    // must not carry over.
    TimeSyncLogic::getInstance()->resetForTesting();
    MPlanEvent running;
    running.planEventId = 12;
    running.planEventStartDate = "2000-01-01 00:00:00";
    running.planEventEndDate = "2036-01-01 00:00:00";
    MPlanEvent ended = running;
    ended.planEventId = 13;
    ended.planEventEndDate = "2001-01-01 00:00:00";
    MPlanEventDao::updateEntity(running);
    MPlanEventDao::updateEntity(ended);
    auto* d = PelmoraDataManager::getInstance();
    // Setting the flag records an event as shown, after which it reads false. Only 12 is kept: 13
    // has ended and 99 has no event row, so both still read true.
    d->setEventShowNotifFlg(12, true);
    d->setEventShowNotifFlg(13, true);
    d->setEventShowNotifFlg(99, true);
    EXPECT_FALSE(d->getEventShowNotifFlg(12));
    EXPECT_TRUE(d->getEventShowNotifFlg(13));
    EXPECT_TRUE(d->getEventShowNotifFlg(99));
    MPlanEventDao::deleteEntity(running);
    MPlanEventDao::deleteEntity(ended);
}

} // namespace

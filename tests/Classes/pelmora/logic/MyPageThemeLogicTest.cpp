// The themed background that applies now: period, daily window and kind of screen.
#include "Classes/pelmora/logic/MyPageThemeLogic.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MTopBackgroundDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/BackgroundReplacerMixin.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Sprite.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/EngineShutdown.h"
#include "engine/scene/Node.h"
#include "tests/support/TestAccess.h"

namespace {

// Gives a local time on one fixed day, mid-January 2027 from the base instant, so results don't
// hang on the real clock. The base is split into fields, the time of day is replaced, the offsets
// are added, and mktime joins them again. With yearOffset 13, today(12, 0, 0, 0, 13) is noon on
// the same date in 2040.
std::int64_t today(int hour, int minute, int second, int dayOffset = 0, int yearOffset = 0) {
    std::time_t base = 1800000000;
    std::tm tm{};
    localtime_r(&base, &tm);
    tm.tm_mday += dayOffset;
    tm.tm_year += yearOffset;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // The flag copied from the base belongs to the base's date. -1 makes mktime work out summer
    // time for the new date; a stale flag could move the hour by one.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

// Reverses today(): the instant is written as local time and the suffix is only glued on. A zone
// in the suffix therefore doesn't change the digits before it.
std::string dateText(std::int64_t t, const char* suffix) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &tm);
    return std::string(buffer) + suffix;
}

// Builds a row without storing it, so a test can still set the overall period, music or effect
// before updateEntity. The two times are the daily window as 12-hour text.
MTopBackground row(int id, int scene, const char* start, const char* end) {
    MTopBackground r;
    r.topBackgroundId = id;
    r.scene = scene;
    r.showStartTime = start;
    r.showEndTime = end;
    r.topBackgroundImageId = "bg_" + std::to_string(id) + ".png";
    return r;
}

class MyPageThemeLogicTest : public ::testing::Test {
protected:
    // The tables are shared by the whole process, so they are emptied first. A leftover row with a
    // higher id would win over the rows a test adds.
    void SetUp() override {
        CCINIParserManager::destroyInstance();
        MTopBackgroundDao::getInstance()->resetEntities(nullptr, false, false);
    }
    void TearDown() override {
        MTopBackgroundDao::getInstance()->resetEntities(nullptr, false, false);
        // Drained before the engine shuts down, so nodes still waiting in the pool are released
        // while the engine is up.
        engine::AutoreleasePool::getInstance()->clear();
        engine::shutdownEngine();
    }
    // Reduces the chosen theme to its id. 0 is the id of the default row and means that no theme
    // applies.
    static int chosen(BackgroundSceneType type, std::int64_t now) {
        return MyPageThemeLogic::getCurrentMyPageTheme(type, now).topBackgroundId;
    }
};

TEST_F(MyPageThemeLogicTest, Windows) {
    MTopBackgroundDao::updateEntity(row(5, 1, "12:00:00 AM", "11:59:59 PM"));
    // Overlaps row 5 from 10:00 to 22:00, both ends included. In that span 8 wins as the higher
    // id; at 22:00:01 only its window has closed.
    MTopBackgroundDao::updateEntity(row(8, 1, "10:00:00 AM", "10:00:00 PM"));
    // The highest id here, but of scene 2, so it must not win on the scene 1 screen.
    MTopBackgroundDao::updateEntity(row(9, 2, "12:00:00 AM", "11:59:59 PM"));
    // At 22:00:01 this window is open too, yet row 5 is chosen because 5 is higher than 3. The
    // overnight behaviour therefore needs a table of its own, further down.
    MTopBackgroundDao::updateEntity(row(3, 1, "10:00:00 PM", "02:00:00 AM"));
    struct Case {
        const char* name;
        std::int64_t now;
        int id;
    };
    const Case cases[] = {
        {"both apply: the higher id", today(12, 0, 0), 8},
        {"window start included", today(10, 0, 0), 8},
        {"window end included", today(22, 0, 0), 8},
        {"one second after the end", today(22, 0, 1), 5},
        {"a day past 2037 keeps its windows", today(12, 0, 0, 0, 13), 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chosen(BACKGROUND_SCENE_TYPE_MYPAGE, c.now), c.id) << c.name;
    EXPECT_EQ(chosen(BACKGROUND_SCENE_TYPE_GUILD, today(12, 0, 0)), 9);

    // An overnight window runs into the next day; at 01:00 it starts again at 22:00 that day.
    MTopBackgroundDao::getInstance()->resetEntities(nullptr, false, false);
    MTopBackgroundDao::updateEntity(row(3, 1, "10:00:00 PM", "02:00:00 AM"));
    EXPECT_EQ(chosen(BACKGROUND_SCENE_TYPE_MYPAGE, today(23, 30, 0)), 3);
    EXPECT_EQ(chosen(BACKGROUND_SCENE_TYPE_MYPAGE, today(1, 0, 0)), 0);
    // Row 3 is of scene 1, so even inside its window the guild screen gets the default row.
    EXPECT_EQ(chosen(BACKGROUND_SCENE_TYPE_GUILD, today(23, 30, 0)), 0);
}

TEST_F(MyPageThemeLogicTest, OverallPeriod) {
    // Ends at a midnight written with ".000" and a zone, read as local time.
    MTopBackground r = row(4, 1, "12:00:00 AM", "11:59:59 PM");
    // The two suffixes name different zones. Whatever the machine's own zone, at least one bound
    // would shift if the zone were honoured.
    r.showEndDatetime = dateText(today(0, 0, 0, 1), ".000+0800");
    r.showStartDatetime = dateText(today(0, 0, 0, -3), ".000-0300");
    MTopBackgroundDao::updateEntity(r);
    EXPECT_EQ(chosen(BACKGROUND_SCENE_TYPE_MYPAGE, today(23, 59, 59)), 4);
    // The end instant itself still counts: midnight gives 4 and one second later gives 0.
    EXPECT_EQ(chosen(BACKGROUND_SCENE_TYPE_MYPAGE, today(0, 0, 0, 1)), 4);
    EXPECT_EQ(chosen(BACKGROUND_SCENE_TYPE_MYPAGE, today(0, 0, 1, 1)), 0);
    // 23:00 four days back is one hour before the period starts. The daily window is open at that
    // hour, so the period alone rejects the row.
    EXPECT_EQ(chosen(BACKGROUND_SCENE_TYPE_MYPAGE, today(23, 0, 0, -4)), 0);
}

TEST_F(MyPageThemeLogicTest, DefaultRowAndAutoScale) {
    const MTopBackground none =
        MyPageThemeLogic::getCurrentMyPageTheme(BACKGROUND_SCENE_TYPE_MYPAGE, today(9, 0, 0));
    EXPECT_EQ(none.topBackgroundId, 0);
    EXPECT_EQ(none.bgm, "");
    EXPECT_FALSE(MyPageThemeLogic::isEnableAutoScale(none));
    // This row and the next differ only in scene, so the scene decides: 1 scales and 2 doesn't.
    // The empty times play no part.
    EXPECT_TRUE(MyPageThemeLogic::isEnableAutoScale(row(1, 1, "", "")));
    EXPECT_FALSE(MyPageThemeLogic::isEnableAutoScale(row(1, 2, "", "")));
}

// The smallest host for the mixin: a node without a layout, whose members the tests bind by hand.
class Screen : public engine::Node, public BackgroundReplacerMixin {};

TEST_F(MyPageThemeLogicTest, MixinBindsItsTwoMembersOnly) {
    engine::RefPtr<Screen> screen(new Screen());
    // The new object starts with one reference and the RefPtr adds its own. Giving up the first
    // leaves the RefPtr as sole owner, so the screen is freed at the end of the test.
    screen->release();
    engine::RefPtr<engine::Sprite> sprite(engine::Sprite::create());
    engine::RefPtr<engine::Node> node(engine::Node::create());
    EXPECT_FALSE(screen->onAssignCCBMemberVariable(screen.get(), "_other", node.get()));
    // The name is known, but the target is another node. The mixin takes a binding only when the
    // target is the screen itself.
    EXPECT_FALSE(screen->onAssignCCBMemberVariable(node.get(), "_backgroundSprite", sprite.get()));
    // True means that the name was claimed, not that the value was stored. A node of the wrong
    // type leaves the member null.
    EXPECT_TRUE(screen->onAssignCCBMemberVariable(screen.get(), "_backgroundSprite", node.get()));
    EXPECT_EQ(screen->getBackgroundSprite(), nullptr); // not a sprite
    EXPECT_TRUE(screen->onAssignCCBMemberVariable(screen.get(), "_backgroundSprite", sprite.get()));
    EXPECT_TRUE(screen->onAssignCCBMemberVariable(screen.get(), "_backgroundEffectBase", node.get()));
    EXPECT_EQ(screen->getBackgroundSprite(), sprite.get());
    EXPECT_EQ(testsupport::TestAccess::backgroundEffectBaseOf(*screen), node.get());
    // No theme applies: the sprite keeps its picture at its normal scale.
    screen->setMTopBackground(BACKGROUND_SCENE_TYPE_GUILD);
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.0f);

    // A guild screen without the members still applies its theme (music only).
    MTopBackground guild = row(2, 2, "12:00:00 AM", "11:59:59 PM");
    guild.bgm = "00031";
    MTopBackgroundDao::updateEntity(guild);
    engine::RefPtr<Screen> bare(new Screen());
    bare->release();
    // No time can be passed here, so the row's window covers the whole day to make it apply at
    // whatever hour the test runs.
    bare->setMTopBackground(BACKGROUND_SCENE_TYPE_GUILD);
    EXPECT_EQ(bare->getBackgroundSprite(), nullptr);
    testsupport::TestAccess::destroy<PelmoraSoundManager>();
    engine::AutoreleasePool::getInstance()->clear();
}

// A theme's effect layout is read only from the layout folder: a row naming a file outside
// it (an absolute path, a "..", another folder) shows no effect, however real the file.
TEST_F(MyPageThemeLogicTest, TheThemeEffectIsReadOnlyFromTheLayoutFolder) {
    auto* files = engine::FileUtils::getInstance();
    // The search paths are shared by the process, so they are kept here and put back at the end.
    const std::vector<std::string> oldPaths = files->getSearchPaths();
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    const std::string resources = std::string(src ? src : ".") + "/resources/";
    files->setSearchPaths({resources});
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    const std::string effect = "ccbi/parts/anim/mypage/MyPageChangePrinceEffect.ccbi";
    // Proves that the file is really there. Otherwise the rejected cases below could pass just
    // because nothing was found.
    ASSERT_TRUE(files->isFileExist(effect));
    // Once resolved, the four ids lead to the same file. Only the spelling of the path differs, so
    // that is what decides the result.
    struct Case {
        const char* name;
        std::string effectId;
        bool shown;
    } cases[] = {
        {"in the layout folder", effect, true},
        {"an absolute path", resources + effect, false},
        {"through ..", "ccbi/../" + effect, false},
        {"another folder", "images/../" + effect, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MTopBackgroundDao::getInstance()->resetEntities(nullptr, false, false);
        MTopBackground theme = row(3, 2, "12:00:00 AM", "11:59:59 PM");
        theme.effectId = c.effectId;
        MTopBackgroundDao::updateEntity(theme);
        engine::RefPtr<Screen> screen(new Screen());
        screen->release();
        engine::RefPtr<engine::Node> base(engine::Node::create());
        base->addChild(engine::Node::create()); // what the layout put there
        ASSERT_TRUE(screen->onAssignCCBMemberVariable(screen.get(), "_backgroundEffectBase", base.get()));
        screen->setMTopBackground(BACKGROUND_SCENE_TYPE_GUILD);
        // One child is expected either way: a shown effect takes the place of the layout's child
        // and doesn't join it. The check also guards the front() call below.
        ASSERT_EQ(base->getChildrenCount(), 1u);
        // The node put in above is a plain Node, so the cast succeeds only when the effect has
        // replaced it.
        EXPECT_EQ(dynamic_cast<PartsBase*>(base->getChildren().front()) != nullptr, c.shown);
    }
    files->setSearchPaths(oldPaths);
    engine::NodeLoaderLibrary::destroyInstance();
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    testsupport::TestAccess::destroy<PelmoraSoundManager>();
    engine::AutoreleasePool::getInstance()->clear();
}

} // namespace

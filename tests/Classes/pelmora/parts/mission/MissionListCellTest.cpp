// The mission rows from the app's layouts: the bar's share with a count below its start or
// a range of none, the remaining-time texts, a cleared row's stamp without count or new
// mark, and the group row's mask and reward-list button.
#include "Classes/pelmora/parts/mission/MissionListCell.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/parts/mission/MissionGroupListCell.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

// Needs neither layouts nor language lines, so it runs without the fixture.
TEST(MissionListCellRules, TheBarStaysBetweenEmptyAndFull) {
    struct Case {
        std::int64_t clear, need, start;
        bool cleared;
        float fraction;
    };
    // The share is (clear - start) / (need - start), held between 0 and 1: 7 of 10 from 4 is 3/6 =
    // 0.5, and 2 of 10 from 5 is -3/5, held at 0. Where need is not above start there is no range,
    // and the bar is either full or empty: full if the row is cleared or the count has reached the
    // need. For 0 of 3 from 7 the plain division would give -7/-4 = 1.75 and a full bar, yet the
    // expected share is 0.
    const Case cases[] = {
        {5, 10, 0, false, 0.5f}, {15, 10, 0, false, 1.0f}, {2, 10, 5, false, 0.0f}, // below the start
        {5, 5, 5, false, 1.0f},  {4, 5, 5, false, 0.0f},   {4, 5, 5, true, 1.0f},   // no range
        {0, 3, 7, false, 0.0f},  {7, 10, 4, false, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(
            testsupport::TestAccess::progressFractionOf<MissionListCell>(c.clear, c.need, c.start, c.cleared),
            c.fraction)
            << c.clear << "/" << c.need << " from " << c.start;
}

class MissionListCellTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        // The spaces at the ends of the values are part of the texts: "left " and " days" around
        // 30 make "left 30 days".
        tmp.write(testsupport::kLanguageFile,
                  "02191=left \n02192= days\n02193= min\n02194= h\n02196= month+\n02199=Daily\n");
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths(
            {tmp.path() + "/", std::string(src ? src : ".") + "/resources/"});
        // Reads through the search paths, so it must follow both the write and setSearchPaths.
        CCINIParserManager::getInstance()->readLanguageFile();
    }
    void TearDown() override {
        CCINIParserManager::destroyInstance();
        CustomClassPartsFixture::TearDown();
    }
    // A member that is missing reads as not visible, the same as a hidden one.
    bool visible(PartsBase* part, const char* member) {
        engine::Node* node = part->getObject(member);
        return node && node->isVisible();
    }
    std::string text(PartsBase* part, const char* member) {
        auto* label = dynamic_cast<engine::Label*>(part->getObject(member));
        return label ? label->getString() : "<none>";
    }
    testsupport::TempDir tmp{"pelmora-mission-cell"};
};

TEST_F(MissionListCellTest, RemainingTimeTexts) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // Each unit is cut down, not rounded: 119 seconds are 1 minute and 86399 are 23 hours.
    // Anything under a minute, even a time already past, still reads 1 minute. 2678400 is 31 days
    // of 86400 seconds; from there the text changes to "1 month+" and drops the "left", while one
    // second less gives 30 days.
    const Case cases[] = {
        {-50, "left 1 min"},  {119, "left 1 min"},    {120, "left 2 min"},       {3600, "left 1 h"},
        {86399, "left 23 h"}, {86400, "left 1 days"}, {2678399, "left 30 days"}, {2678400, "1 month+"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testsupport::TestAccess::remainTimeTextOf<MissionListCell>(c.seconds), c.text) << c.seconds;
}

TEST_F(MissionListCellTest, AClearedRowShowsItsStampAndNoCountOrNewMark) {
    MissionListCell* cell = MissionListCell::createByType(MISSION_LIST_DAILY_WEEKLY);
    ASSERT_NE(cell, nullptr);
    scene->addChild(cell);
    ConfigMission::MissionInfo info;
    info.title = "Clear";
    info.missionId = 7;
    info.status = 1;
    // Set although the row is cleared, to show that being cleared keeps the new mark away.
    info.newFlg = 1;
    info.needCount = 3;
    info.clearCount = 3;
    info.objectType = 4;
    // Taken from the synced clock and already past, so the text stays at the one-minute floor
    // however long the test runs. It appears in remainTimeAttention, while the ordinary remainTime
    // label is hidden.
    info.endDate = TimeSyncLogic::getInstance()->getSyncedUnixTime() - 10; // already over
    cell->setData(info);
    EXPECT_TRUE(cell->isCleared());
    EXPECT_EQ(cell->getMissionId(), 7);
    // The stamp is added as a child of topNode and found by its tag; the new mark is a child of
    // iconNode, so an empty iconNode means no mark.
    EXPECT_NE(cell->getObject("topNode")->getChildByTag(MissionListCell::kClearTag), nullptr);
    EXPECT_TRUE(cell->getObject("iconNode")->getChildren().empty());
    EXPECT_FALSE(visible(cell, "progressNode"));
    EXPECT_TRUE(visible(cell, "missionIconNode"));
    EXPECT_TRUE(visible(cell, "remainTimeAttention"));
    EXPECT_FALSE(visible(cell, "remainTime"));
    EXPECT_EQ(text(cell, "remainTimeAttention"), "left 1 min");

    // The same record is used again with only the status and the count changed. newFlg is still 1,
    // so the mark now appears, and the count reads 1 of 3.
    info.status = 0;
    info.clearCount = 1;
    MissionListCell* open = MissionListCell::createByType(MISSION_LIST_NORMAL);
    ASSERT_NE(open, nullptr);
    scene->addChild(open);
    open->setData(info);
    EXPECT_TRUE(visible(open, "progressNode"));
    EXPECT_EQ(text(open, "progressLabel"), "1/3");
    EXPECT_FALSE(open->getObject("iconNode")->getChildren().empty()); // the new mark
    // The list type decides this, not the status: an open daily row shows the node too, as the tag
    // test below checks.
    EXPECT_FALSE(visible(open, "missionIconNode"));
}

TEST_F(MissionListCellTest, AGroupRowWithoutMissionsIsMaskedAndOnlyEventGroupsListRewards) {
    MissionGroupListCell* event = MissionGroupListCell::createByType(MISSION_LIST_EVENT);
    ASSERT_NE(event, nullptr);
    scene->addChild(event);
    ConfigMission::MissionGroupInfo group;
    group.missionGroupId = 9;
    group.imageName = "../../etc/passwd";
    // The group has no missions yet, which brings up the mask and leaves the new flag unset. The
    // reward-list button shows all the same, because it depends on the row's type.
    event->setData(group);
    EXPECT_TRUE(visible(event, "_maskNode"));
    EXPECT_TRUE(visible(event, "_rewardListButtonNode"));
    EXPECT_FALSE(event->getNewFlag());
    MissionGroupListCell* touched = nullptr;
    // The callback is handed the row that was pressed, so one callback can serve several rows.
    event->setRewardListCallback([&](MissionGroupListCell* cell) { touched = cell; });
    event->onClickedIRewardListButton(nullptr, 32);
    EXPECT_EQ(touched, event);

    MissionGroupListCell* normal = MissionGroupListCell::createByType(MISSION_LIST_NORMAL);
    ASSERT_NE(normal, nullptr);
    scene->addChild(normal);
    ConfigMission::MissionInfo mission;
    mission.newFlg = 1;
    // One new mission in the list is enough to set the group row's new flag.
    group.missionList.push_back(mission);
    group.subText = "Beginner";
    // The group is the one the event row showed, plus a mission and a sub text, so the missing
    // reward-list button comes from the row's type and not from the data.
    normal->setData(group);
    EXPECT_FALSE(visible(normal, "_maskNode"));
    EXPECT_FALSE(visible(normal, "_rewardListButtonNode"));
    EXPECT_TRUE(normal->getNewFlag());
    EXPECT_EQ(text(normal, "_underText"), "Beginner");
}

// A daily row's tag: the three known kinds take their own text, any other keeps the
// layout's.
TEST_F(MissionListCellTest, ADailyRowKeepsTheLayoutsTagForAnUnknownKind) {
    const struct {
        int tagType;
        const char* text;
    } cases[] = {{1, "Daily"}, {0, ""}, {4, ""}, {-1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tagType);
        MissionListCell* cell = MissionListCell::createByType(MISSION_LIST_DAILY_WEEKLY);
        ASSERT_NE(cell, nullptr);
        scene->addChild(cell);
        ConfigMission::MissionInfo info;
        info.title = "Log in";
        info.tagType = c.tagType;
        cell->setData(info);
        EXPECT_EQ(text(cell, "missionTypeLabel"), c.text);
        EXPECT_TRUE(visible(cell, "missionIconNode"));
    }
}

// The count beside the reward: none for the kinds that have no count, and for a memory
// piece only when it is a material; a row without a count shows the mask instead.
TEST_F(MissionListCellTest, TheRewardCountOnlyForKindsThatHaveOne) {
    // Two records for the lookup by objectId: 501 is assigned to a deck and so is a piece, 502
    // keeps the default and is a material. Id 9 is left unstored on purpose, for the last case.
    MMemoryPiece piece;
    piece.memoryPieceId = 501;
    piece.deckAssignType = 1;
    MMemoryPieceDao::updateEntity(piece);
    MMemoryPiece material;
    material.memoryPieceId = 502;
    MMemoryPieceDao::updateEntity(material);
    // Only kind 16 is decided by its record; the other kinds are settled by objectType alone, so
    // their id is 0.
    const struct {
        const char* what;
        int objectType;
        std::int64_t objectId;
        bool counted;
    } cases[] = {
        {"stones", 3, 0, true},
        {"style", 15, 0, false},
        {"kind 1", 1, 0, false},
        {"kind 26", 26, 0, false},
        {"a piece", 16, 501, false},
        {"a material", 16, 502, true},
        {"an unknown piece", 16, 9, true}, // the empty row reads as a material
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MissionListCell* cell = MissionListCell::createByType(MISSION_LIST_NORMAL);
        ASSERT_NE(cell, nullptr);
        scene->addChild(cell);
        ConfigMission::MissionInfo info;
        info.objectType = c.objectType;
        info.objectId = c.objectId;
        info.amount = 1200;
        cell->setData(info);
        EXPECT_EQ(visible(cell, "rewardAmount"), c.counted);
        EXPECT_EQ(visible(cell, "rewardAmountBg"), c.counted);
        // The mask is the exact opposite of the count, so a row shows one or the other.
        EXPECT_EQ(visible(cell, "rewardMask"), !c.counted);
        if (c.counted) {
            // The amount 1200 is written with a thousands separator. rfind from position 0 tests
            // only the beginning, so text after the number is allowed.
            EXPECT_EQ(text(cell, "rewardAmount").rfind("1,200", 0), 0u) << text(cell, "rewardAmount");
        }
    }
    // The records sit in a shared instance, so it is dropped here to keep them from later tests.
    MMemoryPieceDao::destroyInstance();
}

// An event or normal title longer than twice its width over the font size drops to the
// small size; one that fits keeps the layout's.
TEST_F(MissionListCellTest, OnlyALongTitleDropsToTheSmallSize) {
    for (MissionListType type : {MISSION_LIST_NORMAL, MISSION_LIST_EVENT}) {
        SCOPED_TRACE(type);
        // This cell is only measured and never filled, so the size and width read from it are the
        // layout's own.
        MissionListCell* probe = MissionListCell::createByType(type);
        ASSERT_NE(probe, nullptr);
        auto* label = dynamic_cast<engine::Label*>(probe->getObject("missionLabel"));
        ASSERT_NE(label, nullptr);
        const float layoutSize = label->getSystemFontSize();
        // With a layout size of 9 or less, the drop to 9 could not be told from no change.
        ASSERT_GT(layoutSize, 9.0f);
        // A width of 180 at size 12 would give 30: a title of 30 characters keeps its size and one
        // of 31 drops to 9.
        const int limit = static_cast<int>(2 * label->getDimensions().width / layoutSize);
        // Keeps the one-character case apart from the case at the limit.
        ASSERT_GT(limit, 1);
        const struct {
            int length;
            float size;
        } cases[] = {{1, layoutSize}, {limit, layoutSize}, {limit + 1, 9.0f}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.length);
            // A fresh cell for each length, so the size read is the result of a single setData on
            // an untouched layout.
            MissionListCell* cell = MissionListCell::createByType(type);
            ASSERT_NE(cell, nullptr);
            scene->addChild(cell);
            ConfigMission::MissionInfo info;
            info.title = std::string(static_cast<std::size_t>(c.length), 'a');
            cell->setData(info);
            auto* title = dynamic_cast<engine::Label*>(cell->getObject("missionLabel"));
            ASSERT_NE(title, nullptr);
            EXPECT_FLOAT_EQ(title->getSystemFontSize(), c.size);
        }
    }
}

// A bound member of another kind is reported as the assertion line of the cell's source.
TEST_F(MissionListCellTest, AMemberOfAnotherKindIsReportedAsTheAssertion) {
    MissionListCell* cell = MissionListCell::createByType(MISSION_LIST_NORMAL);
    ASSERT_NE(cell, nullptr);
    // Binding is called directly with a bare node, which is none of the kinds these members
    // expect, so no altered layout is needed.
    for (const char* member : {"missionLabel", "imgReward", "missionTypeIcon"}) {
        SCOPED_TRACE(member);
        // Created inside the loop, so that each member is checked for its own single report.
        LogLines asserts(
            "Classes/pelmora/parts/mission/MissionListCell function:onAssignCCBMemberVariable line:");
        // The result is true even though the node is refused: the name is recognised, and only the
        // log line tells of the wrong kind.
        EXPECT_TRUE(cell->onAssignCCBMemberVariable(cell, member, engine::Node::create()));
        EXPECT_EQ(asserts.lines().size(), 1u);
    }
}

} // namespace

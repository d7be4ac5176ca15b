// The room content: its layout name by hideout id, the fountain's shown points, and the
// furniture slots filled once however often the room rebuilds them.
#include "Classes/pelmora/Scene/hideout/scene/HideoutContent.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MHideoutDao.h"
#include "Classes/pelmora/data/MHideoutFurnitureDao.h"
#include "Classes/pelmora/data/MHideoutSeasonDao.h"
#include "Classes/pelmora/data/MHideoutTimeSlotDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/hideout/HideoutFurnitureNodeView.h"
#include "Classes/pelmora/parts/hideout/HideoutImageFurnitureViewController.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/TestAccess.h"

namespace {

// Three digits is a minimum width, not a limit: 7 becomes 007, while 1234 keeps all four digits
// instead of being cut.
TEST(HideoutContentNamesTest, LayoutNamesPadTheIdToThreeDigits) {
    EXPECT_EQ(HideoutContent::layoutPath(7), "ccbi/parts/hideout/content/HideoutContent_007");
    EXPECT_EQ(HideoutContent::layoutPath(1234), "ccbi/parts/hideout/content/HideoutContent_1234");
}

// The shown value is stored plus accrued, kept between 0 and the limit.
TEST(HideoutContentNamesTest, FountainShowsPointsWithinTheLimit) {
    struct Case {
        long long stored, accrued, limit, shown;
    };
    // Traced: 40 + 20 shows 60; 90 + 30 makes 120 and is cut to 100; -50 + 10 makes -40 and shows
    // 0. With -5 + 10 the answer is 5, where raising each part to 0 first would give 10. INT64_MAX
    // + 10 doesn't fit in 64 bits, so the limit has to be reached without a sum that wraps to a
    // negative number and shows 0.
    const Case cases[] = {
        {0, 0, 100, 0},
        {40, 20, 100, 60},
        {100, 0, 100, 100},
        {90, 30, 100, 100},
        // The total is what is kept at least 0, not each part.
        {-50, 10, 100, 0},
        {-5, 10, 100, 5},
        {INT64_MAX, 10, 100, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testsupport::TestAccess::fountainPointsOf<HideoutContent>(c.stored, c.accrued, c.limit),
                  c.shown)
            << c.stored << " + " << c.accrued;
}

// Seeds an account with its hideout, a default season and one time slot, so that a room can be
// built from its layout whatever the clock says. Tests add the furniture, season or room rows they
// need and then create the content for hideout 1.
class HideoutContentTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        // The id is given as text here and as a number in the hideout row below; the two must name
        // the same account for the row to be found.
        PlatformUtils::set64AccoutId("100001");
        TAccountHideout hideout;
        hideout.accountId = 100001;
        hideout.setCharacterId = "c001";
        TAccountHideoutDao::updateEntity(hideout);
        MHideoutSeason season;
        season.hideoutSeasonId = 1;
        season.folderName = "default";
        season.defaultFlg = 1;
        season.startDate = "2000-01-01 00:00:00";
        season.endDate = "2099-12-31 23:59:59";
        MHideoutSeasonDao::updateEntity(season);
        // The slot runs from 00:00 to 23:59:59 and the season from 2000 to 2099, so the outcome
        // doesn't depend on the hour or day of the run.
        MHideoutTimeSlot day;
        day.hideoutTimeSlotId = 1;
        day.replaceText = "day";
        day.startTime = "00:00";
        day.endTime = "23:59:59";
        MHideoutTimeSlotDao::updateEntity(day);
    }
    void TearDown() override {
        // The account id set in SetUp is static state and would otherwise carry over into later
        // tests.
        PlatformUtils::resetForTests();
        EngineFixture::TearDown();
    }
    // Rows always belong to hideout 1, the room the tests create. Rows sharing an id but not a
    // variant are alternatives for one slot, and priority ranks them.
    static void furniture(std::int64_t id, FurnitureType type, FurnitureFileType file, const char* name,
                          std::int64_t variant = 1, int priority = 0) {
        MHideoutFurniture row;
        row.hideoutId = 1;
        row.hideoutFurnitureId = id;
        row.displayFurnitureId = variant;
        row.priority = priority;
        row.furnitureType = type;
        row.furnitureFileType = file;
        row.furnitureFile = name;
        MHideoutFurnitureDao::updateEntity(row);
    }
};

TEST_F(HideoutContentTest, RebuildingTheFurnitureLeavesOnePiecePerSlot) {
    furniture(2, FurnitureType::RECORD_PLAYER, FurnitureFileType::IMAGE, "desk");
    furniture(3, FurnitureType::DEARNESS_FOUNTAIN, FurnitureFileType::CCB, "fountain");
    // A closet whose file is missing leaves its slot empty.
    furniture(4, FurnitureType::CLOSET, FurnitureFileType::IMAGE, "missing");
    engine::RefPtr<HideoutContent> content(HideoutContent::createFromCcb(1));
    ASSERT_NE(content.get(), nullptr);
    scene->addChild(content.get());
    // Checked before any index is used: there are four slots even though only three furniture rows
    // were stored.
    ASSERT_EQ(testsupport::TestAccess::furnitureNodesOf(*content).size(), 4u);
    // Called twice in a row, so a rebuild that added pieces without removing the old ones would
    // leave more than one child in the filled slots.
    content->setupFurnitures();
    content->setupFurnitures();
    std::vector<std::size_t> pieces;
    for (const auto& slot : testsupport::TestAccess::furnitureNodesOf(*content))
        pieces.push_back(slot->getChildrenCount());
    // Slots: bed (no row), record player, fountain, closet.
    EXPECT_EQ(pieces, (std::vector<std::size_t>{0, 1, 1, 0}));
    EXPECT_NE(testsupport::TestAccess::recordPlayerOf(*content), nullptr);
    EXPECT_NE(content->getDearnessFountain(), nullptr);
    EXPECT_EQ(testsupport::TestAccess::closetOf(*content), nullptr);
    // Destroying the pieces must also clear the remembered record player, or the content would go
    // on handing out a pointer to a piece that is gone.
    content->destroyFurnitures();
    EXPECT_EQ(testsupport::TestAccess::recordPlayerOf(*content), nullptr);
    content->removeFromParent();
}

TEST_F(HideoutContentTest, ASlotShowsItsFirstBuildableVariantByPriority) {
    struct Case {
        const char* what;
        const char* highFile; // the layout of the variant of priority 9
        bool expectHigh;
    };
    // Variants rank 9, 7, 5. In the first case the layout of 9 builds and wins. In the second, 9
    // has no file and the skeleton of 7 builds nothing, so the slot ends with the image of 5.
    for (const Case& c : {Case{"the higher one builds", "fountain", true},
                          Case{"the higher one lacks its file", "missing", false}}) {
        SCOPED_TRACE(c.what);
        // Clears the rows of the previous case, so each case chooses among its own three variants
        // only.
        MHideoutFurnitureDao::getInstance()->resetEntities(nullptr, false, false);
        furniture(2, FurnitureType::RECORD_PLAYER, FurnitureFileType::IMAGE, "desk", 1, 5);
        furniture(2, FurnitureType::RECORD_PLAYER, FurnitureFileType::CCB, c.highFile, 2, 9);
        // A record player drawn as a skeleton builds nothing: the slot goes on to the next variant.
        furniture(2, FurnitureType::RECORD_PLAYER, FurnitureFileType::SPINE, "desk", 3, 7);
        engine::RefPtr<HideoutContent> content(HideoutContent::createFromCcb(1));
        ASSERT_NE(content.get(), nullptr);
        scene->addChild(content.get());
        content->setupFurnitures();
        ASSERT_NE(testsupport::TestAccess::recordPlayerOf(*content), nullptr);
        // Index 1 is the record player's slot. One child means that the variants passed over left
        // nothing behind.
        EXPECT_EQ(testsupport::TestAccess::furnitureNodesOf(*content).at(1)->getChildrenCount(), 1u);
        // The piece in the slot and the one the content remembers must be the same object, not two
        // builds of one variant.
        EXPECT_EQ(testsupport::TestAccess::furnitureNodesOf(*content).at(1)->getChildren().front(),
                  testsupport::TestAccess::recordPlayerOf(*content));
        // The variant of priority 9 is a layout, the one of 5 an image.
        EXPECT_EQ(testsupport::TestAccess::recordPlayerOf(*content)->getCcb() != nullptr, c.expectHigh);
        EXPECT_EQ(testsupport::TestAccess::recordPlayerOf(*content)->getSprite() != nullptr, !c.expectHigh);
        content->removeFromParent();
    }
}

// An object placed by depth: the lower it stands the further in front, kept within an int
// wherever it stands.
TEST_F(HideoutContentTest, AnAddedObjectIsOrderedByItsHeightWithinAnInt) {
    engine::RefPtr<HideoutContent> content(HideoutContent::createFromCcb(1));
    ASSERT_NE(content.get(), nullptr);
    engine::Node* objects = content->getObject("_object");
    ASSERT_NE(objects, nullptr);
    // The order is the content's height less the node's y: in a content 1000 high, a node at y 10
    // would get 990, and a node higher up a smaller number, so it is drawn further back.
    const float height = content->getContentSize().height;
    struct Case {
        const char* name;
        float y;
        int z;
    } cases[] = {
        {"in the room", 10.f, static_cast<int>(height - 10.f)},
        {"far below", -1e20f, INT_MAX},
        {"far above", 1e20f, INT_MIN},
        {"not a number", std::nanf(""), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* node = engine::Node::create();
        // The height has to be set before addObject, since the order is worked out from where the
        // node stands when it is added.
        node->setPositionY(c.y);
        content->addObject(node);
        EXPECT_EQ(node->getParent(), objects);
        EXPECT_EQ(node->getLocalZOrder(), c.z);
        node->removeFromParent();
    }
}

// The room's picture in the season of the day, else in the default season with a log line,
// else the layout's own picture.
TEST_F(HideoutContentTest, TheBackgroundFallsBackToTheDefaultSeasonThenKeepsItsPicture) {
    struct Case {
        const char* what;
        const char* currentFolder; // a season in force besides the default one; null for none
        const char* image;
        const char* shown;  // under images/hideout/room/; null: the layout's picture stays
        const char* logged; // the path reported missing; null: nothing logged
    };
    // The $$ in an image name gives way to the time slot's text, so hideout_bg_001_$$.png is
    // looked up as hideout_bg_001_night.png in the season's folder.
    const Case cases[] = {
        {"the season's own picture", nullptr, "hideout_bg_001_$$.png", "default/hideout_bg_001_night.png",
         nullptr},
        {"the season lacks it", "spring", "hideout_bg_001_$$.png", "default/hideout_bg_001_night.png",
         "images/hideout/room/spring/hideout_bg_001_night.png"},
        {"neither has it", "spring", "hideout_bg_009_$$.png", nullptr,
         "images/hideout/room/spring/hideout_bg_009_night.png"},
    };
    // Reuses id 1, so this row takes the place of the fixture's day slot; two slots covering the
    // whole day would leave it open which text is used.
    MHideoutTimeSlot night;
    night.hideoutTimeSlotId = 1;
    night.replaceText = "night";
    night.startTime = "00:00";
    night.endTime = "23:59:59";
    MHideoutTimeSlotDao::updateEntity(night);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the season added by the previous case as well as the fixture's, then the default
        // one is stored again.
        MHideoutSeasonDao::getInstance()->resetEntities(nullptr, false, false);
        MHideoutSeason base;
        base.hideoutSeasonId = 1;
        base.folderName = "default";
        base.defaultFlg = 1;
        base.startDate = "2000-01-01 00:00:00";
        base.endDate = "2099-12-31 23:59:59";
        MHideoutSeasonDao::updateEntity(base);
        if (c.currentFolder) {
            // Copied from the default season, so both are in force on the same dates and only the
            // flag and folder tell them apart. The one that isn't the default has to be tried
            // first.
            MHideoutSeason current = base;
            current.hideoutSeasonId = 2;
            current.folderName = c.currentFolder;
            current.defaultFlg = 0;
            MHideoutSeasonDao::updateEntity(current);
        }
        MHideout room;
        room.hideoutId = 1;
        room.backgroundImage = c.image;
        MHideoutDao::updateEntity(room);
        engine::RefPtr<HideoutContent> content(HideoutContent::createFromCcb(1));
        ASSERT_NE(content.get(), nullptr);
        auto* background = dynamic_cast<engine::Sprite*>(content->getObject("_background"));
        ASSERT_TRUE(background && background->getTexture());
        // Taken before updateBackground so that the last case, where no picture is found, can show
        // that the texture wasn't touched.
        const std::string before = background->getTexture()->getPath();
        // Has to exist before updateBackground runs, as it gathers the lines logged from then on;
        // the prefix keeps unrelated log lines out of the comparison.
        LogLines failed("Get season data(");
        content->updateBackground();
        ASSERT_NE(background->getTexture(), nullptr);
        const std::string after = background->getTexture()->getPath();
        if (c.shown)
            EXPECT_TRUE(after.ends_with(std::string("images/hideout/room/") + c.shown)) << after;
        else
            EXPECT_EQ(after, before);
        // One line is expected, naming the path in the current season. When the default season
        // lacks the picture too, that second miss adds no line of its own.
        if (c.logged)
            EXPECT_EQ(failed.lines(),
                      std::vector<std::string>{std::string("Get season data(") + c.logged + ") failed!"});
        else
            EXPECT_TRUE(failed.lines().empty());
    }
}

} // namespace

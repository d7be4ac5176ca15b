// The prince's skeleton layers: body, the outfit he wears, the common layers, the season
// folder of each clothes atlas, and the clothes rules they read.
#include "Classes/pelmora/hideout/HideoutSpineLoadDataFactory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MHideoutClothesDao.h"
#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/MHideoutConfigDao.h"
#include "Classes/pelmora/data/MHideoutPrinceClothesDao.h"
#include "Classes/pelmora/data/MHideoutSeasonDao.h"
#include "Classes/pelmora/data/TAccountHideoutClothesDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/hideout/HideoutClockTest.h"
#include "tests/support/TempDir.h"

namespace {

using F = HideoutSpineLoadDataFactory;

// SetUp builds one wardrobe that the tests then vary: "c001" wears outfit 11, has the common
// layers 12 and 13 and the night wear 14. On 1 June 2026 the dated season "summer" is current and
// "default" is the fallback. Atlas files are placed in a temporary folder that is the sole search
// path, so the tests decide which layers exist.
class SpineLoadDataTest : public HideoutClockTest {
protected:
    void SetUp() override {
        at("2026-06-01 12:00:00");
        engine::FileUtils::getInstance()->setSearchPaths({dir.path() + "/"});
        PlatformUtils::set64AccoutId("100001");
        TAccountHideout hideout;
        hideout.accountId = 100001;
        hideout.setCharacterId = "c001";
        TAccountHideoutDao::updateEntity(hideout);
        wearing(11);
        season(1, 1, "default", "2000-01-01 00:00:00", "2099-12-31 23:59:59");
        season(2, 0, "summer", "2026-05-01 00:00:00", "2026-08-31 23:59:59");
        clothes(11, "outfit", 5);
        clothes(12, "scarf", 6);
        clothes(13, "hat", 6);
        clothes(14, "pyjama", 7);
        princeClothes("p3", 11, ClothesType::Select);
        princeClothes("p1", 12, ClothesType::Common);
        princeClothes("p2", 13, ClothesType::Common);
        princeClothes("p4", 14, ClothesType::NightWear);
        // A second night-wear row for the same clothes, belonging to another prince. Its id sorts
        // before "p4", so a query that forgot to filter by prince could return it.
        princeClothes("p0", 14, ClothesType::NightWear, "c002");
        // The content is a dummy, as just the presence of a file matters. The outfit is in both
        // season folders, the scarf in the default one, the hat in the summer one, and the pyjama
        // in neither.
        dir.write("images/hideout/clothes/summer/outfit.atlas", "x");
        dir.write("images/hideout/clothes/default/outfit.atlas", "x");
        dir.write("images/hideout/clothes/default/scarf.atlas", "x");
        dir.write("images/hideout/clothes/summer/hat.atlas", "x");
    }
    void TearDown() override {
        PlatformUtils::resetForTests();
        HideoutClockTest::TearDown();
    }
    // Storing the same player and prince again replaces the row, so a test can change the outfit
    // after SetUp; 0 means that he wears none.
    static void wearing(std::int64_t clothesId) {
        TAccountHideoutPrince prince;
        prince.accountId = 100001;
        prince.characterId = "c001";
        prince.hideoutClothesId = clothesId;
        TAccountHideoutPrinceDao::updateEntity(prince);
    }
    static void season(std::int64_t id, int defaultFlg, const char* folder, const char* start,
                       const char* end) {
        MHideoutSeason row;
        row.hideoutSeasonId = id;
        row.defaultFlg = defaultFlg;
        row.folderName = folder;
        row.startDate = start;
        row.endDate = end;
        MHideoutSeasonDao::updateEntity(row);
    }
    static void clothes(std::int64_t id, const char* atlas, std::int64_t group) {
        MHideoutClothes row;
        row.hideoutClothesId = id;
        row.atlas = atlas;
        row.hideoutClothesGroupId = group;
        MHideoutClothesDao::updateEntity(row);
    }
    static void princeClothes(const char* id, std::int64_t clothesId, ClothesType type,
                              const char* prince = "c001") {
        MHideoutPrinceClothes row;
        row.hideoutPrinceClothesId = id;
        row.characterId = prince;
        row.hideoutClothesId = clothesId;
        row.clothesType = type;
        MHideoutPrinceClothesDao::updateEntity(row);
    }
    // Keeps the order of the layers, so comparing the result checks the order as well as the
    // content.
    static std::vector<std::string> atlases(const HideoutSpineDressUpData& d) {
        std::vector<std::string> out;
        for (const SpineLoadData& l : d.spineLoadDataList)
            out.push_back(l.atlasPath);
        return out;
    }
    testsupport::TempDir dir{"pelmora-hideout-spine"};
};

// SetUp writes no file at this path, yet the tests expect it as the first layer: the body is
// listed without a check that it exists.
const std::string kBody = "images/hideout/prince/sd_c001_hideout.atlas";

// The current season's folder is tried first and the default's second. The outfit is in both and
// comes from "summer", the scarf is found in "default", and the hat needs no fallback. The common
// layers follow their row ids, "p1" before "p2", and the night wear is not part of the set.
TEST_F(SpineLoadDataTest, TheDressUpIsBodyOutfitThenCommonLayersThatExist) {
    const HideoutSpineDressUpData d = F::createSpineDressUpData("c001");
    const std::vector<std::string> clothesAtlases = {"images/hideout/clothes/summer/outfit.atlas",
                                                     "images/hideout/clothes/default/scarf.atlas",
                                                     "images/hideout/clothes/summer/hat.atlas"};
    std::vector<std::string> all = {kBody};
    all.insert(all.end(), clothesAtlases.begin(), clothesAtlases.end());
    EXPECT_EQ(atlases(d), all);
    EXPECT_EQ(d.spineLoadDataList.front().jsonPath, "images/hideout/prince/sd_c001_hideout.json");
    // The body layer alone names a skeleton file; a clothes layer brings just its atlas, so its
    // json path stays empty.
    EXPECT_EQ(d.spineLoadDataList[1].jsonPath, "");
    // The same paths are also grouped by type, and both views have to agree.
    EXPECT_EQ(d.atlasPathListByType.at(HideoutSpineType::Character), std::vector<std::string>{kBody});
    EXPECT_EQ(d.atlasPathListByType.at(HideoutSpineType::Clothes), clothesAtlases);

    const SpineLoadData anim = F::createAnimSpineLoadData();
    EXPECT_EQ(anim.jsonPath, "images/hideout/animation/sd_anim_hideout.json");
    EXPECT_EQ(anim.atlasPath, "images/hideout/animation/sd_anim_hideout.atlas");
}

TEST_F(SpineLoadDataTest, MissingLayersAreLeftOutAndAPrinceWithoutClothesIsHisBody) {
    wearing(0);
    std::remove(dir.file("images/hideout/clothes/summer/hat.atlas").c_str());
    // The file is gone from the disk, but the old instance might still remember where it was. A
    // new instance starts without the search path from SetUp, so it has to be set again.
    engine::FileUtils::destroyInstance();
    engine::FileUtils::getInstance()->setSearchPaths({dir.path() + "/"});
    const HideoutSpineDressUpData d = F::createSpineDressUpData("c001");
    EXPECT_EQ(atlases(d), (std::vector<std::string>{kBody, "images/hideout/clothes/default/scarf.atlas"}));

    const HideoutSpineDressUpData bare = F::createSpineDressUpData("c009");
    EXPECT_EQ(atlases(bare), (std::vector<std::string>{"images/hideout/prince/sd_c009_hideout.atlas"}));
    // Without clothes there is no entry for the type at all, not an empty list, so a caller must
    // not use at() for it unchecked.
    EXPECT_EQ(bare.atlasPathListByType.count(HideoutSpineType::Clothes), 0u);
}

// A preview is the body plus the one outfit asked for: the scarf and the worn outfit 11 do not
// appear beside hat 13. Clothes id 0 means no outfit and leaves the body alone.
TEST_F(SpineLoadDataTest, APreviewWearsOneOutfitUnchecked) {
    EXPECT_EQ(atlases(F::createSpineSelectedDressUpData("c001", 0)), std::vector<std::string>{kBody});
    const HideoutSpineDressUpData hat = F::createSpineSelectedDressUpData("c001", 13);
    EXPECT_EQ(atlases(hat), (std::vector<std::string>{kBody, "images/hideout/clothes/summer/hat.atlas"}));
    // In neither folder: the default season's path, for the loader to refuse; an id without a
    // row names the default folder's empty atlas name the same way.
    EXPECT_EQ(F::createClothesAtlasSpineLoadDataByClothesId(14).atlasPath,
              "images/hideout/clothes/default/pyjama.atlas");
    EXPECT_EQ(F::createClothesAtlasSpineLoadDataByClothesId(99).atlasPath,
              "images/hideout/clothes/default/.atlas");
    EXPECT_EQ(atlases(F::createSpineSelectedDressUpData("c001", 99)),
              (std::vector<std::string>{kBody, "images/hideout/clothes/default/.atlas"}));
    // Select always means what the current prince wears.
    const auto select = F::createClothesAtlasSpineLoadDataListByClothesType("c002", ClothesType::Select);
    // One layer comes back although "c002" was asked for and has no Select row: it is outfit 11,
    // worn by the current prince "c001". The ASSERT guards the index on the next line.
    ASSERT_EQ(select.size(), 1u);
    EXPECT_EQ(select[0].atlasPath, "images/hideout/clothes/summer/outfit.atlas");
}

// Atlas names come from the tables: one that climbs out of the clothes folder is no layer, even
// when a file is there.
TEST_F(SpineLoadDataTest, AnAtlasNameThatLeavesTheClothesFolderGivesNoLayer) {
    // From "images/hideout/clothes/summer/" the name "../../secret" leads to exactly this file. A
    // check for existence alone would accept it, so the name itself has to be refused.
    dir.write("images/hideout/secret.atlas", "x");
    clothes(15, "../../secret", 6);
    princeClothes("p5", 15, ClothesType::Common);
    EXPECT_EQ(F::createClothesAtlasSpineLoadDataByClothesId(15).atlasPath, "");
    const HideoutSpineDressUpData d = F::createSpineDressUpData("c001");
    for (const std::string& atlas : atlases(d))
        EXPECT_EQ(atlas.find(".."), std::string::npos) << atlas;
    // The dress-up above drops the refused layer, but the preview keeps its place with an empty
    // path, so the list still has two entries.
    EXPECT_EQ(atlases(F::createSpineSelectedDressUpData("c001", 15)), (std::vector<std::string>{kBody, ""}));
}

// These queries take the prince from the player's hideout row. Clothes 14 has the rows "p4" and
// "p0", and just the first belongs to "c001", so the night wear is "p4" and the list for 14 has
// one entry. Without a prince in the query, group 6 counts clothes: 12 and 13.
TEST_F(SpineLoadDataTest, ClothesRulesReadTheCurrentPrincesRows) {
    EXPECT_EQ(HideoutWork::getCurrentCharacterNightWare().hideoutPrinceClothesId, "p4");
    EXPECT_EQ(HideoutWork::getCurrentSelectHideoutPrinceClothesMaster().size(), 1u);
    EXPECT_EQ(HideoutWork::getTypeSelectPrinceClothesList().size(), 1u);
    EXPECT_EQ(HideoutWork::getHideoutPrinceClothesListByClothesId(14).size(), 1u); // c002's row is not his
    EXPECT_EQ(HideoutWork::getHideoutPrinceClothesListByCharacterId("c001").size(), 4u);
    EXPECT_EQ(HideoutWork::getHideoutClothesListByClothesGroupId(6).size(), 2u);

    // Checked before any group is owned, so the later true result must come from the rows stored
    // in the loop.
    EXPECT_FALSE(HideoutWork::hasAnyClothesGroup());
    EXPECT_TRUE(HideoutWork::getClothesListOfHaving().empty());
    // Groups 5, 6 and 8 exist and are owned. Group 5 holds clothes 11 and group 6 holds 12 and 13,
    // but no clothes row points to 8, and so it drops out of the list. Group 7 has clothes but is
    // not owned.
    for (std::int64_t id : {5, 6, 8}) {
        MHideoutClothesGroup group;
        group.hideoutClothesGroupId = id;
        MHideoutClothesGroupDao::updateEntity(group);
        TAccountHideoutClothes owned;
        owned.accountId = 100001;
        owned.hideoutClothesGroupId = id;
        TAccountHideoutClothesDao::updateEntity(owned);
    }
    EXPECT_TRUE(HideoutWork::hasAnyClothesGroup());
    std::vector<std::int64_t> having;
    for (const MHideoutClothesGroup& g : HideoutWork::getClothesListOfHaving())
        having.push_back(g.hideoutClothesGroupId);
    EXPECT_EQ(having, (std::vector<std::int64_t>{5, 6})); // group 8 holds nothing he wears

    EXPECT_TRUE(HideoutWork::openedCloset()); // no enabling date
    MHideoutConfig closet;
    // The closet opens at the date in this row. At 12:00 on 1 June it is still shut, and at the
    // exact second of the date it is open; without the row it is open as well.
    closet.name = "closet_enabling_date";
    closet.val = "2026-06-02 00:00:00";
    MHideoutConfigDao::updateEntity(closet);
    EXPECT_FALSE(HideoutWork::openedCloset());
    at("2026-06-02 00:00:00");
    EXPECT_TRUE(HideoutWork::openedCloset());
}

// With no default season in force its folder name is empty: the current season's atlas that is
// there still dresses the prince, and one only the default would hold takes the empty folder's
// path (an empty folder climbs nowhere).
TEST_F(SpineLoadDataTest, WithoutADefaultSeasonTheCurrentSeasonsAtlasIsStillUsed) {
    // Storing id 1 again replaces the default season with one that ended in 2001, so at the test's
    // time "summer" is the one season in force.
    season(1, 1, "default", "2000-01-01 00:00:00", "2001-12-31 23:59:59");
    struct Case {
        std::int64_t clothesId;
        const char* atlas;
    } cases[] = {
        {11, "images/hideout/clothes/summer/outfit.atlas"}, // in the current season's folder
        {13, "images/hideout/clothes/summer/hat.atlas"},
        {12, "images/hideout/clothes//scarf.atlas"}, // the default's empty folder, taken unchecked
    };
    for (const Case& c : cases)
        EXPECT_EQ(F::createClothesAtlasSpineLoadDataByClothesId(c.clothesId).atlasPath, c.atlas)
            << c.clothesId;
    // The scarf's file lies in "default", which no season names now. Asked for by id it still gets
    // a path, but the dress-up checks that the file exists and leaves the layer out.
    EXPECT_EQ(atlases(F::createSpineDressUpData("c001")),
              (std::vector<std::string>{kBody, "images/hideout/clothes/summer/outfit.atlas",
                                        "images/hideout/clothes/summer/hat.atlas"}));
}
} // namespace

/*
 * Fixes the file names that PelmoraResourceUtil builds from ids, sizes and table rows, and the
 * rule that a name leading out of its folder gives an empty path. Plain conventions are compared
 * as a table of calls and expected strings, while items, stamps and memory pieces need rows stored
 * through their DAOs first. Refused names are also counted through a log sink. The last test
 * covers the resource search paths and the face ids read from a plist in the test's own folder.
 */
#include <string>
#include <vector>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MPhotoStampDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "engine/base/Log.h"
#include "tests/support/CoreTestSupport.h"

namespace {
using R = PelmoraResourceUtil;

class ResourceUtilTest : public coretest::CoreTest {
protected:
    // The DAOs are singletons and the tests reuse item id 1 with different images, so the rows
    // have to go after each test.
    void TearDown() override {
        MItemDao::getInstance()->resetEntities(nullptr, false, false);
        MPhotoStampDao::getInstance()->resetEntities(nullptr, false, false);
        MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        CoreTest::TearDown();
    }
    // Only builds the row; the caller stores it with updateEntity.
    static MItem item(std::int64_t id, int type, const char* image) {
        MItem i;
        i.itemId = id;
        i.itemType = type;
        i.itemImageId = image;
        return i;
    }
};

TEST_F(ResourceUtilTest, PathConventions) {
    // The calls run while the table is built, the comparison comes after it. Card ids are padded
    // to five digits and longer ones kept whole (1 gives 00001, 123456 stays), still ids to seven.
    // A card size with no case of its own, such as 9, gives the same plain name as 0. For stills,
    // 1 is the plain jpg and 0 the "_s" png.
    const std::pair<std::string, std::string> cases[] = {
        {R::getCardImagePath(1, 1), "images/prince/pri_00001_s.png"},
        {R::getCardImagePath(123456, 0), "images/prince/pri_123456.png"},
        {R::getCardImagePath(7, 3), "images/prince/pri_00007_full.png"},
        {R::getCardImagePath(7, 9), "images/prince/pri_00007.png"},
        {R::getCardFacePlistPath(7, true), "images/prince/pri_00007_sps_zoom.plist"},
        {R::getCardFacePlistPath(7, false), "images/prince/pri_00007_sps_all.plist"},
        {R::getCardFaceImageName(7, 2, true, false), "face_00007_02_blink.png"},
        {R::getCardFaceImageName(7, 2, false, true), "face_00007_zoom.png"},
        {R::getStillImagePath(12, 1), "images/prince/still_0000012.jpg"},
        {R::getStillImagePath(12, 0), "images/prince/still_0000012_s.png"},
        {R::getCardAttrImagePath(1, 0), "images/ui/ico_property_00006.png"},
        {R::getCardAttrImagePath(3, 1), "images/ui/ico_property_00004.png"},
        {R::getCardAttrImagePath(4, 2), "images/ui/ico_property_00013.png"},
        {R::getCardAttrImagePath(0, 1), "images/ui/ico_property_00018.png"},
        {R::getCardAttrImagePath(0, 0), ""},
        {R::getPuzzleImagePath(PuzzlePieceType(5)), "images/ui/puzzle_pieces_5.png"},
        {R::getPuzzleImagePath(PuzzlePieceType(4)), ""},
        {R::getQuestBackgroundPath("bg", 3), "images/backgrounds/bg_03.png"},
        {R::getHideoutCharacterSpineJsonPath("12"), "images/hideout/prince/sd_12_hideout.json"},
        {R::getHideoutFurnitureFileName("chair", "dir", "a"), "dir/chair_a"},
        {R::getCheckImagePath("images/ui/", "images/ui/a.png"), "images/ui/a.png"},
        {R::getCheckImagePath("images/ui/", "x/images/ui/a.png"), "images/ui/x/images/ui/a.png"},
        {R::getCheckImagePath("", "a.png"), "a.png"},
        // Names from rows stay inside the folder.
        {R::getCheckImagePath("images/ui/", "../../x.png"), ""},
        {R::getCheckImagePath("images/ui/", "images/ui/../../x.png"), ""},
        {R::getCheckImagePath("images/ui/", "/abs.png"), ""},
        {R::getCheckImagePath("", "../a.png"), ""},
        {R::getCheckImagePath("images/ui/", ""), ""},
        {R::getCheckImagePath("images/ui/", "event/a.png"), "images/ui/event/a.png"},
        // The prefix itself, and a prefix without its "/", are taken as they are.
        {R::getCheckImagePath("images/ui/", "images/ui/"), "images/ui/"},
        {R::getCheckImagePath("images/ui", "a.png"), "images/uia.png"},
        {R::getCheckImagePath("images/ui", "images/ui_x.png"), "images/ui_x.png"},
        {R::getCheckImagePath("images/ui", "images/ui/a.png"), "images/ui/a.png"},
        {R::getCheckImagePath("images/ui", "images/ui/../../x.png"), ""},
        {R::getHideoutSpineJsonPath("furniture", "x"), "images/hideout/furniturex.json"},
    };
    // getCheckImagePath adds the prefix unless the name already starts with it;
    // "x/images/ui/a.png" merely contains it and so gets it in front. The prefix is joined as
    // plain text, with no "/" put in, which is why "images/ui" and "a.png" become
    // "images/uia.png". Having the prefix does not spare a name the folder check:
    // "images/ui/../../x.png" still gives an empty path.
    for (const auto& [got, expected] : cases)
        EXPECT_EQ(got, expected);
    EXPECT_TRUE(R::needToBlurImage("bg_blur_01.png"));
}

TEST_F(ResourceUtilTest, ItemsStampsAndPieces) {
    // The types decide the exchange icon below: 3 and 18 have fixed icons, while type 5 falls back
    // to the item's own image with "_m".
    MItemDao::updateEntity(item(1, 5, "ite_1.2.png"));
    MItemDao::updateEntity(item(2, 3, "ite_2.png"));
    MItemDao::updateEntity(item(3, 18, "ite_3.png"));
    // The size suffix goes in before each dot, not just the last: "ite_1.2.png" becomes
    // "ite_1_s.2_s.png".
    EXPECT_EQ(R::getJewelImagePath(MItemDao::selectById(1), R::JEWEL_IMAGE_SMALL),
              "images/ui/ite_1_s.2_s.png");
    EXPECT_EQ(R::getJewelImagePath(MItemDao::selectById(1), R::JEWEL_IMAGE_STORED), "images/ui/ite_1.2.png");
    EXPECT_EQ(R::getGachaExchangeIconPath(MItemDao::selectById(2)), "images/ui/ico_00330.png");
    EXPECT_EQ(R::getGachaExchangeIconPath(MItemDao::selectById(3)), "images/ui/ico_00353.png");
    EXPECT_EQ(R::getGachaExchangeIconPath(MItemDao::selectById(1)), "images/ui/ite_1_m.2_m.png");
    EXPECT_EQ(R::getItemImagePath(std::int64_t(2)), "images/ui/ite_2.png");
    EXPECT_EQ(R::getItemImagePath(std::int64_t(99)), "");
    EXPECT_EQ(R::getVotingItemIconPath(2), "images/ui/ite_2_s.png");
    EXPECT_EQ(R::getKeyQuestIconPath(2), "images/ui/ico_2.png");
    // An unknown id gives the bare folder here but an empty string from getItemImagePath, so a
    // caller cannot test both in the same way.
    EXPECT_EQ(R::getKeyQuestIconPath(99), "images/ui/");

    MPhotoStamp stamp;
    stamp.photoStampId = 4;
    stamp.imageFile = "st.a.png";
    MPhotoStampDao::updateEntity(stamp);
    stamp.photoStampId = 5;
    stamp.imageFile = "st.png";
    MPhotoStampDao::updateEntity(stamp);
    // Size 0 asks for the small stamp, and a file name with two dots gives none, unlike the item
    // images above. Size 1 returns the stored name as it is, and "st.png" with its single dot
    // becomes "st_s.png".
    EXPECT_EQ(R::getPhotoStampFileName(4, 0), "");
    EXPECT_EQ(R::getPhotoStampFileName(4, 1), "st.a.png");
    EXPECT_EQ(R::getPhotoStampPath(5, 0), "images/stamp/st_s.png");
    EXPECT_EQ(R::getPhotoStampFileName(6, 1), "");

    MMemoryPiece piece;
    piece.memoryPieceId = 8;
    piece.deckAssignType = 1;
    MMemoryPieceDao::updateEntity(piece);
    // The cast picks the overload that takes an id; another one takes a file name. Piece 9 has no
    // row and still gets a path made from its id, while a size outside the enum gives just the
    // folder.
    EXPECT_EQ(R::getMemopiImagePath(std::int64_t(8), R::MEMOPI_IMAGE_SMALL), "images/mp/mp_00008_s.jpg");
    EXPECT_EQ(R::getMemopiImagePath(std::int64_t(9), R::MEMOPI_IMAGE_FULL), "images/mp/mp_00009.png");
    EXPECT_EQ(R::getMemopiImagePath(std::int64_t(9), R::MemopiImageSize(5)), "images/mp/");
}

// A name from a table or a reply that would leave its folder gives no path (and a log line),
// so nothing is loaded from elsewhere: items, backgrounds, pieces, the hideout's layouts,
// sound layouts and character skeletons.
TEST_F(ResourceUtilTest, NamesThatLeaveTheirFolderGiveNoPath) {
    std::vector<std::string> refused;
    // Keeps only the refusal lines, so other logging during the calls does not disturb the count.
    const int sink = engine::addLogSink([&](engine::LogLevel, const std::string& line) {
        if (line.find("resource name refused") != std::string::npos) refused.push_back(line);
    });
    MItemDao::updateEntity(item(1, 5, "../../etc/x.png"));
    // The names leave their folder in different ways: a leading "..", a leading "/", a backslash,
    // and a step into a subfolder followed by two steps up.
    const std::string paths[] = {
        R::getItemImagePath(std::int64_t(1)),
        R::getJewelImagePath(MItemDao::selectById(1), R::JEWEL_IMAGE_SMALL),
        R::getQuestBackgroundPath("../bg", 3),
        R::getDateHistoryBackgroundPath("/abs.png"),
        R::getMonsterImagePath("a\\b.png"),
        R::getMemopiImagePath(std::string("../mp.png")),
        R::getHideoutSeCCBPath("../../scene/main/MyPageLayer"),
        R::getHideoutFurnitureCCBPath("a/../../b"),
        R::getHideoutCharacterSpineJsonPath("/../../x"),
        R::getHideoutCharacterSpineAtlasPath("x/../../y"),
        resourcenames::join("images/ui/", "ok/../../x.png"),
    };
    // The sink writes into a local vector, so it must be gone before that vector is.
    engine::removeLogSink(sink);
    for (const std::string& path : paths)
        EXPECT_EQ(path, "");
    // One line for each of the eleven paths: a helper that checked the same name twice, or
    // returned early without logging, would break the count.
    EXPECT_EQ(refused.size(), std::size(paths));
    // A subfolder is allowed. An empty name gives the folder itself here, whereas
    // getCheckImagePath answers it with an empty string.
    EXPECT_EQ(resourcenames::join("images/ui/", "sub/a.png"), "images/ui/sub/a.png");
    EXPECT_EQ(resourcenames::join("images/ui/", ""), "images/ui/");
}

TEST_F(ResourceUtilTest, SearchPathsAndFaceIds) {
    // Search paths are tried in order, so the test checks positions and not only contents: a
    // relative folder first, then folders below the writable directory at 16 and at the end.
    std::vector<std::string> paths = R::getResourceSearchPaths();
    ASSERT_EQ(paths.size(), 24u);
    EXPECT_EQ(paths[0], "Published-iOS");
    EXPECT_EQ(paths[16], dir + "pelmora/main/");
    EXPECT_EQ(paths[23], dir + "pelmora/cache/volatile/images/mp");
    EXPECT_EQ(R::getResourceResolutionOrder(),
              (std::vector<std::string>{"resources-phonehd/", "resources-auto/"}));

    // Of these five frames only 02 and 11 count as faces. The blink picture does not list face 2
    // again, and face 00 and the jpg are left out.
    writeFile("images/prince/pri_00001_sps_all.plist",
              "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
              "<key>face_00001_02.png</key><dict/><key>face_00001_02_blink.png</key><dict/>"
              "<key>face_00001_00.png</key><dict/><key>face_00001_05.jpg</key><dict/>"
              "<key>face_00001_11.png</key><dict/></dict></dict></plist>");
    std::vector<int> ids = R::getCardFaceIdList(1);
    // The order of the ids is not part of the contract, so they are sorted before the comparison.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{2, 11}));
    // Card 2 has no plist, which gives an empty list and no failure.
    EXPECT_TRUE(R::getCardFaceIdList(2).empty());
}

} // namespace

// The player rows: leader picture under its mask, style, name, rank, level, the time
// since the last play and the skill-level background; the guild row's long-tap area.
#include "Classes/pelmora/parts/common/UserCellFriend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/parts/common/UserCell.h"
#include "Classes/pelmora/parts/common/UserCellGuild.h"
#include "Classes/pelmora/resource/CardResourceManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/FileUtils.h"
#include "file-magic-pro/FileInstaller.h"
#include "tests/Classes/pelmora/parts/common/IconsFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/FramePump.h"
#include "tests/support/HeldReply.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Fills the friend and guild rows from built data and reads the resulting node tree back through
// dump(), taken anew after each change. SetUp points the card downloads at a loopback server and
// gives each test its own writable directory, so a row's request for a card archive stays within
// the test. The settings, the card resources and the synced clock are process-wide, which is why
// they are reset around the tests. A test that depends on an archive waits until the installer is
// idle and then steps frames before it reads the picture.
class UserCellTest : public iconstest::IconsFixture {
protected:
    void SetUp() override {
        IconsFixture::SetUp();
        _tmp = std::make_unique<testsupport::TempDir>("pelmora-cell");
        dir = _tmp->path() + "/";
        // What the code under test writes to the writable path lands in this test's own directory,
        // which goes with _tmp at the end.
        engine::FileUtils::getInstance()->setWritablePath(dir);
        PlatformUtils::resetForTests();
        // The card archives the cells ask for come from a loopback server that has none.
        server = std::make_unique<fixture::FixtureServer>();
        // baseUrl() is read only after the start. A failure here ends SetUp, and gtest then skips
        // the test body but still runs TearDown.
        ASSERT_TRUE(server->start());
        ConfigEnvironment::Settings s;
        s.assetDownloadUrl = server->baseUrl() + "assets/";
        s.environmentName = "test";
        ConfigEnvironment::getInstance()->setSettings(s);
        // Dropped so that no manager made under an earlier test's settings is carried into this
        // one.
        CardResourceManager::destroyInstance();
        TimeSyncLogic::getInstance()->resetForTesting();
        // Both rows hold a UserCell under _userCellBase, so the base class needs its loader as
        // much as the rows do.
        registerLoader<UserCell>("UserCell");
        registerLoader<UserCellFriend>("UserCellFriend");
        registerLoader<UserCellGuild>("UserCellGuild");
    }
    void TearDown() override {
        // The installer must be idle before the server stops and the singletons go, or a download
        // could still be running against them. The result is not checked: a wait that reaches its
        // limit still goes on to the cleanup.
        testsupport::runFramesUntil([] { return !FileInstaller::getInstance()->isBusy(); }, 3000);
        server->stop();
        ConfigEnvironment::destroyInstance();
        CardResourceManager::destroyInstance();
        PlatformUtils::resetForTests();
        IconsFixture::TearDown();
        // The directory goes last, once the installer has been waited for and the managers using
        // its paths are gone.
        _tmp.reset();
    }
    // Builds a friend with a fixed name, rank 0 and card level 61. A styleId of 0 means no style,
    // so the row shows the card's own picture; a skillLevel of 0 leaves the skill list empty.
    static FriendData friendOf(std::int64_t cardId, std::int64_t styleId, int skillLevel,
                               std::int64_t secondsAgo) {
        FriendData f;
        f.accountId = 9000000001LL;
        f.nickName = "Mira";
        f.rank = 0;
        f.card.cardId = cardId;
        f.card.cardLevel = 61;
        f.card.princeStyleId = styleId;
        if (skillLevel > 0) {
            // The leader skill comes first and stays at level 20. A row that took its level from
            // the first entry would show the background for 10 and above in each case, so the
            // tests notice if the special skill is not the one used.
            TUserCardSkill leader;
            leader.skillId = 2;
            leader.skillLevel = 20;
            leader.skillDivision = 2;
            TUserCardSkill special;
            special.skillId = 1;
            special.skillLevel = skillLevel;
            special.skillDivision = 1;
            f.card.skillJson = {leader, special};
        }
        // The time is counted back from the synced clock, not the device clock, so the age on the
        // row depends on secondsAgo alone: 7200 gives "2 h ago" and 30 gives "just now".
        f.lastPlayTime = DateUtil::format("%Y-%m-%d %H:%M:%S",
                                          TimeSyncLogic::getInstance()->getSyncedUnixTime() - secondsAgo);
        return f;
    }

    std::unique_ptr<testsupport::TempDir> _tmp;
    std::string dir;
    std::unique_ptr<fixture::FixtureServer> server;
};

// One row is filled twice, first without a style and then with one, so the second fill has to
// replace what the first left. Card 42 becomes pri_00042_s.png, its id padded to five digits, and
// rank 0 is written as "0" rather than left blank.
TEST_F(UserCellTest, FriendRowShowsLeaderNameRankLevelAndLastPlay) {
    iconstest::card(42, 5);
    auto* row = load<UserCellFriend>("ccbi/parts/common/TestUserCellFriend");
    ASSERT_NE(row, nullptr);
    row->setDispData(friendOf(42, 0, 0, 7200));
    auto d = dump();
    ASSERT_EQ(d.field("_userCellBase", "type"), "UserCell");
    EXPECT_EQ(d.image("_imgChara"), "images/prince/pri_00042_s.png");
    EXPECT_TRUE(d.visible("_imgChara"));
    EXPECT_FALSE(d.visible("_princeFace"));
    EXPECT_FALSE(d.visible("_imgStyle")); // as the layout has it
    EXPECT_EQ(d.text("txt_user_name"), "Mira");
    EXPECT_EQ(d.text("txt_rank"), "0");
    EXPECT_EQ(d.text("txt_lv"), "61");
    EXPECT_EQ(d.text("txt_last"), "2 h ago");
    // A friend without skills gets the same background as skill level 1.
    EXPECT_EQ(d.image("img_lvBackground"), "images/ui/lab_00016.png");
    // The picture is clipped by the mask, which is shown as the stencil.
    const cJSON* clip = nullptr;
    const cJSON* child = nullptr;
    cJSON_ArrayForEach(child, cJSON_GetObjectItem(d.node("_userCellBase"), "children")) {
        if (std::string(cJSON_GetObjectItem(child, "type")->valuestring) == "ClippingNode") clip = child;
    }
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(row->hideErrorPopup());

    // Style 777 replaces the picture of card 42 and brings up the style image, which the first
    // fill left hidden.
    row->setDispData(friendOf(42, 777, 2, 30));
    d = dump();
    EXPECT_EQ(d.image("_imgChara"), "images/prince/pri_00777_s.png");
    EXPECT_TRUE(d.visible("_imgStyle"));
    EXPECT_EQ(d.text("txt_last"), "just now");
}

// A card's archive that arrives late shows that card again only where the row still shows it: a
// leader in a style keeps the style's picture, and a row reused for another friend meanwhile
// keeps the new friend's prince.
TEST_F(UserCellTest, ALateArchiveLeavesThePictureTheRowShowsNow) {
    iconstest::card(42, 5);
    iconstest::card(43, 5);
    auto* row = load<UserCellFriend>("ccbi/parts/common/TestUserCellFriend");
    ASSERT_NE(row, nullptr);
    // Waits for the installer, then gives the row two frames to react. The ASSERT inside leaves
    // only this lambda, not the test that calls it.
    auto settled = [&] {
        ASSERT_TRUE(
            testsupport::runFramesUntil([] { return !FileInstaller::getInstance()->isBusy(); }, 3000));
        frames(2);
    };

    row->setDispData(friendOf(42, 777, 0, 30));
    settled();
    EXPECT_EQ(dump().image("_imgChara"), "images/prince/pri_00777_s.png");

    // The second friend's archive is in place; the first one's is held on its way.
    CardResourceManager* archives = CardResourceManager::getInstance();
    const std::string inPlace = archives->getFilename(43, CardResourceManager::CPK);
    // An ofstream does not create directories, so they are made first. The temporary stream closes
    // at the end of its statement, which puts the file on disk before the row looks for it.
    fs::create_directories(fs::path(inPlace).parent_path());
    std::ofstream(inPlace, std::ios::binary) << "cpk";
    const std::string url = archives->getUrl(42, CardResourceManager::CPK);
    fixture::HeldReply held("{}");
    // The handler is keyed by path. The base address ends in a slash, so cutting at its size minus
    // one keeps that slash and gives "/assets/..." rather than "assets/...".
    server->setHandler(url.substr(server->baseUrl().size() - 1), held.handler());
    // Both fills happen while the reply for card 42 is held and with no frame between them, so the
    // late archive belongs to a friend the row no longer shows.
    row->setDispData(friendOf(42, 0, 0, 30));
    row->setDispData(friendOf(43, 0, 0, 30)); // the list reuses the row
    frames(2);
    EXPECT_EQ(dump().image("_imgChara"), "images/prince/pri_00043_s.png");
    held.release();
    settled();
    EXPECT_EQ(dump().image("_imgChara"), "images/prince/pri_00043_s.png");
}

// The cases sit on both sides of each step: level 1 has one background, 2 to 9 the next and 10
// upwards the third. The row is reused, so each fill must also replace the background of the case
// before it.
TEST_F(UserCellTest, SkillLevelChoosesTheBackground) {
    iconstest::card(42, 5);
    auto* row = load<UserCellFriend>("ccbi/parts/common/TestUserCellFriend");
    ASSERT_NE(row, nullptr);
    struct Case {
        int level;
        const char* image;
    } cases[] = {{1, "images/ui/lab_00016.png"},
                 {2, "images/ui/lab_00015.png"},
                 {9, "images/ui/lab_00015.png"},
                 {10, "images/ui/lab_00014.png"}};
    for (const Case& c : cases) {
        row->setDispData(friendOf(42, 0, c.level, 3 * 86400));
        auto d = dump();
        EXPECT_EQ(d.image("img_lvBackground"), c.image) << c.level;
        EXPECT_EQ(d.text("txt_last"), "3 d ago");
    }
}

TEST_F(UserCellTest, AMistypedBaseCellIsReportedAndTheRowStillFills) {
    // Collecting starts before the load, because the report is written while the layout is being
    // read.
    ErrorLines errors;
    auto* row = load<UserCellFriend>("ccbi/parts/common/TestUserCellFriendBare");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(std::count_if(errors.lines.begin(), errors.lines.end(),
                            [](const std::string& line) {
                                return ErrorLines::isMemberReport(
                                    line, "Classes/pelmora/parts/common/UserCellFriend");
                            }),
              1);
    row->setDispData(friendOf(42, 0, 0, 100 * 86400));
    auto d = dump();
    EXPECT_EQ(d.text("txt_user_name"), "Mira");
}

TEST_F(UserCellTest, GuildRowRankStyleAndLongTapArea) {
    iconstest::card(42, 5);
    auto* row = dynamic_cast<UserCellGuild*>(PartsBase::loadUI("ccbi/parts/common/TestUserCellGuild"));
    ASSERT_NE(row, nullptr);
    scene->addChild(row);
    {
        auto d = dump();
        ASSERT_EQ(d.field("_userCellBase", "type"), "UserCell");
        // The long-tap area, as large as its node, inside it.
        const cJSON* area = nullptr;
        const cJSON* child = nullptr;
        cJSON_ArrayForEach(child, cJSON_GetObjectItem(d.node("_longTapCheckArea"), "children")) {
            if (std::string(cJSON_GetObjectItem(child, "type")->valuestring) == "LongTapCheckArea")
                area = child;
        }
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(cJSON_GetObjectItem(area, "w")->valuedouble, 300);
        EXPECT_EQ(cJSON_GetObjectItem(area, "h")->valuedouble, 60);
    }
    row->setRank(0);
    // Card id 0 hides both the picture and the face, even with both flags true.
    row->setCardId(0, true, true);
    auto d = dump();
    EXPECT_EQ(d.text("_rankLabel"), "0");
    EXPECT_FALSE(d.visible("_imgChara"));
    EXPECT_FALSE(d.visible("_princeFace"));
    row->setCardId(42, false, false);
    // The style is applied after the card, whose picture it replaces, and the style image is
    // hidden after that, so the final state shows that the hiding lasts.
    row->applyStyle(777);
    row->setStyleImgVisible(false);
    row->setBackgroundImage("images/ui/lab_00014.png");
    d = dump();
    EXPECT_EQ(d.image("_imgChara"), "images/prince/pri_00777_s.png");
    EXPECT_FALSE(d.visible("_imgStyle"));
    EXPECT_EQ(d.image("img_base"), "images/ui/lab_00014.png");
    // Style 0 hides the picture here; it does not fall back to card 42, unlike a friend row filled
    // with style 0.
    row->applyStyle(0);
    EXPECT_FALSE(dump().visible("_imgChara"));
}

} // namespace

// The investment record on a running director: the ranking of the members by their totals
// (ties share a rank, no total no row), the tab chosen first and the other built when first
// shown, the info label per tab, and the two rows' texts.
#include "Classes/pelmora/Scene/guild/basis/FacilityInvestRecordLayer.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/guild/GuildScreens.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/navigation/GuildFacilityLayerParameters.h"
#include "Classes/pelmora/parts/guild/basis/FacilityInvestHistoryCellNode.h"
#include "Classes/pelmora/parts/guild/basis/FacilityInvestRankingCellNode.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/guild/basis/GuildScreenTestSupport.h"
#include "tests/support/TestAccess.h"

namespace {

using guildscreen::find;

std::string textOf(engine::Node* root, const char* name) {
    auto* label = dynamic_cast<engine::Label*>(find(root, name));
    return label ? label->getString() : "<none>";
}

// The test tree has no pictures: small ones go into the texture cache under the paths.
void registerPicture(const std::string& path) {
    // Four by four pixels at four bytes each make 64 bytes, all 255.
    std::vector<unsigned char> rgba(4 * 4 * 4, 255);
    engine::Image image;
    // If the image cannot be made, nothing is cached under the path, and shows() then returns
    // false for it.
    if (image.initWithRawData(rgba.data(), 4, 4)) engine::TextureCache::getInstance()->addImage(&image, path);
}

// Compares the texture objects themselves, not their pixels, since every registered picture has
// the same white content. The expected texture must exist, otherwise a sprite without a texture
// would match an unregistered path as null against null.
bool shows(engine::Node* root, const char* name, const std::string& picture) {
    auto* sprite = dynamic_cast<engine::Sprite*>(find(root, name));
    engine::Texture2D* expected = engine::TextureCache::getInstance()->getTextureForKey(picture);
    return sprite && expected && sprite->getTexture() == expected;
}

// The account id goes out as a quoted string and the total as a bare number. memberWith("4", 500,
// ...) gives accountId "4", nickName "m4" and totalInvestPoint 500.
std::string memberWith(const char* accountId, int total, const char* joined) {
    return std::string(R"({"accountId":")") + accountId + R"(","nickName":"m)" + accountId +
           R"(","totalInvestPoint":)" + std::to_string(total) + R"(,"joinedDate":")" + joined + R"("})";
}

class FacilityInvestRecordLayerTest : public guildscreen::GuildScreenTest<FacilityInvestRecordLayer> {
protected:
    // Closes the screen of an earlier call and loads a new one, so one test can open several tabs
    // in turn. The tab is handed over before the layer joins the running scene, because entering
    // the scene is what shows the first tab. Returns null when the layout does not give the
    // expected class, so callers assert on the result.
    FacilityInvestRecordLayer* openOn(int tab) {
        close();
        layer =
            dynamic_cast<FacilityInvestRecordLayer*>(PartsBase::loadUI(FacilityInvestRecordLayer::kLayout));
        if (!layer) return nullptr;
        FacilityInvestRecordLayerParameter parameter(tab);
        layer->setSceneParameter(&parameter);
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        frames(20);
        return layer;
    }
    // Name only a ControlButton of the screen that is open now: the result of the cast is used
    // directly.
    bool enabled(const char* button) {
        return dynamic_cast<engine::ControlButton*>(find(layer, button))->isEnabled();
    }
};

// The ranking is built by a static call from the loaded guild, so no screen is opened, but
// loadGuild has to come first.
TEST_F(FacilityInvestRecordLayerTest, TheRankingSharesRanksOfEqualTotalsAndLeavesOutNoTotal) {
    loadGuild(R"("basisDto":{"guildId":301},"memberList":[)" + memberWith("1", 300, "2026-01-01 00:00:00") +
              "," + memberWith("2", 100, "2026-01-02 00:00:00") + "," +
              memberWith("3", 0, "2026-01-03 00:00:00") + "," + memberWith("4", 500, "2026-01-04 00:00:00") +
              "," + memberWith("5", 300, "2026-01-05 00:00:00") + "," +
              memberWith("6", -5, "2026-01-06 00:00:00") + "]");
    std::vector<std::pair<int, std::int64_t>> ranked;
    for (const FacilityInvestRankingDto& row : FacilityInvestRecordLayer::createRankingList())
        ranked.emplace_back(row.rank, row.member.accountId);
    // 500 takes rank 1, the two totals of 300 share rank 2, and 100 gets rank 4 because two
    // members stand at rank 2. The totals 0 and -5 give no row. Members 1 and 5 are expected in
    // that order, which is their order in the loaded list, by id and by joining date alike.
    EXPECT_EQ(ranked, (std::vector<std::pair<int, std::int64_t>>{{1, 4}, {2, 1}, {2, 5}, {4, 2}}));
}

TEST_F(FacilityInvestRecordLayerTest, TheFirstTabAndTheOtherBuiltWhenFirstShown) {
    loadGuild(R"("basisDto":{"guildId":301},"memberList":[)" +
              memberWith("100001", 12345, "2026-01-01 00:00:00") + R"(],"investHistoryList":[])");
    // Tab 1 is the ranking, so only that list may exist until the history button is pressed.
    ASSERT_NE(openOn(1), nullptr);
    EXPECT_EQ(testsupport::TestAccess::historyListOf(*layer), nullptr);
    ASSERT_NE(testsupport::TestAccess::rankingListOf(*layer), nullptr);
    EXPECT_EQ(testsupport::TestAccess::rankingListOf(*layer)->getRows().size(), 1u);
    EXPECT_FALSE(layer->getInfoLabel()->isVisible());
    // The button of the tab being shown is disabled and the other stays enabled; both flip when
    // the tab changes.
    EXPECT_TRUE(enabled("_historyButton"));
    EXPECT_FALSE(enabled("_rankingButton"));

    layer->onClickedHistoryButton(nullptr, 32);
    ASSERT_NE(testsupport::TestAccess::historyListOf(*layer), nullptr);
    EXPECT_TRUE(testsupport::TestAccess::historyListOf(*layer)->getRows().empty());
    EXPECT_TRUE(layer->getInfoLabel()->isVisible()); // no investment yet
    // Switching hides the ranking list but keeps it, which the checks on entering again rely on.
    EXPECT_FALSE(testsupport::TestAccess::rankingListOf(*layer)->isVisible());
    EXPECT_FALSE(enabled("_historyButton"));
    EXPECT_TRUE(enabled("_rankingButton"));

    // Entered again: the first tab once more, and neither list built a second time.
    engine::RefPtr<FacilityInvestRecordLayer> kept(layer);
    ListboxView<FacilityInvestHistory>* history = testsupport::TestAccess::historyListOf(*layer);
    ListboxView<FacilityInvestRankingDto>* ranking = testsupport::TestAccess::rankingListOf(*layer);
    // Leaving the scene drops the parent's reference; the RefPtr above keeps the layer and its
    // lists alive until it is added again.
    layer->removeFromParent();
    engine::Director::getInstance()->getRunningScene()->addChild(layer);
    frames(5);
    // The addresses were taken before leaving, so equal pointers mean the same list objects are
    // still in use.
    EXPECT_EQ(testsupport::TestAccess::historyListOf(*layer), history);
    EXPECT_EQ(testsupport::TestAccess::rankingListOf(*layer), ranking);
    // The history was the tab shown last, so a visible ranking proves that entering goes by the
    // tab of the parameter and not by the last one used.
    EXPECT_TRUE(ranking->isVisible());
    EXPECT_FALSE(history->isVisible());
    // Counting the nodes also catches a second list added to the tree while the layer's own
    // pointer still names the first.
    EXPECT_EQ(guildscreen::nodesOf<ListboxView<FacilityInvestHistory>>(layer).size(), 1u);
    EXPECT_EQ(guildscreen::nodesOf<ListboxView<FacilityInvestRankingDto>>(layer).size(), 1u);

    // A new layer opened on tab 0 is the mirror case: the history comes first and the ranking is
    // not built.
    ASSERT_NE(openOn(0), nullptr);
    EXPECT_EQ(testsupport::TestAccess::rankingListOf(*layer), nullptr);
    EXPECT_TRUE(layer->getInfoLabel()->isVisible());
    // Opening, switching and entering again all work from the loaded guild, without a guild
    // request.
    EXPECT_TRUE(guildPaths().empty());
}

TEST_F(FacilityInvestRecordLayerTest, TheRowsTexts) {
    MFacility library;
    library.facilityId = 1;
    library.facilityName = "Library";
    // An investment carries only the facility's id, so the master row must be stored before
    // setDispData can show "Library".
    MFacilityDao::updateEntity(library);
    FacilityInvestHistoryCellNode* history = FacilityInvestHistoryCellNode::createFromFile();
    ASSERT_NE(history, nullptr);
    FacilityInvestHistory investment;
    investment.facilityId = 1;
    investment.nickName = "Aster";
    investment.lv = 12;
    investment.investPoint = 12345;
    history->setDispData(investment);
    // The points are grouped by thousands, so 12345 becomes "12,345pt"; the 500 used for the
    // ranking rows below has no separator.
    EXPECT_EQ(textOf(history, "_investPointLabel"), "12,345pt");
    EXPECT_EQ(textOf(history, "_facilityNameLabel"), "Library");
    EXPECT_EQ(textOf(history, "_levelLabel"), "12");
    investment.investDate = DateUtil::timeValueOf("2026-03-04 05:06:07");
    // The cell is filled again because the date was set on the investment after the first call.
    // The text stops at the minute: 05:06:07 is shown as 05:06.
    history->setDispData(investment);
    EXPECT_EQ(textOf(history, "_investDateLabel"), "2026-03-04 05:06");

    // The own-row mark follows the member, also on a cell reused for another one.
    FacilityInvestRankingCellNode* ranking = FacilityInvestRankingCellNode::createFromFile();
    ASSERT_NE(ranking, nullptr);
    // All four pictures are cached before the first setDispData, so the cell and shows() can find
    // the same texture under each path.
    for (const char* picture : {"images/ui/ico_00112.png", "images/ui/ico_00113.png",
                                "images/ui/ico_00114.png", "images/ui/ico_00115.png"})
        registerPicture(picture);
    // A medal for the first three ranks, the plain picture with the digit from the fourth.
    struct Case {
        // The rank text is expected empty for ranks 1 to 3, where the picture alone tells the
        // rank, and is the number itself from rank 4 on.
        int rank;
        std::int64_t accountId;
        std::string rankText;
        bool own;
        const char* picture;
    };
    // One cell goes through all the cases, so their order matters. From 4 to 3 the digit and the
    // own-row mark must be cleared, from 2 to 1 the mark must return, and from 1 to 12 the medal
    // must give way to the plain picture with "12". Account 100001 is the player's own and 200 is
    // another member.
    for (const Case& c : {Case{4, 100001, "4", true, "images/ui/ico_00115.png"},
                          Case{3, 200, "", false, "images/ui/ico_00114.png"},
                          Case{2, 200, "", false, "images/ui/ico_00113.png"},
                          Case{1, 100001, "", true, "images/ui/ico_00112.png"},
                          Case{12, 200, "12", false, "images/ui/ico_00115.png"}}) {
        SCOPED_TRACE(c.rank);
        FacilityInvestRankingDto row;
        row.rank = c.rank;
        row.member.accountId = c.accountId;
        row.member.totalInvestPoint = 500;
        ranking->setDispData(row);
        EXPECT_EQ(textOf(ranking, "_rankingLabel"), c.rankText);
        EXPECT_TRUE(shows(ranking, "_rankingImage", c.picture)) << c.picture;
        EXPECT_EQ(find(ranking, "_myRankEffectNode")->isVisible(), c.own);
        EXPECT_EQ(textOf(ranking, "_investPointLabel"), "500pt");
    }
}

TEST_F(FacilityInvestRecordLayerTest, TheSceneFactoryBuildsEachGuildScreenFromItsLayout) {
    // The factory can build these types only once they are registered, so this comes before the
    // first build.
    registerGuildScreens();
    const std::pair<int, const char*> screens[] = {
        {SCENE_GUILD_MEMBER_MANAGE, "GuildMemberManageLayer"},
        {SCENE_GUILD_NEWS, "GuildNewsLayer"},
        {SCENE_GUILD_ENTRY_INBOX, "GuildEntryInboxLayer"},
        {SCENE_GUILD_INVITATION_OUTBOX, "GuildInvitationOutboxLayer"},
        {SCENE_GUILD_MANAGEMENT_MENU, "GuildManagementMenuLayer"},
        {SCENE_GUILD_FACILITY_LIST, "FacilityListLayer"},
        {SCENE_GUILD_FACILITY_INVEST_RECORD, "FacilityInvestRecordLayer"}};
    for (const auto& [type, name] : screens) {
        SCOPED_TRACE(name);
        FacilityInvestRecordLayerParameter parameter(1);
        engine::Layer* built = PelmoraSceneFactory::build(*manager, type, &parameter);
        ASSERT_NE(built, nullptr);
        // Compares the characters of the type name, which shows that the scene type led to the
        // right class and not merely to some layer.
        EXPECT_STREQ(built->getTypeName(), name);
    }
    // The record's builder hands it the first tab.
    FacilityInvestRecordLayerParameter ranking(1);
    layer = dynamic_cast<FacilityInvestRecordLayer*>(
        PelmoraSceneFactory::build(*manager, SCENE_GUILD_FACILITY_INVEST_RECORD, &ranking));
    ASSERT_NE(layer, nullptr);
    // The lists are checked only after the layer has entered the running scene and a few frames
    // have passed, as in openOn().
    engine::Director::getInstance()->getRunningScene()->addChild(layer);
    frames(5);
    // Tab 1 must have reached the layer through the builder, since nothing in this test calls
    // setSceneParameter itself.
    EXPECT_NE(testsupport::TestAccess::rankingListOf(*layer), nullptr);
    EXPECT_EQ(testsupport::TestAccess::historyListOf(*layer), nullptr);
    // The registrations belong to the factory class and not to this fixture, so they are taken
    // back for the tests that follow.
    testsupport::TestAccess::unregisterAllScreens<PelmoraSceneFactory>();
}

} // namespace

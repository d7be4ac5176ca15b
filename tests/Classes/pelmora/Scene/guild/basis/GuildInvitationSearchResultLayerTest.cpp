// The invitation search's result on a running director: the search sent with the form's
// criteria, an invited player's row disabled from the start or once the invitation's notice
// closes, the invitation's body, the question closed by the back key, and no player found.
#include "Classes/pelmora/Scene/guild/basis/GuildInvitationSearchResultLayer.h"

#include <string>
#include <vector>

#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"
#include "Classes/pelmora/navigation/GuildInvitationSearchResultLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/guild/basis/GuildInvitationCandidateCellNode.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/Scene/guild/GuildSearchScreenFixture.h"

namespace {

using guildsearch::all;
using guildsearch::shown;

const char* const kPlayers = R"({"status":0,"result":{"searchResultList":[
    {"accountId":"200001","nickName":"Briar","lv":10},{"accountId":"200002","nickName":"Clove","lv":12}]}})";

class GuildInvitationSearchResultLayerTest : public guildsearch::GuildSearchScreenTest {
protected:
    void SetUp() override {
        GuildSearchScreenTest::SetUp();
        visited({SCENE_GUILD_INVITATION_SEARCH_TOP, SCENE_GUILD_INVITATION_SEARCH_RESULT});
        server->setReply("guild/invite/candidates", kPlayers);
        server->setReply(
            "guild/invite/invite",
            R"({"status":0,"result":{"guildInviteId":"7101","userInfo":{"accountId":"200002"}}})");
        // Briar has an invitation already.
        GuildInvitationOutbox earlier;
        earlier.guildInviteId = 7100;
        earlier.userInfo.accountId = 200001;
        GuildInvitationOutboxDao::getInstance()->update(earlier);
    }
    GuildInvitationSearchResultLayer* openResult() {
        GuildInvitationSearchResultLayerParameter criteria;
        criteria.playingPolicy = 2;
        criteria.favoriteCardId = 10001;
        layer = open<GuildInvitationSearchResultLayer>(GuildInvitationSearchResultLayer::kLayout, &criteria);
        sent(1);
        return layer;
    }
    GuildInvitationCandidateCellNode* row(const std::string& nickName) {
        for (GuildInvitationCandidateCellNode* c : all<GuildInvitationCandidateCellNode>(layer))
            if (auto* label = dynamic_cast<engine::Label*>(guildsearch::find(c, "_nickName"));
                label && label->getString() == nickName)
                return c;
        return nullptr;
    }
    GuildInvitationSearchResultLayer* layer = nullptr;
};

TEST_F(GuildInvitationSearchResultLayerTest, InvitingOnceDisablesTheRowAfterTheNotice) {
    ASSERT_NE(openResult(), nullptr);
    EXPECT_EQ(field("playingPolicy"), "2");
    EXPECT_EQ(field("favoriteCardId"), "10001");
    ASSERT_NE(row("Briar"), nullptr);
    EXPECT_TRUE(shown(row("Briar"), "_disabledButton"));
    EXPECT_TRUE(shown(row("Clove"), "_inviteButton"));
    row("Clove")->onClickedInviteButton(nullptr, 32);
    PelmoraPopupBase* question = ownPopup();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getName(), GuildInvitationSearchResultLayer::kQuestionPopupName);
    question->pressButton(1);
    sent(2);
    EXPECT_EQ(guildPaths(), (std::vector<std::string>{"guild/invite/candidates", "guild/invite/invite"}));
    EXPECT_EQ(field("targetAccountId"), "\"200002\"");
    EXPECT_EQ(field("inviteComment"), "\"\"");
    PelmoraPopupBase* notice = ownPopup();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getName(), GuildInvitationSearchResultLayer::kInvitedPopupName);
    layer->keyBackClicked(nullptr); // as its button: the rows again, no new search
    frames(20);
    EXPECT_TRUE(shown(row("Clove"), "_disabledButton"));
    EXPECT_EQ(guildPaths().size(), 2u);
    EXPECT_TRUE(manager->types.empty());
}

TEST_F(GuildInvitationSearchResultLayerTest, TheBackKeyOnTheQuestionSendsNothing) {
    ASSERT_NE(openResult(), nullptr);
    row("Clove")->onClickedInviteButton(nullptr, 32);
    ASSERT_NE(ownPopup(), nullptr);
    layer->keyBackClicked(nullptr);
    frames(30);
    EXPECT_EQ(guildPaths(), std::vector<std::string>{"guild/invite/candidates"});
    EXPECT_TRUE(manager->types.empty());
}

TEST_F(GuildInvitationSearchResultLayerTest, NoPlayerFoundLeadsBack) {
    server->setReply("guild/invite/candidates", R"({"status":0,"result":{"searchResultList":[]}})");
    ASSERT_NE(openResult(), nullptr);
    PelmoraPopupBase* none = ownPopup();
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getName(), GuildInvitationSearchResultLayer::kNoUserPopupName);
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(changedTo(SCENE_GUILD_INVITATION_SEARCH_TOP));
}

// A refused search or invitation shows its error: the refused search builds no list, the refused invitation
// stores nothing and leaves the row's invite button; the screen stays either way.
TEST_F(GuildInvitationSearchResultLayerTest, ARefusedSearchOrInvitationShowsItsErrorAndChangesNothing) {
    struct Case {
        const char* path;
        bool invites;
    } cases[] = {{"guild/invite/candidates", false}, {"guild/invite/invite", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        server->setReply("guild/invite/candidates", kPlayers);
        server->setReply(
            "guild/invite/invite",
            R"({"status":0,"result":{"guildInviteId":"7101","userInfo":{"accountId":"200002"}}})");
        server->setReply(c.path, R"({"status":12,"result":{"errorMsg":"Not now."}})");
        server->clearRequests();
        const std::size_t boxed = GuildInvitationOutboxDao::getInstance()->findAll().size();
        ASSERT_NE(openResult(), nullptr);
        if (c.invites) {
            ASSERT_NE(row("Clove"), nullptr);
            row("Clove")->onClickedInviteButton(nullptr, 32);
            ASSERT_NE(ownPopup(), nullptr);
            ownPopup()->pressButton(1);
            sent(2);
            frames(30);
        }
        PelmoraPopupBase* error = ownPopup();
        ASSERT_NE(error, nullptr);
        EXPECT_NE(error->getName(), GuildInvitationSearchResultLayer::kQuestionPopupName);
        EXPECT_NE(error->getName(), GuildInvitationSearchResultLayer::kInvitedPopupName);

        if (c.invites)
            EXPECT_TRUE(shown(row("Clove"), "_inviteButton"));
        else
            EXPECT_TRUE(all<GuildInvitationCandidateCellNode>(layer).empty()) << "no list";
        error->pressButton(0);
        frames(30);
        EXPECT_FALSE(layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen());
        EXPECT_EQ(GuildInvitationOutboxDao::getInstance()->findAll().size(), boxed);
        EXPECT_TRUE(manager->types.empty()) << "the screen stays";
        layer->removeFromParent();
        screen = nullptr;
        layer = nullptr;
        frames(2);
    }
}

} // namespace

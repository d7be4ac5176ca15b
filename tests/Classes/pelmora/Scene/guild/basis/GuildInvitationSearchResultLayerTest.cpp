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
#include "engine/base/Log.h"
#include "engine/scene/Transition.h"
#include "tests/Classes/pelmora/Scene/guild/GuildSearchScreenFixture.h"
#include "tests/support/TestAccess.h"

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
    // Opened again from the search form, nothing recorded yet.
    void fromTheForm() {
        ApplicationManager::getInstance()->clearSceneHistory();
        visited({SCENE_GUILD_INVITATION_SEARCH_TOP, SCENE_GUILD_INVITATION_SEARCH_RESULT});
        manager->types.clear();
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
    EXPECT_EQ(notice->getName(), "guild-invite");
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

// No player found: the popup's button and the back key both lead back; the button leaves the
// popup up while the caption closes.
TEST_F(GuildInvitationSearchResultLayerTest, NoPlayerFoundLeadsBack) {
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "button" : "back key");
        server->setReply("guild/invite/candidates", R"({"status":0,"result":{"searchResultList":[]}})");
        fromTheForm();
        ASSERT_NE(openResult(), nullptr);
        engine::RefPtr<PelmoraPopupBase> none(ownPopup());
        ASSERT_NE(none.get(), nullptr);
        EXPECT_EQ(none->getName(), "search-no-user");
        if (byButton)
            none->pressButton(0);
        else
            layer->keyBackClicked(nullptr);
        EXPECT_TRUE(changedTo(SCENE_GUILD_INVITATION_SEARCH_TOP));
        EXPECT_EQ(none->isOpen(), byButton);
        layer->removeFromParent();
        screen = nullptr;
        layer = nullptr;
        frames(2);
    }
}

// The back key while the layer's popup is on its way out goes back as the caption's button;
// the closed popup's road is not run again.
TEST_F(GuildInvitationSearchResultLayerTest, TheBackKeyDuringAClosingPopupGoesBack) {
    for (bool invited : {false, true}) {
        SCOPED_TRACE(invited ? "the invitation's notice" : "the question");
        fromTheForm();
        server->clearRequests();
        ASSERT_NE(openResult(), nullptr);
        row("Clove")->onClickedInviteButton(nullptr, 32);
        ASSERT_NE(ownPopup(), nullptr);
        if (invited) {
            ownPopup()->pressButton(1);
            sent(2);
        }
        PelmoraPopupBase* popup = ownPopup();
        ASSERT_NE(popup, nullptr);
        popup->pressButton(0); // the question's cancel, the notice's close
        frames(1);
        ASSERT_EQ(popup->getState(), PelmoraPopupBase::kClosing);
        layer->keyBackClicked(nullptr);
        EXPECT_TRUE(changedTo(SCENE_GUILD_INVITATION_SEARCH_TOP));
        EXPECT_EQ(guildPaths().size(), invited ? 2u : 1u);
        layer->removeFromParent();
        screen = nullptr;
        layer = nullptr;
        frames(2);
        GuildInvitationOutboxDao::destroyInstance();
    }
}

// The candidates shown once both the enter transition and the reply are in, in either order.
TEST_F(GuildInvitationSearchResultLayerTest, TheListShowsOnceTheTransitionAndTheReplyAreIn) {
    // The transition first: shown as soon as the reply is in.
    ASSERT_NE(openResult(), nullptr);
    ASSERT_NE(testsupport::TestAccess::listViewOf(*layer), nullptr);
    EXPECT_NE(testsupport::TestAccess::listStateOf(*testsupport::TestAccess::listViewOf(*layer)),
              AbstractListboxView::kHidden);
    layer->removeFromParent();
    screen = nullptr;
    layer = nullptr;
    frames(2);
    server->clearRequests();

    // The reply first: built hidden, shown when the transition ends.
    auto* result = dynamic_cast<GuildInvitationSearchResultLayer*>(
        PartsBase::loadUI(GuildInvitationSearchResultLayer::kLayout));
    ASSERT_NE(result, nullptr);
    engine::Scene* next = engine::Scene::create();
    next->addChild(result);
    engine::Director::getInstance()->replaceScene(engine::TransitionScene::create(30.0f, next));
    sent(1);
    ASSERT_NE(testsupport::TestAccess::listViewOf(*result), nullptr);
    EXPECT_EQ(testsupport::TestAccess::listStateOf(*testsupport::TestAccess::listViewOf(*result)),
              AbstractListboxView::kHidden);
    result->onEnterTransitionDidFinish();
    EXPECT_NE(testsupport::TestAccess::listStateOf(*testsupport::TestAccess::listViewOf(*result)),
              AbstractListboxView::kHidden);
}

// A layout member given as no node is said in the log, with this screen's source.
TEST_F(GuildInvitationSearchResultLayerTest, AMissingAreaIsLogged) {
    std::vector<std::string> lines;
    const int sink =
        engine::addLogSink([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    engine::RefPtr<GuildInvitationSearchResultLayer> result(GuildInvitationSearchResultLayer::create());
    for (const char* name : {"_headerArea", "_memberListArea"})
        EXPECT_TRUE(result->onAssignCCBMemberVariable(result.get(), name, nullptr));
    engine::removeLogSink(sink);
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines)
        EXPECT_EQ(line.rfind(GuildInvitationSearchResultLayer::kSourcePath, 0), 0u) << line;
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
        EXPECT_NE(error->getName(), "guild-invite");
        EXPECT_EQ(error->getButtonLabels(), std::vector<std::string>{"OK"}); // the screen's own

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

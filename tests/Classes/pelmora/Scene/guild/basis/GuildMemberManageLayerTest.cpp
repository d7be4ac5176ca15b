// Member management on a running director: the tabs a master and a sub-master get, lists
// built the first time their tab shows, each action confirmed, sent once with its role and
// followed by the store on the lists; the hand-over leaves, a refusal changes nothing.
#include "Classes/pelmora/Scene/guild/basis/GuildMemberManageLayer.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/guild/basis/GuildScreenTestSupport.h"
#include "tests/support/PressSelector.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
using guildscreen::find;
using guildscreen::member;

// Fields for loadGuild: the player is 100001 with the role asked for, 200 takes the counterpart
// and 201 is an ordinary member. A call with 1 gives the roles 1, 2, 0 and a call with 2 gives 2,
// 1, 0, so the guild has one master either way.
std::string guild(int myRole) {
    return R"("basisDto":{"guildId":301,"memberCount":3,"memberCountLimit":20},"memberList":[)" +
           member("100001", myRole, "Me", "2026-05-01 12:00:00") + "," +
           member("200", myRole == 1 ? 2 : 1, "Aster", "2026-05-02 12:00:00") + "," +
           member("201", 0, "Briar", "2026-05-03 12:00:00") + "]";
}

class GuildMemberManageLayerTest : public guildscreen::GuildScreenTest<GuildMemberManageLayer> {
protected:
    // Both replies are successes by default. The role reply carries no member data, so a role a
    // test later finds changed in the store cannot have come from the answer.
    void SetUp() override {
        GuildScreenTest::SetUp();
        server->setReply("guild/organize/role", R"({"status":0,"result":{}})");
        server->setReply("guild/organize/dismiss", R"({"status":0,"result":{"memberCount":2}})");
    }
    // The name has to belong to a ControlButton of the opened layout, as the cast is used
    // directly.
    bool enabled(const char* button) {
        return dynamic_cast<engine::ControlButton*>(find(layer, button))->isEnabled();
    }
    // Reads the store, while shown() reads the rows of a list; the tests compare the two to tell a
    // stored change from a drawn one.
    int roleOf(std::int64_t accountId) {
        return GuildMemberDao::getInstance()->findMember(accountId).guildRole;
    }
    // OK on the confirmation, then the reply.
    void confirmAndAnswer() {
        // An ASSERT here returns from this helper only; the calling test goes on with its own
        // checks.
        PelmoraPopupBase* question = ownPopup();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->getName(), GuildMemberManageLayer::kConfirmPopupName);
        EXPECT_EQ(question->getButtonLabels(), (std::vector<std::string>{"Cancel", "OK"}));
        // Index 1 is "OK" by the labels checked just above; 0 would be "Cancel".
        question->pressButton(1);
        // The action runs only once the popup has closed, so the request is waited for before the
        // back key is tried. Pressed earlier, the key would meet the closing question instead of a
        // pending answer.
        untilSent();
        layer->keyBackClicked(nullptr); // no way out while the answer is on its way
        answered();
        EXPECT_FALSE(layer->hasPendingChange());
    }
    using Roles = std::vector<std::pair<std::int64_t, int>>;
    // Serves both the store's members and a list's rows. The order is kept, so comparing two
    // results checks the sequence of members as well as their roles.
    template <class Members> static Roles rolesOf(const Members& members) {
        Roles out;
        for (const GuildMemberDto& m : members)
            out.emplace_back(m.accountId, m.guildRole);
        return out;
    }
    // The tab must have been shown before: getList gives null for a list not built yet.
    Roles shown(GuildMemberManageLayer::Tab tab) { return rolesOf(layer->getList(tab)->getRows()); }
    GuildMemberDto memberOf(std::int64_t accountId) {
        return GuildMemberDao::getInstance()->findMember(accountId);
    }
};

TEST_F(GuildMemberManageLayerTest, TheTabsOfAMasterAndOfASubmaster) {
    loadGuild(guild(1));
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(find(layer, "_manageMasterButtonBase")->isVisible());
    // A master starts on the sub-master tab, although the master tab is there for him too.
    EXPECT_EQ(layer->getCurrentList(), layer->getList(GuildMemberManageLayer::SubmasterTab));
    EXPECT_EQ(layer->getList(GuildMemberManageLayer::MasterTab), nullptr); // built when first shown
    // Three rows for three members: the sub-master tab lists the whole guild, the player included,
    // and not only those with role 2.
    EXPECT_EQ(layer->getCurrentList()->getRows().size(), 3u);
    EXPECT_TRUE(enabled("_manageMasterButton"));
    // The button of the tab in view is the disabled one; the other two stay enabled to switch
    // away.
    EXPECT_FALSE(enabled("_manageSubmasterButton"));
    EXPECT_TRUE(enabled("_manageMemberButton"));
    // Kept as a number, because the next open() removes this screen before the heights are
    // compared.
    const float withTabs = testsupport::TestAccess::listAreaOf(*layer)->getContentSize().height;

    testsupport::pressSelector(layer, "onClickedManageMasterButton");
    EXPECT_EQ(layer->getCurrentList(), layer->getList(GuildMemberManageLayer::MasterTab));
    // Switching hides the former list and keeps it, so it has to be kept up to date while out of
    // sight.
    EXPECT_FALSE(layer->getList(GuildMemberManageLayer::SubmasterTab)->isVisible());
    EXPECT_FALSE(enabled("_manageMasterButton"));
    EXPECT_TRUE(enabled("_manageSubmasterButton"));

    loadGuild(guild(2));
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(find(layer, "_manageMasterButtonBase")->isVisible());
    EXPECT_EQ(layer->getCurrentList(), layer->getList(GuildMemberManageLayer::MemberTab));
    const float tabStrip = find(layer, "_tabArea")->getContentSize().height;
    // Without tabs the list area takes over the strip's height. With a strip of 80 and an area of
    // 500 for the master, the sub-master would get 580.
    EXPECT_FLOAT_EQ(testsupport::TestAccess::listAreaOf(*layer)->getContentSize().height,
                    withTabs + tabStrip);
}

TEST_F(GuildMemberManageLayerTest, EachActionSendsItsRoleOnceAndTheListsFollowTheStore) {
    struct Case {
        const char* what;
        // A pointer to the action, so one loop drives the three of them through the same steps.
        void (GuildMemberManageLayer::*action)(const GuildMemberDto&);
        std::int64_t target;
        const char* path;
        const char* body;
    };
    // The bodies are compared as whole strings: the account id goes out as a string, the role as a
    // number. 2 makes a sub-master, 0 an ordinary member, and a dismissal names no role at all.
    const Case cases[] = {
        {"assign", &GuildMemberManageLayer::doAssignSubmaster, 201, "guild/organize/role",
         R"({"guildRole":2,"targetAccountId":"201"})"},
        {"release", &GuildMemberManageLayer::doReleaseSubmaster, 200, "guild/organize/role",
         R"({"guildRole":0,"targetAccountId":"200"})"},
        {"dismiss", &GuildMemberManageLayer::doDismissMember, 201, "guild/organize/dismiss",
         R"({"targetAccountId":"201"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Requests and guild start afresh, since the cases change what they share: after "assign"
        // 201 would still hold role 2.
        server->clearRequests();
        loadGuild(guild(1));
        ASSERT_NE(open(), nullptr);
        testsupport::pressSelector(layer,
                                   "onClickedManageMemberButton"); // a second list built beside the first
        const auto before = rolesOf(GuildMemberDao::getInstance()->findAll());
        (layer->*c.action)(memberOf(c.target));
        confirmAndAnswer();
        // The whole list of guild requests is compared, so a second sending, or any request caused
        // by the back key in between, would fail here.
        EXPECT_EQ(guildPaths(), std::vector<std::string>{c.path});
        EXPECT_EQ(lastBody(), c.body);
        PelmoraPopupBase* done = ownPopup();
        ASSERT_NE(done, nullptr);
        EXPECT_NE(done->getName(), GuildMemberManageLayer::kConfirmPopupName);
        // The lists follow the store once the popup is closed.
        EXPECT_EQ(shown(GuildMemberManageLayer::MemberTab), before);
        // The back key closes the notice and not the screen; the lists are checked on the same
        // layer right after.
        layer->keyBackClicked(nullptr);
        frames(20);
        const auto stored = rolesOf(GuildMemberDao::getInstance()->findAll());
        // Without this an action that left the store alone would pass the comparison below.
        // "assign" turns 201 from 0 to 2, "release" turns 200 from 2 to 0, "dismiss" takes 201
        // out.
        EXPECT_NE(stored, before);
        // The member tab is in view and the sub-master tab hidden, so this also covers a list that
        // is not on screen.
        for (auto tab : {GuildMemberManageLayer::SubmasterTab, GuildMemberManageLayer::MemberTab})
            EXPECT_EQ(shown(tab), stored);
        EXPECT_FALSE(layer->hasPendingChange());
    }
}

// The hand-over's notice closed by its button or the back key: the former master leaves, also
// while a request of someone else is still on its way.
TEST_F(GuildMemberManageLayerTest, HandingOverTheMastershipLeavesWithoutReloading) {
    for (bool byButton : {true, false})
        for (bool another : {false, true}) {
            SCOPED_TRACE(std::string(byButton ? "button" : "back key") +
                         (another ? ", another request" : ""));
            loadGuild(guild(1));
            ASSERT_NE(open(), nullptr);
            // Brings up the master tab, so that getCurrentList() further down is that tab's list.
            testsupport::pressSelector(layer, "onClickedManageMasterButton");
            layer->doChangeMaster(memberOf(201));
            confirmAndAnswer();
            EXPECT_EQ(lastBody(), R"({"guildRole":1,"targetAccountId":"201"})");
            EXPECT_EQ(roleOf(201), 1);
            // One request names only the new master; the player's own step down to 0 shows in the
            // store without a second one.
            EXPECT_EQ(roleOf(100001), 0);
            ASSERT_NE(ownPopup(), nullptr);
            // That request takes a second to be answered, so it is still out when the notice is
            // closed below.
            if (another) sendAnotherRequest();
            if (byButton)
                press(0);
            else
                layer->keyBackClicked(nullptr);
            frames(2);
            // confirmAndAnswer saw this false after the reply. It is true again once the notice
            // closes, which marks the screen as leaving.
            EXPECT_TRUE(layer->hasPendingChange());
            frames(20);
            // On its way out: the list slides away, as it was.
            EXPECT_NE(testsupport::TestAccess::listStateOf(*layer->getCurrentList()),
                      AbstractListboxView::kShown);
            // The store already has the player at 0, yet the first row still shows role 1: the
            // list was not filled again on the way out.
            EXPECT_EQ(layer->getCurrentList()->getRows()[0].guildRole, 1);
            // Lets the slower request finish before the next round loads and opens.
            waitIdle();
        }
}

// The question opens with nothing on its way; a request sent since does not drop the answer.
TEST_F(GuildMemberManageLayerTest, AConfirmedActionGoesBehindAnotherRequestOnItsWay) {
    loadGuild(guild(1));
    ASSERT_NE(open(), nullptr);
    server->clearRequests();
    layer->doDismissMember(memberOf(201));
    ASSERT_NE(ownPopup(), nullptr);
    // Sent only now that the question is open, so the confirmation is what meets a busy
    // connection.
    sendAnotherRequest();
    press(1);
    answered();
    // answered() may have waited for the other request alone, so the dismissal gets its own wait.
    // guildPaths keeps only paths beginning with "guild/", which leaves "home/status" out of the
    // count.
    pumpUntil([&] { return guildPaths().size() == 1; }, 3s);
    EXPECT_EQ(guildPaths(), std::vector<std::string>{"guild/organize/dismiss"});
    EXPECT_EQ(lastBody(), R"({"targetAccountId":"201"})");
}

TEST_F(GuildMemberManageLayerTest, ACancelledOrRefusedActionChangesNothing) {
    // Replaces the success set in SetUp, for this test only.
    server->setReply("guild/organize/role",
                     R"({"status":10,"result":{"errorCode":10,"errorMsg":"no","closeAble":true}})");
    loadGuild(guild(1));
    ASSERT_NE(open(), nullptr);
    layer->doAssignSubmaster(memberOf(201));
    press(0); // cancel
    // The question needs some frames to close before the same action can ask again.
    frames(20);
    layer->doAssignSubmaster(memberOf(201));
    layer->keyBackClicked(nullptr); // the back key on the question
    frames(20);
    // Nothing was cleared since the start, so this also says that opening the screen sends no
    // guild request.
    EXPECT_TRUE(guildPaths().empty());

    layer->doAssignSubmaster(memberOf(201));
    confirmAndAnswer();
    PelmoraPopupBase* error = ownPopup();
    ASSERT_NE(error, nullptr);
    // The single "OK" tells this popup from the question, and puts "OK" at index 0 here instead of
    // 1.
    EXPECT_EQ(error->getButtonLabels(), std::vector<std::string>{"OK"});
    error->pressButton(0);
    frames(20);
    EXPECT_EQ(roleOf(201), 0);
    EXPECT_EQ(guildPaths(), std::vector<std::string>{"guild/organize/role"});
    EXPECT_FALSE(layer->hasPendingChange());

    // A refused dismissal: the same popup, the member kept.
    server->setReply("guild/organize/dismiss",
                     R"({"status":10,"result":{"errorCode":10,"errorMsg":"no","closeAble":true}})");
    layer->doDismissMember(memberOf(201));
    confirmAndAnswer();
    error = ownPopup();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->getButtonLabels(), std::vector<std::string>{"OK"});
    error->pressButton(0);
    frames(20);
    EXPECT_TRUE(GuildMemberDao::getInstance()->containsAccountId(201));
    // The list has grown over the whole test: one entry per confirmed action, none for the two
    // that were called off.
    EXPECT_EQ(guildPaths(), (std::vector<std::string>{"guild/organize/role", "guild/organize/dismiss"}));
}

} // namespace

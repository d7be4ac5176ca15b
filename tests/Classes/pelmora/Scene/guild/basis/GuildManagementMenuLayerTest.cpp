// The guild management menu on a running director: the rows a role gets with their badges,
// the scene rows leaving through the caption, leaving and dissolving confirmed, sent once and
// leading to the entrance, refusals and the back key on each popup.
#include "Classes/pelmora/Scene/guild/basis/GuildManagementMenuLayer.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigGuildOrganize.h"
#include "Classes/pelmora/data/guild/GuildEntryInboxDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "tests/Classes/pelmora/Scene/guild/basis/GuildScreenTestSupport.h"
#include "tests/support/TestAccess.h"

namespace {

using guildscreen::member;

// Runs the menu against a guild made from JSON: a test loads guild(), opens the layer, touches a
// row by its label and follows popup, request and scene change through the fixture. guild()
// returns the members of a JSON object without the outer braces. The other member is master unless
// the player is, so the list has one master for each role used here. memberCount is independent of
// that list, which has two entries even when 1 is passed. One entry request and two sent
// invitations feed the badges.
std::string guild(int myRole, int memberCount, bool eventOpen) {
    return R"("basisDto":{"guildId":301,"memberCount":)" + std::to_string(memberCount) +
           R"(,"memberCountLimit":20},"memberList":[)" + member("100001", myRole, "Me") + "," +
           member("200", myRole == 1 ? 0 : 1, "Aster") + R"(],"guildEventDto":{"guildEventOpened":)" +
           (eventOpen ? "true" : "false") +
           R"(},"entryInbox":[{"guildEntryId":"11","userInfo":{"accountId":"300"}}],
           "inviteOutbox":[{"guildInviteId":"21","userInfo":{"accountId":"301"}},
                           {"guildInviteId":"22","userInfo":{"accountId":"302"}}])";
}

class GuildManagementMenuLayerTest : public guildscreen::GuildScreenTest<GuildManagementMenuLayer> {
protected:
    // Both requests are accepted by default; a test of a refusal sets another reply for the same
    // path afterwards.
    void SetUp() override {
        GuildScreenTest::SetUp();
        server->setReply("guild/organize/leave", R"({"status":0,"result":{}})");
        server->setReply("guild/organize/dissolve", R"({"status":0,"result":{}})");
    }
    std::vector<std::string> labels() {
        std::vector<std::string> out;
        for (const GuildMenuItem& item : testsupport::TestAccess::listViewOf(*layer)->getRows())
            out.push_back(item.label);
        return out;
    }
    // Runs the row of that label as a touch on it would.
    void touchRow(const std::string& label) {
        // Returning the action's call leaves the loop at once, so no further row is read after the
        // action has run. With equal labels the first row is taken. An unknown label fails the
        // test without stopping it.
        for (const GuildMenuItem& item : testsupport::TestAccess::listViewOf(*layer)->getRows())
            if (item.label == label) return item.action();
        ADD_FAILURE() << "no row " << label;
    }
};

TEST_F(GuildManagementMenuLayerTest, TheRowsOfEachRoleWithTheirBadges) {
    struct Case {
        int role;
        std::vector<std::string> labels;
        std::vector<int> badges;
    };
    // Labels and badges match by position: the 2 belongs to "Sent invitations" and the 1 to "Entry
    // requests", as guild() has two outbox entries and one inbox entry. Roles 1 and 2 differ in
    // the last row alone; role 0 has neither box's row and so no badge.
    const Case cases[] = {
        {1,
         {"Invite players", "Sent invitations", "Entry requests", "Guild settings", "Facilities",
          "Dissolve the guild"},
         {0, 2, 1, 0, 0, 0}},
        {2,
         {"Invite players", "Sent invitations", "Entry requests", "Guild settings", "Facilities",
          "Leave the guild"},
         {0, 2, 1, 0, 0, 0}},
        {0, {"Facilities", "Leave the guild"}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        loadGuild(guild(c.role, 2, false));
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(labels(), c.labels);
        std::vector<int> badges;
        for (const GuildMenuItem& item : testsupport::TestAccess::listViewOf(*layer)->getRows())
            badges.push_back(item.badgeCount);
        EXPECT_EQ(badges, c.badges);
    }
    // Entered again after the boxes changed: one list, its rows and badges fresh.
    loadGuild(guild(1, 2, false));
    ASSERT_NE(open(), nullptr);
    // Empties the inbox behind the open screen. On the next entry the third badge must fall from 1
    // to 0, while the untouched outbox keeps its 2.
    GuildEntryInboxDao::getInstance()->resetEntities({});
    // Keeps the layer alive between leaving its parent and being added again; the plain pointer
    // does not own it.
    engine::RefPtr<GuildManagementMenuLayer> kept(layer);
    layer->removeFromParent();
    engine::Director::getInstance()->getRunningScene()->addChild(layer);
    frames(5);
    // An entry that built a new list and kept the former one would give 2 here.
    EXPECT_EQ(guildscreen::nodesOf<ListboxView<GuildMenuItem>>(layer).size(), 1u);
    std::vector<int> badges;
    for (const GuildMenuItem& item : testsupport::TestAccess::listViewOf(*layer)->getRows())
        badges.push_back(item.badgeCount);
    EXPECT_EQ(badges, (std::vector<int>{0, 2, 0, 0, 0, 0}));
    // A player the store does not hold is an ordinary member.
    GuildMemberDao::destroyInstance();
    // With the member store gone the player's role cannot be looked up, and the rows must equal
    // those of role 0 above.
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(labels(), (std::vector<std::string>{"Facilities", "Leave the guild"}));
}

TEST_F(GuildManagementMenuLayerTest, SceneRowsLeaveThroughTheCaption) {
    const std::pair<const char*, int> rows[] = {{"Invite players", SCENE_GUILD_INVITATION_SEARCH_TOP},
                                                {"Sent invitations", SCENE_GUILD_INVITATION_OUTBOX},
                                                {"Entry requests", SCENE_GUILD_ENTRY_INBOX},
                                                {"Guild settings", SCENE_GUILD_CONFIG},
                                                {"Facilities", SCENE_GUILD_FACILITY_LIST}};
    // The master's role gives all five scene rows, so one loaded guild serves the whole loop.
    loadGuild(guild(1, 2, false));
    for (const auto& [label, scene] : rows) {
        SCOPED_TRACE(label);
        // The manager adds each change to the same vector; cleared here, it must hold exactly this
        // row's scene at the end of the pass.
        manager->types.clear();
        ASSERT_NE(open(), nullptr);
        touchRow(label);
        EXPECT_TRUE(manager->types.empty()); // the caption slides out first
        pumpToSceneChange();
        EXPECT_EQ(manager->types, std::vector<int>{scene});
    }
    // The requests are not cleared between the passes, so this covers all five rows.
    EXPECT_TRUE(guildPaths().empty());
}

TEST_F(GuildManagementMenuLayerTest, DissolvingOnlyALoneMastersGuild) {
    // Two members: the row must answer with a notice in place of the question. The loop below
    // differs in passing a count of 1 with the same two-entry member list, so memberCount is what
    // decides.
    loadGuild(guild(1, 2, false));
    ASSERT_NE(open(), nullptr);
    touchRow("Dissolve the guild");
    PelmoraPopupBase* notice = ownPopup();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getTexts(),
              std::vector<std::string>{"Other members remain; the guild master cannot leave."});
    notice->pressButton(0);
    frames(20);
    EXPECT_TRUE(guildPaths().empty());

    for (bool eventOpen : {false, true}) {
        SCOPED_TRACE(eventOpen);
        server->clearRequests();
        manager->types.clear();
        loadGuild(guild(1, 1, eventOpen));
        ASSERT_NE(open(), nullptr);
        touchRow("Dissolve the guild");
        PelmoraPopupBase* confirm = ownPopup();
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->getName(), GuildManagementMenuLayer::kConfirmPopupName);
        // The outer parentheses keep the commas of the three-text list from being read as
        // separators of macro arguments; the list with one text has no comma and needs none.
        EXPECT_EQ(confirm->getTexts(),
                  eventOpen ? (std::vector<std::string>{"Dissolve the guild?",
                                                        "loses your guild points of the event.",
                                                        "Dissolve the guild?"})
                            : std::vector<std::string>{"Dissolve the guild?"});
        EXPECT_EQ(confirm->getButtonLabels(), (std::vector<std::string>{"Cancel", "OK"}));
        // Both presses come before any frame is run, so the second finds the first one's request
        // unanswered. Two requests would show as a second path in the comparison below.
        confirm->pressButton(1);
        confirm->pressButton(1); // a second tap of the same button sends nothing more
        answered();
        EXPECT_EQ(guildPaths(), std::vector<std::string>{"guild/organize/dissolve"});
        PelmoraPopupBase* done = ownPopup();
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(done->getName(), "guild-dissolve");
        done->pressButton(0);
        // The entrance follows the closing of the result popup, not the reply itself, so the
        // button has to be pressed before waiting for the change.
        pumpToSceneChange();
        EXPECT_EQ(manager->types, std::vector<int>{SCENE_GUILD_ENTRANCE});
    }
}

TEST_F(GuildManagementMenuLayerTest, LeavingAskedAgainAfterTheBackKeyAndAnsweredOnce) {
    // Role 2 may leave although another member remains, and the open event adds the warning texts
    // to the question.
    loadGuild(guild(2, 2, true));
    ASSERT_NE(open(), nullptr);
    touchRow("Leave the guild");
    PelmoraPopupBase* confirm = ownPopup();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getTexts(),
              (std::vector<std::string>{"Leaving during the guild event",
                                        "loses your guild points of the event.", "Leave the guild?"}));
    layer->keyBackClicked(nullptr); // closes the question, sends nothing
    frames(20);
    EXPECT_TRUE(guildPaths().empty());
    EXPECT_TRUE(manager->types.empty());

    // The same row must ask again: a question closed by the back key may not leave the menu
    // blocked.
    touchRow("Leave the guild");
    press(1);
    // Waits until the request is out but not for its reply, which places the back key below
    // between the two.
    untilSent();
    // The back key while the answer is on its way neither leaves nor loses the reply.
    layer->keyBackClicked(nullptr);
    EXPECT_FALSE(layer->hasPendingChange());
    answered();
    // The first question was cancelled and the second answered once, so a single path is expected
    // for the whole test.
    EXPECT_EQ(guildPaths(), std::vector<std::string>{"guild/organize/leave"});
    PelmoraPopupBase* done = ownPopup();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->getName(), "guild-leave");
    layer->keyBackClicked(nullptr); // the result popup's back key leads to the entrance too
    pumpToSceneChange();
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_GUILD_ENTRANCE});
}

// A refused leave or dissolution: the screen's own error popup, the menu kept, tried again.
TEST_F(GuildManagementMenuLayerTest, ARefusedLeaveKeepsTheMenuAndMayBeTriedAgain) {
    struct Case {
        const char* path;
        int role;
        int memberCount;
        const char* row;
        std::vector<std::string> labels;
    };
    // The dissolution needs a memberCount of 1, as with 2 the notice would come up and nothing
    // would be sent. The labels are the rows expected to remain after both refusals.
    const Case cases[] = {
        {"guild/organize/leave", 0, 2, "Leave the guild", {"Facilities", "Leave the guild"}},
        {"guild/organize/dissolve",
         1,
         1,
         "Dissolve the guild",
         {"Invite players", "Sent invitations", "Entry requests", "Guild settings", "Facilities",
          "Dissolve the guild"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Replaces the accepting reply from SetUp for this path; the other path keeps its own.
        server->setReply(c.path,
                         R"({"status":10,"result":{"errorCode":10,"errorMsg":"event","closeAble":true}})");
        server->clearRequests();
        loadGuild(guild(c.role, c.memberCount, false));
        ASSERT_NE(open(), nullptr);
        // The second pass runs on the same open layer, so a flag left set by the first refusal
        // would stop it.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            SCOPED_TRACE(attempt);
            touchRow(c.row);
            press(1);
            answered();
            PelmoraPopupBase* error = ownPopup();
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(error->getName(), "");
            EXPECT_EQ(error->getButtonLabels(), std::vector<std::string>{"OK"});
            error->pressButton(0);
            frames(20);
            // The count grows with the attempts, 1 and then 2: a lower number means the retry was
            // swallowed, a higher one that a request went out twice.
            EXPECT_EQ(guildPaths().size(), static_cast<std::size_t>(attempt));
        }
        EXPECT_TRUE(manager->types.empty());
        EXPECT_EQ(labels(), c.labels);
    }
}

TEST_F(GuildManagementMenuLayerTest, AfterLeavingAnotherRequestOnItsWayDoesNotHoldTheWayToTheEntrance) {
    fixture::Fault slow;
    // The delay keeps the second request unanswered for 1.5 seconds, long enough for the result
    // popup to be closed meanwhile.
    slow.delay = std::chrono::milliseconds(1500);
    server->setFault("guild/organize/refresh", slow);
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey);
        server->clearRequests();
        manager->types.clear();
        loadGuild(guild(0, 2, false));
        ASSERT_NE(open(), nullptr);
        touchRow("Leave the guild");
        press(1);
        answered();
        PelmoraPopupBase* done = ownPopup();
        ASSERT_NE(done, nullptr);
        ASSERT_EQ(done->getName(), "guild-leave");
        // Serves here as a carrier for an unrelated request: sendTo gives it the slow path in
        // place of the leave path. The RefPtr holds it while the reply is outstanding.
        engine::RefPtr<ConfigGuildLeave> other(engine::createAutoreleased<ConfigGuildLeave>());
        other->sendTo("guild/organize/refresh", false, false);
        // The slow request must be out before the popup is closed, or the test would not cover the
        // overlap.
        untilSent();
        if (byBackKey)
            layer->keyBackClicked(nullptr);
        else
            done->pressButton(0);
        pumpToSceneChange();
        EXPECT_EQ(manager->types, std::vector<int>{SCENE_GUILD_ENTRANCE});
        // Lets the slow request finish before the next pass clears the server's requests and opens
        // a new screen.
        waitIdle();
    }
}

} // namespace

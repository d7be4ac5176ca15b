// The received invitations on a running director: one row per stored invitation (or the
// no-result message), two confirmations before the acceptance is sent, the welcome naming
// the accepted guild, the state reload and the way on to the entrance; a refused acceptance
// keeps the invitation and the screen.
#include "Classes/pelmora/Scene/guild/nonmember/GuildInvitationInboxLayer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigGuildInclusive.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/guild/GuildInvitationInboxDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildInfoPopup.h"
#include "Classes/pelmora/parts/guild/nonmember/GuildInvitationInboxCellNode.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"

namespace {

using namespace std::chrono_literals;

// Two invitations whose entry ids and guild ids both differ, so a test can tell which one was
// sent. Lily's guild has no facilityList while Rose's is empty, so a row has to come up in either
// case.
const char* const kInbox = R"({"status":0,"result":{"joinedGuild":false,"entryOutbox":[],"inviteInbox":[
    {"guildInviteId":"7001","guildInfo":{"guildId":301,"guildName":"Rose","memberCount":3,"memberCountLimit":20,
     "masterNickName":"Aster","facilityList":[]}},
    {"guildInviteId":"7002","guildInfo":{"guildId":302,"guildName":"Lily","memberCount":12,"memberCountLimit":30,
     "masterNickName":"Briar"}}]}})";

// The state the server gives once Lily's invitation has been accepted: a member of guild 302. It
// lists no invitations, and the inbox is expected to be empty after it has been read.
const char* const kMember =
    R"({"status":0,"result":{"joinedGuild":true,"basisDto":{"guildId":302,"guildName":"Lily"},
    "memberList":[{"accountId":"100001","guildRole":0,"joinedDate":"2026-05-06 12:00:00"}]}})";

// Looks through the tree depth first, the node itself before its children, and gives the first one
// with the name. Null in gives null out, so a result can be passed on without a check.
engine::Node* find(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = find(child, name)) return found;
    return nullptr;
}

// Collects the rows in tree order, a node before its children. The test of the member counts and
// the one that takes the first row both depend on that order. A null node gives an empty list.
std::vector<GuildInvitationInboxCellNode*> cells(engine::Node* node) {
    std::vector<GuildInvitationInboxCellNode*> out;
    if (!node) return out;
    if (auto* cell = dynamic_cast<GuildInvitationInboxCellNode*>(node)) out.push_back(cell);
    for (engine::Node* child : node->getChildren())
        for (GuildInvitationInboxCellNode* c : cells(child))
            out.push_back(c);
    return out;
}

class GuildInvitationInboxLayerTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        ConfigGuildInclusive state;
        // The invitations are stored by reading a server answer, as the program does it, before
        // the screen opens. The local reader can go afterwards, since the stores it filled are
        // separate objects that the screen and the tests ask later.
        state.setup(CCJSONConverter::getInstance()->dictionaryFrom(kInbox));
        server->setReply("guild/organize/inclusive", kMember);
        server->setReply("guild/invite/accept", R"({"status":0,"result":{}})");
    }
    void TearDown() override {
        // Null means the test has already removed the screen itself. Otherwise it is removed here,
        // with two frames after it, while the base fixture is still up.
        if (layer) layer->removeFromParent();
        frames(2);
        ScreenRequestTest::TearDown();
    }
    GuildInvitationInboxLayer* open() {
        layer = openScreen<GuildInvitationInboxLayer>(GuildInvitationInboxLayer::kLayout);
        frames(20);
        return layer;
    }
    // Waits up to three seconds for the screen's popup to be fully open, since one that is still
    // opening is not ready to be pressed. When the time runs out it returns whatever is there,
    // perhaps null, so callers check the result.
    PelmoraPopupBase* ownPopup() {
        pumpUntil(
            [&] {
                PelmoraPopupBase* p = layer->getCurrentPopup();
                return p && p->getState() == PelmoraPopupBase::kOpen;
            },
            3s);
        return layer->getCurrentPopup();
    }
    // Accept on the row of the guild, then yes on its profile: the name confirmation opens.
    void confirm(const std::string& guildName) {
        GuildInvitationInboxCellNode* row = nullptr;
        // The loop does not stop at a match, so the last row with the name would win. The names in
        // kInbox differ, which makes it the only one.
        for (GuildInvitationInboxCellNode* c : cells(layer))
            if (auto* name = dynamic_cast<engine::Label*>(find(c, "_guildName"));
                name && name->getString() == guildName)
                row = c;
        ASSERT_NE(row, nullptr) << guildName;
        row->onClickedAcceptButton(find(row, "btn_accept"), 32);
        auto* profile = dynamic_cast<GuildInfoPopup*>(
            layer->getChildByName(GuildInvitationInboxLayer::kConfirmPopupName));
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(dynamic_cast<engine::Label*>(find(profile, "_guildNameLabel"))->getString(), guildName);
        EXPECT_EQ(layer->getCurrentPopup(), nullptr); // the profile is not the screen's own popup
        profile->onClickedYesButton(nullptr, 32);
        PelmoraPopupBase* named = ownPopup();
        ASSERT_NE(named, nullptr);
        // The question has to name the guild of the row that was tapped, which shows that the
        // choice was carried from the row through the profile to here.
        EXPECT_EQ(named->getTexts().front(), "Join " + std::string(guildName) + "?");
    }
    // The popup's action runs once it has closed; then the request goes out and is answered.
    void sent(std::size_t count) {
        // The count is a total since the requests were last cleared. Running out of time does not
        // fail by itself; the comparison of the paths that follows does. After the request the
        // screen is given time to come to rest, so its answer has been dealt with.
        pumpUntil([&] { return guildPaths().size() >= count; }, 5s);
        waitIdle();
        frames(5);
    }
    // Keeps the paths that begin with "guild/"; rfind with position 0 tests just the beginning.
    // Other requests are left out, so the tests can compare the whole list.
    std::vector<std::string> guildPaths() {
        std::vector<std::string> out;
        for (const std::string& p : server->apiPaths())
            if (p.rfind("guild/", 0) == 0) out.push_back(p);
        return out;
    }

    // Not owned. A test that removes the screen at the end of a round sets this back to null, or
    // TearDown would remove it a second time.
    GuildInvitationInboxLayer* layer = nullptr;
};

TEST_F(GuildInvitationInboxLayerTest, ARowPerInvitationOrTheNoResultMessage) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(layer->getInvitationList()->getRows().size(), 2u);
    EXPECT_FALSE(layer->getNoResultMessageNode()->isVisible());
    // The counts are read from the labels as "members/limit": 3 of 20 for Rose and 12 of 30 for
    // Lily, in the order of the answer.
    std::vector<std::string> counts;
    for (GuildInvitationInboxCellNode* c : cells(layer))
        counts.push_back(dynamic_cast<engine::Label*>(find(c, "_memberCountLabel"))->getString());
    EXPECT_EQ(counts, (std::vector<std::string>{"3/20", "12/30"}));
    layer->removeFromParent();

    // Dropping the store's instance empties the inbox, so the screen opened next finds no
    // invitation and shows its message instead.
    GuildInvitationInboxDao::destroyInstance();
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(layer->getInvitationList()->getRows().empty());
    EXPECT_TRUE(layer->getNoResultMessageNode()->isVisible());
}

TEST_F(GuildInvitationInboxLayerTest, AcceptingWelcomesReloadsAndLeadsToTheEntrance) {
    for (bool welcomeByBackKey : {false, true}) {
        SCOPED_TRACE(welcomeByBackKey);
        server->clearRequests();
        manager->types.clear();
        ASSERT_NE(open(), nullptr);
        confirm("Lily");
        EXPECT_TRUE(guildPaths().empty()); // nothing is sent before the second confirmation
        // confirm() returns with the name question open and not yet answered; this press is the
        // second confirmation.
        layer->getCurrentPopup()->pressButton(1);
        sent(1);
        EXPECT_EQ(guildPaths(), (std::vector<std::string>{"guild/invite/accept"}));
        // The id is that of Lily's invitation, the second row, so a screen that always sent the
        // first one would fail here.
        EXPECT_EQ(lastBody(), R"({"guildInviteId":"7002"})");
        // The accepted invitation leaves the inbox with the answer, before any reload; Rose's is
        // the one left.
        EXPECT_EQ(GuildInvitationInboxDao::getInstance()->findAll().size(), 1u);
        PelmoraPopupBase* welcome = ownPopup();
        ASSERT_NE(welcome, nullptr);
        EXPECT_EQ(welcome->getName(), "guild-invite-accept");
        // The welcome can be left by its button or by the back key, and both have to set off the
        // reload and the scene change.
        if (welcomeByBackKey)
            layer->keyBackClicked(nullptr);
        else
            welcome->pressButton(0);
        // The scene change comes last, so once it is recorded the reload has to be among the
        // requests too.
        pumpUntil([&] { return !manager->types.empty(); }, 5s);
        EXPECT_EQ(guildPaths(),
                  (std::vector<std::string>{"guild/invite/accept", "guild/organize/inclusive"}));
        EXPECT_EQ(manager->types, std::vector<int>{SCENE_GUILD_ENTRANCE});
        // Both come from the reloaded state in kMember: the player belongs to a guild now, and
        // Rose's invitation has gone as well.
        EXPECT_TRUE(GuildBelongingDao::getInstance()->isJoinedGuild());
        EXPECT_TRUE(GuildInvitationInboxDao::getInstance()->findAll().empty());
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
        // The second round starts from an outsider's inbox again.
        GuildBelongingDao::destroyInstance();
        ConfigGuildInclusive state;
        state.setup(CCJSONConverter::getInstance()->dictionaryFrom(kInbox));
    }
}

TEST_F(GuildInvitationInboxLayerTest, ARefusedAcceptanceNeitherWelcomesNorReloads) {
    struct Case {
        const char* what;
        int status;
        bool ownErrorPopup;
        std::size_t left; // an answer that reaches the request ends the invitation
    };
    // Both rounds refuse the acceptance. With 10 the answer reaches the request and one of the two
    // invitations is left; with 2 both stay.
    const Case cases[] = {{"result code", 10, true, 1u}, {"error status", 2, false, 2u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->clearRequests();
        // The two answers differ in their status alone, so the status decides which popup comes
        // and what happens to the invitation.
        server->setReply("guild/invite/accept",
                         R"({"status":)" + std::to_string(c.status) +
                             R"(,"result":{"errorCode":10,"errorMsg":"full","closeAble":true}})");
        ASSERT_NE(open(), nullptr);
        confirm("Rose");
        layer->getCurrentPopup()->pressButton(1);
        sent(1);
        // Extra frames for the refusal's popup to open, as it is checked below without waiting for
        // it.
        frames(30);
        // A refused answer the request reads takes the invitation out of the inbox; a lost one
        // leaves it.
        EXPECT_EQ(GuildInvitationInboxDao::getInstance()->findAll().size(), c.left);
        PelmoraPopupBase* own = layer->getCurrentPopup();
        ASSERT_TRUE(own && own->isOpen());
        EXPECT_NE(own->getName(), "guild-invite-accept");
        // A result code gets the screen's own popup; an error status the common one.
        if (c.ownErrorPopup) {
            EXPECT_EQ(own->getButtonLabels(), std::vector<std::string>{"Close"});
        }
        // No state reload follows: it belongs to the welcome, which a refusal never shows.
        EXPECT_EQ(guildPaths(), (std::vector<std::string>{"guild/invite/accept"}));
        EXPECT_TRUE(manager->types.empty());
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
        // The first round has used up Rose's invitation. Both have to be back before the next one,
        // which taps Rose's row again and expects two to be left.
        ConfigGuildInclusive state;
        state.setup(CCJSONConverter::getInstance()->dictionaryFrom(kInbox));
    }
}

// Double taps on the row and on the guild's profile: one profile, one question, one request.
TEST_F(GuildInvitationInboxLayerTest, DoubleTapsAskOnceAndSendOnce) {
    ASSERT_NE(open(), nullptr);
    GuildInvitationInboxCellNode* row = cells(layer).front();
    row->onClickedAcceptButton(find(row, "btn_accept"), 32);
    // No frame runs between the two taps, so the first has to block the second at once and cannot
    // wait for the profile to finish opening.
    row->onClickedAcceptButton(find(row, "btn_accept"), 32);
    int profiles = 0;
    // The children are counted one by one, because getChildByName would give one profile and hide
    // a second with the same name.
    for (engine::Node* child : layer->getChildren())
        if (child->getName() == GuildInvitationInboxLayer::kConfirmPopupName) ++profiles;
    EXPECT_EQ(profiles, 1);
    auto* profile =
        dynamic_cast<GuildInfoPopup*>(layer->getChildByName(GuildInvitationInboxLayer::kConfirmPopupName));
    ASSERT_NE(profile, nullptr);
    profile->onClickedYesButton(nullptr, 32);
    profile->onClickedYesButton(nullptr, 32);
    PelmoraPopupBase* question = ownPopup();
    ASSERT_NE(question, nullptr);
    question->pressButton(1);
    question->pressButton(1);
    sent(1);
    // sent(1) returns once the first request is there. These frames give a second one, set off by
    // the double press, the time to show up before the count.
    frames(30);
    // Kept in a variable because both ends of the range have to come from the same list; two calls
    // of guildPaths() would give two.
    const std::vector<std::string> paths = guildPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "guild/invite/accept"), 1);
}

} // namespace

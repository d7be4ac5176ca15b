// The entry search's result on a running director: the search sent with the form's criteria,
// one button per guild by its policy and the player's earlier requests, the immediate entry on
// to the entrance, the request with its comment (a refused comment asks again), and the
// failure roads: a refused entry, no guild found.
#include "Classes/pelmora/Scene/guild/nonmember/GuildEntrySearchResultLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/data/guild/GuildEntryOutboxDao.h"
#include "Classes/pelmora/navigation/GuildEntrySearchLayerParameters.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/guild/basis/GuildInfoPopup.h"
#include "Classes/pelmora/parts/guild/nonmember/GuildEntryCommentEditPopup.h"
#include "Classes/pelmora/parts/guild/nonmember/GuildEntrySearchResultCellNode.h"
#include "engine/2d/Label.h"
#include "engine/base/Ref.h"
#include "engine/ui/EditBox.h"
#include "tests/Classes/pelmora/Scene/guild/GuildSearchScreenFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
using guildsearch::all;
using guildsearch::find;
using guildsearch::shown;

// Rose and Iris share policy 1 and Lily has policy 2. Both kinds of entry button are therefore on
// the list, and the difference between Rose's row and Iris's has to come from somewhere other than
// the policy.
const char* const kGuilds = R"({"status":0,"result":{"searchResultList":[
    {"guildId":301,"guildName":"Rose","agreementPolicy":1,"memberCount":3,"memberCountLimit":20},
    {"guildId":302,"guildName":"Lily","agreementPolicy":2,"memberCount":5,"memberCountLimit":20},
    {"guildId":303,"guildName":"Iris","agreementPolicy":1,"memberCount":9,"memberCountLimit":20}]}})";

// Builds the server's answer to an entry. The guild id is put together from "30" and one more
// digit: status 4 gives 301, which is Rose, and any other status gives 302, which is Lily. A test
// therefore has to enter the guild that fits its status. The comment goes into the JSON unescaped,
// so it must hold no quote or backslash.
std::string entryReply(int status, const char* comment) {
    return std::string(R"({"status":0,"result":{"guildEntryId":"9001","entryStatus":)") +
           std::to_string(status) + R"(,"entryComment":")" + comment + R"(","guildInfo":{"guildId":30)" +
           (status == 4 ? "1" : "2") + "}}}";
}

class GuildEntrySearchResultLayerTest : public guildsearch::GuildSearchScreenTest {
protected:
    // The base set-up runs first because the history, the server and the stored request build on
    // it. The replies set here are defaults; a test that needs another answer sets it for the same
    // path before the request goes out.
    void SetUp() override {
        GuildSearchScreenTest::SetUp();
        // The history as it stands when a search has been made: the entrance, the form, then this
        // screen. The tests for leaving by the back key rely on it.
        visited({SCENE_GUILD_ENTRANCE, SCENE_GUILD_ENTRY_SEARCH_TOP, SCENE_GUILD_ENTRY_SEARCH_RESULT});
        server->setReply("guild/entry/candidates", kGuilds);
        server->setReply("guild/entry/comment", R"({"status":0,"result":{}})");
        // Iris was asked on an earlier visit.
        GuildEntryOutbox earlier;
        // The guild id 303 is what ties this stored request to Iris in kGuilds. The entry id 8001
        // is kept apart from the 9001 that entryReply hands out, so the two requests cannot be
        // mistaken for each other.
        earlier.guildEntryId = 8001;
        earlier.guildInfo.guildId = 303;
        GuildEntryOutboxDao::getInstance()->update(earlier);
    }
    // Opens the screen with a name and a playing policy and waits for the search to be answered,
    // so the rows or the popup of an empty result can be looked for afterwards. The agreement
    // policy is left at its default on purpose, as a test checks what is sent for it.
    GuildEntrySearchResultLayer* openResult() {
        GuildEntrySearchResultLayerParameter criteria;
        criteria.guildName = "Ro";
        criteria.playingPolicy = 3;
        layer = open<GuildEntrySearchResultLayer>(GuildEntrySearchResultLayer::kLayout, &criteria);
        sent(1);
        return layer;
    }
    // Finds a row by the guild name its label shows, and gives null when no row shows it. The tree
    // is walked again on every call, so a test can ask for the same row after the list has changed
    // and need not hold an old cell.
    GuildEntrySearchResultCellNode* row(const std::string& guildName) {
        for (GuildEntrySearchResultCellNode* c : all<GuildEntrySearchResultCellNode>(layer)) {
            auto* name = dynamic_cast<engine::Label*>(find(c, "_guildName"));
            if (name && name->getString() == guildName) return c;
        }
        return nullptr;
    }
    // The row's button, its profile's yes, then the question: the entry goes out.
    void enter(const std::string& guildName, const char* question) {
        GuildEntrySearchResultCellNode* cell = row(guildName);
        // A fatal assertion in a helper ends only the helper. The test that called it runs on, so
        // it has to check what it needs next for itself.
        ASSERT_NE(cell, nullptr) << guildName;
        // The handler follows the button on show: Rose goes through the entry handler and Lily
        // through the request one. The handlers are called directly, so a row that shows neither
        // button would also go through the request handler.
        if (shown(cell, "btn_entry"))
            cell->onClickedEntryButton(nullptr, 32);
        else
            cell->onClickedRequestButton(nullptr, 32);
        // The profile is looked up with no frame run in between, so the tap itself has to add it
        // to the screen under this name.
        auto* profile = dynamic_cast<GuildInfoPopup*>(
            layer->getChildByName(GuildEntrySearchResultLayer::kConfirmPopupName));
        ASSERT_NE(profile, nullptr);
        frames(10);
        profile->onClickedYesButton(nullptr, 32);
        profile->onClickedYesButton(nullptr, 32); // a second tap while it closes asks nothing more
        PelmoraPopupBase* asked = ownPopup();
        ASSERT_NE(asked, nullptr);
        EXPECT_EQ(asked->getTexts().front(), question);
        // The count is taken before the answer is pressed, since sent() waits for a total and not
        // for an increase. After openResult() one path is there, so this waits for the second.
        const std::size_t before = guildPaths().size();
        // Button 1 is the answer that sends the entry. It is pressed twice to stand for a double
        // tap; the tests that compare the whole list of paths afterwards would show a second
        // entry.
        asked->pressButton(1);
        asked->pressButton(1);
        sent(before + 1);
    }
    // Gives null when no comment editor is on the screen, which the tests use both to find the
    // editor and to show that none was opened.
    GuildEntryCommentEditPopup* commentEditor() {
        return dynamic_cast<GuildEntryCommentEditPopup*>(
            layer->getChildByName(GuildEntrySearchResultLayer::kCommentPopupName));
    }

    // Set by openResult() and read by the other helpers, so openResult() has to come first in a
    // test. It does not own the screen: a test that removes the layer has to open a new one before
    // it uses a helper again.
    GuildEntrySearchResultLayer* layer = nullptr;
};

// A layout area given as none is logged with the screen's source and stays empty.
TEST_F(GuildEntrySearchResultLayerTest, AMissingAreaIsLoggedWithTheScreensSource) {
    // The screen is never added to a scene here, so this reference is what keeps it alive through
    // the loop.
    engine::RefPtr<GuildEntrySearchResultLayer> fresh(GuildEntrySearchResultLayer::create());
    for (const char* name : {"_headerArea", "_searchResultListArea"}) {
        SCOPED_TRACE(name);
        // A new collector for each name, so the count of one line below belongs to this area
        // alone.
        ErrorLines errors;
        // The answer is true even though the node is null: the name is recognised as the screen's
        // own, and the missing node is reported in the log instead.
        EXPECT_TRUE(fresh->onAssignCCBMemberVariable(fresh.get(), name, nullptr));
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_TRUE(ErrorLines::isMemberReport(
            errors.lines[0], "Classes/pelmora/Scene/guild/nonmember/GuildEntrySearchResultLayer"))
            << errors.lines[0];
    }
}

TEST_F(GuildEntrySearchResultLayerTest, OneButtonPerGuildByItsPolicyAndTheRequestsAlreadySent) {
    ASSERT_NE(openResult(), nullptr);
    // The whole list is compared, so opening the screen must send the search once and no other
    // guild request.
    EXPECT_EQ(guildPaths(), std::vector<std::string>{"guild/entry/candidates"});
    // field() gives the value as it stands in the JSON, so a text comes with its quotes and a
    // number without them.
    EXPECT_EQ(field("guildName"), "\"Ro\"");
    EXPECT_EQ(field("playingPolicy"), "3");
    // openResult() never sets this criterion, yet it is still sent, as 0.
    EXPECT_EQ(field("agreementPolicy"), "0");
    struct Case {
        const char* guild;
        const char* button; // the one of the three that shows
    };
    // Rose and Iris have the same policy in kGuilds, so Iris shows the disabled text only because
    // of the request SetUp stored for guild 303.
    const Case cases[] = {{"Rose", "btn_entry"}, {"Lily", "btn_request"}, {"Iris", "txt_disabled"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guild);
        GuildEntrySearchResultCellNode* cell = row(c.guild);
        ASSERT_NE(cell, nullptr);
        // All three are checked on each row, so a second button left visible next to the right one
        // fails as well.
        for (const char* button : {"btn_entry", "btn_request", "txt_disabled"})
            EXPECT_EQ(shown(cell, button), std::string(button) == c.button) << button;
    }
    EXPECT_EQ(dynamic_cast<engine::Label*>(find(row("Lily"), "_memberCountLabel"))->getString(), "5/20");
}

TEST_F(GuildEntrySearchResultLayerTest, AnImmediateEntryLeadsToTheEntranceByButtonOrBackKey) {
    // Status 4 is the answer that lets the player in at once, and with it the reply names guild
    // 301, the one entered below.
    server->setReply("guild/entry/entry", entryReply(4, ""));
    // The welcome is left by its button in the first round and by the back key in the second; both
    // have to lead to the same scene.
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey);
        // The requests and scene changes of the first round are dropped, because the second
        // compares the whole list of paths and looks for a scene change of its own.
        server->clearRequests();
        manager->types.clear();
        ASSERT_NE(openResult(), nullptr);
        enter("Rose", "Join Rose?");
        // Exactly one entry follows the search, although enter() taps both the profile and the
        // question twice.
        EXPECT_EQ(guildPaths(), (std::vector<std::string>{"guild/entry/candidates", "guild/entry/entry"}));
        EXPECT_EQ(field("guildId"), "301");
        PelmoraPopupBase* welcome = ownPopup();
        ASSERT_NE(welcome, nullptr);
        EXPECT_EQ(welcome->getName(), "guild-auto-accept");
        // A player who has been let in has no request to comment on, so the welcome comes without
        // the editor.
        EXPECT_EQ(commentEditor(), nullptr);
        if (byBackKey)
            layer->keyBackClicked(nullptr);
        else
            welcome->pressButton(0);
        EXPECT_TRUE(changedTo(SCENE_GUILD_ENTRANCE));
        // The layer is taken out by hand, so the fixture's pointer to it is cleared too, and two
        // frames pass before the next round opens a new screen.
        layer->removeFromParent();
        screen = nullptr;
        frames(2);
    }
}

TEST_F(GuildEntrySearchResultLayerTest, ARequestTakesItsCommentAndTheRowTurnsDisabled) {
    // Status 1 leaves the entry as a request, with "Hi" as the comment already on it.
    server->setReply("guild/entry/entry", entryReply(1, "Hi"));
    ASSERT_NE(openResult(), nullptr);
    enter("Lily", "Ask to join Lily?");
    EXPECT_EQ(field("guildId"), "302");
    GuildEntryCommentEditPopup* editor = commentEditor();
    ASSERT_NE(editor, nullptr);
    // The editor starts with the comment from the entry's answer, not with an empty field.
    EXPECT_EQ(std::string(editor->getText()), "Hi");
    frames(2);
    // The row changes while the editor is still open: the request counts as sent whether or not a
    // comment follows.
    EXPECT_TRUE(shown(row("Lily"), "txt_disabled"));
    EXPECT_FALSE(shown(row("Lily"), "btn_request"));
    frames(20);
    editor->getEditBox()->setText("Let me in");
    editor->onClickedOkButton(nullptr, 32);
    // Three in total: the search, the entry and now the comment.
    sent(3);
    EXPECT_EQ(guildPaths().back(), "guild/entry/comment");
    // The comment is tied to the request by the entry id from the entry's answer, sent as a text,
    // and not by the guild id.
    EXPECT_EQ(field("guildEntryId"), "\"9001\"");
    EXPECT_EQ(field("comment"), "\"Let me in\"");
    PelmoraPopupBase* done = ownPopup();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->getTexts().front(), "Your comment was sent.");
    // A request leaves the player on the result screen, unlike an immediate entry, so no scene
    // change may have been recorded.
    EXPECT_TRUE(manager->types.empty());
}

TEST_F(GuildEntrySearchResultLayerTest, ARefusedCommentAsksAgainOnlyForCode17) {
    server->setReply("guild/entry/entry", entryReply(1, ""));
    // Both codes refuse the comment and show the same kind of popup. They part only once that
    // popup is closed: 17 brings the editor back, 10 does not.
    for (int code : {17, 10}) {
        SCOPED_TRACE(code);
        server->clearRequests();
        server->setReply("guild/entry/comment",
                         R"({"status":)" + std::to_string(code) + R"(,"result":{"errorCode":1}})");
        ASSERT_NE(openResult(), nullptr);
        enter("Lily", "Ask to join Lily?");
        GuildEntryCommentEditPopup* editor = commentEditor();
        ASSERT_NE(editor, nullptr);
        frames(20);
        // Nothing was typed and the entry's answer had an empty comment, so this also shows that
        // an empty comment is sent.
        editor->onClickedOkButton(nullptr, 32);
        sent(3);
        frames(20);
        // The editor has gone before the refusal is answered, whichever code came. An editor found
        // further down is therefore a new one.
        EXPECT_EQ(commentEditor(), nullptr);
        PelmoraPopupBase* refused = ownPopup();
        ASSERT_NE(refused, nullptr);
        EXPECT_EQ(refused->getButtonLabels(), std::vector<std::string>{"Cancel"});
        refused->pressButton(0);
        frames(20);
        // One expectation for both rounds: with 17 an editor has to be there, with 10 there must
        // be none.
        EXPECT_EQ(commentEditor() != nullptr, code == 17);
        layer->removeFromParent();
        screen = nullptr;
        frames(2);
    }
}

TEST_F(GuildEntrySearchResultLayerTest, ARefusedEntryKeepsTheListAndOpensNoEditor) {
    // Status 10 is a refusal that the screen answers with its own popup; the error status in the
    // next test gets the common one.
    server->setReply("guild/entry/entry", R"({"status":10,"result":{"errorCode":3}})");
    ASSERT_NE(openResult(), nullptr);
    enter("Lily", "Ask to join Lily?");
    PelmoraPopupBase* refused = ownPopup();
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->getButtonLabels(), std::vector<std::string>{"Cancel"});
    refused->pressButton(0);
    frames(20);
    EXPECT_EQ(commentEditor(), nullptr);
    // No request came about, so Lily's row keeps its button and does not turn disabled as it does
    // after an accepted one.
    EXPECT_TRUE(shown(row("Lily"), "btn_request"));
    auto* list = testsupport::findOfClass<ListboxView<GuildBasis>>(layer);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getRows().size(), 3u);
    // The screen takes questions again.
    row("Rose")->onClickedEntryButton(nullptr, 32);
    // A new profile shows that the refusal has released the screen; a screen still busy with the
    // first question would not open one.
    EXPECT_NE(layer->getChildByName(GuildEntrySearchResultLayer::kConfirmPopupName), nullptr);
    EXPECT_TRUE(manager->types.empty());
}

// An error status: the connecting cover goes, the common popup closed without a retry leaves
// the rows taking questions again, and nothing is sent twice.
TEST_F(GuildEntrySearchResultLayerTest, AnEntryAnsweredWithAnErrorStatusFreesTheScreenOnceItsPopupHasGone) {
    server->setReply("guild/entry/entry", R"({"status":2,"result":{"errorCode":3,"closeAble":true}})");
    ASSERT_NE(openResult(), nullptr);
    enter("Lily", "Ask to join Lily?");
    frames(30);
    LoadingLayerModule* cover = layer->getLoadingLayerModule();
    // The cover may be gone in two ways: there is no loading module at all, or there is one
    // without its fade layer. Both count.
    EXPECT_TRUE(!cover || testsupport::TestAccess::fadeLayerOf(*cover) == nullptr);
    PelmoraPopupBase* common = layer->getCurrentPopup();
    ASSERT_TRUE(common && common->isOpen());
    // The screen stays busy for as long as the common popup is open, so a row tapped behind it
    // asks nothing yet.
    EXPECT_TRUE(layer->isBusy());
    const std::vector<std::string> labels = common->getButtonLabels();
    // The button is found by its label and its position worked out from that, so the test does not
    // depend on how many buttons the common popup has or in which order.
    const auto closeButton = std::find(labels.begin(), labels.end(), "Close");
    ASSERT_NE(closeButton, labels.end()) << ::testing::PrintToString(labels);
    common->pressButton(static_cast<std::size_t>(closeButton - labels.begin()));
    // The screen is released some time after the press, as the popup has to close first. Running
    // out of the five seconds is no failure in itself; the expectation below reports it.
    pumpUntil([&] { return !layer->isBusy(); }, 5s);
    EXPECT_FALSE(layer->isBusy());
    EXPECT_EQ(commentEditor(), nullptr);
    row("Rose")->onClickedEntryButton(nullptr, 32);
    EXPECT_NE(layer->getChildByName(GuildEntrySearchResultLayer::kConfirmPopupName), nullptr);
    // Closing the popup must neither repeat the entry nor search again, so the list still holds
    // the two requests from before.
    EXPECT_EQ(guildPaths(), (std::vector<std::string>{"guild/entry/candidates", "guild/entry/entry"}));
}

TEST_F(GuildEntrySearchResultLayerTest, NoGuildFoundLeadsBackToTheFormByButtonOrBackKey) {
    // The search succeeds with an empty list. That is not an error answer, but the screen has
    // nothing to show for it.
    server->setReply("guild/entry/candidates", R"({"status":0,"result":{"searchResultList":[]}})");
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey);
        manager->types.clear();
        ASSERT_NE(openResult(), nullptr);
        // With no guild the list view is not created at all, rather than shown without rows.
        EXPECT_EQ(testsupport::findOfClass<ListboxView<GuildBasis>>(layer), nullptr);
        PelmoraPopupBase* none = ownPopup();
        ASSERT_NE(none, nullptr);
        EXPECT_EQ(none->getName(), "guild-entry-candidates");
        if (byBackKey)
            layer->keyBackClicked(nullptr);
        else
            none->pressButton(0);
        // The way leads one step back, to the form, so the player can change the criteria; only a
        // successful entry goes on to the entrance.
        EXPECT_TRUE(changedTo(SCENE_GUILD_ENTRY_SEARCH_TOP));
        layer->removeFromParent();
        screen = nullptr;
        frames(2);
    }
}

} // namespace

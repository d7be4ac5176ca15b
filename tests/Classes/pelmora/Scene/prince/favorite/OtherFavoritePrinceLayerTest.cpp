// Another player's favourite screen read from its layout: the friend and guild buttons by
// the other player's status and the player's guild role, and the replies of the friend
// actions, refused or not; the long press, the switch, the supporters and the way out.
#include "Classes/pelmora/Scene/prince/favorite/OtherFavoritePrinceLayer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Classes/pelmora/Config/ConfigSupporterList.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/ReplyLimits.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "Classes/pelmora/navigation/OtherFavoritePrinceLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/navigation/QuestListLayerParameter.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/common/TurnTableView.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/events/Input.h"
#include "engine/events/Touch.h"
#include "engine/platform/UserDefault.h"
#include "tests/Classes/pelmora/Scene/prince/SupporterKeepChecks.h"
#include "tests/Classes/pelmora/Scene/prince/favorite/FavoriteScreenFixture.h"
#include "tests/support/HeldReply.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace favoritefixture;
// The replies and expected parameters below spell this ID out as "100004", and the invitation ID
// 100005 is derived from it; change them together.
constexpr std::int64_t kOther = 100004;

// The support info carries another name and rank (RinS, 31) than the friend data (Rin, 30), so a
// text shows which of the two it was made from. With supportInfo false the field is left out, not
// sent empty.
std::string othersReply(bool isFriend, bool isRequested, bool guildJoined, int guildId, bool supportInfo) {
    // The princes are listed with slot 2 before slot 1, so a screen that filled its places in list
    // order would be caught. Slot numbers start at 1 and places at 0: user card 8 belongs at index
    // 0 and user card 7 at index 1.
    return std::string(R"({"status":0,"result":{"accountId":"100004","themeName":"Hers","friendData":{)"
                       R"("accountId":"100004","nickName":"Rin","rank":30,"isFriend":)") +
           (isFriend ? "true" : "false") +
           (supportInfo ? R"(,"supportInfo":{"supportUserDto":{"nickname":"RinS","rank":31}})" : "") +
           R"(},"isRequested":)" + (isRequested ? "true" : "false") + R"(,"isGuildJoined":)" +
           (guildJoined ? "true" : "false") + R"(,"guildId":)" + std::to_string(guildId) +
           R"(,"princeList":[{"slotNo":2,"userCardId":"7","cardId":"10001"},)"
           R"({"slotNo":1,"userCardId":"8","cardId":"10002"}]}})";
}

// Adds the player's guild state and the opening of the screen. A second open overwrites both the
// layer and its parameter, so loops take the old screen out of the scene before they open the
// next.
class OtherFavoritePrinceTest : public FavoriteScreenTest {
protected:
    void TearDown() override {
        // The base goes first because it removes the screen; the guild singletons are destroyed
        // once no screen in the scene can read them.
        FavoriteScreenTest::TearDown();
        GuildBelongingDao::destroyInstance();
        GuildMemberDao::destroyInstance();
        GuildInvitationOutboxDao::destroyInstance();
    }
    // The player's guild 50 in that role (0: no guild), with its open invitations.
    static void guild(int role, const std::vector<std::int64_t>& invited = {}) {
        // Role 0 still writes a member row below, with guild role 0. Role 3 is stored as guild
        // role 0 too, so this flag is what tells an ordinary member from a player without a guild.
        GuildBelongingDao::getInstance()->setJoinedGuild(role != 0);
        GuildMemberDao::getInstance()->resetEntities(
            {engine::Value(engine::ValueMap{{"guildId", engine::Value("50")},
                                            {"accountId", engine::Value(std::to_string(kAccount))},
                                            {"guildRole", engine::Value(role == 3 ? 0 : role)}})});
        // The invitation ID is the account ID plus one: 100004 gets 100005 and 200 gets 201. A
        // withdrawal that sent the account ID in its place would therefore be noticed. With no
        // accounts given the outbox is reset to an empty list, so a loop's earlier invitations do
        // not carry over.
        engine::ValueVector sent;
        for (std::int64_t account : invited)
            sent.push_back(engine::Value(engine::ValueMap{
                {"guildInviteId", engine::Value(std::to_string(account + 1))},
                {"userInfo",
                 engine::Value(engine::ValueMap{{"accountId", engine::Value(std::to_string(account))}})}}));
        GuildInvitationOutboxDao::getInstance()->resetEntities(sent);
    }
    OtherFavoritePrinceLayer* open(const std::string& reply) {
        // The reply and the parameter are in place before the screen joins the running scene,
        // since its request can leave from then on.
        server->setReply("card/favorite-prince/others", reply);
        parameter = std::make_unique<OtherFavoritePrinceLayerParameter>(kOther, 1, true, false);
        // The cast gives null when the layout's root is of another class; callers assert on the
        // returned pointer before they use the layer.
        layer = dynamic_cast<OtherFavoritePrinceLayer*>(PartsBase::loadUI(OtherFavoritePrinceLayer::kLayout));
        if (!layer) return nullptr;
        layer->setSceneParameter(parameter.get());
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        // The turntable is the sign that the reply was accepted and the set is built. A timeout is
        // recorded as a failure, but the layer is still returned.
        EXPECT_TRUE(pumpUntil([&] { return layer->getTurnTable() != nullptr; }, 10s));
        return layer;
    }
    // The result follows the order of the names in this list. Tests compare whole vectors, so
    // their expected names must be in the same order.
    std::vector<std::string> shownButtons() {
        std::vector<std::string> out;
        for (const char* name :
             {"_friendApproachButtonNode", "_friendAgreeButtonNode", "_friendDissolveButtonNode",
              "_communityButtonNode", "_disinviteButtonNode", "_communityGrayButtonNode"})
            if (layer->getNodeVisible(name)) out.push_back(name);
        return out;
    }
    // The screen gets a plain pointer to this object, so the fixture owns it and keeps it past
    // TearDown, where the screen is removed.
    std::unique_ptr<OtherFavoritePrinceLayerParameter> parameter;
    // A plain pointer to a node that the scene holds. After removeFromParent it may point at a
    // destroyed screen, so it is set to null or replaced by the next open before further use.
    OtherFavoritePrinceLayer* layer = nullptr;
};

TEST_F(OtherFavoritePrinceTest, TheSetArrivesInItsSlotsAndTheKeyIsCleared) {
    // The key starts at 1 so that the clearing can be seen.
    engine::UserDefault::getInstance()->setIntegerForKey(OtherFavoritePrinceLayer::kFavoriteKey, 1);
    ASSERT_NE(open(othersReply(true, false, false, 0, true)), nullptr);
    // The default of 7 tells a stored 0 from a missing key: if the key had been deleted, this
    // would read 7.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(OtherFavoritePrinceLayer::kFavoriteKey, 7),
              0);
    const fixture::RecordedRequest sent = lastTo("card/favorite-prince/others");
    EXPECT_EQ(sent.paramValue("otherAccountId").value_or("-"), "100004");
    // The size comes from the configured 5 slots, not from the two princes in the reply. Slots 1
    // and 2 fill indexes 0 and 1, and index 2 stays null.
    ASSERT_EQ(layer->getEmotionalPrinces().size(), 5u);
    EXPECT_NE(layer->getEmotionalPrinces()[0], nullptr);
    EXPECT_NE(layer->getEmotionalPrinces()[1], nullptr);
    EXPECT_EQ(layer->getEmotionalPrinces()[2], nullptr);
    EXPECT_EQ(layer->getFavoritePrince().themeName, "Hers");
}

TEST_F(OtherFavoritePrinceTest, BackToTheQuestListsKeepsTheirSupportersForTheNextVisit) {
    supporterkeep::check(
        SCENE_OTHER_FAVORITE_PRINCE,
        {{SCENE_QUEST_LIST, true}, {SCENE_KEYQUEST_QUEST_LIST, true}, {SCENE_PRINCE_TOP, false}}, manager,
        [&] {
            // Inside a lambda a failed assertion leaves the lambda and not the test, which is why
            // the check below still has to cope with a null layer.
            ASSERT_NE(open(othersReply(true, false, false, 0, true)), nullptr);
            layer->pressedBack(nullptr);
        },
        [&](const supporterkeep::Case& c, screenfixture::HistoryRecorder& history) {
            // For the two quest lists the way back must lead to the very scene the visit came
            // from, with a quest list parameter. SCENE_PRINCE_TOP has no such parameter to look
            // for.
            if (c.kept) {
                ASSERT_TRUE(pumpUntil([&] { return !history.types.empty(); }, 3s));
                EXPECT_EQ(history.types.back(), c.previous);
                auto* parameter = dynamic_cast<QuestListLayerParameter*>(history.parameters.back().get());
                EXPECT_NE(parameter, nullptr) << "the quest list reopens on its supporters";
            }
            // The screen is removed in both outcomes, so the next case starts without it.
            if (layer) layer->removeFromParent();
            layer = nullptr;
        });
}

TEST_F(OtherFavoritePrinceTest, ASlotCountPastItsBoundSizesNoTurntableOfBillions) {
    // 2000000000 still fits a 32-bit int, whose largest value is 2147483647, so it is not cut down
    // by the type. The expected size can come only from the bound. It is set before the screen
    // opens, because the places are counted while the turntable is built.
    config("card_deck_max_cards_count", "2000000000");
    ASSERT_NE(open(othersReply(true, false, false, 0, true)), nullptr);
    EXPECT_EQ(layer->getEmotionalPrinces().size(), replylimits::kMaxDeckSlots);
    EXPECT_NE(layer->getEmotionalPrinces()[1], nullptr);
}

TEST_F(OtherFavoritePrinceTest, ButtonsFollowTheFriendStatusAndTheGuildRole) {
    struct Case {
        const char* name;
        bool isFriend, isRequested, joined;
        int guildId;
        int role; // 0 none, 1 master, 2 sub-master, 3 member
        std::vector<std::int64_t> invited;
        std::vector<std::string> shown;
    };
    // Each case shows exactly one friend button: dissolve for a friend, agree for a player who
    // asked, approach otherwise. The guild button needs role 1 or 2 and is the invitation, or its
    // withdrawal when the outbox names this player; for a player already in a guild, the master
    // gets the gray one. Roles 0 and 3 get none here.
    const std::vector<Case> cases = {
        {"a friend, no guild", true, false, false, 0, 0, {}, {"_friendDissolveButtonNode"}},
        {"asked by them, an ordinary member", false, true, false, 0, 3, {}, {"_friendAgreeButtonNode"}},
        {"neither, master may invite",
         false,
         false,
         false,
         0,
         1,
         {},
         {"_friendApproachButtonNode", "_communityButtonNode"}},
        {"invited already",
         false,
         false,
         false,
         0,
         2,
         {kOther},
         {"_friendApproachButtonNode", "_disinviteButtonNode"}},
        {"in a guild",
         true,
         false,
         true,
         50,
         1,
         {},
         {"_friendDissolveButtonNode", "_communityGrayButtonNode"}},
    };
    for (const Case& c : cases) {
        // The guild data is written before the screen opens, so the first state of the buttons
        // already reflects it.
        guild(c.role, c.invited);
        ASSERT_NE(open(othersReply(c.isFriend, c.isRequested, c.joined, c.guildId, true)), nullptr) << c.name;
        EXPECT_EQ(shownButtons(), c.shown) << c.name;
        // The old screen leaves and gets a frame to go before the next case adds its own to the
        // same scene.
        layer->removeFromParent();
        frames(1);
    }
}

TEST_F(OtherFavoritePrinceTest, EachFriendReplyIsReadByItsCode) {
    struct Case {
        const char* name;
        const char* path;
        int status;
        const char* popup;
    };
    // Status 19 is about the player's own list for a request but about the other player's list for
    // an acceptance, so the text depends on the path as well as on the code. Status 30 falls back
    // to the general text of the request.
    const std::vector<Case> cases = {
        {"request sent", "account/friend/approach", 0, "The friend request could not be sent."},
        {"request refused 19", "account/friend/approach", 19, "Your friend list is full."},
        {"accepted", "account/friend/agree", 0, "The request could not be accepted."},
        {"acceptance refused 19", "account/friend/agree", 19, "This player's friend list is full."},
        {"request refused 30", "account/friend/approach", 30, "The friend request could not be sent."},
        {"end refused", "account/friend/dissolve", 11, "No player has this ID."},
        {"ended", "account/friend/dissolve", 0, "The friend was removed."},
    };
    for (const Case& c : cases) {
        const bool agree = std::string(c.path) == "account/friend/agree";
        const bool dissolve = std::string(c.path) == "account/friend/dissolve";
        // The reply is a bare status without a result object, and the texts in the table belong to
        // such replies. A bare status 0 is enough to end a friendship, while for approach and
        // agree it leads to the "could not" text.
        server->setReply(c.path, R"({"status":)" + std::to_string(c.status) + "}");
        // The flags put the screen into the state that offers the button under test: a friend for
        // dissolve, a waiting request for agree, neither for approach.
        ASSERT_NE(open(othersReply(dissolve, agree, false, 0, false)), nullptr) << c.name;
        // Cleared after opening, so that the count of 1 below covers just what the button sends.
        server->clearRequests();
        if (agree)
            layer->onClickedFriendAgreeButton(nullptr, 0);
        else if (dissolve)
            layer->onClickedFriendDissolveButton(nullptr, 0);
        else
            layer->onClickedFriendApproachButton(nullptr, 0);
        // Button 1 is the one that goes ahead in these three popups.
        press(layer, 1);
        ASSERT_TRUE(pumpUntil([&] { return count(c.path) == 1; }, 10s)) << c.name;
        ASSERT_TRUE(pumpUntil([&] { return popupText(layer) == c.popup; }, 10s))
            << c.name << ": " << popupText(layer);
        // Closes the result popup. The frames after it give a change of scene time to be recorded
        // before the test looks for one.
        press(layer, 0);
        frames(30);
        // Only a friendship that really ended leaves for the friend list.
        const bool left =
            std::find(manager->types.begin(), manager->types.end(), SCENE_FRIEND) != manager->types.end();
        EXPECT_EQ(left, dissolve && c.status == 0) << c.name;
        layer->removeFromParent();
        frames(1);
        // Without this, a SCENE_FRIEND recorded by one case would still be found by the cases
        // after it.
        manager->types.clear();
    }
}

TEST_F(OtherFavoritePrinceTest, WithoutSupportInfoTheTextsTakeTheFriendsOwnNameAndRank) {
    // The formats hold little but their placeholders, so the popup text is the bare arguments:
    // name and rank for 01056, name alone for 01052. Had the support info been used, the first
    // would read "RinS 31".
    text("01056=%s %d\n01052=%s\n");
    // A master's role, so that the community button further down has an invitation to offer.
    guild(1);
    ASSERT_NE(open(othersReply(true, false, false, 0, false)), nullptr);
    layer->onClickedFriendDissolveButton(nullptr, 0);
    EXPECT_EQ(popupText(layer), "Rin 30");
    // The first popup is closed and given some frames to go, so that the next text read comes from
    // the invitation popup.
    layer->hidePopup(false);
    frames(10);
    layer->onClickedCommunityButton(nullptr, 0);
    EXPECT_EQ(popupText(layer), "Rin");
}

TEST_F(OtherFavoritePrinceTest, TheAnswerPopupOpensOnceWhileAnAnswerIsOnItsWay) {
    // The answer is held until the second press has been tried: a quick answer must not race it.
    fixture::HeldReply answer(R"({"status":0})");
    server->setHandler("account/friend/agree", answer.handler());
    ASSERT_NE(open(othersReply(false, true, false, 0, true)), nullptr);
    server->clearRequests();
    layer->onClickedFriendAgreeButton(nullptr, 0);
    press(layer, 1);
    frames(2); // the button's action runs in the next frame
    // This flag marks an answer on its way; it is what makes the next click on the button open
    // nothing.
    EXPECT_TRUE(testsupport::TestAccess::sendingOf(*layer));
    layer->onClickedFriendAgreeButton(nullptr, 0);
    answer.release();
    // After the release the reply may or may not have been handled yet, so both no popup and the
    // result text are right. The text of a second answer popup would fail here.
    EXPECT_TRUE(popupText(layer).empty() || popupText(layer) == "The request could not be accepted.");
    ASSERT_TRUE(pumpUntil([&] { return popupText(layer) == "The request could not be accepted."; }, 10s));
    // One request in total: the second click sent nothing of its own.
    EXPECT_EQ(count("account/friend/agree"), 1);
    EXPECT_EQ(lastTo("account/friend/agree").paramValue("applyAccountId").value_or("-"), "100004");
    // The handler belongs to an object local to this test, so the server must let go of it before
    // that object ends.
    server->setHandler("account/friend/agree", nullptr);
}

// An answer that met a connection error keeps the answer popup blocked once its error popup has
// closed without the retry: only a handled reply frees it.
TEST_F(OtherFavoritePrinceTest, AnAnswerThatMetAnErrorKeepsTheAnswerPopupBlocked) {
    // Status 2 with closeAble set brings up an error popup that has a "Close" button, which the
    // test looks for below.
    server->setReply("account/friend/agree",
                     R"({"status":2,"result":{"errorCode":10,"errorMsg":"busy","closeAble":true}})");
    ASSERT_NE(open(othersReply(false, true, false, 0, true)), nullptr);
    layer->onClickedFriendAgreeButton(nullptr, 0);
    press(layer, 1);
    // The server counts the request before the reply has reached the screen, so the wait also asks
    // for the error popup's text.
    ASSERT_TRUE(
        pumpUntil([&] { return count("account/friend/agree") == 1 && !popupText(layer).empty(); }, 10s));
    // The button is found by its label, because the popup can also offer a retry and the wrong
    // index would send the request again.
    const std::vector<std::string> labels = layer->getCurrentPopup()->getButtonLabels();
    const auto closeAt = std::find(labels.begin(), labels.end(), "Close");
    ASSERT_NE(closeAt, labels.end());
    press(layer, static_cast<std::size_t>(closeAt - labels.begin()));
    // A closed popup may still be held by the screen or be gone already; both count as closed.
    ASSERT_TRUE(
        pumpUntil([&] { return !layer->getCurrentPopup() || !layer->getCurrentPopup()->isOpen(); }, 5s));
    frames(30);
    // Closing the error popup does not reset the flag, and that is what keeps the next click
    // without effect.
    EXPECT_TRUE(testsupport::TestAccess::sendingOf(*layer));
    layer->onClickedFriendAgreeButton(nullptr, 0);
    frames(30);
    EXPECT_FALSE(layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen()) << "no answer popup";
    // Still one request: neither a retry nor a second answer has left.
    EXPECT_EQ(count("account/friend/agree"), 1);
}

// A refused set builds no turntable and a refused supporter list opens no list: each is said,
// and the supporter button may ask again.
TEST_F(OtherFavoritePrinceTest, RefusedRepliesAreSaidAndShowNothing) {
    const char* refusal = R"({"status":11,"errorCode":3,"result":{}})";
    server->setReply("card/favorite-prince/others", refusal);
    // The screen is opened by hand because open waits for a turntable, and a refused set does not
    // build one.
    parameter = std::make_unique<OtherFavoritePrinceLayerParameter>(kOther, 1, true, false);
    layer = dynamic_cast<OtherFavoritePrinceLayer*>(PartsBase::loadUI(OtherFavoritePrinceLayer::kLayout));
    ASSERT_NE(layer, nullptr);
    layer->setSceneParameter(parameter.get());
    engine::Director::getInstance()->getRunningScene()->addChild(layer);
    ASSERT_TRUE(pumpUntil([&] { return !popupText(layer).empty(); }, 10s)) << "the refused set is said";
    // A turntable built late, after the message, would show up within these frames.
    frames(10);
    EXPECT_EQ(layer->getTurnTable(), nullptr);
    // The refused screen has to go before open adds the second one, which gets an accepted set so
    // that the supporter list can be tested by itself.
    layer->removeFromParent();
    layer = nullptr;
    frames(2);

    ASSERT_NE(open(othersReply(true, false, false, 0, true)), nullptr);
    server->setReply("account/attribute-support/others", refusal);
    layer->requestSupporters(100004);
    ASSERT_TRUE(pumpUntil([&] { return !popupText(layer).empty(); }, 10s)) << "the refused list is said";
    EXPECT_EQ(layer->getChildByName(OtherFavoritePrinceLayer::kSupporterPopupName), nullptr);
    // A refusal counts as a handled reply, so the flag is down again and the next request is let
    // through.
    EXPECT_FALSE(testsupport::TestAccess::sendingOf(*layer));
    layer->hidePopup(false);
    frames(10);
    layer->requestSupporters(100004);
    // The requests were not cleared since the first try, so a count of 2 proves that the second
    // one left.
    ASSERT_TRUE(pumpUntil([&] { return count("account/attribute-support/others") == 2; }, 10s));
}

// Another screen's download keeps the shared preloader busy while this screen has its princes'
// files already (here none to fetch): the turntable is set up and no cover is left over it.
TEST_F(OtherFavoritePrinceTest, PrincesAlreadyInLeaveNoCoverWhileAnotherDownloadRuns) {
    // Shared and captured by value, so the flag outlives this function if a handler is still
    // waiting on it.
    auto held = std::make_shared<std::atomic<bool>>(true);
    // The wildcard handler sees the other requests as well. Returning nothing passes them on, so
    // the favourite set still gets the reply set below while the files under /cdn/prince/ hang.
    server->setHandler("*", [held](const fixture::RecordedRequest& r) -> std::optional<fixture::Reply> {
        if (r.path.find("/cdn/prince/") == std::string::npos) return std::nullopt;
        while (*held)
            std::this_thread::sleep_for(5ms);
        // The download needs no real file: once released it may end in a 404, since the test is
        // about what happens while it is pending.
        return fixture::Reply{404, "", "text/plain", {}};
    });
    // An empty prince list leaves this screen with nothing to fetch, so whatever keeps the
    // preloader busy comes from the card registered below.
    server->setReply("card/favorite-prince/others",
                     R"({"status":0,"result":{"accountId":"100004","themeName":"Hers","friendData":{)"
                     R"("accountId":"100004","nickName":"Rin","rank":30,"isFriend":true},)"
                     R"("isRequested":false,"isGuildJoined":false,"guildId":0,"princeList":[]}})");
    parameter = std::make_unique<OtherFavoritePrinceLayerParameter>(kOther, 1, true, false);
    layer = dynamic_cast<OtherFavoritePrinceLayer*>(PartsBase::loadUI(OtherFavoritePrinceLayer::kLayout));
    ASSERT_NE(layer, nullptr);
    layer->setSceneParameter(parameter.get());
    ResourcePreloader* preloader = layer->getResourcePreloader();
    // The other download is started on the screen's own preloader before the screen joins the
    // scene, so the preloader is already busy when the set arrives.
    preloader->registerCard(10001, ResourcePreloader::FLAG_CPK, true);
    preloader->download(nullptr, false, false);
    engine::Director::getInstance()->getRunningScene()->addChild(layer);
    ASSERT_TRUE(pumpUntil([&] { return layer->getTurnTable() != nullptr; }, 10s));
    // A cover that comes up after the turntable gets time to appear before the check.
    frames(30);
    const LoadingLayerModule* loading = layer->getLoadingLayerModule();
    EXPECT_FALSE(testsupport::TestAccess::coverUpOf(loading)) << "a cover over the set-up screen";
    // Guards the premise: had the download ended by now, the missing cover would prove nothing.
    EXPECT_FALSE(preloader->isFinished()) << "the other download still runs";
    *held = false;
    // Lets the held requests finish before their handler is removed. The result is not checked, as
    // this is cleanup.
    pumpUntil([&] { return preloader->isFinished(); }, 5s);
    server->setHandler("*", nullptr);
}

// Leaving while the princes' files are on their way cancels them: held past the screen, the
// preloader never ends that download, whose end would set up the screen that is gone.
TEST_F(OtherFavoritePrinceTest, LeavingWhileThePrincesDownloadCancelsIt) {
    // One flag holds the files back and the other reports that a file was asked for. Both are
    // shared with the handler, which may still be running when the test moves on.
    auto held = std::make_shared<std::atomic<bool>>(true);
    auto asked = std::make_shared<std::atomic<bool>>(false);
    server->setHandler("*",
                       [held, asked](const fixture::RecordedRequest& r) -> std::optional<fixture::Reply> {
                           if (r.path.find("/cdn/prince/") == std::string::npos) return std::nullopt;
                           *asked = true;
                           while (*held)
                               std::this_thread::sleep_for(5ms);
                           return fixture::Reply{404, "", "text/plain", {}};
                       });
    // This set names two princes, so the screen has files to fetch and its turntable has to wait
    // for them; open would run into its timeout here.
    server->setReply("card/favorite-prince/others", othersReply(true, false, false, 0, true));
    parameter = std::make_unique<OtherFavoritePrinceLayerParameter>(kOther, 1, true, false);
    layer = dynamic_cast<OtherFavoritePrinceLayer*>(PartsBase::loadUI(OtherFavoritePrinceLayer::kLayout));
    ASSERT_NE(layer, nullptr);
    layer->setSceneParameter(parameter.get());
    engine::Director::getInstance()->getRunningScene()->addChild(layer);
    // Waiting until a file request has reached the server makes sure that the screen leaves in the
    // middle of the download and not before it.
    ASSERT_TRUE(pumpUntil([&] { return asked->load(); }, 10s));
    // The reference keeps the preloader alive after the screen is gone, so that its state can
    // still be read below.
    engine::RefPtr<ResourcePreloader> preloader(layer->getResourcePreloader());
    ASSERT_TRUE(preloader->isBusy());
    layer->removeFromParent();
    layer = nullptr;
    frames(2);
    *held = false;
    // The files are free to arrive now, yet the preloader must not report an end. The wait is
    // expected to run out, so a passing run spends the whole second here.
    EXPECT_FALSE(pumpUntil([&] { return preloader->isFinished(); }, 1s)) << "cancelled, it has no end";
    server->setHandler("*", nullptr);
}

// The answer popup closes on a touch outside its frame and stays for one inside it; another popup
// is not closed by a touch outside.
TEST_F(OtherFavoritePrinceTest, TheAnswerPopupClosesOnATouchOutsideItsFrame) {
    ASSERT_NE(open(othersReply(false, true, false, 0, true)), nullptr);
    // A touch that begins and ends at one point, followed by enough frames for a closing popup to
    // be gone.
    auto tap = [&](float x, float y) {
        engine::input::touchBegan(0, x, y);
        engine::input::touchEnded(0, x, y);
        frames(30);
    };
    auto shown = [&] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); };
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    layer->onClickedFriendAgreeButton(nullptr, 0);
    // The popup counts as open before it takes touches, so the test waits for the kOpen state; an
    // earlier tap could be lost and the first check would then pass for the wrong reason.
    ASSERT_TRUE(pumpUntil(
        [&] { return shown() && layer->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen; }, 5s));
    ASSERT_EQ(layer->getCurrentPopup()->getName(), "friend-request");
    // The middle of the window lies inside the popup's frame, and the point (2, 2) used next lies
    // outside it.
    tap(window.width / 2, window.height / 2);
    EXPECT_TRUE(shown()) << "a touch on the frame";
    tap(2, 2);
    EXPECT_FALSE(shown());

    // The handler is called directly, so the confirmation opens although the reply says that this
    // player is no friend.
    layer->onClickedFriendDissolveButton(nullptr, 0);
    ASSERT_TRUE(pumpUntil(
        [&] { return shown() && layer->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen; }, 5s));
    tap(2, 2);
    EXPECT_TRUE(shown()) << "the confirmation stays";
    // The confirmation was neither accepted nor closed by the tap, so no request may have left.
    EXPECT_EQ(count("account/friend/dissolve"), 0);
}

// A long press on the prince in front opens his detail, told whose prince he is and how the
// player knows his owner; an empty place does nothing.
TEST_F(OtherFavoritePrinceTest, ALongPressOpensThePrinceInFrontAsTheOwnersFriendOrGuildMember) {
    struct Case {
        const char* what;
        bool isFriend, isGuildMember;
        int front;      // the slot brought to the front
        int openReason; // -1: no change
    };
    // The places start at 0: index 0 holds slot 1's prince, user card 8, and index 2 is empty
    // because the reply fills two slots.
    const Case cases[] = {
        {"friend", true, false, 0, PrinceDetailLayerParameter::kOpenReasonFriend},
        {"guild member", false, true, 0, PrinceDetailLayerParameter::kOpenReasonGuildMember},
        {"neither", false, false, 0, PrinceDetailLayerParameter::kOpenReasonNone},
        {"empty place", true, false, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager->types.clear();
        manager->parameters.clear();
        ASSERT_NE(open(othersReply(true, false, false, 0, true)), nullptr);
        // The reply says "friend" in each case, so the expected reason can come only from the
        // parameter: the "neither" case still ends in kOpenReasonNone. The flags are set after
        // opening and before the press, which is when they are read.
        parameter->isFriend = c.isFriend;
        parameter->isGuildMember = c.isGuildMember;
        layer->getTurnTable()->adjustAt(c.front);
        engine::Touch touch;
        touch.setTouchInfo(0, engine::Vec2(160, 240));
        // The turntable must accept the touch even with an empty place in front, or the long press
        // would not be tried at all.
        ASSERT_TRUE(layer->getTurnTable()->onTouchBegan(&touch, nullptr));
        if (c.openReason < 0) {
            // The touch is held for 60 frames so that a long press has time to fire, then released
            // and watched for 30 more, as the release could start something too.
            frames(60);
            layer->getTurnTable()->onTouchEnded(&touch, nullptr);
            frames(30);
            EXPECT_TRUE(manager->types.empty());
            // The screen must not think it is leaving, since a leaving screen ignores further
            // input.
            EXPECT_FALSE(layer->getIsMovePage());
        } else {
            // The touch is still down here: the long press acts while it is held and does not wait
            // for the release.
            ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 5s));
            frames(10);
            // Comparing the whole list also rules out a second change of scene.
            ASSERT_EQ(manager->types, std::vector<int>{SCENE_PRINCE_DETAIL});
            auto* detail = dynamic_cast<PrinceDetailLayerParameter*>(manager->parameters[0].get());
            ASSERT_NE(detail, nullptr);
            EXPECT_EQ(detail->openReason, c.openReason);
            EXPECT_EQ(detail->dispType, PrinceDetailLayerParameter::kDispOthersPrince);
            EXPECT_EQ(detail->targetId, kOther);
            // This is the user card ID 8 and not the card ID 10002 of the same prince.
            EXPECT_EQ(detail->subTargetId, 8) << "slot 1's prince";
        }
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// Once the screen is leaving, a second back, a menu pick or a long press starts nothing more;
// the quest list reopens on its supporter page.
TEST_F(OtherFavoritePrinceTest, WhileLeavingNothingElseStarts) {
    // This recorder takes the place of the fixture's manager, so the changes of scene are read
    // from it and the manager is put back at the end.
    engine::RefPtr<screenfixture::HistoryRecorder> history = screenfixture::HistoryRecorder::install();
    // Makes the quest list the scene that lies behind this one, so that going back leads there.
    history->standIn(SCENE_QUEST_LIST, SCENE_OTHER_FAVORITE_PRINCE);
    ASSERT_NE(open(othersReply(true, false, false, 0, true)), nullptr);
    layer->pressedBack(nullptr);
    // From here on the screen is already leaving. The second back, the back key, the menu pick and
    // the touch are four ways to start another change, and they run before the first one is
    // recorded.
    layer->pressedBack(nullptr);
    layer->keyBackClicked(nullptr);
    ASSERT_NE(layer->getGlobalMenu(), nullptr);
    layer->getGlobalMenu()->changeScene(SCENE_GACHA_TOP);
    engine::Touch touch;
    touch.setTouchInfo(0, engine::Vec2(160, 240));
    // The return value is left unchecked: whether the touch is refused or ignored later does not
    // matter, as long as no second scene is recorded.
    layer->getTurnTable()->onTouchBegan(&touch, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !history->types.empty(); }, 5s));
    // Long enough for a held press to fire, so a late change would be in the list compared next.
    frames(60);
    ASSERT_EQ(history->types, std::vector<int>{SCENE_QUEST_LIST});
    auto* list = dynamic_cast<QuestListLayerParameter*>(history->parameters.back().get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->beforeSceneId, 0);
    // Page 1 is the supporter page that the quest list reopens on.
    EXPECT_EQ(list->pageState, 1);
    EXPECT_FALSE(list->keepFlag);
    layer->removeFromParent();
    layer = nullptr;
    // The application manager is shared by the process, so its history and its scene manager are
    // restored for the tests that follow.
    ApplicationManager::getInstance()->clearSceneHistory();
    ApplicationManager::getInstance()->setSceneManager(manager);
}

// The switch turns between the friend's and the supporter's view; the supporter button opens
// their list once, over everything.
TEST_F(OtherFavoritePrinceTest, TheSwitchTurnsTheViewAndTheSupportersOpenOnce) {
    ASSERT_NE(open(othersReply(true, false, false, 0, true)), nullptr);
    // The starting view is read from the screen and not assumed; the checks below ask that a click
    // flips it and a second click restores it.
    const bool friendShown = layer->getNodeVisible("ccb_friend");
    layer->onClickedSwitchButton(nullptr, 0);
    // The view is kept in the parameter and goes from 1 to 0 and back to 1. The label changes with
    // it: text 01044 at 0 and 01043 at 1.
    EXPECT_EQ(parameter->dispType, 0);
    EXPECT_EQ(layer->getText("txt_switch"), CCINIParserManager::getInstance()->getCNLang("01044"));
    EXPECT_EQ(layer->getNodeVisible("ccb_friend"), !friendShown);
    // The two views are opposites, so the supporter node now has the visibility that the friend
    // node had at the start.
    EXPECT_EQ(layer->getNodeVisible("ccb_supporter"), friendShown);
    layer->onClickedSwitchButton(nullptr, 0);
    EXPECT_EQ(parameter->dispType, 1);
    EXPECT_EQ(layer->getText("txt_switch"), CCINIParserManager::getInstance()->getCNLang("01043"));
    EXPECT_EQ(layer->getNodeVisible("ccb_friend"), friendShown);

    const std::optional<std::string> supporters = fixture::Scenario::readFile(
        fixture::Scenario::path("quest") + "/api/account/attribute-support/others.json");
    ASSERT_TRUE(supporters.has_value());
    server->setReply("account/attribute-support/others", *supporters);
    server->clearRequests();
    // The second call comes before the reply to the first and must be dropped, or two lists would
    // open.
    layer->requestSupporters(kOther);
    layer->requestSupporters(kOther);
    engine::Node* popup = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            return (popup = layer->getChildByName(OtherFavoritePrinceLayer::kSupporterPopupName)) != nullptr;
        },
        10s));
    EXPECT_EQ(popup->getLocalZOrder(), OtherFavoritePrinceLayer::kPopupZOrder);
    // A third call while the list is open must be dropped as well; the count below stays at 1.
    layer->requestSupporters(kOther);
    frames(30);
    // Counts the three calls together: one request for the first and none for the other two.
    EXPECT_EQ(count("account/attribute-support/others"), 1);
}

// The invitation and its withdrawal send what the outbox says, and after either reply the guild
// buttons follow the outbox; a refusal is said (a refused withdrawal leaves the outbox too).
TEST_F(OtherFavoritePrinceTest, TheGuildInvitationAndItsWithdrawalFollowTheOutbox) {
    // The sent list names the fields to compare and not the full request, so a field left out of
    // it is simply not checked.
    struct Case {
        const char* name;
        bool withdraw;
        std::vector<std::int64_t> invited;
        const char* reply;
        std::vector<std::pair<std::string, std::string>> sent; // empty: nothing is sent
        bool said;
        std::vector<std::string> shown;
    };
    // The accepted invitation comes back as a new outbox entry for account 100004. With it the
    // outbox names the shown player, so the withdrawal button takes the place of the invitation
    // button.
    const char* invitedReply =
        R"({"status":0,"result":{"guildInviteId":"9","userInfo":{"accountId":"100004"}}})";
    const std::vector<std::string> inviteShown{"_friendApproachButtonNode", "_communityButtonNode"};
    const std::vector<std::string> withdrawShown{"_friendApproachButtonNode", "_disinviteButtonNode"};
    // In "withdrawn" the outbox holds invitations 100005 for the shown player and 201 for account
    // 200. The request must name 100005, and the entry left for account 200 must not keep the
    // withdrawal button visible.
    const std::vector<Case> cases = {
        {"invited",
         false,
         {},
         invitedReply,
         {{"targetAccountId", "100004"}, {"inviteComment", ""}},
         false,
         withdrawShown},
        {"invitation refused",
         false,
         {},
         R"({"status":25,"result":{}})",
         {{"targetAccountId", "100004"}},
         true,
         inviteShown},
        {"withdrawn",
         true,
         {kOther, 200},
         R"({"status":0,"result":{}})",
         {{"guildInviteId", "100005"}},
         false,
         inviteShown},
        {"withdrawal refused",
         true,
         {kOther},
         R"({"status":25,"result":{}})",
         {{"guildInviteId", "100005"}},
         true,
         inviteShown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.withdraw ? "guild/invite/cancel" : "guild/invite/invite";
        // Role 1 may invite, so the outbox alone decides between the invitation button and the
        // withdrawal button.
        guild(1, c.invited);
        server->setReply(path, c.reply);
        ASSERT_NE(open(othersReply(false, false, false, 0, true)), nullptr);
        // Drops the request made while opening, so the count below covers the button's own.
        server->clearRequests();
        if (c.withdraw)
            layer->onClickedDisinviteButton(nullptr, 0);
        else
            layer->onClickedCommunityButton(nullptr, 0);
        press(layer, 1);
        ASSERT_TRUE(pumpUntil([&] { return count(path) == 1; }, 10s));
        for (const auto& [field, value] : c.sent)
            EXPECT_EQ(lastTo(path).paramValue(field).value_or("-"), value) << field;
        // The reply comes back on its own time: wait for the screen to show what it ends in.
        pumpUntil([&] { return !popupText(layer).empty() == c.said && shownButtons() == c.shown; }, 10s);
        // The wait above does not fail by itself; these two checks report whether the message or
        // the buttons were different.
        EXPECT_EQ(!popupText(layer).empty(), c.said) << popupText(layer);
        EXPECT_EQ(shownButtons(), c.shown);
        layer->removeFromParent();
        frames(1);
    }

    // A withdrawal with no invitation in the outbox sends nothing.
    guild(1, {});
    // Opened with an empty outbox, so there is no invitation ID that could be sent.
    ASSERT_NE(open(othersReply(false, false, false, 0, true)), nullptr);
    server->clearRequests();
    layer->onClickedDisinviteButton(nullptr, 0);
    press(layer, 1);
    // There is no event to wait for when nothing is sent, so a fixed number of frames stands for
    // the time a request would need.
    frames(30);
    EXPECT_EQ(count("guild/invite/cancel"), 0);
}

// Refusing a request asks first; only its second button declines, for the shown player, and the
// answer popup stays shut until the reply is handled.
TEST_F(OtherFavoritePrinceTest, RefusingARequestAsksFirstAndDeclinesTheShownPlayer) {
    // Holding the reply keeps the answer on its way for as long as the checks in between need.
    fixture::HeldReply answer(R"({"status":0})");
    server->setHandler("account/friend/notAgree", answer.handler());
    ASSERT_NE(open(othersReply(false, true, false, 0, true)), nullptr);
    server->clearRequests();
    layer->onClickedFriendAgreeButton(nullptr, 0);
    // In the answer popup button 0 refuses and button 1 accepts. Refusing opens a second popup on
    // the same screen, so the next press acts on that one.
    press(layer, 0);
    ASSERT_TRUE(pumpUntil([&] { return popupText(layer) == "Decline this friend request?"; }, 5s));
    // The first press has just led to the question; no refusal may have been sent yet.
    EXPECT_EQ(count("account/friend/notAgree"), 0);
    press(layer, 1);
    ASSERT_TRUE(pumpUntil([&] { return count("account/friend/notAgree") == 1; }, 10s));
    EXPECT_EQ(lastTo("account/friend/notAgree").paramValue("applyAccountId").value_or("-"), "100004");
    EXPECT_TRUE(testsupport::TestAccess::sendingOf(*layer));
    // The flag is up, so this click must open nothing. The frames after it give a wrongly opened
    // popup time to show.
    layer->onClickedFriendAgreeButton(nullptr, 0);
    frames(10);
    EXPECT_TRUE(popupText(layer).empty()) << "no answer popup while the answer is on its way";
    answer.release();
    ASSERT_TRUE(pumpUntil([&] { return popupText(layer) == "The request could not be declined."; }, 10s))
        << popupText(layer);
    // Refusing must not have gone through the accepting path at some point in this exchange.
    EXPECT_EQ(count("account/friend/agree"), 0);
    // Detaches the local reply object from the server, which outlives it.
    server->setHandler("account/friend/notAgree", nullptr);
}

} // namespace

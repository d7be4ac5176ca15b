// The raffle top against the fixture server: the entering actions as a table of top pages
// (nothing waiting, prizes waiting, out of the app, the raffle over), the prizes taken once
// with their counts kept within the item column, the result popups one after another with
// the double title for a second prize of one box part; an application sent once after its
// animation, the back key waiting for its answer; the winner form's address check.
#include "Classes/pelmora/Scene/event/raffle/RaffleTopLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/event/MDefaultTweetMessageDao.h"
#include "Classes/pelmora/data/event/TUserRafflePrizeStatusDao.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/RaffleEventTweetProcess.h"
#include "Classes/pelmora/parts/event/raffle/EventRaffleTweetPopup.h"
#include "Classes/pelmora/parts/event/raffle/RaffleParts.h"
#include "Classes/pelmora/parts/event/raffle/RafflePopups.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/events/Input.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// Builds a successful answer for entering the raffle, with one box part whose period runs from
// 2000 to 2036. The prizes go in as raw JSON, so they must be a complete array, "[]" for none.
// Other tests swap pieces of this text by exact search (the "twitterLoggedIn":false pair and the
// box part's "endDate" with the closing brackets after it), so a change of spelling or order here
// has to be repeated there.
std::string topReply(const std::string& prizes, int outOfApp = 0) {
    return R"({"status":0,"result":{"applyEndDate":"2036-01-01 00:00:00","showEndDate":"2036-01-02 00:00:00",)"
           R"("doubleChanceEnabled":1,"boxPartInfoList":[{"boxPartId":"7","startDate":"2000-01-01 00:00:00",)"
           R"("endDate":"2036-01-01 00:00:00"}],"unreceivedPrizeInfoList":)" +
           prizes + R"(,"receivedOutOfApp":)" + std::to_string(outOfApp) +
           R"(,"winnerFormUrl":"https://form.example/w?id={%accountID}","twitterLoggedIn":false}})";
}

// Both prizes belong to box part 7 and differ only in prizeId. That shared part is what makes the
// second result popup carry the double title.
const char* kTwoPrizes = R"([{"boxPartId":"7","prizeId":"1"},{"boxPartId":"7","prizeId":"2"}])";

// The count is a long long and is written as a bare JSON number, so a value beyond the range of
// int can be put on the wire too.
std::string receiveReply(int outOfApp, long long count) {
    const std::string prize =
        R"({"boxPartId":"7","outsideOfApp":1,"objectDtoList":[{"i":801,"o":2,"c":)" + std::to_string(count) +
        R"(}],"applyStartDate":"2026-01-01 00:00:00","applyEndDate":"2026-01-31 00:00:00"})";
    // The same prize object is listed twice, so a count of 3 adds up to 6 of item 801. The objects
    // carry no prizeId; the ids 1 and 2 appear only in the prize list of the top page.
    return R"({"status":0,"result":{"receiveEffectType":1,"receivedOutOfApp":)" + std::to_string(outOfApp) +
           R"(,"prizeObjectDtoList":[)" + prize + "," + prize + "]}}";
}

class RaffleTopLayerTest : public StartupRoadFixture {
protected:
    // The account id set here is the one the DAO lookups below use as their first key. A different
    // id would make them read another player's rows.
    void SetUp() override {
        StartupRoadFixture::SetUp();
        startServer("startup");
        PlatformUtils::set64AccoutId("100001");
        recordScreen(SCENE_TOP_PAGE);
    }
    // Enters the raffle and waits up to 10 seconds for a running scene that has the layer as a
    // child while the app is idle. Returns null when no layer appeared, so callers assert on it
    // first. The wait's own result is not checked: a layer found while the app never came to rest
    // is still returned. The scene owns the layer, and the pointer ends with it.
    RaffleTopLayer* open() {
        app->changeSceneExec(SceneBuildInfo(SCENE_RAFFLE_TOP, nullptr));
        RaffleTopLayer* layer = nullptr;
        pumpUntil(
            [&] {
                engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
                if (!scene) return false;
                for (engine::Node* child : scene->getChildren())
                    if ((layer = dynamic_cast<RaffleTopLayer*>(child))) break;
                return layer && idle();
            },
            10s);
        settle();
        return layer;
    }
    // Waits for the request queue to drain, then runs some frames so that what the answers set
    // off, such as a popup opening, can happen. A queue still busy after 5 seconds is no failure
    // here; the checks that follow show it.
    void settle(int n = 20) {
        pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 5s);
        frames(n);
    }
    // Counts the recorded requests whose path equals this one exactly. The table test clears the
    // record at the start of each case, so there the number is for that case alone.
    long sent(const char* path) const {
        const std::vector<std::string> paths = server->apiPaths();
        return std::count(paths.begin(), paths.end(), path);
    }
    // A node that is missing counts as not visible. An EXPECT_FALSE on it therefore holds both for
    // a hidden node and for one that was never made.
    bool visible(const char* name) const {
        engine::Node* node = named(name);
        return node && node->isVisible();
    }
};

// Each case enters the raffle anew with its own pair of replies. With prizes waiting, the receive
// request goes out during the entry itself, before any touch, and the touch then only moves from
// the overlay to the result popups.
TEST_F(RaffleTopLayerTest, TheEnteringActionsByTopPage) {
    struct Case {
        const char* name;
        std::string top;
        int receiveOutOfApp;
        long receives;
        bool prizeShown; // the overlay waits for a touch
        int results;     // result popups after the touch
        bool winning;
    } cases[] = {
        {"nothing waiting", topReply("[]"), 0, 0, false, 0, false},
        {"prizes waiting", topReply(kTwoPrizes), 0, 1, true, 2, false},
        {"won out of the app", topReply(kTwoPrizes, 1), 1, 1, true, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->clearRequests();
        // Both replies have to be in place before open(), because entering the screen asks for the
        // top page and then at once for the waiting prizes.
        server->setReply("raffle/top/enter", c.top);
        server->setReply("raffle/prize/receive", receiveReply(c.receiveOutOfApp, 3));
        RaffleTopLayer* layer = open();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(sent("raffle/prize/receive"), c.receives);
        EXPECT_EQ(visible("node_prize"), c.prizeShown);
        EXPECT_EQ(visible("node_base"), !c.prizeShown) << "nothing of the page before the prizes";
        if (c.prizeShown) {
            engine::input::tap(160, 284);
            frames(40); // the animation
            EXPECT_TRUE(visible("node_base"));
            int results = 0;
            std::vector<bool> doubles;
            // The bound of 5 lies above the two popups expected, so a surplus popup is counted and
            // fails the check below, while one that never closes cannot hang the test.
            for (int i = 0; i < 5; ++i) {
                // Looked up anew in each round, because the next result popup comes under the same
                // name once the previous one has closed.
                auto* result = dynamic_cast<RaffleResultPopup*>(layer->getChildByName("result-popup"));
                if (!result || !result->isOpen()) break;
                ++results;
                // Read before the OK press, while this popup is still the one on screen. The two
                // rounds should give false, then true.
                doubles.push_back(named("img_title_double") && named("img_title_double")->isVisible());
                frames(10);
                result->onClickedOkButton(nullptr, 32);
                frames(20);
            }
            EXPECT_EQ(results, c.results);
            EXPECT_EQ(doubles, (std::vector<bool>{false, true})) << "the second prize of one box part";
            // The winning popup follows the results only when the receive reply says the prize was
            // taken out of the app, which is the third case.
            EXPECT_EQ(layer->getChildByName("winning-popup") != nullptr, c.winning);
            // Prize 2 must be marked although the receive reply names no prize id, so this also
            // checks that the ids of the top page's list are carried over to the stored status.
            EXPECT_EQ(TUserRafflePrizeStatusDao::selectById(100001, 7, 2).rafflePrizeStatus, 2);
            EXPECT_EQ(TUserItemDao::selectById(100001, 801).num, 6) << "3 and 3, once";
        }
        // Going back to the top page ends this raffle layer, so the next case gets a new one that
        // sends its own entering requests.
        app->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        pumpUntil([&] { return idle(); }, 5s);
        // The item row outlives the scene. Left in place, its 6 would become 12 in the next case
        // and the check for 6 would fail.
        TUserItemDao::deleteEntity(TUserItemDao::selectById(100001, 801));
    }
}

// Status 85 on the entering request means there is no page to build: node_base stays hidden, and
// the popup's only way on is its button, which leads to the top page.
TEST_F(RaffleTopLayerTest, TheRaffleOverLeadsHome) {
    server->setReply("raffle/top/enter", R"({"status":85})");
    RaffleTopLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    PelmoraPopupBase* popup = layer->getCurrentPopup();
    ASSERT_TRUE(popup && popup->isOpen());
    EXPECT_EQ(popup->getTexts().front(), "This raffle has ended.");
    EXPECT_FALSE(visible("node_base"));
    frames(10);
    popup->pressButton(0);
    EXPECT_TRUE(reach(SCENE_TOP_PAGE));
}

// Follows one application from end to end: the button opens the apply popup, its press starts an
// animation, the request leaves only when that has run, and the answer opens the completion popup.
// The page's button changes its type last, when the completion is closed.
TEST_F(RaffleTopLayerTest, AnApplicationIsSentOnceAfterItsAnimation) {
    server->setReply("raffle/top/enter", topReply("[]"));
    server->setReply(
        "raffle/top/apply",
        R"({"status":0,"result":{"accountId":"100001","raffleBoxPartId":"7","raffleBoxPartStatus":0}})");
    RaffleTopLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    auto* button = dynamic_cast<RaffleApplyButton*>(named("ccb_btn_apply"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getButtonType(), 0);
    button->onClickedApplyButton(nullptr, 32);
    frames(15);
    auto* apply = dynamic_cast<RaffleApplyPopup*>(layer->getChildByName("apply-popup"));
    ASSERT_NE(apply, nullptr);
    apply->onClickedApplyButton(nullptr, 32);
    EXPECT_TRUE(apply->isRunnningAnim());
    layer->keyBackClicked(nullptr); // ignored while the animation runs
    // Still 0 right after the press, which shows that the request hangs on the end of the
    // animation and not on the press itself.
    EXPECT_EQ(sent("raffle/top/apply"), 0);
    frames(30);
    settle(30);
    EXPECT_EQ(sent("raffle/top/apply"), 1);
    // The top reply sets doubleChanceEnabled to 1, and the completion popup expected with it is
    // the one that offers the double chance, not the plain "comp-popup".
    EXPECT_NE(layer->getChildByName("comp-double-popup"), nullptr) << "double chance offered";
    EXPECT_EQ(button->getButtonType(), 0) << "until the completion closes";
    auto* done = dynamic_cast<RaffleApplyCompDoublePopup*>(layer->getChildByName("comp-double-popup"));
    ASSERT_NE(done, nullptr);
    done->onClickedLaterButton(nullptr, 32);
    frames(20);
    EXPECT_EQ(button->getButtonType(), 1);
    // The key pressed during the animation must leave no busy mark behind, or later back keys
    // would go unanswered.
    EXPECT_FALSE(testsupport::TestAccess::backKeyBusyOf(*layer));
}

// Covers the stretch after the animation, when the request is out and its answer has not been
// handled. The apply popup has to survive a back key there, since the answer is what replaces it
// with the completion.
TEST_F(RaffleTopLayerTest, TheBackKeyWaitsForTheEntrysAnswer) {
    server->setReply("raffle/top/enter", topReply("[]"));
    server->setReply(
        "raffle/top/apply",
        R"({"status":0,"result":{"accountId":"100001","raffleBoxPartId":"7","raffleBoxPartStatus":0}})");
    RaffleTopLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    auto* button = dynamic_cast<RaffleApplyButton*>(named("ccb_btn_apply"));
    ASSERT_NE(button, nullptr);
    button->onClickedApplyButton(nullptr, 32);
    frames(15);
    auto* apply = dynamic_cast<RaffleApplyPopup*>(layer->getChildByName("apply-popup"));
    ASSERT_NE(apply, nullptr);
    apply->onClickedApplyButton(nullptr, 32);
    // Steps one frame at a time to stop on the very frame where the entry goes out. A longer step
    // could run past the answer and miss the state under test. The limit of 120 frames ends the
    // loop if it never comes.
    for (int i = 0; i < 120 && !testsupport::TestAccess::applyingOf(*layer); ++i)
        frames(1);
    ASSERT_TRUE(testsupport::TestAccess::applyingOf(*layer)) << "the entry is on its way";
    // The back key now would close the popup the answer closes onto the completion.
    layer->keyBackClicked(nullptr);
    // Compares the pointer too, so a popup closed and opened again under the same name would not
    // pass.
    ASSERT_EQ(layer->getChildByName("apply-popup"), apply);
    EXPECT_TRUE(apply->isOpen());
    settle(30);
    EXPECT_FALSE(testsupport::TestAccess::applyingOf(*layer));
    EXPECT_EQ(sent("raffle/top/apply"), 1);
    EXPECT_NE(layer->getChildByName("comp-double-popup"), nullptr) << "the answer is shown";
    EXPECT_FALSE(testsupport::TestAccess::backKeyBusyOf(*layer));
}

// The share run takes the back key first: a key during its apply animation is taken and
// changes nothing, and the key still closes the completed popup afterwards, ending the run
// with its success.
TEST_F(RaffleTopLayerTest, TheBackKeyDuringTheSharesAnimationLeavesTheKeyForTheCompletion) {
    std::string top = topReply("[]");
    // 23 is the length of "twitterLoggedIn":false with its quotes and colon. If topReply no longer
    // holds that text, find returns npos and replace throws, so the test cannot run on unnoticed
    // with the player logged out.
    top.replace(top.find(R"("twitterLoggedIn":false)"), 23, R"("twitterLoggedIn":true)");
    server->setReply("raffle/top/enter", top);
    server->setReply("raffle/top/doubleChance", R"({"status":0,"result":{"raffleBoxPartId":"7"}})");
    // Stores a default message with id 1 before the screen opens, so the share has a text to
    // offer.
    MDefaultTweetMessage row;
    row.defaultMessageId = 1;
    row.message = "Join the raffle!";
    MDefaultTweetMessageDao::updateEntity(row);
    RaffleTopLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // Starts the share directly, without an application before it. The login flag set above is
    // what lets the tweet popup come up at this point.
    layer->openDoubleChanceSequence();
    frames(10);
    auto* tweet =
        dynamic_cast<EventRaffleTweetPopup*>(layer->getChildByName(RaffleEventTweetProcess::kTweetPopup));
    ASSERT_NE(tweet, nullptr);
    tweet->onClickedOkButton(nullptr, 32);
    // Makes sure the key below really falls into the apply animation; otherwise the test would
    // pass without touching the case it is about.
    ASSERT_TRUE(tweet->isApplyClosing());
    layer->keyBackClicked(nullptr);
    EXPECT_FALSE(testsupport::TestAccess::backKeyBusyOf(*layer));
    frames(40);
    settle();
    // One request shows that the key during the animation neither stopped the share nor started it
    // a second time.
    EXPECT_EQ(sent("raffle/top/doubleChance"), 1);
    frames(10);
    auto* done =
        dynamic_cast<PelmoraPopupBase*>(layer->getChildByName(RaffleEventTweetProcess::kCompletedPopup));
    ASSERT_NE(done, nullptr);
    ASSERT_TRUE(done->isOpen());
    layer->keyBackClicked(nullptr);
    frames(20);
    EXPECT_EQ(layer->getChildByName(RaffleEventTweetProcess::kCompletedPopup), nullptr)
        << "closed by the key";
    // The key was spent on the popup: it is gone, but the raffle is still the current screen.
    EXPECT_EQ(currentType(), SCENE_RAFFLE_TOP);
    EXPECT_FALSE(testsupport::TestAccess::backKeyBusyOf(*layer));
}

// The back key while a common popup closes: it only waits for that close and leaves the
// screen no earlier; once the popup has gone the key works again and leaves for home.
TEST_F(RaffleTopLayerTest, TheBackKeyDuringACommonPopupsCloseOnlyWaitsForIt) {
    server->setReply("raffle/top/enter", topReply("[]"));
    RaffleTopLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    layer->viewSingleButtonPopup("note", "OK", nullptr, "");
    // Waits for the fully open state, so that hidePopup starts a real closing and the next
    // assertion finds kClosing.
    ASSERT_TRUE(pumpUntil(
        [&] {
            return layer->getCurrentPopup() &&
                   layer->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
        },
        3s));
    layer->hidePopup(false);
    ASSERT_EQ(layer->getCurrentPopup()->getState(), PelmoraPopupBase::kClosing);
    layer->keyBackClicked(nullptr);
    // Here the key does leave the busy mark set, unlike in the tests above, because it is waiting
    // for a close that is under way. The mark has to fall once the popup is gone, or the key
    // further down could not leave the screen.
    EXPECT_TRUE(testsupport::TestAccess::backKeyBusyOf(*layer));
    ASSERT_TRUE(pumpUntil([&] { return layer->getCurrentPopup() == nullptr; }, 3s));
    frames(2);
    EXPECT_FALSE(testsupport::TestAccess::backKeyBusyOf(*layer));
    EXPECT_EQ(currentType(), SCENE_RAFFLE_TOP);
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(reach(SCENE_TOP_PAGE));
}

// A refusal is no answer to build on: a refused top page shows no page, a refused receive
// takes no prize and shows none; each shows the error popup.
TEST_F(RaffleTopLayerTest, RefusedEnteringRepliesShowTheErrorAndTakeNothing) {
    struct Case {
        const char* name;
        std::string top;
        std::string receive;
    } cases[] = {
        {"top refused", R"({"status":61})", receiveReply(0, 3)},
        {"receive refused", topReply(kTwoPrizes), R"({"status":61})"},
        // The raffle's "over" on a receipt: its rows are not the player's.
        {"receive refused as over", topReply(kTwoPrizes),
         R"({"status":85,"result":{"updateList":[{"userCardId":"777","cardId":"5"}],)"
         R"("prizeObjectDtoList":[{"boxPartId":"7","outsideOfApp":1,"objectDtoList":[{"o":2,"i":801,"c":3}]}]}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the first case the receive reply is a good one, so a layer that went on after the
        // refused top page would take prizes and be caught by the checks below.
        server->setReply("raffle/top/enter", c.top);
        server->setReply("raffle/prize/receive", c.receive);
        RaffleTopLayer* layer = open();
        ASSERT_NE(layer, nullptr);
        PelmoraPopupBase* popup = layer->getCurrentPopup();
        EXPECT_TRUE(popup && popup->isOpen()) << "the error is shown";
        EXPECT_FALSE(visible("node_prize"));
        EXPECT_NE(TUserRafflePrizeStatusDao::selectById(100001, 7, 2).rafflePrizeStatus, 2);
        // The third case's refused reply does carry 3 of item 801, so a 0 here means its list was
        // not booked.
        EXPECT_EQ(TUserItemDao::selectById(100001, 801).num, 0);
        // Card 777 appears only in the updateList of the reply with status 85. Finding it stored
        // would mean that the rows of a refused reply had been written.
        EXPECT_FALSE(TUserCardDao::isById(777));
        app->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        pumpUntil([&] { return idle(); }, 5s);
    }
}

// A refused entry (other than the closed period) is not an entry: no completion, the error
// popup over the apply popup, and the entry may be tried again.
TEST_F(RaffleTopLayerTest, ARefusedEntryShowsTheErrorAndNoCompletion) {
    server->setReply("raffle/top/enter", topReply("[]"));
    server->setReply("raffle/top/apply", R"({"status":61})");
    RaffleTopLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    auto* button = dynamic_cast<RaffleApplyButton*>(named("ccb_btn_apply"));
    ASSERT_NE(button, nullptr);
    button->onClickedApplyButton(nullptr, 32);
    frames(15);
    auto* apply = dynamic_cast<RaffleApplyPopup*>(layer->getChildByName("apply-popup"));
    ASSERT_NE(apply, nullptr);
    apply->onClickedApplyButton(nullptr, 32);
    frames(30);
    settle(30);
    EXPECT_EQ(sent("raffle/top/apply"), 1);
    // The entry's mark has to be cleared on a refusal as well, since while it is set the back key
    // waits and the entry could not be tried again.
    EXPECT_FALSE(testsupport::TestAccess::applyingOf(*layer));
    EXPECT_EQ(layer->getChildByName("comp-double-popup"), nullptr);
    EXPECT_EQ(layer->getChildByName("comp-popup"), nullptr);
    PelmoraPopupBase* error = layer->getCurrentPopup();
    EXPECT_TRUE(error && error->isOpen()) << "the refusal is shown";
    EXPECT_EQ(layer->getChildByName("apply-popup"), apply) << "still there to try again";
    EXPECT_EQ(button->getButtonType(), 0);
}

// The sum has to be formed in more than 32 bits and then held within int. INT_MAX - 1 plus 5 ends
// at INT_MAX, and 5000000000 cut down to 32 bits first would give 705032704 instead of INT_MAX.
// Zero is no lower limit: 10 and -20 give -10.
TEST(RaffleTopLayerRules, PrizeCountsStayWithinTheItemColumn) {
    struct Case {
        int num;
        long long count;
        int expected;
    } cases[] = {{3, 3, 6},
                 {INT_MAX - 1, 5, INT_MAX},
                 {0, 5000000000LL, INT_MAX},
                 {10, -20, -10},
                 {INT_MIN + 1, -5, INT_MIN}};
    for (const Case& c : cases)
        EXPECT_EQ(testsupport::TestAccess::addedCountOf<RaffleTopLayer>(c.num, c.count), c.expected)
            << c.count;
}

// The placeholder {%accountID} is replaced by the account id, and the scheme is matched without
// regard to case while the address keeps its own spelling. An empty result stands for an address
// that is not opened.
TEST(RaffleTopLayerRules, TheWinnerFormOpensOnlyAWebAddress) {
    PlatformUtils::set64AccoutId("100001");
    struct Case {
        const char* url;
        const char* opened;
    } cases[] = {
        {"https://form.example/w?id={%accountID}", "https://form.example/w?id=100001"},
        {"HTTP://other.example/f", "HTTP://other.example/f"},
        {"", ""},
        {"javascript:alert(1)", ""},
        {"file:///data/x", ""},
        {"intent://x", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testsupport::TestAccess::winnerFormAddressOf<RaffleTopLayer>(c.url), c.opened) << c.url;
    // A plain TEST has no fixture to tidy up after it, so the account id set above is reset here
    // before other tests run.
    PlatformUtils::resetForTests();
}

// Out of the apply period: a press with no box part in its period, or an apply answered with
// 85, tells "00491" and its OK leads home.
class RaffleOutOfPeriodTest : public RaffleTopLayerTest {
protected:
    // Presses apply and expects the message and the way home, with `applies` requests sent on the
    // way. An ASSERT that fails in here ends only this function, so the tests do nothing after
    // calling it.
    void run(bool pastPart, const char* applyReply, long applies) {
        std::string top = topReply("[]");
        if (pastPart) {
            // The opening quote keeps the search away from applyEndDate and showEndDate. Only the
            // box part's period ends in 2001, and the raffle as a whole stays open.
            const std::string from = R"("endDate":"2036-01-01 00:00:00"}])";
            top.replace(top.find(from), from.size(), R"("endDate":"2001-01-01 00:00:00"}])");
        }
        server->setReply("raffle/top/enter", top);
        server->setReply("raffle/top/apply", applyReply);
        RaffleTopLayer* layer = open();
        ASSERT_NE(layer, nullptr);
        auto* button = dynamic_cast<RaffleApplyButton*>(named("ccb_btn_apply"));
        ASSERT_NE(button, nullptr);
        button->onClickedApplyButton(nullptr, 32);
        frames(15);
        // With no box part in its period the press opens no apply popup, so this step is skipped.
        // The request count below tells the two ways apart: 0 without the popup, 1 with it.
        if (auto* apply = dynamic_cast<RaffleApplyPopup*>(layer->getChildByName("apply-popup"))) {
            apply->onClickedApplyButton(nullptr, 32);
            frames(30);
            settle(30);
        }
        EXPECT_EQ(sent("raffle/top/apply"), applies);
        PelmoraPopupBase* popup = nullptr;
        // The predicate assigns the popup as well as testing it, so after the wait the pointer is
        // the open one.
        ASSERT_TRUE(pumpUntil([&] { return (popup = layer->getCurrentPopup()) && popup->isOpen(); }, 5s));
        EXPECT_EQ(popup->getTexts().front(), CCINIParserManager::getInstance()->getCNLang("00491"));
        frames(10);
        popup->pressButton(0);
        EXPECT_TRUE(reach(SCENE_TOP_PAGE));
    }
};

TEST_F(RaffleOutOfPeriodTest, APressWithNoBoxPartInItsPeriod) {
    // The apply reply would be a success, so the message can come only from the check made at the
    // press, before anything is sent.
    run(true, R"({"status":0,"result":{}})", 0);
}

TEST_F(RaffleOutOfPeriodTest, AnApplyAnsweredWith85) {
    // The box part is in its period here, so the request does go out, and the 85 in its answer
    // brings the same message.
    run(false, R"({"status":85})", 1);
}

} // namespace

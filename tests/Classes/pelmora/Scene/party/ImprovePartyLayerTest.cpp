// The welcome party list against the fixture server: the tab it opens on, the refused
// list, the filter with celebrations, one celebration at a time, the refusal that leads
// home, code 76, an error that frees the celebration once its popup closes, the bulk reply
// with ids not on the screen and a missing parameter.
#include "Classes/pelmora/Scene/party/ImprovePartyLayer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "Classes/pelmora/Config/ConfigPartyDispList.h"
#include "Classes/pelmora/Config/ConfigPartyRequests.h"
#include "Classes/pelmora/Scene/party/ImprovePartyLayerParameter.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/party/ImprovePartyCelebrationPopups.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// The player's own account id. SetUp saves an account under it with 100 coins, and rows from
// `party` carry another account id, the host's.
constexpr std::int64_t kMe = 100001;

// Builds one row of the list reply. `partyNewFlg` is left out rather than sent as false, so rows
// that aren't new also exercise the missing key. `celebrations` is pasted in as raw JSON text,
// which lets a test send a number such as 1e308 that no integer parameter could carry.
std::string party(long long id, int type, long long minutes, int joinType, bool isNew,
                  const std::string& celebrations = "1") {
    return R"({"accountId":"100004","welcomePartyId":")" + std::to_string(id) +
           R"(","cardId":"46","remainTime":)" + std::to_string(minutes) +
           R"(,"nickname":"Host","partyMessage":"Welcome",)" + (isNew ? R"("partyNewFlg":true,)" : "") +
           R"("joinNum":0,"celebrationNum":)" + celebrations + R"(,"partyType":)" + std::to_string(type) +
           R"(,"joinType":)" + std::to_string(joinType) + "}";
}

// `parties` is zero or more rows already joined by commas. `coins` is the payout that comes with
// the list: the screen adds it to the saved balance, so 20 turns the starting 100 into 120. A
// status other than 0 still carries the full result, which lets a test show that a refused reply's
// result goes unused.
std::string listReply(int coins, const std::string& parties, int status = 0) {
    return R"({"status":)" + std::to_string(status) +
           R"(,"result":{"welcomePartyGetFriendCoinDto":{"totalFriendCoin":)" + std::to_string(coins) +
           R"(,"unpaidCommentCount":1,"unpaidCelebrationCount":2},"welcomePartyDtoList":[)" + parties + "]}}";
}

// Own 9001 (new), invited 9003 (over) and 9002 and 9004 (open, 9002 new).
std::string road(int coins) {
    // The reply order of the invited rows (9003, 9002, 9004) differs on purpose from the order the
    // list shows (9004, 9003, 9002), so a test comparing ids also checks the sorting.
    return listReply(coins, party(9001, 0, 60, 0, true) + "," + party(9003, 1, -1, 0, false) + "," +
                                party(9002, 1, 90, 0, true) + "," + party(9004, 1, 30, 0, false));
}

// Each test sets the server's replies, opens the screen with `open`, drives it through its button
// and key handlers, then waits for the request and some frames before checking. Results are read
// from three places: the saved account (`coins`), the rows on show (`shownInvited`) and the
// screen's own full list (`invited`). A reply must be set before the step that sends its request.
class ImprovePartyLayerTest : public screenrecord::RecordedScreenTest<ImprovePartyDetailLayerParameter> {
protected:
    void SetUp() override {
        // The base comes first because the lines below already use its server.
        RecordedScreenTest::SetUp();
        TAccount a;
        a.accountId = kMe;
        // The baseline for every coin check: 105 after one celebration, 108 after a bulk one, 120
        // after a payout of 20.
        a.freeGachaPoint = 100;
        TAccountDao::updateEntity(a);
        // Defaults that suit most tests. A test that needs another reply sets the same path again
        // before it opens the screen or celebrates.
        server->setReply("party/disp/listAll", road(0));
        server->setReply("party/disp/celebrate", R"({"status":0,"result":{"rewardCoinAmount":5}})");
    }
    void TearDown() override {
        // The screen leaves the scene before the base tears down what it runs on. Tests that
        // remove it themselves set `layer` to null, so it isn't removed a second time here.
        if (layer) layer->removeFromParent();
        layer = nullptr;
        RecordedScreenTest::TearDown();
    }
    // Loads the screen, hands it its parameter before it enters the scene, and lets the list
    // request and its reply finish. The screen writes its filter, tab and scroll back into `p`, so
    // `p` must outlive it. A null `p` is a valid case. Each call overwrites `layer`, so a loop
    // removes the previous screen first.
    ImprovePartyLayer* open(ImprovePartyLayerParameter* p) {
        layer = dynamic_cast<ImprovePartyLayer*>(PartsBase::loadUI(ImprovePartyLayer::kLayout));
        if (!layer) return nullptr;
        layer->setSceneParameter(p);
        addToScene(layer);
        waitIdle();
        frames(10);
        return layer;
    }
    // Opens the screen under the not-yet filter and celebrates every open row at once (the reply
    // names both); `beforeTheTap` runs just before it. False when the screen did not open on
    // that filter.
    bool celebrateEveryOpenRowUnderNotYet(const std::function<void()>& beforeTheTap = nullptr) {
        // The helper reports failure through its return value because gtest's ASSERT macros need a
        // function returning void; callers wrap it in ASSERT_TRUE.
        server->setReply("party/disp/celebrateall",
                         R"({"status":0,"result":{"rewardCoinAmount":8,"partyId":[9002,9004]}})");
        if (!open(&notYetParameter)) return false;
        // One tap moves the filter from all to not-yet.
        layer->onClickedSortButton(nullptr, 32);
        if (layer->getDispType() != PARTY_DISP_NOT_YET) return false;
        // Runs after the screen and its list have loaded, so whatever the callback changes affects
        // only what the bulk celebration loads later.
        if (beforeTheTap) beforeTheTap();
        layer->onClickedAllInvite(nullptr, 32);
        waitIdle();
        frames(15);
        return true;
    }
    // Reads the saved account, so the tests check what was stored, not what a label shows.
    static int coins() { return TMyAccountDao::selectMyTAccount().freeGachaPoint; }
    std::vector<std::int64_t> shownInvited() {
        std::vector<std::int64_t> ids;
        // With no list view the result is empty too, so a test that must tell a missing list from
        // an empty one asks `getListView` itself.
        if (auto* list = layer->getListView(1))
            for (const WelcomePartyDto& row : list->getRows())
                ids.push_back(row.welcomePartyId);
        return ids;
    }
    // Looks in the screen's full set of invited parties, not the filtered rows, so a party can
    // still be checked after a celebration has taken it off the not-yet list. An unknown id gives
    // a default row, which is why the limits test first checks that the id came back.
    const WelcomePartyDto& invited(std::int64_t id) {
        for (const WelcomePartyDto& row : testsupport::TestAccess::invitePartiesOf(*layer))
            if (row.welcomePartyId == id) return row;
        static WelcomePartyDto none;
        return none;
    }
    bool visible(const char* name) {
        engine::Node* n = testsupport::findNamed(layer, name);
        // False for a hidden node and also for a name that isn't found.
        return n && n->isVisible();
    }
    ImprovePartyLayer* layer = nullptr;
    // A member, not a local of `celebrateEveryOpenRowUnderNotYet`: the screen goes on using its
    // parameter after that helper returns.
    ImprovePartyLayerParameter notYetParameter{false, 1, 0, 0};
};

TEST_F(ImprovePartyLayerTest, OpensOnTheTabTheReplyCallsFor) {
    // The order of precedence: a new own party wins over a new invitation, an invitation alone
    // picks the invited tab (1), and with nothing new the host tab (0) is the default.
    struct Case {
        const char* name;
        std::string reply;
        int tab;
    } cases[] = {
        {"coins to receive", road(20), 0},
        {"new invitations, no new own party", listReply(0, party(2, 1, 9, 0, true)), 1},
        {"a new own party", listReply(0, party(2, 1, 9, 0, true) + "," + party(3, 0, 9, 0, true)), 0},
        {"nothing new", listReply(0, party(2, 1, 9, 0, false)), 0},
    };
    for (const Case& c : cases) {
        server->setReply("party/disp/listAll", c.reply);
        // A tab of 2 leaves the choice to the reply; 0 or 1 would fix it.
        ImprovePartyLayerParameter p(false, 2, 0, 0);
        ASSERT_NE(open(&p), nullptr) << c.name;
        EXPECT_EQ(layer->getTabType(), c.tab) << c.name;
        EXPECT_EQ(p.playVoice, false) << c.name;
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

TEST_F(ImprovePartyLayerTest, ListRowsBadgesAndThePayoutPopup) {
    server->setReply("party/disp/listAll", road(20));
    ImprovePartyLayerParameter p(true, 1, 0, 0);
    ASSERT_NE(open(&p), nullptr);
    // 100 saved plus the 20 paid out with the list.
    EXPECT_EQ(coins(), 120);
    // All three invited rows show, including 9003 whose time is up, in descending order of id.
    EXPECT_EQ(shownInvited(), (std::vector<std::int64_t>{9004, 9003, 9002}));
    EXPECT_TRUE(visible("_invitedBadgeNode"));
    EXPECT_TRUE(visible("_hostBadgeNode"));
    auto* popup = dynamic_cast<ImprovePartyReceiveCelebrationPopup*>(
        layer->getChildByName(ImprovePartyLayer::kReceivePopupName));
    ASSERT_NE(popup, nullptr);
    // The back key confirms the payout first.
    layer->keyBackClicked(nullptr);
    frames(15);
    EXPECT_EQ(layer->getChildByName(ImprovePartyLayer::kReceivePopupName), nullptr);
}

TEST_F(ImprovePartyLayerTest, ARefusedListIsAnErrorNotAnEmptyList) {
    // The refused reply still carries 20 coins and an open row, so any use of its result would
    // show up as 120 coins or as a list.
    server->setReply("party/disp/listAll", listReply(20, party(9002, 1, 90, 0, true), 11));
    ImprovePartyLayerParameter p(true, 2, 0, 0);
    ASSERT_NE(open(&p), nullptr);
    EXPECT_EQ(coins(), 100);
    // Asks for the view itself, since `shownInvited` would be empty for an empty list as well.
    EXPECT_EQ(layer->getListView(1), nullptr);
    ASSERT_NE(layer->getCurrentPopup(), nullptr); // the base's error popup
    EXPECT_EQ(layer->getChildByName(ImprovePartyLayer::kReceivePopupName), nullptr);
}

TEST_F(ImprovePartyLayerTest, WithoutAParameterItOpensAsHomeOpensIt) {
    ASSERT_NE(open(nullptr), nullptr);
    EXPECT_EQ(count("party/disp/listAll"), 1);
    EXPECT_EQ(layer->getTabType(), 0); // chosen from the reply: a new own party
    ASSERT_NE(layer->getListView(0), nullptr);
}

TEST_F(ImprovePartyLayerTest, FilterWithCelebrations) {
    ImprovePartyLayerParameter p(false, 1, 0, 0);
    ASSERT_NE(open(&p), nullptr);
    layer->onClickedSortButton(nullptr, 32);
    EXPECT_EQ(layer->getDispType(), PARTY_DISP_NOT_YET);
    EXPECT_EQ(p.dispType, 1);
    // 9003 drops out because its remaining time is -1.
    EXPECT_EQ(shownInvited(), (std::vector<std::int64_t>{9004, 9002}));

    layer->requestCelebrateApi(invited(9002));
    // Only one celebration may be under way. The count of 1 and the body naming 9002 below show
    // that this call sent nothing.
    layer->requestCelebrateApi(invited(9004)); // while the first is on its way: ignored
    waitIdle();
    frames(5);
    EXPECT_EQ(count("party/disp/celebrate"), 1);
    EXPECT_EQ(lastBody(), R"({"welcomePartyId":9002})");
    EXPECT_EQ(coins(), 105);
    // The row is updated in place: joined, with its celebration count up from 1 to 2. That takes
    // it out of the not-yet filter at once, while the popup is still open.
    EXPECT_EQ(invited(9002).joinType, 1);
    EXPECT_EQ(invited(9002).celebrationNum, 2);
    EXPECT_EQ(shownInvited(), (std::vector<std::int64_t>{9004}));
    ASSERT_NE(layer->getChildByName("pelmora-popup-ImprovePartyReturnCelebrationPopup"), nullptr);
    // The invited-new count drops by one per celebration: 1 new, now none.
    EXPECT_EQ(testsupport::TestAccess::dispListRequestOf(*layer)->getInviteNewPartyCount(), 0);
    EXPECT_FALSE(visible("_invitedBadgeNode"));
    layer->keyBackClicked(nullptr); // cancels the return popup, no detail
    frames(15);
    EXPECT_EQ(layer->getChildByName("pelmora-popup-ImprovePartyReturnCelebrationPopup"), nullptr);

    layer->requestCelebrateApi(invited(9004));
    waitIdle();
    frames(5);
    EXPECT_EQ(count("party/disp/celebrate"), 2);
    EXPECT_TRUE(visible("_emptyInviteNotYetPartyNode")); // the last open row is gone
    // 9004 was never new, yet its celebration lowers the count too: 1, 0, then -1. The badge
    // therefore has to stay hidden below zero as well as at zero.
    EXPECT_EQ(testsupport::TestAccess::dispListRequestOf(*layer)->getInviteNewPartyCount(), -1);
    EXPECT_FALSE(visible("_invitedBadgeNode"));

    // The second tap moves on from not-yet to joined. Both celebrated rows are there, and the
    // notice of the previous filter must go.
    layer->onClickedSortButton(nullptr, 32);
    EXPECT_EQ(layer->getDispType(), PARTY_DISP_JOINED);
    EXPECT_EQ(shownInvited(), (std::vector<std::int64_t>{9004, 9002}));
    EXPECT_FALSE(visible("_emptyInviteNotYetPartyNode"));
}

// A party id past 2^53 goes out with all its digits, and a celebration count at either
// end of what the list may say stays a count.
TEST_F(ImprovePartyLayerTest, CelebrationsAtTheLimitsOfTheirNumbers) {
    // The first id is 2^53 + 1, which a double would round to 9007199254740992 and so name another
    // party. The counts are brought into the range 0 to 2147483647 before one is added: the top
    // value stays put instead of overflowing, and -1e308 becomes 0 and then 1.
    struct Case {
        const char* name;
        long long id;
        const char* celebrations;
        int after;
    } cases[] = {
        {"an id past 2^53", 9007199254740993LL, "1", 2},
        {"a 19-digit id", 1234567890123456789LL, "1", 2},
        {"a count at its limit", 9002, "2147483647", 2147483647},
        {"a count past its limit", 9002, "1e308", 2147483647},
        {"a count below 0", 9002, "-1e308", 1},
    };
    for (const Case& c : cases) {
        server->setReply("party/disp/listAll", listReply(0, party(c.id, 1, 90, 0, false, c.celebrations)));
        ImprovePartyLayerParameter p(false, 1, 0, 0);
        ASSERT_NE(open(&p), nullptr) << c.name;
        // Checks the id as parsed from the list, so a failure further down points at the sending
        // side.
        ASSERT_EQ(invited(c.id).welcomePartyId, c.id) << c.name;
        layer->requestCelebrateApi(invited(c.id));
        waitIdle();
        frames(5);
        // The text as sent: the recorded tree would hold the number as a double.
        const auto requests = server->requests();
        ASSERT_FALSE(requests.empty()) << c.name;
        const std::string sent = "\"welcomePartyId\":" + std::to_string(c.id);
        const std::size_t at = requests.back().paramText.find(sent);
        ASSERT_NE(at, std::string::npos) << c.name << requests.back().paramText;
        // The character after the match must not be a digit; otherwise a search for 9002 would
        // also accept 90021. At the very end of the text the index yields the terminating null
        // character, which passes.
        EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(requests.back().paramText[at + sent.size()])))
            << c.name;
        EXPECT_EQ(invited(c.id).joinType, 1) << c.name;
        EXPECT_EQ(invited(c.id).celebrationNum, c.after) << c.name;
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

TEST_F(ImprovePartyLayerTest, CelebrationRepliesThatChangeNothing) {
    // Both replies carry a reward of 5, so an unchanged balance of 100 shows that the status is
    // what decides. `home` also says whether a popup is expected: 76 shows none.
    struct Case {
        const char* name;
        const char* reply;
        bool home;
    } cases[] = {
        {"accepted silently", R"({"status":76,"result":{"rewardCoinAmount":5}})", false},
        {"refused", R"({"status":11,"errorCode":3,"result":{"rewardCoinAmount":5}})", true},
    };
    for (const Case& c : cases) {
        server->setReply("party/disp/celebrate", c.reply);
        ImprovePartyLayerParameter p(false, 1, 0, 0);
        ASSERT_NE(open(&p), nullptr) << c.name;
        layer->requestCelebrateApi(invited(9002));
        waitIdle();
        frames(15);
        EXPECT_EQ(coins(), 100) << c.name;
        EXPECT_EQ(invited(9002).joinType, 0) << c.name;
        EXPECT_EQ(layer->getChildByName("pelmora-popup-ImprovePartyReturnCelebrationPopup"), nullptr)
            << c.name;
        EXPECT_EQ(layer->getCurrentPopup() != nullptr, c.home) << c.name;
        if (c.home) {
            EXPECT_EQ(layer->getCurrentPopup()->getName(), "outdate_party");
            manager->types.clear();
            layer->keyBackClicked(nullptr); // the back key answers the popup, which goes home at once
            frames(30);
            // Answering the refusal also releases the hold that blocks further celebrations.
            EXPECT_FALSE(testsupport::TestAccess::celebratingOf(*layer));
        }
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// A celebration that met an error: once its error popup is closed without a retry, the
// loading layer is gone and a celebration can be sent again.
TEST_F(ImprovePartyLayerTest, ACelebrationThatMetAnErrorMaySendAgainOnceItsErrorCloses) {
    server->setReply("party/disp/celebrate",
                     R"({"status":2,"result":{"errorCode":10,"errorMsg":"busy","closeAble":true}})");
    ImprovePartyLayerParameter p(false, 1, 0, 0);
    ASSERT_NE(open(&p), nullptr);
    layer->requestCelebrateApi(invited(9002));
    // Waits for the popup to be fully open, not just present, before its button is pressed.
    ASSERT_TRUE(pumpUntil(
        [&] {
            return layer->getCurrentPopup() &&
                   layer->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
        },
        5s));
    EXPECT_TRUE(testsupport::TestAccess::celebratingOf(*layer))
        << "held while its error popup may send it again";
    // The button is found by its label, so the test doesn't depend on where Close stands among the
    // popup's buttons.
    const std::vector<std::string> labels = layer->getCurrentPopup()->getButtonLabels();
    const auto closeAt = std::find(labels.begin(), labels.end(), "Close");
    ASSERT_NE(closeAt, labels.end());
    layer->getCurrentPopup()->pressButton(static_cast<std::size_t>(closeAt - labels.begin()));
    frames(20);
    EXPECT_FALSE(testsupport::TestAccess::celebratingOf(*layer));
    EXPECT_EQ(invited(9002).joinType, 0);
    EXPECT_EQ(coins(), 100);

    // A second request must really go out: had the hold stayed, the count would remain at 1 and
    // the row would stay open.
    server->setReply("party/disp/celebrate", R"({"status":0,"result":{"rewardCoinAmount":5}})");
    layer->requestCelebrateApi(invited(9002));
    waitIdle();
    frames(5);
    EXPECT_EQ(count("party/disp/celebrate"), 2);
    EXPECT_EQ(invited(9002).joinType, 1);
    EXPECT_EQ(coins(), 105);
}

TEST_F(ImprovePartyLayerTest, BulkCelebrationCountsOnlyItsOwnRows) {
    // 7777 is not on the screen. The reward of 8 is credited whole, but only 9002 is marked joined
    // and the new count falls by one, not two.
    server->setReply("party/disp/celebrateall",
                     R"({"status":0,"result":{"rewardCoinAmount":8,"partyId":[9002,7777]}})");
    ImprovePartyLayerParameter p(false, 1, 0, 0);
    ASSERT_NE(open(&p), nullptr);
    layer->onClickedAllInvite(nullptr, 32);
    waitIdle();
    frames(5);
    EXPECT_EQ(count("party/disp/celebrateall"), 1);
    // The request names no parties; the ids in the reply decide which rows change, so 9004 stays
    // open although it could have been celebrated.
    EXPECT_EQ(lastBody(), "{}");
    EXPECT_EQ(coins(), 108);
    EXPECT_EQ(invited(9002).joinType, 1);
    EXPECT_EQ(invited(9004).joinType, 0);
    EXPECT_EQ(testsupport::TestAccess::dispListRequestOf(*layer)->getInviteNewPartyCount(), 0);
    auto* popup = dynamic_cast<ImprovePartyReturnCelebrationPopup*>(
        layer->getChildByName("pelmora-popup-ImprovePartyReturnCelebrationPopup"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getIsCelebrateAll());
}

// The bulk celebration's replies that change nothing: 76 is accepted silently; a refusal says
// so in its own popup, whose button goes home.
TEST_F(ImprovePartyLayerTest, BulkCelebrationRepliesThatChangeNothing) {
    struct Case {
        const char* name;
        const char* reply;
        bool home;
    } cases[] = {
        {"accepted silently", R"({"status":76,"result":{"rewardCoinAmount":8,"partyId":[9002]}})", false},
        {"refused", R"({"status":11,"errorCode":3,"result":{"rewardCoinAmount":8,"partyId":[9002]}})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->setReply("party/disp/celebrateall", c.reply);
        ImprovePartyLayerParameter p(false, 1, 0, 0);
        ASSERT_NE(open(&p), nullptr);
        layer->onClickedAllInvite(nullptr, 32);
        waitIdle();
        frames(15);
        EXPECT_EQ(count("party/disp/celebrateall"), 1);
        EXPECT_EQ(coins(), 100);
        EXPECT_EQ(invited(9002).joinType, 0);
        EXPECT_EQ(layer->getChildByName("pelmora-popup-ImprovePartyReturnCelebrationPopup"), nullptr);
        // An assertion that stops the test, because the block below dereferences the popup.
        ASSERT_EQ(layer->getCurrentPopup() != nullptr, c.home);
        if (c.home) {
            EXPECT_EQ(layer->getCurrentPopup()->getName(), "outdate_party");
            // Cleared so that the comparison below sees only the scene change made by this button.
            manager->types.clear();
            layer->getCurrentPopup()->pressButton(0);
            frames(30);
            EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
        }
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
        // The request count is checked to be 1 in each round, so the earlier round's requests must
        // go.
        server->clearRequests();
    }
}

// Under the not-yet filter a bulk celebration of every open row leaves none: the tab shows
// its notice once the popup closes, not a blank list.
TEST_F(ImprovePartyLayerTest, ABulkCelebrationOfEveryOpenRowShowsTheNoticeOnClose) {
    ASSERT_TRUE(celebrateEveryOpenRowUnderNotYet());
    EXPECT_TRUE(shownInvited().empty());
    // The rows are already gone here, but the notice has to wait until the popup is cancelled.
    auto* popup = dynamic_cast<ImprovePartyReturnCelebrationPopup*>(
        layer->getChildByName("pelmora-popup-ImprovePartyReturnCelebrationPopup"));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(visible("_emptyInviteNotYetPartyNode")) << "not before the popup closes";
    popup->invokeCancelButton();
    frames(15);
    EXPECT_TRUE(visible("_emptyInviteNotYetPartyNode"));
    // The general empty notice would be wrong: the tab does have parties, just none left under
    // this filter.
    EXPECT_FALSE(visible("_emptyInvitePartyNode"));
}

// The same with a return popup that cannot be read: the list and its notice come at once.
TEST_F(ImprovePartyLayerTest, ABulkCelebrationWithoutItsPopupShowsTheListAtOnce) {
    testsupport::TempDir dir("party-popup");
    // An unreadable file under the popup's own layout name. Its folder goes to the front of the
    // search paths, so it is found before the real layout.
    dir.write(std::string(ImprovePartyReturnCelebrationPopup::kLayout) + ".ccbi", "damaged");
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string> paths = files->getSearchPaths();
    const bool celebrated =
        celebrateEveryOpenRowUnderNotYet([&] { files->addSearchPath(dir.path() + "/", true); });
    // Restored before the assertion, so a failure here doesn't leave the damaged layout in the
    // path for later tests.
    files->setSearchPaths(paths);
    ASSERT_TRUE(celebrated);
    EXPECT_EQ(layer->getChildByName("pelmora-popup-ImprovePartyReturnCelebrationPopup"), nullptr);
    EXPECT_EQ(coins(), 108);
    EXPECT_TRUE(shownInvited().empty());
    EXPECT_TRUE(visible("_emptyInviteNotYetPartyNode"));
    EXPECT_FALSE(visible("_emptyInvitePartyNode"));
}

TEST_F(ImprovePartyLayerTest, NothingToCelebrateSendsNothing) {
    // Three ways a row isn't open: time below zero, time exactly 0, and already joined with time
    // left. With no open row the tap shows a notice instead of sending a request.
    server->setReply("party/disp/listAll",
                     listReply(0, party(9003, 1, -1, 0, false) + "," + party(9005, 1, 0, 0, false) + "," +
                                      party(9006, 1, 60, 1, false)));
    ImprovePartyLayerParameter p(false, 1, 0, 0);
    ASSERT_NE(open(&p), nullptr);
    layer->onClickedAllInvite(nullptr, 32);
    frames(5);
    EXPECT_EQ(count("party/disp/celebrateall"), 0);
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_EQ(layer->getCurrentPopup()->getName(), "onClickedAllInvite");
}

// The back key with a one-button popup open closes the popup and stays; the next one leaves.
TEST_F(ImprovePartyLayerTest, TheBackKeyClosesAnOpenPopupBeforeGoingBack) {
    server->setReply("party/disp/listAll", listReply(0, party(9003, 1, -1, 0, false)));
    ImprovePartyLayerParameter p(false, 1, 0, 0);
    ASSERT_NE(open(&p), nullptr);
    frames(30);                             // the caption has come in
    layer->onClickedAllInvite(nullptr, 32); // nothing open: the one-button notice
    ASSERT_TRUE(pumpUntil(
        [&] {
            return layer->getCurrentPopup() &&
                   layer->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
        },
        5s));
    layer->keyBackClicked(nullptr);
    frames(30);
    // Holds whether the popup is gone altogether or still held but closed.
    EXPECT_FALSE(layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen());
    EXPECT_FALSE(layer->isLeaving());
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(layer->isLeaving());
}

// Opening a detail writes the tab and how far the list was scrolled down into the
// parameter; a list opened again with it comes back to that place when it still reaches that
// far, and the kept scroll is spent either way.
TEST_F(ImprovePartyLayerTest, TheScrollKeptForTheDetailComesBackOnceWhenTheListReachesIt) {
    std::string rows;
    // Thirty rows make the list taller than its view; the comma goes before every row but the
    // first.
    for (int i = 0; i < 30; ++i)
        rows += (i ? "," : "") + party(9100 + i, 1, 90, 0, false);
    server->setReply("party/disp/listAll", listReply(0, rows));
    ImprovePartyLayerParameter p(false, 1, 0, 0);
    ASSERT_NE(open(&p), nullptr);
    ListboxView<WelcomePartyDto>* list = layer->getListView(1);
    ASSERT_NE(list, nullptr);
    // The content offset runs from -reach at the top to 0 at the bottom, so the distance scrolled
    // down is the offset plus `reach`. With a reach of 500, for example, an offset of -440 means
    // 60 down.
    const float reach = list->getContentSize().height - list->getViewSize().height;
    ASSERT_GT(reach, 100.f) << "the rows must run past the view";
    list->setContentOffset(engine::Vec2(0, 60 - reach), false); // 60 down from the top
    layer->changePartyDetailScene(list->getRows().front());
    EXPECT_EQ(p.tabType, 1);
    EXPECT_FLOAT_EQ(p.scrollOffset, 60.f);
    layer->removeFromParent();
    layer = nullptr;
    frames(2);

    struct Case {
        const char* name;
        float kept;
        float offsetY; // of the list once opened
    } cases[] = {
        {"within the list", 60.f, 60 - reach},
        {"past its end", reach + 50, -reach},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImprovePartyLayerParameter again(false, 1, 0, c.kept);
        ASSERT_NE(open(&again), nullptr);
        list = layer->getListView(1);
        ASSERT_NE(list, nullptr);
        EXPECT_FLOAT_EQ(list->getContentOffset().y, c.offsetY);
        // Reset to 0 whether or not it was applied, so a later opening with the same parameter
        // starts at the top.
        EXPECT_FLOAT_EQ(again.scrollOffset, 0.f);
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

TEST(ImprovePartyFilter, KeepsTheRowsOfEachFilter) {
    auto row = [](std::int64_t id, std::int64_t left, int join) {
        WelcomePartyDto r;
        r.welcomePartyId = id;
        r.remainTime = left;
        r.joinType = join;
        return r;
    };
    // Rows 2 and 3 are neither joined nor open, so they appear only under the all filter. Row 5 is
    // joined with its time over: the joined filter looks at `joinType` alone, and any value other
    // than 0 counts.
    const std::vector<WelcomePartyDto> rows = {row(1, 60, 0), row(2, 0, 0), row(3, -60, 0), row(4, 60, 1),
                                               row(5, -60, 2)};
    auto ids = [&](PartyDispType type) {
        std::vector<std::int64_t> out;
        for (const WelcomePartyDto& r : ImprovePartyLayer::filtered(rows, type))
            out.push_back(r.welcomePartyId);
        return out;
    };
    EXPECT_EQ(ids(PARTY_DISP_ALL), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ids(PARTY_DISP_NOT_YET), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(ids(PARTY_DISP_JOINED), (std::vector<std::int64_t>{4, 5}));
    PartyDispType t = PARTY_DISP_JOINED;
    // The increment wraps round from the last filter to the first, which is what lets the sort
    // button cycle.
    t++;
    EXPECT_EQ(t, PARTY_DISP_ALL);
}

} // namespace

// A layout without "_listBoxNode": the screen reports the member, makes no list box that
// nothing would hold, and its tabs, filter and frames afterwards touch no freed list.
TEST_F(ImprovePartyLayerTest, WithoutItsListBoxTheScreenReportsItAndMakesNoList) {
    // The real layout is read from the source tree, or from the working directory when the
    // variable isn't set.
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    std::ifstream in(std::string(src ? src : ".") + "/resources/" + ImprovePartyLayer::kLayout + ".ccbi");
    std::string layout((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The text must match the layout file exactly, line break and indentation included. If the
    // file's formatting changes, the assertion below stops the test instead of letting it run on
    // an unaltered layout.
    const std::string member = R"("member": {
     "name": "_listBoxNode")";
    const std::size_t at = layout.find(member);
    ASSERT_NE(at, std::string::npos);
    // Only the name changes, so the node still loads but matches no member the screen knows.
    layout.replace(at, member.size(), R"("member": {
     "name": "_listBoxNodeGone")");
    testsupport::TempDir dir("party-layout");
    dir.write(std::string(ImprovePartyLayer::kLayout) + ".ccbi", layout);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string> paths = files->getSearchPaths();
    files->addSearchPath(dir.path() + "/", true);
    std::vector<std::string> asserts;
    // Collects the lines that report a failed member assignment. The sink holds a reference to
    // `asserts`, so it must not outlive that vector.
    const int sink = engine::addLogSink([&](engine::LogLevel, const std::string& line) {
        if (line.find(kMemberAssertion) != std::string::npos) asserts.push_back(line);
    });
    ImprovePartyLayerParameter p(false, 1, 0, 0);
    ImprovePartyLayer* shown = open(&p);
    files->setSearchPaths(paths);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(layer->getListView(0), nullptr);
    EXPECT_EQ(layer->getListView(1), nullptr);
    // With no list made, switching tabs, changing the filter and running frames must all cope with
    // a null list view.
    layer->onClickedHostTabButton(nullptr, 32);
    layer->onClickedInviteTabButton(nullptr, 32);
    layer->onClickedSortButton(nullptr, 32);
    frames(5);
    layer->onClickedHostTabButton(nullptr, 32);
    // The reply does hold an own party, 9001, but without a list to show it in, the host tab falls
    // back to its empty notice.
    EXPECT_TRUE(visible("_emptyHostPartyNode"));
    engine::removeLogSink(sink);
    // Exactly one report, from loading the layout; the taps afterwards add none.
    ASSERT_EQ(asserts.size(), 1u);
    EXPECT_NE(
        asserts[0].find("Classes/pelmora/Scene/party/ImprovePartyLayer function:onAssignCCBMemberVariable"),
        std::string::npos)
        << asserts[0];
}

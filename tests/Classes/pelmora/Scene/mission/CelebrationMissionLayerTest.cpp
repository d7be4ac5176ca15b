// The celebration pass: the header (progress, maximum level), the rows and their buttons from
// the pass state, receives that keep the list where it was, the offer popup's grid and time
// left, and the purchase: one order for two presses, the cover and menus given back on a
// cancel, and a finished purchase rebuilding the screen in place of the old one.
#include "Classes/pelmora/Scene/mission/CelebrationMissionLayer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <cjson/cJSON.h>

#include "Classes/pelmora/Config/CelebrationLogic.h"
#include "Classes/pelmora/Config/ConfigSalesPurchasePut.h"
#include "Classes/pelmora/Config/PelmoraPurchaseManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MBpCrownQoroDao.h"
#include "Classes/pelmora/data/MBpRewardQoroDao.h"
#include "Classes/pelmora/data/MPackDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/mission/CelebrationItemNode.h"
#include "Classes/pelmora/parts/mission/CelebrationMissionListCell.h"
#include "Classes/pelmora/parts/mission/CelebrationPopup.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/pelmora/parts/shop/ShopCoinPackBuyPopup.h"
#include "Classes/pelmora/sdk/PaidOrderJournal.h"
#include "Classes/pelmora/sdk/PayManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/Label.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/HeldReply.h"
#include "tests/support/LayoutWithoutTimelines.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// num is the total of crowns a level stands at, not the step from the level before. With 10, 30
// and 60 in the table, the 35 crowns SetUp replies with stand at level 2.
void crown(int lv, int num) {
    MBpCrownQoro row;
    row.lv = lv;
    row.num = num;
    MBpCrownQoroDao::updateEntity(row);
}

// type tells the two reward lines of a level apart: 1 is the free reward, 2 the one that comes
// with the bought pass. A receive request carries the same numbers.
void reward(int lv, int type, std::int64_t objectId) {
    MBpRewardQoro row;
    row.lv = lv;
    row.type = type;
    row.objectType = GameObjectType::Item;
    row.objectId = objectId;
    row.amount = 1;
    MBpRewardQoroDao::updateEntity(row);
}

// Levels 1-3 at 10, 30 and 60 crowns, each with a free and a bought reward.
void passTables() {
    // Both tables are dropped before they are filled, because the tests compare against exactly
    // levels 1 to 3 and one row of bought rewards.
    MBpCrownQoroDao::destroyInstance();
    MBpRewardQoroDao::destroyInstance();
    // Item ids follow the level, so a row can be told from its id: level 2 has item 102 free and
    // item 202 bought.
    for (auto [lv, num] : {std::pair{1, 10}, std::pair{2, 30}, std::pair{3, 60}}) {
        crown(lv, num);
        reward(lv, 1, 100 + lv);
        reward(lv, 2, 200 + lv);
    }
}

// rewards is pasted into the reply as it stands, so it must be a complete JSON array; "[]" lists
// no reward states. The end date lies far ahead so that the pass is still running when the tests
// are run.
std::string infoReply(int crowns, bool bought, const std::string& rewards) {
    return R"({"status":0,"result":{"crownNum":)" + std::to_string(crowns) + R"(,"isPurchase":)" +
           (bought ? "true" : "false") +
           R"(,"endDate":"2099-12-31 00:00:00","informationId":7,"rewardDtoList":)" + rewards + "}}";
}

TEST(CelebrationRules, ProgressTowardTheNextLevel) {
    // 5 of 20 gives 0.25. A need of zero or less counts as a full bar, so nothing is divided by
    // zero and 3 of -1 does not turn negative. 30 of 20 is cut to 1 and -4 of 20 is raised to 0.
    struct Case {
        int collected, needed;
        float progress;
    } cases[] = {{5, 20, 0.25f}, {0, 0, 1.0f}, {30, 20, 1.0f}, {-4, 20, 0.0f}, {3, -1, 1.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CelebrationMissionLayer::progressOf(c.collected, c.needed), c.progress)
            << c.collected << "/" << c.needed;
}

// SetUp gives the server a good reply for each step of the pass: info, receive, offer and order. A
// test that needs another reply sets it over these before the step that asks for it, which for
// getBpInfo means before open().
class CelebrationMissionLayerTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        CelebrationMissionLayer::registerLoaders();
        passTables();
        // Level 2 reached: its free reward ready, level 1's free one received.
        server->setReply(
            "event/bp/getBpInfo",
            infoReply(35, false, R"([{"lv":1,"type":1,"state":2},{"lv":2,"type":1,"state":1}])"));
        server->setReply("event/bp/receiveReward", R"({"status":0,"result":{}})");
        server->setReply(
            "event/bp/getPurchase",
            R"({"status":0,"result":{"rewardDtoList":[{"objectType":2,"objectId":9,"num":3}],)"
            R"("paymentItem":{"paymentItemId":31,"productId":"bp_pass","amount":30,"platformType":2,)"
            R"("num":0,"bonusNum":0,"itemName":"Pass"}}})");
        // The order number matters beyond this reply: the receipt test reports its payment under
        // the same "o-1".
        server->setReply("sales/purchase/start", R"({"status":0,"result":{"orderNo":"o-1"}})");
    }
    // The layer goes first and the main loop turns once, so that the screen is off the scene
    // before the logic, the purchase manager and the tables it works with are destroyed. layer is
    // null here when a test removed the screen itself.
    void TearDown() override {
        if (layer) layer->removeFromParent();
        engine::Director::getInstance()->mainLoop();
        CelebrationLogic::destroyInstance();
        PelmoraPurchaseManager::destroyInstance();
        MBpCrownQoroDao::destroyInstance();
        MBpRewardQoroDao::destroyInstance();
        ScreenRequestTest::TearDown();
    }
    // Gives null when the screen can't be opened, so callers assert on the result before they use
    // layer. The wait for the first requests has a limit of 5 seconds and its result is not
    // checked; a screen still connecting after that is returned as it is.
    CelebrationMissionLayer* open() {
        layer = openScreen<CelebrationMissionLayer>(CelebrationMissionLayer::kLayout);
        if (!layer) return nullptr;
        pumpUntil([&] { return !layer->isConnecting(); }, 5s);
        frames(10);
        return layer;
    }
    // index counts from 0, so row(1) is level 2. The result is null when the list, the cell at
    // that index or the tagged child in it is missing.
    CelebrationMissionListCell* row(ssize_t index) {
        auto* table = dynamic_cast<PelmoraTableView*>(find(layer, "celebrationList"));
        engine::TableViewCell* cell = table ? table->cellAtIndex(index) : nullptr;
        return cell ? dynamic_cast<CelebrationMissionListCell*>(
                          cell->getChildByTag(CelebrationMissionLayer::kCellTag))
                    : nullptr;
    }
    // Searches depth first, starting with the node itself, and gives the first node of that name.
    // A null node gives null, so a failed lookup can be passed straight in.
    static engine::Node* find(engine::Node* node, const std::string& name) {
        if (!node) return nullptr;
        if (node->getName() == name) return node;
        for (engine::Node* child : node->getChildren())
            if (engine::Node* found = find(child, name)) return found;
        return nullptr;
    }
    // Null parts and a member the layout lacks both read as not shown, so a false result alone
    // does not tell a hidden node from an absent one.
    static bool shown(PartsBaseObj* parts, const char* member) {
        engine::Node* n = parts ? parts->getObject(member) : nullptr;
        return n && n->isVisible();
    }
    // Counts over everything the server has recorded in this test, not since the last call. A test
    // that sends the same request in several rounds has to take the count beforehand and compare
    // with that.
    int count(const std::string& path) {
        int n = 0;
        for (const auto& r : server->requests())
            if (r.apiPath == path) ++n;
        return n;
    }
    // Calls the pay button's handler directly, then waits for both the popup and the end of the
    // connection, since the offer is built from the getPurchase reply. The result is null if no
    // popup came within 5 seconds.
    CelebrationPopup* openOffer() {
        layer->onClickedPayButton(nullptr, 32);
        pumpUntil([&] { return testsupport::TestAccess::purchasePopupOf(*layer) && !layer->isConnecting(); },
                  5s);
        // The popup gets some frames to play its opening before a test presses its buttons.
        frames(15);
        return testsupport::TestAccess::purchasePopupOf(*layer);
    }

    // A test that removes the screen itself must set this back to null, or TearDown would use the
    // pointer again.
    CelebrationMissionLayer* layer = nullptr; // the running scene holds it
};

TEST_F(CelebrationMissionLayerTest, HeaderRowsAndAReceiveThatKeepsTheList) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(testsupport::TestAccess::levelsOf(*layer), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(shown(layer, "taskButton"));
    EXPECT_FALSE(shown(layer, "txtMaxtag"));
    EXPECT_TRUE(shown(layer, "coinButton")); // not bought, not at the top
    EXPECT_FALSE(shown(layer, "payButton"));
    CelebrationMissionListCell* second = row(1);
    ASSERT_NE(second, nullptr);
    // Rows follow the level order, so the second one is level 2, whose free reward the info reply
    // gave as ready (state 1). The lock is for its other reward, as the pass is not bought.
    EXPECT_EQ(second->getRewardLevel(), 2);
    EXPECT_TRUE(shown(second, "btnReceive"));
    EXPECT_TRUE(shown(second, "img_lock"));
    CelebrationMissionListCell* first = row(0);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(shown(first, "btnReceive"));
    EXPECT_TRUE(shown(first, "btnContinue")); // reached, its bought reward still locked
    // The info reply gave level 1's free reward state 2, received, and its item carries the mark
    // for that.
    EXPECT_TRUE(shown(dynamic_cast<CelebrationItemNode*>(first->getObject("freeItem")), "img_get"));

    // The event goes in at the cell, as a touch on its button would, so the whole way is covered:
    // cell, screen, request, reply and popup.
    second->btnEvent(second->getObject("btnReceive"), PartsBase::kTouchUpInside);
    ASSERT_TRUE(
        pumpUntil([&] { return layer->getChildByName(CelebrationMissionLayer::kReceivePopupName); }, 5s));
    // The receive is the last request only as long as the screen sends nothing after it. A screen
    // that asked for the pass info again on a receive would break these two checks.
    const auto sent = server->requests();
    ASSERT_FALSE(sent.empty());
    EXPECT_NE(sent.back().paramText.find(R"("lv":2)"), std::string::npos);
    EXPECT_NE(sent.back().paramText.find(R"("type":1)"), std::string::npos);
    // The server's info reply still says state 1 for this reward, so the received state can only
    // come from the handling of the receive itself.
    EXPECT_EQ(CelebrationLogic::getInstance()->getBpQoroInfoRewardState(2, ConfigBpInfo::BP_REWARD_FREE),
              ConfigBpInfo::kStateReceived);
    frames(10);
    // The row is looked up again instead of using second, since the refresh after a receive may
    // have put another cell in its place.
    EXPECT_FALSE(shown(row(1), "btnReceive"));
    EXPECT_FALSE(layer->isConnecting());
    // The received popup's present-box button leaves through the caption.
    auto* popup = dynamic_cast<CommonDoubleButtonPopup*>(
        layer->getChildByName(CelebrationMissionLayer::kReceivePopupName));
    ASSERT_NE(popup, nullptr);
    popup->onClickedNextButton(nullptr, 32);
    // The recording manager keeps the scene types it is asked for, so a screen change is checked
    // by its type without being made.
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 5s));
    EXPECT_EQ(manager->types.back(), SCENE_PRESENT_TOP);
}

TEST_F(CelebrationMissionLayerTest, ARowReceiveOnItsWayRefusesEveryOtherReceive) {
    ASSERT_NE(open(), nullptr);
    CelebrationMissionListCell* second = row(1);
    ASSERT_NE(second, nullptr);
    second->btnEvent(second->getObject("btnReceive"), PartsBase::kTouchUpInside);
    second->btnEvent(second->getObject("btnReceive"), PartsBase::kTouchUpInside);
    layer->onClickedReceiveButton(nullptr, 32); // receive all, before the row's reply
    // The connection is marked as soon as the row is pressed, before any reply. That mark is what
    // the later presses meet.
    EXPECT_TRUE(layer->isConnecting());
    ASSERT_TRUE(
        pumpUntil([&] { return layer->getChildByName(CelebrationMissionLayer::kReceivePopupName); }, 5s));
    pumpUntil([] { return false; }, 1500ms); // a refused send would have gone out by now
    EXPECT_EQ(count("event/bp/receiveReward"), 1);
    const auto sent = server->requests();
    ASSERT_FALSE(sent.empty());
    // The one request that went out is the row's own, for the free reward.
    EXPECT_NE(sent.back().paramText.find(R"("type":1)"), std::string::npos);
    EXPECT_EQ(CelebrationLogic::getInstance()->getBpQoroInfoRewardState(2, ConfigBpInfo::BP_REWARD_FREE),
              ConfigBpInfo::kStateReceived);
    EXPECT_FALSE(layer->isConnecting()); // the reply frees the screen
}

// A refused receive received nothing: the reward stays ready, no received popup opens, the
// error popup says why and the screen takes a receive again.
TEST_F(CelebrationMissionLayerTest, ARefusedReceiveMarksNothingReceived) {
    // Any reply with a status other than 0 would do for a refusal as far as this test reads it;
    // the result part is left out, so nothing can be taken from it.
    server->setReply("event/bp/receiveReward", R"({"status":61})");
    ASSERT_NE(open(), nullptr);
    CelebrationMissionListCell* second = row(1);
    ASSERT_NE(second, nullptr);
    second->btnEvent(second->getObject("btnReceive"), PartsBase::kTouchUpInside);
    // A press marks the screen as connecting at once, so this wait really ends with the reply and
    // does not pass before the request is out.
    ASSERT_TRUE(pumpUntil([&] { return !layer->isConnecting(); }, 5s));
    frames(10);
    EXPECT_EQ(count("event/bp/receiveReward"), 1);
    EXPECT_EQ(layer->getChildByName(CelebrationMissionLayer::kReceivePopupName), nullptr);
    EXPECT_NE(CelebrationLogic::getInstance()->getBpQoroInfoRewardState(2, ConfigBpInfo::BP_REWARD_FREE),
              ConfigBpInfo::kStateReceived);
    PelmoraPopupBase* error = layer->getCurrentPopup();
    EXPECT_TRUE(error && error->isOpen()) << "the refusal is shown";
    // The button is still there, so the same reward can be asked for again.
    EXPECT_TRUE(shown(row(1), "btnReceive"));
}

TEST_F(CelebrationMissionLayerTest, AtTheTopLevelTheBarIsFullAndTheTasksGo) {
    // 70 crowns are past the 60 of level 3, the last level in the table. The pass is also bought
    // here, which is why the pay button takes the place of the coin button and the rows lose their
    // lock.
    server->setReply("event/bp/getBpInfo", infoReply(70, true, "[]"));
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(shown(layer, "taskButton"));
    EXPECT_TRUE(shown(layer, "txtMaxtag"));
    EXPECT_FALSE(shown(layer, "txtLevel02"));
    EXPECT_TRUE(shown(layer, "payButton"));
    EXPECT_FALSE(shown(layer, "coinButton"));
    EXPECT_FALSE(shown(row(0), "img_lock")); // bought
}

TEST_F(CelebrationMissionLayerTest, TheOfferItsGridAndTimeLeft) {
    ASSERT_NE(open(), nullptr);
    CelebrationPopup* offer = openOffer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getName(), "select_celebration_popup");
    EXPECT_EQ(offer->numberOfCellsInTableView(nullptr), 1); // three bought rewards: one row
    // One purchase reward: the flower left of it.
    EXPECT_FLOAT_EQ(offer->getObject("imgFlower")->getPositionX(), 286.0f - 40.0f - 6.0f);

    // The times are built on the synced clock, so a device clock that runs differently does not
    // shift the expected counts.
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // The leading digit shows which unit is used. 90000 seconds are 1 day and 1 hour; in hours the
    // text would start with 25. 7200 seconds are 2 hours, not 120 minutes, and 150 seconds are 2
    // minutes. At 100 seconds, with less than 2 minutes left, the end text already shows.
    struct Case {
        std::int64_t left;
        bool count; // a count shown, else the end text
        std::string prefix;
    } cases[] = {{90000, true, "1"}, {7200, true, "2"}, {150, true, "2"}, {100, false, ""}, {-5, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        offer->setRemainTime(now + c.left);
        EXPECT_EQ(shown(offer, "txtRemainTime"), c.count);
        EXPECT_EQ(shown(offer, "txtEndTime"), !c.count);
        if (c.count) {
            auto* label = dynamic_cast<engine::Label*>(offer->getObject("txtRemainTime"));
            ASSERT_NE(label, nullptr);
            // rfind with position 0 can only match at the very start, so this reads as "starts
            // with" and leaves the unit's wording open.
            EXPECT_EQ(label->getString().rfind(c.prefix, 0), 0u) << label->getString();
        }
    }
    // Cancel twice: one closing, then the popup is gone and forgotten.
    offer->onClickedCancelButton(nullptr, 32);
    offer->onClickedCancelButton(nullptr, 32);
    // The screen's own pointer has to become null with the closing; offer must not be used after
    // this.
    ASSERT_TRUE(pumpUntil([&] { return testsupport::TestAccess::purchasePopupOf(*layer) == nullptr; }, 5s));
    EXPECT_EQ(layer->getChildByName("select_celebration_popup"), nullptr);
}

// An offer whose layout lacks its timelines still takes its buttons and still goes.
TEST_F(CelebrationMissionLayerTest, AnOfferWithoutItsTimelinesStillOpensAndCloses) {
    // The changed layout has to be in place before the offer is built from it, and layout has to
    // live until the test ends.
    testsupport::LayoutWithoutTimelines layout(CelebrationPopup::kLayout, {"start", "end"});
    ASSERT_TRUE(layout.ok());
    ASSERT_NE(open(), nullptr);
    CelebrationPopup* offer = openOffer();
    ASSERT_NE(offer, nullptr);
    // With no opening timeline there is no end of it to wait for, so the popup must not count as
    // animating, or it would go on refusing its buttons.
    EXPECT_FALSE(offer->isAnimating());
    offer->onClickedCancelButton(nullptr, 32);
    EXPECT_TRUE(pumpUntil([&] { return testsupport::TestAccess::purchasePopupOf(*layer) == nullptr; }, 2s));
    EXPECT_EQ(layer->getChildByName("select_celebration_popup"), nullptr);
}

TEST_F(CelebrationMissionLayerTest, OnePurchaseForTwoPressesAndTheCoverGivenBackOnACancel) {
    ASSERT_NE(open(), nullptr);
    CelebrationPopup* offer = openOffer();
    ASSERT_NE(offer, nullptr);
    offer->onClickedPayButton(nullptr, 32);
    // The second press comes before any frame has run, so the first one must have blocked it
    // already, not the reply to its request.
    offer->onClickedPayButton(nullptr, 32);
    waitIdle();
    frames(5);
    EXPECT_EQ(count("sales/purchase/start"), 1);
    // The store reports a cancel: the offer stays, the cover goes, the screen works again.
    layer->setGrayedOut(true);
    layer->cancelPurchase("");
    EXPECT_EQ(layer->getChildByTag(CelebrationMissionLayer::kGrayCoverTag), nullptr);
    EXPECT_EQ(testsupport::TestAccess::purchasePopupOf(*layer), offer);
    EXPECT_TRUE(offer->isOpened());
}

// The pass's sale id goes to the purchase as the reply gave it, also one the sale table lacks.
TEST_F(CelebrationMissionLayerTest, ThePurchaseCarriesThePayItemsOwnSaleId) {
    // The same offer as in SetUp with a saleId added. It is set before the offer is opened, since
    // that is when the reply is read.
    server->setReply(
        "event/bp/getPurchase",
        R"({"status":0,"result":{"rewardDtoList":[{"objectType":2,"objectId":9,"num":3}],)"
        R"("paymentItem":{"paymentItemId":31,"productId":"bp_pass","amount":30,"platformType":2,)"
        R"("saleId":77,"num":0,"bonusNum":0,"itemName":"Pass"}}})");
    ASSERT_NE(open(), nullptr);
    CelebrationPopup* offer = openOffer();
    ASSERT_NE(offer, nullptr);
    PelmoraPurchaseManager::getInstance()->setSaleId(5); // left by an earlier purchase
    offer->onClickedPayButton(nullptr, 32);
    waitIdle();
    EXPECT_EQ(count("sales/purchase/start"), 1);
    // The manager outlives a single purchase, so the 5 set above would go out with this order if
    // the press did not replace it with 77.
    EXPECT_EQ(testsupport::TestAccess::saleIdOf(*PelmoraPurchaseManager::getInstance()), 77);
}

// The purchase manager's word that a purchase is still being checked shows as it is; any other
// message of a finished purchase shows the screen's own.
TEST_F(CelebrationMissionLayerTest, AFinishedPurchaseRebuildsTheScreen) {
    // message is what finishPurchase is given, shown is what the popup must say. The first is
    // replaced by the screen's own text; the second is read from the language table under the
    // manager's key and must come through unchanged.
    const struct {
        std::string message;
        std::string shown;
    } cases[] = {
        {"anything", "The purchase is complete."},
        {CCINIParserManager::getInstance()->getCNLang("10283"),
         "The purchase is being checked. Please wait."},
    };
    ASSERT_NE(open(), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Both rounds use the same screen, as the manager only records the change. Without the
        // clearing, the second round could pass on the first one's entry.
        manager->types.clear();
        layer->setGrayedOut(true);
        layer->finishPurchase(c.message.c_str());
        frames(5);
        // The message hangs on the screen's parent, not on the screen, so both the lookup and the
        // OK press go through getParent().
        auto* popup = dynamic_cast<CommonSingleButtonPopup*>(
            layer->getParent()->getChildByName(CommonSingleButtonPopup::kNodeName));
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->getTitleLabel(), nullptr);
        EXPECT_EQ(popup->getTitleLabel()->getString(), c.shown);
        ASSERT_TRUE(CommonSingleButtonPopup::pressOkOf(layer->getParent()));
        frames(5);
        EXPECT_EQ(layer->getChildByTag(CelebrationMissionLayer::kGrayCoverTag), nullptr);
        ASSERT_FALSE(manager->types.empty());
        EXPECT_EQ(manager->types.back(), SCENE_CELEBRATION_LAYER);
    }
}

} // namespace

namespace {

// Records the changes asked for and, when told, makes them: the screen stays on display while
// the history follows.
class HistoryKeeper : public screenfixture::RecordingSceneManager {
public:
    // The type is recorded before the answer is chosen, so a refused change is seen in types too.
    // A null scene is how the refusal is told to the caller.
    engine::Scene* changeScene(int type, SceneParameter* parameter) override {
        RecordingSceneManager::changeScene(type, parameter);
        return accept ? engine::Director::getInstance()->getRunningScene() : nullptr;
    }
    // Pushes succeed whatever accept says and are not recorded. The test can build its history
    // with them and still find types empty.
    engine::Scene* pushScene(int, SceneParameter*) override {
        return engine::Director::getInstance()->getRunningScene();
    }
    bool accept = true;
};

// The newest entry comes first: pushing the top page and then this screen reads as this screen,
// then the top page.
std::vector<int> historyTypes() {
    std::vector<int> types;
    for (const SceneBuildInfo& e : ApplicationManager::getInstance()->getSceneHistory())
        types.push_back(e.sceneType);
    return types;
}

} // namespace

// A refused order: the pay button gave one start, the back key meanwhile neither closed the
// offer nor left, the manager's message shows as it is, and its OK rebuilds the screen once
// with one history entry for it, whether the change is made or refused.
TEST_F(CelebrationMissionLayerTest, ARefusedOrderShowsItsMessageAndRebuildsTheScreenInItsOwnPlace) {
    // The age check state set here is what the order must carry as its ageGroup, checked further
    // down as 2.
    TAccount account;
    account.accountId = PlatformUtils::getAccountId<long long>();
    account.ageCheckStatus = 2;
    TAccountDao::updateEntity(account);
    // The values differ so that a mix-up shows: amount 30 must come back as paymentMoney, num 5 as
    // addCoin and bonusNum 2 as addFCoin.
    server->setReply(
        "event/bp/getPurchase",
        R"({"status":0,"result":{"rewardDtoList":[{"objectType":2,"objectId":9,"num":3}],)"
        R"("paymentItem":{"paymentItemId":31,"productId":"bp_pass","amount":30,"platformType":2,)"
        R"("num":5,"bonusNum":2,"itemName":"Pass","itemType":1}}})");
    const std::string message = CCINIParserManager::getInstance()->getCNLang("00213");
    ASSERT_FALSE(message.empty());
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "change made" : "change refused");
        ASSERT_NE(open(), nullptr);
        // The reference keeps the manager alive for this round. The fixture's own manager is put
        // back at the end of the round, before this one goes.
        engine::RefPtr<HistoryKeeper> keeper(engine::createAutoreleased<HistoryKeeper>());
        keeper->accept = accept;
        ApplicationManager* app = ApplicationManager::getInstance();
        app->setSceneManager(keeper.get());
        app->clearSceneHistory();
        // The history starts as the top page with this screen above it, so a rebuild that added an
        // entry instead of replacing its own would leave three.
        app->pushSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
        app->pushSceneExec(SceneBuildInfo(SCENE_CELEBRATION_LAYER, nullptr));
        CelebrationPopup* offer = openOffer();
        ASSERT_NE(offer, nullptr);
        // The reply waits in the server's handler while the test goes on turning frames. The flag
        // is shared because the handler keeps its own copy and may still read it when this round's
        // variables are gone.
        auto held = std::make_shared<std::atomic<bool>>(true);
        server->setHandler("sales/purchase/start",
                           [held](const fixture::RecordedRequest&) -> std::optional<fixture::Reply> {
                               while (*held)
                                   std::this_thread::sleep_for(std::chrono::milliseconds(5));
                               return fixture::Reply::json(R"({"status":3,"result":{}})");
                           });
        // The second round starts with the first round's order already counted, so it expects 2 in
        // all.
        const int before = count("sales/purchase/start");
        offer->onClickedPayButton(nullptr, 32);
        offer->onClickedPayButton(nullptr, 32);
        // The back key is tried only once the order has reached the server and is held there;
        // earlier, it would not be tested during the order.
        ASSERT_TRUE(pumpUntil([&] { return count("sales/purchase/start") == before + 1; }, 5s));
        layer->keyBackClicked(nullptr);
        frames(30);
        layer->keyBackClicked(nullptr);
        frames(30);
        EXPECT_TRUE(keeper->types.empty()) << "the back key left during the order";
        EXPECT_EQ(testsupport::TestAccess::purchasePopupOf(*layer), offer);
        *held = false;
        // Waiting for idle makes sense only after the flag is cleared, since the held order keeps
        // the connection open until then.
        waitIdle();
        frames(10);
        server->setHandler("sales/purchase/start", nullptr);
        EXPECT_EQ(count("sales/purchase/start"), before + 1);
        for (const fixture::RecordedRequest& r : server->requests()) {
            if (r.apiPath != "sales/purchase/start") continue;
            const cJSON* payment = cJSON_GetObjectItemCaseSensitive(r.param.get(), "payment");
            const cJSON* item = cJSON_GetObjectItemCaseSensitive(r.param.get(), "item");
            ASSERT_TRUE(payment && item);
            // A missing key or a value that is no number gives -1, which none of the expected
            // values is, so it fails as a plain mismatch.
            const auto number = [](const cJSON* o, const char* key) {
                const cJSON* v = cJSON_GetObjectItemCaseSensitive(o, key);
                return cJSON_IsNumber(v) ? v->valueint : -1;
            };
            const cJSON* product = cJSON_GetObjectItemCaseSensitive(payment, "productId");
            EXPECT_STREQ(cJSON_IsString(product) ? product->valuestring : "", "bp_pass");
            EXPECT_EQ(number(payment, "paymentMoney"), 30);
            EXPECT_EQ(number(payment, "platformType"), 2);
            EXPECT_EQ(number(payment, "ageGroup"), 2);
            EXPECT_EQ(number(item, "addCoin"), 5);
            EXPECT_EQ(number(item, "addFCoin"), 2);
        }
        auto* popup = dynamic_cast<CommonSingleButtonPopup*>(
            layer->getParent()->getChildByName(CommonSingleButtonPopup::kNodeName));
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->getTitleLabel(), nullptr);
        EXPECT_EQ(popup->getTitleLabel()->getString(), message);
        // The cover stays under the message and goes only when the message is answered.
        EXPECT_NE(layer->getChildByTag(CelebrationMissionLayer::kGrayCoverTag), nullptr);
        layer->keyBackClicked(nullptr); // answers the message
        frames(30);
        // Exactly one change was asked for. In the refused round it is recorded as well, and the
        // screen does not ask a second time.
        EXPECT_EQ(keeper->types, std::vector<int>{SCENE_CELEBRATION_LAYER});
        EXPECT_EQ(layer->getChildByTag(CelebrationMissionLayer::kGrayCoverTag), nullptr);
        // Made or refused, the history ends the same: one entry for this screen in its old place
        // above the top page.
        EXPECT_EQ(historyTypes(), (std::vector<int>{SCENE_CELEBRATION_LAYER, SCENE_TOP_PAGE}));
        app->setSceneManager(manager);
        app->clearSceneHistory();
        layer->removeFromParent();
        // The next round opens a new screen, and after the last one TearDown must find nothing to
        // remove.
        layer = nullptr;
        frames(5);
    }
    TAccountDao::getInstance()->resetEntities(nullptr, false, false);
}

// A pack bought with the pass: its popup over everything names the pack and the coins with
// their bonus, the back key leaves it be, and its OK, pressed twice, rebuilds the screen once.
TEST_F(CelebrationMissionLayerTest, ABoughtPackIsReadAndClosedByItsOwnButton) {
    MPack pack;
    // The popup takes the name from the pack table by this id, so the row has to be there before
    // finishCoinPackBuy is called with the same id.
    pack.packId = 7;
    pack.packName = "Ticket pack";
    MPackDao::updateEntity(pack);
    ASSERT_NE(open(), nullptr);
    engine::RefPtr<ConfigSalesPurchasePut> put(ConfigSalesPurchasePut::create());
    put->packId = 7;
    // 5 coins and 2 bonus coins; the label must show their sum, 7.
    put->setSendItem({5, 2});
    layer->setGrayedOut(true);
    // Whatever was recorded while the screen opened is dropped, so the later checks see only
    // changes that follow the purchase.
    manager->types.clear();
    layer->finishCoinPackBuy(put.get());
    frames(10);
    auto* popup = dynamic_cast<ShopCoinPackBuyPopup*>(layer->getChildByName("ShopCoinPackBuyPopup"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), CelebrationMissionLayer::kPackPopupZOrder);
    EXPECT_NE(popup->getText("_txtPackName").find("Ticket pack"), std::string::npos);
    EXPECT_NE(popup->getText("_txtCoinNum").find('7'), std::string::npos);
    layer->keyBackClicked(nullptr);
    layer->keyBackClicked(nullptr);
    frames(30);
    EXPECT_EQ(layer->getChildByName("ShopCoinPackBuyPopup"), popup);
    EXPECT_TRUE(manager->types.empty());
    popup->invokeClickOkButton();
    // The second press comes before any frame, and the single entry expected below shows that it
    // starts no second rebuild.
    popup->invokeClickOkButton();
    frames(30);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_CELEBRATION_LAYER});
    EXPECT_EQ(layer->getChildByTag(CelebrationMissionLayer::kGrayCoverTag), nullptr);
    // This class's TearDown does not drop the pack table, so the test does it itself.
    MPackDao::destroyInstance();
}

namespace {

// The screen leaves while the paid order's receipt is on its way: the answer no longer reaches
// the screen, and the manager still settles the order.
TEST_F(CelebrationMissionLayerTest, AReceiptAnsweredAfterTheScreenLeftSettlesTheOrderWithoutIt) {
    fixture::HeldReply held(R"({"status":0,"result":{"coin":160,"fcoin":300}})");
    // The receipt's reply is held, which leaves time to take the screen away between the request
    // and its answer.
    server->setHandler("sales/purchase/putAndroid", held.handler());
    ASSERT_NE(open(), nullptr);
    CelebrationPopup* offer = openOffer();
    ASSERT_NE(offer, nullptr);
    offer->onClickedPayButton(nullptr, 32);
    waitIdle();
    ASSERT_EQ(count("sales/purchase/start"), 1);
    // Stands in for the pay SDK's success callback. Its out_trade_no has to be the order number
    // the start reply gave, and the order must have been answered before this, hence the waitIdle
    // above.
    PayManager::GetInstance()->onPaySuccess(R"({"out_trade_no":"o-1","korimo_trade_no":"K1"})");
    ASSERT_TRUE(pumpUntil([&] { return count("sales/purchase/putAndroid") == 1; }, 5s));
    // This reference keeps the removed screen alive, so its children can still be counted once the
    // answer is in. The count is taken after the removal, so the removal itself can't change the
    // comparison.
    engine::RefPtr<CelebrationMissionLayer> left(layer);
    layer->removeFromParent();
    layer = nullptr;
    const std::size_t children = left->getChildrenCount();
    held.release();
    // The manager, not the screen, has to finish the order: it stops being busy only after the
    // released answer has been handled.
    ASSERT_TRUE(pumpUntil([] { return !PelmoraPurchaseManager::getInstance()->isBusy(); }, 5s));
    frames(5);
    EXPECT_EQ(left->getChildrenCount(), children) << "no popup on the screen that left";
    EXPECT_EQ(count("sales/purchase/putAndroid"), 1);
    // A paid order stays in the journal until it is settled, so its absence here shows that the
    // answer was used although the screen was gone.
    for (const PaidOrderJournal::Entry& e : PaidOrderJournal::entries())
        EXPECT_NE(e.outTradeNo, "o-1") << "the order is settled";
}

} // namespace

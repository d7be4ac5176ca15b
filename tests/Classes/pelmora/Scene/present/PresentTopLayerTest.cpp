// The present box built from its layout against the fixture server's home-services box: the
// receive together (sent once, the reload, the summary), the orb tab's receives without a
// confirmation, the popups of refused presents by message id, the welcome party, the back key
// on the confirmation and the guide, the tabs' pictures, a box opened without a parameter
// going home once, and a failed first load.
#include "Classes/pelmora/Scene/present/PresentTopLayer.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigMemopiInfo.h"
#include "Classes/pelmora/Config/ConfigPresentReceive.h"
#include "Classes/pelmora/Config/ConfigPresentReceiveDirectWarehouse.h"
#include "Classes/pelmora/Config/ConfigPresentReceiveTogether.h"
#include "Classes/pelmora/Config/ConfigPresentSaleOrb.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/MAppConfig.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouse.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/present/PresentListBox.h"
#include "Classes/pelmora/parts/present/PresentListItem.h"
#include "Classes/pelmora/parts/present/PresentParts.h"
#include "Classes/pelmora/parts/present/PresentReceiveGuidePopup.h"
#include "Classes/pelmora/parts/present/PresentReceiveTogetherConfirmPopup.h"
#include "Classes/pelmora/parts/present/PresentReceiveTogetherPopup.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimit.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/Config/PresentRequestFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/Scenario.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// The account that the seeded rows belong to and that the item counts are read back for.
constexpr std::int64_t kMe = 100001;

// Runs the whole screen against the scenario's box of three presents: open() brings it to rest
// after its first list, the tests call the button handlers directly, and the request counts show
// what was sent. Receipts and messages pass through shared Config singletons, which several tests
// fill by hand to reach one branch.
class PresentTopLayerTest : public screenrecord::RecordedScreenTest<PresentSceneParameter> {
protected:
    // The base class comes first because it provides the server used on the next line. The account
    // starts with 3 of item 801, so a receipt of 5 must end at 8.
    void SetUp() override {
        RecordedScreenTest::SetUp();
        server->setScenario(fixture::Scenario::path("home-services"));
        TUserItem held;
        held.accountId = kMe;
        held.itemId = 801;
        held.num = 3;
        TUserItemDao::updateEntity(held);
    }
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        RecordedScreenTest::TearDown();
    }
    // Returns once the first list has been answered and drawn, or null if the layout does not
    // load. It overwrites the layer pointer, so a test that opens the box in a loop has to remove
    // the previous layer first.
    PresentTopLayer* open(int tab = 0, int resumeMode = 0) {
        layer = dynamic_cast<PresentTopLayer*>(PartsBase::loadUI(PresentTopLayer::kLayout));
        if (!layer) return nullptr;
        // The parameter is a member because the layer is given its address and still reads it
        // after this method has returned.
        parameter = PresentSceneParameter(tab, resumeMode, SCENE_TOP_PAGE);
        layer->setSceneParameter(&parameter);
        addToScene(layer);
        waitIdle();
        frames(5);
        return layer;
    }
    // Searches the direct children of the layer only. The result is null both when the name is
    // absent and when the node has another type, so a null check also proves that a popup is gone.
    template <class T> T* child(const char* name) { return dynamic_cast<T*>(layer->getChildByName(name)); }
    // Counts presents and not table cells: an empty box has one cell with a text in it, yet gives
    // 0 here.
    int cells() { return static_cast<int>(testsupport::TestAccess::presentCountOf(*layer->getListBox())); }
    PresentListItem* item(int index) {
        engine::TableViewCell* cell =
            layer->getListBox()->tableCellAtIndex(layer->getListBox()->getTableView(), index);
        return cell ? dynamic_cast<PresentListItem*>(cell->getChildByTag(PresentListBox::kCellTag)) : nullptr;
    }
    // Compares whole texts, not parts of them. A popup that exists but is not open says nothing,
    // so one that is closing does not count.
    bool popupSays(const std::string& text) {
        PelmoraPopupBase* popup = layer->getCurrentPopup();
        if (!popup || !popup->isOpen()) return false;
        const auto texts = popup->getTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Ends one case of a table-driven test. The frames let the removed screen finish, and the
    // reset lets the next case count its requests from zero. Rows in the local database stay as
    // they are.
    void close() {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        frames(2);
        server->reset();
    }

    PresentTopLayer* layer = nullptr;
    PresentSceneParameter parameter;
};

TEST_F(PresentTopLayerTest, ReceiveTogetherIsSentOnceAndEndsInTheSummary) {
    // By now the first list has been requested once and its three presents are in the list box.
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(count(reqpath::ConfigPresent::listEx), 1);
    ASSERT_NE(layer->getListBox(), nullptr);
    EXPECT_EQ(cells(), 3);
    EXPECT_EQ(presentfixture::sortedFields(lastBody()), R"({"limit":200,"offset":0})");

    layer->onClickedReceiveTogetherButton(nullptr, 0);
    auto* confirm = child<PresentReceiveTogetherConfirmPopup>(PresentTopLayer::kConfirmPopupName);
    ASSERT_NE(confirm, nullptr);
    frames(10);
    // All four category bits are set, 8 + 4 + 2 + 1 = 15, so the confirmation starts with
    // everything ticked.
    EXPECT_EQ(confirm->getSelectFlg(), 15u);
    // Two taps on OK in one frame: one request.
    confirm->onClickedOkButton(nullptr, 0);
    confirm->onClickedOkButton(nullptr, 0);
    // Two waits are needed because the reload is requested only after the receipt has been
    // answered. The first covers the receipt, the frames let the reload go out, and the second
    // covers its reply.
    waitIdle();
    frames(3);
    waitIdle();
    frames(10);
    EXPECT_EQ(count(reqpath::ConfigPresentReceiveTogether::receiveSelect), 1);
    EXPECT_EQ(count(reqpath::ConfigPresent::listEx), 2); // the box fetched again
    // The 3 seeded items plus the 5 from the box make 8. A receipt booked twice would give 13.
    EXPECT_EQ(TUserItemDao::selectById(kMe, 801).num, 8);
    EXPECT_EQ(cells(), 0);
    auto* summary = child<PresentReceiveTogetherPopup>("PresentReceiveTogetherPopup");
    ASSERT_NE(summary, nullptr);
    EXPECT_FALSE(layer->isConnecting());
    // The amount is stored as display text with its thousands separator, not as a plain number.
    EXPECT_EQ(ConfigPresentReceiveTogether::getInstance()->getReceiveInfoStr()[26], "1,500");
    summary->onClickedOkButton(nullptr, 0);
    frames(15);
    EXPECT_EQ(child<PresentReceiveTogetherPopup>("PresentReceiveTogetherPopup"), nullptr);
    EXPECT_TRUE(manager->types.empty()); // no welcome party
}

TEST_F(PresentTopLayerTest, AReloadThatFailsAfterAReceiveShowsTheSummaryOnceRetried) {
    // The box is opened before the fault is set, so the first list succeeds and the fault meets
    // the reload after the receipt.
    ASSERT_NE(open(), nullptr);
    fixture::Fault refused;
    refused.replyStatus = 2;
    refused.result = R"({"retryAble":true,"closeAble":true})";
    // Only one answer is refused, so the retry gets through without the fault being cleared.
    refused.count = 1;
    server->setFault(reqpath::ConfigPresent::listEx, refused);
    layer->onClickedReceiveTogetherButton(nullptr, 0);
    auto* confirm = child<PresentReceiveTogetherConfirmPopup>(PresentTopLayer::kConfirmPopupName);
    ASSERT_NE(confirm, nullptr);
    frames(10);
    confirm->onClickedOkButton(nullptr, 0);
    ASSERT_TRUE(
        pumpUntil([&] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); }, 5s));
    // The two requests are the first list and the refused reload. The summary has to wait, because
    // the box behind it is not up to date yet.
    EXPECT_EQ(count(reqpath::ConfigPresent::listEx), 2);
    EXPECT_EQ(child<PresentReceiveTogetherPopup>("PresentReceiveTogetherPopup"), nullptr);
    PelmoraPopupBase* error = layer->getCurrentPopup();
    // isOpen() was enough to find the popup, but its button is pressed only once the state has
    // reached kOpen.
    ASSERT_TRUE(pumpUntil([&] { return error->getState() == PelmoraPopupBase::kOpen; }, 5s));
    // The retry button is found by its label, and its position in the label list is the index to
    // press. The test therefore does not depend on the order of the buttons.
    const std::vector<std::string> labels = error->getButtonLabels();
    const auto retry =
        std::find(labels.begin(), labels.end(), CCINIParserManager::getInstance()->getCNLang("10076"));
    ASSERT_NE(retry, labels.end());
    error->pressButton(static_cast<std::size_t>(retry - labels.begin()));
    ASSERT_TRUE(pumpUntil([&] { return count(reqpath::ConfigPresent::listEx) == 3; }, 5s));
    waitIdle();
    frames(10);
    // The retried reload still shows what the receipt brought.
    EXPECT_NE(child<PresentReceiveTogetherPopup>("PresentReceiveTogetherPopup"), nullptr);
    // The flag carries the wish for a summary across the failed reload. It must be down again
    // afterwards, or a later reload would show the summary once more.
    EXPECT_FALSE(testsupport::TestAccess::reloadAfterReceiveOf(*layer));
}

TEST_F(PresentTopLayerTest, TheOrbTabReceivesWithoutAConfirmation) {
    // The number of orbs in the box picks the request: one orb goes through receiveOneOrbEx, two
    // go through receiveAllOrbEx.
    struct Case {
        const char* box;
        const char* path;
    } cases[] = {
        {R"([{"presentId":1,"objectType":7}])", "account/present/receiveOneOrbEx"},
        {R"([{"presentId":1,"objectType":7},{"presentId":2,"objectType":7}])",
         "account/present/receiveAllOrbEx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The box is set before open(), because opening already fetches the list.
        server->setReply("account/present/listEx",
                         std::string(R"({"status":0,"result":{"presentList":)") + c.box + "}}");
        server->setReply(c.path, R"({"status":0,"result":{"one":{"presentIdList":[1,2],"orbCount":2}}})");
        ASSERT_NE(open(1), nullptr);
        layer->onClickedReceiveTogetherButton(nullptr, 0);
        // Checked right after the tap: on this tab the button sends the request itself, where the
        // item tab would first show the confirmation.
        EXPECT_EQ(child<PresentReceiveTogetherConfirmPopup>(PresentTopLayer::kConfirmPopupName), nullptr);
        waitIdle();
        frames(3);
        waitIdle();
        EXPECT_EQ(count(c.path), 1);
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
        server->reset();
    }
}

TEST_F(PresentTopLayerTest, RefusedPresentsShowWhatTheirMessageSays) {
    ASSERT_NE(open(), nullptr);
    // The limit in the text is 0 with the data used here, which lets the whole sentence be
    // compared.
    constexpr const char* kGoldLimit = "You can hold up to 0 gold.";
    // For message 1005 two things decide: the ticked categories and the type of the present the
    // single receive holds. With category 8, present 7002 is gold and gives the gold limit text,
    // while 7001 is an item and gives no popup. With category 1 the same 7001 leads to the guide.
    struct Case {
        int id;
        int selectCategory;
        std::int64_t single;  // the present id the single receive holds
        bool together;        // after a receive-together
        const char* expected; // a popup text, the guide, or nothing
    } cases[] = {
        {-1, 15, 7001, false, "The present could not be received."},
        {1003, 15, 7001, false, "guide"},
        {1005, 1, 7001, false, "guide"},    // princes ticked: the card box is full
        {1005, 8, 7002, false, kGoldLimit}, // the refused present is gold
        {1005, 8, 7001, false, ""},         // an item refused while a gold present waits: not the gold limit
        {4242, 15, 7001, false, "The present could not be received."}, // no such template
        // After a receive-together the search still follows the single receive's present.
        {1005, 8, 0, true, ""}, // no such present, though a gold one waits
        {1005, 8, 7001, true, ""},
        {1005, 8, 7002, true, kGoldLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " after " << c.single << (c.together ? " together" : ""));
        // A tap on the receive-together button switches the mode, and cancelling the confirmation
        // leaves it switched. Nothing here switches it back, so the single cases have to stand
        // before the together ones in the table, and only the first together case has to tap.
        if (c.together && testsupport::TestAccess::receiveModeOf(*layer) != 1) {
            layer->onClickedReceiveTogetherButton(nullptr, 0); // receive mode together
            frames(10);
            layer->keyBackClicked(nullptr); // the confirmation's cancel
            frames(15);
            ASSERT_EQ(testsupport::TestAccess::receiveModeOf(*layer), 1);
        }
        // Both singletons are filled by hand because the popup is chosen from what they hold. No
        // request is sent for these cases.
        ConfigPresentReceive::getInstance()->presentId = c.single;
        ConfigPresentReceiveTogether::getInstance()->selectCategory = c.selectCategory;
        layer->createDidNotReceivePresentPopup(c.id);
        frames(10);
        auto* guide = child<PresentReceiveGuidePopup>("PresentReceiveGuidePopup");
        const std::string expected = c.expected;
        if (expected == "guide") {
            ASSERT_NE(guide, nullptr);
            // Without a warehouse of free room: the two-option guide.
            EXPECT_EQ(guide->getObject("node_warehouse"), nullptr);
            guide->invokeButtonEventCancel();
            guide->invokeButtonEventCancel(); // cancels once
            frames(15);
            EXPECT_EQ(child<PresentReceiveGuidePopup>("PresentReceiveGuidePopup"), nullptr);
        } else if (expected.empty()) {
            EXPECT_EQ(guide, nullptr);
            // A popup object may still be there after closing, so the test asks whether it is open
            // and not just whether it exists.
            EXPECT_FALSE(layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen());
        } else {
            EXPECT_EQ(guide, nullptr);
            ASSERT_NE(layer->getCurrentPopup(), nullptr);
            const auto texts = layer->getCurrentPopup()->getTexts();
            EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end());
            // The popup is taken away before the next case, which might expect none and would
            // otherwise find this one.
            layer->hidePopup(false);
            frames(10);
        }
    }
}

TEST_F(PresentTopLayerTest, AFreeWarehouseAddsItsOptionAndAFullOneSaysSo) {
    // The guide offers a warehouse only if there is one with room. A capacity of 10 and one
    // warehouse row for the account provide that.
    MAppConfig capacity;
    capacity.name = "card_warehouse_capacity";
    capacity.val = "10";
    MAppConfigDao::updateEntity(capacity);
    TUserCardWarehouse house;
    house.accountId = kMe;
    house.houseId = 1;
    TUserCardWarehouseDao::updateEntity(house);
    ASSERT_NE(open(), nullptr);
    layer->createDidNotReceivePresentPopup(1003);
    auto* guide = child<PresentReceiveGuidePopup>("PresentReceiveGuidePopup");
    ASSERT_NE(guide, nullptr);
    EXPECT_NE(guide->getObject("node_warehouse"), nullptr); // the three-option guide
    guide->invokeButtonEventCancel();
    frames(15);
    // A warehouse receipt that took nothing: the chosen warehouse is full.
    ConfigPresentReceiveDirectWarehouse::getInstance()->clearReceiveInfo();
    // The message names no warehouse, so the chosen one is read from the receipt object: house 1,
    // with its receive info cleared just above.
    ConfigPresentReceiveDirectWarehouse::getInstance()->houseId = 1;
    layer->createDidNotReceivePresentPopup(1007);
    frames(10);
    EXPECT_EQ(child<PresentReceiveGuidePopup>("PresentReceiveGuidePopup"), nullptr);
    // Searches the running scene depth first, from the top, so the popup is found wherever it was
    // attached. It is a std::function because a lambda held in an auto variable cannot call itself
    // by name.
    std::function<engine::Node*(engine::Node*)> find = [&](engine::Node* n) -> engine::Node* {
        if (n->getName() == "PrinceWarehouseModule::POPUP_WAREHOUSE_NO_EMPTY_SPACE") return n;
        for (engine::Node* c : n->getChildren())
            if (engine::Node* f = find(c)) return f;
        return nullptr;
    };
    EXPECT_NE(find(engine::Director::getInstance()->getRunningScene()), nullptr);
}

TEST_F(PresentTopLayerTest, AWarehouseReceiptIsSentOnceAndReloadsTheBox) {
    // The answer lists no received presents, and the box must still be fetched again after it.
    server->setReply("account/present/receiveDirectWarehouse", R"({"status":0,"result":{"list":[]}})");
    ASSERT_NE(open(), nullptr);
    layer->onClickedReceiveTogetherButton(nullptr, 0); // a receive-together was refused
    // In receive mode together the warehouse request carries the categories and no single present.
    // This is why the body below has selectCategory 5 and presentId "0".
    ConfigPresentReceiveTogether::getInstance()->selectCategory = 5;
    // The warehouse picked twice before the answer: one request.
    layer->sendPresentToWarehouse(1);
    // The first choice marks the screen as busy at once, which is what stops the second call on
    // the next line.
    EXPECT_TRUE(layer->isConnecting());
    layer->sendPresentToWarehouse(1);
    waitIdle();
    EXPECT_EQ(count("account/present/receiveDirectWarehouse"), 1);
    auto reqs = server->requests();
    std::string body;
    for (const auto& r : reqs)
        if (r.apiPath == "account/present/receiveDirectWarehouse") body = requestfixture::ownFields(r);
    // The argument counts warehouses from 0 and the request names them from 1, so a choice of 1 is
    // sent as houseId 2.
    EXPECT_EQ(presentfixture::sortedFields(body),
              R"({"houseId":2,"offset":0,"presentId":"0","selectCategory":5})");
    frames(3);
    waitIdle();
    EXPECT_EQ(count(reqpath::ConfigPresent::listEx), 2); // the box fetched again
}

TEST_F(PresentTopLayerTest, AWarehouseChosenWhileTheBoxLoadsGoesOnceTheLoadIsDone) {
    server->setReply("account/present/receiveDirectWarehouse", R"({"status":0,"result":{"list":[]}})");
    ASSERT_NE(open(), nullptr);
    // Starts a list load by hand so that the choice falls into it. A choice made during a load is
    // kept and sent later, unlike a second choice made while a warehouse receipt is running, which
    // is dropped.
    layer->loadPresentList(0);
    ASSERT_TRUE(layer->isConnecting());
    layer->sendPresentToWarehouse(2);
    ASSERT_TRUE(pumpUntil([&] { return count("account/present/receiveDirectWarehouse") == 1; }, 5s))
        << "the choice was dropped";
    // The kept choice must be used up when it is sent. The extra frames would show a second
    // request if it were not.
    waitIdle();
    frames(10);
    EXPECT_EQ(count("account/present/receiveDirectWarehouse"), 1);
    std::string body;
    for (const auto& r : server->requests())
        if (r.apiPath == "account/present/receiveDirectWarehouse") body = requestfixture::ownFields(r);
    // Choice 2 arrives as houseId 3, so the index was kept through the wait and not replaced by a
    // default.
    EXPECT_NE(body.find(R"("houseId":3)"), std::string::npos) << body;
}

TEST_F(PresentTopLayerTest, AWelcomePartyOrAFullBoxFollowsTheReward) {
    // checkOpenParty() is the step that follows a closed reward. The three calls below take it
    // through its outcomes in turn: nothing to do, the guide, and the party scene.
    ASSERT_NE(open(), nullptr);
    // Nothing left to show after a single receive.
    layer->checkOpenParty();
    EXPECT_EQ(child<PresentReceiveGuidePopup>("PresentReceiveGuidePopup"), nullptr);
    EXPECT_TRUE(manager->types.empty());
    // After a receive-together that left princes for a full box: the guide again.
    layer->onClickedReceiveTogetherButton(nullptr, 0); // receive mode together
    // 1003 is the message that leads to the guide in the refused-present tests as well. It counts
    // here because the tap above has set the receive mode to together.
    ConfigPresentReceiveTogether::getInstance()->messageTemplateId = 1003;
    layer->checkOpenParty();
    EXPECT_NE(child<PresentReceiveGuidePopup>("PresentReceiveGuidePopup"), nullptr);
    // A welcome party waiting: its animation, back to the box.
    ConfigGacha::getInstance()->createPartyData(CCJSONConverter::getInstance()->dictionaryFrom(
        R"({"tUserCard":{"userCardId":"5","cardId":"10001"},
            "cardStoryPartyResultDto":{"welcomePartyRewardDto":{"objectType":2}}})"));
    ASSERT_FALSE(ConfigGacha::getInstance()->getPartyList().empty());
    layer->checkOpenParty();
    // The whole list is compared, so this also shows that the guide's turn started no scene
    // change.
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_PARTY_ANIM}));
}

// The history button leaves for the history once, however often it is pressed.
TEST_F(PresentTopLayerTest, TheHistoryButtonLeavesOnce) {
    ASSERT_NE(open(), nullptr);
    layer->onClickedHistoryButton(nullptr, 0);
    layer->onClickedHistoryButton(nullptr, 0);
    // The third press comes after the change has already been handed over, a different moment from
    // the second press, which falls before it.
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 5s));
    layer->onClickedHistoryButton(nullptr, 0);
    frames(30);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_PRESENT_HISTORY}));
}

TEST_F(PresentTopLayerTest, TheBackKeyActsOnTheOpenPopupFirst) {
    ASSERT_NE(open(), nullptr);
    layer->onClickedReceiveTogetherButton(nullptr, 0);
    frames(10);
    // The key goes to the layer, which passes it to the open popup. The frames afterwards let the
    // popup leave, so that the next key press does not meet it again.
    layer->keyBackClicked(nullptr); // the confirmation's cancel
    frames(15);
    EXPECT_EQ(child<PresentReceiveTogetherConfirmPopup>(PresentTopLayer::kConfirmPopupName), nullptr);
    EXPECT_FALSE(layer->isLeaving());
    layer->createReceiveGuidePopup();
    layer->keyBackClicked(nullptr); // the guide's cancel
    frames(15);
    EXPECT_EQ(child<PresentReceiveGuidePopup>("PresentReceiveGuidePopup"), nullptr);
    EXPECT_FALSE(layer->isLeaving());
    // Then the screen's own back, once.
    layer->keyBackClicked(nullptr);
    layer->keyBackClicked(nullptr);
    // The layer counts as leaving as soon as the key is handled, before the change itself has run.
    // The target is the return scene that open() put into the parameter.
    EXPECT_TRUE(layer->isLeaving());
    EXPECT_EQ(layer->getNextSceneType(), SCENE_TOP_PAGE);
}

// Opened with no parameter: the item tab, and back leads home. The menu still hides the
// caption while the screen leaves; the caption's second end starts no second change.
TEST_F(PresentTopLayerTest, OpenedWithoutAParameterItGoesHomeOnce) {
    // Built by hand instead of through open(), because open() passes a parameter each time.
    layer = dynamic_cast<PresentTopLayer*>(PartsBase::loadUI(PresentTopLayer::kLayout));
    ASSERT_NE(layer, nullptr);
    layer->setSceneParameter(nullptr);
    addToScene(layer);
    waitIdle();
    frames(5);
    // Given none, the layer makes a parameter of its own, so code that reads the tab or the way
    // home needs no null check.
    ASSERT_NE(layer->getParameter(), nullptr);
    EXPECT_EQ(layer->getParameter()->tab, PresentBaseLayer::kItemTab);
    EXPECT_FALSE(testsupport::TestAccess::orbTabOf(*layer));
    EXPECT_EQ(testsupport::TestAccess::receiveOneApiOf(*layer), "account/present/receiveOneEx");
    layer->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 5s));
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_TOP_PAGE}));
    ASSERT_NE(layer->getGlobalMenu(), nullptr);
    layer->getGlobalMenu()->pressedQuest(nullptr, 32); // touch up inside
    // Long enough for the caption hidden by the menu to end a second time. The list compared below
    // still has a single entry then.
    frames(120);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_TOP_PAGE}));
}

TEST_F(PresentTopLayerTest, AFailedFirstLoadShowsAnEmptyListAndTheErrorPopup) {
    // The reply arrives but carries a refusing status, and it is set before open() so that it
    // meets the very first list.
    server->setReply("account/present/listEx", R"({"status":2,"result":{}})");
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(layer->getListBox(), nullptr);
    EXPECT_EQ(cells(), 0);
    // The failure has to release the screen. If it stayed busy, its buttons would take no more
    // taps.
    EXPECT_FALSE(layer->isConnecting());
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    // The empty list's one cell shows the no-item text and takes no touch.
    engine::TableViewCell* cell =
        layer->getListBox()->tableCellAtIndex(layer->getListBox()->getTableView(), 0);
    auto* item = dynamic_cast<PresentListItem*>(cell->getChildByTag(PresentListBox::kCellTag));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isTextShown());
    layer->onTouchedCell(item);
    EXPECT_EQ(layer->getChildByName("PresentDetailPopup"), nullptr);
}

TEST_F(PresentTopLayerTest, TheActiveTabIsOffAndTheBadgesCountTheBox) {
    // Both button pictures get the same image data. Only the file name behind each texture is
    // compared, so the pixels do not matter.
    testsupport::TempDir art{"present-tab-art"};
    // Without the environment variable the fixture picture is looked up from the working
    // directory.
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    std::ifstream in(std::string(src ? src : ".") + "/tests/fixtures/jigsaw/board-2x2-piece0.png",
                     std::ios::binary);
    // The extra parentheses around the first iterator are needed, since without them the line
    // would declare a function and not a string.
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* name : {"images/ui/btn_00090.png", "images/ui/btn_00091.png"})
        art.write(name, png);
    // The folder joins the search path before open(), because the layout looks for its pictures
    // while it is being loaded.
    engine::FileUtils::getInstance()->addSearchPath(art.path() + "/", true);
    ASSERT_NE(open(), nullptr);
    auto button = [this](const char* tab) {
        return dynamic_cast<engine::ControlButton*>(testsupport::findNamed(layer, tab));
    };
    // A missing button also counts as not enabled. The picture check would still notice it, since
    // it answers "none" for a missing button.
    auto enabled = [&](const char* tab) { return button(tab) && button(tab)->isEnabled(); };
    // Every state of the tab shows the one picture.
    auto picture = [&](const char* tab) {
        // Gives the file that all four states share, "none" if a state has no texture, or "mixed"
        // if two states differ. One comparison with a file name therefore covers every state.
        std::string shown;
        using State = engine::Control::State;
        for (State state : {State::NORMAL, State::HIGH_LIGHTED, State::DISABLED, State::SELECTED}) {
            engine::Scale9Sprite* sprite =
                button(tab) ? button(tab)->getBackgroundSpriteForState(state) : nullptr;
            if (!sprite || !sprite->getSprite() || !sprite->getSprite()->getTexture())
                return std::string("none");
            const std::string path = sprite->getSprite()->getTexture()->getPath();
            // The path is cut to start at "images/", so the temporary folder in front of it does
            // not matter.
            const std::string file = path.substr(path.find("images/"));
            if (!shown.empty() && file != shown) return std::string("mixed");
            shown = file;
        }
        return shown;
    };
    // The node for a tab's badge may stay in place while its tagged child comes and goes, so it is
    // the child that tells whether a badge is shown.
    auto badgeShown = [this](int tab) {
        engine::Node* badge = testsupport::TestAccess::badgeOf(*layer, tab);
        return badge && badge->getChildByTag(PresentBaseLayer::kBadgeTag) != nullptr;
    };
    struct Step {
        int tab;
        const char* on;
        const char* off;
        const char* receiveOne;
    } steps[] = {
        {PresentBaseLayer::kItemTab, "_itemTab", "_orbTab", "account/present/receiveOneEx"},
        {PresentBaseLayer::kOrbTab, "_orbTab", "_itemTab", "account/present/receiveOneOrbEx"},
        {PresentBaseLayer::kItemTab, "_itemTab", "_orbTab", "account/present/receiveOneEx"},
    };
    // The steps go item, orb, item. The first selects the tab already shown, and the last proves
    // that everything set for the orb tab is set back. The handlers are called directly, so a
    // disabled button does not stop them.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.on);
        if (step.tab == PresentBaseLayer::kOrbTab)
            layer->onClickedOrbTab(nullptr, 0);
        else
            layer->onClickedItemTab(nullptr, 0);
        frames(2);
        EXPECT_FALSE(enabled(step.on)); // the shown tab cannot be pressed again
        EXPECT_TRUE(enabled(step.off));
        EXPECT_EQ(picture(step.on), "images/ui/btn_00091.png");
        EXPECT_EQ(picture(step.off), "images/ui/btn_00090.png");
        // The tab also decides which request a single receive uses, so the path has to change
        // together with the pictures.
        EXPECT_EQ(testsupport::TestAccess::receiveOneApiOf(*layer), step.receiveOne);
        EXPECT_EQ(layer->getParameter()->tab, step.tab);
    }
    // Three presents and no orbs wait: a badge on the item tab only; a count of 0 takes it away.
    EXPECT_TRUE(badgeShown(PresentBaseLayer::kItemTab));
    EXPECT_FALSE(badgeShown(PresentBaseLayer::kOrbTab));
    // The count is passed in directly, without a new list: 0 removes the badge and 2 puts it back.
    layer->setBadge(PresentBaseLayer::kItemTab, 0);
    EXPECT_FALSE(badgeShown(PresentBaseLayer::kItemTab));
    layer->setBadge(PresentBaseLayer::kItemTab, 2);
    EXPECT_TRUE(badgeShown(PresentBaseLayer::kItemTab));
}

TEST_F(PresentTopLayerTest, AReceiveOnItsWayTakesNoTapAndARecoveredBoxIsFetchedAgain) {
    struct Case {
        int recoverCount;
        int listFetches; // the first load, and one more 0.1 s after a reply that recovered presents
    } cases[] = {{0, 1}, {1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recoverCount);
        // Both cases receive the same 5 items and differ only in recoverCount. With 0 the first
        // list stays the only one, so 1 fetch in all; with 1 the box is fetched again, which makes
        // 2.
        server->setReply("account/present/receiveOneEx",
                         R"({"status":0,"result":{"one":{"presentId":"7001","objectType":2,"count":5,)"
                         R"("mItem":{"itemId":801,"itemType":1},"recoverCount":)" +
                             std::to_string(c.recoverCount) + "}}}");
        ASSERT_NE(open(), nullptr);
        PresentListItem* first = item(0);
        ASSERT_NE(first, nullptr);
        // The reply is written for present 7001, so the first row must hold it. The cell is built
        // from the scenario's own list.
        ASSERT_EQ(first->getItemInfo().presentId, 7001);
        layer->onClickedReceiveButton(first);
        EXPECT_TRUE(layer->isConnecting());
        // While it runs: a second receive and a tap on the cell do nothing.
        layer->onClickedReceiveButton(first);
        layer->onTouchedCell(first);
        EXPECT_EQ(layer->getChildByName("PresentDetailPopup"), nullptr);
        waitIdle();
        frames(3);
        EXPECT_TRUE(popupSays("The present was received."));
        // The name is checked as well as the text, because later steps tell the received popup
        // from others by it.
        EXPECT_EQ(layer->getCurrentPopup()->getName(), PresentTopLayer::kReceivedPopupName);
        // These waits run in both cases. For a recoverCount of 0 they leave time for a reload that
        // should not happen to show up in the count.
        frames(10);
        waitIdle();
        frames(3);
        EXPECT_EQ(count("account/present/receiveOneEx"), 1);
        EXPECT_EQ(count(reqpath::ConfigPresent::listEx), c.listFetches);
        // 3 + 5 = 8 in both cases: neither the repeated tap nor the reload books the items again.
        EXPECT_EQ(TUserItemDao::selectById(kMe, 801).num, 8);
        close();
        // The item row outlives the closed screen and now holds 8. It is put back to 3, or the
        // second case would end at 13 and not at 8.
        TUserItem held;
        held.accountId = kMe;
        held.itemId = 801;
        held.num = 3;
        TUserItemDao::updateEntity(held);
    }
}

TEST_F(PresentTopLayerTest, SellingAllOrbsReloadsTheBoxAndShowsNoReceiveResult) {
    // This list reply stays the same after the sale, so the server still has both orbs when the
    // box is reloaded.
    server->setReply("account/present/listEx",
                     R"({"status":0,"result":{"presentList":[{"presentId":1,"objectType":7},)"
                     R"({"presentId":2,"objectType":7}]}})");
    server->setReply("account/present/saleAllOrb",
                     R"({"status":0,"result":{"afterGold":900,"presentIdList":[1,2]}})");
    ASSERT_NE(open(PresentBaseLayer::kOrbTab), nullptr);
    // Makes sure the box is full first, so the count of 0 awaited below can only come from the
    // sale's answer.
    ASSERT_EQ(cells(), 2);
    layer->onClickedAllSaleButton(nullptr, 0);
    layer->onClickedAllSaleButton(nullptr, 0); // a second tap before the answer
    // Seen on the frame the answer empties the box, before the reload 0.1 s later fills it.
    EXPECT_TRUE(pumpUntil([&] { return cells() == 0; }, 10s));
    waitIdle();
    EXPECT_EQ(count("account/present/saleAllOrb"), 1);
    EXPECT_TRUE(popupSays(presentparts::lang("10264")));
    layer->hidePopup(false);
    frames(10); // the reload 0.1 s after the answer
    waitIdle();
    frames(10);
    // One fetch for opening and one for the reload, so the doubled tap did not cause a second
    // reload either.
    EXPECT_EQ(count(reqpath::ConfigPresent::listEx), 2);
    EXPECT_FALSE(layer->isConnecting());
    // The reload after a sale is no receive: neither a summary nor a did-not-receive popup.
    EXPECT_EQ(child<PresentReceiveTogetherPopup>("PresentReceiveTogetherPopup"), nullptr);
    EXPECT_FALSE(popupSays("The present could not be received."));
    EXPECT_EQ(cells(), 2); // the server's box again
}

// Selling the chosen orb: nothing is sent without a choice that is still in the box; a sale
// empties the choice, refusals leave it; every answer gives the buttons back.
TEST_F(PresentTopLayerTest, SellingTheChosenOrbIsSentOnceForAPresentStillInTheBox) {
    // The box holds presents 1 and 2 in each case. A choice of 0 means none, and 9 is a present
    // that is not in the list, so both stop before a request is made.
    const struct {
        const char* what;
        std::int64_t chosen;
        const char* reply; // none: nothing is sent
        bool soldCleared;
    } cases[] = {
        {"no choice", 0, nullptr, false},
        {"a present no longer in the box", 9, nullptr, false},
        {"sold", 1, R"({"status":0,"result":{"afterGold":900,"presentIdList":[1]}})", true},
        {"not sold", 2, R"({"status":56,"result":{"presentIdList":[]}})", false},
        {"refused", 2, R"({"status":99,"errorMsg":"closed","result":{}})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server->setReply("account/present/listEx",
                         R"({"status":0,"result":{"presentList":[{"presentId":1,"objectType":7},)"
                         R"({"presentId":2,"objectType":7}]}})");
        if (c.reply) server->setReply("account/present/saleOneOrb", c.reply);
        ASSERT_NE(open(PresentBaseLayer::kOrbTab), nullptr);
        ConfigPresent::PresentInfo info;
        // The id is the only field set, and it is enough: the choice is looked up in the box by
        // its present id.
        info.presentId = c.chosen;
        testsupport::TestAccess::setSelectedOrbPresent(*layer, info);
        // The count is taken before the taps and subtracted later, so each case sees only the
        // requests it caused.
        const int before = count("account/present/saleOneOrb");
        layer->onClickedChooseSaleButton(nullptr, 0);
        layer->onClickedChooseSaleButton(nullptr, 0); // a second tap before the answer
        waitIdle();
        frames(10);
        EXPECT_EQ(count("account/present/saleOneOrb") - before, c.reply ? 1 : 0);
        EXPECT_FALSE(layer->isConnecting()) << "the buttons come back";
        if (c.reply) {
            // A third tap shows whether the choice survived. After a sale it is empty and the
            // count stays at 1; after a refusal the orb is still chosen and a second request goes
            // out.
            layer->onClickedChooseSaleButton(nullptr, 0);
            waitIdle();
            EXPECT_EQ(count("account/present/saleOneOrb") - before, c.soldCleared ? 1 : 2)
                << "a sold orb is no longer chosen";
        }
        close();
    }
}

TEST_F(PresentTopLayerTest, ABoxReopenedAfterTheFirstGetSaysThePresentWasReceivedFirst) {
    // The second argument is the resume mode. With 1 the first list is followed by the received
    // popup, although nothing has been received on this screen.
    ASSERT_NE(open(PresentBaseLayer::kItemTab, 1), nullptr);
    EXPECT_TRUE(popupSays("The present was received."));
    EXPECT_EQ(layer->getCurrentPopup()->getName(), PresentTopLayer::kReceivedPopupName);
    // It has to return to 0, or the next list would announce the same present again.
    EXPECT_EQ(layer->getParameter()->resumeMode, 0); // used up by the first list
    EXPECT_EQ(cells(), 3);
}

TEST_F(PresentTopLayerTest, TheGuideCancelsOnceOnATapOutsideItsWindow) {
    ASSERT_NE(open(), nullptr);
    layer->createReceiveGuidePopup();
    auto* guide = child<PresentReceiveGuidePopup>("PresentReceiveGuidePopup");
    ASSERT_NE(guide, nullptr);
    int cancels = 0;
    // Counts how often the guide reports a cancel, which is the thing that must happen just once.
    guide->setCallbackOnCancel([&cancels](PresentReceiveGuidePopup*) { ++cancels; });
    engine::Node* window = guide->getObject("img_window");
    ASSERT_TRUE(window && window->getParent());
    const engine::Rect box = window->getBoundingBox();
    // Sends one touch through the engine's dispatcher as a press followed by a release, so it
    // reaches the guide by way of its own listener. The bounding box is given in the coordinates
    // of the window's parent, hence the conversion to world space.
    auto tap = [&](engine::Vec2 inParent) {
        const engine::Vec2 at = window->getParent()->convertToWorldSpace(inParent);
        engine::Touch touch;
        std::vector<engine::Touch*> touches{&touch};
        engine::EventTouch event;
        event.setTouches(touches);
        touch.setTouchInfo(0, at);
        for (auto code : {engine::EventTouch::EventCode::BEGAN, engine::EventTouch::EventCode::ENDED}) {
            event.setEventCode(code);
            engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
        }
    };
    tap(engine::Vec2(box.getMidX(), box.getMidY()));
    // One unit inside a corner, so the whole box counts as the window and not just its middle.
    tap(engine::Vec2(box.getMinX() + 1, box.getMaxY() - 1));
    EXPECT_EQ(cancels, 0) << "a tap inside the window";
    tap(engine::Vec2(box.getMidX(), box.getMaxY() + 20));
    EXPECT_EQ(cancels, 1);
    // A second tap outside, on another side, and then the back key: both ways to cancel are tried
    // again after the first cancel.
    tap(engine::Vec2(box.getMaxX() + 20, box.getMidY()));
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(cancels, 1) << "cancelled once only";
}

} // namespace

// The card box was full: expanding it from the guide sends the refused receipt once more, the
// same present at the same place or the same categories, and nothing more after that.
TEST_F(PresentTopLayerTest, AnExpandedCardBoxSendsTheRefusedReceiptOnceAgain) {
    // The body is what the repeated request must contain. The single receive names its present and
    // its place in the box, here offset 20 with a limit of 1, while the receive-together sends
    // only its categories.
    struct Case {
        bool together;
        const char* path;
        const char* body;
    };
    const Case cases[] = {
        {false, "account/present/receiveOneEx", R"({"limit":1,"offset":20,"presentId":"7001"})"},
        {true, "account/present/receiveSelect", R"({"selectCategory":5})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        server->setReply(c.path, R"({"status":0,"result":{}})");
        ASSERT_NE(open(), nullptr);
        if (c.together) {
            layer->onClickedReceiveTogetherButton(nullptr, 0); // receive mode together
            frames(10);
            layer->keyBackClicked(nullptr); // the confirmation's cancel
            frames(15);
            // The cancelled confirmation leaves the receive mode at together. The mode decides
            // which of the two requests is repeated later.
            ASSERT_EQ(testsupport::TestAccess::receiveModeOf(*layer), 1);
            ConfigPresentReceiveTogether::getInstance()->selectCategory = 5;
        } else {
            // Each case opens a new layer, which starts in single mode whatever the case before it
            // did.
            ASSERT_EQ(testsupport::TestAccess::receiveModeOf(*layer), 0);
            ConfigPresentReceive::getInstance()->presentId = 7001;
            ConfigPresentReceive::getInstance()->offset = 20;
        }
        layer->createDidNotReceivePresentPopup(1003);
        frames(5);
        auto* guide = child<PresentReceiveGuidePopup>("PresentReceiveGuidePopup");
        ASSERT_NE(guide, nullptr);
        guide->onClickedExpandButton(nullptr, 0);
        // Choosing to expand closes the guide. The part that does the expanding is looked for on
        // the layer only after that.
        ASSERT_TRUE(
            pumpUntil([&] { return !child<PresentReceiveGuidePopup>("PresentReceiveGuidePopup"); }, 5s));
        frames(5);
        ExpandCardLimit* expand = ExpandCardLimit::findOn(layer);
        ASSERT_NE(expand, nullptr);
        ASSERT_TRUE(expand->getCallbackCardLimitExpanded());
        EXPECT_EQ(count(c.path), 0) << "nothing before the box is expanded";
        // Calling the callback by hand stands for a finished expansion, so the test needs no
        // purchase and no enlarged card box.
        expand->getCallbackCardLimitExpanded()();
        waitIdle();
        // The frames and the second wait leave room for an unwanted repeat, so the count of 1
        // below means once and no more.
        frames(30);
        waitIdle();
        ASSERT_EQ(count(c.path), 1);
        for (const auto& r : server->requests())
            if (r.apiPath == c.path) {
                EXPECT_EQ(presentfixture::sortedFields(requestfixture::ownFields(r)), c.body);
            }
        close();
    }
}

// After a single receive: on the item tab the received popup's OK shows one limit-break popup
// per piece, one after the other, then the grant-item popup when there are granted items, then
// the reward step (a welcome party waits); the back key on the received popup skips to the
// reward step; on the orb tab its OK ends the road.
TEST_F(PresentTopLayerTest, TheReceivedPopupLeadsThroughEachLimitBreakToTheReward) {
    // The shown list holds the popups in the order they appear, and scenes holds the changes after
    // the last one. With three pieces and a granted item that makes four popups and then the party
    // scene.
    struct Case {
        const char* what;
        int tab;
        bool grantItems;
        bool backKey;
        std::vector<std::string> shown;
        std::vector<int> scenes;
    };
    const std::vector<std::string> three = {"limit break", "limit break", "limit break"};
    const Case cases[] = {
        {"item tab, granted items",
         0,
         true,
         false,
         {"limit break", "limit break", "limit break", "grant"},
         {SCENE_PARTY_ANIM}},
        {"item tab, no granted items", 0, false, false, three, {SCENE_PARTY_ANIM}},
        {"item tab, back key", 0, true, true, {}, {SCENE_PARTY_ANIM}},
        {"orb tab", 1, true, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(open(c.tab), nullptr);
        // Only the changes made from here on are compared with the expected scenes.
        manager->types.clear();
        // The party waits in all four cases, the orb tab included. An empty scene list there shows
        // that the reward step was not reached at all.
        ConfigGacha::getInstance()->createPartyData(CCJSONConverter::getInstance()->dictionaryFrom(
            R"({"tUserCard":{"userCardId":"5","cardId":"10001"},
                "cardStoryPartyResultDto":{"welcomePartyRewardDto":{"objectType":2}}})"));
        std::string memopi =
            R"({"limitBreakPieceList":[{"memoryPieceId":1},{"memoryPieceId":2},)"
            R"({"memoryPieceId":3}],"grantItemPieceCount":2,"overLimitBreakGrantItemList":[)";
        // Closes the JSON begun above, either with one granted item in the list or with the list
        // left empty. The grant popup depends on this list: grantItemPieceCount is 2 in both
        // variants.
        memopi += c.grantItems ? R"({"memoryPieceId":1,"count":2}]})" : "]}";
        ConfigMemopiInfo::getInstance()->save(CCJSONConverter::getInstance()->dictionaryFrom(memopi.c_str()));
        // The received popup is created directly, without a receipt, since the data it leads on to
        // has already been stored above.
        layer->createTookPresentPopup();
        frames(20);
        PelmoraPopupBase* received = layer->getCurrentPopup();
        ASSERT_TRUE(received && received->isOpen());
        if (c.backKey)
            layer->keyBackClicked(nullptr);
        else
            received->execSingleButtonPressed();
        frames(20);
        std::vector<std::string> shown;
        // Finds the popup of the chain that is up now, a limit break before a grant item, or null
        // when the chain is over.
        const auto current = [&]() -> engine::Node* {
            if (engine::Node* n = layer->getChildByName("pelmora-popup-MemopiLimitBreak")) return n;
            return layer->getChildByName("pelmora-popup-MemopiGrantItem");
        };
        // The longest chain expected has four popups. The limit of 8 ends the loop even if a popup
        // kept coming back, and the comparison of the shown list would then fail.
        for (int step = 0; step < 8; ++step) {
            // Held, so that the next popup cannot take this one's freed address.
            engine::RefPtr<engine::Node> popup(current());
            if (!popup) break;
            const bool limitBreak = popup->getName() == "pelmora-popup-MemopiLimitBreak";
            shown.push_back(limitBreak ? "limit break" : "grant");
            EXPECT_TRUE(manager->types.empty()) << "the reward step came early";
            layer->keyBackClicked(nullptr); // the popup's own OK
            layer->keyBackClicked(nullptr); // a second press while it closes
            // Waits until another popup, or none, has taken the place of this one. The second key
            // press must not have skipped the popup that follows.
            ASSERT_TRUE(pumpUntil([&] { return current() != popup.get(); }, 5s));
            frames(2);
        }
        EXPECT_EQ(shown, c.shown);
        frames(10);
        EXPECT_EQ(manager->types, c.scenes);
        // Left out for the cases that show no popup, because the clearing belongs to the end of
        // the chain and they never enter it.
        if (!c.shown.empty()) { // the chain's end clears what it showed
            EXPECT_EQ(ConfigMemopiInfo::getInstance()->load(), MemopiInfo());
        }
        // Both stores are shared and outlive the screen, so what a case leaves unused, such as the
        // party on the orb tab, is cleared before the next case opens the box.
        ConfigMemopiInfo::getInstance()->clear();
        ConfigGacha::getInstance()->clearPartyData();
        close();
    }
}

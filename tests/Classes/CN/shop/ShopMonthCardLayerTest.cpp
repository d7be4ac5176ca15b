// The month card screen from the app's layout: the receive button by the present's state (an
// unknown state keeps the last), the remaining days and the buy text; a buy without a month
// card item refuses with its message and lifts the cover again; a finished purchase shows the
// manager's text only when it is one of the month card's own.
#include <fstream>
#include <sstream>
#include <string>

#include "Classes/CN/shop/ShopMonthCardLayer.h"
#include "Classes/pelmora/Config/ConfigSalesShopList.h"
#include "Classes/pelmora/Config/PelmoraPurchaseManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MPaymentItemDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/SceneRecorder.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

class ShopMonthCardLayerTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        tmp.write(testsupport::kLanguageFile,
                  "10006=extend\n10007=buy\n10008=%d days\n10009=none\n10010=receive\n10011=received\n"
                  "10012=bought\n10013=extended\n10014=done\n10016=no card\n10001=OK\n");
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths(
            {tmp.path() + "/", std::string(src ? src : ".") + "/resources/"});
        CCINIParserManager::getInstance()->readLanguageFile();
    }
    void TearDown() override {
        CustomClassPartsFixture::TearDown();
        CCINIParserManager::destroyInstance();
        ConfigSalesShopList::destroyInstance();
    }
    ShopMonthCardLayer* load() {
        auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
        engine::Node* root = reader->readNodeGraphFromFile(ShopMonthCardLayer::kLayout, nullptr,
                                                           engine::Director::getInstance()->getWinSize());
        reader->release();
        return dynamic_cast<ShopMonthCardLayer*>(root);
    }
    std::string text(ShopMonthCardLayer* layer, const char* member) {
        auto* label = dynamic_cast<engine::Label*>(layer->getObject(member));
        return label ? label->getString() : "<none>";
    }
    bool enabled(ShopMonthCardLayer* layer) {
        auto* button = dynamic_cast<engine::ControlButton*>(layer->getObject("_receiveButton"));
        return button && button->isEnabled();
    }
    testsupport::TempDir tmp{"pelmora-month-card"};
};

// The layout binds every member cleanly; a member of another kind is reported with the screen's
// source and left empty, one the layout leaves out is reported, and other names are refused.
TEST_F(ShopMonthCardLayerTest, AMemberOfAnotherKindOrMissingIsReportedAndLeftEmpty) {
    const std::string source = "Classes/CN/shop/ShopMonthCardLayer";
    ErrorLines errors;
    ASSERT_NE(load(), nullptr);
    for (const std::string& line : errors.lines)
        EXPECT_FALSE(ErrorLines::isMemberReport(line, source)) << line;
    for (const char* name : {"_receiveButtonLabel", "_buyButtonLabel", "_remainDayLabel", "_receiveButton",
                             "_buyButton", "img_banner"}) {
        SCOPED_TRACE(name);
        ShopMonthCardLayer* fresh = ShopMonthCardLayer::create();
        ASSERT_NE(fresh, nullptr);
        errors.lines.clear();
        EXPECT_TRUE(fresh->onAssignCCBMemberVariable(fresh, name, engine::Node::create()));
        EXPECT_EQ(fresh->getObject(name), nullptr);
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_TRUE(ErrorLines::isMemberReport(errors.lines[0], source)) << errors.lines[0];
    }
    ShopMonthCardLayer* bare = ShopMonthCardLayer::create();
    EXPECT_FALSE(bare->onAssignCCBMemberVariable(bare, "btn_other", engine::Node::create()));
    errors.lines.clear();
    layoutmembers::checkAfterLoad(bare);
    EXPECT_EQ(errors.lines.size(), 8u);
}

TEST_F(ShopMonthCardLayerTest, TheReceiveButtonFollowsThePresentStateAndAnUnknownOneKeepsTheLast) {
    ShopMonthCardLayer* layer = load();
    ASSERT_NE(layer, nullptr);
    const struct {
        int state;
        int type;
        bool enabled;
        const char* label;
    } cases[] = {
        {0, ShopMonthCardLayer::kPresentReady, true, "receive"}, // a fresh screen: ready
        {1, ShopMonthCardLayer::kPresentReceived, false, "received"},
        {4, ShopMonthCardLayer::kPresentReceived, false, "received"},
        {3, ShopMonthCardLayer::kPresentNone, false, "none"},
        {2, ShopMonthCardLayer::kPresentReady, true, "receive"},
    };
    ConfigSalesShopList* list = ConfigSalesShopList::getInstance();
    for (const auto& c : cases) {
        list->monthCardGetPresentState = c.state;
        layer->updateAllUI();
        EXPECT_EQ(testsupport::TestAccess::presentTypeOf(*layer), c.type) << c.state;
        EXPECT_EQ(enabled(layer), c.enabled) << c.state;
        EXPECT_EQ(text(layer, "_receiveButtonLabel"), c.label) << c.state;
    }
    list->monthCardRemainDay = 5;
    list->activeMonthCard = true;
    layer->updateAllUI();
    EXPECT_EQ(text(layer, "_remainDayLabel"), "5 days");
    EXPECT_EQ(text(layer, "_buyButtonLabel"), "extend");
    list->activeMonthCard = false;
    layer->updateAllUI();
    EXPECT_EQ(text(layer, "_buyButtonLabel"), "buy");
}

TEST_F(ShopMonthCardLayerTest, ABuyWithoutAMonthCardItemIsRefusedAndTheCoverLifted) {
    ShopMonthCardLayer* layer = load();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    frames(2);
    ASSERT_TRUE(testsupport::TestAccess::itemsOf(*layer).empty());
    layer->onClickedBtnBuy(nullptr, 32);
    EXPECT_NE(layer->getChildByTag(ShopMonthCardLayer::kGrayCoverTag), nullptr);
    EXPECT_NE(dynamic_cast<CommonSingleButtonPopup*>(scene->getChildByName("CommonSingleButtonPopup")),
              nullptr);
    seconds(0.5f);
    layer->keyBackClicked(nullptr); // the back key presses the message's button
    seconds(0.5f);
    EXPECT_EQ(layer->getChildByTag(ShopMonthCardLayer::kGrayCoverTag), nullptr);
    EXPECT_EQ(scene->getChildByName("CommonSingleButtonPopup"), nullptr);
    layer->removeFromParent();
}

// A page that has not entered has no manager to buy through: the tap is refused with a warning,
// nothing is sent and the page stays uncovered.
TEST_F(ShopMonthCardLayerTest, ABuyBeforeThePageHasEnteredIsRefusedWithAWarning) {
    LogLines warned("no purchase manager", engine::LogLevel::Warn);
    ShopMonthCardLayer* layer = load();
    ASSERT_NE(layer, nullptr);
    PelmoraPurchaseManager::getInstance()->setSendPayment(SendPayment{});
    layer->onClickedBtnBuy(nullptr, 32);
    EXPECT_EQ(warned.lines().size(), 1u);
    EXPECT_TRUE(PelmoraPurchaseManager::getInstance()->getSendPayment().productId.empty());
    EXPECT_EQ(layer->getChildByTag(ShopMonthCardLayer::kGrayCoverTag), nullptr);
}

// Two month card items: the one first in display order is paid for, once; the manager refuses
// here (the edition's payment is off) and its message's button lifts the cover and builds the
// screen anew.
TEST_F(ShopMonthCardLayerTest, ABuyPaysForTheFirstMonthCardItemAndAFailureBuildsTheScreenAnew) {
    MAppConfig pay;
    pay.name = "cn_pay";
    pay.val = "0";
    MAppConfigDao::updateEntity(pay);
    const struct {
        int id, sortNo, amount, num;
        const char* product;
    } items[] = {{50, 2, 30, 600, "month_b"}, {51, 1, 25, 300, "month_a"}};
    for (const auto& i : items) {
        MPaymentItem item;
        item.paymentItemId = i.id;
        item.sortNo = i.sortNo;
        item.amount = i.amount;
        item.num = i.num;
        item.bonusNum = 20;
        item.productId = i.product;
        item.itemName = "Month card";
        item.platformType = 2;
        item.itemType = 2;
        MPaymentItemDao::updateEntity(item);
    }
    SceneRecorder scenes;
    ApplicationManager::getInstance()->setSceneManager(&scenes);
    ShopMonthCardLayer* layer = load();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    frames(2);
    ASSERT_EQ(testsupport::TestAccess::itemsOf(*layer).size(), 2u);
    layer->onClickedBtnBuy(nullptr, 32);
    const SendPayment sent = PelmoraPurchaseManager::getInstance()->getSendPayment();
    EXPECT_EQ(sent.productId, "month_a");
    EXPECT_EQ(sent.paymentMoney, 25);
    EXPECT_EQ(sent.paymentItemId, 0);
    EXPECT_EQ(PelmoraPurchaseManager::getInstance()->getSendItem().addCoin, 300);
    EXPECT_NE(layer->getChildByTag(ShopMonthCardLayer::kGrayCoverTag), nullptr);
    EXPECT_FALSE(layer->getBtnEnable("_buyButton")) << "off until the purchase has ended";
    ASSERT_NE(scene->getChildByName("CommonSingleButtonPopup"), nullptr);
    PelmoraPurchaseManager::getInstance()->setSendPayment(SendPayment{});
    layer->onClickedBtnBuy(nullptr, 32);
    EXPECT_TRUE(PelmoraPurchaseManager::getInstance()->getSendPayment().productId.empty())
        << "one order per tap";
    seconds(0.5f);
    layer->keyBackClicked(nullptr); // the back key presses the message's button
    seconds(0.5f);
    EXPECT_EQ(layer->getChildByTag(ShopMonthCardLayer::kGrayCoverTag), nullptr);
    EXPECT_EQ(scenes.changes, std::vector<int>{SCENE_MONTH_CARD});
    ApplicationManager::getInstance()->setSceneManager(nullptr);
    layer->removeFromParent();
}

// With the game's own texts: the manager's word that a purchase is still being checked is one
// of the month card's own messages and shows as it is; its stone count after a purchase is not,
// and the screen says the purchase is complete instead.
TEST_F(ShopMonthCardLayerTest, AFinishedPurchaseShowsTheManagersCheckingMessageAsItIs) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    std::ifstream game(std::string(src ? src : ".") + "/resources/" + testsupport::kLanguageFile);
    ASSERT_TRUE(game.good());
    std::ostringstream texts;
    texts << game.rdbuf();
    tmp.write(testsupport::kLanguageFile, texts.str());
    CCINIParserManager* language = CCINIParserManager::getInstance();
    language->readLanguageFile();
    ShopMonthCardLayer* layer = load();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    frames(2);
    const struct {
        std::string message;
        std::string shown;
    } cases[] = {
        {language->getCNLang("10283"), "The purchase is being checked. Please wait."},
        {PelmoraFormat::format(language->getCNLang("10280"), 30, 30), "The purchase is complete."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        layer->finishPurchase(c.message.c_str());
        auto* popup =
            dynamic_cast<CommonSingleButtonPopup*>(scene->getChildByName("CommonSingleButtonPopup"));
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->getTitleLabel(), nullptr);
        EXPECT_EQ(popup->getTitleLabel()->getString(), c.shown);
        popup->removeFromParent();
        frames(2);
    }
    layer->removeFromParent();
}

// A refused receipt is checked again 2 s later, once however often it was asked for meanwhile,
// and not at all once dropped. The idle manager answers each check with its warning.
TEST_F(ShopMonthCardLayerTest, TheReceiptIsCheckedOnceTwoSecondsLaterUnlessDropped) {
    LogLines checks("no registration to send now");
    ShopMonthCardLayer* layer = load();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    frames(2);
    layer->sendPurchaseAgain("");
    seconds(1.f);
    layer->sendPurchaseAgain(""); // within the 2 s
    seconds(0.9f);
    EXPECT_EQ(checks.lines().size(), 0u) << "not before 2 s";
    seconds(1.5f);
    EXPECT_EQ(checks.lines().size(), 1u);
    seconds(5.f);
    EXPECT_EQ(checks.lines().size(), 1u) << "once";
    layer->sendPurchaseAgain("");
    layer->cancelSendPurchaseAgain("");
    seconds(3.f);
    EXPECT_EQ(checks.lines().size(), 1u) << "dropped";
    layer->removeFromParent();
}

// Against the fixture server: a daily present the server refuses is not told as received, and
// its button stays off until the screen is built again.
class ShopMonthCardClaimTest : public screenfixture::ScreenRequestTest {};

TEST_F(ShopMonthCardClaimTest, ARefusedClaimIsNotToldAsReceived) {
    const struct {
        const char* reply;
        bool toldReceived;
        bool buttonBack;
    } cases[] = {
        {R"({"status":40,"result":{"errorCode":40}})", false, false},
        {R"({"status":0,"result":{}})", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        auto* layer = openScreen<ShopMonthCardLayer>(ShopMonthCardLayer::kLayout);
        ASSERT_NE(layer, nullptr);
        waitIdle();
        server->reset();
        server->setReply("sales/shop/monthCardDailyPresent", c.reply);
        layer->onClickedBtnReceive(nullptr, 0);
        waitIdle();
        frames(5);
        EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"sales/shop/monthCardDailyPresent"});
        engine::Node* told =
            engine::Director::getInstance()->getRunningScene()->getChildByName("CommonSingleButtonPopup");
        EXPECT_EQ(told != nullptr, c.toldReceived);
        if (told) told->removeFromParent();
        auto* button = dynamic_cast<engine::ControlButton*>(layer->getObject("_receiveButton"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), c.buttonBack);
        if (layer->getCurrentPopup()) layer->hidePopup(false);
        layer->removeFromParent();
        frames(5);
    }
}

// A cancelled purchase lifts the cover, gives the caption and the menu back and asks for the
// shop list; its reply builds the screen anew.
TEST_F(ShopMonthCardClaimTest, ACancelledPurchaseAsksForTheListAndBuildsTheScreenAnew) {
    auto* layer = openScreen<ShopMonthCardLayer>(ShopMonthCardLayer::kLayout);
    ASSERT_NE(layer, nullptr);
    waitIdle();
    server->reset();
    layer->setGrayedOut(true); // a purchase on its way
    layer->cancelPurchase("");
    EXPECT_EQ(layer->getChildByTag(ShopMonthCardLayer::kGrayCoverTag), nullptr);
    EXPECT_FALSE(testsupport::TestAccess::grayedOutOf(*layer));
    waitIdle();
    frames(5);
    EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"sales/shop/list"});
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_MONTH_CARD});
    layer->removeFromParent();
    frames(5);
}

} // namespace

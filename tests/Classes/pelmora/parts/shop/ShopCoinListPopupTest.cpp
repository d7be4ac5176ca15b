// The end of a pack purchase in the coin list: the pack's popup, and on its OK either the
// spending alert over it (the pack popup stays until the list goes back) or, without an
// alert, the pack popup closing and the list going back at once. Against the fixture server,
// with the spending limit on: the rows under the month's limit, the purchases refused before
// any order, the birth registration, and a failed status or registration request.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/Config/ConfigSalesPurchasePut.h"
#include "Classes/pelmora/Config/PelmoraPurchaseManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MPaymentAgeLimitDao.h"
#include "Classes/pelmora/data/MPaymentItemDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/logic/PaymentLimitLogic.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/pelmora/parts/shop/ShopCoinListPopup.h"
#include "Classes/pelmora/parts/shop/ShopCoinPackBuyPopup.h"
#include "Classes/pelmora/parts/shop/ShopGateFlow.h"
#include "Classes/pelmora/parts/shop/ShopGatePopups.h"
#include "engine/2d/Label.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/shop/ShopGateSteps.h"
#include "tests/support/NodeSearch.h"

namespace {

class ShopCoinListPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    }
    void TearDown() override {
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        PelmoraPurchaseManager::destroyInstance();
        CustomClassPartsFixture::TearDown();
    }
    static void config(const char* name, const char* value) {
        MAppConfig row;
        row.name = name;
        row.val = value;
        MAppConfigDao::updateEntity(row);
    }
    template <class T> static T* childOf(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren())
            if (auto* typed = dynamic_cast<T*>(child)) return typed;
        return nullptr;
    }
};

TEST_F(ShopCoinListPopupTest, ThePackPopupStaysUnderTheSpendingAlertUntilTheListGoesBack) {
    const struct {
        const char* name;
        const char* threshold; // 0: no alert
        bool alert;
        bool backKey; // the alert answered by the back key instead of a touch on its OK
    } cases[] = {{"above the threshold", "1000", true, false},
                 {"above the threshold, back key", "1000", true, true},
                 {"no threshold", "0", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The gate on, no birth registered: the list waits and sends nothing.
        config("payment_limit_func_enable", "1");
        config("payment_limit_alert_threshold", c.threshold);
        PaymentLimitLogic::changeAlertPopupSetting(true, false);
        SendPayment paid;
        paid.paymentMoney = 1500;
        PelmoraPurchaseManager::getInstance()->setSendPayment(paid);

        ShopCoinListPopup* list = ShopCoinListPopup::createPopup();
        ASSERT_NE(list, nullptr);
        scene->addChild(list);
        list->open(); // shown, as its host shows it
        frames(2);
        int backs = 0;
        ShopCoinPackBuyPopup* pack = nullptr;
        bool packOpenAtBack = false;
        list->setCallbackOnBack([&](ShopCoinListPopup*) {
            ++backs;
            packOpenAtBack = pack && pack->isOpen();
        });
        engine::RefPtr<ConfigSalesPurchasePut> put(new ConfigSalesPurchasePut());
        put->release();
        list->finishCoinPackBuy(put.get());
        pack = childOf<ShopCoinPackBuyPopup>(list);
        ASSERT_NE(pack, nullptr);
        engine::RefPtr<ShopCoinPackBuyPopup> keep(pack);
        frames(20);
        pack->invokeClickOkButton();
        pack->invokeClickOkButton(); // a second press: the list takes its OK once
        frames(20);
        auto* alert = dynamic_cast<ShopPaymentAlertPopup*>(list->getChildByName(shopgate::kPaymentAlertName));
        EXPECT_EQ(alert != nullptr, c.alert);
        if (alert) {
            EXPECT_EQ(backs, 0) << "the alert's OK goes back";
            EXPECT_TRUE(pack->isOpen()) << "the pack popup stays beneath the alert";
            const engine::RefPtr<ShopPaymentAlertPopup> keepAlert(alert);
            if (c.backKey) {
                list->keyBackClicked(nullptr);
            } else {
                // A finger on the alert's OK reaches it over the pack popup.
                engine::Node* ok = testsupport::findNamed(alert, "btn_ok");
                ASSERT_NE(ok, nullptr);
                const engine::Vec2 at = ok->convertToWorldSpace(
                    engine::Vec2(ok->getContentSize().width / 2, ok->getContentSize().height / 2));
                engine::input::tap(at.x, at.y);
            }
            frames(20);
            EXPECT_EQ(backs, 1) << "the list goes back once";
            EXPECT_FALSE(alert->isOpen());
            EXPECT_FALSE(list->isGrayedOut());
            EXPECT_TRUE(pack->isOpen());
        } else {
            EXPECT_EQ(backs, 1);
            EXPECT_TRUE(packOpenAtBack) << "the pack popup closes after the back callback";
            EXPECT_FALSE(pack->isOpen()) << "without an alert the pack popup closes";
        }
        list->removeFromParent();
        frames(2);
    }
}

// The pack's coins are the item's coins and bonus from the master: two large columns show
// the largest count, never a wrapped negative one.
TEST_F(ShopCoinListPopupTest, ThePackPopupCountsLargeCoinColumnsWithoutWrapping) {
    ShopCoinListPopup* list = ShopCoinListPopup::createPopup();
    ASSERT_NE(list, nullptr);
    scene->addChild(list);
    frames(2);
    engine::RefPtr<ConfigSalesPurchasePut> put(new ConfigSalesPurchasePut());
    put->release();
    put->boughtCoin = 2000000000;
    put->boughtFCoin = 2000000000;
    list->finishCoinPackBuy(put.get());
    auto* pack = childOf<ShopCoinPackBuyPopup>(list);
    ASSERT_NE(pack, nullptr);
    auto* label = dynamic_cast<engine::Label*>(testsupport::findNamed(pack, "_txtCoinNum"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(),
              PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02509"), 2147483647));
    list->removeFromParent();
    frames(2);
}

// The back button while a purchase greys the list out only takes the buy buttons away; once the
// cover is gone it goes back.
TEST_F(ShopCoinListPopupTest, TheBackButtonWhileGreyedOutOnlyDisablesTheButtons) {
    ShopCoinListPopup* list = ShopCoinListPopup::createPopup();
    ASSERT_NE(list, nullptr);
    scene->addChild(list);
    frames(2);
    int backs = 0;
    list->setCallbackOnBack([&backs](ShopCoinListPopup*) { ++backs; });
    auto* minor = dynamic_cast<engine::ControlButton*>(testsupport::findNamed(list, "_btnMinorInfo"));
    ASSERT_NE(minor, nullptr);
    const struct {
        bool greyed;
        int backs;
    } presses[] = {{true, 0}, {false, 1}};
    for (const auto& p : presses) {
        SCOPED_TRACE(p.greyed);
        list->setGrayedOut(p.greyed);
        list->setBuyButtonEnabled(true);
        list->onClickedBackButton(nullptr, PartsBase::kTouchUpInside);
        EXPECT_EQ(backs, p.backs);
        EXPECT_FALSE(minor->isEnabled());
    }
    list->removeFromParent();
    frames(2);
}

// A refused receipt is checked again once, 2 s later, unless the list drops the check first.
TEST_F(ShopCoinListPopupTest, TheReceiptIsCheckedOnceTwoSecondsLaterUnlessDropped) {
    int checks = 0;
    const int sink = engine::addLogSink([&checks](engine::LogLevel, const std::string& line) {
        checks += line.find("no registration to send now") != std::string::npos;
    });
    ShopCoinListPopup* list = ShopCoinListPopup::createPopup();
    ASSERT_NE(list, nullptr);
    scene->addChild(list);
    frames(2);
    list->sendPurchaseAgain("");
    list->sendPurchaseAgain(""); // a second ask leaves one check waiting
    frames(50);
    EXPECT_EQ(checks, 0) << "not before 2 s";
    frames(20);
    EXPECT_EQ(checks, 1);
    frames(100);
    EXPECT_EQ(checks, 1) << "once";
    list->sendPurchaseAgain("");
    list->cancelSendPurchaseAgain("");
    frames(100);
    EXPECT_EQ(checks, 1) << "dropped";
    engine::removeLogSink(sink);
    list->removeFromParent();
    frames(2);
}

// ---- against the fixture server

using namespace std::chrono_literals;

constexpr const char* kStatus = "sales/shop/status";
constexpr const char* kBirth = "account/change-birth/updateYearMonth";
constexpr const char* kOrder = "sales/purchase/start";
constexpr long long kMe = 100001;

std::string lang(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}

class ShopCoinListRequestTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        config("payment_limit_func_enable", "1");
        config("is_open_shop_coin", "1");
        MPaymentAgeLimit band;
        band.paymentLimitId = 1;
        band.limitMinAge = 0;
        band.limitMaxAge = 200;
        band.paymentLimitAmount = 1000;
        MPaymentAgeLimitDao::updateEntity(band);
        // 1,000, 1,001 and 200 under a limit of 1,000 with 800 spent this month.
        for (auto [id, amount] : {std::pair{1, 1000}, std::pair{2, 1001}, std::pair{3, 200}}) {
            MPaymentItem item;
            item.paymentItemId = id;
            item.platformType = 2;
            item.sortNo = id;
            item.itemType = 1;
            item.amount = amount;
            MPaymentItemDao::updateEntity(item);
        }
        server->setReply(kStatus, R"({"status":0,"result":{"thisMonthPaymentAmount":800}})");
        born("200001");
    }
    void TearDown() override {
        if (list) list->removeFromParent();
        frames(2);
        ScreenRequestTest::TearDown();
        for (auto* reset :
             {+[] { MAppConfigDao::destroyInstance(); }, +[] { MPaymentAgeLimitDao::destroyInstance(); },
              +[] { MPaymentItemDao::destroyInstance(); }, +[] { TAccountDao::destroyInstance(); }})
            reset();
        PelmoraPurchaseManager::destroyInstance();
    }
    static void born(const char* birth) {
        TAccount me = TAccountDao::selectById(kMe);
        me.accountId = kMe;
        me.birthYearMonth = birth;
        TAccountDao::updateEntity(me);
    }
    void open() {
        list = ShopCoinListPopup::createPopup();
        ASSERT_NE(list, nullptr);
        list->setCallbackOnBack([this](ShopCoinListPopup*) { ++backs; });
        engine::Director::getInstance()->getRunningScene()->addChild(list);
        frames(2);
        waitIdle();
        frames(30);
    }
    long sentTo(const char* path) const {
        const auto paths = server->apiPaths();
        return std::count(paths.begin(), paths.end(), std::string(path));
    }
    PelmoraPopupBase* message() const {
        return dynamic_cast<PelmoraPopupBase*>(list->getChildByName("pelmora-popup-CommonSingleButtonPopup"));
    }
    static bool shows(engine::Node* node, const std::string& text) {
        if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getString() == text)
            return true;
        for (engine::Node* child : node->getChildren())
            if (shows(child, text)) return true;
        return false;
    }
    bool messageSays(const std::string& text) const { return message() && shows(message(), text); }
    void pressMessage() {
        frames(30); // opened
        EXPECT_TRUE(CommonSingleButtonPopup::pressOkOf(list, "pelmora-popup-CommonSingleButtonPopup"));
        frames(30);
    }
    // The registration of April 2000, confirmed.
    void registerBirth() {
        shopgatesteps::registerBirth(list, "2000", "4");
        waitIdle();
        frames(5);
    }
    ShopCoinListPopup* list = nullptr;
    int backs = 0;
};

TEST_F(ShopCoinListRequestTest, TheRowsKeepWhatTheLimitAllowsAndGreyWhatTheMonthLeavesNoRoomFor) {
    open();
    EXPECT_EQ(sentTo(kStatus), 1);
    std::vector<int> ids;
    std::vector<bool> greyed;
    for (const MPaymentItem& item : list->getRows().normal) {
        ids.push_back(item.paymentItemId);
        greyed.push_back(list->isPaymentItemLimitOver(item));
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 3})) << "1,001 is past the limit itself";
    EXPECT_EQ(greyed, (std::vector<bool>{true, false})) << "800 spent leaves room for 200";
    auto* amount = dynamic_cast<engine::Label*>(list->getObject("txt_amount"));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->getString(), PelmoraFormat::format(lang("02504"), std::string("200")));
    EXPECT_FALSE(list->isGrayedOut());
}

// The layout's "base" and "node_position" are both 60 high: the table is "node_scroll"'s 300
// unless a month without a limit leaves the amount strip to it.
TEST_F(ShopCoinListRequestTest, TheTableTakesTheAmountStripOnlyWhenTheMonthHasNoLimit) {
    const struct {
        const char* name;
        const char* gate;
        int limit;
        long statusAsked;
        float height;
        float barY;
    } cases[] = {{"limit function off", "0", 1000, 0, 300, 150},
                 {"a limit", "1", 1000, 1, 300, 150},
                 {"a limit of 0", "1", 0, 1, 346, 196}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        config("payment_limit_func_enable", c.gate);
        MPaymentAgeLimit band;
        band.paymentLimitId = 1;
        band.limitMinAge = 0;
        band.limitMaxAge = 200;
        band.paymentLimitAmount = c.limit;
        MPaymentAgeLimitDao::updateEntity(band);
        const long before = sentTo(kStatus);
        open();
        EXPECT_EQ(sentTo(kStatus) - before, c.statusAsked);
        auto* table = dynamic_cast<engine::ScrollView*>(
            list->getObject("node_scroll")->getChildByName("coin_list_table"));
        ASSERT_NE(table, nullptr);
        EXPECT_FLOAT_EQ(table->getViewSize().height, c.height);
        EXPECT_FLOAT_EQ(list->getObject("_imgBarTop")->getPositionY(), c.barY);
        EXPECT_FALSE(list->getNodeVisible("node_minor_info"));
        if (c.statusAsked == 0) {
            auto* minor = dynamic_cast<engine::Label*>(list->getObject("txt_minor_info"));
            ASSERT_NE(minor, nullptr);
            EXPECT_EQ(minor->getString(), lang("02497"));
            EXPECT_TRUE(list->getRows().pack.empty());
        }
        list->removeFromParent();
        list = nullptr;
        frames(2);
    }
}

TEST_F(ShopCoinListRequestTest, APurchaseTheShopOrTheLimitRefusesSendsNoOrder) {
    const struct {
        const char* name;
        const char* shopOpen;
        std::int64_t position;
        bool greyed;
        const char* message; // null: the refusal of the limit
    } cases[] = {
        {"the coin shop closed", "0", 1, false, "02496"},
        {"over the month's limit", "1", 0, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        config("is_open_shop_coin", c.shopOpen);
        open();
        list->buyItem(shopcoinrow::kRowNormalItem, c.position, c.greyed);
        frames(30);
        if (c.message) {
            EXPECT_TRUE(messageSays(lang(c.message)));
        } else {
            auto* refusal =
                dynamic_cast<PelmoraPopupBase*>(list->getChildByName(shopgate::kUnablePaymentName));
            ASSERT_NE(refusal, nullptr);
            auto* left = dynamic_cast<engine::Label*>(
                dynamic_cast<PartsBaseObj*>(refusal)->getObject("_remainAmountLabel"));
            ASSERT_NE(left, nullptr);
            EXPECT_EQ(left->getString(), "200");
        }
        EXPECT_FALSE(list->isGrayedOut());
        EXPECT_FALSE(PelmoraPurchaseManager::getInstance()->isBusy());
        waitIdle();
        EXPECT_EQ(sentTo(kOrder), 0);
        list->removeFromParent();
        list = nullptr;
        frames(2);
    }
}

TEST_F(ShopCoinListRequestTest, TheBirthRegisteredIsKeptAndTheStatusAskedAfterItsMessage) {
    born("");
    server->setReply(kBirth, R"({"status":0,"result":{"birth":"200004"}})");
    open();
    EXPECT_EQ(sentTo(kStatus), 0) << "no status before a birth";
    registerBirth();
    EXPECT_EQ(sentTo(kBirth), 1);
    EXPECT_EQ(TAccountDao::selectById(kMe).birthYearMonth, "200004");
    EXPECT_TRUE(messageSays(lang("02503")));
    EXPECT_EQ(sentTo(kStatus), 0);
    pressMessage();
    waitIdle();
    EXPECT_EQ(sentTo(kStatus), 1) << "asked once the message is closed";
    EXPECT_EQ(backs, 0);
}

TEST_F(ShopCoinListRequestTest, ACancelledRegistrationSaysSoAndGoesBack) {
    born("");
    open();
    auto* regist =
        dynamic_cast<ShopBirthYearMonthRegisterPopup*>(list->getChildByName(shopgate::kBirthRegisterName));
    ASSERT_NE(regist, nullptr);
    regist->invokeCancelCallback();
    frames(2);
    EXPECT_TRUE(messageSays(lang("02501")));
    EXPECT_EQ(backs, 0);
    pressMessage();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(sentTo(kBirth), 0);
}

TEST_F(ShopCoinListRequestTest, AFailedStatusOrRegistrationUngreysTellsTheErrorAndGoesBackOnItsOk) {
    const struct {
        const char* name;
        const char* path;
        fixture::FaultKind kind;
        int replyStatus;
        int httpStatus;
    } cases[] = {
        {"status refused", kStatus, fixture::FaultKind::None, 40, 0},
        {"status lost", kStatus, fixture::FaultKind::Drop, 0, 0},
        {"status server error", kStatus, fixture::FaultKind::None, 0, 500},
        {"registration refused", kBirth, fixture::FaultKind::None, 40, 0},
        {"registration lost", kBirth, fixture::FaultKind::Drop, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->reset();
        server->setReply(kStatus, R"({"status":0,"result":{"thisMonthPaymentAmount":800}})");
        server->setReply(kBirth, R"({"status":0,"result":{"birth":"200004"}})");
        fixture::Fault fault;
        fault.kind = c.kind;
        if (c.replyStatus) fault.replyStatus = c.replyStatus;
        fault.httpStatus = c.httpStatus;
        server->setFault(c.path, fault);
        const bool registration = c.path == std::string(kBirth);
        born(registration ? "" : "200001");
        backs = 0;
        open();
        if (registration) registerBirth();
        EXPECT_EQ(sentTo(c.path), 1) << "not sent again by itself";
        EXPECT_FALSE(list->isGrayedOut());
        ASSERT_NE(message(), nullptr) << "the error is told";
        EXPECT_FALSE(messageSays(lang("02503"))) << "never as registered";
        if (registration) {
            EXPECT_EQ(TAccountDao::selectById(kMe).birthYearMonth, "");
        }
        EXPECT_EQ(backs, 0);
        bool openAtBack = false;
        list->setCallbackOnBack([this, &openAtBack](ShopCoinListPopup*) {
            ++backs;
            openAtBack = message() && message()->isOpen();
        });
        pressMessage();
        EXPECT_EQ(backs, 1);
        EXPECT_TRUE(openAtBack) << "the message closes after the back callback";
        EXPECT_EQ(message() != nullptr && message()->isOpen(), false);
        waitIdle();
        EXPECT_EQ(sentTo(c.path), 1);
        server->clearFault(c.path);
        list->removeFromParent();
        list = nullptr;
        frames(2);
    }
}

// The back key on the spending alert after a coin purchase: the alert closes, the list is given
// back (ungreyed) and goes back once, a second key during the close included; the host (the
// battle) then closes the list.
TEST_F(ShopCoinListRequestTest, TheBackKeyOnTheSpendingAlertGoesBackOnce) {
    config("payment_limit_alert_threshold", "900"); // 800 spent and 200 paid pass 900
    PaymentLimitLogic::changeAlertPopupSetting(true, false);
    SendPayment paid;
    paid.paymentMoney = 200;
    PelmoraPurchaseManager::getInstance()->setSendPayment(paid);
    open();
    list->setCallbackOnBack([this](ShopCoinListPopup*) { ++backs; });
    list->setGrayedOut(true);
    list->finishPurchase("bought");
    ASSERT_TRUE(messageSays("bought"));
    pressMessage();
    auto* alert = dynamic_cast<ShopPaymentAlertPopup*>(list->getChildByName(shopgate::kPaymentAlertName));
    ASSERT_NE(alert, nullptr);
    const engine::RefPtr<ShopPaymentAlertPopup> keep(alert);
    frames(30);
    EXPECT_EQ(backs, 0) << "the alert holds the back callback";
    EXPECT_TRUE(list->isGrayedOut());
    list->keyBackClicked(nullptr);
    ASSERT_NE(list->getChildByName(shopgate::kPaymentAlertName), nullptr) << "still closing";
    list->keyBackClicked(nullptr); // a second key during the close
    frames(30);
    EXPECT_FALSE(alert->isOpen());
    EXPECT_FALSE(list->isGrayedOut());
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(PaymentLimitLogic::isShowAlertPopup()) << "the alert still shows next time";
}

// A failed purchase: its message's OK gives the list back (ungreyed, buttons on) and goes
// back before the message closes.
TEST_F(ShopCoinListRequestTest, AFailedPurchaseGoesBackBeforeItsMessageCloses) {
    open();
    bool openAtBack = false, greyAtBack = true;
    list->setCallbackOnBack([this, &openAtBack, &greyAtBack](ShopCoinListPopup*) {
        ++backs;
        openAtBack = message() && message()->isOpen();
        greyAtBack = list->isGrayedOut();
    });
    list->setGrayedOut(true);
    list->failPurchase("refused");
    ASSERT_NE(message(), nullptr);
    EXPECT_TRUE(messageSays("refused"));
    EXPECT_EQ(backs, 0);
    pressMessage();
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(openAtBack);
    EXPECT_FALSE(greyAtBack) << "ungreyed before the back callback";
    EXPECT_FALSE(message() != nullptr && message()->isOpen());
}

} // namespace

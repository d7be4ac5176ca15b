// The card-limit expansion as a screen hosts it: which popup the expansion opens, the amount
// chooser's steps against the coins and the maximum, the confirmation's numbers and its
// members, the back key and a touch outside the frame over the flow's popups. Against the
// fixture server: the purchase sent once for a double tap, the expanded popup by caller, and a
// refusal handed to the host.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PopupItemBase.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimit.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimitPopups.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

class ExpandCardLimitTest : public EngineFixture {
protected:
    // The layout path and the class loader come before any popup is opened, since the tests cast
    // the loaded nodes to their own popup classes. The account id "1" has to equal the `accountId`
    // that player() writes, or the module would look for rows that do not exist.
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("1");
        host = engine::createAutoreleased<PelmoraCoreLayer>();
        scene->addChild(host);
        module = ExpandCardLimit::installOn(host);
    }
    void TearDown() override {
        // The unary plus turns each lambda into a plain function pointer. Without it every lambda
        // has a type of its own and the braced list could not be looped over. Destroying the DAO
        // instances keeps one test's rows out of the next.
        for (auto* reset :
             {+[] { MAppConfigDao::destroyInstance(); }, +[] { TAccountDao::destroyInstance(); },
              +[] { TCoinDao::destroyInstance(); }, +[] { TUserCardWarehouseDao::destroyInstance(); }})
            reset();
        PlatformUtils::resetForTests();
        EngineFixture::TearDown();
    }
    static void setting(const char* name, int value) {
        MAppConfig row;
        row.name = name;
        row.val = std::to_string(value);
        MAppConfigDao::updateEntity(row);
    }
    // Writes everything the flow decides by: the current limit, the coins and the highest limit
    // allowed. It has to run before a popup is opened, which starts out from these values.
    static void player(int cardLimit, int maxLimit, long long coins) {
        TAccount account;
        account.accountId = 1;
        account.cardLimit = cardLimit;
        TAccountDao::updateEntity(account);
        TCoin coin;
        coin.accountId = 1;
        coin.coin = coins;
        TCoinDao::updateEntity(coin);
        setting("has_card_limit", maxLimit);
    }
    // The flow's popup that is open on the host, by the names the back key looks for.
    std::string openPopup() const {
        // Gives the first listed popup that is a child of the host and also running, so one that
        // is attached but not entered does not count.
        for (const char* name :
             {"ExpandCardLimit::POPUP_CARD_LIMIT_OVER", "ExpandCardLimit::POPUP_CANNOT_EXPAND_CARD_LIMIT",
              "ExpandCardLimit::POPUP_CONFIRM_GO_SHOP", "ExpandCardLimit::POPUP_EXPAND_CARD_LIMIT",
              "ExpandCardLimit::POPUP_CONFIRM_EXPAND_CARD_LIMIT", "ExpandCardLimit::POPUP_EXPAND_WAREHOUSE",
              "ExpandCardLimit::POPUP_EXPANDED_CARD_LIMIT"})
            if (engine::Node* n = host->getChildByName(name); n && n->isRunning()) return name;
        // The empty string means that none of the flow's popups is open.
        return "";
    }
    PelmoraCoreLayer* host = nullptr;
    ExpandCardLimit* module = nullptr;
};

// Installing twice on one host gives back the first module and no second one. The warehouse module
// is installed along with it, without a call of its own here.
TEST_F(ExpandCardLimitTest, InstalledWithTheWarehouseModule) {
    EXPECT_EQ(ExpandCardLimit::installOn(host), module);
    EXPECT_EQ(ExpandCardLimit::findOn(host), module);
    EXPECT_NE(PrinceWarehouseModule::findOn(host), nullptr);
}

// The maximum is decisive first: below it, coins lead to the chooser and no coins to the shop
// question. At the maximum the offer becomes a warehouse, if one can be bought, and otherwise a
// refusal. A maximum of 0 counts as reached and not as unlimited, so a limit of 100 is refused.
TEST_F(ExpandCardLimitTest, TheExpansionOpensWhatTheLimitAndTheCoinsAllow) {
    const struct {
        const char* name;
        int cardLimit, maxLimit;
        long long coins;
        int warehouses; // the most the player may own; 0: none can be bought
        const char* popup;
    } cases[] = {
        {"room and coins", 100, 400, 5, 0, "ExpandCardLimit::POPUP_EXPAND_CARD_LIMIT"},
        {"no coins", 100, 400, 0, 0, "ExpandCardLimit::POPUP_CONFIRM_GO_SHOP"},
        {"full, warehouse to buy", 400, 400, 5, 2, "ExpandCardLimit::POPUP_EXPAND_WAREHOUSE"},
        {"full, no warehouse", 400, 400, 5, 0, "ExpandCardLimit::POPUP_CANNOT_EXPAND_CARD_LIMIT"},
        {"no maximum set", 100, 0, 5, 0, "ExpandCardLimit::POPUP_CANNOT_EXPAND_CARD_LIMIT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the popup of the case before, which openPopup() could otherwise report
        // instead of the new one.
        host->removeAllChildren();
        player(c.cardLimit, c.maxLimit, c.coins);
        setting("card_warehouse_max_house_num", c.warehouses);
        module->showExpandCardLimitPopup();
        EXPECT_EQ(openPopup(), c.popup);
    }
}

// The chooser opens at one coin, and a coin adds five slots. From 390, one coin gives 395 and two
// give 400; a third would give 405 and is refused. From 398 the first coin already leads to 403,
// which is accepted as the opening amount, but no further step is allowed.
TEST_F(ExpandCardLimitTest, TheChooserStepsWithinTheCoinsAndTheMaximum) {
    const struct {
        int cardLimit, maxLimit;
        long long coins;
        int ups;
        int useCoin, after;
    } cases[] = {
        {390, 400, 10, 1, 2, 400}, {390, 400, 10, 2, 2, 400}, // 405 would pass the maximum
        {398, 400, 3, 0, 1, 403},  {398, 400, 3, 1, 1, 403},  // opens past it, never steps further
        {100, 400, 1, 1, 1, 105},                             // one coin: no step up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.cardLimit << "/" << c.maxLimit << " coins " << c.coins << " ups " << c.ups);
        host->removeAllChildren();
        player(c.cardLimit, c.maxLimit, c.coins);
        module->showExpandCardLimitPopup();
        auto* chooser =
            dynamic_cast<ShopUseCoinPopup*>(host->getChildByName("ExpandCardLimit::POPUP_EXPAND_CARD_LIMIT"));
        ASSERT_NE(chooser, nullptr);
        for (int i = 0; i < c.ups; ++i)
            chooser->onClickedUpButton(nullptr, 32);
        EXPECT_EQ(chooser->getUseCoin(), c.useCoin);
        EXPECT_EQ(chooser->getCardMaxAfter(), c.after);
        // One step down from the amount reached: 2 becomes 1, while 1 stays 1. The chooser can
        // therefore never ask for a purchase of zero coins.
        chooser->onClickedDownButton(nullptr, 32);
        EXPECT_EQ(chooser->getUseCoin(), std::max(1, c.useCoin - 1)) << "never below one coin";
    }
}

TEST_F(ExpandCardLimitTest, TheConfirmationShowsTheCoinsAndTheSlotsAdded) {
    player(100, 400, 10);
    // The second argument is the limit after the purchase, not the increase. The popup subtracts
    // the stored limit and shows 115 - 100 = 15.
    module->openConfirmExpandCardLimitPopup(3, 115);
    auto* confirm = dynamic_cast<ConfirmExpandCardLimitPopup*>(
        host->getChildByName("ExpandCardLimit::POPUP_CONFIRM_EXPAND_CARD_LIMIT"));
    ASSERT_NE(confirm, nullptr);
    // A member that is absent or is no label reads "(none)", so the comparison fails with a clear
    // text instead of following a null pointer.
    auto text = [confirm](const char* member) {
        auto* label = dynamic_cast<engine::Label*>(confirm->getObject(member));
        return label ? label->getString() : std::string("(none)");
    };
    EXPECT_EQ(text("_text1_2"), "3");
    EXPECT_EQ(text("_text2_2"), "15");
}

// The return value tells the host whether the key was used. It is true while one of the flow's
// popups is open or still closing, and false as soon as none is left, when the host may act on the
// key itself.
TEST_F(ExpandCardLimitTest, TheBackKeyAnswersTheFlowsPopupOrLeavesTheKeyToTheHost) {
    EXPECT_FALSE(module->keyBackClicked(nullptr)) << "nothing of the flow open";
    player(100, 400, 5);
    int canceled = 0;
    module->setCallbackCanceled([&canceled] { ++canceled; });
    module->showExpandCardLimitPopup();
    frames(30); // opened
    ASSERT_EQ(openPopup(), "ExpandCardLimit::POPUP_EXPAND_CARD_LIMIT");
    EXPECT_TRUE(module->keyBackClicked(nullptr));
    EXPECT_EQ(canceled, 1) << "the chooser's cancel";
    // Were this second key passed on during the closing, the host would react to it as well. It is
    // used up here, but the cancel callback does not run again.
    EXPECT_TRUE(module->keyBackClicked(nullptr)) << "it is still closing";
    EXPECT_EQ(canceled, 1) << "answered once";
    frames(30);
    EXPECT_EQ(openPopup(), "");
    EXPECT_FALSE(module->keyBackClicked(nullptr));
}

// The confirmation's six labels are checked once its layout is read: one the layout leaves out
// is reported with the popup's own source.
TEST_F(ExpandCardLimitTest, AConfirmationLabelTheLayoutLeavesOutIsReported) {
    auto* files = engine::FileUtils::getInstance();
    const std::string shipped = files->getStringFromFile(
        files->fullPathForFilename(std::string(ConfirmExpandCardLimitPopup::kLayout) + ".ccbi"));
    ASSERT_FALSE(shipped.empty());
    // The label is renamed rather than cut out. The quoted name and its replacement are both ten
    // characters long, so the length of the text does not change, and the search goes on from the
    // same place because the new name no longer matches.
    std::string without = shipped;
    for (std::size_t at = without.find("\"_text2_3\""); at != std::string::npos;
         at = without.find("\"_text2_3\"", at))
        without.replace(at, 10, "\"_text2_9\"");
    const struct {
        const char* name;
        const std::string& doc;
        std::size_t reports;
    } cases[] = {{"the shipped layout", shipped, 0}, {"_text2_3 left out", without, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log has to be watched before the layout is read, since the report is written during
        // the reading. A new watcher for each case keeps the counts apart.
        LogLines reports("Classes/pelmora/parts/shop/ConfirmExpandCardLimitPopup function:");
        // The popup is not added to any parent, so this reference is what keeps it alive through
        // the checks.
        engine::RefPtr<engine::Node> popup(readLayoutText(c.doc));
        ASSERT_NE(dynamic_cast<ConfirmExpandCardLimitPopup*>(popup.get()), nullptr);
        EXPECT_EQ(reports.lines().size(), c.reports);
    }
}

// ---- the purchase against the fixture server

using namespace std::chrono_literals;

// The path the module sends to. It selects the fixture server's reply, filters the recorded
// requests and is the name expected in the host's error list.
const std::string& kPlusCardMax = reqpath::ConfigShopPlusCardMax::RequestTag;

// Notes the path of a failed request, so a test can tell that the module passed the failure on to
// its host.
class RecordingHost : public PelmoraCoreLayer {
public:
    void eventConnectionError(std::string apiPath, engine::Ref*) override { errors.push_back(apiPath); }
    std::vector<std::string> errors;
};

class ExpandCardLimitRequestTest : public screenfixture::ScreenRequestTest {
protected:
    // The account starts at a limit of 100 with 10 coins and a maximum of 400, so the purchase of
    // 3 is within its means. The host joins the running scene before the module is installed, and
    // one frame passes before the test begins.
    void SetUp() override {
        ScreenRequestTest::SetUp();
        TAccount account;
        account.accountId = 100001;
        account.cardLimit = 100;
        TAccountDao::updateEntity(account);
        TCoin coin;
        coin.accountId = 100001;
        coin.coin = 10;
        TCoinDao::updateEntity(coin);
        config("has_card_limit", "400");
        host = engine::createAutoreleased<RecordingHost>();
        engine::Director::getInstance()->getRunningScene()->addChild(host);
        module = ExpandCardLimit::installOn(host);
        frames(1);
    }
    // The host leaves the scene first, while the fixture's base is still set up. The DAO instances
    // go last, after the base has been torn down.
    void TearDown() override {
        host->removeFromParent();
        ScreenRequestTest::TearDown();
        for (auto* reset : {+[] { MAppConfigDao::destroyInstance(); },
                            +[] { TAccountDao::destroyInstance(); }, +[] { TCoinDao::destroyInstance(); }})
            reset();
    }
    // Returns only the fields the purchase itself sent, one string per request, so other traffic
    // on the server does not affect the count.
    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        for (const auto& r : server->requests())
            if (r.apiPath == kPlusCardMax) out.push_back(requestfixture::ownFields(r));
        return out;
    }
    // The confirmation for 3 stones, its OK tapped twice while it closes.
    void confirmTwice() {
        // The values match the prepared reply: 3 coins spent from 10 leave 7, and the limit goes
        // from 100 to 103.
        module->openConfirmExpandCardLimitPopup(3, 103);
        auto* confirm = dynamic_cast<ConfirmExpandCardLimitPopup*>(
            host->getChildByName("ExpandCardLimit::POPUP_CONFIRM_EXPAND_CARD_LIMIT"));
        ASSERT_NE(confirm, nullptr);
        // Lets the confirmation finish opening. The two taps then follow with no frame between
        // them, so the second arrives while the first is still being dealt with and must not send
        // another request.
        frames(30);
        confirm->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
        confirm->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
        // Two frames let the request start, waitIdle() waits until it has been answered, and the
        // last thirty let the popup that follows open.
        frames(2);
        waitIdle();
        frames(30);
    }
    PelmoraPopupBase* expanded() const {
        return dynamic_cast<PelmoraPopupBase*>(
            host->getChildByName("ExpandCardLimit::POPUP_EXPANDED_CARD_LIMIT"));
    }
    RecordingHost* host = nullptr;
    ExpandCardLimit* module = nullptr;
};

// The caller type decides the buttons of the final popup. For 0 the single button acknowledges;
// for 1 there are two, and only the second does. `pressed` is the button's index counted from
// zero.
TEST_F(ExpandCardLimitRequestTest, TheExpansionIsSentOnceAndItsPopupAcknowledgesByCaller) {
    const struct {
        const char* name;
        int caller;
        std::size_t buttons;
        std::size_t pressed;
        int acknowledged;
    } cases[] = {
        {"a screen: one button", 0, 1, 0, 1},
        {"the present box: the first button only closes", 1, 2, 0, 0},
        {"the present box: the second acknowledges", 1, 2, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the requests of the case before, so that sent() can expect exactly one.
        server->reset();
        server->setReply(kPlusCardMax,
                         R"({"status":0,"result":{"user":{"coin":7,"fcoin":0,"cardMaxCount":103}}})");
        // The case before left the limit at 103, so it is put back. The coins need no such step: 7
        // are enough for another 3, and the reply states the new balance rather than a difference.
        TAccount account = TAccountDao::selectById(100001);
        account.cardLimit = 100;
        TAccountDao::updateEntity(account);
        module->_callerType = c.caller;
        int ended = 0;
        int acknowledged = 0;
        // The callbacks refer to counters that live for one round of the loop, so they have to be
        // set again in each round before anything can call them.
        module->setCallbackConnectionEnd([&ended](ExpandCardLimit*) { ++ended; });
        module->setCallbackCardLimitExpanded([&acknowledged] { ++acknowledged; });
        confirmTwice();
        EXPECT_EQ(sent(), std::vector<std::string>{R"({"coinNum":3})"}) << "one purchase for two taps";
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(TAccountDao::selectById(100001).cardLimit, 103);
        EXPECT_EQ(TCoinDao::selectById(100001).coin, 7);
        PelmoraPopupBase* popup = expanded();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->getFirstButtonGroup(), nullptr);
        EXPECT_EQ(popup->getFirstButtonGroup()->getButtonList().size(), c.buttons);
        // Pressing either button closes the popup; the acknowledgement is counted only after the
        // closing frames have passed.
        popup->pressButton(c.pressed);
        frames(30);
        EXPECT_EQ(acknowledged, c.acknowledged);
        EXPECT_EQ(expanded(), nullptr) << "closed";
        EXPECT_TRUE(host->errors.empty());
    }
}

// On a refusal the host's error handler gets the request path, and the connection-end callback
// does not run. Nothing is written from the reply either, so the stored limit stays at 100.
TEST_F(ExpandCardLimitRequestTest, ARefusedExpansionGoesToTheHostsErrorAndOpensNoPopup) {
    server->setReply(kPlusCardMax, R"({"status":40,"result":{"errorCode":40}})");
    int ended = 0;
    module->setCallbackConnectionEnd([&ended](ExpandCardLimit*) { ++ended; });
    confirmTwice();
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(host->errors, std::vector<std::string>{kPlusCardMax});
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(expanded(), nullptr);
    EXPECT_EQ(TAccountDao::selectById(100001).cardLimit, 100);
}

// The over-the-limit notice is the common popup: a touch on its window leaves it, one
// outside its frame backs out of it as the back key does, going nowhere.
TEST_F(ExpandCardLimitTest, ATouchOutsideTheOverTheLimitNoticeBacksOutOfIt) {
    // Collects scene changes. The list has to stay empty to the end, because backing out must not
    // be taken for one of the notice's choices.
    std::vector<PelmoraSceneType> changes;
    module->setCallbackChangeScene([&changes](PelmoraSceneType type) { changes.push_back(type); });
    module->showCardLimitOverPopup();
    frames(30);
    ASSERT_EQ(openPopup(), "ExpandCardLimit::POPUP_CARD_LIMIT_OVER");
    auto* popup =
        dynamic_cast<PelmoraPopupBase*>(host->getChildByName("ExpandCardLimit::POPUP_CARD_LIMIT_OVER"));
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getFrame(), nullptr);
    // The frame's position is given in its parent's coordinates, so the parent does the conversion
    // to the world coordinates that a tap uses.
    const engine::Scale9Sprite* frame = popup->getFrame();
    const engine::Vec2 centre = frame->getParent()->convertToWorldSpace(frame->getPosition());
    // This is the upper edge as long as the frame's position is its middle. With a centre at 240
    // and a height of 200 it lies at 340, and the taps land at 335, just inside, and at 345, just
    // outside.
    const float top = centre.y + frame->getContentSize().height / 2;

    engine::input::tap(centre.x, top - 5);
    frames(30);
    EXPECT_EQ(openPopup(), "ExpandCardLimit::POPUP_CARD_LIMIT_OVER");
    engine::input::tap(centre.x, top + 5);
    frames(30);
    // The outer tap closed the notice, while the one before, ten units lower, left it open: the
    // frame's edge is what separates the two.
    EXPECT_EQ(openPopup(), "");
    EXPECT_TRUE(changes.empty());
}

} // namespace

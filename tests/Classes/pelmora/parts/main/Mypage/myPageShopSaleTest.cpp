// The home HUD's sale notice from the app's layouts: the countdown texts, the HUD's
// schedule over the sale window, and taps claimed only inside a shown notice.
#include <memory>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/parts/main/Mypage/CN_topShopLimitSale.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageUiManager.h"
#include "Classes/pelmora/parts/main/Mypage/myPageShopSale.h"
#include "engine/2d/Label.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Input.h"
#include "engine/platform/UserDefault.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TempDir.h"

namespace {

// Loads the home HUD from its layout and drives the sale notice inside it in two ways: by the text
// setter directly, and through the HUD, which takes a sale map, decides whether the notice shows
// and runs the tick that rewrites the countdown. Each test starts from a language file of its own,
// whose short patterns give the expected texts, and from a reset time logic. The sale windows are
// built around the synced time, so that time has to be read before the map is handed over. The
// touch test puts a notice loaded alone in place of the HUD's.
class myPageShopSaleTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        tmp.write(testsupport::kLanguageFile, "10398=soon\n10400=%s days\n10401=%s hours\n10402=%s min\n");
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // The temporary directory comes first, so the language file written above is found before
        // one in the resources. The paths have to be set before the language file is read and the
        // layout loaded.
        engine::FileUtils::getInstance()->setSearchPaths(
            {tmp.path() + "/", std::string(src ? src : ".") + "/resources/"});
        CCINIParserManager::getInstance()->readLanguageFile();
        TimeSyncLogic::getInstance()->resetForTesting();
        ui = dynamic_cast<MyPageUiManager*>(PartsBase::loadUI("ccbi/parts/main/Mypage/MyPageUiManager"));
        ASSERT_NE(ui, nullptr);
        scene->addChild(ui);
        sale = testsupport::findOfClass<myPageShopSale>(ui);
        ASSERT_NE(sale, nullptr);
    }
    void TearDown() override {
        CustomClassPartsFixture::TearDown();
        CCINIParserManager::destroyInstance();
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    std::string timer() {
        auto* label = dynamic_cast<engine::Label*>(sale->getChildByName("mypagesaletime"));
        return label ? label->getString() : "<none>";
    }
    // A date in the form the sale map carries: the time to the second, then fixed zero
    // milliseconds and a +0900 offset.
    static std::string at(std::int64_t t) { return DateUtil::format("%Y-%m-%d %H:%M:%S", t) + ".000+0900"; }

    testsupport::TempDir tmp{"pelmora-shopsale"};
    MyPageUiManager* ui = nullptr;
    myPageShopSale* sale = nullptr;
};

// Whole units are cut, not rounded: 2890 minutes over 1440 gives "2 days", and 1439 over 60 gives
// "23 hours". The flag wins over the minutes, so 3000 with it set still reads "soon".
TEST_F(myPageShopSaleTest, CountdownTextsByMinutesLeft) {
    const struct {
        long minutes;
        bool underOneMinute;
        const char* text;
    } cases[] = {
        {1440, false, "1 days"}, {2890, false, "2 days"}, {1439, false, "23 hours"}, {60, false, "1 hours"},
        {59, false, "59 min"},   {0, false, "0 min"},     {0, true, "soon"},         {3000, true, "soon"},
    };
    for (const auto& c : cases) {
        sale->setTimerTxt(c.minutes, c.underOneMinute);
        EXPECT_EQ(timer(), c.text) << c.minutes;
    }
}

// The three maps go through the same HUD in turn, so each call has to replace what the one before
// it decided.
TEST_F(myPageShopSaleTest, TheHudCountsDownOnlyInsideTheSaleWindow) {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // Over already: hidden, no countdown.
    ui->setResultMyPageTopShopSaleMap(engine::ValueMap{{"flag", engine::Value(true)},
                                                       {"startDate", engine::Value(at(now - 7200))},
                                                       {"endDate", engine::Value(at(now - 60))}});
    ui->showMyPageShopBannerOnBanner();
    EXPECT_FALSE(sale->isVisible());
    // Not flagged: hidden.
    ui->setResultMyPageTopShopSaleMap(engine::ValueMap{{"flag", engine::Value(false)}});
    ui->showMyPageShopBannerOnBanner();
    EXPECT_FALSE(sale->isVisible());
    // Running, 90 minutes left: shown, the tick writes the hours.
    ui->setResultMyPageTopShopSaleMap(engine::ValueMap{{"flag", engine::Value(true)},
                                                       {"startDate", engine::Value(at(now - 60))},
                                                       {"endDate", engine::Value(at(now + 90 * 60 + 30))}});
    ui->showMyPageShopBannerOnBanner();
    EXPECT_TRUE(sale->isVisible());
    EXPECT_TRUE(sale->isTouchable());
    EXPECT_EQ(sale->getDispData().count("endDate"), 1u);
    // The text is written by the tick, so some frames have to run before it is read. 90 minutes
    // over 60 gives "1 hours".
    seconds(0.2f);
    EXPECT_EQ(timer(), "1 hours");
    ui->setMyPageShopSaleVisible(false, true);
    EXPECT_FALSE(sale->isVisible());
    // A marker the tick would not write itself: with about 90 minutes left, a tick still running
    // would put "1 hours" back over "5 min".
    sale->setTimerTxt(5, false);
    seconds(0.5f); // the tick was cancelled: the text stays
    EXPECT_EQ(timer(), "5 min");
}

// The last minute of a sale: a full minute reads "1 min", less reads "soon", the end itself
// "0 min"; the first tick past it hides the notice and stops the countdown.
TEST_F(myPageShopSaleTest, TheLastMinuteReadsSoonAndTheTickAfterTheEndHidesTheNotice) {
    // The clock's milliseconds are shared with the function installed below, which holds its own
    // reference. The value therefore outlives this body even when an ASSERT leaves it early.
    auto nowMs = std::make_shared<std::int64_t>(1'800'000'000'000);
    TimeSyncLogic::setDeviceClockForTesting([nowMs] { return *nowMs; });
    // Read after the test clock is installed, so the window and the countdown are measured on the
    // same clock.
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    ui->setResultMyPageTopShopSaleMap(engine::ValueMap{{"flag", engine::Value(true)},
                                                       {"startDate", engine::Value(at(now - 60))},
                                                       {"endDate", engine::Value(at(now + 60))}});
    ui->showMyPageShopBannerOnBanner();
    ASSERT_TRUE(sale->isVisible());
    // The advances add up: 60 seconds left reads "1 min", 59 and then 1 left read "soon", and
    // exactly 0 left reads "0 min" with the notice still visible.
    const struct {
        int advanceSeconds;
        const char* text;
    } steps[] = {{0, "1 min"}, {1, "soon"}, {58, "soon"}, {1, "0 min"}};
    for (const auto& step : steps) {
        *nowMs += step.advanceSeconds * 1000;
        seconds(0.2f);
        EXPECT_EQ(timer(), step.text) << step.advanceSeconds;
        EXPECT_TRUE(sale->isVisible());
    }
    *nowMs += 1000;
    // Now 61 seconds after the start, one past the end.
    seconds(0.2f);
    EXPECT_FALSE(sale->isVisible());
    sale->setTimerTxt(5, false);
    seconds(0.5f); // no tick any more
    EXPECT_EQ(timer(), "5 min");
    TimeSyncLogic::setDeviceClockForTesting(nullptr);
}

TEST_F(myPageShopSaleTest, OnlyATouchInsideAShownNoticeIsClaimed) {
    // The notice alone, away from the other HUD parts that take touches.
    ui->removeFromParent();
    // The fixture's pointer moves to a notice of its own, since the one found in the HUD belongs
    // to the tree just removed.
    sale = dynamic_cast<myPageShopSale*>(PartsBase::loadUI("ccbi/parts/main/Mypage/MyPageShopSale"));
    ASSERT_NE(sale, nullptr);
    sale->setPosition(engine::Vec2(100, 100));
    scene->addChild(sale);
    frames(1);
    int below = 0; // what the nodes under the notice receive
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) {
        ++below;
        return true;
    };
    // The listener sits behind the notice: a touch the notice claims never gets here, and one it
    // declines is counted.
    scene->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 10);
    // The position is in the parent's space and touches are given in world space, hence the
    // conversion by the parent.
    const engine::Vec2 inside = sale->getParent()->convertToWorldSpace(sale->getPosition());
    const struct {
        bool visible;
        engine::Vec2 at;
        int reachesBelow;
    } cases[] = {
        {false, inside, 1},
        {true, inside, 0},
        {true, inside + engine::Vec2(100, 100), 1},
    };
    // Began and ended of one tap share an id, and each case takes a new one.
    int id = 1;
    for (const auto& c : cases) {
        below = 0;
        sale->setupNotify(c.visible, "");
        engine::input::touchBegan(id, c.at.x, c.at.y);
        engine::input::touchEnded(id, c.at.x, c.at.y);
        ++id;
        EXPECT_EQ(below, c.reachesBelow) << c.visible << " " << c.at.x;
        // A claimed touch opened the sale popup over the notice; it goes before the next case.
        auto* popup = dynamic_cast<CN_topShopLimitSale*>(sale->getChildByName("pelmora-cn-shoptopsale"));
        // The popup must be there exactly when the touch was claimed, so a hidden notice or a tap
        // beside it opens nothing.
        EXPECT_EQ(popup != nullptr, c.reachesBelow == 0);
        if (popup) {
            // Its yes asks the home screen to buy.
            engine::UserDefault::getInstance()->setBoolForKey("CN_ShopTopSale_Key", false);
            // The key was set to false just before, so the true read next can only come from this
            // press.
            popup->onClickedYes(nullptr, PartsBase::kTouchUpInside);
            EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("CN_ShopTopSale_Key", false));
        }
        // Called in every case, also when no popup was opened.
        sale->closeTopShopLimitSaleBase();
        frames(1);
    }
    // A fixed-priority listener belongs to no node and would outlive the test, while its callback
    // refers to the local counter.
    scene->getEventDispatcher()->removeEventListener(listener);
}

} // namespace

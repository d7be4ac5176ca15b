/*
 * Puts the status bar on a core layer and checks what it shows and how it reacts, with the
 * account, coins, player levels and titles written to the data stores first. The usual path is to
 * store rows, call openOn() and then read labels and gauges by their layout names. Stamina is
 * recomputed from the stored time when the bar opens and by a scheduled tick afterwards, and the
 * result is written back to the account. Taps on the menu and rank buttons lead to scene changes
 * or the pull-down. The last stamina ratio is static state shared between bars, so it is reset
 * before each test.
 */
#include "Classes/pelmora/parts/common/PelmoraStatusBar.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigSalesPurchasePut.h"
#include "Classes/pelmora/parts/common/HeaderPullDown.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/common/HudFixture.h"

class PelmoraStatusBarTest : public HudFixture {
protected:
    // The level rows form the experience scale: level 10 runs from 1000 to 1500, so the account's
    // 1200 lies at (1200 - 1000) / (1500 - 1000) = 0.4. The two coin balances add up to 12345 + 55
    // = 12400, which the bar shows as one number.
    void SetUp() override {
        HudFixture::SetUp();
        PelmoraStatusBar::setLastStaminaRatio(0.f);
        for (auto [level, exp] : {std::pair{9, 500LL}, {10, 1000LL}, {11, 1500LL}}) {
            MPlayerLevel row;
            row.playerLevel = level;
            row.exp = exp;
            MPlayerLevelDao::updateEntity(row);
        }
        account.exp = 1200;
        account.gold = 1234567;
        TAccountDao::updateEntity(account);
        TCoin coin;
        coin.accountId = 1001;
        coin.coin = 12345;
        coin.fCoin = 55;
        TCoinDao::updateEntity(coin);
    }

    PelmoraStatusBar* openOn(int sceneType, PelmoraStatusBar::SceneCallback callback = nullptr,
                             bool rank = true) {
        // The scene type has to be set before the bar is shown, because the menu button compares
        // it with its own target.
        sceneManager.createTopLayer(sceneType, nullptr);
        layer = PelmoraCoreLayer::create();
        scene->addChild(layer);
        layer->showStatusBar(true, 0.5f, 0.2f, std::move(callback), rank);
        frames(1);
        // Reading the sounds also empties the record, so the tests start counting from here.
        sounds();
        return layer->getStatusBar();
    }
    std::string text(const char* name) {
        auto* label = dynamic_cast<engine::Label*>(layer->getStatusBar()->getObject(name));
        return label ? label->getString() : "<none>";
    }
    // Reads the account again before changing it, so values the bar has written back in the
    // meantime are kept. The carry is in milliseconds, while secondsAgo is in seconds; a negative
    // value puts the last update in the future.
    void setStamina(int stamina, int limit, std::int64_t secondsAgo, std::int64_t carry) {
        account = TAccountDao::selectById(1001);
        account.stamina = stamina;
        account.staminaLimit = limit;
        account.lastStaminaUpdDate = date(kNow - secondsAgo);
        account.lastStaminaModSec = carry;
        TAccountDao::updateEntity(account);
    }
    // Finds the gauge among the children of its holder, because it is not reached by a layout
    // name. The count makes a refresh that leaves an old gauge behind fail here.
    engine::ProgressTimer* expGauge() {
        engine::Node* holder = layer->getStatusBar()->getObject("node_rank_gage");
        engine::ProgressTimer* found = nullptr;
        int count = 0;
        for (engine::Node* child : holder->getChildren())
            if (auto* p = dynamic_cast<engine::ProgressTimer*>(child)) {
                found = p;
                ++count;
            }
        EXPECT_EQ(count, 1);
        return found;
    }

    PelmoraCoreLayer* layer = nullptr;
};

TEST_F(PelmoraStatusBarTest, FillsRankGoldStonesAndTheExperienceGauge) {
    PelmoraStatusBar* bar = openOn(SCENE_OTHERS_MENU);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getLocalZOrder(), 2147483637);
    EXPECT_EQ(text("txt_rank"), "10");
    EXPECT_EQ(text("txt_gold"), "1,234,567");
    EXPECT_EQ(text("txt_stone"), "12,400");
    ASSERT_NE(expGauge(), nullptr);
    EXPECT_TRUE(expGauge()->isReverseDirection());
    // The experience arc is 158 of 360 degrees and starts after a fixed 100. With a ratio of 0.4
    // that is 100 + 63.2 = 163.2 degrees, or about 45.3 percent of the circle.
    EXPECT_FLOAT_EQ(expGauge()->getPercentage(), (100.f + 158.f * 0.4f) / 360.f * 100.f);
    EXPECT_NE(line("node_rank_gage").size(), 0u);
    // Below the level's threshold: an empty arc; at the top rank: a full one. Each refresh
    // leaves exactly one gauge.
    struct Case {
        int level;
        long long exp;
        float ratio;
    };
    // Experience 900 is below the 1000 of level 10 and gives 0. Level 11 has no next row, so its
    // gauge is full. At level 10 with 1500 the next threshold has been reached, which gives 1 as
    // well.
    for (const Case& c : {Case{10, 900, 0.f}, Case{11, 1600, 1.f}, Case{10, 1500, 1.f}}) {
        account = TAccountDao::selectById(1001);
        account.lv = c.level;
        account.exp = c.exp;
        TAccountDao::updateEntity(account);
        layer->reloadSetDispData();
        ASSERT_NE(expGauge(), nullptr);
        EXPECT_FLOAT_EQ(expGauge()->getPercentage(), (100.f + 158.f * c.ratio) / 360.f * 100.f) << c.level;
    }
}

// Server numbers beyond their fields, as home opens (an account level past 32 bits, its
// experience past 64) and in the coin shop after a confirmed purchase (a receipt whose stones
// pass 2^63): the bar shows them at their limits, and the sum of the two balances is whole.
TEST_F(PelmoraStatusBarTest, NumbersAtTheirLimitsShowWithoutOverflow) {
    account = TAccountDao::selectById(1001);
    account.lv = INT_MAX;
    account.exp = INT64_MAX;
    TAccountDao::updateEntity(account);
    TCoin coin;
    coin.accountId = 1001;
    // Twice 2147483647 is 4294967294, more than a 32-bit int can hold, so the sum has to be made
    // in a wider type.
    coin.coin = INT_MAX;
    coin.fCoin = INT_MAX;
    TCoinDao::updateEntity(coin);
    PelmoraStatusBar* bar = openOn(SCENE_OTHERS_MENU);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(text("txt_rank"), "2147483647");
    EXPECT_EQ(text("txt_stone"), "4,294,967,294");

    // The receipt of a purchase writes the balances it names; the bar is filled again.
    engine::RefPtr<ConfigSalesPurchasePut> receipt(ConfigSalesPurchasePut::create());
    // The text value is 2^63, one more than a signed 64-bit integer can hold, and 1e308 is far
    // beyond that. Both end up stored as INT_MAX, so the label keeps its earlier sum.
    receipt->fromJSON(R"({"status":0,"result":{"coin":"9223372036854775808","fcoin":1e308}})");
    EXPECT_EQ(TCoinDao::selectById(1001).coin, INT_MAX);
    EXPECT_EQ(TCoinDao::selectById(1001).fCoin, INT_MAX);
    layer->reloadSetDispData();
    EXPECT_EQ(text("txt_stone"), "4,294,967,294");
    // A negative balance and a text that is not a number both count as nothing, so the total shown
    // is 0.
    receipt->fromJSON(R"({"status":0,"result":{"coin":-5,"fcoin":"abc"}})");
    layer->reloadSetDispData();
    EXPECT_EQ(text("txt_stone"), "0");
}

TEST_F(PelmoraStatusBarTest, StaminaRecoversAndIsWrittenBack) {
    // A point takes 30 seconds. After 95 seconds that gives 3 points and 5 seconds left over,
    // which are stored as a carry of 5000 ms, with the update time moved to now.
    setStamina(0, 50, 95, 0);
    openOn(SCENE_OTHERS_MENU);
    const TAccount& stored = TAccountDao::selectById(1001);
    EXPECT_EQ(stored.stamina, 3);
    EXPECT_EQ(stored.lastStaminaModSec, 5000);
    EXPECT_EQ(stored.lastStaminaUpdDate, date(kNow));
    EXPECT_EQ(text("txt_stamina"), "3");
    EXPECT_EQ(text("txt_stamina_limit"), "/50");
    // The last two digits are the seconds to the next point: 30 - 5 = 25.
    EXPECT_EQ(text("txt_limit"), "0194100:25");
    EXPECT_TRUE(shown("txt_limit"));
    EXPECT_EQ(layer->getStatusBar()->getObject("txt_stamina")->getPositionY(),
              layer->getStatusBar()->getObject("txt_stamina_limit")->getPositionY());
    // The tick stays scheduled as long as stamina is below its limit.
    EXPECT_TRUE(layer->getStatusBar()->isScheduled(PelmoraStatusBar::kStaminaScheduleKey));
}

TEST_F(PelmoraStatusBarTest, StaminaAboveTheLimitIsGreenAndNotCounted) {
    // Stamina over the limit is kept as it is: the 500 seconds passed add nothing, and no
    // countdown is shown or scheduled.
    setStamina(120, 100, 500, 0);
    PelmoraStatusBar* bar = openOn(SCENE_OTHERS_MENU);
    EXPECT_EQ(text("txt_stamina"), "120");
    EXPECT_EQ(dynamic_cast<engine::Label*>(bar->getObject("txt_stamina"))->getTextColor(),
              engine::Color4B(PartsBaseObj::_color3BGreen, 255));
    EXPECT_FALSE(shown("txt_limit"));
    EXPECT_FALSE(bar->isScheduled(PelmoraStatusBar::kStaminaScheduleKey));
    seconds(2.5f);
    // The ratio would be 120 / 100 = 1.2, but the gauge stops at its full width.
    EXPECT_FLOAT_EQ(bar->getObject("img_bar_power")->getScaleX(), 1.f);
}

TEST_F(PelmoraStatusBarTest, TheCountdownStopsWhenStaminaIsFull) {
    // The carry of 29950 ms is 50 ms short of the 30 seconds for a point. The countdown drops the
    // fraction and already shows 00.
    setStamina(49, 50, 0, 29950); // 50 ms to the last point
    PelmoraStatusBar* bar = openOn(SCENE_OTHERS_MENU);
    EXPECT_TRUE(shown("txt_limit"));
    EXPECT_EQ(text("txt_limit"), "0194100:00");
    // The clock moves on a second: the next tick fills stamina and stops counting.
    TimeSyncLogic::setDeviceClockForTesting([] { return (kNow + 1) * 1000; });
    // One more second makes 29950 + 1000 = 30950 ms, enough for the last point. At 50 of 50 the
    // tick hides the countdown and unschedules itself.
    seconds(0.2f);
    EXPECT_EQ(TAccountDao::selectById(1001).stamina, 50);
    EXPECT_FALSE(shown("txt_limit"));
    EXPECT_FALSE(bar->isScheduled(PelmoraStatusBar::kStaminaScheduleKey));
}

TEST_F(PelmoraStatusBarTest, AClockBehindTheStoredUpdateCountsOnlyTheCarry) {
    // The elapsed time is negative and is taken as zero, so no stamina is lost. The stored time is
    // moved back to now and the carry of 12000 ms stays, which leaves 30 - 12 = 18 seconds.
    setStamina(10, 50, -100, 12000); // stored 100 s in the future
    openOn(SCENE_OTHERS_MENU);
    const TAccount& stored = TAccountDao::selectById(1001);
    EXPECT_EQ(stored.stamina, 10);
    EXPECT_EQ(stored.lastStaminaUpdDate, date(kNow));
    EXPECT_EQ(stored.lastStaminaModSec, 12000);
    EXPECT_EQ(text("txt_limit"), "0194100:18");
}

TEST_F(PelmoraStatusBarTest, TheStaminaGaugeAnimatesOnlyOnceItsLastAnimationIsOver) {
    setStamina(25, 50, 0, 0);
    PelmoraStatusBar* bar = openOn(SCENE_OTHERS_MENU);
    engine::Node* gauge = bar->getObject("img_bar_power");
    EXPECT_NE(gauge->getActionByTag(PelmoraStatusBar::kStaminaGaugeActionTag), nullptr);
    // The ratio is recorded when the animation starts, not when it ends: 25 / 50 = 0.5 is there
    // although the gauge is still moving.
    EXPECT_FLOAT_EQ(PelmoraStatusBar::getLastStaminaRatio(), 0.5f);
    seconds(1.2f);
    setStamina(40, 50, 0, 0);
    seconds(0.2f); // the tick finds the animation still running
    EXPECT_FLOAT_EQ(PelmoraStatusBar::getLastStaminaRatio(), 0.5f);
    seconds(1.2f); // over: the next tick animates from 0.5 to 0.8
    EXPECT_FLOAT_EQ(PelmoraStatusBar::getLastStaminaRatio(), 0.8f);
    seconds(2.5f);
    EXPECT_NEAR(gauge->getScaleX(), 0.8f, 1e-4);
    // A limit of 0 gives the ratio 0 instead of a division by zero.
    bar->animationStartStaminaGage(5, 0);
    EXPECT_FLOAT_EQ(PelmoraStatusBar::getLastStaminaRatio(), 0.f);
}

TEST_F(PelmoraStatusBarTest, TheMenuButtonLeadsToTheOthersMenu) {
    struct Case {
        const char* name;
        int screen;
        int answer; // -1 no callback
        bool sound;
        int sceneAfter;
    };
    const Case cases[] = {
        {"on the others menu", SCENE_OTHERS_MENU, -1, false, SCENE_OTHERS_MENU},
        {"callback takes over", SCENE_SHOP_TOP, 1, true, SCENE_SHOP_TOP},
        {"callback refuses", SCENE_SHOP_TOP, 0, false, SCENE_SHOP_TOP},
    };
    // The callback decides what the press does. If it returns true, the sound plays and the bar is
    // marked as moving, but the bar leaves the scene change to the callback. If it returns false,
    // nothing happens. On the others menu itself the press is ignored even without a callback.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> asked;
        PelmoraStatusBar::SceneCallback callback;
        if (c.answer >= 0)
            callback = [&asked, &c](PelmoraSceneType t) {
                asked.push_back(t);
                return c.answer == 1;
            };
        PelmoraStatusBar* bar = openOn(c.screen, callback);
        engine::input::tap(300, 550);
        EXPECT_EQ(sounds().size(), c.sound ? 1u : 0u);
        EXPECT_EQ(bar->getIsMovePage(), c.sound);
        EXPECT_EQ(sceneManager.getCurrentPelmoraSceneType(), c.sceneAfter);
        if (c.answer >= 0) {
            EXPECT_EQ(asked, std::vector<int>{SCENE_OTHERS_MENU});
        }
        // Removes this pass's bar so that the next tap cannot reach it. Its callback also refers
        // to asked, which ends with the pass.
        layer->removeFromParent();
    }
}

TEST_F(PelmoraStatusBarTest, WithoutACallbackTheMenuButtonChangesTheScene) {
    openOn(SCENE_SHOP_TOP);
    const engine::Rect r = layer->getMenuButtonRect();
    // The rectangle runs from 285 to 315 and from 535 to 565, so the taps at (300, 550) hit its
    // centre.
    EXPECT_EQ(r, engine::Rect(285, 535, 30, 30));
    engine::input::tap(300, 550);
    EXPECT_EQ(sounds(), std::vector<std::string>{"11001"});
    // With no callback to ask, the bar changes the scene itself.
    EXPECT_EQ(sceneManager.getCurrentPelmoraSceneType(), SCENE_OTHERS_MENU);
}

TEST_F(PelmoraStatusBarTest, TheRankButtonOpensThePullDown) {
    // The last argument switches the rank button off, so the first tap below must have no effect
    // although the pull-down exists.
    PelmoraStatusBar* bar = openOn(SCENE_OTHERS_MENU, nullptr, false);
    HeaderPullDown* pullDown = bar->getHeaderPullDown();
    ASSERT_NE(pullDown, nullptr);
    engine::input::tap(20, 550); // switch off: nothing
    EXPECT_EQ(pullDown->getState(), HeaderPullDown::STATE_CLOSED);
    EXPECT_TRUE(sounds().empty());

    // Called again on the open layer to switch the rank button on; the bar is the same one.
    layer->showStatusBar(true, 0, 0, nullptr, true);
    bar->runAnimation(PelmoraStatusBar::CUT_IN_OPEN);
    EXPECT_EQ(bar->getAnimating(), 1);
    bar->runAnimation(PelmoraStatusBar::CUT_IN_CLOSE); // ignored while one runs
    EXPECT_EQ(running(bar), "CutInOpen");
    engine::input::tap(20, 550); // ignored while a mode timeline runs
    EXPECT_EQ(pullDown->getState(), HeaderPullDown::STATE_CLOSED);
    seconds(0.6f);
    EXPECT_EQ(bar->getAnimating(), 0);

    engine::input::tap(20, 550);
    EXPECT_EQ(sounds(), std::vector<std::string>{"11001"});
    EXPECT_EQ(pullDown->getState(), HeaderPullDown::STATE_ANIMATING);
    // The bar counts as moving while the pull-down is opening, and the mark is taken off once it
    // is open.
    EXPECT_TRUE(bar->getIsMovePage());
    seconds(0.6f);
    EXPECT_EQ(pullDown->getState(), HeaderPullDown::STATE_OPEN);
    EXPECT_FALSE(bar->getIsMovePage());
}

TEST_F(PelmoraStatusBarTest, APullDownOfAnotherKindIsReportedAndLeavesTheRankButtonIdle) {
    // Gives the bar's layout as text with the pull-down member declared as a plain Node. An empty
    // text would mean that the layout could not be changed, so it is checked before use.
    const std::string doc =
        layoutWithMemberAs("ccbi/parts/common/PelmoraStatusBar", "ccb_HeaderPullDown", "Node");
    ASSERT_FALSE(doc.empty());
    std::vector<std::string> lines;
    PelmoraStatusBar* bar = nullptr;
    {
        // Collects matching log lines while it exists, so it has to be made before the layout is
        // read. The lines are copied out before the block ends.
        const LogLines logged("onAssignCCBMemberVariable");
        bar = dynamic_cast<PelmoraStatusBar*>(readLayoutText(doc));
        lines = logged.lines();
    }
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(
                  "Classes/pelmora/parts/common/PelmoraStatusBar function:onAssignCCBMemberVariable line:"),
              std::string::npos)
        << lines[0];
    EXPECT_EQ(bar->getHeaderPullDown(), nullptr);
    scene->addChild(bar);
    // Switched on so that the missing pull-down is what keeps the press from acting, not a
    // disabled button.
    bar->setEnableTouchRankButton(true);
    frames(1);
    sounds();
    bar->pressedRankButton(nullptr, 32); // touch up inside
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(bar->getIsMovePage());
}

TEST_F(PelmoraStatusBarTest, TitleMode) {
    // Title 2 covers the points from 300 to 1000. With 650 points the progress is 650 - 300 = 350
    // of 700, so the gauge stands at 0.5.
    for (auto [id, need] : {std::pair{1, 0LL}, {2, 300LL}, {3, 1000LL}}) {
        MTitle t;
        t.titleId = id;
        t.titleName = "title" + std::to_string(id);
        t.needTitlePoint = need;
        MTitleDao::updateEntity(t);
    }
    account.titleId = 2;
    account.titlePoint = 650;
    TAccountDao::updateEntity(account);
    PelmoraStatusBar* bar = openOn(SCENE_OTHERS_MENU);
    layer->setDispTitle();
    EXPECT_TRUE(shown("node_scoreChallenge"));
    EXPECT_FALSE(shown("node_normal"));
    EXPECT_EQ(text("txt_title"), "title2");
    EXPECT_EQ(text("txt_title_num"), "350");
    EXPECT_EQ(text("txt_title_num_limit"), "/700");
    EXPECT_FLOAT_EQ(bar->getObject("img_bar_titlePower")->getScaleX(), 0.5f);
    // The highest title: no range, a full gauge; a redisplay keeps the title mode.
    account.titleId = 3;
    account.titlePoint = 1200;
    TAccountDao::updateEntity(account);
    bar->setDispTitle();
    // The general refresh must not switch back to the normal view; the check on
    // node_scoreChallenge below covers that.
    layer->reloadSetDispData();
    EXPECT_EQ(text("txt_title_num_limit"), "/0");
    EXPECT_FLOAT_EQ(bar->getObject("img_bar_titlePower")->getScaleX(), 1.f);
    EXPECT_TRUE(shown("node_scoreChallenge"));

    // Needs and points at the ends of the range: the differences stop at the top.
    struct Case {
        long long needNow, needNext, points;
        const char* progress;
        const char* limit;
    } ends[] = {
        {-1, 0, INT64_MAX, "9223372036854775807", "/1"},
        {INT64_MIN, INT64_MAX, 0, "9223372036854775807", "/9223372036854775807"},
    };
    // In the first case INT64_MAX - (-1) would overflow and stops at INT64_MAX, while the range is
    // 0 - (-1) = 1. In the second, 0 - INT64_MIN is one too large and INT64_MAX - INT64_MIN far
    // too large, so both stop at the top.
    for (const Case& c : ends) {
        SCOPED_TRACE(c.limit);
        // Title 6 follows title 5 and so supplies the upper end of its range.
        for (auto [id, need] : {std::pair{5, c.needNow}, {6, c.needNext}}) {
            MTitle t;
            t.titleId = id;
            t.needTitlePoint = need;
            MTitleDao::updateEntity(t);
        }
        account.titleId = 5;
        account.titlePoint = c.points;
        TAccountDao::updateEntity(account);
        bar->setDispTitle();
        EXPECT_EQ(text("txt_title_num"), c.progress);
        EXPECT_EQ(text("txt_title_num_limit"), c.limit);
    }
}

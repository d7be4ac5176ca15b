/*
 * Drives the status bar's pull-down and the small figures in it with injected taps and stepped
 * time. In the pull-down tests open() builds the layer and returns the pull-down owned by its
 * status bar, so favourites and tutorial state are written first or followed by a reload. Figures
 * exist after createChibiSelfy() and pop in once the opening timeline reaches its keyframe. Each
 * figure holds a requested and a current reaction level: a reaction is accepted when its level is
 * higher, and the level returns to 0 when the figure is free again. The later tests check those
 * rules on a single figure.
 */
#include "Classes/pelmora/parts/common/HeaderPullDown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceCard.h"
#include "Classes/pelmora/parts/common/HeaderChibiSelfy.h"
#include "Classes/pelmora/parts/common/PelmoraStatusBar.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/common/HudFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TutorialRows.h"

class HeaderPullDownTest : public HudFixture {
protected:
    // The flag decides whether the favourites count as unlocked, and it is stored before the layer
    // is created so that the first display already reflects it.
    HeaderPullDown* open(bool favoritesOpen = true) {
        fixture::setSectionTutorialFinished(SCENE_PRINCE_TOP, 2, favoritesOpen);
        layer = PelmoraCoreLayer::create();
        scene->addChild(layer);
        sceneManager.createTopLayer(SCENE_OTHERS_MENU, nullptr);
        layer->showStatusBar(true, 0, 0, nullptr, true);
        frames(1);
        // Reading the cues also clears them, so those played while building the layer do not reach
        // a test's first comparison.
        sounds();
        return layer->getStatusBar()->getHeaderPullDown();
    }
    // Favourite i sits in slot i and refers to user card 100 + i, which in turn is card i. With a
    // count of 3 the user cards are 101 to 103.
    void addFavorites(int count) {
        TUserFavoritePrince favorites;
        favorites.accountId = 1001;
        for (int i = 1; i <= count; ++i) {
            TUserCard card;
            card.userCardId = 100 + i;
            card.cardId = i;
            // The favourite entry holds just the user card's id, so the card needs a row of its
            // own to be found.
            TUserCardDao::updateEntity(card);
            TUserFavoritePrinceCard entry;
            entry.slotNo = i;
            entry.userCardId = 100 + i;
            favorites.cardJson.push_back(entry);
        }
        TUserFavoritePrinceDao::updateEntity(favorites);
    }
    std::string text(const char* name) {
        auto* label =
            dynamic_cast<engine::Label*>(layer->getStatusBar()->getHeaderPullDown()->getObject(name));
        return label ? label->getString() : "<none>";
    }
    // Taps the rank area in the header, which opens the pull-down.
    void rank() { engine::input::tap(20, 550); }
    void close() { engine::input::tap(280, 40); }

    PelmoraCoreLayer* layer = nullptr;
};

// The remainder is counted from the account's experience, but not from below the current rank:
// 1500 - 1200 gives 300, while 900 lies under 1000 and so gives 1500 - 1000 = 500. It does not go
// below 0, and large values get thousands separators.
TEST_F(HeaderPullDownTest, ExperienceToTheNextRankAndStones) {
    HeaderPullDown* pullDown = open();
    ASSERT_NE(pullDown, nullptr);
    struct Case {
        long long current, next, exp;
        const char* shown;
    };
    for (const Case& c : {Case{1000, 1500, 1200, "300"}, Case{1000, 1500, 900, "500"},
                          Case{1000, 1000, 5000, "0"}, Case{0, 2000000, 0, "2,000,000"}}) {
        TAccount a;
        a.exp = c.exp;
        MPlayerLevel current, next;
        current.exp = c.current;
        next.exp = c.next;
        pullDown->setDispDataNextExp(a, current, next);
        EXPECT_EQ(text("rank_num"), c.shown) << c.exp;
    }
    TCoin coin;
    coin.coin = 12345;
    coin.fCoin = 7;
    pullDown->setDispDataCoin(coin);
    // The unit text comes from the language table, so the test does not depend on its wording.
    const std::string unit = CCINIParserManager::getInstance()->getCNLang("02627");
    EXPECT_EQ(text("stone_paid_num"), "12,345" + unit);
    EXPECT_EQ(text("stone_free_num"), "7" + unit);
}

TEST_F(HeaderPullDownTest, LockedFeaturesShowTheirNotes) {
    addFavorites(2);
    // The hideout's first-visit tutorials count only when the tutorial table has them.
    for (int id : {144, 145, 146, 151, 150}) {
        MTutorial tutorial;
        tutorial.tutorialId = id;
        MTutorialDao::updateEntity(tutorial);
    }
    HeaderPullDown* pullDown = open(false);
    EXPECT_FALSE(shown("node_favorite_prince"));
    EXPECT_TRUE(shown("text_notice"));
    EXPECT_FALSE(shown("node_hideout_open"));
    EXPECT_TRUE(shown("text_notice_hideout"));
    // While the favourites are locked, this must queue no downloads and create no figures, even
    // though two favourites are stored.
    pullDown->loadFavoritePrinceResouce(layer->getResourcePreloader());
    EXPECT_TRUE(testsupport::TestAccess::downloadTargetsOf(*layer->getResourcePreloader()).empty());
    EXPECT_TRUE(testsupport::TestAccess::chibiSelfyListOf(*pullDown).empty());

    for (int id : {144, 145, 146, 151, 150})
        fixture::setSectionTutorialFinished(id, true);
    fixture::setSectionTutorialFinished(SCENE_PRINCE_TOP, 2, true);
    // The tutorials were finished after the pull-down was built, so the notes change when the
    // layer reloads its data.
    layer->reloadSetDispData();
    EXPECT_TRUE(shown("node_favorite_prince"));
    EXPECT_FALSE(shown("text_notice"));
    EXPECT_TRUE(shown("node_hideout_open"));
    EXPECT_FALSE(shown("text_notice_hideout"));
}

TEST_F(HeaderPullDownTest, FavouritesStandOnTheirPlacesAndPopInOneByOne) {
    addFavorites(3);
    HeaderPullDown* pullDown = open();
    pullDown->createChibiSelfy();
    const auto& figures = testsupport::TestAccess::chibiSelfyListOf(*pullDown);
    // Stops the test before the loops index three figures that might not be there.
    ASSERT_EQ(figures.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The place's name carries the number of favourites and then the slot, so the second of
        // three stands on "prince_pos_3_2". Another count uses another set of places.
        EXPECT_EQ(figures[i]->getParent()->getName(), "prince_pos_3_" + std::to_string(i + 1));
        EXPECT_EQ(testsupport::TestAccess::chibiSelfyOf(*figures[i])->getScale(), 0.f);
    }
    rank();
    EXPECT_EQ(pullDown->getState(), HeaderPullDown::STATE_ANIMATING);
    // The "openFunc" keyframe comes at 0.3 s; the figures follow 0.1 s apart.
    seconds(0.3f);
    seconds(0.2f); // 0.2 s after the keyframe: the first is growing, the third not yet
    EXPECT_GT(testsupport::TestAccess::chibiSelfyOf(*figures[0])->getScale(), 0.f);
    EXPECT_EQ(testsupport::dumpedField(testsupport::TestAccess::chibiSelfyOf(*figures[0]), "motion"), "win");
    EXPECT_EQ(testsupport::TestAccess::chibiSelfyOf(*figures[2])->getScale(), 0.f);
    EXPECT_EQ(pullDown->getState(), HeaderPullDown::STATE_OPEN);
    seconds(0.4f);
    for (const auto& f : figures)
        EXPECT_FLOAT_EQ(testsupport::TestAccess::chibiSelfyOf(*f)->getScale(), 1.f);
    seconds(0.5f); // popped in, freed, waiting
    EXPECT_EQ(testsupport::dumpedField(testsupport::TestAccess::chibiSelfyOf(*figures[0]), "motion"), "wait");
    // Level 0 means that the figure accepts reactions again, including the weakest one.
    EXPECT_EQ(testsupport::TestAccess::requestedLevelOf(*figures[0]), 0);
    // Idle play starts 2 s after the open timeline ended and repeats until closing.
    EXPECT_FALSE(pullDown->isScheduled("freeMotionChibiSelfy"));
    // At the check above 1.4 s had passed since the tap, and now it is 2.6 s, which brackets the
    // start of idle play.
    seconds(1.2f);
    EXPECT_TRUE(pullDown->isScheduled("freeMotionChibiSelfy"));
    close();
    // The schedule is dropped as soon as the close tap is handled, not at the end of the closing
    // animation.
    EXPECT_FALSE(pullDown->isScheduled("freeMotionChibiSelfy"));
}

// A tap on a favourite plays its victory once; a second tap while it plays does not start it
// again; at its end the figure waits and is free for the next reaction.
TEST_F(HeaderPullDownTest, ATappedFavouriteCheersOnceAndIsFreeAfterwards) {
    addFavorites(1);
    HeaderPullDown* pullDown = open();
    pullDown->createChibiSelfy();
    ASSERT_EQ(testsupport::TestAccess::chibiSelfyListOf(*pullDown).size(), 1u);
    HeaderChibiSelfy* figure = testsupport::TestAccess::chibiSelfyListOf(*pullDown)[0].get();
    rank();
    seconds(2.0f); // open, popped in, waiting
    ASSERT_EQ(testsupport::dumpedField(testsupport::TestAccess::chibiSelfyOf(*figure), "motion"), "wait");
    ASSERT_EQ(testsupport::TestAccess::requestedLevelOf(*figure), 0);
    // A point inside the body is converted to screen coordinates, so the tap hits the figure
    // wherever the layout has put it.
    const engine::Vec2 at =
        testsupport::TestAccess::chibiSelfyOf(*figure)->convertToWorldSpace(engine::Vec2(10, 10));
    engine::input::tap(at.x, at.y);
    // The level rises within the tap, before the motion is visible, which is what blocks a second
    // tap in the same frame.
    const int tapLevel = testsupport::TestAccess::requestedLevelOf(*figure);
    EXPECT_GT(tapLevel, 0);
    frames(1);
    EXPECT_EQ(testsupport::dumpedField(testsupport::TestAccess::chibiSelfyOf(*figure), "motion"), "win");
    EXPECT_FALSE(figure->changeStateTap()) << "busy with the first tap";
    seconds(1.5f);
    EXPECT_EQ(testsupport::dumpedField(testsupport::TestAccess::chibiSelfyOf(*figure), "motion"), "wait");
    EXPECT_EQ(testsupport::TestAccess::requestedLevelOf(*figure), 0);
    EXPECT_TRUE(figure->changeStateTap());
}

TEST_F(HeaderPullDownTest, ClosingTwiceRunsTheCloseTimelineOnce) {
    addFavorites(2);
    HeaderPullDown* pullDown = open();
    pullDown->createChibiSelfy();
    rank();
    seconds(1.5f);
    ASSERT_EQ(pullDown->getState(), HeaderPullDown::STATE_OPEN);
    // Throws away the cues of the opening, so the next read holds those of closing alone.
    sounds();
    close();
    close(); // busy: ignored
    EXPECT_EQ(sounds(), std::vector<std::string>{"11001"});
    EXPECT_TRUE(pullDown->isBusy());
    // The figures react first. Until their pause is over the pull-down is already busy, but no
    // timeline runs.
    EXPECT_EQ(running(pullDown), "");
    seconds(0.55f); // the figures' pause is over: the first starts the close timeline
    EXPECT_EQ(pullDown->getState(), HeaderPullDown::STATE_ANIMATING);
    EXPECT_EQ(running(pullDown), "close");
    // The handler is called directly in the middle of closing. The state reaching STATE_CLOSED
    // below shows that it started nothing.
    pullDown->pressedSwipeChange(nullptr, PartsBase::kTouchUpInside); // busy: nothing
    seconds(0.6f);
    EXPECT_EQ(pullDown->getState(), HeaderPullDown::STATE_CLOSED);
    EXPECT_FALSE(pullDown->isBusy());
    EXPECT_FALSE(layer->getStatusBar()->getIsMovePage());
    // Without figures the close timeline starts at once.
    rank();
    seconds(1.0f);
    pullDown->runAnimation(HeaderPullDown::ANIMATION_OPEN, nullptr); // open already: plays again
    seconds(1.0f);
    ASSERT_EQ(pullDown->getState(), HeaderPullDown::STATE_OPEN);
}

// Both buttons lie at y 40 and differ in x. With the tutorials finished neither feature is locked,
// so each tap has to change the scene.
TEST_F(HeaderPullDownTest, TheSceneButtonsLeaveForTheirScreens) {
    struct Case {
        const char* name;
        float x;
        int scene;
    };
    for (const Case& c : {Case{"favourite selection", 40, SCENE_FAVORITE_PRINCE_SELECT},
                          Case{"hideout", 160, SCENE_HIDEOUT}}) {
        SCOPED_TRACE(c.name);
        for (int id : {144, 145, 146, 151, 150})
            fixture::setSectionTutorialFinished(id, true);
        HeaderPullDown* pullDown = open();
        rank();
        seconds(1.0f);
        sounds();
        engine::input::tap(c.x, 40);
        EXPECT_EQ(sounds(), std::vector<std::string>{"11001"});
        EXPECT_TRUE(pullDown->isBusy());
        EXPECT_EQ(sceneManager.getCurrentPelmoraSceneType(), c.scene);
        engine::input::tap(c.x, 40); // busy: ignored
        // The cues were read just above, so an empty list means that the second tap made no sound.
        EXPECT_TRUE(sounds().empty());
        seconds(1.0f);
        // The scene change replaced the running scene, so the fixture's pointer is renewed before
        // the next pass adds its layer to it.
        scene = engine::Director::getInstance()->getRunningScene();
    }
}

class HeaderChibiSelfyTest : public HudFixture {
protected:
    // Position 100,100 at full scale puts the body under 110,110, the point the touch tests use.
    // Without a pull-down nothing pops the figure in, so the scale is set here.
    HeaderChibiSelfy* make() {
        auto* holder = HeaderChibiSelfy::create();
        holder->setPosition(engine::Vec2(100, 100));
        scene->addChild(holder);
        holder->setupView(1);
        holder->setChibiSelfyScale(1.f);
        frames(1);
        return holder;
    }
};

// Idle play asks for level 1, a swipe for 10 and a tap for more than that. An equal or lower
// request is refused, so each kind is accepted once on the way up.
TEST_F(HeaderChibiSelfyTest, AHigherLevelMayInterruptALowerOneOnly) {
    HeaderChibiSelfy* f = make();
    EXPECT_TRUE(f->changeStateAuto());
    EXPECT_FALSE(f->changeStateAuto());
    EXPECT_TRUE(f->changeStateSwipe());
    EXPECT_FALSE(f->changeStateSwipe());
    EXPECT_TRUE(f->changeStateTap());
    EXPECT_FALSE(f->changeStateTap());
    EXPECT_FALSE(f->changeStateSwipe());
    // Clears the levels, after which a swipe is accepted again although a tap had outranked it.
    f->changeStateEnableAction();
    EXPECT_EQ(testsupport::TestAccess::currentLevelOf(*f), 0);
    EXPECT_TRUE(f->changeStateSwipe());
    f->doWaitAction(0); // a motion makes the requested level current
    // The swipe's level 10 has moved from requested to current, so idle play is still refused
    // while a tap still gets through.
    EXPECT_EQ(testsupport::TestAccess::currentLevelOf(*f), 10);
    EXPECT_FALSE(f->changeStateAuto());
    EXPECT_TRUE(f->changeStateTap());
}

TEST_F(HeaderChibiSelfyTest, ADelayedMotionStartsAtOnceOnlyForANegativeDelay) {
    HeaderChibiSelfy* f = make();
    f->doDelayAttackAction(-1.f, nullptr);
    EXPECT_EQ(testsupport::dumpedField(testsupport::TestAccess::chibiSelfyOf(*f), "motion"), "attack");
    f->doDelayDamageAction(0.f, nullptr);
    // A delay of 0 still waits for the next frame, so the attack motion is unchanged until
    // frames(1) runs.
    EXPECT_EQ(testsupport::dumpedField(testsupport::TestAccess::chibiSelfyOf(*f), "motion"), "attack");
    frames(1);
    EXPECT_EQ(testsupport::dumpedField(testsupport::TestAccess::chibiSelfyOf(*f), "motion"), "damage");
    EXPECT_EQ(testsupport::TestAccess::lastActionOf(*f), HeaderChibiSelfy::kDamage);
    // A new delayed motion drops the earlier end callback unrun.
    int first = 0, second = 0;
    f->doDelayVictoryAction(-1.f, [&] { ++first; });
    // Replaces the first motion before it can end, so its callback is never run and just the
    // second counter rises.
    f->doDelayVictoryAction(-1.f, [&] { ++second; });
    seconds(0.6f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(HeaderChibiSelfyTest, ASwipeNeedsOneAndAHalfPointsInsideTheBody) {
    HeaderChibiSelfy* f = make();
    f->setSwipeReaction(HeaderChibiSelfy::kSwipeAttack);
    engine::input::touchBegan(1, 110, 110);
    engine::input::touchMoved(1, 111.4f, 110);
    frames(1);
    EXPECT_EQ(testsupport::TestAccess::requestedLevelOf(*f), 0);
    // The distance is measured from where the touch began: this step adds just 0.1, but the total
    // reaches 1.5 and triggers the swipe at level 10.
    engine::input::touchMoved(1, 111.5f, 110);
    EXPECT_EQ(testsupport::TestAccess::requestedLevelOf(*f), 10);
    frames(1);
    EXPECT_EQ(testsupport::dumpedField(testsupport::TestAccess::chibiSelfyOf(*f), "motion"), "attack");
    engine::input::touchEnded(1, 111.5f, 110);
    // A swipe outside the body does nothing.
    HeaderChibiSelfy* g = make();
    g->setPosition(engine::Vec2(250, 400));
    engine::input::touchBegan(2, 10, 10);
    // Moves 20 points, far over the threshold, so its position away from the body is the sole
    // reason for nothing happening.
    engine::input::touchMoved(2, 30, 10);
    engine::input::touchEnded(2, 30, 10);
    EXPECT_EQ(testsupport::TestAccess::requestedLevelOf(*g), 0);
}

// The fourth tap plays damage instead of the usual win, then hides the figure and clears the
// count. At 0.75 + 1.3 = 2.05 s after that tap it is back and growing to full size.
TEST_F(HeaderChibiSelfyTest, FourQuickTapsMakeTheFigureEscapeAndComeBack) {
    HeaderChibiSelfy* f = make();
    for (int i = 0; i < 4; ++i)
        engine::input::tap(110, 110);
    EXPECT_EQ(testsupport::TestAccess::tapCountOf(*f), 4);
    frames(1);
    EXPECT_EQ(testsupport::dumpedField(testsupport::TestAccess::chibiSelfyOf(*f), "motion"), "damage");
    seconds(0.75f);
    EXPECT_FALSE(f->isVisibleChibiselfy());
    EXPECT_EQ(testsupport::TestAccess::tapCountOf(*f), 0);
    seconds(1.3f); // 2 s after the fourth tap it pops back in
    EXPECT_TRUE(f->isVisibleChibiselfy());
    EXPECT_EQ(testsupport::dumpedField(testsupport::TestAccess::chibiSelfyOf(*f), "motion"), "win");
    seconds(0.3f);
    EXPECT_FLOAT_EQ(testsupport::TestAccess::chibiSelfyOf(*f)->getScale(), 1.f);
}

// The pause clears the count, so the tap after it is number 1 rather than 4 and the figure does
// not escape.
TEST_F(HeaderChibiSelfyTest, ThreeTapsAndAPauseStartANewCount) {
    HeaderChibiSelfy* f = make();
    for (int i = 0; i < 3; ++i)
        engine::input::tap(110, 110);
    seconds(2.5f);
    EXPECT_EQ(testsupport::TestAccess::tapCountOf(*f), 0);
    engine::input::tap(110, 110);
    EXPECT_EQ(testsupport::TestAccess::tapCountOf(*f), 1);
    EXPECT_TRUE(f->isVisibleChibiselfy());
}

TEST_F(HeaderChibiSelfyTest, ATouchCancelsAPendingIdleMotion) {
    HeaderChibiSelfy* f = make();
    ASSERT_TRUE(f->changeStateAuto());
    f->doDelayAttackActionForSung(0.5f);
    engine::input::touchBegan(3, 300, 500);
    engine::input::touchEnded(3, 300, 500);
    seconds(1.0f);
    EXPECT_NE(testsupport::dumpedField(testsupport::TestAccess::chibiSelfyOf(*f), "motion"), "attack");
    EXPECT_EQ(testsupport::TestAccess::requestedLevelOf(*f), 1);
    EXPECT_FALSE(f->changeStateAuto());
}

// There are no files for id 999, yet the inner figure object exists without a body node. Its touch
// area is then empty, so a tap at the holder's own position is not counted.
TEST_F(HeaderChibiSelfyTest, AFigureWithoutFilesStillWorksAsAHolder) {
    auto* holder = HeaderChibiSelfy::create();
    scene->addChild(holder);
    holder->setupView(999);
    EXPECT_EQ(testsupport::TestAccess::chibiSelfyOf(*holder)->getBodyNode(), nullptr);
    EXPECT_EQ(HeaderChibiSelfy::adjustChibiSelfyTouchRect(engine::Rect(0, 0, 10, 10), nullptr),
              engine::Rect(0, 0, 0, 0));
    engine::input::tap(0, 0);
    EXPECT_EQ(testsupport::TestAccess::tapCountOf(*holder), 0);
}

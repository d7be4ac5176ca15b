// One prince's level gauge on the result screen, read from its layout: the levels a gain
// reaches, the thresholds past the card's own maximum, the marks and the bar over time, the
// gauge of a card at its maximum and a gauge ended early.
#include "Classes/pelmora/Scene/quest/QuestResultLv.h"

#include <string>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardLevelUpExpDao.h"
#include "engine/2d/Label.h"
#include "tests/support/StartupRoadFixture.h"

namespace {

// Runs a real gauge layout over a small in-memory level table. SetUp stores one card master and
// its thresholds in shared DAO singletons. gauge() then writes a gain into ConfigQuest, loads the
// part, gives it a card and prepares its animation, leaving each test to start it or end it. Tests
// read the outcome from layout nodes by name and from the gauge's own fields, stepping time with
// frames().
class QuestResultLvTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        frames(1);
        MCard master;
        master.cardId = 10001;
        master.maxCardLevel = 4;
        // Table 1 serves levels up to the master's maximum of 4, table 2 the levels above it. The
        // user card carries its own maximum, so a test can pass 6 to go beyond the master's limit.
        master.levelUpId = 1;
        master.limitBreakLevelUpId = 2;
        MCardDao::updateEntity(master);
        // The card's own table, with a level 5 row that only a wrong table choice would read.
        for (auto [table, level, total] : {std::tuple{1, 1, 0},
                                           {1, 2, 100},
                                           {1, 3, 200},
                                           {1, 4, 300},
                                           {1, 5, 400},
                                           {2, 5, 600},
                                           {2, 6, 1000}}) {
            MCardLevelUpExp row;
            row.levelUpId = table;
            row.cardLevel = level;
            row.totalExp = total;
            MCardLevelUpExpDao::updateEntity(row);
        }
    }
    // The singletons outlive a test object, so they are dropped here to keep one test's rows and
    // gain out of the next.
    void TearDown() override {
        MCardDao::destroyInstance();
        MCardLevelUpExpDao::destroyInstance();
        ConfigQuest::destroyInstance();
        StartupRoadFixture::TearDown();
    }
    // Returns nullptr when the layout doesn't load as a QuestResultLv, so callers assert on it
    // before use. The result is prepared but not started.
    QuestResultLv* gauge(int level, int maxLevel, int totalExp, int gained) {
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->cardExp = gained;
        // The list is replaced, not appended to, so repeated calls in one test leave a single
        // entry. Its userCardId must match the card built below.
        quest->cardExpDtoList = {engine::Value(
            engine::ValueMap{{"userCardId", engine::Value(5000001)}, {"exp", engine::Value(gained)}})};
        auto* lv = dynamic_cast<QuestResultLv*>(PartsBase::loadUI("ccbi/parts/quest/result/QuestResultLv"));
        if (!lv) return nullptr;
        engine::Director::getInstance()->getRunningScene()->addChild(lv);
        TUserCard card;
        card.userCardId = 5000001;
        card.cardId = 10001;
        card.cardLevel = level;
        card.maxCardLevel = maxLevel;
        card.totalExp = totalExp;
        lv->setDispData(card);
        lv->prepareAnim();
        return lv;
    }
    // A hidden badge gives a text no level can equal, so a missing badge fails a comparison
    // instead of passing on stale text.
    static std::string badge(QuestResultLv* lv) {
        auto* after = dynamic_cast<PartsBase*>(lv->getObject("ccb_lv_after"));
        return after && after->isVisible() ? after->getText("txt_lvValue_after") : "<hidden>";
    }
    // Converts a count of frames to time using the director's interval, so the timing checks don't
    // assume a frame rate.
    float seconds(int n) const {
        return static_cast<float>(n * engine::Director::getInstance()->getAnimationInterval());
    }
};

TEST_F(QuestResultLvTest, ThreeLevelsToTheMaximumMarkEachStepAndEndOnAFullBar) {
    QuestResultLv* lv = gauge(1, 4, 0, 350);
    ASSERT_NE(lv, nullptr);
    EXPECT_EQ(lv->levelUpCount, 3);
    EXPECT_FLOAT_EQ(lv->getTotalAnimTime(), 3.0f);
    lv->startAnim();
    // -1 means not seen yet; each time is kept from the first frame that shows the event.
    float upAt = -1, maxAt = -1, fullAt = -1;
    std::vector<std::string> badges;
    for (int n = 1; seconds(n) < 2.5f; ++n) {
        frames(1);
        if (upAt < 0 && lv->getNodeVisible("ccb_lvUp")) upAt = seconds(n);
        if (maxAt < 0 && lv->getNodeVisible("ccb_lvMax")) maxAt = seconds(n);
        // Only changes are recorded, so the list holds the order of badges and not one entry per
        // frame.
        if (badges.empty() || badges.back() != badge(lv)) badges.push_back(badge(lv));
        // Waits for the maximum mark, so a bar filled on the way through an earlier level isn't
        // taken for the last fill.
        if (maxAt > 0 && fullAt < 0 && lv->getNodeScaleX("img_bar") >= 1.0f) fullAt = seconds(n);
    }
    EXPECT_NEAR(upAt, 0.0f, 0.05f);
    EXPECT_NEAR(maxAt, 0.8f, 0.05f);
    EXPECT_NEAR(fullAt, 1.7f, 0.05f); // the last fill takes 0.9 s
    EXPECT_EQ(badges, (std::vector<std::string>{"2", "3", "4"}));
    EXPECT_FALSE(lv->finalFillStarted); // nothing left to fill past the maximum
    EXPECT_EQ(lv->getText("txt_exp"), "+350");
}

TEST_F(QuestResultLvTest, ACardAtItsMaximumShowsTheGainGreyedAndCountsNothing) {
    QuestResultLv* lv = gauge(4, 4, 300, 1200);
    ASSERT_NE(lv, nullptr);
    EXPECT_EQ(lv->getText("txt_lvValue"), "MAX");
    EXPECT_FLOAT_EQ(lv->getNodeScaleX("img_bar"), 1.0f);
    EXPECT_EQ(lv->levelUpCount, 0);
    EXPECT_FLOAT_EQ(lv->getTotalAnimTime(), 1.8f);
    engine::Node* exp = lv->getObject("txt_exp");
    ASSERT_NE(exp, nullptr);
    // The colour stays white; the greyed look comes from about half opacity, 127 of 255.
    EXPECT_EQ(exp->getOpacity(), 127);
    EXPECT_EQ(exp->getColor(), engine::Color3B(255, 255, 255));
    lv->startAnim();
    frames(30);
    EXPECT_TRUE(lv->getNodeVisible("txt_exp"));
    // Gains from a thousand up carry a separator.
    EXPECT_EQ(lv->getText("txt_exp"), "+1,200");
    EXPECT_FALSE(lv->getNodeVisible("ccb_lvUp"));
    EXPECT_FALSE(lv->getNodeVisible("ccb_lvMax"));
}

TEST_F(QuestResultLvTest, PastTheCardsOwnMaximumTheLimitBreakTableGivesTheThresholds) {
    // Level 4 of 6 with 200 more: level 5 needs 600 - 300 by the limit-break table (the card's
    // own table would say 100 and count a level).
    QuestResultLv* lv = gauge(4, 6, 300, 200);
    ASSERT_NE(lv, nullptr);
    EXPECT_EQ(lv->needForNext, 300);
    EXPECT_EQ(lv->levelUpCount, 0);
    // The gain of 200 over the needed 300 fills two thirds of the bar.
    EXPECT_NEAR(lv->barRatio, 2.0f / 3.0f, 1e-5f);
}

TEST_F(QuestResultLvTest, EndedBeforeItsLastFillTheGaugeShowsItsEndStateAndTheLastMark) {
    struct Case {
        int gained;
        const char* mark;
        const char* otherMark;
        const char* badge;
        float bar;
    } cases[] = {
        {250, "ccb_lvUp", "ccb_lvMax", "3", 0.5f}, // two levels, half way to the third
        {350, "ccb_lvMax", "ccb_lvUp", "4", 1.0f}, // to the maximum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gained);
        QuestResultLv* lv = gauge(1, 4, 0, c.gained);
        ASSERT_NE(lv, nullptr);
        // startAnim is not called here, so the test shows the gauge itself.
        lv->setVisible(true);
        lv->endAnim(); // before the sequence ran
        frames(2);
        EXPECT_TRUE(lv->getNodeVisible(c.mark));
        EXPECT_FALSE(lv->getNodeVisible(c.otherMark));
        EXPECT_EQ(badge(lv), c.badge);
        EXPECT_FLOAT_EQ(lv->getNodeScaleX("img_bar"), c.bar);
        EXPECT_EQ(lv->getText("txt_exp"), "+" + std::to_string(c.gained));
        // Takes this case's gauge off the shared running scene before the next one is added.
        lv->removeFromParent();
    }
}

} // namespace

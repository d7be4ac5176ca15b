// The fever gauge and the score label of a battle header.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/battle/QuestBattleScoreReport.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Clock.h"
#include "engine/events/Input.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAccess.h"

namespace {
// Reaches the battle's own counters, as a chain's judgement leaves them.
class GaugeBattle : public QuestBattle {
public:
    static GaugeBattle* make() {
        auto* battle = new GaugeBattle();
        battle->init();
        battle->autorelease();
        return battle;
    }
    void erased(int total, int byRainbow) {
        _erasePeaceCount[0] = total;
        _rainbowErasePeaceCount[0] = byRainbow;
    }
    void giveMeter(engine::Sprite* meter) { _feverMeter = meter; }
    void giveScoreLabel(engine::Label* label) { _numScore = label; }
    bool inFever() const { return _groupSelect; }
    engine::ProgressTimer* meterTimer() const { return _feverMeterTimer.get(); }
    void buildMeterTimer() { setupFeverMeterTimer(); }
    void giveFeverBack(engine::Node* node) { _feverBackLayer = node; }
    engine::Node* countdownParent() const { return _countdownParent.get(); }
    engine::Node* feverTextContainer() const { return _feverTextContainer.get(); }
    PartsBase* feverTextParts() const { return _feverTextParts; }
};
} // namespace

class QuestBattleGaugesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        DebugParam::getInstance()->setup(nullptr,
                                         testsupport::TestAccess::defaultDebugParamsOf<QuestBattle>(), 0, 0);
        config = std::make_shared<ConfigQuestBattle>();
        battle = GaugeBattle::make();
        battle->setConfig(config);
        scene->addChild(battle.get());
    }
    void TearDown() override {
        battle->removeFromParent();
        battle = nullptr;
        DebugParam::destroyInstance();
        ConfigQuest::destroyInstance();
        // Put back what a test changed, also when an assertion ended it early.
        engine::clock::useWallTime();
        if (oldPaths) {
            LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
            engine::FileUtils::getInstance()->setSearchPaths(*oldPaths);
        }
        EngineFixture::TearDown();
    }
    // Loads layouts from the game's resources; TearDown puts the search paths back.
    void useGameLayouts() {
        auto* files = engine::FileUtils::getInstance();
        oldPaths = files->getSearchPaths();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        files->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("PartsBase", PartsBaseLoader::loader());
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
    std::optional<std::vector<std::string>> oldPaths;
    std::shared_ptr<ConfigQuestBattle> config;
    engine::RefPtr<GaugeBattle> battle;
};

TEST_F(QuestBattleGaugesTest, ChainsFillTheGaugeAndAFullOneStartsOneFever) {
    EXPECT_EQ(battle->getFeverMaxLevel(), 120);
    struct Step {
        int erased, byRainbow;
        float level;
        bool fever;
    } steps[] = {
        {10, 6, 4, false}, // rainbow expansion does not count
        {96, 0, 100, false},
        {50, 0, 120, true}, // over the top: capped, the fever starts
        {30, 0, 120, true}, // no gain while it runs
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.erased);
        battle->erased(s.erased, s.byRainbow);
        battle->OnCheckResultFeverLevel();
        EXPECT_FLOAT_EQ(battle->getFeverLevel(), s.level);
        EXPECT_EQ(battle->inFever(), s.fever);
    }
    // The level drained to nothing ends the fever.
    battle->setFeverLevel(0, false);
    EXPECT_FALSE(battle->inFever());
    EXPECT_FLOAT_EQ(testsupport::TestAccess::displayFeverLevelOf(*battle), 0.f);
}

TEST_F(QuestBattleGaugesTest, GaugeImageFollowsTheLevelAsAShareOfTheMaximum) {
    std::vector<unsigned char> rgba(20 * 4 * 4, 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(rgba.data(), 20, 4));
    auto* meter =
        engine::Sprite::createWithTexture(engine::TextureCache::getInstance()->addImage(&image, "meter"));
    battle->addChild(meter);
    battle->giveMeter(meter);
    // Without the progress display the level changes nothing on screen: the display is made
    // when the view is set up, never by a level.
    battle->setFeverLevel(30, true);
    EXPECT_EQ(battle->meterTimer(), nullptr);
    EXPECT_TRUE(meter->isVisible());
    battle->buildMeterTimer();
    battle->setFeverLevel(60, true);
    ASSERT_NE(battle->meterTimer(), nullptr);
    EXPECT_FALSE(meter->isVisible());
    EXPECT_FLOAT_EQ(battle->meterTimer()->getPercentage(), 50.f);
    battle->setFeverLevel(120, false); // eased over 0.3 s (the battle runs at 60 frames a second)
    frames(20);
    EXPECT_FLOAT_EQ(battle->meterTimer()->getPercentage(), 100.f);
    // The same level again does not restart the animation.
    battle->setFeverLevel(120, false);
    EXPECT_EQ(battle->meterTimer()->getNumberOfRunningActions(), 0u);

    config->isPuzzleMission = true; // the mission's maximum is 70
    EXPECT_EQ(battle->getFeverMaxLevel(), 70);
    battle->setFeverLevel(35, true);
    EXPECT_FLOAT_EQ(testsupport::TestAccess::displayFeverLevelOf(*battle), 0.5f);
}

// A tuning maximum of 0 or less: a level above 0 shows the full gauge, none the empty one.
TEST_F(QuestBattleGaugesTest, AMaximumThatIsNotPositiveShowsAFullGaugeForAnyLevel) {
    const struct {
        const char* maximum;
        float level;
        float shown;
    } cases[] = {
        {"0000.0000", 30, 1.f},
        {"0000.0000", 0, 0.f},
        {"-001.-001", 30, 1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.maximum) + " " + std::to_string(c.level));
        ASSERT_TRUE(DebugParam::getInstance()->setValue("FeverUpTime.FeverMax", c.maximum));
        battle->setFeverLevel(c.level + 1, true);
        battle->setFeverLevel(c.level, true);
        EXPECT_FLOAT_EQ(testsupport::TestAccess::displayFeverLevelOf(*battle), c.shown);
    }
}

TEST_F(QuestBattleGaugesTest, ScoreCountsUpAndTheLastLandingWins) {
    auto* label = engine::Label::createWithSystemFont("0", "Arial", 12);
    label->setPosition(engine::Vec2(100, 500));
    battle->addChild(label);
    battle->giveScoreLabel(label);
    battle->setNumScore(1234567);
    EXPECT_EQ(label->getString(), "1,234,567");
    EXPECT_EQ(battle->getScore(), 1234567);

    battle->setNumScoreWithAnim(battle->getScore(), 0, 0.5f, true); // nothing to add
    EXPECT_EQ(label->getNumberOfRunningActions(), 0u);

    battle->setNumScoreWithAnim(1000, 500, 0.5f, true);
    EXPECT_EQ(battle->getScore(), 1500);
    frames(12); // the second landing 0.2 s later, mid-jump
    battle->setNumScoreWithAnim(1500, 250, 0.5f, true);
    frames(32);
    EXPECT_EQ(battle->getScore(), 1750);
    EXPECT_EQ(label->getString(), "1,750");
    EXPECT_EQ(label->getPosition(), engine::Vec2(100, 500)); // no drift from the jumps

    battle->setNumScoreWithAnim(1750, 100, 0.5f, false); // the label only
    EXPECT_EQ(battle->getScore(), 1750);
}

TEST_F(QuestBattleGaugesTest, ScoreModeReportHoldsTheStageTotalBeforeItOpens) {
    config->scoreModeInfo.isScoreMode = true;
    config->scoreModeInfo.score = 100;
    const std::int64_t total = config->getStageTotalScore();
    int nexts = 0;
    QuestBattleScoreReport* report = battle->createScoreReport(0, [&](int) { ++nexts; });
    EXPECT_EQ(battle->getScore(), 100 + total);
    if (report) {
        EXPECT_EQ(report->getParent(), battle.get());
        EXPECT_EQ(report->getLocalZOrder(), 36);
        EXPECT_EQ(nexts, 0); // next waits for the report to close
    } else {
        EXPECT_EQ(nexts, 1);
    }
    const int before = nexts;
    config->scoreModeInfo.isScoreMode = false;
    EXPECT_EQ(battle->createScoreReport(0, [&](int) { ++nexts; }), nullptr);
    EXPECT_EQ(nexts, before + 1);
}

// The stage's score report, made by the battle from the game's layouts, takes the player's
// taps: the first skips the count-up, the next closes it and the stage flow goes on.
TEST_F(QuestBattleGaugesTest, TheBattlesScoreReportSkipsThenClosesOnTaps) {
    useGameLayouts();
    engine::clock::useSteppedTime(1000);
    config->configStage.emplace_back(nullptr); // two stages: the first one's report
    config->configStage.emplace_back(nullptr);
    for (bool scoreMode : {true, false}) {
        SCOPED_TRACE(scoreMode ? "score mode" : "score attack");
        config->scoreModeInfo.isScoreMode = scoreMode;
        config->isScoreAttack = !scoreMode;
        int nexts = 0;
        engine::RefPtr<QuestBattleScoreReport> report(battle->createScoreReport(0, [&](int) { ++nexts; }));
        ASSERT_NE(report, nullptr);
        frames(3);
        engine::input::tap(160, 284);
        frames(1);
        EXPECT_TRUE(report->isComplete()) << "the first tap shows the final values";
        EXPECT_EQ(nexts, 0);
        EXPECT_EQ(report->getParent(), battle.get());
        frames(60);
        engine::input::tap(160, 284);
        frames(10);
        EXPECT_EQ(nexts, 1);
        EXPECT_EQ(report->getParent(), nullptr);
    }
}

// The screen's set-up makes the gauge's bar at 0 percent in place of the meter's picture, the
// countdown's parent and the fever banner in a hidden holder over the board, before any fever.
TEST_F(QuestBattleGaugesTest, TheScreensSetUpMakesTheFeverBarTheCountdownParentAndTheBanner) {
    useGameLayouts();
    std::vector<unsigned char> rgba(20 * 4 * 4, 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(rgba.data(), 20, 4));
    auto* meter =
        engine::Sprite::createWithTexture(engine::TextureCache::getInstance()->addImage(&image, "meter"));
    battle->addChild(meter);
    battle->giveMeter(meter);
    auto* back = engine::Node::create();
    battle->addChild(back);
    battle->giveFeverBack(back);
    battle->soulCount() = 5;
    battle->setupQuestView();
    // The view starts with no soul on its way and its fever background on the fever layer.
    EXPECT_EQ(battle->soulCount(), 0);
    ASSERT_NE(testsupport::TestAccess::feverBackgroundLayerOf(*battle), nullptr);
    EXPECT_EQ(testsupport::TestAccess::feverBackgroundLayerOf(*battle)->getParent(), back);
    ASSERT_NE(battle->meterTimer(), nullptr);
    EXPECT_FLOAT_EQ(battle->meterTimer()->getPercentage(), 0.f);
    // The bar fills from the bottom.
    EXPECT_EQ(battle->meterTimer()->getMidpoint(), engine::Vec2(0.5f, 0));
    EXPECT_EQ(battle->meterTimer()->getBarChangeRate(), engine::Vec2(0, 1));
    EXPECT_FALSE(meter->isVisible());
    ASSERT_NE(battle->countdownParent(), nullptr);
    EXPECT_EQ(battle->countdownParent()->getParent(), battle.get());
    ASSERT_NE(battle->feverTextParts(), nullptr);
    ASSERT_NE(battle->feverTextContainer(), nullptr);
    EXPECT_EQ(battle->feverTextParts()->getParent(), battle->feverTextContainer());
    EXPECT_EQ(battle->feverTextContainer()->getParent(), battle.get());
    EXPECT_EQ(battle->feverTextContainer()->getLocalZOrder(), 34);
    EXPECT_FALSE(battle->feverTextContainer()->isVisible());
    engine::NodeLoaderLibrary::destroyInstance();
}

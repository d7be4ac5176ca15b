// The skill button's attack number once the attack is confirmed: its timeline plays out
// and hides it, and long chains get their rating beside the button.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigGameState.h"
#include "Classes/pelmora/battle/QuestSkillPeace.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "tests/Classes/pelmora/battle/BattleLayoutFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

class QuestSkillPeaceTest : public BattleLayoutFixture {
protected:
    void SetUp() override {
        BattleLayoutFixture::SetUp();
        // The button needs the prince's small picture; any picture will do.
        tmp = std::make_unique<testsupport::TempDir>("pelmora-skill-peace");
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        const std::string resources = std::string(src ? src : ".") + "/resources/";
        const std::string pictures = tmp->path() + "/res/";
        std::filesystem::create_directories(pictures + "images/prince");
        std::filesystem::copy_file(resources + "pelmora/images/quest/peace_0.png",
                                   pictures + "images/prince/pri_10001_s.png",
                                   std::filesystem::copy_options::overwrite_existing);
        engine::FileUtils::getInstance()->addSearchPath(pictures);
    }
    void TearDown() override {
        ConfigGameState::destroyInstance();
        BattleLayoutFixture::TearDown();
        tmp.reset();
    }
    std::unique_ptr<testsupport::TempDir> tmp;
    // The button's effect on the scene, as the battle layout gives it.
    QuestSkillPeace* button() {
        QuestSkillPeace* piece = QuestSkillPeace::createWithCardId(10001, 1);
        effect = DispUtils::PartsCreate("ccbi/parts/quest/attackNumberEffect/AttackNumber");
        if (!piece || !effect) return nullptr;
        scene->addChild(piece);
        scene->addChild(effect);
        piece->setEffect(effect);
        return piece;
    }
    // The button's attack number, beside its effect.
    PartsBase* attackNumber() const {
        for (engine::Node* child : scene->getChildren())
            if (child->getLocalZOrder() == 805) return dynamic_cast<PartsBase*>(child);
        return nullptr;
    }
    int ratings() const {
        int n = 0;
        for (engine::Node* child : scene->getChildren()) {
            auto* part = dynamic_cast<PartsBase*>(child);
            n += part && part->getLocalZOrder() == 804 && part != effect ? 1 : 0;
        }
        return n;
    }
    // The word on the rating shown, "" when there is none: it tells the three layouts apart.
    std::string ratingWord() const {
        for (engine::Node* child : scene->getChildren()) {
            auto* part = dynamic_cast<PartsBase*>(child);
            if (!part || part->getLocalZOrder() != 804 || part == effect) continue;
            for (engine::Node* node : part->getChildren())
                if (auto* label = dynamic_cast<engine::Label*>(node)) return label->getString();
        }
        return "";
    }
    PartsBase* effect = nullptr;
};

TEST_F(QuestSkillPeaceTest, TheConfirmedAttackShowsARatingFromTheFourthChainOn) {
    struct Case {
        int chain;
        int ratings;
        const char* word;
    } cases[] = {{3, 0, ""},       {4, 1, "NICE"},       {7, 1, "NICE"},      {8, 1, "GREAT"},
                 {11, 1, "GREAT"}, {12, 1, "EXCELLENT"}, {24, 1, "EXCELLENT"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chain);
        QuestSkillPeace* piece = button();
        ASSERT_NE(piece, nullptr);
        piece->popAttackPointToFade(c.chain, 1234);
        EXPECT_EQ(ratings(), c.ratings);
        EXPECT_EQ(ratingWord(), c.word);
        piece->removeFromParent();
        effect->removeFromParent();
        for (engine::Node* child :
             std::vector<engine::Node*>(scene->getChildren().begin(), scene->getChildren().end()))
            child->removeFromParent();
        frames(1);
    }
}

TEST_F(QuestSkillPeaceTest, TheAttackNumberEndsHiddenAfterItsTimeline) {
    QuestSkillPeace* piece = button();
    ASSERT_NE(piece, nullptr);
    PartsBase* number = attackNumber();
    ASSERT_NE(number, nullptr);
    number->setVisible(true); // as the tracing left it
    piece->popAttackPointToFade(1, 800);
    EXPECT_EQ(number->getText("_txtNumber1"), "800");
    seconds(5);
    EXPECT_FALSE(number->isVisible());
    // Without its effect the button shows nothing and keeps working.
    QuestSkillPeace* bare = QuestSkillPeace::createWithCardId(10001, 1);
    ASSERT_NE(bare, nullptr);
    scene->addChild(bare);
    bare->popAttackPointToFade(12, 5);
    EXPECT_EQ(ratings(), 0);
}

// The copy that flies to the score carries the points shown; the button's own number is
// hidden and back at 0.
TEST_F(QuestSkillPeaceTest, TheAttackNumbersCopyTakesThePointsAndTheButtonStartsAgain) {
    QuestSkillPeace* piece = button();
    ASSERT_NE(piece, nullptr);
    piece->popAttackPointToFade(1, 800);
    PartsBase* copy = piece->clonePartsAttackPoint();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isVisible());
    EXPECT_EQ(copy->getText("_txtNumber1"), "800");
    EXPECT_EQ(copy->getText("_txtNumber2"), "800");
    PartsBase* own = attackNumber();
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->isVisible());
    EXPECT_EQ(own->getText("_txtNumber1"), "0");
}

// With no copy to give (the effect has left its layout) the button's number still starts
// again from 0, hidden: the points were handed on either way.
TEST_F(QuestSkillPeaceTest, WithoutACopyTheButtonsNumberStillStartsAgain) {
    QuestSkillPeace* piece = button();
    ASSERT_NE(piece, nullptr);
    PartsBase* own = attackNumber();
    ASSERT_NE(own, nullptr);
    own->setVisible(true);
    piece->popAttackPointToFade(1, 700);
    effect->removeFromParent();
    EXPECT_EQ(piece->clonePartsAttackPoint(), nullptr);
    EXPECT_FALSE(own->isVisible());
    EXPECT_EQ(own->getText("_txtNumber1"), "0");
    EXPECT_EQ(own->getText("_txtNumber2"), "0");
    // Back in its layout, the next copy carries 0, not the points already handed on.
    scene->addChild(effect);
    PartsBase* copy = piece->clonePartsAttackPoint();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getText("_txtNumber1"), "0");
}

// The attack number and the seal and lock overlays stay in the battle layout when the button
// goes (the party rebuilt) while their timeline or fade-out still runs: their ends must not
// call into the freed button, and a fading overlay takes itself away.
TEST_F(QuestSkillPeaceTest, ThePartsInTheLayoutOutliveARemovedButtonSafely) {
    enum class Road { Number, Seal, Lock };
    for (Road road : {Road::Number, Road::Seal, Road::Lock}) {
        SCOPED_TRACE(static_cast<int>(road));
        QuestSkillPeace* piece = button();
        ASSERT_NE(piece, nullptr);
        PartsBase* number = attackNumber();
        ASSERT_NE(number, nullptr);
        if (road == Road::Number) {
            number->setVisible(true);
            piece->popAttackPointToFade(1, 800);
        } else if (road == Road::Seal) {
            piece->applySealEffect(3, QuestSkillPeace::kSeal);
            piece->removeSealEffect();
        } else {
            piece->applyLockffect();
            piece->removeLockffect();
        }
        piece->removeFromParent();
        frames(2); // the button is freed at the frame's end
        seconds(5);
        int overlays = 0;
        for (engine::Node* child : scene->getChildren())
            overlays += child->getLocalZOrder() == 803 ? 1 : 0;
        EXPECT_EQ(overlays, 0);
        for (engine::Node* child :
             std::vector<engine::Node*>(scene->getChildren().begin(), scene->getChildren().end()))
            child->removeFromParent();
        frames(1);
    }
}

// A button without its effect in the layout keeps its seal and lock overlays on itself, so
// the turns that follow can still number, lift and delete them.
TEST_F(QuestSkillPeaceTest, WithoutAnEffectTheOverlaysSitOnTheButton) {
    QuestSkillPeace* bare = QuestSkillPeace::createWithCardId(10001, 1);
    ASSERT_NE(bare, nullptr);
    scene->addChild(bare);
    bare->setEffect(nullptr);
    auto overlays = [bare] {
        int n = 0;
        for (engine::Node* child : bare->getChildren())
            n += child->getLocalZOrder() == 803 ? 1 : 0;
        return n;
    };
    bare->applySealEffect(3, QuestSkillPeace::kSeal);
    bare->applySealEffect(3, QuestSkillPeace::kSeal);
    EXPECT_EQ(overlays(), 1);
    frames(2); // past the frame's end, where an overlay added nowhere would go
    bare->setSealRemainValue(2);
    bare->applyLockffect();
    EXPECT_EQ(overlays(), 2);
    frames(2);
    bare->removeSealEffect();
    seconds(2);
    EXPECT_EQ(overlays(), 0);
}

namespace {
// The prince gauge's picture, a fake while a test runs.
constexpr const char* kGaugePicture = "images/ui/q109_prince_gage2.png";
engine::ProgressTimer* gaugeOf(engine::Node* node) {
    if (auto* g = dynamic_cast<engine::ProgressTimer*>(node)) return g;
    for (engine::Node* child : node->getChildren())
        if (engine::ProgressTimer* g = gaugeOf(child)) return g;
    return nullptr;
}
} // namespace

// The gauge runs out as the rate grows (the timer shows what is missing); only a full gauge
// shows the glow and the tap mark, and tells the battle once.
TEST_F(QuestSkillPeaceTest, AFullGaugeGlowsAndReportsOnce) {
    QuestSkillPeace* piece = button();
    ASSERT_NE(piece, nullptr);
    effect->setVisible(false);
    int full = 0;
    piece->setSkillFullEffectCallback([&full] { ++full; });
    engine::ProgressTimer* gauge = gaugeOf(piece);
    ASSERT_NE(gauge, nullptr);
    piece->setSkillRate(0.5f);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(gauge->getPercentage(), 50.0f);
    EXPECT_FALSE(effect->isVisible());
    EXPECT_FALSE(testsupport::TestAccess::skillFullOf(*piece));
    EXPECT_EQ(full, 0);

    piece->setSkillRate(1.0f);
    EXPECT_TRUE(testsupport::TestAccess::skillFullOf(*piece));
    EXPECT_FALSE(effect->isVisible()) << "the glow waits for the gauge's run";
    seconds(0.5f);
    EXPECT_FLOAT_EQ(gauge->getPercentage(), 0.0f);
    EXPECT_TRUE(effect->isVisible());
    EXPECT_FALSE(gauge->isVisible());
    EXPECT_EQ(full, 1);
    piece->setSkillRate(1.0f);
    seconds(0.5f);
    EXPECT_EQ(full, 1);
    // Spent: the glow goes, stopped, and the gauge comes back (the frame picture is not among
    // the test's).
    effect->runAction(engine::RepeatForever::create(engine::DelayTime::create(1.0f)));
    piece->setSkillRate(0.0f);
    EXPECT_FALSE(effect->isVisible());
    EXPECT_EQ(effect->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(gauge->isVisible());
}

// The touch on the button: taken only inside it; the skill runs only on a full gauge, with
// taps on and the battle's check agreeing, and then the start mark shows above everything.
TEST_F(QuestSkillPeaceTest, ATouchRunsTheSkillOnlyWhenEverythingAgrees) {
    struct Case {
        const char* what;
        bool inside, full, tapEnable, check;
        bool taken;
        int runs;
    } cases[] = {
        {"outside", false, true, true, true, false, 0},
        {"gauge not full", true, false, true, true, true, 0},
        {"taps off", true, true, false, true, true, 0},
        {"check refuses", true, true, true, false, true, 0},
        {"everything agrees", true, true, true, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuestSkillPeace* piece = button();
        ASSERT_NE(piece, nullptr);
        piece->setPosition(engine::Vec2(100, 100));
        effect->setVisible(false);
        int runs = 0;
        piece->setSkillExecCallback([&runs] { ++runs; });
        piece->setTapCheckCallback([&c] { return c.check; });
        piece->setTapEnable(c.tapEnable);
        piece->setSkillRate(c.full ? 1.0f : 0.5f);
        seconds(0.5f);
        // What the battle layout runs on the effect itself is the layout's own.
        effect->runAction(engine::RepeatForever::create(engine::DelayTime::create(1.0f)));
        engine::Touch touch;
        // The touch is read in the button's own space against the mask rectangle around its
        // position: away from the parent's origin, (200, 200) lands there and the button's
        // own place (100, 100) does not.
        touch.setTouchInfo(0, c.inside ? engine::Vec2(200, 200) : engine::Vec2(100, 100));
        const std::size_t before = piece->getChildrenCount();
        EXPECT_EQ(testsupport::TestAccess::handleTouchOf(*piece, &touch), c.taken);
        EXPECT_EQ(runs, c.runs);
        if (c.runs) {
            EXPECT_FALSE(effect->isVisible());
            EXPECT_EQ(effect->getNumberOfRunningActions(), 1u) << "hidden, not stopped";
            ASSERT_EQ(piece->getChildrenCount(), before + 1); // the start mark
            EXPECT_FLOAT_EQ(piece->getChildren().back()->getGlobalZOrder(), 999.0f);
        } else {
            EXPECT_EQ(effect->isVisible(), c.full);
            EXPECT_EQ(piece->getChildrenCount(), before);
        }
        piece->removeFromParent();
        effect->removeFromParent();
        frames(1);
    }
}

// The seal's count shows 1 to 9 only; a sealed gauge fills without its glow, which comes once
// the seal lifts; a lock holds the glow back.
TEST_F(QuestSkillPeaceTest, SealAndLockHoldTheGlowBackUntilLifted) {
    QuestSkillPeace* piece = button();
    ASSERT_NE(piece, nullptr);
    effect->setVisible(false);
    SoundCues sound({{1, "12041", 300, false, 1, 0}});
    piece->applySealEffect(3, QuestSkillPeace::kParalysis);
    piece->applySealEffect(3, QuestSkillPeace::kParalysis);
    EXPECT_EQ(sound.started(), (std::vector<std::string>{"12041"})) << "one overlay, one sound";
    int overlays = 0;
    PartsBase* seal = nullptr;
    for (engine::Node* child : effect->getParent()->getChildren())
        if (child->getLocalZOrder() == 803) {
            ++overlays;
            seal = dynamic_cast<PartsBase*>(child);
        }
    for (engine::Node* child : piece->getChildren())
        if (child->getLocalZOrder() == 803) {
            ++overlays;
            seal = dynamic_cast<PartsBase*>(child);
        }
    EXPECT_EQ(overlays, 1);
    ASSERT_NE(seal, nullptr);
    std::vector<std::string> shown;
    for (int remain : {10, 9, -1}) {
        piece->setSealRemainValue(remain);
        shown.push_back(seal->getText("_txtRemainNum"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"", "9", ""}));

    piece->setSkillRate(1.0f);
    seconds(0.5f);
    EXPECT_FALSE(effect->isVisible()) << "sealed";
    piece->removeSealEffect();
    seconds(0.2f);
    EXPECT_FALSE(effect->isVisible()) << "the seal fades first";
    seconds(0.6f);
    EXPECT_TRUE(effect->isVisible());

    piece->setSkillRate(0.0f);
    piece->applyLockffect();
    piece->setSkillRate(1.0f);
    seconds(0.5f);
    piece->onSkillFull();
    EXPECT_FALSE(effect->isVisible()) << "locked";
}

// The traced attack's number counts from what it shows: from 0 when it was hidden, else from
// the last value. (The frame picture places it, so the test gives the button one.)
TEST_F(QuestSkillPeaceTest, TheTracedAttackCountsOnFromTheShownValue) {
    std::vector<unsigned char> rgba(4 * 8 * 8, 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(rgba.data(), 8, 8));
    ASSERT_NE(engine::TextureCache::getInstance()->addImage(&image, kGaugePicture), nullptr);
    QuestSkillPeace* piece = button();
    ASSERT_NE(piece, nullptr);
    PartsBase* number = attackNumber();
    ASSERT_NE(number, nullptr);
    number->setVisible(false);
    auto shown = [number] { return std::stoi(number->getText("_txtNumber1")); };
    piece->popAttackPointEffect(500);
    EXPECT_TRUE(number->isVisible());
    seconds(0.1f);
    EXPECT_GT(shown(), 0);
    EXPECT_LT(shown(), 500);
    seconds(0.3f);
    EXPECT_EQ(shown(), 500);
    piece->popAttackPointEffect(800);
    seconds(0.1f);
    EXPECT_GT(shown(), 500);
    EXPECT_LT(shown(), 800);
    seconds(0.3f);
    EXPECT_EQ(shown(), 800);
    EXPECT_EQ(number->getText("_txtNumber2"), "800");
    engine::TextureCache::getInstance()->removeTextureForKey(kGaugePicture);
}

/*
 * Loads the gacha select button, the big crystal and the ring from their layouts and checks which
 * timeline each runs for a card's rarity or a kind number. The fixture stores cards of four
 * rarities, builds a button for a card id and reads back the name of the running timeline, which
 * is how the animations are judged. Taps are handed straight to the button and time is moved on
 * with frames and seconds, so each step of a test starts from the state the one before it left.
 */
#include "Classes/pelmora/parts/gacha/select/GachaSelectParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/data/card/MCardDao.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Scene.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"

namespace {

constexpr const char* kButton = "ccbi/parts/gacha/select/GachaSelectButton";

class GachaSelectPartsTest : public GachaFixture {
protected:
    // The loaders have to be in the library before any layout is loaded, or the dynamic_casts
    // below would not get these classes. The cards are 30003, 30004, 30005 and 30007; ids 0 and
    // 99999 get no row on purpose, so the tests can ask for a card that is missing.
    void SetUp() override {
        GachaFixture::SetUp();
        auto* library = engine::NodeLoaderLibrary::getInstance();
        library->registerNodeLoader("GachaSelectButton", BaseNodeLoader<GachaSelectButton>::loader());
        library->registerNodeLoader("GachaSelectBigCrystal", BaseNodeLoader<GachaSelectBigCrystal>::loader());
        library->registerNodeLoader("GachaSelectRingAnim", BaseNodeLoader<GachaSelectRingAnim>::loader());
        for (int rare : {3, 4, 5, 7}) {
            MCard card;
            card.cardId = 30000 + rare;
            card.rare = rare;
            MCardDao::updateEntity(card);
        }
    }
    // Null when the layout does not give a GachaSelectButton, so callers assert on it. The fixed
    // position matters: the tap coordinates in the tests are scene points measured from (160,
    // 240).
    GachaSelectButton* makeButton(std::int64_t cardId) {
        auto* button = dynamic_cast<GachaSelectButton*>(PartsBase::loadUI(kButton));
        if (!button) return nullptr;
        button->setCardId(cardId);
        button->setPosition(160, 240);
        scene->addChild(button);
        frames(1);
        return button;
    }
    // A missing part, a missing manager and no running timeline all give "", so a result can be
    // compared with a string without a null check.
    static std::string running(CoreCCBNode* part) {
        engine::LayoutAnimationManager* manager = part ? part->getAnimationManager() : nullptr;
        const char* name = manager ? manager->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    // Calls the handler directly instead of going through the event dispatcher, so what a tap does
    // depends on the button's own area and status and not on other listeners.
    static void tap(GachaSelectButton* button, float x, float y) {
        engine::Touch touch;
        touch.setTouchInfo(0, engine::Vec2(x, y));
        button->onTouchEnded(&touch, nullptr);
    }
};

// The diamond is 80 wide and 100 high. (-20, 25) is the midpoint of the top-left edge; (35, 40)
// lies in the bounding box, but 35/40 + 40/50 = 1.675 is above 1, hence outside.
TEST_F(GachaSelectPartsTest, TheTouchAreaIsTheQuadrilateralOfItsMarkersEdgesIncludedInEitherWinding) {
    const engine::Vec2 top(0, 50), left(-40, 0), bottom(0, -50), right(40, 0);
    struct Case {
        const char* name;
        engine::Vec2 point;
        bool inside;
    } cases[] = {
        {"centre", {0, 0}, true},       {"on an edge", {-20, 25}, true},
        {"on a corner", {40, 0}, true}, {"inside its box but outside the diamond", {35, 40}, false},
        {"far away", {200, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GachaSelectButton::isInsideArea(top, left, bottom, right, c.point), c.inside);
        // The markers the other way round (mirrored left and right).
        EXPECT_EQ(GachaSelectButton::isInsideArea(top, right, bottom, left, c.point), c.inside);
    }
    // The sign tells the side of the turn: (1, 0) against (1, 1) gives 1*1 - 0*1 = 1, and the
    // mirrored point gives -1. Reversing the winding flips every sign, which is why the area test
    // may not insist on one of them.
    EXPECT_FLOAT_EQ(GachaSelectButton::calcCrossProduct({0, 0}, {1, 0}, {1, 1}), 1);
    EXPECT_FLOAT_EQ(GachaSelectButton::calcCrossProduct({0, 0}, {1, 0}, {1, -1}), -1);
}

// Rarity 7 shares the rainbow timelines of 5, and an id without a card falls back to normal. The
// crystal's number has to agree with the button's word: 0 normal, 1 gold, 2 rainbow.
TEST_F(GachaSelectPartsTest, TimelinesFollowTheCardsRarity) {
    struct Case {
        std::int64_t cardId;
        const char* rarity;
        int crystal;
    } cases[] = {{0, "normal", 0},      {30003, "normal", 0},  {30004, "gold", 1},
                 {30005, "rainbow", 2}, {30007, "rainbow", 2}, {99999, "normal", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardId);
        GachaSelectButton* button = makeButton(c.cardId);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->decideAnimationRarity(), c.rarity);
        button->runClickedAnimation();
        EXPECT_EQ(running(button), std::string(c.rarity) + "Open");
        EXPECT_EQ(
            GachaSelectBigCrystal::crystalRarityOf(static_cast<int>(MCardDao::selectById(c.cardId).rare)),
            c.crystal);
    }
}

TEST_F(GachaSelectPartsTest, AButtonOpensOnceAndTakesTapsOnlyWhenNotOpening) {
    GachaSelectButton* button = makeButton(30004);
    ASSERT_NE(button, nullptr);
    int taps = 0;
    button->setCallbackPrinceButton([&] { ++taps; });
    // Still idle at this point, since no start timeline has run.
    button->runUnfocusedAnimation();
    EXPECT_EQ(running(button), "") << "an idle button does not lose focus";
    button->runStartAnimation();
    EXPECT_EQ(running(button), "start");
    seconds(0.5f);
    EXPECT_EQ(running(button), "wait") << "after its start it waits";
    tap(button, 160, 240);
    EXPECT_EQ(taps, 1);
    tap(button, 195, 285);
    EXPECT_EQ(taps, 1) << "outside the diamond";

    button->runClickedAnimation();
    EXPECT_EQ(button->getButtonStatus(), GachaSelectButton::STATUS_OPENING);
    tap(button, 160, 240);
    EXPECT_EQ(taps, 1) << "ignored while opening";
    // Neither call may replace the opening timeline: if one did, goldOpen would be cut short.
    button->runUnfocusedAnimation();
    button->runStartAnimation();
    EXPECT_EQ(running(button), "goldOpen");
    seconds(0.6f);
    EXPECT_EQ(button->getButtonStatus(), GachaSelectButton::STATUS_OPEN);
    EXPECT_EQ(running(button), "goldActive");
    tap(button, 160, 240);
    EXPECT_EQ(taps, 2);
    button->runUnfocusedAnimation();
    EXPECT_EQ(running(button), "goldNonActive");
    EXPECT_EQ(button->getButtonStatus(), GachaSelectButton::STATUS_OPEN);
    // The button is already open, so a second click brings back the active timeline instead of
    // playing goldOpen again.
    button->runClickedAnimation();
    EXPECT_EQ(running(button), "goldActive");
}

// The two parts number their kinds differently: 2 is rainbow for the crystal but normal for the
// ring, whose rainbow is 1. The crystal's 7 shows that an unknown kind runs normal.
TEST_F(GachaSelectPartsTest, TheCrystalAndTheRingRunTheirKindsTimeline) {
    auto* crystal = dynamic_cast<GachaSelectBigCrystal*>(
        PartsBase::loadUI("ccbi/parts/gacha/select/GachaSelectBigCrystal"));
    auto* ring =
        dynamic_cast<GachaSelectRingAnim*>(PartsBase::loadUI("ccbi/parts/gacha/select/GachaSelectRingAnim"));
    ASSERT_NE(crystal, nullptr);
    ASSERT_NE(ring, nullptr);
    scene->addChild(crystal);
    scene->addChild(ring);
    frames(1);
    for (auto [kind, name] : std::vector<std::pair<int, std::string>>{
             {0, "normal"}, {1, "gold"}, {2, "rainbow"}, {7, "normal"}}) {
        crystal->runAnimation(kind);
        EXPECT_EQ(running(crystal), name);
    }
    crystal->runStartAnimation();
    EXPECT_EQ(running(crystal), "start");
    for (auto [kind, name] :
         std::vector<std::pair<int, std::string>>{{0, "normal"}, {1, "rainbow"}, {2, "normal"}}) {
        ring->runRingAnimation(kind);
        EXPECT_EQ(running(ring), name);
    }
    ring->runWaitAnimation();
    EXPECT_EQ(running(ring), "wait");
    // The ring resolves the callback only when it is itself the target; with the crystal as target
    // it has to return null.
    EXPECT_NE(ring->onResolveCCBCCCallFuncSelector(ring, "callbackSE"), nullptr);
    EXPECT_EQ(ring->onResolveCCBCCCallFuncSelector(crystal, "callbackSE"), nullptr);
}

} // namespace

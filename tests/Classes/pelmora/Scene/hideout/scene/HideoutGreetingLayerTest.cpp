// The good-night greeting over the room: its effect sends the greeting; a greeting that was
// refused or failed leaves the overlay without input (nothing is sent by itself, the back key
// does nothing) until the screen changes; a taken one hands over its end once.
#include "Classes/pelmora/Scene/hideout/scene/HideoutGreetingLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/hideout/HideoutRoomRows.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/RecordedScreenFixture.h"

namespace {

using namespace std::chrono_literals;
using GreetingTestBase = screenrecord::RecordedScreenTest<HideoutLayerParameter>;

// The tests play the part of the effect: they press a button where the case needs it, then call
// completedAnimationSequenceNamed() with the effect's name, which is the step that may send the
// greeting. The outcome shows in the two callback counters, the server's request count and whether
// the layer still has a parent. Layers are held by RefPtr because a finished or cancelled one
// leaves the scene by itself and is still read afterwards.
class HideoutGreetingLayerTest : public GreetingTestBase {
protected:
    // The greeting over the scene, its ends counted afresh.
    engine::RefPtr<HideoutGreetingLayer> show(HideoutGreetingLayer::Type type) {
        engine::RefPtr<HideoutGreetingLayer> layer(HideoutGreetingLayer::createFromCcb(type));
        // Reset on each show, so the cases of a loop do not add up.
        finished = cancelled = 0;
        if (!layer) return layer;
        // Both callbacks are set before the layer enters the scene, so no end can come uncounted.
        // They capture the fixture, which has to outlive the layer.
        layer->finishCallback = [this] { ++finished; };
        layer->cancelCallback = [this] { ++cancelled; };
        addToScene(layer.get());
        frames(2);
        return layer;
    }
    int finished = 0, cancelled = 0;
};

TEST_F(HideoutGreetingLayerTest, AGreetingThatWasNotTakenLeavesTheOverlayWithoutInput) {
    // The first reply carries its error code inside the result, the second beside it; both must
    // leave the overlay in the same state.
    struct Case {
        const char* what;
        const char* reply;
    } cases[] = {
        {"refused in its answer", R"({"status":10,"result":{"errorCode":2}})"},
        {"an error status", R"({"status":3,"errorCode":500,"result":{"closeAble":true}})"},
    };
    const char* const kPath = "hideout/information/goodNight";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->setReply(kPath, c.reply);
        engine::RefPtr<HideoutGreetingLayer> layer = show(HideoutGreetingLayer::Type::GoodNight);
        ASSERT_NE(layer.get(), nullptr);
        // Requests add up over the loop, so each case compares with the count from before its own
        // press.
        const int before = count(kPath);
        layer->pressedGoodNight(nullptr, PartsBase::kTouchUpInside);
        // The press alone turns input off; the request goes out only when the effect ends, which
        // the next call reports by hand.
        EXPECT_FALSE(layer->isInputEnabled());
        layer->completedAnimationSequenceNamed("good_night_effect");
        // Being present is not enough: the popup has to be fully open before one of its buttons is
        // pressed.
        ASSERT_TRUE(pumpUntil(
            [&] {
                return layer->getCurrentPopup() &&
                       layer->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
            },
            5s));
        EXPECT_EQ(count(kPath), before + 1);
        EXPECT_EQ(finished, 0);
        EXPECT_FALSE(layer->isInputEnabled()) << "off while the failure is shown";
        const std::vector<std::string> labels = layer->getCurrentPopup()->getButtonLabels();
        // The button is found by its label, since a fixed index could hit a retry. With labels
        // {"Retry", "Close"} the distance from the beginning gives 1; "OK" is the second choice
        // when there is no "Close".
        auto close = std::find(labels.begin(), labels.end(), "Close");
        if (close == labels.end()) close = std::find(labels.begin(), labels.end(), "OK");
        ASSERT_NE(close, labels.end()) << ::testing::PrintToString(labels);
        layer->getCurrentPopup()->pressButton(static_cast<std::size_t>(close - labels.begin()));
        ASSERT_TRUE(
            pumpUntil([&] { return !layer->getCurrentPopup() || !layer->getCurrentPopup()->isOpen(); }, 5s));
        // Leaves time for a resend or for input to come back, neither of which may happen.
        frames(10);
        EXPECT_FALSE(layer->isInputEnabled()) << "stays off after the popup";
        EXPECT_EQ(count(kPath), before + 1) << "closed without a retry";
        // Both the back key and the button are tried, and neither may cancel, finish or send.
        layer->keyBackClicked(nullptr);
        layer->pressedGoodNight(nullptr, PartsBase::kTouchUpInside);
        frames(3);
        EXPECT_EQ(cancelled, 0);
        EXPECT_EQ(finished, 0);
        EXPECT_EQ(count(kPath), before + 1);
        // A greeting that was not taken stays in the scene, so the test removes it before the next
        // case.
        if (layer->getParent()) layer->removeFromParent();
        frames(2);
    }
    // Taken: the end is handed over once.
    server->setReply(kPath, R"({"status":0,"result":{}})");
    engine::RefPtr<HideoutGreetingLayer> layer = show(HideoutGreetingLayer::Type::GoodNight);
    ASSERT_NE(layer.get(), nullptr);
    layer->pressedGoodNight(nullptr, PartsBase::kTouchUpInside);
    layer->completedAnimationSequenceNamed("good_night_effect");
    ASSERT_TRUE(pumpUntil([&] { return finished == 1; }, 5s));
    // A second call of the finish callback would arrive in these frames and make the count 2.
    frames(3);
    EXPECT_EQ(finished, 1);
}

// The call follows the effect that ended, not the greeting the layer was shown for.
TEST_F(HideoutGreetingLayerTest, TheEffectThatEndedNamesTheCall) {
    TAccountHideout state;
    state.accountId = PlatformUtils::getAccountId<long long>();
    // Good morning is sent only when this flag is 1 and the prince is awake, so the second case
    // needs the row.
    state.goodMorningFlg = 1;
    TAccountHideoutDao::updateEntity(state);
    const struct {
        HideoutGreetingLayer::Type shown;
        const char* effect;
        const char* path;
    } cases[] = {
        {HideoutGreetingLayer::Type::GoodMorning, "good_night_effect", "hideout/information/goodNight"},
        {HideoutGreetingLayer::Type::GoodNight, "good_morning_effect", "hideout/information/goodMorning"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        server->setReply(c.path, R"({"status":0,"result":{}})");
        // Cleared per case, so the totals below count only this case's calls.
        server->clearRequests();
        finished = 0;
        engine::RefPtr<HideoutGreetingLayer> layer = show(c.shown);
        ASSERT_NE(layer.get(), nullptr);
        // No button is pressed: the end of the effect is enough to send.
        layer->completedAnimationSequenceNamed(c.effect);
        ASSERT_TRUE(pumpUntil([&] { return finished == 1; }, 5s));
        EXPECT_EQ(count(c.path), 1);
        // One request in all, so the call that belongs to the greeting shown was not sent besides.
        EXPECT_EQ(server->apiPaths().size(), 1u);
        if (layer->getParent()) layer->removeFromParent();
        frames(2);
    }
}

TEST_F(HideoutGreetingLayerTest, GoodMorningIsSentOnlyWhileThePrinceIsAwakeAndMayBeGreeted) {
    // Of the four cases only a row with sleepStatus 0 and goodMorningFlg 1 sends. With 1 and 1 he
    // is asleep, with 0 and 0 he was already greeted. The greeting still finishes in every case,
    // sent or not.
    struct Case {
        const char* what;
        bool row;
        int sleepStatus;
        int goodMorningFlg;
        int sent;
    } cases[] = {
        {"no hideout state", false, 0, 0, 0},
        {"asleep", true, 1, 1, 0},
        {"already greeted", true, 0, 0, 0},
        {"awake and not greeted", true, 0, 1, 1},
    };
    const char* const kPath = "hideout/information/goodMorning";
    server->setReply(kPath, R"({"status":0,"result":{}})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->clearRequests();
        // Drops rows stored earlier, so the first case really has no hideout state.
        TAccountHideoutDao::destroyInstance();
        if (c.row) {
            TAccountHideout state;
            state.accountId = PlatformUtils::getAccountId<long long>();
            state.sleepStatus = c.sleepStatus;
            state.goodMorningFlg = c.goodMorningFlg;
            TAccountHideoutDao::updateEntity(state);
        }
        engine::RefPtr<HideoutGreetingLayer> layer = show(HideoutGreetingLayer::Type::GoodMorning);
        ASSERT_NE(layer.get(), nullptr);
        layer->pressedGoodMorning(nullptr, PartsBase::kTouchUpInside);
        layer->completedAnimationSequenceNamed("good_morning_effect");
        ASSERT_TRUE(pumpUntil([&] { return finished == 1; }, 5s));
        // The finish may come without a request, so the test waits for the connection to settle
        // before it trusts a count of 0.
        waitIdle();
        frames(3);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(count(kPath), c.sent);
        // A finished greeting has left the scene; the RefPtr keeps it readable here.
        EXPECT_EQ(layer->getParent(), nullptr);
    }
}

TEST_F(HideoutGreetingLayerTest, TheBackKeyIsTheGreetingsOwnAnswerUntilAButtonIsTaken) {
    using Type = HideoutGreetingLayer::Type;
    // With decided set, a button is pressed before the back key, and the key may then no longer
    // cancel. The input left afterwards tells the undecided cases apart: good morning takes the
    // key as its choice and turns input off, while good night cancels with input still on.
    struct Case {
        const char* what;
        Type type;
        bool decided;
        int cancelled;
        bool inputAfter;
    } cases[] = {
        {"good morning", Type::GoodMorning, false, 0, false}, // the key says good morning
        {"good night", Type::GoodNight, false, 1, true},      // the key cancels
        {"good morning taken", Type::GoodMorning, true, 0, false},
        {"good night taken", Type::GoodNight, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::RefPtr<HideoutGreetingLayer> layer = show(c.type);
        ASSERT_NE(layer.get(), nullptr);
        if (c.decided) {
            if (c.type == Type::GoodMorning)
                layer->pressedGoodMorning(nullptr, PartsBase::kTouchUpInside);
            else
                layer->pressedGoodNight(nullptr, PartsBase::kTouchUpInside);
        }
        layer->keyBackClicked(nullptr);
        frames(3);
        EXPECT_EQ(cancelled, c.cancelled);
        EXPECT_EQ(finished, 0);
        EXPECT_EQ(layer->isInputEnabled(), c.inputAfter);
        // The layer leaves the scene exactly in the case that cancels.
        EXPECT_EQ(layer->getParent() == nullptr, c.cancelled == 1);
        if (layer->getParent()) layer->removeFromParent();
        frames(2);
    }
    // No effect end is reported in this test, so neither a key nor a press may have sent anything.
    EXPECT_TRUE(server->apiPaths().empty());
}

// Touches over the greeting: on the prince they are taken with his cue, elsewhere nothing; the
// room underneath gets none of them, and once a greeting is chosen the prince takes none.
TEST_F(HideoutGreetingLayerTest, OnlyThePrinceTakesATouchAndTheRoomGetsNone) {
    SoundCues sound({{1, "11001", 500, false, 1, 0}, {2, "11005", 500, false, 1, 0}});
    engine::RefPtr<HideoutGreetingLayer> layer = show(HideoutGreetingLayer::Type::GoodNight);
    ASSERT_NE(layer.get(), nullptr);
    EmotionalPrince* prince = layer->getPrince();
    ASSERT_NE(prince, nullptr);
    // Without a size there would be no area on him to touch.
    if (prince->getContentSize().width <= 0)
        prince->setContentSize(engine::Size(200, 300)); // no picture headless
    frames(30);
    int roomTouches = 0;
    // Stands in for the room underneath. It would accept any touch that reaches it, so a count of
    // 0 shows that the overlay also stops the touches it does not answer.
    auto* room = engine::EventListenerTouchOneByOne::create();
    room->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++roomTouches;
        return true;
    };
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithFixedPriority(room, 10);
    const engine::Size size = prince->getContentSize();
    const engine::Vec2 onHim = prince->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    // Outside him on both axes: with a size of 200 x 300 his middle is (100, 150) in his own space
    // and this point is (400, -300).
    const engine::Vec2 beside = prince->convertToWorldSpace(engine::Vec2(size.width * 2, -size.height));
    struct Case {
        const char* what;
        engine::Vec2 at;
        bool decided;
        bool taken;
    };
    const Case cases[] = {
        {"beside him", beside, false, false},
        {"on him", onHim, false, true},
        {"on him once a greeting is chosen", onHim, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The chosen case has to come last, as the choice stays with this one layer.
        if (c.decided) layer->pressedGoodNight(nullptr, PartsBase::kTouchUpInside);
        // Read and dropped, so the cues read after the touch do not include the button's or the
        // previous case's.
        sound.started();
        dispatcher->setRecordingTouchTakers(true);
        engine::input::touchBegan(0, c.at.x, c.at.y);
        const engine::EventDispatcher::TouchTakers takers = dispatcher->takeTouchTakers();
        dispatcher->setRecordingTouchTakers(false);
        engine::input::touchEnded(0, c.at.x, c.at.y);
        frames(2);
        bool claimed = false;
        // The taker is the layer itself, not the prince's node, so the search is for the layer.
        for (const auto& node : takers.claimed)
            claimed = claimed || node.get() == layer.get();
        EXPECT_EQ(claimed, c.taken);
        const std::vector<std::string> cues = sound.started();
        EXPECT_EQ(std::count(cues.begin(), cues.end(), "11005"), c.taken ? 1 : 0);
        EXPECT_EQ(roomTouches, 0);
    }
    // The listener holds a reference to the local counter and must go before the test returns.
    dispatcher->removeEventListener(room);
}

// The good-night guide names the prince, or says "03031" when he has no character row.
TEST_F(HideoutGreetingLayerTest, TheGoodNightGuideNamesThePrinceOrSaysSo) {
    auto guide = [](HideoutGreetingLayer* layer) {
        auto* label = dynamic_cast<engine::Label*>(layer->getObject("_goodNightGuideMessage"));
        return label ? label->getString() : std::string("<none>");
    };
    engine::RefPtr<HideoutGreetingLayer> layer = show(HideoutGreetingLayer::Type::GoodNight);
    ASSERT_NE(layer.get(), nullptr);
    // No character row is stored yet, so the guide falls back to the fixed text.
    EXPECT_EQ(guide(layer.get()), CCINIParserManager::getInstance()->getCNLang("03031"));
    layer->removeFromParent();
    frames(2);

    hideoutrows::named("Aster");
    // The first layer was set up without the name, so a new one is shown after the row is stored.
    layer = show(HideoutGreetingLayer::Type::GoodNight);
    ASSERT_NE(layer.get(), nullptr);
    EXPECT_NE(guide(layer.get()).find("Aster"), std::string::npos) << guide(layer.get());
}

// Only the two greetings set anything up: another type value gets no picture and leaves the
// layout's labels as they are.
TEST_F(HideoutGreetingLayerTest, OnlyTheTwoGreetingsSetAnythingUp) {
    hideoutrows::named("Aster");
    auto text = [](HideoutGreetingLayer* layer, const char* name) {
        auto* label = dynamic_cast<engine::Label*>(layer->getObject(name));
        return label ? label->getString() : std::string("<none>");
    };
    // Created but not added to the scene, so that its label gives the layout's own text to compare
    // the other types with.
    engine::RefPtr<HideoutGreetingLayer> bare(
        HideoutGreetingLayer::createFromCcb(HideoutGreetingLayer::Type::GoodNight));
    ASSERT_NE(bare.get(), nullptr);
    const std::string layoutGuide = text(bare.get(), "_goodNightGuideMessage");
    struct Case {
        // Kept as int so that values outside the two greetings can be cast: 1 and 2 are the
        // greetings, 0 and 3 lie just below and above them.
        int type;
        bool setUp;
    } cases[] = {{1, true}, {2, true}, {0, false}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        engine::RefPtr<HideoutGreetingLayer> layer = show(static_cast<HideoutGreetingLayer::Type>(c.type));
        ASSERT_NE(layer.get(), nullptr);
        EXPECT_EQ(layer->getPrince() != nullptr, c.setUp);
        if (!c.setUp) {
            // The name row exists here too, so an unchanged guide means that the set-up was
            // skipped and not that there was no name.
            EXPECT_EQ(text(layer.get(), "_goodNightGuideMessage"), layoutGuide);
        }
        if (c.type == 2) {
            EXPECT_NE(text(layer.get(), "_goodNightGuideMessage").find("Aster"), std::string::npos);
        }
        layer->removeFromParent();
        frames(2);
    }
}

} // namespace

// The good-night greeting over the room: its effect sends the greeting, and a greeting that
// was refused or failed gives the overlay back once its popup has gone (the buttons and the
// back key work again, nothing is sent by itself); a taken one hands over its end once.
#include "Classes/pelmora/Scene/hideout/scene/HideoutGreetingLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "tests/support/RecordedScreenFixture.h"

namespace {

using namespace std::chrono_literals;
using GreetingTestBase = screenrecord::RecordedScreenTest<HideoutLayerParameter>;

class HideoutGreetingLayerTest : public GreetingTestBase {};

TEST_F(HideoutGreetingLayerTest, AGreetingThatWasNotTakenGivesTheOverlayBack) {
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
        engine::RefPtr<HideoutGreetingLayer> layer(
            HideoutGreetingLayer::createFromCcb(HideoutGreetingLayer::Type::GoodNight));
        ASSERT_NE(layer.get(), nullptr);
        int finished = 0, cancelled = 0;
        layer->finishCallback = [&] { ++finished; };
        layer->cancelCallback = [&] { ++cancelled; };
        addToScene(layer.get());
        frames(2);
        const int before = count(kPath);
        layer->pressedGoodNight(nullptr, PartsBase::kTouchUpInside);
        EXPECT_FALSE(layer->isInputEnabled());
        layer->completedAnimationSequenceNamed("good_night_effect");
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
        auto close = std::find(labels.begin(), labels.end(), "Close");
        if (close == labels.end()) close = std::find(labels.begin(), labels.end(), "OK");
        ASSERT_NE(close, labels.end()) << ::testing::PrintToString(labels);
        layer->getCurrentPopup()->pressButton(static_cast<std::size_t>(close - labels.begin()));
        ASSERT_TRUE(pumpUntil([&] { return layer->isInputEnabled(); }, 5s));
        EXPECT_EQ(count(kPath), before + 1) << "closed without a retry";
        // The back key is the overlay's cancel again.
        layer->keyBackClicked(nullptr);
        frames(3);
        EXPECT_EQ(cancelled, 1);
        EXPECT_EQ(finished, 0);
        if (layer->getParent()) layer->removeFromParent();
        frames(2);
    }
    // Taken: the end is handed over once.
    server->setReply(kPath, R"({"status":0,"result":{}})");
    engine::RefPtr<HideoutGreetingLayer> layer(
        HideoutGreetingLayer::createFromCcb(HideoutGreetingLayer::Type::GoodNight));
    ASSERT_NE(layer.get(), nullptr);
    int finished = 0;
    layer->finishCallback = [&] { ++finished; };
    addToScene(layer.get());
    frames(2);
    layer->pressedGoodNight(nullptr, PartsBase::kTouchUpInside);
    layer->completedAnimationSequenceNamed("good_night_effect");
    ASSERT_TRUE(pumpUntil([&] { return finished == 1; }, 5s));
    frames(3);
    EXPECT_EQ(finished, 1);
}

} // namespace

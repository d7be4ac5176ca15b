// The wake-up overlay: its decision sends one good morning, the overlay stays (and ignores a
// second press and the back key) until the reply, then leaves and hands over its end once; a
// touch beside its buttons never reaches the room under it.
#include "Classes/pelmora/Scene/hideout/scene/HideoutWakeUpLayer.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Input.h"
#include "tests/support/RecordedScreenFixture.h"

namespace {

using WakeUpTestBase = screenrecord::RecordedScreenTest<HideoutLayerParameter>;

// Adds nothing to the base, which supplies the scene, the fixture server with its request counts,
// and pumpUntil.
class HideoutWakeUpLayerTest : public WakeUpTestBase {};

TEST_F(HideoutWakeUpLayerTest, ATouchBesideItsButtonsNeverReachesTheRoom) {
    engine::Node* room = addToScene(engine::Node::create());
    int roomTouches = 0;
    // The room is stood for by a bare node whose listener claims each touch it is offered, so the
    // counter tells whether a touch got past the overlay.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++roomTouches;
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  room);
    // The point (2, 2) lies in the corner of the screen, away from the overlay's buttons.
    auto touchCorner = [] {
        engine::input::touchBegan(0, 2, 2);
        engine::input::touchEnded(0, 2, 2);
    };
    // Proves first that the listener works; without this a count that stays the same under the
    // overlay would mean nothing.
    touchCorner();
    ASSERT_EQ(roomTouches, 1) << "the room takes a touch with nothing over it";
    engine::RefPtr<HideoutWakeUpLayer> layer(HideoutWakeUpLayer::createFromCcb());
    ASSERT_NE(layer.get(), nullptr);
    addToScene(layer.get());
    frames(2);
    touchCorner();
    // Still the one touch from before the overlay came: the overlay kept the second for itself.
    EXPECT_EQ(roomTouches, 1);
    layer->removeFromParent();
    frames(2);
    touchCorner();
    EXPECT_EQ(roomTouches, 2) << "the room's again once the overlay has gone";
    room->removeFromParent();
}

TEST_F(HideoutWakeUpLayerTest, OneGoodMorningAndTheEndAfterItsReply) {
    // The 300 ms delay keeps the request under way while the second press and the back key arrive,
    // which is the state being tested.
    fixture::Fault slow;
    slow.delay = std::chrono::milliseconds(300);
    server->setFault("hideout/information/goodMorning", slow);
    server->setReply("hideout/information/goodMorning", R"({"status":0,"result":{}})");
    // The overlay removes itself from the scene after the reply; this reference keeps it alive so
    // that getParent() can still be read.
    engine::RefPtr<HideoutWakeUpLayer> layer(HideoutWakeUpLayer::createFromCcb());
    ASSERT_NE(layer.get(), nullptr);
    int finished = 0, cancelled = 0;
    layer->finishCallback = [&] { ++finished; };
    layer->cancelCallback = [&] { ++cancelled; };
    addToScene(layer.get());
    frames(2);
    layer->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    layer->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    layer->keyBackClicked(nullptr);
    // Checked before any frame is pumped: neither the pending request nor the back key may take
    // the overlay away.
    EXPECT_NE(layer->getParent(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return finished == 1; }, std::chrono::seconds(5)));
    // A few more frames, so that a second finish or a late cancel would have time to be counted.
    frames(3);
    EXPECT_EQ(count("hideout/information/goodMorning"), 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(layer->getParent(), nullptr);
}

TEST_F(HideoutWakeUpLayerTest, ARefusedGoodMorningKeepsTheOverlayAndMayBeSentAgain) {
    // With a count of 1 the refusal answers the first request alone, and the second gets the
    // ordinary reply set below.
    fixture::Fault refused;
    refused.replyStatus = 10;
    refused.result = R"({"errorCode":10,"errorMsg":"late","closeAble":true})";
    refused.count = 1;
    server->setFault("hideout/information/goodMorning", refused);
    server->setReply("hideout/information/goodMorning", R"({"status":0,"result":{}})");
    engine::RefPtr<HideoutWakeUpLayer> layer(HideoutWakeUpLayer::createFromCcb());
    ASSERT_NE(layer.get(), nullptr);
    int finished = 0;
    layer->finishCallback = [&] { ++finished; };
    addToScene(layer.get());
    frames(2);
    layer->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    // Filled inside the wait, because the popup appears only when the refusal has arrived and is
    // usable once it is open.
    PelmoraPopupBase* error = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            error = layer->getCurrentPopup();
            return error && error->isOpen();
        },
        std::chrono::seconds(5)));
    EXPECT_EQ(finished, 0);
    EXPECT_NE(layer->getParent(), nullptr);
    // The refusal offers a single button, so button 0 is the one way to close the popup.
    ASSERT_EQ(error->getButtonLabels().size(), 1u);
    error->pressButton(0);
    frames(30);
    EXPECT_EQ(count("hideout/information/goodMorning"), 1) << "the refusal is not sent again by itself";
    // After a refusal the decision has to work again. The press ignored during a pending request
    // in the previous test is accepted here, giving the second request.
    layer->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return finished == 1; }, std::chrono::seconds(5)));
    EXPECT_EQ(count("hideout/information/goodMorning"), 2);
    EXPECT_EQ(layer->getParent(), nullptr);
}

} // namespace

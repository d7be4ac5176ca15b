// The present overlay: in the room a touch plays the gift once its prince is in, and the gift's
// detail ends it; after a date the date present plays at once, shows its detail only for a
// date present of its own kind, and with nothing to hand over the overlay ends at once.
#include "Classes/pelmora/Scene/hideout/scene/HideoutPresentAnimationLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "Classes/pelmora/Scene/hideout/popup/HideoutGiftDetailPopup.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// The overlay is fed through the response manager, added to the scene, and pumped until its finish
// callback has counted one end. A date present travels as a DTO and starts on entering, while a
// room gift travels as an item id and waits for a touch. On both roads an open detail holds the
// end back until it is cancelled, after which the overlay takes itself out of the scene.
class HideoutPresentAnimationLayerTest : public screenrecord::RecordedScreenTest<HideoutLayerParameter> {
protected:
    // The response manager is a singleton that outlives the test, so a present left in it could be
    // picked up by the next overlay.
    void TearDown() override {
        HideoutApiResponseManager::getInstance()->datePresentDto = nullptr;
        HideoutApiResponseManager::getInstance()->presentItemId = 0;
        RecordedScreenTest::TearDown();
    }
    static HideoutGiftDetailPopup* detailOf(engine::Node* layer) {
        for (engine::Node* child : layer->getChildren())
            if (auto* popup = dynamic_cast<HideoutGiftDetailPopup*>(child)) return popup;
        return nullptr;
    }
    // The detail once it has opened and takes its buttons.
    static HideoutGiftDetailPopup* openDetailOf(engine::Node* layer) {
        // The popup is a child before it has come to rest, so finding the child is not enough: a
        // press made then would come too early.
        HideoutGiftDetailPopup* popup = detailOf(layer);
        return popup && testsupport::TestAccess::stateOf(*popup) == AbstractPopupBase::kAtRest ? popup
                                                                                               : nullptr;
    }
};

TEST_F(HideoutPresentAnimationLayerTest, ADatePresentShowsItsDetailOnlyForItsOwnKind) {
    struct Case {
        const char* name;
        int objectType; // 0: no present at all
        bool detail;
    } cases[] = {
        {"no present", 0, false},
        {"a date present", HideoutPresentAnimationLayer::kDatePresentObjectType, true},
        {"a present of another kind", 20, false},
    };
    for (const Case& c : cases) {
        HideoutApiResponseManager* replies = HideoutApiResponseManager::getInstance();
        replies->datePresentDto = nullptr;
        // Type 0 leaves the DTO null. The other two cases carry the same object id and differ in
        // the type alone, so the type decides whether the detail opens.
        if (c.objectType) {
            replies->datePresentDto = std::make_shared<HideoutRewardDto>();
            replies->datePresentDto->objectType = c.objectType;
            replies->datePresentDto->objectId = 501;
        }
        // The test holds its own reference, so the overlay can still be asked for its parent after
        // it has removed itself.
        engine::RefPtr<HideoutPresentAnimationLayer> layer(HideoutPresentAnimationLayer::createFromCcb());
        ASSERT_NE(layer.get(), nullptr) << c.name;
        // The flag and the callback are set before the overlay enters the scene, since the date
        // present starts without waiting for a touch.
        layer->isDatePresent = true;
        int finished = 0;
        layer->finishCallback = [&] { ++finished; };
        addToScene(layer.get());
        if (c.detail) {
            ASSERT_TRUE(pumpUntil([&] { return openDetailOf(layer.get()) != nullptr; }, 5s)) << c.name;
            EXPECT_EQ(testsupport::TestAccess::presentItemIdOf(*layer), 501) << c.name;
            // With the detail open the overlay must still be waiting; the cancel below is what
            // lets it finish. The two cases without a detail have to end with no press at all.
            EXPECT_EQ(finished, 0) << c.name;
            detailOf(layer.get())->pressedCancel(nullptr, PartsBase::kTouchUpInside);
        }
        ASSERT_TRUE(pumpUntil([&] { return finished == 1; }, 5s)) << c.name;
        // The extra frames give a second callback time to show itself before the count is checked
        // again.
        frames(3);
        EXPECT_EQ(finished, 1) << c.name;
        EXPECT_EQ(layer->getParent(), nullptr) << c.name;
    }
}

TEST_F(HideoutPresentAnimationLayerTest, AGiftPlaysOnTheFirstTouchOnceThePrinceIsIn) {
    // The gift's id is placed before the overlay is created. By the time it is in the scene it
    // holds 7001 itself and the manager is back at 0, so the same gift is not played twice.
    HideoutApiResponseManager::getInstance()->presentItemId = 7001;
    engine::RefPtr<HideoutPresentAnimationLayer> layer(HideoutPresentAnimationLayer::createFromCcb());
    ASSERT_NE(layer.get(), nullptr);
    int finished = 0;
    layer->finishCallback = [&] { ++finished; };
    addToScene(layer.get());
    EXPECT_EQ(testsupport::TestAccess::presentItemIdOf(*layer), 7001);
    EXPECT_EQ(HideoutApiResponseManager::getInstance()->presentItemId, 0) << "read once";
    layer->touchAction(); // during the fade-in: taken, nothing happens
    EXPECT_FALSE(layer->isInputEnabled());
    // Input opens by itself when the fade-in is over, which also shows that the early touch was
    // not kept and played later.
    ASSERT_TRUE(pumpUntil([&] { return layer->isInputEnabled(); }, 5s));
    layer->touchAction();
    layer->touchAction(); // the second touch does nothing
    // The first touch closes input again, so the gift cannot be started twice.
    EXPECT_FALSE(layer->isInputEnabled());
    ASSERT_TRUE(pumpUntil([&] { return openDetailOf(layer.get()) != nullptr; }, 5s));
    EXPECT_EQ(finished, 0);
    detailOf(layer.get())->pressedCancel(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return finished == 1; }, 5s));
    frames(3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(layer->getParent(), nullptr);
}

} // namespace

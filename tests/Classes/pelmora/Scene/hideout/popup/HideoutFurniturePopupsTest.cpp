// The furniture popups: the release notice's OK (a touch outside and the back key alike)
// works once, plays "decision" and closes at its end; the list without new furniture builds
// no list and still closes through its callback.
#include "Classes/pelmora/Scene/hideout/popup/HideoutFurnitureReleasePopup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "Classes/pelmora/Scene/hideout/popup/HideoutReleasedFurnitureListPopup.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "tests/support/RecordedScreenFixture.h"

namespace {

class HideoutFurniturePopupsTest : public screenrecord::RecordedScreenTest<HideoutLayerParameter> {
protected:
    template <class P> P* openPopup() {
        P* popup = P::createFromCcb();
        if (!popup) return nullptr;
        addToScene(popup);
        popup->open();
        pumpUntil([&] { return popup->getState() == AbstractPopupBase::kAtRest; }, std::chrono::seconds(2));
        return popup;
    }
};

TEST_F(HideoutFurniturePopupsTest, TheReleaseNoticeClosesOnceAfterItsDecisionTimeline) {
    const std::function<void(HideoutFurnitureReleasePopup*)> presses[] = {
        [](HideoutFurnitureReleasePopup* p) { p->pressedDecision(nullptr, PartsBase::kTouchUpInside); },
        [](HideoutFurnitureReleasePopup* p) {
            p->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
        },
        [](HideoutFurnitureReleasePopup* p) { p->onTouchedOutOfFrame(); },
    };
    for (const auto& press : presses) {
        HideoutFurnitureReleasePopup* popup = openPopup<HideoutFurnitureReleasePopup>();
        ASSERT_NE(popup, nullptr);
        int closed = 0;
        popup->callbackOnClose = [&] { ++closed; };
        press(popup);
        press(popup);
        popup->pressedDecision(nullptr, PartsBase::kTouchUpInside);
        // The popup stays while "decision" runs.
        frames(1);
        EXPECT_EQ(popup->getState(), AbstractPopupBase::kAtRest);
        ASSERT_TRUE(pumpUntil([&] { return closed > 0; }, std::chrono::seconds(3)));
        frames(10);
        EXPECT_EQ(closed, 1);
    }
}

// A notice whose layout has no "decision" timeline (or no timelines at all) closes on OK at once.
TEST_F(HideoutFurniturePopupsTest, AReleaseNoticeWithoutItsDecisionTimelineClosesOnOk) {
    for (const bool withTimelines : {true, false}) {
        HideoutFurnitureReleasePopup* popup = HideoutFurnitureReleasePopup::create();
        ASSERT_NE(popup, nullptr);
        if (withTimelines) popup->setUserObject(engine::LayoutAnimationManager::create());
        addToScene(popup);
        popup->open();
        ASSERT_TRUE(pumpUntil([&] { return popup->getState() == AbstractPopupBase::kAtRest; },
                              std::chrono::seconds(2)));
        int closed = 0;
        popup->callbackOnClose = [&] { ++closed; };
        popup->pressedDecision(nullptr, PartsBase::kTouchUpInside);
        EXPECT_TRUE(pumpUntil([&] { return closed == 1; }, std::chrono::seconds(2))) << withTimelines;
    }
}

TEST_F(HideoutFurniturePopupsTest, WithoutNewFurnitureTheListIsEmptyAndStillCloses) {
    HideoutReleasedFurnitureListPopup* popup = openPopup<HideoutReleasedFurnitureListPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getItemList().empty());
    EXPECT_EQ(popup->getListView(), nullptr);
    int closed = 0;
    popup->callbackOnClose = [&] { ++closed; };
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return closed == 1; }, std::chrono::seconds(2)));
}

} // namespace

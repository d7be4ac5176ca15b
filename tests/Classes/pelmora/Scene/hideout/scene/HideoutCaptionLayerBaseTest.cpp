// The captioned hideout screens let go of their caption as they go: a caption that outlives
// its screen (kept by a running timeline) reports its ends to nobody. Without a caption they
// still leave.
#include "Classes/pelmora/Scene/hideout/scene/HideoutCaptionLayerBase.h"

#include <gtest/gtest.h>

#include <functional>

#include "Classes/pelmora/Scene/hideout/scene/HideoutDateHistoryLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutDateTopLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutGiftLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutMenuTopLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceItemLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceSelectLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutRewardLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutStoryLayer.h"
#include "engine/base/Ref.h"
#include "tests/support/EngineFixture.h"

namespace {

class HideoutCaptionLayerBaseTest : public EngineFixture {
protected:
    // The screen is bound to the caption as its layout does, then dropped; the caption stays.
    // A screen built without its layout, so without "_captionView", left by the back key:
    // true when its way out ran and touch is off meanwhile.
    template <class Screen> bool leavesWithoutACaption() {
        engine::RefPtr<Screen> screen(Screen::create());
        EXPECT_NE(screen.get(), nullptr);
        if (!screen) return false;
        screen->keyBackClicked(nullptr);
        return !screen->touchEnabled && !screen->afterCaptionHideAction;
    }
    template <class Screen> HideoutCaptionDelegate* delegateAfterTheScreenWent(HideoutCaption* caption) {
        {
            engine::RefPtr<Screen> screen(Screen::create());
            EXPECT_NE(screen.get(), nullptr);
            if (!screen) return nullptr;
            screen->onAssignCCBMemberVariable(screen.get(), "_captionView", caption);
            caption->setDelegate(screen.get());
            EXPECT_EQ(screen->_captionView.get(), caption);
            frames(1);
        }
        frames(1);
        return caption->getDelegate();
    }
};

TEST_F(HideoutCaptionLayerBaseTest, AGoneScreenIsNoLongerItsCaptionsDelegate) {
    struct Case {
        const char* screen;
        std::function<HideoutCaptionDelegate*(HideoutCaption*)> run;
    };
    const Case cases[] = {
        {"menu", [this](HideoutCaption* c) { return delegateAfterTheScreenWent<HideoutMenuTopLayer>(c); }},
        {"date top",
         [this](HideoutCaption* c) { return delegateAfterTheScreenWent<HideoutDateTopLayer>(c); }},
        {"gift", [this](HideoutCaption* c) { return delegateAfterTheScreenWent<HideoutGiftLayer>(c); }},
        {"date history",
         [this](HideoutCaption* c) { return delegateAfterTheScreenWent<HideoutDateHistoryLayer>(c); }},
        {"prince select",
         [this](HideoutCaption* c) { return delegateAfterTheScreenWent<HideoutPrinceSelectLayer>(c); }},
        {"prince item",
         [this](HideoutCaption* c) { return delegateAfterTheScreenWent<HideoutPrinceItemLayer>(c); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        engine::RefPtr<HideoutCaption> caption(HideoutCaption::create());
        ASSERT_NE(caption.get(), nullptr);
        EXPECT_EQ(c.run(caption.get()), nullptr);
    }
}

// No caption reports the end of a hide: the screens leave at once instead of waiting for good.
TEST_F(HideoutCaptionLayerBaseTest, AScreenWithoutItsCaptionStillLeaves) {
    struct Case {
        const char* screen;
        std::function<bool()> run;
    };
    const Case cases[] = {
        {"menu", [this] { return leavesWithoutACaption<HideoutMenuTopLayer>(); }},
        {"date top", [this] { return leavesWithoutACaption<HideoutDateTopLayer>(); }},
        {"gift", [this] { return leavesWithoutACaption<HideoutGiftLayer>(); }},
        {"date history", [this] { return leavesWithoutACaption<HideoutDateHistoryLayer>(); }},
        {"prince select", [this] { return leavesWithoutACaption<HideoutPrinceSelectLayer>(); }},
        {"prince item", [this] { return leavesWithoutACaption<HideoutPrinceItemLayer>(); }},
        {"story list", [this] { return leavesWithoutACaption<HideoutStoryLayer>(); }},
        {"reward list", [this] { return leavesWithoutACaption<HideoutRewardLayer>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        EXPECT_TRUE(c.run());
    }
}

} // namespace

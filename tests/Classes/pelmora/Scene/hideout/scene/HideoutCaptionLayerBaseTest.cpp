// The captioned hideout screens let go of their caption as they go: a caption that outlives
// its screen (kept by a running timeline) reports its ends to nobody. Without a caption they
// still leave.
#include "Classes/pelmora/Scene/hideout/scene/HideoutCaptionLayerBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Classes/pelmora/Scene/hideout/scene/HideoutDateHistoryLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutDateTopLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutGiftLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutMenuTopLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceItemLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceSelectLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutRewardLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutStoryLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Ref.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneRecorder.h"

namespace {

class HideoutCaptionLayerBaseTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        app = ApplicationManager::getInstance();
        app->clearSceneHistory();
        app->setSceneManager(&recorder);
        // The hideout room behind the screen, both on the history as if opened.
        recorder.accepted = scene;
        app->pushSceneExec({SCENE_HIDEOUT, nullptr});
        app->pushSceneExec({SCENE_HIDEOUT_MENU_TOP, nullptr});
        recorder.accepted = nullptr;
        recorder.changes.clear();
    }
    void TearDown() override {
        app->clearSceneHistory();
        app->setSceneManager(nullptr);
        EngineFixture::TearDown();
    }
    // A screen built without its layout, so without "_captionView", left by the back key: true
    // when it asked for the screen `way` and touch is off meanwhile. When the scene manager
    // drops that change, the screen takes touches again and, its error popup closed, the back
    // key leaves once more.
    template <class Screen> bool leavesWithoutACaption(int way, bool dropped) {
        engine::RefPtr<Screen> screen(Screen::create());
        EXPECT_NE(screen.get(), nullptr);
        if (!screen) return false;
        screen->keyBackClicked(nullptr);
        const bool left = !screen->touchEnabled && !screen->afterCaptionHideAction &&
                          recorder.changes == std::vector<int>{way};
        if (!dropped) return left;
        screen->sceneChangeDropped(way);
        EXPECT_TRUE(screen->touchEnabled) << "given back";
        if (PelmoraPopupBase* popup = screen->getCurrentPopup())
            if (popup->isOpen()) screen->hidePopup(false);
        frames(1);
        screen->keyBackClicked(nullptr);
        return left && !screen->touchEnabled && recorder.changes == std::vector<int>{way, way};
    }
    // The screen is bound to the caption as its layout does, then dropped; the caption stays.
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

    ApplicationManager* app = nullptr;
    SceneRecorder recorder;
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

// No caption reports the end of a hide: the screens leave at once instead of waiting for good,
// and one whose change is dropped can still be left.
TEST_F(HideoutCaptionLayerBaseTest, AScreenWithoutItsCaptionStillLeaves) {
    struct Case {
        const char* screen;
        std::function<bool(bool dropped)> run;
    };
    const Case cases[] = {
        {"menu", [this](bool d) { return leavesWithoutACaption<HideoutMenuTopLayer>(SCENE_HIDEOUT, d); }},
        {"date top", [this](bool d) { return leavesWithoutACaption<HideoutDateTopLayer>(SCENE_HIDEOUT, d); }},
        {"gift", [this](bool d) { return leavesWithoutACaption<HideoutGiftLayer>(SCENE_HIDEOUT, d); }},
        {"date history",
         [this](bool d) {
             return leavesWithoutACaption<HideoutDateHistoryLayer>(SCENE_HIDEOUT_DATE_TOP, d);
         }},
        {"prince select",
         [this](bool d) { return leavesWithoutACaption<HideoutPrinceSelectLayer>(SCENE_HIDEOUT, d); }},
        {"prince item",
         [this](bool d) { return leavesWithoutACaption<HideoutPrinceItemLayer>(SCENE_HIDEOUT, d); }},
        {"story list", [this](bool d) { return leavesWithoutACaption<HideoutStoryLayer>(SCENE_HIDEOUT, d); }},
        {"reward list",
         [this](bool d) { return leavesWithoutACaption<HideoutRewardLayer>(SCENE_HIDEOUT, d); }},
    };
    for (const Case& c : cases)
        for (bool dropped : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.screen << (dropped ? ", change dropped" : ""));
            recorder.changes.clear();
            EXPECT_TRUE(c.run(dropped));
        }
}

} // namespace

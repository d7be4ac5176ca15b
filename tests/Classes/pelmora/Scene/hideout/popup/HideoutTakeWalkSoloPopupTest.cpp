// The walk guards: the limit notice runs its one callback whichever way it closes; the walk
// alone runs its decision only for its decision button, never for the back key or a second
// tap while it closes. The cue of each button.
#include "Classes/pelmora/Scene/hideout/popup/HideoutTakeWalkSoloPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/hideout/popup/HideoutTakeWalkLimitPopup.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/EngineFixture.h"

namespace {

// Opens the two walk popups from their layouts and closes them by button, back key or outside
// touch, counting callbacks and recording cues. Each test gets its popup from opened(), which
// returns it already in the scene and 15 frames into its opening, then acts on it and runs another
// 15 frames so that the close can finish. Callbacks are set after opening and before the first
// press.
class HideoutTakeWalkSoloPopupTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
    // Gives back null when the layout can't be built, so callers assert before use. The raw
    // pointer is kept alive by the scene, and a popup that closes leaves the scene; a caller that
    // reads it afterwards needs a reference of its own.
    template <class P> P* opened() {
        P* popup = P::createFromCcb();
        if (!popup) return nullptr;
        scene->addChild(popup);
        popup->open();
        frames(15);
        return popup;
    }
};

TEST_F(HideoutTakeWalkSoloPopupTest, TheLimitNoticeClosesOneWayOrAnother) {
    for (int way = 0; way < 4; ++way) {
        HideoutTakeWalkLimitPopup* popup = opened<HideoutTakeWalkLimitPopup>();
        ASSERT_NE(popup, nullptr);
        int closed = 0;
        // The lambda captures a local of this loop round, so the close has to finish within the
        // frames below, before the counter goes out of scope.
        popup->callbackOnClose = [&] { ++closed; };
        if (way == 0) popup->pressedDecision(nullptr, PartsBase::kTouchUpInside);
        if (way == 1) popup->pressedCancel(nullptr, PartsBase::kTouchUpInside);
        if (way == 2) popup->onKeyBackClicked(nullptr);
        if (way == 3) popup->onTouchedOutOfFrame();
        frames(15);
        // Exactly 1 rules out both a way that forgets the callback and one that runs it twice,
        // such as once on the press and again when the closing ends.
        EXPECT_EQ(closed, 1) << way;
    }
}

TEST_F(HideoutTakeWalkSoloPopupTest, OnlyTheDecisionWalksAlone) {
    enum class Way { Decide, BackKey, Outside };
    for (Way way : {Way::Decide, Way::BackKey, Way::Outside}) {
        const bool decide = way == Way::Decide;
        HideoutTakeWalkSoloPopup* popup = opened<HideoutTakeWalkSoloPopup>();
        ASSERT_NE(popup, nullptr);
        // Both counters are checked for every way, so a popup that ran its two callbacks together
        // would fail as surely as one that ran the wrong one.
        int walked = 0, stayed = 0;
        popup->_decisionCallback = [&] { ++walked; };
        popup->_cancelCallback = [&] { ++stayed; };
        if (decide)
            popup->pressedDecision(nullptr, PartsBase::kTouchUpInside);
        else if (way == Way::BackKey)
            popup->onKeyBackClicked(nullptr);
        else
            popup->onTouchedOutOfFrame();
        // No frame has passed since the first input, so this press lands on a popup already on its
        // way out. After Decide it must not raise walked to 2; after the back key or an outside
        // touch it must not turn a stay into a walk.
        popup->pressedDecision(nullptr, PartsBase::kTouchUpInside); // while it closes
        frames(15);
        EXPECT_EQ(walked, decide ? 1 : 0) << static_cast<int>(way);
        EXPECT_EQ(stayed, decide ? 0 : 1) << static_cast<int>(way);
    }
}

// The limit notice only closes: its cancel plays the confirming cue; the walk alone's cancel
// is a way back.
TEST_F(HideoutTakeWalkSoloPopupTest, EachButtonHasItsCue) {
    const struct {
        const char* name;
        bool solo;
        bool decide;
        const char* cue;
    } cases[] = {
        {"limit: decision", false, true, "11001"},
        {"limit: cancel", false, false, "11001"},
        {"solo: decision", true, true, "11001"},
        {"solo: cancel", true, false, "11002"},
    };
    SoundCues cues;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<AbstractPopupBase> popup;
        // Both handlers are wrapped for each popup, so that one table can pick the button by its
        // decide flag whichever concrete type is open.
        std::function<void(unsigned int)> decide, cancel;
        if (c.solo) {
            HideoutTakeWalkSoloPopup* solo = opened<HideoutTakeWalkSoloPopup>();
            popup = solo;
            decide = [solo](unsigned int e) { solo->pressedDecision(nullptr, e); };
            cancel = [solo](unsigned int e) { solo->pressedCancel(nullptr, e); };
        } else {
            HideoutTakeWalkLimitPopup* limit = opened<HideoutTakeWalkLimitPopup>();
            popup = limit;
            decide = [limit](unsigned int e) { limit->pressedDecision(nullptr, e); };
            cancel = [limit](unsigned int e) { limit->pressedCancel(nullptr, e); };
        }
        ASSERT_NE(popup.get(), nullptr);
        // Empties the record of the cues heard while the popup opened; otherwise they would be
        // counted with the button's.
        cues.started();
        (c.decide ? decide : cancel)(PartsBase::kTouchUpInside);
        EXPECT_EQ(cues.started(), (std::vector<std::string>{c.cue}));
        frames(15);
        // Reading the parent after the close is possible because popup still holds a reference
        // once the scene has let go.
        EXPECT_EQ(popup->getParent(), nullptr) << "closed";
    }
}

} // namespace

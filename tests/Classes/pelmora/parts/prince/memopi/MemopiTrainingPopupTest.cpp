// The training confirmation read from the game's layout: which callback each button and
// the back key run with and without enough gold, one press only, and the popup gone after
// its closing timeline.
#include "Classes/pelmora/parts/prince/memopi/MemopiTrainingPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

// Each row loads the popup from its layout, hands it three logging callbacks, sends one deciding
// input and then two surplus ones. The log, the cue and the touch guard are read right after the
// inputs, and half a second later the popup must have left the scene.
class MemopiTrainingPopupTest : public PrincePartsFixture {};

TEST_F(MemopiTrainingPopupTest, EachButtonRunsItsCallbackOnceThenThePopupGoes) {
    startSound();
    const struct {
        const char* what;
        bool notEnoughGold;
        bool backKey;
        // Picks the button by position: 220 is the right one, 100 the cancel one. The back key row
        // does not use it.
        float x;
        const char* called;
        const char* cue;
    } cases[] = {
        {"train", false, false, 220, "decide", "11001"},
        {"lacking gold", true, false, 220, "lack of gold", "11001"},
        {"cancel", false, false, 100, "cancel", "11002"},
        {"back key", true, true, 0, "cancel", "11002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        middleware::inspect::clearSoundStartLog();
        auto* popup = dynamic_cast<MemopiTrainingPopup*>(PartsBase::loadUI(MemopiTrainingPopup::kLayout));
        ASSERT_NE(popup, nullptr);
        // The final lookup by this name would find nothing and pass for no reason if the name were
        // not set.
        popup->setName(MemopiTrainingPopup::kNodeName);
        scene->addChild(popup);
        std::vector<std::string> log;
        // The word is captured by value and the log by reference, so the callbacks are valid only
        // within this turn of the loop.
        auto note = [&log](const char* what) {
            return [&log, what](MemopiTrainingPopup*) { log.push_back(what); };
        };
        popup->setDispData(c.notEnoughGold, note("decide"), note("cancel"), note("lack of gold"));
        auto d = dump();
        EXPECT_EQ(d.visible("node_notice"), !c.notEnoughGold);
        EXPECT_EQ(d.visible("node_not_enough_gold"), c.notEnoughGold);
        EXPECT_EQ(d.text("txt_right"), c.notEnoughGold ? "Farewell" : "Train");
        EXPECT_FALSE(d.visible("touch_guard"));
        seconds(0.3f);
        if (c.backKey)
            popup->keyBackClicked();
        else
            engine::input::tap(c.x, 229);
        // After "cancel", this tap on the other button would log "decide" if the popup still
        // answered.
        engine::input::tap(220, 229);
        popup->keyBackClicked();
        EXPECT_TRUE(dump().visible("touch_guard"));
        EXPECT_EQ(log, std::vector<std::string>{c.called});
        EXPECT_EQ(cues(), std::vector<std::string>{c.cue});
        seconds(0.5f);
        EXPECT_EQ(scene->getChildByName(MemopiTrainingPopup::kNodeName), nullptr);
    }
}

} // namespace

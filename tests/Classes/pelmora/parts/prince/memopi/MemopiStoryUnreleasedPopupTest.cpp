// The story-unreleased popup read from the game's layout: the release level, and its two
// buttons run the owner's callback or close the popup, once.
#include "Classes/pelmora/parts/prince/memopi/MemopiStoryUnreleasedPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Classes/pelmora/parts/prince/memopi/MemopiPartsFixture.h"

namespace {

// A fresh popup is opened for each row of a table, given one first input and then two more, and
// the callback log and sound cue must match the first input alone.
class MemopiStoryUnreleasedPopupTest : public MemopiPartsFixture {};

TEST_F(MemopiStoryUnreleasedPopupTest, TheButtonsRunTheirCallbackOrCloseOnce) {
    startSound();
    iconstest::piece(5, 3);
    MMemoryPiece m = MMemoryPieceDao::selectById(5);
    // The level must be in the master row before the popup is created, since the label is checked
    // against 25 right after.
    m.storyReleaseLevel = 25;
    MMemoryPieceDao::updateEntity(m);
    const struct {
        const char* what;
        const char* button;
        bool withCallback;
        std::vector<std::string> log;
        const char* cue;
    } cases[] = {
        {"ok with callback", "btn_ok", true, {"ok"}, "11001"},
        {"close with callback", "btn_close", true, {"close"}, "11002"},
        {"ok alone", "btn_ok", false, {"closed"}, "11002"},
        {"back key alone", nullptr, false, {"closed"}, "11002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        middleware::inspect::clearSoundStartLog();
        MemopiStoryUnreleasedPopup* popup = add(MemopiStoryUnreleasedPopup::createPopup(5L));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(dump().text("txt_release_level"), "Lv:25");
        std::vector<std::string> log;
        if (c.withCallback) {
            popup->callbackOnOk = [&](MemopiStoryUnreleasedPopup*) { log.push_back("ok"); };
            popup->callbackOnClose = [&](MemopiStoryUnreleasedPopup*) { log.push_back("close"); };
        }
        // Set in all cases, so a log of just "ok" or "close" also proves that an owner's callback
        // takes the place of closing.
        popup->callbackOnClosed = [&](MemopiStoryUnreleasedPopup*) { log.push_back("closed"); };
        if (c.button)
            popup->invokeButtonEvent(c.button);
        else
            popup->keyBackClicked();
        // Neither of these may add to the log or the cues: for "ok with callback" a second press
        // would otherwise give {"ok", "ok"}.
        popup->invokeButtonEvent("btn_ok");
        popup->keyBackClicked();
        seconds(0.5f);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(cues(), std::vector<std::string>{c.cue});
        scene->removeAllChildren();
    }
}

} // namespace

/*
 * Checks that cues played by id are started with the same ids and in the order of the calls, as
 * seen by a recorder created beforehand.
 */
#include "Classes/pelmora/parts/common/CommonPopupSound.h"

#include <gtest/gtest.h>

#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"

class CommonPopupSoundTest : public PartsFixture {};

TEST_F(CommonPopupSoundTest, CuesGoThroughTheGameSoundManager) {
    SoundCues cues;
    commonpopup::playCue("11001");
    commonpopup::playCue("11002");
    EXPECT_EQ(cues.started(), (std::vector<std::string>{"11001", "11002"}));
}

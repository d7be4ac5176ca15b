// The complete reward's parts from the app's layouts: the detail body from the master rows
// (the lowest comment voice, the voice actor, a card missing from the cards), and the
// reward picture of a non-card that hides the detail button.
#include "Classes/pelmora/parts/missionPanel/MissionPanelRewardParts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/CardVoiceRows.h"
#include "tests/support/LayoutMemberNodes.h"
#include "tests/support/NodeSearch.h"

namespace {

// These names serve both to load a part and to look up its members, so each lookup has to use the
// layout its part was read from.
constexpr const char* kDetailLayout = "ccbi/parts/missionPanel/MissionPanelRewardDetailParts";
constexpr const char* kSoundLayout = "ccbi/parts/missionPanel/MissionPanelSoundParts";

// Parts are loaded from the real layouts, while the master rows are written by each test through
// the static helpers. TearDown drops all the daos used, so a card, voice or actor stored by one
// test is not found by the next.
class MissionPanelRewardPartsTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        // Without the variable, resources are looked for under the working directory.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    }
    void TearDown() override {
        MCardDao::destroyInstance();
        MCardVoiceDao::destroyInstance();
        MVoiceDao::destroyInstance();
        MCvInsideDao::destroyInstance();
        MCvDao::destroyInstance();
        CustomClassPartsFixture::TearDown();
    }
    // Stores a voice text and the line tying it to the card. The voice id is cardId * 100 + seqNo,
    // so card 500 with seqNo 3 gets 50003; a seqNo of 100 or more would run into the next card's
    // ids.
    static void voice(std::int64_t cardId, int seqNo, const char* text) {
        testsupport::voiceRow(cardId * 100 + seqNo, "", text);
        testsupport::cardVoiceLine(cardId, static_cast<int>(MissionPanelRewardDetailParts::kCommentVoiceType),
                                   seqNo, cardId * 100 + seqNo);
    }
    // A voice actor takes two rows: the name under cvId, and a second row that links that cvId to
    // the card.
    static void actor(std::int64_t cardId, int cvId, const char* name) {
        MCv cv;
        cv.cvId = cvId;
        cv.cvName = name;
        MCvDao::updateEntity(cv);
        MCvInside inside;
        inside.cvId = cvId;
        inside.seqNo = 1;
        inside.cardId = cardId;
        MCvInsideDao::updateEntity(inside);
    }
    // Loads a new part on each call and adds it to the scene, which then keeps it; gives null if
    // the layout can't be read as this class, so callers check it.
    MissionPanelRewardDetailParts* detail() {
        auto* part = dynamic_cast<MissionPanelRewardDetailParts*>(PartsBase::loadUI(kDetailLayout));
        if (part) scene->addChild(part);
        return part;
    }
};

TEST_F(MissionPanelRewardPartsTest, TheDetailBodyFromTheMasterRows) {
    MCard card;
    card.cardId = 500;
    card.name = "Prince";
    card.shortDetail = "Second";
    card.detail = "Profile";
    card.rare = 3;
    MCardDao::updateEntity(card);
    // The higher seqNo is stored first, so "first" can win only by its number and not by the order
    // of storing.
    voice(500, 3, "later");
    voice(500, 1, "first");
    actor(500, 7, "Actor");
    // Card 600 has a voice but no card row, which shows that the comment is found without the
    // card.
    voice(600, 1, "no card");

    struct Case {
        std::int64_t cardId;
        const char *comment, *actor, *name, *profile;
    };
    // Card 500 has every row, 600 only a voice and 700 none. The missing texts show "-", and a
    // missing actor shows "CV", each on its own: 600 still has its comment.
    for (const Case& c : {Case{500, "first", "Actor", "Prince", "Profile"},
                          Case{600, "no card", "CV", "-", "-"}, Case{700, "-", "CV", "-", "-"}}) {
        MissionPanelRewardDetailParts* part = detail();
        ASSERT_NE(part, nullptr);
        // The actor's label belongs to the sound part nested in the detail part, so it is read
        // through that part's own layout.
        auto* sound = testsupport::findOfClass<MissionPanelSoundParts>(part);
        ASSERT_NE(sound, nullptr);
        part->setupParts(c.cardId);
        const testsupport::LayoutMemberNodes m(part, kDetailLayout);
        EXPECT_EQ(m.text("_commentLabel"), c.comment) << c.cardId;
        EXPECT_EQ(testsupport::LayoutMemberNodes(sound, kSoundLayout).text("_charaVoiceLabel"), c.actor)
            << c.cardId;
        EXPECT_EQ(m.text("_princeNameLabel"), c.name) << c.cardId;
        EXPECT_EQ(m.text("_profileLabel"), c.profile) << c.cardId;
        EXPECT_EQ(m.node("_princeSpriteAddNode")->getChildrenCount(), 0u); // no picture file here
    }

    // This part has not been through setupParts, so the button must work without a card.
    MissionPanelRewardDetailParts* part = detail();
    auto* sound = testsupport::findOfClass<MissionPanelSoundParts>(part);
    ASSERT_NE(sound, nullptr);
    sound->onClickedSoundButton(nullptr, 32); // no callback: nothing
    int voices = 0;
    // The callback is set on the detail part but the press arrives at the nested sound part, so
    // the one has to pass it to the other.
    part->setCallbackClickedSoundButton([&] { ++voices; });
    sound->onClickedSoundButton(nullptr, 32);
    EXPECT_EQ(voices, 1);
}

TEST_F(MissionPanelRewardPartsTest, AnItemRewardHidesTheDetailButton) {
    auto* part = dynamic_cast<MissionPanelRewardParts*>(
        PartsBase::loadUI("ccbi/parts/missionPanel/MissionPanelRewardParts"));
    ASSERT_NE(part, nullptr);
    scene->addChild(part);
    auto* button = dynamic_cast<engine::ControlButton*>(
        testsupport::LayoutMemberNodes(part, "ccbi/parts/missionPanel/MissionPanelRewardParts")
            .node("_rewardDetailButton"));
    ASSERT_NE(button, nullptr);
    int details = 0, sounds = 0;
    // Both callbacks are set before any reward picture, so the presses don't depend on
    // setRewardImage.
    part->setCallbackOnClickedDetailBtn([&] { ++details; });
    part->setCallbackOnClickedSoundBtn([&] { ++sounds; });
    part->onClickedDetailButton(nullptr, 32);
    part->onClickedSoundButton(nullptr, 32);
    EXPECT_EQ(details + sounds, 2);
    // This test stores no card 500, so the button stays visible on the strength of kind 1 alone.
    part->setRewardImage(500, 1);
    EXPECT_TRUE(button->isVisible());
    // An item has no detail to open: kind 2 both hides the button and disables it.
    part->setRewardImage(5, 2);
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(button->isEnabled());
}

} // namespace

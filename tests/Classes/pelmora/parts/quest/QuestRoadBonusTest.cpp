// The road bonus box from the game's layout: the three box designs and an unknown design
// that keeps the layout's pictures, the backdrop scaled again by every fill, and the bonus
// button without an owner's callback.
#include "Classes/pelmora/parts/quest/QuestRoadBonus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/2d/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"

namespace {

// The order open, half, close is the order of the pictures in the test table; boxes() returns them
// in the same order, so the two lists can be compared directly.
constexpr const char* kBoxes[] = {"takarabako_1_open", "takarabako_1_half", "takarabako_1_close"};

// Loads the bonus part from its layout into the scene and records the sounds it starts. The tests
// call the part's own methods directly, then read the result back from its sprites, its texts and
// the recorded cues. A picture counts as shown even when its file is still awaited, because art()
// then gives the path the sprite waits for.
class QuestRoadBonusTest : public AppLayoutPartsFixture {
protected:
    void SetUp() override {
        AppLayoutPartsFixture::SetUp();
        sound = std::make_unique<SoundCues>();
    }
    void TearDown() override {
        // Released before the base fixture is torn down, the reverse of the order in SetUp().
        sound.reset();
        AppLayoutPartsFixture::TearDown();
    }
    QuestRoadBonus* load() {
        // Gives null if the layout can't be loaded or yields another class, so callers assert
        // first. Each call adds one more part; parts loaded earlier stay in the scene until the
        // test ends.
        auto* part = dynamic_cast<QuestRoadBonus*>(PartsBase::loadUI(QuestRoadBonus::kLayout));
        if (part) scene->addChild(part);
        return part;
    }
    // The picture a sprite shows: its texture's file, or the art it waits for.
    static std::string art(QuestRoadBonus* part, const char* member) {
        auto* sprite = dynamic_cast<engine::Sprite*>(part->getObject(member));
        if (!sprite) return "(no sprite)";
        // Asked before the texture, so a sprite whose picture is absent is judged by the path it
        // was given and not by whatever texture it holds meanwhile.
        if (!sprite->getMissingArt().empty()) return sprite->getMissingArt();
        return sprite->getTexture() ? sprite->getTexture()->getPath() : "";
    }
    static std::vector<std::string> boxes(QuestRoadBonus* part) {
        std::vector<std::string> out;
        for (const char* member : kBoxes)
            out.push_back(art(part, member));
        return out;
    }
    std::unique_ptr<SoundCues> sound;
};

// Each design takes three pictures in a row, starting at 3 * (type - 1): type 2 starts at 3 and
// gets efe_05003, efe_05004 and efe_05005.
TEST_F(QuestRoadBonusTest, EachDesignShowsItsBoxAndAnUnknownOneKeepsTheLayouts) {
    const struct {
        int type;
        std::vector<std::string> open_half_close;
    } cases[] = {
        {1, {"images/effect/efe_05000.png", "images/effect/efe_05001.png", "images/effect/efe_05002.png"}},
        {2, {"images/effect/efe_05003.png", "images/effect/efe_05004.png", "images/effect/efe_05005.png"}},
        {3, {"images/effect/efe_05006.png", "images/effect/efe_05007.png", "images/effect/efe_05008.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // A new part for each design, so pictures left by the design before can't make a check
        // pass.
        QuestRoadBonus* part = load();
        ASSERT_NE(part, nullptr);
        part->setTreasureBoxImg(static_cast<TreasureBoxImgType>(c.type));
        EXPECT_EQ(boxes(part), c.open_half_close);
    }
    // The values just below and just above the known designs 1 to 3.
    for (int type : {0, 4}) {
        SCOPED_TRACE(type);
        QuestRoadBonus* part = load();
        ASSERT_NE(part, nullptr);
        // Design 2 is set first so that there is something to keep: efe_05003 must still be there
        // after the unknown type.
        part->setTreasureBoxImg(TREASURE_BOX_IMG_TYPE_2);
        part->setTreasureBoxImg(static_cast<TreasureBoxImgType>(type));
        EXPECT_EQ(boxes(part)[0], "images/effect/efe_05003.png") << "an unknown design changes nothing";
    }
}

TEST_F(QuestRoadBonusTest, EveryFillScalesTheBackdropAndShowsTheRewardTwice) {
    QuestRoadBonus* part = load();
    ASSERT_NE(part, nullptr);
    engine::Node* backdrop = part->imgBackground;
    ASSERT_NE(backdrop, nullptr);
    // One fill takes 1.5 to 3.0, a factor of 2 on the scale it finds. Starting from 1 could not
    // tell that from a fixed scale of 2.
    backdrop->setScale(1.5f); // as an owner may have done
    part->setupData("Stones x3", "images/item/stone.png");
    EXPECT_FLOAT_EQ(backdrop->getScaleX(), 3.0f);
    EXPECT_FLOAT_EQ(backdrop->getScaleY(), 3.0f);
    EXPECT_EQ(part->getText("txt_num20180623"), "Stones x3");
    EXPECT_EQ(art(part, "img_item1"), "images/item/stone.png");
    EXPECT_EQ(art(part, "img_item2"), "images/item/stone.png");
}

TEST_F(QuestRoadBonusTest, ThePressRunsTheOwnersCallbackOrOnlySounds) {
    QuestRoadBonus* part = load();
    ASSERT_NE(part, nullptr);
    part->pressedBonus(nullptr, PartsBase::kTouchUpInside);
    // Reading started() also empties the record, which is why the next check can expect nothing
    // although 11001 was played here.
    EXPECT_EQ(sound->started(), std::vector<std::string>{"11001"}) << "no callback: the sound alone";
    part->pressedBonus(nullptr, 1); // a touch going down
    EXPECT_TRUE(sound->started().empty()) << "only a release inside counts";
    std::vector<QuestRoadBonus*> taken;
    part->setCallbackBonus([&taken](QuestRoadBonus* p) { taken.push_back(p); });
    part->pressedBonus(nullptr, PartsBase::kTouchUpInside);
    // The callback receives the pressed part itself, and it has run once: the touch with event 1
    // came before it was set.
    EXPECT_EQ(taken, std::vector<QuestRoadBonus*>{part});
    // The sound is played with a callback too, not only in place of one.
    EXPECT_EQ(sound->started(), std::vector<std::string>{"11001"});
}

// The timelines' sound callbacks, by the names the layouts write, with and without the colon.
TEST_F(QuestRoadBonusTest, TheTimelinesCallbacksPlayTheBoxSounds) {
    // The old recorder has to go first. Assigning the new one directly would build it while the
    // old one still existed.
    sound.reset();
    sound = std::make_unique<SoundCues>(std::vector<middleware::soundbank::Cue>{
        {1, "13014", 300, false, 1, 0}, {2, "13015", 300, false, 1, 0}});
    QuestRoadBonus* part = load();
    ASSERT_NE(part, nullptr);
    const struct {
        const char* name;
        const char* cue;
    } cases[] = {{"playSeOpenTreasureBox", "13014"},
                 {"playSeOpenTreasureBox:", "13014"},
                 {"playSeGetTreasureBox", "13015"},
                 {"playSeGetTreasureBox:", "13015"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The lookup turns a name from the layout into a member function pointer, so it must give
        // the same handler effect for both spellings of a name.
        engine::SEL_CallFuncN handler = part->onResolveCCBCCCallFuncSelector(part, c.name);
        ASSERT_NE(handler, nullptr);
        // Empties the record, so the check below sees only what the handler starts.
        sound->started();
        (part->*handler)(part);
        EXPECT_EQ(sound->started(), std::vector<std::string>{c.cue});
    }
}

} // namespace

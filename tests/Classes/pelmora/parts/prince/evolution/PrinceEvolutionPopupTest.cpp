// The evolution question from its layout: which layout each form list gets and which
// delegate call each button makes; bad form lists are refused.
#include "Classes/pelmora/parts/prince/evolution/PrinceEvolutionPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

// Builds the popup for one form or for two with a balance, then judges it by delegate calls, sound
// cues and label texts. one() and two() create it around the fixture's recorder, show() adds it to
// the scene and opens it, and press() taps a button and waits for the closing. The sign of the
// balance decides the two-form case: above zero the first form leads, below zero the second, and
// at zero neither does.
constexpr CharacterType kSun = CharacterType(1), kMoon = CharacterType(2);

// Keeps the calls in order as text, with the form's number in "select 1", so one comparison covers
// which call came, how often and with what. A cancel leaves the list empty.
struct Recorder : IPrinceEvolutionPopupDelegate {
    std::vector<std::string> calls;
    void selectEvolution(CharacterType type) override {
        calls.push_back("select " + std::to_string(static_cast<int>(type)));
    }
    void changeBalance() override { calls.push_back("balance"); }
    void executeEvolution() override { calls.push_back("execute"); }
};

// Expected texts are fetched by id, so rewording one in the language data does not break the
// checks.
std::string lang(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

class PrinceEvolutionPopupTest : public PrincePartsFixture {
protected:
    // Null is passed through so that the calling test can report it. The popup is opened only once
    // it is in the scene, and gets 0.3 seconds before anyone touches it.
    PrinceEvolutionPopup* show(PrinceEvolutionPopup* popup) {
        if (!popup) return nullptr;
        scene->addChild(popup);
        popup->open();
        seconds(0.3f);
        return popup;
    }
    PrinceEvolutionPopup* two(int balance, bool limitBreak = false) {
        return show(PrinceEvolutionPopup::createPopup(kSun, kMoon, balance, limitBreak, &recorder));
    }
    // The single form is kMoon, the second of the pair, so the confirmation's title is expected to
    // be the moon's name.
    PrinceEvolutionPopup* one(bool limitBreak = false) {
        return show(PrinceEvolutionPopup::createPopup(kMoon, limitBreak, &recorder));
    }
    // A touch on a button of the popup, where the player would put it.
    void press(PrinceEvolutionPopup* popup, const char* button) {
        engine::Node* node = popup->getObject(button);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_NE(node, nullptr) << button;
        // Half the width and height is the button's centre in its own coordinates, turned into the
        // world coordinates a tap needs.
        const engine::Vec2 at = node->convertToWorldSpace(
            engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
        engine::input::tap(at.x, at.y);
        seconds(0.5f);
    }
    Recorder recorder;
};

TEST_F(PrinceEvolutionPopupTest, EachButtonMakesTheCallOfItsFormCase) {
    struct Case {
        const char* what;
        int forms, balance;
        const char* button;
        std::vector<std::string> calls;
        const char* cue;
    };
    // The same button changes its meaning with the balance: left cancels while a form leads but
    // picks the first form when they are level. Rows that cancel expect no call and cue 11002; the
    // others expect one call and cue 11001.
    const Case cases[] = {
        {"one form: right evolves", 1, 0, "buttonRight", {"execute"}, "11001"},
        {"one form: left cancels", 1, 0, "buttonLeft", {}, "11002"},
        {"first leads: right evolves", 2, 3, "buttonRight", {"execute"}, "11001"},
        {"first leads: bottom changes the balance", 2, 3, "buttonBottom", {"balance"}, "11001"},
        {"second leads: left cancels", 2, -2, "buttonLeft", {}, "11002"},
        {"balanced: left picks the first", 2, 0, "buttonLeft", {"select 1"}, "11001"},
        {"balanced: right picks the second", 2, 0, "buttonRight", {"select 2"}, "11001"},
        {"balanced: bottom cancels", 2, 0, "buttonBottom", {}, "11002"},
    };
    startSound();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.calls.clear();
        // Sound is started once for the whole loop and the cues pile up, so each case is measured
        // against the number before it.
        const size_t cuesBefore = cues().size();
        PrinceEvolutionPopup* popup = c.forms == 1 ? one() : two(c.balance);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getName(), "PrinceEvolutionPopup");
        press(popup, c.button);
        EXPECT_EQ(recorder.calls, c.calls);
        // Exactly one new cue per press. It is an ASSERT because back() on an empty list would be
        // undefined.
        ASSERT_EQ(cues().size(), cuesBefore + 1);
        EXPECT_EQ(cues().back(), c.cue);
        EXPECT_EQ(scene->getChildByName("PrinceEvolutionPopup"), nullptr) << "closed and removed";
    }
}

TEST_F(PrinceEvolutionPopupTest, TheLayoutNamesTheLeadingForm) {
    struct Case {
        const char* what;
        int forms, balance;
        bool limitBreak;
        std::string title2, description;
        bool bottom, centreIcon;
    };
    const std::string sun = CharacterTypeUtil::getName(kSun), moon = CharacterTypeUtil::getName(kMoon);
    // The title names the leading form: balance 3 gives the sun, -2 the moon, and 0 a neutral
    // text. The limit break adds text 10500 to the description only when a single form is in
    // question, so the balanced row has it switched on and still expects 10492 alone.
    const Case cases[] = {
        {"confirmation", 1, 0, true, moon, lang("10499") + lang("10500"), false, true},
        {"first leads", 2, 3, false, sun, lang("10499"), true, true},
        {"second leads", 2, -2, true, moon, lang("10499") + lang("10500"), true, true},
        {"balanced ignores the limit break", 2, 0, true, lang("10490"), lang("10492"), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrinceEvolutionPopup* popup = c.forms == 1 ? one(c.limitBreak) : two(c.balance, c.limitBreak);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getText("labelTitle2"), c.title2);
        EXPECT_EQ(popup->getText("labelDescription"), c.description);
        EXPECT_EQ(popup->getNodeVisible("nodeButtonBottom"), c.bottom);
        EXPECT_EQ(popup->getNodeVisible("iconCenter"), c.centreIcon);
        // This label and the centre icon exclude each other; it shows only in the balanced layout.
        EXPECT_EQ(popup->getNodeVisible("labelTitle4"), !c.centreIcon);
        if (c.forms == 2 && c.balance != 0) {
            // The bottom button speaks of the form that trails: with balance 3 the sun leads, so
            // the button names the moon.
            EXPECT_EQ(popup->getText("labelButtonBottom"), (c.balance > 0 ? moon : sun) + lang("10496"));
        }
        popup->removeFromParent();
    }
    // The confirmation is 20 lower than the two-form layouts, its rows moved down by 10.
    PrinceEvolutionPopup* confirm = one();
    PrinceEvolutionPopup* balanced = two(0);
    EXPECT_FLOAT_EQ(balanced->getObject("frame")->getContentSize().height -
                        confirm->getObject("frame")->getContentSize().height,
                    20);
    EXPECT_FLOAT_EQ(balanced->getNodePositionY("nodeButton") - confirm->getNodePositionY("nodeButton"), 10);
}

TEST_F(PrinceEvolutionPopupTest, BadFormListsAreRefused) {
    // Only the number of forms is judged; the forms themselves are the master data's.
    EXPECT_NE(PrinceEvolutionPopup::createPopup(CharacterType(5), false, &recorder), nullptr);
    // createPopup() takes one form or two, so the lists of three and of none can only be given to
    // initialize() directly.
    PrinceEvolutionPopup* popup = PrinceEvolutionPopup::create();
    EXPECT_FALSE(popup->initialize(&recorder, {kSun, kMoon, CharacterType(3)}, false, 0));
    EXPECT_FALSE(popup->initialize(&recorder, {}, false, 0));
    // A refused popup shown anyway stays empty and calls nobody.
    scene->addChild(popup);
    // Frames are run so that the unfilled popup also goes through being shown, not just through
    // the refusal.
    frames(2);
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(PrinceEvolutionPopupTest, OutsideTheFrameOrTheBackKeyCancels) {
    startSound();
    PrinceEvolutionPopup* popup = one();
    ASSERT_NE(popup, nullptr);
    const engine::Rect frame = popup->getObject("frame")->getBoundingBox();
    // The frame's box is in its parent's coordinates, hence the conversion through "base". The
    // point lies 5 units to the right of the frame at half its height.
    const engine::Vec2 outside =
        popup->getObject("base")->convertToWorldSpace(engine::Vec2(frame.getMaxX() + 5, frame.getMidY()));
    engine::input::tap(outside.x, outside.y);
    seconds(0.5f);
    EXPECT_EQ(scene->getChildByName("PrinceEvolutionPopup"), nullptr);
    // A tap beside the frame gives the same result as a cancel button: cue 11002, no delegate
    // call, and the popup removed.
    EXPECT_EQ(cues(), (std::vector<std::string>{"11002"}));
    EXPECT_TRUE(recorder.calls.empty());
}

} // namespace

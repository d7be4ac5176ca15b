/*
 * Covers a labelled button and a counter badge. The button is driven by simulated touches, with
 * sound cues recorded beside its callback. The badge is given broken layout members first and is
 * then loaded from its own layout to check text and font size. Its label is read through
 * TestAccess, because the checks are about the node it has stored.
 */
#include "Classes/pelmora/parts/common/CommonButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "engine/2d/Label.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/TestAccess.h"

class CommonButtonTest : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        // Both loaders are registered after the base set-up and before a test body asks for a
        // part, so the layout reader can find the classes by name.
        auto* library = engine::NodeLoaderLibrary::getInstance();
        library->registerNodeLoader("CommonButton", CommonButtonLoader::loader());
        library->registerNodeLoader("LabeledAttensionBadge", LabeledAttensionBadgeLoader::loader());
    }
};

TEST_F(CommonButtonTest, PressRunsTheCallbackOnTouchUpOnly) {
    SoundCues cues;
    CommonButton* button = CommonButton::create("Go");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getText("_label"), "Go");
    scene->addChild(button);
    engine::input::tap(100, 100); // no callback: only the cue
    EXPECT_EQ(cues.started(), (std::vector<std::string>{"11001"}));
    int presses = 0;
    button->setCallback([&](CommonButton* b) {
        EXPECT_EQ(b, button);
        ++presses;
    });
    // The tap is split into its two halves so that the count can be read in between, where it must
    // still be 0.
    engine::input::touchBegan(1, 100, 100); // touch-down reaches the part, but does not count
    EXPECT_EQ(presses, 0);
    engine::input::touchEnded(1, 100, 100);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(cues.started(), (std::vector<std::string>{"11001"}));
}

// A badge whose layout gives no label, or something else under its name, reports it and
// then shows nothing rather than writing through the wrong node.
TEST_F(CommonButtonTest, ABadgeWithoutItsLabelReportsItAndStaysQuiet) {
    engine::Node* notALabel = engine::Node::create();
    // These are the two ways a member can be unusable: no node at all, and a node that is not a
    // Label. Both must leave the stored label null.
    for (engine::Node* node : {static_cast<engine::Node*>(nullptr), notALabel}) {
        ErrorLines errors;
        LabeledAttensionBadge* badge = LabeledAttensionBadge::create();
        // The name counts as handled even when the node is refused, so the result is true. An
        // unknown name further down gives false without being stored.
        EXPECT_TRUE(badge->onAssignCCBMemberVariable(badge, "_badgeLabel", node));
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_TRUE(
            ErrorLines::isMemberReport(errors.lines[0], "Classes/pelmora/parts/common/LabeledAttensionBadge"))
            << errors.lines[0];
        EXPECT_EQ(testsupport::TestAccess::badgeLabelOf(*badge), nullptr);
        // With no label stored, both setters must return without touching a node.
        badge->setLabelNumText(120, 99);
        badge->setLabelText("NEW");
        EXPECT_FALSE(badge->onAssignCCBMemberVariable(badge, "_otherLabel", engine::Label::create()));
    }
}

TEST_F(CommonButtonTest, BadgeCountsWithALimit) {
    LabeledAttensionBadge* badge = LabeledAttensionBadge::createFromFile();
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(testsupport::TestAccess::badgeLabelOf(*badge), nullptr);
    struct Case {
        int count, limit;
        const char* text;
        float size;
    };
    // The limit itself is still shown as a number, so 99 of 99 stays "99", while 120 of 99 becomes
    // "99+". The font size follows the length of the text: up to two characters get 10, three get
    // 7. The 99 case comes last to show that the size grows back after a small one.
    for (Case c :
         {Case{5, 99, "5", 10}, Case{100, 999, "100", 7}, Case{120, 99, "99+", 7}, Case{99, 99, "99", 10}}) {
        badge->setLabelNumText(c.count, c.limit);
        EXPECT_EQ(testsupport::TestAccess::badgeLabelOf(*badge)->getString(), c.text);
        EXPECT_EQ(testsupport::TestAccess::badgeLabelOf(*badge)->getSystemFontSize(), c.size) << c.count;
    }
    EXPECT_EQ(testsupport::TestAccess::badgeLabelOf(*badge)->getPositionY(),
              0.5f); // kept from the small size
    badge->setLabelText("NEW");
    EXPECT_EQ(testsupport::TestAccess::badgeLabelOf(*badge)->getString(), "NEW");
}

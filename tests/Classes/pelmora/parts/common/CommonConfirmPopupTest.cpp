/*
 * Exercises a popup with an OK and a cancel button, from the message it builds to the moment it
 * leaves the scene. SetUp stores one card and creates the popup with callbacks that log the answer
 * and close it. Message tests read the label pieces directly or from a scene dump, while answer
 * tests call show() first and then tap. The popup does not close by itself: it goes away because a
 * callback calls close(), after some time has been stepped.
 */
#include "Classes/pelmora/parts/common/CommonConfirmPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/PelmoraCustomLabelParts.h"
#include "engine/2d/Label.h"
#include "engine/events/Input.h"
#include "engine/scene/SceneDump.h"
#include "tests/Classes/pelmora/parts/common/PopupTextsFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"

namespace {
constexpr const char* kName = "GachaPopupConfirm";
// Window centre (160, 284); OK 70 right of it and cancel 70 left, both 60 below.
constexpr float kOkX = 230, kCancelX = 90, kButtonsY = 224;

// The message the popup shows: the last one under its label base (each message is added on
// top of the earlier ones); null when none is shown.
PelmoraCustomLabelParts* message(engine::Node* popup) {
    // The search gives one label, and its siblings are then walked in child order, so the last
    // match is the one added most recently.
    PelmoraCustomLabelParts* last = testsupport::findOfClass<PelmoraCustomLabelParts>(popup);
    if (engine::Node* base = last ? last->getParent() : nullptr)
        for (engine::Node* child : base->getChildren())
            if (auto* label = dynamic_cast<PelmoraCustomLabelParts*>(child)) last = label;
    return last;
}

// Flattens a label into its visible texts and drops the line break markers kept among the pieces.
// A null label gives an empty list, so a missing message shows up as a failed comparison and not
// as a crash.
std::vector<std::string> pieces(const PelmoraCustomLabelParts* label) {
    std::vector<std::string> out;
    if (!label) return out;
    for (engine::Label* piece : testsupport::TestAccess::piecesOf(*label))
        if (piece->getString() != "__NEWLINE__") out.push_back(piece->getString());
    return out;
}
} // namespace

class CommonConfirmPopupTest : public PopupTextsFixture {
protected:
    void SetUp() override {
        PopupTextsFixture::SetUp();
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(
            "CommonConfirmPopup", BaseNodeLoader<CommonConfirmPopup>::loader());
        // The exchange message takes the card's name from the store, so card 7 has to be there
        // before setDispData is called.
        MCard prince;
        prince.cardId = 7;
        prince.name = "Prince Aki";
        MCardDao::updateEntity(prince);
        popup = CommonConfirmPopup::createFromFile();
        ASSERT_NE(popup, nullptr);
        // The owners play the cue and close the popup from their callbacks.
        popup->setCallbackOnOkButton([this] {
            log.push_back("ok");
            popup->close();
        });
        popup->setCallbackOnCancelButton([this] {
            log.push_back("cancel");
            popup->close();
        });
        popup->setName(kName);
    }
    // The card store is reached through getInstance and outlives the test, so its entities are
    // reset here to keep this card out of later tests.
    void TearDown() override {
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        PopupTextsFixture::TearDown();
    }
    // Puts the popup in front of nearly everything in the scene and steps 0.3 s, so that the
    // opening is over before a test taps a button.
    void show() {
        scene->addChild(popup, 2147483646);
        popup->open();
        seconds(0.3f);
    }
    // Asks the scene by name and not through the popup pointer, which may no longer be valid once
    // the popup has closed and been removed.
    bool shown() const { return scene->getChildByName(kName) != nullptr; }

    CommonConfirmPopup* popup = nullptr;
    std::vector<std::string> log;
};

TEST_F(CommonConfirmPopupTest, ExchangeMessageInItsColours) {
    // The 50 becomes the price, card 7 becomes "Prince Aki", and the final 0 becomes the count
    // after " x". A count of zero is printed like any other number.
    popup->setDispData(GameObjectType(3), 0, 50, GameObjectType::Card, 7, 0);
    EXPECT_EQ(pieces(message(popup)),
              (std::vector<std::string>{"Pay ", "jewels", "50", "jewels", " to welcome", ", ", "Prince Aki",
                                        " x", "0", " copy", "Are you sure?"}));
    // The dump covers the scene only, so the popup has to be shown before its colours can be read.
    show();
    const std::string dump = engine::dumpSceneText(scene);
    // Counts stand out in green, the rest is brown, all at 12 points.
    EXPECT_NE(dump.find("text=50 font=fonts/ModeMinAStd-B.ttf fontSize=12 color=#0ab874"), std::string::npos)
        << dump;
    EXPECT_NE(dump.find("text=0 font=fonts/ModeMinAStd-B.ttf fontSize=12 color=#0ab874"), std::string::npos)
        << dump;
    EXPECT_NE(dump.find("text=\"Prince Aki\" font=fonts/ModeMinAStd-B.ttf fontSize=12 color=#402600"),
              std::string::npos)
        << dump;
}

TEST_F(CommonConfirmPopupTest, OneObjectMessageHasThreeLines) {
    // The last argument, " now", is printed straight after the count and ahead of the fourth one,
    // so the order on screen differs from the order in the call. The object's name comes out as an
    // empty piece here.
    popup->setDispDataForOneItem(GameObjectType::PrinceStyle, 0, 3, "for the new outfit", " now");
    EXPECT_EQ(pieces(message(popup)), (std::vector<std::string>{"Pay ", "", "3", " copy", " now",
                                                                "for the new outfit", "Are you sure?"}));
    PelmoraCustomLabelParts* label = message(popup);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getLines().size(), 3u);
    EXPECT_EQ(label->alignment, 1);
}

TEST_F(CommonConfirmPopupTest, OnlyTheFirstAnswerCountsAndTheOwnerCloses) {
    // The handler is called directly, since no tap can reach a popup outside the scene. The press
    // is dropped and does not use up the answer: the tap after show() still logs "ok".
    popup->onClickedOkButton(nullptr, 32); // not on stage yet
    EXPECT_TRUE(log.empty());
    show();
    // No time passes between the three taps, so the popup is still in the scene while the later
    // two arrive. They are ignored because an answer has been given.
    engine::input::tap(kOkX, kButtonsY);
    engine::input::tap(kCancelX, kButtonsY);
    engine::input::tap(kOkX, kButtonsY);
    EXPECT_EQ(log, std::vector<std::string>{"ok"});
    seconds(0.3f);
    EXPECT_FALSE(shown());
}

TEST_F(CommonConfirmPopupTest, ButtonWithoutCallbackLeavesThePopupWaiting) {
    popup->setCallbackOnOkButton(nullptr);
    show();
    // Without a callback this tap must not count as the answer. Otherwise the cancel tap would be
    // ignored and nothing could close the popup.
    engine::input::tap(kOkX, kButtonsY);
    engine::input::tap(kCancelX, kButtonsY);
    EXPECT_EQ(log, std::vector<std::string>{"cancel"});
    seconds(0.3f);
    EXPECT_FALSE(shown());
}

TEST_F(CommonConfirmPopupTest, WithoutLabelBaseTheButtonsStillAnswer) {
    // The popup made in SetUp came from the full layout, so a new one is created after the switch.
    // Its callback and name have to be set again, as they belonged to the old object.
    useLayoutsWithoutMembers();
    popup = CommonConfirmPopup::createFromFile();
    ASSERT_NE(popup, nullptr);
    // Both ways of setting a message must cope with having no base to put it in.
    popup->setDispData(GameObjectType(3), 0, 50, GameObjectType::Card, 7, 1);
    popup->setDispDataForOneItem(GameObjectType::Card, 7, 1, "second", "");
    EXPECT_EQ(message(popup), nullptr) << "no base to show the message in";
    popup->setCallbackOnCancelButton([this] {
        log.push_back("cancel");
        popup->close();
    });
    popup->setName(kName);
    show();
    engine::input::tap(kCancelX, kButtonsY);
    EXPECT_EQ(log, std::vector<std::string>{"cancel"});
    seconds(0.3f);
    EXPECT_FALSE(shown());
}

// The label base offered as none: the assertion line names the source and line 43, and the
// base stays empty.
TEST_F(CommonConfirmPopupTest, ALabelBaseOfferedAsNoneWritesTheAssertionLine) {
    // The recorder has to exist before the call whose log line it is to catch.
    LogLines asserts("function:onAssignCCBMemberVariable");
    // The member name is recognised, so the answer is true even though the node is null.
    EXPECT_TRUE(popup->onAssignCCBMemberVariable(popup, "_nodeBaseForLabelParts", nullptr));
    popup->setDispData(GameObjectType(3), 0, 50, GameObjectType::Card, 7, 1);
    EXPECT_EQ(message(popup), nullptr) << "the base is let go";
    ASSERT_EQ(asserts.lines().size(), 1u);
    EXPECT_NE(asserts.lines()[0].find("Classes/pelmora/parts/common/CommonConfirmPopup "
                                      "function:onAssignCCBMemberVariable line:43"),
              std::string::npos)
        << asserts.lines()[0];
}

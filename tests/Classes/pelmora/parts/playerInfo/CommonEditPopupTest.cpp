// The text entry popup from the app's layout: the right button's checks on the trimmed text
// (empty, only spaces, too long in UTF-16 units) with their message over the popup, the
// counter, an over-long change undone whole, and the left button that checks nothing. Its
// edit box forgets it as it goes.
#include "Classes/pelmora/parts/playerInfo/CommonEditPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

class CommonEditPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    }
    CommonEditPopup* show(int max) {
        auto* popup = static_cast<CommonEditPopup*>(CommonEditPopup::createPopup());
        if (!popup) return nullptr;
        popup->setMaxInputLength(max);
        popup->open();
        scene->addChild(popup, CommonEditPopup::kTopZOrder);
        seconds(0.5f);
        return popup;
    }
    static CommonSingleButtonPopup* errorOf(CommonEditPopup* popup) {
        for (engine::Node* child : popup->getChildren())
            if (auto* error = dynamic_cast<CommonSingleButtonPopup*>(child)) return error;
        return nullptr;
    }
};

TEST_F(CommonEditPopupTest, TheRightButtonChecksTheTrimmedText) {
    const std::string emoji = "\xF0\x9F\x98\x80"; // U+1F600: two UTF-16 units
    const std::string wide = "\xE3\x80\x80";      // the full-width space
    const std::string han = "\xE6\xBC\xA2";       // one unit
    struct Case {
        std::string text;
        const char* error; // "" accepted
        std::string kept;  // what the box holds afterwards
    } cases[] = {
        {"", "Please enter something.", ""},
        {"   ", "The text cannot be spaces only.", "   "},
        {wide + wide, "The text cannot be spaces only.", wide + wide},
        {"  Nora  ", "", "Nora"},
        {"abcdefghij", "", "abcdefghij"},
        {" abcdefgh" + wide, "", "abcdefgh"},
        {"abcdefgh" + emoji, "", "abcdefgh" + emoji},
        {"abcdefghi" + emoji, "The text is too long.", "abcdefghi" + emoji}, // ten characters, eleven units
        {han + han + han, "", han + han + han},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CommonEditPopup* popup = show(10);
        ASSERT_NE(popup, nullptr);
        int accepted = 0;
        popup->setCallbackOnRight([&accepted](CommonEditPopup*) { ++accepted; });
        popup->setInputString(c.text.c_str());
        popup->onClickedRightButton(nullptr, 32);
        CommonSingleButtonPopup* error = errorOf(popup);
        if (*c.error) {
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(error->getTitleLabel()->getString(), c.error);
            EXPECT_EQ(accepted, 0);
            EXPECT_TRUE(popup->isOpen());
            EXPECT_FALSE(error->getBackground()->isVisible());
            error->invokeClickOkButton(); // closes the message only
            seconds(0.5f);
            EXPECT_EQ(errorOf(popup), nullptr);
        } else {
            EXPECT_EQ(error, nullptr);
            EXPECT_EQ(accepted, 1);
        }
        EXPECT_EQ(popup->getInputString(), c.kept);
        popup->removeFromParent();
    }
}

TEST_F(CommonEditPopupTest, AnOverLongChangeIsUndoneWholeAndTheLeftButtonChecksNothing) {
    CommonEditPopup* popup = show(10);
    ASSERT_NE(popup, nullptr);
    engine::EditBox* box = popup->getEditBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMaxLength(), 10);
    popup->setInputString("abcdefghi");
    box->setText("abcdefghi\xF0\x9F\x98\x80"); // eleven units
    popup->editBoxTextChanged(box, box->getText());
    EXPECT_EQ(popup->getInputString(), "abcdefghi");
    EXPECT_EQ(CommonEditPopup::utf16Length("abcdefghi\xF0\x9F\x98\x80"), 11);
    ASSERT_NE(popup->getInputLengthLabel(), nullptr);
    // The counter counts the units kept against the most.
    EXPECT_EQ(popup->getInputLengthLabel()->getString(), "9/10");

    int left = 0;
    popup->setInputString("");
    popup->setCallbackOnLeft([&left](CommonEditPopup*) { ++left; });
    popup->onClickedLeftButton(nullptr, 32);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(errorOf(popup), nullptr);

    // A keyboard chosen before the popup enters stays in force.
    auto* numeric = static_cast<CommonEditPopup*>(CommonEditPopup::createPopup());
    ASSERT_NE(numeric, nullptr);
    numeric->setKeyboardMode(engine::EditBox::InputMode::NUMERIC);
    scene->addChild(numeric);
    seconds(0.1f);
    EXPECT_EQ(numeric->getEditBox()->getInputMode(), engine::EditBox::InputMode::NUMERIC);
}

// Someone still holds the edit box after its popup is gone: its keyboard events reach nobody.
TEST_F(CommonEditPopupTest, AnEditBoxThatOutlivesItsPopupCallsNothing) {
    CommonEditPopup* popup = show(10);
    ASSERT_NE(popup, nullptr);
    engine::RefPtr<engine::EditBox> box(popup->getEditBox());
    ASSERT_NE(box.get(), nullptr);
    EXPECT_NE(box->getDelegate(), nullptr);
    popup->removeFromParent();
    seconds(0.1f);
    ASSERT_EQ(box->getDelegate(), nullptr);
    box->simulateTyping("1");
    box->simulateReturn();
}

} // namespace

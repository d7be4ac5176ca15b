// The guild's text popups from their layouts: the counter in UTF-16 units over the
// maximum, OK only for a text the check accepts (else the reason in the popup's own small
// popup), the text taken over from the edit box when typing ends, and the boxes that hold it.
#include "Classes/pelmora/parts/guild/basis/GuildTextEditPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParser.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildChatPostingPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildCommentEditPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildNameEditPopup.h"
#include "Classes/pelmora/parts/guild/nonmember/GuildEntryCommentEditPopup.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/LanguageLines.h"

namespace {

class GuildTextEditPopupTest : public screenfixture::ScreenRequestTest {
protected:
    std::string counter(engine::Node* popup) {
        auto* label = dynamic_cast<engine::Label*>(findNode(popup, "_inputLengthLabel"));
        return label ? label->getString() : "<none>";
    }
    static engine::Node* findNode(engine::Node* node, const std::string& name) {
        if (!node) return nullptr;
        if (node->getName() == name) return node;
        for (engine::Node* child : node->getChildren())
            if (engine::Node* found = findNode(child, name)) return found;
        return nullptr;
    }
};

TEST_F(GuildTextEditPopupTest, TheChatPostIsCheckedBeforeItGoes) {
    GuildChatPostingPopup* popup = GuildChatPostingPopup::createFromFile();
    ASSERT_NE(popup, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(popup);
    popup->open();
    frames(2);
    int oks = 0;
    popup->setCallbackOnOk([&] { ++oks; });
    struct Case {
        std::string text;
        const char* error; // null: accepted
    };
    const Case cases[] = {{"", "Please enter a message."},
                          {"   ", "The message cannot be only spaces."},
                          {std::string(257, 'a'), "The message is too long."},
                          {std::string(256, 'a'), nullptr},
                          {"Hello", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        const int before = oks;
        popup->setText(c.text);
        popup->onClickedOkButton(nullptr, 32);
        frames(2);
        if (c.error) {
            EXPECT_EQ(oks, before);
            ASSERT_NE(popup->getErrorPopup(), nullptr);
            EXPECT_EQ(popup->getErrorPopup()->getTexts().front(), c.error);
            EXPECT_TRUE(popup->hideErrorPopup());
            frames(20);
            EXPECT_EQ(popup->getErrorPopup(), nullptr);
        } else {
            EXPECT_EQ(oks, before + 1);
            EXPECT_EQ(popup->getErrorPopup(), nullptr);
        }
    }
    EXPECT_EQ(popup->getParent(), engine::Director::getInstance()->getRunningScene()); // never closes itself
    popup->removeFromParent();
}

TEST_F(GuildTextEditPopupTest, TheCounterCountsUtf16UnitsOverTheMaximum) {
    GuildChatPostingPopup* popup = GuildChatPostingPopup::createFromFile();
    ASSERT_NE(popup, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(popup);
    frames(1);
    // The counter text "02103" counts the units typed against the most; a character outside
    // the basic plane counts two.
    for (auto [text, shown] :
         {std::pair{"abc", "3/"}, std::pair{"a\xF0\x9F\x98\x80", "3/"}, std::pair{"\xE3\x81\x82", "1/"}}) {
        popup->setText(text);
        EXPECT_EQ(counter(popup).rfind(shown, 0), 0u) << counter(popup);
    }

    // Typing: the edit box's text becomes the popup's when editing ends.
    engine::EditBox* box = popup->getEditBox();
    ASSERT_NE(box, nullptr);
    popup->editBoxEditingDidBegin(box);
    box->setText("Hello");
    popup->editBoxTextChanged(box, "Hello");
    EXPECT_EQ(popup->getText(), "Hello");
    popup->editBoxEditingDidEnd(box);
    EXPECT_EQ(popup->getText(), "Hello");
    EXPECT_EQ(box->getText(), "");
    EXPECT_EQ(counter(popup).rfind("5/", 0), 0u) << counter(popup);
    // Beginning again brings the stored text back into the box.
    popup->editBoxEditingDidBegin(box);
    EXPECT_EQ(box->getText(), "Hello");
    popup->removeFromParent();
}

// The name has no display label: the box holds the text, as typed.
TEST_F(GuildTextEditPopupTest, TheGuildNameIsTheBoxsTextCheckedAsTyped) {
    testsupport::addLanguageLines("02105=%d/%d\n");
    config("guild_name_max_length", "300"); // the box itself cuts a text to its maximum
    GuildNameEditPopup* popup = GuildNameEditPopup::createFromFile();
    ASSERT_NE(popup, nullptr);
    popup->setText("Rose");
    EXPECT_EQ(counter(popup), "4/0"); // the maximum is read on enter
    int oks = 0;
    popup->onClickedOkButton(nullptr, 32); // no callback: not even a check
    EXPECT_EQ(popup->getErrorPopup(), nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(popup);
    popup->open();
    frames(2);
    EXPECT_EQ(counter(popup), "4/300");
    popup->setCallbackOnOk([&] { ++oks; });
    const std::string emoji = "\xF0\x9F\x98\x80"; // two UTF-16 units
    std::string units256, units257;
    for (int i = 0; i < 128; ++i)
        units256 += emoji;
    units257 = units256 + "a";
    struct Case {
        std::string text;
        const char* error; // null: accepted
    };
    const Case cases[] = {{"", "Please enter a name."},
                          {" \xE3\x80\x80 ", "The name cannot be only spaces."},
                          {units257, "The name is too long."},
                          {units256, nullptr},
                          {" Rose ", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        const int before = oks;
        popup->setText(c.text.c_str());
        EXPECT_EQ(popup->getEditBox()->getText(), c.text);
        popup->onClickedOkButton(nullptr, 32);
        frames(2);
        if (c.error) {
            EXPECT_EQ(oks, before);
            ASSERT_NE(popup->getErrorPopup(), nullptr);
            EXPECT_EQ(popup->getErrorPopup()->getTexts().front(), c.error);
            EXPECT_TRUE(popup->hideErrorPopup());
            frames(20);
            EXPECT_EQ(popup->getErrorPopup(), nullptr);
        } else {
            EXPECT_EQ(oks, before + 1);
            EXPECT_EQ(std::string(popup->getText()), c.text); // nothing trimmed
        }
    }
    // Typing: the counter follows the box; leaving the box keeps its text there.
    engine::EditBox* box = popup->getEditBox();
    popup->editBoxEditingDidBegin(box);
    box->setText("Lily");
    popup->editBoxTextChanged(box, "Lily");
    EXPECT_EQ(counter(popup), "4/300");
    popup->editBoxEditingDidEnd(box);
    EXPECT_EQ(box->getText(), "Lily");
    EXPECT_EQ(std::string(popup->getText()), "Lily");
    popup->removeFromParent();
}

// The name's error popup: one at a time, closed by its button with the back cue while the
// name popup stays with its text, and gone when the name popup enters again.
TEST_F(GuildTextEditPopupTest, TheNamesErrorPopupIsOneAtATimeAndItsButtonLeavesTheName) {
    auto errorPopups = [](engine::Node* popup) {
        int n = 0;
        for (engine::Node* child : popup->getChildren())
            n += dynamic_cast<PelmoraPopupBase*>(child) ? 1 : 0;
        return n;
    };
    engine::RefPtr<GuildNameEditPopup> popup(GuildNameEditPopup::createFromFile());
    ASSERT_NE(popup.get(), nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(popup.get());
    popup->open();
    frames(20);
    popup->setCallbackOnOk([] {});
    const std::string spaces = " \xE3\x80\x80 ";
    popup->setText(spaces.c_str());
    popup->onClickedOkButton(nullptr, 32);
    frames(2);
    popup->onClickedOkButton(nullptr, 32); // a second refusal replaces the first
    frames(20);
    ASSERT_NE(popup->getErrorPopup(), nullptr);
    EXPECT_EQ(errorPopups(popup.get()), 1);

    SoundCues sound;
    popup->getErrorPopup()->pressButton(0);
    frames(30);
    EXPECT_EQ(sound.started(), std::vector<std::string>{"11002"});
    EXPECT_EQ(popup->getErrorPopup(), nullptr);
    EXPECT_EQ(errorPopups(popup.get()), 0);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(std::string(popup->getText()), spaces);

    // Left with its error up: entering again starts without it.
    popup->onClickedOkButton(nullptr, 32);
    frames(2);
    ASSERT_NE(popup->getErrorPopup(), nullptr);
    popup->removeFromParent();
    engine::Director::getInstance()->getRunningScene()->addChild(popup.get());
    EXPECT_EQ(popup->getErrorPopup(), nullptr);
    EXPECT_EQ(errorPopups(popup.get()), 0);
    popup->removeFromParent();
}

} // namespace

namespace {

// The entry comment: the edit box alone holds the text, counted against 30, and OK passes any
// text, an empty one too.
TEST_F(GuildTextEditPopupTest, TheEntryCommentIsTheEditBoxsTextUnchecked) {
    GuildEntryCommentEditPopup* popup = GuildEntryCommentEditPopup::createFromFile();
    ASSERT_NE(popup, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(popup);
    popup->open();
    frames(2);
    ASSERT_NE(popup->getEditBox(), nullptr);
    EXPECT_EQ(popup->getEditBox()->getMaxLength(), GuildEntryCommentEditPopup::kMaxLength);
    popup->setText("Hi there");
    EXPECT_EQ(popup->getEditBox()->getText(), "Hi there");
    // Typing ends: the box keeps what was typed, and that is the value.
    popup->editBoxEditingDidBegin(popup->getEditBox());
    popup->getEditBox()->setText("Hello");
    popup->editBoxTextChanged(popup->getEditBox(), "Hello");
    popup->editBoxEditingDidEnd(popup->getEditBox());
    EXPECT_EQ(popup->getEditBox()->getText(), "Hello");
    EXPECT_EQ(std::string(popup->getText()), "Hello");
    std::vector<std::string> passed;
    popup->setCallbackOnOk([&] { passed.push_back(popup->getText()); });
    for (const char* text : {"", "   ", "Hello"}) {
        popup->setText(text);
        popup->onClickedOkButton(nullptr, 32);
        frames(2);
    }
    EXPECT_EQ(passed, (std::vector<std::string>{"", "   ", "Hello"}));
    popup->removeFromParent();
}

} // namespace

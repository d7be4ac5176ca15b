// The comment popup read from its layout: the count line for each kind of text.
#include "Classes/pelmora/parts/party/ImprovePartyCommentParts.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "tests/support/RecordedScreenFixture.h"

namespace {

class ImprovePartyCommentPartsTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    static std::string lang(const char* id) { return CCINIParserManager::getInstance()->getCNLang(id); }
};

// The count line gives the text's UTF-16 units against the kind's maximum; a stored text longer
// than that is shown whole with its count.
TEST_F(ImprovePartyCommentPartsTest, TheCommentPopupCountsUnitsAgainstItsKindsMaximum) {
    const std::string longText(50, 'a');
    struct Case {
        ImprovePartyEditCommentPopup::EDIT_TYPE type;
        const char* title;
        std::string text;
        const char* count;
    };
    const Case cases[] = {
        {ImprovePartyEditCommentPopup::EDIT_TYPE_COMMENT, "02227", "a\U0001F600", "3/40"},
        {ImprovePartyEditCommentPopup::EDIT_TYPE_MESSAGE, "02226", "\u3042\u3044", "2/48"},
        {ImprovePartyEditCommentPopup::EDIT_TYPE_MESSAGE, "02226", longText, "50/48"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        auto* popup = ImprovePartyEditCommentPopup::createFromFile(c.type);
        ASSERT_NE(popup, nullptr);
        addToScene(popup);
        popup->setMessage(c.text);
        EXPECT_EQ(popup->getText("_titleLabel"), lang(c.title));
        EXPECT_EQ(popup->getText("_charaCountLabel"), c.count);
        EXPECT_EQ(popup->getMessage(), c.text) << "shown whole";
        popup->removeFromParent();
    }
}

} // namespace

// The comment popup read from its layout: the count line for each kind of text.
#include "Classes/pelmora/parts/party/ImprovePartyCommentParts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "engine/base/Ref.h"
#include "engine/layout/LayoutInterfaces.h"
#include "tests/support/ErrorLines.h"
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

// The shipped layouts bind every member cleanly; a member given as another kind is logged
// with the parts' source and stays empty, and each one a layout leaves out is reported.
TEST_F(ImprovePartyCommentPartsTest, AMemberMissingOrOfAnotherKindIsLoggedAndLeftEmpty) {
    const char* const source = "Classes/pelmora/parts/party/ImprovePartyCommentParts";
    struct Case {
        const char* what;
        std::function<engine::Node*()> fromFile;
        std::function<engine::Node*()> bare;
        const char* wrongKind; // a member offered as a plain node
        std::size_t listed;
    };
    const Case cases[] = {
        {"cell", [] { return ImprovePartyCommentListCellNode::createFromFile(); },
         [] { return ImprovePartyCommentListCellNode::create(); }, "_princeSprite", 8},
        {"confirm", [] { return ImprovePartyConfirmCommentPopup::createFromFile(); },
         [] { return ImprovePartyConfirmCommentPopup::create(); }, "_commentLabel", 1},
        {"edit",
         [] {
             return ImprovePartyEditCommentPopup::createFromFile(
                 ImprovePartyEditCommentPopup::EDIT_TYPE_COMMENT);
         },
         [] { return ImprovePartyEditCommentPopup::create(); }, "_okButton", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            ErrorLines errors;
            engine::RefPtr<engine::Node> read(c.fromFile());
            ASSERT_NE(read.get(), nullptr);
            for (const std::string& line : errors.lines)
                EXPECT_FALSE(ErrorLines::isMemberReport(line, source)) << line;
        }
        engine::RefPtr<engine::Node> fresh(c.bare());
        auto* parts = dynamic_cast<PartsBaseObj*>(fresh.get());
        auto* assigner = dynamic_cast<engine::LayoutMemberVariableAssigner*>(fresh.get());
        ASSERT_TRUE(parts && assigner);
        ErrorLines errors;
        EXPECT_TRUE(assigner->onAssignCCBMemberVariable(fresh.get(), c.wrongKind, engine::Node::create()));
        EXPECT_EQ(parts->getObject(c.wrongKind), nullptr);
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_TRUE(ErrorLines::isMemberReport(errors.lines[0], source)) << errors.lines[0];
        errors.lines.clear();
        layoutmembers::checkAfterLoad(fresh.get()); // none of the others was bound
        EXPECT_EQ(errors.lines.size(), c.listed - 1);
        for (const std::string& line : errors.lines)
            EXPECT_TRUE(ErrorLines::isMemberReport(line, source)) << line;
    }
}

} // namespace

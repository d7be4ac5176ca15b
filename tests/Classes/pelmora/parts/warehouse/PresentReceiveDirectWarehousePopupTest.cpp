// The report of princes received into boxes: where its row stands and when the server's
// message shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/data/MMessageTemplateDao.h"
#include "Classes/pelmora/parts/warehouse/PresentReceiveDirectWarehousePopup.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

// Gives the report popup its counts and a message template id, then reads the positions,
// visibility and texts of its layout nodes. The fixture keeps a single template row, id 7, in the
// shared table and clears the table again at the end. The last test reads altered copies of the
// layout and counts the log lines that the member binding writes.
class PresentReceiveDirectWarehousePopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        // The template table is a singleton, so rows of other tests are removed first; afterwards
        // an id other than 7 finds nothing.
        MMessageTemplateDao::getInstance()->resetEntities(nullptr, false, false);
        MMessageTemplate t;
        t.messageTemplateId = 7;
        // The doubled backslash stores a backslash and an n as two characters. The cases expect a
        // real line break, so the pair has to be converted on its way to the label.
        t.message = "still\\nwaiting";
        MMessageTemplateDao::updateEntity(t);
    }
    void TearDown() override {
        MMessageTemplateDao::getInstance()->resetEntities(nullptr, false, false);
        CustomClassPartsFixture::TearDown();
    }
};

TEST_F(PresentReceiveDirectWarehousePopupTest, TheRowAndTheMessageFollowWhatIsLeftAndTheTemplate) {
    // The message node needs both something left over and a stored template. With 2 left and
    // template 7 the row stands at 60 and the list at 80. With nothing left, or with id -1 or 99,
    // which no row has, they stand at 82 and 70.
    const struct {
        long received;
        int left;
        int templateId;
        float rowY;
        const char* message; // null: hidden
        bool messageNodeShown;
        float listY;
    } cases[] = {
        {3, 0, 7, 82, "still\nwaiting", false, 70},
        {3, 2, 7, 60, "still\nwaiting", true, 80},
        {3, 2, -1, 82, nullptr, false, 70},
        {3, 2, 99, 82, nullptr, false, 70},
    };
    for (const auto& c : cases) {
        // The number tells the cases apart in a failure: 2 left with template 7 gives 2007, with
        // -1 it gives 1999.
        SCOPED_TRACE(c.left * 1000 + c.templateId);
        PresentReceiveDirectWarehousePopup* popup = PresentReceiveDirectWarehousePopup::createPopup();
        ASSERT_NE(popup, nullptr);
        popup->setDispInfo(c.received, 1, c.left, c.templateId);
        scene->addChild(popup);
        auto* item = popup->getChildByName("base")->getChildByName("_listNode")->getChildByName("_itemNode");
        auto* label = dynamic_cast<engine::Label*>(
            popup->getChildByName("base")->getChildByName("_messageNode")->getChildByName("message_label"));
        ASSERT_NE(item, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(item->getPositionY(), c.rowY);
        EXPECT_EQ(popup->getChildByName("base")->getChildByName("_listNode")->getPositionY(), c.listY);
        EXPECT_EQ(popup->getChildByName("base")->getChildByName("_messageNode")->isVisible(),
                  c.messageNodeShown);
        // The label is checked apart from the node around it: in the first case it has its text
        // and is visible itself, while its hidden parent keeps it off the screen.
        EXPECT_EQ(label->isVisible(), c.message != nullptr);
        if (c.message) {
            EXPECT_EQ(label->getString(), c.message);
        }
        popup->removeFromParent();
    }
}

TEST_F(PresentReceiveDirectWarehousePopupTest, NoPrinceReceivedKeepsTheLayoutsNumberAndOkAnswersEachTime) {
    PresentReceiveDirectWarehousePopup* popup = PresentReceiveDirectWarehousePopup::createPopup();
    ASSERT_NE(popup, nullptr);
    popup->setDispInfo(0, 0, 0, -1);
    int oks = 0;
    popup->setCallBackOnOk([&](PresentReceiveDirectWarehousePopup*) { ++oks; });
    scene->addChild(popup);
    auto* numbers = dynamic_cast<engine::Label*>(popup->getChildByName("base")
                                                     ->getChildByName("_listNode")
                                                     ->getChildByName("_numbersNode")
                                                     ->getChildByName("_numbersLabel"));
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(numbers->getString(), "0");
    popup->onClickedOkButton(nullptr, 32);
    // The second press counts as well, so this popup does not lock after its first answer.
    popup->onClickedOkButton(nullptr, 32);
    EXPECT_EQ(oks, 2);
}

// A member of another kind or left out of the layout is the assertion line naming the popup's
// source; the shipped layout gives every one.
TEST_F(PresentReceiveDirectWarehousePopupTest, AWrongOrMissingMemberIsTheAssertionLine) {
    const std::string needle = "Classes/pelmora/parts/warehouse/PresentReceiveDirectWarehousePopup "
                               "function:onAssignCCBMemberVariable";
    {
        // The block ends this collector before the altered layouts are read, so it sees only the
        // shipped layout, which must give no such line.
        LogLines asserts(needle);
        ASSERT_NE(PresentReceiveDirectWarehousePopup::createPopup(), nullptr);
        EXPECT_TRUE(asserts.lines().empty());
    }
    for (bool leftOut : {false, true}) {
        SCOPED_TRACE(leftOut ? "left out" : "of another kind");
        const std::string doc =
            leftOut
                ? layoutWithoutMember(PresentReceiveDirectWarehousePopup::kLayout, "_numbersLabel")
                : layoutWithMemberAs(PresentReceiveDirectWarehousePopup::kLayout, "_numbersLabel", "Node");
        ASSERT_FALSE(doc.empty());
        LogLines asserts(needle);
        ASSERT_NE(dynamic_cast<PresentReceiveDirectWarehousePopup*>(readLayoutText(doc)), nullptr);
        // The popup is still built from both altered layouts; a wrong or absent member costs
        // exactly one log line.
        EXPECT_EQ(asserts.lines().size(), 1u);
    }
}

} // namespace

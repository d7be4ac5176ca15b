// The support editor's two thumbnails from their layouts: the slot badge on the item itself,
// one at most and only for the first slot, and an absent memory piece as the plain empty cell.
#include "Classes/CN/support/SupportMemopiThumbnailViewItem.h"
#include "Classes/CN/support/SupportPrinceThumbnailViewItem.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/data/support/TUserSupport.h"
#include "Classes/pelmora/parts/common/MemopiFaceMini.h"
#include "Classes/pelmora/parts/common/PrinceFaceMini.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"

namespace {

class SupportThumbnailViewItemsTest : public screenfixture::ScreenRequestTest {};

TEST_F(SupportThumbnailViewItemsTest, TheSlotBadgeSitsOnTheItemForTheFirstSlotOnly) {
    auto* item = dynamic_cast<SupportPrinceThumbnailViewItem*>(
        SupportPrinceThumbnailViewItem::createFromFile(nullptr));
    ASSERT_NE(item, nullptr);
    auto badges = [&] {
        int n = 0;
        for (engine::Node* child : item->getChildren())
            n += child->getTag() == PrinceThumbnailViewItem::kSlotBadgeTag ? 1 : 0;
        return n;
    };
    const TUserSupport none;
    struct Case {
        int slotNo;
        int badges;
    };
    for (const Case& c : {Case{1, 1}, Case{1, 1}, Case{2, 0}, Case{1, 1}}) {
        item->setStatus(SupportPrinceThumbnailViewItem::Status::createDeckSelectStatus(
            0, 0, 0, none, 0, false, c.slotNo, false, false));
        EXPECT_EQ(badges(), c.badges) << "slot " << c.slotNo;
    }
}

// Past the known sort types the caption keeps its text, yet still follows the shown flag.
TEST_F(SupportThumbnailViewItemsTest, AnUnknownSortKeepsTheCaptionTextButFollowsItsFlag) {
    auto* item = dynamic_cast<SupportPrinceThumbnailViewItem*>(
        SupportPrinceThumbnailViewItem::createFromFile(nullptr));
    ASSERT_NE(item, nullptr);
    auto* face = dynamic_cast<PrinceFaceMini*>(item->getObject("ccb_prince"));
    ASSERT_NE(face, nullptr);
    engine::Node* line = face->getObject("node_status");
    auto* value = dynamic_cast<engine::Label*>(face->getObject("txt_statusValue"));
    ASSERT_TRUE(line && value);
    value->setString("kept");
    for (bool shown : {false, true, false}) {
        SupportPrinceThumbnailViewItem::Status s;
        s.sortType = 10;
        s.dispStatus = shown;
        item->setStatus(s);
        EXPECT_EQ(line->isVisible(), shown);
        EXPECT_EQ(value->getString(), "kept");
    }
}

// The memory-piece thumbnail draws through its face: an empty cell hides its picture and caption.
TEST_F(SupportThumbnailViewItemsTest, TheMemoryPieceFaceDrawsTheEmptyCell) {
    auto* item = dynamic_cast<SupportMemopiThumbnailViewItem*>(
        SupportMemopiThumbnailViewItem::createFromFile(nullptr));
    ASSERT_NE(item, nullptr);
    auto* face = dynamic_cast<MemopiFaceMini*>(item->getObject("ccb_memopi"));
    ASSERT_NE(face, nullptr);
    engine::Node* picture = face->getObject("img_bk");
    engine::Node* line = face->getObject("node_status");
    ASSERT_TRUE(picture && line);
    const TUserSupport none;
    item->setStatus(SupportMemopiThumbnailViewItem::Status::createDeckSelectStatus(0, 0, 0, none, 3, false, 1,
                                                                                   false, true));
    EXPECT_FALSE(picture->isVisible());
    EXPECT_FALSE(line->isVisible());
}

TEST_F(SupportThumbnailViewItemsTest, AnAbsentMemoryPieceIsThePlainEmptyCell) {
    const TUserSupport none;
    const SupportMemopiThumbnailViewItem::Status s =
        SupportMemopiThumbnailViewItem::Status::createDeckSelectStatus(424242, 0, 0, none, 3, false, 2, false,
                                                                       true);
    EXPECT_EQ(s.userMemoryPieceId, 0);
    EXPECT_FALSE(s.normalFrame);
    EXPECT_TRUE(s.buttonEnabled);
    EXPECT_EQ(s.slotNo, 2);
    EXPECT_EQ(s.sortType, 3);
}

} // namespace

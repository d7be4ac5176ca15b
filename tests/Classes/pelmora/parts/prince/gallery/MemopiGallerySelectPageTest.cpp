// The archive's memory-piece page from its layout: up to 25 thumbnails, each the player's own
// piece (the last of two of a kind) or drawn as not owned, the rest hidden; a tap is reported
// with the thumbnail and drags reach the page view around the page.
#include "Classes/pelmora/parts/prince/gallery/MemopiGallerySelectPage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/data/memopi/MMemoryPiece.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPage.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

// Fills one page from a list of master pieces and a few pieces owned by the player, then reads
// each thumbnail back by its layout name. The page view is set before the pieces, and each
// thumbnail's delegate must hand that view back for drags to reach it. The same page is then
// filled a second time with fewer pieces, to show that nothing of the first filling stays visible.
class MemopiGallerySelectPageTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    }
    static MemopiThumbnailViewItem* thumbnail(MemopiGallerySelectPage* page, int i) {
        // The layout uses the same item names as the prince page, so the name comes from that
        // class. A missing or different node gives null.
        return dynamic_cast<MemopiThumbnailViewItem*>(
            page->getObject((PrinceGallerySelectPage::itemName(i)).c_str()));
    }
    // Two rows for one piece differ only in userId, so they count as two separate pieces of a
    // kind.
    static void owned(std::int64_t userId, std::int64_t pieceId) {
        TUserMemoryPiece mine;
        mine.userMemoryPieceId = userId;
        mine.memoryPieceId = pieceId;
        TUserMemoryPieceDao::updateEntity(mine);
    }
};

TEST_F(MemopiGallerySelectPageTest, ShowsTheFirstTwentyFiveWithThePlayersOwnPieces) {
    // Five more than the page has places for: ids 125 to 129 must be left out without disturbing
    // the rest.
    std::vector<MMemoryPiece> pieces(30);
    for (int i = 0; i < 30; ++i) {
        pieces[i].memoryPieceId = 100 + i;
        MMemoryPieceDao::updateEntity(pieces[i]);
    }
    owned(7, 101);
    owned(9, 101); // the same kind again: met last in key order
    auto* page = dynamic_cast<MemopiGallerySelectPage*>(addPart(MemopiGallerySelectPage::kLayout));
    ASSERT_NE(page, nullptr);
    ImprovedPageView* view = ImprovedPageView::create();
    page->setParentPageView(view);
    page->setMemoryPieceInfo(pieces);
    for (int i = 0; i < PrinceGallerySelectPage::kItemCount; ++i) {
        MemopiThumbnailViewItem* item = thumbnail(page, i);
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(item->getStatus().memoryPieceId, 100 + i);
        // The tag is the thumbnail's place on the page, counted from 0.
        EXPECT_EQ(item->getTag(), i);
        ASSERT_NE(item->getDelegate(), nullptr);
        EXPECT_EQ(item->getDelegate()->getPageView(), view);
    }
    EXPECT_EQ(thumbnail(page, 0)->getStatus().userMemoryPieceId, 0) << "not owned";
    // Piece 101 is at index 1 and owned twice, as 7 and 9; the 9 is shown.
    EXPECT_EQ(thumbnail(page, 1)->getStatus().userMemoryPieceId, 9);

    MemopiThumbnailViewItem* tapped = nullptr;
    page->setCallBackOnClick([&](MemopiThumbnailViewItem* item) { tapped = item; });
    thumbnail(page, 4)->getDelegate()->onTap(thumbnail(page, 4), 0, 0);
    EXPECT_EQ(tapped, thumbnail(page, 4));

    // Only indexes 0 and 1 are filled now; the checks on 2 and 24 cover both ends of the range
    // that must be hidden again.
    page->setMemoryPieceInfo(std::vector<MMemoryPiece>(pieces.begin(), pieces.begin() + 2));
    EXPECT_TRUE(thumbnail(page, 1)->isVisible());
    EXPECT_FALSE(thumbnail(page, 2)->isVisible());
    EXPECT_FALSE(thumbnail(page, 24)->isVisible());
}

} // namespace

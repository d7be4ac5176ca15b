// The seven-slot list read from its layout: the two rows change places and sizes, the
// selection mark leaves the rest of a thumbnail alone, another player's supporters fill
// only their slots, and taps reach the owner's callback with the slot number.
#include "Classes/pelmora/parts/prince/SupporterEditList.h"

#include <cstdlib>
#include <map>
#include <string>

#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"

namespace {

class SupporterEditListTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The folder with the sources comes from the environment; without it the current folder is
        // used, and the layouts are read from resources below it.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        // Has to come before the load: the cast after it works only if the layout can create the
        // project's own node classes.
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        list = dynamic_cast<SupporterEditList*>(PartsBase::loadUI("ccbi/parts/prince/SupporterEditList"));
        // A failure here skips the test body but not TearDown, which is why TearDown asks whether
        // there is a list.
        ASSERT_NE(list, nullptr);
        scene->addChild(list);
        frames(1);
    }
    // The list goes first and one frame passes while the engine still runs. The loader libraries
    // are dropped last, after the base fixture is down, so the next test registers its classes
    // afresh.
    void TearDown() override {
        if (list) list->removeFromParent();
        frames(1);
        EngineFixture::TearDown();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
    }
    // The scene owns the list; this is only a borrowed pointer.
    SupporterEditList* list = nullptr;
};

TEST_F(SupporterEditListTest, TheRowsChangePlacesAndBackExactly) {
    engine::Node* princeNode = list->getObject("princeNode");
    engine::Node* memopiNode = list->getObject("memopiNode");
    ASSERT_NE(princeNode, nullptr);
    ASSERT_NE(memopiNode, nullptr);
    // Both places are copied before the first change, as the nodes themselves move afterwards.
    const engine::Vec2 front = princeNode->getPosition();
    const engine::Vec2 back = memopiNode->getPosition();

    // False brings the memopi row to the front: it takes the other row's place, order 100 and full
    // scale, while the prince row goes behind it at order 0 and half scale.
    list->changeView(false);
    EXPECT_EQ(memopiNode->getPosition(), front);
    EXPECT_EQ(princeNode->getPosition(), back);
    EXPECT_EQ(memopiNode->getLocalZOrder(), 100);
    EXPECT_EQ(princeNode->getLocalZOrder(), 0);
    for (int n = 1; n <= 7; ++n) {
        EXPECT_FLOAT_EQ(list->getObject(("_deckMemberNode" + std::to_string(n)).c_str())->getScaleX(), 0.5f);
        EXPECT_FLOAT_EQ(list->getObject(("_deckMemopiNode" + std::to_string(n)).c_str())->getScaleX(), 1.0f);
    }
    list->changeView(true);
    // Compared exactly and not within a tolerance, so switching back and forth must not let the
    // rows drift.
    EXPECT_EQ(princeNode->getPosition(), front);
    EXPECT_EQ(memopiNode->getPosition(), back);
    EXPECT_EQ(princeNode->getLocalZOrder(), 100);
    EXPECT_FLOAT_EQ(list->getObject("_deckMemberNode7")->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(list->getObject("_deckMemopiNode7")->getScaleX(), 0.5f);
}

TEST_F(SupporterEditListTest, TapsReachTheCurrentCallbackWithTheSlot) {
    // Seven zeros a row leave all slots empty; the thumbnails can still be tapped.
    list->setDispData({0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, 0, 0);
    PrinceThumbnailViewItem* third = list->getPrinceThumbnail(3);
    ASSERT_NE(third, nullptr);
    ASSERT_NE(third->getDelegate(), nullptr);
    third->getDelegate()->onTap(third, 0, 0); // no callback yet: nothing happens

    int tapped = 0;
    // The callback must hand over the very thumbnail that was tapped, together with its slot
    // number, which counts from 1.
    list->setPrinceTapCallback([&](PrinceThumbnailViewItem* item, int slot) {
        EXPECT_EQ(item, third);
        tapped = slot;
    });
    third->getDelegate()->onTap(third, 0, 0);
    EXPECT_EQ(tapped, 3);

    int longTapped = 0;
    list->setMemopiLongTapCallback([&](MemopiThumbnailViewItem*, int slot) { longTapped = slot; });
    // The last slot covers the upper end of the numbering, and the other row with its own
    // callback.
    MemopiThumbnailViewItem* seventh = list->getMemopiThumbnail(7);
    ASSERT_NE(seventh, nullptr);
    seventh->getDelegate()->onLongTap(seventh, 0, 0);
    EXPECT_EQ(longTapped, 7);
}

TEST_F(SupporterEditListTest, TheSelectionMarkChangesNothingElseAndShortListsReadEmpty) {
    list->setDispData({0, 0}, {}, 0, 0); // shorter than seven: the rest is empty
    // Slot 5 lies beyond both lists, one with two entries and one with none, and still has a
    // thumbnail.
    PrinceThumbnailViewItem* item = list->getPrinceThumbnail(5);
    ASSERT_NE(item, nullptr);
    // A copy, so it keeps the old values when the item changes.
    PrinceThumbnailViewItem::Status before = item->getStatus();
    list->setNodeSelectVisible(5, true, true);
    EXPECT_TRUE(item->getStatus().selectedImage);
    PrinceThumbnailViewItem::Status after = item->getStatus();
    after.selectedImage = before.selectedImage;
    EXPECT_EQ(after.slotNo, before.slotNo);
    EXPECT_EQ(after.userCardId, before.userCardId);
    EXPECT_EQ(after.buttonEnabled, before.buttonEnabled);
    list->setNodeSelectVisible(5, false, true);
    EXPECT_FALSE(item->getStatus().selectedImage);
}

TEST_F(SupporterEditListTest, AnotherPlayersSupportersFillOnlyTheirSlots) {
    // The map below holds only a pointer to this object, so it has to live through the call that
    // reads it.
    ConfigSupporter supporter;
    supporter.supportCardDto.userCardId = 4242;
    supporter.supportCardDto.cardId = 101;
    supporter.dearnessLevel = 3;
    // The key counts from 0 while the thumbnails count from 1: key 1 fills thumbnail 2, and
    // thumbnail 1 stays at 0.
    list->setDispData(std::map<int, const ConfigSupporter*>{{1, &supporter}});
    EXPECT_EQ(list->getPrinceThumbnail(2)->getStatus().userCardId, 4242);
    EXPECT_EQ(list->getPrinceThumbnail(1)->getStatus().userCardId, 0);
    // The supporter was given no memopi, so that slot reads 0 although its prince is set.
    EXPECT_EQ(list->getMemopiThumbnail(2)->getStatus().userMemoryPieceId, 0);
    // The inner frame is at about half of the full opacity of 255.
    EXPECT_EQ(list->getObject("image_inner_frame")->getOpacity(), 128);
}

} // namespace

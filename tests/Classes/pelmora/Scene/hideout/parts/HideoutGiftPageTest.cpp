// The gift slots: a received gift shows its image and count and is the only one a tap opens,
// an open one its silhouette, a locked one the lock with its level; a page fills its first
// slots and hides the rest.
#include "Classes/pelmora/Scene/hideout/parts/HideoutGiftPage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "engine/2d/Label.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"

namespace {

// Loads single gift slots and then a whole page from their layouts, and reads the outcome from
// node visibility, label text and parent links. Slot state comes from the item data alone, so the
// first test builds one item per state; the second hands ready items to a page and checks where
// they end up.
class HideoutGiftPageTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
    // A member the layout lacks counts as hidden, so an expected false does not prove that the
    // node exists.
    static bool shown(PartsBase* parts, const char* member) {
        engine::Node* n = parts->getObject(member);
        return n && n->isVisible();
    }
};

TEST_F(HideoutGiftPageTest, ASlotShowsItsGiftStateAndOnlyAReceivedGiftOpens) {
    struct Case {
        const char* name;
        int hasCount;
        bool released;
        bool image, unget, lock, count, opens;
    };
    // A count above 0 makes the gift received. With a count of 0, isReleased decides between the
    // silhouette and the lock.
    for (const Case& c : {Case{"received", 3, true, true, false, false, true, true},
                          Case{"open", 0, true, false, true, false, false, false},
                          Case{"locked", 0, false, false, false, true, false, false}}) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<HideoutGiftPageItem> item(HideoutGiftPageItem::createFromCcb());
        ASSERT_NE(item.get(), nullptr);
        auto data = std::make_shared<HideoutGiftPageItemData>();
        data->itemId = 40401;
        data->hasCount = c.hasCount;
        data->isReleased = c.released;
        // The level is set in all three cases, yet its label node may show for the locked one
        // only.
        data->needDearnessLevel = 7;
        item->setData(data);
        EXPECT_EQ(shown(item.get(), "_itemSprite"), c.image);
        EXPECT_EQ(shown(item.get(), "_itemSpriteUnget"), c.unget);
        EXPECT_EQ(shown(item.get(), "_itemSpriteLock"), c.lock);
        EXPECT_EQ(shown(item.get(), "_lockLabelNode"), c.lock);
        EXPECT_EQ(shown(item.get(), "_countLabelNode"), c.count);
        if (c.lock) {
            EXPECT_EQ(dynamic_cast<engine::Label*>(item->getObject("_lockLabel"))->getString(), "Lv.7");
        }
        int taps = 0;
        // The callback holds references to locals of this pass, so the item must not be tapped
        // after the pass ends.
        item->tapCallback = [&](HideoutGiftPageItem* tapped) {
            EXPECT_EQ(tapped, item.get());
            ++taps;
        };
        // Another event code must be ignored even by the received gift, which would otherwise open
        // here.
        item->btnEvent(nullptr, PartsBase::kTouchUpInside + 1);
        EXPECT_EQ(taps, 0);
        item->btnEvent(nullptr, PartsBase::kTouchUpInside);
        EXPECT_EQ(taps, c.opens ? 1 : 0);
    }
}

TEST_F(HideoutGiftPageTest, APageFillsItsFirstSlotsAndHidesTheRest) {
    engine::RefPtr<HideoutGiftPage> page(HideoutGiftPage::createFromCcb());
    ASSERT_NE(page.get(), nullptr);
    std::vector<HideoutGiftPageItem*> items;
    // Five items are fewer than the slots the page must have for the hidden branch below to be
    // reached.
    for (int i = 0; i < 5; ++i)
        items.push_back(HideoutGiftPageItem::createFromCcb());
    page->setDispData(items);
    for (int i = 0; i < HideoutGiftPage::getMaxItemCount(); ++i) {
        engine::Node* slot = page->getObject(("_pageItem[" + std::to_string(i) + "]").c_str());
        ASSERT_NE(slot, nullptr) << i;
        EXPECT_EQ(slot->isVisible(), i < 5) << i;
        if (i < 5) {
            // Item i must hang under slot i itself, which checks both the order and that the item
            // was moved into the layout's node.
            EXPECT_EQ(items[static_cast<std::size_t>(i)]->getParent(), slot) << i;
        }
    }
}

} // namespace

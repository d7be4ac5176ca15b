// The row of ten reward slots: which slots show, their counts, the framed small icons
// (laid once however often the row is filled) and the greyed days.
#include <vector>

#include "Classes/pelmora/parts/logInBonus/LoginBonusItemList.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "tests/support/StartupRoadFixture.h"

namespace {

// The fixture holds one list for the whole test and looks at it through slot numbers from 1 to 10,
// while the sprites laid over an icon are named from 0.
class LoginBonusItemListTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        // Pictures the rows use, made in memory under the names they are asked for.
        for (const char* name : {"images/ui/ite_01001.png", "images/ui/ite_01002_s.png",
                                 "images/ui/tab_00154.png", "images/ui/fra_00012.png"}) {
            // Four by four pixels of four bytes each. "images/ui/missing.png" is left out on
            // purpose, so that one reward has no picture to load.
            std::vector<unsigned char> rgba(4 * 4 * 4, 200);
            engine::Image image;
            ASSERT_TRUE(image.initWithRawData(rgba.data(), 4, 4));
            engine::TextureCache::getInstance()->addImage(&image, name);
        }
        list = LoginBonusItemList::createFromCcb();
        ASSERT_TRUE(list);
        // The list is never added to a scene, so this reference keeps it past the autorelease
        // pool. TearDown gives it back before the base fixture goes, and checks for null in case
        // SetUp stopped early.
        list->retain();
    }
    void TearDown() override {
        if (list) list->release();
        StartupRoadFixture::TearDown();
    }
    PartsBase* slot(int k) const {
        return dynamic_cast<PartsBase*>(list->getObject(("_iconItem" + std::to_string(k)).c_str()));
    }
    engine::Node* icon(int k) const { return slot(k)->getObject("_icon"); }
    // Counts the siblings of the icon that carry the slot's zero-based number as their name. For
    // slot 3 these are the nodes called "2": its small picture and its frame.
    int laidOver(int k) const {
        int n = 0;
        for (engine::Node* child : icon(k)->getParent()->getChildren())
            n += child->getName() == std::to_string(k - 1);
        return n;
    }

    LoginBonusItemList* list = nullptr;
};

TEST_F(LoginBonusItemListTest, SlotsShowTheirRewardsAndSmallIconsAreFramedOnce) {
    const std::vector<LoginBonusItemList::ItemInfo> items = {{1234, "images/ui/ite_01001.png"},
                                                             {0, "images/ui/ite_01001.png"},
                                                             {5, "images/ui/ite_01002_s.png"},
                                                             {7, "images/ui/missing.png"}};
    list->setData(items);
    list->setData(items); // the total bonus fills its row twice
    std::vector<bool> shown;
    for (int k = 1; k <= 10; ++k)
        shown.push_back(slot(k)->isVisible());
    // Slot 2 is hidden by its count of 0, slot 4 by its missing picture, and slots 5 to 10 because
    // the data has only four entries.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, false, false, false, false, false, false}));
    EXPECT_EQ(slot(1)->getText("_txtItemCount"), "×1,234");
    EXPECT_EQ(icon(3)->getName(), "covered");
    EXPECT_EQ(laidOver(3), 2); // one picture and one frame, not two pairs
    // A picture without the "_s" ending goes straight onto the icon, so nothing is laid over it.
    EXPECT_EQ(laidOver(1), 0);

    // Twelve days is more than the ten slots: the greying stops at the last slot, and hidden slots
    // are greyed as well.
    list->grayOutObtainedItems(12);
    const engine::Color3B grey(166, 166, 166);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(icon(k)->getColor(), grey) << k;
    // The laid picture and frame are siblings of the icon, not its children, so each must be
    // coloured itself to look grey.
    for (engine::Node* child : icon(3)->getParent()->getChildren()) {
        if (child->getName() == "2") {
            EXPECT_EQ(child->getColor(), grey);
        }
    }
}

// A small icon whose frame cannot be made keeps its picture over the tab.
TEST_F(LoginBonusItemListTest, ASmallIconWithoutItsFrameKeepsItsPicture) {
    // Only the frame's texture is taken away. The tab and the small picture can still be made, so
    // one laid sprite is expected instead of two.
    engine::TextureCache::getInstance()->removeTextureForKey("images/ui/fra_00012.png");
    list->setData({{5, "images/ui/ite_01002_s.png"}});
    EXPECT_TRUE(slot(1)->isVisible());
    ASSERT_EQ(laidOver(1), 1);
    for (engine::Node* child : icon(1)->getParent()->getChildren())
        if (child->getName() == "0") {
            EXPECT_FLOAT_EQ(child->getScale(), 0.68f) << "the picture, not a frame";
        }
}

TEST_F(LoginBonusItemListTest, NoDayOrLessGreysNothing) {
    list->setData({{1, "images/ui/ite_01001.png"}});
    // Zero and negative days run before the call with 1, because a slot greyed earlier would hide
    // whether they did anything.
    for (int n : {0, -3}) {
        list->grayOutObtainedItems(n);
        EXPECT_NE(icon(1)->getColor(), engine::Color3B(166, 166, 166)) << n;
    }
    // The number is a count of days from the first slot, so 1 greys slot 1 and leaves slot 2
    // alone.
    list->grayOutObtainedItems(1);
    EXPECT_EQ(icon(1)->getColor(), engine::Color3B(166, 166, 166));
    EXPECT_NE(icon(2)->getColor(), engine::Color3B(166, 166, 166));
}

} // namespace

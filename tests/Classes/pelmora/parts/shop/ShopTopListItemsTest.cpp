// The shop top's list items from the app's layouts: what a menu item shows, and that a touch
// dragged over the button scrolls instead of clicking.
#include <string>

#include "Classes/pelmora/data/MBanner.h"
#include "Classes/pelmora/parts/shop/ShopTopListItems.h"
#include "engine/2d/Label.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

// Builds the shop's menu and banner items, puts them through simulated touches and fills them with
// display data. Members are reached by their layout names, both to find where a touch should land
// and to read whether a node is visible. The click test needs the item in the scene, while the
// display test reads the nodes without adding the item to it.
class ShopTopListItemsTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    }
    // A member that is not found counts as not shown, the same as a hidden one.
    bool shown(PartsBase* item, const char* member) {
        engine::Node* node = item->getObject(member);
        return node && node->isVisible();
    }
    // A node's position is given in its parent's space, so the parent does the conversion to world
    // space. The member must exist, since the pointer is used unchecked.
    engine::Vec2 centre(PartsBase* item, const char* member) {
        engine::Node* node = item->getObject(member);
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    // Goes up after each simulated touch, so no two touches of a test share an id.
    int touchId = 1;
};

TEST_F(ShopTopListItemsTest, AClickCountsOnlyWhenTheTouchStaysWithinSixPoints) {
    // The limit is inclusive: a move of exactly 6 still clicks, 6.5 does not. The negative rows
    // show that direction does not matter.
    const struct {
        float dx, dy;
        int clicks;
    } cases[] = {{0, 0, 1}, {6, 0, 1}, {0, -6, 1}, {6.5f, 0, 0}, {0, 7, 0}, {-10, 10, 0}};
    for (bool banner : {false, true}) {
        // The cast gives both branches a common type, since pointers to two different item classes
        // do not convert to each other.
        ShopTopListItem* item = banner ? static_cast<ShopTopListItem*>(ShopTopBannerItem::createNode())
                                       : ShopTopMenuButtonItem::createNode();
        ASSERT_NE(item, nullptr);
        item->setPosition(engine::Vec2(160, 240));
        scene->addChild(item);
        frames(1);
        int clicks = 0;
        // The callback holds a reference to this pass's counter, so the item is taken off the
        // scene before the counter goes out of scope.
        item->setCallbackOnClick([&clicks] { ++clicks; });
        const engine::Vec2 at = centre(item, banner ? "_bannerBtn" : "_menuBtn");
        for (const auto& c : cases) {
            clicks = 0;
            engine::input::touchBegan(touchId, at.x, at.y);
            engine::input::touchMoved(touchId, at.x + c.dx, at.y + c.dy);
            engine::input::touchEnded(touchId, at.x + c.dx, at.y + c.dy);
            ++touchId;
            frames(1);
            EXPECT_EQ(clicks, c.clicks) << banner << " moved " << c.dx << "," << c.dy;
        }
        item->removeFromParent();
    }
}

TEST_F(ShopTopListItemsTest, TheMenuItemShowsItsTitleAndItsBeginnerTimeOnlyForABeginnerItem) {
    // The time needs both a beginner item and a text: the second row has only the text, the third
    // only the flag. The last row shows that hiding the sale icon leaves the time alone.
    const struct {
        bool isBeginner;
        const char* remain;
        bool hideSale;
        bool timeShown;
    } cases[] = {
        {true, "3 h", false, true},
        {false, "3 h", false, false},
        {true, "", false, false},
        {true, "3 h", true, true},
    };
    for (const auto& c : cases) {
        ShopTopMenuButtonItem* item = ShopTopMenuButtonItem::createNode();
        ASSERT_NE(item, nullptr);
        ShopTopButtonItemInfo info;
        info.title = "Coins";
        info.saleIconImagePath = "images/ui/sale_icon.png";
        info.remainTimeText = c.remain;
        info.isBeginner = c.isBeginner;
        info.hideSaleIcon = c.hideSale;
        item->dispButtonItem(info);
        auto* title = dynamic_cast<engine::Label*>(item->getObject("_menuTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), "Coins");
        EXPECT_FALSE(shown(item, "_menuIcon")) << "no icon path hides the icon";
        EXPECT_EQ(shown(item, "_remainBeginnerTime"), c.timeShown);
        // Only the hidden state is checked; the other rows make no claim about the sale icon.
        if (c.hideSale) {
            EXPECT_FALSE(shown(item, "_saleIcon"));
        }
    }
    ShopTopBannerItem* banner = ShopTopBannerItem::createNode();
    ASSERT_NE(banner, nullptr);
    banner->dispButtonItem(MBanner());
    EXPECT_FALSE(shown(banner, "_bannerImg")) << "a banner without image hides it";
}

} // namespace

// The pack-bought popup from the app's layouts: its reward rows stacked from the centre with
// the top and bottom groups moved apart by half the list, and an OK handed to its opener once.
#include "Classes/pelmora/parts/shop/ShopCoinPackBuyPopup.h"

#include <string>

#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

// Loads the real popup layout for each test, fills it through setDispData and checks the resulting
// node positions and the OK callback. SetUp points the file search at the resources directory
// before any popup is made, since createFromFile reads its layout from there. The reward and pack
// helpers build the smallest input setDispData accepts here, and each test adds its popup to the
// fixture's scene before filling it.
class ShopCoinPackBuyPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // This replaces the whole search path list, so it has to follow the base SetUp. Without
        // PELMORA_SOURCE_DIR the tests must run from the directory that holds resources.
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    }
    static engine::Value reward(int o, int i, int c) {
        engine::ValueMap m;
        m["o"] = engine::Value(o);
        m["i"] = engine::Value(i);
        m["c"] = engine::Value(c);
        return engine::Value(m);
    }
    static MPack pack(int type) {
        MPack p;
        p.packId = 1;
        p.packType = type;
        return p;
    }
};

TEST_F(ShopCoinPackBuyPopupTest, RewardRowsStackFromTheCentreAndMoveTheGroupsApart) {
    struct Case {
        const char* what;
        int packType;
        int rewards;
        int rows; // reward rows plus a mission-pass row
    };
    // Type 3 adds one row of its own, so two rewards give three rows, and no rewards still give
    // one.
    const Case cases[] = {{"no reward", 1, 0, 0},
                          {"three rewards", 1, 3, 3},
                          {"a mission pass without rewards", 3, 0, 1},
                          {"a mission pass with two rewards", 3, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShopCoinPackBuyPopup* popup = ShopCoinPackBuyPopup::createFromFile();
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        engine::ValueVector rewards;
        for (int k = 0; k < c.rewards; ++k)
            rewards.push_back(reward(2, 10 + k, 12));
        popup->setDispData(pack(c.packType), 100, rewards);
        engine::Node* center = popup->getObject("_nodeCenter");
        ASSERT_NE(center, nullptr);
        ASSERT_EQ(static_cast<int>(center->getChildren().size()), c.rows);
        // Sums the row heights while checking them: three rows of 40 would sit at 0, -40 and -80
        // and end with height 120, putting top and centre at 60 and bottom at -60.
        float height = 0;
        for (engine::Node* row : center->getChildren()) {
            EXPECT_FLOAT_EQ(row->getPositionY(), -height) << "each row below the one before";
            height += row->getContentSize().height;
        }
        EXPECT_FLOAT_EQ(popup->getObject("_nodeTop")->getPositionY(), height / 2);
        EXPECT_FLOAT_EQ(center->getPositionY(), height / 2);
        EXPECT_FLOAT_EQ(popup->getObject("_nodeBottom")->getPositionY(), -height / 2);
        popup->removeFromParent();
    }
}

TEST_F(ShopCoinPackBuyPopupTest, EveryOkPressReachesTheOpener) {
    ShopCoinPackBuyPopup* popup = ShopCoinPackBuyPopup::createFromFile();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    popup->setDispData(pack(1), 100, {});
    int moves = 0;
    popup->setCallbackOnOkButton([&] {
        ++moves;
        popup->close();
    });
    popup->open();
    frames(20);
    // No frame runs between the two presses, so the second arrives before the close begun by the
    // first can advance.
    popup->invokeClickOkButton();
    popup->invokeClickOkButton(); // a second finger, or the back key, while it closes
    EXPECT_EQ(moves, 2) << "the popup has no guard of its own; its openers take the OK once";
}

} // namespace

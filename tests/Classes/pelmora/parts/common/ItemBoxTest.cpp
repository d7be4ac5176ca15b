/*
 * Loads an item box from a test layout, gives it a kind and an id, and reads back the scales,
 * visibilities and images of its sprites. For memory pieces the scale also depends on a row in the
 * shared piece table, so the test fills that table first and the fixture empties it afterwards.
 */
#include "Classes/pelmora/parts/common/ItemBox.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "engine/2d/Sprite.h"
#include "engine/scene/SceneDump.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

class ItemBoxTest : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        // The layout names its root class "ItemBox"; without this loader the casts of the loaded
        // node below could not succeed.
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("ItemBox",
                                                                     BaseNodeLoader<ItemBox>::loader());
    }
    void TearDown() override {
        // The table is a singleton, so rows left here would be seen by the tests that follow.
        MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        PartsFixture::TearDown();
    }
};

TEST_F(ItemBoxTest, ScalesThePictureByItsKind) {
    // Piece 501 gets assign type 1, the kind a deck takes, and 502 gets type 2; 999 is left
    // without a row on purpose.
    for (auto [id, assign] : {std::pair<long, int>{501, 1}, {502, 2}}) {
        MMemoryPiece row;
        row.memoryPieceId = id;
        row.deckAssignType = assign;
        MMemoryPieceDao::updateEntity(row);
    }
    struct Case {
        GameObjectType type;
        long id;
        float scale;
        bool styleLabel;
    };
    const Case cases[] = {
        {GameObjectType::Card, 1001, 0.8f, false},        {GameObjectType::PrinceStyle, 1001, 0.8f, true},
        {GameObjectType::MemoryPiece, 502, 0.9f, false},  // material
        {GameObjectType::MemoryPiece, 501, 0.84f, false}, // one a deck takes
        {GameObjectType::MemoryPiece, 999, 0.9f, false},  // no row: not a deck piece
        {GameObjectType::Item, 7, 1.0f, false},           // keeps its scale
    };
    for (const Case& c : cases) {
        // A fresh box for each case, so that the 1.0 expected for the item comes from the layout
        // and not from a scale set by the case before.
        auto* box = dynamic_cast<ItemBox*>(PartsBase::loadUI("ccbi/parts/common/TestItemBox"));
        ASSERT_NE(box, nullptr);
        scene->addChild(box);
        box->setDispData(c.type, c.id, true, false);
        EXPECT_FLOAT_EQ(box->getNodeScaleX("_itemSprite"), c.scale)
            << static_cast<int>(c.type) << " " << c.id;
        EXPECT_FLOAT_EQ(box->getNodeScaleY("_itemSprite"), c.scale);
        EXPECT_EQ(box->getNodeVisible("_styleLabelSprite"), c.styleLabel);
        EXPECT_TRUE(box->getNodeVisible("_frameSprite"));
        EXPECT_FALSE(box->getNodeVisible("_boxSprite"));
        box->removeFromParent();
    }

    auto* box = dynamic_cast<ItemBox*>(PartsBase::loadUI("ccbi/parts/common/TestItemBox"));
    ASSERT_NE(box, nullptr);
    scene->addChild(box);
    // With the two flags the other way round, the frame and the box sprite swap their visibility.
    box->setDispData(GameObjectType::Item, 7, false, true);
    EXPECT_FALSE(box->getNodeVisible("_frameSprite"));
    EXPECT_TRUE(box->getNodeVisible("_boxSprite"));
    const std::string dump = engine::dumpSceneText(box);
    EXPECT_NE(dump.find("image=images/ui/fra_00012.png"), std::string::npos) << dump;
    EXPECT_NE(dump.find("image=images/ui/tab_00154.png"), std::string::npos) << dump;
    box->setKirakiraParticle(false);
    EXPECT_FALSE(box->getNodeVisible("_kirakiraPatticle"));
    // The scale is given per axis; two different values would reveal one factor used for both.
    box->setFrameImage("images/ui/test_8x4.png", engine::Vec2(1.5f, 0.5f));
    EXPECT_FLOAT_EQ(box->getNodeScaleX("_frameSprite"), 1.5f);
    EXPECT_FLOAT_EQ(box->getNodeScaleY("_frameSprite"), 0.5f);
}

/*
 * Tests texture purging against a snapshot, a children-first walk over a node tree, and the scale
 * and backdrop looked up for card pictures. The purge compares the textures it is given with a
 * snapshot stored earlier, so the snapshot has to be taken between the textures to keep and those
 * to drop. The picture lookups read rows from the DAOs, which the tests fill by hand. Snapshot and
 * rows are static state that outlives a test and must be cleared, or the next test starts with
 * them.
 */
#include <string>
#include <vector>

#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/card/MCardViewOptionDao.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "tests/support/EngineFixture.h"

namespace {

class PurgeTest : public EngineFixture {
protected:
    // The base teardown comes last, so the snapshot and the config rows are let go before the
    // engine fixture is taken down.
    void TearDown() override {
        PurgeUtil::clearCachedTextures();
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        EngineFixture::TearDown();
    }
    static void addTexture(const std::string& key) {
        // One pixel of four bytes is enough, since the tests look textures up by key alone.
        unsigned char px[4] = {1, 2, 3, 4};
        engine::Image image;
        image.initWithRawData(px, 1, 1);
        engine::TextureCache::getInstance()->addImage(&image, key);
    }
    static bool cached(const std::string& key) {
        return engine::TextureCache::getInstance()->getTextureForKey(key) != nullptr;
    }
};

TEST_F(PurgeTest, DifferenceRemovesOnlyWhatCameAfterTheSnapshot) {
    addTexture("old");
    PurgeUtil::setCachedTextures(engine::TextureCache::getInstance()->getTextures());
    addTexture("new");
    PurgeUtil::purgeTexturesByDifference(engine::TextureCache::getInstance()->getTextures());
    EXPECT_TRUE(cached("old"));
    EXPECT_FALSE(cached("new"));
    // The purge also uses up the snapshot, so each later purge by difference needs a new one.
    EXPECT_FALSE(PurgeUtil::hasCachedTextures());
    // With no snapshot everything given goes.
    PurgeUtil::purgeTexturesByDifference(engine::TextureCache::getInstance()->getTextures());
    EXPECT_FALSE(cached("old"));
}

TEST_F(PurgeTest, PostOrderWalkAndImageScale) {
    engine::Node* root = engine::Node::create();
    engine::Node* a = engine::Node::create();
    engine::Node* b = engine::Node::create();
    engine::Node* c = engine::Node::create();
    root->setName("root");
    a->setName("A");
    b->setName("B");
    c->setName("C");
    root->addChild(a);
    root->addChild(b);
    a->addChild(c);
    std::vector<std::string> order;
    NodeUtility::recursiveFunction(root, [&](engine::Node* n) { order.push_back(n->getName()); });
    // C is a child of A and comes before it; B follows as the next sibling, and the root is last.
    EXPECT_EQ(order, (std::vector<std::string>{"C", "A", "B", "root"}));
    // With a null root the callback is not run; if it were, it would empty the list of four names.
    NodeUtility::recursiveFunction(nullptr, [&](engine::Node*) { order.clear(); });
    EXPECT_EQ(order.size(), 4u);

    // There is no config row yet, so the scale passes through unchanged.
    EXPECT_FLOAT_EQ(PrinceImageUtil::getImageScaleFromFractionToDecimal(1.0f, 3), 1.0f);
    MAppConfig row;
    row.name = "prince_image_scale_fraction";
    row.val = "4";
    MAppConfigDao::updateEntity(row);
    // The row's value is the denominator: 1.0 * 3 / 4 = 0.75. A numerator of 0 means no resizing
    // and gives 1.0, not a scale of zero.
    EXPECT_FLOAT_EQ(PrinceImageUtil::getImageScaleFromFractionToDecimal(1.0f, 3), 0.75f);
    EXPECT_FLOAT_EQ(PrinceImageUtil::getImageScaleFromFractionToDecimal(1.0f, 0), 1.0f);
}

// A card's picture options by situation: none gives the scale unchanged and no backdrop.
TEST_F(PurgeTest, PictureOptionsOfACardInASituation) {
    MAppConfig row;
    row.name = "prince_image_scale_fraction";
    row.val = "100";
    MAppConfigDao::updateEntity(row);
    MCardViewOption option;
    option.cardId = 7;
    option.situation = static_cast<CardViewSituationType>(1102);
    option.resizeScale = 90;
    option.blackBackgroundFlg = 1;
    MCardViewOptionDao::updateEntity(option);
    // With the denominator 100, a resizeScale of 90 gives 0.9. The other two rows each miss in one
    // part, the situation or the card, so both have to match for an option to apply.
    struct Case {
        std::int64_t cardId;
        int situation;
        float scale;
        int black;
    } cases[] = {{7, 1102, 0.9f, 1}, {7, 1103, 1.0f, 0}, {8, 1102, 1.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        EXPECT_FLOAT_EQ(PrinceImageUtil::getImageScale(c.cardId, CardViewSituationType(c.situation), 1.0f),
                        c.scale);
        EXPECT_EQ(PrinceImageUtil::getBlackBackgroundFlg(c.cardId, CardViewSituationType(c.situation)),
                  c.black);
    }
    // TearDown does not reset this DAO, so the row is removed here. The checks above are EXPECTs,
    // so this line runs even when one of them fails.
    MCardViewOptionDao::getInstance()->resetEntities(nullptr, false, false);
}

} // namespace

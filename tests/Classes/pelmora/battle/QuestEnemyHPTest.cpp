// The enemy HP gauge: the bar jumps to the new value and the back bar follows it after a
// pause; the value also arrives as an observer event, 0 included.
#include "Classes/pelmora/battle/QuestEnemyHP.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/2d/Sprite.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// The event that sets the gauge's value.
constexpr int kEventSetValue = 65548;

constexpr const char* kPictures[] = {
    "pelmora/images/quest/enemyHP_base.png", "pelmora/images/quest/raidBossHP_base.png",
    "pelmora/images/quest/enemyHP_back.png", "pelmora/images/quest/enemyHP_RE.png",
    "pelmora/images/quest/enemyHP_BL.png",   "pelmora/images/quest/enemyHP_GR.png",
    "pelmora/images/quest/enemyHP_YE.png",   "pelmora/images/quest/enemyHP_PU.png",
};

class QuestEnemyHPTest : public EngineFixture {
protected:
    // Puts the gauge's pictures into the cache under the paths it asks for, so the tests need no
    // image files. A known width of 100 makes the expected scales and positions easy to work out.
    void SetUp() override {
        EngineFixture::SetUp();
        // Pictures 100 x 8 under the gauge's own names, straight into the cache.
        std::vector<unsigned char> rgba(100 * 8 * 4, 255);
        // White pixels of four bytes each: 100 x 8 x 4 = 3200 bytes. One image serves for every
        // name, as the tests compare textures by key and not by what they show.
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(rgba.data(), 100, 8));
        for (const char* name : kPictures)
            ASSERT_NE(engine::TextureCache::getInstance()->addImage(&image, name), nullptr);
    }
    // Sets the maximum before any value is given, since a value is limited by it and the bar's
    // scale is its share of it.
    QuestEnemyHP* gauge(int attribute = 1, bool wide = false, int max = 100) {
        QuestEnemyHP* g = QuestEnemyHP::create(attribute, wide);
        EXPECT_NE(g, nullptr);
        g->setMaxValue(max);
        scene->addChild(g);
        return g;
    }
    // Turns seconds into whole frames. Adding 0.5 rounds to the nearest, as a quotient of 35.999
    // would otherwise be cut to 35 frames: at 1/30 s a frame, 1.2 s gives 36.
    void seconds(float s) {
        const double interval = engine::Director::getInstance()->getAnimationInterval();
        frames(static_cast<int>(s / interval + 0.5));
    }
};

TEST_F(QuestEnemyHPTest, TheBarJumpsAndTheBackBarFollowsAfterAPause) {
    // bar is the expected scale for the new value and backStart the one for the old. Values count
    // as shares of 100, doubled on the wide gauge: 30 gives 0.3, or 0.6 when wide. 150 is cut to
    // the maximum and gives 1.0.
    struct Case {
        const char* name;
        bool wide;
        int from, to;
        float bar, backStart;
    };
    const Case cases[] = {
        {"damage", false, 80, 30, 0.3f, 0.8f},
        {"healing", false, 30, 80, 0.8f, 0.3f},
        {"above the maximum", false, 50, 150, 1.0f, 0.5f},
        {"wide", true, 80, 30, 0.6f, 1.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestEnemyHP* g = gauge(1, c.wide);
        g->setValue(c.from);
        // Lets the move to the first value finish, so that the back bar rests at the old value
        // before the change under test.
        seconds(1.5f);
        g->setValue(c.to);
        EXPECT_EQ(g->getValue(), std::min(c.to, 100));
        EXPECT_FLOAT_EQ(testsupport::TestAccess::barOf(*g)->getScaleX(), c.bar);
        EXPECT_FLOAT_EQ(testsupport::TestAccess::backOf(*g)->getScaleX(), c.backStart);
        seconds(0.15f);
        EXPECT_FLOAT_EQ(testsupport::TestAccess::backOf(*g)->getScaleX(), c.backStart); // still the pause
        // 1.35 s after the change the back bar must have reached the front bar.
        seconds(1.2f);
        EXPECT_NEAR(testsupport::TestAccess::backOf(*g)->getScaleX(), c.bar, 1e-4);
        // The same value again starts nothing.
        testsupport::TestAccess::backOf(*g)->setScaleX(0.123f);
        // 0.123 is a scale that no case produces, so a restarted move would show. For the case of
        // 150 the gauge already holds 100, which makes 100 the same value.
        g->setValue(c.to > 100 ? 100 : c.to);
        seconds(0.5f);
        EXPECT_FLOAT_EQ(testsupport::TestAccess::backOf(*g)->getScaleX(), 0.123f);
        g->removeFromParent();
    }
}

TEST_F(QuestEnemyHPTest, TheSetValueEventCarriesTheValueZeroIncluded) {
    QuestEnemyHP* g = gauge();
    // Packs the number into the pointer argument itself, as the event carries no address: 40
    // travels as the pointer value 40. It must never be dereferenced.
    auto send = [g](int eventId, int value) {
        g->update(nullptr, eventId, reinterpret_cast<void*>(static_cast<std::intptr_t>(value)));
    };
    send(kEventSetValue, 40);
    EXPECT_EQ(g->getValue(), 40);
    send(kEventSetValue + 1, 70); // another event: ignored
    EXPECT_EQ(g->getValue(), 40);
    send(kEventSetValue, 0); // arrives as a null pointer
    EXPECT_EQ(g->getValue(), 0);
    EXPECT_FLOAT_EQ(testsupport::TestAccess::barOf(*g)->getScaleX(), 0.0f);
}

TEST_F(QuestEnemyHPTest, PicturesByAttributeAndWidth) {
    // Attribute 9 is none of the five with a picture of their own and falls back to the BL bar.
    // Width changes the base picture, not the bar.
    struct Case {
        int attribute;
        bool wide;
        const char* bar;
        const char* base;
    };
    const Case cases[] = {
        {1, false, "enemyHP_RE.png", "enemyHP_base.png"},   {2, false, "enemyHP_BL.png", "enemyHP_base.png"},
        {3, false, "enemyHP_GR.png", "enemyHP_base.png"},   {4, false, "enemyHP_YE.png", "enemyHP_base.png"},
        {5, false, "enemyHP_PU.png", "enemyHP_base.png"},   {9, false, "enemyHP_BL.png", "enemyHP_base.png"},
        {1, true, "enemyHP_RE.png", "raidBossHP_base.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        QuestEnemyHP* g = gauge(c.attribute, c.wide);
        engine::TextureCache* cache = engine::TextureCache::getInstance();
        // The cache hands out one texture per key, so comparing pointers tells which picture the
        // bar uses although the pixels are the same everywhere.
        EXPECT_EQ(testsupport::TestAccess::barOf(*g)->getTexture(),
                  cache->getTextureForKey(std::string("pelmora/images/quest/") + c.bar));
        const engine::Sprite* base = nullptr; // the child under both bars
        for (engine::Node* child : g->getChildren())
            if (child->getLocalZOrder() == 0) base = dynamic_cast<engine::Sprite*>(child);
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->getTexture(), cache->getTextureForKey(std::string("pelmora/images/quest/") + c.base));
        // The base gives the gauge its box: 100 wide (the raid-boss base is the same picture here).
        EXPECT_FLOAT_EQ(g->getBoundingBox().size.width, 100);
        // The bars start half the drawn width left of the centre, less half a point: -50 - 0.5 =
        // -50.5, and -100.5 for the wide gauge, whose bars are scaled by 2.
        EXPECT_FLOAT_EQ(testsupport::TestAccess::barOf(*g)->getPositionX(),
                        -(c.wide ? 2.f : 1.f) * 50 - 0.5f);
        EXPECT_FLOAT_EQ(testsupport::TestAccess::backOf(*g)->getPositionX(),
                        testsupport::TestAccess::barOf(*g)->getPositionX());
        g->removeFromParent();
    }
}

} // namespace

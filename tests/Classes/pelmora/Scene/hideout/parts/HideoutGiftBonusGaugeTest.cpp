// The bonus gauge: the share of a bonus in permyriad (empty without a denominator, capped when
// several bonuses are due, no overflow on large counts), and the bar cut from the right.
#include "Classes/pelmora/Scene/hideout/parts/HideoutGiftBonusGauge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>

#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"

namespace {

// Checks the share calculation by itself, without the engine, and then the bar of a gauge loaded
// from its layout. Both work in permyriad, where 10000 is a full bar, and both must stay within 0
// and 10000 whatever they are given.
TEST(HideoutGiftBonusGaugeShareTest, PermyriadOfTheBonus) {
    struct Case {
        int n, d, expected;
    };
    // 3 of 5 gives 3 * 10000 / 5 = 6000, and 1 of 3 drops its fraction to 3333. 12 of 5 would be
    // 24000 and is capped. The largest int times 10000 does not fit in an int, so the product
    // needs a wider type.
    for (const Case& c :
         {Case{0, 5, 0}, Case{3, 5, 6000}, Case{1, 3, 3333}, Case{5, 5, 10000}, Case{12, 5, 10000},
          Case{4, 0, 0}, Case{4, -2, 0}, Case{-3, 5, 0}, Case{std::numeric_limits<int>::max(), 7, 10000}}) {
        EXPECT_EQ(HideoutGiftBonusGauge::bonusPermyriad(c.n, c.d), c.expected) << c.n << "/" << c.d;
    }
}

class HideoutGiftBonusGaugeTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
};

TEST_F(HideoutGiftBonusGaugeTest, TheBarIsCutWithinItsFullWidth) {
    engine::RefPtr<HideoutGiftBonusGauge> gauge(HideoutGiftBonusGauge::createFromCcb());
    ASSERT_NE(gauge.get(), nullptr);
    const float full = gauge->getFullWidth();
    ASSERT_GT(full, 0.0f);
    auto* bar = dynamic_cast<engine::Sprite*>(gauge->getObject("_progressBar"));
    ASSERT_NE(bar, nullptr);
    const float height = bar->getContentSize().height;
    EXPECT_FALSE(gauge->getObject("_maximumNode")->isVisible());
    struct Case {
        int value;
        float share;
    };
    // One gauge takes these values in turn, so 10000 after 2500 also shows that a cut starts from
    // the full width and not from the bar's present one.
    for (const Case& c :
         {Case{2500, 0.25f}, Case{10000, 1.0f}, Case{0, 0.0f}, Case{-40, 0.0f}, Case{25000, 1.0f}}) {
        gauge->setPermyriad(c.value);
        EXPECT_FLOAT_EQ(bar->getTextureRect().size.width, full * c.share) << c.value;
        EXPECT_FLOAT_EQ(bar->getTextureRect().size.height, height) << c.value;
        // An origin that stays at 0 keeps the picture's left edge in place while the width
        // shrinks.
        EXPECT_FLOAT_EQ(bar->getTextureRect().origin.x, 0.0f) << c.value;
    }
    gauge->setIsMaximum(true);
    EXPECT_TRUE(gauge->getObject("_maximumNode")->isVisible());
}

} // namespace

// The dearness gauge: progress inside a level in permyriad, full when two levels need the
// same total, and bars cut from the right within 0 and the full width.
#include "Classes/pelmora/Scene/hideout/parts/HideoutGauge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"

namespace {

TEST(HideoutGaugeProgressTest, PermyriadInsideTheLevel) {
    struct Case {
        long long points, base, next;
        int expected;
    };
    for (const Case& c : {Case{50, 0, 100, 5000}, Case{0, 0, 100, 0}, Case{100, 0, 100, 10000},
                          Case{150, 100, 300, 2500}, Case{299, 100, 300, 9950},
                          // Two levels of equal total (and a broken table below the base).
                          Case{100, 100, 100, 10000}, Case{120, 100, 90, 0},
                          // Points outside the level stay on the bar.
                          Case{-5, 0, 100, 0}, Case{1LL << 40, 0, 100, 10000},
                          // Differences past 2^24 are single precision: 16777216 / 33554436.
                          Case{16777217, 0, 33554435, 4999}}) {
        EXPECT_EQ(HideoutGauge::progressPermyriad(c.points, c.base, c.next), c.expected)
            << c.points << " in " << c.base << ".." << c.next;
    }
}

class HideoutGaugeTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
};

TEST_F(HideoutGaugeTest, BarsAreCutWithinTheirFullWidth) {
    engine::RefPtr<HideoutGauge> gauge(HideoutGauge::createFromCcb());
    ASSERT_NE(gauge.get(), nullptr);
    const float full = gauge->getFullWidth();
    ASSERT_GT(full, 0.0f);
    auto* before = dynamic_cast<engine::Sprite*>(gauge->getObject("_beforeProgressBar"));
    auto* after = dynamic_cast<engine::Sprite*>(gauge->getObject("_afterProgressBar"));
    gauge->setPermyriadBefore(-5);
    gauge->setPermyriadAfter(12000);
    EXPECT_FLOAT_EQ(before->getTextureRect().size.width, 0.0f);
    EXPECT_FLOAT_EQ(after->getTextureRect().size.width, full);
    gauge->setPermyriadBefore(2500);
    EXPECT_FLOAT_EQ(before->getTextureRect().size.width, full * 0.25f);
    EXPECT_FALSE(gauge->getObject("_maximumNode")->isVisible());
    gauge->setIsMaximum(true);
    EXPECT_TRUE(gauge->getObject("_maximumNode")->isVisible());
    EXPECT_FALSE(gauge->getObject("_normalNode")->isVisible());
}

} // namespace

// The jewel need indicator from its layout: held and cost with commas, the held count in the
// attention colour when one item is out of reach, a jewel outside its dates read as the empty
// row, and the icon reporting the indicator on release inside only.
#include "Classes/pelmora/parts/jewelExchange/JewelNecessary.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/scoremode/ScoreModePartsFixture.h"

namespace {

constexpr const char* kLayout = "ccbi/parts/jewelExchange/JewelNecessary.ccbi";
constexpr long long kJewel = 60001;

// These tests share static helpers that put rows straight into the two DAOs. Each test stores the
// jewel or the held count it depends on before handing the part its data, because the part shows
// what the rows held at that moment.
class JewelNecessaryTest : public scoremodetest::PartsTest {
protected:
    // The DAOs and the clock are singletons that outlive a test, so rows written by hold() and
    // jewel() would otherwise leak into the next one. The base fixture is torn down last.
    void TearDown() override {
        MItemDao::destroyInstance();
        TUserItemDao::destroyInstance();
        TimeSyncLogic::getInstance()->resetForTesting();
        PartsTest::TearDown();
    }
    // Calling this again for the same item replaces the count, which the loop over cases relies
    // on.
    static void hold(long long itemId, int num) {
        TUserItem row;
        row.accountId = scoremodetest::kMe;
        row.itemId = itemId;
        row.num = num;
        TUserItemDao::updateEntity(row);
    }
    static void jewel(const char* from, const char* to) {
        MItem row;
        row.itemId = kJewel;
        row.itemName = "jewel";
        row.validStartDate = from;
        row.validEndDate = to;
        MItemDao::updateEntity(row);
    }
    static JewelExchangeNeed need(std::vector<int> costs) {
        JewelExchangeNeed n;
        n.itemId = kJewel;
        n.seq = 1;
        n.needNums = std::move(costs);
        return n;
    }
    // The label's colour carries an alpha and the attention colour does not, so only red, green
    // and blue are compared.
    static bool attention(JewelNecessary& part) {
        auto* label = dynamic_cast<engine::Label*>(part.getObject("_haveCount"));
        const engine::Color4B c = label->getTextColor();
        const engine::Color3B& a = PartsBaseObj::_color3BAttention;
        return c.r == a.r && c.g == a.g && c.b == a.b;
    }
};

TEST_F(JewelNecessaryTest, HeldAndCostOfOneItemWithTheHeldCountMarkedWhenShort) {
    struct Case {
        int held;
        std::vector<int> costs;
        const char* have;
        const char* cost;
        // The trailing underscore is there because "short" is a keyword.
        bool short_;
    } cases[] = {
        {1234, {50, 100}, "1,234", "/50", false},
        {20, {50}, "20", "/50", true},
        {0, {1}, "0", "/1", true},
        {50, {50}, "50", "/50", false},
    };
    jewel("", "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.have);
        hold(kJewel, c.held);
        JewelNecessary* part = load<JewelNecessary>(kLayout);
        ASSERT_NE(part, nullptr);
        // With costs {50, 100} the indicator shows "/50", the first entry. The held count is
        // marked only when it is below that cost: 20 of 50 is short, 50 of 50 is not.
        part->setDispData(need(c.costs));
        EXPECT_EQ(text(*part, "_haveCount"), c.have);
        EXPECT_EQ(text(*part, "_needCount"), c.cost);
        EXPECT_EQ(attention(*part), c.short_);
        EXPECT_EQ(part->getItemId(), kJewel);
        // One line, centred on the part.
        const float a = part->getObject("_haveCount")->getContentSize().width;
        const float b = part->getObject("_needCount")->getContentSize().width;
        // The pair is as wide as both labels together, so the held count starts half that width
        // left of the origin and the cost follows where it ends. With widths 40 and 30 they stand
        // at -35 and 5.
        EXPECT_FLOAT_EQ(part->getObject("_haveCount")->getPositionX(), -0.5f * (a + b));
        EXPECT_FLOAT_EQ(part->getObject("_needCount")->getPositionX(), -0.5f * (a + b) + a);
    }
}

TEST_F(JewelNecessaryTest, AJewelOutsideItsDatesCountsAsTheEmptyRowButKeepsItsId) {
    jewel("2000-01-01 00:00:00", "2000-12-31 23:59:59");
    // 500 held against a cost of 10 would be plenty, so the "0" and the attention colour below can
    // only come from the dates.
    hold(kJewel, 500);
    JewelNecessary* part = load<JewelNecessary>(kLayout);
    ASSERT_NE(part, nullptr);
    part->setDispData(need({10}));
    EXPECT_EQ(text(*part, "_haveCount"), "0");
    EXPECT_TRUE(attention(*part));
    EXPECT_EQ(part->getItemId(), kJewel);
}

TEST_F(JewelNecessaryTest, TheIconReportsTheIndicatorOnReleaseInsideOnlyAndNotWhenOff) {
    JewelNecessary* part = load<JewelNecessary>(kLayout);
    ASSERT_NE(part, nullptr);
    part->onClickedJewelIcon(nullptr, PartsBase::kTouchUpInside); // no callback: nothing
    std::vector<JewelNecessary*> reported;
    // The lambda collects by reference, so the vector has to outlive every click made on the part
    // in this test.
    part->setCallbackOnJewelIcon([&](JewelNecessary* p) { reported.push_back(p); });
    part->onClickedJewelIcon(nullptr, PartsBase::kTouchUpOutside);
    EXPECT_TRUE(reported.empty());
    part->onClickedJewelIcon(nullptr, PartsBase::kTouchUpInside);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], part);
    part->setEnable(false);
    EXPECT_FALSE(dynamic_cast<engine::ControlButton*>(part->getObject("_imgIcon"))->isEnabled());
}

} // namespace

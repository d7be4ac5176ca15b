// The spending alert comes when a price reaches the next multiple of the threshold.
#include <gtest/gtest.h>

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/logic/PaymentLimitLogic.h"

namespace {

TEST(PaymentLimitLogicTest, CrossingTheNextBoundary) {
    EXPECT_FALSE(PaymentLimitLogic::isAboveThreshold(9500, 600)); // no threshold set
    const struct {
        const char* threshold;
        int spent, price;
        bool above;
    } cases[] = {
        {"10000", 9500, 600, true},
        {"10000", 10000, 600, false},
        {"10000", 12000, 8000, true},
        {"5000", 4999, 1, true},
        {"5000", 5000, 4999, false},
        {"5000", 5000, 5000, true},
        {"0", 9500, 600, false},
        {"-5", 9500, 600, false},
        {"1000", 2147483000, 2000, true}, // the sum passes the int range: no wrap
        {"500", -1, 1, false},            // a negative month: the quotient truncates, the next step is 500
        {"500", -1, 0, false},
        {"500", -500, 500, true},
        {"500", -502, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.threshold << " " << c.spent << "+" << c.price);
        MAppConfig row;
        row.name = "payment_limit_alert_threshold";
        row.val = c.threshold;
        MAppConfigDao::updateEntity(row);
        EXPECT_EQ(PaymentLimitLogic::isAboveThreshold(c.spent, c.price), c.above);
    }
    MAppConfigDao::destroyInstance();
}

} // namespace

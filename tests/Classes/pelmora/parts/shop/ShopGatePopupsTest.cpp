// The birth registration's input rules: the year 1900 to this year, the month 1 to 12 and, in
// this year, only a month already over (the birth month counts as not yet passed); what it
// stores, and the confirmation's padding.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/parts/shop/ShopGatePopups.h"

namespace {

TEST(ShopGatePopupsTest, TheRegistrationTakesOnlyABirthMonthAlreadyOver) {
    const long long now = DateUtil::timeValueOf("2026-05-15 12:00:00");
    const struct {
        const char* year;
        const char* month;
        bool valid;
    } cases[] = {
        {"1899", "5", false}, {"1900", "1", true},  {"2027", "1", false},  {"2026", "5", false},
        {"2026", "4", true},  {"2025", "12", true}, {"2008", "0", false},  {"2008", "13", false},
        {"", "5", false},     {"2008", "", false},  {" 2008", "05", true}, {"abc", "5", false},
    };
    for (const auto& c : cases) {
        auto* popup = ShopBirthYearMonthRegisterPopup::create();
        EXPECT_EQ(popup->isValidateInputText(c.year, c.month, now), c.valid) << c.year << "/" << c.month;
        if (!c.valid) {
            EXPECT_TRUE(popup->getInputBirth().empty()) << "nothing stored";
        }
    }
    auto* popup = ShopBirthYearMonthRegisterPopup::create();
    ASSERT_TRUE(popup->isValidateInputText("2008", "5", now));
    EXPECT_EQ(popup->getInputBirth(), "200805");
    EXPECT_EQ(popup->getYear(), 2008);
    EXPECT_EQ(popup->getMonth(), 5);
    EXPECT_FALSE(popup->isValidateInputText("2026", "7", now));
    EXPECT_EQ(popup->getInputBirth(), "200805") << "a refusal keeps the earlier input";
}

} // namespace

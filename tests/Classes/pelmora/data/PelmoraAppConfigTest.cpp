/*
 * Checks how settings stored as text rows are read as a bool, an int, a 64-bit number or a string.
 * Each test that reads values empties the shared MAppConfigDao table, writes rows by name with
 * setRow, and reads them back through a PelmoraAppConfig key. The default passed to a read answers
 * when the row is missing. The last test needs no rows, as it checks only the names behind the
 * keys.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"

namespace {

// A second call with the same name replaces the value, which the tests below rely on when they
// rewrite one setting.
void setRow(const std::string& name, const std::string& val) {
    MAppConfig r;
    r.name = name;
    r.val = val;
    MAppConfigDao::updateEntity(r);
}

struct BoolCase {
    const char* val; // null: no row
    bool expected;
};

TEST(PelmoraAppConfig, TypedReads) {
    MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
    // Only the exact texts "false" and "0" turn the setting off; "False" and "no" read as true.
    // The default is true as well, so a missing row gives true.
    const BoolCase bools[] = {{nullptr, true}, {"false", false}, {"0", false},
                              {"False", true}, {"no", true},     {"", true}};
    for (const auto& c : bools) {
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        if (c.val) setRow("qoro_del_master_option", c.val);
        EXPECT_EQ(PelmoraAppConfig::getAsBool(APP_CONFIG_QORO_DEL_MASTER_OPTION, true), c.expected)
            << (c.val ? c.val : "(no row)");
    }

    setRow("resource_log_max_size", "12ab");
    EXPECT_EQ(PelmoraAppConfig::getAsInt(APP_CONFIG_RESOURCE_LOG_MAX_SIZE, 7), 12);
    // An empty value is where the two number reads part: getAsInt gives 0, while getAsInt64 gives
    // the default, 7.
    setRow("resource_log_max_size", "");
    EXPECT_EQ(PelmoraAppConfig::getAsInt(APP_CONFIG_RESOURCE_LOG_MAX_SIZE, 7), 0);
    EXPECT_EQ(PelmoraAppConfig::getAsInt64(APP_CONFIG_RESOURCE_LOG_MAX_SIZE, 7), 7);
    setRow("resource_log_max_size", " -9000000000");
    EXPECT_EQ(PelmoraAppConfig::getAsInt64(APP_CONFIG_RESOURCE_LOG_MAX_SIZE, 7), -9000000000LL);
    EXPECT_EQ(PelmoraAppConfig::getAsInt(APP_CONFIG_CLIENT_AUTO_RETRY, -3), -3);
    EXPECT_EQ(PelmoraAppConfig::getAsString(APP_CONFIG_DO_NOT_RETRY_API, "x y"), "x y");
    setRow("do_not_retry_api", "quest/play/start");
    EXPECT_EQ(PelmoraAppConfig::getAsString(APP_CONFIG_DO_NOT_RETRY_API, ""), "quest/play/start");
    MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
}

// The deck screens make a page, a dot or a view per deck: the master's count is bounded.
TEST(PelmoraAppConfig, TheDeckCountIsBounded) {
    // Results stay within 0 and 100. 99999999999 does not fit in 32 bits and still gives 100, not
    // a wrapped number.
    const struct {
        const char* val; // null: no row
        int expected;
    } cases[] = {{nullptr, 0}, {"10", 10},          {"-3", 0},
                 {"100", 100}, {"2000000000", 100}, {"99999999999", 100}};
    for (const auto& c : cases) {
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        if (c.val) setRow("card_deck_max_decks_count", c.val);
        EXPECT_EQ(PelmoraAppConfig::getMaxDeckCount(), c.expected) << (c.val ? c.val : "no row");
    }
    MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
}

TEST(PelmoraAppConfig, KeyNames) {
    EXPECT_EQ(PelmoraAppConfig::getConfigKeyString(static_cast<PelmoraAppConfigKey>(0)),
              "get_coin_from_friend_support");
    EXPECT_EQ(PelmoraAppConfig::getConfigKeyString(static_cast<PelmoraAppConfigKey>(179)),
              "world3_quest_group_open_date");
    EXPECT_EQ(PelmoraAppConfig::getConfigKeyString(static_cast<PelmoraAppConfigKey>(152)),
              "qoro_del_master_option");
    // The numbering has a gap at 39 and 40, and 179 is the last key, so 180 and -1 fall outside.
    for (int bad : {39, 40, 180, -1}) {
        try {
            PelmoraAppConfig::getConfigKeyString(static_cast<PelmoraAppConfigKey>(bad));
            ADD_FAILURE() << bad;
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), "PelmoraAppConfig: unknown key = " + std::to_string(bad));
        }
    }
}

} // namespace

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"

namespace {

// The zone of the process for one test, given back afterwards.
class DateColumnTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("TZ");
        _had = old != nullptr;
        _saved = old ? old : "";
        PelmoraGameDataRegistrar::getInstance()->registAll();
    }
    void TearDown() override {
        if (_had)
            setenv("TZ", _saved.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        MasterDataManager::getInstance()->clearTableData();
    }
    static void zone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }

private:
    bool _had = false;
    std::string _saved;
};

// Row i's start date; a few hundred distinct texts, each of them on several rows.
std::string startOf(int i) {
    char text[32];
    std::snprintf(text, sizeof text, "20%02d-%02d-%02d %02d:%02d:%02d", 20 + i % 17, i % 12 + 1, i % 28 + 1,
                  i % 24, i % 60, (i * 7) % 60);
    return text;
}

std::string table(int rows) {
    std::string t =
        R"({"master":{"MDateActivationCondition":{"meta":["dateActivationId","startDate","endDate"],"records":[)";
    for (int i = 0; i < rows; ++i)
        t += (i ? ",[" : "[") + std::to_string(i) + ",\"" + startOf(i) + "\",\"" + startOf(i % 5) + "\"]";
    return t + "]}}}";
}

// Every date of a load reads as DateUtil reads its text, in the zone of that load: a text
// repeated in a load, texts that share a slot of the reader's memory, and a later load
// after the zone changed.
TEST_F(DateColumnTest, DatesOfALoadReadAsTheirTexts) {
    const int rows = 3000; // beyond any repetition of startOf
    const std::string text = table(rows);
    for (const char* tz : {"UTC", "Asia/Tokyo", "UTC"}) {
        SCOPED_TRACE(tz);
        zone(tz);
        ASSERT_TRUE(MasterDataManager::getInstance()->setTableData(text.c_str(), "master", true));
        ASSERT_EQ(MDateActivationConditionDao::countAll(), static_cast<std::size_t>(rows));
        for (int i = 0; i < rows; ++i) {
            const MDateActivationCondition& r = MDateActivationConditionDao::selectById(i);
            ASSERT_EQ(r.startDate, DateUtil::timeValueOf(startOf(i))) << i;
            ASSERT_EQ(r.endDate, DateUtil::timeValueOf(startOf(i % 5))) << i;
        }
    }
    zone("UTC");
    const std::int64_t utc = DateUtil::timeValueOf(startOf(1));
    zone("Asia/Tokyo");
    ASSERT_TRUE(MasterDataManager::getInstance()->setTableData(text.c_str(), "master", true));
    EXPECT_EQ(MDateActivationConditionDao::selectById(1).startDate, utc - 9 * 3600);
}

} // namespace

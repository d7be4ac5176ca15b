// Which gift-code campaigns the top lists and in what order: type 2 never, open from its
// start second up to (not at) its end, stable by "sort"; none open gives the placeholder row.
#include "Classes/pelmora/Scene/serial/SerialTopLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MCampaignDao.h"

namespace {

void campaign(int cd, int type, const char* start, const char* end, int sort) {
    MCampaign row;
    row.campaignCd = cd;
    row.campaignType = type;
    row.startDate = start;
    row.endDate = end;
    row.sort = sort;
    MCampaignDao::updateEntity(row);
}

std::vector<int> shown(std::int64_t now) {
    std::vector<int> ids;
    for (const MCampaign& row : SerialTopLayer::openCampaigns(now))
        ids.push_back(row.campaignCd);
    return ids;
}

TEST(SerialTopLayerCampaigns, FilterAndOrder) {
    const char* kNow = "2026-06-01 12:00:00";
    const std::int64_t now = DateUtil::timeValueOf(kNow);
    campaign(501, 1, "2026-01-01 00:00:00", "2027-01-01 00:00:00", 3);
    campaign(502, 2, "2026-01-01 00:00:00", "2027-01-01 00:00:00", 1); // type 2: never listed
    campaign(503, 1, "2026-01-01 00:00:00", kNow, 1);                  // ends now: closed
    campaign(504, 1, kNow, "2027-01-01 00:00:00", 2);                  // starts now: open
    campaign(505, 0, "2026-01-01 00:00:00", "2027-01-01 00:00:00", 2); // same sort as 504
    campaign(506, 1, "2026-07-01 00:00:00", "2027-01-01 00:00:00", 0); // not yet
    campaign(507, 3, "2026-01-01 00:00:00", "2027-01-01 00:00:00", -5);
    EXPECT_EQ(shown(now), (std::vector<int>{507, 504, 505, 501}));
    EXPECT_EQ(shown(now - 1), (std::vector<int>{507, 503, 505, 501}));
}

TEST(SerialTopLayerCampaigns, NoneOpenGivesThePlaceholder) {
    EXPECT_EQ(shown(DateUtil::timeValueOf("2026-06-01 12:00:00")), (std::vector<int>{-1}));
    campaign(502, 2, "2026-01-01 00:00:00", "2027-01-01 00:00:00", 1);
    const std::vector<MCampaign> rows =
        SerialTopLayer::openCampaigns(DateUtil::timeValueOf("2026-06-01 12:00:00"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].campaignCd, SerialTopLayer::kPlaceholderCampaignCd);
}

} // namespace

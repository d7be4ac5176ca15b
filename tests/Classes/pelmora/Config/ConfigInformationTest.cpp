// The notice list and detail replies: the list's order, the banner ids, what a detail
// request sends.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/Config/ConfigInformation.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"

namespace {

struct SentAs : ConfigInformation {
    void path(const std::string& apiPath) { m_apiPath = apiPath; }
};

engine::ValueMap json(const char* text) {
    return CCJSONConverter::getInstance()->dictionaryFrom(text);
}

TEST(ConfigInformationTest, TheListSortsByPriorityThenLaterStartAndKeepsTheBannerIds) {
    engine::RefPtr<SentAs> config = new SentAs();
    config->release();
    config->path(reqpath::ConfigInformation::list);
    config->setup(json(R"({"result":{"informationItemList":[)"
                       R"({"informationId":1,"priority":2,"startDate":"2026-01-10 00:00:00"},)"
                       R"({"informationId":2,"priority":5,"startDate":"2026-01-20 00:00:00"},)"
                       R"({"informationId":3,"priority":5,"startDate":"2026-01-30 00:00:00","title":"t"}],)"
                       R"("mBannerIdList":["12",7]}})"));
    std::vector<int> order;
    for (const InformationListItemDto& item : config->getInformationList())
        order.push_back(item.informationId);
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(config->getBannerIdList(), (std::vector<std::int64_t>{12, 7}));
    // A detail reply leaves the list and the banners alone.
    config->path(reqpath::ConfigInformation::detail);
    config->setup(json(R"({"result":{"informationId":3,"title":"x","body":"<p>b</p>"}})"));
    EXPECT_EQ(config->getInformationList().size(), 3u);
    EXPECT_EQ(config->getBannerIdList().size(), 2u);
    EXPECT_EQ(config->getInformationDetail().body, "<p>b</p>");
}

TEST(ConfigInformationTest, AbsentKeysKeepTheFieldsAndAListWithoutBannersHasNone) {
    InformationListItemDto item;
    item.title = "kept";
    item.setup(json(R"({"informationId":"9","detailButtonFlg":1})"));
    EXPECT_EQ(item.informationId, 9);
    EXPECT_EQ(item.detailButtonFlg, 1);
    EXPECT_EQ(item.title, "kept");
    EXPECT_TRUE(item.titleImageName.empty());
    engine::RefPtr<SentAs> config = new SentAs();
    config->release();
    config->path(reqpath::ConfigInformation::list);
    config->setup(json(R"({"result":{"informationItemList":[],"mBannerIdList":["1"]}})"));
    config->setup(json(R"({"result":{"informationItemList":[]}})"));
    EXPECT_TRUE(config->getBannerIdList().empty());
}

} // namespace

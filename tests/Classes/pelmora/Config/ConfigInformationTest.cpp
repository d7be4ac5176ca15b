// The notice list and detail replies: the list's order, the banner ids, what a detail
// request sends.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Classes/pelmora/Config/ConfigInformation.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "tests/support/GameRequestFixture.h"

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

// A detail request names the notice or the mission group, the other 0; a group id past 32
// bits goes whole.
class ConfigInformationRequestTest : public requestfixture::GameRequestTest {};

TEST_F(ConfigInformationRequestTest, TheDetailBodyNamesTheNoticeOrTheGroup) {
    server->setReply("account/information/detail", R"({"status":0,"result":{"informationId":7}})");
    engine::RefPtr<ConfigInformation> config = ConfigInformation::create();
    struct Case {
        std::function<void()> send;
        const char* body;
    } cases[] = {
        {[&] { config->sendToInformationDetailApi(7); }, R"({"informationId":7,"missionGroupId":0})"},
        {[&] { config->sendToMissionListDetailApi(9); }, R"({"informationId":0,"missionGroupId":9})"},
        {[&] { config->sendToMissionListDetailApi(4294967305LL); },
         R"({"informationId":0,"missionGroupId":4294967305})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        c.send();
        waitIdle();
        EXPECT_EQ(lastApiPath(), "account/information/detail");
        EXPECT_EQ(lastBody(), c.body);
    }
}

} // namespace

// The home-action queue, the event movie, the login interstitials, compensations,
// maintenance texts and app voice lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigAppVoice.h"
#include "Classes/pelmora/Config/ConfigCompensation.h"
#include "Classes/pelmora/Config/ConfigLoginJack.h"
#include "Classes/pelmora/Config/ConfigMaintenance.h"
#include "Classes/pelmora/Config/ConfigMypageAction.h"
#include "Classes/pelmora/Config/ConfigPlayMovieGet.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/TempDir.h"

namespace {

class HomeQueuesTest : public ::testing::Test {
protected:
    void TearDown() override {
        ConfigMypageAction::destroyInstance();
        ConfigPlayMovieGet::destroyInstance();
        ConfigLoginJack::destroyInstance();
        ConfigCompensation::destroyInstance();
        ConfigMaintenance::destroyInstance();
        ConfigAppVoice::destroyInstance();
        // A request sent by a case is dropped with its worker, not left to answer
        // into a torn-down process.
        engine::HttpClient::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
    }
    // The get reply as the request layer hands it over.
    static void getReply(const std::string& json) {
        ConfigMypageAction* a = ConfigMypageAction::getInstance();
        ASSERT_TRUE(a->fromJSON(json));
    }
};

engine::ValueVector actions(std::initializer_list<const char*> json) {
    engine::ValueVector out;
    for (const char* j : json) {
        cJSON* doc = cJSON_Parse(j);
        engine::ValueMap map;
        for (cJSON* m = doc->child; m; m = m->next) {
            if (cJSON_IsNumber(m)) map[m->string] = engine::Value(m->valueint);
            if (cJSON_IsString(m)) map[m->string] = engine::Value(m->valuestring);
            if (cJSON_IsBool(m)) map[m->string] = engine::Value(static_cast<bool>(cJSON_IsTrue(m)));
        }
        cJSON_Delete(doc);
        out.emplace_back(std::move(map));
    }
    return out;
}

TEST_F(HomeQueuesTest, ActionQueueCases) {
    struct Case {
        const char* name;
        engine::ValueVector list;
        size_t queued;
        const char* movie;
        int status;
    };
    const Case cases[] = {
        {"a movie then a link",
         actions({R"({"processType":1,"movieFileName":"a.usm","playMovieStatus":0})",
                  R"({"processType":4,"actionUrl":"SCENE_CAMPAIGN_TOP"})"}),
         2, "a.usm", 0},
        {"two movies: the second is held",
         actions({R"({"processType":1,"movieFileName":"a.usm"})",
                  R"({"processType":1,"movieFileName":"b.usm","playMovieStatus":3})"}),
         2, "b.usm", 3},
        {"an empty action list empties the queue", {}, 0, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigMypageAction::destroyInstance();
        ConfigPlayMovieGet::destroyInstance();
        ConfigMypageAction* a = ConfigMypageAction::getInstance();
        a->setMypageActionList(actions({R"({"processType":2})"}));
        a->setupData({{"actionList", engine::Value(c.list)}});
        EXPECT_EQ(a->getMypageActionList().size(), c.queued);
        EXPECT_EQ(ConfigPlayMovieGet::getInstance()->getMovieFileName(), c.movie);
        EXPECT_EQ(ConfigPlayMovieGet::getInstance()->getPlayMovieStatus(), c.status);
    }
    // A missing status counts as still to be played, a missing skip flag as not skippable.
    EXPECT_FALSE(ConfigPlayMovieGet::getInstance()->isNeedPlay());
    ConfigMypageAction::getInstance()->setupData(
        {{"actionList", engine::Value(actions({R"({"processType":1,"movieFileName":"c.usm"})"}))}});
    EXPECT_TRUE(ConfigPlayMovieGet::getInstance()->isNeedPlay());
    EXPECT_FALSE(ConfigPlayMovieGet::getInstance()->getCanSkipMovie());
}

TEST_F(HomeQueuesTest, QueueTakesActionsInOrderAndKeepsItOnEmptyMaps) {
    ConfigMypageAction* a = ConfigMypageAction::getInstance();
    a->setupData({{"actionList", engine::Value(actions({R"({"processType":2,"mypageActionId":1})",
                                                        R"({"processType":3,"mypageActionId":2})"}))}});
    a->setupData({});
    ASSERT_EQ(a->getMypageActionList().size(), 2u);
    a->pop();
    EXPECT_EQ(a->getMypageActionList().front().asValueMap().at("mypageActionId").asInt(), 2);
    a->pop();
    a->pop();
    EXPECT_TRUE(a->getMypageActionList().empty());

    // The get reply fills it only with status 0 and only for the get path.
    a->sendTo(ConfigMypageAction::API_UPDATE);
    getReply(R"({"status":0,"result":{"actionList":[{"processType":2}]}})");
    EXPECT_TRUE(a->getMypageActionList().empty());
    a->sendTo(ConfigMypageAction::API_GET);
    getReply(R"({"status":0,"result":{"actionList":[{"processType":2}]}})");
    EXPECT_EQ(a->getMypageActionList().size(), 1u);
}

TEST_F(HomeQueuesTest, MovieResetsWithoutResultAndStartsOverAfterDestroy) {
    ConfigPlayMovieGet* m = ConfigPlayMovieGet::getInstance();
    ASSERT_TRUE(
        m->fromJSON(R"({"status":0,"result":{"playMovieId":4,"movieFileName":"x.usm","playMovieStatus":0,)"
                    R"("enableSkipFlg":false,"actionUrl":"SCENE_X","actionParam":"p"}})"));
    EXPECT_EQ(m->getPlayMovieId(), 4);
    EXPECT_EQ(m->getActionParam(), "p");
    EXPECT_TRUE(m->isNeedPlay());
    ASSERT_TRUE(m->fromJSON(R"({"status":0})"));
    EXPECT_EQ(m->getPlayMovieStatus(), -1);
    EXPECT_TRUE(m->getCanSkipMovie());
    EXPECT_EQ(m->getMovieFileName(), "");
    m->setPlayMovieStatus(0);
    ConfigPlayMovieGet::destroyInstance();
    EXPECT_FALSE(ConfigPlayMovieGet::getInstance()->isNeedPlay());
}

TEST_F(HomeQueuesTest, InterstitialsByPriorityAndSeq) {
    MCard prince;
    prince.cardId = 1001;
    prince.deckAssignType = 1;
    MCardDao::updateEntity(prince);
    ConfigLoginJack* j = ConfigLoginJack::getInstance();
    EXPECT_EQ(j->getLoginjack().loginjackId, 0);
    EXPECT_FALSE(j->isValidLoginjack());
    EXPECT_FALSE(j->isExistPrince());
    EXPECT_FALSE(j->isExistMemopi());
    EXPECT_FALSE(j->isExistOpening());
    ASSERT_TRUE(j->fromJSON(R"({"status":0,"result":{"loginjackList":[
        {"loginjackId":10,"priority":2,"openingText":"hi","loginjackObjectList":[
            {"seq":3,"cardId":"1001","voiceId":"5","text":"c"},{"seq":2,"cardId":"77","memoryPieceId":"9000000000002"},
            {"seq":1,"cardId":1001,"text":"a"},{"seq":1,"cardId":"0","memoryPieceId":"4"}]},
        {"loginjackId":11,"priority":1},{"loginjackId":12,"priority":2}]}})"));
    ASSERT_EQ(j->loginjackList.size(), 3u);
    EXPECT_EQ(j->loginjackList[0].loginjackId, 11);
    EXPECT_EQ(j->loginjackList[1].loginjackId, 10);
    EXPECT_EQ(j->loginjackList[2].loginjackId, 12);
    const auto& ten = j->loginjackList[1];
    ASSERT_EQ(ten.princeList.size(), 2u);
    EXPECT_EQ(ten.princeList[0].text, "a");
    EXPECT_EQ(ten.princeList[1].voiceId, 5);
    ASSERT_EQ(ten.memopiList.size(), 2u);
    EXPECT_EQ(ten.memopiList[0].memoryPieceId, 4);
    EXPECT_EQ(ten.memopiList[1].memoryPieceId, 9000000000002LL);
    // An empty list keeps what is held.
    ASSERT_TRUE(j->fromJSON(R"({"status":0,"result":{"loginjackList":[]}})"));
    EXPECT_EQ(j->loginjackList.size(), 3u);
    MCardDao::deleteEntity(prince);
}

TEST_F(HomeQueuesTest, CompensationsMaintenanceAndVoices) {
    ConfigCompensation* c = ConfigCompensation::getInstance();
    const char* reply = R"({"compensationDtoList":[{"presentTitle":"A","objectId":"9000000000001","amount":2},
                                                   {"presentTitle":"B","objectId":9000000000001}]})";
    ASSERT_TRUE(c->fromJSON(reply));
    ASSERT_TRUE(c->fromJSON(reply));
    const char* order[] = {"A", "B", "A", "B"};
    for (const char* t : order) {
        CompensationDto d = c->pop();
        EXPECT_EQ(d.presentTitle, t);
        EXPECT_EQ(d.objectId, 9000000000001LL);
    }
    EXPECT_EQ(c->pop().objectId, 0);

    ConfigMaintenance* m = ConfigMaintenance::getInstance();
    ASSERT_TRUE(m->fromJSON(R"({"status":0,"result":{"maintenance_title":"T","maintenance_msg":"M",)"
                            R"("maintenance_site_url":"https://x"}})"));
    ASSERT_TRUE(m->fromJSON(R"({"status":0,"result":{"maintenance_msg":"M2"}})"));
    ASSERT_TRUE(m->fromJSON(R"({"status":0})"));
    EXPECT_EQ(m->getMaintenanceTitle(), "T");
    EXPECT_EQ(m->getMaintenanceMsg(), "M2");
    EXPECT_EQ(m->getMaintenanceSiteUrl(), "https://x");

    const testsupport::TempDir tmp("pelmora-voice");
    const std::string dir = tmp.path();
    std::filesystem::create_directories(dir + "/pelmora/data");
    std::ofstream(dir + "/pelmora/data/appVoice.json") << R"({"voiceList":{"publisher":["a","b"]}})";
    const std::vector<std::string> oldPaths = engine::FileUtils::getInstance()->getSearchPaths();
    engine::FileUtils::getInstance()->addSearchPath(dir + "/", true);
    EXPECT_EQ(ConfigAppVoice::getInstance()->getVoiceList("publisher"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(ConfigAppVoice::getInstance()->getVoiceList("title").empty());
    engine::FileUtils::getInstance()->setSearchPaths(oldPaths);
    // Without the file every list is empty.
    ConfigAppVoice::destroyInstance();
    EXPECT_TRUE(ConfigAppVoice::getInstance()->getVoiceList("publisher").empty());
}

} // namespace

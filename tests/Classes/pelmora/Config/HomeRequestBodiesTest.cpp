// The own body fields of the home and account requests as the fixture server receives
// them, one golden text per path, and the secrets kept out of the log.
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigCommonSimpleApi.h"
#include "Classes/pelmora/Config/ConfigErrorLogging.h"
#include "Classes/pelmora/Config/ConfigFriendAction.h"
#include "Classes/pelmora/Config/ConfigFriendChangeSwitch.h"
#include "Classes/pelmora/Config/ConfigFriendList.h"
#include "Classes/pelmora/Config/ConfigFriendSearch.h"
#include "Classes/pelmora/Config/ConfigIncentiveRecieve.h"
#include "Classes/pelmora/Config/ConfigLoginJack.h"
#include "Classes/pelmora/Config/ConfigMissionPassReceive.h"
#include "Classes/pelmora/Config/ConfigMissionReceive.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigMypageAction.h"
#include "Classes/pelmora/Config/ConfigOptionSetting.h"
#include "Classes/pelmora/Config/ConfigPlayMovieRecord.h"
#include "Classes/pelmora/Config/ConfigProfile.h"
#include "Classes/pelmora/Config/ConfigSuggestionboxTop.h"
#include "Classes/pelmora/Config/ConfigTakeoverIssue.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "tests/support/GameRequestFixture.h"

namespace {

using requestfixture::GameRequestTest;
using requestfixture::Listener;
using namespace std::chrono_literals;

template <class T> engine::RefPtr<T> make() {
    engine::RefPtr<T> p(new T());
    p->release();
    return p;
}

TEST_F(GameRequestTest, HomeStatePaths) {
    ConfigMypage* top = ConfigMypage::getInstance();
    ASSERT_TRUE(top->sendToTop());
    waitIdle();
    EXPECT_EQ(lastApiPath(), "top");
    EXPECT_EQ(lastBody(), "{}");

    server->setReply("quest/keyquest/restrictunction", R"({"status":0,"result":{}})");
    ASSERT_TRUE(top->sendToRestrictFunction());
    waitIdle();
    EXPECT_EQ(lastApiPath(), "quest/keyquest/restrictunction");
    EXPECT_EQ(lastBody(), "{}");

    // The attention queue: one id per request, taken off the queue when sent.
    server->setReply("account/information/mark", R"({"status":0,"result":{}})");
    top->attentionInformationIds = {7, 9};
    EXPECT_EQ(top->getNextAttentionInfomationAndNotifyServer(), 7);
    EXPECT_EQ(top->attentionInformationIds, std::vector<int>{9});
    waitIdle();
    EXPECT_EQ(lastApiPath(), "account/information/mark");
    EXPECT_EQ(lastBody(), R"({"informationIds":[7]})");
    top->attentionInformationIds.clear();
    const size_t sent = server->requests().size();
    EXPECT_EQ(top->getNextAttentionInfomationAndNotifyServer(), -1);
    waitIdle();
    EXPECT_EQ(server->requests().size(), sent);
    ConfigMypage::destroyInstance();
}

TEST_F(GameRequestTest, DeferredSendsKeepTheirBody) {
    // A slow first request keeps the front busy: the mark and the finish are sent later,
    // with their bodies built again, and must still name what they took off their queues.
    fixture::Fault slow;
    slow.delay = 400ms;
    server->setReply("slow", R"({"status":0})");
    server->setFault("slow", slow);
    server->setReply("account/information/mark", R"({"status":0,"result":{}})");
    auto blocker = make<ConfigCommonSimpleApi>();
    ASSERT_TRUE(blocker->sendTo("slow"));
    ConfigMypage* top = ConfigMypage::getInstance();
    top->attentionInformationIds = {7, 9};
    EXPECT_EQ(top->getNextAttentionInfomationAndNotifyServer(), 7);
    for (int i = 0; i < 3; ++i) {
        engine::Director::getInstance()->mainLoop();
        std::this_thread::sleep_for(120ms);
    }
    waitIdle();
    ASSERT_TRUE(pumpUntil([this] { return server->requests().size() >= 2; }, 5s));
    waitIdle();
    EXPECT_EQ(lastApiPath(), "account/information/mark");
    EXPECT_EQ(lastBody(), R"({"informationIds":[7]})");
    EXPECT_EQ(top->attentionInformationIds, std::vector<int>{9});
    ConfigMypage::destroyInstance();

    server->setReply("loginjack/show/finish", R"({"status":0})");
    ConfigLoginJack* jack = ConfigLoginJack::getInstance();
    jack->setupLoginJack(engine::ValueMap{
        {"loginjackList", engine::Value(engine::ValueVector{
                              engine::Value(engine::ValueMap{{"loginjackId", engine::Value(10)}}),
                              engine::Value(engine::ValueMap{{"loginjackId", engine::Value(11)}})})}});
    server->clearRequests();
    ASSERT_TRUE(blocker->sendTo("slow"));
    ASSERT_TRUE(jack->sendTo(ConfigLoginJack::API_LOGINJACK_SHOW_FINISH));
    ASSERT_TRUE(pumpUntil([this] { return server->requests().size() >= 2; }, 5s));
    waitIdle();
    EXPECT_EQ(lastApiPath(), "loginjack/show/finish");
    EXPECT_EQ(lastBody(), R"({"loginjackIds":[10]})");
    ASSERT_EQ(jack->loginjackList.size(), 1u);
    EXPECT_EQ(jack->getLoginjack().loginjackId, 11);
    ConfigLoginJack::destroyInstance();
}

TEST_F(GameRequestTest, ActionQueueMovieAndInterstitialPaths) {
    server->setReply("event/mypage-interupt/update", R"({"status":0})");
    ConfigMypageAction* action = ConfigMypageAction::getInstance();
    action->sceneType = 1;
    ASSERT_TRUE(action->sendTo(ConfigMypageAction::API_GET));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"sceneType":"1"})");
    action->actionId = 42;
    ASSERT_TRUE(action->sendTo(ConfigMypageAction::API_UPDATE));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"actionId":42})");
    ConfigMypageAction::destroyInstance();

    server->setReply("event/play-movie/record", R"({"status":0})");
    auto record = make<ConfigPlayMovieRecord>();
    ASSERT_TRUE(record->request(5));
    waitIdle();
    EXPECT_EQ(lastApiPath(), "event/play-movie/record");
    EXPECT_EQ(lastBody(), R"({"playMovieId":5})");

    server->setReply("loginjack/show/finish", R"({"status":0})");
    ConfigLoginJack* jack = ConfigLoginJack::getInstance();
    jack->setupLoginJack(engine::ValueMap{
        {"loginjackList", engine::Value(engine::ValueVector{
                              engine::Value(engine::ValueMap{{"loginjackId", engine::Value(10)}}),
                              engine::Value(engine::ValueMap{{"loginjackId", engine::Value(11)}})})}});
    ASSERT_TRUE(jack->sendTo(ConfigLoginJack::API_LOGINJACK_SHOW_FINISH));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"loginjackIds":[10]})");
    EXPECT_EQ(jack->getLoginjack().loginjackId, 11);
    EXPECT_TRUE(jack->isExistLoginjack());
    ASSERT_TRUE(jack->sendTo(ConfigLoginJack::API_LOGINJACK_SHOW));
    waitIdle();
    EXPECT_EQ(lastBody(), "{}");
    ConfigLoginJack::destroyInstance();
}

TEST_F(GameRequestTest, FriendPaths) {
    for (const char* p : {"account/friend/approach", "account/friend/notAgree", "account/friend/dissolve",
                          "account/friend/search", "account/friend/agree"})
        server->setReply(p, R"({"status":0,"result":{}})");
    struct Case {
        engine::RefPtr<ConfigFriendActionBase> request;
        const char* path;
        const char* golden;
    };
    const Case cases[] = {
        {engine::RefPtr<ConfigFriendActionBase>(make<ConfigFriendApproach>().get()),
         ConfigFriendApproach::API_PATH, R"({"applyAccountId":"1234567890123"})"},
        {engine::RefPtr<ConfigFriendActionBase>(make<ConfigFriendNotAgree>().get()),
         ConfigFriendNotAgree::API_PATH, R"({"applyAccountId":"1234567890123"})"},
        {engine::RefPtr<ConfigFriendActionBase>(make<ConfigFriendDissolve>().get()),
         ConfigFriendDissolve::API_PATH, R"({"friendAccountId":"1234567890123"})"},
        {engine::RefPtr<ConfigFriendActionBase>(make<ConfigFriendAgree>().get()), ConfigFriendAgree::API_PATH,
         R"({"applyAccountId":"1234567890123"})"},
    };
    for (const Case& c : cases) {
        c.request->setAccountId(1234567890123LL);
        ASSERT_TRUE(c.request->sendTo(c.path));
        waitIdle();
        EXPECT_EQ(lastApiPath(), c.path);
        EXPECT_EQ(lastBody(), c.golden) << c.path;
        EXPECT_EQ(c.request->getResultCode(), 0);
    }
    auto search = make<ConfigFriendSearch>();
    search->setSearchAccountId(100002);
    ASSERT_TRUE(search->sendTo(ConfigFriendSearch::API_PATH));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"searchAccountId":100002})");
    server->setReply("account/friend/changeReceiveSwitch", R"({"status":0,"result":{"receiveSwitch":0}})");
    auto receive = make<ConfigFriendChangeSwitch>();
    receive->setClientStatus(0);
    ASSERT_TRUE(receive->sendTo(ConfigFriendChangeSwitch::API_PATH));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"status":"0"})");
    EXPECT_EQ(receive->getResultCode(), 0);
    EXPECT_EQ(receive->getResultStatus(), 0);
    server->setReply("account/friend/friendList",
                     R"({"status":0,"result":{"friendList":[],"receivedList":[],"setting":{}}})");
    auto list = make<ConfigFriendList>();
    ASSERT_TRUE(list->sendTo(ConfigFriendList::API_PATH));
    waitIdle();
    EXPECT_EQ(lastBody(), "{}");
    ConfigMypage::destroyInstance();
}

TEST_F(GameRequestTest, ProfilePaths) {
    struct Case {
        ConfigProfile::ProfileUpdateType type;
        const char* path;
        const char* golden;
    };
    const Case cases[] = {
        {ConfigProfile::UPDATE_PLAYER_NAME, ConfigProfile::API_NICKNAME, R"({"nickname":"Nora"})"},
        {ConfigProfile::UPDATE_HEROINE_NAME, ConfigProfile::API_CHARACTER_NAME,
         R"({"charactername":"Hana"})"},
        {ConfigProfile::UPDATE_MESSAGE, ConfigProfile::API_PROFILE_MESSAGE, R"({"profileMessage":"hi"})"},
        {ConfigProfile::UPDATE_BIRTHDAY, ConfigProfile::API_BIRTH, R"({"birth":"0705"})"},
        {ConfigProfile::UPDATE_BIRTH_YEAR_MONTH, ConfigProfile::API_BIRTH_YEAR_MONTH,
         R"({"birth":"200005"})"},
    };
    auto profile = make<ConfigProfile>();
    profile->setPlayerName("Nora");
    profile->setHeroineName("Hana");
    profile->setMessage("hi");
    profile->setBirthday("0705");
    profile->setBirthYearMonth("200005");
    for (const Case& c : cases) {
        server->setReply(c.path, R"({"status":0,"result":{}})");
        profile->setUpdateType(c.type);
        ASSERT_TRUE(profile->sendTo(c.path));
        waitIdle();
        EXPECT_EQ(lastBody(), c.golden) << c.path;
    }
}

TEST_F(GameRequestTest, TransferPathsNeverLogThePassword) {
    server->setReply("account/change-device/registerPassword",
                     R"({"status":0,"result":{"errorMessage":"","password":"PW-REGISTER"}})");
    server->setReply("account/change-device/showPass",
                     R"({"status":0,"result":{"password":"PW-SHOWN","newFlg":2,"limitDate":3}})");
    server->setReply("account/change-device", R"({"status":0,"result":{"password":"PW-CHANGE"}})");
    server->setReply("account/change-device/changePassCheck", R"({"status":0,"result":{"newFlg":1}})");
    server->setReply("account/change-device/migration",
                     R"({"status":0,"result":{"success":true,"nickName":"Nora","lv":12,"amountCoin":30}})");

    ConfigTakeoverIssue* issue = ConfigTakeoverIssue::getInstance();
    EXPECT_FALSE(issue->sendTo(ConfigTakeoverIssue::SEND_NONE));
    const struct {
        ConfigTakeoverIssue::SendType type;
        const char* golden;
    } cases[] = {
        {ConfigTakeoverIssue::SEND_CHANGE_PASS_CHECK, "{}"},
        {ConfigTakeoverIssue::SEND_SHOW_PASS, "{}"},
        {ConfigTakeoverIssue::SEND_CHANGE_DEVICE, "{}"},
        {ConfigTakeoverIssue::SEND_REGISTER_PASSWORD, R"({"password":"PW-TYPED"})"},
    };
    issue->setPassword("PW-TYPED");
    for (const auto& c : cases) {
        if (c.type == ConfigTakeoverIssue::SEND_REGISTER_PASSWORD) issue->setPassword("PW-TYPED");
        ASSERT_TRUE(issue->sendTo(c.type));
        waitIdle();
        EXPECT_EQ(lastApiPath(), ConfigTakeoverIssue::getTag(c.type));
        EXPECT_EQ(lastBody(), c.golden) << ConfigTakeoverIssue::getTag(c.type);
        if (c.type == ConfigTakeoverIssue::SEND_SHOW_PASS) {
            EXPECT_EQ(issue->getPassword(), "PW-SHOWN");
            EXPECT_TRUE(issue->getNewFlg());
        }
    }
    EXPECT_TRUE(issue->isLoaded());
    // A show-password reply without "newFlg" lowers it; a refused registration brings its text.
    server->setReply("account/change-device/showPass", R"({"status":0,"result":{"password":"PW-SHOWN"}})");
    ASSERT_TRUE(issue->sendTo(ConfigTakeoverIssue::SEND_SHOW_PASS));
    waitIdle();
    EXPECT_FALSE(issue->getNewFlg());
    server->setReply("account/change-device/registerPassword",
                     R"({"status":80,"result":{"errorMessage":"too short"}})");
    ASSERT_TRUE(issue->sendTo(ConfigTakeoverIssue::SEND_REGISTER_PASSWORD));
    waitIdle();
    EXPECT_EQ(issue->getResultCode(), 80);
    EXPECT_EQ(issue->getErrorMessage(), "too short");

    auto change = make<ConfigChangeDevice>();
    change->password = "PW-MIGRATION";
    change->migrationAccountId = 0;
    ASSERT_TRUE(change->sendTo(ConfigChangeDevice::API_PATH));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"clientType":"Android","migrationAccountId":"0","password":"PW-MIGRATION"})");
    EXPECT_TRUE(change->success);
    EXPECT_EQ(change->nickName, "Nora");
    EXPECT_EQ(change->lv, 12);
    EXPECT_EQ(change->amountCoin, 30);

    const std::string log = capturedLog();
    for (const char* secret : {"PW-REGISTER", "PW-SHOWN", "PW-CHANGE", "PW-TYPED", "PW-MIGRATION"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    EXPECT_NE(log.find("<redacted>"), std::string::npos);
    ConfigTakeoverIssue::destroyInstance();
}

TEST_F(GameRequestTest, MissionSmallAccountSuggestionAndIncentivePaths) {
    for (const char* p :
         {"mission/information/receive", "mission/pass/receiveAll", "account/option/orbReceivePush",
          "client/error/logging", "suggestionbox/common/post", "incentive/recieve"})
        server->setReply(p, R"({"status":0,"result":{}})");
    auto mission = make<ConfigMissionReceive>();
    mission->missionId = 77;
    ASSERT_TRUE(mission->sendTo(ConfigMissionReceive::API_RECEIVE));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"missionId":"77"})");

    auto pass = make<ConfigMissionPassReceive>();
    ASSERT_TRUE(pass->sendTo(ConfigMissionPassReceive::API_RECEIVE_ALL));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"missionPassRewardIdList":[]})");
    pass->rewardIdList = {5000000001LL, 2};
    ASSERT_TRUE(pass->sendTo(ConfigMissionPassReceive::API_RECEIVE_ALL));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"missionPassRewardIdList":["5000000001","2"]})");

    auto option = make<ConfigOptionSetting>();
    ASSERT_TRUE(option->request(1));
    waitIdle();
    EXPECT_EQ(lastApiPath(), ConfigOptionSetting::API_ORB_OPTION);
    EXPECT_EQ(lastBody(), R"({"orbReceivePush":"1"})");

    // All three fields go out even when empty; the account id is the common field's value.
    ConfigErrorLogging* error = ConfigErrorLogging::getInstance();
    ASSERT_TRUE(error->sendTo(ConfigErrorLogging::API_PATH));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"questId":"0","text":""})");
    EXPECT_EQ(server->requests().back().paramValue("accountId").value_or(""), "100001");
    ConfigErrorLogging::destroyInstance();

    auto post = make<ConfigSuggestionboxPost>();
    post->suggestionDetail = "more princes";
    post->categoryId = 3;
    ASSERT_TRUE(post->sendTo(ConfigSuggestionboxPost::API_PATH));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"categoryId":3,"suggestionDetail":"more princes"})");

    auto incentive = make<ConfigIncentiveRecieve>();
    incentive->setSendIncentiveRequest({4, 2});
    incentive->setSendIncentiveRequest({8, 1});
    ASSERT_TRUE(incentive->sendTo(ConfigIncentiveRecieve::API_PATH));
    waitIdle();
    EXPECT_EQ(lastApiPath(), "incentive/recieve");
    EXPECT_EQ(lastBody(), R"({"incentiveId":8,"incentiveSeq":1})");
}

TEST_F(GameRequestTest, SimpleApiAnyPathCallbackOnlyForSuccess) {
    server->setReply("photo/studio/confirm", R"({"status":0,"result":{"ok":3}})");
    auto api = make<ConfigCommonSimpleApi>();
    Listener listener;
    api->setDelegate(&listener);
    std::vector<engine::ValueMap> got;
    api->setCallback([&got](const engine::ValueMap& m) { got.push_back(m); });
    api->addSendParam("a", engine::Value(1));
    api->addSendParam("a", engine::Value("two"));
    api->addSendParam("id", engine::Value("9000000000001"));
    ASSERT_TRUE(api->sendTo("photo/studio/confirm"));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"a":"two","id":"9000000000001"})");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].at("ok").asInt(), 3);
    EXPECT_EQ(api->getResultValueMap().at("status").asInt(), 0);
    EXPECT_EQ(listener.events, std::vector<std::string>{"end photo/studio/confirm"});

    // A refusal reaches the object but neither the callback nor the kept reply changes;
    // the fields are sent again without clearSendParam.
    server->setReply("photo/studio/confirm", R"({"status":17,"result":{"ok":4}})");
    ASSERT_TRUE(api->sendTo("photo/studio/confirm"));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"a":"two","id":"9000000000001"})");
    EXPECT_EQ(got.size(), 1u);
    EXPECT_EQ(api->getResultValueMap().at("result").asValueMap().at("ok").asInt(), 3);
    EXPECT_EQ(api->getResultCode(), 17);

    // Without "result" the whole reply is handed over; without a delegate nobody else is told.
    server->setReply("history/register/registerActionHistory", R"({"status":0,"note":"x"})");
    api->setDelegate(nullptr);
    api->clearSendParam();
    ASSERT_TRUE(api->sendTo("history/register/registerActionHistory"));
    waitIdle();
    EXPECT_EQ(lastBody(), "{}");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].at("note").asString(), "x");
}

TEST_F(GameRequestTest, BaseLayerReportsActionHistoryWithoutListener) {
    server->setReply("history/register/registerActionHistory", R"({"status":0})");
    engine::RefPtr<PelmoraCoreLayer> layer(PelmoraCoreLayer::create());
    layer->sendRegisterActionHistory("open,shop", "a,b");
    waitIdle();
    EXPECT_EQ(lastApiPath(), "history/register/registerActionHistory");
    EXPECT_EQ(lastBody(), R"({"action":"open、shop","param":"a、b","sceneId":")" +
                              PelmoraSceneManager::getPelmoraSceneTypeToString(0) + R"("})");
}

// A refused receive shows no rewards of the reply before it; what it carries itself is read.
TEST_F(GameRequestTest, ARefusedMissionReceiveLeavesNoRewardsOfTheReplyBefore) {
    auto mission = make<ConfigMissionReceive>();
    server->setReply(ConfigMissionReceive::API_RECEIVE,
                     R"({"status":0,"result":{"rewardList":[{"title":"a"}],"totalMissionPoint":30}})");
    ASSERT_TRUE(mission->sendTo(ConfigMissionReceive::API_RECEIVE));
    waitIdle();
    ASSERT_EQ(mission->rewardList.size(), 1u);
    server->setReply(ConfigMissionReceive::API_RECEIVE, R"({"status":85,"result":{}})");
    ASSERT_TRUE(mission->sendTo(ConfigMissionReceive::API_RECEIVE));
    waitIdle();
    EXPECT_EQ(mission->getResultCode(), 85);
    EXPECT_TRUE(mission->rewardList.empty());
    EXPECT_EQ(mission->totalMissionPoint, 30);
    // What a refusal does carry is read as a success's result: the first reward, the total.
    server->setReply(ConfigMissionReceive::API_RECEIVE,
                     R"({"status":84,"result":{"rewardList":[{"title":"b"},{"title":"c"}],)"
                     R"("totalMissionPoint":40}})");
    ASSERT_TRUE(mission->sendTo(ConfigMissionReceive::API_RECEIVE));
    waitIdle();
    EXPECT_EQ(mission->getResultCode(), 84);
    EXPECT_EQ(mission->rewardList.size(), 1u);
    EXPECT_EQ(mission->totalMissionPoint, 40);

    auto pass = make<ConfigMissionPassReceive>();
    server->setReply(ConfigMissionPassReceive::API_RECEIVE,
                     R"({"status":0,"result":{"missionPassRewardIdList":["12"]}})");
    ASSERT_TRUE(pass->sendTo(ConfigMissionPassReceive::API_RECEIVE));
    waitIdle();
    ASSERT_EQ(pass->receivedRewardIdList, std::vector<std::int64_t>{12});
    server->setReply(ConfigMissionPassReceive::API_RECEIVE, R"({"status":85,"result":{}})");
    ASSERT_TRUE(pass->sendTo(ConfigMissionPassReceive::API_RECEIVE));
    waitIdle();
    EXPECT_TRUE(pass->receivedRewardIdList.empty());
    server->setReply(ConfigMissionPassReceive::API_RECEIVE,
                     R"({"status":85,"result":{"missionPassRewardIdList":["7"]}})");
    ASSERT_TRUE(pass->sendTo(ConfigMissionPassReceive::API_RECEIVE));
    waitIdle();
    EXPECT_EQ(pass->receivedRewardIdList, std::vector<std::int64_t>{7});
}

} // namespace

// The quest in play: its bodies as the fixture server receives them, its reply readers
// over fixture replies, the resume-data round trip and what reaches the log.
#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/Config/ConfigErrorLogging.h"
#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/Config/ConfigOthersAttributeSupport.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/Config/ConfigSupportDeckUpdate.h"
#include "Classes/pelmora/Config/ConfigSupporterList.h"
#include "Classes/pelmora/Config/ConfigWorld.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/MissionResult.h"
#include "Classes/pelmora/data/ReplyLimits.h"
#include "Classes/pelmora/data/TAccountByAttributeSupportDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/quest/MQuest.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/TAreaEffectStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupCompItemStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestLimitStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/data/quest/TScoremodeRecodeDao.h"
#include "Classes/pelmora/data/quest/TSuddenQuestStatusDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TGetStillDao.h"
#include "Classes/pelmora/data/story/TSelectedStoryPrinceChoiceDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/data/ultimate/MScoremodeUltimateDao.h"
#include "Classes/pelmora/data/ultimate/MUltimateDao.h"
#include "Classes/pelmora/data/ultimate/TScoremodeUltimateRecodeDao.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/network/RequestSigning.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/jni/JniRegistry.h"
#include "engine/scene/Director.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/FramePump.h"
#include "tests/support/GameRequestFixture.h"
#include "tests/support/RecordValues.h"
#include "tests/support/Scenario.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

using namespace std::chrono_literals;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// What the request layer tells its delegate.
using Recorder = requestfixture::Listener;

// A request object of the test's own, released at the end of its scope.
struct Releaser {
    // A unique_ptr calls its deleter only for a non-null pointer, so no check is needed here. It
    // gives back the one reference that `new` handed the test instead of deleting the object,
    // which leaves any reference taken elsewhere in force.
    void operator()(engine::Ref* r) const { r->release(); }
};
// Used for request objects a test makes with `new`. A plain unique_ptr would call delete on a
// reference-counted object, whatever references to it are still held.
template <class T> using Owned = std::unique_ptr<T, Releaser>;

// A member of the sent "param" as compact JSON text; "" when absent.
std::string member(const fixture::RecordedRequest& r, const char* key) {
    // A request without a param gives the same "" as a param without the key, so a comparison with
    // "" alone does not prove that a body arrived. The tests pair it with checks of keys that must
    // be there, or of the path.
    if (!r.param) return "";
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(r.param.get(), key);
    if (!item) return "";
    // The printed text keeps the JSON type visible: the number 2 comes back as 2 and the string as
    // "2" with its quotes. That is how the tests tell a deck number sent as a number from an id
    // sent as text. cJSON allocates the buffer, and with its default allocator std::free is the
    // match for it; a failed print yields "".
    char* text = cJSON_PrintUnformatted(item);
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

// Turns JSON text into the ValueMap a reply reader would get, by handing it to
// ConfigBase::fromJSON on a local subclass whose setup override copies out the map. The map is the
// whole document, with "status" at its top, so callers look up "status" directly. Text that cannot
// be parsed fails the test at the expectation, but the function goes on with a null document.
ValueMap parse(const std::string& json) {
    cJSON* doc = cJSON_Parse(json.c_str());
    EXPECT_NE(doc, nullptr) << json;
    ValueMap m;
    struct Keep : ConfigBase {
        ValueMap* out;
        void setup(const ValueMap& map) override { *out = map; }
    } keep;
    // The target must be set before fromJSON is called, because setup writes through this pointer
    // and it starts out uninitialised.
    keep.out = &m;
    keep.fromJSON(doc);
    return m;
}

// Fixture for every test here. Each test talks to a real local HTTP server through the game's own
// request layer, with the process-wide singletons dropped and rebuilt around it. Tests either send
// a kind and look at what the server recorded, or set apiType by hand and feed reply text to
// fromJSON.
class ConfigQuestTest : public ::testing::Test {
public:
    void SetUp() override {
        // The server answers from the "quest" scenario directory unless a test replaces a reply
        // with setReply or setFault. With rejectBadSignature set, a wrongly signed body is
        // refused, so a successful exchange also covers the signing.
        fixture::FixtureServerOptions options;
        options.scenarioDir = fixture::Scenario::path("quest");
        options.rejectBadSignature = true;
        server = std::make_unique<fixture::FixtureServer>(options);
        ASSERT_TRUE(server->start());
        // The base URL exists only once the server has started, so the environment is filled in
        // after start(). The "cdn/" part is appended without a slash of its own, which relies on
        // baseUrl() ending in one.
        ConfigEnvironment::getInstance()->setSettings(
            {server->baseUrl(), "pelmora", server->baseUrl(), server->baseUrl() + "cdn/", "test"});
        HttpRequestCommon::getInstance()->setClientName("Orvanel");
        auto* jni = engine::JniRegistry::getInstance();
        // The inner lambda takes its own copy of the value, because the registry keeps the handler
        // long after this helper's parameters are gone.
        auto text = [jni](const char* cls, const char* method, std::string value) {
            jni->registerStaticMethod(cls, method, "()Ljava/lang/String;",
                                      [value](const engine::JniCall&) { return engine::JniValue(value); });
        };
        text("com.kolvex.zelklib.BuildInfo", "getVersionName", "1.2.3");
        text("com.kolvex.zelklib.BuildInfo", "getModelName", "Pixel");
        text("com.kolvex.zelklib.BuildInfo", "getOSVersion", "14");
        text("com/kolvex/pelmora/android/AppInfo", "getAppName", "pelmora");
        jni->registerStaticMethod("com.kolvex.zelklib.BuildInfo", "getVersionCode", "()I",
                                  [](const engine::JniCall&) { return engine::JniValue(123); });
        jni->registerStaticMethod("com/kolvex/pelmora/android/CommonSDK", "channelId", "()I",
                                  [](const engine::JniCall&) { return engine::JniValue(7); });
        _tmp = std::make_unique<testsupport::TempDir>("pelmora-quest");
        dir = _tmp->path() + "/";
        // The old writable path is remembered before it is replaced, since TearDown has to put it
        // back: the FileUtils instance is not rebuilt between tests, and the temporary directory
        // it points to now is removed at the end.
        oldWritable = engine::FileUtils::getInstance()->getWritablePath();
        engine::FileUtils::getInstance()->setWritablePath(dir);
        // The settings instance is dropped before its file path changes, so that no values held
        // from an earlier test stay in use and the next access starts from the file in this test's
        // directory.
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setXMLFilePath(dir + "settings.xml");
        PlatformUtils::resetForTests();
        // Account 42 is the player in every test: the rows read back from the tables are looked up
        // under this id. The login key is a marker text that the log test later searches for in
        // everything that was logged.
        PlatformUtils::set64AccoutId("42");
        PlatformUtils::_loginKey = "LOGINKEY-SECRET";
        ConfigLogin::getInstance()->_gameServerId = 1;
        TimeSyncLogic::getInstance()->resetForTesting();
        // The singletons are destroyed before `quest` is fetched. Taking the pointer first would
        // leave it dangling, and skipping this would let flags, lists or stage data of an earlier
        // test decide the outcome of the next one.
        PelmoraSaveDataManager::destroyInstance();
        ConfigQuest::destroyInstance();
        ConfigErrorLogging::destroyInstance();
        quest = ConfigQuest::getInstance();
        // The listener is a member of the fixture, while the quest object is a singleton. TearDown
        // therefore destroys the quest before the fixture, and the listener with it, goes away.
        quest->setDelegate(&rec);
        // The starting row of the player: 1000 gold is the base of the sums in the gold
        // expectations, such as 1100 after a finish that brings 100.
        TAccount account;
        account.accountId = 42;
        account.gold = 1000;
        TAccountDao::updateEntity(account);
    }
    // The order matters here: requests still under way are let finish first, then the request
    // objects go, then the server and the HTTP client, then the tables. Destroying ConfigQuest
    // while a reply is pending would leave the request layer with an object that no longer exists.
    void TearDown() override {
        pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 5s);
        ConfigQuest::destroyInstance();
        ConfigErrorLogging::destroyInstance();
        ConfigEvent::destroyInstance();
        TUserItemDao::destroyInstance();
        PelmoraSaveDataManager::destroyInstance();
        server->stop();
        engine::HttpClient::destroyInstance();
        TimeSyncLogic::getInstance()->resetForTesting();
        engine::Director::destroyInstance();
        PlatformUtils::resetForTests();
        engine::JniRegistry::getInstance()->clear();
        engine::UserDefault::destroyInstance();
        // Path and instance are handled in the same order as in SetUp: first the instance goes,
        // then the path is cleared, so that no instance stays bound to a file in the directory
        // about to be removed.
        engine::UserDefault::setXMLFilePath("");
        engine::FileUtils::getInstance()->setWritablePath(oldWritable);
        TAccountDao::destroyInstance();
        TCoinDao::destroyInstance();
        TUserCardDao::destroyInstance();
        TQuestStatusDao::destroyInstance();
        MAppConfigDao::destroyInstance();
        TAccountByAttributeSupportDao::destroyInstance();
        TQuestGroupStatusDao::destroyInstance();
        // Last on purpose: the settings file and the resume data lived in this directory, so it
        // goes only after the objects using it are destroyed and the writable path points
        // elsewhere again.
        _tmp.reset();
    }
    // Frames until done() holds, at most as many as `bound` of the app's clock holds; no
    // frame runs while a reply is on its way.
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds bound) {
        // The bound is given in milliseconds and turned into seconds before it is counted in
        // frames: 5s becomes 5000 / 1000.0 = 5.0. The result tells whether the condition came to
        // hold, so callers that depend on it wrap the call in an expectation.
        return testsupport::runFramesUntil(done, testsupport::framesIn(bound.count() / 1000.0));
    }
    // Sends another request object on its path and returns what the server received.
    fixture::RecordedRequest sendOther(ConfigBase& request, const std::string& path) {
        // Earlier requests are forgotten first, so that the count of exactly one below speaks
        // about this send alone.
        server->clearRequests();
        request.setDelegate(&rec);
        request.sendTo(path, false, false);
        EXPECT_TRUE(pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 10s));
        // One more frame runs after the queue is empty, which gives work left for the main loop
        // its turn before the caller looks at the result.
        engine::Director::getInstance()->mainLoop();
        // The delegate is taken away again because the request object belongs to the calling test,
        // which may feed it more replies by hand; those should not show up in the recorder.
        request.setDelegate(nullptr);
        auto reqs = server->requests();
        EXPECT_EQ(reqs.size(), 1u);
        return reqs.empty() ? fixture::RecordedRequest{} : reqs.back();
    }
    // Sends one kind and returns what the server received.
    fixture::RecordedRequest send(ConfigQuest::ApiType type) {
        // The counterpart of sendOther for the shared quest object: clear, send, wait for the
        // queue, run one more frame, then demand exactly one request. The reply has been handled
        // when this returns, so callers check the quest's fields and the tables right after it. If
        // no request arrived, the expectation fails and an empty record is returned instead of
        // reading past the list.
        server->clearRequests();
        quest->sendApi(type);
        EXPECT_TRUE(pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 10s));
        engine::Director::getInstance()->mainLoop();
        auto reqs = server->requests();
        EXPECT_EQ(reqs.size(), 1u);
        return reqs.empty() ? fixture::RecordedRequest{} : reqs.back();
    }
    // Fills a complete friend supporter. The flag decides which key the battle-start body uses for
    // the card: supportAttrCardId when true, supportLeaderCardId when false. Account and
    // memory-piece ids are above 2147483647, so a path that narrows them to 32 bits shows up as a
    // wrong number.
    void useFriend(bool attr) {
        ConfigSupporter& s = quest->configSupporter;
        s.accountId = 3000000001LL;
        s.supportCardDto.userCardId = 7000001;
        s.supportCardDto.cardId = 10002;
        s.supportMemoryPiece.userMemoryPieceId = 5000000001LL;
        s.supportMemoryPiece.memoryPieceId = 301;
        s.isFriend = true;
        s.useAttrIcon = attr;
    }

    std::unique_ptr<fixture::FixtureServer> server;
    std::unique_ptr<testsupport::TempDir> _tmp;
    std::string dir, oldWritable;
    Recorder rec;
    // Borrowed from the singleton and valid from SetUp until TearDown destroys it; the fixture
    // must not free it.
    ConfigQuest* quest = nullptr;
};

// The starting values are part of what later code relies on: -1 means that nothing is stored yet
// for the last tab and for the previous score, and 99 is the attribute type of a supporter that
// has no attribute slot.
TEST_F(ConfigQuestTest, FreshObjectAndKindsThatSendNothing) {
    EXPECT_EQ(quest->apiType, ConfigQuest::NONE);
    EXPECT_EQ(quest->returnSceneId, 271);
    EXPECT_EQ(quest->beforeSceneId, 10);
    EXPECT_EQ(quest->selectedTabIndexOfLastPlayedQuest, -1);
    EXPECT_EQ(quest->previousTotalScore, -1);
    EXPECT_TRUE(quest->sendPointBonusRates);
    EXPECT_EQ(quest->configSupporter.attributeSupportType, 99);

    quest->areaGroupId = 3000000002LL;
    quest->questId = 1001;
    quest->title = "t";
    for (auto type : {ConfigQuest::SUMMARY, ConfigQuest::NONE}) {
        // SUMMARY and NONE still change apiType and still have a body of nine keys; they just have
        // no request. The body is built with putBack directly, and 64-bit ids are read back as
        // text, so 3000000002 must come out whole.
        quest->sendApi(type);
        EXPECT_EQ(quest->apiType, type);
        ValueMap body = quest->putBack();
        EXPECT_EQ(body["areaGroupId"].asString(), "3000000002");
        EXPECT_EQ(body["questId"].asString(), "1001");
        EXPECT_EQ(body["title"].asString(), "t");
        EXPECT_EQ(body.size(), 9u);
    }
    // A request wrongly sent would need time to reach the server. Without this wait the check that
    // nothing arrived could pass merely because it ran too early.
    pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 2s);
    EXPECT_TRUE(server->requests().empty());
    // A reply for a kind that reads nothing changes nothing.
    quest->exp = 5;
    // The loop ended with NONE, and fromJSON picks its reader by apiType, so the exp of 9 in this
    // reply has to be ignored.
    quest->fromJSON(R"({"status":0,"result":{"exp":9}})");
    EXPECT_EQ(quest->exp, 5);
}

// Follows one quest through its start and finish. The start moves the chosen prince card from
// pendingUserCardId to userCardId, and the finish sends that same userCardId again, so the second
// half depends on the first having been built.
TEST_F(ConfigQuestTest, PlayStartAndFinishBodies) {
    quest->questId = 3000000003LL;
    quest->deckNo = 2;
    quest->pendingUserCardId = 4000000004LL;
    quest->useTicketNum = 2;
    // A count of 0 leaves its key out even though tickets are used, while the coin count of 1 is
    // sent. The expectations below tell an absent key from a sent "0".
    quest->useStaminaItemNum = 0;
    quest->useCoinToStaminaNum = 1;
    auto start = send(ConfigQuest::PLAY_START);
    EXPECT_EQ(start.apiPath, "quest/play/start");
    EXPECT_TRUE(start.hashValid);
    EXPECT_EQ(member(start, "questId"), "\"3000000003\"");
    EXPECT_EQ(member(start, "deckId"), "2");
    EXPECT_EQ(member(start, "userCardId"), "\"4000000004\"");
    EXPECT_EQ(member(start, "useTicketNum"), "\"2\"");
    EXPECT_EQ(member(start, "useStaminaItemNum"), "");
    EXPECT_EQ(member(start, "useCoinToStaminaNum"), "\"1\"");
    // Building the start body has a side effect: the pending id is handed over and reset to 0.
    // Building it a second time would therefore find no pending card and clear userCardId.
    EXPECT_EQ(quest->userCardId, 4000000004LL);
    EXPECT_EQ(quest->pendingUserCardId, 0);
    // The reply changed the stored stamina.
    EXPECT_EQ(TAccountDao::selectById(42).stamina, 40);

    // The choices are entered with key 20 first and 10 second, yet the list goes out as ["1","2"]:
    // it follows the order of the keys, not the order in which the choices were made. Building the
    // finish body empties the map.
    quest->storyPrinceChoiceMap = {{20, 2}, {10, 1}};
    quest->keyquestId = 5;
    quest->autoplayCount = 3;
    auto finish = send(ConfigQuest::PLAY_FINISH);
    EXPECT_EQ(finish.apiPath, "quest/play/finish");
    EXPECT_EQ(member(finish, "questId"), "\"3000000003\"");
    EXPECT_EQ(member(finish, "userCardId"), "\"4000000004\"");
    EXPECT_EQ(member(finish, "storyPrinceChoiceList"), R"(["1","2"])");
    EXPECT_EQ(member(finish, "keyquestId"), "\"5\"");
    EXPECT_EQ(member(finish, "cn_ai"), "3");
    EXPECT_TRUE(quest->storyPrinceChoiceMap.empty());
    // The status row is stored under 1001, the id in the fixture's reply, and not under the
    // 3000000003 that was sent: the reader follows the reply.
    EXPECT_EQ(TQuestStatusDao::selectById(42, 1001).playStatus, 2);
}

// The player's retry after a lost reply sends the body the first send made: its prince card
// id and story choices were handed over by that build, not lost with the reply.
TEST_F(ConfigQuestTest, APlayStartOrFinishSentAgainAfterALostReplySendsTheSameBody) {
    // Each case names one key whose source is consumed when the body is built, the pending prince
    // card for the start and the story choices for the finish. A retry that built the body again
    // would lose exactly these keys.
    struct Case {
        ConfigQuest::ApiType type;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {ConfigQuest::PLAY_START, "userCardId", "\"4000000004\""},
        {ConfigQuest::PLAY_FINISH, "storyPrinceChoiceList", R"(["1","2"])"},
    };
    for (const Case& c : cases) {
        // Both sources are filled in for each case, because the case before has already used them
        // up.
        SCOPED_TRACE(c.type);
        quest->questId = 3000000003LL;
        quest->pendingUserCardId = 4000000004LL;
        quest->userCardId = 4000000004LL;
        quest->storyPrinceChoiceMap = {{20, 2}, {10, 1}};
        const std::string& path = ConfigQuest::pathOf(c.type);
        // The server drops one request on this path and then behaves normally again, so the first
        // send fails and the retry gets through. The dropped request is still recorded, which is
        // why two are counted later.
        fixture::Fault drop;
        drop.kind = fixture::FaultKind::Drop;
        drop.count = 1;
        server->setFault(path, drop);
        server->clearRequests();
        rec.events.clear();
        quest->sendApi(c.type);
        // Waits for the listener's event and not for an empty queue, since the retry may only
        // start once the failure has been reported. The longer bound leaves room for the
        // connection to be given up.
        ASSERT_TRUE(pumpUntil([&] { return !rec.events.empty(); }, 20s));
        EXPECT_EQ(rec.events.back(), "error " + path);

        rec.events.clear();
        // The retry flag is set before retryRequest, which sends the request once more and reports
        // through its return value whether it did so.
        quest->setRetryFlg(true);
        ASSERT_TRUE(quest->retryRequest());
        ASSERT_TRUE(pumpUntil([&] { return !rec.events.empty(); }, 10s));
        EXPECT_EQ(rec.events.back(), "end " + path);
        auto reqs = server->requests();
        ASSERT_EQ(reqs.size(), 2u);
        EXPECT_EQ(member(reqs[0], c.key), c.expected);
        EXPECT_EQ(member(reqs[1], c.key), c.expected);
        // Had the body been built twice, the second build would have copied the emptied pending
        // id, 0, over userCardId.
        EXPECT_EQ(quest->userCardId, 4000000004LL);

        // A send of its own builds anew: what the first one handed over is gone.
        server->clearRequests();
        quest->sendApi(c.type);
        ASSERT_TRUE(pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 10s));
        engine::Director::getInstance()->mainLoop();
        reqs = server->requests();
        ASSERT_EQ(reqs.size(), 1u);
        EXPECT_NE(member(reqs[0], c.key), c.expected);
    }
}

// The two stamina counts go only with tickets; a start without a prince card clears the id
// the later bodies of the quest send.
TEST_F(ConfigQuestTest, PlayStartBodyKeysByTicketAndPrinceCard) {
    // The bodies are built directly, without the server, because only the set of keys matters. The
    // first row gives two stamina items and three coins without a ticket and expects neither count
    // to be sent.
    const struct {
        const char* name;
        int tickets, items, coins;
        std::int64_t pending;
        std::vector<const char*> keys;
    } cases[] = {
        {"no tickets, two stamina items", 0, 2, 3, 0, {"questId", "deckId"}},
        {"tickets and both counts",
         1,
         2,
         3,
         7,
         {"questId", "deckId", "userCardId", "useTicketNum", "useStaminaItemNum", "useCoinToStaminaNum"}},
        {"tickets alone", 2, 0, 0, 0, {"questId", "deckId", "useTicketNum"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A stale id is planted before each build. In the rows with nothing pending, the check for
        // 0 afterwards then proves that the build overwrote it and did not just leave an untouched
        // 0.
        quest->userCardId = 99;
        quest->pendingUserCardId = c.pending;
        quest->useTicketNum = c.tickets;
        quest->useStaminaItemNum = c.items;
        quest->useCoinToStaminaNum = c.coins;
        const ValueMap body = quest->putBackPlayStart();
        std::vector<std::string> keys;
        for (const auto& [key, value] : body)
            keys.push_back(key);
        // Both lists are sorted, so the comparison is about which keys exist and does not depend
        // on the order in which the map yields them.
        std::sort(keys.begin(), keys.end());
        std::vector<std::string> expected(c.keys.begin(), c.keys.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(keys, expected);
        EXPECT_EQ(quest->userCardId, c.pending);
        EXPECT_EQ(quest->pendingUserCardId, 0);
    }
}

TEST_F(ConfigQuestTest, BattleStartBodies) {
    // One kind of supporter: arrange sets it up on the fixture, and expect lists the keys that
    // tell the kinds apart. The lambdas get the fixture as an argument because they capture
    // nothing.
    struct Case {
        const char* name;
        std::function<void(ConfigQuestTest&)> arrange;
        std::vector<std::pair<const char*, const char*>> expect; // "" means absent
    };
    const std::vector<Case> cases = {
        {"friend",
         [](ConfigQuestTest& t) { t.useFriend(false); },
         {{"supportAccountId", "\"3000000001\""},
          {"supportLeaderCardId", "\"7000001\""},
          {"supportAttrCardId", ""},
          {"supportUserMemoryPieceId", "\"5000000001\""},
          {"supportMemoryPieceId", "\"301\""},
          {"npcId", ""}}},
        {"attribute",
         [](ConfigQuestTest& t) { t.useFriend(true); },
         {{"supportAccountId", "\"3000000001\""}, {"supportAttrCardId", "\"7000001\""}, {"npcId", ""}}},
        {"npc",
         [](ConfigQuestTest& t) {
             // An NPC is named by npcId alone. The account and card keys must then be missing from
             // the body, so the two ways of naming a supporter do not appear together.
             t.quest->configSupporter.isNpc = true;
             t.quest->configSupporter.npcId = 88;
         },
         {{"supportAccountId", ""}, {"supportLeaderCardId", ""}, {"npcId", "\"88\""}}},
        {"none", [](ConfigQuestTest&) {}, {{"supportAccountId", ""}, {"npcId", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The supporter is replaced by a fresh one before each case. Without this, the friend of
        // the first case would still be there in the "npc" and "none" cases and their absent keys
        // would be sent.
        quest->configSupporter = ConfigSupporter{};
        quest->questId = 1001;
        quest->deckNo = 1;
        quest->scoremodeId = 4;
        quest->missionId = 6;
        c.arrange(*this);
        auto r = send(ConfigQuest::BATTLE_START);
        EXPECT_EQ(r.apiPath, "quest/battle/start");
        EXPECT_EQ(member(r, "questId"), "\"1001\"");
        EXPECT_EQ(member(r, "deckId"), "1");
        EXPECT_EQ(member(r, "scoremodeId"), "4");
        EXPECT_EQ(member(r, "missionId"), "6");
        for (const auto& [key, value] : c.expect)
            EXPECT_EQ(member(r, key), value) << key;
    }
}

// Covers a whole battle: the start reply fills the quest and writes the first resume data, the
// finish sends a summary of the stages that the start brought, and the retire uses the same
// supporter. Each part reuses the state left by the one before, so the steps cannot be reordered.
TEST_F(ConfigQuestTest, BattleStartReplyFillsTheBattleAndSavesTheFirstResumeData) {
    useFriend(false);
    // With no card of the player's own in the party, the supporter's 777 hit points are the whole
    // total. The saved playerHP can equal 777 only if the supporter was counted in.
    quest->configSupporter.supportCardDto.hp = 777; // the party's only member
    quest->questId = 1001;
    send(ConfigQuest::BATTLE_START);
    EXPECT_TRUE(quest->resultDataError.empty());
    ASSERT_EQ(quest->stageList.size(), 3u);
    EXPECT_EQ(quest->cardExp, 12);
    EXPECT_EQ(quest->pointTotalFromServer, 3000000000LL);
    EXPECT_EQ(quest->pointTimeBonusRate, 10);
    EXPECT_EQ(quest->pointBuffRate, 20);
    EXPECT_EQ(quest->pointFacilityRate, 5);
    EXPECT_EQ(quest->skillCoinBonusRate, 7);
    EXPECT_EQ(quest->appVersionId, 3);
    ASSERT_EQ(quest->monsterList.size(), 2u);
    EXPECT_EQ(quest->monsterList[1].monsterId, 9002);
    EXPECT_EQ(quest->monsterList[1].monsterHp, 2);
    ASSERT_EQ(quest->monsterSkillList.size(), 1u);
    // The battle works with its own supporter records, made from the reply. Both are pointers that
    // stay null without a supporter, hence the assertions before they are read.
    ASSERT_TRUE(quest->supportUserCard);
    EXPECT_EQ(quest->supportUserCard->userCardId, 7000001);
    ASSERT_TRUE(quest->supportUserMemoryPiece);
    EXPECT_EQ(quest->supportUserMemoryPiece->userMemoryPieceId, 5000000001LL);

    // Reads back the resume file written while the start reply was handled; 0 is the success code
    // of loadQuestData. Nothing in this test saves explicitly, so a successful load proves that
    // the reader did.
    ValueMap saved;
    ASSERT_EQ(PelmoraSaveDataManager::getInstance()->loadQuestData(saved), 0);
    EXPECT_EQ(saved["restorePhase"].asInt(), 0);
    EXPECT_EQ(saved["cn_ai"].asInt(), 0);
    // The battle starts with the party's whole hit points, the supporter's included.
    EXPECT_EQ(saved["playerHP"].asInt(), 777);
    for (const char* key : {"stageCounter", "goldNum", "itemNum", "boardBgEffectId"})
        EXPECT_EQ(saved[key].asInt(), 0) << key;
    // The level is stored as a floating-point value, so it is read with asFloat and kept apart
    // from the integer counters in the loop above.
    EXPECT_EQ(saved["feverLevel"].asFloat(), 0.f);
    EXPECT_EQ(saved["configQuest"].asValueMap().at("questId").asString(), "1001");
    // The battle record's own keys: the reply's stages and the party with the supporter.
    EXPECT_EQ(saved["configStage"].asValueVector().size(), 3u);
    EXPECT_EQ(saved["configSetting"].asValueMap().at("questId").asString(), "1001");
    EXPECT_EQ(saved["_battleMemberDataManager"].asValueMap().at("_memberList").asValueVector().size(), 1u);

    // The finish body sends the start's stages back as summaries.
    quest->setScore(3000000005LL);
    // These figures are set by hand as a played battle would leave them. The score set just before
    // them is above 2147483647 and must reach the body whole, as text.
    quest->useSkillCnt = 4;
    quest->autoplayCount = 2;
    auto finish = send(ConfigQuest::BATTLE_FINISH);
    EXPECT_EQ(finish.apiPath, "quest/battle/finish");
    // The body's own code covers the values sent, under the shared key.
    EXPECT_TRUE(finish.battleHashValid);
    // The code in the body is also kept on the quest object, and the two must be the same text.
    // The added quotes only match the JSON form that member returns.
    EXPECT_EQ(member(finish, "hash"), "\"" + quest->battleParamHash + "\"");
    EXPECT_EQ(member(finish, "score"), "\"3000000005\"");
    EXPECT_EQ(member(finish, "useSkillCount"), "\"4\"");
    EXPECT_EQ(member(finish, "supportCardId"), "\"10002\"");
    EXPECT_EQ(member(finish, "friendFlag"), "true");
    EXPECT_EQ(member(finish, "questType"), "0");
    // Without a ranking event the body has no eventPoint, but the total that came with the start
    // reply is still reported under eventPointTotal.
    EXPECT_EQ(member(finish, "eventPoint"), "");
    EXPECT_EQ(member(finish, "eventPointTotal"), "\"3000000000\"");
    EXPECT_EQ(member(finish, "cn_ai"), "2");
    EXPECT_EQ(member(finish, "discardFlg"), "false");
    // The summaries join the reply's stages with the rates read from it: pointBonusEffectRate is
    // pointTimeBonusRate (10), skillBonus is pointBuffRate (20) and facilityBonus is
    // pointFacilityRate (5). appVersionId and skillCoinBonus appear in the first stage only.
    // Monster ids, lottery ids and play indexes go out as text, while drop entries stay numbers.
    // The comparison is textual, so key order counts as well.
    EXPECT_EQ(
        member(finish, "stageList"),
        R"([{"appVersionId":3,"facilityBonus":5,"monsterList":[{"dropList":[{"c":100,"i":0,"o":3,"s":0}],)"
        R"("lotteryId":"77","monsterId":"9001","seq":1}],"playIndex":"0","pointBonusEffectRate":10,)"
        R"("skillBonus":20,"skillCoinBonus":7},)"
        R"({"facilityBonus":5,"monsterList":[{"dropList":[],"monsterId":"9002","seq":1}],)"
        R"("playIndex":"1","pointBonusEffectRate":10,"skillBonus":20,"targetingType":"2"},)"
        R"({"facilityBonus":5,"monsterList":[{"dropList":[{"c":1,"i":10002,"o":1}],"monsterId":"9001",)"
        R"("seq":2}],"playIndex":"2","pointBonusEffectRate":10,"skillBonus":20}])");
    // The finish reply brings 100 gold, which the quest remembers for the result screen and also
    // adds to the stored account: 1000 + 100 = 1100.
    EXPECT_EQ(quest->gold, 100);
    EXPECT_EQ(TAccountDao::selectById(42).gold, 1100);
    EXPECT_TRUE(quest->questNewClear);

    // The retire body names the supporter as the finish does, but carries no hash.
    auto retire = send(ConfigQuest::BATTLE_RETIRE);
    EXPECT_EQ(retire.apiPath, "quest/battle/retire");
    EXPECT_EQ(member(retire, "supportAccountId"), "\"3000000001\"");
    EXPECT_EQ(member(retire, "questType"), "0");
    EXPECT_EQ(member(retire, "hash"), "");
}

// A battle-start reply of n stages of m monsters with d drops each, and k monster rows.
std::string stages(std::size_t n, std::size_t m, std::size_t d) {
    // The text is built from the inside out, so one drop list is reused in every monster and one
    // monster list in every stage. Drops thus multiply: stages(2, 3, 4) holds 2 x 3 x 4 = 24 of
    // them. Play indexes count from 0 and monster places from 1, and each monster has the id 9001.
    // A count of 0 gives an empty list, not a missing key.
    std::string drops;
    for (std::size_t i = 0; i < d; ++i)
        drops += std::string(i ? "," : "") + R"({"o":3,"c":1})";
    std::string monsters;
    for (std::size_t i = 0; i < m; ++i)
        monsters += std::string(i ? "," : "") + R"({"seq":)" + std::to_string(i + 1) +
                    R"(,"monsterId":"9001","dropList":[)" + drops + "]}";
    std::string out = "[";
    for (std::size_t i = 0; i < n; ++i)
        out += std::string(i ? "," : "") + R"({"playIndex":)" + std::to_string(i) + R"(,"monsterList":[)" +
               monsters + "]}";
    return out + "]";
}
// Builds k monster rows with ids from 9001 upwards. The extra text is pasted behind the id in each
// row, so it has to bring its own leading comma, as in ,"monsterHp":-1, and is empty when nothing
// is added.
std::string rows(std::size_t k, const std::string& extra) {
    std::string out = "[";
    for (std::size_t i = 0; i < k; ++i)
        out +=
            std::string(i ? "," : "") + R"({"monsterId":")" + std::to_string(9001 + i) + "\"" + extra + "}";
    return out + "]";
}
// Wraps the two lists into a complete reply. It has no supportCard, so the cases that use it set
// an NPC supporter; with any other supporter the missing card would be the fault found, hiding the
// one under test.
std::string reply(const std::string& stageList, const std::string& monsterList) {
    return R"({"status":0,"result":{"stageList":)" + stageList + R"(,"monsterList":)" + monsterList +
           R"(,"monsterSkillList":[]}})";
}

// Feeds the start reader replies that break one rule at a time. Each limit is tested on both sides
// where a full battle is allowed: kMaxStages stages are read, one more is refused. Negative
// figures are refused whether they come as a number or as text, as with "-5" for the turn count.
TEST_F(ConfigQuestTest, FaultyBattleStartRepliesAreLoggedOnceAndSaveNothing) {
    const std::string good =
        R"("stageList":[{"playIndex":0,"monsterList":[{"seq":1,"monsterId":"9001","dropList":[]}]}],)"
        R"("monsterList":[],"monsterSkillList":[])";
    // The npc flag says whether the reply may lack a supportCard, and faulty says both that an
    // error must be recorded and that no resume data may be written. These two always go together
    // in the checks below.
    const struct {
        const char* name;
        std::string reply;
        bool npc;
        bool faulty;
    } cases[] = {
        {"no result", R"({"status":0})", false, true},
        // An empty result reads nothing and still saves the first resume data.
        {"empty result", R"({"status":0,"result":{}})", false, false},
        {"no stages", R"({"status":0,"result":{"monsterList":[],"monsterSkillList":[],"supportCard":{}}})",
         false, true},
        // Only the result's own lists are required; the stages are the battle's to read.
        {"empty stages", R"({"status":0,"result":{"stageList":[],"monsterList":[],"monsterSkillList":[]}})",
         true, false},
        {"stage without monsters",
         R"({"status":0,"result":{"stageList":[{"playIndex":0}],"monsterList":[],)"
         R"("monsterSkillList":[]}})",
         true, false},
        {"monster without drops",
         R"({"status":0,"result":{"stageList":[{"playIndex":0,"monsterList":[{"seq":1,"monsterId":"9001"}]}],)"
         R"("monsterList":[],"monsterSkillList":[]}})",
         true, false},
        {"no monster skills",
         R"({"status":0,"result":{"stageList":[{"monsterList":[{"dropList":[]}]}],"monsterList":[]}})", true,
         true},
        {"no support card", R"({"status":0,"result":{)" + good + "}}", false, true},
        {"npc needs no support card", R"({"status":0,"result":{)" + good + "}}", true, false},
        {"stages beyond a battle", reply(stages(replylimits::kMaxStages + 1, 1, 0), rows(1, "")), true, true},
        {"as many stages as a battle holds", reply(stages(replylimits::kMaxStages, 1, 0), rows(1, "")), true,
         false},
        {"a stage beyond what the screen shows",
         reply(stages(1, replylimits::kMaxStageMonsters + 1, 0), rows(1, "")), true, true},
        {"a full stage", reply(stages(1, replylimits::kMaxStageMonsters, 0), rows(1, "")), true, false},
        {"drops beyond a battle", reply(stages(1, 1, replylimits::kMaxMonsterDrops + 1), rows(1, "")), true,
         true},
        {"monster rows beyond a battle", reply(stages(1, 1, 0), rows(replylimits::kMaxMonsterRows + 1, "")),
         true, true},
        {"negative hit points", reply(stages(1, 1, 0), rows(1, R"(,"monsterHp":-1)")), true, true},
        {"negative turn count", reply(stages(1, 1, 0), rows(1, R"(,"monsterActionTurn":"-5")")), true, true},
        {"negative strength", reply(stages(1, 1, 0), rows(1, R"(,"monsterStrength":-2147483648)")), true,
         true},
        {"negative place",
         reply(R"([{"playIndex":0,"monsterList":[{"seq":-1,"monsterId":"9001","dropList":[]}]}])",
               rows(1, "")),
         true, true},
        {"complete", R"({"status":0,"result":{)" + good + R"(,"supportCard":{"userCardId":"1"}}})", false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The resume file of the previous case has to go first, or a refused reply would seem to
        // have saved something.
        PelmoraSaveDataManager::getInstance()->removeQuestSaveData();
        quest->configSupporter.isNpc = c.npc;
        quest->questId = 1001;
        // No request is sent here, so the kind is set by hand; fromJSON chooses the reader by it.
        quest->apiType = ConfigQuest::BATTLE_START;
        quest->fromJSON(c.reply);
        EXPECT_EQ(!quest->resultDataError.empty(), c.faulty);
        EXPECT_EQ(PelmoraSaveDataManager::getInstance()->isExistQuestSaveData(), !c.faulty);
        if (!c.faulty) continue;
        server->clearRequests();
        // The first call sends the kept error and returns true, and the second finds nothing left.
        // Both come before the pump, so the error must be given up when it is sent and not when
        // the logging request is answered; the single request counted below confirms it.
        EXPECT_TRUE(quest->sendResultDataErrorIfExist());
        EXPECT_FALSE(quest->sendResultDataErrorIfExist());
        ASSERT_TRUE(pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 10s));
        auto reqs = server->requests();
        ASSERT_EQ(reqs.size(), 1u);
        EXPECT_EQ(reqs[0].apiPath, "client/error/logging");
        EXPECT_EQ(member(reqs[0], "questId"), "\"1001\"");
        EXPECT_EQ(member(reqs[0], "accountId"), "\"42\"");
        // The refused reply travels as a text inside the param and is parsed once more here. The
        // "{}" covers a missing text, so that the parse itself still works and the failure shows
        // in the expectations.
        ValueMap logged = parse(reqs[0].paramValue("text").value_or("{}"));
        EXPECT_EQ(logged["status"].asInt(), 0);
    }
}

// The optional keys of a start: an NPC's card and piece are copies of the entry, the odds
// of the hideout pieces replace the last battle's, and the puzzle keys count only in a
// puzzle mission.
TEST_F(ConfigQuestTest, AStartReadsItsOptionalKeysOnlyWhereTheyApply) {
    // The same reply is read twice, once outside and once inside a puzzle mission. It carries a
    // progress of 5000000000, too large for 32 bits, and no supportCard, which the NPC supporter
    // allows.
    const std::string body =
        R"({"status":0,"result":{"stageList":[{"playIndex":0,"monsterList":[{"seq":1,"monsterId":"9001",)"
        R"("dropList":[]}]}],"monsterList":[],"monsterSkillList":[],"hideoutPieceProbList":[10,20,30],)"
        R"("puzzleMissionId":12,"progress":"5000000000"}})";
    // The run without a puzzle mission comes first, while puzzleMissionId and progress still have
    // their starting 0. The other way round, a 0 there would also ask the reader to clear what the
    // puzzle run had stored.
    for (const bool puzzle : {false, true}) {
        SCOPED_TRACE(puzzle);
        ConfigSupporter& npc = quest->configSupporter;
        npc.isNpc = true;
        npc.supportCardDto.userCardId = 0;
        npc.supportCardDto.cardId = 37;
        // A skill is put into the card so that the copy is checked beyond its plain fields: the
        // list inside the card has to arrive too.
        TUserCardSkill skill;
        skill.id = 5;
        npc.supportCardDto.skillJson = {skill};
        npc.supportMemoryPiece.memoryPieceId = 301;
        // A value left from an earlier battle. The expected {10, 20, 30} shows that the reply's
        // list replaces it and is not appended to it.
        quest->hideoutPieceProbList = {1};
        quest->isPuzzleMission = puzzle;
        quest->apiType = ConfigQuest::BATTLE_START;
        quest->fromJSON(body);
        EXPECT_TRUE(quest->resultDataError.empty());
        ASSERT_TRUE(quest->supportUserCard);
        // Compares the complete records, so a field left out when the NPC's card is copied shows
        // up here even though no expectation names it.
        EXPECT_TRUE(recordvalues::same(*quest->supportUserCard, npc.supportCardDto));
        ASSERT_EQ(quest->supportUserCard->skillJson.size(), 1u);
        ASSERT_TRUE(quest->supportUserMemoryPiece);
        EXPECT_EQ(quest->supportUserMemoryPiece->memoryPieceId, 301);
        EXPECT_EQ(quest->hideoutPieceProbList, (std::vector<int>{10, 20, 30}));
        EXPECT_EQ(quest->puzzleMissionId, puzzle ? 12 : 0);
        EXPECT_EQ(quest->progress, puzzle ? 5000000000LL : 0);
    }
}

// A start that asks for far more than a battle holds is refused on the parsed tree, before
// it is read: the error log names why instead of carrying the whole reply back.
TEST_F(ConfigQuestTest, AStartOfAHundredThousandMonstersIsRefusedUnread) {
    // Two ways to be too large: one stage with 100000 monsters, and 100000 monster rows next to an
    // ordinary stage. Either text runs to more than two million characters, which is what makes
    // the size check of the log entry below meaningful.
    const std::string crowded = reply(stages(1, 100000, 0), rows(1, ""));
    for (const std::string& text : {crowded, reply(stages(1, 1, 0), rows(100000, ""))}) {
        PelmoraSaveDataManager::getInstance()->removeQuestSaveData();
        quest->configSupporter.isNpc = true;
        quest->questId = 1001;
        quest->apiType = ConfigQuest::BATTLE_START;
        // fromJSON reports true even though the start is refused. The refusal shows only in
        // resultDataError, in the empty stage list and in the missing resume data, so callers
        // cannot go by the return value.
        ASSERT_TRUE(quest->fromJSON(text));
        EXPECT_FALSE(PelmoraSaveDataManager::getInstance()->isExistQuestSaveData());
        EXPECT_TRUE(quest->stageList.empty());
        ASSERT_FALSE(quest->resultDataError.empty());
        server->clearRequests();
        EXPECT_TRUE(quest->sendResultDataErrorIfExist());
        ASSERT_TRUE(pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 10s));
        auto reqs = server->requests();
        ASSERT_EQ(reqs.size(), 1u);
        const std::string logged = reqs[0].paramValue("text").value_or("");
        // The log entry must stay short however long the reply was. It still has to be valid JSON
        // with a status, since it is parsed right after.
        EXPECT_LT(logged.size(), 1000u);
        EXPECT_NE(logged.find("battle start reply has"), std::string::npos) << logged;
        EXPECT_EQ(parse(logged.empty() ? "{}" : logged)["status"].asInt(), 0);
    }
}

// The finish body by the kind of battle: a ranking event reports its points and type 1, an
// NPC supporter its id and none of the six supporter keys, a score attack its total score.
TEST_F(ConfigQuestTest, FinishBodiesByTheKindOfBattle) {
    const char* const supporterKeys[] = {
        "supportAccountId", "supportUserCardId",        "supportCardId",
        "friendFlag",       "supportUserMemoryPieceId", "supportMemoryPieceId"};
    // Each row switches on exactly one feature, so a key that turns up in the wrong row points to
    // the condition that let it through.
    const struct {
        const char* name;
        bool ranking, npc, scoreAttack;
    } cases[] = {
        {"ranking event", true, false, false},
        {"npc supporter", false, true, false},
        {"score attack", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The group row decides whether the body counts as a score attack, so the table is emptied
        // before each case writes its own row.
        MQuestGroupDao::destroyInstance();
        quest->configSupporter = ConfigSupporter{};
        if (c.npc) {
            quest->configSupporter.isNpc = true;
            quest->configSupporter.npcId = 9001;
        } else {
            useFriend(false);
        }
        quest->isRankingEvent = c.ranking;
        quest->point = 3000000001LL;
        quest->questGroupId = 71;
        MQuestGroup group;
        group.questGroupId = 71;
        group.compType = c.scoreAttack ? 6 : 0; // 6: score attack
        // The quest names its group by id and the body builder looks up the type in this table.
        // Group and questGroupId must therefore agree on 71, or the score attack is not
        // recognised.
        MQuestGroupDao::updateEntity(group);
        quest->totalScore = 5000000000LL;
        // The body is built without being sent, which leaves the values in their ValueMap form;
        // the expectations use asInt and asString and need no JSON quoting.
        const ValueMap body = quest->putBackBattleFinish();
        EXPECT_EQ(body.at("questType").asInt(), c.ranking ? 1 : 0);
        EXPECT_EQ(body.count("eventPoint"), c.ranking ? 1u : 0u);
        if (c.ranking) {
            EXPECT_EQ(body.at("eventPoint").asString(), "3000000001");
        }
        EXPECT_EQ(body.count("npcId"), c.npc ? 1u : 0u);
        if (c.npc) {
            EXPECT_EQ(body.at("npcId").asString(), "9001");
        }
        for (const char* key : supporterKeys)
            EXPECT_EQ(body.count(key), c.npc ? 0u : 1u) << key;
        EXPECT_EQ(body.count("totalScore"), c.scoreAttack ? 1u : 0u);
        if (c.scoreAttack) {
            EXPECT_EQ(body.at("totalScore").asString(), "5000000000");
        }
    }
    MQuestGroupDao::destroyInstance();
}

TEST_F(ConfigQuestTest, FinishReplyReaders) {
    // The player's card before the finish. Its 900 hit points and level 7 are the values expected
    // wherever a reply does not carry a complete set of new ones.
    TUserCard card;
    card.userCardId = 501;
    card.cardId = 10002;
    card.hp = 900;
    card.cardLevel = 7;
    const std::string after = R"("afterHp":1000,"afterAttack":60,"afterHeal":11,"afterMaxLevel":50,)"
                              R"("afterExp":300,"afterSaleGold":20)";
    // indexLists is the expected number of plays in dropIndexListByPlayIndex and drops the length
    // of dropList. A drop on play 1 gives 2 lists, since play 0 needs one as well. A play index of
    // -3 or 2000000000 makes no list at all, yet its gold and its drop still count; sizing the
    // table by the huge index would ask for two billion entries.
    const struct {
        const char* name;
        std::string result;
        std::int64_t gold;
        int cardHp, cardLevel;
        std::size_t indexLists;
        std::size_t drops;
    } cases[] = {
        {"empty result", "{}", 0, 900, 7, 0, 0},
        {"gold and a card drop on play 1",
         R"({"stageList":[{"playIndex":1,"monsterList":[{"dropList":[{"o":3,"c":50},{"o":10,"c":5},)"
         R"({"o":1,"i":3,"c":1,"card":{"newCard":1,"tUserCard":{"userCardId":"600","cardId":"3"}}}]}]}]})",
         50, 900, 7, 2, 1},
        {"negative playIndex",
         R"({"stageList":[{"playIndex":-3,"monsterList":[{"dropList":[{"o":2,"i":9,"c":1},{"o":3,"c":5}]}]}]})",
         5, 900, 7, 0, 1},
        {"huge playIndex",
         R"({"stageList":[{"playIndex":2000000000,"monsterList":[{"dropList":[{"o":2}]}]}]})", 0, 900, 7, 0,
         1},
        {"complete card entry",
         R"({"cardList":[{"card":{"userCardId":"501","beforeLevel":7,"afterLevel":9,)" + after + "}}]}", 0,
         1000, 9, 0, 0},
        {"card entry without after keys",
         R"({"cardList":[{"card":{"userCardId":"501","beforeLevel":7,"afterLevel":9}}]})", 0, 900, 7, 0, 0},
    };
    // In the second row, the entry with o 3 is gold and adds 50, the one with o 10 goes into
    // neither gold nor dropList, and only the card remains as a drop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Card and account are written anew for each case, because the finish before may have
        // changed them: the complete card entry raises the row to 1000 hit points and level 9.
        TUserCardDao::updateEntity(card);
        TAccount account = TAccountDao::selectById(42);
        account.gold = 1000;
        TAccountDao::updateEntity(account);
        quest->apiType = ConfigQuest::BATTLE_FINISH;
        // A leftover of the battle before. With an empty result the expected gold is 0, so the
        // reader has to start from 0 and not add to this 77.
        quest->gold = 77;
        quest->fromJSON(R"({"status":0,"result":)" + c.result + "}");
        EXPECT_EQ(quest->gold, c.gold);
        EXPECT_EQ(TAccountDao::selectById(42).gold, 1000 + c.gold);
        EXPECT_EQ(TUserCardDao::selectById(501).hp, c.cardHp);
        // The entry without the after keys names level 9, but the stored card stays at 7: an
        // incomplete entry changes nothing rather than writing blanks for the missing figures.
        EXPECT_EQ(TUserCardDao::selectById(501).cardLevel, c.cardLevel);
        EXPECT_EQ(quest->dropIndexListByPlayIndex.size(), c.indexLists);
        EXPECT_EQ(quest->dropList.size(), c.drops);
    }
    // The card drop became one draw-animation entry with its ids as text.
    quest->fromJSON(
        R"({"status":0,"result":{"stageList":[{"playIndex":0,"monsterList":[{"dropList":[)"
        R"({"o":1,"card":{"newCard":1,"tUserCard":{"userCardId":"3000000009","cardId":"3"}}}]}]}]}})");
    // The drop carried no item id or count and still became an entry, so the card object alone is
    // enough. The id 3000000009 is kept as text in the entry.
    ASSERT_EQ(quest->gachaAnimList.size(), 1u);
    const ValueMap& anim = quest->gachaAnimList[0].asValueMap();
    EXPECT_EQ(anim.at("userCardId").asString(), "3000000009");
    EXPECT_TRUE(anim.at("newFlg").asBool());
    // The numbers in these lists are positions in dropList: the only drop of play 0 stands at
    // position 0.
    EXPECT_EQ(quest->dropIndexListByPlayIndex.at(0), std::vector<int>{0});
}

// A card drop is also an item unless its master card is there with deckAssignType 0; the
// friend whose supporter was used is stamped with the time it was used.
TEST_F(ConfigQuestTest, CardDropsAreFiledByTheirMasterCardAndTheFriendIsStamped) {
    // The item column says whether the drop must also appear in dropItemList. It appears in
    // dropList in every case.
    const struct {
        const char* name;
        const char* card;
        bool item;
    } cases[] = {
        {"deckAssignType 0", R"({"masterObject":{"mCard":{"deckAssignType":0}}})", false},
        {"deckAssignType 1", R"({"masterObject":{"mCard":{"deckAssignType":1}}})", true},
        {"an empty master card reads as 0", R"({"masterObject":{"mCard":{}}})", false},
        {"no master card", R"({"masterObject":{}})", true},
        {"no master object", R"({})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quest->apiType = ConfigQuest::BATTLE_FINISH;
        quest->fromJSON(std::string(R"({"status":0,"result":{"stageList":[{"playIndex":0,"monsterList":[)") +
                        R"({"dropList":[{"o":1,"i":3,"c":1,"card":)" + c.card + "}]}]}]}}");
        EXPECT_EQ(quest->dropList.size(), 1u);
        EXPECT_EQ(quest->dropItemList.size(), c.item ? 1u : 0u);
    }

    useFriend(false);
    // The history belongs to a singleton that the fixture does not rebuild, so entries from other
    // tests are removed before the single expected one is counted.
    ConfigSupporterList::getInstance()->_usedSupporterHistory.clear();
    quest->configSupporter.usedTime = 0;
    quest->apiType = ConfigQuest::BATTLE_FINISH;
    quest->fromJSON(R"({"status":0,"result":{"exp":1}})");
    const auto& history = ConfigSupporterList::getInstance()->_usedSupporterHistory;
    ASSERT_EQ(history.size(), 1u);
    // usedTime was set to 0 before, so a positive value proves the stamp. The history entry may
    // have been stamped at a slightly different moment, hence the tolerance of one time unit in
    // the comparison after this.
    EXPECT_GT(quest->configSupporter.usedTime, 0);
    EXPECT_NEAR(history[0].usedTime, quest->configSupporter.usedTime, 1.0);
    EXPECT_EQ(history[0].accountId, 3000000001LL);
}

TEST_F(ConfigQuestTest, FinishReplyReleasesStoriesAndStoresItsStatusRows) {
    // Stories for levels 9 to 13 surround the level-up from 9 to 12. Those expected to open are
    // 10, 11 and 12: the level before is excluded and the level reached is included.
    for (int param : {9, 10, 11, 12, 13}) {
        MCardStory story;
        story.cardId = 10002;
        story.cardStorySeqNo = param;
        story.cardStorySubType = 1;
        story.param = param;
        story.seqNo = param;
        MCardStoryDao::updateEntity(story);
    }
    // Its param of 10 lies inside the level range, so only the different sub type keeps it closed.
    // A reader that looked at param alone would open it.
    MCardStory secret; // opened by something other than the level
    secret.cardId = 10002;
    secret.cardStorySeqNo = 20;
    secret.cardStorySubType = 3;
    secret.param = 10;
    MCardStoryDao::updateEntity(secret);
    // Only item 5 is owned. Its buff entry has a base of 2 and a buffed count of 3, so the finish
    // adds the difference: 4 + (3 - 2) = 5. Item 6 has a larger gain but no row, and must not get
    // one.
    TUserItem item;
    item.accountId = 42;
    item.itemId = 5;
    item.num = 4;
    TUserItemDao::updateEntity(item);
    // A row that already exists under the same account, sudden id and text date. It shows that the
    // reply updates the row in place and does not replace it with a fresh one.
    TSuddenQuestStatus played; // offered again: its plays stay, its limit is the reply's
    played.accountId = 42;
    played.suddenId = 3;
    played.textDate = "d";
    played.playCount = 5;
    played.limitPlayable = "2029-01-01 00:00:00";
    TSuddenQuestStatusDao::updateEntity(played);
    quest->apiType = ConfigQuest::BATTLE_FINISH;
    quest->fromJSON(
        R"({"status":0,"result":{"cardList":[{"card":{"userCardId":"501","cardId":"10002","beforeLevel":9,)"
        R"("afterLevel":12},"userCardStoryStatus":{"userCardId":"501","cardId":"10002","playStatus":0}}],)"
        R"("stageList":[{"playIndex":0,"itemBuffDtoList":[{"itemId":5,"baseCount":2,"buffCount":3},)"
        R"({"itemId":6,"baseCount":1,"buffCount":9}],"monsterList":[]}],)"
        R"("tQuestLimitStatus":{"accountId":"42","questPlayLimitCountId":7,"questPlayCount":2},)"
        R"("suddenQuestGroupDto":{"questGroupId":"900","questId":"9001","suddenId":3,"textDate":"d",)"
        R"("limitPlayableDate":"2030-01-01 00:00:00","playableMin":30},)"
        R"("tAreaEffectStatusList":[{"accountId":"42","areaEffectId":4,"viewStatus":1}]}})");
    // The entry's own status, then one per level-opened story with param 10, 11 and 12.
    ASSERT_EQ(quest->getTUserCardStoryStatusList().size(), 4u);
    for (const TUserCardStoryStatus& s : quest->getTUserCardStoryStatusList())
        EXPECT_EQ(s.userCardId, 501);
    // One card levelled up, so one entry is expected here, however many stories that level-up
    // opened.
    EXPECT_EQ(quest->levelUpCardList.size(), 1u);
    EXPECT_EQ(TUserItemDao::selectById(42, 5).num, 5);
    EXPECT_EQ(TUserItemDao::selectById(42, 6).itemId, 0); // not owned: not created
    EXPECT_EQ(TQuestLimitStatusDao::selectById(42, 7).questPlayCount, 2);
    EXPECT_TRUE(quest->hasSuddenQuest);
    EXPECT_EQ(TQuestGroupStatusDao::selectById(42, 900).playableEndDate, "2030-01-01 00:00:00");
    // A sudden quest writes three rows: the quest's status, its group's status with the end date,
    // and the sudden quest's own status. All three have to be there for the quest to be offered.
    EXPECT_EQ(TQuestStatusDao::selectById(42, 9001).questId, 9001);
    EXPECT_EQ(TSuddenQuestStatusDao::selectById(42, 3, "d").limitPlayable, "2030-01-01 00:00:00");
    EXPECT_EQ(TSuddenQuestStatusDao::selectById(42, 3, "d").playCount, 5);
    EXPECT_EQ(TAreaEffectStatusDao::selectById(42, 4).viewStatus, 1);
    for (auto* destroy : {&MCardStoryDao::destroyInstance, &TUserItemDao::destroyInstance,
                          &TQuestLimitStatusDao::destroyInstance, &TQuestGroupStatusDao::destroyInstance,
                          &TSuddenQuestStatusDao::destroyInstance, &TAreaEffectStatusDao::destroyInstance})
        destroy();
}

// A row the reply gives as no object (null, a text, a number) stores nothing, never a blank row
// in the player's table.
TEST_F(ConfigQuestTest, RowsGivenAsNoObjectStoreNothing) {
    // Each result puts a null, a text or a number where a row object is expected. One reply may
    // spoil several rows at once, since the reader of each has to refuse by itself.
    const struct {
        ConfigQuest::ApiType type;
        const char* result;
    } cases[] = {
        {ConfigQuest::PLAY_START,
         R"({"tQuestLimitStatus":null,"tQuestStatusList":[3],"tQuestGroupStatusList":[""]})"},
        {ConfigQuest::PLAY_FINISH, R"({"tQuestLimitStatus":""})"},
        {ConfigQuest::BATTLE_FINISH, R"({"tQuestLimitStatus":3,"itemCompStatusList":[null],)"
                                     R"("tAreaEffectStatusList":[""],)"
                                     R"("memoryPieceInfo":{"updateTUserMemoryPieceList":[7]}})"},
        {ConfigQuest::BATTLE_FINISH, R"({"suddenQuestGroupDto":null})"},
        {ConfigQuest::PUZZLE_MISSION_FINISH, R"({"puzzleBonusUseDto":{"tUserItem":null}})"},
    };
    // Used both before each case and after the last, so that the counts of 0 start from empty
    // tables and nothing is left for other tests. Add a table here together with its count check.
    const std::vector<void (*)()> destroyTables = {
        &TQuestLimitStatusDao::destroyInstance, &TQuestStatusDao::destroyInstance,
        &TQuestGroupStatusDao::destroyInstance, &TQuestGroupCompItemStatusDao::destroyInstance,
        &TAreaEffectStatusDao::destroyInstance, &TUserMemoryPieceDao::destroyInstance,
        &TUserItemDao::destroyInstance,         &TSuddenQuestStatusDao::destroyInstance};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        for (auto* destroy : destroyTables)
            destroy();
        quest->hasSuddenQuest = false;
        quest->apiType = c.type;
        quest->fromJSON(std::string(R"({"status":0,"result":)") + c.result + "}");
        // All eight counts are checked in every case, not just the table the reply aims at, so a
        // row that lands in an unexpected table is noticed as well.
        EXPECT_EQ(TQuestLimitStatusDao::countAll(), 0);
        EXPECT_EQ(TQuestStatusDao::countAll(), 0);
        EXPECT_EQ(TQuestGroupStatusDao::countAll(), 0);
        EXPECT_EQ(TQuestGroupCompItemStatusDao::countAll(), 0);
        EXPECT_EQ(TAreaEffectStatusDao::countAll(), 0);
        EXPECT_EQ(TUserMemoryPieceDao::countAll(), 0);
        EXPECT_EQ(TUserItemDao::countAll(), 0);
        EXPECT_EQ(TSuddenQuestStatusDao::countAll(), 0);
        EXPECT_FALSE(quest->hasSuddenQuest) << "no sudden quest is announced";
    }
    for (auto* destroy : destroyTables)
        destroy();
}

// A sudden quest whose reply leaves out an id reads it as 0: a row stored under that id is
// the player's row, and keeps its plays and its score.
TEST_F(ConfigQuestTest, ASuddenQuestWithoutAnIdKeepsTheRowsStoredUnderZero) {
    // groupId and suddenId are the ids the rows are stored under and read back from; the id
    // missing in the reply is the one that is 0.
    const struct {
        const char* name;
        const char* dto;
        std::int64_t groupId;
        int suddenId;
    } cases[] = {
        {"no sudden id", R"({"questGroupId":"900","questId":"9001","textDate":"d"})", 900, 0},
        {"no group id", R"({"questId":"9001","suddenId":3,"textDate":"d"})", 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSuddenQuestStatusDao::destroyInstance();
        TQuestGroupStatusDao::destroyInstance();
        // Both rows are put in before the reply with recognisable figures: 5 plays, a score of 77
        // and 2 used tickets. If the reader treated id 0 as "no row" and wrote a new one, these
        // would fall back to 0.
        TSuddenQuestStatus played;
        played.accountId = 42;
        played.suddenId = c.suddenId;
        played.textDate = "d";
        played.playCount = 5;
        TSuddenQuestStatusDao::updateEntity(played);
        TQuestGroupStatus group;
        group.accountId = 42;
        group.questGroupId = c.groupId;
        group.score = 77;
        group.usedTicketCount = 2;
        TQuestGroupStatusDao::updateEntity(group);
        quest->apiType = ConfigQuest::BATTLE_FINISH;
        quest->fromJSON(std::string(R"({"status":0,"result":{"suddenQuestGroupDto":)") + c.dto + "}}");
        EXPECT_EQ(TSuddenQuestStatusDao::selectById(42, c.suddenId, "d").playCount, 5);
        EXPECT_EQ(TQuestGroupStatusDao::selectById(42, c.groupId).score, 77);
        EXPECT_EQ(TQuestGroupStatusDao::selectById(42, c.groupId).usedTicketCount, 2);
        // The kept figures do not mean an untouched row: the quest is on offer again, and its play
        // status is expected to be 0.
        EXPECT_EQ(TQuestGroupStatusDao::selectById(42, c.groupId).playStatus, 0);
    }
    for (auto* destroy : {&TQuestStatusDao::destroyInstance, &TQuestGroupStatusDao::destroyInstance,
                          &TSuddenQuestStatusDao::destroyInstance})
        destroy();
}

// A battle finish's "questStatus": a clear (3) over a row not yet cleared (2), or over no row,
// is a new clear; the row takes the reply's status and keeps its running-battle flag (a new
// row has none). A sudden quest offered again goes back to 0 and keeps its flag too.
TEST_F(ConfigQuestTest, FinishStatusRowsAndNewClears) {
    // The quest's row before the reply; present says whether there is one at all, and without it
    // the other two numbers are not used.
    struct Row {
        bool present;
        int playStatus, battlePlayingFlg;
    };
    // The first case shows that the stored status and the announcement are separate: the row goes
    // from 2 to 3, yet no new clear is told because the quest had been cleared before.
    const struct {
        const char* name;
        Row before;
        const char* result;
        int playStatus, battlePlayingFlg;
        bool newClear;
    } cases[] = {
        {"a clear over a cleared row",
         {true, 2, 1},
         R"({"questStatus":{"questId":"7001","playStatus":3}})",
         3,
         1,
         false},
        {"a clear over a played row",
         {true, 1, 1},
         R"({"questStatus":{"questId":"7001","playStatus":3}})",
         3,
         1,
         true},
        {"a clear without a row",
         {false, 0, 0},
         R"({"questStatus":{"questId":"7001","playStatus":3}})",
         3,
         0,
         true},
        {"no clear without a row",
         {false, 0, 0},
         R"({"questStatus":{"questId":"7001","playStatus":2}})",
         2,
         0,
         false},
        {"a sudden quest offered again",
         {true, 2, 1},
         R"({"suddenQuestGroupDto":{"questGroupId":"900","questId":"7001","suddenId":3,"textDate":"d"}})",
         0,
         1,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TQuestStatusDao::destroyInstance();
        // The table was emptied just above, so the cases without a row really start without one.
        if (c.before.present) {
            TQuestStatus row;
            row.accountId = 42;
            row.questId = 7001;
            row.playStatus = c.before.playStatus;
            row.battlePlayingFlg = c.before.battlePlayingFlg;
            TQuestStatusDao::updateEntity(row);
        }
        // Both marks are reset by hand for each case, because an earlier case with a new clear
        // would otherwise leave them true and hide a missing one.
        quest->questNewClear = quest->playQuestClearEffect = false;
        quest->apiType = ConfigQuest::BATTLE_FINISH;
        quest->fromJSON(std::string(R"({"status":0,"result":)") + c.result + "}");
        // Checked before the fields are read: in the cases with an expected status of 0 or flag of
        // 0, a row that was never written could pass for a correct one.
        ASSERT_TRUE(TQuestStatusDao::isById(42, 7001));
        EXPECT_EQ(TQuestStatusDao::selectById(42, 7001).playStatus, c.playStatus);
        EXPECT_EQ(TQuestStatusDao::selectById(42, 7001).battlePlayingFlg, c.battlePlayingFlg);
        EXPECT_EQ(quest->questNewClear, c.newClear);
        EXPECT_EQ(quest->playQuestClearEffect, c.newClear);
        if (c.newClear) {
            EXPECT_EQ(quest->questNewClearId, 7001);
        }
    }
    // Without a quest id (or with 0) nothing is stored under quest 0 and no clear is told.
    for (const char* result :
         {R"({"questStatus":{"playStatus":3}})", R"({"questStatus":{"questId":0,"playStatus":3}})",
          R"({"suddenQuestGroupDto":{"questGroupId":"900","suddenId":3,"textDate":"d"}})"}) {
        SCOPED_TRACE(result);
        // Emptied for each reply, so that the check for quest 0 speaks about this reply only.
        TQuestStatusDao::destroyInstance();
        quest->questNewClear = quest->playQuestClearEffect = false;
        quest->apiType = ConfigQuest::BATTLE_FINISH;
        quest->fromJSON(std::string(R"({"status":0,"result":)") + result + "}");
        EXPECT_FALSE(TQuestStatusDao::isById(42, 0));
        EXPECT_FALSE(quest->questNewClear);
        EXPECT_FALSE(quest->playQuestClearEffect);
    }
    for (auto* destroy : {&TQuestStatusDao::destroyInstance, &TQuestGroupStatusDao::destroyInstance,
                          &TSuddenQuestStatusDao::destroyInstance})
        destroy();
}

// Reads both result lists from one reply and then sends a smaller one to the same object. The
// second half relies on the first having filled the lists, as only then does emptying them mean
// something.
TEST_F(ConfigQuestTest, FinishReplyMemoryPiecesAndMissionResults) {
    quest->apiType = ConfigQuest::BATTLE_FINISH;
    quest->fromJSON(
        R"({"status":0,"result":{"memoryPieceInfo":{"limitBreakPieceList":[{"userMemoryPieceId":"123"}],)"
        R"("overLimitBreakGrantItemList":[{"memoryPieceId":"301","count":2}],)"
        R"("firstGetMemoryPieceIdList":["501",502],)"
        R"("updateTUserMemoryPieceList":[{"userMemoryPieceId":"9000000001","memoryPieceId":"301"}]},)"
        R"("missionResultList":[{"title":"t","needCount":"10","beforeCount":"3","afterCount":10,)"
        R"("dispStartCount":"0","objectType":2,"objectId":"5","isComplete":true},)"
        R"({"needCount":"1","beforeCount":"0","afterCount":"1","dispStartCount":"0","objectType":2,)"
        R"("objectId":"5","isComplete":false}]}})");
    const ConfigQuest::MemoryPieceInfo& info = quest->memoryPieceInfo;
    ASSERT_EQ(info.limitBreakPieceList.size(), 1u);
    EXPECT_EQ(info.limitBreakPieceList[0].userMemoryPieceId, 123);
    // The piece entry has only its id; the figures it leaves out are read as 0 and do not make the
    // entry invalid.
    EXPECT_EQ(info.limitBreakPieceList[0].afterMaxLevel, 0);
    ASSERT_EQ(info.overLimitBreakGrantItemList.size(), 1u);
    EXPECT_EQ(info.overLimitBreakGrantItemList[0].count, 2);
    // The two ids come as the text "501" and the number 502. Both forms are accepted and keep
    // their order.
    EXPECT_EQ(info.firstGetMemoryPieceIdList, (std::vector<std::int64_t>{501, 502}));
    EXPECT_EQ(TUserMemoryPieceDao::selectById(9000000001LL).memoryPieceId, 301);
    // The element without a title is left out; the other is read whole, without an end date.
    ASSERT_EQ(quest->getMissionResultList().size(), 1u);
    const MissionResult& mission = quest->getMissionResultList()[0];
    // The counts mix text and numbers in the reply as well, "10" next to 10, and both read as 10.
    // A missing end date becomes 0.
    EXPECT_EQ(mission.needCount, 10);
    EXPECT_EQ(mission.afterCount, 10);
    EXPECT_TRUE(mission.isComplete);
    EXPECT_EQ(mission.missionEndDate, 0);

    // The next finish keeps only its own lists.
    quest->fromJSON(R"({"status":0,"result":{"memoryPieceInfo":{"firstGetMemoryPieceIdList":["7"]}}})");
    // The lists of the first finish are gone although the second reply has a memoryPieceInfo of
    // its own that does not mention them. A list is emptied even when the reply leaves out its
    // key.
    EXPECT_TRUE(quest->memoryPieceInfo.limitBreakPieceList.empty());
    EXPECT_EQ(quest->memoryPieceInfo.firstGetMemoryPieceIdList, std::vector<std::int64_t>{7});
    EXPECT_TRUE(quest->getMissionResultList().empty());
    TUserMemoryPieceDao::destroyInstance();
}

TEST_F(ConfigQuestTest, AFinishWithAStatusLetThroughLeavesNoOldResultsButKeepsTheStages) {
    // Fills the result fields with one good finish. Only the drop with o 2 is counted in dropList;
    // the 40 gold goes to the gold figure.
    quest->apiType = ConfigQuest::BATTLE_FINISH;
    quest->fromJSON(R"({"status":0,"result":{"stageList":[{"playIndex":0,"monsterList":[{"dropList":[)"
                    R"({"o":2,"i":9,"c":1},{"o":3,"c":40}]}]}],"playerLevelUpDto":{"upLevel":1}}})");
    ASSERT_EQ(quest->dropList.size(), 1u);
    // Status 99 is passed on to the reader instead of being turned into an error, so the finish
    // reader runs with a reply that is not a success.
    fixture::Fault fault;
    fault.replyStatus = 99;
    server->setFault("quest/battle/finish", fault);
    send(ConfigQuest::BATTLE_FINISH);
    EXPECT_TRUE(quest->dropList.empty());
    EXPECT_TRUE(quest->playerLevelUpDto.empty());
    EXPECT_EQ(quest->gold, 0);
    // The stages are the battle's input and not its result. Clearing them along with the drops
    // would leave a repeated finish with an empty stageList to send.
    EXPECT_EQ(quest->stageList.size(), 1u); // what a retry sends back
}

// The result screens show the score fields of the last finish: one whose reply lacks them
// shows none of the battle before.
TEST_F(ConfigQuestTest, AScoreModeFinishKeepsNoScoresOfTheBattleBefore) {
    // Sets the kind and the mode by hand and reads two replies in a row. The first proves that the
    // three figures and the reward list are read at all, so the zeros after the second are a reset
    // and not fields that never worked.
    quest->isScoreMode = true;
    quest->apiType = ConfigQuest::SCOREMODE_FINISH;
    quest->fromJSON(R"({"status":0,"result":{"scoreReviced":1200,"scoreBonusRate":150,"addScore":300,)"
                    R"("titleRewardList":[{"o":2,"i":9,"c":1}]}})");
    EXPECT_EQ(quest->getScoreReviced(), 1200);
    EXPECT_EQ(quest->getAddScore(), 300);
    EXPECT_EQ(quest->getTitleRewardList().size(), 1u);
    // A successful reply with only an empty stage list: the score keys are absent, not 0, and that
    // alone has to clear the old values.
    quest->fromJSON(R"({"status":0,"result":{"stageList":[]}})");
    EXPECT_EQ(quest->getScoreReviced(), 0);
    EXPECT_EQ(quest->getScoreBonusRate(), 0);
    EXPECT_EQ(quest->getAddScore(), 0);
    EXPECT_TRUE(quest->getTitleRewardList().empty());
    ConfigScoreMode::destroyInstance();
}

// A score-mode finish is a high score only above the week's best from before it, which the
// same reply then raises to the new score.
TEST_F(ConfigQuestTest, AScoreModeFinishIsAHighScoreOnlyAboveTheWeeksBestBeforeIt) {
    // The stored best is 1000 in each case: 1200 is above it, 1000 only equals it and 900 is below
    // it, so the comparison has to be strictly greater.
    const struct {
        long long score;
        bool high;
    } cases[] = {{1200, true}, {1000, false}, {900, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        quest->isScoreMode = true;
        quest->scoremodeId = 3;
        // Set again for every case, because reading the reply overwrites it. The comparison must
        // come before that overwrite: once the reply's 1200 is stored, 1200 would be compared with
        // itself and no finish would be a high score.
        ConfigScoreMode::setWeekHighScore(1000);
        quest->apiType = ConfigQuest::SCOREMODE_FINISH;
        const std::string score = std::to_string(c.score);
        quest->fromJSON(R"({"status":0,"result":{"scoreReviced":)" + score +
                        R"(,"scoremodeRecodeList":[{"accountId":"42","scoremodeId":3,"recodeType":0,)"
                        R"("recodeTermType":2,"recodeParam":)" +
                        score + "}]}}");
        EXPECT_EQ(quest->getIsHighScore(), c.high);
        // The stored value follows the reply even downwards: after the last case it is 900,
        // although it was 1000 before.
        EXPECT_EQ(ConfigScoreMode::getWeekHighScore(), c.score) << "the reply's record is stored";
    }
    ConfigScoreMode::destroyInstance();
    TScoremodeRecodeDao::destroyInstance();
}

// Item counts a finish adds to an owned item (stage buffs, puzzle-mission medals, a score-mode
// item): a reply's count at the int's limit keeps the column at it instead of overflowing, and a
// negative one takes away.
TEST_F(ConfigQuestTest, ItemCountsOfAFinishStopAtTheIntsLimit) {
    // One finish reply of a given kind together with the item it touches; owned is the count
    // before it, with -1 for no row at all.
    struct Case {
        const char* what;
        ConfigQuest::ApiType api;
        bool scoreMode, puzzle;
        std::int64_t itemId;
        int owned;
        const char* result;
        int expected;
    } cases[] = {
        {"a stage buff", ConfigQuest::BATTLE_FINISH, false, false, 5, 4,
         R"({"stageList":[{"playIndex":0,"itemBuffDtoList":[{"itemId":5,"baseCount":-1,)"
         R"("buffCount":2147483647}],"monsterList":[]}]})",
         2147483647},
        {"a buff that takes away", ConfigQuest::BATTLE_FINISH, false, false, 5, 4,
         R"({"stageList":[{"playIndex":0,"itemBuffDtoList":[{"itemId":5,"baseCount":3,"buffCount":1}],)"
         R"("monsterList":[]}]})",
         2},
        {"medals", ConfigQuest::PUZZLE_MISSION_FINISH, false, true, 9001, 1,
         R"({"medalNum":2147483647,"medalItemId":"9001"})", 2147483647},
        {"a score-mode item", ConfigQuest::SCOREMODE_FINISH, true, false, 77, 1,
         R"({"receivedItemId":"77","receivedItemCount":2147483647})", 2147483647},
        // The server's count stands, also when it takes items back.
        {"a score-mode item taken back", ConfigQuest::SCOREMODE_FINISH, true, false, 77, 5,
         R"({"receivedItemId":"77","receivedItemCount":-2})", 3},
        // Never below none held, nor an unowned item stored with a negative count.
        {"a score-mode item taken back beyond those held", ConfigQuest::SCOREMODE_FINISH, true, false, 77, 1,
         R"({"receivedItemId":"77","receivedItemCount":-5})", 0},
        {"an unowned score-mode item taken back", ConfigQuest::SCOREMODE_FINISH, true, false, 79, -1,
         R"({"receivedItemId":"79","receivedItemCount":-2})", 0},
    };
    // The stage buff shows why the sum needs more than an int: 2147483647 - (-1) is already
    // 2147483648, one past the limit, before the 4 owned are added. The second case goes down: 4 +
    // (1 - 3) = 2. Taking back more than is held stops at 0, as 1 - 5 does here.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.owned >= 0) { // -1: none stored
            TUserItem item;
            item.accountId = 42;
            item.itemId = c.itemId;
            item.num = c.owned;
            TUserItemDao::updateEntity(item);
        }
        quest->apiType = c.api;
        // The modes are set along with the kind, because the reader of a finish depends on these
        // flags as well as on apiType. They are put back to false after the loop.
        quest->isScoreMode = c.scoreMode;
        quest->isPuzzleMission = c.puzzle;
        quest->fromJSON(std::string(R"({"status":0,"result":)") + c.result + "}");
        EXPECT_EQ(TUserItemDao::selectById(42, c.itemId).num, c.expected);
    }
    quest->isScoreMode = quest->isPuzzleMission = false;
    ConfigScoreMode::destroyInstance();
    TUserItemDao::destroyInstance();
}

// A stage's item buff adds to items the player held before the reply: an item this reply first
// grants (the score mode's, the medals) keeps the granted count.
TEST_F(ConfigQuestTest, ItemBuffsOnlyReachItemsHeldBeforeTheFinish) {
    // In both cases the reply names the same item twice, once as a buff and once as a grant. The
    // item is not owned when the reply arrives.
    struct Case {
        const char* what;
        ConfigQuest::ApiType api;
        bool scoreMode, puzzle;
        std::int64_t itemId;
        const char* granted;
        int expected;
    } cases[] = {
        {"a score-mode item", ConfigQuest::SCOREMODE_FINISH, true, false, 78,
         R"("receivedItemId":"78","receivedItemCount":3)", 3},
        {"medals", ConfigQuest::PUZZLE_MISSION_FINISH, false, true, 9002,
         R"("medalNum":2,"medalItemId":"9002")", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied in every round, since the test is about items without a row; a row left from
        // before would make the buff apply.
        TUserItemDao::destroyInstance();
        quest->apiType = c.api;
        quest->isScoreMode = c.scoreMode;
        quest->isPuzzleMission = c.puzzle;
        const std::string id = std::to_string(c.itemId);
        // The order of the two steps decides the result. The buff is worth 5 - 1 = 4, so granting
        // first and applying it afterwards would leave 3 + 4 = 7 and 2 + 4 = 6 instead of 3 and 2.
        quest->fromJSON(
            std::string(R"({"status":0,"result":{"stageList":[{"playIndex":0,"itemBuffDtoList":[)") +
            R"({"itemId":)" + id + R"(,"baseCount":1,"buffCount":5}],"monsterList":[]}],)" + c.granted +
            "}}");
        EXPECT_EQ(TUserItemDao::selectById(42, c.itemId).num, c.expected);
    }
    quest->isScoreMode = quest->isPuzzleMission = false;
    ConfigScoreMode::destroyInstance();
    TUserItemDao::destroyInstance();
}

// Asks two questions that come up once the battle is over: which scene a retire goes back to, and
// whether the after story plays. Neither needs a reply, only the fields and table rows set here.
TEST_F(ConfigQuestTest, QueriesAfterTheBattle) {
    // Scenes 32 and 47 are returned as stored. The other values tried, among them the starting
    // value 271 and the unset-looking 0 and -1, all lead to scene 9.
    for (auto [stored, retired] : {std::pair{271, 9}, {32, 32}, {47, 47}, {0, 9}, {-1, 9}}) {
        quest->returnSceneId = stored;
        EXPECT_EQ(quest->getRetiredSceneId(), retired);
    }
    // Group 2 is marked as a completion group by compType 2. Group 1 has no row and so stands for
    // an ordinary quest.
    MQuestGroup group;
    group.questGroupId = 2;
    group.compType = 2;
    MQuestGroupDao::updateEntity(group);
    // An ordinary quest plays its after story on a new clear; a completion group plays it when the
    // finish brought completion rewards, and the new clear has no say. The last two rows set the
    // two conditions against each other to show this. Without a story id nothing plays.
    const struct {
        const char* name;
        std::int64_t afterStory, groupId;
        bool newClear, compRewards, plays;
    } cases[] = {
        {"no after story", 0, 1, true, true, false},
        {"new clear", 5, 1, true, false, true},
        {"replay", 5, 1, false, true, false},
        {"completion group with rewards", 5, 2, false, true, true},
        {"completion group without rewards", 5, 2, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MQuest row;
        row.questAfterStoryId = c.afterStory;
        row.questGroupId = c.groupId;
        quest->questNewClear = c.newClear;
        // The reward list is cleared and filled per case; what the entry holds does not matter to
        // these cases, only whether the list is empty.
        quest->compRewardListBattelFinish.clear();
        if (c.compRewards) quest->compRewardListBattelFinish.emplace_back(ValueMap{{"o", Value(2)}});
        EXPECT_EQ(quest->isPlayAfterScenario(row), c.plays);
    }
    MQuestGroupDao::destroyInstance();
}

// The cap applies to the sum and not to the reward: with 1000 held and 500 won, a limit of 1200
// leaves 1200. The last row has a limit too large for an int, where 1000 + 2147483000 = 2147484000
// must stop at 2147483647.
TEST_F(ConfigQuestTest, PlayFinishGoldRewardCapsOnlyWithAConfiguredLimit) {
    const struct {
        const char* name;
        const char* limit; // nullptr: no entry
        std::int64_t reward;
        std::int64_t gold;
    } cases[] = {
        {"no entry", nullptr, 500, 1500},
        {"below the cap", "2000", 500, 1500},
        {"at the cap", "1500", 500, 1500},
        {"over the cap", "1200", 500, 1200},
        {"a cap past 32 bits", "9999999999", 2147483000, 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied first, so that the row without a limit really finds no entry and the others find
        // only their own. The limit is stored as text, as the other settings in this table are
        // held in val.
        MAppConfigDao::destroyInstance();
        if (c.limit) {
            MAppConfig row;
            row.name = "has_gold_limit";
            row.val = c.limit;
            MAppConfigDao::updateEntity(row);
        }
        // The gold is put back to 1000 before each reply, because the finish before has changed
        // the stored account.
        TAccount account = TAccountDao::selectById(42);
        account.gold = 1000;
        TAccountDao::updateEntity(account);
        quest->apiType = ConfigQuest::PLAY_FINISH;
        quest->fromJSON(R"({"status":0,"result":{"questRewardList":[{"o":3,"c":)" + std::to_string(c.reward) +
                        "}]}}");
        EXPECT_EQ(TAccountDao::selectById(42).gold, c.gold);
    }
}

TEST_F(ConfigQuestTest, FinishRepliesWriteTheStoryTables) {
    // The counts further down are absolute, so both tables have to be empty before the first row
    // goes in.
    for (auto* destroy : {&TStoryStatusDao::destroyInstance, &TGetStillDao::destroyInstance})
        destroy();
    TStoryStatus opened; // an open story keeps its type when the reply reads it
    opened.accountId = 42;
    opened.storyId = 7001;
    opened.storyType = 1;
    TStoryStatusDao::updateEntity(opened);
    quest->apiType = ConfigQuest::PLAY_FINISH;
    quest->fromJSON(
        R"({"status":0,"result":{"storyList":[{"storyId":"7001","playStatus":"2"},{},{"storyId":"7002","playStatus":0}],)"
        R"("stillIdList":[5,5,6],"storyStatus":{"storyId":"7003","storyType":"10","playStatus":"0"},)"
        R"("selectedPrinceChoiceList":[{"accountId":"42","choicePrinceStoryId":9,"textUnitId":"12345678901"}]}})");
    EXPECT_EQ(TStoryStatusDao::selectById(42, 7001).playStatus, 2);
    EXPECT_EQ(TStoryStatusDao::selectById(42, 7001).storyType, 1);
    EXPECT_TRUE(TStoryStatusDao::isById(42, 7002)) << "a story the reply opens gets its row";
    EXPECT_EQ(TStoryStatusDao::selectById(42, 7003).storyType, 10);
    // Stories 7001, 7002 and 7003 make three rows; the empty object between the first two has no
    // storyId and adds none.
    EXPECT_EQ(TStoryStatusDao::countAll(), 3);
    EXPECT_EQ(TGetStillDao::countAll(), 2) << "a repeated still is one row";
    EXPECT_TRUE(TGetStillDao::isById(42, 6));
    const TSelectedStoryPrinceChoice& choice = TSelectedStoryPrinceChoiceDao::selectById(42, 9);
    EXPECT_EQ(choice.textUnitId, 12345678901LL);
    EXPECT_EQ(choice.storyId, 0) << "a missing storyId stays 0";

    // Elements without their key are no choices: none of them is stored, the next one is.
    TSelectedStoryPrinceChoiceDao::destroyInstance();
    // The variants are a number, a text, an empty object, one without the story key and one
    // without the account. The last two look almost complete, and they are the ones a loose check
    // would store under a 0.
    const char* keyless[] = {R"(0)", R"("choice")", R"({})", R"({"accountId":"42","textUnitId":"900"})",
                             R"({"choicePrinceStoryId":5,"textUnitId":"900"})"};
    for (const char* element : keyless) {
        SCOPED_TRACE(element);
        // Every reply has a valid element behind the broken one, so the reader has to go on after
        // skipping and not give up on the list. Each round overwrites the same row for account 42
        // and story 5, which keeps the count at 1.
        quest->fromJSON(std::string(R"({"status":0,"result":{"selectedPrinceChoiceList":[)") + element +
                        R"(,{"accountId":"42","choicePrinceStoryId":5,"textUnitId":"901"}]}})");
        EXPECT_EQ(TSelectedStoryPrinceChoiceDao::countAll(), 1);
        EXPECT_FALSE(TSelectedStoryPrinceChoiceDao::isById(0, 0));
        EXPECT_EQ(TSelectedStoryPrinceChoiceDao::selectById(42, 5).textUnitId, 901);
    }

    // A ranking event's stories become read: an open one, one that only the master knows;
    // one that neither knows is left out. Its stills are written as listed.
    MStory known;
    // This row is in the master table only, and its type 3 is later expected in the status row
    // that the reply creates from it.
    known.storyId = 7010;
    known.storyType = 3;
    MStoryDao::updateEntity(known);
    quest->isRankingEvent = true;
    quest->apiType = ConfigQuest::BATTLE_FINISH;
    quest->fromJSON(R"({"status":0,"result":{"eventQuestBattleResDto":{"pointRewardList":[)"
                    R"({"pointRewardResultDtoList":[{"objectType":14,"objectId":"7002"}]},)"
                    R"({"pointRewardResultDtoList":[{"objectType":14,"objectId":"7010"}]},)"
                    R"({"pointRewardResultDtoList":[{"objectType":14,"objectId":"7099"}]}],)"
                    R"("stillList":[{"accountId":"42","stillId":8}]}}})");
    EXPECT_EQ(TStoryStatusDao::selectById(42, 7002).playStatus, 2);
    EXPECT_EQ(TStoryStatusDao::selectById(42, 7010).playStatus, 2);
    // The type was not in the reply, so it can only come from the master row. Story 7099 has
    // neither a status nor a master row to take one from, hence no entry for it.
    EXPECT_EQ(TStoryStatusDao::selectById(42, 7010).storyType, 3);
    EXPECT_FALSE(TStoryStatusDao::isById(42, 7099));
    EXPECT_TRUE(TGetStillDao::isById(42, 8));
    quest->isRankingEvent = false;
    for (auto* destroy : {&TStoryStatusDao::destroyInstance, &TGetStillDao::destroyInstance,
                          &TSelectedStoryPrinceChoiceDao::destroyInstance, &MStoryDao::destroyInstance})
        destroy();
}

// Each field gets a value different from its default, with ids above 2147483647, and is compared
// after a trip through the resume file. A field missed on the writing or on the reading side
// therefore shows up. When a field is added to the resume map, add it to both halves here.
TEST_F(ConfigQuestTest, ResumeMapRoundTrip) {
    quest->areaGroupId = 3000000001LL;
    quest->areaType = 2;
    quest->areaId = 3000000002LL;
    quest->selectAreaId = 3000000003LL;
    quest->questId = 3000000004LL;
    quest->keyquestId = 5;
    quest->playStatus = 1;
    quest->title = "title";
    quest->detail = "detail";
    quest->expireDate = "2025-12-31 00:00:00";
    quest->pendingUserCardId = 3000000005LL;
    quest->questGroupId = 3000000006LL;
    quest->isScoreMode = true;
    quest->isPrinceStory = true;
    quest->isRankingEvent = true;
    quest->isPuzzleMission = true;
    quest->cardExp = 7;
    quest->exp = 8;
    // pointBuffRate is not set anywhere in this test. The 15 expected of it after the restore
    // comes from skillBonus in this stage, so the rates are worked out again from the stages.
    quest->stageList = {Value(ValueMap{{"playIndex", Value(0)}, {"skillBonus", Value(15)}})};
    quest->pointTotalFromServer = 3000000007LL;
    quest->eventCoinTotal = 9;
    MMonster m;
    m.monsterId = 3000000008LL;
    m.monsterName = "m";
    m.monsterHp = 10;
    quest->monsterList = {m};
    MMonsterSkill s;
    s.monsterId = 3000000008LL;
    s.skillId = 4;
    quest->monsterSkillList = {s};
    quest->supportUserCard = std::make_unique<TUserCard>();
    quest->supportUserCard->userCardId = 3000000009LL;
    quest->supportUserMemoryPiece = std::make_unique<TUserMemoryPiece>();
    quest->supportUserMemoryPiece->userMemoryPieceId = 3000000010LL;
    quest->deckNo = 3;
    quest->configSupporter.accountId = 3000000011LL;
    quest->configSupporter.nickname = "lender";
    quest->configSupporter.rank = 30;
    quest->configSupporter.supportCardDto.userCardId = 3000000012LL;
    quest->configSupporter.isFriend = true;
    quest->configSupporter.isNpc = true;
    quest->configSupporter.npcId = 3000000013LL;
    quest->userCardId = 3000000014LL;
    quest->missionId = 11;
    quest->scoremodeId = 12;
    quest->puzzleMissionId = 13;
    quest->progress = 3000000015LL;
    quest->bonusEffectIdList = {1, 2};
    quest->returnSceneId = 33;
    quest->beforeSceneId = 32;
    quest->repetitionTicketUseCount = 2;
    quest->hideoutPieceMax = 4;
    quest->hideoutPieceProbList = {10, 20};

    // Through the resume file, as a restart reads it.
    ASSERT_EQ(
        PelmoraSaveDataManager::getInstance()->saveQuestData({{"configQuest", Value(quest->putBackAll())}}),
        0);
    // Reading the file back, instead of passing the map on, includes the conversion to text and
    // back, in which large ids could be damaged.
    ValueMap file;
    ASSERT_EQ(PelmoraSaveDataManager::getInstance()->loadQuestData(file), 0);
    // A separate object, not the singleton, so a field that setupAll forgets keeps its default and
    // cannot borrow the value already set on `quest`.
    ConfigQuest restored;
    restored.setupAll(file["configQuest"].asValueMap());

    EXPECT_EQ(restored.areaGroupId, quest->areaGroupId);
    EXPECT_EQ(restored.areaType, 2);
    EXPECT_EQ(restored.areaId, quest->areaId);
    EXPECT_EQ(restored.selectAreaId, quest->selectAreaId);
    EXPECT_EQ(restored.questId, quest->questId);
    EXPECT_EQ(restored.keyquestId, 5);
    EXPECT_EQ(restored.playStatus, 1);
    EXPECT_EQ(restored.title, "title");
    EXPECT_EQ(restored.detail, "detail");
    EXPECT_EQ(restored.expireDate, quest->expireDate);
    EXPECT_EQ(restored.pendingUserCardId, quest->pendingUserCardId);
    EXPECT_EQ(restored.questGroupId, quest->questGroupId);
    EXPECT_TRUE(restored.isScoreMode && restored.isPrinceStory && restored.isRankingEvent &&
                restored.isPuzzleMission);
    EXPECT_EQ(restored.cardExp, 7);
    EXPECT_EQ(restored.exp, 8);
    EXPECT_EQ(restored.stageList.size(), 1u);
    EXPECT_EQ(restored.pointBuffRate, 15);
    EXPECT_EQ(restored.pointTotalFromServer, quest->pointTotalFromServer);
    EXPECT_EQ(restored.eventCoinTotal, 9);
    ASSERT_EQ(restored.monsterList.size(), 1u);
    EXPECT_TRUE(recordvalues::same(restored.monsterList[0], m));
    ASSERT_EQ(restored.monsterSkillList.size(), 1u);
    EXPECT_TRUE(recordvalues::same(restored.monsterSkillList[0], s));
    ASSERT_TRUE(restored.supportUserCard);
    EXPECT_EQ(restored.supportUserCard->userCardId, 3000000009LL);
    ASSERT_TRUE(restored.supportUserMemoryPiece);
    EXPECT_EQ(restored.supportUserMemoryPiece->userMemoryPieceId, 3000000010LL);
    EXPECT_EQ(restored.deckNo, 3);
    EXPECT_EQ(restored.configSupporter.accountId, 3000000011LL);
    EXPECT_EQ(restored.configSupporter.nickname, "lender");
    EXPECT_EQ(restored.configSupporter.rank, 30);
    EXPECT_EQ(restored.configSupporter.supportCardDto.userCardId, 3000000012LL);
    EXPECT_TRUE(restored.configSupporter.isFriend);
    EXPECT_TRUE(restored.configSupporter.isNpc);
    EXPECT_EQ(restored.configSupporter.npcId, 3000000013LL);
    EXPECT_EQ(restored.userCardId, 3000000014LL);
    EXPECT_EQ(restored.missionId, 11);
    EXPECT_EQ(restored.scoremodeId, 12);
    EXPECT_EQ(restored.puzzleMissionId, 13);
    EXPECT_EQ(restored.progress, 3000000015LL);
    EXPECT_EQ(restored.bonusEffectIdList, (std::vector<int>{1, 2}));
    EXPECT_EQ(restored.returnSceneId, 33);
    EXPECT_EQ(restored.beforeSceneId, 32);
    EXPECT_EQ(restored.repetitionTicketUseCount, 2);
    EXPECT_EQ(restored.hideoutPieceMax, 4);
    EXPECT_EQ(restored.hideoutPieceProbList, (std::vector<int>{10, 20}));
    // Not assigned in the first half: restoring a quest also makes it the last one played.
    EXPECT_EQ(restored.lastPlayedQuestId, quest->questId);

    // An older save without the hideout keys and without supporter records keeps them.
    ValueMap old = quest->putBackAll();
    old.erase("_hideoutPieceMax");
    old.erase("_hideoutPieceProbList");
    old["supportUserCard"] = Value(ValueMap{});
    restored.setupAll(old);
    EXPECT_EQ(restored.hideoutPieceMax, 4);
    ASSERT_TRUE(restored.supportUserCard);
    EXPECT_EQ(restored.supportUserCard->userCardId, 3000000009LL);
}

// Two checks of the finish code. The message is compared as text, and then only the key changes
// between two sends of the same quest, so the second mismatch cannot come from the values.
TEST_F(ConfigQuestTest, TheFinishHashFollowsItsRecipeAndTheServerRefusesAnotherKey) {
    const ValueMap body{
        {"questId", Value("1001")},
        {"deckId", Value(1)},
        {"exp", Value(10)},
        {"score", Value("3000000005")},
        {"cn_ai", Value(2)},
        {"stageList",
         Value(ValueVector{Value(ValueMap{
             {"monsterList",
              Value(ValueVector{Value(ValueMap{
                  {"dropList",
                   Value(ValueVector{
                       Value(ValueMap{{"o", Value(3)}, {"c", Value(100)}}),
                       Value(ValueMap{{"o", Value(2)}, {"i", Value(5)}, {"c", Value(1)}})})}})})}})})},
    };
    // The fields are joined by bars, and a value the body lacks counts as 0. The drops follow as
    // the last field, each as o,i,c and separated by semicolons: the first has no i, so it gives
    // 3,0,100, and the second gives 2,5,1. Changing the order or leaving out an empty field gives
    // a different code.
    EXPECT_EQ(testsupport::TestAccess::battleHashMessageOf<ConfigQuest>(body),
              "1001|1|10|0|3000000005|0|0|0|0|0|2|3,0,100;2,5,1");

    quest->questId = 1001;
    EXPECT_TRUE(send(ConfigQuest::BATTLE_FINISH).battleHashValid);
    RequestSigning::settings().battleHashKey = "another-key";
    EXPECT_FALSE(send(ConfigQuest::BATTLE_FINISH).battleHashValid);
    // The signing settings are shared by the whole process and are not reset in TearDown, so the
    // default key has to be put back here, or finish bodies in later tests would no longer match.
    RequestSigning::settings().battleHashKey = RequestSigningSettings{}.battleHashKey;
}

// Runs a puzzle mission's start, a ranking event's result and a puzzle mission's finish on one
// object. The puzzle bodies are built on top of the battle bodies, so they carry the usual keys as
// well as their own.
TEST_F(ConfigQuestTest, PuzzleMissionAndRankingEventBodiesAndReplies) {
    quest->questId = 1001;
    quest->questGroupId = 3000000002LL;
    quest->puzzleMissionId = 4;
    quest->point = 30;
    quest->autoplayCount = 3;
    useFriend(true);
    // An empty result is enough here, because only the sent body of the start is looked at.
    server->setReply("puzzlemission/play/start", R"({"status":0,"result":{}})");
    auto start = send(ConfigQuest::PUZZLE_MISSION_START);
    EXPECT_EQ(start.apiPath, "puzzlemission/play/start");
    // With an attribute supporter, this body sends the card under both keys, unlike the plain
    // battle start.
    EXPECT_EQ(member(start, "supportAttrCardId"), member(start, "supportLeaderCardId"));
    EXPECT_EQ(member(start, "supportLeaderCardId"), "\"7000001\"");
    EXPECT_EQ(member(start, "bonusEffectIds"), ""); // none: no key at all
    EXPECT_EQ(member(start, "puzzleMissionId"), "4");

    server->setReply("rankingevent/battle/result",
                     R"({"status":0,"result":{"questAccount":{"accountStatus":{"lv":9}}}})");
    // Given two plays beforehand, so that the empty list expected after the send shows a reset.
    quest->dropIndexListByPlayIndex = {{0}, {1}};
    auto ranking = send(ConfigQuest::RANKING_BATTLE_RESULT);
    EXPECT_EQ(member(ranking, "questType"), "1");
    EXPECT_EQ(member(ranking, "questGroupId"), "\"3000000002\"");
    EXPECT_EQ(member(ranking, "eventPoint"), "\"30\"");
    EXPECT_EQ(member(ranking, "cn_ai"), "3");
    EXPECT_TRUE(quest->dropIndexListByPlayIndex.empty());
    EXPECT_EQ(TAccountDao::selectById(42).lv, 9);

    // Both balances start with recognisable values. The reply's puzzleBonusUseDto names only
    // fcoin, so 5 becomes 2 as a new balance, not a deduction, and the other stays 50.
    TCoin coin;
    coin.accountId = 42;
    coin.coin = 50;
    coin.fCoin = 5;
    TCoinDao::updateEntity(coin);
    quest->finishProgress = 6;
    server->setReply("puzzlemission/play/finish", R"({"status":0,"result":{"puzzleBonusUseDto":{"fcoin":2},)"
                                                  R"("missionRewardList":[{"o":2,"i":5,"c":1}]}})");
    auto finish = send(ConfigQuest::PUZZLE_MISSION_FINISH);
    EXPECT_EQ(member(finish, "progress"), "\"6\"");
    EXPECT_EQ(member(finish, "questId"), "\"1001\""); // the battle finish body underneath
    // The code still has to match although the body has been extended with the mission's keys.
    EXPECT_TRUE(finish.battleHashValid);
    EXPECT_EQ(TCoinDao::selectById(42).coin, 50);
    EXPECT_EQ(TCoinDao::selectById(42).fCoin, 2);
    EXPECT_EQ(quest->puzzleMissionRewardList.size(), 1u);
    // The reply has no still status, so there are no new pieces to announce.
    EXPECT_FALSE(quest->hasNewPiece);
}

// The event shares of the finish replies: the jigsaw still, the medals, the orbs and the
// ranking event's own result.
TEST_F(ConfigQuestTest, EventSharesOfTheFinishReplies) {
    // The event id lives in ConfigEvent and not in the quest; the start body has to fetch it from
    // there.
    ConfigEvent::getInstance()->setEventId(3000000077LL);
    server->setReply("puzzlemission/play/start", R"({"status":0,"result":{}})");
    auto start = send(ConfigQuest::PUZZLE_MISSION_START);
    EXPECT_EQ(member(start, "eventId"), "\"3000000077\"");

    // The second reply has no planEventId, so the event id stays as it was, and it has medals but
    // no medal item, so there is nothing to store them under and the count stays 0.
    const struct {
        const char* name;
        const char* result;
        std::vector<int> pieces;
        std::int64_t eventId;
        int medals;
    } cases[] = {
        {"new pieces, medals and the next event",
         R"({"puzzleEventStillStatusDto":{"newPiecesJson":{"l":[3,5]},"status":2,"puzzleEventStillId":8},)"
         R"("planEventId":"3000000078","medalNum":4,"medalItemId":"9001","progress":12,)"
         R"("questAccount":{"orb":3,"lastOrbRecoveryTime":"2026-01-01 00:00:00","lastOrbModSec":40}})",
         {3, 5},
         3000000078LL,
         4},
        {"an empty piece list and no medal item",
         R"({"puzzleEventStillStatusDto":{"newPiecesJson":{"l":[]}},"medalNum":4})",
         {},
         3000000077LL,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Event and items are set up afresh for each case. Otherwise the id 3000000078 and the
        // four medals of the first case would still be there when the second expects the old id
        // and none.
        ConfigEvent::destroyInstance();
        ConfigEvent::getInstance()->setEventId(3000000077LL);
        TUserItemDao::destroyInstance();
        quest->isPuzzleMission = true;
        quest->apiType = ConfigQuest::PUZZLE_MISSION_FINISH;
        quest->fromJSON(std::string(R"({"status":0,"result":)") + c.result + "}");
        EXPECT_EQ(quest->newPieces, c.pieces);
        EXPECT_EQ(quest->hasNewPiece, !c.pieces.empty());
        // hasNewPiece follows the list, so an empty list sent explicitly counts as no new piece.
        EXPECT_EQ(ConfigEvent::getInstance()->getEventId(), c.eventId);
        EXPECT_EQ(TUserItemDao::selectById(42, 9001).num, c.medals);
    }
    // The first case's still, medal result and orbs.
    quest->fromJSON(std::string(R"({"status":0,"result":)") + cases[0].result + "}");
    EXPECT_TRUE(ConfigEvent::getInstance()->getHasPuzzleStillCompleted());
    EXPECT_EQ(ConfigEvent::getInstance()->getPuzzleEventStillId(), 8);
    EXPECT_EQ(quest->puzzleMissionResult.size(), 3u); // medalNum, medalItemId, progress
    EXPECT_EQ(TAccountDao::selectById(42).orb, 3);
    EXPECT_EQ(TAccountDao::selectById(42).lastOrbModSec, 40);
    // Outside a puzzle mission the orbs of the account are not the reply's to change.
    quest->isPuzzleMission = false;
    quest->apiType = ConfigQuest::BATTLE_FINISH;
    quest->fromJSON(R"({"status":0,"result":{"questAccount":{"orb":9}}})");
    EXPECT_EQ(TAccountDao::selectById(42).orb, 3);

    // A ranking event's result: its items are added and a story among its rewards is found.
    TUserItem owned;
    owned.accountId = 42;
    owned.itemId = 61;
    owned.num = 2;
    TUserItemDao::updateEntity(owned);
    quest->isRankingEvent = true;
    quest->fromJSON(
        R"({"status":0,"result":{"eventQuestBattleResDto":{"additionalItemList":[{"itemId":61,"amount":3},)"
        R"({"itemId":62,"amount":1}],"pointRewardList":[{"pointRewardResultDtoList":[]},)"
        R"({"pointRewardResultDtoList":[{"objectType":2},{"objectType":14}]}],)"
        R"("guildPointRewardList":[{"pointRewardResultDtoList":[{"objectType":14,"objectId":7}]}]}}})");
    EXPECT_EQ(TUserItemDao::selectById(42, 61).num, 5);
    EXPECT_EQ(TUserItemDao::selectById(42, 62).num, 1);
    std::vector<int> firsts;
    // The 14 in the expected list comes from the guild's rewards; the 14 in the player's second
    // step stands behind a 2 and is not visited. That guild entry is also what makes
    // hasStoryReward true.
    ConfigEvent::getInstance()->eachPointRewardItem(
        [&](const ValueMap& reward) { firsts.push_back(reward.at("objectType").asInt()); });
    EXPECT_EQ(firsts, (std::vector<int>{2, 14})); // the empty step is skipped, only first rewards
    EXPECT_TRUE(ConfigEvent::getInstance()->hasStoryReward());
    // Without a story among the first rewards there is none.
    ConfigEvent::getInstance()->setupRankingBattleResult(parse(
        R"({"status":0,"result":{"pointRewardList":[{"pointRewardResultDtoList":[{"objectType":2},{"objectType":14}]}]}})"));
    EXPECT_FALSE(ConfigEvent::getInstance()->hasStoryReward());
    quest->isRankingEvent = false;
}

// First the give-up mark around two different replies, then a search of everything logged, during
// both sends and a finish, for the marker texts planted in the key, the hash and the reply.
TEST_F(ConfigQuestTest, GiveUpAndLogsWithoutSecrets) {
    std::vector<std::string> lines;
    std::mutex mutex;
    // The sink may be called from another thread than the test's, so the list is guarded by a
    // mutex. It captures locals by reference and must be removed before this test returns.
    int sink = engine::addLogSink([&](engine::LogLevel, const std::string& l) {
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back(l);
    });
    // The give-up mark is set as the result goes out and stays, whether the reply is taken or
    // refused.
    for (const char* reply : {R"({"status":2,"result":{}})", R"({"status":0,"result":{}})"}) {
        SCOPED_TRACE(reply);
        // Taken back before each send, so that the check right after sendApi shows the mark being
        // set by the send itself, before a reply has been handled.
        quest->setIsGiveUp(false);
        server->setReply("rankingevent/battle/result", reply);
        quest->sendApi(ConfigQuest::RANKING_BATTLE_RESULT);
        EXPECT_TRUE(quest->getIsGiveUp());
        pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 10s);
        engine::Director::getInstance()->mainLoop();
        EXPECT_TRUE(quest->getIsGiveUp());
    }

    // Planted into the field that holds the code of a finish body, so it would be found if the old
    // value were logged before the new body replaces it. The reply brings two more markers, one at
    // the top of the result and one deep inside it.
    quest->battleParamHash = "HASH-SECRET";
    server->setReply(
        "quest/battle/finish",
        R"({"status":0,"result":{"loginKey":"LK-SECRET","questAccount":{"accountStatus":{"password":"PW-SECRET"}}}})");
    send(ConfigQuest::BATTLE_FINISH);
    // With the sink gone, the lines can be read below without taking the lock.
    engine::removeLogSink(sink);
    std::string all;
    for (const auto& l : lines)
        all += l + "\n";
    for (const char* secret : {"HASH-SECRET", "LK-SECRET", "PW-SECRET", "LOGINKEY-SECRET"})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
    // These two checks keep the search honest: had nothing been logged, none of the secrets would
    // be found either. The body must be logged, and with its values blanked out.
    EXPECT_NE(all.find("battle finish body"), std::string::npos);
    EXPECT_NE(all.find("<redacted>"), std::string::npos);
}

TEST_F(ConfigQuestTest, OtherPlayersAttributeSupporters) {
    // ConfigOthersAttributeSupport is not a singleton. The test owns it, and the list of
    // supporters it returns belongs to it.
    Owned<ConfigOthersAttributeSupport> others(new ConfigOthersAttributeSupport());
    others->otherAccountId = 3000000007LL;
    auto sent = sendOther(*others, "account/attribute-support/others");
    EXPECT_EQ(sent.apiPath, "account/attribute-support/others");
    EXPECT_EQ(member(sent, "otherAccountId"), "3000000007");
    // The empty element is skipped; a type above 6 is not an attribute slot.
    ASSERT_EQ(others->getSupporterList().size(), 2u);
    // This pointer is kept across later replies and read again after the list has been emptied,
    // which is how a popup would hold on to a supporter.
    const ConfigSupporter* first = others->getSupporterList()[0];
    EXPECT_EQ(first->accountId, 3000000007LL);
    EXPECT_EQ(first->rank, 12);
    EXPECT_EQ(first->supportCardDto.userCardId, 8000000001LL);
    EXPECT_EQ(first->supportMemoryPiece.userMemoryPieceId, 8100000001LL);
    EXPECT_EQ(first->attributeSupportType, 2);
    EXPECT_EQ(others->getSupporterList()[1]->rank, 30);
    // The second entry's type does not name a slot, so it stays at 99, the value a fresh supporter
    // has. The entry itself is kept with its rank.
    EXPECT_EQ(others->getSupporterList()[1]->attributeSupportType, 99);

    // A reply without the list keeps the one held.
    others->fromJSON(R"({"status":0,"result":{"somethingElse":1}})");
    EXPECT_EQ(others->getSupporterList().size(), 2u);

    // A later reply replaces the list; what a popup still holds stays readable.
    others->fromJSON(R"({"status":0,"result":{"otherAttributeSupportList":[]}})");
    EXPECT_TRUE(others->getSupporterList().empty());
    EXPECT_EQ(first->supportCardDto.userCardId, 8000000001LL);
    // The list is empty at this point, and a reply without its key must not bring the first two
    // supporters back.
    others->fromJSON(R"({"status":0,"result":{"somethingElse":1}})");
    EXPECT_TRUE(others->getSupporterList().empty());
}

TEST_F(ConfigQuestTest, SupportDeckUpdateSendsOnlyChangedSlots) {
    // What the server is taken to know already: slot 1 holds this card and piece 5. The lists in
    // the cases are compared with this row.
    TAccountByAttributeSupport slot;
    slot.accountId = 42;
    slot.attributeSupportType = static_cast<AttributeSupportType>(1);
    slot.userCardId = 7000000001LL;
    slot.userMemoryPieceId = 5;
    TAccountByAttributeSupportDao::updateEntity(slot);
    // The lists are indexed by attribute type: index 0 is unused and 1 to 6 are the slots, so a
    // complete list has seven entries. A slot with 0 and no stored row is unchanged and is not
    // sent. The list of six is too short to cover the last slot, and the body then has no list at
    // all.
    const struct {
        const char* name;
        std::vector<std::int64_t> cards, pieces;
        const char* expect; // the list sent; nullptr: no own fields at all
    } cases[] = {
        {"nothing changed", {0, 7000000001LL, 0, 0, 0, 0, 0}, {0, 5, 0, 0, 0, 0, 0}, "[]"},
        {"one new slot and a changed piece",
         {0, 7000000001LL, 0, 0, 0, 0, 7000000009LL},
         {0, 6, 0, 0, 0, 0, 0},
         R"([{"attributeSupportType":1,"userCardId":7000000001,"userMemoryPieceId":6},)"
         R"({"attributeSupportType":6,"userCardId":7000000009,"userMemoryPieceId":0}])"},
        {"six slots", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Owned<ConfigSupportDeckUpdate> update(new ConfigSupportDeckUpdate());
        update->userCardIdList = c.cards;
        update->userMemoryPieceIdList = c.pieces;
        int calls = 0;
        update->setCallback([&](const ValueMap&) { ++calls; });
        auto sent = sendOther(*update, reqpath::ConfigSupportDeckUpdate::exec);
        EXPECT_EQ(sent.apiPath, "account/attribute-support/exec");
        // An empty list "[]" and a missing key are different results: the first means compared and
        // equal, the second that nothing could be compared.
        EXPECT_EQ(member(sent, "attributeSupportRequestList"), c.expect ? c.expect : "");
        // Building the list uses up the chosen ids, as the prince card is used up by a play start.
        // When the lists are too short they are left as they were.
        EXPECT_EQ(update->userCardIdList.empty(), c.expect != nullptr);
        EXPECT_EQ(calls, 1);
        // A second reply to the same object finds no callback any more, so it has to be set again
        // for each send that wants one.
        update->fromJSON(R"({"status":0,"result":{}})");
        EXPECT_EQ(calls, 1); // once per setting
    }
}

// A support change whose first send was refused is sent again from the error popup: the
// retry carries the same slots, and only its success calls the setting's callback.
TEST_F(ConfigQuestTest, ASupportChangeSentAgainAfterARefusalSendsTheSameSlotsAndCallsBackOnce) {
    const std::string path = reqpath::ConfigSupportDeckUpdate::exec;
    // The server refuses exactly one request with status 10 and answers the next one normally.
    // Unlike a dropped connection, the first send does get a reply here.
    fixture::Fault refused;
    refused.replyStatus = 10;
    refused.count = 1;
    server->setFault("account/attribute-support/exec", refused);
    server->clearRequests();
    Owned<ConfigSupportDeckUpdate> update(new ConfigSupportDeckUpdate());
    update->userCardIdList = {0, 7000000001LL, 0, 0, 0, 0, 0};
    update->userMemoryPieceIdList = {0, 6, 0, 0, 0, 0, 0};
    int calls = 0;
    update->setCallback([&](const ValueMap&) { ++calls; });
    update->setDelegate(&rec);
    rec.events.clear();
    update->sendTo(path, false, false);
    ASSERT_TRUE(pumpUntil([&] { return !rec.events.empty(); }, 10s));
    EXPECT_EQ(rec.events.back(), "error " + path);
    // A refusal must leave the callback in place and uncalled, or the retry's success would have
    // nobody to tell.
    EXPECT_EQ(calls, 0);

    rec.events.clear();
    ASSERT_TRUE(update->retryRequest());
    ASSERT_TRUE(pumpUntil([&] { return !rec.events.empty(); }, 10s));
    EXPECT_EQ(rec.events.back(), "end " + path);
    EXPECT_EQ(calls, 1);
    const auto sent = server->requests();
    ASSERT_EQ(sent.size(), 2u);
    // The slot lists were used up when the first body was built. A retry that built a new body
    // would send no slots, so equality alone is not enough and the expected text is compared as
    // well.
    EXPECT_EQ(member(sent[1], "attributeSupportRequestList"), member(sent[0], "attributeSupportRequestList"));
    EXPECT_EQ(member(sent[1], "attributeSupportRequestList"),
              R"([{"attributeSupportType":1,"userCardId":7000000001,"userMemoryPieceId":6}])");
    // The recorder is detached before the Owned handle gives up its reference, in case something
    // else still holds the request.
    update->setDelegate(nullptr);
}

// One request object is used for four sends. The badge list is filled, cleared by another kind of
// reply, filled again and finally cleared by a status that is not a success, so each step needs
// the one before it.
TEST_F(ConfigQuestTest, WorldRequests) {
    MQuestGroup group;
    group.questGroupId = 5001;
    group.areaId = 50;
    MQuestGroupDao::updateEntity(group);
    Owned<ConfigWorld> world(new ConfigWorld());
    // init is called by hand after construction, as the object is made with plain `new`.
    world->init();
    world->setWorldId(3);
    world->setWorldIdList({4, 5});
    world->setCurrentWorldId(2);
    auto badges = sendOther(*world, "world/common/badgeRewardInWorld");
    EXPECT_EQ(member(badges, "worldId"), "3");
    EXPECT_EQ(member(badges, "worldIdList"), "[4,5]");
    EXPECT_EQ(member(badges, "currentWorldId"), "2");
    ASSERT_EQ(world->getBadgeRewardList().size(), 2u);
    EXPECT_EQ(world->getBadgeRewardList()[0].objectId, 4000000005LL);
    EXPECT_EQ(world->getBadgeRewardList()[1].objectId, 0);
    EXPECT_EQ(world->getBadgeRewardList()[1].count, 500);

    // Adding worlds applies the quest statuses and leaves no new-area popup pending.
    sendOther(*world, "world/common/add");
    // The badge list belongs to the badge request alone; after adding worlds the old one is no
    // longer shown.
    EXPECT_TRUE(world->getBadgeRewardList().empty());
    EXPECT_EQ(TQuestStatusDao::selectById(42, 50011).playStatus, 1);
    // The area expected as new is the 50 from the group row stored at the top; without that row
    // there would be no area to name.
    EXPECT_EQ(quest->newAreaId, 50);
    EXPECT_EQ(quest->newAreaPopupFlag, 0);

    sendOther(*world, "world/common/badgeRewardInWorld");
    // The list has to be filled at this point, otherwise finding it empty after the faulty reply
    // would prove nothing.
    ASSERT_FALSE(world->getBadgeRewardList().empty());
    fixture::Fault fault;
    fault.replyStatus = 99; // a status the request layer lets through to the reader
    server->setFault("world/common/badgeRewardInWorld", fault);
    sendOther(*world, "world/common/badgeRewardInWorld");
    EXPECT_TRUE(world->getBadgeRewardList().empty());
    MQuestGroupDao::destroyInstance();
}

// Uses hand-made stages with more and more parts missing, to show that a retire can summarise
// whatever it is given.
TEST_F(ConfigQuestTest, RetireBodyAndReply) {
    quest->questId = 1001;
    quest->deckNo = 1;
    // With this off, the point, skill and facility rates are left out of the stage summaries. The
    // coin rate of 7 does not depend on it and still appears in the first stage.
    quest->sendPointBonusRates = false;
    quest->skillCoinBonusRate = 7;
    quest->stageList = {
        Value(ValueMap{
            {"monsterList",
             Value(ValueVector{Value(ValueMap{
                 {"monsterId", Value("5000000001")},
                 {"dropList", Value(ValueVector{Value(ValueMap{{"o", Value(2)}, {"c", Value(4)}})})}})})}}),
        Value(ValueMap{{"playIndex", Value(1)}}),
        Value(ValueMap{}),
    };
    server->setReply("quest/battle/retire",
                     R"({"status":0,"result":{"questAccount":{"accountStatus":{"lv":9,"stamina":12}}}})");
    auto retire = send(ConfigQuest::BATTLE_RETIRE);
    // No supporter and no prince story: neither id is sent; no rates without the flag.
    EXPECT_EQ(member(retire, "supportAccountId"), "");
    EXPECT_EQ(member(retire, "userCardId"), "");
    // Missing parts come out in fixed ways: a monster without a place gets seq 0, a stage without
    // monsters an empty list, and a stage without a play index no playIndex key. The first stage
    // alone carries appVersionId, here 0 because no start reply has set it.
    EXPECT_EQ(
        member(retire, "stageList"),
        R"([{"appVersionId":0,"monsterList":[{"dropList":[{"c":4,"o":2}],"monsterId":"5000000001","seq":0}],)"
        R"("skillCoinBonus":7},{"monsterList":[],"playIndex":"1"},{"monsterList":[]}])");
    // The reply names only level and stamina, and these are merged into the stored row, so the
    // 1000 gold from SetUp has to survive.
    const TAccount& account = TAccountDao::selectById(42);
    EXPECT_EQ(account.lv, 9);
    EXPECT_EQ(account.stamina, 12);
    EXPECT_EQ(account.gold, 1000); // the rest of the row is kept

    // A reply without questAccount leaves the row as the first retire made it.
    server->setReply("quest/battle/retire", R"({"status":0,"result":{"other":1}})");
    send(ConfigQuest::BATTLE_RETIRE);
    EXPECT_EQ(TAccountDao::selectById(42).lv, 9);
}

// A paid continue whose reply was lost leaves the stones unknown in the battle; its
// closing reply brings the server's balances, both or none.
TEST_F(ConfigQuestTest, TheBattlesClosingRepliesBringTheServersStones) {
    // coin and fCoin are the balances expected afterwards; 50 and 5 are those stored before each
    // case, so seeing them again means that the reply was not applied.
    struct Case {
        ConfigQuest::ApiType type;
        const char* path;
        const char* result;
        std::int64_t coin, fCoin;
    } cases[] = {
        {ConfigQuest::BATTLE_RETIRE, "quest/battle/retire", R"({"coin":3,"fcoin":7})", 3, 7},
        {ConfigQuest::BATTLE_FINISH, "quest/battle/finish", R"({"coin":0,"fcoin":9,"exp":1})", 0, 9},
        {ConfigQuest::BATTLE_RETIRE, "quest/battle/retire", R"({"coin":1})", 50, 5}, // one alone: kept
        {ConfigQuest::BATTLE_FINISH, "quest/battle/finish", R"({"exp":1})", 50, 5},
    };
    // The second case sets coin to 0, which is a real balance and has to be stored; absence is
    // told by the missing key and not by the value. The third has one of the two balances, and
    // neither is changed.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.result);
        TCoin coin;
        coin.accountId = 42;
        coin.coin = 50;
        coin.fCoin = 5;
        TCoinDao::updateEntity(coin);
        server->setReply(c.path, std::string(R"({"status":0,"result":)") + c.result + "}");
        send(c.type);
        EXPECT_EQ(TCoinDao::selectById(42).coin, c.coin);
        EXPECT_EQ(TCoinDao::selectById(42).fCoin, c.fCoin);
    }
}

TEST_F(ConfigQuestTest, EventPointAndCoinFigures) {
    // The rates act in percent and round up at each division by 100. For 1000 points with 100, 10
    // and 5: (110 x 105 + 99) / 100 = 116, then (100 x 116 + 99) / 100 = 116 and (1000 x 116 + 99)
    // / 100 = 1160. Buff and facility get 100 added, while the time rate is taken as it is, so 100
    // changes nothing and 0 skips its step.
    const struct {
        std::int64_t points;
        int time, buff, facility;
        std::int64_t result;
    } cases[] = {
        {1000, 0, 0, 0, 1000}, // nothing set: the points as they are
        {1000, 100, 10, 5, 1160},
        {1, 100, 1, 0, 2}, // rounded up
        {7, 150, 0, 0, 11},
        // The rates combine in 32 bits before each division, as the server does:
        // 50000 x 50000 + 99 wraps to -1794967197, so m1 = -17949671.
        {100, 0, 49900, 49900, -17949670},
        // m1 = 46341; T x m1 = 46341 x 46341 wraps to -2147479015, so m2 = -21474790.
        {100, 46341, 46241, 0, -21474789},
        // A stored rate at the int limit stays there with the 100 added; INT_MAX x INT_MAX + 99
        // wraps to 100, so m1 = m2 = 1.
        {1, 100, 2147483647, 2147483647, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        quest->pointTimeBonusRate = c.time;
        quest->pointBuffRate = c.buff;
        quest->pointFacilityRate = c.facility;
        EXPECT_EQ(quest->calcResultPoint(c.points), c.result);
    }

    // Event points by play: a stage whose play index is outside the plays adds nothing.
    auto stage = [](const char* playIndex, int points) {
        // One monster with two drops: the event points under o 10, and 999 gold under o 3 that
        // must not be counted. The play index is given as text, as the server's replies may have
        // it.
        return Value(ValueMap{
            {"playIndex", Value(playIndex)},
            {"monsterList",
             Value(ValueVector{Value(ValueMap{
                 {"dropList", Value(ValueVector{Value(ValueMap{{"o", Value(10)}, {"c", Value(points)}}),
                                                Value(ValueMap{{"o", Value(3)}, {"c", Value(999)}})})}})})}});
    };
    // Two lists in dropIndexListByPlayIndex mean two plays, 0 and 1. Play 1 gets 7 + 1 = 8 from
    // its two stages, and the stages with index 2 and -1 fall outside.
    quest->stageList = {stage("0", 5), stage("1", 7), stage("1", 1), stage("2", 100), stage("-1", 100)};
    quest->dropIndexListByPlayIndex = {{0, 1}, {2, 9}};
    EXPECT_EQ(quest->getPointBaseList(), (std::vector<int>{5, 8}));
    // Two drops at the int limit stay at the limit.
    quest->stageList = {stage("0", 2147483647), stage("0", 2147483647)};
    quest->dropIndexListByPlayIndex = {{0}};
    EXPECT_EQ(quest->getPointBaseList(), (std::vector<int>{2147483647}));
    // For the coins, the lists matter by content: play 0 points to drops 0 and 1, play 1 to drops
    // 2 and 9. There are only three drops, so 9 points past the end and has to be skipped.
    quest->dropIndexListByPlayIndex = {{0, 1}, {2, 9}};

    // Event coins: items of type 6, counted whatever their dates, though a coin event
    // needs one within its dates.
    MItem coin;
    coin.itemId = 77;
    coin.itemType = 6;
    coin.validStartDate = "2000-01-01 00:00:00";
    coin.validEndDate = "2000-01-02 00:00:00";
    MItemDao::updateEntity(coin);
    // Item 77 is the event coin defined above; 78 has no master row and is not counted. Play 0
    // therefore gets 3 and play 1 gets 2.
    quest->dropList = {Value(ValueMap{{"o", Value(2)}, {"i", Value(77)}, {"c", Value(3)}}),
                       Value(ValueMap{{"o", Value(2)}, {"i", Value(78)}, {"c", Value(4)}}),
                       Value(ValueMap{{"o", Value(2)}, {"i", Value(77)}, {"c", Value(2)}})};
    EXPECT_EQ(quest->getEventCoinBaseList(), (std::vector<int>{3, 2}));
    EXPECT_FALSE(quest->isCoinEvent());

    // Counts at the edge of what a reply holds add up to the limit, not past it.
    const std::int64_t big = INT_MAX;
    quest->stageList = {stage("0", INT_MAX), stage("0", INT_MAX), stage("1", 1)};
    EXPECT_EQ(quest->getPointBaseList(), (std::vector<int>{INT_MAX, 1}));
    // Play 0 points to two counts of 2147483647, which stop at the limit. The negative count of
    // play 1 is passed on as -5 and is not raised to 0.
    quest->dropList = {Value(ValueMap{{"o", Value(2)}, {"i", Value(77)}, {"c", Value(big)}}),
                       Value(ValueMap{{"o", Value(2)}, {"i", Value(77)}, {"c", Value(big)}}),
                       Value(ValueMap{{"o", Value(2)}, {"i", Value(77)}, {"c", Value(-5)}})};
    quest->dropIndexListByPlayIndex = {{0, 1}, {2}};
    EXPECT_EQ(quest->getEventCoinBaseList(), (std::vector<int>{INT_MAX, -5}));
    MItemDao::destroyInstance();

    // An unknown id gives back an empty record with id 0, so callers have to test the id and
    // cannot expect a null.
    EXPECT_EQ(quest->findMonster(123).monsterId, 0);
    // The supporters are due for an update until an interval is set; after that they are not due
    // again within it.
    EXPECT_TRUE(quest->isUpdateSupport());
    quest->setSupportInterval(600);
    EXPECT_FALSE(quest->isUpdateSupport());

    // The before story plays until the quest is cleared.
    MQuest row;
    // Without a before story there is nothing to play, even though the quest is not cleared yet.
    // The same row is then given a story and, last, a stored status of 2.
    row.questId = 1001;
    EXPECT_FALSE(quest->isPlayBeforeScenario(row));
    row.questBeforeStoryId = 9;
    EXPECT_TRUE(quest->isPlayBeforeScenario(row));
    TQuestStatus cleared;
    cleared.accountId = 42;
    cleared.questId = 1001;
    cleared.playStatus = 2;
    TQuestStatusDao::updateEntity(cleared);
    EXPECT_FALSE(quest->isPlayBeforeScenario(row));

    quest->questGroupId = 5;
    // The field still has its starting -1, which means that the score is looked up in the group's
    // row: 0 while there is none, 900 once it is stored. An explicit 0 is a real score and hides
    // the 900, so -1 and 0 must not be mixed up.
    EXPECT_EQ(quest->getPreviousTotalScore(), 0);
    TQuestGroupStatus group;
    group.accountId = 42;
    group.questGroupId = 5;
    group.score = 900;
    TQuestGroupStatusDao::updateEntity(group);
    EXPECT_EQ(quest->getPreviousTotalScore(), 900);
    quest->previousTotalScore = 0;
    EXPECT_EQ(quest->getPreviousTotalScore(), 0);
}

// The daily-theme score challenge: a season, one theme per weekday and a special theme.
class ConfigQuestUltimateTest : public ConfigQuestTest {
public:
    void SetUp() override {
        // The base fixture comes first, since it rebuilds the singletons and the account that
        // these rows are used with.
        ConfigQuestTest::SetUp();
        MUltimate season;
        season.ultimateId = 3;
        season.playCountLimit = 2;
        MUltimateDao::updateEntity(season);
        // All seven days lead to quest 2001, so the tests give the same result on whichever
        // weekday they run. The slot number is the day, 0 to 6.
        for (int day = 0; day < 7; ++day) {
            MScoremodeUltimate theme;
            theme.ultimateId = 3;
            theme.scoremodeUltimateId = day;
            theme.questId = "2001";
            MScoremodeUltimateDao::updateEntity(theme);
        }
    }
    // The season's tables are emptied before the base fixture is taken down. Left behind, quest
    // 2001 would still count as a challenge quest in other tests.
    void TearDown() override {
        MUltimateDao::destroyInstance();
        MScoremodeUltimateDao::destroyInstance();
        TScoremodeUltimateRecodeDao::destroyInstance();
        ConfigQuestTest::TearDown();
    }
    // Builds a theme that is open by its dates and not by the weekday. Times are Unix seconds, the
    // start belongs to the open span and the end does not. The row is only returned, so the caller
    // has to store it.
    static MScoremodeUltimate special(int slot, const char* questId, std::int64_t start, std::int64_t end) {
        MScoremodeUltimate theme;
        theme.ultimateId = 9;
        theme.scoremodeUltimateId = slot;
        theme.questId = questId;
        theme.ultimateOpenType = 1;
        theme.startDate = start;
        theme.endDate = end;
        return theme;
    }
};

TEST_F(ConfigQuestUltimateTest, StartTakesTodaysThemeAndCountsPlaysUpToTheLimit) {
    server->setReply("scoremodeultimate/play/start", R"({"status":0,"result":{}})");
    useFriend(true);
    // An ordinary quest id, there to be replaced: the start takes the quest of today's theme, so
    // both the body and the object are expected to say 2001.
    quest->questId = 1001;
    auto start = send(ConfigQuest::ULTIMATE_START);
    EXPECT_EQ(start.apiPath, "scoremodeultimate/play/start");
    EXPECT_EQ(member(start, "ultimateId"), "3");
    EXPECT_EQ(member(start, "questId"), "\"2001\"");
    EXPECT_EQ(member(start, "supportAttrCardId"), "\"7000001\"");
    EXPECT_EQ(member(start, "scoremodeId"), "");
    EXPECT_EQ(member(start, "missionId"), "");
    EXPECT_EQ(quest->questId, 2001);
    EXPECT_TRUE(quest->isUltimate);
    EXPECT_TRUE(quest->isScoreMode);
    EXPECT_EQ(TScoremodeUltimateRecodeDao::selectAll().front().todayPlayCount, 1);
    // Three starts in all against a limit of 2: the count stops at 2, while the requests
    // themselves are still sent.
    send(ConfigQuest::ULTIMATE_START);
    send(ConfigQuest::ULTIMATE_START);
    EXPECT_EQ(TScoremodeUltimateRecodeDao::selectAll().front().todayPlayCount, 2);

    // An open special theme takes the place of the day's, whatever the day.
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // Slots 20 and 21 are open; 21, which opened earlier, is the one expected. Slot 22 opened
    // first of all, but its end is this very second, so it must not be chosen. The margin of 100
    // seconds keeps the other two open while the test runs.
    MScoremodeUltimateDao::updateEntity(special(20, "2002", now - 100, now + 100));
    MScoremodeUltimateDao::updateEntity(special(21, "2003", now - 200, now + 100));
    MScoremodeUltimateDao::updateEntity(special(22, "2004", now - 300, now)); // closed at its end
    auto specialStart = send(ConfigQuest::ULTIMATE_START);
    EXPECT_EQ(member(specialStart, "scoremodeUltimateId"), "21");
    EXPECT_EQ(member(specialStart, "questId"), "\"2003\"");
}

// The play limit only stops the count: the start's battle data is read all the same. A
// challenge quest is marked as one whatever kind builds its body.
TEST_F(ConfigQuestUltimateTest, AStartAtThePlayLimitIsStillReadAndAnyKindMarksAChallengeQuest) {
    auto battleStart =
        fixture::Scenario::readFile(fixture::Scenario::path("quest") + "/api/quest/battle/start.json");
    // The reply file of the ordinary battle start is reused for the challenge; without it there
    // would be nothing to read, so the test stops here.
    ASSERT_TRUE(battleStart);
    server->setReply("scoremodeultimate/play/start", *battleStart);
    // The record already stands at the season's limit of 2 before the start is sent.
    TScoremodeUltimateRecode record;
    record.accountId = 42;
    record.ultimateId = 3;
    record.todayPlayCount = 2;
    TScoremodeUltimateRecodeDao::updateEntity(record);
    quest->questId = 1001;
    send(ConfigQuest::ULTIMATE_START);
    // Counting and reading are checked side by side: the count is unchanged, yet stages, monsters
    // and exp from the reply have all arrived.
    EXPECT_EQ(TScoremodeUltimateRecodeDao::selectAll().front().todayPlayCount, 2);
    EXPECT_EQ(quest->stageList.size(), 3u);
    EXPECT_FALSE(quest->monsterList.empty());
    EXPECT_EQ(quest->exp, 30);

    for (auto kind : {ConfigQuest::BATTLE_START, ConfigQuest::SUMMARY}) {
        SCOPED_TRACE(kind);
        // The start before has already set both marks and left quest 2001 in place. Clearing them
        // shows that building a body, of any of these kinds, sets them again from the quest id
        // alone.
        quest->isUltimate = quest->isScoreMode = false;
        quest->apiType = kind;
        quest->putBack();
        EXPECT_TRUE(quest->isUltimate);
        EXPECT_TRUE(quest->isScoreMode);
    }
}

// The challenge's finish carries two codes: the usual one over the battle values and a second one
// over the points. Both are checked as valid first, and then the second is made to fail by
// changing its key only.
TEST_F(ConfigQuestUltimateTest, FinishBodyAndItsTwoCodes) {
    server->setReply("scoremodeultimate/play/finish", R"({"status":0,"result":{}})");
    useFriend(false);
    quest->questId = 2001;
    // The slot is set by hand because no start is sent in this test. The season in the body, 3,
    // comes from the tables.
    quest->scoremodeIdUltimate = 4;
    quest->deckNo = 2;
    quest->obtainGold = 3000000000LL;
    quest->useSkillCnt = 6;
    quest->setScore(12345);
    quest->stageList = {Value(ValueMap{
        {"playIndex", Value("0")},
        {"monsterList",
         Value(ValueVector{Value(ValueMap{
             {"seq", Value(1)},
             {"monsterId", Value("9001")},
             {"lotteryId", Value("7")},
             {"dropList", Value(ValueVector{Value(ValueMap{{"o", Value(3)}, {"c", Value(50)}})})}})})}})};
    auto finish = send(ConfigQuest::ULTIMATE_FINISH);
    EXPECT_EQ(finish.apiPath, "scoremodeultimate/play/finish");
    EXPECT_TRUE(finish.battleHashValid);
    EXPECT_TRUE(finish.ultimatePointValid);
    EXPECT_EQ(member(finish, "ultimateId"), "3");
    EXPECT_EQ(member(finish, "scoremodeUltimateId"), "4");
    EXPECT_EQ(member(finish, "questId"), "\"2001\"");
    EXPECT_EQ(member(finish, "supportCardId"), "\"10002\"");
    EXPECT_EQ(member(finish, "friendFlag"), "true");
    // The challenge uses a shorter body than the ordinary finish: of the supporter, only the card
    // id and the friend mark are checked as present, and the ids of the piece and of the other
    // modes must be left out.
    for (const char* absent : {"supportUserCardId", "supportUserMemoryPieceId", "supportMemoryPieceId",
                               "npcId", "scoremodeId", "missionId", "totalScore", "hideoutPieceAppearCount"})
        EXPECT_EQ(member(finish, absent), "") << absent;
    // Here the lottery id has to be a JSON number although the stage holds it as the text "7"; the
    // ordinary finish sends it as text. The helper member cannot reach inside a list, so the tree
    // is walked directly.
    const cJSON* stages = cJSON_GetObjectItemCaseSensitive(finish.param.get(), "stageList");
    const cJSON* monster =
        cJSON_GetArrayItem(cJSON_GetObjectItemCaseSensitive(cJSON_GetArrayItem(stages, 0), "monsterList"), 0);
    EXPECT_TRUE(cJSON_IsNumber(cJSON_GetObjectItemCaseSensitive(monster, "lotteryId")));
    // The message is the season, the slot, the gold, the deck and the number of skills used, each
    // followed by a bar, the last one too. Without the closing bar the code would no longer match.
    EXPECT_EQ(testsupport::TestAccess::ultimatePointMessageOf<ConfigQuest>(3, 4, 3000000000LL, 2, 6),
              "3|4|3000000000|2|6|");

    // The server's key differs: the code no longer matches.
    RequestSigning::settings().ultimatePointKey = "another-key";
    EXPECT_FALSE(send(ConfigQuest::ULTIMATE_FINISH).ultimatePointValid);
    // The key is shared by the whole process, as the battle key is, and has to return to its
    // default for the tests that follow.
    RequestSigning::settings().ultimatePointKey = RequestSigningSettings{}.ultimatePointKey;
}

// The same object is restored twice from maps that differ only in questId. The mark is therefore
// worked out from the id and the season's themes, and it has to be taken away again for 1001 as
// well as set for 2001.
TEST_F(ConfigQuestUltimateTest, RestoringAChallengeQuestMarksIt) {
    quest->questId = 2001;
    ValueMap saved = quest->putBackAll();
    ConfigQuest restored;
    restored.setupAll(saved);
    EXPECT_TRUE(restored.isUltimate);
    saved["questId"] = Value("1001");
    restored.setupAll(saved);
    EXPECT_FALSE(restored.isUltimate);
}

} // namespace

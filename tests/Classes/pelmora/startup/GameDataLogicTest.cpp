/*
 * Drives GameDataLogic against a local HTTP fixture server and checks which requests it makes, in
 * what order, and how it ends. start() begins a load whose callbacks only count and note the
 * progress; the tests then run engine frames until a counter, an event or the request queue shows
 * the end. The server's request log gives the path taken, the DAOs show which rows were applied,
 * and Screen keeps the network events that were relayed. Replies and shipped files must be set
 * before start(), since the load begins there.
 */
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Classes/pelmora/Config/ConfigCardResource.h"
#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/Config/ConfigQoroFreeData.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MMasterVersionDao.h"
#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/UserDataManager.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/pelmora/startup/GameDataLogic.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/scene/Director.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/FramePump.h"
#include "tests/support/Scenario.h"

using namespace std::chrono_literals;

namespace {

// Stands in for the loading screen and keeps each event as text, in order of arrival. Only the API
// path is kept; the payloads are dropped.
struct Screen : INetworkManager {
    std::vector<std::string> events;
    void eventConnectionStart(std::string p) override { events.push_back("start " + p); }
    void eventConnectionEnd(std::string p, engine::Ref*) override { events.push_back("end " + p); }
    void eventConnectionError(std::string p, engine::Ref*) override { events.push_back("error " + p); }
    void eventConnectionReview() override { events.push_back("review"); }
    void eventConnectionUpdateApplication() override { events.push_back("update app"); }
    void eventConnectionUpdateResource() override { events.push_back("update resource"); }
    void eventConnectionUpdateMaster(bool) override { events.push_back("update master"); }
    void eventConnectionMaintenance(const engine::ValueMap&) override { events.push_back("maintenance"); }
    void eventConnectionRetryNotify(engine::Ref*, bool) override { events.push_back("retry"); }
    // Matches the whole text, so a test must give event and path together, as in "error
    // load/data/user/account".
    bool has(const std::string& e) const {
        return std::find(events.begin(), events.end(), e) != events.end();
    }
};

class GameDataLogicTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        fixture::FixtureServerOptions options;
        options.scenarioDir = fixture::Scenario::path("startup");
        server = std::make_unique<fixture::FixtureServer>(options);
        // The server has to be up before the settings are made, because they are built from its
        // base URL.
        ASSERT_TRUE(server->start());
        ConfigEnvironment::getInstance()->setSettings(
            {server->baseUrl(), "pelmora", server->baseUrl(), server->baseUrl() + "cdn/", ""});
        // The same id as in the account rows of the tests, which look it up with
        // TAccountDao::isById(100001).
        PlatformUtils::set64AccoutId("100001");
        PlatformUtils::_loginKey = "k";
        ConfigLogin::getInstance()->_gameServerId = 1;
        // Clock, login and free data live in singletons, so they are reset here, before the loader
        // is created, and a test does not depend on the one before it.
        TimeSyncLogic::getInstance()->resetForTesting();
        PelmoraGameDataRegistrar::getInstance()->registAll();
        ConfigQoroFreeData::destroyInstance();
        LoginManager::destroyInstance();
        // Reference counted: the fixture holds the reference made by new and gives it up with
        // release() in TearDown.
        logic = new GameDataLogic();
    }
    void TearDown() override {
        // Requests still queued could call back into logic and screen, so the queue is given up to
        // 5 seconds to empty before the loader is released.
        pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 5s);
        logic->release();
        server->stop();
        engine::HttpClient::destroyInstance();
        TimeSyncLogic::getInstance()->resetForTesting();
        engine::Director::destroyInstance();
        // The tables outlive the fixture; rows left in them would make a later isById check pass
        // or fail for the wrong reason.
        UserDataManager::getInstance()->clearTableData();
        MasterDataManager::getInstance()->clearTableData();
        LoginManager::destroyInstance();
        CoreTest::TearDown();
    }
    // Frames until done() holds, at most as many as `bound` of the app's clock holds.
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds bound) {
        // The count is in milliseconds and framesIn takes seconds: 10s arrives as 10000 and
        // becomes 10.0. The result is false when the frames run out first.
        return testsupport::runFramesUntil(done, testsupport::framesIn(bound.count() / 1000.0));
    }
    // The callbacks capture this and the loader gets a pointer to screen, so the fixture must
    // outlive the load; the wait in TearDown sees to that.
    void start(bool withUser) {
        logic->loadGameData(
            &screen, nullptr, withUser,
            [this] {
                ++finished;
                // Read inside the callback, because a later reading can differ: a loader that is
                // idle reports 1.0.
                progressAtFinish = logic->getProgress();
            },
            [this] { ++errors; });
    }
    // Says only that no request is queued, not how the load ended, so tests combine it with a
    // counter or the request log.
    bool idle() { return HttpRequestCommon::getInstance()->queueSize() == 0; }

    std::unique_ptr<fixture::FixtureServer> server;
    GameDataLogic* logic = nullptr;
    Screen screen;
    int finished = 0;
    int errors = 0;
    // Outside the range of real progress, so a finish callback that did not run cannot pass for a
    // value.
    float progressAtFinish = -1;
};

TEST_F(GameDataLogicTest, LoadsMasterThenEverySchemaInOrder) {
    EXPECT_FLOAT_EQ(logic->getProgress(), 1.0f); // idle
    start(true);
    // Waiting for an error too ends a broken load at once instead of using up all the frames.
    ASSERT_TRUE(pumpUntil([&] { return finished > 0 || errors > 0; }, 10s));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(errors, 0);
    EXPECT_FLOAT_EQ(progressAtFinish, 0.9f); // 9 of 10: no tester set
    // The complete list is compared, so a missing, extra or reordered request fails. One master
    // request and eight user requests make the 9 steps done.
    std::vector<std::string> expected = {
        "load/static/master/stable", "load/data/user/account", "load/data/user/card",
        "load/data/user/event",      "load/data/user/guild",   "load/data/user/quest",
        "load/data/user/sales",      "load/data/user/story",   "load/data/user/raid"};
    EXPECT_EQ(server->apiPaths(), expected);
    // Shows that the account reply was applied to the table and not merely received.
    EXPECT_TRUE(TAccountDao::isById(100001));
    // The loader's own ends are not relayed.
    EXPECT_FALSE(screen.has("end load/data/user/card"));
    // The account finished its tutorial: the SDK is told the server and zone, and the player is in game.
    EXPECT_TRUE(LoginManager::GetInstance()->_bInGame);
}

// The publisher hears of the chosen server once a login: a second load of the player's data
// in the same login does not report it again.
TEST_F(GameDataLogicTest, ASecondLoadInOneLoginReportsTheServerNoMore) {
    // Collects the log lines with this text for the whole test, across both loads.
    LogLines reports("LoginManager::sdkChooseServer"); // its sink goes on any early return
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        start(true);
        // finished is not reset between the loads, so the second one is over when it reaches 2.
        ASSERT_TRUE(pumpUntil([&] { return finished == load || errors > 0; }, 10s));
        EXPECT_EQ(errors, 0);
        // One line after the first load and still one after the second, so the count must not grow
        // with load.
        EXPECT_EQ(reports.lines().size(), 1u);
    }
}

TEST_F(GameDataLogicTest, TesterAccountsLoadTheTesterSetLast) {
    // The result is itself JSON inside a string, hence the escaped quotes. meta names the columns
    // and each record gives its values by position: accountId 100001, registerStatus 6, tutorial
    // 1. This registerStatus makes the loader ask for the tester set.
    server->setReply(
        "load/data/user/account",
        R"({"status":0,"result":"{\"user\":{\"TAccount\":{\"meta\":[\"accountId\",\"registerStatus\",\"tutorial\"],\"records\":[[\"100001\",\"6\",1]]}}}"})");
    start(true);
    ASSERT_TRUE(pumpUntil([&] { return finished > 0; }, 10s));
    EXPECT_EQ(server->apiPaths().back(), "load/data/masterForTester");
    // The tester set is the tenth step, so 10 of 10 gives 1.0 where an ordinary account ends at
    // 0.9.
    EXPECT_FLOAT_EQ(progressAtFinish, 1.0f);
    EXPECT_FALSE(LoginManager::GetInstance()->_bInGame); // tutorial 1: no SDK reporting
}

// A tester set that cannot be applied raises the error and the load still finishes.
TEST_F(GameDataLogicTest, AFailedTesterSetIsAnErrorAndStillFinishes) {
    // A registerStatus of 7 leads to the tester set as well.
    server->setReply(
        "load/data/user/account",
        R"({"status":0,"result":"{\"user\":{\"TAccount\":{\"meta\":[\"accountId\",\"registerStatus\",\"tutorial\"],\"records\":[[\"100001\",\"7\",1]]}}}"})");
    // The outer reply is valid, but the string in result breaks off after "master":, so the
    // failure comes when the data is applied and not in the transfer.
    server->setReply("load/data/masterForTester", R"({"status":0,"result":"{\"master\":"})");
    start(true);
    // Both callbacks are expected here, so the wait does not stop at the first error.
    ASSERT_TRUE(pumpUntil([&] { return finished > 0 && idle(); }, 10s));
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(finished, 1);
    // The failed step still counts as done: progress is full although nothing of the tester set
    // was applied.
    EXPECT_FLOAT_EQ(progressAtFinish, 1.0f);
}

TEST_F(GameDataLogicTest, WithoutUserDataOnlyTheMasterLoads) {
    start(false);
    ASSERT_TRUE(pumpUntil([&] { return finished > 0; }, 10s));
    // Finishing does not need full progress: with only the master loaded, the callback sees 0.5.
    EXPECT_FLOAT_EQ(progressAtFinish, 0.5f);
    EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"load/static/master/stable"});
}

TEST_F(GameDataLogicTest, AFailingSchemaStopsTheChainWithOneError) {
    // The status reports success but there is no result, which the loader must treat as a failure.
    server->setReply("load/data/user/card", R"({"status":0})");
    start(true);
    ASSERT_TRUE(pumpUntil([&] { return errors > 0 && idle(); }, 10s));
    // Extra frames give a chain that wrongly goes on the time to send its next request or raise a
    // second error.
    for (int i = 0; i < 20; ++i)
        engine::Director::getInstance()->mainLoop();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(server->apiPaths().back(), "load/data/user/card");
    // Master and account are done, 2 of 10; the failed card request does not count.
    EXPECT_FLOAT_EQ(logic->getProgress(), 0.2f);
}

TEST_F(GameDataLogicTest, MaintenanceStopsTheLoadAndIsNotRelayed) {
    fixture::Fault maintenance;
    maintenance.replyStatus = 1;
    maintenance.result = R"({"maintenance_msg":"soon"})";
    // The event data is the fourth request, after master, account and card, so the load gets some
    // way before it is stopped.
    server->setFault("load/data/user/event", maintenance);
    start(true);
    // Neither callback is expected, so the wait goes by the number of requests and the empty
    // queue.
    ASSERT_TRUE(pumpUntil([&] { return server->apiPaths().size() >= 4 && idle(); }, 10s));
    for (int i = 0; i < 20; ++i)
        engine::Director::getInstance()->mainLoop();
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(errors, 0);
    EXPECT_FALSE(screen.has("maintenance"));
    // Still four after the extra frames: the guild request that would come next was not sent.
    EXPECT_EQ(server->apiPaths().size(), 4u);
}

TEST_F(GameDataLogicTest, TransportErrorsGoToTheScreen) {
    fixture::Fault broken;
    broken.httpStatus = 500;
    broken.replyStatus = 2;
    server->setFault("load/data/user/account", broken);
    start(true);
    // A transport failure reaches the screen as an event and calls neither callback, so the event
    // is the only thing to wait for.
    ASSERT_TRUE(pumpUntil([&] { return screen.has("error load/data/user/account"); }, 10s));
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(finished, 0);
}

TEST_F(GameDataLogicTest, ShippedMasterFileIsToppedUpDifferentially) {
    // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit number can hold; a
    // version narrowed on the way would arrive as 0.
    writeFile("001600", R"({"status":0,"serverMasterAllVersion":"4294967296","result":"{\"master\":{}}"})");
    store()->setStringForKey("masterAllVersion", "4294967296");
    start(false);
    ASSERT_TRUE(pumpUntil([&] { return finished > 0; }, 10s));
    auto requests = server->requests();
    ASSERT_FALSE(requests.empty());
    // With a shipped file and a stored version, the loader asks for the changes only and not for
    // the complete master.
    EXPECT_EQ(requests.back().apiPath, "load/static/master/stableDynamic");
    // A missing parameter becomes an empty string and fails the comparison instead of throwing.
    EXPECT_EQ(requests.back().paramValue("masterAllVersion").value_or(""), "4294967296");
}

// Master replies that cannot be applied stop the load as an error: no player data is
// asked for, and the tables emptied at the start stay empty.
TEST_F(GameDataLogicTest, AFailedMasterApplyIsAnErrorOnTablesClearedAtTheStart) {
    // Each reply has status 0 and fails at a different depth: result is an object and not a
    // string, its text breaks off, or a table has a number where its records should be.
    const struct {
        const char* what;
        const char* reply;
    } cases[] = {
        {"result of the wrong kind", R"({"status":0,"serverMasterAllVersion":1,"result":{"master":{}}})"},
        {"result that is not JSON", R"({"status":0,"serverMasterAllVersion":1,"result":"{\"master\":"})"},
        {"a table whose records are not a list",
         R"({"status":0,"result":"{\"master\":{\"MMasterVersion\":{\"meta\":[\"versionId\"],\"records\":9}}}"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows are planted in a master table and a player table, so that the clearing at the start
        // of the load can be seen.
        MMasterVersion kept;
        kept.versionId = 77;
        MMasterVersionDao::updateEntity(kept);
        TAccount account;
        account.accountId = 100001;
        TAccountDao::updateEntity(account);
        server->clearRequests();
        server->setReply("load/static/master/stable", c.reply);
        // One fixture serves all the cases, so the counters and the request log start again for
        // each.
        errors = finished = 0;
        start(true);
        ASSERT_TRUE(pumpUntil([&] { return errors > 0 && idle(); }, 10s));
        for (int i = 0; i < 20; ++i)
            engine::Director::getInstance()->mainLoop();
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(finished, 0);
        EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"load/static/master/stable"});
        EXPECT_FALSE(MMasterVersionDao::isById(77));
        // 9 is the value given in place of the records in the last case; it must not end up as a
        // row.
        EXPECT_FALSE(MMasterVersionDao::isById(9));
        // The account row is gone although no player data was requested, so both kinds of table
        // are cleared before the first reply is applied.
        EXPECT_FALSE(TAccountDao::isById(100001));
    }
}

// The kept copy the differential load relies on is gone: the complete master data follows.
TEST_F(GameDataLogicTest, AnUnusableSavedCopyFallsBackToTheFullLoad) {
    // The shipped file carries no version, so no saved copy is made from it.
    writeFile("001600", R"({"status":0,"result":"{\"master\":{}}"})");
    store()->setStringForKey("masterAllVersion", "4");
    // The differential reply has no result, so it relies fully on the saved copy.
    server->setReply("load/static/master/stableDynamic", R"({"status":0,"serverMasterAllVersion":4})");
    start(false);
    ASSERT_TRUE(pumpUntil([&] { return finished > 0 || errors > 0; }, 10s));
    EXPECT_EQ(finished, 1);
    // Falling back is not an error: the caller sees one normal finish.
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(server->apiPaths(),
              (std::vector<std::string>{"load/static/master/stableDynamic", "load/static/master/stable"}));
    // The shipped master is empty and the differential reply holds no tables, so this row can only
    // come from the full load.
    EXPECT_EQ(MMasterVersionDao::countAll(), 1);
}

// Player replies that cannot be applied stop the chain at once; the player's tables, emptied
// at the start, take nothing of them.
TEST_F(GameDataLogicTest, APlayerReplyThatCannotBeAppliedIsAnError) {
    // Besides the wrong kind and the broken text, a result with "master" where "user" belongs is
    // refused, and so is a table whose meta is an object.
    const struct {
        const char* what;
        const char* reply;
    } cases[] = {
        {"result of the wrong kind", R"({"status":0,"result":{"user":{}}})"},
        {"result that is not JSON", R"({"status":0,"result":"{\"user\":{"})"},
        {"another root member", R"({"status":0,"result":"{\"master\":{}}"})"},
        {"meta that is not a list",
         R"({"status":0,"result":"{\"user\":{\"TAccount\":{\"meta\":{},\"records\":[[\"5\"]]}}}"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Planted for each case, so that its absence afterwards shows the clearing and not just an
        // empty start.
        TAccount account;
        account.accountId = 100001;
        TAccountDao::updateEntity(account);
        server->clearRequests();
        server->setReply("load/data/user/account", c.reply);
        errors = finished = 0;
        start(true);
        ASSERT_TRUE(pumpUntil([&] { return errors > 0 && idle(); }, 10s));
        for (int i = 0; i < 20; ++i)
            engine::Director::getInstance()->mainLoop();
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(finished, 0);
        // The account request is the first for player data, so as the last path it shows that the
        // card request did not follow.
        EXPECT_EQ(server->apiPaths().back(), "load/data/user/account");
        EXPECT_FALSE(TAccountDao::isById(100001));
        // 5 is the id in the record of the last case; a reply with a bad meta must not leave even
        // that row.
        EXPECT_FALSE(TAccountDao::isById(5));
    }
}

// The split master files: every one is tried in order, a missing one leads to the full
// fetch, and with all of them read (or none to read) the differential follows with the
// stored version as it is. A count past what the app can ship is no usable set, even with
// the first files present: none is looked up and the full fetch follows.
TEST_F(GameDataLogicTest, TheSplitMasterFilesAreAllTriedBeforeTheNextRequest) {
    // One valid, empty master for all the files, so only their number and presence decide the
    // outcome.
    const char* valid = R"({"status":0,"serverMasterAllVersion":"4294967296","result":"{\"master\":{}}"})";
    // files is the count given to the app, present the numbers written to disk, missing the
    // numbers expected in the log in order, and path the first request that must follow.
    struct Case {
        const char* what;
        int files;
        std::vector<int> present;
        std::vector<std::string> missing;
        std::string path;
    };
    // File numbers start at 1, so 65 entries hold 1 to 65, one more than the largest count that is
    // accepted.
    std::vector<int> shipped(65);
    for (int i = 0; i < 65; ++i)
        shipped[i] = i + 1;
    // The order matters, because nothing in the loop removes files written by an earlier case.
    // "none shipped" has to run first, and file 2 must not exist until the second case is over. By
    // the last case all 65 are there, and still none may be looked up.
    const Case cases[] = {
        {"none shipped", 3, {}, {"1", "2", "3"}, "load/static/master/stable"},
        {"the second missing", 3, {1, 3}, {"2"}, "load/static/master/stable"},
        {"all shipped", 2, {1, 2}, {}, "load/static/master/stableDynamic"},
        {"no files to read", 0, {}, {}, "load/static/master/stableDynamic"},
        {"at the limit, all shipped", 64, shipped, {}, "load/static/master/stableDynamic"},
        {"past the limit, all shipped", 65, shipped, {}, "load/static/master/stable"},
        {"the largest count", 2147483647, {}, {}, "load/static/master/stable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i : c.present)
            writeFile("pelmora/data/appv6009/masterData" + std::to_string(i) + ".json", valid);
        // Set again for each case, since the load before it may have stored another version.
        store()->setStringForKey("masterAllVersion", "4294967296");
        engine::ValueMap freeData;
        freeData["split_masterall"] = true;
        freeData["split_masterall_num"] = c.files;
        ConfigQoroFreeData::getInstance()->setup(freeData);
        std::vector<std::string> missing;
        // The sink refers to locals of this pass, so it has to be removed before the pass ends.
        const int sink = engine::addLogSink([&](engine::LogLevel, const std::string& line) {
            const std::string needle = "no shipped master file pelmora/data/appv6009/masterData";
            const auto at = line.find(needle);
            // Keeps one character after the prefix. That is enough for files 1 to 3, the only ones
            // expected to be missing, but it would not tell 1 from 10.
            if (at != std::string::npos) missing.push_back(line.substr(at + needle.size(), 1));
        });
        server->clearRequests();
        errors = finished = 0;
        start(false);
        // The result is stored and asserted after the sink is removed: a failing ASSERT returns at
        // once and would leave a sink with dangling references.
        const bool done = pumpUntil([&] { return finished > 0 || errors > 0; }, 10s);
        engine::removeLogSink(sink);
        ASSERT_TRUE(done);
        EXPECT_EQ(errors, 0);
        EXPECT_EQ(missing, c.missing);
        const auto requests = server->requests();
        ASSERT_FALSE(requests.empty());
        // The first request shows the decision taken after reading the files; whatever comes later
        // does not matter here.
        EXPECT_EQ(requests.front().apiPath, c.path);
        if (c.path == "load/static/master/stableDynamic") {
            // The stored version must go out unchanged, even when no file was read, as with a
            // count of 0.
            EXPECT_EQ(requests.front().paramValue("masterAllVersion").value_or(""), "4294967296");
        }
    }
}

TEST_F(GameDataLogicTest, CardResourceLogBodyIsTheLog) {
    engine::RefPtr<ConfigCardResource> request(new ConfigCardResource());
    // RefPtr took a reference of its own, so the one made by new is given back and the pointer
    // becomes the only owner.
    request->release();
    engine::ValueMap record{{"cardId", engine::Value(5)}};
    request->sendToLogSaveApi({{"logList", engine::Value(engine::ValueVector{engine::Value(record)})}});
    // An empty queue alone does not prove that the request arrived, so the server must also have
    // logged one.
    ASSERT_TRUE(pumpUntil([&] { return idle() && !server->requests().empty(); }, 5s));
    auto sent = server->requests().back();
    EXPECT_EQ(sent.apiPath, "resource/log/save");
    ASSERT_NE(sent.param, nullptr);
    // list points into the tree that sent.param owns, so sent has to stay alive as long as list is
    // used.
    const cJSON* list = cJSON_GetObjectItemCaseSensitive(sent.param.get(), "logList");
    ASSERT_TRUE(cJSON_IsArray(list));
    // One record went in, so an array of one shows that logList is sent at the top level of the
    // body, without another object around it.
    EXPECT_EQ(cJSON_GetArraySize(list), 1);
}

} // namespace

// The start-up scenarios answer every call of the road from launch to home with replies the
// client can read: the checks here catch a broken or inconsistent fixture file.
#include "tests/support/FixtureServer.h"
#include "tests/support/Scenario.h"
#include "tests/support/tests/HttpTestClient.h"

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <memory>

namespace fixture {
namespace {

using testing::HttpCall;
using testing::perform;

using Json = std::unique_ptr<cJSON, void (*)(cJSON*)>;
Json parse(const std::string& text) {
    return Json(cJSON_ParseWithLength(text.data(), text.size()), cJSON_Delete);
}

const cJSON* at(const cJSON* object, const char* key) {
    return cJSON_GetObjectItemCaseSensitive(object, key);
}

// The game-server calls of the road, in the order the client sends them.
const char* const kRoad[] = {
    "freedata/status/result",
    "version/check/appVersionCheck",
    "account/login",
    "account/device-token/register",
    "load/static/master/stable", // a cache GET
    "load/static/master/stableDynamic",
    "load/data/user/account",
    "load/data/user/card",
    "load/data/user/event",
    "load/data/user/guild",
    "load/data/user/quest",
    "load/data/user/sales",
    "load/data/user/story",
    "load/data/user/raid",
    "load/data/masterForTester",
    "guild/organize/inclusive",
    "download/assets",
    "account/change-device/status",
    "account/birthday-check/exec",
    "campaign/login-bonus",
    "event/campaign-top/get",
    "event/mypage-interupt/get",
    "event/mypage-interupt/update",
    "loginjack/show",
    "top",
    "mypage/top/shopgiftpack",
    "sales/shop/list",
};

struct Account {
    std::string accountId;
    std::string registerStatus;
};

class StartupScenarioTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        FixtureServerOptions options;
        options.scenarioDir = Scenario::path(GetParam());
        server = std::make_unique<FixtureServer>(options);
        ASSERT_TRUE(server->start());
    }

    std::string call(const std::string& method, const std::string& path) {
        HttpCall c;
        c.method = method;
        c.url = server->baseUrl() + path;
        auto r = perform(c);
        EXPECT_EQ(r.code, CURLE_OK) << path;
        EXPECT_EQ(r.status, 200) << method << " " << path;
        return r.body;
    }

    std::unique_ptr<FixtureServer> server;
};

TEST_P(StartupScenarioTest, EveryCallOfTheRoadIsAnswered) {
    std::string loginAccountId;
    Account account;
    for (const char* apiPath : kRoad) {
        SCOPED_TRACE(apiPath);
        std::string path = std::string("pelmora/") + apiPath;
        bool cacheGet = std::string(apiPath) == "load/static/master/stable";
        Json reply = parse(cacheGet ? call("GET", path + "?t=20251210150626") : call("POST", path + "/"));
        ASSERT_TRUE(cJSON_IsObject(reply.get()));
        // Several readers ignore a reply whose status is not the number 0.
        ASSERT_TRUE(cJSON_IsNumber(at(reply.get(), "status")));
        EXPECT_EQ(at(reply.get(), "status")->valueint, 0);
        ASSERT_TRUE(cJSON_IsString(at(reply.get(), "serverTime")));
        EXPECT_EQ(std::string(at(reply.get(), "serverTime")->valuestring).size(), 19u);

        const cJSON* result = at(reply.get(), "result");
        std::string name = apiPath;
        if (name == "account/login") {
            ASSERT_TRUE(cJSON_IsString(at(result, "accountId")));
            loginAccountId = at(result, "accountId")->valuestring;
            EXPECT_TRUE(cJSON_IsString(at(result, "loginKey")));
        }
        if (name.rfind("load/", 0) != 0) continue;
        // Table loads carry "result" as a string of JSON.
        ASSERT_TRUE(cJSON_IsString(result));
        Json data = parse(result->valuestring);
        ASSERT_TRUE(cJSON_IsObject(data.get()));
        if (name.rfind("load/data/user/", 0) == 0) {
            for (const cJSON* group = data->child; group; group = group->next) {
                EXPECT_STREQ(group->string, "user");
                for (const cJSON* table = group->child; table; table = table->next) {
                    SCOPED_TRACE(table->string);
                    const cJSON* meta = at(table, "meta");
                    const cJSON* records = at(table, "records");
                    ASSERT_TRUE(cJSON_IsArray(meta));
                    ASSERT_TRUE(cJSON_IsArray(records));
                    const cJSON* row;
                    cJSON_ArrayForEach(row, records)
                        EXPECT_EQ(cJSON_GetArraySize(row), cJSON_GetArraySize(meta));
                }
            }
            if (const cJSON* table = at(at(data.get(), "user"), "TAccount")) {
                const cJSON* row = cJSON_GetArrayItem(at(table, "records"), 0);
                ASSERT_TRUE(cJSON_IsString(cJSON_GetArrayItem(row, 0)));
                ASSERT_TRUE(cJSON_IsString(cJSON_GetArrayItem(row, 1))); // registerStatus is text
                account.accountId = cJSON_GetArrayItem(row, 0)->valuestring;
                account.registerStatus = cJSON_GetArrayItem(row, 1)->valuestring;
            }
        } else {
            EXPECT_TRUE(cJSON_IsObject(at(at(data.get(), "master"), "MMasterVersion")));
            EXPECT_GT(cJSON_GetNumberValue(at(reply.get(), "serverMasterAllVersion")), 0);
        }
    }
    // The player row must be the one of the login, or the title refuses the account.
    EXPECT_EQ(account.accountId, loginAccountId);
    EXPECT_EQ(account.registerStatus, std::string(GetParam()) == "startup-new" ? "0" : "1");

    Json assets = parse(call("GET", "json/json_6009_uo.json?time=20251210150626&times=1"));
    EXPECT_TRUE(cJSON_IsArray(at(assets.get(), "assetslist")));
    Json terms = parse(call("GET", "terms/version.json"));
    EXPECT_TRUE(cJSON_IsObject(terms.get()));
    Json network = parse(call("GET", "network/network_6009_uo.json?time=20251210150626"));
    EXPECT_EQ(cJSON_GetArraySize(at(network.get(), "list")), 3);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, StartupScenarioTest, ::testing::Values("startup", "startup-new"),
                         [](const auto& info) {
                             return std::string(info.param) == "startup" ? "Existing" : "New";
                         });

} // namespace
} // namespace fixture

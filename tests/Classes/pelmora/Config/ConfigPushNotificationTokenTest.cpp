// The push token registration: sent once per new token, and only when there is a device
// UUID and a token to send.
#include "Classes/pelmora/Config/ConfigPushNotificationToken.h"

#include <algorithm>
#include <string>

#include "Classes/pelmora/sdk/LoginManager.h"
#include "tests/support/GameRequestFixture.h"

namespace {

constexpr const char* kPath = "account/device-token/register";

class ConfigPushNotificationTokenTest : public requestfixture::GameRequestTest {
protected:
    void TearDown() override {
        LoginManager::destroyInstance();
        GameRequestTest::TearDown();
    }
    long sent() const {
        const auto paths = server->apiPaths();
        return std::count(paths.begin(), paths.end(), kPath);
    }
};

TEST_F(ConfigPushNotificationTokenTest, SentOncePerNewTokenAndNeverWithoutAUuidOrToken) {
    server->setReply(kPath, R"({"status":0,"result":{}})");
    engine::RefPtr<ConfigPushNotificationToken> config(new ConfigPushNotificationToken());
    config->release();
    struct Step {
        const char* uid; // the login's user id: none gives no UUID
        const char* token;
        bool sent;
    } steps[] = {
        {"", "t1", false},     // no UUID yet
        {"1001", "", false},   // no token
        {"1001", "t1", true},  // a new token
        {"1001", "t1", false}, // the token sent last
        {"1001", "t2", true},  // a new token
        {"1001", "t1", true},  // an older token again is new to the server
    };
    long expected = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.uid) + "/" + s.token);
        LoginManager::GetInstance()->m_Uid = s.uid;
        config->setPushNotificationToken(s.token);
        EXPECT_EQ(config->sendToServer(), s.sent);
        waitIdle();
        if (s.sent) {
            ++expected;
            EXPECT_EQ(lastBody(), std::string(R"({"deviceToken":")") + s.token + R"("})");
        }
        EXPECT_EQ(sent(), expected);
    }
}

} // namespace

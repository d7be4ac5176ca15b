// The publisher login as the start screen sees it: who is logged in, and when it failed.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/sdk/LoginManager.h"

namespace {

class LoginManagerTest : public ::testing::Test {
protected:
    void SetUp() override { LoginManager::destroyInstance(); }
    void TearDown() override { LoginManager::destroyInstance(); }
};

TEST_F(LoginManagerTest, ALoginOnTheStartScreenNeedsAUser) {
    const struct {
        const char* json;
        bool loggedIn;
        const char* uid;
    } cases[] = {
        {R"({"uid":"u42","username":"n","access_token":"t","sessionid":"s"})", true, "u42"},
        {R"({"username":"n","access_token":"t","sessionid":"s"})", false, ""},
        {R"({"uid":"","access_token":"t"})", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        LoginManager::destroyInstance();
        LoginManager* login = LoginManager::GetInstance();
        int succeeded = 0, failed = 0;
        login->setLoginSuccessCallBack([&] { ++succeeded; });
        login->setLoginFailCallBack([&] { ++failed; });
        login->sdklogin();
        login->onLoginSuccess(c.json);
        EXPECT_EQ(login->_bLoggedIn, c.loggedIn);
        EXPECT_EQ(login->m_Uid, c.uid);
        EXPECT_EQ(succeeded, c.loggedIn ? 1 : 0);
        EXPECT_EQ(failed, c.loggedIn ? 0 : 1);
        // A failed login leaves nothing pending: the player touches again.
        EXPECT_EQ(login->_bLoginPending, c.loggedIn);
        EXPECT_FALSE(login->_bLogoutPending);
        login->setLoginSuccessCallBack(nullptr);
        login->setLoginFailCallBack(nullptr);
    }
}

} // namespace

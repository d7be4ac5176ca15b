// The publisher login as the start screen sees it: who is logged in, and when it failed.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/zelklib/sound/Adx2Manager.h"
#include "engine/scene/Director.h"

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

// A login asked for silences the sound until it succeeds. A success while the player is in
// the game keeps the session: with the guide finished the sound comes back (a report of
// "islogout" logs out at once); with the guide unfinished the logout is left pending.
TEST_F(LoginManagerTest, ASuccessInTheGameKeepsTheSessionOrLogsOut) {
    Adx2Manager::getInstance()->initializeADX();
    LoginManager* login = LoginManager::GetInstance();
    login->sdklogin();
    EXPECT_TRUE(Adx2Manager::getInstance()->soundStopped);
    login->onLoginSuccess(R"({"uid":"u1"})");
    EXPECT_FALSE(Adx2Manager::getInstance()->soundStopped);

    struct Case {
        const char* name;
        bool guideFinished;
        int islogout;
        bool logoutPending, loggedOut;
    } cases[] = {
        {"guide finished", true, 0, false, false},
        {"guide finished, logged out", true, 1, true, true},
        {"guide unfinished", false, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginManager::destroyInstance();
        ConfigAllFileData::destroyInstance();
        login = LoginManager::GetInstance();
        int loggedOut = 0;
        login->setLoginOutCallBack([&] { ++loggedOut; });
        login->_bChosenServer = true;
        login->_bGuildFinished = c.guideFinished;
        Adx2Manager::getInstance()->enterBackground();
        login->onLoginSuccess(
            (std::string(R"({"uid":"u2","islogout":)") + std::to_string(c.islogout) + "}").c_str());
        EXPECT_EQ(login->_bLogoutPending, c.logoutPending);
        EXPECT_EQ(loggedOut, c.loggedOut ? 1 : 0);
        EXPECT_EQ(Adx2Manager::getInstance()->soundStopped, !c.guideFinished);
        EXPECT_EQ(login->m_Uid, "") << "the session's user stays";
        login->setLoginOutCallBack(nullptr);
    }
    ConfigAllFileData::destroyInstance();
    Adx2Manager::destroyInstance();
    engine::Director::destroyInstance();
}

} // namespace

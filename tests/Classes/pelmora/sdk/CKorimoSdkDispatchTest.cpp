/*
 * Checks how CKorimoSdk::callback turns a type name, a result code and a JSON text into one
 * listener operation, or none. A recording listener writes each operation it receives as a line of
 * text into the running test's vector, and the tests compare whole vectors, so an extra call fails
 * as surely as a missing one. The advert player is tested beside it because its end travels
 * outside this dispatch. The last test runs without the recorder, to see the listener that the SDK
 * installs by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/sdk/CKorimoCallbackListener.h"
#include "Classes/pelmora/sdk/CKorimoSdk.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/pelmora/sdk/PayManager.h"
#include "Classes/pelmora/sdk/RewardAdPlayer.h"
#include "tests/support/TestAccess.h"

namespace {

// Points at the running fixture's vector and is null outside SetUp and TearDown. The recorder
// writes through it unchecked, so it must not be called beyond that span.
std::vector<std::string>* g_calls = nullptr;

class RecordingListener : public CKorimoCallbackListener {
public:
// The operation's own name becomes the text, so REC1(onLoginSuccess) called with "j" records
// "onLoginSuccess:j". A null text is recorded as empty and leaves the colon at the end.
#define REC1(op)                                                                                             \
    void op(const char* s) override {                                                                        \
        g_calls->push_back(std::string(#op) + ":" + (s ? s : ""));                                           \
    }
// Keeps the code between name and text, as in "onLoginFail:0:j", so the table also checks that the
// code arrives unchanged.
#define REC2(op)                                                                                             \
    void op(int code, const char* s) override {                                                              \
        g_calls->push_back(std::string(#op) + ":" + std::to_string(code) + ":" + (s ? s : ""));              \
    }
#define REC0(op)                                                                                             \
    void op() override {                                                                                     \
        g_calls->push_back(#op);                                                                             \
    }
    REC1(onInitSuccess);
    REC2(onInitFail);
    REC1(onLoginSuccess);
    REC2(onLoginFail);
    REC1(onCheckLoginSuccess);
    REC2(onCheckLoginFail);
    REC1(onGetUserInfoSuccess);
    REC2(onGetUserInfoFail);
    REC1(onRegisterSuccess);
    REC2(onRegisterFail);
    REC1(onPaySuccess);
    REC2(onPayFail);
    REC1(onLogoutSuccess);
    REC2(onLogoutFail);
    REC1(onIDInvalid);
    REC1(onCheckAuthSuccess);
    REC2(onCheckAuthFail);
    REC1(onExitSuccess);
    REC0(onExit);
    REC0(onNotPayExit);
    REC0(onSDKMinorExit);
    REC0(onDCMinorExit);
    REC1(onCloseAccount);
    REC1(onCheckFreeUrlCDNSuccess_01);
    REC2(onCheckFreeUrlCDNFail_01);
    REC1(onCheckFreeUrlServerSuccess_02);
    REC2(onCheckFreeUrlServerFail_02);
    REC2(onQueryOrder);
    REC2(onHeldOrders);
#undef REC0
#undef REC1
#undef REC2
};

class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls = &calls;
        // The fixture keeps no pointer to the listener; setting null in TearDown is what detaches
        // it.
        CKorimoSdk::setListener(new RecordingListener());
    }
    void TearDown() override {
        // Detached before g_calls becomes null, since a callback arriving between the two steps
        // would otherwise write through a null pointer.
        CKorimoSdk::setListener(nullptr);
        g_calls = nullptr;
        LoginManager::destroyInstance();
        PayManager::destroyInstance();
    }
    std::vector<std::string> calls;
};

TEST_F(DispatchTest, TypesAndCodesPickTheListenerOperation) {
    // Success is not one code for all types: Login succeeds on 10010 and fails on 0, while
    // CheckFreeUrlServer_02 succeeds on 0 and fails on 10010. Exit and NotPayExit get through with
    // 5, but SDKMinorExit with 1 is dropped. Type names are case-sensitive, as the "login" row
    // shows.
    const struct {
        const char* type;
        int code;
        const char* expected; // "" for nothing
    } cases[] = {
        {"Login", 10010, "onLoginSuccess:j"},
        {"Login", 0, "onLoginFail:0:j"},
        {"Login", 10011, "onLoginFail:10011:j"},
        {"Logout", 10010, "onLogoutSuccess:j"},
        {"Pay", 10010, "onPaySuccess:j"},
        {"Pay", 10021, "onPayFail:10021:j"},
        {"Init", 1, "onInitFail:1:j"},
        {"IsLogin", 10010, "onCheckLoginSuccess:j"},
        {"GetUserInfo", 2, "onGetUserInfoFail:2:j"},
        {"Register", 10010, "onRegisterSuccess:j"},
        {"CheckAuth", 3, "onCheckAuthFail:3:j"},
        {"IDInvalid", 10010, "onIDInvalid:j"},
        {"IDInvalid", 1, ""},
        {"Exit", 5, "onExitSuccess:j"},
        {"NotPayExit", 5, "onNotPayExit"},
        {"SDKMinorExit", 10010, "onSDKMinorExit"},
        {"SDKMinorExit", 1, ""},
        {"DCMinorExit", 10010, "onDCMinorExit"},
        {"DCMinorExit", 0, ""},
        {"CloseAccount", 10010, "onCloseAccount:j"},
        {"CloseAccount", 1, ""},
        {"CheckFreeUrlCDN_01", 0, "onCheckFreeUrlCDNSuccess_01:j"},
        {"CheckFreeUrlServer_02", 0, "onCheckFreeUrlServerSuccess_02:j"},
        {"CheckFreeUrlServer_02", 10010, "onCheckFreeUrlServerFail_02:10010:j"},
        // The order checks of a purchase cut short reach the listener whatever the code.
        {"QueryOrder", 10010, "onQueryOrder:10010:j"},
        {"QueryOrder", 1, "onQueryOrder:1:j"},
        {"HeldOrders", 2, "onHeldOrders:2:j"},
        {"RewardAd", 10010, ""}, // not the SDK's: the advert player reports its own end
        {"UserCenter", 10010, ""},
        {"", 10010, ""},
        {"login", 10010, ""},
    };
    for (const auto& c : cases) {
        calls.clear();
        CKorimoSdk::callback(c.type, c.code, "j");
        std::vector<std::string> expected;
        // An empty expectation stands for an empty vector, not for a vector holding one empty
        // string, so a dropped callback must record nothing at all.
        if (*c.expected) expected.push_back(c.expected);
        EXPECT_EQ(expected, calls) << c.type << " " << c.code;
    }
    calls.clear();
    CKorimoSdk::callback(nullptr, 10010, "j");
    CKorimoSdk::callback("Login", 10010, nullptr); // no JSON: the empty text
    // One comparison covers both calls above: the null type added no entry, and the null JSON
    // arrived as empty text.
    EXPECT_EQ((std::vector<std::string>{"onLoginSuccess:"}), calls);
}

// An advert's end reaches the one who asked for it once; an end nobody asked for does nothing.
TEST_F(DispatchTest, AdvertEndGoesOnceToItsAsker) {
    std::vector<bool> ends;
    RewardAdPlayer::show([&](bool watched) { ends.push_back(watched); });
    RewardAdPlayer::finished(false);
    // No request is open any more. Had the first end left the callback in place, this would append
    // true and the next check would see two entries.
    RewardAdPlayer::finished(true);
    EXPECT_EQ(ends, (std::vector<bool>{false}));
    RewardAdPlayer::show([&](bool watched) { ends.push_back(watched); });
    CKorimoSdk::callback("RewardAd", 10010, ""); // not through the SDK's results
    RewardAdPlayer::finished(true);
    EXPECT_EQ(ends, (std::vector<bool>{false, true}));
    EXPECT_TRUE(calls.empty());
}

// Uses no fixture, because DispatchTest would already have installed a listener. The logout result
// has to travel through the self-installed listener into LoginManager, where it shows as
// _bLogoutPending.
TEST(CKorimoSdkDispatch, FirstCallbackInstallsAListener) {
    CKorimoSdk::setListener(nullptr);
    EXPECT_EQ(nullptr, testsupport::TestAccess::listenerOf<CKorimoSdk>());
    CKorimoSdk::callback("Logout", 10010, "{}");
    EXPECT_NE(nullptr, testsupport::TestAccess::listenerOf<CKorimoSdk>());
    EXPECT_TRUE(LoginManager::GetInstance()->_bLogoutPending);
    // Removes the listener and the login state that this test created, as no TearDown does it
    // here.
    CKorimoSdk::setListener(nullptr);
    LoginManager::destroyInstance();
}

} // namespace

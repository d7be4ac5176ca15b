// The account restore and linking screens on a running director: the login window's
// outcomes count only while that window waits, once; a restore needs a positive decimal
// account id and keeps the previous user key file at hand; the portal code is
// percent-encoded; the entrance takes one press and stays inert after a refused status
// request; back closes a popup first; the linking result leaves by the history; the terms
// text is escaped once.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigChangeDeviceStatus.h"
#include "Classes/pelmora/Config/ConfigTerms.h"
#include "Classes/pelmora/Scene/SNSIntergration/RestoreAccountLayer.h"
#include "Classes/pelmora/Scene/SNSIntergration/RestoreEntranceLayer.h"
#include "Classes/pelmora/Scene/SNSIntergration/SNSIntegrationLayer.h"
#include "Classes/pelmora/Scene/SNSIntergration/SNSIntegrationResultLayers.h"
#include "Classes/pelmora/Scene/SNSIntergration/SNSIntegrationTermsLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/navigation/SNSIntegrationParameters.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/SNSIntegration/SNSPleasePopup.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/startup/ChangeDeviceSuccessPopup.h"
#include "Classes/zelklib/platform/OAuthWebview.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/jni/JniRegistry.h"
#include "tests/Classes/pelmora/parts/common/FakeWebView.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PressSelector.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// The code must stay one query value: a bare & would begin a second parameter and a bare # would
// cut off the rest as a fragment. In the second row & becomes %26, = becomes %3D, # becomes %23
// and the space becomes %20, not +. An already present % is encoded too, as %25, and an empty code
// still leaves "p?code=".
TEST(SNSWebViewLayerText, PortalPathEncodesTheCode) {
    struct Case {
        const char* code;
        const char* path;
    } cases[] = {
        {"abc123XYZ", "p?code=abc123XYZ"},
        {"a&b=c#d e", "p?code=a%26b%3Dc%23d%20e"},
        {"", "p?code="},
        {"x?y/z%", "p?code=x%3Fy%2Fz%25"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SNSWebViewLayer::portalPath("p", c.code), c.path) << c.code;
}

// The upper bound is the largest signed 64-bit value: 9223372036854775807 passes and one more is
// refused instead of wrapping. Digits alone are not enough, since "000" has the value zero, and "
// 1" fails although many number parsers would skip the leading space.
TEST(SNSWebViewLayerText, RestorableAccountIds) {
    struct Case {
        const char* id;
        bool ok;
    } cases[] = {
        {"100001", true},
        {"", false},
        {"0", false},
        {"000", false},
        {"-5", false},
        {"12a", false},
        {" 1", false},
        {"9223372036854775807", true},
        {"9223372036854775808", false},
        {"12345678901234567890", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SNSWebViewLayer::isRestorableAccountId(c.id), c.ok) << c.id;
}

// These helpers cut plain strings rather than parse HTML, so the rows below pin down their limits
// as much as their results. A change that makes them more tolerant will show up here first.
TEST(SNSWebViewLayerText, HtmlHelpers) {
    // Tags keep their brackets and become pieces of their own among the text pieces. An unclosed
    // tag at the end is kept as it is, here "<d", so no input is lost.
    EXPECT_EQ(SNSWebViewLayer::splitToTagList("a<b>c<d"), (std::vector<std::string>{"a", "<b>", "c", "<d"}));
    struct Body {
        const char* html;
        const char* text;
    } bodies[] = {
        {"<html><body>a<b>c</b>d</body>e</html>", "acd"},
        {"<body class=\"x\">a</body>", ""},
        {"no body", ""},
    };
    // The first row drops the inner tags and everything after the closing body tag: "a", "c" and
    // "d" join to "acd", while "e" is left out. An opening body tag with an attribute does not
    // count as the start of a body, so that row gives the empty string, just like text without a
    // body.
    for (const Body& b : bodies)
        EXPECT_EQ(SNSWebViewLayer::getBodyString(b.html), b.text) << b.html;
    const auto maps = SNSWebViewLayer::htmlToValueVector(
        "<input type=\"hidden\" name=\"t\" value=\"\"><input><input id='x' k=\"v\">");
    // Three input tags give three maps in page order. The bare input still takes its place as an
    // empty map, so the indexes below match the tags.
    ASSERT_EQ(maps.size(), 3u);
    // The attribute value="" is left out of the map altogether: an empty value cannot be told from
    // a missing one by looking for the key.
    EXPECT_EQ(maps[0], (std::map<std::string, std::string>{{"type", "hidden"}, {"name", "t"}}));
    EXPECT_TRUE(maps[1].empty());
    // Single-quoted values are not read: the pair runs into the next quotes.
    EXPECT_EQ(maps[2].count("k"), 0u);
}

// The button belongs to versions below 2.5.0. The row 1.9.0 shows that the major number decides
// before the minor one, as 9 alone would be above 5. An empty version counts as old, so the button
// is shown.
TEST(RestoreEntranceText, SupportButtonByVersion) {
    struct Case {
        const char* version;
        bool shown;
    } cases[] = {{"2.4.9", true}, {"2.5.0", false}, {"3.0.0", false}, {"1.9.0", true}, {"", true}};
    for (const Case& c : cases)
        EXPECT_EQ(testsupport::TestAccess::showsSupportButtonFor<RestoreEntranceLayer>(c.version), c.shown)
            << c.version;
}

// Runs the account screens without a real login window. The native call that would open the window
// only records its address in urls, and the test then plays the window's part by posting the
// events it would send. The usual path is useStatusCode, open, post, and then a wait for a popup
// or for the next screen.
class SNSIntegrationScreensTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        // The device status and the login window keep process-wide state, so both are reset before
        // a test as well as after it. A code left by an earlier test would otherwise end up in the
        // address this test checks.
        ConfigChangeDeviceStatus::destroyInstance();
        OAuthWebview::resetForTests();
        // The signature must match the native call exactly: one string in, nothing out, hence the
        // empty value returned. The callback holds the fixture by its pointer and writes into its
        // urls.
        engine::JniRegistry::getInstance()->registerStaticMethod("com.kolvex.zelklib.OAuthWebview",
                                                                 "openWebview", "(Ljava/lang/String;)V",
                                                                 [this](const engine::JniCall& c) {
                                                                     urls.push_back(c.arg(0).asString());
                                                                     return engine::JniValue();
                                                                 });
    }
    void TearDown() override {
        OAuthWebview::resetForTests();
        ConfigChangeDeviceStatus::destroyInstance();
        StartupRoadFixture::TearDown();
    }
    // Looks only at the direct children of the running scene and returns the first whose type
    // fits, so a base class such as SNSWebViewLayer finds either login screen. The result is null
    // while no scene runs or none of its children fits, which lets callers poll it.
    template <class T> T* screen() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<T*>(child)) return layer;
        return nullptr;
    }
    // Starts a login screen as the first scene and pumps until it is on display, the road is idle
    // and an address was opened. Clear urls before calling: an address left from an earlier case
    // would end the wait too soon. The result of the wait is dropped, so a timeout can still
    // return a layer; callers check both the layer and the number of addresses.
    template <class T> T* open(int type) {
        app->runWithSceneExec(SceneBuildInfo(type, nullptr));
        T* layer = nullptr;
        // The layer is looked up afresh on every poll, so a pointer to a screen that has since
        // been replaced is not kept.
        pumpUntil([&] { return (layer = screen<T>()) != nullptr && idle() && !urls.empty(); }, 10s);
        return layer;
    }
    // Whether the login screen still waits for its window's outcome.
    static bool waitsForOutcome(SNSWebViewLayer* layer) {
        // The flag is read through the concrete screen type, so both types are tried in turn. A
        // null layer or another kind of screen gives false, the same answer as a screen that no
        // longer waits; check for true first where the difference matters.
        if (auto* restore = dynamic_cast<RestoreAccountLayer*>(layer))
            return testsupport::TestAccess::waitingOutcomeOf(*restore);
        if (auto* link = dynamic_cast<SNSIntegrationLayer*>(layer))
            return testsupport::TestAccess::waitingOutcomeOf(*link);
        return false;
    }
    // Gives the first text of the open popup. The empty string stands for several cases: no layer,
    // no popup, a popup that is not open yet, or one without texts. Waiting for a non-empty text
    // therefore also waits for the popup to open.
    std::string popupText(PelmoraCoreLayer* layer) const {
        PelmoraPopupBase* popup = layer ? layer->getCurrentPopup() : nullptr;
        if (!popup || !popup->isOpen()) return "";
        const std::vector<std::string> texts = popup->getTexts();
        return texts.empty() ? "" : texts.front();
    }
    // The data goes out as a bare pointer without a type. It has to point to what the event's
    // listener expects and must stay alive while the event is handled.
    static void post(const char* name, void* data = nullptr) {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, data);
    }
    // The account data is fixed, so level 12 arriving at a result screen proves that it came from
    // this outcome. In the tables below 1004 is the success of a restore and 1001 that of a link;
    // each is a failure on the other screen.
    static OAuthIntegrateResult outcome(int code, const char* id = "") {
        OAuthIntegrateResult r;
        r.code = code;
        r.accountId = id;
        r.nickname = "Nao";
        r.lv = 12;
        r.coin = 34;
        return r;
    }
    // Fills the device status as a successful reply (status 0) would, so the login screens have
    // their code at hand when they open. The code ends up in the portal address, and the second
    // value tells whether the reward was already received.
    void useStatusCode(const char* code, bool received) {
        engine::ValueMap result{{"code", engine::Value(code)}, {"isReceiveReward", engine::Value(received)}};
        ConfigChangeDeviceStatus::getInstance()->setup(
            {{"status", engine::Value(0)}, {"result", engine::Value(result)}});
    }
    // Addresses passed to the login window, in the order of the calls. Tests that loop over cases
    // empty it on each pass.
    std::vector<std::string> urls;
};

// Each case posts its events back to back, with no frame between them, so the first one must end
// the wait at once. In the second row 1006 is reported and the valid 1004 behind it must not
// restore anything; in the last row closing the window has the same effect.
TEST_F(SNSIntegrationScreensTest, RestoreOutcomes) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, OAuthIntegrateResult>> events; // in order
        const char* popup;                                                // empty: the result screen
        int resultLv;
    } cases[] = {
        {"restore", {{"INTEGRATE_RESULT", outcome(1004, "100009")}}, "", 12},
        {"forged second outcome",
         {{"INTEGRATE_RESULT", outcome(1006)}, {"INTEGRATE_RESULT", outcome(1004, "100009")}},
         "No backup of this account was found.",
         0},
        {"empty id", {{"INTEGRATE_RESULT", outcome(1004, "")}}, "The account could not be restored.", 0},
        {"non-numeric id",
         {{"INTEGRATE_RESULT", outcome(1004, "9;x")}},
         "The account could not be restored.",
         0},
        {"same account", {{"INTEGRATE_RESULT", outcome(1005)}}, "This is the account already in use.", 0},
        {"linking code on restore",
         {{"INTEGRATE_RESULT", outcome(1001)}},
         "The account could not be restored.",
         0},
        {"closed, then a late outcome",
         {{"WEBVIEW_CLOSED", {}}, {"INTEGRATE_RESULT", outcome(1004, "100009")}},
         "The account could not be restored.",
         0},
    };
    startServer("takeover");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed before open, which takes any address in the list as the sign that the login
        // window was asked for.
        urls.clear();
        int resultLv = 0;
        // Records the result screen in place of the real one and reads the level from its
        // parameter. The callback refers to resultLv, a local of this pass, which is why the
        // screen is unregistered before the pass ends.
        recordScreen(SCENE_RESTORE_ACCOUNT_RESULT, [&](SceneParameter* p) {
            if (auto* param = dynamic_cast<RestoreAccountResultLayerParameter*>(p)) resultLv = param->lv;
        });
        // A marker in the user file. A completed restore replaces the user's data, so the marker
        // then reads as empty; after a refused outcome it must still be there.
        engine::UserDefault::getInstance()->setStringForKey("keep_me", "yes");
        useStatusCode("c1", false);
        // A second marker, kept apart from the user file: a saved battle of the account in use. It
        // must go with a restore and survive each failure.
        PelmoraSaveDataManager::getInstance()->saveQuestData({{"questId", engine::Value(1001)}});
        RestoreAccountLayer* layer = open<RestoreAccountLayer>(SCENE_RESTORE_ACCOUNT);
        ASSERT_NE(layer, nullptr);
        ASSERT_EQ(urls.size(), 1u);
        EXPECT_NE(urls[0].find("account/o-auth-process/restoreportal?code=c1"), std::string::npos);
        EXPECT_TRUE(testsupport::TestAccess::waitingOutcomeOf(*layer));
        // The pair is taken by value because post wants a pointer to data that is not const, while
        // the case table is const. The copy lives until the end of this step, which covers the
        // dispatch.
        for (auto [name, data] : c.events)
            post(name, &data);
        // An empty popup text marks the case that succeeds. Its level is compared as well, so
        // arriving at the result screen with the wrong parameter, or with none, fails too.
        if (c.popup[0] == '\0') {
            ASSERT_TRUE(pumpUntil([&] { return currentType() == SCENE_RESTORE_ACCOUNT_RESULT; }, 10s));
            EXPECT_EQ(resultLv, c.resultLv);
            EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("keep_me"), "");
            // The interrupted battle of the account left behind goes.
            EXPECT_FALSE(PelmoraSaveDataManager::getInstance()->isExistQuestSaveData());
        } else {
            // Read before any further frame runs, so this catches a save deleted while the events
            // themselves were handled.
            EXPECT_TRUE(PelmoraSaveDataManager::getInstance()->isExistQuestSaveData());
            ASSERT_TRUE(pumpUntil([&] { return popupText(layer) == c.popup; }, 10s));
            frames(150); // any second outcome would have acted by now
            EXPECT_EQ(popupText(layer), c.popup);
            EXPECT_EQ(currentType(), SCENE_RESTORE_ACCOUNT);
            EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("keep_me"), "yes");
        }
        // Lets a running change of screen finish before its recording screen is unregistered and
        // the history is emptied; the next case then starts from a quiet state.
        pumpUntil([&] { return idle(); }, 5s);
        testsupport::TestAccess::unregisterScreen<PelmoraSceneFactory>(SCENE_RESTORE_ACCOUNT_RESULT);
        app->clearSceneHistory();
    }
}

// Only 1001 leads on to the result screen. The row 1004 matters most: it is the success code of a
// restore and carries a valid account id here, yet it must not count as a link.
TEST_F(SNSIntegrationScreensTest, LinkingOutcomesAndTheEncodedCode) {
    struct Case {
        int code;
        const char* popup;
    } cases[] = {{1001, ""},
                 {1003, "This account is already linked."},
                 {1004, "The account could not be linked."},
                 {1006, "The account could not be linked."},
                 {1002, "The account could not be linked."}};
    startServer("takeover");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        urls.clear();
        bool reward = false, reached = false;
        // The flag reached is set only if the parameter has the expected type. Waiting for it
        // therefore checks both that the screen opened and that it was given its parameter.
        recordScreen(SCENE_SNS_INTEGRATION_RESULT, [&](SceneParameter* p) {
            auto* param = dynamic_cast<SNSIntegrationResultLayerParameter*>(p);
            reached = param != nullptr;
            reward = param && param->isReceiveReward;
        });
        useStatusCode("a&b c", true);
        SNSIntegrationLayer* layer = open<SNSIntegrationLayer>(SCENE_SNS_INTEGRATION);
        ASSERT_NE(layer, nullptr);
        ASSERT_EQ(urls.size(), 1u);
        // The code is "a&b c", so this shows that the screen itself uses the encoded path: &
        // arrives as %26 and the space as %20.
        EXPECT_NE(urls[0].find("account/o-auth-process/portal?code=a%26b%20c"), std::string::npos) << urls[0];
        useStatusCode("c2", false); // the reward flag is the one read on entering
        OAuthIntegrateResult r = outcome(c.code, "100009");
        post("INTEGRATE_RESULT", &r);
        if (c.popup[0] == '\0') {
            ASSERT_TRUE(pumpUntil([&] { return reached; }, 10s));
            EXPECT_TRUE(reward);
        } else {
            // The popup is waited for first and reached is checked after it, so a screen that both
            // reports a failure and moves on is caught.
            ASSERT_TRUE(pumpUntil([&] { return popupText(layer) == c.popup; }, 10s));
            EXPECT_FALSE(reached);
        }
        pumpUntil([&] { return idle(); }, 5s);
        testsupport::TestAccess::unregisterScreen<PelmoraSceneFactory>(SCENE_SNS_INTEGRATION_RESULT);
        app->clearSceneHistory();
    }
}

// The entrance takes one press: a double tap sends one status request, and once that request
// has failed every button and back stay inert until the screen is built again.
TEST_F(SNSIntegrationScreensTest, EntranceTakesOnePressAndStaysInertAfterAFailedStatus) {
    startServer("takeover");
    // The request itself is answered, but with a status other than 0, so this is a refusal by the
    // server and not a lost connection.
    server->setReply(ConfigChangeDeviceStatus::API_PATH, R"({"status":12,"result":{}})");
    // The screens the entrance could lead to are recorded, so a wrong step shows up in opened
    // instead of building a real screen.
    for (int type : {SCENE_RESTORE_ACCOUNT, SCENE_CHANGE_DEVICE_CHECK, SCENE_HELP_FAQ_TOP})
        recordScreen(type);
    app->runWithSceneExec(SceneBuildInfo(SCENE_RESTORE_ENTRANCE, nullptr));
    RestoreEntranceLayer* found = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (found = screen<RestoreEntranceLayer>()) && idle(); }, 10s));
    engine::RefPtr<RestoreEntranceLayer> entrance(found); // the screen may be replaced meanwhile
    entrance->onClickedSNSButton(nullptr, 32);
    entrance->onClickedSNSButton(nullptr, 32);
    // The wait also ends when a screen opens. A wrong step then fails at the next check right away
    // instead of running into the timeout.
    ASSERT_TRUE(pumpUntil(
        [&] {
            PelmoraPopupBase* popup = entrance->getCurrentPopup();
            return (popup && popup->getState() == PelmoraPopupBase::kOpen) || !opened.empty();
        },
        10s));
    ASSERT_TRUE(opened.empty()) << "a failed status request leads nowhere";
    entrance->keyBackClicked(nullptr); // closes the error popup
    frames(30);
    // The press flag outlives the error popup, and this is what keeps the entrance inert.
    // Resetting it when the popup closes would make the buttons below work again.
    EXPECT_TRUE(entrance->isButtonPressed);
    // Forgets the status request already sent, so the empty list expected below speaks only of the
    // presses that follow.
    server->clearRequests();
    entrance->onClickedSNSButton(nullptr, 32);
    testsupport::pressSelector(entrance.get(), "onClickedPasswordButton", 32);
    testsupport::pressSelector(entrance.get(), "onClickedSupportButton", 32);
    entrance->keyBackClicked(nullptr);
    // Gives a request or a change of screen time to appear; checking straight after the presses
    // could pass merely because nothing had run yet.
    frames(60);
    EXPECT_TRUE(server->apiPaths().empty());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(currentType(), SCENE_RESTORE_ENTRANCE);
}

// Back on the entrance: the key first closes an open popup; then back (key or caption) is
// taken once, with the back cue, and the caption's end returns to the previous screen.
TEST_F(SNSIntegrationScreensTest, EntranceBackClosesAPopupFirstThenLeavesOnce) {
    startServer("takeover");
    recordScreen(SCENE_TOP_PAGE);
    recordScreen(SCENE_CHANGE_DEVICE_CHECK);
    // The top page is opened first so that the history holds a screen to go back to when the
    // entrance is left.
    app->runWithSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
    ASSERT_TRUE(pumpUntil([&] { return currentType() == SCENE_TOP_PAGE && idle(); }, 10s));
    app->changeSceneExec(SceneBuildInfo(SCENE_RESTORE_ENTRANCE, nullptr));
    RestoreEntranceLayer* found = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (found = screen<RestoreEntranceLayer>()) && idle(); }, 10s));
    engine::RefPtr<RestoreEntranceLayer> entrance(found);
    frames(30); // the caption is in
    // Made after the entrance has settled, so the cue list below holds just what the presses
    // start.
    SoundCues sound;
    entrance->viewSingleButtonPopup("held", "OK", engine::CallFunc::create([] {}), "");
    ASSERT_TRUE(pumpUntil(
        [&] {
            PelmoraPopupBase* popup = entrance->getCurrentPopup();
            return popup && popup->getState() == PelmoraPopupBase::kOpen;
        },
        5s));
    entrance->keyBackClicked(nullptr);
    EXPECT_FALSE(entrance->isButtonPressed) << "the key only closed the popup";
    frames(30);
    EXPECT_EQ(currentType(), SCENE_RESTORE_ENTRANCE);

    // With the popup gone the same key now leaves. The caption press and the password button that
    // follow in the same frame must be swallowed: one cue in the list shows that a single press
    // was taken.
    entrance->keyBackClicked(nullptr);
    EXPECT_TRUE(entrance->isButtonPressed);
    entrance->pressedBack(nullptr);
    testsupport::pressSelector(entrance.get(), "onClickedPasswordButton", 32);
    EXPECT_EQ(sound.started(), std::vector<std::string>{"11002"});
    ASSERT_TRUE(pumpUntil([&] { return currentType() == SCENE_TOP_PAGE && idle(); }, 10s));
    // The top page stands here twice, once from the start of the test and once from the return.
    // The device check screen is absent, so the password button led nowhere.
    EXPECT_EQ(opened, (std::vector<int>{SCENE_TOP_PAGE, SCENE_TOP_PAGE}));
}

// The linking result: a reward received before the link shows the plain message, otherwise
// (also without a parameter) the reward popup; its button goes back to the account transfer
// top when the history holds it, else home.
TEST_F(SNSIntegrationScreensTest, LinkingResultShowsItsPopupAndLeavesByTheHistory) {
    struct Case {
        const char* name;
        int reward; // -1: no parameter
        bool transferTop;
        const char* popupName; // empty: the one-button message
        int leadsTo;
    } cases[] = {
        {"no parameter, no transfer top", -1, false, "15SNSSuccessPopup", SCENE_TOP_PAGE},
        {"received before, transfer top", 1, true, "", SCENE_TAKEOVER_INTEGRATED_TOP},
        {"not received, transfer top", 0, true, "15SNSSuccessPopup", SCENE_TAKEOVER_INTEGRATED_TOP},
    };
    startServer("takeover");
    recordScreen(SCENE_TOP_PAGE);
    recordScreen(SCENE_TAKEOVER_INTEGRATED_TOP);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this a transfer top opened by an earlier case would still be in the history and
        // change where the button leads.
        app->clearSceneHistory();
        opened.clear();
        SceneParameter* parameter =
            c.reward < 0 ? nullptr : new SNSIntegrationResultLayerParameter(c.reward == 1);
        // Going through the transfer top puts it into the history below the result screen. In the
        // other branch the result is the first screen, so there is nothing to return to and the
        // button must lead home.
        if (c.transferTop) {
            app->runWithSceneExec(SceneBuildInfo(SCENE_TAKEOVER_INTEGRATED_TOP, nullptr));
            ASSERT_TRUE(
                pumpUntil([&] { return currentType() == SCENE_TAKEOVER_INTEGRATED_TOP && idle(); }, 10s));
            app->changeSceneExec(SceneBuildInfo(SCENE_SNS_INTEGRATION_RESULT, parameter));
        } else {
            app->runWithSceneExec(SceneBuildInfo(SCENE_SNS_INTEGRATION_RESULT, parameter));
        }
        SNSIntegrationResultLayer* layer = nullptr;
        ASSERT_TRUE(pumpUntil(
            [&] {
                layer = screen<SNSIntegrationResultLayer>();
                PelmoraPopupBase* popup = layer ? layer->getCurrentPopup() : nullptr;
                return popup && popup->getState() == PelmoraPopupBase::kOpen && idle();
            },
            10s));
        PelmoraPopupBase* popup = layer->getCurrentPopup();
        EXPECT_EQ(popup->getName(), c.popupName);
        // Drops the transfer top recorded on the way in, so the list checked at the end holds only
        // the screen the button opened.
        opened.clear();
        if (c.popupName[0] == '\0') {
            // The expected text is looked up by its id, as the wording belongs to the language
            // table and may change there.
            EXPECT_EQ(popupText(layer), CCINIParserManager::getInstance()->getCNLang("00319"));
            popup->pressButton(0);
        } else {
            auto* success = dynamic_cast<SNSSuccessPopup*>(popup);
            ASSERT_NE(success, nullptr);
            success->onClickedOkButton(nullptr, 32);
        }
        ASSERT_TRUE(pumpUntil([&] { return currentType() == c.leadsTo && idle(); }, 10s));
        EXPECT_EQ(opened, std::vector<int>{c.leadsTo});
    }
}

using testsupport::labelTexts;

// The restore result: it clears the restore process, shows the restored account (nothing of
// it without a parameter), stores the terms shown as agreed, and leaves only by its start
// button, with the confirm cue, to the title.
TEST_F(SNSIntegrationScreensTest, RestoreResultShowsTheAccountAndStartsAgainAtTheTitle) {
    startServer("takeover");
    // The terms are a process-wide object that keeps its content. It is rebuilt here so that the
    // version stored as agreed can only be the 7 served below.
    testsupport::TestAccess::destroy<ConfigTerms>();
    ConfigTerms::setAddresses(server->baseUrl() + "terms/version.json",
                              server->baseUrl() + "terms/content.json");
    server->setReply("/terms/content.json", R"({"version":7,"content":"terms"})");
    ASSERT_TRUE(ConfigTerms::getInstance()->sendToTermContent());
    ASSERT_TRUE(pumpUntil([&] { return ConfigTerms::getInstance()->getContent() == "terms"; }, 10s));
    recordScreen(SCENE_APP_TOP);
    struct Case {
        const char* name;
        bool withParameter;
        const char* nameShown; // the start of the title
        const char* lv;
        const char* coins;
    } cases[] = {
        {"restored account", true, "Nao", "12", "1,234"},
        {"no parameter", false, "", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app->clearSceneHistory();
        opened.clear();
        server->clearRequests();
        // Set back to 0 on each pass. Otherwise the 7 stored by the first case would let the
        // second one pass without storing anything.
        PelmoraOptionManager::getInstance()->saveIntByKey("terms_dravo", 0, true);
        SceneParameter* parameter =
            c.withParameter ? new RestoreAccountResultLayerParameter(true, 12, 1234, "Nao", "100009")
                            : nullptr;
        app->runWithSceneExec(SceneBuildInfo(SCENE_RESTORE_ACCOUNT_RESULT, parameter));
        RestoreAccountResultLayer* layer = nullptr;
        ASSERT_TRUE(pumpUntil(
            [&] {
                layer = screen<RestoreAccountResultLayer>();
                PelmoraPopupBase* popup = layer ? layer->getCurrentPopup() : nullptr;
                return popup && popup->getState() == PelmoraPopupBase::kOpen && idle();
            },
            10s));
        const std::vector<std::string> paths = server->apiPaths();
        // Exactly one clear request for each opening of the screen; the list of requests was
        // emptied at the start of the pass.
        EXPECT_EQ(std::count(paths.begin(), paths.end(), "account/o-auth-process/clear"), 1);
        EXPECT_EQ(PelmoraOptionManager::getInstance()->getIntByKey("terms_dravo"), 7);
        auto* popup = dynamic_cast<ChangeDeviceSuccessPopup*>(layer->getCurrentPopup());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getName(), "24ChangeDeviceSuccessPopup");
        std::vector<std::string> texts;
        labelTexts(popup, texts);
        // Only the start is compared because the title goes on after the name. Without a parameter
        // the expected start is empty, so any label with some text fits, and the two values
        // checked next carry that case.
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
            return t.rfind(c.nameShown, 0) == 0 && !t.empty();
        })) << ::testing::PrintToString(texts);
        // Level and coins must each be a whole label. Coins are grouped by thousands, so 1234 is
        // shown as "1,234".
        for (const char* value : {c.lv, c.coins})
            EXPECT_NE(std::find(texts.begin(), texts.end(), value), texts.end())
                << value << " in " << ::testing::PrintToString(texts);

        SoundCues sound;
        popup->onClickedBackButton(nullptr, 32);
        frames(30);
        EXPECT_TRUE(popup->isOpen()) << "back does nothing";
        EXPECT_TRUE(opened.empty());
        popup->onClickedStartButton(nullptr, 32);
        EXPECT_EQ(sound.started(), std::vector<std::string>{"11001"});
        ASSERT_TRUE(pumpUntil([&] { return currentType() == SCENE_APP_TOP && idle(); }, 10s));
        EXPECT_EQ(opened, std::vector<int>{SCENE_APP_TOP});
    }
    // The addresses are static and outlast the test, so they are emptied, and the terms object is
    // dropped along with the content it holds.
    ConfigTerms::setAddresses("", "");
    testsupport::TestAccess::destroy<ConfigTerms>();
}

// The terms are shown as plain text, so their markup has to be escaped before they go into the
// page. Escaping twice would turn &lt; into &amp;lt; and show the entities to the player, which
// the second search rules out.
TEST_F(SNSIntegrationScreensTest, TermsTextIsEscapedOnceAndBackLeavesOnce) {
    FakeWebView web;
    startServer("takeover");
    testsupport::TestAccess::destroy<ConfigTerms>();
    ConfigTerms::setAddresses(server->baseUrl() + "terms/version.json",
                              server->baseUrl() + "terms/content.json");
    server->setReply("/terms/content.json", R"({"version":3,"content":"<b>A & B</b>"})");
    app->runWithSceneExec(SceneBuildInfo(SCENE_SNS_INTEGRATION_TERMS, nullptr));
    SNSIntegrationTermsLayer* terms = nullptr;
    ASSERT_TRUE(
        pumpUntil([&] { return (terms = screen<SNSIntegrationTermsLayer>()) && terms->getWebView(); }, 10s));
    EXPECT_NE(web.html.find("&lt;b&gt;A &amp; B&lt;/b&gt;"), std::string::npos) << web.html;
    EXPECT_EQ(web.html.find("&amp;lt;"), std::string::npos);
    terms->onClickedBackButton(nullptr, 32);
    terms->onClickedBackButton(nullptr, 32);
    // The press flag is what stops a second leave; it must still be set after both presses.
    EXPECT_TRUE(testsupport::TestAccess::buttonPressedOf(*terms));
    ConfigTerms::setAddresses("", "");
    testsupport::TestAccess::destroy<ConfigTerms>();
}

// Terms that cannot be fetched: the request-failure text of kind 4, whatever the server said,
// and the one button leaves.
TEST_F(SNSIntegrationScreensTest, TermsThatCannotBeFetchedSayNoReply) {
    startServer("takeover");
    testsupport::TestAccess::destroy<ConfigTerms>();
    ConfigTerms::setAddresses(server->baseUrl() + "terms/version.json",
                              server->baseUrl() + "terms/content.json");
    // Both bodies are well formed and would be usable terms. It is the HTTP status 500 alone that
    // has to make the fetch fail.
    server->setReply("/terms/version.json", R"({"version":3})", 500);
    server->setReply("/terms/content.json", R"({"version":3,"content":"x"})", 500);
    app->runWithSceneExec(SceneBuildInfo(SCENE_SNS_INTEGRATION_TERMS, nullptr));
    SNSIntegrationTermsLayer* terms = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] { return (terms = screen<SNSIntegrationTermsLayer>()) && terms->getCurrentPopup(); }, 10s));
    PelmoraPopupBase* popup = terms->getCurrentPopup();
    ASSERT_FALSE(popup->getTexts().empty());
    EXPECT_EQ(popup->getTexts().front(), "No reply from the server.");
    EXPECT_EQ(popup->getButtonLabels(), std::vector<std::string>{"戻る"});
    ConfigTerms::setAddresses("", "");
    testsupport::TestAccess::destroy<ConfigTerms>();
}

// A page that arrives unreadable (answered, but no terms in it) shows an empty page and no
// popup; terms already held are shown on entering without asking the server again.
TEST_F(SNSIntegrationScreensTest, AnUnreadablePageShowsEmptyAndHeldTermsAreNotAskedAgain) {
    FakeWebView web;
    startServer("takeover");
    testsupport::TestAccess::destroy<ConfigTerms>();
    ConfigTerms::setAddresses(server->baseUrl() + "terms/version.json",
                              server->baseUrl() + "terms/content.json");
    // Counts requests for the content only, since the version address is served by the same server
    // and must not blur the number.
    auto asked = [&] {
        int n = 0;
        for (const auto& r : server->requests())
            n += r.path == "/terms/content.json";
        return n;
    };
    // Opens the terms screen and waits for a show beyond those already counted. The fake web view
    // is shared by both visits, so without the remembered number the page of the first visit would
    // end the second wait.
    auto enter = [&]() -> SNSIntegrationTermsLayer* {
        const int shows = web.shows;
        app->runWithSceneExec(SceneBuildInfo(SCENE_SNS_INTEGRATION_TERMS, nullptr));
        SNSIntegrationTermsLayer* terms = nullptr;
        pumpUntil([&] { return (terms = screen<SNSIntegrationTermsLayer>()) && web.shows > shows && idle(); },
                  10s);
        return terms;
    };
    server->setReply("/terms/content.json", R"({"version":3,"content":"Rules"})");
    fixture::Fault unreadable;
    unreadable.kind = fixture::FaultKind::Malformed;
    // Just one reply is spoiled. The request made further down then gets the good reply set above,
    // without the fault having to be removed.
    unreadable.count = 1;
    server->setFault("/terms/content.json", unreadable);

    SNSIntegrationTermsLayer* terms = enter();
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(asked(), 1);
    EXPECT_EQ(web.html, "");
    EXPECT_EQ(popupText(terms), "");
    // The unreadable reply must not be kept as held terms, or the next visit would show the empty
    // page again without asking.
    EXPECT_TRUE(ConfigTerms::getInstance()->getContent().empty());

    // Fetches the terms with no new screen involved. This brings the count to 2, and the visit
    // that follows must leave it there.
    ConfigTerms::getInstance()->sendToTermContent();
    ASSERT_TRUE(pumpUntil([&] { return !ConfigTerms::getInstance()->getContent().empty(); }, 10s));
    EXPECT_EQ(asked(), 2);
    terms = enter();
    ASSERT_NE(terms, nullptr);
    EXPECT_NE(web.html.find("Rules"), std::string::npos) << web.html;
    EXPECT_EQ(asked(), 2) << "held terms are not asked for";
    ConfigTerms::setAddresses("", "");
    testsupport::TestAccess::destroy<ConfigTerms>();
}

// A device without the login window: each screen says so with its own text, no outcome counts
// any more, and the popup's button returns to the screen before.
TEST_F(SNSIntegrationScreensTest, WithoutTheLoginWindowTheScreenSaysSoAndGoesBack) {
    struct Case {
        int type;
        const char* text;
    } cases[] = {
        {SCENE_RESTORE_ACCOUNT, "This device has no web view; the account cannot be restored here."},
        {SCENE_SNS_INTEGRATION, "This device has no web view; the account cannot be linked here."},
    };
    startServer("takeover");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        urls.clear();
        // Registered anew on each pass, because the end of the pass unregisters it.
        recordScreen(SCENE_TOP_PAGE);
        app->runWithSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
        ASSERT_TRUE(pumpUntil([&] { return currentType() == SCENE_TOP_PAGE && idle(); }, 10s));
        useStatusCode("c1", false);
        app->changeSceneExec(SceneBuildInfo(c.type, nullptr));
        SNSWebViewLayer* layer = nullptr;
        ASSERT_TRUE(
            pumpUntil([&] { return (layer = screen<SNSWebViewLayer>()) && idle() && !urls.empty(); }, 10s));
        // Checked before the event, so that the false expected afterwards is known to come from
        // the missing window and not from a screen that never waited.
        ASSERT_TRUE(waitsForOutcome(layer));
        post("NOTFOUND_WEBVIEW_MODULE");
        ASSERT_TRUE(pumpUntil([&] { return popupText(layer) == c.text; }, 10s));
        EXPECT_FALSE(waitsForOutcome(layer));
        // The success code of the screen in question, 1004 for the restore and 1001 for the link,
        // with a valid id. It is the one outcome that would move the screen on if it still
        // counted.
        OAuthIntegrateResult late = outcome(c.type == SCENE_RESTORE_ACCOUNT ? 1004 : 1001, "100009");
        post("INTEGRATE_RESULT", &late);
        frames(30);
        EXPECT_EQ(popupText(layer), c.text) << "a late outcome counts no more";
        layer->getCurrentPopup()->pressButton(0);
        ASSERT_TRUE(pumpUntil([&] { return currentType() == SCENE_TOP_PAGE && idle(); }, 10s));
        testsupport::TestAccess::unregisterScreen<PelmoraSceneFactory>(SCENE_TOP_PAGE);
        app->clearSceneHistory();
    }
}

// A page that fails to load, or has a certificate error, takes the web view away; the message
// says so and its button goes back, so the player is never left on a dead page.
TEST_F(SNSIntegrationScreensTest, APageErrorClosesTheWebViewAndItsMessageGoesBack) {
    struct Case {
        int type;
        const char* event;
    } cases[] = {
        {SCENE_RESTORE_ACCOUNT, "webViewReceivedError"},
        {SCENE_SNS_INTEGRATION, "webViewReceivedSslError"},
    };
    startServer("takeover");
    // Both kinds of page error share this one text, so it is looked up once for all cases.
    const std::string text = CCINIParserManager::getInstance()->getCNLang("00320");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        urls.clear();
        recordScreen(SCENE_TOP_PAGE);
        app->runWithSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
        ASSERT_TRUE(pumpUntil([&] { return currentType() == SCENE_TOP_PAGE && idle(); }, 10s));
        useStatusCode("c1", false);
        app->changeSceneExec(SceneBuildInfo(c.type, nullptr));
        SNSWebViewLayer* layer = nullptr;
        ASSERT_TRUE(
            pumpUntil([&] { return (layer = screen<SNSWebViewLayer>()) && idle() && !urls.empty(); }, 10s));
        // The view must exist first; otherwise the null expected after the event would prove
        // nothing.
        ASSERT_NE(layer->getWebView(), nullptr);
        post(c.event);
        ASSERT_TRUE(pumpUntil([&] { return popupText(layer) == text; }, 10s));
        EXPECT_EQ(layer->getWebView(), nullptr);
        frames(30);
        layer->getCurrentPopup()->pressButton(0);
        ASSERT_TRUE(pumpUntil([&] { return currentType() == SCENE_TOP_PAGE && idle(); }, 10s));
        testsupport::TestAccess::unregisterScreen<PelmoraSceneFactory>(SCENE_TOP_PAGE);
        app->clearSceneHistory();
    }
}

// The terms screen left while its text is on its way: the request no longer reports to it, so
// the late reply reaches nothing that is gone.
TEST_F(SNSIntegrationScreensTest, TermsLeftWhileOnTheirWayAreToldToNobody) {
    startServer("takeover");
    testsupport::TestAccess::destroy<ConfigTerms>();
    ConfigTerms::setAddresses(server->baseUrl() + "terms/version.json",
                              server->baseUrl() + "terms/content.json");
    // The delay of 300 ms applies to both addresses, so whichever is asked first, the reply is
    // still on its way when the screen is removed.
    fixture::Fault slow;
    slow.delay = std::chrono::milliseconds(300);
    server->setFault("/terms/content.json", slow);
    server->setFault("/terms/version.json", slow);
    server->setReply("/terms/content.json", R"({"version":3,"content":"x"})");
    app->runWithSceneExec(SceneBuildInfo(SCENE_SNS_INTEGRATION_TERMS, nullptr));
    SNSIntegrationTermsLayer* terms = nullptr;
    // Waits only for the screen to exist. Waiting for an idle road as well would let the reply
    // arrive first and leave nothing to test.
    ASSERT_TRUE(pumpUntil([&] { return (terms = screen<SNSIntegrationTermsLayer>()) != nullptr; }, 10s));
    ASSERT_EQ(ConfigTerms::getInstance()->getDelegate(), terms);
    // The pointer is not used after this line, since removing the screen may free it. From here on
    // the test asks only the terms object whether it still has a delegate.
    terms->removeFromParent();
    frames(2);
    EXPECT_EQ(ConfigTerms::getInstance()->getDelegate(), nullptr);
    // Keeps the test running until the late reply has come in, so that a call into the removed
    // screen would happen here and not after the test.
    pumpUntil([&] { return idle(); }, 5s);
    frames(5);
    ConfigTerms::setAddresses("", "");
    testsupport::TestAccess::destroy<ConfigTerms>();
}

} // namespace

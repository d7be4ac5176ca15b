// The title's dated look and its menu: an opening that holds the tap until the title
// call, the support page, and the entered player values.
#include <cstdint>
#include <memory>
#include <string>

#include "Classes/pelmora/Config/ConfigHelp.h"
#include "Classes/pelmora/Config/ConfigTitle.h"
#include "Classes/pelmora/parts/playerInfo/CommonEditPopup.h"
#include "Classes/pelmora/parts/startup/CN_UserConfirmPopups.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/jni/JniRegistry.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// Base for the tests that run the real title layer and work it by taps or by calling its button
// handlers directly. A test that needs a dated look calls titleLook() before openTitle(), so the
// entry is in place when the title is built.
class TitleMenuTest : public StartupRoadFixture {
protected:
    void TearDown() override {
        // The title entries and the chosen help page live in singletons that outlast a test.
        // Dropping them here keeps one test's look or help code from reaching the next.
        ConfigTitle::destroyInstance();
        ConfigHelp::destroyInstance();
        StartupRoadFixture::TearDown();
    }
    // One entry active from now on; a layout that the app does not have keeps the default.
    static void titleLook(const std::string& fields) {
        // The fields text is spliced into the entry right after the comma that follows endTime, so
        // it has to be one or more complete "name":value pairs without a trailing comma; an empty
        // text would leave broken JSON.
        ConfigTitle* titles = ConfigTitle::getInstance();
        // Clearing first makes the new entry the one candidate, whatever the list held before.
        testsupport::TestAccess::titleConfigListOf(*titles).clear();
        titles->fromJSON(R"({"result":{"titleConfig":[{"startTime":"","endTime":"2099-01-01 00:00:00",)" +
                         fields + "}]}}");
    }
};

TEST_F(TitleMenuTest, OpeningHoldsTheTapUntilTheTitleCall) {
    titleLook(R"("ccbName":"ccbi/scene/startup/NoSuchTitle","titleOpening":true,"tapNextTimeline":"loop",)"
              R"("titleRandomData":[{"img":"no/such/picture.png","voice":""}])");
    startServer("startup");
    openTitle();
    StartPelmoraLayer* layer = title();
    ASSERT_NE(layer, nullptr);
    // The named layout does not exist, yet the entry's other fields still count: this value shows
    // that the entry was chosen and not dropped along with its layout.
    EXPECT_EQ(layer->getTitleConfig().tapNextTimeline, "loop");
    // Without a pending title call the first tap would prove nothing, so the test stops here if
    // the opening did not start.
    ASSERT_TRUE(layer->isTitleCallPending());

    engine::input::tap(160, 284);
    frames(3);
    EXPECT_FALSE(StartPelmoraLayer::s_IsCallingSDK) << "a tap before the title call only runs the timeline";
    EXPECT_FALSE(layer->isCheckingSDKLoginTime());

    // The title call is made by hand, so the test does not depend on how long an opening runs. The
    // same tap at the same point then gives the opposite result, which leaves the title call as
    // the cause.
    layer->titleCallFunc(nullptr);
    EXPECT_FALSE(layer->isTitleCallPending());
    engine::input::tap(160, 284);
    frames(3);
    EXPECT_TRUE(StartPelmoraLayer::s_IsCallingSDK);
    EXPECT_TRUE(layer->isCheckingSDKLoginTime());
}

// The lock holds taps for its time only: an SDK window that closed without an answer is
// opened again by the next tap after it.
TEST_F(TitleMenuTest, ATapPastTheLockStartsTheSdkLoginAgain) {
    // The lambda holds a copy of the shared pointer, so changing *now later moves the installed
    // clock. Between such changes time stands still, and the lock cannot run out because the test
    // itself is slow.
    auto now = std::make_shared<std::int64_t>(1'700'000'000'000);
    TimeSyncLogic::setDeviceClockForTesting([now] { return *now; });
    startServer("startup");
    openTitle();
    StartPelmoraLayer* layer = title();
    ASSERT_NE(layer, nullptr);
    LoginManager* sdk = LoginManager::GetInstance();
    engine::input::tap(160, 284);
    frames(2);
    EXPECT_TRUE(sdk->_bLoginPending);
    EXPECT_TRUE(layer->isCheckingSDKLoginTime());

    // Resetting the flag by hand also turns it into a probe: it becomes true again only if a tap
    // really starts another login.
    sdk->_bLoginPending = false; // the window went away without a result
    engine::input::tap(160, 284);
    frames(2);
    EXPECT_FALSE(sdk->_bLoginPending) << "inside the lock a tap only plays its voice";

    *now += 5000;
    // The clock now reads 1'700'000'005'000, so the lock has to be over within 5000 of its units.
    // The frames let the layer notice this before its state is read.
    frames(3);
    EXPECT_FALSE(layer->isCheckingSDKLoginTime());
    engine::input::tap(160, 284);
    frames(2);
    EXPECT_TRUE(sdk->_bLoginPending);
    // The clock hook is static, so it is taken out again; otherwise later tests would run on a
    // clock that stands still.
    TimeSyncLogic::setDeviceClockForTesting(nullptr);
}

TEST_F(TitleMenuTest, SupportOpensTheHelpPageOfTheTitle) {
    startServer("startup");
    recordScreen(SCENE_HELP_WEB);
    openTitle();
    title()->onClickedSupport(nullptr, 0);
    // Read with no frame in between: the handler itself has to mark the title as touched, not the
    // scene change that follows.
    EXPECT_TRUE(StartPelmoraLayer::s_IsAlreadyTouched);
    ASSERT_TRUE(reach(SCENE_HELP_WEB, 5s));
    // The page choice travels to the help scene through the ConfigHelp singleton, not through the
    // scene's arguments checked here.
    EXPECT_EQ(ConfigHelp::getInstance()->selectHelpCode, StartPelmoraLayer::kSupportHelpCode);
}

TEST_F(TitleMenuTest, SetClearsTheEnteredPlayerValues) {
    startServer("startup");
    openTitle();
    // The entered values live in static strings and in the settings as well, so both places are
    // filled before the button is pressed.
    StartPelmoraLayer::s_playerInfoAccountId = "100001";
    StartPelmoraLayer::s_playerInfoUuid = "uuid";
    engine::UserDefault::getInstance()->setStringForKey(StartPelmoraLayer::kPlayerInfoKey1, "100001");
    title()->onClickedSet(nullptr, 0);
    EXPECT_TRUE(StartPelmoraLayer::s_playerInfoAccountId.empty());
    EXPECT_TRUE(StartPelmoraLayer::s_playerInfoUuid.empty());
    // The default "x" tells two outcomes apart: a missing key would give "x", so "" shows that an
    // empty value is stored under the key.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(StartPelmoraLayer::kPlayerInfoKey1, "x"),
              "");
}

// The hidden entry popups of the title's two tap areas: the right button keeps the typed value
// (and writes it to its settings key), the next popup opens with it, and after "set" empty.
TEST_F(TitleMenuTest, HiddenEntryPopupsKeepTheTypedValueUntilSet) {
    startServer("startup");
    openTitle();
    StartPelmoraLayer* layer = title();
    ASSERT_NE(layer, nullptr);
    // Ties a tap area to the static string and the settings key that its popup writes. The string
    // is held by pointer, so the check reads its contents at that moment and not a copy made when
    // the table was built.
    const struct {
        int area;
        const char* name;
        std::string* value;
        const char* key;
    } cases[] = {
        {1, "accoundID", &StartPelmoraLayer::s_playerInfoAccountId, StartPelmoraLayer::kPlayerInfoKey1},
        {2, "UUID", &StartPelmoraLayer::s_playerInfoUuid, StartPelmoraLayer::kPlayerInfoKey2},
    };
    // Opens the popup through the title's handler and looks it up by its node name. The result is
    // null if no CommonEditPopup of that name is there after the frames, so callers assert on it
    // before use.
    auto open = [&](int area) -> CommonEditPopup* {
        if (area == 1)
            layer->onClickTapArea1(nullptr, 0);
        else
            layer->onClickTapArea2(nullptr, 0);
        frames(30);
        return dynamic_cast<CommonEditPopup*>(layer->getChildByName(area == 1 ? "accoundID" : "UUID"));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CommonEditPopup* popup = open(c.area);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getInputString(), "");
        popup->setInputString("100777");
        popup->onClickedRightButton(nullptr, 0);
        frames(30);
        EXPECT_EQ(*c.value, "100777");
        EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(c.key, ""), "100777");
        // A second popup is opened because the first one's own text field would prove nothing: the
        // value has to come back from where the title keeps it.
        popup = open(c.area);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getInputString(), "100777");
        popup->onClickedLeftButton(nullptr, 0);
        frames(30);
    }
    // One call has to clear both areas, so the popups are opened again in a loop of their own
    // after both have been filled.
    layer->onClickedSet(nullptr, 0);
    for (const auto& c : cases) {
        CommonEditPopup* popup = open(c.area);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getInputString(), "") << c.name;
        popup->onClickedLeftButton(nullptr, 0);
        frames(30);
    }
}

// The agreement buttons open their pages; OK closes them, and the back key counts as OK on
// the age rating page only.
TEST_F(TitleMenuTest, ConfirmationPagesOpenAndClose) {
    startServer("startup");
    openTitle();
    StartPelmoraLayer* layer = title();
    // The handlers are held as member pointers, so one loop can drive three buttons; backCloses
    // picks which way out the round tests.
    struct Case {
        void (StartPelmoraLayer::*open)(engine::Ref*, unsigned int);
        const char* name;
        const char* page;
        bool backCloses;
    } cases[] = {
        {&StartPelmoraLayer::onClickedPrivacy, "pelmora-cn-userprivacyconfirm", "html/cn_user_privacy.html",
         false},
        {&StartPelmoraLayer::onClickedCheckAgement, "pelmora-cn-useragreementconfirm",
         "html/cn_user_agreement.html", false},
        {&StartPelmoraLayer::onClickedAgeLimit, CN_UserAgeLimitPopupConfirm::kNodeName,
         "html/cn_user_age_limit.html", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (layer->*c.open)(nullptr, 0);
        frames(2);
        auto* popup = dynamic_cast<CN_UserConfirmPopupBase*>(layer->getChildByName(c.name));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(testsupport::TestAccess::pageOf(*popup), c.page);
        EXPECT_EQ(popup->getLocalZOrder(), CN_UserConfirmPopupBase::kZOrder);
        // The age rating page is closed through the title's own back key, which also tests that
        // the title passes the key on. The other pages get the key directly, have to survive it,
        // and are then closed with OK.
        if (c.backCloses) {
            layer->keyBackClicked(nullptr);
        } else {
            popup->execBackKey();
            frames(2);
            // This is an ASSERT because popup is used on the next line: had the page closed, the
            // pointer could belong to a destroyed node.
            ASSERT_EQ(layer->getChildByName(c.name), popup) << "the back key leaves it open";
            popup->onClickedYes();
        }
        frames(2);
        EXPECT_EQ(layer->getChildByName(c.name), nullptr);
    }
}

// An open user agreement takes the back key: the title neither leaves nor closes it.
TEST_F(TitleMenuTest, AnOpenUserAgreementTakesTheBackKeyFirst) {
    startServer("startup");
    openTitle();
    StartPelmoraLayer* layer = title();
    // The agreement is built and added by hand, with its usual name and z-order, so the test does
    // not depend on when the title would show it.
    auto* agreement = engine::createAutoreleased<CN_UserAgreementPopup>();
    agreement->setName(CN_UserAgreementPopup::kNodeName);
    layer->addChild(agreement, CN_UserConfirmPopupBase::kZOrder);
    // Leaving the app shows up as a Java call to "exit". Recording has to be on before the key is
    // pressed, or an empty list would say nothing.
    engine::JniRegistry::getInstance()->setRecording(true);
    layer->keyBackClicked(nullptr);
    frames(2);
    EXPECT_TRUE(engine::JniRegistry::getInstance()
                    ->recordedCalls("com/kolvex/pelmora/android/CommonSDK", "exit")
                    .empty());
    EXPECT_EQ(layer->getChildByName(CN_UserAgreementPopup::kNodeName), agreement);
    EXPECT_EQ(title(), layer);
    // The counter-check: the same key on the same title does reach "exit" once the agreement is
    // gone, so the empty list above was the agreement's doing.
    agreement->removeFromParent();
    layer->keyBackClicked(nullptr); // without it the title's own back key: the app exits
    EXPECT_FALSE(engine::JniRegistry::getInstance()
                     ->recordedCalls("com/kolvex/pelmora/android/CommonSDK", "exit")
                     .empty());
    // The registry is shared between tests, so both the recording mode and the recorded calls are
    // undone.
    engine::JniRegistry::getInstance()->setRecording(false);
    engine::JniRegistry::getInstance()->clearRecordedCalls();
}

} // namespace

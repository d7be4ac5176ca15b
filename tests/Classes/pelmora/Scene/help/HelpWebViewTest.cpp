// The help page and web view on a running director: the web view's frame with and without
// the menus, the terms fetched only when not held and shown without a file base, back to a
// gacha screen rebuilt from the record (consumed once), and back from an entry reached
// inside help to its parent; the page's text and its back; the policy page centred below
// the caption.
#include "Classes/pelmora/Scene/help/HelpWebView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigHelp.h"
#include "Classes/pelmora/Config/ConfigTerms.h"
#include "Classes/pelmora/Scene/help/HelpPage.h"
#include "Classes/pelmora/Scene/help/HelpScreens.h"
#include "Classes/pelmora/Scene/help/PolicyOfExternalSendLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/navigation/GachaPrinceLayerParameters.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/actions/ActionInstant.h"
#include "tests/Classes/pelmora/parts/common/FakeWebView.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// Base for the web view, page and policy tests. SetUp starts the fixture server, drops the two
// config singletons, points the terms at that server and installs the fake web view, whose fields
// then record what a screen handed to the native view. Tests set the selected code first and call
// open() afterwards.
class HelpWebViewTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        startServer("startup");
        ConfigHelp::destroyInstance();
        // No terms are held when a test starts. Terms left over from an earlier test would let a
        // screen skip its request and spoil the counts of termsAsked().
        testsupport::TestAccess::destroy<ConfigTerms>();
        ConfigTerms::setAddresses(server->baseUrl() + "terms/version.json",
                                  server->baseUrl() + "terms/content.json");
        // Made after the base SetUp and dropped before the base TearDown, so the fake is in place
        // for the whole time a test can open screens.
        web = std::make_unique<FakeWebView>();
    }
    void TearDown() override {
        // Undoes SetUp in reverse order. The base goes last, because the fake and the singletons
        // were set up on top of it.
        web.reset();
        testsupport::TestAccess::destroy<ConfigTerms>();
        ConfigHelp::destroyInstance();
        StartupRoadFixture::TearDown();
    }
    // Changes to the screen and waits for a layer of type T in the running scene. On a timeout no
    // failure is raised here. The pointer may be null, so callers assert on it.
    template <class T> T* open(int type) {
        pumpUntil([&] { return idle(); }, 5s);
        app->changeSceneExec(SceneBuildInfo(type, nullptr));
        T* layer = nullptr;
        pumpUntil(
            [&] {
                engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
                if (!scene) return false;
                // The cast assigns layer for each child it tries, so a child of another type sets
                // it back to null and a pointer found in an earlier pass is not kept by mistake.
                for (engine::Node* child : scene->getChildren())
                    if ((layer = dynamic_cast<T*>(child))) break;
                return layer && idle();
            },
            10s);
        // Extra frames after the wait, so that work the screen does shortly after its entry is
        // over before a test looks at it.
        frames(30);
        return layer;
    }
    // Counts by a part of the path, so only requests for the content are seen. A request for the
    // version file does not add to the number.
    long termsAsked() const {
        long n = 0;
        for (const fixture::RecordedRequest& r : server->requests())
            if (r.path.find("terms/content.json") != std::string::npos) ++n;
        return n;
    }
    std::unique_ptr<FakeWebView> web;
};

TEST_F(HelpWebViewTest, TheFrameLeavesRoomForTheMenuWhenShown) {
    const float win = engine::Director::getInstance()->getWinSize().height;
    struct Case {
        bool menus;
        // Layout units taken off the window's height. The menus cost the view 160 - 95 = 65 of
        // them.
        float bottom;
    } cases[] = {{true, 160.f}, {false, 95.f}};
    for (const Case& c : cases) {
        // Both flags get the same value, so the cases are all menus or none.
        ConfigHelp::getInstance()->setHelpConfig("1-15-11", SCENE_SHOP_COIN, c.menus, c.menus);
        HelpWebView* view = open<HelpWebView>(SCENE_HELP_WEB);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(web->shown);
        // The layout's width of 300 gives the factor from layout units to the fake's units. A
        // recorded width of 600 means a scale of 2, and the 160 of the first case then takes 320
        // off the height.
        const float scale = static_cast<float>(web->width) / 300.f; // the layout's web view node
        EXPECT_NEAR(web->height, (win - c.bottom) * scale, 1.0) << c.menus;
        // The null check makes the left side true. With the menus a missing separator therefore
        // passes like a visible one, while without them the node must exist and be hidden.
        EXPECT_EQ(view->getChildByName("_underSeparateSprite") == nullptr ||
                      view->getChildByName("_underSeparateSprite")->isVisible(),
                  c.menus);
        EXPECT_NE(web->html.find("<"), std::string::npos) << "the age-limit page's html";
        EXPECT_FALSE(web->baseUrl.empty()) << "our own page may show cached pictures";
    }
}

TEST_F(HelpWebViewTest, TheTermsAreFetchedOnceAndShownWithoutAFileBase) {
    // The content holds a tag, so the check on the html below can tell text from live markup.
    server->setReply("/terms/content.json", R"({"version":3,"content":"<b>A & B</b>"})");
    ConfigHelp* help = ConfigHelp::getInstance();
    help->setHelpConfig("1", SCENE_TOP_PAGE);
    // Help is entered at "1" and the code is selected afterwards. This makes it an entry reached
    // inside help, unlike a code given to setHelpConfig directly.
    help->setSelectHelpCode("1-15-6");
    HelpWebView* view = open<HelpWebView>(SCENE_HELP_WEB);
    ASSERT_NE(view, nullptr);
    // The text arrives with the server's answer, which may come after the screen has settled, so
    // the test waits for content as well as for the view.
    ASSERT_TRUE(pumpUntil([&] { return web->shown && !web->html.empty(); }, 5s));
    EXPECT_EQ(termsAsked(), 1);
    EXPECT_EQ(web->baseUrl, "") << "the server's text gets no file base";
    EXPECT_EQ(web->html.find("<b>"), std::string::npos) << "the terms stay text";

    // Held now: the page opens without asking again.
    open<HelpWebView>(SCENE_HELP_WEB);
    // The recorded requests are not cleared between the two openings, so 1 is still the request of
    // the first one.
    EXPECT_EQ(termsAsked(), 1);
    EXPECT_EQ(web->baseUrl, "");
}

// The contact page of the game's resources: every one of its keywords gives way to the
// player's data.
TEST_F(HelpWebViewTest, TheContactPageShowsThePlayersDataInPlaceOfItsKeywords) {
    // The same id goes to the platform store and to the account record, so the two sources cannot
    // disagree on the page.
    PlatformUtils::set64AccoutId("4242");
    TAccount account;
    account.accountId = 4242;
    account.nickname = "Alto";
    // Stored before the screen opens, so that the record is there when the page's text is put
    // together.
    TAccountDao::updateEntity(account);
    ConfigHelp* help = ConfigHelp::getInstance();
    help->setHelpConfig("1", SCENE_TOP_PAGE);
    help->setSelectHelpCode("30");
    ASSERT_NE(open<HelpWebView>(SCENE_HELP_WEB), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return web->shown && !web->html.empty(); }, 5s));
    // The version is checked only up to its prefix, so the test does not depend on the number that
    // follows.
    for (const char* shown : {"Account ID: 4242", "Name: Alto", "Version: Ver."})
        EXPECT_NE(web->html.find(shown), std::string::npos) << shown << " in " << web->html;
    // The keywords themselves must be gone too. For the device this is the only check, as its
    // value depends on where the test runs.
    EXPECT_EQ(web->html.find("[ACCOUNT_ID]"), std::string::npos);
    EXPECT_EQ(web->html.find("[DEVICE]"), std::string::npos) << web->html;
}

TEST_F(HelpWebViewTest, BackToTheGachaScreenRebuildsItOnceFromTheRecord) {
    GachaPrinceLayerParameter handed;
    PickupPrinceSelectLayerParameter pickup;
    int pickups = 0;
    recordScreen(SCENE_GACHA_PRINCE, [&](SceneParameter* p) {
        if (auto* g = dynamic_cast<GachaPrinceLayerParameter*>(p)) handed = *g;
    });
    // The parameter is copied inside the callback, because the test reads it long after the change
    // that carried it.
    recordScreen(SCENE_PICKUP_PRINCE_SELECT, [&](SceneParameter* p) {
        ++pickups;
        if (auto* g = dynamic_cast<PickupPrinceSelectLayerParameter*>(p)) pickup = *g;
    });
    ConfigHelp* help = ConfigHelp::getInstance();
    app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_PRINCE, nullptr));
    ASSERT_TRUE(reach(SCENE_GACHA_PRINCE));
    // Measured on the gacha screen, before help adds its own entry. The later sizes are compared
    // with this one.
    const std::size_t before = app->getSceneHistory().size();
    help->setGachaReturnParameter(77, {{"gachaId", engine::Value(77)}}, {{"pickup", engine::Value("x")}});
    // The return screen differs from the one help was opened on. This shows that back follows the
    // configured screen and not simply the last history entry.
    help->setHelpConfig("1-15-8", SCENE_PICKUP_PRINCE_SELECT);
    HelpWebView* view = open<HelpWebView>(SCENE_HELP_WEB);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(app->getSceneHistory().size(), before + 1);
    view->keyBackClicked(nullptr);
    // Checked with no frame in between, so the entry has to go within the back call itself. With 3
    // entries before, the history holds 4 in help and 3 again here.
    EXPECT_EQ(app->getSceneHistory().size(), before) << "help's own entry goes at once";
    ASSERT_TRUE(reach(SCENE_PICKUP_PRINCE_SELECT));
    // The change to the pickup screen would bring the 3 back to 4. One more entry is dropped after
    // it, so the history does not grow with each visit to help.
    EXPECT_EQ(app->getSceneHistory().size(), before) << "one more goes after the change";
    for (const SceneBuildInfo& entry : app->getSceneHistory())
        EXPECT_NE(entry.sceneType, SCENE_HELP_WEB) << "back never comes to help again";
    EXPECT_EQ(pickups, 1);
    EXPECT_EQ(pickup.gachaId, 77);
    EXPECT_EQ(pickup.gachaRewardDto.count("gachaId"), 1u);
    EXPECT_EQ(pickup.pickupCustomGachaDto.count("pickup"), 1u);
    // A record left in place would rebuild the same gacha screen on a later, unrelated return from
    // help.
    EXPECT_EQ(help->getGachaReturnParameter(), nullptr) << "consumed by the first return";
    EXPECT_FALSE(web->shown) << "the native view went before the next screen";
}

TEST_F(HelpWebViewTest, AnEntryReachedInsideHelpGoesBackToItsParent) {
    recordScreen(SCENE_OTHERS_MENU);
    ConfigHelp* help = ConfigHelp::getInstance();
    help->setHelpConfig("1", SCENE_OTHERS_MENU);
    help->setSelectHelpCode("1-15-11");
    HelpWebView* view = open<HelpWebView>(SCENE_HELP_WEB);
    ASSERT_NE(view, nullptr);
    view->pressedBack(nullptr);
    // If this were taken as well, the selection would climb from "1-15" to "1", and the check
    // below would fail.
    view->keyBackClicked(nullptr); // a second back while the caption hides: nothing more
    EXPECT_EQ(help->selectHelpCode, "1-15");
    // The selection moves at once, but the scene changes only later. The wait confirms that the
    // parent's list really opens and that the selection is still the same by then.
    ASSERT_TRUE(
        pumpUntil([&] { return help->selectHelpCode == "1-15" && currentType() == SCENE_HELP_LIST; }, 10s));
}

TEST_F(HelpWebViewTest, ThePageShowsItsTextAndGoesBackToItsParent) {
    ConfigHelp* help = ConfigHelp::getInstance();
    help->setHelpConfig("1", SCENE_TOP_PAGE);
    help->setSelectHelpCode("1-17-1");
    HelpPage* page = open<HelpPage>(SCENE_HELP_PAGE);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getScrollView(), nullptr);
    EXPECT_EQ(page->getScrollBar(), nullptr) << "a short text fits";
    // Content taller than its view needs a negative offset to show its top. Text that fits must
    // not start below zero, or its first lines would be out of place.
    EXPECT_GE(page->getScrollView()->getContentOffset().y, 0.f);
    page->pressedBack(nullptr);
    page->keyBackClicked(nullptr); // a second back while the caption hides: nothing more
    // One step up from "1-17-1". A second step would have given "1".
    EXPECT_EQ(help->selectHelpCode, "1-17");
}

// The change back is dropped (the screen to return to cannot be built): the caption comes
// back and so does back, on the page and on the web view.
TEST_F(HelpWebViewTest, ADroppedChangeAfterBackLetsBackWorkAgain) {
    for (int type : {SCENE_HELP_PAGE, SCENE_HELP_WEB}) {
        SCOPED_TRACE(type);
        recordScreen(SCENE_OTHERS_MENU);
        // Puts the return screen into the history first, so that both kinds of screen have it
        // behind them.
        app->changeSceneExec(SceneBuildInfo(SCENE_OTHERS_MENU, nullptr));
        ASSERT_TRUE(reach(SCENE_OTHERS_MENU));
        ConfigHelp* help = ConfigHelp::getInstance();
        help->setHelpConfig(type == SCENE_HELP_PAGE ? "1" : "1-15-11", SCENE_OTHERS_MENU);
        if (type == SCENE_HELP_PAGE) help->setSelectHelpCode("1-17-1");
        // The two branches give different pointer types, and the conditional needs a common one.
        // Casting the first to the base class lets the second convert to it.
        PelmoraCoreLayer* screen = type == SCENE_HELP_PAGE
                                       ? static_cast<PelmoraCoreLayer*>(open<HelpPage>(type))
                                       : open<HelpWebView>(type);
        ASSERT_NE(screen, nullptr);
        // Taken away only now, since the screen was needed to get here. From this point on a
        // change to it fails.
        testsupport::TestAccess::unregisterScreen<PelmoraSceneFactory>(SCENE_OTHERS_MENU);
        screen->keyBackClicked(nullptr);
        // The popup is looked for on the screen that was left, because a dropped change keeps that
        // screen running.
        ASSERT_TRUE(pumpUntil([&] { return screen->getCurrentPopup() != nullptr && idle(); }, 10s))
            << "the screen could not be opened";
        frames(10);
        screen->getCurrentPopup()->pressButton(0);
        frames(15);
        ASSERT_EQ(currentType(), type);
        // Registered again, so the second back can succeed. It fails only if the screen still
        // believes that it is leaving.
        recordScreen(SCENE_OTHERS_MENU);
        screen->keyBackClicked(nullptr);
        EXPECT_TRUE(reach(SCENE_OTHERS_MENU)) << "back works again";
    }
}

// Terms that cannot come: no address (nothing is sent, no answer will come) or a request the
// server fails; the failed request's popup shows, and its button goes back.
TEST_F(HelpWebViewTest, TermsThatCannotComeShowTheFailureAndGoBack) {
    for (bool address : {false, true}) {
        SCOPED_TRACE(address ? "the server fails" : "no address");
        recordScreen(SCENE_OTHERS_MENU);
        // Requests of the previous round would otherwise be counted in this one.
        server->clearRequests();
        ConfigTerms::setAddresses(server->baseUrl() + "terms/version.json",
                                  address ? server->baseUrl() + "terms/content.json" : "");
        fixture::Fault failed;
        failed.httpStatus = 500;
        // Set in both rounds, though only the one with an address ever reaches it. The first round
        // gets no terms, so the second has none to show and must ask.
        server->setFault("/terms/content.json", failed);
        ConfigHelp* help = ConfigHelp::getInstance();
        // Help starts directly at the terms here, so back leaves for the configured screen and not
        // for a parent list.
        help->setHelpConfig("1-15-6", SCENE_OTHERS_MENU);
        HelpWebView* view = open<HelpWebView>(SCENE_HELP_WEB);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return view->getCurrentPopup() != nullptr; }, 5s));
        // The whole list is compared, so a second button would fail the test. The label is looked
        // up by its key and follows the text data.
        EXPECT_EQ(view->getCurrentPopup()->getButtonLabels(),
                  std::vector<std::string>{CCINIParserManager::getInstance()->getCNLang("10544")});
        EXPECT_EQ(termsAsked(), address ? 1 : 0);
        frames(10);
        view->getCurrentPopup()->pressButton(0);
        EXPECT_TRUE(reach(SCENE_OTHERS_MENU));
    }
}

TEST_F(HelpWebViewTest, ThePolicyPageIsCentredBelowTheCaption) {
    registerHelpScreens();
    PolicyOfExternalSendLayer* policy = open<PolicyOfExternalSendLayer>(SCENE_POLICY_OF_EXTERNAL_SEND);
    // Unregistered right after the opening and before the first assertion, because a failed ASSERT
    // returns from the test and would leave the screens registered for later ones.
    testsupport::TestAccess::unregisterScreen<PelmoraSceneFactory>(SCENE_HELP_FAQ_TOP);
    testsupport::TestAccess::unregisterScreen<PelmoraSceneFactory>(SCENE_POLICY_OF_EXTERNAL_SEND);
    ASSERT_NE(policy, nullptr);
    ASSERT_TRUE(web->shown);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float scale = static_cast<float>(web->width) / 300.f;
    // Left margin, width and an equal right margin fill the window. For a window 640 wide at scale
    // 2 and a view of 600, x must be (1280 - 600) / 2 = 340.
    EXPECT_NEAR(2 * web->x + web->width, win.width * scale, 1.0) << "equal margins";
    EXPECT_NEAR(web->y, 95 * scale, 1.0);
    // Together with the y above, this makes the view end exactly at the window's lower edge.
    EXPECT_NEAR(web->height, (win.height - 95) * scale, 1.0);
    EXPECT_NE(web->html.find("outside parties"), std::string::npos);
    EXPECT_EQ(web->html.find("replaceURL"), std::string::npos);
    // Compared as a difference, so it does not matter how often the page was shown while opening.
    const int shows = web->shows;
    policy->onExit();
    policy->onEnter(); // again: a fresh view and the page once more
    EXPECT_EQ(web->shows, shows + 1);
    EXPECT_TRUE(web->shown);
}

// The policy page's back roads: the caption's back and the back key with no popup play the
// back cue and leave for the previous screen once the caption has gone; the back key with a
// popup of the layer open closes only that popup, even one that takes no back key.
TEST_F(HelpWebViewTest, ThePolicyPagesBackRoads) {
    registerHelpScreens();
    SoundCues sound;
    // Tells which popup is open when back comes. With kNone the screen itself leaves, while the
    // other two must take the key in its place.
    enum Popup { kNone, kPlain, kTakesNoKey };
    const struct {
        const char* what;
        bool caption;
        Popup popup;
    } cases[] = {
        {"the caption's back", true, kNone},
        {"the back key", false, kNone},
        {"the back key on a popup", false, kPlain},
        {"the back key on a popup that takes no key", false, kTakesNoKey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        recordScreen(SCENE_OTHERS_MENU);
        app->changeSceneExec(SceneBuildInfo(SCENE_OTHERS_MENU, nullptr));
        ASSERT_TRUE(reach(SCENE_OTHERS_MENU));
        const int before = SCENE_OTHERS_MENU;
        PolicyOfExternalSendLayer* policy = open<PolicyOfExternalSendLayer>(SCENE_POLICY_OF_EXTERNAL_SEND);
        ASSERT_NE(policy, nullptr);
        auto* nothing = engine::CallFunc::create([] {});
        if (c.popup == kPlain) policy->viewSingleButtonPopup("Note", "OK", nothing, "note");
        if (c.popup == kTakesNoKey)
            policy->viewSingleButtonPopup_SysBtnDisable("", "Note", "OK", nothing, "note",
                                                        engine::Color3B(255, 255, 255));
        if (c.popup != kNone) {
            // A popup that is still opening is a different state, so the key is sent only once the
            // popup is fully open.
            ASSERT_TRUE(pumpUntil(
                [&] {
                    PelmoraPopupBase* p = policy->getCurrentPopup();
                    return p && p->getState() == PelmoraPopupBase::kOpen;
                },
                5s));
        }
        // The result is dropped on purpose. Reading the cues empties the record, so that only
        // those of the back itself are compared below.
        sound.started();
        if (c.caption)
            policy->pressedBack(nullptr);
        else
            policy->keyBackClicked(nullptr);
        if (c.popup == kNone) {
            EXPECT_EQ(sound.started(), std::vector<std::string>{"11002"});
            // No frame has run since the back, so the change must not have begun within the call.
            EXPECT_EQ(currentType(), SCENE_POLICY_OF_EXTERNAL_SEND) << "not before the caption has gone";
            EXPECT_TRUE(reach(before));
            continue;
        }
        frames(30);
        EXPECT_FALSE(policy->getCurrentPopup() && policy->getCurrentPopup()->isOpen());
        EXPECT_EQ(currentType(), SCENE_POLICY_OF_EXTERNAL_SEND);
        // The closed popup must leave the screen able to go back, so the case ends with a real
        // return.
        policy->pressedBack(nullptr);
        EXPECT_TRUE(reach(before));
    }
    testsupport::TestAccess::unregisterScreen<PelmoraSceneFactory>(SCENE_OTHERS_MENU);
    testsupport::TestAccess::unregisterScreen<PelmoraSceneFactory>(SCENE_HELP_FAQ_TOP);
    testsupport::TestAccess::unregisterScreen<PelmoraSceneFactory>(SCENE_POLICY_OF_EXTERNAL_SEND);
}

// The terms request's two callbacks are one shot together: once the delivered-error one has
// run, a later end runs nothing of that request, and the other way round.
TEST_F(HelpWebViewTest, EitherAnswerEndsBothOneShotCallbacks) {
    // Answers with code 200, which makes the error one that the server delivered and not a lost
    // connection.
    struct Delivered : ConfigBase {
        std::int64_t getResponseCode() override { return 200; }
    };
    engine::RefPtr<Delivered> delivered(engine::createAutoreleased<Delivered>());
    // The view is never put into a scene. The reference keeps it alive while the test calls its
    // connection callbacks directly.
    engine::RefPtr<HelpWebView> view(HelpWebView::create());
    ASSERT_NE(view.get(), nullptr);
    int ends = 0, errors = 0;
    // Sets both callbacks anew, because one answer uses up the pair. The counters are not reset
    // and run on over both rounds.
    auto arm = [&] {
        view->setEventConnectionCallback([&ends] { ++ends; },
                                         [&errors](std::string, engine::Ref*) { ++errors; });
    };
    arm();
    view->eventConnectionError("terms", delivered.get());
    view->eventConnectionEnd("terms", delivered.get());
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(ends, 0) << "the error ended the request";
    arm();
    view->eventConnectionEnd("terms", delivered.get());
    EXPECT_EQ(ends, 1);
    // Still the 1 of the first round, so the successful end did not run the error callback.
    EXPECT_EQ(errors, 1);
}

} // namespace

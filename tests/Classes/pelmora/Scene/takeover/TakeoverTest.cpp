// The account transfer scene against the fixture server: the panels' road from the top
// to the password setting, the transfer password rules, the registration and its
// popups, the mail address, and that the password stays out of the log.
#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigChangeDeviceStatus.h"
#include "Classes/pelmora/Config/ConfigHelp.h"
#include "Classes/pelmora/Config/ConfigTakeoverIssue.h"
#include "Classes/pelmora/Scene/takeover/TakeoverIntegratedLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/parts/SNSIntegration/SNSPleasePopup.h"
#include "Classes/pelmora/parts/SNSIntegration/SNSTopNode.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/takeover/TakeoverIntegratedNode.h"
#include "Classes/pelmora/parts/takeover/TakeoverPanels.h"
#include "Classes/pelmora/parts/takeover/TakeoverPassConfigNode.h"
#include "Classes/pelmora/parts/takeover/TakeoverPopups.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakeJava.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"
#include <filesystem>
#include <fstream>

namespace {

using namespace std::chrono_literals;

// Returns the first button with exactly this normal title, the node itself before its children, or
// null. The node must not be null. Where two buttons share a title, the one met first wins.
engine::ControlButton* findButton(engine::Node* node, const std::string& title) {
    if (auto* b = dynamic_cast<engine::ControlButton*>(node);
        b && b->getTitleForState(engine::Control::State::NORMAL) == title)
        return b;
    for (engine::Node* child : node->getChildren())
        if (engine::ControlButton* b = findButton(child, title)) return b;
    return nullptr;
}

// Stores the number as text under the key's own name, through the same table that the app's
// settings come from.
void setConfig(PelmoraAppConfigKey key, int value) {
    MAppConfig row;
    row.name = PelmoraAppConfig::getConfigKeyString(key);
    row.val = std::to_string(value);
    MAppConfigDao::updateEntity(row);
}

// The rules are a static function, so these tests need the engine but neither a server nor a
// scene.
class TransferPasswordRulesTest : public EngineFixture {};

// Cases of the transfer password rules with limits of 6 and 12 bytes.
TEST_F(TransferPasswordRulesTest, EveryFaultOnItsOwnLineThenTheClosingText) {
    MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
    setConfig(APP_CONFIG_TAKEOVER_PW_LENGTH_MIN, 6);
    setConfig(APP_CONFIG_TAKEOVER_PW_LENGTH_MAX, 12);
    // The expected error is the texts of the broken rules, joined by line breaks, with the closing
    // text 02544 put directly behind the last one. "ab12" breaks only the length rule, so 02542
    // and 02544 give "0254202544". 02541 asks for a letter and a digit, and 02543 refuses spaces
    // and non-ASCII bytes.
    struct Case {
        std::string password;
        std::string error;
    } cases[] = {
        {"abc123", ""},
        {"abcdef123456", ""},
        {"abcdefgh", "0254102544"},      // letters only
        {"12345678", "0254102544"},      // digits only
        {"ab12", "0254202544"},          // too short (the texts file is absent: keys stand)
        {"abcdef1234567", "0254202544"}, // too long
        {"abc 123", "0254302544"},
        {"abc\xC3\xA9"
         "12",
         "0254302544"}, // a two-byte letter breaks the ASCII rule, counts 2 bytes
        {"\xC3\xA9\xC3\xA9", "02541\n02542\n0254302544"}, // all three rules
        {"", "02541\n0254202544"},                        // nothing at all: no letter, no digit, too short
    };
    // Length counts bytes: "abc", a two-byte letter and "12" make 3 + 2 + 2 = 7, inside 6 to 12,
    // so only the ASCII rule fails. That literal is split in the table because a hex escape would
    // otherwise swallow the digits after it. Two such letters make 4 bytes with no ASCII letter or
    // digit, which breaks all three rules.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password);
        EXPECT_EQ(TakeoverPassConfigNode::validatePassword(c.password), c.error);
    }
    // Without the two entries both limits are 0: any password is too long.
    MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
    // The password has letters and digits and is plain ASCII, so only the length rule is left to
    // fail: 6 bytes are more than 0.
    EXPECT_EQ(TakeoverPassConfigNode::validatePassword("abc123"), "0254202544");
}

// The length rule's text takes the two limits, in order; a text the limits cannot be put in
// safely is shown as it stands.
TEST_F(TransferPasswordRulesTest, TheLengthTextTakesTheLimitsOnlyWhereItSafelyCan) {
    MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
    setConfig(APP_CONFIG_TAKEOVER_PW_LENGTH_MIN, 6);
    setConfig(APP_CONFIG_TAKEOVER_PW_LENGTH_MAX, 12);
    // The minimum goes into the first %d and the maximum into the second, while %% becomes a plain
    // percent sign. With a single %d just the minimum is shown.
    const struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Use %d to %d characters.", "Use 6 to 12 characters."},
        {"%d%% to %d", "6% to 12"},
        {"%d-%d-%d", "%d-%d-%d"}, // a third one would have no value
        {"%s %d", "%s %d"},       // another conversion: as it stands
        {"at most %d", "at most 6"},
    };
    testsupport::TempDir tmp("pw-texts");
    const std::string dir = tmp.path() + "/lang/pelmora/data/appv6009";
    std::filesystem::create_directories(dir);
    // The search path ends at lang/, and the rest of the folder, pelmora/data/appv6009, is the
    // part that belongs to the app's own file name.
    engine::FileUtils::getInstance()->addSearchPath(tmp.path() + "/lang/", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The file is rewritten for each case and closed at the end of the statement. The file
        // cache and the parser singleton are then dropped, since a parser that had already read
        // the texts could answer with the previous case's.
        std::ofstream(dir + "/language_cn.ini") << "02542=" << c.text << "\n02544=.\n";
        engine::FileUtils::getInstance()->purgeCachedEntries();
        CCINIParserManager::destroyInstance();
        // "ab12" breaks the length rule alone, so the result is that one text followed by the
        // closing text, which the file sets to a dot.
        EXPECT_EQ(TakeoverPassConfigNode::validatePassword("ab12"), std::string(c.shown) + ".");
    }
    // The next test must not get texts parsed from the temporary folder.
    CCINIParserManager::destroyInstance();
}

// Walks the transfer scene by pressing its real buttons. What leaves the app is caught on three
// sides: requests at the fixture server, opened addresses through the fake Java side, and log
// lines through a sink.
class TakeoverTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        // A leftover from an earlier test would make isLoaded() true at once, and the waits on it
        // would pass before this test's own reply has arrived.
        ConfigTakeoverIssue::destroyInstance();
        ConfigChangeDeviceStatus::destroyInstance();
        setConfig(APP_CONFIG_TAKEOVER_PW_LENGTH_MIN, 6);
        setConfig(APP_CONFIG_TAKEOVER_PW_LENGTH_MAX, 12);
        // Stands in for the Java method and keeps its argument, so tests can read the mail address
        // and nothing is opened.
        java.on("com/kolvex/pelmora/android/ReviewInterface", "openWebView", "(Ljava/lang/String;)V",
                [this](const engine::JniCall& call) {
                    opened.push_back(call.arg(0).asString());
                    return engine::JniValue();
                });
        logSink =
            engine::addLogSink([this](engine::LogLevel, const std::string& line) { logged += line + "\n"; });
    }
    void TearDown() override {
        // The sink writes into this object, so it is removed before anything else is taken down.
        engine::removeLogSink(logSink);
        ConfigTakeoverIssue::destroyInstance();
        StartupRoadFixture::TearDown();
    }
    // Looks among the running scene's direct children. The result is null while no scene runs or
    // while the scene is a different one.
    TakeoverIntegratedLayer* host() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<TakeoverIntegratedLayer*>(child)) return layer;
        return nullptr;
    }
    // Pumps frames until the host shows a panel of type T and nothing is under way. The host is
    // asked again on each poll because a scene change replaces it; null means that no such panel
    // was there at the last poll.
    template <class T> T* waitForPanel() {
        T* panel = nullptr;
        pumpUntil(
            [&] {
                panel = host() ? dynamic_cast<T*>(host()->getPanel()) : nullptr;
                return panel != nullptr && idle();
            },
            10s);
        return panel;
    }
    // Lists the API paths in the order received and skips requests that have none, so the tests
    // can compare the whole list.
    std::vector<std::string> calls() const {
        std::vector<std::string> out;
        for (const std::string& p : server->apiPaths())
            if (!p.empty()) out.push_back(p);
        return out;
    }
    // Finds the popup by its name below the host, so a host must exist. Null means that no input
    // error is shown.
    TakeoverInputErrorPopup* inputError() const {
        return dynamic_cast<TakeoverInputErrorPopup*>(
            host()->getChildByName(TakeoverPassConfigNode::kInputErrorPopup));
    }
    // The road from the top panel to the password setting.
    TakeoverPassConfigNode* openPasswordSetting() {
        app->runWithSceneExec(SceneBuildInfo(SCENE_TAKEOVER_INTEGRATED_TOP, nullptr));
        auto* top = waitForPanel<TakeoverTopNode>();
        if (!top) return nullptr;
        // Having the panel on screen is not enough: the transfer reply has to be loaded as well
        // before the button is used.
        if (!pumpUntil([&] { return ConfigTakeoverIssue::getInstance()->isLoaded(); }, 10s)) return nullptr;
        findButton(top, "Set a transfer password")->sendActionsForControlEvents(32u);
        auto* issue = waitForPanel<TakeoverIssueNode>();
        if (!issue) return nullptr;
        findButton(issue, "Issue")->sendActionsForControlEvents(32u);
        return waitForPanel<TakeoverPassConfigNode>();
    }
    testsupport::FakeJava java;
    std::vector<std::string> opened;
    std::string logged;
    int logSink = 0;
};

TEST_F(TakeoverTest, FromTheTopToARegisteredPasswordAndItsMail) {
    startServer("takeover");
    TakeoverPassConfigNode* setting = openPasswordSetting();
    ASSERT_NE(setting, nullptr);
    // The exact list also checks the order: the first two requests go out before the issue panel
    // is reached, the third with its Issue button.
    EXPECT_EQ(calls(), (std::vector<std::string>{"account/change-device/status",
                                                 "account/change-device/changePassCheck",
                                                 "account/change-device/showPass"}));
    EXPECT_FALSE(testsupport::TestAccess::reconfigOf(*setting));

    // The password panel's text fields by their layout names: masked and plain.
    auto* masked = testsupport::findNamedAs<engine::EditBox>(setting, "_inputField");
    auto* plain = testsupport::findNamedAs<engine::EditBox>(setting, "_inputFieldViewPass");
    ASSERT_TRUE(masked && plain);

    // A rejected password is never sent; the error popup shows every fault.
    server->clearRequests();
    // "abc" has no digit and only 3 bytes, fewer than the minimum of 6, so the panel has to refuse
    // it by itself.
    masked->simulateTyping("abc");
    findButton(setting, "Set")->sendActionsForControlEvents(32u);
    frames(2);
    ASSERT_NE(inputError(), nullptr);
    EXPECT_TRUE(calls().empty());
    TakeoverInputErrorPopup* error = inputError();
    // The extra reference keeps the popup alive after it leaves the host, so its parent can still
    // be asked for while it closes. The release below gives it back.
    error->retain();
    host()->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return error->getParent() == nullptr; }, 5s));
    error->release();

    // Typed in the plain field while shown, registered from the masked one: one text.
    findButton(setting, "Show password")->sendActionsForControlEvents(32u);
    // The plain field already holds "abc" from the masked one, so typing "123" makes "abc123",
    // which at 6 bytes just meets the minimum.
    plain->simulateTyping("123");
    EXPECT_EQ(masked->getText(), "abc123");
    findButton(setting, "Set")->sendActionsForControlEvents(32u);
    findButton(setting, "Set")->sendActionsForControlEvents(32u); // pending: nothing more
    // Waiting for the name alone would be too early: the popup's button is pressed below, and that
    // needs the open state.
    ASSERT_TRUE(pumpUntil(
        [&] {
            PelmoraPopupBase* p = host()->getCurrentPopup();
            return p && p->getName() == TakeoverPassConfigNode::kPasswordSetPopup &&
                   p->getState() == PelmoraPopupBase::kOpen;
        },
        10s));
    const std::vector<fixture::RecordedRequest> sent = server->requests();
    // The requests were last cleared before the refused password, so a count of one covers that
    // attempt and the double press together.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].apiPath, "account/change-device/registerPassword");
    EXPECT_EQ(sent[0].paramValue("password").value_or(""), "abc123");
    // The sink has been collecting since SetUp, so this covers typing, checking, sending and the
    // reply.
    EXPECT_EQ(logged.find("abc123"), std::string::npos) << "the password reached the log";

    // Closing the notice shows the resetting mode.
    host()->getCurrentPopup()->pressButton(0);
    frames(2);
    EXPECT_TRUE(testsupport::TestAccess::reconfigOf(*setting));
    findButton(setting, "Send by mail")->sendActionsForControlEvents(32u);
    ASSERT_EQ(opened.size(), 1u);
    // Subject and body are encoded, a space as %20 and a colon as %3A, while the marks that
    // separate the fields stay plain.
    EXPECT_EQ(opened[0], "mailto:?subject=Account%20transfer&body=Your%20transfer%20details%3A");
}

// A second tap on the issue button while its request is out sends nothing more; the reply
// moves on once.
TEST_F(TakeoverTest, ASecondIssueTapWhileItsRequestIsOutSendsNothing) {
    startServer("takeover");
    app->runWithSceneExec(SceneBuildInfo(SCENE_TAKEOVER_INTEGRATED_TOP, nullptr));
    auto* top = waitForPanel<TakeoverTopNode>();
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return ConfigTakeoverIssue::getInstance()->isLoaded(); }, 10s));
    findButton(top, "Set a transfer password")->sendActionsForControlEvents(32u);
    auto* issue = waitForPanel<TakeoverIssueNode>();
    ASSERT_NE(issue, nullptr);
    // The road here has already sent requests; clearing them leaves just those caused by the Issue
    // button.
    server->clearRequests();
    findButton(issue, "Issue")->sendActionsForControlEvents(32u);
    // No frame runs between the two presses, so the first request cannot have been answered yet.
    findButton(issue, "Issue")->sendActionsForControlEvents(32u);
    ASSERT_NE(waitForPanel<TakeoverPassConfigNode>(), nullptr);
    EXPECT_EQ(calls(), std::vector<std::string>{"account/change-device/showPass"});
}

TEST_F(TakeoverTest, ARegistrationRefusedWithCode80ShowsTheServersMessage) {
    startServer("takeover");
    // Replaces the reply for this one path, so the road to the password panel still runs on the
    // usual answers.
    server->setReply("account/change-device/registerPassword",
                     R"({"status":80,"result":{"errorMessage":"already used"}})");
    TakeoverPassConfigNode* setting = openPasswordSetting();
    ASSERT_NE(setting, nullptr);
    auto* masked = testsupport::findNamedAs<engine::EditBox>(setting, "_inputField");
    ASSERT_NE(masked, nullptr);
    // This password passes the panel's own rules, so the refusal can only come from the server.
    masked->simulateTyping("abc123");
    findButton(setting, "Set")->sendActionsForControlEvents(32u);
    ASSERT_TRUE(pumpUntil([&] { return inputError() != nullptr; }, 10s));
    std::string shown;
    for (engine::Node* n : inputError()->getBase()->getChildren())
        if (n->getName() == "_cautionLabel") shown = dynamic_cast<engine::Label*>(n)->getString();
    EXPECT_EQ(shown, "already used");
    // A refusal leaves the panel in its first-time mode with the typed text still there, ready for
    // another try.
    EXPECT_FALSE(testsupport::TestAccess::reconfigOf(*setting));
    EXPECT_EQ(masked->getText(), "abc123");
    EXPECT_EQ(ConfigTakeoverIssue::getInstance()->getErrorMessage(), ""); // handed to the popup once
}

TEST_F(TakeoverTest, TheTopPanelAfterAnyTransferReplySendsNothing) {
    startServer("takeover");
    app->runWithSceneExec(SceneBuildInfo(SCENE_TAKEOVER_INTEGRATED_TOP, nullptr));
    ASSERT_NE(waitForPanel<TakeoverTopNode>(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return ConfigTakeoverIssue::getInstance()->isLoaded(); }, 10s));
    server->clearRequests();
    app->changeSceneExec(SceneBuildInfo(SCENE_TAKEOVER_INTEGRATED_TOP, nullptr));
    // The old panel has the same type as the new one. Without these frames the wait below could
    // match it before the scene has changed.
    frames(2);
    TakeoverTopNode* again = waitForPanel<TakeoverTopNode>();
    ASSERT_NE(again, nullptr);
    // Gives a late request time to show up before the list is compared.
    frames(10);
    EXPECT_EQ(calls(), std::vector<std::string>{"account/change-device/status"});
}

TEST_F(TakeoverTest, TheConfirmPanelMailsTheLabelsAsShownEachPartEncoded) {
    // A language file whose mail texts carry the separators that must be encoded.
    std::filesystem::create_directories(dir + "lang/pelmora/data/appv6009");
    // The texts hold a question mark, an ampersand and a slash on purpose: left plain, the
    // ampersand would cut the subject short inside the address.
    std::ofstream(dir + "lang/pelmora/data/appv6009/language_cn.ini")
        << "02537=Transfer & move?\n02538=ID %s / %s\n";
    engine::FileUtils::getInstance()->addSearchPath(dir + "lang/", true);
    // The parser singleton may already hold other texts, so it is dropped to make it read the new
    // file.
    CCINIParserManager::destroyInstance();
    startServer("takeover");
    // Account and password are put in place directly, so the confirm panel can be opened without
    // walking the whole road.
    PlatformUtils::set64AccoutId("100001");
    ConfigTakeoverIssue::getInstance()->setPassword("abc123");
    app->runWithSceneExec(SceneBuildInfo(SCENE_TAKEOVER_INTEGRATED_CONFIRM, nullptr));
    auto* confirm = waitForPanel<TakeoverConfirmNode>();
    ASSERT_NE(confirm, nullptr);
    auto* text = testsupport::findOfClass<TakeoverConfirmText>(confirm);
    ASSERT_NE(text, nullptr);
    // The labels bring their own prefixes, and the mail uses them as shown. "ID %s / %s" filled
    // with both therefore gives "ID ID: 100001 / Password: abc123", with "ID" twice.
    EXPECT_EQ(text->getAccountIdLabel(), "ID: 100001");
    EXPECT_EQ(text->getPasswordLabel(), "Password: abc123");
    findButton(confirm, "Send by mail")->sendActionsForControlEvents(32u);
    // Dropped ahead of the ASSERT, so a failure there does not leave these texts to later tests.
    CCINIParserManager::destroyInstance();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "mailto:?subject=" + StrUtil::urlencode("Transfer & move?") +
                             "&body=" + StrUtil::urlencode("ID ID: 100001 / Password: abc123"));
    // The two separators are the only unencoded ones.
    EXPECT_EQ(std::count(opened[0].begin(), opened[0].end(), '&'), 1);
    EXPECT_EQ(std::count(opened[0].begin(), opened[0].end(), '?'), 1);
}

TEST_F(TakeoverTest, AnInputErrorTallerThanOneLineGrowsItsFrame) {
    TakeoverInputErrorPopup* popup = TakeoverInputErrorPopup::createFromFile();
    ASSERT_NE(popup, nullptr);
    // The popup is never added to a parent, so this reference is what keeps it alive for the whole
    // test.
    engine::RefPtr<TakeoverInputErrorPopup> held(popup);
    // Looks up a direct child of the popup's base by name. The cast on the null result is needed
    // because both returns of a lambda must have the same type.
    auto member = [&](const char* name) {
        for (engine::Node* n : popup->getBase()->getChildren())
            if (n->getName() == name) return n;
        return static_cast<engine::Node*>(nullptr);
    };
    const float frameBefore = member("_frameImg")->getContentSize().height;
    const float titleBefore = member("_titleNode")->getPositionY();
    const float backBefore = member("_backBtnNode")->getPositionY();
    // One line has to leave the frame as the layout made it. This is the base for the comparison
    // with four lines.
    popup->disp("one");
    EXPECT_FLOAT_EQ(member("_frameImg")->getContentSize().height, frameBefore);
    popup->disp("line one\nline two\nline three\nline four");
    const float height = member("_cautionLabel")->getContentSize().height;
    ASSERT_GT(height, 31.f);
    // The layout allows for a text 31 high, and the frame grows by what exceeds that. A label 91
    // high gives 60 extra: the frame gains 60, the title moves up 30 and the back button down 30,
    // so both keep their distance to the edges.
    const float extra = height - 31.f;
    EXPECT_FLOAT_EQ(member("_frameImg")->getContentSize().height, frameBefore + extra);
    EXPECT_FLOAT_EQ(member("_titleNode")->getPositionY(), titleBefore + extra / 2);
    EXPECT_FLOAT_EQ(member("_backBtnNode")->getPositionY(), backBefore - extra / 2);
}

} // namespace

// The guide panel reads its page from the app's files; without it the page is blank.
TEST_F(TakeoverTest, TheGuidePageIsAmongTheAppsFiles) {
    // The page name goes through the same conversion as in the app's help config, and a failure
    // prints the converted name.
    const std::string page = ConfigHelp::convertHtmlFileNameWithOS("pelmora/html/model_change_guide.html");
    const std::string html = engine::FileUtils::getInstance()->getStringFromFile(page);
    EXPECT_NE(html.find("<body>"), std::string::npos) << page;
}

TEST_F(TakeoverTest, EachPanelHasItsCaptionAndTheIssuedOneLeavesForTheTop) {
    startServer("takeover");
    // The title is a text key, looked up when it is compared, so the check holds whatever the
    // language file says. The issued panel comes last because the code after the loop goes on from
    // it.
    struct Case {
        int sceneType;
        const char* title;
        bool back;
    };
    const Case cases[] = {
        {SCENE_TAKEOVER_INTEGRATED_TOP, "01531", true},
        {SCENE_TAKEOVER_INTEGRATED_CONFIRM, "01536", true},
        {SCENE_TAKEOVER_INTEGRATED_ISSUED, "01535", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sceneType);
        app->runWithSceneExec(SceneBuildInfo(c.sceneType, nullptr));
        ASSERT_NE(waitForPanel<TakeoverIntegratedNode>(), nullptr);
        Caption* caption = host()->caption;
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(caption->isVisible());
        ASSERT_NE(testsupport::TestAccess::captionNameLabelOf(*caption), nullptr);
        EXPECT_EQ(testsupport::TestAccess::captionNameLabelOf(*caption)->getString(),
                  CCINIParserManager::getInstance()->getCNLang(c.title));
        ASSERT_NE(caption->getBackButton(), nullptr);
        // The issued panel hides its back button, so its way out is the one tested after the loop.
        EXPECT_EQ(caption->getBackButton()->isVisible(), c.back);
    }
    // The issued panel's caption, once slid out, returns to the top panel.
    host()->hideCaption();
    // The host is tested for null on each poll because the scene is being replaced while this
    // waits.
    EXPECT_TRUE(pumpUntil(
        [&] { return host() && dynamic_cast<TakeoverTopNode*>(host()->getPanel()) != nullptr && idle(); },
        10s));
}

// Before a link, the transfer screen invites the player to link while the link's reward is
// on offer; the invitation's OK goes to the linking screen.
TEST_F(TakeoverTest, TheLinkPanelInvitesToLinkWhileItsRewardIsOnOffer) {
    startServer("takeover");
    // The status replies differ in two things, whether the reward has been received and whether
    // one is listed. The invitation needs a listed reward that has not been received, so the first
    // two cases each miss one condition.
    struct Case {
        const char* what;
        const char* status;
        bool invited;
    };
    const Case cases[] = {
        // the invitation last: its OK leaves the screen
        {"reward taken",
         R"({"status":0,"result":{"isActivateIntegrate":true,"isReceiveReward":true,)"
         R"("integrateSnsRewardDtoList":[{"o":1,"c":100,"i":0}]}})",
         false},
        {"no reward listed",
         R"({"status":0,"result":{"isActivateIntegrate":true,"isReceiveReward":false,)"
         R"("integrateSnsRewardDtoList":[]}})",
         false},
        {"reward on offer",
         R"({"status":0,"result":{"isActivateIntegrate":true,"isReceiveReward":false,)"
         R"("integrateSnsRewardDtoList":[{"o":1,"c":100,"i":0}]}})",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The scene asks for the status when it opens, so the reply has to be set before it is
        // run.
        server->setReply("account/change-device/status", c.status);
        app->runWithSceneExec(SceneBuildInfo(SCENE_TAKEOVER_INTEGRATED_TOP, nullptr));
        ASSERT_NE(waitForPanel<SNSTopBeforeNode>(), nullptr);
        auto* invitation = dynamic_cast<SNSPleasePopup*>(host()->getCurrentPopup());
        // Compares presence with expectation in both directions, so an unwanted invitation fails
        // as well as a missing one. After it, a null popup simply means that the round is done.
        ASSERT_EQ(invitation != nullptr, c.invited);
        if (!invitation) continue;
        invitation->onClickedOkButton(nullptr, 32);
        EXPECT_TRUE(pumpUntil(
            [&] {
                // The history is checked for being empty first, since there would be no front
                // entry to read.
                const auto& history = app->getSceneHistory();
                return !history.empty() && history.front().sceneType == SCENE_SNS_INTEGRATION;
            },
            10s));
    }
}

// The linking panels of the account transfer screen against the fixture server: with linking
// on and an account linked the top is the after-panel with the account's name; the unlinking
// panel lets the player try again after a refusal and goes back to the transfer top once the
// server has ended the link.
#include "Classes/pelmora/parts/SNSIntegration/SNSTopNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigChangeDeviceRelease.h"
#include "Classes/pelmora/Config/ConfigChangeDeviceStatus.h"
#include "Classes/pelmora/Config/ConfigTakeoverIssue.h"
#include "Classes/pelmora/Scene/takeover/TakeoverIntegratedLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// Finds the transfer screen in the running scene, waits for its panel and works its popups. The
// panel handlers are called directly by the cases, while the requests they start go to the fixture
// server.
class SNSTopNodeTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        // These configuration singletons outlive a case. Left alone, isLoaded() could be true from
        // an earlier answer and a wait on it would end at once.
        ConfigTakeoverIssue::destroyInstance();
        ConfigChangeDeviceStatus::destroyInstance();
    }
    void TearDown() override {
        // Goes before the base class takes down what it set up, in the reverse order of SetUp.
        ConfigTakeoverIssue::destroyInstance();
        StartupRoadFixture::TearDown();
    }
    // Null when no scene runs or the scene has no such layer, as may be the case during a scene
    // change. Look it up again after pumping frames instead of keeping the pointer, since the
    // screen may have been replaced.
    TakeoverIntegratedLayer* host() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<TakeoverIntegratedLayer*>(child)) return layer;
        return nullptr;
    }
    // Waits until the screen's panel is a T and the fixture is idle. A panel of another type
    // counts as none, so asking for the after-panel while the before-panel stands ends in null
    // after ten seconds.
    template <class T> T* waitForPanel() {
        T* panel = nullptr;
        pumpUntil(
            [&] {
                // Assigned anew on each pass, so a panel replaced while waiting is never the one
                // returned.
                panel = host() ? dynamic_cast<T*>(host()->getPanel()) : nullptr;
                return panel != nullptr && idle();
            },
            10s);
        return panel;
    }
    // First text of the open popup. No screen, no popup, a closed one and one without texts all
    // give the empty string, so a case can poll this from the moment it presses a button.
    std::string popupText() const {
        PelmoraPopupBase* popup = host() ? host()->getCurrentPopup() : nullptr;
        if (!popup || !popup->isOpen()) return "";
        const std::vector<std::string> texts = popup->getTexts();
        return texts.empty() ? "" : texts.front();
    }
    // Waits for the state kOpen before pressing. A failed ASSERT leaves only this helper, not the
    // case that called it, so callers check the effect of the press afterwards.
    void press(std::size_t index) {
        ASSERT_TRUE(pumpUntil(
            [&] {
                PelmoraPopupBase* popup = host() ? host()->getCurrentPopup() : nullptr;
                return popup && popup->getState() == PelmoraPopupBase::kOpen;
            },
            5s));
        host()->getCurrentPopup()->pressButton(index);
    }
};

TEST_F(SNSTopNodeTest, WithAnAccountLinkedTheTopIsTheAfterPanel) {
    startServer("takeover");
    // The reply is in place before the screen opens, because the status answer decides which of
    // the two top panels is built.
    server->setReply(ConfigChangeDeviceStatus::API_PATH,
                     R"({"status":0,"result":{"isActivateIntegrate":true,"integrateSnsName":"alto",)"
                     R"("isActivatePassword":true,"code":"c1"}})");
    app->runWithSceneExec(SceneBuildInfo(SCENE_TAKEOVER_INTEGRATED_TOP, nullptr));
    SNSTopAfterNode* after = waitForPanel<SNSTopAfterNode>();
    ASSERT_NE(after, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return ConfigTakeoverIssue::getInstance()->isLoaded(); }, 10s));
}

// The after-panel names the linked account right after its label, and its buttons share one
// guard: a second press before the scene has changed starts no second change.
TEST_F(SNSTopNodeTest, TheAfterPanelNamesTheAccountAndLeavesOnce) {
    startServer("takeover");
    // Both destinations are recorded, though only the first is expected, so that a second change
    // would show up in the list.
    recordScreen(SCENE_TAKEOVER_INTEGRATED_GUID);
    recordScreen(SCENE_TAKEOVER_INTEGRATED_ISSUE);
    server->setReply(ConfigChangeDeviceStatus::API_PATH,
                     R"({"status":0,"result":{"isActivateIntegrate":true,"integrateSnsName":"alto",)"
                     R"("isActivatePassword":true,"code":"c1"}})");
    app->runWithSceneExec(SceneBuildInfo(SCENE_TAKEOVER_INTEGRATED_TOP, nullptr));
    SNSTopAfterNode* after = waitForPanel<SNSTopAfterNode>();
    ASSERT_NE(after, nullptr);
    auto* account = dynamic_cast<engine::Label*>(findNamed(after, "_txtAccountType"));
    ASSERT_NE(account, nullptr);
    // The name follows the looked-up label with nothing in between.
    EXPECT_EQ(account->getString(), CCINIParserManager::getInstance()->getCNLang("01734") + "alto");
    // Both handlers run with no frame in between, so the second meets the guard set by the first
    // while the old scene still stands.
    after->onClickedGuideButton(nullptr, 32);
    after->onClickedIssueButton(nullptr, 32);
    ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }, 10s));
    // Time for a wrongly started second change to arrive before the list is compared.
    frames(10);
    EXPECT_EQ(opened, std::vector<int>{SCENE_TAKEOVER_INTEGRATED_GUID});
}

// The before-panel without transfer passwords: the password entry goes and the middle entry
// takes its place; with them both stay where the layout has them.
TEST_F(SNSTopNodeTest, TheBeforePanelHidesThePasswordEntryWhenPasswordsAreOff) {
    startServer("takeover");
    for (bool passwords : {true, false}) {
        SCOPED_TRACE(passwords);
        // Makes isLoaded() false again, so the wait further down is for this round's answer and
        // not the one before.
        ConfigTakeoverIssue::destroyInstance();
        // The reply names no linked account, which leads to the before-panel.
        server->setReply(
            ConfigChangeDeviceStatus::API_PATH,
            std::string(R"({"status":0,"result":{"isActivateIntegrate":true,"isActivatePassword":)") +
                (passwords ? "true" : "false") + R"(,"code":"c1"}})");
        app->runWithSceneExec(SceneBuildInfo(SCENE_TAKEOVER_INTEGRATED_TOP, nullptr));
        SNSTopBeforeNode* before = waitForPanel<SNSTopBeforeNode>();
        ASSERT_NE(before, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return ConfigTakeoverIssue::getInstance()->isLoaded(); }, 10s));
        frames(5);
        engine::Node* entry = findNamed(before, "_issueButtonNode");
        engine::Node* centre = findNamed(before, "_centerNode");
        auto* label = dynamic_cast<engine::Label*>(findNamed(before, "_issueLabel"));
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(centre, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), CCINIParserManager::getInstance()->getCNLang("01737"));
        EXPECT_EQ(entry->isVisible(), passwords);
        // Covers both rounds: with passwords the two positions must differ, without them they must
        // be equal. For passwords false the entry is hidden and the middle entry stands exactly on
        // its place.
        EXPECT_EQ(centre->getPosition() == entry->getPosition(), !passwords);
        EXPECT_TRUE(before->getParent()->isVisible()) << "shown once the check has answered";
    }
}

TEST_F(SNSTopNodeTest, ARefusedUnlinkingMayBeTriedAgainAndSuccessGoesToTheTop) {
    startServer("takeover");
    // A non-zero status is a readable refusal, unlike the malformed reply used in the next case.
    server->setReply(ConfigChangeDeviceRelease::API_PATH, R"({"status":12,"result":{}})");
    app->runWithSceneExec(SceneBuildInfo(SCENE_TAKEOVER_INTEGRATED_SNS_CANCEL, nullptr));
    SNSCancelNode* cancel = waitForPanel<SNSCancelNode>();
    ASSERT_NE(cancel, nullptr);
    cancel->onClickedCancelButton(nullptr, 32);
    cancel->onClickedCancelButton(nullptr, 32); // one request at a time
    ASSERT_TRUE(pumpUntil([&] { return popupText() == "The account could not be linked."; }, 10s));
    // The guard stays set while the refusal is on screen and is released only after its popup has
    // been answered, so nothing can be sent from behind the popup.
    EXPECT_TRUE(cancel->isRequesting);
    press(0);
    EXPECT_TRUE(pumpUntil([&] { return !cancel->isRequesting; }, 5s));
    const std::vector<std::string> paths = server->apiPaths();
    // Two presses were made, and only one request may have reached the server.
    EXPECT_EQ(std::count(paths.begin(), paths.end(), ConfigChangeDeviceRelease::API_PATH), 1);

    // Takes the place of the refusal for the second try.
    server->setReply(ConfigChangeDeviceRelease::API_PATH, R"({"status":0,"result":{}})");
    frames(20);
    cancel->onClickedCancelButton(nullptr, 32);
    // The wording differs from the refusal's, so a leftover of the first popup cannot satisfy this
    // wait.
    ASSERT_TRUE(pumpUntil([&] { return popupText() == "The account has been linked."; }, 10s));
    press(0);
    EXPECT_TRUE(pumpUntil([&] { return currentType() == SCENE_TAKEOVER_INTEGRATED_TOP; }, 10s));
}

// A lost unlinking request shows the common error and leaves the panel's button inactive
// until the panel is built again.
TEST_F(SNSTopNodeTest, ALostUnlinkingLeavesTheButtonInactive) {
    startServer("takeover");
    fixture::Fault unreadable;
    // The reply arrives but cannot be read, so it takes the error route and not that of a refusal
    // with a status.
    unreadable.kind = fixture::FaultKind::Malformed;
    server->setFault(ConfigChangeDeviceRelease::API_PATH, unreadable);
    app->runWithSceneExec(SceneBuildInfo(SCENE_TAKEOVER_INTEGRATED_SNS_CANCEL, nullptr));
    SNSCancelNode* cancel = waitForPanel<SNSCancelNode>();
    ASSERT_NE(cancel, nullptr);
    cancel->onClickedCancelButton(nullptr, 32);
    // Whatever the error says is enough here; its wording is not pinned.
    ASSERT_TRUE(pumpUntil([&] { return !popupText().empty(); }, 10s));
    frames(30);
    // In contrast to a refusal, the guard is not released, so the press below sends nothing and
    // the count stays at one.
    EXPECT_TRUE(cancel->isRequesting);
    cancel->onClickedCancelButton(nullptr, 32);
    frames(30);
    const std::vector<std::string> paths = server->apiPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), ConfigChangeDeviceRelease::API_PATH), 1);
}

// The panel left while its unlinking is on its way: the request no longer reports to it, so the
// late reply reaches nothing that is gone.
TEST_F(SNSTopNodeTest, APanelLeftDuringItsUnlinkingIsNoLongerTold) {
    startServer("takeover");
    fixture::Fault slow;
    // Long enough for the screen to be removed while the reply is still on its way.
    slow.delay = std::chrono::milliseconds(300);
    server->setFault(ConfigChangeDeviceRelease::API_PATH, slow);
    server->setReply(ConfigChangeDeviceRelease::API_PATH, R"({"status":0,"result":{}})");
    app->runWithSceneExec(SceneBuildInfo(SCENE_TAKEOVER_INTEGRATED_SNS_CANCEL, nullptr));
    SNSCancelNode* cancel = waitForPanel<SNSCancelNode>();
    ASSERT_NE(cancel, nullptr);
    cancel->onClickedCancelButton(nullptr, 32);
    // Without this the later null check would prove nothing, since the delegate might never have
    // been set.
    ASSERT_EQ(ConfigChangeDeviceRelease::getInstance()->getDelegate(), cancel);
    // From here on the panel may be destroyed, so its pointer must not be used again.
    host()->removeFromParent(); // the screen and its panel go
    frames(2);
    EXPECT_EQ(ConfigChangeDeviceRelease::getInstance()->getDelegate(), nullptr);
    // Waits out the delayed reply. There is no check after it: the case passes if handling the
    // reply does not touch the panel that left.
    pumpUntil([&] { return idle(); }, 5s);
    frames(5);
}

// The transfer code's answer on either top: one already issued says so with the panel's own
// text and gives the issue entry back; a new one leads to the issue screen.
TEST_F(SNSTopNodeTest, AnIssuedCodeIsSaidWithThePanelsTextAndANewOneLeadsOn) {
    // With newFlg 1 the code exists already and the panel shows its own text; with 0 the issue
    // screen opens. The two panels have different texts, hence a row for each.
    struct Case {
        const char* what;
        bool linked;
        int newFlg;
        const char* text; // empty: the issue screen
    } cases[] = {
        {"before, already issued", false, 1, "Issue a transfer code before you link the account."},
        {"after, already issued", true, 1, "A transfer code was issued."},
        {"before, new", false, 0, ""},
    };
    startServer("takeover");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp clears these once per case, but each round here needs a fresh status and issue
        // answer.
        ConfigTakeoverIssue::destroyInstance();
        ConfigChangeDeviceStatus::destroyInstance();
        opened.clear();
        recordScreen(SCENE_TAKEOVER_INTEGRATED_ISSUE);
        // The account name in the reply chooses the panel: "alto" brings up the after-panel.
        server->setReply(
            ConfigChangeDeviceStatus::API_PATH,
            std::string(R"({"status":0,"result":{"isActivateIntegrate":true,"integrateSnsName":")") +
                (c.linked ? "alto" : "") + R"(","isActivatePassword":true,"code":"c1"}})");
        server->setReply(ConfigTakeoverIssue::getTag(ConfigTakeoverIssue::SEND_SHOW_PASS),
                         R"({"status":0,"result":{"password":"","newFlg":)" + std::to_string(c.newFlg) +
                             "}}");
        app->runWithSceneExec(SceneBuildInfo(SCENE_TAKEOVER_INTEGRATED_TOP, nullptr));
        // The two waits return unrelated pointer types to the conditional, so each is cast to the
        // shared base, through which the request is then sent.
        SNSTopNodeBase* panel = c.linked ? static_cast<SNSTopNodeBase*>(waitForPanel<SNSTopAfterNode>())
                                         : static_cast<SNSTopNodeBase*>(waitForPanel<SNSTopBeforeNode>());
        ASSERT_NE(panel, nullptr);
        // The top's own loading has to end first, so that the request below does not run into it.
        ASSERT_TRUE(pumpUntil([&] { return ConfigTakeoverIssue::getInstance()->isLoaded(); }, 10s));
        panel->sendTo(ConfigTakeoverIssue::SEND_SHOW_PASS);
        if (c.text[0] == '\0') {
            ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }, 10s));
            EXPECT_EQ(opened, std::vector<int>{SCENE_TAKEOVER_INTEGRATED_ISSUE});
        } else {
            ASSERT_TRUE(pumpUntil([&] { return popupText() == c.text; }, 10s));
            // An already issued code must not lead on to the issue screen.
            EXPECT_TRUE(opened.empty());
        }
        pumpUntil([&] { return idle(); }, 5s);
        // The recording is taken out so the next round can register it afresh, and the history is
        // cleared so that round starts without this one's screens.
        testsupport::TestAccess::unregisterScreen<PelmoraSceneFactory>(SCENE_TAKEOVER_INTEGRATED_ISSUE);
        app->clearSceneHistory();
    }
}

} // namespace

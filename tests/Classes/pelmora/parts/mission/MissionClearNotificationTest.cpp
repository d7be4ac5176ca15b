// The special-mission notices of a screen: each reported completion is announced once, the
// meet-prince one first; closing a notice (button or back key) runs the host's next step,
// which asks again; a host with nothing reported goes on at once.
#include "Classes/pelmora/parts/mission/MissionClearNotification.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigReward.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/mission/MissionClearMessagePopup.h"
#include "engine/2d/Label.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"

namespace {

class MissionClearNotificationTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        tmp.write(testsupport::kLanguageFile, "02311=met them all\n02312=all memories\n");
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths(
            {tmp.path() + "/", std::string(src ? src : ".") + "/resources/"});
        CCINIParserManager::getInstance()->readLanguageFile();
        host = PelmoraCoreLayer::create();
        scene->addChild(host);
        MissionClearNotification::installOn(host);
    }
    void TearDown() override {
        host->removeFromParent();
        CustomClassPartsFixture::TearDown();
        CCINIParserManager::destroyInstance();
        ConfigReward::destroyInstance();
    }
    // The host's notice step: shows one notice and, when it closes, asks again.
    void noticeStep() {
        if (!MissionClearNotification::showAnyOn(host, [this] { noticeStep(); })) steps.push_back("next");
    }
    std::string shownText() const {
        auto* popup = dynamic_cast<MissionClearMessagePopup*>(
            host->getChildByName(MissionClearNotification::kPopupName));
        if (!popup || !popup->isOpen()) return "<none>";
        auto* label = dynamic_cast<engine::Label*>(popup->getObject("clearMessageLabel"));
        return label ? label->getString() : "<no label>";
    }
    PelmoraCoreLayer* host = nullptr;
    std::vector<std::string> steps;
    testsupport::TempDir tmp{"pelmora-mission-notice"};
};

TEST_F(MissionClearNotificationTest, BothCompletionsAreAnnouncedInTurnThenTheHostGoesOn) {
    ConfigReward::getInstance()->setMeetPrinceCompFlg(true);
    ConfigReward::getInstance()->setPrinceMemoriesCompFlg(true);
    noticeStep();
    seconds(0.5f);
    EXPECT_EQ(shownText(), "met them all");
    EXPECT_FALSE(ConfigReward::getInstance()->getMeetPrinceCompFlg());
    EXPECT_TRUE(steps.empty());

    engine::input::tap(160, 234); // the notice's button
    seconds(0.5f);
    EXPECT_EQ(shownText(), "all memories");
    EXPECT_FALSE(ConfigReward::getInstance()->getPrinceMemoriesCompFlg());

    // The back key closes it the same way; a second press meanwhile is the notice's own.
    EXPECT_TRUE(MissionClearNotification::keyBackClickedOn(host, nullptr));
    EXPECT_EQ(steps, (std::vector<std::string>{"next"}));
    EXPECT_TRUE(MissionClearNotification::keyBackClickedOn(host, nullptr));
    seconds(0.5f);
    EXPECT_EQ(shownText(), "<none>");
    EXPECT_EQ(steps, (std::vector<std::string>{"next"}));
    EXPECT_FALSE(MissionClearNotification::keyBackClickedOn(host, nullptr));
}

TEST_F(MissionClearNotificationTest, OnlyTheAskedTypeIsShownAndNothingReportedShowsNothing) {
    MissionClearNotification* module = MissionClearNotification::findOn(host);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(MissionClearNotification::installOn(host), module);
    int closed = 0;
    EXPECT_FALSE(
        module->showNotificationPopup(MissionClearNotification::MEET_PRINCE, [&closed] { ++closed; }));
    ConfigReward::getInstance()->setPrinceMemoriesCompFlg(true);
    // A host that asks for the meet-prince notice only leaves the other for a later screen.
    EXPECT_FALSE(
        module->showNotificationPopup(MissionClearNotification::MEET_PRINCE, [&closed] { ++closed; }));
    EXPECT_TRUE(ConfigReward::getInstance()->getPrinceMemoriesCompFlg());
    // Any type but 0 is the prince-memories notice.
    EXPECT_TRUE(module->showNotificationPopup(7, [&closed] { ++closed; }));
    seconds(0.5f);
    EXPECT_EQ(shownText(), "all memories");
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(MissionClearNotification::showAnyOn(nullptr, nullptr));
    EXPECT_FALSE(MissionClearNotification::keyBackClickedOn(nullptr, nullptr));
}

// What the running step holds, read only through these: its own captures may be gone.
std::weak_ptr<int> runningStepHold;
bool holdAliveAfterNextNotice = false;

// A step that shows the next notice replaces the stored callback while it runs; what it
// captured must live until it returns.
TEST_F(MissionClearNotificationTest, AStepThatShowsTheNextNoticeKeepsItsOwnCapturesUntilItEnds) {
    MissionClearNotification* module = MissionClearNotification::findOn(host);
    ASSERT_NE(module, nullptr);
    ConfigReward::getInstance()->setMeetPrinceCompFlg(true);
    ConfigReward::getInstance()->setPrinceMemoriesCompFlg(true);
    auto hold = std::make_shared<int>(1);
    runningStepHold = hold;
    holdAliveAfterNextNotice = false;
    ASSERT_TRUE(module->showNotificationPopup(MissionClearNotification::MEET_PRINCE, [module, hold] {
        module->showNotificationPopup(MissionClearNotification::PRINCE_MEMORIES, [] {});
        holdAliveAfterNextNotice = !runningStepHold.expired();
    }));
    hold.reset();
    seconds(0.5f);
    EXPECT_TRUE(MissionClearNotification::keyBackClickedOn(host, nullptr));
    EXPECT_TRUE(holdAliveAfterNextNotice);
    EXPECT_TRUE(runningStepHold.expired()) << "the replaced step is let go once it ends";
    seconds(0.5f);
    EXPECT_EQ(shownText(), "all memories");
}

// The notice's label, given as another kind or left out of the layout, is reported as the
// assertion line and left unset; the notice still reads.
TEST_F(MissionClearNotificationTest, ABadOrMissingLabelIsReportedAsTheAssertion) {
    auto* files = engine::FileUtils::getInstance();
    const std::string plain = files->getStringFromFile(
        files->fullPathForFilename(std::string(MissionClearMessagePopup::kLayout) + ".ccbi"));
    ASSERT_NE(plain.find("\"clearMessageLabel\""), std::string::npos);
    std::string leftOut = plain;
    leftOut.replace(leftOut.find("\"clearMessageLabel\""), 19, "\"someOtherName\"");
    struct Case {
        const char* what;
        std::string doc;
        std::size_t reports;
    } cases[] = {
        {"as laid out", plain, 0},
        {"of another kind",
         layoutWithMemberAs(MissionClearMessagePopup::kLayout, "clearMessageLabel", "Sprite"), 1},
        {"left out", leftOut, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.doc.empty());
        LogLines asserts("Classes/pelmora/parts/mission/MissionClearMessagePopup "
                         "function:onAssignCCBMemberVariable line:");
        auto* popup = dynamic_cast<MissionClearMessagePopup*>(readLayoutText(c.doc));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(asserts.lines().size(), c.reports);
        // Only a label kept under its name shows the text.
        popup->setDispData("text");
        auto* label = dynamic_cast<engine::Label*>(popup->getObject("clearMessageLabel"));
        EXPECT_EQ(label != nullptr && label->getString() == "text", c.reports == 0);
    }
}

} // namespace

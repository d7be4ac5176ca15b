// The home screen's left drawer from its layout: the tab's states, the counts on the
// buttons and the "N" on the tab against the counts seen when it was last opened, the
// presses, and the community button while the guild is closed.
#include "Classes/pelmora/parts/main/Mypage/MyPageLeftButtons.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "engine/2d/Label.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Control.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

// Each test gets a drawer freshly built from its layout and attached to the running scene. Input
// goes in through ConfigMypage's counts and through button events or direct calls. Results are
// read back from the badge nodes, the UserDefault keys and the tab state. Both stores are
// singletons, so SetUp points the settings at a temporary directory and TearDown drops both, which
// keeps one test's values out of the next. Animations are driven by calling frames, so a test that
// needs an end state must run enough frames first.
class MyPageLeftButtonsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tmp = std::make_unique<testsupport::TempDir>("pelmora-left");
        // Destroyed before the path changes, so no instance with values from the old file stays in
        // use.
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setXMLFilePath(tmp->path() + "/UserDefault.xml");
        // Without PELMORA_SOURCE_DIR the resources are looked up from the working directory.
        const std::string src = std::getenv("PELMORA_SOURCE_DIR") ? std::getenv("PELMORA_SOURCE_DIR") : ".";
        // Saved first because the next call replaces the whole list; TearDown puts it back.
        oldSearchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({src + "/resources/"});
        // Must come before loadUI: the cast below succeeds only if the layout's root is created as
        // a MyPageLeftButtons.
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        column =
            dynamic_cast<MyPageLeftButtons*>(PartsBase::loadUI("ccbi/parts/main/Mypage/MyPageLeftButtons"));
        // A fatal failure here makes gtest skip the test body, so the tests use column without
        // checking it; TearDown still runs.
        ASSERT_NE(column, nullptr);
        scene->addChild(column);
        frames(1);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        ConfigMypage::destroyInstance();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths(oldSearchPaths);
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setXMLFilePath("");
    }
    // Changes only the shared state. The badges follow at the next setupBadgeImage call.
    static void counts(int community, int party, int friends) {
        ConfigMypage* state = ConfigMypage::getInstance();
        state->unreadGuildChatCount = community;
        state->newPartyCount = party;
        state->friendReceivedCount = friends;
    }
    // The badge's text, or "-" while it is hidden.
    std::string badge(const char* name) const {
        // A missing node and a node of another type both give null here, so both read as
        // "<missing>".
        auto* b = dynamic_cast<LabeledAttensionBadge*>(column->getObject(name));
        if (!b) return "<missing>";
        if (!b->isVisible()) return "-";
        return testsupport::TestAccess::badgeTextOf(b, "<no label>");
    }
    // The default of -100 tells a key that was never stored from a stored count such as 0.
    static int seen(const char* key) {
        return engine::UserDefault::getInstance()->getIntegerForKey(key, -100);
    }
    // A touch-up-inside on the named button, through the selector its layout binds.
    void press(const char* name) {
        auto* button = dynamic_cast<engine::Control*>(column->getObject(name));
        // Leaves only this helper, not the calling test, which goes on with the failure recorded.
        ASSERT_NE(button, nullptr) << name;
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    void tab() { press("btn_tab"); }
    // How many times `write` replaced the settings file.
    static std::uint64_t fileReplacements(const std::function<void()>& write) {
        // The result is a difference, so earlier replacements don't matter and calls can be
        // nested: an outer call also counts what an inner one saw.
        const std::string file = engine::UserDefault::getXMLFilePath();
        const std::uint64_t before = engine::FileUtils::changeNoticeCount(file);
        write();
        return engine::FileUtils::changeNoticeCount(file) - before;
    }

    // Destroyed with the fixture object, after TearDown, so the directory still exists while the
    // settings are shut down.
    std::unique_ptr<testsupport::TempDir> tmp;
    std::vector<std::string> oldSearchPaths;
    // Not owned here; the scene holds it after addChild.
    MyPageLeftButtons* column = nullptr;
};

TEST_F(MyPageLeftButtonsTest, CountsOnTheButtonsAndTheTabsNAgainstTheCountsLastSeen) {
    struct Row {
        int community, party, friends;
        const char *communityBadge, *partyBadge, *friendBadge;
    };
    // The rows cover the edges: 0 hides a badge, 99 is still shown as a number, 100 and 150 become
    // "99+", and a party count of -1 shows "N".
    for (const Row& row :
         {Row{150, -1, 0, "99+", "N", "-"}, Row{0, 0, 5, "-", "-", "5"}, Row{1, 99, 100, "1", "99", "99+"}}) {
        SCOPED_TRACE(row.community);
        counts(row.community, row.party, row.friends);
        column->setupBadgeImage();
        EXPECT_EQ(badge("node_badge_community"), row.communityBadge);
        EXPECT_EQ(badge("node_badge_party"), row.partyBadge);
        EXPECT_EQ(badge("node_badge_friend"), row.friendBadge);
    }

    // First run: nothing seen yet, so any count shows the tab's "N".
    engine::UserDefault::getInstance()->deleteValueForKey("friend_badge_count");
    // The rows above already went through setupBadgeImage, which can write these keys, so a first
    // run has to be recreated by deleting them.
    engine::UserDefault::getInstance()->deleteValueForKey("party_badge_count");
    engine::UserDefault::getInstance()->deleteValueForKey("community_badge_count");
    counts(0, 0, 5);
    column->setupBadgeImage();
    EXPECT_EQ(badge("node_badge_communication"), "N");

    // Opening the drawer marks the counts as seen; the next update shows no "N".
    tab();
    // No frame has run yet: the state changes and the seen count is stored during the press
    // itself, not when the animation ends.
    EXPECT_EQ(testsupport::TestAccess::tabStateOf(*column), MyPageLeftButtons::Opening);
    EXPECT_EQ(seen("friend_badge_count"), 5);
    frames(15);
    EXPECT_EQ(testsupport::TestAccess::tabStateOf(*column), MyPageLeftButtons::Opened);
    column->setupBadgeImage();
    EXPECT_EQ(badge("node_badge_communication"), "-");

    // A count that falls lowers what was seen, so growing back to 3 shows "N" again.
    counts(0, 0, 2);
    column->setupBadgeImage();
    // Seen drops from 5 to 2. Had it stayed at 5, the later count of 3 would not exceed it and no
    // "N" would appear.
    EXPECT_EQ(seen("friend_badge_count"), 2);
    EXPECT_EQ(badge("node_badge_communication"), "-");
    counts(0, 0, 3);
    column->setupBadgeImage();
    EXPECT_EQ(badge("node_badge_communication"), "N");

    // Closing hides the "N" at once.
    tab();
    EXPECT_EQ(testsupport::TestAccess::tabStateOf(*column), MyPageLeftButtons::Closing);
    EXPECT_EQ(badge("node_badge_communication"), "-");
}

TEST_F(MyPageLeftButtonsTest, TheTabActsOnlyWhenOpenOrClosedAndTheCallbackWaitsPastLoop) {
    std::vector<std::string> ended;
    column->setAnimCallback([&ended](const char* name) { ended.push_back(name); });
    // The looping animation already counts as Closed, which is why the tab press below is
    // accepted.
    column->runAnimation(MyPageLeftButtons::Loop);
    EXPECT_EQ(testsupport::TestAccess::tabStateOf(*column), MyPageLeftButtons::Closed);
    frames(40); // "loop" ends: closed, the callback still waits
    EXPECT_TRUE(ended.empty());

    tab();
    EXPECT_EQ(testsupport::TestAccess::tabStateOf(*column), MyPageLeftButtons::Opening);
    tab(); // opening: ignored
    EXPECT_EQ(testsupport::TestAccess::tabStateOf(*column), MyPageLeftButtons::Opening);
    frames(15);
    EXPECT_EQ(testsupport::TestAccess::tabStateOf(*column), MyPageLeftButtons::Opened);
    EXPECT_EQ(ended, std::vector<std::string>{"open"});
    EXPECT_TRUE(column->checkOpenedTab());

    // Closing: the waiting callback hears "close" once, then is gone.
    std::vector<std::string> closed;
    column->setAnimCallback([&closed](const char* name) { closed.push_back(name); });
    tab();
    EXPECT_EQ(testsupport::TestAccess::tabStateOf(*column), MyPageLeftButtons::Closing);
    frames(15);
    EXPECT_EQ(testsupport::TestAccess::tabStateOf(*column), MyPageLeftButtons::Closed);
    EXPECT_EQ(closed, std::vector<std::string>{"close"});
    // Opens once more with no callback set; both lists staying at one entry shows that each
    // callback was dropped after its call.
    tab();
    frames(15);
    EXPECT_EQ(closed.size(), 1u);
    EXPECT_EQ(ended.size(), 1u);
    tab(); // closed again for what follows
    frames(15);

    column->lockAnimation();
    tab(); // locked: ignored
    EXPECT_EQ(testsupport::TestAccess::tabStateOf(*column), MyPageLeftButtons::Locked);
    column->unlockAnimation();
    EXPECT_EQ(testsupport::TestAccess::tabStateOf(*column), MyPageLeftButtons::Closed);
    frames(15);
    EXPECT_EQ(ended.size(), 1u); // called once only
}

TEST_F(MyPageLeftButtonsTest, APressRecordsItsTimeOnlyWhenSomeoneListens) {
    std::vector<std::string> pressed;
    press("btn_community");
    // With no callback set, the press leaves the key without a value.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("pelmora:move_to_community_date"), "");
    column->setCallbackCommunity([&pressed](MyPageLeftButtons*) { pressed.push_back("community"); });
    column->setCallbackParty([&pressed](MyPageLeftButtons*) { pressed.push_back("party"); });
    column->setCallbackFriend([&pressed](MyPageLeftButtons*) { pressed.push_back("friend"); });
    press("btn_community");
    press("_partyButton");
    press("btn_friend");
    EXPECT_EQ(pressed, (std::vector<std::string>{"community", "party", "friend"}));
    for (const char* key :
         {"pelmora:move_to_community_date", "pelmora:move_to_party_date", "pelmora:move_to_friend_date"})
        EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(key).size(), 19u) << key;
    // Another event than the touch-up-inside does nothing.
    column->pressedParty(nullptr, PartsBase::kTouchUpOutside);
    EXPECT_EQ(pressed.size(), 3u);
}

// Each of the drawer's saves writes the file once, and not at all while a batch of the
// option manager holds its flushes (a save of many values replaces the file once).
TEST_F(MyPageLeftButtonsTest, TheDrawersSavesWriteTheFileOnceAndWaitForAnOpenBatch) {
    // Needed for the second row: a press without a listener records no time, so it would write
    // nothing.
    column->setCallbackCommunity([](MyPageLeftButtons*) {});
    struct Row {
        const char* what;
        std::function<void()> act;
    };
    const Row rows[] = {
        {"opening the drawer", [&] { tab(); }},
        {"a community press", [&] { press("btn_community"); }},
        {"lowering the seen counts",
         [&] {
             // Both values lie above the counts of 3 and 2, so setupBadgeImage has to lower two
             // keys, yet only one replacement is expected.
             engine::UserDefault::getInstance()->setIntegerForKey("friend_badge_count", 9);
             engine::UserDefault::getInstance()->setIntegerForKey("party_badge_count", 9);
             column->setupBadgeImage();
         }},
    };
    for (const bool batched : {false, true}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.what) + (batched ? " in a batch" : ""));
            // The first row leaves the drawer opening and no frames run here, so without this the
            // tab press in the second pass would be ignored.
            column->unlockAnimation();
            counts(1, 2, 3);
            const std::uint64_t written = fileReplacements([&] {
                // Declared outside the inner count, so the batch ends when this lambda returns,
                // still inside the outer count. Batched, the inner count is 0 and the outer 1;
                // unbatched, both are 1.
                std::unique_ptr<PelmoraOptionManager::FlushBatch> batch;
                if (batched) batch = std::make_unique<PelmoraOptionManager::FlushBatch>();
                const std::uint64_t held = fileReplacements(row.act);
                EXPECT_EQ(held, batched ? 0u : 1u);
            });
            EXPECT_EQ(written, 1u);
        }
    }
    // Left by the last row of the batched pass, so the held values also arrive correctly: 9 became
    // 3 and 2.
    EXPECT_EQ(seen("friend_badge_count"), 3);
    EXPECT_EQ(seen("party_badge_count"), 2);
}

TEST_F(MyPageLeftButtonsTest, AClosedGuildShowsTheDisabledCommunityButton) {
    // The test sets no guild state of its own, so a closed guild is what setupRestricted finds by
    // default here. Both nodes are checked because the layout has two separate buttons that trade
    // visibility.
    column->setupRestricted();
    EXPECT_FALSE(column->getObject("btn_community")->isVisible());
    EXPECT_TRUE(column->getObject("btn_community_disabled")->isVisible());
}

} // namespace

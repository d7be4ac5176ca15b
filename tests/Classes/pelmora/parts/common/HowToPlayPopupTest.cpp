/*
 * Drives the how-to-play popup the way its screens do and checks which page, buttons, frame and
 * sounds result. Each test places pictures in a temporary download cache or on a local file
 * server, and most then call show(), which hands over the pages, picks page 0 and opens the popup.
 * From there the tests tap fixed window points, or call the bound handlers directly when the
 * layout has no buttons. Because the cache folder, the server address and the tables belong to
 * process-wide singletons, SetUp redirects them and TearDown puts them back once downloads have
 * ended.
 */
#include "Classes/pelmora/parts/common/HowToPlayPopup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MHowtoInfoDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/ISceneManager.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/SceneDump.h"
#include "engine/ui/ControlButton.h"
#include "file-magic-pro/FileInstaller.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/FramePump.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace fsys = std::filesystem;

namespace {
using Pages = std::vector<HowToPlayPopup::HowToInformation>;
// Window centre (160, 284); the button row 180 below it, the action button 100 below.
constexpr float kRowY = 104, kBackX = 90, kRightX = 230, kCentreX = 160, kActionY = 184;

// Parameters left out mean font step 0 and no action, so a plain page needs only sequence, picture
// and text.
HowToPlayPopup::HowToInformation page(int seq, std::string image, std::string message, int fontSize = 0,
                                      std::string actionUrl = "", std::string actionLabel = "") {
    // The braces fill the struct in its declaration order, which has the label before the URL, the
    // reverse of this function's parameters. Both are strings, so the compiler would not notice a
    // swap.
    return {seq, std::move(image), std::move(message), fontSize, std::move(actionLabel), std::move(actionUrl),
            "7"};
}

// A button press as the layout's binding delivers it.
void press(HowToPlayPopup* popup, const char* selector) {
    // The selector is looked up on the popup itself, so this works even when the layout has no
    // button to tap. A failed assertion leaves only this helper, and the calling test carries on.
    engine::SEL_CCControlHandler handler = popup->onResolveCCBCCControlSelector(popup, selector);
    ASSERT_NE(handler, nullptr) << selector;
    (popup->*handler)(nullptr, 32);
}

// Keeps the scene types asked for; builds nothing.
struct SceneRequests : ISceneManager {
    // Reports success so that the manager counts as usable although it sets nothing up.
    bool init() override { return true; }
    engine::Scene* nextScene() override { return nullptr; }
    engine::Scene* previousScene() override { return nullptr; }
    // Recorded as -1 here and in createScene, so a test can tell these routes from a change or
    // push, which keep the real type.
    engine::Scene* runWithScene(int, SceneParameter* p) override { return changeScene(-1, p); }
    engine::Scene* changeScene(int type, SceneParameter* p) override {
        types.push_back(type);
        // The parameter is owned by whoever receives it, and no scene takes it over here, so it is
        // freed at once. Null is fine for delete.
        delete p;
        return nullptr;
    }
    // A push is recorded just like a change; a test that reads types can't tell the two apart.
    engine::Scene* pushScene(int type, SceneParameter* p) override { return changeScene(type, p); }
    void popScene() override {}
    engine::Scene* createScene(int, SceneParameter* p) override { return changeScene(-1, p); }
    std::vector<int> types;
};

// Depth first, starting with root itself, so with duplicate names the first one in child order
// wins. Root must not be null; an unknown name gives null.
engine::Node* find(engine::Node* root, const std::string& name) {
    if (root->getName() == name) return root;
    for (engine::Node* child : root->getChildren())
        if (engine::Node* hit = find(child, name)) return hit;
    return nullptr;
}
} // namespace

class HowToPlayPopupTest : public PartsFixture {
protected:
    // The order matters: the temporary folders exist before the writable path and the server's
    // mount point refer to them, and the server is running before its address goes into the
    // settings.
    void SetUp() override {
        PartsFixture::SetUp();
        // Without the variable the fixtures are looked up from the working directory, which then
        // has to be the source root.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        fixtures = std::string(src ? src : ".") + "/tests/fixtures/Classes/parts/";
        _folder = std::make_unique<testsupport::TempDir>("howto");
        tmp = _folder->path();
        fsys::create_directories(tmp / "cache");
        fsys::create_directories(tmp / "served" / "volatile");
        // Read before the next line replaces it, so that TearDown can restore it.
        oldWritable = engine::FileUtils::getInstance()->getWritablePath();
        engine::FileUtils::getInstance()->setWritablePath((tmp / "cache").string() + "/");
        PlatformUtils::resetForTests();
        server = std::make_unique<fixture::FixtureServer>();
        // A fatal failure here makes the test framework skip the test body, but TearDown still
        // runs.
        ASSERT_TRUE(server->start());
        // Together with the "cdn/" address below, a request for cdn/volatile/a.png is answered
        // from served/volatile/a.png in the temporary folder.
        server->mountFiles("/cdn/", (tmp / "served").string());
        ConfigEnvironment::getInstance()->setSettings(
            {server->baseUrl(), "pelmora", server->baseUrl(), server->baseUrl() + "cdn/", ""});
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(
            "HowToPlayPopup", BaseNodeLoader<HowToPlayPopup>::loader());
    }
    void TearDown() override {
        scene->removeAllChildren(); // the popups cancel what they still download
        // Waits, up to a limit, until the installer is idle, so that no download is still using
        // the server or the folder when both go away below.
        testsupport::runFramesUntil([] { return !FileInstaller::getInstance()->isBusy(); }, 300);
        server->stop();
        MHowtoInfoDao::getInstance()->resetEntities(nullptr, false, false);
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        engine::FileUtils::getInstance()->setWritablePath(oldWritable);
        PlatformUtils::resetForTests();
        // Released only after the writable path points back to its old place, so the path does not
        // name a folder that is gone.
        _folder.reset();
        PartsFixture::TearDown();
    }
    // A picture already in the download cache, or only on the server.
    void cached(const std::string& name) {
        // This is the path at which a finished download ends up too, so the popup finds the
        // picture without asking the server.
        copyPicture(tmp / "cache" / "pelmora" / "cache" / "volatile" / name);
    }
    void served(const std::string& name) { copyPicture(tmp / "served" / "volatile" / name); }
    // Each name gets the same 8x4 picture. Tests can therefore tell pages apart by name, text or
    // index, not by what is drawn.
    void copyPicture(const fsys::path& to) {
        // Copying does not create folders, and a name may contain subfolders of its own.
        fsys::create_directories(to.parent_path());
        fsys::copy_file(fixtures + "images/ui/test_8x4.png", to, fsys::copy_options::overwrite_existing);
    }
    // The screens' calling order; OK closes.
    HowToPlayPopup* show(const Pages& pages) {
        // Pictures must be placed with cached() or served() before this call. With all of them
        // cached the popup is open on return; with one still on the server it comes back unloaded
        // and hidden.
        HowToPlayPopup* popup = HowToPlayPopup::createPopup();
        if (!popup) return nullptr;
        // The pages go in before the index, because setDispData limits the index to the pages it
        // has.
        popup->setHowToList(pages);
        popup->setDispData(0);
        popup->setCallBackOnOk([this, popup] {
            log.push_back("ok");
            popup->close();
        });
        // shown() looks for this name among the scene's direct children.
        popup->setName("HowToPlayPopup");
        scene->addChild(popup, 2147483646);
        popup->openPopup(0);
        seconds(0.3f);
        return popup;
    }
    // A missing node counts as not visible. An EXPECT_FALSE on this therefore also passes for a
    // misspelt name.
    bool visible(HowToPlayPopup* popup, const char* member) {
        engine::Node* node = find(popup, member);
        return node && node->isVisible();
    }
    // Gives false as well when the node is missing or is not a ControlButton.
    bool enabled(HowToPlayPopup* popup, const char* member) {
        auto* button = dynamic_cast<engine::ControlButton*>(find(popup, member));
        return button && button->isEnabled();
    }
    // Turns false once the popup has left the scene, which takes some frames after close().
    bool shown() const { return scene->getChildByName("HowToPlayPopup") != nullptr; }

    std::string fixtures;
    std::unique_ptr<testsupport::TempDir> _folder;
    fsys::path tmp;
    std::string oldWritable;
    std::unique_ptr<fixture::FixtureServer> server;
    std::vector<std::string> log;
};

// The rows go in out of sequence and mixed with other groups, so the result for group 3 has to be
// both filtered and sorted: (3,2), (2,1), (3,1), (4,1) gives 3_1, then 3_2.
TEST_F(HowToPlayPopupTest, PagesOfAGroupInSequenceOrder) {
    for (auto [group, seq] : {std::pair{3, 2}, {2, 1}, {3, 1}, {4, 1}}) {
        MHowtoInfo row;
        row.infoGroupId = group;
        row.seq = seq;
        row.imageId = "howto/" + std::to_string(group) + "_" + std::to_string(seq) + ".png";
        MHowtoInfoDao::updateEntity(row);
    }
    const Pages pages = HowToPlayPopup::getHowToInformationList(3);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].imageId, "howto/3_1.png");
    EXPECT_EQ(pages[1].imageId, "howto/3_2.png");
    EXPECT_TRUE(HowToPlayPopup::getRepetitionTicketHowToInformationList().empty()); // group 0
    // The entry's value is the group number. It selects group 4, which has the single row counted
    // below.
    MAppConfig entry;
    entry.name = "repetition_ticket_information_id";
    entry.val = "4";
    MAppConfigDao::updateEntity(entry);
    EXPECT_EQ(HowToPlayPopup::getRepetitionTicketHowToInformationList().size(), 1u);
}

TEST_F(HowToPlayPopupTest, SinglePageOffersOnlyTheCentredOk) {
    cached("a.png");
    // This first popup never joins the scene; it only shows that the size is 12 before any page is
    // set.
    HowToPlayPopup* popup = HowToPlayPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getFontSize(), 12.f);
    popup->removeFromParent();
    popup = show({page(1, "a.png", "Match three.")});
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isOpen());
    // A page with font step 0 gets size 13, while step 1 gives 11, as the leafing test shows.
    EXPECT_EQ(popup->getFontSize(), 13.f);
    EXPECT_TRUE(visible(popup, "node_ok_center_btn"));
    for (const char* hidden :
         {"node_btn", "node_btn_center", "node_next_btn", "node_ok_btn", "node_banner_action_btn"})
        EXPECT_FALSE(visible(popup, hidden)) << hidden;
    // The dump shows what the label really holds after layout, including font and size, which the
    // popup's own getters do not prove.
    const std::string dump = engine::dumpSceneText(scene);
    EXPECT_NE(dump.find("PartialColorChangeLabel tag=100"), std::string::npos) << dump;
    EXPECT_NE(dump.find("text=\"Match three.\" font=fonts/ModeMinAStd-B.ttf fontSize=13"), std::string::npos)
        << dump;
    // A real tap, so the centred button also has to lie at that spot and accept touches.
    engine::input::tap(kCentreX, kRowY);
    EXPECT_EQ(log, std::vector<std::string>{"ok"});
    seconds(0.3f);
    EXPECT_FALSE(shown());
}

TEST_F(HowToPlayPopupTest, LeafingThroughThePages) {
    for (const char* name : {"a.png", "b.png", "c.png"})
        cached(name);
    HowToPlayPopup* popup =
        show({page(1, "a.png", "one"), page(2, "b.png", "two", 1), page(3, "c.png", "three")});
    ASSERT_NE(popup, nullptr);
    // Made after the popup has opened, so the list below holds just the cues of the three taps.
    SoundCues cues;
    EXPECT_TRUE(visible(popup, "node_btn_center"));
    EXPECT_FALSE(visible(popup, "node_btn"));
    // The first page has no way back, so its only button, next, stands in the centre.
    engine::input::tap(kCentreX, kRowY); // next
    EXPECT_EQ(popup->getPageIndex(), 1);
    EXPECT_EQ(popup->getFontSize(), 11.f);
    EXPECT_TRUE(visible(popup, "node_btn"));
    EXPECT_TRUE(visible(popup, "node_next_btn"));
    EXPECT_FALSE(visible(popup, "node_ok_btn"));
    // A middle page has back on the left and next on the right. On the last page OK takes the
    // place of next at the same spot.
    engine::input::tap(kRightX, kRowY); // next
    EXPECT_EQ(testsupport::TestAccess::ruleTextOf(*popup), "three");
    EXPECT_TRUE(visible(popup, "node_ok_btn"));
    EXPECT_FALSE(visible(popup, "node_next_btn"));
    engine::input::tap(kBackX, kRowY); // back
    EXPECT_EQ(popup->getPageIndex(), 1);
    // Two taps on next and one on back. Reading the list also empties it, which is why the check
    // after OK sees one cue only.
    EXPECT_EQ(cues.started(), (std::vector<std::string>{"11001", "11001", "11002"}));
    // An index outside the list is pulled to the nearest page: with three pages, -3 gives 0 and 99
    // gives 2.
    popup->setDispData(-3);
    EXPECT_EQ(popup->getPageIndex(), 0);
    popup->setDispData(99);
    EXPECT_EQ(popup->getPageIndex(), 2);
    engine::input::tap(kRightX, kRowY); // OK
    EXPECT_EQ(log, std::vector<std::string>{"ok"});
    EXPECT_EQ(cues.started(), std::vector<std::string>{"11001"});
}

// The frame is sized for the whole list rather than for the current page, so its height stays the
// same while leafing.
TEST_F(HowToPlayPopupTest, FrameFitsAndTheActionButtonShowsWhereAPageHasOne) {
    cached("a.png");
    cached("b.png");
    const Pages plain = {page(1, "a.png", "same text"), page(2, "b.png", "same text")};
    // Copied from the plain list, so the action on the second page is the only difference that can
    // explain another height.
    Pages withAction = plain;
    withAction[1].actionUrl = "SCENE_SHOP_TOP";
    withAction[1].actionLabel = "To the shop";
    HowToPlayPopup* a = show(plain);
    HowToPlayPopup* b = show(withAction);
    ASSERT_TRUE(a && b);
    // The second popup is already 50 taller on page 0, although only page 1 has an action.
    EXPECT_EQ(a->getFrame()->getPreferredSize().height + 50, b->getFrame()->getPreferredSize().height);
    // Without actions both control points go to 0, then close in on the text's spare height.
    EXPECT_EQ(find(a, "node_control_point_upper")->getPositionY(),
              -find(a, "node_control_point_lower")->getPositionY());
    EXPECT_EQ(find(b, "node_control_point_upper")->getPositionY() -
                  find(a, "node_control_point_upper")->getPositionY(),
              200.f);
    EXPECT_FALSE(visible(a, "node_banner_action_btn"));
    EXPECT_FALSE(visible(b, "node_banner_action_btn")); // page 0 has none
    b->setDispData(1);
    EXPECT_TRUE(visible(b, "node_banner_action_btn"));
    EXPECT_EQ(dynamic_cast<engine::Label*>(find(b, "txt_banner_action"))->getString(), "To the shop");

    std::vector<std::string> actions;
    b->setCallBackOnBannerAction(
        [&](BannerAction& action) { actions.push_back(std::to_string(action.type)); });
    // Both popups lie over the same spot; with this one gone the tap can reach only the other.
    a->removeFromParent();
    engine::input::tap(kCentreX, kActionY);
    // The shop top is a scene change.
    EXPECT_EQ(actions, std::vector<std::string>{std::to_string(BannerAction::SceneChange)});
    // One press disables the button, so a second tap can't start the action again.
    EXPECT_FALSE(enabled(b, "btn_banner_action"));
}

// With no handler of the caller's the action button runs the page's action itself.
TEST_F(HowToPlayPopupTest, TheActionButtonWithoutAHandlerRunsThePagesAction) {
    cached("a.png");
    // Takes the place of the real scene manager, so the press leaves a scene type to check instead
    // of building a shop screen.
    SceneRequests manager;
    ApplicationManager::getInstance()->setSceneManager(&manager);
    Pages pages = {page(1, "a.png", "text", 0, "SCENE_SHOP_TOP", "To the shop")};
    HowToPlayPopup* popup = show(pages);
    ASSERT_NE(popup, nullptr);
    engine::input::tap(kCentreX, kActionY);
    // One entry that is not -1 means the action came through a change or push, and ran once.
    EXPECT_EQ(manager.types, std::vector<int>{SCENE_SHOP_TOP});
    EXPECT_FALSE(enabled(popup, "btn_banner_action"));
    ApplicationManager::getInstance()->setSceneManager(nullptr);
}

TEST_F(HowToPlayPopupTest, OpensOnlyOnceThePicturesHaveArrived) {
    // On the server only, so the popup can't count as loaded when show() returns.
    served("later.png");
    cached("a.png");
    HowToPlayPopup* popup = show({page(1, "a.png", "one"), page(2, "later.png", "two")});
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isLoaded());
    EXPECT_FALSE(popup->isOpen());
    EXPECT_FALSE(popup->isVisible());
    // Downloads advance as frames run. The limit keeps a failed download from hanging the test,
    // and the assertion after it tells the two outcomes apart.
    testsupport::runFramesUntil([&] { return popup->isLoaded(); }, 3000);
    ASSERT_TRUE(popup->isLoaded());
    EXPECT_TRUE(fsys::exists(tmp / "cache" / "pelmora" / "cache" / "volatile" / "later.png"));
    // Opening begins only after loading has finished, so it needs frames of its own.
    seconds(0.5f);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_TRUE(enabled(popup, "btn_next_center"));
}

// From the volatile folder "../../outside.png" would lead to tmp/cache/pelmora/outside.png, above
// the picture cache. Such a page must neither cause a request nor keep the popup from opening.
TEST_F(HowToPlayPopupTest, PictureNamesThatLeaveTheCacheAreNotFetched) {
    cached("a.png");
    HowToPlayPopup* popup = show({page(1, "a.png", "one"), page(2, "../../outside.png", "two")});
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(HowToPlayPopupTest, WithoutItsMembersThePagesStillTurnAndOkCloses) {
    useLayoutsWithoutMembers();
    cached("a.png");
    cached("b.png");
    std::vector<std::string> lines;
    HowToPlayPopup* popup = nullptr;
    {
        // Lives only for this block, so just the lines written while the popup is built and opened
        // are counted.
        const LogLines logged("Classes/pelmora/parts/common/HowToPlayPopup");
        popup = show({page(1, "a.png", "one", 0, "SCENE_SHOP_TOP", "Shop"), page(2, "b.png", "two")});
        lines = logged.lines();
    }
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(lines.size(), 2u); // the picture and the centred OK are of the wrong kind
    for (const std::string& line : lines)
        EXPECT_TRUE(std::regex_search(line, std::regex("Classes/pelmora/parts/common/"
                                                       "HowToPlayPopup function:onAssignCCBMemberVariable "
                                                       "line:[0-9]+$")))
            << line;
    EXPECT_NE(lines[0], lines[1]); // each member names its own line
    EXPECT_TRUE(popup->isOpen());
    // Pressed through the handler, as this layout offers no button to tap. The page index must
    // move even though there is no member to show it.
    press(popup, "onClickedNextButton");
    EXPECT_EQ(popup->getPageIndex(), 1);
    press(popup, "onClickedBackButton");
    EXPECT_EQ(popup->getPageIndex(), 0);
    std::vector<int> actions;
    popup->setCallBackOnBannerAction([&](BannerAction& action) { actions.push_back(action.type); });
    press(popup, "onClickedBannerActionButton");
    // The handler set above receives the action, so no scene change is tried here.
    EXPECT_EQ(actions.size(), 1u);
    press(popup, "onClickedOkCenterButton");
    EXPECT_EQ(log, std::vector<std::string>{"ok"});
    seconds(0.3f);
    EXPECT_FALSE(shown());
}

// Turning a page sets up the buttons again, and that must not enable them while the list is still
// loading.
TEST_F(HowToPlayPopupTest, NextWhileThePicturesArePendingKeepsTheButtonsDisabled) {
    cached("a.png");
    cached("b.png");
    HowToPlayPopup* popup = show({page(1, "a.png", "one"), page(2, "b.png", "two")});
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(enabled(popup, "btn_next_center"));
    // A new list whose second picture is only on the server.
    served("later.png");
    // A new list on an open popup starts loading again; one picture that is not cached is enough
    // to make it unloaded.
    popup->setHowToList({page(1, "a.png", "one"), page(2, "later.png", "two"), page(3, "b.png", "three")});
    popup->setDispData(0);
    ASSERT_FALSE(popup->isLoaded());
    // This tap still counts: the index is 1 once loading has finished.
    engine::input::tap(kCentreX, kRowY); // next
    for (const char* b :
         {"btn_next", "btn_next_center", "btn_back", "btn_ok", "btn_ok_center", "btn_banner_action"})
        EXPECT_FALSE(enabled(popup, b)) << b;
    testsupport::runFramesUntil([&] { return popup->isLoaded(); }, 3000);
    ASSERT_TRUE(popup->isLoaded());
    seconds(0.2f);
    EXPECT_EQ(popup->getPageIndex(), 1);
    // Page 1 of three is a middle page, so both directions become usable once the pictures are
    // there.
    EXPECT_TRUE(enabled(popup, "btn_next"));
    EXPECT_TRUE(enabled(popup, "btn_back"));
}

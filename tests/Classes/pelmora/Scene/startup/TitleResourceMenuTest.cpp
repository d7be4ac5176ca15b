// The title's resource button: the server line and resource menu, the deletion of
// downloaded archives with its counting popup, and the line the asset address follows.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/startup/CN_GGMenuPopup.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Searches depth first, the node before its children, and returns the first button whose normal
// title matches exactly, or null if there is none. The node itself must not be null. Hidden and
// disabled buttons are found too.
engine::ControlButton* findButton(engine::Node* node, const std::string& title) {
    if (auto* b = dynamic_cast<engine::ControlButton*>(node);
        b && b->getTitleForState(engine::Control::State::NORMAL) == title)
        return b;
    for (engine::Node* child : node->getChildren())
        if (engine::ControlButton* b = findButton(child, title)) return b;
    return nullptr;
}

// Every test here begins with the title already open on the fixture server. The helpers press
// buttons by their titles and look at real files below the writable path, so a deletion is judged
// by what is left on disk.
class TitleResourceMenuTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        startServer("startup");
        openTitle();
    }
    // Presses the resource button by sending it the event directly, so no screen position is
    // needed. The result is null when the button is missing or when the title did not open the
    // menu; one test below expects exactly that.
    CN_GGMenuPopup* openMenu() {
        engine::ControlButton* button = findButton(title(), "Resource");
        if (!button) return nullptr;
        button->sendActionsForControlEvents(32u);
        frames(15);
        return dynamic_cast<CN_GGMenuPopup*>(title()->getChildByName(StartPelmoraLayer::kResourceMenuName));
    }
    static std::string writable() { return engine::FileUtils::getInstance()->getWritablePath(); }
    // Creates a one-byte file. The folders are made first because an output stream does not create
    // them, and the temporary stream is closed at the end of the statement, so the file is
    // complete when the next line runs.
    static void touch(const std::string& relative) {
        fs::create_directories(fs::path(writable() + relative).parent_path());
        std::ofstream(writable() + relative) << "x";
    }
    static bool exists(const std::string& relative) { return fs::exists(writable() + relative); }
    // Gives the second text of the current popup, or "" when there is no popup or it has fewer
    // than two texts. That lets it be polled at any moment.
    std::string message() const {
        PelmoraPopupBase* popup = title()->getCurrentPopup();
        if (!popup) return "";
        const std::vector<std::string> texts = popup->getTexts();
        return texts.size() > 1 ? texts[1] : "";
    }
};

TEST_F(TitleResourceMenuTest, CacheDeletionCountsEachFileThenShowsTheResult) {
    // Three names start with "pri_" and one does not. The total of 3 in the counter below shows
    // that the fourth is neither deleted nor counted.
    for (const char* name : {"pri_a.cpk", "pri_b.cpk", "pri_c.cpk", "maincn_keep.cpk"})
        touch(std::string("pelmora/main/") + name);
    CN_GGMenuPopup* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(StartPelmoraLayer::s_IsAlreadyTouched);
    findButton(menu, "Delete cache")->sendActionsForControlEvents(32u);
    // Opening the menu had set the flag; the button has to clear it within the same call, as no
    // frame has run yet.
    EXPECT_FALSE(StartPelmoraLayer::s_IsAlreadyTouched);
    // The counting popup at once, then one step per deletion, then the result.
    std::vector<std::string> shown = {message()};
    // The condition doubles as a recorder: each poll adds the message if it differs from the last
    // one noted. It stops at the first popup with a button, so the result's text stays out of the
    // list. A gap without a popup would be noted as "" and fail the comparison.
    ASSERT_TRUE(pumpUntil(
        [&] {
            PelmoraPopupBase* popup = title()->getCurrentPopup();
            if (popup && !popup->getButtonLabels().empty()) return true;
            if (message() != shown.back()) shown.push_back(message());
            return false;
        },
        5s));
    // The counter starts at 0/3 and never shows 3/3, because the result takes its place after the
    // last deletion.
    EXPECT_EQ(shown, (std::vector<std::string>{"Deleting...0/3", "Deleting...1/3", "Deleting...2/3"}));
    PelmoraPopupBase* result = title()->getCurrentPopup();
    EXPECT_EQ(result->getButtonLabels(), std::vector<std::string>{"OK"});
    EXPECT_EQ(result->getTexts().at(1), "The pictures were deleted.");
    EXPECT_FALSE(exists("pelmora/main/pri_a.cpk") || exists("pelmora/main/pri_b.cpk") ||
                 exists("pelmora/main/pri_c.cpk"));
    EXPECT_TRUE(exists("pelmora/main/maincn_keep.cpk"));
    // The menu stays open under the result; its button marks the title busy again.
    EXPECT_NE(title()->getChildByName(StartPelmoraLayer::kResourceMenuName), nullptr);
    // The button is pressed only after the popup has reached its open state.
    ASSERT_TRUE(pumpUntil([&] { return result->getState() == PelmoraPopupBase::kOpen; }, 2s));
    result->pressButton(0);
    frames(2);
    EXPECT_TRUE(StartPelmoraLayer::s_IsAlreadyTouched);
}

TEST_F(TitleResourceMenuTest, RepairEmptiesTheCachesAtOnceAndWithoutArchivesShowsTheResultAtOnce) {
    struct Case {
        bool withArchives;
    } cases[] = {{true}, {false}};
    // Both rounds fill the caches, but only the first adds archives. That separates what is
    // emptied at once from what is deleted step by step.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withArchives);
        if (c.withArchives) {
            touch("pelmora/main/maincn_1.cpk");
            touch("pelmora/main/maincn_2.cpk");
        }
        touch("pelmora/cache/volatile/images/a.png");
        touch("pelmora/cache/volatile/movies/m.zpks");
        touch("pelmora/story/v.acb");
        CN_GGMenuPopup* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        findButton(menu, "Repair")->sendActionsForControlEvents(32u);
        // No frame has run since the press, so the caches have to be emptied inside the button's
        // handler.
        EXPECT_FALSE(exists("pelmora/cache/volatile/images/a.png"));
        EXPECT_FALSE(exists("pelmora/cache/volatile/movies/m.zpks"));
        EXPECT_FALSE(exists("pelmora/story/v.acb"));
        PelmoraPopupBase* popup = title()->getCurrentPopup();
        ASSERT_NE(popup, nullptr);
        if (c.withArchives) {
            EXPECT_TRUE(exists("pelmora/main/maincn_1.cpk")); // deleted one by one later
            EXPECT_EQ(message(), "Repairing...0/2");
            EXPECT_TRUE(popup->getButtonLabels().empty());
            title()->keyBackClicked(nullptr); // the counting popup cannot be closed
            EXPECT_TRUE(popup->isOpen());
            ASSERT_TRUE(
                pumpUntil([&] { return !title()->getCurrentPopup()->getButtonLabels().empty(); }, 5s));
        }
        EXPECT_EQ(title()->getCurrentPopup()->getButtonLabels(), std::vector<std::string>{"OK"});
        EXPECT_EQ(title()->getCurrentPopup()->getTexts().at(1), "The game data was repaired.");
        // The popup is fetched again because the pointer taken above was the counting popup in the
        // round with archives.
        PelmoraPopupBase* result = title()->getCurrentPopup();
        ASSERT_TRUE(pumpUntil([&] { return result->getState() == PelmoraPopupBase::kOpen; }, 2s));
        result->pressButton(0);
        frames(2);
        EXPECT_TRUE(StartPelmoraLayer::s_IsAlreadyTouched);
        // The menu is closed before the next round, so openMenu() cannot find the old one by its
        // name.
        menu->execBackKey();
        frames(2);
        EXPECT_EQ(title()->getChildByName(StartPelmoraLayer::kResourceMenuName), nullptr);
    }
}

TEST_F(TitleResourceMenuTest, BackAfterChoosingALineMovesTheAssetAddressToIt) {
    testsupport::TestAccess::readNetworkConfigOf(
        *ConfigAllFileData::getInstance(),
        R"({"list":[{"ser":"","cdn":"http://cdn1/"},{"ser":"","cdn":"http://cdn2/"},{"ser":"","cdn":"http://cdn3/"}]})");
    CN_GGMenuPopup* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    findButton(menu, "Line 2")->sendActionsForControlEvents(32u);
    // The choice is stored and the menu stays; the title accepts taps again.
    EXPECT_EQ(ConfigAllFileData::getInstance()->getSelectedServerListIndex(), 2);
    EXPECT_FALSE(StartPelmoraLayer::s_IsAlreadyTouched);
    // The chosen line's button is switched off. It is looked up afresh, so the check also holds if
    // the menu rebuilds its buttons.
    EXPECT_FALSE(findButton(menu, "Line 2")->isEnabled());
    EXPECT_EQ(title()->getChildByName(StartPelmoraLayer::kResourceMenuName), menu);
    findButton(menu, "Light")->sendActionsForControlEvents(32u);
    EXPECT_EQ(CN_GGMenuPopup::getDownloadMode(), CN_GGMenuPopup::LIGHT);
    title()->keyBackClicked(nullptr); // the device back key is the menu's back
    frames(2);
    EXPECT_EQ(title()->getChildByName(StartPelmoraLayer::kResourceMenuName), nullptr);
    EXPECT_EQ(VireDarodAraCommon::getAssetsServerUrl(), "http://cdn2/");
    EXPECT_FALSE(StartPelmoraLayer::s_IsAlreadyTouched);
}

// Opening the menu lets the automatic line switches start again from none.
TEST_F(TitleResourceMenuTest, OpeningTheMenuRestartsTheLineSwitchCount) {
    ConfigAllFileData* lines = ConfigAllFileData::getInstance();
    // Three switches use up the allowance. The ASSERT below confirms it, since otherwise the reset
    // would have nothing to show.
    for (int i = 0; i < 3; ++i)
        lines->addChangeLinesTimes();
    ASSERT_FALSE(lines->canChangeLine());
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(lines->getChangeLineTimes(), 0);
    EXPECT_TRUE(lines->canChangeLine());
}

TEST_F(TitleResourceMenuTest, TheButtonIsIgnoredWhileALoginIsUnderWay) {
    engine::input::tap(160, 284); // the SDK login starts and waits for its answer
    frames(1);
    ASSERT_TRUE(StartPelmoraLayer::s_IsAlreadyTouched);
    // Null here means that the title ignored the press. The flag checked next has to stay set,
    // because it belongs to the login still under way and the ignored press must not release it.
    EXPECT_EQ(openMenu(), nullptr);
    EXPECT_TRUE(StartPelmoraLayer::s_IsAlreadyTouched);
}

} // namespace

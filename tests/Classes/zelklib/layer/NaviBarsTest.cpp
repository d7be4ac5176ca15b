/*
 * Tests the status bar and the main menu, both built from JSON fixtures. The fixture points the
 * file search path at the test data, and a recording command manager is installed in the shared
 * ApplicationManager, so a menu callback can be followed from the item's tag to the command sent.
 */
#include "Classes/zelklib/layer/NaviBars.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/ICommandManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/Menu.h"
#include "tests/support/EngineFixture.h"

namespace {
struct Commands : ICommandManager {
    std::vector<std::pair<int, void*>> seen;
    int executeCommand(int command, void* argument) override {
        seen.emplace_back(command, argument);
        return 0;
    }
};
} // namespace

class NaviBarsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Without the variable the fixtures are looked up from the working directory, so the tests
        // must then run in the source root.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(src ? src : ".") + "/tests/fixtures/Classes/zelklib/widget/"});
    }
    void TearDown() override {
        // The application manager is shared between tests, while the Commands object is a local of
        // one test, so its pointer must not stay behind.
        ApplicationManager::getInstance()->setCommandManager(nullptr);
        EngineFixture::TearDown();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
    }
};

TEST_F(NaviBarsTest, StatusBarSizeAndInstantShow) {
    StatusBar* bar = StatusBar::createWithNaviData("navi_status.json");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getBarSize().width, 320);
    EXPECT_FLOAT_EQ(bar->getBarSize().height, 146);
    EXPECT_FLOAT_EQ(bar->getPosition().y, 568 - 146);
    EXPECT_EQ(bar->getChildrenCount(), 1u); // the missing image is skipped
    scene->addChild(bar);
    bar->showStatus(0, 0);
    EXPECT_TRUE(bar->isShown());
    bar->hideStatus(0.1f, 0.1f);
    EXPECT_FALSE(bar->isShown());
    // isShown() turns false at once, but the bar stays visible until the hiding ends; afterwards
    // it is back at its shown height, 568 - 146 = 422.
    frames(10);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FLOAT_EQ(bar->getPosition().y, 568 - 146);
    EXPECT_NE(StatusBar::createWithNaviData(""), nullptr); // empty but valid
}

TEST_F(NaviBarsTest, MenuButtonsSendTheirCommands) {
    Commands commands;
    ApplicationManager::getInstance()->setCommandManager(&commands);
    GlobalMainMenu* menu = GlobalMainMenu::createWithNaviData("navi_menu.json");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->getMenu(), nullptr);
    EXPECT_FALSE(menu->isVisible());
    engine::Node* third = menu->getMenu()->getChildByTag(3);
    ASSERT_NE(third, nullptr);
    menu->menuCallback(third);
    ASSERT_EQ(commands.seen.size(), 1u);
    EXPECT_EQ(commands.seen[0].first, 107);
    EXPECT_EQ(commands.seen[0].second, nullptr);
    // No menu entry answers to tag 9, so the callback must send nothing and the count stays at 1.
    engine::Node stray;
    stray.setTag(9);
    menu->menuCallback(&stray);
    EXPECT_EQ(commands.seen.size(), 1u);

    GlobalMainMenu* empty = GlobalMainMenu::createWithNaviData("navi_empty.json");
    EXPECT_EQ(empty->getChildrenCount(), 0u); // no background either
}

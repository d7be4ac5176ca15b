// The help entries from the help list file and the help configuration: platforms, scene
// names, filtered child lists, the return record of setHelpConfig, bounded lookups, and a
// fresh start after destroyInstance.
#include "Classes/pelmora/Config/ConfigHelp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/FileUtils.h"
#include "tests/support/TempDir.h"

namespace {

const char* kList = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
 <key>1</key><dict><key>sceneType</key><string>SCENE_HELP_LIST</string><key>caption</key><string>Help</string>
  <key>parentHelpCode</key><string></string><key>helpText</key><string></string>
  <key>childHelpCodes</key><array><string>1-2</string><string>1-9</string><string>1-3</string><string>1-4</string><string>1-5</string></array></dict>
 <key>1-2</key><dict><key>sceneType</key><string>SCENE_HELP_PAGE</string><key>caption</key><string>Page</string>
  <key>parentHelpCode</key><string>1</string><key>helpText</key><string>Body</string><key>childHelpCodes</key><array/>
  <key>platform</key><string>ios, Android</string></dict>
 <key>1-3</key><dict><key>sceneType</key><string>SCENE_HELP_WEB</string><key>caption</key><string>Rule</string>
  <key>parentHelpCode</key><string>1</string><key>helpText</key><string>rule.html</string><key>childHelpCodes</key><array/>
  <key>platform</key><string>android</string></dict>
 <key>1-4</key><dict><key>sceneType</key><string>SCENE_HELP_PAEG</string><key>caption</key><string>Typo</string>
  <key>parentHelpCode</key><string>1</string><key>helpText</key><string>guide.html</string><key>childHelpCodes</key><array/></dict>
 <key>1-5</key><dict><key>sceneType</key><string>SCENE_HELP_LIST</string><key>caption</key><string>iOS only</string>
  <key>parentHelpCode</key><string>1</string><key>helpText</key><string></string><key>childHelpCodes</key><array/>
  <key>platform</key><string>ios</string></dict>
</dict></plist>
)";

class ConfigHelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        tmp = std::make_unique<testsupport::TempDir>("pelmora-help");
        write("pelmora/data/helpInfoList.plist", kList);
        write("html/rule_android.html", "<p>rule</p>");
        engine::FileUtils::getInstance()->setSearchPaths({tmp->path() + "/"});
        ConfigHelp::destroyInstance();
    }
    void TearDown() override { ConfigHelp::destroyInstance(); }
    void write(const std::string& rel, const std::string& text) {
        const std::string path = tmp->path() + "/" + rel;
        engine::FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/')));
        std::ofstream(path) << text;
    }
    std::unique_ptr<testsupport::TempDir> tmp;
};

TEST_F(ConfigHelpTest, EntriesOfThisPlatformAndTheirRows) {
    ConfigHelp* help = ConfigHelp::getInstance();
    EXPECT_FALSE(help->enableCode("1-5")); // iOS only
    EXPECT_TRUE(help->enableCode("1-2"));
    EXPECT_EQ(help->getViewSceneType(), SCENE_HELP_LIST);
    // Unknown and other-platform children are gone; the rest keep the file's order.
    EXPECT_EQ(help->getHelpItemList(), (std::vector<std::string>{"1-2", "1-3", "1-4"}));
    struct Row {
        int index;
        const char* code;
        int scene;
        const char* caption;
    } rows[] = {{0, "1-2", SCENE_HELP_PAGE, "Page"},
                {1, "1-3", SCENE_HELP_WEB, "Rule"},
                {2, "1-4", SCENE_HELP_WEB, "Typo"}};
    for (const Row& r : rows) {
        help->setSelectHelpCode("1");
        const std::string code = help->getTransitionHelpCode(r.index);
        EXPECT_EQ(code, r.code);
        EXPECT_EQ(help->getHelpItemCaption(code), r.caption);
        help->setSelectHelpCode(code);
        EXPECT_EQ(help->getViewSceneType(), r.scene) << code;
        EXPECT_EQ(help->getParentHelpCode(), "1");
    }
    help->setSelectHelpCode("1-3");
    EXPECT_EQ(help->getHtmlFileName(), "html/rule_android.html");
    help->setSelectHelpCode("1-4");
    EXPECT_EQ(help->getHtmlFileName(), "html/guide.html");
}

TEST_F(ConfigHelpTest, LookupsPastTheTableReadEmpty) {
    ConfigHelp* help = ConfigHelp::getInstance();
    for (int index : {-1, 3, 1000})
        EXPECT_EQ(help->getTransitionHelpCode(index), "") << index;
    help->setSelectHelpCode("9-9");
    EXPECT_EQ(help->getTransitionHelpCode(0), "");
    EXPECT_TRUE(help->getHelpItemList().empty());
    EXPECT_EQ(help->getSceneCaption(), "");
    EXPECT_EQ(help->getHelpItemCaption("nope"), "");
}

TEST_F(ConfigHelpTest, HelpConfigAndAFreshStart) {
    ConfigHelp* help = ConfigHelp::getInstance();
    help->setHelpConfig("30", SCENE_APP_TOP, false, false);
    EXPECT_FALSE(help->isVisibleStatusBar());
    EXPECT_FALSE(help->isVisibleGlobalMenu());
    help->setSelectHelpCode("1-2"); // walking help moves only the selection
    EXPECT_EQ(help->startHelpCode, "30");
    EXPECT_EQ(help->returnSceneType, SCENE_APP_TOP);
    help->setHelpConfig("1-17", SCENE_MISSION_TOP);
    EXPECT_EQ(help->selectHelpCode, "1-17");
    EXPECT_EQ(help->startHelpCode, "1-17");
    EXPECT_EQ(help->returnSceneType, SCENE_MISSION_TOP);
    EXPECT_TRUE(help->isVisibleStatusBar());
    EXPECT_TRUE(help->isVisibleGlobalMenu());
    help->setGachaReturnParameter(7, {{"a", engine::Value(1)}}, {});
    help->setGachaReturnParameter(8, {}, {{"b", engine::Value("x")}});
    ASSERT_NE(help->getGachaReturnParameter(), nullptr);
    EXPECT_EQ(help->getGachaReturnParameter()->id, 8);
    EXPECT_TRUE(help->getGachaReturnParameter()->mapA.empty());

    ConfigHelp::destroyInstance();
    help = ConfigHelp::getInstance();
    EXPECT_EQ(help->selectHelpCode, "1");
    EXPECT_EQ(help->startHelpCode, "1");
    EXPECT_EQ(help->returnSceneType, SCENE_TOP_PAGE);
    EXPECT_TRUE(help->isVisibleStatusBar());
    EXPECT_TRUE(help->isVisibleGlobalMenu());
    EXPECT_EQ(help->getGachaReturnParameter(), nullptr);
    EXPECT_EQ(help->helpInfoMap.size(), 4u);
}

} // namespace

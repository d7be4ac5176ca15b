/*
 * Runs tests of the present box's parts in a live scene, with layouts read from the source tree
 * and stored options kept in a temporary folder. SetUp redirects the writable path before the
 * scene starts, then sets the search path and registers the layout classes, all before a test
 * creates a part. Tests fill the shared ConfigPresent through box(), add nodes with addToScene()
 * and step time with frames(). TearDown empties the scene while the engine still runs, and only
 * then drops the shared loaders.
 */
#pragma once
// The present box's parts read from their layouts in the source tree, on a running scene.
#include <cstdlib>
#include <memory>
#include <string>

#include "Classes/pelmora/Config/ConfigPresent.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace presentpartstest {

class PartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The options the confirmation stores go to a folder of the test's own.
        tmp = std::make_unique<testsupport::TempDir>("pelmora-present");
        // Kept so that TearDown can put it back once the engine and managers are gone.
        oldWritable = engine::FileUtils::getInstance()->getWritablePath();
        engine::FileUtils::getInstance()->setWritablePath(tmp->path() + "/");
        startTestScene();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
    void TearDown() override {
        engine::Director::getInstance()->getRunningScene()->removeAllChildren();
        engine::Director::getInstance()->mainLoop();
        engine::shutdownEngine();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        CCINIParserManager::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(oldWritable);
    }
    // Takes a whole JSON array, brackets included: "[]" makes an empty box.
    static void box(const std::string& elements) {
        ConfigPresent::getInstance()->fromJSON(R"({"status":0,"result":{"presentList":)" + elements + "}}");
    }
    static engine::ValueMap mapOf(const std::string& json) {
        return CCJSONConverter::getInstance()->dictionaryFrom(json.c_str());
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Director::getInstance()->mainLoop();
    }
    engine::Node* addToScene(engine::Node* node) {
        // A null node is passed through for the caller's own assertion to report.
        if (node) engine::Director::getInstance()->getRunningScene()->addChild(node);
        return node;
    }

    std::unique_ptr<testsupport::TempDir> tmp;
    std::string oldWritable;
};

} // namespace presentpartstest

#pragma once
// Layout fixtures of the common parts: the search path, the part loaders and a clean
// loader library and texture cache after each test.
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/base/Log.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"

// The log lines that contain `needle`, from construction until the object goes.
class LogLines {
public:
    explicit LogLines(std::string needle)
        : m_sink(engine::addLogSink(
              [this, needle = std::move(needle)](engine::LogLevel, const std::string& line) {
                  if (line.find(needle) != std::string::npos) m_lines.push_back(line);
              })) {}
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    ~LogLines() { engine::removeLogSink(m_sink); }
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
    int m_sink;
};

class PartsFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        oldSearchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(src ? src : ".") + "/tests/fixtures/Classes/parts/"});
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("PartsBase", PartsBaseLoader::loader());
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::NodeLoaderLibrary::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths(oldSearchPaths);
    }
    void seconds(float s) { frames(static_cast<int>(s * 30.f + 0.5f)); }
    // Loads a layout as a part and puts it on the scene; null when it does not load.
    PartsBase* addPart(const char* layout) {
        auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(layout));
        if (part) scene->addChild(part);
        return part;
    }
    // Layouts at the same paths whose members are missing or of the wrong kind come first.
    static void useLayoutsWithoutMembers() {
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(
            std::string(src ? src : ".") + "/tests/fixtures/Classes/parts/without-members/", true);
    }

private:
    std::vector<std::string> oldSearchPaths;
};

// For parts whose layouts name the game's own classes: the game's loaders are registered
// for the test and dropped after it.
class CustomClassPartsFixture : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
    void TearDown() override {
        PartsFixture::TearDown();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    }
};

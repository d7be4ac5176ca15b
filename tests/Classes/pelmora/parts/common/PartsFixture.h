#pragma once
// Layout fixtures of the common parts: the search path, the part loaders and a clean
// loader library and texture cache after each test.
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "tests/engine/core/EngineFixture.h"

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

private:
    std::vector<std::string> oldSearchPaths;
};

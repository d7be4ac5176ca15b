#pragma once
// Parts fixtures that also need language texts: the texts of
// tests/fixtures/Classes/parts/texts/ come first on the search path.
#include <cstdlib>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

class PopupTextsFixture : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        const std::string fixtures = std::string(src ? src : ".") + "/tests/fixtures/Classes/parts/";
        engine::FileUtils::getInstance()->setSearchPaths({fixtures + "texts/", fixtures});
        CCINIParserManager::destroyInstance();
    }
    void TearDown() override {
        CCINIParserManager::destroyInstance();
        PartsFixture::TearDown();
    }
};

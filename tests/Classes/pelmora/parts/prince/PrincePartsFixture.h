#pragma once
// The prince parts read from their own layouts in the game's resources, with the texts and
// pictures of the parts fixture and the game's layout class table.
#include <cstdlib>
#include <string>

#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/parts/common/IconsFixture.h"
#include "tests/support/NodeSearch.h"

// The level label a level badge shows, found by its layout name.
inline engine::Label* levelLabelOf(engine::Node* badge) {
    return dynamic_cast<engine::Label*>(testsupport::findNamed(badge, "_levelLabel"));
}

class PrincePartsFixture : public iconstest::IconsFixture {
protected:
    void SetUp() override {
        IconsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // Behind the fixture's own root: its texts and pictures stand for the game's.
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", false);
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
    void TearDown() override {
        IconsFixture::TearDown();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    }
};

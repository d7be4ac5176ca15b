/*
 * Prepares an engine scene, the resource path, the layout loaders and a fixed player id, so that a
 * test can load a real part and look at its nodes by name. The shared instances set up for this
 * are torn down after each test, before the engine itself. Helpers write configuration rows and
 * read texts and visibility back.
 */
#pragma once
// The score-mode parts read from their layouts in the source tree, on a running scene, for
// the player "100001".
#include <cstdlib>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MAppConfig.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"

namespace scoremodetest {

constexpr long long kMe = 100001;

class PartsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Without the environment variable the resources are looked up under the current
        // directory, so the tests must then be started from the source root.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId(std::to_string(kMe));
    }
    void TearDown() override {
        PlatformUtils::resetForTests();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        CCINIParserManager::destroyInstance();
        EngineFixture::TearDown();
    }
    // A part of the layout, on the scene.
    template <class T> T* load(const char* layout) {
        // A part of another type comes back as null and is not added to the scene. A good one
        // becomes a child of the scene, and callers don't delete it.
        T* part = dynamic_cast<T*>(PartsBase::loadUI(layout));
        if (part) scene->addChild(part);
        return part;
    }
    // An empty value still writes a row; it doesn't remove the setting.
    static void appConfig(const char* name, const std::string& value) {
        MAppConfig row;
        row.name = name;
        row.val = value;
        MAppConfigDao::updateEntity(row);
    }
    static std::string lang(const char* key) { return CCINIParserManager::getInstance()->getCNLang(key); }
    // The marker text keeps a missing member, or one that isn't a label, apart from a label that
    // is merely empty.
    static std::string text(PartsBaseObj& part, const char* member) {
        auto* label = dynamic_cast<engine::Label*>(part.getObject(member));
        return label ? label->getString() : "<no label>";
    }
    static bool shown(PartsBaseObj& part, const char* member) { return part.getNodeVisible(member); }
};

} // namespace scoremodetest

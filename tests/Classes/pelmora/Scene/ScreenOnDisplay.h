#pragma once
// Makes a scene type the screen on display as far as the scene manager tells, for tests of
// what reads the current screen (music, sort keys, banner arguments): a screen that cannot
// be built leaves the current type as it was, so a plain layer is built for the type.
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "engine/scene/Layer.h"
#include "tests/support/TestAccess.h"

namespace scenetest {

// The type must have a row in the screen table; a screen already registered for it is used.
inline void showScreenType(PelmoraSceneManager& manager, int type) {
    const bool registered = PelmoraSceneFactory::hasScreen(type);
    if (!registered)
        PelmoraSceneFactory::registerScreen(
            type,
            [](PelmoraSceneManager&, const PelmoraSceneFactory::Row&, SceneParameter*) -> engine::Layer* {
                return engine::Layer::create();
            });
    // The layer is autoreleased: nothing keeps it.
    manager.PelmoraSceneManager::createTopLayer(type, nullptr);
    if (!registered) testsupport::TestAccess::unregisterScreen<PelmoraSceneFactory>(type);
}

} // namespace scenetest

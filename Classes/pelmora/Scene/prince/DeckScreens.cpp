#include "Classes/pelmora/Scene/prince/DeckScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/PelmoraSceneType.h"
#include "Classes/pelmora/Scene/prince/SupporterEditLayer.h"

void registerDeckScreens() {
    PelmoraSceneFactory::registerScreen(
        SCENE_SUPPORTER_EDIT, [](PelmoraSceneManager&, const PelmoraSceneFactory::Row&, SceneParameter*) {
            // The screen takes no parameter.
            return static_cast<engine::Layer*>(SupporterEditLayer::createFromCcb());
        });
}

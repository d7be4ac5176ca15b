#include "Classes/pelmora/Scene/serial/SerialScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/serial/SerialInputLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/SerialInputParameter.h"

void registerSerialScreens() {
    PelmoraSceneFactory::registerScreen(
        SCENE_SERIAL_INPUT,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<SerialInputLayer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<SerialInputParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
}

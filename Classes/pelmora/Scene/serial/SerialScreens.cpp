/*
 * Pairs SCENE_SERIAL_INPUT with its layer and with SerialInputParameter, the type that carries the
 * chosen campaign over from the list.
 */
#include "Classes/pelmora/Scene/serial/SerialScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/serial/SerialInputLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/SerialInputParameter.h"

void registerSerialScreens() {
    PelmoraSceneFactory::registerLayoutScreen<SerialInputLayer, SerialInputParameter>(SCENE_SERIAL_INPUT);
}

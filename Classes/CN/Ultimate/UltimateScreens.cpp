/*
 * Registers one screen with the scene factory, tying SCENE_SELECT_SUPPORTER_ULTIMATE to its layout
 * class and the parameter type that goes with it.
 */
#include "Classes/CN/Ultimate/UltimateScreens.h"

#include "Classes/CN/Ultimate/QuestSupporterList_Ultimate2.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerUltimateScreens() {
    PelmoraSceneFactory::registerLayoutScreen<QuestSupporterList_Ultimate2,
                                              QuestSupporterList_UltimateParameter2>(
        SCENE_SELECT_SUPPORTER_ULTIMATE);
}

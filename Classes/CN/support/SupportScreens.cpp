/*
 * Registers the two support editing screens with the scene factory, tying each scene type to the
 * layer class that shows it and the parameter class that layer is given.
 */
#include "Classes/CN/support/SupportScreens.h"

#include "Classes/CN/support/SupportMemberSelectLayer.h"
#include "Classes/CN/support/SupportSelectAtOnceLayer.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/SupportSceneParameters.h"

void registerSupportScreens() {
    PelmoraSceneFactory::registerLayoutScreen<SupportSelectAtOnceLayer, SupportSelectAtOnceLayerParameter>(
        SCENE_SUPPORT_SELECT_ATONCE);
    PelmoraSceneFactory::registerLayoutScreen<SupportMemberSelectLayer, SupportMemberSelectLayerParameter>(
        SCENE_SUPPORT_MEMBER_SELECT);
}

#include "Classes/pelmora/logic/FavoritePrinceStudioLogic.h"

#include "Classes/pelmora/Config/ConfigTutorialState.h"
#include "Classes/pelmora/Scene/PelmoraSceneType.h"

namespace {
FavoritePrinceStudioLogic* s_instance = nullptr;
constexpr int kFavoriteOption = 2;
} // namespace

FavoritePrinceStudioLogic* FavoritePrinceStudioLogic::getInstance() {
    if (!s_instance) s_instance = new FavoritePrinceStudioLogic();
    return s_instance;
}

void FavoritePrinceStudioLogic::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

bool FavoritePrinceStudioLogic::isAvailableFavoritePrinceChangeButton() const {
    return ConfigTutorialState::getInstance()->isSectionTutorialFinished(SCENE_PRINCE_TOP, kFavoriteOption);
}

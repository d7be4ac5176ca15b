#pragma once
// The player's favourite-prince screen (215) when the selection screen or the photo studio
// comes back to it.
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class FavoritePrinceTopLayerParameter : public SceneParameter {
public:
    FavoritePrinceTopLayerParameter() = default;
    FavoritePrinceTopLayerParameter(bool isFavoriteChanged, bool isReturnFromStudio)
        : isFavoriteChanged(isFavoriteChanged), isReturnFromStudio(isReturnFromStudio) {}

    bool isFavoriteChanged = false;  // a changed set was saved: the decision effect first, no serif
    bool isReturnFromStudio = false; // the studio's return cover runs at the start of the preload
};

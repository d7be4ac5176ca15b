#pragma once
// The celebration pass screen's argument; the screen opens the same way with or without it.
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class CelebrationMissionLayerParameter : public SceneParameter {};

#pragma once
// The web movie screen's scene parameter: the video id to play.
#include <string>

#include "Classes/zelklib/scene/SceneBuildInfo.h"

class WebMovieLayerParameter : public SceneParameter {
public:
    std::string url;
};

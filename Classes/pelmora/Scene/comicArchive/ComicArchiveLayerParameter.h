#pragma once
// The comic archive's scene parameter (the screen it was opened from) and the page
// viewer's (the tapped comic's place in the archive's list and the list itself).
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/zelklib/scene/SceneBuildInfo.h"

class ComicArchiveLayerParameter : public SceneParameter {
public:
    std::string returnSceneName;
};

class ComicMoredetailLayerParameter : public SceneParameter {
public:
    std::int64_t index = 0;
    std::vector<int> comicIdList;
    std::string returnSceneName;
};

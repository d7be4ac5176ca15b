#pragma once
// What the resource download scene is opened with: the download's mode and where it goes after.
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class ResourceDownloadLayerParameter : public SceneParameter {
public:
    int downloadMode = 0;  // ResourceDownloader::DownloadMode
    int nextSceneType = 0; // 0: the title
};

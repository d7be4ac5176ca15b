#pragma once
// Story stills fetched from the asset server into "pelmora/still/" of the cache folder.
#include <functional>
#include <list>
#include <string>

#include "Classes/pelmora/download/PelmoraDownloader.h"

class ScenarioStillLoader : public PelmoraDownloader {
public:
    ScenarioStillLoader();

    static std::string getStillImageUrl(int stillId);
    static std::string getStillImagePath(int stillId);

    void load(int stillId, std::function<void()> onLoaded);
    void load(const std::list<int>& stillIds, std::function<void()> onLoaded);
};

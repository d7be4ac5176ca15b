#pragma once
// Fetches the current event's pictures (backgrounds, logos, the princes' scene pictures and
// the event image) into the volatile cache as one download group, and calls back once they
// are all there. Deleting it cancels the group; it then never calls back.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/download/PelmoraDownloader.h"

class EventImageLoader : public PelmoraDownloader {
public:
    // The caller owns it (a reference, released when done with).
    EventImageLoader() = default;

    // The relative paths of the current event's pictures, in order, each once; a name that
    // would leave its folder is refused (logged).
    static std::vector<std::string> collectPaths();
    // Runs onDone on the main thread when every picture is there; before returning when none
    // has to be fetched.
    void load(std::function<void()> onDone);
};

#pragma once
// The voice banks of stories: "story_<id>.acb"/".awb" fetched into "pelmora/story/" when
// missing, then loaded; released together.
#include <cstdint>
#include <functional>
#include <list>
#include <string>

#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/pelmora/resource/ResourceBinder.h"

namespace testsupport {
struct TestAccess;
}

class ScenarioVoiceLoader : public PelmoraDownloader {
public:
    ScenarioVoiceLoader();
    ~ScenarioVoiceLoader() override;

    void registerStoryId(std::int64_t storyId);
    void startDownload(std::function<void()> callback);
    void onFinishedDownload();
    void releaseResource();

private:
    friend struct testsupport::TestAccess;

    std::list<std::int64_t> _storyIds;
    std::function<void()> _onFinished;
    ResourceBinder _binder;
};

#pragma once
// The packaged title configuration ("pelmora/data/titleConfig.json"): dated title-screen
// presentations and online-games association notice presentations.
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

namespace testsupport {
struct TestAccess;
}

struct TitleRandomData {
    std::string img;
    std::string voice;
};

struct TitleConfigInfo {
    std::string startTime;
    std::string endTime;
    std::string ccbName;
    std::vector<std::string> tapVoice;
    std::vector<TitleRandomData> titleRandomData;
    float tapWaitTime = 0.f;
    bool titleOpening = false;
    std::string tapNextTimeline;
    bool movieSkip = false;
};

class ConfigTitle : public ConfigBase {
public:
    static constexpr const char* kFile = "pelmora/data/titleConfig.json";

    static ConfigTitle* getInstance();
    static void destroyInstance();

    ~ConfigTitle() override;
    void setup(const engine::ValueMap& file) override;

    // The first entry in file order whose start <= now <= end; an empty entry otherwise.
    TitleConfigInfo getActiveConfig(const std::vector<TitleConfigInfo>& list) const;
    TitleConfigInfo getActiveTitleConfig() const { return getActiveConfig(titleConfigList); }
    TitleConfigInfo getActiveRireMessageConfig() const { return getActiveConfig(rireMessageConfigList); }
    // The active notice's layout when it names one that exists; otherwise empty.
    std::string getRIREMessagePath() const;
    bool isRIREMessageMovieSkip() const { return getActiveRireMessageConfig().movieSkip; }

private:
    friend struct testsupport::TestAccess;
    ConfigTitle() = default;

    std::vector<TitleConfigInfo> titleConfigList;
    std::vector<TitleConfigInfo> rireMessageConfigList;
};

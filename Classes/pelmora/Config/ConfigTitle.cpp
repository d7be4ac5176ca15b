/*
 * Loads the dated title and notice entries and picks the one whose period holds the current time.
 * getInstance creates the object and loads the file on first use, and setup turns the "result" map
 * into two lists in file order. Queries go through getActiveConfig, which asks the synced clock
 * anew each time, so two calls in a row can give different entries.
 */
#include "Classes/pelmora/Config/ConfigTitle.h"

#include "Classes/pelmora/base/PelmoraTimeUtils.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "engine/platform/FileUtils.h"

namespace {
ConfigTitle* s_instance = nullptr;

// Reads the fields both lists share; the others keep their defaults, so a notice entry has a
// tapWaitTime of 0 and titleOpening false.
TitleConfigInfo readCommon(const engine::ValueMap& e) {
    TitleConfigInfo info;
    info.startTime = PartsBaseReader::getDataStr(e, "startTime");
    info.endTime = PartsBaseReader::getDataStr(e, "endTime");
    info.ccbName = PartsBaseReader::getDataStr(e, "ccbName");
    return info;
}
} // namespace

ConfigTitle* ConfigTitle::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigTitle();
        s_instance->loadFrom(kFile);
    }
    return s_instance;
}

void ConfigTitle::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

ConfigTitle::~ConfigTitle() = default;

// Elements that aren't maps are skipped and the rest still load. Order matters: where periods
// overlap, the entry appended first wins in getActiveConfig.
void ConfigTitle::setup(const engine::ValueMap& file) {
    const engine::ValueMap& result = PartsBaseReader::getDataMap(file, "result");
    if (result.empty()) return;
    for (const engine::Value& v : PartsBaseReader::getDataVec(result, "titleConfig")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& e = v.asValueMap();
        TitleConfigInfo info = readCommon(e);
        info.tapWaitTime = PartsBaseReader::getDataFloat(e, "tapWaitTime");
        info.titleOpening = PartsBaseReader::getDataBool(e, "titleOpening");
        info.tapNextTimeline = PartsBaseReader::getDataStr(e, "tapNextTimeline");
        for (const engine::Value& voice : PartsBaseReader::getDataVec(e, "tapVoice"))
            info.tapVoice.push_back(voice.asString());
        for (const engine::Value& r : PartsBaseReader::getDataVec(e, "titleRandomData")) {
            if (r.getType() != engine::Value::Type::MAP) continue;
            info.titleRandomData.push_back({PartsBaseReader::getDataStr(r.asValueMap(), "img"),
                                            PartsBaseReader::getDataStr(r.asValueMap(), "voice")});
        }
        titleConfigList.push_back(std::move(info));
    }
    for (const engine::Value& v : PartsBaseReader::getDataVec(result, "rireMessageConfig")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        TitleConfigInfo info = readCommon(v.asValueMap());
        info.movieSkip = PartsBaseReader::getDataBool(v.asValueMap(), "movieSkip");
        rireMessageConfigList.push_back(std::move(info));
    }
}

// Both bounds are inclusive. With now at 100 and periods 50-90, 80-100 and 100-200, the first has
// ended, the second is returned and the third is never looked at.
TitleConfigInfo ConfigTitle::getActiveConfig(const std::vector<TitleConfigInfo>& list) const {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    for (const TitleConfigInfo& info : list) {
        if (now < PelmoraTimeUtils::zonedTextToLocalTime(info.startTime)) continue;
        if (PelmoraTimeUtils::zonedTextToLocalTime(info.endTime) >= now) return info;
    }
    return {};
}

std::string ConfigTitle::getRIREMessagePath() const {
    const std::string path = getActiveRireMessageConfig().ccbName;
    // The name is empty when no notice is active or the active one names no layout; testing that
    // first keeps the file lookup to real names.
    if (path.empty() || !engine::FileUtils::getInstance()->isFileExist(path)) return {};
    return path;
}

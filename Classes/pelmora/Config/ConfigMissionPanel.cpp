/*
 * Keeps the mission sheets of the panel in one shared object and answers questions about them.
 * setup reads a reply into sheets of fixed size, with readMission filling one mission slot at a
 * time; what does not fit is logged and dropped. The three counters share countFilled, which looks
 * only at slots counted as filled. setNextSheet moves the current sheet forward, and a successful
 * reply sets it back to the first.
 */
#include "Classes/pelmora/Config/ConfigMissionPanel.h"

#include <cctype>

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "engine/base/Log.h"

namespace {
ConfigMissionPanel* s_instance = nullptr;

bool has(const engine::ValueMap& map, const char* key) {
    return map.count(key) != 0;
}
} // namespace

// The reference from new belongs to s_instance and is not autoreleased, so the object lives until
// destroyInstance gives it up.
ConfigMissionPanel* ConfigMissionPanel::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigMissionPanel();
        s_instance->init();
    }
    return s_instance;
}

// Released rather than deleted, so a holder that retained the object keeps it alive. The next
// getInstance makes a new one, apart from that holder's.
void ConfigMissionPanel::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

ConfigMissionPanel::~ConfigMissionPanel() = default;

// "12" gives 12, while "-3" and " 5" give 0. The cast matters because isdigit is not defined for
// negative char values.
int ConfigMissionPanel::setRewardObjectType(const std::string& text) {
    // The leading digits' integer, kept at the 32-bit limit; no digit first (a sign, a blank): 0.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return 0;
    return gamedata::parseTextInt(text.c_str());
}

// Writes only the fields whose keys are present; for a missing key the slot keeps what it held.
void ConfigMissionPanel::readMission(const engine::ValueMap& map, MissionInfo& mission) {
    if (has(map, "condText")) mission.condText = PartsBaseReader::getDataStr(map, "condText");
    if (has(map, "clearStatus")) mission.clearStatus = PartsBaseReader::getDataStr(map, "clearStatus");
    // Only the exact text "1" marks a new clear.
    if (has(map, "isNewClear")) mission.isNewClear = PartsBaseReader::getDataStr(map, "isNewClear") == "1";
    if (has(map, "missionDispImgId"))
        mission.missionDispImgId = PartsBaseReader::getDataStr(map, "missionDispImgId");
    if (has(map, "missionRewardDtoList")) {
        for (const engine::Value& dto : PartsBaseReader::getDataVec(map, "missionRewardDtoList")) {
            if (dto.getType() != engine::Value::Type::MAP) continue;
            const engine::ValueVector& rewards = PartsBaseReader::getDataVec(dto.asValueMap(), "rewardList");
            // An empty reward list leaves the slots and rewardCount as they are.
            if (rewards.empty()) continue;
            int count = 0;
            for (const engine::Value& v : rewards) {
                // Tested before the slot is taken, so the index below stays inside rewardList.
                if (count == kRewardsPerMission) {
                    engine::log(engine::LogLevel::Warn,
                                "ConfigMissionPanel: rewards past %d of a mission dropped",
                                kRewardsPerMission);
                    break;
                }
                // The slot is taken before the type is checked, so an entry that is not a map
                // still uses its place and is counted. If the first of two entries is bad, the
                // second still goes to slot 1.
                RewardInfo& reward = mission.rewardList[static_cast<std::size_t>(count++)];
                if (v.getType() != engine::Value::Type::MAP) continue;
                const engine::ValueMap& r = v.asValueMap();
                if (has(r, "gameObjectType"))
                    reward.gameObjectType =
                        setRewardObjectType(PartsBaseReader::getDataStr(r, "gameObjectType"));
                if (has(r, "objectId")) reward.objectId = PartsBaseReader::getDataLL(r, "objectId");
                if (has(r, "amount")) reward.amount = PartsBaseReader::getDataInt(r, "amount");
            }
            mission.rewardCount = count;
        }
    }
    if (has(map, "missionTitle")) mission.missionTitle = PartsBaseReader::getDataStr(map, "missionTitle");
    if (has(map, "missionDetail")) mission.missionDetail = PartsBaseReader::getDataStr(map, "missionDetail");
    if (has(map, "missionDetailSpeech"))
        mission.missionDetailSpeech = PartsBaseReader::getDataStr(map, "missionDetailSpeech");
    if (has(map, "missionLinkDescription"))
        mission.missionLinkDescription = PartsBaseReader::getDataStr(map, "missionLinkDescription");
    if (has(map, "missionLink")) mission.missionLink = PartsBaseReader::getDataStr(map, "missionLink");
    if (has(map, "param")) mission.param = PartsBaseReader::getDataInt(map, "param");
}

void ConfigMissionPanel::setup(const engine::ValueMap& reply) {
    // A status other than 0 leaves everything kept, the current sheet included.
    if (PartsBaseReader::getDataInt(reply, "status") != 0) return;
    if (has(reply, "result")) {
        int slot = 0;
        for (const engine::Value& v : PartsBaseReader::getDataVec(reply, "result")) {
            if (slot == kSheetCount) {
                engine::log(engine::LogLevel::Warn, "ConfigMissionPanel: sheets past %d dropped",
                            kSheetCount);
                break;
            }
            // The place is used up before the entry is checked, so sheets keep their reply
            // positions: with an empty second entry, the third still goes to sheet 2.
            const std::size_t sheet = static_cast<std::size_t>(slot++);
            if (v.getType() != engine::Value::Type::MAP || v.asValueMap().empty()) continue;
            const engine::ValueMap& map = v.asValueMap();
            if (has(map, "clearStatus")) _clearStatus = PartsBaseReader::getDataStr(map, "clearStatus");
            for (const engine::Value& r : PartsBaseReader::getDataVec(map, "missionGroupClearRewardList")) {
                // Unlike the mission rewards, a bad entry leaves no gap here, since this list
                // grows only by good ones.
                if (r.getType() != engine::Value::Type::MAP) continue;
                const engine::ValueMap& m = r.asValueMap();
                RewardInfo reward;
                reward.gameObjectType = setRewardObjectType(PartsBaseReader::getDataStr(m, "gameObjectType"));
                reward.objectId = PartsBaseReader::getDataLL(m, "objectId");
                reward.amount = PartsBaseReader::getDataInt(m, "amount");
                _completeRewardList.push_back(reward);
            }
            const engine::ValueVector& missions = PartsBaseReader::getDataVec(map, "missionList");
            int k = 0;
            for (const engine::Value& m : missions) {
                if (k == kMissionsPerSheet) {
                    engine::log(engine::LogLevel::Warn,
                                "ConfigMissionPanel: missions past %d of a sheet dropped", kMissionsPerSheet);
                    break;
                }
                // As with sheets, an entry that is not a map keeps its slot and counts in k, so
                // later missions do not move up.
                MissionInfo& mission = _sheets[sheet][static_cast<std::size_t>(k++)];
                if (m.getType() == engine::Value::Type::MAP) readMission(m.asValueMap(), mission);
            }
            // k is at most kMissionsPerSheet here. A sheet without missions keeps its earlier
            // count.
            if (!missions.empty()) _missionCount[sheet] = k;
        }
    }
    // Also reached when a successful reply has no "result".
    _currentSheet = 0;
}

// Bounded by the count and by the sheet size, so a count that was too large could not lead past
// the array.
template <class F> int ConfigMissionPanel::countFilled(F&& predicate) const {
    const int filled = getMissionCount();
    int count = 0;
    for (int i = 0; i < filled && i < kMissionsPerSheet; ++i)
        if (predicate(getMissionList()[i])) ++count;
    return count;
}

int ConfigMissionPanel::getNewClearCount() const {
    return countFilled([](const MissionInfo& m) { return m.isNewClear; });
}

// A mission with status "2" that is still marked new is left to getNewClearCount, so it is not
// counted in both. Missions with a status other than "1" or "2" and no new mark appear in none of
// the three counts.
int ConfigMissionPanel::getClearedCount() const {
    return countFilled([](const MissionInfo& m) { return m.clearStatus == "2" && !m.isNewClear; });
}

int ConfigMissionPanel::getNotClearCount() const {
    return countFilled([](const MissionInfo& m) { return m.clearStatus == "1"; });
}

// Gives the first reward only. The index is checked against the sheet size, not the filled count,
// so an unfilled slot returns whatever it holds; outside the sheet the result is a default
// RewardInfo.
ConfigMissionPanel::RewardInfo ConfigMissionPanel::getMissionRewardInfo(int index) const {
    if (index < 0 || index >= kMissionsPerSheet) return {};
    return getMissionList()[index].rewardList[0];
}

std::string ConfigMissionPanel::getConditionText(int index) const {
    if (index < 0 || index >= kMissionsPerSheet) return {};
    return getMissionList()[index].condText;
}

std::int64_t ConfigMissionPanel::getCompleteRewardId() const {
    return _completeRewardList.empty() ? 0 : _completeRewardList.front().objectId;
}

// Without a reward the type is 1, not 0, so callers tell an empty list by the count of 0, not by
// the type.
int ConfigMissionPanel::getCompleteRewardType() const {
    return _completeRewardList.empty() ? 1 : _completeRewardList.front().gameObjectType;
}

int ConfigMissionPanel::getCompleteRewardCount() const {
    return _completeRewardList.empty() ? 0 : _completeRewardList.front().amount;
}

// Affects the current sheet only. A mission with status "2" then moves from the new count to the
// cleared count.
void ConfigMissionPanel::resetNewClear() {
    Sheet& sheet = _sheets[static_cast<std::size_t>(_currentSheet)];
    for (int i = 0; i < getMissionCount() && i < kMissionsPerSheet; ++i)
        sheet[static_cast<std::size_t>(i)].isNewClear = false;
}

// Stops at the last sheet instead of starting over, and does not look at whether the next sheet
// has missions.
void ConfigMissionPanel::setNextSheet() {
    if (_currentSheet + 1 < kSheetCount) ++_currentSheet;
}

/*
 * Asks for the mission lists, splits the reply into the object's own lists, and reports a watched
 * advertisement through a second request class. setup replaces the header and empties the lists
 * before it fills them, because the helpers it calls only append. Daily and weekly missions end up
 * in one flat list, event and normal missions inside their groups. The advert searches return
 * positions in that flat list, so a position is good only until the list is filled again.
 */
#include "Classes/pelmora/Config/ConfigMission.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/ValueAsMap.h"

namespace {

// Compared with the whole actionUrl, case included; it marks an advert mission and is not opened
// here.
constexpr const char* kRewardAdAction = "REWARD_AD";

} // namespace

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using R = PartsBaseReader;

namespace {
// A failed init gives null, so callers of create must test for it; the object is deleted directly
// because nobody else holds it yet. On success the object is autoreleased, and a caller that needs
// it for longer must retain it.
template <class T> T* made(T* request) {
    if (!request->init()) {
        delete request;
        return nullptr;
    }
    request->autorelease();
    return request;
}

// For a normal mission endDate and tagType stay 0, even if the reply carries them.
ConfigMission::MissionInfo missionOf(const ValueMap& m, MissionListType type) {
    ConfigMission::MissionInfo info;
    info.title = R::getDataStr(m, "title");
    info.detail = R::getDataStr(m, "detail");
    info.missionId = R::getDataLL(m, "missionId");
    info.objectType = R::getDataInt(m, "objectType");
    info.objectId = R::getDataLL(m, "objectId");
    info.amount = R::getDataInt(m, "amount");
    info.needCount = R::getDataInt(m, "needCount");
    info.clearCount = R::getDataLL(m, "clearCount");
    info.dispStartCount = R::getDataLL(m, "dispStartCount");
    info.newFlg = R::getDataInt(m, "newFlg");
    info.actionUrl = R::getDataStr(m, "actionUrl");
    info.actionLabel = R::getDataStr(m, "actionLabel");
    info.actionParam = R::getDataStr(m, "actionParam");
    info.sortNo = R::getDataInt(m, "sortNo");
    info.missionPoint = R::getDataInt(m, "missionPoint");
    info.status = R::getDataInt(m, "status");
    // Normal missions have no end and no tag.
    if (type != MISSION_LIST_NORMAL) {
        info.endDate = DateUtil::timeValueOf(R::getDataStr(m, "endDate"));
        info.tagType = R::getDataInt(m, "tagType");
    }
    return info;
}

} // namespace

ConfigMission* ConfigMission::create() {
    return made(new ConfigMission());
}

// Building the body changes the object: the first call returns an empty map, and later calls carry
// targetType and missionGroupId, 2 and 0 unless the caller set them. An extra call, say for a log
// line, would use up the empty first body.
ValueMap ConfigMission::putBack() {
    ValueMap body;
    body.reserve(10);
    if (_firstRequest) {
        // Dropped when the body is built, not when a reply arrives, so a repeat after a failed
        // first request does carry the fields.
        _firstRequest = false;
        return body;
    }
    body["targetType"] = Value(targetType);
    body["missionGroupId"] = Value(missionGroupId);
    return body;
}

void ConfigMission::setup(const ValueMap& map) {
    const ValueMap& result = R::getDataMap(map, "result");
    _topInfo = TopInfo{};
    _topInfo.cardId = R::getDataLL(result, "cardId");
    _topInfo.voiceId = R::getDataLL(result, "voiceId");
    _topInfo.bgImageId = R::getDataStr(result, "bgImageId");
    _topInfo.totalMissionPoint = R::getDataInt(result, "totalMissionPoint");
    _topInfo.missionPassRewardFlg = R::getDataBool(result, "missionPassRewardFlg");
    // Must come before the helpers below; without it a second reply would be added behind the
    // first.
    clearList();
    setupMissionList(R::getDataVec(result, "dailyWeeklyList"), MISSION_LIST_DAILY_WEEKLY);
    setupGroupMissionList(R::getDataVec(result, "eventList"), MISSION_LIST_EVENT);
    setupGroupMissionList(R::getDataVec(result, "normalList"), MISSION_LIST_NORMAL);
    const ValueVector& pages = R::getDataVec(result, "informationList");
    // The old pages are already gone at this point, so a reply without pages leaves none.
    if (!pages.empty()) setupInformationList(pages);
}

// Appends to the list of the type; a type other than daily-weekly or event lands in the normal
// list.
void ConfigMission::setupMissionList(const ValueVector& list, MissionListType type) {
    std::vector<MissionInfo>& target = type == MISSION_LIST_DAILY_WEEKLY ? _dailyWeeklyMissionList
                                       : type == MISSION_LIST_EVENT      ? _eventMissionList
                                                                         : _normalMissionList;
    for (const Value& entry : list)
        target.push_back(missionOf(valueAsMap(entry), type));
}

void ConfigMission::setupGroupMissionList(const ValueVector& list, MissionListType type) {
    for (const Value& entry : list) {
        const ValueMap& m = valueAsMap(entry);
        MissionGroupInfo group;
        // The group's own end is read for normal groups too, although their missions get none.
        group.endDate = DateUtil::timeValueOf(R::getDataStr(m, "endDate"));
        group.sortNo = R::getDataInt(m, "sortNo");
        group.missionGroupId = R::getDataInt(m, "missionGroupId");
        group.groupName = R::getDataStr(m, "groupName");
        group.imageName = R::getDataStr(m, "imageName");
        group.subText = R::getDataStr(m, "subText");
        const ValueVector& missions = R::getDataVec(m, "missionList");
        group.missionList.reserve(missions.size());
        for (const Value& mission : missions)
            group.missionList.push_back(missionOf(valueAsMap(mission), type));
        // Only event and normal groups have a list here; a group read with the daily-weekly type
        // is not kept.
        if (type == MISSION_LIST_EVENT)
            _eventGroupMissionList.push_back(std::move(group));
        else if (type == MISSION_LIST_NORMAL)
            _normalGroupMissionList.push_back(std::move(group));
    }
}

// Pages stay in reply order; seq is stored but not used for sorting.
void ConfigMission::setupInformationList(const ValueVector& list) {
    for (const Value& entry : list) {
        const ValueMap& m = valueAsMap(entry);
        HowToInformation page;
        page.seq = R::getDataInt(m, "seq");
        page.imageId = R::getDataStr(m, "imageId");
        page.message = R::getDataStr(m, "message");
        page.fontSize = R::getDataInt(m, "fontSize");
        _howToInfoList.push_back(std::move(page));
    }
}

// The header in _topInfo is not touched; setup resets that itself.
void ConfigMission::clearList() {
    _normalMissionList.clear();
    _dailyWeeklyMissionList.clear();
    _eventMissionList.clear();
    _normalGroupMissionList.clear();
    _eventGroupMissionList.clear();
    _howToInfoList.clear();
}

// One pass that keeps the best position so far. With unfinished advert missions needing 3, 1 and 5
// at positions 0, 1 and 2, the smallest is position 1 and the largest position 2; once the mission
// needing 1 is done, the smallest is position 0.
int ConfigMission::rewardAdMissionIndex(bool largest) const {
    int chosen = -1;
    for (std::size_t i = 0; i < _dailyWeeklyMissionList.size(); ++i) {
        const MissionInfo& m = _dailyWeeklyMissionList[i];
        // Reaching the need count finishes a mission, so one with a need count of 0 is never
        // chosen.
        if (m.actionUrl != kRewardAdAction || m.clearCount >= m.needCount) continue;
        if (chosen < 0) {
            chosen = static_cast<int>(i);
            continue;
        }
        const int best = _dailyWeeklyMissionList[static_cast<std::size_t>(chosen)].needCount;
        // Both comparisons are strict, which is what keeps the first of equals; allowing equality
        // would pick the last.
        if (largest ? m.needCount > best : m.needCount < best) chosen = static_cast<int>(i);
    }
    return chosen;
}

int ConfigMission::getNextRewardAdMissionIndex() const {
    return rewardAdMissionIndex(false);
}

int ConfigMission::getMaxRewardAdMissionIndex() const {
    return rewardAdMissionIndex(true);
}

const std::string& ConfigMissionAdvertisementComplete::API_PATH =
    reqpath::ConfigMissionAdvertisementComplete::API_PATH;

ConfigMissionAdvertisementComplete* ConfigMissionAdvertisementComplete::create() {
    return made(new ConfigMissionAdvertisementComplete());
}

ConfigMissionAdvertisementComplete::~ConfigMissionAdvertisementComplete() = default;

bool ConfigMissionAdvertisementComplete::request() {
    return sendTo(API_PATH, false, false);
}

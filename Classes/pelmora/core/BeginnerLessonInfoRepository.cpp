/*
 * Keeps the state of the current lesson in one shared object that is created on first use. It is
 * filled either from the account's stored rows or from a server reply, and both paths rebuild the
 * guide steps from the master guide table. That rebuild reads the lesson id and status, so these
 * must be set before it runs. Screens then draw steps in ascending seq through a cursor,
 * _guidedSeq, which moves as steps are handed out. Many values keep their earlier content when a
 * reply leaves them out.
 */
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"

#include <algorithm>

#include "Classes/pelmora/data/MBeginnerLessonGuideDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TBeginnerLessonDao.h"
#include "Classes/pelmora/data/TBeginnerLessonStatusDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {
// Creation takes no lock, and a pointer kept from getInstance dangles after destroyInstance.
BeginnerLessonInfoRepository* s_instance = nullptr;

// Lesson 10 is the last one: the login stops there whatever its status.
constexpr int kLastLessonId = 10;

// The result points into the map, so it is valid only while that map lives and the entry stays in
// it.
const engine::Value* find(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}
// A value of another type counts as absent, so callers need only one null check before reading it.
const engine::ValueMap* findMap(const engine::ValueMap& map, const char* key) {
    const engine::Value* v = find(map, key);
    return v && v->getType() == engine::Value::Type::MAP ? &v->asValueMap() : nullptr;
}
const engine::ValueVector* findVector(const engine::ValueMap& map, const char* key) {
    const engine::Value* v = find(map, key);
    return v && v->getType() == engine::Value::Type::VECTOR ? &v->asValueVector() : nullptr;
}
// Ids come as numbers or numeric texts; the leading digits count.
std::int64_t idOf(const engine::Value& v) {
    return gamedata::parseDecimal(v.asString().c_str());
}
} // namespace

BeginnerLessonInfoRepository* BeginnerLessonInfoRepository::getInstance() {
    if (!s_instance) s_instance = new BeginnerLessonInfoRepository();
    return s_instance;
}

void BeginnerLessonInfoRepository::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void BeginnerLessonInfoRepository::resetGuideDataByDb() {
    const std::int64_t me = PlatformUtils::getAccountId<long long>();
    std::vector<TBeginnerLessonStatus> rows;
    // The table can hold rows of several accounts, so only those of the current one are collected.
    for (auto [it, end] = TBeginnerLessonStatusDao::selectAll(); it != end; ++it)
        if (it->second.accountId == me) rows.push_back(it->second);
    // Ordering by lesson id makes the loop below settle on the lowest open lesson, whatever order
    // the table yields.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.lessonId < b.lessonId; });
    if (rows.empty()) {
        _lessonId = 0;
        _lessonStatus = 0;
        _guidedSeq = 0;
    }
    for (const TBeginnerLessonStatus& row : rows) {
        // Status 0 marks the lesson to continue with. With lessons 1, 2 and 3 at statuses 1, 0 and
        // 0, lesson 2 is taken along with its guideSeq, so the cursor resumes after the steps
        // already shown.
        if (row.lessonStatus == 0 || row.lessonId == kLastLessonId) {
            _lessonId = row.lessonId;
            _lessonStatus = row.lessonStatus;
            _guidedSeq = row.guideSeq;
            break;
        }
    }
    // An account without a total row counts as status 0.
    _totalLessonStatus = TBeginnerLessonDao::isById(me) ? TBeginnerLessonDao::selectById(me).lessonStatus : 0;
    // Runs last because the steps are chosen by the lesson id just set.
    updateGuideInfo();
}

void BeginnerLessonInfoRepository::setupLessonInfo(const engine::ValueMap& reply) {
    // A reply without a result map changes nothing, not even the flags that are otherwise reset.
    const engine::ValueMap* result = findMap(reply, "result");
    if (!result) return;
    const engine::ValueMap& r = *result;
    if (const engine::Value* v = find(r, "beginnerLessonId")) _lessonId = v->asInt();
    if (const engine::Value* v = find(r, "lessonCardType")) _lessonCardType = v->asInt();
    if (const engine::Value* v = find(r, "lessonTitle")) _lessonTitle = v->asString();
    if (const engine::Value* v = find(r, "lessonDetail")) _lessonDetail = v->asString();
    if (const engine::Value* v = find(r, "leftCardVoiceId")) {
        const MVoice& voice = MVoiceDao::selectById(idOf(*v));
        _leftVoiceFileId = voice.voiceFileId;
        _leftVoiceText = voice.voiceText;
        _leftFaceId = voice.charaFaceId;
    }
    if (const engine::Value* v = find(r, "rightCardVoiceId")) {
        const MVoice& voice = MVoiceDao::selectById(idOf(*v));
        _rightVoiceFileId = voice.voiceFileId;
        _rightVoiceText = voice.voiceText;
        _rightFaceId = voice.charaFaceId;
    }
    // Unlike the texts, the story id falls back to 0 when absent, so a story from an earlier reply
    // is not started again.
    const engine::Value* story = find(r, "startStoryId");
    _startStoryId = story ? story->asInt() : 0;
    if (const engine::Value* v = find(r, "guideImageId")) _guideImageId = v->asString();
    // The absence of lessonStatus is itself the signal that all lesson rewards were received;
    // _lessonStatus then keeps its last value.
    if (const engine::Value* v = find(r, "lessonStatus")) {
        _lessonStatus = v->asInt();
        _allLessonRewardReceive = false;
    } else {
        _allLessonRewardReceive = true;
    }
    if (const engine::Value* v = find(r, "totalLessonStatus")) _totalLessonStatus = v->asInt();
    // A list that is present replaces the missions, even when empty; a missing list leaves the old
    // ones in place.
    if (const engine::ValueVector* list = findVector(r, "missionInforDtoList")) {
        _missions.clear();
        for (const engine::Value& e : *list) {
            if (e.getType() != engine::Value::Type::MAP) continue;
            const engine::ValueMap& m = e.asValueMap();
            MissionInformation mission;
            if (const engine::Value* v = find(m, "seq")) mission.seq = v->asInt();
            if (const engine::Value* v = find(m, "imageId")) mission.imageId = v->asString();
            if (const engine::Value* v = find(m, "message")) mission.message = v->asString();
            if (const engine::Value* v = find(m, "fontSize")) mission.fontSize = v->asInt();
            _missions.push_back(mission);
        }
    }
    // Only the first reward is kept, and a field it lacks retains its previous value.
    if (const engine::ValueVector* list = findVector(r, "rewardDtoList");
        list && !list->empty() && list->front().getType() == engine::Value::Type::MAP) {
        const engine::ValueMap& m = list->front().asValueMap();
        if (const engine::Value* v = find(m, "i")) _reward.objectId = idOf(*v);
        if (const engine::Value* v = find(m, "o")) _reward.objectType = v->asInt();
        if (const engine::Value* v = find(m, "c")) _reward.count = v->asInt();
    }
    // Has to follow the id and status assignments above, since it filters by the one and derives
    // _allCaseGuide from the other.
    updateGuideInfo();
    // Without a list, one blank entry is stored instead. Its objectType is 0, so
    // hasDistributionInfoList answers false although the vector is not empty.
    if (const engine::ValueVector* list = findVector(r, "distributeDtoList"))
        updateDistributionInfo(*list);
    else
        _distribution.assign(1, DistributionInformation{});
    const engine::Value* grant = find(r, "itemGrantStatus");
    _itemGrantStatus = grant ? grant->asInt() : 0;
}

// Rebuilds the steps from scratch and leaves the cursor alone, so steps already handed out stay
// behind it.
void BeginnerLessonInfoRepository::updateGuideInfo() {
    _guides.clear();
    _allCaseGuide = false;
    for (auto [it, end] = MBeginnerLessonGuideDao::selectAll(); it != end; ++it) {
        const MBeginnerLessonGuide& row = it->second;
        if (row.beginnerLessonId != _lessonId) continue;
        LessonGuideInformation step;
        step.seq = row.seq;
        step.dispAllCaseFlag = row.dispAllCaseFlag != 0;
        step.sceneId = row.sceneId;
        step.guideType = row.guideType;
        step.guideParam = row.guideParam;
        step.syncTutorialId = row.syncTutorialId;
        // Becomes true when the lesson has status 0 and at least one of its steps is flagged for
        // every case.
        if (!_allCaseGuide && _lessonStatus == 0 && step.dispAllCaseFlag) _allCaseGuide = true;
        _guides.push_back(step);
    }
    // The cursor search relies on ascending seq; the stable sort keeps table order between steps
    // with equal seq.
    std::stable_sort(_guides.begin(), _guides.end(),
                     [](const auto& a, const auto& b) { return a.seq < b.seq; });
}

// With the cursor at 2 and steps 1, 3 and 5 on the screen, successive calls return 3, then 5, then
// the empty step. If only 5 carries the all-case flag, a call with allCaseOnly returns 5 and moves
// the cursor past 3, which is not offered again until the cursor is set back. Callers that only
// want to look must therefore not use this.
BeginnerLessonInfoRepository::LessonGuideInformation
BeginnerLessonInfoRepository::findNowTargetGuideInfo(const std::string& sceneName, bool allCaseOnly) {
    for (const LessonGuideInformation& step : _guides) {
        if (step.sceneId != sceneName || (allCaseOnly && !step.dispAllCaseFlag)) continue;
        if (step.seq > _guidedSeq) {
            _guidedSeq = step.seq;
            return step;
        }
    }
    return {};
}

// Reads the master table rather than _guides, so it also answers for lessons other than the
// current one and does not touch the cursor.
int BeginnerLessonInfoRepository::getGuideArrowSeq(int lessonId, const std::string& sceneName) const {
    int best = -1;
    for (auto [it, end] = MBeginnerLessonGuideDao::selectAll(); it != end; ++it) {
        const MBeginnerLessonGuide& row = it->second;
        if (row.beginnerLessonId == lessonId && row.guideType == kGuideTypeArrow && row.sceneId == sceneName)
            best = std::max(best, row.seq);
    }
    return best;
}

void BeginnerLessonInfoRepository::updateDistributionInfo(const engine::ValueVector& list) {
    _distribution.clear();
    for (const engine::Value& e : list) {
        if (e.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& m = e.asValueMap();
        DistributionInformation info;
        // Reply numbers are clamped to their field's range (a plain asInt is undefined past
        // it), and ids keep their 64 bits: a card id past the 32-bit range is another card.
        const auto either = [&m](const char* key, const char* shortKey) {
            // The long name wins when both are present.
            return m.count(key) ? key : shortKey;
        };
        info.objectType = PartsBaseReader::getDataInt(m, either("objectType", "o"));
        info.count = PartsBaseReader::getDataInt(m, either("count", "c"));
        // The type decides where the id is found: type 2 reads itemId inside mItem, or "i" of the
        // entry itself when there is no mItem map. For types other than 1 and 2, objectId stays 0.
        const char* objectKey = info.objectType == 1 ? "mCard" : info.objectType == 2 ? "mItem" : nullptr;
        const char* idKey = info.objectType == 1 ? "cardId" : "itemId";
        if (objectKey) {
            if (const engine::ValueMap* object = findMap(m, objectKey))
                info.objectId = PartsBaseReader::getDataLL(*object, idKey);
            else
                info.objectId = PartsBaseReader::getDataLL(m, "i");
        }
        // The user card may sit under either of two wrappers, and cardGameObject takes precedence.
        // Without a tUserCard map inside, the card keeps its default state.
        const engine::ValueMap* holder = findMap(m, "cardGameObject");
        if (!holder) holder = findMap(m, "card");
        if (holder)
            if (const engine::ValueMap* card = findMap(*holder, "tUserCard")) info.card.setup(*card);
        _distribution.push_back(info);
    }
}

// Looks at the first entry alone, which is enough to tell the blank placeholder from a real list.
bool BeginnerLessonInfoRepository::hasDistributionInfoList() const {
    return !_distribution.empty() && _distribution.front().objectType != 0;
}

/*
 * Sends the lesson requests and books their replies. One class serves all the paths, so the path
 * last sent decides both which fields putBack writes and how setup reads the answer. The send
 * methods store their arguments in the public fields, from which the body is built. A distribution
 * reply does the most: it updates tutorial, card and item rows, then tells the lesson repository
 * whether this was a new grant. A refusal reader at the end lets one refused reply take the same
 * way through setup.
 */
#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/zelklib/network/RefusalReaders.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"

namespace {

// A distribution reply with this status: the items were received before.
constexpr int kStatusAlreadyReceived = 78;

} // namespace

// putBack and setup compare getApiPath() with these strings, so a request must be sent with one of
// them to get its own body and reply handling.
const std::string& ConfigBeginnerLesson::API_LESSON_TOP = reqpath::ConfigBeginnerLesson::API_LESSON_TOP;
const std::string& ConfigBeginnerLesson::API_SELECT_REWARD = reqpath::ConfigBeginnerLesson::API_SELECT_REWARD;
const std::string& ConfigBeginnerLesson::API_UPDATE_GUIDE_SEQ =
    reqpath::ConfigBeginnerLesson::API_UPDATE_GUIDE_SEQ;
const std::string& ConfigBeginnerLesson::API_GET_DISTRIBUTION =
    reqpath::ConfigBeginnerLesson::API_GET_DISTRIBUTION;

namespace {
// The pointer leads into the map itself and is valid only while that map lives and keeps the
// entry.
const engine::Value* find(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}
// A value of another type counts as missing, so callers need only the null test before they use
// the map.
const engine::ValueMap* findMap(const engine::ValueMap& map, const char* key) {
    const engine::Value* v = find(map, key);
    return v && v->getType() == engine::Value::Type::MAP ? &v->asValueMap() : nullptr;
}

// Stores a tutorial status that a lesson reply reports, when it names both.
void storeTutorialStatus(const engine::ValueMap& dto, std::int64_t me) {
    const engine::Value* id = find(dto, "tutorialId");
    const engine::Value* status = find(dto, "tutorialStatus");
    if (!id || !status) return;
    TTutorial row;
    // An existing row is loaded first, so its columns that the reply does not name survive the
    // update.
    if (TTutorialDao::isById(me, id->asInt())) row = TTutorialDao::selectById(me, id->asInt());
    row.accountId = me;
    row.tutorialId = id->asInt();
    row.tutorialStatus = status->asInt();
    TTutorialDao::updateEntity(row);
}
} // namespace

ConfigBeginnerLesson* ConfigBeginnerLesson::create() {
    auto* request = new ConfigBeginnerLesson();
    if (!request->init()) {
        delete request;
        return nullptr;
    }
    // The caller gets an autoreleased object and must retain it to hold it longer.
    request->autorelease();
    return request;
}

bool ConfigBeginnerLesson::sendTo(const char* path, int cardType, bool retry) {
    lessonCardType = cardType;
    // A null path becomes an empty one, since a std::string cannot be built from null. The base
    // name is spelled out because this class's own sendTo hides it.
    return ConfigBase::sendTo(path ? path : "", retry, false);
}

bool ConfigBeginnerLesson::sendToGuideSeqApi(int lessonId, int seq, bool retry) {
    guideLessonId = lessonId;
    guideSeq = seq;
    return ConfigBase::sendTo(API_UPDATE_GUIDE_SEQ, retry, false);
}

bool ConfigBeginnerLesson::sendToDistributionApi(int lessonId, int seq, bool retry) {
    // The distribution has its own pair of fields, so asking for items leaves the lesson and step
    // of the last guide request untouched.
    distributionLessonId = lessonId;
    distributionSeq = seq;
    return ConfigBase::sendTo(API_GET_DISTRIBUTION, retry, false);
}

engine::ValueMap ConfigBeginnerLesson::putBack() {
    const std::string& path = getApiPath();
    // Numbers travel as decimal text: card type 2 goes out as "2".
    if (path == API_SELECT_REWARD) return {{"lessonCardType", engine::Value(std::to_string(lessonCardType))}};
    if (path == API_UPDATE_GUIDE_SEQ)
        return {{"lessonId", engine::Value(std::to_string(guideLessonId))},
                {"seq", engine::Value(std::to_string(guideSeq))}};
    if (path == API_GET_DISTRIBUTION)
        return {{"lessonId", engine::Value(std::to_string(distributionLessonId))},
                {"seq", engine::Value(std::to_string(distributionSeq))}};
    // The top request, like a path not named above, has no parameters.
    return {};
}

void ConfigBeginnerLesson::setup(const engine::ValueMap& reply) {
    const std::string& path = getApiPath();
    const std::int64_t me = PlatformUtils::getAccountId<long long>();
    BeginnerLessonInfoRepository* lessons = BeginnerLessonInfoRepository::getInstance();
    if (path == API_LESSON_TOP) {
        // The repository gets the whole reply here, not just its result map.
        lessons->setupLessonInfo(reply);
        return;
    }
    const engine::ValueMap* result = findMap(reply, "result");
    if (path == API_UPDATE_GUIDE_SEQ) {
        if (result) storeTutorialStatus(*result, me);
        return;
    }
    // The reward choice ends here: nothing is read from its reply.
    if (path != API_GET_DISTRIBUTION) return;
    const engine::Value* status = find(reply, "status");
    // Leaving before the item loop keeps the counts from being added again. The emptied
    // distribution and grant status 1 tell the screen that there is nothing new to show; a reply
    // without a result is treated the same way.
    if ((status && status->asInt() == kStatusAlreadyReceived) || !result) {
        lessons->updateDistributionInfo({});
        lessons->setItemGrantStatus(1);
        return;
    }
    if (const engine::ValueMap* dto = findMap(*result, "tTutorialDto")) storeTutorialStatus(*dto, me);
    if (const engine::Value* items = find(*result, "itemDtoList");
        items && items->getType() == engine::Value::Type::VECTOR) {
        for (const engine::Value& e : items->asValueVector()) {
            if (e.getType() != engine::Value::Type::MAP) continue;
            const engine::ValueMap& item = e.asValueMap();
            // Cards come as full rows in updateList and are stored as they are, whatever the
            // entry's objectType.
            if (const engine::Value* updates = find(item, "updateList");
                updates && updates->getType() == engine::Value::Type::VECTOR) {
                for (const engine::Value& u : updates->asValueVector()) {
                    if (u.getType() != engine::Value::Type::MAP) continue;
                    TUserCard card;
                    card.setup(u.asValueMap());
                    TUserCardDao::updateEntity(card);
                }
            }
            const engine::Value* type = find(item, "objectType");
            const engine::ValueMap* mItem = findMap(item, "mItem");
            const engine::Value* count = find(item, "count");
            if (type && type->asInt() == 2 && mItem && count) {
                if (const engine::Value* itemId = find(*mItem, "itemId")) {
                    // The count is an amount to add, not a new total, so the same reply must not
                    // be set up twice. With 5 held, a count of 3 gives 8.
                    const std::int64_t granted = count->asInt64();
                    // Such a count is only logged; the row is still written.
                    if (granted <= 0)
                        engine::log(engine::LogLevel::Warn, "ConfigBeginnerLesson: item %lld granted %lld",
                                    static_cast<long long>(itemId->asInt64()),
                                    static_cast<long long>(granted));
                    TUserItem row;
                    // The row is read afresh for each entry, so two entries for one item both
                    // count: from 0, grants of 2 and 3 end at 5.
                    if (TUserItemDao::isById(me, itemId->asInt64())) {
                        row = TUserItemDao::selectById(me, itemId->asInt64());
                    } else {
                        row.accountId = me;
                        row.itemId = itemId->asInt64();
                        row.num = 0;
                    }
                    saturate::addTo(row.num, granted);
                    TUserItemDao::updateEntity(row);
                }
            }
        }
        // The repository gets the full list, including entries that changed no table.
        lessons->updateDistributionInfo(items->asValueVector());
    }
    // Set last, once the rows and the distribution are stored.
    lessons->setItemGrantStatus(0);
}

namespace {
// 78 on the distribution: the lesson's items were received already, which the screen reads.
// Every other refusal takes the error road: claimed, it reached the screen as an answer with
// the last distribution still stored, and the screen booked and showed a grant the server
// refused (and a 78 on the top path loaded the refused body into the lessons).
[[maybe_unused]] const bool kReadsRefusalConfigBeginnerLesson =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap& reply) {
        // The bool exists to run this registration during static initialisation. The reader is
        // handed requests of other classes too, so the cast comes first; returning false leaves
        // the refusal unclaimed.
        auto* self = dynamic_cast<ConfigBeginnerLesson*>(&request);
        if (!self) return false;
        if (request.getApiPath() != ConfigBeginnerLesson::API_GET_DISTRIBUTION) return false;
        if (request.ConfigBase::getResultCode() != kStatusAlreadyReceived) return false;
        // Claiming alone would store nothing: setup must run so that its already-received branch
        // empties the old distribution and sets status 1.
        self->setup(reply);
        return true;
    });
} // namespace

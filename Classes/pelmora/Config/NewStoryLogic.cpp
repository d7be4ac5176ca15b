/*
 * Compares the story ids found in the data tables with the ids saved in UserDefault, to decide
 * whether a kind of story is new. A check builds the id list of its kind from the DAOs, then asks
 * checkNewStoryWithLocalData whether the list under that kind's key lacks one of them. The badge
 * counts take the size of the same lists, so they count seen stories too. The check writes
 * nothing: a mark stays until a caller stores the ids with saveIdsToLocalData. The id lists are
 * built anew at each call.
 */
#include "Classes/pelmora/logic/NewStoryLogic.h"

#include "Classes/zelklib/network/PicoJson.h"

#include <algorithm>
#include <set>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/quest/MAreaGroup.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/logic/FacilityBonusLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"

// A kind with nothing to read is never new, whatever was saved: the home screen's mark would
// otherwise stand for a player who has never opened the list.
bool NewStoryLogic::hasNewPrinceStory() {
    const std::vector<std::int64_t> ids = getPrinceStoryIdList();
    return !ids.empty() && checkNewStoryWithLocalData(ids, kPrinceStoryKey);
}

bool NewStoryLogic::hasNewMemopiStory() {
    const std::vector<std::int64_t> ids = getMemopiStoryIdList();
    return !ids.empty() && checkNewStoryWithLocalData(ids, kMemopiStoryKey);
}

bool NewStoryLogic::hasNewCorrelativeStory() {
    const std::vector<std::int64_t> ids = getCorrelativeStoryIdList();
    return !ids.empty() && checkNewStoryWithLocalData(ids, kCorrelativeStoryKey);
}

std::vector<std::int64_t> NewStoryLogic::getCorrelativeStoryIdList() {
    ConfigPrinceStory* princeStory = ConfigPrinceStory::getInstance();
    // Both calls go to the one shared instance, create first and read second. A mark check and a
    // badge count each run the create call again.
    princeStory->createNewCorrelativeStoryData();
    std::vector<std::int64_t> ids;
    for (const ConfigPrinceStory::CorrelativeStory& entry : princeStory->getNewCorrelativeStoryList())
        ids.push_back(entry.second.storyId);
    return ids;
}

std::vector<std::int64_t> NewStoryLogic::getSideStoryQuestGroupIdList() {
    // At most one: the first readable side story still to clear.
    const long long accountId = PlatformUtils::getAccountId<long long>();
    for (const MQuestGroup& group : FacilityBonusLogic::getReadableSideStoryList()) {
        const TQuestGroupStatus& status = TQuestGroupStatusDao::selectById(accountId, group.questGroupId);
        // A status whose own questGroupId is not above 0 is passed over, as is one with playStatus
        // 2. With group 11 at status 2 and group 13 at status 0, the answer is {13} and later
        // groups are not looked at.
        if (status.questGroupId > 0 && status.playStatus != 2) return {group.questGroupId};
    }
    return {};
}

bool NewStoryLogic::hasNewSideStory() {
    const std::vector<std::int64_t> ids = getSideStoryQuestGroupIdList();
    return !ids.empty() && checkNewStoryWithLocalData(ids, kSideStoryKey);
}

bool NewStoryLogic::hasNewStory() {
    // Stops at the first kind that is new, so the lists of the later kinds are built only when the
    // earlier ones have nothing new.
    return hasNewPrinceStory() || hasNewMemopiStory() || hasNewCorrelativeStory() || hasNewSideStory();
}

int NewStoryLogic::getPrinceStoryBadgeCount() {
    return static_cast<int>(getPrinceStoryIdList().size());
}

int NewStoryLogic::getSideStoryBadgeCount() {
    // Gives 0 or 1, since the list ends at its first match.
    return static_cast<int>(getSideStoryQuestGroupIdList().size());
}

int NewStoryLogic::getMemopiStoryBadgeCount() {
    return static_cast<int>(getMemopiStoryIdList().size());
}

int NewStoryLogic::getCorrelativeStoryBadgeCount() {
    return static_cast<int>(getCorrelativeStoryIdList().size());
}

// Replaces the whole entry: an id saved before and absent from ids counts as unseen again. Ids 5
// and 7 are stored as {"v1":[5,7]}. An empty list still writes an entry, which loading tells apart
// from no entry at all.
void NewStoryLogic::saveIdsToLocalData(const char* key, const engine::ValueVector& ids) {
    picojson::array list;
    for (const engine::Value& id : ids)
        // As a 64-bit integer: an id past 2^53 written as a double comes back another id,
        // and its new mark would never go off.
        list.emplace_back(static_cast<std::int64_t>(id.asInt64()));
    picojson::object root;
    root["v1"] = picojson::value(list);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(key, picojson::value(root).serialize());
    store->flush();
}

// Loads the list, changes one id and writes everything back through the other overload. Removing
// takes out the first match, and writes nothing when the id is not in the list.
void NewStoryLogic::saveIdsToLocalData(const char* key, long id, bool add) {
    bool saved = false;
    std::vector<std::int64_t> ids = loadIdsFromLocalData(key, &saved);
    if (!saved) return; // this form never creates the entry
    if (add) {
        ids.push_back(id);
    } else {
        auto it = std::find(ids.begin(), ids.end(), id);
        if (it == ids.end()) return;
        ids.erase(it);
    }
    engine::ValueVector values;
    for (std::int64_t v : ids)
        values.push_back(engine::Value(static_cast<long long>(v)));
    saveIdsToLocalData(key, values);
}

bool NewStoryLogic::hasUnreadAreaStory(const MAreaGroup& areaGroup) {
    const std::int64_t storyId = areaGroup.playStoryId;
    // The master row is checked first: a group whose playStoryId names no story has nothing to
    // read, whatever its dates say.
    if (!MStoryDao::isById(storyId)) return false;
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    if (!DateUtil::isStillValidNow(now, DateUtil::timeValueOf(areaGroup.storyStartDate),
                                   DateUtil::timeValueOf(areaGroup.storyEndDate)))
        return false;
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    // A story without a status row counts as unread; with a row, any playStatus but 2 does.
    if (!TStoryStatusDao::isById(account, storyId)) return true;
    return TStoryStatusDao::selectById(account, storyId).playStatus != 2;
}

// Keeps two answers apart: saved tells whether an entry exists, the returned list what could be
// read from it. A damaged entry gives saved = true with no ids, so a check treats its stories as
// unseen. The saved pointer may be null.
std::vector<std::int64_t> NewStoryLogic::loadIdsFromLocalData(const char* key, bool* saved) {
    std::vector<std::int64_t> ids;
    if (saved) *saved = false;
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(key, "");
    if (text.empty()) return ids;
    // Only an empty text means nothing is saved; an entry without a readable "v1" is an
    // empty seen list.
    if (saved) *saved = true;
    picojson::value root;
    const std::string error = picojson::parse(root, text);
    // The order of the tests matters: picojson refuses to hand out a value as a type it does not
    // hold, so the object test has to come before the lookup of "v1", and the array test before
    // the loop.
    if (!error.empty() || !root.is<picojson::object>() || !root.get<picojson::object>().count("v1") ||
        !root.get("v1").is<picojson::array>()) {
        engine::log(engine::LogLevel::Warn, "new stories: the ids under %s cannot be read", key);
        return ids;
    }
    for (const picojson::value& v : root.get("v1").get<picojson::array>()) {
        // The integer test comes first because picojson also answers yes to is<double> for an
        // integer, and a double would round an id above 2^53.
        if (v.is<std::int64_t>()) {
            ids.push_back(v.get<std::int64_t>());
            continue;
        }
        if (!v.is<double>()) continue;
        // A damaged number (a fraction, 1e300) is no id; converting it unchecked is undefined.
        const double d = v.get<double>();
        // Compared after a round trip through the integer: 12.0 is kept, while 12.5 and 1e300
        // equal no 64-bit integer and are dropped, leaving the other ids in the list.
        if (d != static_cast<double>(saturate::clamp<std::int64_t>(d))) continue;
        ids.push_back(saturate::clamp<std::int64_t>(d));
    }
    if (saved) *saved = true;
    return ids;
}

// With 1, 2 and 3 saved, the list {2, 4} is new because of 4, and {2, 3} is not. Saved ids that
// are no longer listed do no harm.
bool NewStoryLogic::checkNewStoryWithLocalData(std::vector<long> ids, const char* key) {
    bool saved = false;
    const std::vector<std::int64_t> stored = loadIdsFromLocalData(key, &saved);
    // Without a saved entry everything is new. Fewer saved ids than listed ones settles it without
    // building the set.
    if (!saved || stored.size() < ids.size()) return true;
    const std::set<std::int64_t> known(stored.begin(), stored.end());
    return std::any_of(ids.begin(), ids.end(), [&](std::int64_t id) { return known.count(id) == 0; });
}

// Joins the owned cards with their story status rows and the story master. The kind of story
// decides the filter: type 0 is filtered by its subtype, type 1 needs an existing master story,
// and other types are ignored.
std::vector<std::int64_t> NewStoryLogic::getPrinceStoryIdList() {
    const long long account = PlatformUtils::getAccountId<long long>();
    std::vector<std::int64_t> ids;
    auto [cardsBegin, cardsEnd] = TUserCardDao::selectAll();
    auto [statusBegin, statusEnd] = TUserCardStoryStatusDao::selectAll();
    for (auto card = cardsBegin; card != cardsEnd; ++card) {
        const TUserCard& owned = card->second;
        // The status key starts with userCardId: a card's rows are one range of the key order.
        // Walking every row for every card made each mark check cards x rows.
        auto it = std::partition_point(statusBegin, statusEnd, [&](const auto& row) {
            return row.second.userCardId < owned.userCardId;
        });
        // With rows for cards 3, 3, 7 and 9, card 7 starts at the third row and stops at the
        // fourth. A card without rows starts at a row of a larger id or at the end, so the body
        // does not run.
        for (; it != statusEnd && it->second.userCardId == owned.userCardId; ++it) {
            const TUserCardStoryStatus& status = it->second;
            if (status.playStatus < 0 || status.playStatus > 1) continue;
            const MCardStory& story = MCardStoryDao::selectById(owned.cardId, status.cardStorySeqNo);
            if (story.cardStoryType == 0) {
                const std::int64_t s = MStoryDao::selectById(story.cardStoryTypeParam).storyId;
                if (story.cardStorySubType == 2) continue;
                // Subtype 0 is judged by the account's status for the story, not the card's: one
                // read through another card is left out, and one that several cards lead to is
                // listed once.
                if (story.cardStorySubType == 0) {
                    const bool read = TStoryStatusDao::isById(account, s) &&
                                      TStoryStatusDao::selectById(account, s).playStatus == 2;
                    if (read || std::find(ids.begin(), ids.end(), s) != ids.end()) continue;
                }
                ids.push_back(s);
            } else if (story.cardStoryType == 1) {
                if (MStoryDao::isById(story.cardStoryTypeParam)) ids.push_back(story.cardStoryTypeParam);
            }
        }
    }
    return ids;
}

std::vector<std::int64_t> NewStoryLogic::getMemopiStoryIdList() {
    constexpr int kMemoryPieceStoryType = 10;
    std::vector<std::int64_t> ids;
    auto [begin, end] = TStoryStatusDao::selectAll();
    // Walks status rows, not the story master, so a story of this type that has no status row yet
    // is not listed.
    for (auto it = begin; it != end; ++it)
        if (it->second.storyType == kMemoryPieceStoryType && it->second.playStatus != 2)
            ids.push_back(it->second.storyId);
    return ids;
}

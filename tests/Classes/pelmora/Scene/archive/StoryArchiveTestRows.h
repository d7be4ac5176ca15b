/*
 * Each helper fills one entity, or two for a relation group, and hands it to its DAO, leaving
 * unnamed fields at their defaults. The rows are tied together only by the ids the test passes:
 * stories join a relation group by its id, while event groups, event stories and related cards
 * join an event by the event id. Nothing checks that the other side exists, so a test can leave a
 * row out on purpose.
 */
#pragma once
// The story tables the story archive's tests build their prince's stories from.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MQuestGroup.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupCardDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupDao.h"
#include "Classes/pelmora/data/story/MEventGroupDao.h"
#include "Classes/pelmora/data/story/MEventStoryDao.h"
#include "Classes/pelmora/data/story/MEventStoryGroupDao.h"
#include "Classes/pelmora/data/story/MEventStoryRelationalCardDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "tests/Classes/pelmora/Scene/archive/ArchiveTestRows.h"

namespace storyarchivetest {

// Events and their story groups take their dates as text, relation groups take seconds.
constexpr const char* kPast = "2000-01-01 00:00:00";
constexpr const char* kFuture = "2999-01-01 00:00:00";
constexpr std::int64_t kPastSeconds = 946684800;     // 2000
// Too large for 32 bits, so release dates have to stay 64-bit all the way.
constexpr std::int64_t kFutureSeconds = 32472144000; // 2999

inline void story(std::int64_t id, int correlationStoryGroupId = 0, int correlationGroupSeqNo = 0) {
    MStory s;
    s.storyId = id;
    s.storyTitle = "S" + std::to_string(id);
    s.correlationStoryGroupId = correlationStoryGroupId;
    // Both group fields get the same id, matching relationGroup(), which does likewise. The
    // default 0 leaves the story outside any relation group.
    s.correlationGroupId = correlationStoryGroupId;
    s.correlationGroupSeqNo = correlationGroupSeqNo;
    MStoryDao::updateEntity(s);
}

inline void status(std::int64_t storyId, int playStatus) {
    TStoryStatus t;
    // Stored under the same account as the card book rows of met().
    t.accountId = archivetest::kAccount;
    t.storyId = storyId;
    t.playStatus = playStatus;
    TStoryStatusDao::updateEntity(t);
}

// A relation story group released at `release`, whose princes are its card group (id × 10).
inline void relationGroup(int id, int seqNo, std::int64_t release, std::int64_t cardId,
                          std::int64_t keyCardId = 0) {
    MCorrelationStoryGroup g;
    g.correlationStoryGroupId = id;
    g.groupSeqNo = seqNo;
    g.correlationGroupId = id;
    g.keyCardId = keyCardId;
    g.storyText = "group" + std::to_string(id);
    // Group 5, for example, gets card group 50, and the card row below must use the same product
    // to be found.
    g.correlationStoryGroupCardGroupId = id * 10;
    g.releaseDate = release;
    MCorrelationStoryGroupDao::updateEntity(g);
    MCorrelationStoryGroupCard c;
    c.correlationStoryGroupCardGroupId = id * 10;
    c.groupSeqNo = 1;
    c.cardId = cardId;
    MCorrelationStoryGroupCardDao::updateEntity(c);
}

inline void event(int id, int eventStoryType, const std::string& showStart = kPast,
                  const std::string& image = "") {
    MEventGroup e;
    e.eventId = id;
    e.eventName = "E" + std::to_string(id);
    e.eventStoryType = eventStoryType;
    e.storyImageId = image;
    e.showStartDate = showStart;
    // Only the start of the show period varies, so an event given kFuture is held back by that
    // date alone.
    e.showEndDate = kFuture;
    e.viewableStartDate = kPast;
    e.viewableEndDate = kFuture;
    MEventGroupDao::updateEntity(e);
}

inline void relatedCard(int eventId, std::int64_t cardId) {
    MEventStoryRelationalCard r;
    r.eventId = eventId;
    r.cardId = cardId;
    r.seqNo = 1;
    MEventStoryRelationalCardDao::updateEntity(r);
}

// A story group of the event, viewable only in the given window, holding the stories.
inline void eventStoryGroup(int eventId, int groupId, const std::string& viewStart = kPast,
                            const std::string& viewEnd = kFuture) {
    MEventStoryGroup g;
    g.eventId = eventId;
    g.eventStoryGroupId = groupId;
    g.viewableStartDate = viewStart;
    g.viewableEndDate = viewEnd;
    MEventStoryGroupDao::updateEntity(g);
}

inline void eventStory(int eventId, int groupId, std::int64_t storyId) {
    MEventStory s;
    s.eventId = eventId;
    s.eventStoryGroupId = groupId;
    s.storyId = storyId;
    MEventStoryDao::updateEntity(s);
}

inline void questGroup(std::int64_t id, int type, const std::string& image = "") {
    MQuestGroup g;
    g.questGroupId = id;
    // The tests use type 13 for one-day prince stories.
    g.questGroupType = type;
    g.questGroupImageId = image;
    MQuestGroupDao::updateEntity(g);
}

inline void quest(std::int64_t id, std::int64_t groupId, int seqNo, std::int64_t before,
                  std::int64_t after = 0) {
    MQuest q;
    q.questId = id;
    q.questGroupId = groupId;
    q.questSeqNo = seqNo;
    // Either story may be 0 for none, as in quest(3002, 300, 2, 0).
    q.questBeforeStoryId = before;
    q.questAfterStoryId = after;
    MQuestDao::updateEntity(q);
}

} // namespace storyarchivetest

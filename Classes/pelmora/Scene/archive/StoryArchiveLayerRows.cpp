// The rows of the story archive's two lists, built on the device from the master tables and
// the player's read status.
#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/archive/StoryArchiveLayer.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestCustomDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupCardDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupCustomDao.h"
#include "Classes/pelmora/data/story/MEventGroupDao.h"
#include "Classes/pelmora/data/story/MEventStoryCustomDao.h"
#include "Classes/pelmora/data/story/MEventStoryGroupDao.h"
#include "Classes/pelmora/data/story/MEventStoryRelationalCardDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/logic/CharacterLogic.h"
#include "Classes/pelmora/logic/FacilityBonusLogic.h"
#include "Classes/pelmora/parts/archive/story/ArchiveStoryCellBase.h"
#include "Classes/pelmora/parts/quest/QuestIconLoader.h"

namespace {
using Row = StoryArchiveCellData;
// The first two are compared with an event group's eventStoryType, the third with a quest group's
// questGroupType; they are values of different fields.
constexpr int kEventStory = 0;
constexpr int kSituationStory = 1;
constexpr int kOneDayPrinceGroup = 13;

std::int64_t now() {
    // Release and display periods are judged by the synced time, not by the device clock.
    return TimeSyncLogic::getInstance()->getSyncedUnixTime();
}

// The quest group of the first quest, in key order, that plays the story before it; 0 for none.
std::int64_t questGroupBefore(std::int64_t storyId) {
    // A pass over the whole quest table in the worst case, made once for each relation story row.
    auto [it, end] = MQuestDao::selectAll();
    for (; it != end; ++it)
        if (it->second.questBeforeStoryId == storyId) return it->second.questGroupId;
    return 0;
}
} // namespace

// Clearing first keeps a second entry from doubling the rows, and _cardId is set before the
// builders because they read it. The order of the calls is the order of the rows: relation, side,
// event, one-day prince and situation stories follow each other in the second list.
void StoryArchiveLayer::setupDataSource(std::int64_t cardId) {
    _princeStoryRows.clear();
    _relationStoryRows.clear();
    _cardId = cardId;
    setupDataSourcePrinceStory();
    setupDataSourceCorrelativeStory();
    setupDataSourceSideStory();
    setupDataSourceEventGroup();
    setupDataSourceOneDayPrinceStory();
    setupDataSourceSituationStory();
}

bool StoryArchiveLayer::isRelatedStory(std::int64_t storyId, std::int64_t) const {
    // The relation runs through the event: the first event story row found for the story names the
    // event, and that event must list the shown card. A story that belongs to no event is not
    // related.
    const MEventStoryCustomDao::View stories = MEventStoryCustomDao::selectByStoryId(storyId);
    auto first = stories.begin();
    if (first == stories.end()) return false;
    return MEventStoryRelationalCardDao::isById(first->eventId, _cardId);
}

void StoryArchiveLayer::setupDataSourcePrinceStory() {
    // Yields one row for each form of the card except Twinkle. The row carries just the card id,
    // which a tap hands on to the story list.
    for (const auto& [form, cardId] : CharacterLogic::getEvolutionPatternList(_cardId)) {
        if (form == CharacterType::Twinkle) continue;
        Row row;
        row.type = Row::kPrinceStory;
        row.cardId = cardId;
        _princeStoryRows.push_back(row);
    }
}

void StoryArchiveLayer::setupDataSourceCorrelativeStory() {
    std::vector<MCorrelationStoryGroup> groups =
        MCorrelationStoryGroupCustomDao::selectByReleaseDate(now()).collectTo();
    // The sort is stable, so groups with equal numbers keep the order the query gave them: 2a, 1,
    // 2b becomes 1, 2a, 2b.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.groupSeqNo < b.groupSeqNo; });
    for (const MCorrelationStoryGroup& group : groups) {
        bool hasCard = false;
        // The search stops at the first row that matches both the card group and the card; matches
        // spread over two rows do not count.
        for (auto [it, end] = MCorrelationStoryGroupCardDao::selectAll(); it != end && !hasCard; ++it)
            hasCard = it->second.correlationStoryGroupCardGroupId == group.correlationStoryGroupCardGroupId &&
                      it->second.cardId == _cardId;
        if (!hasCard) continue;
        // Listed whether read or not: the list opens only the read ones.
        for (auto [it, end] = MStoryDao::selectAll(); it != end; ++it) {
            if (it->second.correlationStoryGroupId != group.correlationStoryGroupId) continue;
            Row row;
            row.type = Row::kCorrelativeStory;
            row.storyId = it->second.storyId;
            // Stays 0 when no quest plays the story before it; the row is listed all the same.
            row.questGroupId = questGroupBefore(row.storyId);
            _relationStoryRows.push_back(row);
        }
    }
}

// Returns whether a row was added, which lets the one-day prince search stop at the first group
// that has one. Take quest A with stories 101 and 102, quest B with 103 and 104, all related, and
// 102 and 103 read: firstOnly adds 102 alone, otherwise both are added.
bool StoryArchiveLayer::appendReadRelatedStories(const MQuestGroup& group, int type, bool firstOnly) {
    bool added = false;
    for (const MQuest& quest : MQuestCustomDao::selectByGroupId(group.questGroupId))
        for (std::int64_t storyId : {quest.questBeforeStoryId, quest.questAfterStoryId}) {
            // A story has to pass both tests: related to the shown card through its event, and
            // cleared by the player.
            if (!isRelatedStory(storyId, 0) || !ArchiveStoryCellBase::isCleared(storyId)) continue;
            Row row;
            row.type = type;
            row.questGroupId = quest.questGroupId;
            row.storyId = storyId;
            _relationStoryRows.push_back(row);
            added = true;
            if (firstOnly) return true;
        }
    return added;
}

void StoryArchiveLayer::setupDataSourceSideStory() {
    // The list already holds just the groups the player may read, so the return value is not
    // needed; every read, related story of each group becomes a row.
    for (const MQuestGroup& group : FacilityBonusLogic::getReadableSideStoryList())
        appendReadRelatedStories(group, Row::kSideStory, false);
}

void StoryArchiveLayer::appendEventRows(int eventStoryType, int type, bool firstOnly) {
    // Taken once, so that all events in the pass are judged by the same moment.
    const std::int64_t t = now();
    for (auto [it, end] = MEventGroupDao::selectAll(); it != end; ++it) {
        const MEventGroup& event = it->second;
        // An event needs the wanted type, a display period that covers the present and a link to
        // the shown card.
        if (event.eventStoryType != eventStoryType ||
            !DateUtil::isStillValidNow(t, event.showStartDate, event.showEndDate) ||
            !MEventStoryRelationalCardDao::isById(event.eventId, _cardId))
            continue;
        Row row;
        row.type = type;
        row.eventId = event.eventId;
        _relationStoryRows.push_back(row);
        // With firstOnly the first match in table order wins, however many events would qualify.
        if (firstOnly) return;
    }
}

void StoryArchiveLayer::setupDataSourceEventGroup() {
    appendEventRows(kEventStory, Row::kEventGroup, false);
}

void StoryArchiveLayer::setupDataSourceOneDayPrinceStory() {
    // One row at most: the first related story read, over the groups in id order.
    for (auto [it, end] = MQuestGroupDao::selectAll(); it != end; ++it)
        if (it->second.questGroupType == kOneDayPrinceGroup &&
            appendReadRelatedStories(it->second, Row::kOneDayPrinceStory, true))
            return;
}

void StoryArchiveLayer::setupDataSourceSituationStory() {
    // At most one situation row is shown, unlike the event groups above.
    appendEventRows(kSituationStory, Row::kSituationStory, true);
}

void StoryArchiveLayer::loadIcons(const std::function<void()>& done) {
    std::vector<std::string> names;
    auto add = [&names](const std::string& name) {
        // Several rows can share an image, so a name is taken once, in the order of first use.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (const std::vector<Row>* rows : {&_princeStoryRows, &_relationStoryRows})
        for (const Row& row : *rows) {
            if (row.type == Row::kEventGroup || row.type == Row::kSituationStory) {
                const MEventGroup& event = MEventGroupDao::selectById(row.eventId);
                if (!event.storyImageId.empty()) add(event.storyImageId);
                // The images of the event's story groups are loaded along with its own, so its
                // second page can be opened later without another load.
                for (auto [it, end] = MEventStoryGroupDao::selectAll(); it != end; ++it)
                    if (it->second.eventId == row.eventId && !it->second.storyImageId.empty())
                        add(it->second.storyImageId);
            } else if (row.type == Row::kOneDayPrinceStory) {
                add(resourcenames::join("images/ui/",
                                        MQuestGroupDao::selectById(row.questGroupId).questGroupImageId));
            }
        }
    // The callback holds a reference to the layer, so the layer is still there when the load ends,
    // even if it was removed from the scene meanwhile.
    engine::RefPtr<StoryArchiveLayer> self(this);
    _iconLoader->load(names, [self, done] {
        self->hideLoadingConnect();
        if (done) done();
    });
    // Asked after load, because the load may already have finished inside the call. The callback
    // has then hidden the indicator, and showing it now would leave it on the screen.
    if (_iconLoader->isBusy()) showLoadingConnect();
}

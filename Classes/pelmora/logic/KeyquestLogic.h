#pragma once
// Rules over key quests: which ones an area or a tab lists, whether one can be played
// or opened now, and what kind it is. Stateless; main thread only.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MKeyquest.h"

class MQuestGroup;

// The tab of the key-quest area screen; other values of an area's tab type mark a
// sub-area, reached through a parent key quest.
enum KeyquestTabType : int {
    KEYQUEST_TAB_MAIN = 1,
    KEYQUEST_TAB_EVENT = 2,
    KEYQUEST_TAB_DAILY = 3,
};

class KeyquestLogic {
public:
    KeyquestLogic() = delete;
    // The key quests of one area active now, by seqNo (stable).
    static std::vector<MKeyquest> findActiveKeyquests(int keyquestAreaId);
    // Those of every area of the tab, in area id order, then all by seqNo (stable).
    static std::vector<MKeyquest> findActiveKeyquests(KeyquestTabType tab);
    static bool isMainStory(int keyquestId);
    static bool isEventQuest(int keyquestId);
    static bool isEscortQuest(int keyquestId);
    static bool isEscortCompQuest(int keyquestId);
    static bool isEventMapReleation(const MKeyquest& keyquest);
    static bool hasActiveQuest(int keyquestId);
    static std::vector<MQuestGroup> findActiveQuests(int keyquestId);
    static bool isPlayable(const MKeyquest& keyquest);
    static bool isPlayable(int keyquestId);
    static int countKeyItem(int keyquestId);
    static bool canOpen(const MKeyquest& keyquest);
    // Seconds the key quest stays open: to the status's limit, else to the end of
    // today's window of its last free time active now; 0 when neither.
    static std::int64_t getLimitTime(int keyquestId);
    // Plays left of an opening with a play limit; 0 without one.
    static int calculateQuestLimitCount(int keyquestId);
    // The latest end of the key quest's quest groups (Unix time); 0 when none.
    static std::int64_t findLongestQuestEndDate(int keyquestId);
    // Today's free windows as "h:mm~h:mm", by start time; the weekday is taken in UTC.
    static std::vector<std::string> getTodayFreeTimeList(int keyquestId);
    // Start and end of the next free window later today, else of the earliest one; two
    // empty texts without free-time rows.
    static std::vector<std::string> getNextFreeTimeSchedule(int keyquestId);
    // Free the whole day: an open item and a next window from 0:00 to 24:00.
    static bool isDailyKeyquest(int keyquestId);
    // The name of the nearest weekday within six days on which a free window now in its
    // date span opens; today's when none.
    static std::string getNextFreeWeekDay(int keyquestId);
    static std::string getOpenTimeTextByMinutes(int minutes);
    // What the running term effect of its first active group divides the cost by; 1 when none.
    static int calcCostDenominator(int keyquestId);
    // The short notice of a lowered play cost; empty when there is nothing to announce.
    static std::string getNoticeMessage(int keyquestId);
    // Whether something was released for the key quest after the tab was last seen.
    static bool isNewBadgeCheck(int keyquestId, KeyquestTabType tab, const std::string& lastSeen);
    static bool isNewBadgeCheckMain(int keyquestId, const std::string& lastSeen);
    static bool isNewBadgeCheckNormal(int keyquestId, const std::string& lastSeen);

private:
    static bool newBadgeNormal(int keyquestId, const std::string& lastSeen, std::set<int>& visited);
};

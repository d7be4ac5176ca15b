#pragma once
// Which supporters a quest offers and on which tab the list opens. Stateless; main thread only.
#include <vector>

#include "Classes/pelmora/parts/quest/SupporterListTab.h"

class ConfigSupporter;

class QuestSupporterLogic {
public:
    QuestSupporterLogic() = delete;
    // Tabs 0-4 are the card attributes 1-5.
    static constexpr int kTabCount = 7;

    // The supporters of the current quest in display order: NPCs, friends, others. The
    // pointers stay owned by the supporter list.
    static std::vector<ConfigSupporter*> getQuestSupporter(bool);
    static bool isRestrictionMessageQuest(long questId);
    static bool isEventQuest(long questId);
    static int getActiveTabTypeIndex(long questId);
    // Whether the held lists were fetched for another event than the quest's.
    static bool isDifferentEvent(long questId);
    // The tab of the quest's card attribute; -1 when it names none.
    static int getValidCardAttrTabIndex(long questId);
    static std::vector<SupporterListTab::TabInfo> getTabInfo(long questId);
    static bool isSpecialUpEffectSupporter(ConfigSupporter* supporter, long questId);
};

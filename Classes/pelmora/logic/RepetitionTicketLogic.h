#pragma once
// Repetition tickets: one start with n tickets plays a quest n + 1 times for n + 1 times its
// cost, limited per quest group and game day. Stateless; main thread only.
#include <cstdint>
#include <string>

#include "Classes/pelmora/logic/QuestGroupColumns.h"

class MQuestGroup;

class RepetitionTicketLogic {
public:
    RepetitionTicketLogic() = delete;
    static bool isUsableCommonSetting(ReplayFlg flag);
    static bool isUsableCommonSetting(CompType type);
    static bool isUsableCommonSetting(QuestGroupType type);
    static bool isUsableCommonSetting(const MQuestGroup& group);
    static bool isUsableCommonSetting(long questGroupId);
    static bool isUsable(const MQuestGroup& group);
    static bool isUsable(long questGroupId);
    static int getUseLimitCount(const MQuestGroup& group);
    static int getUseLimitCount(long questGroupId);
    // Tickets used on the group today; the count starts afresh each game day.
    static int getUsedCount(long questGroupId);
    static int getUsedCount(const MQuestGroup& group);
    // Negative when more were used than the limit now allows.
    static int getRemainCount(long questGroupId);
    static int getRemainCount(const MQuestGroup& group);
    static int getOwnedCount();
    // Replaces the owned count of a ticket row the player already has; nothing otherwise.
    static void setOwnedCount(int count);
    static int calcPlayCost(const MQuestGroup& group, int tickets);
    static int calcPlayCost(long questGroupId, int tickets);
    static std::string getCountString(long count);
    // The stamina after that many recoveries, each adding one stamina limit.
    static int calcStamina(int items, int coinRecoveries);
    // The further recoveries by item and by coin the player needs to afford the cost, and
    // how many neither can cover.
    static void calcNeedCountForStaminaRecover(int& items, int& coins, int& shortage, int cost,
                                               int plannedItems, int plannedCoins);
    static std::string getIconImagePath();
};

/*
 * Builds the quest half of the family's table list and joins it with the content half. questTables
 * makes 56 entries with the shared helper cardtest::table, each tying a Dao type to its table's
 * name, its home and a number. allTables calls questTables first and contentTables second, and
 * returns one vector with the quest entries in front. No state is shared between calls, so a
 * caller may change or move from what it receives without touching a later result. A table is
 * meant to stand in one half only, because the join does not look for repeats.
 */
#include "tests/Classes/pelmora/data/QuestContentTableFamilyTables.h"

#include <utility>

#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/MTitleDao.h"
#include "Classes/pelmora/data/TEventBonusEffectTimeDao.h"
#include "Classes/pelmora/data/quest/MAreaBadgeQuestOpenConditionDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaEffectDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupBadgeDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupEffectDao.h"
#include "Classes/pelmora/data/quest/MBonusEffectDao.h"
#include "Classes/pelmora/data/quest/MCardEntryConditionDao.h"
#include "Classes/pelmora/data/quest/MDailyItemReceiveLimitDao.h"
#include "Classes/pelmora/data/quest/MDamageRateDao.h"
#include "Classes/pelmora/data/quest/MDetailAreaChangeDao.h"
#include "Classes/pelmora/data/quest/MDetailMapEffectDao.h"
#include "Classes/pelmora/data/quest/MKeyquestAreaDao.h"
#include "Classes/pelmora/data/quest/MKeyquestFreeTimeDao.h"
#include "Classes/pelmora/data/quest/MKeyquestOpenItemDao.h"
#include "Classes/pelmora/data/quest/MMonsterAbnormalConditionEffectDao.h"
#include "Classes/pelmora/data/quest/MMonsterAbnormalConditionResistanceDao.h"
#include "Classes/pelmora/data/quest/MNpcDao.h"
#include "Classes/pelmora/data/quest/MNpcSkillLvDao.h"
#include "Classes/pelmora/data/quest/MOpenConditionDao.h"
#include "Classes/pelmora/data/quest/MPanelProbDao.h"
#include "Classes/pelmora/data/quest/MQuestConditionDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupAreaStoryAppearanceDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupBadgeDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupBonusEffectTermDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupCompItemDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupOpenConditionWeekDao.h"
#include "Classes/pelmora/data/quest/MQuestNpcDao.h"
#include "Classes/pelmora/data/quest/MQuestPlayLimitCountDao.h"
#include "Classes/pelmora/data/quest/MQuestRestrictionDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/data/quest/MScoreCoefficientDao.h"
#include "Classes/pelmora/data/quest/MScoremodeDao.h"
#include "Classes/pelmora/data/quest/MScoremodeMissionDao.h"
#include "Classes/pelmora/data/quest/MSuddenQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MTermQuestEffectDao.h"
#include "Classes/pelmora/data/quest/MVignetteEffectDao.h"
#include "Classes/pelmora/data/quest/TAreaEffectStatusDao.h"
#include "Classes/pelmora/data/quest/TAreaGroupBadgeStatusDao.h"
#include "Classes/pelmora/data/quest/TAreaGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TAreaStatusDao.h"
#include "Classes/pelmora/data/quest/TKeyquestStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestCalculateTmpDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupBadgeStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupCompItemStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestLimitStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/data/quest/TScoremodeRecodeDao.h"
#include "Classes/pelmora/data/quest/TSuddenQuestStatusDao.h"

namespace questcontenttest {

using cardtest::Home;
using cardtest::Table;
using cardtest::table;

// The home follows the first letter of the name throughout this list: the 14 names that begin with
// T are Home::User and the 42 that begin with M are Home::Master. TAreaStatus, for example, is a
// user table, while MArea beside it in name is a master table. The letter is not a rule for the
// whole family, as MMonster in the content half has Home::None, so the home is written out in each
// line and not worked out from the name. An entry's name must match its Dao type, since the two
// are separate arguments.
std::vector<Table> questTables() {
    return {
        table<MAreaGroupDao>("MAreaGroup", Home::Master, 18),
        table<TAreaGroupStatusDao>("TAreaGroupStatus", Home::User, 5),
        table<TAreaStatusDao>("TAreaStatus", Home::User, 5),
        table<TAreaGroupBadgeStatusDao>("TAreaGroupBadgeStatus", Home::User, 3),
        table<MAreaGroupBadgeDao>("MAreaGroupBadge", Home::Master, 6),
        table<MAreaBadgeQuestOpenConditionDao>("MAreaBadgeQuestOpenCondition", Home::Master, 3),
        table<MKeyquestDao>("MKeyquest", Home::Master, 14),
        table<MKeyquestOpenItemDao>("MKeyquestOpenItem", Home::Master, 5),
        table<MKeyquestFreeTimeDao>("MKeyquestFreeTime", Home::Master, 2),
        table<TKeyquestStatusDao>("TKeyquestStatus", Home::User, 4),
        table<MNpcSkillLvDao>("MNpcSkillLv", Home::Master, 3),
        table<MBonusEffectDao>("MBonusEffect", Home::Master, 6),
        table<MQuestGroupBonusEffectTermDao>("MQuestGroupBonusEffectTerm", Home::Master, 6),
        table<TEventBonusEffectTimeDao>("TEventBonusEffectTime", Home::User, 4),
        table<MAreaEffectDao>("MAreaEffect", Home::Master, 10),
        table<MVignetteEffectDao>("MVignetteEffect", Home::Master, 4),
        table<MDetailMapEffectDao>("MDetailMapEffect", Home::Master, 16),
        table<MDetailAreaChangeDao>("MDetailAreaChange", Home::Master, 6),
        table<MQuestRestrictionDao>("MQuestRestriction", Home::Master, 5),
        table<MQuestPlayLimitCountDao>("MQuestPlayLimitCount", Home::Master, 6),
        table<TQuestLimitStatusDao>("TQuestLimitStatus", Home::User, 5),
        table<MDailyItemReceiveLimitDao>("MDailyItemReceiveLimit", Home::Master, 2),
        table<TQuestCalculateTmpDao>("TQuestCalculateTmp", Home::User, 5),
        table<TSuddenQuestStatusDao>("TSuddenQuestStatus", Home::User, 5),
        table<MTitleDao>("MTitle", Home::Master, 8),
        table<MOpenConditionDao>("MOpenCondition", Home::Master, 7),
        table<MScoremodeMissionDao>("MScoremodeMission", Home::Master, 9),
        table<MScoreCoefficientDao>("MScoreCoefficient", Home::Master, 4),
        table<MQuestRootDao>("MQuestRoot", Home::Master, 8),
        table<MQuestGroupDao>("MQuestGroup", Home::Master, 29),
        table<MAreaDao>("MArea", Home::Master, 12),
        table<MAreaGroupEffectDao>("MAreaGroupEffect", Home::Master, 11),
        table<MQuestGroupAreaStoryAppearanceDao>("MQuestGroupAreaStoryAppearance", Home::Master, 11),
        table<TQuestGroupStatusDao>("TQuestGroupStatus", Home::User, 8),
        table<TQuestGroupBadgeStatusDao>("TQuestGroupBadgeStatus", Home::User, 3),
        table<MQuestGroupBadgeDao>("MQuestGroupBadge", Home::Master, 6),
        table<TQuestGroupCompItemStatusDao>("TQuestGroupCompItemStatus", Home::User, 5),
        table<MQuestConditionDao>("MQuestCondition", Home::Master, 2),
        table<MQuestGroupOpenConditionWeekDao>("MQuestGroupOpenConditionWeek", Home::Master, 13),
        table<MTermQuestEffectDao>("MTermQuestEffect", Home::Master, 6),
        table<MPanelProbDao>("MPanelProb", Home::Master, 3),
        table<MDamageRateDao>("MDamageRate", Home::Master, 4),
        table<MMonsterAbnormalConditionEffectDao>("MMonsterAbnormalConditionEffect", Home::Master, 4),
        table<MMonsterAbnormalConditionResistanceDao>("MMonsterAbnormalConditionResistance", Home::Master, 3),
        table<MQuestNpcDao>("MQuestNpc", Home::Master, 5),
        table<MKeyquestAreaDao>("MKeyquestArea", Home::Master, 4),
        table<TScoremodeRecodeDao>("TScoremodeRecode", Home::User, 6),
        table<MQuestDao>("MQuest", Home::Master, 18),
        table<MScoremodeDao>("MScoremode", Home::Master, 13),
        table<TQuestStatusDao>("TQuestStatus", Home::User, 4),
        table<TAreaEffectStatusDao>("TAreaEffectStatus", Home::User, 3),
        table<MSuddenQuestGroupDao>("MSuddenQuestGroup", Home::Master, 7),
        table<MKeyquestOpenGroupDao>("MKeyquestOpenGroup", Home::Master, 6),
        table<MQuestGroupCompItemDao>("MQuestGroupCompItem", Home::Master, 5),
        table<MCardEntryConditionDao>("MCardEntryCondition", Home::Master, 5),
        table<MNpcDao>("MNpc", Home::Master, 4),
    };
}

// The result holds 84 entries, the 56 quest tables and then the 28 content tables. Entry 0 is
// therefore MAreaGroup, entry 55 is MNpc, entry 56 is MBanner and entry 83 is MMonster. Both
// halves are built anew on each call, so a caller that needs the list several times does better to
// keep it than to ask again.
std::vector<Table> allTables() {
    // The quest half becomes the result itself, so its entries are not copied one by one and only
    // the content half has to be added.
    std::vector<Table> all = questTables();
    // The vector that contentTables returns has no name, but the range-for keeps it alive until
    // the loop ends, so the references into it stay valid. Nothing else can see that vector, which
    // is why its entries can be moved out. The reference must not be const, or std::move would end
    // in a copy.
    for (Table& t : contentTables())
        all.push_back(std::move(t));
    // Returned by its plain name, the local vector is moved or built in place. Wrapping it in
    // std::move would rule out the second.
    return all;
}

} // namespace questcontenttest

/*
 * Turns a facility bonus row into display text and works out which side stories a guild's
 * facilities open. The bonus type selects both the text id and the meaning of the parameters, and
 * the level-up line is built from the name and value texts. The side story list is separate: it
 * takes a last group id from the guild's facilities and walks the story tables up to it.
 */
#include "Classes/pelmora/logic/FacilityBonusLogic.h"

#include <cstdint>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MFacilityBonus.h"
#include "Classes/pelmora/data/MFacilityBonusDao.h"
#include "Classes/pelmora/data/MQuestGroupCustomDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/guild/GuildBasisDao.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/quest/MQuestRootCustomDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace {

constexpr int kSideStoryRootType = 6;
const char* const kUnknown = "UNKNOWN";

using cnlang::lang;

} // namespace

std::string FacilityBonusLogic::getBonusNameText(const MFacilityBonus& bonus) {
    switch (bonus.bonusType) {
    case FACILITY_BONUS_ITEM_INTERVAL:
        return lang("01692");
    case FACILITY_BONUS_MEMBER_LIMIT:
        return lang("01693");
    case FACILITY_BONUS_SIDE_STORY:
        return lang("01694");
    case FACILITY_BONUS_PERCENTAGE:
        return lang("01695");
    default:
        return kUnknown;
    }
}

std::string FacilityBonusLogic::getBonusValueText(const MFacilityBonus& bonus) {
    // The texts are data: PelmoraFormat refuses one whose conversions do not fit.
    switch (bonus.bonusType) {
    case FACILITY_BONUS_ITEM_INTERVAL:
        // The parameter is in seconds, shown as hours and minutes: 5400 gives 1 and 30, and so
        // does 5459, since leftover seconds are dropped.
        return PelmoraFormat::format(lang("01696"), bonus.bonusParam1 / 3600,
                                     (bonus.bonusParam1 % 3600) / 60);
    case FACILITY_BONUS_MEMBER_LIMIT:
        // Saturating: the plain sum of two table values can overflow an int (undefined).
        return PelmoraFormat::format(
            lang("01697"), saturate::add(PelmoraAppConfig::getAsInt(APP_CONFIG_GUILD_MEMBER_INITIAL_LIMIT, 0),
                                         bonus.bonusParam1));
    case FACILITY_BONUS_SIDE_STORY: {
        // For this type bonusParam2 is a quest group id; the text shows the order number of the
        // group's root, then the group's own number within that root.
        const MQuestGroup& group = MQuestGroupDao::selectById(bonus.bonusParam2);
        const MQuestRoot& root = MQuestRootDao::selectById(group.questRootId);
        return PelmoraFormat::format(lang("01698"), root.seqNo, group.questRootSeqNo);
    }
    case FACILITY_BONUS_PERCENTAGE:
        // The doubled sign prints one percent sign: 15 becomes "+15%".
        return PelmoraFormat::format("+%d%%", bonus.bonusParam1);
    default:
        return kUnknown;
    }
}

std::string FacilityBonusLogic::getBonusUpText(const MFacilityBonus& bonus, bool lineBreak) {
    const char* id = nullptr;
    switch (bonus.bonusType) {
    case FACILITY_BONUS_ITEM_INTERVAL:
        id = "01699";
        break;
    case FACILITY_BONUS_MEMBER_LIMIT:
        id = "01700";
        break;
    case FACILITY_BONUS_SIDE_STORY:
        id = "01701";
        break;
    case FACILITY_BONUS_PERCENTAGE:
        id = "01702";
        break;
    default:
        // An unknown type leaves before the format, as there is no text id to look up.
        return kUnknown;
    }
    // Each of the four texts receives name, separator and value in this order, all as strings, so
    // a new text must accept the three.
    return PelmoraFormat::format(lang(id), getBonusNameText(bonus), std::string(lineBreak ? "\n" : ""),
                                 getBonusValueText(bonus));
}

std::vector<MQuestGroup> FacilityBonusLogic::getReadableSideStoryList() {
    std::vector<MQuestGroup> result;
    if (!GuildBelongingDao::getInstance()->isJoinedGuild()) return result;

    // Stays 0 when no facility has a side story bonus at its present level.
    std::int64_t limit = 0;
    for (const TGuildFacility& facility : GuildBasisDao::getInstance()->find().facilityList) {
        if (!MFacilityBonusDao::isById(facility.facilityId, facility.facilityLevel,
                                       FACILITY_BONUS_SIDE_STORY))
            continue;
        limit = MFacilityBonusDao::selectById(facility.facilityId, facility.facilityLevel,
                                              FACILITY_BONUS_SIDE_STORY)
                    .bonusParam2;
        // The first facility with such a bonus decides; later ones are not compared, even if they
        // name a further story.
        break;
    }

    for (const MQuestRoot& root : MQuestRootCustomDao::selectByRootTypeId(kSideStoryRootType))
        for (const MQuestGroup& group : MQuestGroupCustomDao::selectByRootId(root.questRootId)) {
            // Added before the comparison, so the named group is itself included: with groups 11,
            // 12, 13 in order and a limit of 12, the result is 11 and 12.
            result.push_back(group);
            if (group.questGroupId == limit) return result;
        }
    // The bonus names no side story (or there is none): nothing is readable.
    return {};
}

/*
 * Ties the card master's column names to the members of MCard and names the record together with
 * its DAO for the null record registry. The column list lives inside schema(), which builds it
 * once and hands out the same object afterwards. A member added to the class stays out of the
 * schema until it gets an entry here as well.
 */
#include "Classes/pelmora/data/card/MCard.h"

#include "Classes/pelmora/data/card/CardColumns.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

// The list is a function-local static, so it is constructed on the first call, and the language
// makes that initialisation thread-safe. Callers receive a reference to that one object and not a
// copy.
const RecordSchema<MCard>& MCard::schema() {
    // The member in each entry is a compile-time pointer and the column name is plain text. The
    // compiler therefore catches a wrong member but not a misspelt name, and renaming a member
    // leaves its column name unchanged. The textColumn entries here, such as attr and rare, target
    // int members, while string members such as name and releaseDate go through column.
    static const RecordSchema<MCard> s{
        column<&MCard::cardId>("cardId"),
        column<&MCard::name>("name"),
        column<&MCard::shortDetail>("shortDetail"),
        column<&MCard::detail>("detail"),
        textColumn<&MCard::attr>("attr"),
        column<&MCard::nationalOriginId>("nationalOriginId"),
        column<&MCard::age>("age"),
        textColumn<&MCard::rare>("rare"),
        column<&MCard::cost>("cost"),
        column<&MCard::baseMaxLevel>("baseMaxLevel"),
        column<&MCard::maxCardLevel>("maxCardLevel"),
        column<&MCard::baseExp>("baseExp"),
        column<&MCard::baseAttackPoint>("baseAttackPoint"),
        column<&MCard::baseHp>("baseHp"),
        column<&MCard::baseRecoveryPoint>("baseRecoveryPoint"),
        column<&MCard::maxAttackPoint>("maxAttackPoint"),
        column<&MCard::maxHp>("maxHp"),
        column<&MCard::maxRecoveryPoint>("maxRecoveryPoint"),
        column<&MCard::criticalDamageRate>("criticalDamageRate"),
        column<&MCard::baseSaleGold>("baseSaleGold"),
        column<&MCard::saleGrantItemNum>("saleGrantItemNum"),
        column<&MCard::baseEnhanceExp>("baseEnhanceExp"),
        column<&MCard::bookViewType>("bookViewType"),
        column<&MCard::bookNo>("bookNo"),
        textColumn<&MCard::deckAssignType>("deckAssignType"),
        textColumn<&MCard::enhanceType>("enhanceType"),
        column<&MCard::levelUpId>("levelUpId"),
        textColumn<&MCard::welcomePartyFlg>("welcomePartyFlg"),
        column<&MCard::welcomePartyOpenLotteryId>("welcomePartyOpenLotteryId"),
        column<&MCard::welcomePartyJoinLotteryId>("welcomePartyJoinLotteryId"),
        column<&MCard::attackMotionType>("attackMotionType"),
        column<&MCard::attackMotionEffectId>("attackMotionEffectId"),
        column<&MCard::backgroundStory>("backgroundStory"),
        column<&MCard::kanaName>("kanaName"),
        column<&MCard::maxLimitBreakCount>("maxLimitBreakCount"),
        column<&MCard::limitBreakLevelUpCount>("limitBreakLevelUpCount"),
        column<&MCard::limitBreakLevelUpId>("limitBreakLevelUpId"),
        column<&MCard::limitBreakMaxAttackPoint>("limitBreakMaxAttackPoint"),
        column<&MCard::limitBreakMaxHp>("limitBreakMaxHp"),
        column<&MCard::limitBreakMaxRecoveryPoint>("limitBreakMaxRecoveryPoint"),
        textColumn<&MCard::enhanceSubType>("enhanceSubType"),
        textColumn<&MCard::secretStoryType>("secretStoryType"),
        column<&MCard::releaseDate>("releaseDate"),
        textColumn<&MCard::archiveViewType>("archiveViewType"),
        column<&MCard::styleOpenConditionId>("styleOpenConditionId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCardDao, MCard);

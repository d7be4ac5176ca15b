/*
 * Holds one row of the card master as plain public members, with numbers starting at 0 and texts
 * empty. The members are matched to columns by the schema in MCard.cpp, and cardId alone forms the
 * key in MCardDao.
 */
#pragma once
// One card: a prince or a training material.

#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MCard {
public:
    std::int64_t cardId = 0;
    std::string name;
    std::string shortDetail;
    std::string detail;
    int attr = 0;
    int nationalOriginId = 0;
    std::string age;
    int rare = 0;
    int cost = 0;
    int baseMaxLevel = 0;
    int maxCardLevel = 0;
    int baseExp = 0;
    int baseAttackPoint = 0;
    int baseHp = 0;
    int baseRecoveryPoint = 0;
    int maxAttackPoint = 0;
    int maxHp = 0;
    int maxRecoveryPoint = 0;
    int criticalDamageRate = 0;
    int baseSaleGold = 0;
    int saleGrantItemNum = 0;
    int baseEnhanceExp = 0;
    int bookViewType = 0;
    int bookNo = 0;
    int deckAssignType = 0;
    int enhanceType = 0;
    // Has the same name and int type as the first half of the key in MCardLevelUpExpDao.
    int levelUpId = 0;
    int welcomePartyFlg = 0;
    std::int64_t welcomePartyOpenLotteryId = 0;
    std::int64_t welcomePartyJoinLotteryId = 0;
    int attackMotionType = 0;
    int attackMotionEffectId = 0;
    std::string backgroundStory;
    std::string kanaName;
    int maxLimitBreakCount = 0;
    int limitBreakLevelUpCount = 0;
    int limitBreakLevelUpId = 0;
    int limitBreakMaxAttackPoint = 0;
    int limitBreakMaxHp = 0;
    int limitBreakMaxRecoveryPoint = 0;
    int enhanceSubType = 0;
    int secretStoryType = 0;
    // Kept as text; MCardCustomDao converts it to a time value whenever its filter tests a row.
    std::string releaseDate;
    int archiveViewType = 0;
    int styleOpenConditionId = 0;

    PELMORA_GAME_RECORD(MCard)
};

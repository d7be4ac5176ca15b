#pragma once
// A card the player owns, with its learned skills.

#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/TUserCardSkill.h"
#include "Classes/zelklib/data/RecordSchema.h"

class TUserCard {
public:
    std::int64_t userCardId = 0;
    std::int64_t cardId = 0;
    int cardLevel = 0;
    int maxCardLevel = 0;
    std::int64_t accountId = 0;
    int attackPoint = 0;
    int hp = 0;
    int recoveryPoint = 0;
    int luck = 0;
    int characterSun = 0;
    int characterMoon = 0;
    int totalExp = 0;
    int cardStatus = 0;
    CardProtectionExists protectionExists = CARD_PROTECTION_NOT_LOCKED;
    int skillCount = 0;
    int skillUpFailCount = 0;
    int saleGold = 0;
    int limitBreakCount = 0;
    std::vector<TUserCardSkill> skillJson; // column 14, between protectionExists and skillCount
    std::int64_t princeStyleId = 0;
    int cardCount = 0;

    PELMORA_GAME_RECORD(TUserCard)
    // Replaces the skill list from a "skillJson" cell ({"l": [...]}).
    void setSkillJson(const cJSON* cell);
};

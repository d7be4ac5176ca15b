// The battle state's damage rules that read the battle's units; built with the units.
#include <cmath>
#include <iterator>
#include <vector>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/logic/QuestAttrRules.h"
#include "Classes/pelmora/logic/SkillEffectLogicManager.h" // QuestPlayer's inline members need it
#include "Classes/zelklib/utils/Saturate.h"

// The player's attribute is passed first, so advantage is judged from the attacker's side. A
// missing unit gives the neutral factor.
float ConfigQuestBattle::calcAttrCorrect(QuestPlayer* player, QuestMonster* monster) {
    if (!player || !monster) return 1.0f;
    const int a = player->getPlayerAttr();
    const int b = monster->getAttr();
    if (questattr::isAdvantageAttr(a, b)) return 1.5f;
    if (questattr::isDisadvantageAttr(a, b)) return 0.5f;
    return 1.0f;
}

// Chain and HP rate shape the base attack, the pieces turn it into the turn's attack, and the
// bonus is added before the correction for this monster. Critical and attribute factors then
// multiply, and defence is subtracted last. With a corrected attack of 200, attribute 1.5, no
// critical and defence 50, the monster's own calculation receives 250.
float ConfigQuestBattle::calcTotalDamage(QuestPlayer* player, QuestMonster* monster, int chainNum,
                                         int hpRatePercent, bool critical, bool ignoreDefense,
                                         int pieceColorType,
                                         const std::vector<std::vector<int>>* pieceSkillLists) {
    if (!player || !monster) return 1.0f;
    const float attr = calcAttrCorrect(player, monster);
    const int base = player->getAttackPoint(chainNum, hpRatePercent);
    const float turn = calcTurnAttackPoint(base, player->getPeacesList(), chainNum);
    // The extra attack of strengthened pieces of the prince's colour erased in this chain.
    int bonus = 0;
    if (pieceSkillLists) {
        std::vector<int> lists[ConfigPeaceSkillStatus::kColorListCount];
        // Stops at the shorter of the two, so surplus lists are ignored and absent ones stay
        // empty.
        for (std::size_t k = 0; k < pieceSkillLists->size() && k < std::size(lists); ++k)
            lists[k] = (*pieceSkillLists)[k];
        bonus = configPeaceSkillStatus.calcValue(saturate::clamp<int>(turn), pieceColorType, lists,
                                                 ConfigPeaceSkillStatus::Strengthening);
    }
    const ConfigMonster* config = monster->getConfig();
    // Clamped because casting a float outside int's range is undefined in C++.
    const int corrected = player->correctAttackPointToMonster(
        saturate::clamp<int>(turn + static_cast<float>(bonus)), config ? config->getMonsterId() : 0);
    const float crit = critical && player->getConfig() ? player->getConfig()->getCriticalDamageRate() : 1.0f;
    float def = monster->getDefense();
    if (ignoreDefense) def = 0.0f;
    // The multiply-subtract is rounded once.
    float raw = std::fmaf(crit, attr * static_cast<float>(corrected), -def);
    // Defence can exceed the attack: 150 against 400 gives -250, which becomes 1 here.
    if (raw < 1.0f) raw = 1.0f;
    const int dmg = monster->calcDamageFromPlayerWithValue(raw, player->getPlayerAttr());
    // The monster's calculation can bring the value below 1 again, so the minimum is applied a
    // second time.
    return dmg < 1 ? 1.0f : static_cast<float>(dmg);
}

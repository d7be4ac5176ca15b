// The party's side of the automatic player, apart from the battle layer's header (the
// unit headers and the battle's own type names do not mix in one file).
#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Scene/quest/AutoBattleController.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/logic/SkillEffectLogicManager.h"

void AutoBattleController::loadPartyColorAndAttack(const std::vector<QuestPlayer*>& players) {
    std::map<int, int> totals;
    for (QuestPlayer* p : players) {
        if (!p || !p->getConfig()) continue;
        const int color = convertPrinceAttributeToPieceColor(p->getPlayerAttr());
        totals[color] += p->getConfig()->attackPoint + p->getConfig()->_userMemoryPieceAttackPoint;
    }
    loadPartyColorAndAttack(totals);
}

// The party's side of the automatic player, apart from the battle layer's header (the
// unit headers and the battle's own type names do not mix in one file).
#include <stdexcept>

#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Scene/quest/AutoBattleController.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/logic/SkillEffectLogicManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"

void AutoBattleController::loadPartyColorAndAttack(const std::vector<QuestPlayer*>& players) {
    std::map<int, int> totals;
    for (QuestPlayer* p : players) {
        if (!p || !p->getConfig()) continue;
        int color = 0;
        try {
            color = convertPrinceAttributeToPieceColor(p->getPlayerAttr());
        } catch (const std::runtime_error& e) {
            // A prince without a usable attribute (a card row missing or damaged) adds
            // nothing; the battle goes on without his colour.
            engine::log(engine::LogLevel::Error, "%s (attribute %d, card %lld)", e.what(), p->getPlayerAttr(),
                        static_cast<long long>(p->getConfig()->getCardId()));
            continue;
        }
        saturate::addTo(totals[color], p->getConfig()->getTotalAttackPoint());
    }
    loadPartyColorAndAttack(totals);
}

/*
 * Tells the gathering-dream quest apart by comparing the current quest id in ConfigQuest with one
 * fixed id.
 */
#include "Classes/pelmora/battle/GatheringDreamQuestBattleWork.h"

#include "Classes/pelmora/Config/ConfigQuest.h"

#include <cstdint>

namespace {
// The gathering-dream quest.
constexpr std::int64_t kQuestId = 212271;
} // namespace

bool GatheringDreamQuestBattleWork::isGatheringDreamQuestBattle() {
    return ConfigQuest::getInstance()->questId == kQuestId;
}

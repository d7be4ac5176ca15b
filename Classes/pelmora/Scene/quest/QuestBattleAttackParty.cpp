#include "Classes/pelmora/Scene/quest/QuestBattleAttackParty.h"

#include <algorithm>
#include <set>

#include "Classes/pelmora/logic/SkillEffectLogicManager.h"
// After the effect manager: the member holds one.
#include "Classes/pelmora/battle/QuestPlayer.h"

namespace {
// Skill target kinds: 13 keeps the gauge from charging, 16 keeps the member out of attacks.
constexpr int kTargetNoSkillCharge = 13;
constexpr int kTargetNoAttack = 16;

int colourOfAttr(int attr) {
    return attr >= 1 && attr <= 6 ? attr - 1 : 6;
}
} // namespace

namespace questparty {

std::vector<int> partyAttrs(const std::vector<QuestPlayer*>& players) {
    std::vector<int> attrs;
    for (const QuestPlayer* player : players) {
        if (player) attrs.push_back(player->getPlayerAttr());
    }
    return attrs;
}

void waitMembersOfAttr(const std::vector<QuestPlayer*>& players, int attr) {
    for (QuestPlayer* player : players) {
        if (player && player->getPlayerAttr() == attr) player->doWaitMotion(true);
    }
}

void waitUnpreparedMembers(const std::vector<QuestPlayer*>& players) {
    for (QuestPlayer* player : players) {
        if (player && !player->isPreparedAttack()) player->doWaitMotion(true);
    }
}

void clearErasedCounts(const std::vector<QuestPlayer*>& players) {
    for (QuestPlayer* player : players) {
        if (player) player->peaces.clear();
    }
}

QuestPlayer* prepareMembers(const std::vector<QuestPlayer*>& players, const std::vector<int>& colourTypes,
                            int randomValue) {
    const std::set<int> colours(colourTypes.begin(), colourTypes.end());
    std::vector<QuestPlayer*> newlyPrepared;
    for (int colour : colours) {
        for (QuestPlayer* player : players) {
            if (!player || colourOfAttr(player->getPlayerAttr()) != colour) continue;
            if (player->hasSkillTargetKind(kTargetNoAttack)) continue;
            player->setPreparedAttack(true);
            const bool listed =
                std::find(newlyPrepared.begin(), newlyPrepared.end(), player) != newlyPrepared.end();
            if (!player->isPreparedAttackVoicePlayed() && !listed) newlyPrepared.push_back(player);
        }
    }
    if (newlyPrepared.empty()) return nullptr;
    QuestPlayer* speaker =
        newlyPrepared[static_cast<size_t>(std::max(0, randomValue)) % newlyPrepared.size()];
    speaker->setPreparedAttackVoicePlayed(true);
    return speaker;
}

void bookErasedPieces(const std::vector<QuestPlayer*>& players, const int* counts, bool chargeSkill,
                      const QuestPlayer* excluded, float skillAddRate, bool scoreMode) {
    if (!counts) return;
    for (QuestPlayer* player : players) {
        if (!player) continue;
        const int colour = colourOfAttr(player->getPlayerAttr());
        if (colour > 5) continue;
        const int a = counts[colour];
        if (a <= 0) continue;
        if (!player->hasSkillTargetKind(kTargetNoAttack)) player->peaces.push_back(a);
        if (chargeSkill && !player->hasSkillTargetKind(kTargetNoSkillCharge) && player != excluded) {
            const int pieces = scoreMode ? 2 * a : a;
            player->setSkillValue(player->getSkillValue() +
                                  static_cast<float>(static_cast<int>(skillAddRate * pieces)));
        }
    }
}

std::vector<int> attrsByCardIds(const std::vector<QuestPlayer*>& players,
                                const std::vector<std::int64_t>& cardIds) {
    std::vector<int> attrs;
    for (std::int64_t id : cardIds) {
        auto it = std::find_if(players.begin(), players.end(),
                               [id](const QuestPlayer* p) { return p && p->getCardId() == id; });
        attrs.push_back(it == players.end() ? 0 : (*it)->getPlayerAttr());
    }
    return attrs;
}

} // namespace questparty

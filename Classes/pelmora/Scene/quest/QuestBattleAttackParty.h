#pragma once
// The party's share of the board: which princes a chain prepares and what it books for
// them. Kept apart from the battle scene so the scene's files need no unit header.
#include <cstdint>
#include <vector>

class QuestPlayer;

namespace questparty {

std::vector<int> partyAttrs(const std::vector<QuestPlayer*>& players);
// Back to the wait motion: the members of an attribute, or (attr 0) every member not
// prepared to attack.
void waitMembersOfAttr(const std::vector<QuestPlayer*>& players, int attr);
void waitUnpreparedMembers(const std::vector<QuestPlayer*>& players);
void clearErasedCounts(const std::vector<QuestPlayer*>& players);
// Prepares the members of the colours; answers the one of the newly prepared that speaks.
QuestPlayer* prepareMembers(const std::vector<QuestPlayer*>& players, const std::vector<int>& colourTypes,
                            int randomValue);
// Books one judged chain: each member's colour count, and its gauge when charged.
void bookErasedPieces(const std::vector<QuestPlayer*>& players, const int* counts, bool chargeSkill,
                      const QuestPlayer* excluded, float skillAddRate, bool scoreMode);
std::vector<int> attrsByCardIds(const std::vector<QuestPlayer*>& players,
                                const std::vector<std::int64_t>& cardIds);

} // namespace questparty

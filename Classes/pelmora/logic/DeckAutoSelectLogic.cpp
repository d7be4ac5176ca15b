// Automatic party building: ranking the owned princes, choosing a leader by leader skill
// and filling the slots greedily under the cost limit.
#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceCustomDao.h"
#include "Classes/pelmora/hideout/DearnessBonusWork.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/logic/DeckStatusLogic.h"
#include "Classes/pelmora/logic/MemopiStatusLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace {

using AutoEditType = ConfigSortPrince::AutoEditType;

// Master cards that lead only when nothing else does.
const std::unordered_set<std::int64_t> kDemotedLeaderCardIds = {521};
// Caps how many different master cards selectLeader weighs. With a chosen attribute the cap only
// limits the filling up with other attributes, not the matching cards.
constexpr std::size_t kLeaderCandidates = 5;

// Folds three statuses into the one number the rankings compare. Any type other than the three
// single ones takes the mixed sum with HP at a third: attack 900, recovery 300 and HP 3000 give
// 900 + 300 + 1000 = 2200.
int statusKey(int attack, int recovery, int hp, AutoEditType type) {
    switch (type) {
    case AutoEditType::Attack:
        return attack;
    case AutoEditType::Recover:
        return recovery;
    case AutoEditType::HP:
        return hp;
    default:
        // Statuses of the reply: the sum stays at the int's limits so a huge card cannot rank last.
        return saturate::add(saturate::add(attack, recovery), hp / 3);
    }
}

const MCard& masterOf(const TUserCard& card) {
    return MCardDao::selectById(card.cardId);
}

// A stable merge sort that stays within the list whatever the ranking answers; the
// rankings here mix rules and need not be consistent orders.
template <typename T, typename Less> void mergeSort(std::vector<T>& items, Less less) {
    // T must be default constructible, since the buffer starts with as many empty elements as the
    // list holds.
    std::vector<T> buffer(items.size());
    // Runs of 1, 2, 4 and so on are merged pairwise until one run covers the list; five items take
    // three passes. Lists of zero or one item never enter the loop.
    for (std::size_t width = 1; width < items.size(); width *= 2) {
        for (std::size_t lo = 0; lo < items.size(); lo += 2 * width) {
            // Both ends are clamped to the list. With five items and width 2, the last round has
            // lo 4 and mid and hi both 5, so the lone item is simply carried over.
            const std::size_t mid = std::min(lo + width, items.size());
            const std::size_t hi = std::min(lo + 2 * width, items.size());
            std::size_t a = lo, b = mid, out = lo;
            // The right item goes first only when it is strictly better, so equal items keep their
            // order. Both indexes are checked before each question, so a contradictory answer can
            // change the order but never lead outside the runs.
            while (a < mid && b < hi)
                buffer[out++] = less(items[b], items[a]) ? items[b++] : items[a++];
            while (a < mid)
                buffer[out++] = items[a++];
            while (b < hi)
                buffer[out++] = items[b++];
        }
        // The pass just merged becomes the input of the next one. The old contents now in the
        // buffer are overwritten in full by that pass, and after the last pass the result already
        // sits in items.
        items.swap(buffer);
    }
}

// A card with what its leader skill is worth. Without a leader skill the fields from priority on
// keep their defaults, and compareLeaders decides before it reads them.
struct LeaderCandidate {
    TUserCard card;
    int attr = 0;
    bool hasLeaderSkill = false;
    std::uint64_t priority = 0;
    int reach = 0;
    bool negative = false;
    bool positive = false;
    std::uint64_t variant = 0;
};

// Which of two candidates leads; 0 keeps their order.
int compareLeaders(const LeaderCandidate& a, const LeaderCandidate& b, AutoEditType type, int attr) {
    // The rules run from strongest to weakest, and a positive answer puts a first. Having a leader
    // skill outweighs even the chosen attribute.
    if (a.hasLeaderSkill != b.hasLeaderSkill) return a.hasLeaderSkill ? 1 : -1;
    // Two cards without a leader skill stay in ranked order, so the better status leads.
    if (!a.hasLeaderSkill) return 0;
    // Decides only when exactly one of the two has the chosen attribute; otherwise the later rules
    // settle it.
    if (attr != 0 && (a.attr == attr) != (b.attr == attr)) return a.attr == attr ? 1 : -1;
    // Demotion counts only between two cards that both have a leader skill and are level on the
    // chosen attribute.
    const bool aDemoted = kDemotedLeaderCardIds.count(a.card.cardId) > 0;
    const bool bDemoted = kDemotedLeaderCardIds.count(b.card.cardId) > 0;
    if (aDemoted != bDemoted) return aDemoted ? -1 : 1;
    // The two flags come before the numbers: a card flagged negative falls behind, and one flagged
    // positive moves ahead, whatever its priority or reach.
    if (a.negative != b.negative) return a.negative ? -1 : 1;
    if (a.positive != b.positive) return a.positive ? 1 : -1;
    if (a.priority != b.priority) return a.priority > b.priority ? 1 : -1;
    if (a.reach != b.reach) return a.reach > b.reach ? 1 : -1;
    if (type == AutoEditType::StatusAll && a.variant != b.variant) return a.variant > b.variant ? 1 : -1;
    return 0;
}

} // namespace

DeckStatusLogic::PrioritySort DeckStatusLogic::getPrioritySort() {
    return [](const TUserCard& a, const TUserCard& b, AutoEditType type) {
        // The dearness bonus is applied to each status before they are folded into one key, so the
        // ranking follows the boosted values and not the stored ones.
        const auto key = [type](const TUserCard& c) {
            const std::int64_t bonus = DearnessBonusWork::getDearnessBonus(c);
            return statusKey(DearnessBonusWork::getDearnessBonusStatus(c.attackPoint, bonus),
                             DearnessBonusWork::getDearnessBonusStatus(c.recoveryPoint, bonus),
                             DearnessBonusWork::getDearnessBonusStatus(c.hp, bonus), type);
        };
        const int ka = key(a), kb = key(b);
        if (ka != kb) return ka > kb;
        const int sa = CardSkillLogic::getSpecificSkillLevel(a),
                  sb = CardSkillLogic::getSpecificSkillLevel(b);
        if (sa != sb) return sa > sb;
        // The last four digits decide before the full id: 10200 goes ahead of 20123 because 200 is
        // above 123, while 20123 goes ahead of 10123 because both end in 0123 and the full id
        // breaks the tie.
        if (a.cardId % 10000 != b.cardId % 10000) return a.cardId % 10000 > b.cardId % 10000;
        return a.cardId > b.cardId;
    };
}

DeckStatusLogic::PrinceSort DeckStatusLogic::getPrinceSort() {
    return [](const TUserCard& a, const TUserCard& b) {
        if (a.cardLevel != b.cardLevel) return a.cardLevel > b.cardLevel;
        const int sa = CardSkillLogic::getSpecificSkillLevel(a),
                  sb = CardSkillLogic::getSpecificSkillLevel(b);
        if (sa != sb) return sa > sb;
        // Ids that differ always give an answer here, so two copies with the same levels still
        // have a fixed order.
        return a.userCardId < b.userCardId;
    };
}

DeckStatusLogic::MemoryPieceSort
DeckStatusLogic::getMemoryPieceSortFunc(const std::unordered_map<std::int64_t, int>& relationByPiece,
                                        AutoEditType type) {
    return [&relationByPiece, type](const TUserMemoryPiece& a, const TUserMemoryPiece& b) {
        // The relation is applied once to the folded key, not to each status. A piece that is not
        // in the map counts with relation 0.
        const auto value = [&](const TUserMemoryPiece& p) {
            const auto found = relationByPiece.find(p.memoryPieceId);
            return MemopiStatusLogic::calcRelationShipValue(
                statusKey(p.attackPoint, p.recoveryPoint, p.hp, type),
                found == relationByPiece.end() ? 0 : found->second);
        };
        const int va = value(a), vb = value(b);
        if (va != vb) return va > vb;
        // The smaller ids break ties, so the result does not depend on the order the previous
        // prince's sort left behind.
        if (a.memoryPieceId != b.memoryPieceId) return a.memoryPieceId < b.memoryPieceId;
        return a.userMemoryPieceId < b.userMemoryPieceId;
    };
}

std::vector<TUserCard> DeckStatusLogic::getSortedUserDeckList(AutoEditType type, CardAttr selected) {
    // Attribute 0 means that none was chosen, which switches off the attribute rules here and in
    // selectLeader.
    const int attr = static_cast<int>(selected);
    std::vector<TUserCard> cards = TUserCardCustomDao::selectOutOfWarehouse();
    cards.erase(std::remove_if(cards.begin(), cards.end(),
                               [](const TUserCard& c) { return masterOf(c).deckAssignType == 0; }),
                cards.end());
    const PrinceSort copies = getPrinceSort();
    const PrioritySort priority = getPrioritySort();
    // Copies of one master card are ranked by level and skill level instead of the favoured
    // status. This matters because selectLeader and editDeckPrince both take the first copy they
    // meet and pass over the rest.
    mergeSort(cards, [&](const TUserCard& a, const TUserCard& b) {
        if (a.cardId == b.cardId) return copies(a, b);
        if (attr != 0) {
            const int aa = masterOf(a).attr, ba = masterOf(b).attr;
            // With attribute 2 chosen, a card of 2 goes ahead of a card of 3, but cards of 1 and 3
            // are left to the priority rule.
            if (aa != ba && (aa == attr || ba == attr)) return aa == attr;
        }
        return priority(a, b, type);
    });
    return cards;
}

TUserCard DeckStatusLogic::selectLeader(const std::vector<TUserCard>& cards, int costLimit, AutoEditType type,
                                        CardAttr selected) {
    const int attr = static_cast<int>(selected);
    std::vector<LeaderCandidate> candidates;
    std::unordered_set<std::int64_t> masters;
    // Adds affordable cards in ranked order, one per master card. The limit is on the whole
    // candidate list and the set of masters is shared, so a second call continues the first
    // without repeating a card.
    const auto take = [&](bool ofAttrOnly, std::size_t limit) {
        for (const TUserCard& card : cards) {
            if (candidates.size() >= limit) return;
            const MCard& master = masterOf(card);
            // The cost is measured for the card alone; what the deck already costs is dealt with
            // in editDeckPrince.
            if (master.cost > costLimit || (ofAttrOnly && master.attr != attr) || masters.count(card.cardId))
                continue;
            masters.insert(card.cardId);
            LeaderCandidate c;
            c.card = card;
            c.attr = master.attr;
            candidates.push_back(c);
        }
    };
    if (attr == 0) {
        take(false, kLeaderCandidates);
    } else {
        // Every affordable master card of the chosen attribute is weighed. If that gives only two,
        // up to three others join them, and one of those can lead only if it has a leader skill
        // and neither of the two has.
        take(true, SIZE_MAX);
        if (candidates.size() < kLeaderCandidates) take(false, kLeaderCandidates);
    }
    if (candidates.empty()) return TUserCard{};

    for (LeaderCandidate& c : candidates) {
        // Only the first leader skill found is weighed. A card without one stays a candidate with
        // its defaults.
        const std::vector<TUserCardSkill> leaders = CardSkillLogic::findLeaderSkill(c.card);
        if (leaders.empty()) continue;
        CardSkillLogic::Effects effects;
        // The whole effect table is walked for each candidate with a leader skill. The list holds
        // pointers to the table's rows and is used only within this round.
        auto [it, end] = MCardSkillEffectDao::selectAll();
        for (; it != end; ++it)
            if (it->second.skillId == leaders.front().skillId) effects.push_back(&it->second);
        const auto [priority, reach] = CardSkillLogic::getLeaderSkillPriority(effects, type, attr);
        c.hasLeaderSkill = true;
        c.priority = static_cast<std::uint64_t>(priority);
        c.reach = reach;
        c.negative = CardSkillLogic::checkNegativeSkill(effects, type, attr);
        c.positive = CardSkillLogic::checkPositiveSkill(effects, type, attr);
        if (type == AutoEditType::StatusAll)
            c.variant = CardSkillLogic::getLeaderSkillVariantValue(effects, attr);
    }
    // A tie gives 0 and so false, which leaves the better ranked card in front.
    mergeSort(candidates, [&](const LeaderCandidate& a, const LeaderCandidate& b) {
        return compareLeaders(a, b, type, attr) > 0;
    });
    return candidates.front().card;
}

void DeckStatusLogic::editDeckPrince(TUserDeck& deck, AutoEditType type, CardAttr attr) {
    const int costLimit = TMyAccountDao::selectMyTAccount().attackCostLimit;
    // The princes must go before the cost is taken, so that it starts from the cost of the memory
    // pieces alone.
    deck.deckCardList.clear();
    int cost = calcDeckCost(deck);
    const std::vector<TUserCard> ranked = getSortedUserDeckList(type, attr);
    const TUserCard leader = selectLeader(ranked, costLimit, type, attr);
    // Nothing affordable: no prince can lead, so the deck keeps no prince.
    if (leader.userCardId == 0) {
        deck.deckMemoryPieceList.clear();
        return;
    }
    TUserDeckCard first;
    first.slotNo = 1;
    first.userCardId = leader.userCardId;
    first.leaderFlg = 1;
    deck.deckCardList.push_back(first);
    const int leaderCost = masterOf(leader).cost;
    saturate::addTo(cost, leaderCost);
    // The leader has priority over the pieces. With a limit of 100, pieces of 70 and a leader of
    // 40 make 110, so all pieces go and the count restarts at 40.
    if (cost > costLimit) {
        deck.deckMemoryPieceList.clear();
        cost = leaderCost;
    }
    // Keyed by master card, so a second copy of a prince never joins the deck, the leader's copies
    // included.
    std::unordered_set<std::int64_t> used{leader.cardId};
    const std::size_t princeLimit =
        static_cast<std::size_t>(std::max(0, PelmoraAppConfig::getDeckSlotCount()));
    int slotNo = 2;
    for (const TUserCard& card : ranked) {
        if (used.count(card.cardId)) continue;
        const int cardCost = masterOf(card).cost;
        // A card that is too dear is skipped and the search goes on. At cost 80 of 100 a card of
        // 25 is passed over and a later one of 15 still gets in, making 95.
        if (saturate::add(cost, cardCost) > costLimit) continue;
        used.insert(card.cardId);
        TUserDeckCard slot;
        slot.slotNo = slotNo++;
        slot.userCardId = card.userCardId;
        deck.deckCardList.push_back(slot);
        if (deck.deckCardList.size() == princeLimit) break;
        saturate::addTo(cost, cardCost);
    }
    // Pieces whose slot has no prince leave the deck.
    auto& pieces = deck.deckMemoryPieceList;
    pieces.erase(std::remove_if(pieces.begin(), pieces.end(),
                                [&](const TUserDeckMemoryPiece& p) {
                                    return std::none_of(
                                        deck.deckCardList.begin(), deck.deckCardList.end(),
                                        [&](const TUserDeckCard& c) { return c.slotNo == p.slotNo; });
                                }),
                 pieces.end());
    std::stable_sort(
        pieces.begin(), pieces.end(),
        [](const TUserDeckMemoryPiece& a, const TUserDeckMemoryPiece& b) { return a.slotNo < b.slotNo; });
    std::stable_sort(deck.deckCardList.begin(), deck.deckCardList.end(),
                     [](const TUserDeckCard& a, const TUserDeckCard& b) { return a.slotNo < b.slotNo; });
}

void DeckStatusLogic::editDeckMemoryPiece(TUserDeck& deck, AutoEditType type) {
    // Pieces are chosen for princes, so the princes must already be in the deck.
    if (deck.deckCardList.empty()) return;
    std::unordered_map<std::int64_t, std::unordered_map<std::int64_t, int>> relations;
    for (const TUserDeckCard& slot : deck.deckCardList) {
        const std::int64_t cardId = TUserCardDao::selectById(slot.userCardId).cardId;
        if (!relations.count(cardId))
            relations.emplace(cardId, MemopiStatusLogic::getMemoryRelationValueMap(cardId));
    }
    std::vector<TUserMemoryPiece> candidates = TUserMemoryPieceCustomDao::selectAllPiece();
    const int costLimit = TMyAccountDao::selectMyTAccount().attackCostLimit;
    // Counts the princes and any pieces still listed. getAutoSelectDeck empties the piece list
    // first, so that replaced pieces do not use up the limit.
    int cost = calcDeckCost(deck);
    std::unordered_set<std::int64_t> used;
    const std::vector<TUserDeckCard> cards = deck.deckCardList;
    for (const TUserDeckCard& slot : cards) {
        const auto& relation = relations.at(TUserCardDao::selectById(slot.userCardId).cardId);
        // The same piece is worth more or less depending on the prince beside it, so the
        // candidates are ranked anew for each slot. Princes choose in deck order, and earlier ones
        // get first pick of pieces and cost.
        std::stable_sort(candidates.begin(), candidates.end(), getMemoryPieceSortFunc(relation, type));
        TUserDeckMemoryPiece entry;
        entry.slotNo = slot.slotNo;
        for (const TUserMemoryPiece& piece : candidates) {
            // Keyed by the owned piece, not its master, so two copies of one piece can serve two
            // princes.
            if (used.count(piece.userMemoryPieceId)) continue;
            const int pieceCost = MMemoryPieceDao::selectById(piece.memoryPieceId).cost;
            if (saturate::add(cost, pieceCost) > costLimit) continue;
            used.insert(piece.userMemoryPieceId);
            saturate::addTo(cost, pieceCost);
            entry.userMemoryPieceId = piece.userMemoryPieceId;
            break;
        }
        // Added even when no piece was free and affordable; the entry then carries only its slot
        // number.
        deck.deckMemoryPieceList.push_back(entry);
    }
    std::stable_sort(
        deck.deckMemoryPieceList.begin(), deck.deckMemoryPieceList.end(),
        [](const TUserDeckMemoryPiece& a, const TUserDeckMemoryPiece& b) { return a.slotNo < b.slotNo; });
}

TUserDeck DeckStatusLogic::getAutoSelectDeck(int deckNo, EditTarget target, AutoEditType type, CardAttr attr,
                                             bool) {
    TUserDeck deck = TUserDeckDao::selectById(PlatformUtils::getAccountId<long long>(), deckNo);
    switch (target) {
    // The stored pieces stay and count towards the cost, unless the leader needs their room or
    // their slot ends up without a prince.
    case EditTarget::Prince:
        deck.deckCardList.clear();
        editDeckPrince(deck, type, attr);
        break;
    case EditTarget::Memory:
        deck.deckMemoryPieceList.clear();
        editDeckMemoryPiece(deck, type);
        break;
    case EditTarget::PrinceAndMemory:
        deck.deckCardList.clear();
        deck.deckMemoryPieceList.clear();
        // Princes come first: the pieces are ranked by their relation to them and get only the
        // cost they leave over.
        editDeckPrince(deck, type, attr);
        editDeckMemoryPiece(deck, type);
        break;
    // Any other target returns the stored deck unchanged.
    default:
        break;
    }
    return deck;
}

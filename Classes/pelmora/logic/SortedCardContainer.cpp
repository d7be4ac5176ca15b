/*
 * Filters a player's cards and puts them in a chosen order, holding a full list and the view cut
 * from it. Setting the cards fills both; a filter run starts again from the full list, narrows
 * pointers to its records and copies the sorted survivors into the view, while a plain sort only
 * reorders the view. For sorting, each card is read once into a key, and each key is packed into a
 * rank of four words. The public comparison methods build the same keys for two cards. The
 * direction, the two priority flags and the current sort type stay in the container between calls.
 */
#include "Classes/pelmora/logic/SortedCardContainer.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/MSkillTypeDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/hideout/DearnessBonusWork.h"
#include "Classes/pelmora/logic/CardCountryLogic.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/logic/SortedListSupport.h"
#include "Classes/zelklib/utils/StrUtil.h"

namespace {

// The getters return references, so an index outside the list needs a card that lives as long as
// the program.
const TUserCard kNoCard{};

using sortedlist::cmp;
using sortedlist::difference;
using sortedlist::normalised;
using RowCache = sortedlist::RowCache<MCardDao>;

// The first evolution row (key order) that yields the card, or null.
const MCardEvolution* evolutionInto(std::int64_t cardId) {
    // This walks the table from the start on each call and returns the address of a row inside it.
    // Callers with many cards should remember the result per card id, as selectPrince does.
    auto [it, end] = MCardEvolutionDao::selectAll();
    for (; it != end; ++it)
        if (it->second.evoAfterCardId == cardId) return &it->second;
    return nullptr;
}

// A step's cards: the cards themselves (the named steps) or pointers into the full list (a whole sort and
// filter, which copies only the cards it keeps, once, at its end).
const TUserCard& cardOf(const TUserCard& card) {
    // Hands back the caller's own reference, so no record is copied while a step looks at it.
    return card;
}
const TUserCard& cardOf(const TUserCard* card) {
    return *card;
}

// Removes in place the cards that keep rejects; the rest hold their order, as remove_if moves them
// forward one by one. The lambda captures keep by reference, so a cache inside keep serves the
// whole pass even if the algorithm copies the lambda.
template <class Item, typename Keep> void eraseUnless(std::vector<Item>& cards, Keep keep) {
    cards.erase(std::remove_if(cards.begin(), cards.end(), [&](const Item& c) { return !keep(cardOf(c)); }),
                cards.end());
}

// What the key chains read of one card, taken once per sort.
struct SortKey {
    // Both pointers are borrowed: the card and its master row must outlive the key and stay where
    // they are in memory.
    const TUserCard* card = nullptr;
    const MCard* master = nullptr;
    bool prince = false;
    int level = -1; // cardLevel of a prince, -1 otherwise
    int value = -1; // the type's own figure (status, cost, breaks, skill level or count)
    int classification = -1;
    int reached = 0; // grow limit reached
};

// Reads only what the given type needs. Figures that count for princes alone stay at -1 for other
// cards, which puts those below any prince with a figure of 0 or more in a descending list. The
// bonus function is called through boosted only, so sorts other than attack, recovery and hp never
// work a bonus out.
template <typename Rows, typename Bonus>
SortKey makeKey(CardListViewSortType type, const TUserCard& card, Rows& rows, Bonus& bonus) {
    SortKey k;
    k.card = &card;
    // Only the row's address is kept, so rows has to return a reference to a lasting record, not
    // to a temporary.
    k.master = &rows(card.cardId);
    k.prince = k.master->deckAssignType == 1;
    k.level = k.prince ? card.cardLevel : -1;
    const auto boosted = [&](int v) { return DearnessBonusWork::getDearnessBonusStatus(v, bonus(card)); };
    switch (type) {
    case CardListViewSortType::AttackPoint:
        if (k.prince) k.value = boosted(card.attackPoint);
        break;
    case CardListViewSortType::RecoveryPoint:
        if (k.prince) k.value = boosted(card.recoveryPoint);
        break;
    case CardListViewSortType::Hp:
        if (k.prince) k.value = boosted(card.hp);
        break;
    case CardListViewSortType::Cost:
        if (k.prince) k.value = k.master->cost;
        break;
    case CardListViewSortType::LimitBreak:
        if (k.prince) k.value = card.limitBreakCount;
        // Set for every card, prince or not, because the grow limit step looks at reached without
        // asking what the card is.
        k.reached = card.limitBreakCount == k.master->maxLimitBreakCount;
        break;
    case CardListViewSortType::SkillLevel: {
        // The first skill found stands for the card. A prince without one keeps level -1, and a
        // skill id without a master row keeps classification -1 while its level still counts.
        const std::vector<TUserCardSkill> skills = CardSkillLogic::findSpecificSkill(card);
        if (k.prince && !skills.empty()) {
            k.value = skills.front().skillLevel;
            if (MCardSkillDao::isById(skills.front().skillId))
                k.classification = MCardSkillDao::selectById(skills.front().skillId).classificationId;
        }
        k.reached =
            CardSkillLogic::getSpecificSkillLevel(card) == CardSkillLogic::getSpecificMaxSkillLevel(card);
        break;
    }
    case CardListViewSortType::SkillCount:
        k.value = CardSkillLogic::getSkillCount(card);
        break;
    case CardListViewSortType::Level:
    case CardListViewSortType::Attr:
    case CardListViewSortType::Rarity:
        // A prince's cap comes from the owned card, another card's cap from its master row. Types
        // that have no case setting reached leave it at 0, so for them the grow limit flag treats
        // all cards alike and changes nothing.
        k.reached = card.cardLevel == (k.prince ? card.maxCardLevel : k.master->maxCardLevel);
        break;
    default:
        break;
    }
    return k;
}

// One card's place under one sort and the flags: the greater goes first. The first 32-bit slot holds the
// steps the direction does not turn (princes first, grow limit), the next ones the key's chain, each figure
// order-preserving (or reversed where the smaller goes first), so that a sort compares four words instead of
// walking the chain through the records.
struct Rank {
    std::uint64_t w[4] = {0, 0, 0, 0};
    std::uint32_t at = 0; // position in the sorted list

    // Slot 0 sits in the upper half of the first word, so the steps outweigh everything written
    // after them.
    std::uint32_t steps() const { return static_cast<std::uint32_t>(w[0] >> 32); }
    // The first differing word decides. Two ranks with equal words are not greater than each
    // other, as std::sort requires of equal elements.
    friend bool operator>(const Rank& a, const Rank& b) {
        for (int i = 0; i < 4; ++i)
            if (a.w[i] != b.w[i]) return a.w[i] > b.w[i];
        return false;
    }
};

// Packs figures into a rank in the order they are written, so an earlier figure outweighs all
// later ones. The rank must start zeroed, since put only sets bits, and it has room for eight
// 32-bit slots: one for the steps, two for a 64-bit id and at most five more.
class RankWriter {
public:
    // For an ascending list every chain figure is inverted bit by bit, which exactly reverses its
    // order. The steps are written without the turn, so princes stay in front in both directions.
    RankWriter(Rank& rank, bool asc) : _rank(rank), _turn(asc ? ~0u : 0u) {}
    void steps(std::uint32_t value) { put(value); }
    // Flipping the sign bit makes unsigned comparison follow signed order: 5 becomes 0x80000005
    // and -1 becomes 0x7FFFFFFF, so 5 still ranks above -1.
    void larger(int value) { put((static_cast<std::uint32_t>(value) ^ 0x80000000u) ^ _turn); }
    // Inverting the bits reverses the order without the overflow that negating the lowest int
    // would cause: 3 becomes -4 and 4 becomes -5, so 3 ranks higher.
    void smaller(int value) { larger(~value); }
    void larger(std::int64_t value) {
        const std::uint64_t u = static_cast<std::uint64_t>(value) ^ (std::uint64_t{1} << 63);
        // The upper half must be written first so that it decides before the lower one. The halves
        // may fall into different words, which does no harm because the words are compared in
        // order.
        put(static_cast<std::uint32_t>(u >> 32) ^ _turn);
        put(static_cast<std::uint32_t>(u) ^ _turn);
    }
    void smaller(std::int64_t value) { larger(~value); }

private:
    void put(std::uint32_t value) {
        // Even slots fill the upper half of a word and odd slots the lower: slot 3 lands in the
        // lower half of w[1]. A ninth figure would write past the array.
        _rank.w[_slot / 2] |= static_cast<std::uint64_t>(value) << (_slot % 2 == 0 ? 32 : 0);
        ++_slot;
    }
    Rank& _rank;
    std::uint32_t _turn;
    int _slot = 0;
};

// The key's chain after the steps; the last figure, the owned card id, makes it total.
void writeChain(CardListViewSortType type, const SortKey& k, int kanaRank, RankWriter& out) {
    // Only the low 32 bits of the card id go into the chain, so it takes one slot instead of two.
    // Cards that tie on them are still told apart by the owned card id at the end.
    const int cardId32 = static_cast<std::int32_t>(k.card->cardId);
    const int attr = k.master->attr;
    switch (type) {
    case CardListViewSortType::Level:
        // Cards other than princes all carry level -1 here, so among themselves they are ordered
        // by attribute and then card id.
        out.larger(k.level), out.smaller(attr), out.smaller(cardId32);
        break;
    case CardListViewSortType::AttackPoint:
    case CardListViewSortType::RecoveryPoint:
    case CardListViewSortType::Hp:
        out.larger(k.value), out.smaller(cardId32);
        break;
    case CardListViewSortType::Cost:
        // The level comes after the card id, so it only orders copies of the same card.
        out.larger(k.value), out.smaller(cardId32), out.larger(k.level);
        break;
    case CardListViewSortType::Attr:
        out.smaller(attr), out.larger(k.level), out.smaller(cardId32);
        break;
    case CardListViewSortType::Rarity:
        out.larger(k.master->rare), out.larger(k.level), out.smaller(attr), out.smaller(cardId32);
        break;
    case CardListViewSortType::GotDate:
        // The owned card id is the whole chain here, greater first when descending. Returning now
        // keeps it from being written again below in the opposite sense.
        out.larger(k.card->userCardId);
        return;
    case CardListViewSortType::LimitBreak:
        out.larger(k.value), out.smaller(attr), out.smaller(cardId32), out.larger(k.level);
        break;
    case CardListViewSortType::SkillLevel:
        // Levels tie often, so the lower classification id goes first, then the higher rarity, and
        // only then the card id.
        out.larger(k.value), out.smaller(k.classification), out.larger(k.master->rare), out.smaller(cardId32);
        break;
    case CardListViewSortType::KanaName:
        // Among equal names the last four digits of the card id decide before the whole id: 20007
        // goes before 10023 in a descending list because 7 is less than 23.
        out.smaller(kanaRank), out.smaller(cardId32 % 10000), out.smaller(cardId32),
            out.smaller(k.card->cardLevel);
        break;
    case CardListViewSortType::SkillCount:
        // The smaller skill count goes first in a descending list, unlike the other figures of
        // this kind. The level is the card's own, not the -1 that makeKey gives to cards other
        // than princes.
        out.smaller(k.value), out.larger(k.card->cardLevel), out.smaller(cardId32);
        break;
    }
    // Without this last figure, two copies of one card could tie, and std::sort may leave ties in
    // any order.
    out.smaller(k.card->userCardId);
}

// The ranks of keys under the type and flags, each remembering its position.
// Without the steps (chainOnly) the ranks follow the type's key chain alone.
std::vector<Rank> rankKeys(CardListViewSortType type, const std::vector<SortKey>& keys, bool asc,
                           bool growLimit, bool chainOnly = false) {
    // Names are ranked once per master row so that no card pair compares strings.
    std::unordered_map<const MCard*, int> kanaRanks;
    // The other types skip this work and pass 0 as the name rank, which writeChain then ignores.
    if (type == CardListViewSortType::KanaName) {
        std::vector<const MCard*> rows;
        // A row enters the list only the first time it is seen, so many copies of one card add a
        // single name to sort.
        for (const SortKey& k : keys)
            if (kanaRanks.try_emplace(k.master, 0).second) rows.push_back(k.master);
        std::sort(rows.begin(), rows.end(),
                  [](const MCard* a, const MCard* b) { return a->kanaName < b->kanaName; });
        for (std::size_t i = 0, rank = 0; i < rows.size(); ++i) {
            // Equal names share a rank, so that the card id can decide between them: names A, A, B
            // get ranks 0, 0, 1.
            if (i > 0 && rows[i]->kanaName != rows[i - 1]->kanaName) ++rank;
            kanaRanks[rows[i]] = static_cast<int>(rank);
        }
    }
    // These three types mix princes with other cards; the rest put princes in front in either
    // direction.
    const bool princesFirst = type != CardListViewSortType::Attr && type != CardListViewSortType::Rarity &&
                              type != CardListViewSortType::GotDate;
    std::vector<Rank> ranks(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const SortKey& k = keys[i];
        // The index into keys travels with the rank, so the card can still be found once sorting
        // has moved the ranks about.
        ranks[i].at = static_cast<std::uint32_t>(i);
        RankWriter out(ranks[i], asc);
        // With the grow limit on and princes first, a prince below the limit gets 3, a prince at
        // it 2, another card below it 1 and one at it 0. Being a prince therefore outweighs room
        // to grow. With both off, all cards get 0 and the chain alone decides.
        out.steps(chainOnly ? 0u
                            : (princesFirst && k.prince ? 2u : 0u) | (growLimit && !k.reached ? 1u : 0u));
        writeChain(type, k, kanaRanks.empty() ? 0 : kanaRanks[k.master], out);
    }
    return ranks;
}

// Whether l goes first: the steps, then the caller's high priority comparator when one is on, then the chain.
bool comesFirst(const Rank& l, const Rank& r, const TUserCard& lc, const TUserCard& rc,
                const SortedCardContainer::Comparator* highPriority) {
    // A positive result puts the left card first, and 0 passes the decision on to the chain. The
    // direction flag does not turn this result. For std::sort to work, the comparator must be
    // consistent: swapping its two cards has to swap the sign.
    if (highPriority && l.steps() == r.steps())
        if (const int d = (*highPriority)(lc, rc)) return d > 0;
    return l > r;
}

} // namespace

// Both lists start out equal and in the caller's order; nothing is filtered or sorted until one of
// the sort methods runs.
void SortedCardContainer::setCardList(const std::list<TUserCard>& cards) {
    _viewCardList.assign(cards.begin(), cards.end());
    _allCardList = _viewCardList;
}

void SortedCardContainer::setCardList(const std::vector<TUserCard>& cards) {
    _viewCardList = cards;
    _allCardList = _viewCardList;
}

// An index out of range, negative ones included, yields the shared blank card. The reference
// points into the view, so don't hold it across a call that sorts, filters or replaces the list.
const TUserCard& SortedCardContainer::getUserCard(long index) const {
    if (index < 0 || index >= static_cast<long>(_viewCardList.size())) return kNoCard;
    return _viewCardList[static_cast<std::size_t>(index)];
}

// Reads the full list, so an index here does not match the same index in the view once the view
// has been sorted or filtered.
const TUserCard& SortedCardContainer::getUserAllCard(long index) const {
    if (index < 0 || index >= static_cast<long>(_allCardList.size())) return kNoCard;
    return _allCardList[static_cast<std::size_t>(index)];
}

void SortedCardContainer::setCardProtectionExistsByUserCardId(long userCardId) {
    for (TUserCard& card : _viewCardList)
        if (card.userCardId == userCardId)
            card.protectionExists = TUserCardDao::selectById(userCardId).protectionExists;
    _allCardList = _viewCardList;
}

std::string SortedCardContainer::convertSortTypeToString(CardListViewSortType type) {
    static const char* const kIds[] = {"01712", "01713", "01714", "01715", "01716",
                                       "01717", "01718", "01719", "01720", "01721"};
    // Types 0 to 9 index the table, so 3 reads text 01715. Any other value, 10 and 11 included,
    // reads text 01722.
    const int t = static_cast<int>(type);
    return CCINIParserManager::getInstance()->getCNLang(t >= 0 && t <= 9 ? kIds[t] : "01722");
}

namespace {
// The positions of cards in their order under the type and flags.
std::vector<std::uint32_t> sortedPositions(CardListViewSortType type,
                                           const std::vector<const TUserCard*>& cards, bool asc,
                                           bool growLimit,
                                           const SortedCardContainer::Comparator* highPriority) {
    // The keys are read once per card; the order is the one the comparator chain gives.
    RowCache rows;
    // Bonuses are remembered per owned card, because two copies of the same card may differ in
    // theirs.
    std::unordered_map<std::int64_t, std::int64_t> bonuses;
    auto bonus = [&bonuses](const TUserCard& card) {
        auto [it, inserted] = bonuses.try_emplace(card.userCardId, 0);
        if (inserted) it->second = DearnessBonusWork::getDearnessBonus(card);
        return it->second;
    };
    std::vector<SortKey> keys;
    keys.reserve(cards.size());
    for (const TUserCard* card : cards)
        keys.push_back(makeKey(type, *card, rows, bonus));
    std::vector<Rank> ranks = rankKeys(type, keys, asc, growLimit);
    // Sorting moves only the small ranks. The records are looked up through at for the high
    // priority comparator, so cards must keep its order until the sort is done.
    std::sort(ranks.begin(), ranks.end(), [&](const Rank& l, const Rank& r) {
        return comesFirst(l, r, *cards[l.at], *cards[r.at], highPriority);
    });
    std::vector<std::uint32_t> positions;
    positions.reserve(ranks.size());
    for (const Rank& rank : ranks)
        positions.push_back(rank.at);
    return positions;
}

// The pointers hold only while the vector is neither resized nor replaced.
std::vector<const TUserCard*> pointersTo(const std::vector<TUserCard>& cards) {
    std::vector<const TUserCard*> out;
    out.reserve(cards.size());
    for (const TUserCard& card : cards)
        out.push_back(&card);
    return out;
}
} // namespace

void SortedCardContainer::sort(CardListViewSortType type) {
    // The type is remembered even when it is out of range and the order is left alone;
    // getGrowLimitCompareResult reads it later.
    _currentSortType = type;
    const int t = static_cast<int>(type);
    if (t < 0 || t > 11) return;
    // All positions are worked out before the first record moves, since the keys point into the
    // view.
    const std::vector<std::uint32_t> positions = sortedPositions(
        type, pointersTo(_viewCardList), _isAsc, _isGrowLimit, activeHighPriorityComparator());
    std::vector<TUserCard> sorted;
    sorted.reserve(positions.size());
    // Each position occurs exactly once, so no record is moved from twice.
    for (std::uint32_t at : positions)
        sorted.push_back(std::move(_viewCardList[at]));
    _viewCardList = std::move(sorted);
}

namespace {
// Without a caller's cache, the tables are read directly.
const MCard& directRow(long cardId) {
    return MCardDao::selectById(cardId);
}
std::int64_t directBonus(const TUserCard& card) {
    return DearnessBonusWork::getDearnessBonus(card);
}
} // namespace

// Gives the comparator only when the flag is on and a comparator has been set, so callers need
// just a null check. The pointer refers to the member itself and follows later changes to it.
const SortedCardContainer::Comparator* SortedCardContainer::activeHighPriorityComparator() const {
    return _isHighPriorityMember && _highPriorityMemberSortComparator ? &_highPriorityMemberSortComparator
                                                                      : nullptr;
}

bool SortedCardContainer::comesFirstByType(CardListViewSortType type, const TUserCard& lhs,
                                           const TUserCard& rhs, const MasterRows& rows,
                                           const DearnessBonuses& bonus) const {
    // makeKey takes its lookups by non-const reference, so they need names here. An empty function
    // from the caller is replaced by a direct read of the tables.
    MasterRows rowsOf = rows ? rows : MasterRows(directRow);
    DearnessBonuses bonusOf = bonus ? bonus : DearnessBonuses(directBonus);
    // The key chain as it reads for a descending list: the sort puts the princes-first and
    // high-priority steps before it and turns it round for _isAsc.
    const std::vector<Rank> ranks = rankKeys(
        type, {makeKey(type, lhs, rowsOf, bonusOf), makeKey(type, rhs, rowsOf, bonusOf)}, false, false, true);
    // The two ranks are equal only for the same owned card, and then neither goes first.
    return ranks[0] > ranks[1];
}

// Gives 1 when only the left card is a prince, -1 when only the right one is, and 0 otherwise.
int SortedCardContainer::isPrinceCardSortCompareResult(const TUserCard& lhs, const TUserCard& rhs) const {
    const auto notPrince = [](const TUserCard& c) {
        return MCardDao::selectById(c.cardId).deckAssignType != 1;
    };
    return static_cast<int>(notPrince(rhs)) - static_cast<int>(notPrince(lhs));
}

int SortedCardContainer::getGrowLimitCompareResult(const TUserCard& lhs, const TUserCard& rhs) const {
    MasterRows rows(directRow);
    DearnessBonuses bonus(directBonus);
    const SortKey l = makeKey(_currentSortType, lhs, rows, bonus);
    const SortKey r = makeKey(_currentSortType, rhs, rows, bonus);
    // Positive when only the left card still has room to grow, which matches the step in rankKeys.
    // What counts as the limit depends on the current sort type: skill level for a skill level
    // sort, breaks for a limit break sort, and always 0 for a type without one.
    return r.reached - l.reached;
}

// Follows the order of the full sort: the grow limit decides first, the high priority comparator
// only on a tie. A result of 0 leaves the pair to the key chain.
int SortedCardContainer::getHighPriorityCompareResult(const TUserCard& lhs, const TUserCard& rhs) const {
    if (_isGrowLimit)
        if (const int g = getGrowLimitCompareResult(lhs, rhs)) return g;
    if (const Comparator* highPriority = activeHighPriorityComparator()) return (*highPriority)(lhs, rhs);
    return 0;
}

// Looks at the card level whatever the current sort type is, unlike getGrowLimitCompareResult. The
// result is 1 when only the right card is at its cap, so cards that can still grow come first.
int SortedCardContainer::getMaxCardLevelCompareResult(const TUserCard& lhs, const TUserCard& rhs) const {
    const auto atMax = [](const TUserCard& c) {
        const MCard& row = MCardDao::selectById(c.cardId);
        return c.cardLevel == (row.deckAssignType == 1 ? c.maxCardLevel : row.maxCardLevel);
    };
    return static_cast<int>(atMax(rhs)) - static_cast<int>(atMax(lhs));
}

int SortedCardContainer::levelCompareResult(const TUserCard& lhs, const TUserCard& rhs) const {
    const auto level = [](const TUserCard& c) {
        return MCardDao::selectById(c.cardId).deckAssignType == 1 ? c.cardLevel : -1;
    };
    return difference(level(lhs), level(rhs));
}

int SortedCardContainer::attrCompareResult(const TUserCard& lhs, const TUserCard& rhs,
                                           MasterRows rows) const {
    // The parameter is taken by value, so an empty one can be replaced without touching the
    // caller's.
    if (!rows) rows = directRow;
    return difference(rows(lhs.cardId).attr, rows(rhs.cardId).attr);
}

int SortedCardContainer::rareCompareResult(const TUserCard& lhs, const TUserCard& rhs,
                                           MasterRows rows) const {
    if (!rows) rows = directRow;
    return difference(rows(lhs.cardId).rare, rows(rhs.cardId).rare);
}

// Defines one public comparison per sort type: the first name is the method, the second the enum
// value. This form takes the caller's row lookup and lets bonuses be read directly.
#define PELMORA_ROWS_COMPARE(name, type)                                                                     \
    bool SortedCardContainer::name(const TUserCard& lhs, const TUserCard& rhs, MasterRows rows) const {      \
        return comesFirstByType(CardListViewSortType::type, lhs, rhs, rows, nullptr);                        \
    }
// The counterpart for the three boosted figures: the caller may pass a bonus cache, and master
// rows are read directly.
#define PELMORA_BONUS_COMPARE(name, type)                                                                    \
    bool SortedCardContainer::name(const TUserCard& lhs, const TUserCard& rhs, DearnessBonuses bonus)        \
        const {                                                                                              \
        return comesFirstByType(CardListViewSortType::type, lhs, rhs, nullptr, bonus);                       \
    }
// Each of these gives the descending order without steps, direction or high priority; a caller who
// needs those must apply them around it.
PELMORA_ROWS_COMPARE(getLevelSortCompareResult, Level)
PELMORA_ROWS_COMPARE(getCostSortCompareResult, Cost)
PELMORA_ROWS_COMPARE(getAttrSortCompareResult, Attr)
PELMORA_ROWS_COMPARE(getRaritySortCompareResult, Rarity)
PELMORA_ROWS_COMPARE(getLimitBreakSortCompareResult, LimitBreak)
PELMORA_ROWS_COMPARE(getSkillLevelSortCompareResult, SkillLevel)
PELMORA_ROWS_COMPARE(getPrinceNameSortCompareResult, KanaName)
PELMORA_ROWS_COMPARE(getSkillCountSortCompareResult, SkillCount)
PELMORA_BONUS_COMPARE(getAttackPointSortCompareResult, AttackPoint)
PELMORA_BONUS_COMPARE(getRecoveryPointCompareResult, RecoveryPoint)
PELMORA_BONUS_COMPARE(getHpSortCompareResult, Hp)
#undef PELMORA_ROWS_COMPARE
#undef PELMORA_BONUS_COMPARE

namespace {
// The filter steps over either kind of cards (cardOf); each keeps the order of its input.

template <class Item> std::vector<Item> selectPrince(long princeId, const std::vector<Item>& cards) {
    // Id 0 means no prince was chosen and lets every card through.
    if (princeId == 0) return cards;
    const std::set<std::int64_t> ids = CardSelectLogic::getAllBaseCardIdList(princeId);
    const std::unordered_set<std::int64_t> wanted(ids.begin(), ids.end());
    std::unordered_map<std::int64_t, std::int64_t> baseOf;
    std::vector<Item> out;
    for (const Item& item : cards) {
        auto [it, inserted] = baseOf.try_emplace(cardOf(item).cardId, cardOf(item).cardId);
        // Goes back at most two evolutions: with rows leading from 1 to 2 and from 2 to 3, card 3
        // goes to 2 and then to 1. A card that nothing evolves into stays as it is. The result is
        // kept per card id because each step searches the evolution table.
        if (inserted)
            for (int step = 0; step < 2; ++step)
                if (const MCardEvolution* row = evolutionInto(it->second)) it->second = row->cardId;
        if (wanted.count(it->second)) out.push_back(item);
    }
    return out;
}

template <class Item, class Value, class Field>
std::vector<Item> selectByMaster(const std::vector<Value>& values, const std::vector<Item>& cards,
                                 Field field) {
    // The chosen enum values are turned into ints to be compared with the master row's field. The
    // field is a pointer to member, so one function serves both rarity and attribute.
    RowCache rows;
    std::vector<int> keys;
    for (Value v : values)
        keys.push_back(static_cast<int>(v));
    return sortedlist::selectByKey(keys, cards,
                                   [&](const Item& item) { return rows(cardOf(item).cardId).*field; });
}

template <class Item>
std::vector<Item> selectSeries(const std::vector<ConfigSortPrince::CardTypeN>& cardTypes,
                               const std::vector<Item>& cards) {
    if (cardTypes.empty()) return cards;
    std::vector<Item> out;
    // The chosen types form the outer loop, so the result comes grouped by type in the order they
    // were chosen. A whole sort and filter reorders it afterwards.
    for (ConfigSortPrince::CardTypeN chosen : cardTypes)
        for (const Item& item : cards) {
            const int series = static_cast<int>(chosen);
            // The digits above the last four are the series: card 180012 gives 18 and card 80005
            // gives 8.
            const std::int64_t of = cardOf(item).cardId / 10000;
            // Series 18 is shown with series 8.
            if (of == series || (of == 18 && series == 8)) out.push_back(item);
        }
    return out;
}

template <class Item>
std::vector<Item> selectEvolution(const SortedCardContainer& list, const std::vector<CharacterType>& evoTypes,
                                  const std::vector<Item>& cards) {
    if (evoTypes.empty()) return cards;
    RowCache rows;
    std::vector<Item> out;
    for (const Item& item : cards) {
        const TUserCard& card = cardOf(item);
        // Once an evolution type is chosen, cards other than princes drop out, even when None is
        // among the types.
        if (rows(card.cardId).deckAssignType != 1) continue;
        for (CharacterType type : evoTypes)
            if (list.isSelectEvoType(card.cardId, type)) {
                // One matching type is enough, and stopping here keeps a card that matches several
                // from being listed twice.
                out.push_back(item);
                break;
            }
    }
    return out;
}

template <class Item>
std::vector<Item> selectSkill(const std::vector<CardEnhanceClassificationType>& skillTypes,
                              const std::vector<Item>& cards) {
    if (skillTypes.empty()) return cards;
    const auto table =
        CardSkillLogic::getCardIdToSkillIdListTableBySkillDivisionType(SkillDivisionType::Specific);
    // A card may match several chosen types. The owned card id lets it in only once, while
    // separate copies of the same card each keep their place.
    std::unordered_set<std::int64_t> listed;
    std::vector<Item> out;
    for (const Item& item : cards)
        for (CardEnhanceClassificationType type : skillTypes)
            if (ConfigSortPrince::checkBattleSkillType(cardOf(item).cardId, type, table) &&
                listed.insert(cardOf(item).userCardId).second)
                out.push_back(item);
    return out;
}

// The cards with a skill of the finder's kind whose description holds the text.
template <class Item, class Skills>
std::vector<Item> selectSkillText(const SortedCardContainer& list, const std::string& text,
                                  const std::vector<Item>& cards, Skills skillsOf) {
    if (text.empty()) return cards;
    // The typed text is normalised once here, because compareSkillText normalises only the
    // descriptions and expects its text ready.
    const std::string wanted = normalised(text);
    std::vector<Item> out;
    for (const Item& item : cards) {
        const std::vector<TUserCardSkill> found = skillsOf(cardOf(item));
        if (list.compareSkillText(std::list<TUserCardSkill>(found.begin(), found.end()), wanted))
            out.push_back(item);
    }
    return out;
}

template <class Item>
void eraseByLeaderSkill(SortedCardContainer& list,
                        const std::vector<ConfigSortPrince::LeaderSkillFilterType>& leaderSkillTypes,
                        std::vector<Item>& cards) {
    // This return is needed: hasLeaderSkillBySpecified answers false for an empty choice, so going
    // on would erase every card.
    if (leaderSkillTypes.empty()) return;
    // Both tables are built once for the whole pass, so no card has to search the effect and skill
    // type tables again. The sets hold addresses of table rows, not copies.
    std::unordered_map<std::int64_t, std::set<const MCardSkillEffect*>> effectsBySkill;
    {
        auto [it, end] = MCardSkillEffectDao::selectAll();
        for (; it != end; ++it)
            effectsBySkill[it->second.skillId].insert(&it->second);
    }
    std::unordered_map<int, ConfigSortPrince::LeaderSkillFilterType> filterBySkillType;
    {
        auto [it, end] = MSkillTypeDao::selectAll();
        for (; it != end; ++it)
            filterBySkillType[it->second.skillType] =
                static_cast<ConfigSortPrince::LeaderSkillFilterType>(it->second.cardSortLeaderSkillType);
    }
    eraseUnless(cards, [&](const TUserCard& card) {
        return list.hasLeaderSkillBySpecified(leaderSkillTypes, card, filterBySkillType, effectsBySkill);
    });
}

template <class Item> void eraseByEventId(long eventId, std::vector<Item>& cards) {
    if (eventId == 0) return;
    std::int64_t questGroupId = 0;
    auto [it, end] = MQuestGroupDao::selectAll();
    for (; it != end; ++it) {
        const MQuestGroup& group = it->second;
        // The coin id counts only where the group has no plan event. For event 7, a group with
        // plan event 0 and coin 7 matches, but one with plan event 5 and coin 7 does not. The
        // first match in table order is taken.
        if (group.planEventId == eventId || (group.planEventId == 0 && group.eventCoinId == eventId)) {
            questGroupId = group.questGroupId;
            break;
        }
    }
    // An event without a quest group leaves the cards unfiltered instead of erasing them all.
    if (questGroupId == 0) return;
    const auto effects = CardSkillLogic::getSkillIdToSkillTypeAndApplyParamMapTable();
    const auto hidden =
        CardSkillLogic::getCardIdToSkillIdListTableBySkillDivisionType(SkillDivisionType::Hidden);
    // The two tables above are captured by reference and shared by all cards, which is why they
    // are fetched before the pass begins.
    eraseUnless(cards, [&](const TUserCard& card) {
        return CardSkillLogic::hasEnableEventSkill(card.cardId, questGroupId, hidden, effects);
    });
}

// An empty name means no choice and keeps every card, whereas a name for which no princes are
// found erases them all.
template <class Item> void eraseByCountryName(const std::string& countryName, std::vector<Item>& cards) {
    if (countryName.empty()) return;
    const std::vector<std::int64_t> ids = CardCountryLogic::getPrinceListByCountryName(countryName);
    const std::unordered_set<std::int64_t> princes(ids.begin(), ids.end());
    std::unordered_map<std::int64_t, std::int64_t> mainOf;
    eraseUnless(cards, [&](const TUserCard& card) {
        auto [at, inserted] = mainOf.try_emplace(card.cardId, 0);
        // The 0 is only a placeholder, overwritten at once; later copies of the card reuse the
        // stored main id.
        if (inserted) at->second = CardSelectLogic::getMainCardId(card.cardId);
        return princes.count(at->second) > 0;
    });
}
} // namespace

// Applies every chosen filter in turn, so a card must pass them all, then sorts what is left. If
// nothing is left it returns false and keeps the previous view and sort type. On true, the view
// holds the new selection.
bool SortedCardContainer::applySortAndFilter(
    ConfigSortPrince::SortType sortType, const std::vector<CardRarity>& rarities,
    const std::vector<CardAttr>& attrs, const std::vector<ConfigSortPrince::CardTypeN>& cardTypes,
    const std::vector<CardEnhanceClassificationType>& skillTypes, const std::vector<CharacterType>& evoTypes,
    const std::vector<ConfigSortPrince::LeaderSkillFilterType>& leaderSkillTypes, long princeId, long eventId,
    const std::string& countryName, const std::string& battleSkillText, const std::string& leaderSkillText,
    bool isAsc, bool isHighPriority, bool isGrowLimit) {
    // The flags must be stored before the sort, since activeHighPriorityComparator reads one of
    // them. They stay changed even when the call returns false.
    _isAsc = isAsc;
    _isHighPriorityMember = isHighPriority;
    _isGrowLimit = isGrowLimit;

    // The steps pick from the full list in place; only the cards left are copied, once, into the view's own
    // records (which keep their storage).
    std::vector<const TUserCard*> view = pointersTo(_allCardList);
    // The tests before these calls only save work: an unused step would otherwise copy the whole
    // list of pointers. The erase steps below work in place and check for an empty choice
    // themselves.
    if (princeId != 0) view = selectPrince(princeId, view);
    if (!rarities.empty()) view = selectByMaster(rarities, view, &MCard::rare);
    if (!attrs.empty()) view = selectByMaster(attrs, view, &MCard::attr);
    if (!cardTypes.empty()) view = selectSeries(cardTypes, view);
    if (!skillTypes.empty()) view = selectSkill(skillTypes, view);
    if (!evoTypes.empty()) view = selectEvolution(*this, evoTypes, view);
    eraseByLeaderSkill(*this, leaderSkillTypes, view);
    eraseByEventId(eventId, view);
    eraseByCountryName(countryName, view);
    // The text searches come last, when fewer cards are left whose descriptions must be
    // normalised.
    if (!battleSkillText.empty())
        view = selectSkillText(*this, battleSkillText, view, CardSkillLogic::findSpecificSkill);
    if (!leaderSkillText.empty())
        view = selectSkillText(*this, leaderSkillText, view, CardSkillLogic::findLeaderSkill);
    if (view.empty()) return false;

    // The saved state numbers the keys as the popup's buttons do.
    static constexpr int kListType[] = {0, 1, 2, 3, 4, 8, 7, 9, 6, 5, 10, 11};
    const int saved = static_cast<int>(sortType);
    // Saved key 5 becomes list type 8 and key 8 becomes type 6. A value outside 0 to 11 falls back
    // to type 0 and never indexes the table.
    _currentSortType = static_cast<CardListViewSortType>(saved >= 0 && saved <= 11 ? kListType[saved] : 0);
    const std::vector<std::uint32_t> positions =
        sortedPositions(_currentSortType, view, _isAsc, _isGrowLimit, activeHighPriorityComparator());
    // Overwriting the view is possible here because the pointers lead into the full list, not into
    // the view. Entries that already exist are assigned to, not built anew.
    _viewCardList.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        _viewCardList[i] = *view[positions[i]];
    return true;
}

// This and the other named steps run the same templates as the whole filter, but on full records,
// so each result holds copies and the container's own lists stay unchanged.
std::vector<TUserCard>
SortedCardContainer::getUserCardVectorSelectPrince(long princeId, const std::vector<TUserCard>& cards) const {
    return selectPrince(princeId, cards);
}

std::vector<TUserCard>
SortedCardContainer::getUserCardVectorSelectRarity(const std::vector<CardRarity>& rarities,
                                                   const std::vector<TUserCard>& cards) {
    return selectByMaster(rarities, cards, &MCard::rare);
}

std::vector<TUserCard> SortedCardContainer::getUserCardVectorSelectAttr(const std::vector<CardAttr>& attrs,
                                                                        const std::vector<TUserCard>& cards) {
    return selectByMaster(attrs, cards, &MCard::attr);
}

std::vector<TUserCard>
SortedCardContainer::getUserCardVectorSelectCard(const std::vector<ConfigSortPrince::CardTypeN>& cardTypes,
                                                 const std::vector<TUserCard>& cards) const {
    return selectSeries(cardTypes, cards);
}

// Judges a card by the first evolution row that leads into it. None matches exactly the cards that
// no row leads into; any other type needs a row with that very type.
bool SortedCardContainer::isSelectEvoType(long cardId, CharacterType characterType) const {
    const MCardEvolution* row = evolutionInto(cardId);
    if (characterType == CharacterType::None) return row == nullptr;
    return row && row->characterType == characterType;
}

std::vector<TUserCard>
SortedCardContainer::getUserCardVectorSelectEvolution(const std::vector<CharacterType>& evoTypes,
                                                      const std::vector<TUserCard>& cards) {
    return selectEvolution(*this, evoTypes, cards);
}

// The text must already be normalised. One matching skill is enough; skills without a master row
// are skipped, and an empty skill list never matches.
bool SortedCardContainer::compareSkillText(const std::list<TUserCardSkill>& skills,
                                           const std::string& text) const {
    for (const TUserCardSkill& skill : skills) {
        if (!MCardSkillDao::isById(skill.skillId)) continue;
        if (normalised(MCardSkillDao::selectById(skill.skillId).skillDetail).find(text) != std::string::npos)
            return true;
    }
    return false;
}

std::vector<TUserCard>
SortedCardContainer::getUserCardVectorInputBattleSkillText(const std::string& text,
                                                           const std::vector<TUserCard>& cards) const {
    return selectSkillText(*this, text, cards, CardSkillLogic::findSpecificSkill);
}

std::vector<TUserCard>
SortedCardContainer::getUserCardVectorInputLeaderSkillText(const std::string& text,
                                                           const std::vector<TUserCard>& cards) const {
    return selectSkillText(*this, text, cards, CardSkillLogic::findLeaderSkill);
}

std::vector<TUserCard> SortedCardContainer::getUserCardVectorSelectSkill(
    const std::vector<CardEnhanceClassificationType>& skillTypes, const std::vector<TUserCard>& cards) const {
    // The chosen types are alternatives here: one match keeps a card, whereas the leader skill
    // filter asks for all of them.
    return selectSkill(skillTypes, cards);
}

// The card must have every chosen type. With A and B chosen, a card with only A fails the size
// test, and one with A and C fails in the loop. An empty choice gives false, so callers must treat
// it beforehand.
bool SortedCardContainer::hasLeaderSkillBySpecified(
    const std::vector<ConfigSortPrince::LeaderSkillFilterType>& leaderSkillTypes, const TUserCard& card,
    const std::unordered_map<int, ConfigSortPrince::LeaderSkillFilterType>& filterBySkillType,
    const std::unordered_map<std::int64_t, std::set<const MCardSkillEffect*>>& effectsBySkill) {
    if (leaderSkillTypes.empty()) return false;
    const auto found = CardSkillLogic::findLeaderSkillSortType(card, filterBySkillType, effectsBySkill);
    if (found.empty() || found.size() < leaderSkillTypes.size()) return false;
    for (ConfigSortPrince::LeaderSkillFilterType type : leaderSkillTypes)
        if (std::find(found.begin(), found.end(), type) == found.end()) return false;
    return true;
}

// Changes the caller's vector in place, as the two erase methods after it do; the container's own
// lists are touched only if the caller passes one of them.
void SortedCardContainer::eraseViewUserCardByLeaderSkill(
    const std::vector<ConfigSortPrince::LeaderSkillFilterType>& leaderSkillTypes,
    std::vector<TUserCard>& cards) {
    eraseByLeaderSkill(*this, leaderSkillTypes, cards);
}

void SortedCardContainer::eraseViewUserCardByEventId(long eventId, std::vector<TUserCard>& cards) {
    eraseByEventId(eventId, cards);
}

void SortedCardContainer::eraseViewUserCardByCountryName(std::string countryName,
                                                         std::vector<TUserCard>& cards) {
    eraseByCountryName(countryName, cards);
}

// Unpacks the config in the order applySortAndFilter expects. Several neighbouring arguments share
// a type, the two skill texts and the three flags among them, so a swapped pair would compile
// without notice.
bool SortedCardContainer::applySortAndFilterByConfig(const ConfigSortPrince& config) {
    return applySortAndFilter(
        config.getSortType(), config.getPrinceSortRareType(), config.getPrinceSortAttrType(),
        config.getPrinceSortCardType(), config.getPrinceSortSkillType(), config.getPrinceSortEvolutionType(),
        config.getPrinceSortLeaderSkillType(), static_cast<long>(config.princeBaseCardId),
        config.getSelectEventId(), config.getSelectCountryName(), config.getInputBattleSkillText(),
        config.getInputLeaderSkillText(), config.isSelectAsc(), config.isSelectHighPriorityMembar(),
        config.isSelectGrowLimit());
}

bool SortedCardContainer::applySortAndFilterByEnabledConfig(const ConfigSortPrince& config,
                                                            const ConfigSortPrince& fallback) {
    // Each config handed to the lambda goes through the whole filter and sort, so the flags left
    // in the container are those of the last one tried.
    return sortedlist::applyOrFallBack(
        config, fallback, [this](const ConfigSortPrince& c) { return applySortAndFilterByConfig(c); });
}

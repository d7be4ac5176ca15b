/*
 * Filters and orders the owned memory pieces by working on lists of positions into
 * _memoryPieceList, so the pieces themselves stay put. Setting a list numbers all positions and
 * empties the views; applySortAndFilter then narrows the full numbering step by step into
 * _viewIndexList and hands over to sort, which orders it and splits it into a piece list and a
 * material list. The comparators read the direction, priority and growth flags and the current
 * sort type from the object, so these have to be set before the sorting starts. The view getters
 * turn a screen position into an index and then into a piece.
 */
#include "Classes/pelmora/logic/SortedMemopiContainer.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <set>
#include <unordered_set>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MSkillTypeDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceRelationshipCardDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/logic/MemopiSkillLogic.h"
#include "Classes/pelmora/logic/SortedListSupport.h"
#include "Classes/zelklib/utils/StrUtil.h"

namespace {

using FilterType = ConfigSortMemopi::MemopiSkillFilterType;

using sortedlist::cmp;
using sortedlist::difference;
using sortedlist::normalised;
using RowCache = sortedlist::RowCache<MMemoryPieceDao>;

// Empty parts are kept: "1,,3" gives "1", "" and "3", and a text without a comma comes back as a
// single part, so the result has at least one element.
std::vector<std::string> splitAtComma(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

template <typename T> bool holds(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

// For three pieces the full numbering becomes 0, 1, 2. The views must be emptied with it, since
// their old indices would now point at other pieces or past the end. They stay empty until
// applySortAndFilter fills them; sort alone only orders what the view already holds.
void SortedMemopiContainer::resetIndices() {
    _allIndexList.resize(_memoryPieceList.size());
    std::iota(_allIndexList.begin(), _allIndexList.end(), 0);
    _viewIndexList.clear();
    _viewPieceIndexList.clear();
    _viewMaterialIndexList.clear();
}

void SortedMemopiContainer::setList(std::vector<TUserMemoryPiece>&& pieces) {
    _memoryPieceList = std::move(pieces);
    resetIndices();
}

void SortedMemopiContainer::setList(const std::vector<TUserMemoryPiece>& pieces) {
    _memoryPieceList = pieces;
    resetIndices();
}

void SortedMemopiContainer::setList(const std::list<TUserMemoryPiece>& pieces) {
    _memoryPieceList.assign(pieces.begin(), pieces.end());
    resetIndices();
}

// Every index goes through this bounds check, so a stale or negative one yields the null object
// instead of a read outside the vector. The returned reference points into _memoryPieceList and
// must not be kept across a setList.
const TUserMemoryPiece& SortedMemopiContainer::pieceOf(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _memoryPieceList.size())
        return TUserMemoryPieceDao::NullObject;
    return _memoryPieceList[static_cast<std::size_t>(index)];
}

const TUserMemoryPiece& SortedMemopiContainer::at(int index) const {
    return pieceOf(index);
}

namespace {
// Answers -1 for a position outside the list because pieceOf turns a negative index into the null
// object. With the list {4, 2}, position 1 gives index 2, while position 2 gives -1 and so the
// null object.
int positionIn(const std::vector<int>& list, int position) {
    return position >= 0 && static_cast<std::size_t>(position) < list.size()
               ? list[static_cast<std::size_t>(position)]
               : -1;
}
} // namespace

const TUserMemoryPiece& SortedMemopiContainer::getViewPiece(int position) const {
    return pieceOf(positionIn(_viewIndexList, position));
}

const TUserMemoryPiece& SortedMemopiContainer::getViewPiecePiece(int position) const {
    return pieceOf(positionIn(_viewPieceIndexList, position));
}

const TUserMemoryPiece& SortedMemopiContainer::getViewMaterialPiece(int position) const {
    return pieceOf(positionIn(_viewMaterialIndexList, position));
}

std::string SortedMemopiContainer::convertSortTypeToString(SortType type) {
    // Indexed by the number of the sort type, so the entries must stay in that order even though
    // the ids do not ascend: type 5 reads "01710" and type 7 "01708".
    static const char* const kIds[] = {"01703", "01704", "01705", "01706",
                                       "01707", "01710", "01709", "01708"};
    const int t = static_cast<int>(type);
    return CCINIParserManager::getInstance()->getCNLang(t >= 0 && t <= 7 ? kIds[t] : "01711");
}

// Positive when only r has reached its limit, so finished pieces go behind those that can still
// grow. With l at level 30 of 50 and r at 50 of 50 the result is 1 - 0 = 1 and l goes first. What
// counts as the limit depends on _currentSortType, which sort therefore stores before it compares;
// for the remaining sort types the answer is 0.
int SortedMemopiContainer::getGrowLimitCompareResult(const TUserMemoryPiece& l,
                                                     const TUserMemoryPiece& r) const {
    const auto reached = [this](const TUserMemoryPiece& p) {
        switch (_currentSortType) {
        case SortType::Level:
        case SortType::Rarity:
            return p.memoryPieceLevel == p.maxMemoryPieceLevel;
        case SortType::LimitBreak:
            return MMemoryPieceDao::selectById(p.memoryPieceId).maxLimitBreakCount == p.limitBreakCount;
        default:
            return false;
        }
    };
    return (reached(r) ? 1 : 0) - (reached(l) ? 1 : 0);
}

// The growth limit outranks the caller's comparator, which is asked only when the growth step is
// off or undecided. The comparator is tested for being set first, because calling an empty
// std::function throws.
int SortedMemopiContainer::getHighPriorityCompareResult(const TUserMemoryPiece& l,
                                                        const TUserMemoryPiece& r) const {
    if (_isGrowLimit)
        if (const int g = getGrowLimitCompareResult(l, r)) return g;
    if (_highPriorityMemberSortComparator && _isHighPriorityMember)
        return _highPriorityMemberSortComparator(l, r);
    return 0;
}

int SortedMemopiContainer::levelCompareResult(const TUserMemoryPiece& l, const TUserMemoryPiece& r,
                                              const MasterLookup& rows) const {
    const auto level = [&](const TUserMemoryPiece& p) {
        // A row with a non-zero enhanceType counts as level -1 whatever its own level, which puts
        // it below any piece of level 0 or more: last in descending order, first in ascending.
        return rows(p.memoryPieceId).enhanceType != 0 ? -1 : p.memoryPieceLevel;
    };
    return difference(level(l), level(r));
}

// Unlike the level, the rarity is compared as it stands for materials too.
int SortedMemopiContainer::rareCompareResult(const TUserMemoryPiece& l, const TUserMemoryPiece& r,
                                             const MasterLookup& rows) const {
    return difference(rows(l.memoryPieceId).rare, rows(r.memoryPieceId).rare);
}

// Positive when l goes first in descending order. The larger main key wins, but ties go to the
// smaller memoryPieceId and then the smaller userMemoryPieceId, hence the swapped arguments of
// those two comparisons: for equal attack and piece ids 10 and 12, cmp(12, 10) is 1 and l goes
// first. Ending on the owned piece's id separates two copies of one memory piece, which std::sort
// would otherwise leave in no fixed order.
int SortedMemopiContainer::keyChain(SortType type, const TUserMemoryPiece& l, const TUserMemoryPiece& r,
                                    const MasterLookup& rows) const {
    // Material values count as -1 where the keys say so.
    const auto orMaterial = [&](const TUserMemoryPiece& p, int value) {
        return rows(p.memoryPieceId).enhanceType != 0 ? -1 : value;
    };
    const int pieceIdSmaller = cmp(r.memoryPieceId, l.memoryPieceId);
    const int userIdSmaller = cmp(r.userMemoryPieceId, l.userMemoryPieceId);
    int d = 0;
    switch (type) {
    case SortType::Level:
        d = levelCompareResult(l, r, rows);
        break;
    case SortType::AttackPoint:
        d = cmp(orMaterial(l, l.attackPoint), orMaterial(r, r.attackPoint));
        break;
    case SortType::RecoveryPoint:
        d = cmp(orMaterial(l, l.recoveryPoint), orMaterial(r, r.recoveryPoint));
        break;
    case SortType::Hp:
        d = cmp(orMaterial(l, l.hp), orMaterial(r, r.hp));
        break;
    case SortType::Cost:
        // Each assignment inside the condition is one step of the chain, and the first non-zero
        // result stops it. Cost and limit break place the level after the piece id, so it only
        // separates copies of the same memory piece.
        if ((d = cmp(orMaterial(l, rows(l.memoryPieceId).cost), orMaterial(r, rows(r.memoryPieceId).cost))) ||
            (d = pieceIdSmaller) || (d = levelCompareResult(l, r, rows)))
            return d;
        return userIdSmaller;
    case SortType::LimitBreak:
        if ((d = cmp(orMaterial(l, l.limitBreakCount), orMaterial(r, r.limitBreakCount))) ||
            (d = pieceIdSmaller) || (d = levelCompareResult(l, r, rows)))
            return d;
        return userIdSmaller;
    case SortType::Rarity:
        // Here the level comes before the piece id, so pieces of equal rarity are ordered by level
        // across different memory pieces.
        if ((d = rareCompareResult(l, r, rows)) || (d = levelCompareResult(l, r, rows)) ||
            (d = pieceIdSmaller))
            return d;
        return userIdSmaller;
    case SortType::GotDate:
        // Compares only the owned id, the larger one first; this is the opposite of its use as a
        // tie-break, where the smaller one wins.
        return cmp(l.userMemoryPieceId, r.userMemoryPieceId);
    default:
        return 0;
    }
    // Shared tail for the keys that left the switch with break: level, attack, recovery and hp.
    if (d || (d = pieceIdSmaller)) return d;
    return userIdSmaller;
}

// This and the following key comparisons give the descending order only: they read neither _isAsc
// nor the priority flags, which sort applies itself around keyChain.
bool SortedMemopiContainer::getLevelSortCompareResult(const TUserMemoryPiece& l, const TUserMemoryPiece& r,
                                                      const MasterLookup& rows) const {
    return keyChain(SortType::Level, l, r, rows) > 0;
}
bool SortedMemopiContainer::getAttackPointSortCompareResult(const TUserMemoryPiece& l,
                                                            const TUserMemoryPiece& r,
                                                            const MasterLookup& rows) const {
    return keyChain(SortType::AttackPoint, l, r, rows) > 0;
}
bool SortedMemopiContainer::getRecoveryPointSortCompareResult(const TUserMemoryPiece& l,
                                                              const TUserMemoryPiece& r,
                                                              const MasterLookup& rows) const {
    return keyChain(SortType::RecoveryPoint, l, r, rows) > 0;
}
bool SortedMemopiContainer::getHpSortCompareResult(const TUserMemoryPiece& l, const TUserMemoryPiece& r,
                                                   const MasterLookup& rows) const {
    return keyChain(SortType::Hp, l, r, rows) > 0;
}
bool SortedMemopiContainer::getCostSortCompareResult(const TUserMemoryPiece& l, const TUserMemoryPiece& r,
                                                     const MasterLookup& rows) const {
    return keyChain(SortType::Cost, l, r, rows) > 0;
}
bool SortedMemopiContainer::getLimitBreakSortCompareResult(const TUserMemoryPiece& l,
                                                           const TUserMemoryPiece& r,
                                                           const MasterLookup& rows) const {
    return keyChain(SortType::LimitBreak, l, r, rows) > 0;
}
bool SortedMemopiContainer::getRaritySortCompareResult(const TUserMemoryPiece& l, const TUserMemoryPiece& r,
                                                       const MasterLookup& rows) const {
    return keyChain(SortType::Rarity, l, r, rows) > 0;
}

// Stores the type before anything is compared, because getGrowLimitCompareResult reads it. A type
// outside 0 to 7 is stored as well and leaves the view's order alone, but the piece and material
// lists are still rebuilt from the view.
void SortedMemopiContainer::sort(SortType type) {
    _currentSortType = type;
    const int t = static_cast<int>(type);
    // Lives for this one sort and is captured by reference in the lookup, so the many comparisons
    // that go through it fetch each master row once.
    RowCache cache;
    const MasterLookup rows = [&cache](long id) -> const MMemoryPiece& { return cache(id); };
    if (t >= 0 && t <= 7) {
        std::sort(_viewIndexList.begin(), _viewIndexList.end(), [&](int a, int b) {
            const TUserMemoryPiece& l = pieceOf(a);
            const TUserMemoryPiece& r = pieceOf(b);
            // Decided before the direction is looked at, so priority members and unfinished pieces
            // stay in front in ascending order too.
            if (const int h = getHighPriorityCompareResult(l, r)) return h > 0;
            // Ascending swaps the operands and thereby reverses the tie-breaks as well: with equal
            // attack, piece id 10 precedes 12 in descending order and follows it in ascending.
            // Testing for > 0 makes equal items compare false both ways, which std::sort requires.
            return (_isAsc ? keyChain(type, r, l, rows) : keyChain(type, l, r, rows)) > 0;
        });
    }
    _viewPieceIndexList.clear();
    _viewMaterialIndexList.clear();
    // Walking the sorted view from front to back gives both partial lists the view's order, so
    // they need no sorting of their own.
    for (int index : _viewIndexList) {
        std::vector<int>& part =
            MemopiLogic::isPiece(pieceOf(index)) ? _viewPieceIndexList : _viewMaterialIndexList;
        // Repeats that the sort made adjacent are listed once.
        if (part.empty() || part.back() != index) part.push_back(index);
    }
}

// Returns false when the choices leave nothing. The previous view is then put back, and the piece
// and material lists keep their contents because sort is not reached. The three flags have already
// taken the new values by then, so a later direct call of sort uses those.
bool SortedMemopiContainer::applySortAndFilter(
    SortType sortType, const std::vector<MemoryPieceRarityType>& rarities,
    const std::vector<ConfigSortMemopi::CategoryType>& categories, const FilterTypes& skillFilterTypes,
    const std::vector<int>& statusAttrs, const std::vector<int>& changeGuardTypes,
    const std::vector<int>& probGuardTypes, const std::vector<int>& damageCutAttrs,
    const std::string& skillText, long eventId, long relationshipCardId, bool isAsc, bool isHighPriority,
    bool isGrowLimit) {
    // Has to be copied up front, since the steps below overwrite _viewIndexList.
    std::vector<int> fallback = _viewIndexList;
    _isAsc = isAsc;
    _isHighPriorityMember = isHighPriority;
    _isGrowLimit = isGrowLimit;
    // Starts from the full numbering, not from the current view, so a choice made wider than the
    // last one brings pieces back.
    _viewIndexList = getUserMemoryPieceVectorSelectRelationShipCardId(relationshipCardId, _allIndexList);
    eraseViewUserMemoryPieceByEventId(eventId, _viewIndexList);
    _viewIndexList = getUserMemoryPieceVectorSelectRarity(rarities, _viewIndexList);
    _viewIndexList = getUserMemoryPieceVectorSelectCategoryType(categories, _viewIndexList);
    eraseViewUserMemoryPieceByInputSkillText(skillText, _viewIndexList);
    eraseViewUserMemoryPieceBySkillFilterType(skillFilterTypes, statusAttrs, changeGuardTypes, probGuardTypes,
                                              damageCutAttrs, _viewIndexList);
    if (_viewIndexList.empty()) {
        _viewIndexList = std::move(fallback);
        return false;
    }
    // Must come last: the rarity and category steps leave the indices grouped by chosen value, and
    // only the sort replaces that grouping with the wanted order.
    sort(sortType);
    return true;
}

bool SortedMemopiContainer::applySortAndFilterByConfig(const ConfigSortMemopi& config) {
    return applySortAndFilter(config.getSortType(), config.getSortRarityType(), config.getSortCategoryType(),
                              config.getSkillFilterType(), config.getSkillStatusAttr(),
                              config.getSkillChangeGuardReduce(), config.getSkillProbGuardReduce(),
                              config.getSkillDamageCutAttr(), config.getInputSkillText(), config.getEventId(),
                              static_cast<long>(config.relationShipCardId), config.isSelectAsc(),
                              config.isSelectHighPriorityMembar(), config.isSelectGrowLimit());
}

// True only if the first state left something; false is returned even when the fallback succeeds,
// and the flags are then the fallback's. If both leave nothing, the view from before the call
// remains.
bool SortedMemopiContainer::applySortAndFilterByEnabledConfig(const ConfigSortMemopi& config,
                                                              const ConfigSortMemopi& fallback) {
    return sortedlist::applyOrFallBack(
        config, fallback, [this](const ConfigSortMemopi& c) { return applySortAndFilterByConfig(c); });
}

// Card id 0 means no choice. Otherwise the relationship groups with this main card are collected
// first, and a piece passes when its master row names one of them: for a card in groups 3 and 7, a
// piece of group 7 stays and one of group 5 goes. A card without a group gives an empty result.
std::vector<int> SortedMemopiContainer::getUserMemoryPieceVectorSelectRelationShipCardId(
    long cardId, const std::vector<int>& indices) const {
    if (cardId == 0) return indices;
    std::unordered_set<int> groups;
    auto [it, end] = MMemoryPieceRelationshipCardDao::selectAll();
    for (; it != end; ++it)
        if (it->second.mainCardId == cardId) groups.insert(it->second.relationshipCardGroupId);
    std::vector<int> out;
    for (int index : indices)
        if (groups.count(MMemoryPieceDao::selectById(pieceOf(index).memoryPieceId).relationshipCardGroupId))
            out.push_back(index);
    return out;
}

// Finds the quest group of the event, then keeps the pieces that have an enabled event skill for
// that group. Event id 0 means no choice.
void SortedMemopiContainer::eraseViewUserMemoryPieceByEventId(long eventId, std::vector<int>& view) {
    if (eventId == 0) return;
    // Found or not is its own flag: a quest group numbered 0 is a match like any other.
    std::optional<std::int64_t> found;
    auto [it, end] = MQuestGroupDao::selectAll();
    for (; it != end; ++it) {
        const MQuestGroup& group = it->second;
        // eventCoinId counts only when planEventId is 0: a group with planEventId 5 and
        // eventCoinId 9 matches event 5 and not event 9. The first match ends the search.
        if (group.planEventId != 0 ? group.planEventId == eventId : group.eventCoinId == eventId) {
            found = group.questGroupId;
            break;
        }
    }
    // An event without a quest group leaves the view as it is instead of emptying it.
    if (!found) return;
    const std::int64_t questGroupId = *found;
    // Built once here and shared by the test of each piece.
    const SkillLogic::EffectTable table = CardSkillLogic::getSkillIdToSkillTypeAndApplyParamMapTable();
    view.erase(std::remove_if(view.begin(), view.end(),
                              [&](int index) {
                                  return !MemopiSkillLogic::hasEnableEventSkill(pieceOf(index), questGroupId,
                                                                                table);
                              }),
               view.end());
}

// The result is grouped in the order of the chosen rarities, and an empty choice passes all
// indices through.
std::vector<int> SortedMemopiContainer::getUserMemoryPieceVectorSelectRarity(
    const std::vector<MemoryPieceRarityType>& rarities, const std::vector<int>& indices) const {
    RowCache rows;
    const std::vector<int> values(rarities.begin(), rarities.end());
    return sortedlist::selectByKey(values, indices,
                                   [&](int index) { return rows(pieceOf(index).memoryPieceId).rare; });
}

std::vector<int> SortedMemopiContainer::getUserMemoryPieceVectorSelectCategoryType(
    const std::vector<ConfigSortMemopi::CategoryType>& categories, const std::vector<int>& indices) const {
    RowCache rows;
    std::vector<int> values;
    for (ConfigSortMemopi::CategoryType c : categories)
        values.push_back(static_cast<int>(c));
    // Category 0 asks for enhanceType 0, any other category for enhanceType 1. Two chosen non-zero
    // categories therefore both accept the same material and list its index twice; sort drops such
    // repeats when it fills the piece and material lists.
    return sortedlist::selectByValues(values, indices, [&](int index, int category) {
        return rows(pieceOf(index).memoryPieceId).enhanceType == (category != 0 ? 1 : 0);
    });
}

// Expects text to be normalised already, because only the skill's detail is folded here. Ids
// without a master row are skipped, and one matching skill is enough.
bool SortedMemopiContainer::compareSkillText(const std::vector<std::int64_t>& skillIds,
                                             const std::string& text) const {
    for (std::int64_t id : skillIds) {
        if (!MCardSkillDao::isById(id)) continue;
        if (normalised(MCardSkillDao::selectById(id).skillDetail).find(text) != std::string::npos)
            return true;
    }
    return false;
}

void SortedMemopiContainer::eraseViewUserMemoryPieceByInputSkillText(const std::string& text,
                                                                     std::vector<int>& view) {
    if (text.empty()) return;
    // Folded once for the whole view rather than once per skill.
    const std::string wanted = normalised(text);
    view.erase(std::remove_if(view.begin(), view.end(),
                              [&](int index) {
                                  return !compareSkillText(
                                      MemopiSkillLogic::findOpenMemopiSkillIdList(pieceOf(index)), wanted);
                              }),
               view.end());
}

void SortedMemopiContainer::eraseViewUserMemoryPieceBySkillFilterType(
    const FilterTypes& types, const std::vector<int>& statusAttrs, const std::vector<int>& changeGuardTypes,
    const std::vector<int>& probGuardTypes, const std::vector<int>& damageCutAttrs, std::vector<int>& view) {
    // This early return is more than a shortcut: hasSkillByFilterType rejects a piece without open
    // skills even when nothing is chosen, so without it such pieces would vanish from an
    // unfiltered list.
    if (types.empty() && statusAttrs.empty() && changeGuardTypes.empty() && probGuardTypes.empty() &&
        damageCutAttrs.empty())
        return;
    const EffectTable table = MemopiSkillLogic::getSkillIdToCardSkillEffectListTable();
    view.erase(std::remove_if(view.begin(), view.end(),
                              [&](int index) {
                                  return !hasSkillByFilterType(types, statusAttrs, changeGuardTypes,
                                                               probGuardTypes, damageCutAttrs, index, table);
                              }),
               view.end());
}

// Pools the effects of all open skills of the piece and requires each kind of choice to be met by
// that pool. Different skills may meet different choices: one can bring the chosen damage cut,
// another the chosen guard.
bool SortedMemopiContainer::hasSkillByFilterType(const FilterTypes& types,
                                                 const std::vector<int>& statusAttrs,
                                                 const std::vector<int>& changeGuardTypes,
                                                 const std::vector<int>& probGuardTypes,
                                                 const std::vector<int>& damageCutAttrs, int index,
                                                 const EffectTable& table) const {
    const std::vector<std::int64_t> ids = MemopiSkillLogic::findOpenMemopiSkillIdList(pieceOf(index));
    if (ids.empty()) return false;
    Effects effects;
    for (std::int64_t id : ids) {
        const auto entry = table.find(id);
        if (entry == table.end()) continue;
        // Status effects with a negative value are left out, so a piece that lowers a status does
        // not pass a filter for raising it.
        for (const MCardSkillEffect& effect : entry->second)
            if (!isStatusDemeritSkill(effect)) effects.push_back(effect);
    }
    if (effects.empty()) return false;
    if (!isSkillEffectListContainsAllSelectFilterTypes(effects, types)) return false;
    if (!hasAttrAndStatusForCondition(types, statusAttrs, effects)) return false;
    if (!changeGuardTypes.empty() &&
        !hasFilterSkillTypeByTargetType(getTargetFilterTypeEffectList(FilterType::ChangeGuardReduce, effects),
                                        changeGuardTypes))
        return false;
    if (!probGuardTypes.empty() &&
        !hasFilterSkillTypeByTargetType(getTargetFilterTypeEffectList(FilterType::ProbGuardReduce, effects),
                                        probGuardTypes))
        return false;
    if (!damageCutAttrs.empty())
        return hasFilterSkillTypeByTargetParam(getTargetFilterTypeEffectList(FilterType::DamageCut, effects),
                                               damageCutAttrs);
    return true;
}

// Each chosen type needs at least one effect of its own; no chosen types gives true.
bool SortedMemopiContainer::isSkillEffectListContainsAllSelectFilterTypes(const Effects& effects,
                                                                          const FilterTypes& types) const {
    for (FilterType type : types)
        if (std::none_of(effects.begin(), effects.end(),
                         [&](const MCardSkillEffect& e) { return getSkillFilterType(e) == type; }))
            return false;
    return true;
}

// With attributes chosen, the limited status effects must cover them. With neither attributes nor
// a status type chosen there is nothing to ask. With only a status type chosen, the piece should
// work for all attributes: for chosen type 1, an effect of that type with target "0" passes, while
// one with target "2" fails at the last test.
bool SortedMemopiContainer::hasAttrAndStatusForCondition(const FilterTypes& types,
                                                         const std::vector<int>& attrs,
                                                         const Effects& effects) const {
    const bool anyStatus =
        std::any_of(types.begin(), types.end(), [&](FilterType t) { return isStatusUpSkill(t); });
    if (!attrs.empty())
        return hasFilterSkillTypeByTargetParam(getStatusUpSkillEffectList(effects, types, anyStatus), attrs);
    if (!anyStatus) return true;
    const bool allCovered = std::all_of(types.begin(), types.end(), [&](FilterType t) {
        return std::any_of(effects.begin(), effects.end(), [&](const MCardSkillEffect& e) {
            return getSkillFilterType(e) == t && isAllAttrStatusUpSkill(e);
        });
    });
    if (allCovered) return true;
    // Reached when some chosen type lacks an all-attribute status effect; one attribute-limited
    // status effect, of whatever status type, then rules the piece out.
    return std::none_of(effects.begin(), effects.end(),
                        [&](const MCardSkillEffect& e) { return isSingleAttrStatusUpSkill(e); });
}

// Keeps the status effects limited to certain attributes; those for all attributes are dropped, so
// they do not answer a choice of attributes. With restrict set, an effect must also be of a chosen
// type and each chosen status type must be present. If types 0 and 1 are chosen and only type 0 is
// found, the result is empty, which the caller's attribute test turns into false.
SortedMemopiContainer::Effects SortedMemopiContainer::getStatusUpSkillEffectList(const Effects& effects,
                                                                                 const FilterTypes& types,
                                                                                 bool restrict) const {
    Effects kept;
    for (const MCardSkillEffect& e : effects)
        if (isSingleAttrStatusUpSkill(e) && (!restrict || hasSelectStatusUpType(types, e))) kept.push_back(e);
    if (restrict) {
        // The other chosen types are taken out first: kept holds status effects only, so asking it
        // for a damage cut would fail every time.
        FilterTypes statusTypes;
        for (FilterType t : types)
            if (isStatusUpSkill(t)) statusTypes.push_back(t);
        if (!isSkillEffectListContainsAllSelectFilterTypes(kept, statusTypes)) return {};
    }
    return kept;
}

SortedMemopiContainer::Effects
SortedMemopiContainer::getTargetFilterTypeEffectList(FilterType type, const Effects& effects) const {
    Effects out;
    for (const MCardSkillEffect& e : effects)
        if (getSkillFilterType(e) == type) out.push_back(e);
    return out;
}

// The targets of all effects are united before the test: "1,3" and "4" cover 1, 3 and 4, so the
// choice {1, 4} passes and {1, 2} fails. An empty choice passes even without effects, which is why
// it is tested first.
bool SortedMemopiContainer::hasFilterSkillTypeByTargetParam(const Effects& effects,
                                                            const std::vector<int>& attrs) const {
    if (attrs.empty()) return true;
    if (effects.empty()) return false;
    std::set<int> covered;
    for (const MCardSkillEffect& e : effects)
        for (const std::string& part : splitAtComma(e.skillTargetParam)) {
            // A target of "0" stands for all attributes and settles the test at once. The whole
            // part is compared, so "10" is not mistaken for it.
            if (part == "0") return true;
            covered.insert(static_cast<int>(std::strtol(part.c_str(), nullptr, 10)));
        }
    return std::all_of(attrs.begin(), attrs.end(), [&](int a) { return covered.count(a) > 0; });
}

// Each chosen target type needs an effect with exactly that number; there is no value that stands
// for all of them, unlike in the test by target parameter.
bool SortedMemopiContainer::hasFilterSkillTypeByTargetType(const Effects& effects,
                                                           const std::vector<int>& targetTypes) const {
    if (targetTypes.empty()) return true;
    if (effects.empty()) return false;
    return std::all_of(targetTypes.begin(), targetTypes.end(), [&](int t) {
        return std::any_of(effects.begin(), effects.end(),
                           [&](const MCardSkillEffect& e) { return e.skillTargetType == t; });
    });
}

bool SortedMemopiContainer::hasSelectStatusUpType(const FilterTypes& types,
                                                  const MCardSkillEffect& effect) const {
    return holds(types, getSkillFilterType(effect));
}

// The effect does not carry its filter type; it is looked up in the master row of its skill type.
// All the filter tests here classify effects through this one mapping.
ConfigSortMemopi::MemopiSkillFilterType
SortedMemopiContainer::getSkillFilterType(const MCardSkillEffect& effect) const {
    return static_cast<FilterType>(MSkillTypeDao::selectById(effect.skillType).memoryPieceSortSkillType);
}

// Relies on the status types holding the numbers 0 to 2, so renumbering the enum changes what the
// filters treat as a status effect.
bool SortedMemopiContainer::isStatusUpSkill(FilterType type) const {
    const int t = static_cast<int>(type);
    return t >= 0 && t <= 2;
}

// strtol reads the leading number, so "-10" counts as a demerit, while a text that does not start
// with a number reads as 0 and does not.
bool SortedMemopiContainer::isStatusDemeritSkill(const MCardSkillEffect& effect) const {
    return isStatusUpSkill(getSkillFilterType(effect)) &&
           std::strtol(effect.skillEffectParam.c_str(), nullptr, 10) < 0;
}

// One "0" among the parts is enough: "1,0" is for all attributes, "1,3" and "10" are not.
bool SortedMemopiContainer::isAllAttr(const std::string& list) const {
    const std::vector<std::string> parts = splitAtComma(list);
    return holds(parts, std::string("0"));
}

bool SortedMemopiContainer::isAllAttrStatusUpSkill(const MCardSkillEffect& effect) const {
    return isStatusUpSkill(getSkillFilterType(effect)) && isAllAttr(effect.skillTargetParam);
}

// The exact opposite of isAllAttrStatusUpSkill among status effects. Single here means limited, so
// a target of "1,3" with two attributes counts too.
bool SortedMemopiContainer::isSingleAttrStatusUpSkill(const MCardSkillEffect& effect) const {
    return isStatusUpSkill(getSkillFilterType(effect)) && !isAllAttr(effect.skillTargetParam);
}

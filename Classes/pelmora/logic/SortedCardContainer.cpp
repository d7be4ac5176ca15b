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

const TUserCard kNoCard{};

using sortedlist::cmp;
using sortedlist::normalised;
using RowCache = sortedlist::RowCache<MCardDao>;

// The first evolution row (key order) that yields the card, or null.
const MCardEvolution* evolutionInto(std::int64_t cardId) {
    auto [it, end] = MCardEvolutionDao::selectAll();
    for (; it != end; ++it)
        if (it->second.evoAfterCardId == cardId) return &it->second;
    return nullptr;
}

template <typename Keep> void eraseUnless(std::vector<TUserCard>& cards, Keep keep) {
    cards.erase(std::remove_if(cards.begin(), cards.end(), [&](const TUserCard& c) { return !keep(c); }),
                cards.end());
}

} // namespace

// What the key chains read of one card, taken once per sort.
struct SortedCardContainer::SortKey {
    const TUserCard* card = nullptr;
    const MCard* master = nullptr;
    bool prince = false;
    int level = -1; // cardLevel of a prince, -1 otherwise
    int value = -1; // the type's own figure (status, cost, breaks, skill level or count)
    int classification = -1;
    int reached = 0; // grow limit reached
};

void SortedCardContainer::setCardList(const std::list<TUserCard>& cards) {
    _viewCardList.assign(cards.begin(), cards.end());
    _allCardList = _viewCardList;
}

void SortedCardContainer::setCardList(const std::vector<TUserCard>& cards) {
    _viewCardList = cards;
    _allCardList = _viewCardList;
}

const TUserCard& SortedCardContainer::getUserCard(long index) const {
    if (index < 0 || index >= static_cast<long>(_viewCardList.size())) return kNoCard;
    return _viewCardList[static_cast<std::size_t>(index)];
}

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
    const int t = static_cast<int>(type);
    return CCINIParserManager::getInstance()->getCNLang(t >= 0 && t <= 9 ? kIds[t] : "01722");
}

int SortedCardContainer::keyChain(CardListViewSortType type, const SortKey& a, const SortKey& b) const {
    const auto cardId32 = [](const SortKey& k) { return static_cast<std::int32_t>(k.card->cardId); };
    const int attrSmaller = cmp(b.master->attr, a.master->attr);
    const int cardIdSmaller = cmp(cardId32(b), cardId32(a));
    const int userIdSmaller = cmp(b.card->userCardId, a.card->userCardId);
    int d = 0;
    switch (type) {
    case CardListViewSortType::Level:
        if ((d = cmp(a.level, b.level)) || (d = attrSmaller) || (d = cardIdSmaller)) return d;
        return userIdSmaller;
    case CardListViewSortType::AttackPoint:
    case CardListViewSortType::RecoveryPoint:
    case CardListViewSortType::Hp:
        if ((d = cmp(a.value, b.value)) || (d = cardIdSmaller)) return d;
        return userIdSmaller;
    case CardListViewSortType::Cost:
        if ((d = cmp(a.value, b.value)) || (d = cardIdSmaller) || (d = cmp(a.level, b.level))) return d;
        return userIdSmaller;
    case CardListViewSortType::Attr:
        if ((d = attrSmaller) || (d = cmp(a.level, b.level)) || (d = cardIdSmaller)) return d;
        return userIdSmaller;
    case CardListViewSortType::Rarity:
        if ((d = cmp(a.master->rare, b.master->rare)) || (d = cmp(a.level, b.level)) || (d = attrSmaller) ||
            (d = cardIdSmaller))
            return d;
        return userIdSmaller;
    case CardListViewSortType::GotDate:
        return cmp(a.card->userCardId, b.card->userCardId);
    case CardListViewSortType::LimitBreak:
        if ((d = cmp(a.value, b.value)) || (d = attrSmaller) || (d = cardIdSmaller) ||
            (d = cmp(a.level, b.level)))
            return d;
        return userIdSmaller;
    case CardListViewSortType::SkillLevel:
        if ((d = cmp(a.value, b.value)) || (d = cmp(b.classification, a.classification)) ||
            (d = cmp(a.master->rare, b.master->rare)) || (d = cardIdSmaller))
            return d;
        return userIdSmaller;
    case CardListViewSortType::KanaName: {
        const int c = b.master->kanaName.compare(a.master->kanaName);
        if ((d = cmp(c, 0)) || (d = cmp(cardId32(b) % 10000, cardId32(a) % 10000)) || (d = cardIdSmaller) ||
            (d = cmp(b.card->cardLevel, a.card->cardLevel)))
            return d;
        return userIdSmaller;
    }
    case CardListViewSortType::SkillCount:
        if ((d = cmp(b.value, a.value)) || (d = cmp(a.card->cardLevel, b.card->cardLevel)) ||
            (d = cardIdSmaller))
            return d;
        return userIdSmaller;
    }
    return 0;
}

template <typename Rows, typename Bonus>
SortedCardContainer::SortKey SortedCardContainer::makeKey(CardListViewSortType type, const TUserCard& card,
                                                          Rows& rows, Bonus& bonus) const {
    SortKey k;
    k.card = &card;
    k.master = &rows(card.cardId);
    k.prince = k.master->deckAssignType == 1;
    k.level = k.prince ? card.cardLevel : -1;
    const auto boosted = [&](int v) {
        return DearnessBonusWork::getDearnessBonusStatus(v, static_cast<int>(bonus(card)));
    };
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
        k.reached = card.limitBreakCount == k.master->maxLimitBreakCount;
        break;
    case CardListViewSortType::SkillLevel: {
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
        k.reached = card.cardLevel == (k.prince ? card.maxCardLevel : k.master->maxCardLevel);
        break;
    default:
        break;
    }
    return k;
}

bool SortedCardContainer::comesFirst(CardListViewSortType type, const SortKey& l, const SortKey& r) const {
    const bool princesFirst = type != CardListViewSortType::Attr && type != CardListViewSortType::Rarity &&
                              type != CardListViewSortType::GotDate;
    int d = 0;
    if (princesFirst && (d = cmp(l.prince, r.prince))) return d > 0;
    if (_isGrowLimit && (d = cmp(r.reached, l.reached))) return d > 0;
    if (_isHighPriorityMember && _highPriorityMemberSortComparator &&
        (d = _highPriorityMemberSortComparator(*l.card, *r.card)))
        return d > 0;
    d = _isAsc ? keyChain(type, r, l) : keyChain(type, l, r);
    return d > 0;
}

void SortedCardContainer::sort(CardListViewSortType type) {
    _currentSortType = type;
    const int t = static_cast<int>(type);
    if (t < 0 || t > 11) return;

    // The keys are read once per card; the order is the one the comparator chain gives.
    RowCache rows;
    std::unordered_map<std::int64_t, long> bonuses;
    auto bonus = [&bonuses](const TUserCard& card) {
        auto [it, inserted] = bonuses.try_emplace(card.userCardId, 0);
        if (inserted) it->second = DearnessBonusWork::getDearnessBonus(card);
        return it->second;
    };
    std::vector<SortKey> keys;
    keys.reserve(_viewCardList.size());
    for (const TUserCard& card : _viewCardList)
        keys.push_back(makeKey(type, card, rows, bonus));

    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t li, std::size_t ri) { return comesFirst(type, keys[li], keys[ri]); });
    std::vector<TUserCard> sorted;
    sorted.reserve(order.size());
    for (std::size_t i : order)
        sorted.push_back(std::move(_viewCardList[i]));
    _viewCardList = std::move(sorted);
}

namespace {
// Without a caller's cache, the tables are read directly.
const MCard& directRow(long cardId) {
    return MCardDao::selectById(cardId);
}
long directBonus(const TUserCard& card) {
    return DearnessBonusWork::getDearnessBonus(card);
}
} // namespace

bool SortedCardContainer::comesFirstByType(CardListViewSortType type, const TUserCard& lhs,
                                           const TUserCard& rhs, const MasterRows& rows,
                                           const DearnessBonuses& bonus) const {
    MasterRows rowsOf = rows ? rows : MasterRows(directRow);
    DearnessBonuses bonusOf = bonus ? bonus : DearnessBonuses(directBonus);
    const SortKey l = makeKey(type, lhs, rowsOf, bonusOf);
    const SortKey r = makeKey(type, rhs, rowsOf, bonusOf);
    return comesFirst(type, l, r);
}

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
    return r.reached - l.reached;
}

int SortedCardContainer::getHighPriorityCompareResult(const TUserCard& lhs, const TUserCard& rhs) const {
    if (_isGrowLimit)
        if (const int g = getGrowLimitCompareResult(lhs, rhs)) return g;
    if (_isHighPriorityMember && _highPriorityMemberSortComparator)
        return _highPriorityMemberSortComparator(lhs, rhs);
    return 0;
}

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
    return cmp(level(lhs), level(rhs));
}

int SortedCardContainer::attrCompareResult(const TUserCard& lhs, const TUserCard& rhs,
                                           MasterRows rows) const {
    if (!rows) rows = directRow;
    return cmp(rows(lhs.cardId).attr, rows(rhs.cardId).attr);
}

int SortedCardContainer::rareCompareResult(const TUserCard& lhs, const TUserCard& rhs,
                                           MasterRows rows) const {
    if (!rows) rows = directRow;
    return cmp(rows(lhs.cardId).rare, rows(rhs.cardId).rare);
}

#define PELMORA_ROWS_COMPARE(name, type)                                                                     \
    bool SortedCardContainer::name(const TUserCard& lhs, const TUserCard& rhs, MasterRows rows) const {      \
        return comesFirstByType(CardListViewSortType::type, lhs, rhs, rows, nullptr);                        \
    }
#define PELMORA_BONUS_COMPARE(name, type)                                                                    \
    bool SortedCardContainer::name(const TUserCard& lhs, const TUserCard& rhs, DearnessBonuses bonus)        \
        const {                                                                                              \
        return comesFirstByType(CardListViewSortType::type, lhs, rhs, nullptr, bonus);                       \
    }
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

bool SortedCardContainer::applySortAndFilter(
    int sortType, const std::vector<int>& rarities, const std::vector<int>& attrs,
    const std::vector<int>& cardTypes, const std::vector<int>& skillTypes, const std::vector<int>& evoTypes,
    const std::vector<int>& leaderSkillTypes, long princeId, long eventId, const std::string& countryName,
    const std::string& battleSkillText, const std::string& leaderSkillText, bool isAsc, bool isHighPriority,
    bool isGrowLimit) {
    std::vector<TUserCard> fallback = std::move(_viewCardList);
    _isAsc = isAsc;
    _isHighPriorityMember = isHighPriority;
    _isGrowLimit = isGrowLimit;
    _viewCardList.clear();

    // A step without a selection passes its input through; it is skipped so that no
    // copy of the whole list is made for it, and the first step that selects reads the
    // whole list in place.
    std::vector<TUserCard> view;
    bool selected = false;
    auto step = [&](auto&& select) {
        view = select(selected ? view : _allCardList);
        selected = true;
    };
    if (princeId != 0)
        step([&](const std::vector<TUserCard>& in) { return getUserCardVectorSelectPrince(princeId, in); });
    if (!rarities.empty())
        step([&](const std::vector<TUserCard>& in) { return getUserCardVectorSelectRarity(rarities, in); });
    if (!attrs.empty())
        step([&](const std::vector<TUserCard>& in) { return getUserCardVectorSelectAttr(attrs, in); });
    if (!cardTypes.empty())
        step([&](const std::vector<TUserCard>& in) { return getUserCardVectorSelectCard(cardTypes, in); });
    if (!skillTypes.empty())
        step([&](const std::vector<TUserCard>& in) { return getUserCardVectorSelectSkill(skillTypes, in); });
    if (!evoTypes.empty())
        step(
            [&](const std::vector<TUserCard>& in) { return getUserCardVectorSelectEvolution(evoTypes, in); });
    if (!selected) view = _allCardList;
    eraseViewUserCardByLeaderSkill(leaderSkillTypes, view);
    eraseViewUserCardByEventId(eventId, view);
    eraseViewUserCardByCountryName(countryName, view);
    if (!battleSkillText.empty()) view = getUserCardVectorInputBattleSkillText(battleSkillText, view);
    if (!leaderSkillText.empty()) view = getUserCardVectorInputLeaderSkillText(leaderSkillText, view);

    if (view.empty()) {
        _viewCardList = std::move(fallback);
        return false;
    }
    _viewCardList = std::move(view);
    // The saved state numbers the keys as the popup's buttons do.
    static constexpr int kListType[] = {0, 1, 2, 3, 4, 8, 7, 9, 6, 5, 10, 11};
    sort(static_cast<CardListViewSortType>(sortType >= 0 && sortType <= 11 ? kListType[sortType] : 0));
    return true;
}

std::vector<TUserCard>
SortedCardContainer::getUserCardVectorSelectPrince(long princeId, const std::vector<TUserCard>& cards) const {
    if (princeId == 0) return cards;
    const std::set<std::int64_t> ids = CardSelectLogic::getAllBaseCardIdList(princeId);
    const std::unordered_set<std::int64_t> wanted(ids.begin(), ids.end());
    std::unordered_map<std::int64_t, std::int64_t> baseOf;
    std::vector<TUserCard> out;
    for (const TUserCard& card : cards) {
        auto [it, inserted] = baseOf.try_emplace(card.cardId, card.cardId);
        if (inserted)
            for (int step = 0; step < 2; ++step)
                if (const MCardEvolution* row = evolutionInto(it->second)) it->second = row->cardId;
        if (wanted.count(it->second)) out.push_back(card);
    }
    return out;
}

std::vector<TUserCard>
SortedCardContainer::getUserCardVectorSelectRarity(const std::vector<CardRarity>& rarities,
                                                   const std::vector<TUserCard>& cards) const {
    RowCache rows;
    return sortedlist::selectByKey(rarities, cards, [&](const TUserCard& c) { return rows(c.cardId).rare; });
}

std::vector<TUserCard>
SortedCardContainer::getUserCardVectorSelectAttr(const std::vector<int>& attrs,
                                                 const std::vector<TUserCard>& cards) const {
    RowCache rows;
    return sortedlist::selectByKey(attrs, cards, [&](const TUserCard& c) { return rows(c.cardId).attr; });
}

std::vector<TUserCard>
SortedCardContainer::getUserCardVectorSelectCard(const std::vector<int>& cardTypes,
                                                 const std::vector<TUserCard>& cards) const {
    if (cardTypes.empty()) return cards;
    std::vector<TUserCard> out;
    for (int series : cardTypes)
        for (const TUserCard& card : cards) {
            const std::int64_t of = card.cardId / 10000;
            // Series 18 is shown with series 8.
            if (of == series || (of == 18 && series == 8)) out.push_back(card);
        }
    return out;
}

bool SortedCardContainer::isSelectEvoType(long cardId, int characterType) const {
    const MCardEvolution* row = evolutionInto(cardId);
    if (characterType == 0) return row == nullptr;
    return row && static_cast<int>(row->characterType) == characterType;
}

std::vector<TUserCard>
SortedCardContainer::getUserCardVectorSelectEvolution(const std::vector<int>& evoTypes,
                                                      const std::vector<TUserCard>& cards) const {
    if (evoTypes.empty()) return cards;
    RowCache rows;
    std::vector<TUserCard> out;
    for (const TUserCard& card : cards) {
        if (rows(card.cardId).deckAssignType != 1) continue;
        for (int type : evoTypes)
            if (isSelectEvoType(card.cardId, type)) {
                out.push_back(card);
                break;
            }
    }
    return out;
}

bool SortedCardContainer::compareSkillText(const std::vector<TUserCardSkill>& skills,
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
    if (text.empty()) return cards;
    const std::string wanted = normalised(text);
    std::vector<TUserCard> out;
    for (const TUserCard& card : cards)
        if (compareSkillText(CardSkillLogic::findSpecificSkill(card), wanted)) out.push_back(card);
    return out;
}

std::vector<TUserCard>
SortedCardContainer::getUserCardVectorInputLeaderSkillText(const std::string& text,
                                                           const std::vector<TUserCard>& cards) const {
    if (text.empty()) return cards;
    const std::string wanted = normalised(text);
    std::vector<TUserCard> out;
    for (const TUserCard& card : cards)
        if (compareSkillText(CardSkillLogic::findLeaderSkill(card), wanted)) out.push_back(card);
    return out;
}

std::vector<TUserCard>
SortedCardContainer::getUserCardVectorSelectSkill(const std::vector<int>& skillTypes,
                                                  const std::vector<TUserCard>& cards) const {
    if (skillTypes.empty()) return cards;
    const auto table =
        CardSkillLogic::getCardIdToSkillIdListTableBySkillDivisionType(SkillDivisionType::Specific);
    std::unordered_set<std::int64_t> listed;
    std::vector<TUserCard> out;
    for (const TUserCard& card : cards)
        for (int type : skillTypes)
            if (ConfigSortPrince::checkBattleSkillType(
                    card.cardId, static_cast<CardEnhanceClassificationType>(type), table) &&
                listed.insert(card.userCardId).second)
                out.push_back(card);
    return out;
}

bool SortedCardContainer::hasLeaderSkillBySpecified(
    const std::vector<int>& leaderSkillTypes, const TUserCard& card,
    const std::unordered_map<int, ConfigSortPrince::LeaderSkillFilterType>& filterBySkillType,
    const std::unordered_map<std::int64_t, std::set<const MCardSkillEffect*>>& effectsBySkill) const {
    if (leaderSkillTypes.empty()) return false;
    const auto found = CardSkillLogic::findLeaderSkillSortType(card, filterBySkillType, effectsBySkill);
    if (found.empty() || found.size() < leaderSkillTypes.size()) return false;
    for (int type : leaderSkillTypes)
        if (std::find(found.begin(), found.end(),
                      static_cast<ConfigSortPrince::LeaderSkillFilterType>(type)) == found.end())
            return false;
    return true;
}

void SortedCardContainer::eraseViewUserCardByLeaderSkill(const std::vector<int>& leaderSkillTypes,
                                                         std::vector<TUserCard>& cards) const {
    if (leaderSkillTypes.empty()) return;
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
        return hasLeaderSkillBySpecified(leaderSkillTypes, card, filterBySkillType, effectsBySkill);
    });
}

void SortedCardContainer::eraseViewUserCardByEventId(long eventId, std::vector<TUserCard>& cards) const {
    if (eventId == 0) return;
    std::int64_t questGroupId = 0;
    auto [it, end] = MQuestGroupDao::selectAll();
    for (; it != end; ++it) {
        const MQuestGroup& group = it->second;
        if (group.planEventId == eventId || (group.planEventId == 0 && group.eventCoinId == eventId)) {
            questGroupId = group.questGroupId;
            break;
        }
    }
    if (questGroupId == 0) return;
    const auto effects = CardSkillLogic::getSkillIdToSkillTypeAndApplyParamMapTable();
    const auto hidden =
        CardSkillLogic::getCardIdToSkillIdListTableBySkillDivisionType(SkillDivisionType::Hidden);
    eraseUnless(cards, [&](const TUserCard& card) {
        return CardSkillLogic::hasEnableEventSkill(card.cardId, questGroupId, hidden, effects);
    });
}

void SortedCardContainer::eraseViewUserCardByCountryName(std::string countryName,
                                                         std::vector<TUserCard>& cards) const {
    if (countryName.empty()) return;
    const std::vector<std::int64_t> ids = CardCountryLogic::getPrinceListByCountryName(countryName);
    const std::unordered_set<std::int64_t> princes(ids.begin(), ids.end());
    std::unordered_map<std::int64_t, std::int64_t> mainOf;
    eraseUnless(cards, [&](const TUserCard& card) {
        auto [at, inserted] = mainOf.try_emplace(card.cardId, 0);
        if (inserted) at->second = CardSelectLogic::getMainCardId(card.cardId);
        return princes.count(at->second) > 0;
    });
}

bool SortedCardContainer::applySortAndFilterByConfig(const ConfigSortPrince& config) {
    return applySortAndFilter(
        static_cast<int>(config.getSortType()), config.getPrinceSortRareType(),
        config.getPrinceSortAttrType(), config.getPrinceSortCardType(), config.getPrinceSortSkillType(),
        config.getPrinceSortEvolutionType(), config.getPrinceSortLeaderSkillType(),
        static_cast<long>(config.princeBaseCardId), config.getSelectEventId(), config.getSelectCountryName(),
        config.getInputBattleSkillText(), config.getInputLeaderSkillText(), config.isSelectAsc(),
        config.isSelectHighPriorityMembar(), config.isSelectGrowLimit());
}

bool SortedCardContainer::applySortAndFilterByEnabledConfig(const ConfigSortPrince& config,
                                                            const ConfigSortPrince& fallback) {
    return sortedlist::applyOrFallBack(
        config, fallback, [this](const ConfigSortPrince& c) { return applySortAndFilterByConfig(c); });
}

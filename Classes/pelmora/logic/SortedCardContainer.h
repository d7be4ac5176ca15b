#pragma once
// The list model behind every prince list: the cards a screen may show, and the view
// that the player's sort and filter choices leave of them.
#include <cstdint>
#include <functional>
#include <list>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/pelmora/data/card/CardRuleTypes.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "engine/base/Ref.h"

class MCard;
class MCardSkillEffect;

// The list's numbering of the sort keys.
enum class CardListViewSortType : int {
    Level = 0,
    AttackPoint = 1,
    RecoveryPoint = 2,
    Hp = 3,
    Cost = 4,
    Attr = 5,
    Rarity = 6,
    GotDate = 7,
    LimitBreak = 8,
    SkillLevel = 9,
    KanaName = 10,
    SkillCount = 11,
};

class SortedCardContainer : public engine::Ref {
public:
    // Positive: the first card goes first; negative: the second; 0: no decision.
    using Comparator = std::function<int(const TUserCard&, const TUserCard&)>;
    // The caches of one sort: a card id's master row, an owned card's dearness bonus.
    using MasterRows = std::function<const MCard&(long)>;
    using DearnessBonuses = std::function<std::int64_t(const TUserCard&)>;

    SortedCardContainer() = default;
    ~SortedCardContainer() override = default;

    // The view becomes the given cards in the given order, unsorted; the full list a copy.
    void setCardList(const std::list<TUserCard>& cards);
    void setCardList(const std::vector<TUserCard>& cards);
    int getCardCount() const { return static_cast<int>(_viewCardList.size()); }
    int getCardAllCount() const { return static_cast<int>(_allCardList.size()); }
    // Positions outside the list answer the empty card: an unchecked read past the end would
    // crash a screen that asks for a cell of a list that just shrank.
    const TUserCard& getUserCard(long index) const;
    const TUserCard& getUserAllCard(long index) const;
    const std::vector<TUserCard>& getAllUserCards() const { return _viewCardList; }
    CardListViewSortType getCurrentSortType() const { return _currentSortType; }
    void setHighPriorityMemberSortComparator(const Comparator& comparator) {
        _highPriorityMemberSortComparator = comparator;
    }
    // Refreshes the lock of the shown copies of the card; the full list becomes the view.
    void setCardProtectionExistsByUserCardId(long userCardId);

    // Sorts the view by the key; a value outside the keys is stored and sorts nothing.
    void sort(CardListViewSortType type);
    static std::string convertSortTypeToString(CardListViewSortType type);

    // The steps of the comparator chain, each positive when lhs goes first.
    int isPrinceCardSortCompareResult(const TUserCard& lhs, const TUserCard& rhs) const;
    int getHighPriorityCompareResult(const TUserCard& lhs, const TUserCard& rhs) const;
    int getGrowLimitCompareResult(const TUserCard& lhs, const TUserCard& rhs) const;
    int getMaxCardLevelCompareResult(const TUserCard& lhs, const TUserCard& rhs) const;
    int levelCompareResult(const TUserCard& lhs, const TUserCard& rhs) const;
    int attrCompareResult(const TUserCard& lhs, const TUserCard& rhs, MasterRows rows) const;
    int rareCompareResult(const TUserCard& lhs, const TUserCard& rhs, MasterRows rows) const;
    // Whether lhs comes before rhs under the current flags by the key's whole chain.
    bool getLevelSortCompareResult(const TUserCard& lhs, const TUserCard& rhs, MasterRows rows) const;
    bool getCostSortCompareResult(const TUserCard& lhs, const TUserCard& rhs, MasterRows rows) const;
    bool getAttrSortCompareResult(const TUserCard& lhs, const TUserCard& rhs, MasterRows rows) const;
    bool getRaritySortCompareResult(const TUserCard& lhs, const TUserCard& rhs, MasterRows rows) const;
    bool getLimitBreakSortCompareResult(const TUserCard& lhs, const TUserCard& rhs, MasterRows rows) const;
    bool getSkillLevelSortCompareResult(const TUserCard& lhs, const TUserCard& rhs, MasterRows rows) const;
    bool getPrinceNameSortCompareResult(const TUserCard& lhs, const TUserCard& rhs, MasterRows rows) const;
    bool getSkillCountSortCompareResult(const TUserCard& lhs, const TUserCard& rhs, MasterRows rows) const;
    bool getAttackPointSortCompareResult(const TUserCard& lhs, const TUserCard& rhs,
                                         DearnessBonuses bonus) const;
    bool getRecoveryPointCompareResult(const TUserCard& lhs, const TUserCard& rhs,
                                       DearnessBonuses bonus) const;
    bool getHpSortCompareResult(const TUserCard& lhs, const TUserCard& rhs, DearnessBonuses bonus) const;

    // Filters the full list, then sorts by the saved state's key (12 and above: level).
    // A choice that leaves nothing keeps the old view and answers false.
    bool applySortAndFilter(ConfigSortPrince::SortType sortType, const std::vector<CardRarity>& rarities,
                            const std::vector<CardAttr>& attrs,
                            const std::vector<ConfigSortPrince::CardTypeN>& cardTypes,
                            const std::vector<CardEnhanceClassificationType>& skillTypes,
                            const std::vector<CharacterType>& evoTypes,
                            const std::vector<ConfigSortPrince::LeaderSkillFilterType>& leaderSkillTypes,
                            long princeId, long eventId, const std::string& countryName,
                            const std::string& battleSkillText, const std::string& leaderSkillText,
                            bool isAsc, bool isHighPriority, bool isGrowLimit);

    // The whole saved state; the second form falls back to the other state when the first
    // leaves nothing, and answers the first's result.
    bool applySortAndFilterByConfig(const ConfigSortPrince& config);
    bool applySortAndFilterByEnabledConfig(const ConfigSortPrince& config, const ConfigSortPrince& fallback);

    // Filter steps: an empty choice passes the cards through.
    std::vector<TUserCard> getUserCardVectorSelectPrince(long princeId,
                                                         const std::vector<TUserCard>& cards) const;
    std::vector<TUserCard> getUserCardVectorSelectRarity(const std::vector<CardRarity>& rarities,
                                                         const std::vector<TUserCard>& cards);
    std::vector<TUserCard> getUserCardVectorSelectAttr(const std::vector<CardAttr>& attrs,
                                                       const std::vector<TUserCard>& cards);
    std::vector<TUserCard>
    getUserCardVectorSelectCard(const std::vector<ConfigSortPrince::CardTypeN>& cardTypes,
                                const std::vector<TUserCard>& cards) const;
    std::vector<TUserCard> getUserCardVectorSelectEvolution(const std::vector<CharacterType>& evoTypes,
                                                            const std::vector<TUserCard>& cards);
    // Any of the classifications fits; each owned card once.
    std::vector<TUserCard>
    getUserCardVectorSelectSkill(const std::vector<CardEnhanceClassificationType>& skillTypes,
                                 const std::vector<TUserCard>& cards) const;
    // Every chosen leader-skill kind must be present.
    void eraseViewUserCardByLeaderSkill(
        const std::vector<ConfigSortPrince::LeaderSkillFilterType>& leaderSkillTypes,
        std::vector<TUserCard>& cards);
    void eraseViewUserCardByEventId(long eventId, std::vector<TUserCard>& cards);
    void eraseViewUserCardByCountryName(std::string countryName, std::vector<TUserCard>& cards);
    bool hasLeaderSkillBySpecified(
        const std::vector<ConfigSortPrince::LeaderSkillFilterType>& leaderSkillTypes, const TUserCard& card,
        const std::unordered_map<int, ConfigSortPrince::LeaderSkillFilterType>& filterBySkillType,
        const std::unordered_map<std::int64_t, std::set<const MCardSkillEffect*>>& effectsBySkill);
    std::vector<TUserCard> getUserCardVectorInputBattleSkillText(const std::string& text,
                                                                 const std::vector<TUserCard>& cards) const;
    std::vector<TUserCard> getUserCardVectorInputLeaderSkillText(const std::string& text,
                                                                 const std::vector<TUserCard>& cards) const;
    bool isSelectEvoType(long cardId, CharacterType characterType) const;
    bool compareSkillText(const std::list<TUserCardSkill>& skills, const std::string& text) const;

private:
    // The high priority comparator when the flag is on and one is set, else null.
    const Comparator* activeHighPriorityComparator() const;
    bool comesFirstByType(CardListViewSortType type, const TUserCard& lhs, const TUserCard& rhs,
                          const MasterRows& rows, const DearnessBonuses& bonus) const;

    std::vector<TUserCard> _viewCardList;
    std::vector<TUserCard> _allCardList;
    Comparator _highPriorityMemberSortComparator;
    CardListViewSortType _currentSortType = CardListViewSortType::Level;
    bool _isAsc = false;
    bool _isHighPriorityMember = false;
    bool _isGrowLimit = false;
};

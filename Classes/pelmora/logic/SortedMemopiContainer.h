#pragma once
// The list model behind every memory-piece grid: the pieces handed in, and index lists of
// the view the player's sort and filter choices leave, split into pieces and materials.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/pelmora/data/card/MCardSkillEffect.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "Classes/pelmora/logic/ConfigSortMemopi.h"
#include "engine/base/Ref.h"

class MMemoryPiece;

class SortedMemopiContainer : public engine::Ref {
public:
    using SortType = ConfigSortMemopi::SortType;
    using FilterTypes = std::vector<ConfigSortMemopi::MemopiSkillFilterType>;
    using Effects = std::vector<MCardSkillEffect>;
    using EffectTable = std::unordered_map<std::int64_t, Effects>;
    // Positive: the first piece goes first; negative: the second; 0: no decision.
    using Comparator = std::function<int(const TUserMemoryPiece&, const TUserMemoryPiece&)>;
    // The master rows of one sort, by memory piece id.
    using MasterLookup = std::function<const MMemoryPiece&(long)>;

    SortedMemopiContainer() = default;
    ~SortedMemopiContainer() override = default;

    // The view stays empty until the next applySortAndFilter.
    void setList(std::vector<TUserMemoryPiece>&& pieces);
    void setList(const std::vector<TUserMemoryPiece>& pieces);
    void setList(const std::list<TUserMemoryPiece>& pieces);
    void setHighPriorityMemberSortComparator(const Comparator& comparator) {
        _highPriorityMemberSortComparator = comparator;
    }
    SortType getCurrentSortType() const { return _currentSortType; }
    static std::string convertSortTypeToString(SortType type);
    // Sorts the view (8 and above keep the filter order) and splits it again.
    void sort(SortType type);

    // The key chains in their natural order: true when lhs comes before rhs.
    bool getLevelSortCompareResult(const TUserMemoryPiece& lhs, const TUserMemoryPiece& rhs,
                                   const MasterLookup& rows) const;
    bool getAttackPointSortCompareResult(const TUserMemoryPiece& lhs, const TUserMemoryPiece& rhs,
                                         const MasterLookup& rows) const;
    bool getRecoveryPointSortCompareResult(const TUserMemoryPiece& lhs, const TUserMemoryPiece& rhs,
                                           const MasterLookup& rows) const;
    bool getHpSortCompareResult(const TUserMemoryPiece& lhs, const TUserMemoryPiece& rhs,
                                const MasterLookup& rows) const;
    bool getCostSortCompareResult(const TUserMemoryPiece& lhs, const TUserMemoryPiece& rhs,
                                  const MasterLookup& rows) const;
    bool getLimitBreakSortCompareResult(const TUserMemoryPiece& lhs, const TUserMemoryPiece& rhs,
                                        const MasterLookup& rows) const;
    bool getRaritySortCompareResult(const TUserMemoryPiece& lhs, const TUserMemoryPiece& rhs,
                                    const MasterLookup& rows) const;
    // Positive when lhs has the larger value (a material's level counts as -1).
    int levelCompareResult(const TUserMemoryPiece& lhs, const TUserMemoryPiece& rhs,
                           const MasterLookup& rows) const;
    int rareCompareResult(const TUserMemoryPiece& lhs, const TUserMemoryPiece& rhs,
                          const MasterLookup& rows) const;

    // The pieces as handed in, read by position; positions outside answer the empty piece.
    const std::vector<TUserMemoryPiece>& getList() const { return _memoryPieceList; }
    std::size_t size() const { return _memoryPieceList.size(); }
    const TUserMemoryPiece& at(int index) const;
    const std::vector<int>& getAllIndexList() const { return _allIndexList; }
    const std::vector<int>& getViewIndexList() const { return _viewIndexList; }
    const std::vector<int>& getViewPieceIndexList() const { return _viewPieceIndexList; }
    const std::vector<int>& getViewMaterialIndexList() const { return _viewMaterialIndexList; }
    // The piece at a position of the view (or its piece or material part); the empty
    // piece for a position outside, where a thrown range error would end the app.
    const TUserMemoryPiece& getViewPiece(int position) const;
    const TUserMemoryPiece& getViewPiecePiece(int position) const;
    const TUserMemoryPiece& getViewMaterialPiece(int position) const;

    // Filters every piece, then sorts. A choice that leaves nothing keeps the old view
    // and answers false.
    bool applySortAndFilter(SortType sortType, const std::vector<MemoryPieceRarityType>& rarities,
                            const std::vector<ConfigSortMemopi::CategoryType>& categories,
                            const FilterTypes& skillFilterTypes, const std::vector<int>& statusAttrs,
                            const std::vector<int>& changeGuardTypes, const std::vector<int>& probGuardTypes,
                            const std::vector<int>& damageCutAttrs, const std::string& skillText,
                            long eventId, long relationshipCardId, bool isAsc, bool isHighPriority,
                            bool isGrowLimit);
    bool applySortAndFilterByConfig(const ConfigSortMemopi& config);
    bool applySortAndFilterByEnabledConfig(const ConfigSortMemopi& config, const ConfigSortMemopi& fallback);

    std::vector<int> getUserMemoryPieceVectorSelectRelationShipCardId(long cardId,
                                                                      const std::vector<int>& indices) const;
    void eraseViewUserMemoryPieceByEventId(long eventId, std::vector<int>& view);
    std::vector<int> getUserMemoryPieceVectorSelectRarity(const std::vector<MemoryPieceRarityType>& rarities,
                                                          const std::vector<int>& indices) const;
    std::vector<int>
    getUserMemoryPieceVectorSelectCategoryType(const std::vector<ConfigSortMemopi::CategoryType>& categories,
                                               const std::vector<int>& indices) const;
    void eraseViewUserMemoryPieceByInputSkillText(const std::string& text, std::vector<int>& view);
    bool compareSkillText(const std::vector<std::int64_t>& skillIds, const std::string& text) const;
    // Every selected kind must be present, and every selected attribute or target type covered.
    void eraseViewUserMemoryPieceBySkillFilterType(const FilterTypes& types,
                                                   const std::vector<int>& statusAttrs,
                                                   const std::vector<int>& changeGuardTypes,
                                                   const std::vector<int>& probGuardTypes,
                                                   const std::vector<int>& damageCutAttrs,
                                                   std::vector<int>& view);
    bool hasSkillByFilterType(const FilterTypes& types, const std::vector<int>& statusAttrs,
                              const std::vector<int>& changeGuardTypes,
                              const std::vector<int>& probGuardTypes, const std::vector<int>& damageCutAttrs,
                              int index, const EffectTable& table) const;
    bool isSkillEffectListContainsAllSelectFilterTypes(const Effects& effects,
                                                       const FilterTypes& types) const;
    bool hasAttrAndStatusForCondition(const FilterTypes& types, const std::vector<int>& attrs,
                                      const Effects& effects) const;
    Effects getStatusUpSkillEffectList(const Effects& effects, const FilterTypes& types, bool restrict) const;
    Effects getTargetFilterTypeEffectList(ConfigSortMemopi::MemopiSkillFilterType type,
                                          const Effects& effects) const;
    bool hasFilterSkillTypeByTargetParam(const Effects& effects, const std::vector<int>& attrs) const;
    bool hasFilterSkillTypeByTargetType(const Effects& effects, const std::vector<int>& targetTypes) const;
    bool hasSelectStatusUpType(const FilterTypes& types, const MCardSkillEffect& effect) const;
    ConfigSortMemopi::MemopiSkillFilterType getSkillFilterType(const MCardSkillEffect& effect) const;
    bool isStatusUpSkill(ConfigSortMemopi::MemopiSkillFilterType type) const;
    bool isStatusDemeritSkill(const MCardSkillEffect& effect) const;
    bool isSingleAttrStatusUpSkill(const MCardSkillEffect& effect) const;
    bool isAllAttrStatusUpSkill(const MCardSkillEffect& effect) const;
    bool isAllAttr(const std::string& list) const;

private:
    void resetIndices();
    const TUserMemoryPiece& pieceOf(int index) const;
    int getHighPriorityCompareResult(const TUserMemoryPiece& l, const TUserMemoryPiece& r) const;
    int getGrowLimitCompareResult(const TUserMemoryPiece& l, const TUserMemoryPiece& r) const;
    int keyChain(SortType type, const TUserMemoryPiece& l, const TUserMemoryPiece& r,
                 const MasterLookup& rows) const;

    std::vector<TUserMemoryPiece> _memoryPieceList;
    std::vector<int> _allIndexList;
    std::vector<int> _viewIndexList;
    std::vector<int> _viewPieceIndexList;
    std::vector<int> _viewMaterialIndexList;
    SortType _currentSortType = SortType::Level;
    Comparator _highPriorityMemberSortComparator;
    bool _isAsc = false;
    bool _isHighPriorityMember = false;
    bool _isGrowLimit = false;
};

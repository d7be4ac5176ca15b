#pragma once
// The sort and filter state of one memory-piece list, kept per screen in the settings
// store; the keys carry no account, so every account on the device shares them.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/logic/ConfigSortBase.h"

class MemopiSortPopup;
enum MemoryPieceRarityType : int;

class ConfigSortMemopi : public ConfigSortBase {
public:
    enum class SortType : int {
        Level = 0,
        AttackPoint = 1,
        RecoveryPoint = 2,
        Hp = 3,
        Cost = 4,
        LimitBreak = 5,
        GotDate = 6,
        Rarity = 7,
    };
    enum class CategoryType : int { Memopi = 0, MemopiMaterial = 1 };
    // The skill-type table's memoryPieceSortSkillType column.
    enum class MemopiSkillFilterType : int {
        HpUp = 0,
        AttackUp = 1,
        RecoverUp = 2,
        GoldUp = 3,
        RankExpUp = 4,
        PrinceExpUp = 5,
        SealGuard = 6,
        ParalysisGuard = 7,
        PoisonGuard = 8,
        DamageCut = 9,
        ProbGuardReduce = 10,
        ChangeGuardReduce = 11,
        SkillCountMaxCut = 12,
        AddRecoverByPiece = 13,
        AddAttackUpByPiece = 14,
        AddBomb = 15,
        Other = 16,
    };

    ConfigSortMemopi(SortType sortType, bool isSelectAsc, bool isSelectHighPriorityMembar);

    // Back to the defaults; the filter tab and the defaults stay. Saves nothing.
    void allReset();
    void resetAndSave();
    // Takes everything of the other state, its defaults too.
    void overwriteAndSave(ConfigSortMemopi config);

    std::string createDataNameKey(int sceneType, const std::string& name, int first, int second) const;
    void saveNowData();
    void loadSaveData();
    bool isSaveButtonEnable(int sceneType, const std::string& name, int first, int second) const;
    // A new state from the sort popup's choices; its defaults are level, descending, high
    // priority off, and the filter tab stays chosen.
    static ConfigSortMemopi createConfigSortMemopiByMemopiSortPopup(const MemopiSortPopup* popup);

    SortType getSortType() const { return static_cast<SortType>(sortType); }
    void setSortType(SortType v) { sortType = static_cast<int>(v); }
    SortType getDefaultSortType() const { return static_cast<SortType>(defaultSortType); }
    const std::vector<MemoryPieceRarityType>& getSortRarityType() const { return sortRarityType; }
    void setSortRarityType(const std::vector<MemoryPieceRarityType>& v) { sortRarityType = v; }
    const std::vector<CategoryType>& getSortCategoryType() const { return sortCategoryType; }
    void setSortCategoryType(const std::vector<CategoryType>& v) { sortCategoryType = v; }
    const std::vector<MemopiSkillFilterType>& getSkillFilterType() const { return skillFilterType; }
    void setSkillFilterType(const std::vector<MemopiSkillFilterType>& v) { skillFilterType = v; }
    const std::vector<int>& getSkillStatusAttr() const { return skillStatusAttr; }
    void setSkillStatusAttr(const std::vector<int>& v) { skillStatusAttr = v; }
    const std::vector<int>& getSkillChangeGuardReduce() const { return skillChangeGuardReduce; }
    void setSkillChangeGuardReduce(const std::vector<int>& v) { skillChangeGuardReduce = v; }
    const std::vector<int>& getSkillProbGuardReduce() const { return skillProbGuardReduce; }
    void setSkillProbGuardReduce(const std::vector<int>& v) { skillProbGuardReduce = v; }
    const std::vector<int>& getSkillDamageCutAttr() const { return skillDamageCutAttr; }
    void setSkillDamageCutAttr(const std::vector<int>& v) { skillDamageCutAttr = v; }
    long getEventId() const { return static_cast<long>(eventId); }
    void setEventId(long v) { eventId = v; }
    const std::string& getInputSkillText() const { return inputSkillText; }
    void setInputSkillText(const std::string& v) { inputSkillText = v; }

private:
    std::vector<MemoryPieceRarityType> sortRarityType;
    std::vector<CategoryType> sortCategoryType;
    std::vector<MemopiSkillFilterType> skillFilterType;
    std::vector<int> skillStatusAttr;
    std::vector<int> skillChangeGuardReduce;
    std::vector<int> skillProbGuardReduce;
    std::vector<int> skillDamageCutAttr;
    std::int64_t eventId = 0;

public:
    // The card whose related pieces are shown, read and written directly; 0 for none.
    std::int64_t relationShipCardId = 0;

private:
    std::string inputSkillText;
};

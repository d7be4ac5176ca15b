#pragma once
// The sort and filter state of one prince list, kept per screen and warehouse box in
// the settings store; the keys carry no account, so every account on the device shares them.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"

class MCardSkillEffect;
class PrinceSortPopup;

// The classification of a battle skill (the skill row's classificationId).
enum class CardEnhanceClassificationType : int {
    Erase = 1,
    Recover = 2,
    Aid = 3,
    Change = 4,
    EducationSkillUp = 5, // matches every request on an education skill-up card
};

// A leader skill kind of the skill-type table's gachaSortSkillType column.
enum class GachaSortSkillType : int {};

class ConfigSortPrince {
public:
    // The saved state's numbering of the sort keys (the popup's buttons).
    enum class SortType : int {
        Level = 0,
        Attack = 1,
        Recovery = 2,
        Hp = 3,
        Cost = 4,
        LimitBreak = 5,
        GotDate = 6,
        SkillLevel = 7,
        Rarity = 8,
        Attr = 9,
        KanaName = 10,
        SkillCount = 11,
    };
    // A card series: the card id divided by 10000.
    enum class CardTypeN : int {};
    // A leader skill filter kind of the skill-type table's cardSortLeaderSkillType column.
    enum class LeaderSkillFilterType : int {};
    enum class AutoEditType : int { StatusAll = 1, Attack = 2, Recover = 3, HP = 4 };
    enum class EditTarget : int { None = 0, Prince = 1, Memory = 2, PrinceAndMemory = 3 };

    ConfigSortPrince(SortType sortType, bool isSelectAsc, bool isSelectHighPriorityMembar);
    ConfigSortPrince(const ConfigSortPrince&) = default;
    ConfigSortPrince& operator=(const ConfigSortPrince&) = default;
    virtual ~ConfigSortPrince() = default;

    // Back to the defaults; the filter tab, the warehouse and the defaults stay. Saves nothing.
    void allReset();
    // Every value of the rarity, attribute, series, classification and form criteria.
    void allSelect();
    void resetAndSave();
    // Takes everything of the other state, its defaults too, but keeps this warehouse box.
    void overwriteAndSave(ConfigSortPrince config);

    std::string createDataNameKey(int sceneType, long warehouseId, const std::string& name, int index) const;
    void saveNowData();
    void loadSaveData();
    bool isSaveButtonEnable(int sceneType, const std::string& name, int index) const;

    // A new state from the sort popup's choices; its defaults are level, descending, high
    // priority off, and the filter tab stays chosen.
    static ConfigSortPrince createConfigSortPrinceByPrinceSortPopup(const PrinceSortPopup* popup);

    // Whether one of the card's battle skills (from a card id to skill ids table of division 1)
    // has the classification.
    static bool checkBattleSkillType(std::int64_t cardId, CardEnhanceClassificationType type);
    static bool
    checkBattleSkillType(std::int64_t cardId, CardEnhanceClassificationType type,
                         const std::unordered_map<std::int64_t, std::vector<std::int64_t>>& table);
    // Whether a leader skill, given as its effects, is of the kind.
    static bool checkLeaderSkillType(const std::vector<MCardSkillEffect>& effects, GachaSortSkillType kind);

    SortType getSortType() const { return sortType; }
    void setSortType(SortType v) { sortType = v; }
    SortType getDefaultSortType() const { return defaultSortType; }
    std::vector<CardRarity> getPrinceSortRareType() const { return princeSortRareType; }
    void setPrinceSortRareType(const std::vector<CardRarity>& v) { princeSortRareType = v; }
    std::vector<CardAttr> getPrinceSortAttrType() const { return princeSortAttrType; }
    void setPrinceSortAttrType(const std::vector<CardAttr>& v) { princeSortAttrType = v; }
    std::vector<CardTypeN> getPrinceSortCardType() const { return princeSortCardType; }
    void setPrinceSortCardType(const std::vector<CardTypeN>& v) { princeSortCardType = v; }
    std::vector<CardEnhanceClassificationType> getPrinceSortSkillType() const { return princeSortSkillType; }
    void setPrinceSortSkillType(const std::vector<CardEnhanceClassificationType>& v) {
        princeSortSkillType = v;
    }
    std::vector<CharacterType> getPrinceSortEvolutionType() const { return princeSortEvolutionType; }
    void setPrinceEvolutionType(const std::vector<CharacterType>& v) { princeSortEvolutionType = v; }
    std::vector<LeaderSkillFilterType> getPrinceSortLeaderSkillType() const {
        return princeSortLeaderSkillType;
    }
    void setPrinceSortLeaderSkillType(const std::vector<LeaderSkillFilterType>& v) {
        princeSortLeaderSkillType = v;
    }
    long getSelectEventId() const { return static_cast<long>(selectEventId); }
    void setSelectEventId(long v) { selectEventId = v; }
    std::string getSelectCountryName() const { return selectCountryName; }
    void setSelectCountryName(const std::string& v) { selectCountryName = v; }
    std::string getInputBattleSkillText() const { return inputBattleSkillText; }
    void setInputBattleSkillText(const std::string& v) { inputBattleSkillText = v; }
    std::string getInputLeaderSkillText() const { return inputLeaderSkillText; }
    void setInputLeaderSkillText(const std::string& v) { inputLeaderSkillText = v; }
    bool isSelectAsc() const { return selectAsc; }
    void setSelectAsc(bool v) { selectAsc = v; }
    bool isSelectFilterTab() const { return selectFilterTab; }
    void setSelectFilterTab(bool v) { selectFilterTab = v; }
    bool isSelectHighPriorityMembar() const { return selectHighPriorityMembar; }
    void setSelectHighPriorityMembar(bool v) { selectHighPriorityMembar = v; }
    bool isSelectGrowLimit() const { return selectGrowLimit; }
    void setSelectGrowLimit(bool v) { selectGrowLimit = v; }
    bool getDefaultIsSelectAsc() const { return defaultIsSelectAsc; }
    bool getDefaultIsSelectHighPriorityMembar() const { return defaultIsSelectHighPriorityMembar; }
    long getWarehouseId() const { return static_cast<long>(warehouseId); }
    void setWarehouseId(long v) { warehouseId = v; }

private:
    SortType sortType;
    SortType defaultSortType;
    std::vector<CardRarity> princeSortRareType;
    std::vector<CardAttr> princeSortAttrType;
    std::vector<CardTypeN> princeSortCardType;
    std::vector<CardEnhanceClassificationType> princeSortSkillType;
    std::vector<CharacterType> princeSortEvolutionType;
    std::vector<LeaderSkillFilterType> princeSortLeaderSkillType;

public:
    // The prince-name filter's main card id, read and written directly; 0 for none.
    std::int64_t princeBaseCardId = 0;

private:
    std::int64_t selectEventId = 0;
    std::string selectCountryName;
    std::string inputBattleSkillText;
    std::string inputLeaderSkillText;
    bool selectAsc;
    bool selectFilterTab = true;
    bool selectHighPriorityMembar;
    bool selectGrowLimit = false;
    bool defaultIsSelectAsc;
    bool defaultIsSelectHighPriorityMembar;
    std::int64_t warehouseId = 0;
};

/*
 * Holds the sort and filter choices of a prince list and moves them to and from the settings
 * store, one key per value. saveNowData and loadSaveData walk the same index tables and build
 * their keys through createDataNameKey, so a name, table or key format changed for one must change
 * for the other. The current scene and warehouseId are part of each key, so the box has to be set
 * before either runs. The static check functions use none of this state: they match a card's
 * battle skills or a leader skill's effects against a requested kind.
 */
#include "Classes/pelmora/logic/ConfigSortPrince.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffect.h"
#include "Classes/pelmora/data/card/MSkillTypeDao.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/logic/CardTypeLogic.h"
#include "Classes/pelmora/logic/SortStore.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"

namespace {

// The saved indices of each list, in the order they are written and read back.
constexpr int kRare[] = {1, 2, 3, 4, 5, 6, 7};
constexpr int kAttr[] = {1, 2, 3, 4, 5};
constexpr int kCardTypeN[] = {0, 1, 2, 5, 7, 8, 9};
constexpr int kClassification[] = {1, 2, 3, 4};
constexpr int kEvo[] = {0, 1, 2, 3, 4};
constexpr int kLeaderSkill[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

// The array length is deduced from the argument, so a table can grow without a change here. Values
// are cast unchecked, so the table must hold only numbers that mean something in E.
template <class E, std::size_t N> std::vector<E> every(const int (&values)[N]) {
    std::vector<E> out;
    for (int v : values)
        out.push_back(static_cast<E>(v));
    return out;
}

// A linear search that compares as E, so a saved index counts as chosen exactly when its cast
// value is in the list.
template <class E> bool holds(const std::vector<E>& list, int value) {
    return std::find(list.begin(), list.end(), static_cast<E>(value)) != list.end();
}

// Leading digits with an optional sign, as atoi reads them, without its overflow.
long long leadingInteger(const std::string& text) {
    // "12,5" gives 12, and text with no leading number gives 0, which checkLeaderSkillType treats
    // as no raise.
    return std::strtoll(text.c_str(), nullptr, 10);
}

} // namespace

ConfigSortPrince::ConfigSortPrince(SortType type, bool isSelectAsc, bool isSelectHighPriorityMembar)
    : sortType(type), defaultSortType(type), selectAsc(isSelectAsc),
      selectHighPriorityMembar(isSelectHighPriorityMembar), defaultIsSelectAsc(isSelectAsc),
      defaultIsSelectHighPriorityMembar(isSelectHighPriorityMembar) {
    allReset();
}

// Leaves the criteria lists empty, not full as allSelect does. loadSaveData depends on that,
// because it appends to them.
void ConfigSortPrince::allReset() {
    sortType = defaultSortType;
    princeSortRareType.clear();
    princeSortAttrType.clear();
    princeSortCardType.clear();
    princeSortSkillType.clear();
    princeSortEvolutionType.clear();
    princeSortLeaderSkillType.clear();
    princeBaseCardId = 0;
    selectEventId = 0;
    selectCountryName.clear();
    inputBattleSkillText.clear();
    inputLeaderSkillText.clear();
    selectGrowLimit = false;
    selectAsc = defaultIsSelectAsc;
    selectHighPriorityMembar = defaultIsSelectHighPriorityMembar;
}

// Assigns whole lists, so a second call adds no duplicates. The leader skill list, ids, texts and
// flags keep their values, and nothing is saved.
void ConfigSortPrince::allSelect() {
    constexpr int kEveryAttr[] = {0, 1, 2, 3, 4, 5};
    constexpr int kEveryCardTypeN[] = {0, 1, 2, 5, 7, 8};
    princeSortRareType = every<CardRarity>(kRare);
    princeSortAttrType = every<CardAttr>(kEveryAttr);
    princeSortCardType = every<CardTypeN>(kEveryCardTypeN);
    princeSortSkillType = every<CardEnhanceClassificationType>(kClassification);
    princeSortEvolutionType = every<CharacterType>(kEvo);
}

// Overwrites what is stored for the current scene and this box, so the earlier choices can't be
// loaded again.
void ConfigSortPrince::resetAndSave() {
    allReset();
    saveNowData();
}

// The parameter is a copy, so changing its box below doesn't touch the caller's object.
void ConfigSortPrince::overwriteAndSave(ConfigSortPrince config) {
    // Must come before the assignment, which copies the box too. With this box at 3 and the other
    // at 0, skipping it would make the save below write under box 0.
    config.warehouseId = warehouseId;
    *this = config;
    saveNowData();
}

// Scene 2, box 5, name "Rare" and index 3 give "PrinceSort:2_5_Rare_3". The parameter hides the
// field of the same name, so the box used is the caller's. Any change to the format leaves the
// values saved before it unreachable.
std::string ConfigSortPrince::createDataNameKey(int sceneType, long warehouseId, const std::string& name,
                                                int index) const {
    char buf[160];
    // Text beyond 159 characters is cut from the end, where the index stands, so names have to
    // stay short for keys to remain distinct. The cast matches %lld where long is only 32 bits.
    std::snprintf(buf, sizeof buf, "PrinceSort:%d_%lld_%s_%d", sceneType, static_cast<long long>(warehouseId),
                  name.c_str(), index);
    return buf;
}

// A button that was never saved reads false, so a list with nothing stored loads as empty.
bool ConfigSortPrince::isSaveButtonEnable(int sceneType, const std::string& name, int index) const {
    return PelmoraOptionManager::getInstance()->getSortPopupBool(
        createDataNameKey(sceneType, static_cast<long>(warehouseId), name, index), false);
}

void ConfigSortPrince::saveNowData() {
    // Every value asks for a flush, but each flush rewrites the whole store: 56 of them make a
    // save cost grow with the square of the stored values, and a kill between two leaves half
    // a save on disk. The batch replaces the file once, with all of them.
    const PelmoraOptionManager::FlushBatch batch;
    PelmoraOptionManager* store = PelmoraOptionManager::getInstance();
    const int scene = sortstore::currentSceneType();
    const long box = static_cast<long>(warehouseId);
    // Scene and box are read once above, so all keys of one save belong to the same screen and
    // box.
    const auto key = [&](const char* name, int index) { return createDataNameKey(scene, box, name, index); };
    const sortstore::KeyOf flag = [&](const char* name) { return key(name, 0); };
    // Writes false as well as true, which clears a choice stored earlier. A classification list of
    // {2, 4} is written as false, true, false, true for 1 to 4. A kind added to an enum also needs
    // its index in the table, or it is not saved.
    const auto saveList = [&](const char* name, const auto& list, const auto& indices) {
        for (int index : indices)
            store->setSortPopupBool(key(name, index), holds(list, index), true);
    };
    sortstore::saveSortType(flag, static_cast<int>(sortType));
    saveList("Rare", princeSortRareType, kRare);
    saveList("Attr", princeSortAttrType, kAttr);
    saveList("CardTypeN", princeSortCardType, kCardTypeN);
    saveList("EnhanceClassification", princeSortSkillType, kClassification);
    saveList("Evo", princeSortEvolutionType, kEvo);
    saveList("LeaderSkill", princeSortLeaderSkillType, kLeaderSkill);
    store->setSortPopupInt64_t(key("BaseCard", 0), static_cast<long>(princeBaseCardId), true);
    store->setSortPopupInt64_t(key("EventId", 0), static_cast<long>(selectEventId), true);
    store->setSortPopupString(key("CountryName", 0), selectCountryName, true);
    store->setSortPopupString(key("InputBattleSkillText", 0), inputBattleSkillText, true);
    store->setSortPopupString(key("InputLeaderSkillText", 0), inputLeaderSkillText, true);
    // The four flags are matched by position, so their order here matters: four bools swapped by
    // mistake still compile.
    sortstore::saveFlags(flag, {selectAsc, selectFilterTab, selectHighPriorityMembar, selectGrowLimit});
}

// Resets first, since loading appends to the lists; without that, loading twice would double each
// entry.
void ConfigSortPrince::loadSaveData() {
    allReset();
    PelmoraOptionManager* store = PelmoraOptionManager::getInstance();
    const int scene = sortstore::currentSceneType();
    const long box = static_cast<long>(warehouseId);
    const auto key = [&](const char* name, int index) { return createDataNameKey(scene, box, name, index); };
    const sortstore::KeyOf flag = [&](const char* name) { return key(name, 0); };
    // Entries come back in table order, without duplicates, whatever order they were chosen in.
    const auto loadList = [&]<class E>(const char* name, std::vector<E>& list, const auto& indices) {
        for (int index : indices)
            if (isSaveButtonEnable(scene, name, index)) list.push_back(static_cast<E>(index));
    };
    sortType = static_cast<SortType>(sortstore::loadSortType(flag, static_cast<int>(defaultSortType)));
    loadList("Rare", princeSortRareType, kRare);
    loadList("Attr", princeSortAttrType, kAttr);
    loadList("CardTypeN", princeSortCardType, kCardTypeN);
    loadList("EnhanceClassification", princeSortSkillType, kClassification);
    loadList("Evo", princeSortEvolutionType, kEvo);
    loadList("LeaderSkill", princeSortLeaderSkillType, kLeaderSkill);
    princeBaseCardId = store->getSortPopupInt64_t(key("BaseCard", 0));
    selectEventId = store->getSortPopupInt64_t(key("EventId", 0));
    selectCountryName = store->getSortPopupString(key("CountryName", 0));
    inputBattleSkillText = store->getSortPopupString(key("InputBattleSkillText", 0));
    inputLeaderSkillText = store->getSortPopupString(key("InputLeaderSkillText", 0));
    const sortstore::Flags flags =
        sortstore::loadFlags(flag, defaultIsSelectAsc, defaultIsSelectHighPriorityMembar);
    selectAsc = flags.selectAsc;
    selectFilterTab = flags.selectFilterTab;
    selectHighPriorityMembar = flags.selectHighPriorityMembar;
    selectGrowLimit = flags.selectGrowLimit;
}

// Gets the table for this one card. A caller testing many cards can get it once and pass it to the
// other overload.
bool ConfigSortPrince::checkBattleSkillType(std::int64_t cardId, CardEnhanceClassificationType type) {
    return checkBattleSkillType(
        cardId, type,
        CardSkillLogic::getCardIdToSkillIdListTableBySkillDivisionType(SkillDivisionType::Specific));
}

// Stops at the first skill that matches. A card absent from the table has no match, and skill ids
// without a row are passed over before the row is read.
bool ConfigSortPrince::checkBattleSkillType(
    std::int64_t cardId, CardEnhanceClassificationType type,
    const std::unordered_map<std::int64_t, std::vector<std::int64_t>>& table) {
    const auto entry = table.find(cardId);
    if (entry == table.end()) return false;
    for (std::int64_t skillId : entry->second) {
        if (!MCardSkillDao::isById(skillId)) continue;
        const int classification = MCardSkillDao::selectById(skillId).classificationId;
        if (classification == static_cast<int>(type)) return true;
        // Reached only when the direct comparison failed. On an education skill-up card, a skill
        // of classification 5 therefore also answers a request for Erase (1); on other cards it
        // answers only a request for 5.
        if (classification == static_cast<int>(CardEnhanceClassificationType::EducationSkillUp) &&
            CardTypeLogic::isEducationSkillUpCard(cardId))
            return true;
    }
    return false;
}

// One matching effect is enough, and an empty effect list gives false. Effects whose skill type
// has no row are skipped.
bool ConfigSortPrince::checkLeaderSkillType(const std::vector<MCardSkillEffect>& effects,
                                            GachaSortSkillType kind) {
    const int k = static_cast<int>(kind);
    for (const MCardSkillEffect& effect : effects) {
        if (!MSkillTypeDao::isById(effect.skillType)) continue;
        if (MSkillTypeDao::selectById(effect.skillType).gachaSortSkillType != k) continue;
        // The plain status-up kinds count only a positive raise.
        if ((k == 0 || k == 1) && leadingInteger(effect.skillEffectParam) <= 0) continue;
        // For kind 0 or 1, a parameter of "0" moves on to the next effect while "5" ends here. The
        // other kinds get here whatever their parameter holds.
        return true;
    }
    return false;
}

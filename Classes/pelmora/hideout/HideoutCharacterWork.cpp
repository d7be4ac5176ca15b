/*
 * Picks what the prince in the hideout does next. The prince action rows are filtered against the
 * current state, one is drawn by weight, and its action master is turned into motion, sound and,
 * on one path, voice data. Searches start from a trigger, an action id or a piece of furniture,
 * and they share the tests in Conditions. Nothing is kept between calls: state is read again from
 * HideoutWork and the DAOs. Having nothing to play is an ordinary result, given as an empty data
 * object, a NONE or IDLE type, or the DAO's NullObject.
 */
#include "Classes/pelmora/hideout/HideoutCharacterWork.h"

#include <algorithm>

#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/MHideoutActionDao.h"
#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/MHideoutFurnitureDao.h"
#include "Classes/pelmora/data/MHideoutPrinceActionDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/hideout/HideoutWork.h"

namespace {
// What a row must meet besides its trigger or action: the prince, his level, the last row
// played, the season and the clothes.
struct Conditions {
    // These three are read when the object is built, so one scan tests its rows against the same
    // prince, level and season. Build a new one for each query, since a kept one would miss a
    // change of prince or level. The clothes are not held here; fitsNow asks for them at each row.
    std::string characterId = HideoutWork::getCurrentCharacterId();
    int dearnessLevel = HideoutWork::getCurrentCharacterDearnessLevel();
    std::int64_t seasonId = HideoutWork::getCurrentSeason().hideoutSeasonId;

    // The prince and his level.
    bool isForPrince(const MHideoutPrinceAction& row) const {
        // The level is a minimum: a row needing 5 passes at 5 and at 8 but not at 4.
        return row.characterId.view() == characterId && row.needDearnessLevel <= dearnessLevel;
    }
    // The last row played, the season and the clothes.
    bool fitsNow(const MHideoutPrinceAction& row, const std::string& ignoreId) const {
        if (row.hideoutPrinceActionId == ignoreId) return false;
        // Season 1 on a row passes whatever the current season is; a row with season 4 passes only
        // while 4 is the current one.
        if (row.hideoutSeasonId != 1 && row.hideoutSeasonId != seasonId) return false;
        // A clothes group with no master row makes no demand on the clothes. One that has a row
        // must be owned and worn now.
        if (MHideoutClothesGroupDao::isById(row.hideoutClothesGroupId) &&
            !HideoutCharacterWork::hasAddSpeakClothesOrNoneData(row.hideoutClothesGroupId))
            return false;
        return true;
    }
    bool holds(const MHideoutPrinceAction& row, const std::string& ignoreId) const {
        return isForPrince(row) && fitsNow(row, ignoreId);
    }
};

// Rows from selectPrinceActionsByTriger have already been checked to have an action master, so
// this lookup finds one for them.
ActionType typeOf(const MHideoutPrinceAction& row) {
    return MHideoutActionDao::selectById(row.hideoutActionId).actionType;
}

// Fills only what the action master holds. The prince action id and the voice belong to the drawn
// row, so callers that want them add them afterwards.
HideoutCharacterActionData motionOf(const MHideoutAction& action) {
    HideoutCharacterActionData data;
    data.motionName = action.executeAnimation.str();
    data.seCcb = action.seCcb.str();
    data.actionType = action.actionType;
    return data;
}
} // namespace

std::vector<MHideoutPrinceAction>
HideoutCharacterWork::selectPrinceActionsByTriger(ActionTriger triger, const std::string& ignoreId) {
    const Conditions conditions;
    const std::vector<std::int64_t> cards = HideoutWork::getPrinceCardIdList(conditions.characterId);
    std::vector<MHideoutPrinceAction> rows;
    const auto [begin, end] = MHideoutPrinceActionDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MHideoutPrinceAction& row = it->second;
        // Plain field comparisons come first, because fitsNow can make several lookups and this
        // loop runs over the whole table.
        if (row.actionTriger != triger || !conditions.isForPrince(row)) continue;
        // Rows whose action has no master are dropped here, which typeOf relies on later.
        if (!MHideoutActionDao::isById(row.hideoutActionId) || !conditions.fitsNow(row, ignoreId)) continue;
        // An openCardId of 0 asks for no card; any other id must be among the prince's cards
        // returned by HideoutWork.
        if (row.openCardId != 0 && std::find(cards.begin(), cards.end(), row.openCardId) == cards.end())
            continue;
        rows.push_back(row);
    }
    return rows;
}

std::vector<MHideoutPrinceAction>
HideoutCharacterWork::selectPrinceActionsByActionId(std::int64_t hideoutActionId,
                                                    const std::string& ignoreId) {
    std::vector<MHideoutPrinceAction> rows;
    // An unknown action ends the search before any state is read or the table is scanned.
    if (!MHideoutActionDao::isById(hideoutActionId)) return rows;
    const Conditions conditions;
    const auto [begin, end] = MHideoutPrinceActionDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.hideoutActionId == hideoutActionId && conditions.holds(it->second, ignoreId))
            rows.push_back(it->second);
    return rows;
}

std::vector<MHideoutAction>
HideoutCharacterWork::selectHideoutActionsByFurnitureIdAndActionMain(std::int64_t furnitureId,
                                                                     ActionMain main) {
    std::vector<MHideoutAction> actions;
    // The matches keep the table's order, and getHideoutActionMotionDataByFurnitureIdAndActionType
    // depends on it because it takes the first of its type.
    const auto [begin, end] = MHideoutActionDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.hideoutFurnitureId == furnitureId && it->second.actionMain == main)
            actions.push_back(it->second);
    return actions;
}

bool HideoutCharacterWork::isByFurnitureId(std::int64_t furnitureId) {
    // The row found for the id counts only if its own three-part key exists in the furniture
    // table.
    const MHideoutFurniture row = HideoutWork::getNotRequiredItemFurniture(furnitureId);
    return MHideoutFurnitureDao::isById(row.hideoutId, row.hideoutFurnitureId, row.displayFurnitureId);
}

bool HideoutCharacterWork::isEnabledFurniture(std::int64_t furnitureId) {
    // The existence test must come first: without it, a row that is not in the table could pass on
    // a low needDearnessLevel.
    return isByFurnitureId(furnitureId) &&
           HideoutWork::getCurrentCharacterDearnessLevel() >=
               HideoutWork::getNotRequiredItemFurniture(furnitureId).needDearnessLevel;
}

MHideoutAction HideoutCharacterWork::getHideoutActionMaster(std::int64_t hideoutActionId) {
    return MHideoutActionDao::selectById(hideoutActionId);
}

std::string HideoutCharacterWork::getHideoutActionMotionName(std::int64_t hideoutActionId) {
    return getHideoutActionMaster(hideoutActionId).executeAnimation.str();
}

bool HideoutCharacterWork::hasAddSpeakClothesOrNoneData(std::int64_t hideoutClothesGroupId) {
    // Owning the group is not enough; the clothes worn now must belong to it as well. Whether a
    // row asks for clothes at all is settled earlier, in fitsNow.
    return HideoutWork::hasClothesGroup(hideoutClothesGroupId) &&
           HideoutWork::getHideoutClothesMaster(HideoutWork::getCurrentClothesId()).hideoutClothesGroupId ==
               hideoutClothesGroupId;
}

MHideoutPrinceAction
HideoutCharacterWork::getRandomPrinceActionByPrinceActionList(const std::vector<MHideoutPrinceAction>& list) {
    // Weights stand at the same positions as the rows, so the drawn index leads straight back to
    // its row. They are relative: 10 and 30 give the second row three quarters of the total, and
    // no fixed sum is needed.
    std::vector<int> weights;
    weights.reserve(list.size());
    for (const MHideoutPrinceAction& row : list)
        weights.push_back(row.probability);
    // Weights that sum to 0 or less have no draw: nothing is chosen.
    const int index = ProbabilityUtility::getRandomIndexFromVectorInt(weights);
    // An empty list ends here too. Callers must expect NullObject and test the row before using
    // its action.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return MHideoutPrinceActionDao::NullObject;
    return list[static_cast<std::size_t>(index)];
}

std::vector<ActionType>
HideoutCharacterWork::getPlayableActionTypeList(const std::vector<MHideoutPrinceAction>& list) {
    // One type for each row, repeats included. The repeats matter to
    // getRandomActionWithSpecialSpeak, which counts them to split each group's share.
    std::vector<ActionType> types;
    types.reserve(list.size());
    for (const MHideoutPrinceAction& row : list)
        types.push_back(typeOf(row));
    return types;
}

// Draws by group and not by the rows' own probability: SPEAK shares 3300, SPECIAL_SPEAK 3300 and
// the other types together 3400. Two SPEAK, one SPECIAL_SPEAK and one other type get 1650, 1650,
// 3300 and 3400. A group that is absent adds no weight, so one SPEAK and one SPECIAL_SPEAK alone
// have equal chances.
ActionType HideoutCharacterWork::getRandomActionWithSpecialSpeak(std::vector<ActionType> types) {
    if (types.empty()) return ActionType::IDLE;
    const auto speak = std::count(types.begin(), types.end(), ActionType::SPEAK);
    const auto special = std::count(types.begin(), types.end(), ActionType::SPECIAL_SPEAK);
    const auto others = static_cast<std::ptrdiff_t>(types.size()) - speak - special;
    std::vector<int> weights;
    weights.reserve(types.size());
    for (ActionType type : types) {
        // Each division is reached only for a type that is in the list, so its count is at least 1
        // and never divides by zero. The division drops fractions: three other types get 1133
        // each.
        if (type == ActionType::SPEAK)
            weights.push_back(static_cast<int>(3300 / speak));
        else if (type == ActionType::SPECIAL_SPEAK)
            weights.push_back(static_cast<int>(3300 / special));
        else
            weights.push_back(static_cast<int>(3400 / others));
    }
    const int index = ProbabilityUtility::getRandomIndexFromVectorInt(weights);
    if (index < 0 || static_cast<std::size_t>(index) >= types.size()) return ActionType::IDLE;
    return types[static_cast<std::size_t>(index)];
}

ActionType HideoutCharacterWork::getRandomEnabledActionType(ActionTriger triger,
                                                            const std::string& ignoreId) {
    const std::vector<MHideoutPrinceAction> candidates = selectPrinceActionsByTriger(triger, ignoreId);
    const std::vector<ActionType> types = getPlayableActionTypeList(candidates);
    // One SPECIAL_SPEAK among the candidates changes the way of drawing: the fixed group shares
    // apply and the probability values of the rows are ignored. Otherwise a row is drawn by its
    // probability and its type is returned.
    if (std::find(types.begin(), types.end(), ActionType::SPECIAL_SPEAK) != types.end())
        return getRandomActionWithSpecialSpeak(types);
    if (candidates.empty()) return ActionType::NONE;
    const MHideoutPrinceAction row = getRandomPrinceActionByPrinceActionList(candidates);
    // A row with neither an id nor an action is how a failed draw shows itself, for example when
    // the probabilities add up to 0.
    if (row.hideoutPrinceActionId.empty() && row.hideoutActionId == 0) return ActionType::NONE;
    return typeOf(row);
}

std::vector<MHideoutPrinceAction>
HideoutCharacterWork::getHideoutPrinceActionListByTrigerAndType(ActionTriger triger, ActionType type,
                                                                const std::string& ignoreId) {
    std::vector<MHideoutPrinceAction> rows = selectPrinceActionsByTriger(triger, ignoreId);
    // The trigger search has no type filter, so other types are removed afterwards; the remaining
    // rows keep their order.
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [type](const MHideoutPrinceAction& row) { return typeOf(row) != type; }),
               rows.end());
    return rows;
}

HideoutCharacterActionData
HideoutCharacterWork::getRandomHideoutActionMotionDataByActionTriger(ActionTriger triger,
                                                                     const std::string& ignoreId) {
    const std::vector<MHideoutPrinceAction> rows = selectPrinceActionsByTriger(triger, ignoreId);
    if (rows.empty()) return {};
    const MHideoutPrinceAction row = getRandomPrinceActionByPrinceActionList(rows);
    // Each row in the list passed this same test when it was selected, so it fails here only for
    // the NullObject of a failed draw.
    if (!MHideoutActionDao::isById(row.hideoutActionId)) return {};
    return motionOf(getHideoutActionMaster(row.hideoutActionId));
}

HideoutCharacterActionData
HideoutCharacterWork::getRandomHideoutActionMotionDataByTrigerAndType(ActionTriger triger, ActionType type,
                                                                      const std::string& ignoreId) {
    const std::vector<MHideoutPrinceAction> rows =
        getHideoutPrinceActionListByTrigerAndType(triger, type, ignoreId);
    if (rows.empty()) return {};
    const MHideoutPrinceAction row = getRandomPrinceActionByPrinceActionList(rows);
    if (!MHideoutActionDao::isById(row.hideoutActionId)) return {};
    HideoutCharacterActionData data = motionOf(getHideoutActionMaster(row.hideoutActionId));
    data.hideoutPrinceActionId = row.hideoutPrinceActionId;
    // The voice is optional. A voiceId of 0, or one with no master row, leaves the voice fields at
    // their defaults and the motion is still returned.
    if (row.voiceId != 0 && MVoiceDao::isById(row.voiceId)) {
        const MVoice& voice = MVoiceDao::selectById(row.voiceId);
        data.voiceText = voice.voiceText;
        data.voiceFileId = voice.voiceFileId;
    }
    return data;
}

HideoutCharacterActionData HideoutCharacterWork::getRandomHideoutActionMotionDataByFurnitureIdAndActionMain(
    std::int64_t furnitureId, ActionMain main, const std::string& ignoreId) {
    if (!isByFurnitureId(furnitureId)) return {};
    // Rows of all matching actions are pooled before the single draw, so they compete by weight
    // across actions. If one action has a row of 10 and another has rows of 10 and 20, the first
    // is chosen with 10 out of 40.
    std::vector<MHideoutPrinceAction> rows;
    for (const MHideoutAction& action : selectHideoutActionsByFurnitureIdAndActionMain(furnitureId, main)) {
        const std::vector<MHideoutPrinceAction> some =
            selectPrinceActionsByActionId(action.hideoutActionId, ignoreId);
        rows.insert(rows.end(), some.begin(), some.end());
    }
    if (rows.empty()) return {};
    const MHideoutPrinceAction row = getRandomPrinceActionByPrinceActionList(rows);
    if (!MHideoutActionDao::isById(row.hideoutActionId)) return {};
    HideoutCharacterActionData data = motionOf(getHideoutActionMaster(row.hideoutActionId));
    data.hideoutPrinceActionId = row.hideoutPrinceActionId;
    return data;
}

HideoutCharacterActionData
HideoutCharacterWork::getHideoutActionMotionDataByFurnitureIdAndActionType(std::int64_t furnitureId,
                                                                           ActionType type) {
    if (!isByFurnitureId(furnitureId)) return {};
    // No draw takes place: the first action of the wanted type decides alone. When it has no row
    // playable under the FURNITURE trigger the result is empty, and later actions of that type are
    // not tried. The prince action id stays unset, as no particular row was chosen.
    for (const MHideoutAction& action :
         selectHideoutActionsByFurnitureIdAndActionMain(furnitureId, ActionMain::FURNITURE)) {
        if (action.actionType != type) continue;
        if (!hasEnableActionMasterByActionTrigerAndActionId(ActionTriger::FURNITURE, action.hideoutActionId))
            return {};
        return motionOf(action);
    }
    return {};
}

bool HideoutCharacterWork::hasEnableActionMasterByActionTrigerAndActionId(ActionTriger triger,
                                                                          std::int64_t hideoutActionId) {
    // The search by action id applies the prince, level, season and clothes tests but not the
    // trigger, so the trigger is compared here.
    for (const MHideoutPrinceAction& row : selectPrinceActionsByActionId(hideoutActionId, ""))
        if (row.actionTriger == triger && row.hideoutActionId == hideoutActionId) return true;
    return false;
}

bool HideoutCharacterWork::hasEnableActionMasterByFurnitureIdAndActionMain(std::int64_t furnitureId,
                                                                           ActionMain main,
                                                                           const std::string& ignoreId) {
    // Tells whether getRandomHideoutActionMotionDataByFurnitureIdAndActionMain would have rows to
    // draw from for the same arguments, stopping at the first action that has one. A true does not
    // promise a motion, since weights that add up to 0 still draw nothing.
    if (!isByFurnitureId(furnitureId)) return false;
    for (const MHideoutAction& action : selectHideoutActionsByFurnitureIdAndActionMain(furnitureId, main))
        if (!selectPrinceActionsByActionId(action.hideoutActionId, ignoreId).empty()) return true;
    return false;
}

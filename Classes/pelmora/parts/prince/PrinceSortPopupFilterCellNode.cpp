/*
 * Holds the choices of a prince list's filter tab and keeps the buttons showing them in step. Each
 * button group pairs a list of chosen values with a map from value to button name, and a press
 * goes through pressedToggleButton, which changes the list and then flips the button.
 * initCellNodeData must run once the layout's buttons exist; it replays a saved sort state through
 * that same path. The resets flip the buttons back from the lists, so list and button must never
 * be changed apart. Prince and country choices are limited to the cards the user holds in the
 * current warehouse scope.
 */
#include "Classes/pelmora/parts/prince/PrinceSortPopupFilterCellNode.h"

#include <algorithm>
#include <set>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/logic/CardCountryLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/event/EventSkillSearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceCountrySearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceNameSearchPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

namespace {

// The leader skill kind of a name no button has.
constexpr int kNoLeaderSkillButton = 18;

} // namespace

namespace {
using CardTypeN = ConfigSortPrince::CardTypeN;
using LeaderSkill = ConfigSortPrince::LeaderSkillFilterType;

const char* const kSearchButtons[] = {"_btnPrinceName", "_btnEventSkill", "_btnCountryName"};

// Builds a button map from plain numbers, cast to the enum unchecked. With a repeated number the
// first row wins, because emplace does not overwrite.
template <class E> std::map<E, std::string> table(std::initializer_list<std::pair<int, const char*>> rows) {
    std::map<E, std::string> out;
    for (const auto& [value, name] : rows)
        out.emplace(static_cast<E>(value), name);
    return out;
}

// Tells whether a name belongs to a button of this map. Empty entries are skipped, so a button
// without a name is not taken for a member of the group.
template <class E> bool isValueOf(const std::map<E, std::string>& map, const std::string& name) {
    for (const auto& entry : map)
        if (!entry.second.empty() && entry.second == name) return true;
    return false;
}

// The card an evolution row evolves into this card from, or 0.
std::int64_t evolvedFrom(std::int64_t cardId) {
    // A linear scan over the evolution rows that stops at the first match. The callers run it for
    // each card in scope, so its cost grows with cards times rows.
    auto [begin, end] = MCardEvolutionDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.evoAfterCardId == cardId) return it->second.cardId;
    return 0;
}
} // namespace

// In this and the following maps the names must match the layout's node names, since selectButton
// finds the button by them. The handlers use at(), which throws for a value that has no row.
const std::map<CardRarity, std::string> PrinceSortPopupFilterCellNode::s_rarityButtonNameMap =
    table<CardRarity>({{1, "_btnRare1"},
                       {2, "_btnRare2"},
                       {3, "_btnRare3"},
                       {4, "_btnRare4"},
                       {5, "_btnRare5"},
                       {6, "_btnRare6"},
                       {7, "_btnRare7"}});
const std::map<CardAttr, std::string> PrinceSortPopupFilterCellNode::s_attrButtonNameMap = table<CardAttr>(
    {{1, "_btnPassion"}, {2, "_btnCool"}, {3, "_btnGentle"}, {4, "_btnCute"}, {5, "_btnSexy"}});
// An empty name marks a type that can be chosen but has no button of its own. The row must stay:
// without it at() would throw in pressedCardTypes, and the restore in initCellNodeData would drop
// the type.
const std::map<CardTypeN, std::string> PrinceSortPopupFilterCellNode::s_cardTypeNButtonNameMap =
    table<CardTypeN>(
        {{0, "_btnPrince"}, {1, ""}, {2, ""}, {5, ""}, {7, "_btnTrainer"}, {8, "_btnFairy"}, {9, ""}});
const std::map<CardEnhanceClassificationType, std::string>
    PrinceSortPopupFilterCellNode::s_battleSkillButtonNameMap = table<CardEnhanceClassificationType>(
        {{1, "_btnSkillErase"}, {2, "_btnSkillRecover"}, {3, "_btnSkillAid"}, {4, "_btnSkillChange"}});
const std::map<CharacterType, std::string> PrinceSortPopupFilterCellNode::s_evolutionButtonNameMap =
    table<CharacterType>({{0, "_btnPrinceEvoNone"},
                          {1, "_btnPrinceEvoSun"},
                          {2, "_btnPrinceEvoMoon"},
                          {3, "_btnPrinceEvoStar"},
                          {4, "_btnPrinceEvoTwinkle"}});
// The keys run from 0 to 17, which leaves 18 free as kNoLeaderSkillButton. A new row with key 18
// would be ignored by pressedLeaderSkill.
const std::map<LeaderSkill, std::string> PrinceSortPopupFilterCellNode::s_leaderSkillButtonNameMap =
    table<LeaderSkill>({{0, "_hpUpSkill"},
                        {1, "_attackUpSkill"},
                        {2, "_recoverUpSkill"},
                        {3, "_goldUpSkill"},
                        {4, "_rankExpUpSkill"},
                        {5, "_princeExpUpSkill"},
                        {6, "_sealGuardSkill"},
                        {7, "_paralysisGuardSkill"},
                        {8, "_poisonGuardSkill"},
                        {9, "_addPieceSkill"},
                        {10, "_bombEnhanceSkill"},
                        {11, "_skillCountMaxCutSkill"},
                        {12, "_addSkillCountSkill"},
                        {13, "_addDamageSkill"},
                        {14, "_defenceIgnoreSkill"},
                        {15, "_damageCutSkill"},
                        {16, "_durationRecoverySkill"},
                        {17, "_otherSkill"}});

// The node comes back autoreleased, so something must retain it, such as a parent it is added to.
PrinceSortPopupFilterCellNode* PrinceSortPopupFilterCellNode::create() {
    return engine::createAutoreleased<PrinceSortPopupFilterCellNode>();
}

PrinceSortPopupFilterCellNode::PrinceSortPopupFilterCellNode()
    : SortFilterCellNode({"_inputFieldBattle", "_inputFieldLeader"}, {"02753", "02752", "02752"}) {}

engine::SEL_CCControlHandler PrinceSortPopupFilterCellNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                          const char* name) {
    using Self = PrinceSortPopupFilterCellNode;
    // Ties the selector names in the layout to handlers. All leader skill buttons share one entry
    // and are told apart by their node names.
    static constexpr handlertable::Button<Self> kButtons[] = {
        {"pressedRare1", &Self::onRare1},
        {"pressedRare2", &Self::onRare2},
        {"pressedRare3", &Self::onRare3},
        {"pressedRare4", &Self::onRare4},
        {"pressedRare5", &Self::onRare5},
        {"pressedRare6", &Self::onRare6},
        {"pressedRare7", &Self::onRare7},
        {"pressedPassion", &Self::onPassion},
        {"pressedCool", &Self::onCool},
        {"pressedGentle", &Self::onGentle},
        {"pressedCute", &Self::onCute},
        {"pressedSexy", &Self::onSexy},
        {"pressedPrince", &Self::onPrince},
        {"pressedTrainer", &Self::onTrainer},
        {"pressedFairy", &Self::onFairy},
        {"pressedSkillRecover", &Self::onSkillRecover},
        {"pressedSkillErase", &Self::onSkillErase},
        {"pressedSkillChange", &Self::onSkillChange},
        {"pressedSkillAid", &Self::onSkillAid},
        {"pressedPrinceEvoNone", &Self::onEvoNone},
        {"pressedPrinceEvoSun", &Self::onEvoSun},
        {"pressedPrinceEvoMoon", &Self::onEvoMoon},
        {"pressedPrinceEvoStar", &Self::onEvoStar},
        {"pressedPrinceEvoTwinkle", &Self::onEvoTwinkle},
        {"pressedLeaderSkill", &Self::pressedLeaderSkill},
        {"pressedEventSkill", &Self::pressedEventSkill},
        {"pressedPrinceName", &Self::pressedPrinceName},
        {"pressedCountryName", &Self::pressedCountryName},
    };
    // Selectors meant for another target are left for that target to resolve.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

template <class E>
void PrinceSortPopupFilterCellNode::pressedToggleButton(std::vector<E>& list, E value,
                                                        const std::string& name) {
    // A value in the list is removed and a missing one appended, so the list keeps the order of
    // pressing. With {3, 5}, pressing 3 gives {5} and pressing it again gives {5, 3}.
    if (std::find(list.begin(), list.end(), value) != list.end())
        std::erase(list, value);
    else
        list.push_back(value);
    selectButton(name);
}

void PrinceSortPopupFilterCellNode::pressedRare(int rarity) {
    // A touch that moved belongs to scrolling, so it must leave both the list and the button
    // alone. The other press handlers begin with the same test.
    if (isTouchMoved) return;
    playPress();
    const auto value = static_cast<CardRarity>(rarity);
    pressedToggleButton(selectCardRarityList, value, s_rarityButtonNameMap.at(value));
}

void PrinceSortPopupFilterCellNode::pressedAttr(CardAttr attr) {
    if (isTouchMoved) return;
    playPress();
    pressedToggleButton(selectCardAttrList, attr, s_attrButtonNameMap.at(attr));
}

void PrinceSortPopupFilterCellNode::pressedCardTypes(std::initializer_list<int> types) {
    if (isTouchMoved) return;
    playPress();
    // One press may cover several types, each toggled on its own. At most one of them may carry a
    // given button name, or the button would flip twice and look unchanged. With 0, 1 and 2, type
    // 0 flips _btnPrince while 1 and 2 only enter or leave the list.
    for (int t : types) {
        const auto value = static_cast<CardTypeN>(t);
        pressedToggleButton(selectCardTypeNList, value, s_cardTypeNButtonNameMap.at(value));
    }
}

void PrinceSortPopupFilterCellNode::pressedSkill(CardEnhanceClassificationType type) {
    if (isTouchMoved) return;
    playPress();
    pressedToggleButton(selectBattleSkillList, type, s_battleSkillButtonNameMap.at(type));
}

void PrinceSortPopupFilterCellNode::pressedEvo(CharacterType type) {
    if (isTouchMoved) return;
    playPress();
    pressedToggleButton(selectPrinceEvolutionTypeList, type, s_evolutionButtonNameMap.at(type));
}

void PrinceSortPopupFilterCellNode::pressedLeaderSkill(engine::Ref* sender, unsigned int) {
    if (!sender || isTouchMoved) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button) return;
    playPress();
    const LeaderSkill kind = getLeaderSkillFilterTypeByButtonName(button->getName());
    // A button whose name is not in the map yields 18, which must not reach the list.
    if (static_cast<int>(kind) == kNoLeaderSkillButton) return;
    pressedToggleButton(selectLeaderSkillFilterTypeList, kind, button->getName());
}

ConfigSortPrince::LeaderSkillFilterType
PrinceSortPopupFilterCellNode::getLeaderSkillFilterTypeByButtonName(const std::string& name) {
    for (const auto& [kind, button] : s_leaderSkillButtonNameMap)
        if (button == name) return kind;
    return static_cast<LeaderSkill>(kNoLeaderSkillButton);
}

bool PrinceSortPopupFilterCellNode::isAttrButton(const std::string& name) {
    return isValueOf(s_attrButtonNameMap, name);
}

bool PrinceSortPopupFilterCellNode::isRartityButton(const std::string& name) {
    return isValueOf(s_rarityButtonNameMap, name);
}

// Attribute and rarity buttons use a different pair of images from all the other toggles.
bool PrinceSortPopupFilterCellNode::isBigButton(const std::string& name) {
    return isAttrButton(name) || isRartityButton(name);
}

// Gives the image for the state the button is about to enter, not the one it is in. A rarity
// button that is not yet selected gets btn_00005, which is therefore its selected look.
const char* PrinceSortPopupFilterCellNode::getTargetTextureName(engine::ControlButton* button) {
    const bool selected = button->isSelected();
    if (isBigButton(button->getName()))
        return selected ? "images/ui/btn_00246.png" : "images/ui/btn_00005.png";
    return selected ? "images/ui/btn_00308.png" : "images/ui/btn_00275.png";
}

// Flips only the button and never touches a list, which is what lets resetGroup call it while
// walking one. An empty name is a value without a button and is passed over.
void PrinceSortPopupFilterCellNode::selectButton(const std::string& name) {
    if (name.empty()) return;
    auto* button = getObjectAs<engine::ControlButton>(name);
    if (!button || !button->isEnabled()) return;
    const bool selected = button->isSelected();
    // The image must be picked before setSelected, because getTargetTextureName reads the old
    // state. Swapping the two steps would show every button the wrong way round.
    setLook(button, getTargetTextureName(button));
    button->setSelected(!selected);
}

void PrinceSortPopupFilterCellNode::setupButtonTouch() {
    listenForDrags();
    letThrough(s_rarityButtonNameMap, s_attrButtonNameMap, s_cardTypeNButtonNameMap,
               s_battleSkillButtonNameMap, s_evolutionButtonNameMap, s_leaderSkillButtonNameMap);
    // The search buttons are in none of the maps above, so they are handled by name.
    for (const char* name : kSearchButtons)
        setSwallowsButton(name);
}

// Expects empty lists and unselected buttons, because the saved values are toggled rather than
// set. Running it again with the same state would switch the restored choices off.
void PrinceSortPopupFilterCellNode::initCellNodeData(ConfigSortPrince* state, engine::ScrollView* view,
                                                     long id) {
    // Set before anything is restored, since checkBaseCardIdAvailability reads it through
    // cardsInScope.
    warehouseId = id;
    scrollView = view;
    // A null state keeps the one from an earlier call. If there has been none, the buttons are not
    // set up either.
    if (state) sortState = state;
    if (!sortState) return;
    setupButtonTouch();
    auto restore = [this](const auto& values, auto& list, const auto& map) {
        using E = typename std::decay_t<decltype(map)>::key_type;
        // Values without a row in the map are dropped. Each value should occur once in the saved
        // state: {3, 3} would select 3 and then clear it again.
        for (auto v : values) {
            auto it = map.find(static_cast<E>(v));
            if (it != map.end()) pressedToggleButton(list, it->first, it->second);
        }
    };
    restore(sortState->getPrinceSortRareType(), selectCardRarityList, s_rarityButtonNameMap);
    restore(sortState->getPrinceSortAttrType(), selectCardAttrList, s_attrButtonNameMap);
    restore(sortState->getPrinceSortCardType(), selectCardTypeNList, s_cardTypeNButtonNameMap);
    restore(sortState->getPrinceSortSkillType(), selectBattleSkillList, s_battleSkillButtonNameMap);
    restore(sortState->getPrinceSortEvolutionType(), selectPrinceEvolutionTypeList, s_evolutionButtonNameMap);
    restore(sortState->getPrinceSortLeaderSkillType(), selectLeaderSkillFilterTypeList,
            s_leaderSkillButtonNameMap);

    const std::int64_t baseCard = sortState->princeBaseCardId;
    // The saved prince is restored only while the user still has a matching card in this scope.
    // Otherwise the filter would name a prince that the list cannot contain.
    if (baseCard != 0 && checkBaseCardIdAvailability(baseCard)) {
        princeNameMainCardId = baseCard;
        searchButtonSelectEnable("_btnPrinceName", true);
        setText("_txtPrinceName", MCardDao::selectById(baseCard).name);
    }
    restoreEventId(sortState->getSelectEventId());
    const std::string country = sortState->getSelectCountryName();
    if (!country.empty()) {
        // The full name is kept for filtering and comparing; only the label gets the shortened
        // one.
        selectCountryName = country;
        searchButtonSelectEnable("_btnCountryName", true);
        setText("_txtCountryName", shortened(country, 6, 5));
    }
    if (!sortState->getInputBattleSkillText().empty()) {
        // The member and the box are filled separately, because the setter writes only to the box.
        inputBattleSkillText = sortState->getInputBattleSkillText();
        setInputBattleSkillText(inputBattleSkillText);
    }
    if (!sortState->getInputLeaderSkillText().empty()) {
        inputLeaderSkillText = sortState->getInputLeaderSkillText();
        setInputLeaderSkillText(inputLeaderSkillText);
    }
}

std::vector<TUserCard> PrinceSortPopupFilterCellNode::cardsInScope() const {
    // Warehouse id 0 stands for the cards that are in no warehouse.
    return warehouseId != 0 ? TUserCardCustomDao::selectByWarehouseId(warehouseId)
                            : TUserCardCustomDao::selectOutOfWarehouse();
}

std::vector<CardSelectCondtion> PrinceSortPopupFilterCellNode::getUniquePrinceCondList() const {
    std::set<std::int64_t> bases;
    for (const TUserCard& card : cardsInScope()) {
        std::int64_t base = card.cardId;
        // Steps back at most two evolutions to find the card a prince started as. If 10 evolves
        // into 20 and 20 into 30, card 30 gives once = 20 and twice = 10, card 20 gives 10 and 0,
        // and card 10 gives 0 at once. All three end as base 10, which the set keeps once.
        if (const std::int64_t once = evolvedFrom(card.cardId)) {
            const std::int64_t twice = evolvedFrom(once);
            base = twice ? twice : once;
        }
        bases.insert(base);
    }
    // The set is captured by copy, so the filter does not depend on this function's local
    // variable.
    return CardSelectLogic::createPrinceNameConditionList(
        false, [bases](const MCard& card) { return bases.count(card.cardId) > 0; }, true);
}

bool PrinceSortPopupFilterCellNode::checkBaseCardIdAvailability(std::int64_t baseCardId) const {
    const std::set<std::int64_t> ids = CardSelectLogic::getAllBaseCardIdList(baseCardId);
    for (const TUserCard& card : cardsInScope()) {
        std::int64_t id = card.cardId;
        // Goes back one evolution only, unlike getUniquePrinceCondList. In a chain 10, 20, 30,
        // card 30 is tested as 20, so it matches only if the ids include 20.
        if (const std::int64_t from = evolvedFrom(id)) id = from;
        if (ids.count(id)) return true;
    }
    return false;
}

// Copies the box's present text into the member first, so the caller gets what is typed now.
// Without a box the last stored text is returned. The reference is to the member and changes with
// later calls.
const std::string& PrinceSortPopupFilterCellNode::getInputBattleSkillText() {
    if (auto* box = getObjectAs<engine::EditBox>("_inputFieldBattle")) inputBattleSkillText = box->getText();
    return inputBattleSkillText;
}

const std::string& PrinceSortPopupFilterCellNode::getInputLeaderSkillText() {
    if (auto* box = getObjectAs<engine::EditBox>("_inputFieldLeader")) inputLeaderSkillText = box->getText();
    return inputLeaderSkillText;
}

// Writes to the box only; a caller that wants the member to agree must set it too.
void PrinceSortPopupFilterCellNode::setInputBattleSkillText(const std::string& text) {
    if (auto* box = getObjectAs<engine::EditBox>("_inputFieldBattle")) box->setText(text);
}

void PrinceSortPopupFilterCellNode::setInputLeaderSkillText(const std::string& text) {
    if (auto* box = getObjectAs<engine::EditBox>("_inputFieldLeader")) box->setText(text);
}

void PrinceSortPopupFilterCellNode::editBoxEditingDidBegin(engine::EditBox* box) {
    if (!box || !scrollView) return;
    // The offsets are fixed per field and applied without animation, so they depend on where the
    // layout places the two fields.
    if (box->getName() == "_inputFieldBattle") scrollView->setContentOffset(engine::Vec2(0, -180), false);
    if (box->getName() == "_inputFieldLeader") scrollView->setContentOffset(engine::Vec2(0, -90), false);
}

namespace {
// Flips back just the buttons whose values are in the list, then empties it. With rarities {3, 5}
// only _btnRare3 and _btnRare5 change. A second reset finds an empty list and flips nothing. It
// calls selectButton, because pressedToggleButton would erase from the list during the loop.
template <class E, class Node>
void resetGroup(Node* node, std::vector<E>& list, const std::map<E, std::string>& map) {
    for (E value : list) {
        auto it = map.find(value);
        if (it != map.end()) node->selectButton(it->second);
    }
    list.clear();
}
} // namespace

void PrinceSortPopupFilterCellNode::resetRarity() {
    resetGroup(this, selectCardRarityList, s_rarityButtonNameMap);
}
void PrinceSortPopupFilterCellNode::resetAttr() {
    resetGroup(this, selectCardAttrList, s_attrButtonNameMap);
}
void PrinceSortPopupFilterCellNode::resetCardTypeN() {
    resetGroup(this, selectCardTypeNList, s_cardTypeNButtonNameMap);
}
void PrinceSortPopupFilterCellNode::resetSkill() {
    resetGroup(this, selectBattleSkillList, s_battleSkillButtonNameMap);
}
void PrinceSortPopupFilterCellNode::resetEvo() {
    resetGroup(this, selectPrinceEvolutionTypeList, s_evolutionButtonNameMap);
}
void PrinceSortPopupFilterCellNode::resetLeaderSkill() {
    resetGroup(this, selectLeaderSkillFilterTypeList, s_leaderSkillButtonNameMap);
}

void PrinceSortPopupFilterCellNode::resetPrinceName() {
    resetPrince(princeNameMainCardId);
}

void PrinceSortPopupFilterCellNode::resetCountryName() {
    selectCountryName.clear();
    searchButtonSelectEnable("_btnCountryName", false);
    // The same text that the country popup's callback shows when nothing is chosen.
    setText("_txtCountryName", lang("02754"));
}

void PrinceSortPopupFilterCellNode::resetInputSkillText() {
    inputBattleSkillText.clear();
    inputLeaderSkillText.clear();
    // Clearing the members is not enough: the getters would copy the old text back from the boxes.
    setInputBattleSkillText("");
    setInputLeaderSkillText("");
}

void PrinceSortPopupFilterCellNode::allReset() {
    resetRarity();
    resetAttr();
    resetCardTypeN();
    resetSkill();
    resetEvo();
    resetLeaderSkill();
    resetPrinceName();
    resetEventId();
    resetCountryName();
    resetInputSkillText();
}

void PrinceSortPopupFilterCellNode::pressedPrinceName(engine::Ref*, unsigned int) {
    if (isTouchMoved) return;
    playPress();
    // The offered princes are worked out anew on each press, so they follow the cards now in
    // scope.
    choosePrince(getUniquePrinceCondList(), &princeNameMainCardId);
}

void PrinceSortPopupFilterCellNode::pressedEventSkill(engine::Ref*, unsigned int) {
    if (isTouchMoved) return;
    playPress();
    chooseEvent();
}

void PrinceSortPopupFilterCellNode::pressedCountryName(engine::Ref*, unsigned int) {
    if (isTouchMoved) return;
    playPress();
    PrinceCountrySearchPopup* popup = PrinceCountrySearchPopup::createFromFile();
    if (!popup) return;
    popup->setDispData(
        CardCountryLogic::getUniqueCountryNameListByHasCardSelectCondtionList(getUniquePrinceCondList()),
        selectCountryName);
    popup->setTextbox();
    // The callback holds a counted reference, so this node stays alive as long as the popup may
    // still call it, even if its own parent lets it go first.
    engine::RefPtr<PrinceSortPopupFilterCellNode> self(this);
    // When chosen is false the name is ignored and the country filter is cleared, with button,
    // stored name and label all changed together.
    popup->setCallbackOnClick([self](std::string name, bool chosen) {
        self->searchButtonSelectEnable("_btnCountryName", chosen);
        self->selectCountryName = chosen ? name : std::string();
        self->setText("_txtCountryName", chosen ? shortened(name, 6, 5) : lang("02754"));
        self->resumeOwnListeners();
    });
    showChoicePopup(popup, PrinceCountrySearchPopup::kNodeName);
}

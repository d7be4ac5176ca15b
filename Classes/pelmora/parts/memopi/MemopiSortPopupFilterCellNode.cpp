/*
 * Keeps the filter choices for a memory-piece list as one set of values per toggle group, with the
 * buttons' look held in step. initCellNodeData fills the maps from button name to value, then
 * replays the saved state through the same select methods a tap uses. A tap reaches btnEvent or
 * onClickedAnySkillButton, which finds the button's name in a map, toggles the value in that
 * group's set and flips the button through selectBtn. The getters copy the sets out, and the
 * resets flip the chosen buttons back before emptying the sets. The event and the related prince
 * go through choosers of the base class instead.
 */
#include "Classes/pelmora/parts/memopi/MemopiSortPopupFilterCellNode.h"

#include <algorithm>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceRelationshipCardDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/event/EventSkillSearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceNameSearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopupFilterCellNode.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

namespace {
using SkillType = ConfigSortMemopi::MemopiSkillFilterType;
using Category = ConfigSortMemopi::CategoryType;

// Relies on erase returning how many elements it removed: 0 means the value was absent, so it is
// inserted. Toggling 3 in {3} gives {}, and toggling it again gives {3}.
template <class Set, class V> void toggle(Set& set, V value) {
    if (!set.erase(value)) set.insert(value);
}

// Walks the button map rather than the saved list, so a value saved twice still calls f once per
// button, and a saved value without a button is dropped. The calls come in the hash map's order,
// which does no harm because a call changes just its own value and button.
template <class Map, class T, class F>
void forEachSelected(const Map& map, const std::vector<T>& saved, F f) {
    for (const auto& [name, value] : map)
        if (std::find(saved.begin(), saved.end(), static_cast<T>(value)) != saved.end()) f(value, name);
}

// Must list the same names as isSearchButton, which chooses the pictures for these two.
const char* const kSearchButtons[] = {"_btnPrinceName", "_btnEventSkill"};
} // namespace

MemopiSortPopupFilterCellNode* MemopiSortPopupFilterCellNode::create() {
    return engine::createAutoreleased<MemopiSortPopupFilterCellNode>();
}

MemopiSortPopupFilterCellNode::MemopiSortPopupFilterCellNode()
    : SortFilterCellNode({"_inputFieldSkill"}, {"02747", "02749", "02748"}) {}

// Handlers are given out only when this node is the target; for another target the answer is null.
engine::SEL_CCControlHandler MemopiSortPopupFilterCellNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                          const char* name) {
    static constexpr handlertable::Button<MemopiSortPopupFilterCellNode> kButtons[] = {
        {"btnEvent:", &MemopiSortPopupFilterCellNode::btnEvent},
        {"onClickedAnySkillButton", &MemopiSortPopupFilterCellNode::onClickedAnySkillButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Expects a fresh node with its layout loaded. Saved choices are restored by toggling, so a value
// already in a set would be switched off instead of on. A null state keeps one given earlier; with
// none at all, the buttons are still set up and nothing is restored.
void MemopiSortPopupFilterCellNode::initCellNodeData(ConfigSortMemopi* state, engine::ScrollView* view) {
    scrollView = view;
    if (state) sortState = state;
    rarityButtons = {{"_btnRarity3", MEMORY_PIECE_RARITY_3},
                     {"_btnRarity4", MEMORY_PIECE_RARITY_4},
                     {"_btnRarity5", MEMORY_PIECE_RARITY_5}};
    categoryButtons = {{"_btnMemopi", Category::Memopi}, {"_btnMemopiMaterial", Category::MemopiMaterial}};
    skillFilterTypeButtons = {{"_hpUpSkill", SkillType::HpUp},
                              {"_attackUpSkill", SkillType::AttackUp},
                              {"_recoverUpSkill", SkillType::RecoverUp},
                              {"_goldUpSkill", SkillType::GoldUp},
                              {"_rankExpUpSkill", SkillType::RankExpUp},
                              {"_princeExpUpSkill", SkillType::PrinceExpUp},
                              {"_sealGuardSkill", SkillType::SealGuard},
                              {"_paralysisGuardSkill", SkillType::ParalysisGuard},
                              {"_poisonGuardSkill", SkillType::PoisonGuard},
                              {"_skillCountMaxCutSkill", SkillType::SkillCountMaxCut},
                              {"_addRecoverByPieceSkill", SkillType::AddRecoverByPiece},
                              {"_addAttackUpByPieceSkill", SkillType::AddAttackUpByPiece},
                              {"_addBombSkill", SkillType::AddBomb},
                              {"_otherSkill", SkillType::Other}};
    statusAttrButtons = {{"_passionStatusBtn", 1},
                         {"_coolStatusBtn", 2},
                         {"_gentleStatusBtn", 3},
                         {"_cuteStatusBtn", 4},
                         {"_sexyStatusBtn", 5}};
    changeGuardReduceButtons = {
        {"_changeGuardCountSkill", 0}, {"_changeGuardChainSkill", 1}, {"_changeGuardTurnSkill", 2}};
    probGuardReduceButtons = {
        {"_dropRateGuardCountSkill", 0}, {"_dropRateGuardChainSkill", 1}, {"_dropRateGuardTurnSkill", 2}};
    damageCutAttrButtons = {{"_passionDamageCutBtn", 1},
                            {"_coolDamageCutBtn", 2},
                            {"_gentleDamageCutBtn", 3},
                            {"_cuteDamageCutBtn", 4},
                            {"_sexyDamageCutBtn", 5}};
    // The maps above have to be filled first: with empty maps no toggle button would get its touch
    // setup.
    setupButtonTouch();
    if (!sortState) return;
    const ConfigSortMemopi& s = *sortState;
    // Going through the select methods changes set and button together. With MEMORY_PIECE_RARITY_3
    // and MEMORY_PIECE_RARITY_5 saved, _btnRarity3 and _btnRarity5 are flipped and _btnRarity4 is
    // left alone.
    forEachSelected(rarityButtons, s.getSortRarityType(),
                    [this](MemoryPieceRarityType v, const std::string& name) { selectRarityBtn(v, name); });
    forEachSelected(categoryButtons, s.getSortCategoryType(),
                    [this](Category v, const std::string& name) { selectCategoryBtn(v, name); });
    forEachSelected(skillFilterTypeButtons, s.getSkillFilterType(),
                    [this](SkillType v, const std::string& name) { selectSkillFilterTypeBtn(v, name); });
    forEachSelected(statusAttrButtons, s.getSkillStatusAttr(), [this](int v, const std::string& name) {
        selectHasSubTypeSkill(skillStatusAttrs, v, name);
    });
    forEachSelected(
        changeGuardReduceButtons, s.getSkillChangeGuardReduce(),
        [this](int v, const std::string& name) { selectHasSubTypeSkill(skillChangeGuardReduces, v, name); });
    forEachSelected(
        probGuardReduceButtons, s.getSkillProbGuardReduce(),
        [this](int v, const std::string& name) { selectHasSubTypeSkill(skillProbGuardReduces, v, name); });
    forEachSelected(damageCutAttrButtons, s.getSkillDamageCutAttr(), [this](int v, const std::string& name) {
        selectHasSubTypeSkill(skillDamageCutAttrs, v, name);
    });

    restoreEventId(s.getEventId());
    const std::int64_t related = s.relationShipCardId;
    if (related != 0) {
        // Only the card's id is saved, so its label is found again by building the condition list
        // for that one card.
        const std::vector<CardSelectCondtion> list = CardSelectLogic::createPrinceNameConditionList(
            false, [related](const MCard& card) { return card.cardId == related; }, true);
        // If the card yields no entry, the saved id is not taken over: relationShipCardId stays 0
        // on a fresh node and the label falls back to the text for 02748.
        if (!list.empty()) {
            relationShipCardId = related;
            searchButtonSelectEnable("_btnPrinceName", true);
            setText("_txtPrinceName", list.front().label);
        } else {
            searchButtonSelectEnable("_btnPrinceName", false);
            setText("_txtPrinceName", lang("02748"));
        }
    }
    setInputSkillText(s.getInputSkillText());
}

// The set's order makes the result ascending and free of duplicates, whatever order the buttons
// were pressed in.
std::vector<MemoryPieceRarityType> MemopiSortPopupFilterCellNode::getMemopiRarityFilter() const {
    return {rarityFilter.begin(), rarityFilter.end()};
}

// Reads the edit box at the moment of the call, because typing does not reach inputSkillText by
// itself. Without the box it returns an empty string and leaves inputSkillText as it was.
std::string MemopiSortPopupFilterCellNode::getInputSkillText() {
    auto* box = getObjectAs<engine::EditBox>("_inputFieldSkill");
    if (!box) return std::string();
    inputSkillText = box->getText();
    return inputSkillText;
}

// Writes only to the box; inputSkillText catches up at the next getInputSkillText.
void MemopiSortPopupFilterCellNode::setInputSkillText(const std::string& text) {
    if (auto* box = getObjectAs<engine::EditBox>("_inputFieldSkill")) box->setText(text);
}

// Looks the name up in the maps, so the answer is false for all names until initCellNodeData has
// filled them.
bool MemopiSortPopupFilterCellNode::isAttrButton(const std::string& name) const {
    return statusAttrButtons.count(name) > 0 || damageCutAttrButtons.count(name) > 0;
}

bool MemopiSortPopupFilterCellNode::isSearchButton(const std::string& name) {
    return name == "_btnPrinceName" || name == "_btnEventSkill";
}

// Gives the picture for the state the button is about to enter, not the one it is in. A rarity
// button that is still unselected gets btn_00275.png, the look it has once selected; pressed
// again, it gets btn_00308.png.
const char* MemopiSortPopupFilterCellNode::getTargetTextureName(engine::ControlButton* button) const {
    const bool selected = button->isSelected();
    const std::string& name = button->getName();
    if (isAttrButton(name)) return selected ? "images/ui/btn_00246.png" : "images/ui/btn_00005.png";
    if (isSearchButton(name)) return selected ? "images/ui/btn_00090.png" : "images/ui/btn_00091.png";
    return selected ? "images/ui/btn_00308.png" : "images/ui/btn_00275.png";
}

// Flips one button's picture and flag and leaves the filter sets alone, which lets resetGroup call
// it while walking a set. A name with no button in the layout is ignored.
void MemopiSortPopupFilterCellNode::selectBtn(const std::string& name) {
    auto* button = getObjectAs<engine::ControlButton>(name);
    if (!button) return;
    const bool selected = button->isSelected();
    // The picture is derived from the old flag, so it must be chosen before setSelected; the other
    // way round the button would show the opposite of its state.
    setLook(button, getTargetTextureName(button));
    button->setSelected(!selected);
}

// The set changes even when the layout lacks the button, so the filter does not depend on what can
// be shown. A second call with the same value undoes the first, in the set and on the button.
void MemopiSortPopupFilterCellNode::selectRarityBtn(MemoryPieceRarityType value, const std::string& name) {
    toggle(rarityFilter, value);
    selectBtn(name);
}

void MemopiSortPopupFilterCellNode::selectCategoryBtn(Category value, const std::string& name) {
    toggle(categoryFilter, value);
    selectBtn(name);
}

void MemopiSortPopupFilterCellNode::selectSkillFilterTypeBtn(SkillType value, const std::string& name) {
    toggle(skillFilterTypes, value);
    selectBtn(name);
}

// The caller names the set because four groups hold plain ints and the value cannot tell them
// apart: 1 occurs in all four. The set must belong to the map the name was found in, or the reset
// would flip the wrong button.
void MemopiSortPopupFilterCellNode::selectHasSubTypeSkill(std::set<int>& set, int value,
                                                          const std::string& name) {
    toggle(set, value);
    selectBtn(name);
}

// Serves the rarity, category and search buttons; the skill groups come in through
// onClickedAnySkillButton. A release counts inside or outside the button, but not once the touch
// has moved. A name that matches nothing is ignored without a sound.
void MemopiSortPopupFilterCellNode::btnEvent(engine::Ref* sender, unsigned int event) {
    if (isTouchMoved || !sender) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside)) return;
    const std::string name = button->getName();
    if (auto it = rarityButtons.find(name); it != rarityButtons.end()) {
        playPress();
        selectRarityBtn(it->second, name);
    } else if (auto c = categoryButtons.find(name); c != categoryButtons.end()) {
        playPress();
        selectCategoryBtn(c->second, name);
    } else if (name == "_btnPrinceName") {
        playPress();
        pressedPrinceSelectButton();
    } else if (name == "_btnEventSkill") {
        playPress();
        pressedEventSkill();
    }
}

// Unlike btnEvent it does not check the event, so it acts on whichever one the layout binds. The
// sound comes before the lookup and therefore also plays for a name in none of the maps.
void MemopiSortPopupFilterCellNode::onClickedAnySkillButton(engine::Ref* sender, unsigned int) {
    if (!sender || isTouchMoved) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button) return;
    playPress();
    const std::string name = button->getName();
    // No name occurs in two of the five maps, so at most one branch can match and the order of the
    // tests does not matter. A new button must keep its name unique across them.
    if (auto it = skillFilterTypeButtons.find(name); it != skillFilterTypeButtons.end())
        selectSkillFilterTypeBtn(it->second, name);
    else if (auto a = statusAttrButtons.find(name); a != statusAttrButtons.end())
        selectHasSubTypeSkill(skillStatusAttrs, a->second, name);
    else if (auto g = changeGuardReduceButtons.find(name); g != changeGuardReduceButtons.end())
        selectHasSubTypeSkill(skillChangeGuardReduces, g->second, name);
    else if (auto p = probGuardReduceButtons.find(name); p != probGuardReduceButtons.end())
        selectHasSubTypeSkill(skillProbGuardReduces, p->second, name);
    else if (auto d = damageCutAttrButtons.find(name); d != damageCutAttrButtons.end())
        selectHasSubTypeSkill(skillDamageCutAttrs, d->second, name);
}

// A button added to one of the maps is covered here without further change, while a new search
// button has to be added to kSearchButtons.
void MemopiSortPopupFilterCellNode::setupButtonTouch() {
    listenForDrags();
    letThrough(rarityButtons, categoryButtons, skillFilterTypeButtons, statusAttrButtons,
               changeGuardReduceButtons, probGuardReduceButtons, damageCutAttrButtons);
    for (const char* name : kSearchButtons)
        setSwallowsButton(name);
}

// Moves the sheet to a fixed offset when the skill text starts to be edited; other edit boxes
// leave it where it is. Without a scroll view, as before initCellNodeData, nothing happens.
void MemopiSortPopupFilterCellNode::editBoxEditingDidBegin(engine::EditBox* box) {
    if (box && scrollView && box->getName() == "_inputFieldSkill")
        scrollView->setContentOffset(engine::Vec2(0, -174), false);
}

namespace {
// Flips back the button of each chosen value, then empties the set. It calls selectBtn and not the
// select methods, because those would erase from the set while it is being walked. The casts to
// int let one template serve the enum groups and the int groups. With {2, 5} in skillStatusAttrs,
// _coolStatusBtn and _sexyStatusBtn are flipped and the other three stay as they are.
template <class Set, class Map>
void resetGroup(MemopiSortPopupFilterCellNode* node, Set& set, const Map& map) {
    for (const auto& value : set)
        for (const auto& [name, v] : map)
            if (static_cast<int>(v) == static_cast<int>(value)) node->selectBtn(name);
    set.clear();
}
} // namespace

void MemopiSortPopupFilterCellNode::resetRarity() {
    resetGroup(this, rarityFilter, rarityButtons);
}
void MemopiSortPopupFilterCellNode::resetCategory() {
    resetGroup(this, categoryFilter, categoryButtons);
}
void MemopiSortPopupFilterCellNode::resetSkill() {
    resetGroup(this, skillFilterTypes, skillFilterTypeButtons);
}
void MemopiSortPopupFilterCellNode::resetSkillStatusAttr() {
    resetGroup(this, skillStatusAttrs, statusAttrButtons);
}
void MemopiSortPopupFilterCellNode::resetSkillChangeGuardReduce() {
    resetGroup(this, skillChangeGuardReduces, changeGuardReduceButtons);
}
void MemopiSortPopupFilterCellNode::resetSkillProbGuardReduce() {
    resetGroup(this, skillProbGuardReduces, probGuardReduceButtons);
}
void MemopiSortPopupFilterCellNode::resetSkillDamageCutAttr() {
    resetGroup(this, skillDamageCutAttrs, damageCutAttrButtons);
}

// The related prince is a single id and not a set, so there is no button map to walk and the base
// class does the work.
void MemopiSortPopupFilterCellNode::resetRelationShipCardId() {
    resetPrince(relationShipCardId);
}

// Drops all the choices held here: the seven toggle groups, the event, the related prince and the
// text. A group added to this class needs its reset called here too.
void MemopiSortPopupFilterCellNode::allReset() {
    resetRarity();
    resetCategory();
    resetSkill();
    resetSkillStatusAttr();
    resetSkillChangeGuardReduce();
    resetSkillProbGuardReduce();
    resetSkillDamageCutAttr();
    resetEventId();
    resetRelationShipCardId();
    // Both are cleared because setInputSkillText touches only the box, and inputSkillText would
    // otherwise keep the text last read.
    inputSkillText.clear();
    setInputSkillText("");
}

// Clears less than allReset: the four int groups, the event and the skill text are kept.
void MemopiSortPopupFilterCellNode::pressedResetButton() {
    resetRarity();
    resetCategory();
    resetSkill();
    resetRelationShipCardId();
}

// Call it after initCellNodeData, which would otherwise put the saved categories back into the
// set. With the set empty, getMemopiCategory returns nothing.
void MemopiSortPopupFilterCellNode::setCategoryButtonDisable() {
    categoryFilter.clear();
    setBtnEnableWithColor("_btnMemopi", false, PartsBaseObj::_color3BGray);
    setBtnEnableWithColor("_btnMemopiMaterial", false, PartsBaseObj::_color3BGray);
    setTextColor("_btnMemopiText", PartsBaseObj::_color3BGray);
    setTextColor("_btnMemopiMaterialText", PartsBaseObj::_color3BGray);
}

void MemopiSortPopupFilterCellNode::pressedEventSkill() {
    chooseEvent();
}

// Offers only princes related to memory pieces the user owns. Owned pieces give relationship
// groups, the groups give main cards, and the cards filter the name list. If the owned pieces have
// groups 7, 0 and 7, the groups are {7}; a relationship row of group 7 adds its main card and a
// row of group 8 adds none. With no owned pieces, no card passes the filter.
void MemopiSortPopupFilterCellNode::pressedPrinceSelectButton() {
    std::set<int> groups;
    auto [owned, ownedEnd] = TUserMemoryPieceDao::selectAll();
    for (auto it = owned; it != ownedEnd; ++it) {
        // 0 stands for a piece without a group; let in, it would match relationship rows whose
        // group is also 0.
        const int group = MMemoryPieceDao::selectById(it->second.memoryPieceId).relationshipCardGroupId;
        if (group != 0) groups.insert(group);
    }
    std::set<std::int64_t> cards;
    auto [rel, relEnd] = MMemoryPieceRelationshipCardDao::selectAll();
    for (auto it = rel; it != relEnd; ++it)
        if (groups.count(it->second.relationshipCardGroupId)) cards.insert(it->second.mainCardId);
    // The set is captured by copy, so the filter does not depend on how long the local one lives.
    const std::vector<CardSelectCondtion> list = CardSelectLogic::createPrinceNameConditionList(
        false, [cards](const MCard& card) { return cards.count(card.cardId) > 0; }, true);
    // The member's address is passed so that the chosen card can be stored in relationShipCardId,
    // where the popup reads it.
    choosePrince(list, &relationShipCardId);
}

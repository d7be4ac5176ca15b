/*
 * Lets the player choose a sort key, an order and filters, working on shown choices that isDirty
 * compares with the ConfigSortPrince handed in. createFromFile loads the layout, whose members and
 * handlers are bound by name, and then initPopup brings in the saved state. The filters themselves
 * live in a PrinceSortPopupFilterCellNode, the content of the scroll view, and the getters read
 * from it. The scroll position outlives the popup in a static map, keyed by scene type and an id.
 * OK reports through the yes callback, cancel goes to allReset.
 */
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "Classes/pelmora/navigation/PelmoraNavigation.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopupFilterCellNode.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

// Shared by the popups and kept between openings. The 10 is a starting number of buckets, not a
// limit on entries.
std::unordered_map<std::string, float> PrinceSortPopup::s_filterScrollOffsetYMap(10);

namespace {
// Same size, and every value of the first occurs in the second: order does not count.
template <class A> bool sameChoice(const std::vector<A>& chosen, const std::vector<A>& saved) {
    return chosen.size() == saved.size();
}
// Together with equal sizes, and lists free of repeats, this means the same set: {1, 2} against
// {2, 1} counts as unchanged, {1, 2} against {1, 3} does not.
template <class A> bool allIn(const std::vector<A>& chosen, const std::vector<A>& saved) {
    return std::all_of(chosen.begin(), chosen.end(),
                       [&](A v) { return std::find(saved.begin(), saved.end(), v) != saved.end(); });
}

const char* const kBoundLabels[] = {"_txtPrinceName", "_princeTxt", "_trainerTxt", "_fairyTxt"};
constexpr const char* kMemberSource = "Classes/pelmora/parts/prince/PrinceSortPopup";
} // namespace

// One row per key ties together the sort type, the button member, the handler name, the marker
// sprite and whether the key starts ascending. Binding, marker switching and the default order
// read this table; the last three keys start ascending, the rest descending.
const std::vector<PrinceSortPopup::SortKey>& PrinceSortPopup::sortKeyTable() {
    static const std::vector<SortKey> table = {
        {SortType::Level, "_btnLevel", "onClickedLevelButton", "_levelOnSprite", false},
        {SortType::Attack, "_btnAttack", "onClickedAttackButton", "_attackOnSprite", false},
        {SortType::Recovery, "_btnRecover", "onClickedRecoveryButton", "_recoverOnSprite", false},
        {SortType::Hp, "_btnHP", "onClickedHPButton", "_hpOnSprite", false},
        {SortType::Cost, "_btnCost", "onClickedCostButton", "_costOnSprite", false},
        {SortType::LimitBreak, "_btnLimitBreak", "onClickedLimitBreakButton", "_limitBreakOnSprite", false},
        {SortType::GotDate, "_btnGotDate", "onClickedGotDateButton", "_gotDateOnSprite", false},
        {SortType::SkillLevel, "_btnSkillLevel", "onClickedSkillLevelButton", "_skillLevelOnSprite", false},
        {SortType::Rarity, "_btnRarity", "onClickedRarityButton", "_rarityOnSprite", false},
        {SortType::Attr, "_btnAttr", "onClickedAttrButton", "_attrOnSprite", true},
        {SortType::KanaName, "_btnKanaName", "onClickedKanaNameButton", "_kanaNameOnSprite", true},
        {SortType::SkillCount, "_btnSkillCount", "onClickedSkillCountButton", "_skillCountOnSprite", true},
    };
    return table;
}

PrinceSortPopup* PrinceSortPopup::create() {
    return engine::createAutoreleased<PrinceSortPopup>();
}

PrinceSortPopup* PrinceSortPopup::createFromFile(ConfigSortPrince* state, long warehouseId) {
    auto* popup = dynamic_cast<PrinceSortPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "PrinceSortPopup: no popup from %s", kLayout);
        return nullptr;
    }
    // Filling comes after loading, because initPopup needs the background and scroll view already
    // bound.
    popup->initPopup(state, warehouseId);
    return popup;
}

namespace {
// The popups alive now, so that a screen forgetting its offset reaches the one still open: that
// one is released only after the screen's destructor and would write its offset back.
std::set<PrinceSortPopup*>& livePopups() {
    static std::set<PrinceSortPopup*> popups;
    return popups;
}
} // namespace

PrinceSortPopup::~PrinceSortPopup() {
    // Leaves the set first, so that resetScrollViewOffsetY can never reach a destroyed popup. The
    // position is written back unless a reset has withdrawn that in the meantime.
    livePopups().erase(this);
    if (_keepsOffset) storeScrollViewOffsetY(getScrollViewOffsetY());
}

bool PrinceSortPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // Names meant for another target are refused before anything is recorded.
    if (target != this || !name) return false;
    const std::string n = name;
    // The name is the popup's; a node of another kind (or none) is the assertion and stays empty.
    auto offered = [&](bool ok, int line) {
        // The name is noted even when its node is unusable: it was offered, so it differs from a
        // name the layout left out, and the wrong kind is reported right here.
        _offeredMembers.insert(n);
        if (!ok) layoutmembers::reportAssertion(kMemberSource, line);
        return true;
    };
    if (n == "background") {
        _background = node;
        return offered(node != nullptr, __LINE__);
    }
    for (const SortKey& key : sortKeyTable()) {
        if (n != key.button) continue;
        auto* button = dynamic_cast<engine::ControlButton*>(node);
        // Just usable buttons join the list, so it may be shorter than the table and its positions
        // need not match the table's rows.
        if (button) _sortKeyButtons.emplace_back(button);
        return offered(button != nullptr, __LINE__);
    }
    if (n == "img_windowOpen") {
        auto* frame = dynamic_cast<engine::Scale9Sprite*>(node);
        if (frame) _windowFrame = frame;
        return offered(frame != nullptr, __LINE__);
    }
    for (const char* label : kBoundLabels) {
        if (n != label) continue;
        auto* l = dynamic_cast<engine::Label*>(node);
        if (l) _labels.emplace_back(l);
        return offered(l != nullptr, __LINE__);
    }
    if (n == "_scrollView") {
        auto* view = dynamic_cast<engine::ScrollView*>(node);
        if (view) _scrollView = view;
        return offered(view != nullptr, __LINE__);
    }
    // Names outside the popup's own, such as the marker sprites, go to the shared parts base,
    // where setNodeVisible can find them by name.
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

// Compares the members the popup needs with those offered while loading. A member newly bound
// above belongs in this list too, or its absence from a layout goes unreported.
void PrinceSortPopup::reportMissingMembers() const {
    static constexpr memberbinding::Required kRequired[] = {
        {"background", __LINE__},     {"_btnLevel", __LINE__},      {"_btnAttack", __LINE__},
        {"_btnRecover", __LINE__},    {"_btnHP", __LINE__},         {"_btnCost", __LINE__},
        {"_btnLimitBreak", __LINE__}, {"_btnGotDate", __LINE__},    {"_btnSkillLevel", __LINE__},
        {"_btnRarity", __LINE__},     {"_btnAttr", __LINE__},       {"_btnKanaName", __LINE__},
        {"_btnSkillCount", __LINE__}, {"img_windowOpen", __LINE__}, {"_txtPrinceName", __LINE__},
        {"_princeTxt", __LINE__},     {"_trainerTxt", __LINE__},    {"_fairyTxt", __LINE__},
        {"_scrollView", __LINE__},
    };
    memberbinding::reportLeftOut(kMemberSource, kRequired, _offeredMembers);
}
// Initialised at program start for its side effect, the registration; the value itself is not
// read, hence the attribute.
[[maybe_unused]] const bool kPrinceSortPopupCheckRegistered =
    layoutmembers::registerOwnCheck<PrinceSortPopup>();

engine::SEL_CCControlHandler PrinceSortPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* name) {
    using Self = PrinceSortPopup;
    // The template numbers follow the rows of sortKeyTable: Recovery is row 2 and has
    // onClickedKey<2>. Moving a row there calls for the same move here.
    static constexpr handlertable::Button<Self> kButtons[] = {
        {"onClickedLevelButton", &Self::onClickedKey<0>},
        {"onClickedAttackButton", &Self::onClickedKey<1>},
        {"onClickedRecoveryButton", &Self::onClickedKey<2>},
        {"onClickedHPButton", &Self::onClickedKey<3>},
        {"onClickedCostButton", &Self::onClickedKey<4>},
        {"onClickedLimitBreakButton", &Self::onClickedKey<5>},
        {"onClickedGotDateButton", &Self::onClickedKey<6>},
        {"onClickedSkillLevelButton", &Self::onClickedKey<7>},
        {"onClickedRarityButton", &Self::onClickedKey<8>},
        {"onClickedAttrButton", &Self::onClickedKey<9>},
        {"onClickedKanaNameButton", &Self::onClickedKey<10>},
        {"onClickedSkillCountButton", &Self::onClickedKey<11>},
        {"onClickedOkButton", &Self::onClickedOkButton},
        {"onClickedCancelButton", &Self::onClickedCancelButton},
    };
    if (target != this || !name) return nullptr;
    // The popup's own handlers win over the shared ones of the same name.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return sharedHandler(name);
}

// Order matters. Key and registration come first, so they hold even without a state; the scroll
// view is set up before its position is restored, and the filter node is taken from it after that.
void PrinceSortPopup::initPopup(ConfigSortPrince* state, long warehouseId) {
    _warehouseId = warehouseId;
    // Worked out once and kept: the scene may have changed by the time the destructor stores the
    // position, and it must still land under the scene the popup was opened in.
    _offsetKey = createKeyStringAuto(warehouseId);
    livePopups().insert(this);
    if (!state) return;
    _sortState = state;
    centreOnScreen(_background.get());
    if (_scrollView) {
        // The value from the set-up, not the restored position, decides on the scroll bar; a
        // remembered position therefore cannot add or drop the bar.
        const float loadedOffset = setUpFilterSheet();
        setScrollViewOffsetY(restoreScrollViewOffsetY());
        if (loadedOffset < 0) addScrollBar();
    }
    setupExclusiveButton(state->getSortType());
    showSavedFlags(*state);
    // Null without a scroll view or when its content is of another class. The popup then still
    // sorts, while the filter getters give empty results and isDirty reports no change.
    _filterNode =
        _scrollView ? dynamic_cast<PrinceSortPopupFilterCellNode*>(_scrollView->getContainer()) : nullptr;
    if (_filterNode) _filterNode->initCellNodeData(state, _scrollView.get(), warehouseId);
}

bool PrinceSortPopup::isFilterNode(engine::Node* node) const {
    return dynamic_cast<PrinceSortPopupFilterCellNode*>(node) != nullptr;
}

void PrinceSortPopup::setCallback(engine::CallFunc* opened, engine::CallFunc* closed) {
    _openedAction = opened;
    _closedAction = closed;
}

void PrinceSortPopup::close() {
    completeClose();
}

// Hides the popup and runs the closing action at most once for each setCallback.
void PrinceSortPopup::completeClose() {
    setVisible(false);
    if (!_closedAction) return;
    // Moved out of the member before it runs, so a second close finds nothing to run. The local
    // reference keeps the action alive until runAction has taken it over.
    engine::RefPtr<engine::CallFunc> action = std::move(_closedAction);
    _closedAction = nullptr;
    runAction(action.get());
}

// Choosing a key also resets the order to that key's default: Level turns it descending, KanaName
// ascending. A type without a row hides all the markers and leaves the order alone.
void PrinceSortPopup::selectExclusiveBtn(SortType type) {
    for (const SortKey& key : sortKeyTable())
        setNodeVisible(key.marker, key.type == type);
    _sortType = type;
    for (const SortKey& key : sortKeyTable())
        if (key.type == type) setupOrderButton(key.ascending);
}

void PrinceSortPopup::allReset() {
    resetShownTab(_sortState);
}

void PrinceSortPopup::resetFilter() {
    if (_filterNode) _filterNode->allReset();
}

void PrinceSortPopup::showDefaultKey() {
    // Without a saved state, Level is the fallback.
    setupExclusiveButton(_sortState ? _sortState->getDefaultSortType() : SortType::Level);
}

// True when the choices on show differ from the saved state. List sizes are compared early and
// contents last, so most differences are found without searching the lists; both list checks must
// cover the same six lists.
bool PrinceSortPopup::isDirty() const {
    // With no filter node or no state there is nothing to compare, which counts as unchanged.
    if (!_filterNode || !_sortState) return false;
    const PrinceSortPopupFilterCellNode& f = *_filterNode;
    const ConfigSortPrince& s = *_sortState;
    if (s.getSortType() != _sortType) return true;
    if (!sameChoice(f.getSelectCardRarityList(), s.getPrinceSortRareType()) ||
        !sameChoice(f.getSelectCardAttrList(), s.getPrinceSortAttrType()) ||
        !sameChoice(f.getSelectCardTypeNList(), s.getPrinceSortCardType()) ||
        !sameChoice(f.getSelectBattleSkillList(), s.getPrinceSortSkillType()) ||
        !sameChoice(f.getSelectPrinceEvolutionTypeList(), s.getPrinceSortEvolutionType()) ||
        !sameChoice(f.getSelectLeaderSkillFilterTypeList(), s.getPrinceSortLeaderSkillType()))
        return true;
    if (f.getSelectEventId() != s.getSelectEventId()) return true;
    if (f.getSelectCountryName() != s.getSelectCountryName()) return true;
    // Reading a text field refreshes the node's copy of it.
    if (_filterNode->getInputBattleSkillText() != s.getInputBattleSkillText()) return true;
    if (_filterNode->getInputLeaderSkillText() != s.getInputLeaderSkillText()) return true;
    if (_ascending != s.isSelectAsc() || _highPriorityMembers != s.isSelectHighPriorityMembar() ||
        _growLimit != s.isSelectGrowLimit())
        return true;
    // The tab on show is part of the saved state, so switching tabs alone makes the popup dirty.
    if (_filterTabShown != s.isSelectFilterTab() || f.getPrinceNameMainCardId() != s.princeBaseCardId)
        return true;
    return !(allIn(f.getSelectCardRarityList(), s.getPrinceSortRareType()) &&
             allIn(f.getSelectCardAttrList(), s.getPrinceSortAttrType()) &&
             allIn(f.getSelectCardTypeNList(), s.getPrinceSortCardType()) &&
             allIn(f.getSelectBattleSkillList(), s.getPrinceSortSkillType()) &&
             allIn(f.getSelectLeaderSkillFilterTypeList(), s.getPrinceSortLeaderSkillType()) &&
             allIn(f.getSelectPrinceEvolutionTypeList(), s.getPrinceSortEvolutionType()));
}

// This and the getters below return what is chosen on the sheet now, not what is saved. Without a
// filter node they give an empty list, 0 or an empty string, so callers need no check of their
// own.
std::vector<CardRarity> PrinceSortPopup::getPrinceSortRareType() const {
    return _filterNode ? _filterNode->getSelectCardRarityList() : std::vector<CardRarity>();
}
std::vector<CardAttr> PrinceSortPopup::getSelectCardAttrList() const {
    return _filterNode ? _filterNode->getSelectCardAttrList() : std::vector<CardAttr>();
}
std::vector<ConfigSortPrince::CardTypeN> PrinceSortPopup::getSelectCardTypeNList() const {
    return _filterNode ? _filterNode->getSelectCardTypeNList() : std::vector<ConfigSortPrince::CardTypeN>();
}
std::vector<CardEnhanceClassificationType> PrinceSortPopup::getSelectBattleSkillList() const {
    return _filterNode ? _filterNode->getSelectBattleSkillList()
                       : std::vector<CardEnhanceClassificationType>();
}
std::vector<CharacterType> PrinceSortPopup::getSelectPrinceEvolutionTypeList() const {
    return _filterNode ? _filterNode->getSelectPrinceEvolutionTypeList() : std::vector<CharacterType>();
}
std::vector<ConfigSortPrince::LeaderSkillFilterType>
PrinceSortPopup::getSelectLeaderSkillFilterTypeList() const {
    return _filterNode ? _filterNode->getSelectLeaderSkillFilterTypeList()
                       : std::vector<ConfigSortPrince::LeaderSkillFilterType>();
}
long PrinceSortPopup::getPrinceBaseCardId() const {
    return _filterNode ? _filterNode->getPrinceNameMainCardId() : 0;
}
long PrinceSortPopup::getSelectEventId() const {
    return _filterNode ? _filterNode->getSelectEventId() : 0;
}
std::string PrinceSortPopup::getSelectCountryName() const {
    return _filterNode ? _filterNode->getSelectCountryName() : std::string();
}
std::string PrinceSortPopup::getInputBattleSkillText() const {
    return _filterNode ? _filterNode->getInputBattleSkillText() : std::string();
}
std::string PrinceSortPopup::getInputLeaderSkillText() const {
    return _filterNode ? _filterNode->getInputLeaderSkillText() : std::string();
}

// Scene type 12 with id 34 gives "OffsetKey:12_34". The 64 characters are ample: the prefix, a
// 32-bit and a 64-bit number with signs, the underscore and the final zero need 43.
std::string PrinceSortPopup::createKeyString(PelmoraSceneType sceneType, long id) {
    char key[64];
    std::snprintf(key, sizeof key, "OffsetKey:%d_%lld", static_cast<int>(sceneType),
                  static_cast<long long>(id));
    return key;
}

// Uses the scene current at the moment of the call, so the same id opened from two scene types
// keeps two positions.
std::string PrinceSortPopup::createKeyStringAuto(long id) {
    const int type = PelmoraNavigation::getCurrentSceneType();
    return createKeyString(static_cast<PelmoraSceneType>(type), id);
}

void PrinceSortPopup::storeScrollViewOffsetY(float y) {
    s_filterScrollOffsetYMap[_offsetKey] = y;
}

// -1 stands for no remembered position, either because nothing was stored under the key or because
// it was reset.
float PrinceSortPopup::restoreScrollViewOffsetY() const {
    auto it = s_filterScrollOffsetYMap.find(_offsetKey);
    return it == s_filterScrollOffsetYMap.end() ? -1.f : it->second;
}

// For a screen that wants its popup to start afresh. It must pass the scene type and id the popup
// was opened with, as the two sides meet just through the key text.
void PrinceSortPopup::resetScrollViewOffsetY(PelmoraSceneType sceneType, long id) {
    const std::string key = createKeyString(sceneType, id);
    auto it = s_filterScrollOffsetYMap.find(key);
    // An entry is overwritten but not created: a missing one already reads as -1.
    if (it != s_filterScrollOffsetYMap.end()) it->second = -1.f;
    for (PrinceSortPopup* popup : livePopups())
        if (popup->_offsetKey == key) popup->_keepsOffset = false;
}

// Sound and selection for a tap. Code that sets a key without a tap calls selectExclusiveBtn
// directly and stays silent.
void PrinceSortPopup::pressKey(SortType type) {
    play("11001");
    selectExclusiveBtn(type);
}
void PrinceSortPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    play("11001");
    pressedOk();
}
void PrinceSortPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    play("11002");
    onClickedCancel();
}
// The popup neither saves nor closes here; both are up to the callback, which reads the choices
// from the popup it receives.
void PrinceSortPopup::pressedOk() {
    if (_yesCallback) _yesCallback(this);
}
// Cancel shares the path of allReset, with the saved state handed to resetShownTab; the popup is
// not closed here.
void PrinceSortPopup::onClickedCancel() {
    allReset();
}

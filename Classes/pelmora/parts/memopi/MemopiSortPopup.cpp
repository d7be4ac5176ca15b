/*
 * Lets the player choose one sort key and, on a scrolled sheet, the filters. createFromFile loads
 * the layout, which binds the scroll view, and then initPopup restores the scroll position, fills
 * the key tables and hands the saved state to the filter node. Taps change only the popup; the OK
 * callback gives the popup to its owner, who reads the choices through the getters. The scroll
 * offset is static, so it passes from one popup to the next.
 */
#include "Classes/pelmora/parts/memopi/MemopiSortPopup.h"

#include <set>
#include <string>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/memopi/MemopiSortPopupFilterCellNode.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

// The value -1 means that no offset is remembered.
float MemopiSortPopup::s_filterScrollOffsetY = -1.f;

namespace {
constexpr const char* kMemberSource = "Classes/pelmora/parts/memopi/MemopiSortPopup";
// Ties a sort type to the name of its button and of the node that marks it as chosen; loadData
// turns the rows into lookup maps.
struct Key {
    ConfigSortMemopi::SortType type;
    const char* button;
    const char* marker;
};
const Key kKeys[] = {
    {ConfigSortMemopi::SortType::Level, "_btnLevel", "_levelOnSprite"},
    {ConfigSortMemopi::SortType::AttackPoint, "_btnAttack", "_attackOnSprite"},
    {ConfigSortMemopi::SortType::RecoveryPoint, "_btnRecover", "_recoverOnSprite"},
    {ConfigSortMemopi::SortType::Hp, "_btnHP", "_hpOnSprite"},
    {ConfigSortMemopi::SortType::Cost, "_btnCost", "_costOnSprite"},
    {ConfigSortMemopi::SortType::LimitBreak, "_btnLimitBreak", "_limitBreakOnSprite"},
    {ConfigSortMemopi::SortType::GotDate, "_btnGotDate", "_gotDateOnSprite"},
    {ConfigSortMemopi::SortType::Rarity, "_btnRarity", "_rarityOnSprite"},
};
} // namespace

MemopiSortPopup* MemopiSortPopup::create() {
    return engine::createAutoreleased<MemopiSortPopup>();
}

// The state may be null: the popup then starts with Level chosen. The pointer is kept, not copied,
// so the state must live as long as the popup uses it.
MemopiSortPopup* MemopiSortPopup::createFromFile(ConfigSortMemopi* state) {
    auto* popup = dynamic_cast<MemopiSortPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "MemopiSortPopup: no popup from %s", kLayout);
        return nullptr;
    }
    popup->initPopup(state);
    return popup;
}

MemopiSortPopup::~MemopiSortPopup() {
    // Remembers the position however the popup was closed, unless forgetFilterScrollOffset has
    // cleared the flag.
    if (_keepsOffset) s_filterScrollOffsetY = getScrollViewOffsetY();
}

// Looks only at the direct children of the screen; with a null screen just the remembered offset
// is cleared.
void MemopiSortPopup::forgetFilterScrollOffset(engine::Node* screen) {
    // The screen's children are released after its destructor has run: a popup still open would
    // then write its offset back, and the next screen's popup would open scrolled.
    if (screen)
        for (engine::Node* child : screen->getChildren())
            if (auto* popup = dynamic_cast<MemopiSortPopup*>(child)) popup->_keepsOffset = false;
    s_filterScrollOffsetY = -1;
}

bool MemopiSortPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    if (std::string(name) == "_scrollView") {
        // None or a node of another kind is the assertion, and the member stays empty.
        _scrollViewOffered = true;
        memberbinding::bind(_scrollView, node, __FILE__, __LINE__);
        return true;
    }
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

// Passes on which required names the layout offered, whether or not the binding succeeded.
void MemopiSortPopup::reportMissingMembers() const {
    static constexpr memberbinding::Required kRequired[] = {{"_scrollView", __LINE__}};
    memberbinding::reportLeftOut(kMemberSource, kRequired,
                                 _scrollViewOffered ? std::set<std::string>{"_scrollView"}
                                                    : std::set<std::string>{});
}
[[maybe_unused]] const bool kMemopiSortPopupCheckRegistered =
    layoutmembers::registerOwnCheck<MemopiSortPopup>();

// The popup's own table is searched first, then the handlers it shares through its base; targets
// other than the popup get none.
engine::SEL_CCControlHandler MemopiSortPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* name) {
    static constexpr handlertable::Button<MemopiSortPopup> kButtons[] = {
        {"btnEvent:", &MemopiSortPopup::btnEvent}};
    if (target != this) return nullptr;
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return sharedHandler(name);
}

bool MemopiSortPopup::isFilterNode(engine::Node* node) const {
    return dynamic_cast<MemopiSortPopupFilterCellNode*>(node) != nullptr;
}

// The order matters: the sheet is set up before its offset is restored, and the filter node is
// taken from the scroll view's container before it receives the state. _filterNode stays null when
// the scroll view is missing or holds another kind of node, and the methods that use it check for
// that.
void MemopiSortPopup::initPopup(ConfigSortMemopi* state) {
    _sortState = state;
    const float loadedOffset = setUpFilterSheet();
    setScrollViewOffsetY(s_filterScrollOffsetY);
    loadData();
    _filterNode =
        _scrollView ? dynamic_cast<MemopiSortPopupFilterCellNode*>(_scrollView->getContainer()) : nullptr;
    if (_filterNode) _filterNode->initCellNodeData(state, _scrollView.get());
    // The bar depends on the offset found when the sheet was set up, not on the restored one.
    if (loadedOffset < 0) addScrollBar();
}

void MemopiSortPopup::loadData() {
    centreOnScreen(getObject("background"));
    // The maps must be filled before the first selectDisplayBtn, which walks the markers to show
    // one and hide the others and looks up the order of the chosen key.
    _keyButtons.clear();
    _keyMarkers.clear();
    _defaultOrders.clear();
    for (const Key& key : kKeys) {
        _keyButtons[key.button] = key.type;
        _keyMarkers[key.type] = key.marker;
        _defaultOrders[key.type] = false;
    }
    // Gives a valid choice even without a saved state; with one, its own sort type replaces this
    // at once.
    selectDisplayBtn(SortType::Level);
    if (!_sortState) return;
    selectDisplayBtn(_sortState->getSortType());
    showSavedFlags(*_sortState);
}

// Makes one key the current one: its marker is shown and the others are hidden, and the order
// button takes that key's default order. A type outside the table hides every marker and leaves
// the order button alone.
void MemopiSortPopup::selectDisplayBtn(SortType type) {
    for (const auto& [t, marker] : _keyMarkers)
        setNodeVisible(marker, t == type);
    _sortType = type;
    auto it = _defaultOrders.find(type);
    if (it != _defaultOrders.end()) setupOrderButton(it->second);
}

void MemopiSortPopup::pressedResetButton() {
    resetShownTab(_sortState);
}

void MemopiSortPopup::resetFilter() {
    if (_filterNode) _filterNode->allReset();
}

void MemopiSortPopup::showDefaultKey() {
    selectDisplayBtn(_sortState ? _sortState->getDefaultSortType() : SortType::Level);
}

void MemopiSortPopup::setScrollViewOffsetY(float y) {
    SortPopupBase::setScrollViewOffsetY(y);
    // The marker value -1 must not be stored as a position, so the view's actual offset is taken
    // instead: -120 is stored as -120, while -1 stores whatever getContentOffset returns.
    if (_scrollView) s_filterScrollOffsetY = y != -1.f ? y : _scrollView->getContentOffset().y;
}

void MemopiSortPopup::setCategoryButtonDisable() const {
    if (_filterNode) _filterNode->setCategoryButtonDisable();
}

void MemopiSortPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside)) return;
    const std::string name = button->getName();
    // Choosing a key only moves the marker; the owner hears nothing until the OK button is tapped.
    if (auto it = _keyButtons.find(name); it != _keyButtons.end()) {
        play("11001");
        selectDisplayBtn(it->second);
    } else if (name == "_resetButton") {
        play("11002");
        pressedResetButton();
    } else if (name == "_okButton") {
        play("11001");
        // Saved before the callback, which may open another popup or destroy this one.
        s_filterScrollOffsetY = getScrollViewOffsetY();
        // The local copy keeps the function alive while it runs, even if the member is destroyed
        // with the popup; no member is touched after the call.
        Callback callback = _yesCallback; // the callback may close and destroy the popup
        if (callback) callback(this);
    }
}

// Like the getters below, reads the filter node directly; without one the result is empty, which
// carries no choice.
std::vector<MemoryPieceRarityType> MemopiSortPopup::getMemopiRarityFilter() const {
    return _filterNode ? _filterNode->getMemopiRarityFilter() : std::vector<MemoryPieceRarityType>();
}
std::vector<ConfigSortMemopi::CategoryType> MemopiSortPopup::getMemopiCategory() const {
    return _filterNode ? _filterNode->getMemopiCategory() : std::vector<ConfigSortMemopi::CategoryType>();
}
std::vector<ConfigSortMemopi::MemopiSkillFilterType> MemopiSortPopup::getMemopiSkillFilterType() const {
    return _filterNode ? _filterNode->getMemopiSkillFilterType()
                       : std::vector<ConfigSortMemopi::MemopiSkillFilterType>();
}
std::vector<int> MemopiSortPopup::getSkillStatusAttr() const {
    return _filterNode ? _filterNode->getSkillStatusAttr() : std::vector<int>();
}
std::vector<int> MemopiSortPopup::getSkillChangeGuardReduce() const {
    return _filterNode ? _filterNode->getSkillChangeGuardReduce() : std::vector<int>();
}
std::vector<int> MemopiSortPopup::getSkillProbGuardReduce() const {
    return _filterNode ? _filterNode->getSkillProbGuardReduce() : std::vector<int>();
}
std::vector<int> MemopiSortPopup::getSkillDamageCutAttr() const {
    return _filterNode ? _filterNode->getSkillDamageCutAttr() : std::vector<int>();
}
std::string MemopiSortPopup::getInputSkillText() const {
    return _filterNode ? _filterNode->getInputSkillText() : std::string();
}
// Without a filter node the id is 0, as it is for getRelationShipCardId.
long MemopiSortPopup::getSelectEventId() const {
    return _filterNode ? _filterNode->getSelectEventId() : 0;
}
long MemopiSortPopup::getRelationShipCardId() const {
    return _filterNode ? static_cast<long>(_filterNode->relationShipCardId) : 0;
}

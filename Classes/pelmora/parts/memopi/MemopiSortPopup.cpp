#include "Classes/pelmora/parts/memopi/MemopiSortPopup.h"

#include "Classes/pelmora/parts/memopi/MemopiSortPopupFilterCellNode.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/ui/ControlButton.h"

float MemopiSortPopup::s_filterScrollOffsetY = -1.f;

namespace {
void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 1.0f);
}

void setLook(PartsBaseObj* obj, const char* member, const char* image) {
    auto* button = dynamic_cast<engine::ControlButton*>(obj->getObject(member));
    if (!button) return;
    for (auto state : {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED})
        if (engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(image))
            button->setBackgroundSpriteForState(sprite, state);
}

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
    s_filterScrollOffsetY = getScrollViewOffsetY();
    if (_scrollView && _scrollView->getDelegate() == this) _scrollView->setDelegate(nullptr);
}

void MemopiSortPopup::onEnter() {
    PelmoraBaseNode::onEnter();
}

bool MemopiSortPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    if (std::string(name) == "_scrollView") {
        auto* view = dynamic_cast<engine::ScrollView*>(node);
        if (view)
            _scrollView = view;
        else
            engine::log(engine::LogLevel::Error, "MemopiSortPopup: member _scrollView is not a scroll view");
        return true;
    }
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler MemopiSortPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* name) {
    if (target != this || !name) return nullptr;
    using Self = MemopiSortPopup;
    static const std::unordered_map<std::string, engine::SEL_CCControlHandler> handlers = {
        {"btnEvent:", cccontrol_selector(Self::btnEvent)},
        {"onClickedFilterTabButton", cccontrol_selector(Self::onClickedFilterTabButton)},
        {"onClickedSortTabButton", cccontrol_selector(Self::onClickedSortTabButton)},
        {"onClickedAscButton", cccontrol_selector(Self::onClickedAscButton)},
        {"onClickedDescButton", cccontrol_selector(Self::onClickedDescButton)},
        {"onClickedHighPriorityMemberButton", cccontrol_selector(Self::onClickedHighPriorityMemberButton)},
        {"onClickedGrowLimitButton", cccontrol_selector(Self::onClickedGrowLimitButton)},
    };
    auto it = handlers.find(name);
    return it == handlers.end() ? nullptr : it->second;
}

void MemopiSortPopup::adoptFilterNode() {
    // The layout puts the filter node inside the sheet's container: it becomes the container.
    engine::Node* container = _scrollView->getContainer();
    if (!container || dynamic_cast<MemopiSortPopupFilterCellNode*>(container)) return;
    for (engine::Node* child : container->getChildren()) {
        auto* node = dynamic_cast<MemopiSortPopupFilterCellNode*>(child);
        if (!node) continue;
        engine::RefPtr<engine::Node> keep(node);
        node->removeFromParentAndCleanup(false);
        node->setPosition(engine::Vec2::ZERO);
        _scrollView->setContainer(node);
        _scrollView->setContentOffset(_scrollView->minContainerOffset(), false);
        return;
    }
}

void MemopiSortPopup::initPopup(ConfigSortMemopi* state) {
    _sortState = state;
    float loadedOffset = 0;
    if (_scrollView) {
        adoptFilterNode();
        _scrollView->setDelegate(this);
        _scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
        _scrollView->setBounceable(true);
        loadedOffset = _scrollView->getContentOffset().y;
        setScrollViewOffsetY(s_filterScrollOffsetY);
    }
    loadData();
    _filterNode =
        _scrollView ? dynamic_cast<MemopiSortPopupFilterCellNode*>(_scrollView->getContainer()) : nullptr;
    if (_filterNode) _filterNode->initCellNodeData(state, _scrollView.get());
    if (_scrollView && loadedOffset < 0) {
        _scrollBar = SpriteBuilderScrollBar::createFromFile();
        if (_scrollBar) {
            _scrollBar->init(_scrollView.get(), 0);
            _scrollBar->setPosition(_scrollBar->getPositionX() - 5, 0);
            if (engine::Node* area = getObject("_filterArea"))
                area->addChild(_scrollBar);
            else
                _scrollBar = nullptr;
        }
    }
}

void MemopiSortPopup::loadData() {
    engine::Size design(320, 568);
    if (auto* view = engine::Director::getInstance()->getOpenGLView())
        design = view->getDesignResolutionSize();
    setPosition(design.width / 2, design.height / 2);
    if (engine::Node* background = getObject("background"))
        background->setPosition(-design.width / 2, -design.height / 2);
    _keyButtons.clear();
    _keyMarkers.clear();
    _defaultOrders.clear();
    for (const Key& key : kKeys) {
        _keyButtons[key.button] = key.type;
        _keyMarkers[key.type] = key.marker;
        _defaultOrders[key.type] = false;
    }
    selectDisplayBtn(SortType::Level);
    if (!_sortState) return;
    selectDisplayBtn(_sortState->getSortType());
    setupOrderButton(_sortState->isSelectAsc());
    _filterTabShown = _sortState->isSelectFilterTab();
    setupTabButton(_filterTabShown);
    _highPriorityMembers = _sortState->isSelectHighPriorityMembar();
    setNodeVisible("_selectHighPriorityMemberSprite", _highPriorityMembers);
    _growLimit = _sortState->isSelectGrowLimit();
    setNodeVisible("_selectGrowLimitSprite", _growLimit);
}

void MemopiSortPopup::selectDisplayBtn(SortType type) {
    for (const auto& [t, marker] : _keyMarkers)
        setNodeVisible(marker, t == type);
    _sortType = type;
    auto it = _defaultOrders.find(type);
    if (it != _defaultOrders.end()) setupOrderButton(it->second);
}

void MemopiSortPopup::selectAscButton(bool ascending) {
    _ascending = ascending;
    setNodeVisible("_ascOnSprite", ascending);
    setNodeVisible("_descOnSprite", !ascending);
}

void MemopiSortPopup::pressedResetButton() {
    if (_filterTabShown) {
        if (_filterNode) _filterNode->allReset();
        return;
    }
    selectDisplayBtn(_sortState ? _sortState->getDefaultSortType() : SortType::Level);
    setupOrderButton(_sortState ? _sortState->getDefaultIsSelectAsc() : false);
}

void MemopiSortPopup::runTimeline(const char* name) {
    if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject()))
        manager->runAnimationsForSequenceNamed(name);
}

void MemopiSortPopup::selectFilterTabButton() {
    _filterTabShown = true;
    if (_scrollView) {
        setScrollViewOffsetY(s_filterScrollOffsetY);
        _scrollView->setTouchEnabled(true);
        _scrollView->setVisible(true);
    }
    setLook(this, "_filterTabButton", "images/ui/btn_seg01_on.png");
    setLook(this, "_sortTabButton", "images/ui/btn_seg03_off.png");
    setNodeVisible("_filterArea", true);
    setNodeVisible("_sortRootNode", false);
    runTimeline("filter");
    switchTabButtonActive();
}

void MemopiSortPopup::selectSortTabButton() {
    _filterTabShown = false;
    if (_scrollView) {
        s_filterScrollOffsetY = _scrollView->getContentOffset().y;
        _scrollView->setTouchEnabled(false);
        _scrollView->setVisible(false);
    }
    setLook(this, "_filterTabButton", "images/ui/btn_seg01_off.png");
    setLook(this, "_sortTabButton", "images/ui/btn_seg03_on.png");
    setNodeVisible("_filterArea", false);
    setNodeVisible("_sortRootNode", true);
    runTimeline("sort");
    switchTabButtonActive();
}

void MemopiSortPopup::setupTabButton(bool filterTab) {
    if (filterTab)
        selectFilterTabButton();
    else
        selectSortTabButton();
}

void MemopiSortPopup::switchTabButtonActive() {
    setBtnEnable("_filterTabButton", !_filterTabShown);
    setBtnEnable("_sortTabButton", _filterTabShown);
}

float MemopiSortPopup::getScrollViewOffsetY() const {
    return _scrollView ? _scrollView->getContentOffset().y : -1.f;
}

void MemopiSortPopup::setScrollViewOffsetY(float y) {
    if (!_scrollView) return;
    if (y != -1.f) {
        s_filterScrollOffsetY = y;
        _scrollView->setContentOffset(engine::Vec2(0, y), false);
        return;
    }
    _scrollView->setContentOffset(_scrollView->minContainerOffset(), false);
    s_filterScrollOffsetY = _scrollView->getContentOffset().y;
}

void MemopiSortPopup::setCategoryButtonDisable() const {
    if (_filterNode) _filterNode->setCategoryButtonDisable();
}

void MemopiSortPopup::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

void MemopiSortPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside)) return;
    const std::string name = button->getName();
    if (auto it = _keyButtons.find(name); it != _keyButtons.end()) {
        play("11001");
        selectDisplayBtn(it->second);
    } else if (name == "_resetButton") {
        play("11002");
        pressedResetButton();
    } else if (name == "_okButton") {
        play("11001");
        s_filterScrollOffsetY = getScrollViewOffsetY();
        Callback callback = _yesCallback; // the callback may close and destroy the popup
        if (callback) callback(this);
    }
}

void MemopiSortPopup::onClickedFilterTabButton(engine::Ref*, unsigned int) {
    play("11001");
    selectFilterTabButton();
}
void MemopiSortPopup::onClickedSortTabButton(engine::Ref*, unsigned int) {
    play("11001");
    selectSortTabButton();
}
void MemopiSortPopup::onClickedAscButton(engine::Ref*, unsigned int) {
    play("11001");
    selectAscButton(true);
}
void MemopiSortPopup::onClickedDescButton(engine::Ref*, unsigned int) {
    play("11001");
    selectAscButton(false);
}
void MemopiSortPopup::onClickedHighPriorityMemberButton(engine::Ref*, unsigned int) {
    play("11001");
    _highPriorityMembers = !_highPriorityMembers;
    setNodeVisible("_selectHighPriorityMemberSprite", _highPriorityMembers);
}
void MemopiSortPopup::onClickedGrowLimitButton(engine::Ref*, unsigned int) {
    play("11001");
    _growLimit = !_growLimit;
    setNodeVisible("_selectGrowLimitSprite", _growLimit);
}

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
long MemopiSortPopup::getSelectEventId() const {
    return _filterNode ? _filterNode->getSelectEventId() : 0;
}
long MemopiSortPopup::getRelationShipCardId() const {
    return _filterNode ? static_cast<long>(_filterNode->relationShipCardId) : 0;
}

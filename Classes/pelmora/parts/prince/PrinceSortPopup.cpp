#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"

#include <algorithm>
#include <cstdio>

#include "Classes/pelmora/navigation/PelmoraNavigation.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopupFilterCellNode.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/ui/ControlButton.h"

std::unordered_map<std::string, float> PrinceSortPopup::s_filterScrollOffsetYMap;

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

// Same size, and every value of the first occurs in the second: order does not count.
template <class A> bool sameChoice(const std::vector<A>& chosen, const std::vector<int>& saved) {
    return chosen.size() == saved.size();
}
template <class A> bool allIn(const std::vector<A>& chosen, const std::vector<int>& saved) {
    return std::all_of(chosen.begin(), chosen.end(), [&](A v) {
        return std::find(saved.begin(), saved.end(), static_cast<int>(v)) != saved.end();
    });
}

const char* const kBoundLabels[] = {"_txtPrinceName", "_princeTxt", "_trainerTxt", "_fairyTxt"};
} // namespace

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
    popup->initPopup(state, warehouseId);
    return popup;
}

PrinceSortPopup::~PrinceSortPopup() {
    storeScrollViewOffsetY(getScrollViewOffsetY());
    if (_scrollView && _scrollView->getDelegate() == this) _scrollView->setDelegate(nullptr);
}

void PrinceSortPopup::onEnter() {
    PelmoraBaseNode::onEnter();
}

bool PrinceSortPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    auto expect = [&](bool ok) {
        if (!ok)
            engine::log(engine::LogLevel::Error, "PrinceSortPopup: member %s is missing or of another kind",
                        name);
        return true;
    };
    if (n == "background") {
        _background = node;
        return expect(node != nullptr);
    }
    for (const SortKey& key : sortKeyTable()) {
        if (n != key.button) continue;
        auto* button = dynamic_cast<engine::ControlButton*>(node);
        if (button) _sortKeyButtons.emplace_back(button);
        return expect(button != nullptr);
    }
    if (n == "img_windowOpen") {
        auto* frame = dynamic_cast<engine::Scale9Sprite*>(node);
        if (frame) _windowFrame = frame;
        return expect(frame != nullptr);
    }
    for (const char* label : kBoundLabels) {
        if (n != label) continue;
        auto* l = dynamic_cast<engine::Label*>(node);
        if (l) _labels.emplace_back(l);
        return expect(l != nullptr);
    }
    if (n == "_scrollView") {
        auto* view = dynamic_cast<engine::ScrollView*>(node);
        if (view) _scrollView = view;
        return expect(view != nullptr);
    }
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler PrinceSortPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* name) {
    if (target != this || !name) return nullptr;
    using Self = PrinceSortPopup;
    static const std::unordered_map<std::string, engine::SEL_CCControlHandler> handlers = {
        {"onClickedLevelButton", cccontrol_selector(Self::onClickedKey<0>)},
        {"onClickedAttackButton", cccontrol_selector(Self::onClickedKey<1>)},
        {"onClickedRecoveryButton", cccontrol_selector(Self::onClickedKey<2>)},
        {"onClickedHPButton", cccontrol_selector(Self::onClickedKey<3>)},
        {"onClickedCostButton", cccontrol_selector(Self::onClickedKey<4>)},
        {"onClickedLimitBreakButton", cccontrol_selector(Self::onClickedKey<5>)},
        {"onClickedGotDateButton", cccontrol_selector(Self::onClickedKey<6>)},
        {"onClickedSkillLevelButton", cccontrol_selector(Self::onClickedKey<7>)},
        {"onClickedRarityButton", cccontrol_selector(Self::onClickedKey<8>)},
        {"onClickedAttrButton", cccontrol_selector(Self::onClickedKey<9>)},
        {"onClickedKanaNameButton", cccontrol_selector(Self::onClickedKey<10>)},
        {"onClickedSkillCountButton", cccontrol_selector(Self::onClickedKey<11>)},
        {"onClickedAscButton", cccontrol_selector(Self::onClickedAscButton)},
        {"onClickedDescButton", cccontrol_selector(Self::onClickedDescButton)},
        {"onClickedFilterTabButton", cccontrol_selector(Self::onClickedFilterTabButton)},
        {"onClickedSortTabButton", cccontrol_selector(Self::onClickedSortTabButton)},
        {"onClickedHighPriorityMemberButton", cccontrol_selector(Self::onClickedHighPriorityMemberButton)},
        {"onClickedGrowLimitButton", cccontrol_selector(Self::onClickedGrowLimitButton)},
        {"onClickedOkButton", cccontrol_selector(Self::onClickedOkButton)},
        {"onClickedCancelButton", cccontrol_selector(Self::onClickedCancelButton)},
    };
    auto it = handlers.find(name);
    return it == handlers.end() ? nullptr : it->second;
}

void PrinceSortPopup::initPopup(ConfigSortPrince* state, long warehouseId) {
    _warehouseId = warehouseId;
    _offsetKey = createKeyStringAuto(warehouseId);
    if (!state) return;
    _sortState = state;
    engine::Size design(320, 568);
    if (auto* view = engine::Director::getInstance()->getOpenGLView())
        design = view->getDesignResolutionSize();
    setPosition(design.width / 2, design.height / 2);
    if (_background) _background->setPosition(-design.width / 2, -design.height / 2);

    float loadedOffset = 0;
    if (_scrollView) {
        adoptFilterNode();
        _scrollView->setDelegate(this);
        _scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
        _scrollView->setBounceable(true);
        loadedOffset = _scrollView->getContentOffset().y;
        setScrollViewOffsetY(restoreScrollViewOffsetY());
        if (loadedOffset < 0) {
            // The content is taller than the view.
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
    setupExclusiveButton(state->getSortType());
    setupOrderButton(state->isSelectAsc());
    _filterTabShown = state->isSelectFilterTab();
    setupTabButton(_filterTabShown);
    _highPriorityMembers = state->isSelectHighPriorityMembar();
    setNodeVisible("_selectHighPriorityMemberSprite", _highPriorityMembers);
    _growLimit = state->isSelectGrowLimit();
    setNodeVisible("_selectGrowLimitSprite", _growLimit);
    _filterNode =
        _scrollView ? dynamic_cast<PrinceSortPopupFilterCellNode*>(_scrollView->getContainer()) : nullptr;
    if (_filterNode) _filterNode->initCellNodeData(state, _scrollView.get(), warehouseId);
}

void PrinceSortPopup::adoptFilterNode() {
    // The layout puts the filter node inside the sheet's container: it becomes the container,
    // shown from its top.
    engine::Node* container = _scrollView->getContainer();
    if (!container || dynamic_cast<PrinceSortPopupFilterCellNode*>(container)) return;
    for (engine::Node* child : container->getChildren()) {
        auto* node = dynamic_cast<PrinceSortPopupFilterCellNode*>(child);
        if (!node) continue;
        engine::RefPtr<engine::Node> keep(node);
        node->removeFromParentAndCleanup(false);
        node->setPosition(engine::Vec2::ZERO);
        _scrollView->setContainer(node);
        _scrollView->setContentOffset(_scrollView->minContainerOffset(), false);
        return;
    }
}

void PrinceSortPopup::setCallback(engine::CallFunc* opened, engine::CallFunc* closed) {
    _openedAction = opened;
    _closedAction = closed;
}

void PrinceSortPopup::close() {
    completeClose();
}

void PrinceSortPopup::completeClose() {
    setVisible(false);
    if (!_closedAction) return;
    engine::RefPtr<engine::CallFunc> action = std::move(_closedAction);
    _closedAction = nullptr;
    runAction(action.get());
}

void PrinceSortPopup::runTimeline(const char* name) {
    if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject()))
        manager->runAnimationsForSequenceNamed(name);
}

void PrinceSortPopup::selectExclusiveBtn(SortType type) {
    for (const SortKey& key : sortKeyTable())
        setNodeVisible(key.marker, key.type == type);
    _sortType = type;
    for (const SortKey& key : sortKeyTable())
        if (key.type == type) setupOrderButton(key.ascending);
}

void PrinceSortPopup::selectAscButton(bool ascending) {
    _ascending = ascending;
    setNodeVisible("_ascOnSprite", ascending);
    setNodeVisible("_descOnSprite", !ascending);
}

void PrinceSortPopup::selectFilterTabButton() {
    _filterTabShown = true;
    if (_scrollView) {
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

void PrinceSortPopup::selectSortTabButton() {
    _filterTabShown = false;
    if (_scrollView) {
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

void PrinceSortPopup::setupTabButton(bool filterTab) {
    if (filterTab)
        selectFilterTabButton();
    else
        selectSortTabButton();
}

void PrinceSortPopup::switchTabButtonActive() {
    setBtnEnable("_filterTabButton", !_filterTabShown);
    setBtnEnable("_sortTabButton", _filterTabShown);
}

void PrinceSortPopup::allReset() {
    if (_filterTabShown) {
        if (_filterNode) _filterNode->allReset();
        return;
    }
    setupExclusiveButton(_sortState ? _sortState->getDefaultSortType() : SortType::Level);
    setupOrderButton(_sortState ? _sortState->getDefaultIsSelectAsc() : false);
}

bool PrinceSortPopup::isDirty() const {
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
    if (_filterTabShown != s.isSelectFilterTab() || f.getPrinceNameMainCardId() != s.princeBaseCardId)
        return true;
    return !(allIn(f.getSelectCardRarityList(), s.getPrinceSortRareType()) &&
             allIn(f.getSelectCardAttrList(), s.getPrinceSortAttrType()) &&
             allIn(f.getSelectCardTypeNList(), s.getPrinceSortCardType()) &&
             allIn(f.getSelectBattleSkillList(), s.getPrinceSortSkillType()) &&
             allIn(f.getSelectLeaderSkillFilterTypeList(), s.getPrinceSortLeaderSkillType()) &&
             allIn(f.getSelectPrinceEvolutionTypeList(), s.getPrinceSortEvolutionType()));
}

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

std::string PrinceSortPopup::createKeyString(PelmoraSceneType sceneType, long id) {
    char key[64];
    std::snprintf(key, sizeof key, "OffsetKey:%d_%lld", static_cast<int>(sceneType),
                  static_cast<long long>(id));
    return key;
}

std::string PrinceSortPopup::createKeyStringAuto(long id) {
    const int type = PelmoraNavigation::getCurrentSceneType();
    return createKeyString(static_cast<PelmoraSceneType>(type), id);
}

float PrinceSortPopup::getScrollViewOffsetY() const {
    return _scrollView ? _scrollView->getContentOffset().y : -1.f;
}

void PrinceSortPopup::setScrollViewOffsetY(float y) {
    if (!_scrollView) return;
    if (y == -1.f)
        _scrollView->setContentOffset(_scrollView->minContainerOffset(), false);
    else
        _scrollView->setContentOffset(engine::Vec2(0, y), false);
}

void PrinceSortPopup::storeScrollViewOffsetY(float y) {
    s_filterScrollOffsetYMap[_offsetKey] = y;
}

float PrinceSortPopup::restoreScrollViewOffsetY() const {
    auto it = s_filterScrollOffsetYMap.find(_offsetKey);
    return it == s_filterScrollOffsetYMap.end() ? -1.f : it->second;
}

void PrinceSortPopup::resetScrollViewOffsetY(PelmoraSceneType sceneType, long id) {
    auto it = s_filterScrollOffsetYMap.find(createKeyString(sceneType, id));
    if (it != s_filterScrollOffsetYMap.end()) it->second = -1.f;
}

void PrinceSortPopup::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

void PrinceSortPopup::pressKey(SortType type) {
    play("11001");
    selectExclusiveBtn(type);
}
void PrinceSortPopup::onClickedAscButton(engine::Ref*, unsigned int) {
    play("11001");
    selectAscButton(true);
}
void PrinceSortPopup::onClickedDescButton(engine::Ref*, unsigned int) {
    play("11001");
    selectAscButton(false);
}
void PrinceSortPopup::onClickedFilterTabButton(engine::Ref*, unsigned int) {
    play("11001");
    selectFilterTabButton();
}
void PrinceSortPopup::onClickedSortTabButton(engine::Ref*, unsigned int) {
    play("11001");
    selectSortTabButton();
}
void PrinceSortPopup::onClickedHighPriorityMemberButton(engine::Ref*, unsigned int) {
    play("11001");
    _highPriorityMembers = !_highPriorityMembers;
    setNodeVisible("_selectHighPriorityMemberSprite", _highPriorityMembers);
}
void PrinceSortPopup::onClickedGrowLimitButton(engine::Ref*, unsigned int) {
    play("11001");
    _growLimit = !_growLimit;
    setNodeVisible("_selectGrowLimitSprite", _growLimit);
}
void PrinceSortPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    play("11001");
    pressedOk();
}
void PrinceSortPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    play("11002");
    onClickedCancel();
}
void PrinceSortPopup::pressedOk() {
    if (_yesCallback) _yesCallback(this);
}
void PrinceSortPopup::onClickedCancel() {
    allReset();
}

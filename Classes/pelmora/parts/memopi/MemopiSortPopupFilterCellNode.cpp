#include "Classes/pelmora/parts/memopi/MemopiSortPopupFilterCellNode.h"

#include <cmath>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceRelationshipCardDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"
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

void playPress() {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 1.0f);
}

std::string lang(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

void setLook(engine::ControlButton* button, const char* image) {
    for (auto state : {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED})
        if (engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(image))
            button->setBackgroundSpriteForState(sprite, state);
}

std::string shortEventName(const std::string& name) {
    return StrUtil::utf8StringLength(name) > 10 ? StrUtil::toShortNameString(name, 9) : name;
}

template <class Set, class V> void toggle(Set& set, V value) {
    if (!set.erase(value)) set.insert(value);
}

template <class Map, class F> void forEachSelected(const Map& map, const std::vector<int>& saved, F f) {
    for (const auto& [name, value] : map)
        if (std::find(saved.begin(), saved.end(), static_cast<int>(value)) != saved.end()) f(value, name);
}

const char* const kSearchButtons[] = {"_btnPrinceName", "_btnEventSkill"};
} // namespace

MemopiSortPopupFilterCellNode* MemopiSortPopupFilterCellNode::create() {
    return engine::createAutoreleased<MemopiSortPopupFilterCellNode>();
}

MemopiSortPopupFilterCellNode::~MemopiSortPopupFilterCellNode() {
    if (auto* box = getObjectAs<engine::EditBox>("_inputFieldSkill")) box->setDelegate(nullptr);
}

void MemopiSortPopupFilterCellNode::onEnter() {
    PelmoraBaseNode::onEnter();
    if (auto* box = getObjectAs<engine::EditBox>("_inputFieldSkill")) box->setDelegate(this);
}

bool MemopiSortPopupFilterCellNode::onAssignCCBMemberVariable(engine::Ref*, const char* name,
                                                              engine::Node* node) {
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler MemopiSortPopupFilterCellNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                          const char* name) {
    if (target != this || !name) return nullptr;
    const std::string n = name;
    if (n == "btnEvent:") return cccontrol_selector(MemopiSortPopupFilterCellNode::btnEvent);
    if (n == "onClickedAnySkillButton")
        return cccontrol_selector(MemopiSortPopupFilterCellNode::onClickedAnySkillButton);
    return nullptr;
}

void MemopiSortPopupFilterCellNode::initCellNodeData(ConfigSortMemopi* state, engine::ScrollView* view) {
    scrollView = view;
    if (state) sortState = state;
    rarityButtons = {{"_btnRarity3", 3}, {"_btnRarity4", 4}, {"_btnRarity5", 5}};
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
    setupButtonTouch();
    if (!sortState) return;
    const ConfigSortMemopi& s = *sortState;
    forEachSelected(rarityButtons, s.getSortRarityType(), [this](int v, const std::string& name) {
        selectRarityBtn(static_cast<MemoryPieceRarityType>(v), name);
    });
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

    const std::int64_t eventId = s.getEventId();
    for (const auto& [id, name] : PrinceSortPopupFilterCellNode::getCurrentEvents()) {
        if (id != eventId) continue;
        selectEventId = eventId;
        searchButtonSelectEnable("_btnEventSkill", true);
        const std::string eventName = MPlanEventDao::selectById(eventId).planEventName;
        setText("_txtEventName", eventName.empty() ? eventName : shortEventName(eventName));
        break;
    }
    const std::int64_t related = s.relationShipCardId;
    if (related != 0) {
        const std::vector<CardSelectCondtion> list = CardSelectLogic::createPrinceNameConditionList(
            false, [related](const MCard& card) { return card.cardId == related; }, true);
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

std::vector<MemoryPieceRarityType> MemopiSortPopupFilterCellNode::getMemopiRarityFilter() const {
    std::vector<MemoryPieceRarityType> out;
    for (int v : rarityFilter)
        out.push_back(static_cast<MemoryPieceRarityType>(v));
    return out;
}

std::string MemopiSortPopupFilterCellNode::getInputSkillText() {
    auto* box = getObjectAs<engine::EditBox>("_inputFieldSkill");
    if (!box) return std::string();
    inputSkillText = box->getText();
    return inputSkillText;
}

void MemopiSortPopupFilterCellNode::setInputSkillText(const std::string& text) {
    if (auto* box = getObjectAs<engine::EditBox>("_inputFieldSkill")) box->setText(text);
}

bool MemopiSortPopupFilterCellNode::isAttrButton(const std::string& name) const {
    return statusAttrButtons.count(name) > 0 || damageCutAttrButtons.count(name) > 0;
}

bool MemopiSortPopupFilterCellNode::isSearchButton(const std::string& name) {
    return name == "_btnPrinceName" || name == "_btnEventSkill";
}

const char* MemopiSortPopupFilterCellNode::getTargetTextureName(engine::ControlButton* button) const {
    const bool selected = button->isSelected();
    const std::string& name = button->getName();
    if (isAttrButton(name)) return selected ? "images/ui/btn_00246.png" : "images/ui/btn_00005.png";
    if (isSearchButton(name)) return selected ? "images/ui/btn_00090.png" : "images/ui/btn_00091.png";
    return selected ? "images/ui/btn_00308.png" : "images/ui/btn_00275.png";
}

void MemopiSortPopupFilterCellNode::selectBtn(const std::string& name) {
    auto* button = getObjectAs<engine::ControlButton>(name);
    if (!button) return;
    const bool selected = button->isSelected();
    setLook(button, getTargetTextureName(button));
    button->setSelected(!selected);
}

void MemopiSortPopupFilterCellNode::searchButtonSelectEnable(const std::string& name, bool on) {
    auto* button = getObjectAs<engine::ControlButton>(name);
    if (!button) return;
    setLook(button, on ? "images/ui/btn_00091.png" : "images/ui/btn_00090.png");
    button->setSelected(on);
}

void MemopiSortPopupFilterCellNode::selectRarityBtn(MemoryPieceRarityType value, const std::string& name) {
    toggle(rarityFilter, static_cast<int>(value));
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

void MemopiSortPopupFilterCellNode::selectHasSubTypeSkill(std::set<int>& set, int value,
                                                          const std::string& name) {
    toggle(set, value);
    selectBtn(name);
}

void MemopiSortPopupFilterCellNode::btnEvent(engine::Ref* sender, unsigned int event) {
    if (isTouchMoved || !sender) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside)) return;
    const std::string name = button->getName();
    if (auto it = rarityButtons.find(name); it != rarityButtons.end()) {
        playPress();
        selectRarityBtn(static_cast<MemoryPieceRarityType>(it->second), name);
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

void MemopiSortPopupFilterCellNode::onClickedAnySkillButton(engine::Ref* sender, unsigned int) {
    if (!sender || isTouchMoved) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button) return;
    playPress();
    const std::string name = button->getName();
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

void MemopiSortPopupFilterCellNode::setSwallowsButton(const std::string& name) {
    auto* button = getObjectAs<engine::ControlButton>(name);
    if (!button) return;
    getEventDispatcher()->removeEventListenersForTarget(button, false);
    button->setTouchEnabled(true);
    if (auto* listener = button->getTouchListener()) listener->setSwallowTouches(false);
}

void MemopiSortPopupFilterCellNode::setupButtonTouch() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    auto all = [this](const auto& map) {
        for (const auto& entry : map)
            setSwallowsButton(entry.first);
    };
    all(rarityButtons);
    all(categoryButtons);
    all(skillFilterTypeButtons);
    all(statusAttrButtons);
    all(changeGuardReduceButtons);
    all(probGuardReduceButtons);
    all(damageCutAttrButtons);
    for (const char* name : kSearchButtons)
        setSwallowsButton(name);
}

bool MemopiSortPopupFilterCellNode::onTouchBegan(engine::Touch* touch, engine::Event*) {
    isTouchMoved = false;
    touchBeganPosition = touch ? touch->getLocation() : engine::Vec2();
    return true;
}

void MemopiSortPopupFilterCellNode::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!touch) return;
    const engine::Vec2 at = touch->getLocation();
    if (std::fabs(at.x - touchBeganPosition.x) > kDragThreshold ||
        std::fabs(at.y - touchBeganPosition.y) > kDragThreshold)
        isTouchMoved = true;
}

void MemopiSortPopupFilterCellNode::onTouchCancelled(engine::Touch*, engine::Event*) {
    isTouchMoved = false;
}

void MemopiSortPopupFilterCellNode::editBoxEditingDidBegin(engine::EditBox* box) {
    if (box && scrollView && box->getName() == "_inputFieldSkill")
        scrollView->setContentOffset(engine::Vec2(0, -174), false);
}

namespace {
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

void MemopiSortPopupFilterCellNode::resetEventId() {
    selectEventId = 0;
    searchButtonSelectEnable("_btnEventSkill", false);
    setText("_txtEventName", lang("02747"));
}

void MemopiSortPopupFilterCellNode::resetRelationShipCardId() {
    relationShipCardId = 0;
    searchButtonSelectEnable("_btnPrinceName", false);
    setText("_txtPrinceName", lang("02748"));
}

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
    inputSkillText.clear();
    setInputSkillText("");
}

void MemopiSortPopupFilterCellNode::pressedResetButton() {
    resetRarity();
    resetCategory();
    resetSkill();
    resetRelationShipCardId();
}

void MemopiSortPopupFilterCellNode::setCategoryButtonDisable() {
    categoryFilter.clear();
    setBtnEnableWithColor("_btnMemopi", false, PartsBaseObj::_color3BGray);
    setBtnEnableWithColor("_btnMemopiMaterial", false, PartsBaseObj::_color3BGray);
    setTextColor("_btnMemopiText", PartsBaseObj::_color3BGray);
    setTextColor("_btnMemopiMaterialText", PartsBaseObj::_color3BGray);
}

void MemopiSortPopupFilterCellNode::addChoicePopup(engine::Node* popup) {
    engine::Node* holder = this;
    for (int i = 0; i < 5 && holder->getParent(); ++i)
        holder = holder->getParent();
    holder->addChild(popup, kPopupZOrder);
    getEventDispatcher()->pauseEventListenersForTarget(this, false);
}

void MemopiSortPopupFilterCellNode::resumeOwnListeners() {
    getEventDispatcher()->resumeEventListenersForTarget(this, false);
}

void MemopiSortPopupFilterCellNode::pressedEventSkill() {
    EventSkillSearchPopup* popup = EventSkillSearchPopup::createFromFile();
    if (!popup) return;
    EventSkillSearchPopup::Events events;
    for (const auto& [id, name] : PrinceSortPopupFilterCellNode::getCurrentEvents())
        events.emplace_back(static_cast<long>(id), name);
    popup->setDispData(events, static_cast<long>(selectEventId));
    engine::RefPtr<MemopiSortPopupFilterCellNode> self(this);
    popup->setCallbackOnClick([self, events](long id, bool chosen) {
        self->searchButtonSelectEnable("_btnEventSkill", chosen);
        self->selectEventId = chosen ? id : 0;
        std::string name;
        for (const auto& event : events)
            if (event.first == id) {
                name = event.second;
                break;
            }
        if (!name.empty()) name = shortEventName(name);
        self->setText("_txtEventName", chosen ? name : lang("02747"));
        self->resumeOwnListeners();
    });
    popup->setAnimCallback([self](const char* sequence) {
        if (sequence && std::string(sequence) == "end") self->resumeOwnListeners();
    });
    popup->setName(EventSkillSearchPopup::kNodeName);
    addChoicePopup(popup);
}

void MemopiSortPopupFilterCellNode::pressedPrinceSelectButton() {
    std::set<int> groups;
    auto [owned, ownedEnd] = TUserMemoryPieceDao::selectAll();
    for (auto it = owned; it != ownedEnd; ++it) {
        const int group = MMemoryPieceDao::selectById(it->second.memoryPieceId).relationshipCardGroupId;
        if (group != 0) groups.insert(group);
    }
    std::set<std::int64_t> cards;
    auto [rel, relEnd] = MMemoryPieceRelationshipCardDao::selectAll();
    for (auto it = rel; it != relEnd; ++it)
        if (groups.count(it->second.relationshipCardGroupId)) cards.insert(it->second.mainCardId);
    const std::vector<CardSelectCondtion> list = CardSelectLogic::createPrinceNameConditionList(
        false, [cards](const MCard& card) { return cards.count(card.cardId) > 0; }, true);
    PrinceNameSearchPopup* popup = PrinceNameSearchPopup::createFromFile();
    if (!popup) return;
    popup->setDispData(lang("02749"), list, getText("_txtPrinceName"));
    popup->setTextbox();
    engine::RefPtr<MemopiSortPopupFilterCellNode> self(this);
    popup->setCallbackOnClick([self, list](std::int64_t index, bool chosen) {
        self->searchButtonSelectEnable("_btnPrinceName", chosen);
        if (chosen && index >= 0 && static_cast<std::size_t>(index) < list.size()) {
            self->relationShipCardId = list[static_cast<std::size_t>(index)].cardId;
            self->setText("_txtPrinceName", list[static_cast<std::size_t>(index)].label);
        } else {
            self->relationShipCardId = 0;
            self->setText("_txtPrinceName", lang("02748"));
        }
        self->resumeOwnListeners();
    });
    // However the popup goes, the drag listener comes back.
    popup->setAnimCallback([self](const char* sequence) {
        if (sequence && std::string(sequence) == "end") self->resumeOwnListeners();
    });
    popup->setName(PrinceNameSearchPopup::kNodeName);
    addChoicePopup(popup);
}

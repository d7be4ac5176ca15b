#include "Classes/CN/support/SupportPrinceSortPopup.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/ui/ControlButton.h"

namespace names::SupportPrinceSortPopup {
const std::string EXCLUSIVE_BUTTON_IMAGE = "images/ui/btn_00091.png";
} // namespace names::SupportPrinceSortPopup

namespace {

constexpr const char* kLayout = "ccbi/scene/support/SupportPrinceSortPopup2";
constexpr const char* kNamePopupName = "pelmora-popup-PrinceSelectPopup";
constexpr int kNamePopupZOrder = 2147483646;
constexpr const char* kOn = "images/ui/btn_00005.png";
constexpr const char* kOff = "images/ui/btn_00246.png";
constexpr const char* kKeyOther = "images/ui/btn_00090.png";
const std::string& kKeySelected = names::SupportPrinceSortPopup::EXCLUSIVE_BUTTON_IMAGE;

constexpr engine::ControlButton::State kButtonStates[] = {
    engine::ControlButton::State::NORMAL, engine::ControlButton::State::HIGH_LIGHTED,
    engine::ControlButton::State::DISABLED, engine::ControlButton::State::SELECTED};

// Every member the popup drives, of its kind; one missing or of another kind is logged.
constexpr layoutmembers::Member kMembers[] = {
    LAYOUT_MEMBER("background", engine::Node),
    LAYOUT_MEMBER("_btnLevel", engine::ControlButton),
    LAYOUT_MEMBER("_btnCost", engine::ControlButton),
    LAYOUT_MEMBER("_btnAttack", engine::ControlButton),
    LAYOUT_MEMBER("_btnLimitBreak", engine::ControlButton),
    LAYOUT_MEMBER("_btnRecover", engine::ControlButton),
    LAYOUT_MEMBER("_btnGotDate", engine::ControlButton),
    LAYOUT_MEMBER("_btnHP", engine::ControlButton),
    LAYOUT_MEMBER("_btnSkillLevel", engine::ControlButton),
    LAYOUT_MEMBER("_btnRarity", engine::ControlButton),
    LAYOUT_MEMBER("_btnAttr", engine::ControlButton),
    LAYOUT_MEMBER("_btnRare6", engine::ControlButton),
    LAYOUT_MEMBER("_btnRare5", engine::ControlButton),
    LAYOUT_MEMBER("_btnRare4", engine::ControlButton),
    LAYOUT_MEMBER("_btnRare3", engine::ControlButton),
    LAYOUT_MEMBER("_btnRare2", engine::ControlButton),
    LAYOUT_MEMBER("_btnRare1", engine::ControlButton),
    LAYOUT_MEMBER("_princeBtn", engine::ControlButton),
    LAYOUT_MEMBER("_trainerBtn", engine::ControlButton),
    LAYOUT_MEMBER("_fairyBtn", engine::ControlButton),
    LAYOUT_MEMBER("_goldBtn", engine::ControlButton),
    LAYOUT_MEMBER("_btnPrinceName", engine::ControlButton),
    LAYOUT_MEMBER("_skillRecoverBtn", engine::ControlButton),
    LAYOUT_MEMBER("_skillEraseBtn", engine::ControlButton),
    LAYOUT_MEMBER("_skillChangeBtn", engine::ControlButton),
    LAYOUT_MEMBER("_skillAidBtn", engine::ControlButton),
    LAYOUT_MEMBER("img_windowOpen", engine::Scale9Sprite),
    LAYOUT_MEMBER("_txtPrinceName", engine::Label),
};
const layoutmembers::Contract kContract("Classes/CN/support/SupportPrinceSortPopup", kMembers, false);

// The field takes the node retained (none when it is of another kind).
template <class T> void keep(T*& field, T* node) {
    if (node) node->retain();
    if (field) field->release();
    field = node;
}

void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

void setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

engine::Size designSize() {
    auto* view = engine::Director::getInstance()->getOpenGLView();
    return view ? view->getDesignResolutionSize() : engine::Director::getInstance()->getWinSize();
}

// A card id one step back along evolution (the first row in key order that evolves into it).
std::int64_t beforeEvolution(std::int64_t cardId) {
    auto [it, end] = MCardEvolutionDao::selectAll();
    for (; it != end; ++it)
        if (it->second.evoAfterCardId == cardId) return it->second.cardId;
    return cardId;
}

// Another set of values, whatever their order.
template <class E> bool otherSet(const std::vector<E>& mine, const std::vector<E>& theirs) {
    if (mine.size() != theirs.size()) return true;
    return std::any_of(mine.begin(), mine.end(),
                       [&](E v) { return std::find(theirs.begin(), theirs.end(), v) == theirs.end(); });
}

} // namespace

SupportPrinceSortPopup* SupportPrinceSortPopup::create() {
    return engine::createAutoreleased<SupportPrinceSortPopup>();
}

SupportPrinceSortPopup* SupportPrinceSortPopup::createFromFile() {
    return dynamic_cast<SupportPrinceSortPopup*>(PartsBase::loadUI(kLayout));
}

SupportPrinceSortPopup::~SupportPrinceSortPopup() {
    // A name list still open must not answer into this popup once it is gone.
    *alive = false;
    if (namePopup) namePopup->removeFromParent();
    memberbinding::release(keptAction);
    memberbinding::release(closeAction);
    memberbinding::release(background);
    memberbinding::release(img_windowOpen);
    memberbinding::release(_txtPrinceName);
    for (engine::ControlButton** field :
         {&_btnLevel,      &_btnCost,         &_btnAttack,     &_btnLimitBreak,  &_btnRecover,
          &_btnGotDate,    &_btnHP,           &_btnSkillLevel, &_btnRarity,      &_btnAttr,
          &_btnRare6,      &_btnRare5,        &_btnRare4,      &_btnRare3,       &_btnRare2,
          &_btnRare1,      &_princeBtn,       &_trainerBtn,    &_fairyBtn,       &_goldBtn,
          &_btnPrinceName, &_skillRecoverBtn, &_skillEraseBtn, &_skillChangeBtn, &_skillAidBtn})
        memberbinding::release(*field);
}

bool SupportPrinceSortPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    const layoutmembers::Member* member = target == this && name ? kContract.find(name) : nullptr;
    if (!member) return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
    const std::string_view n = member->name;
    if (n == "background") {
        keep(background, memberbinding::takeListed<engine::Node>(kContract, *member, node, _offered));
    } else if (n == "img_windowOpen") {
        keep(img_windowOpen,
             memberbinding::takeListed<engine::Scale9Sprite>(kContract, *member, node, _offered));
    } else if (n == "_txtPrinceName") {
        keep(_txtPrinceName, memberbinding::takeListed<engine::Label>(kContract, *member, node, _offered));
    } else {
        struct Button {
            std::string_view name;
            engine::ControlButton* SupportPrinceSortPopup::*field;
        };
        using P = SupportPrinceSortPopup;
        static constexpr Button kButtons[] = {
            {"_btnLevel", &P::_btnLevel},
            {"_btnCost", &P::_btnCost},
            {"_btnAttack", &P::_btnAttack},
            {"_btnLimitBreak", &P::_btnLimitBreak},
            {"_btnRecover", &P::_btnRecover},
            {"_btnGotDate", &P::_btnGotDate},
            {"_btnHP", &P::_btnHP},
            {"_btnSkillLevel", &P::_btnSkillLevel},
            {"_btnRarity", &P::_btnRarity},
            {"_btnAttr", &P::_btnAttr},
            {"_btnRare6", &P::_btnRare6},
            {"_btnRare5", &P::_btnRare5},
            {"_btnRare4", &P::_btnRare4},
            {"_btnRare3", &P::_btnRare3},
            {"_btnRare2", &P::_btnRare2},
            {"_btnRare1", &P::_btnRare1},
            {"_princeBtn", &P::_princeBtn},
            {"_trainerBtn", &P::_trainerBtn},
            {"_fairyBtn", &P::_fairyBtn},
            {"_goldBtn", &P::_goldBtn},
            {"_btnPrinceName", &P::_btnPrinceName},
            {"_skillRecoverBtn", &P::_skillRecoverBtn},
            {"_skillEraseBtn", &P::_skillEraseBtn},
            {"_skillChangeBtn", &P::_skillChangeBtn},
            {"_skillAidBtn", &P::_skillAidBtn},
        };
        for (const Button& b : kButtons)
            if (b.name == n)
                keep(this->*b.field,
                     memberbinding::takeListed<engine::ControlButton>(kContract, *member, node, _offered));
    }
    return true;
}

void SupportPrinceSortPopup::reportMissingMembers() const {
    memberbinding::reportListedLeftOut(kContract, _offered);
}
[[maybe_unused]] const bool kSupportPrinceSortPopupCheckRegistered =
    layoutmembers::registerOwnCheck<SupportPrinceSortPopup>();

engine::SEL_CCControlHandler SupportPrinceSortPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    using P = SupportPrinceSortPopup;
    static constexpr handlertable::Button<P> kButtons[] = {
        {"onClickedLevelButton", &P::onClickedLevel},
        {"onClickedAttackButton", &P::onClickedAttack},
        {"onClickedRecoveryButton", &P::onClickedRecovery},
        {"onClickedHPButton", &P::onClickedHP},
        {"onClickedCostButton", &P::onClickedCost},
        {"onClickedLimitBreakButton", &P::onClickedLimitBreak},
        {"onClickedGotDateButton", &P::onClickedGotDate},
        {"onClickedSkillLevelButton", &P::onClickedSkillLevel},
        {"onClickedRarityButton", &P::onClickedRarity},
        {"onClickedAttrButton", &P::onClickedAttr},
        {"pressedRare6", &P::pressedRare6},
        {"pressedRare5", &P::pressedRare5},
        {"pressedRare4", &P::pressedRare4},
        {"pressedRare3", &P::pressedRare3},
        {"pressedRare2", &P::pressedRare2},
        {"pressedRare1", &P::pressedRare1},
        {"pressedPrince", &P::pressedPrince},
        {"pressedTrainer", &P::pressedTrainer},
        {"pressedFairy", &P::pressedFairy},
        {"pressedGold", &P::pressedGold},
        {"pressedSkillRecover", &P::pressedSkillRecover},
        {"pressedSkillErase", &P::pressedSkillErase},
        {"pressedSkillChange", &P::pressedSkillChange},
        {"pressedSkillAid", &P::pressedSkillAid},
        {"onClickedOkButton", &P::pressedOk},
        {"onClickedCancelButton", &P::onClickedCancel},
        {"pressedPrinceName", &P::pressedPrinceName},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// --- sort keys ---

void SupportPrinceSortPopup::onSortKey(int type) {
    play("11001");
    setupExclusiveButton(type);
}

void SupportPrinceSortPopup::onClickedLevel(engine::Ref*, unsigned int) {
    onSortKey(0);
}
void SupportPrinceSortPopup::onClickedAttack(engine::Ref*, unsigned int) {
    onSortKey(1);
}
void SupportPrinceSortPopup::onClickedRecovery(engine::Ref*, unsigned int) {
    onSortKey(2);
}
void SupportPrinceSortPopup::onClickedHP(engine::Ref*, unsigned int) {
    onSortKey(3);
}
void SupportPrinceSortPopup::onClickedCost(engine::Ref*, unsigned int) {
    onSortKey(4);
}
void SupportPrinceSortPopup::onClickedLimitBreak(engine::Ref*, unsigned int) {
    onSortKey(5);
}
void SupportPrinceSortPopup::onClickedGotDate(engine::Ref*, unsigned int) {
    onSortKey(6);
}
void SupportPrinceSortPopup::onClickedSkillLevel(engine::Ref*, unsigned int) {
    onSortKey(7);
}
void SupportPrinceSortPopup::onClickedRarity(engine::Ref*, unsigned int) {
    onSortKey(8);
}
void SupportPrinceSortPopup::onClickedAttr(engine::Ref*, unsigned int) {
    onSortKey(9);
}

// --- filter switches ---

void SupportPrinceSortPopup::pressedRare6(engine::Ref*, unsigned int) {
    play("11001");
    pressedToggleButton(rareTypes, CardRarity(6), _btnRare6);
}
void SupportPrinceSortPopup::pressedRare5(engine::Ref*, unsigned int) {
    play("11001");
    pressedToggleButton(rareTypes, CardRarity(5), _btnRare5);
}
void SupportPrinceSortPopup::pressedRare4(engine::Ref*, unsigned int) {
    play("11001");
    pressedToggleButton(rareTypes, CardRarity(4), _btnRare4);
}
void SupportPrinceSortPopup::pressedRare3(engine::Ref*, unsigned int) {
    play("11001");
    pressedToggleButton(rareTypes, CardRarity(3), _btnRare3);
}
void SupportPrinceSortPopup::pressedRare2(engine::Ref*, unsigned int) {
    play("11001");
    pressedToggleButton(rareTypes, CardRarity(2), _btnRare2);
}
void SupportPrinceSortPopup::pressedRare1(engine::Ref*, unsigned int) {
    play("11001");
    pressedToggleButton(rareTypes, CardRarity(1), _btnRare1);
}
void SupportPrinceSortPopup::pressedPrince(engine::Ref*, unsigned int) {
    play("11001");
    for (int v : {0, 2, 1})
        pressedToggleButton(cardTypes, ConfigSortPrince::CardTypeN(v), _princeBtn);
}
void SupportPrinceSortPopup::pressedTrainer(engine::Ref*, unsigned int) {
    play("11001");
    pressedToggleButton(cardTypes, ConfigSortPrince::CardTypeN(7), _trainerBtn);
}
void SupportPrinceSortPopup::pressedFairy(engine::Ref*, unsigned int) {
    play("11001");
    pressedToggleButton(cardTypes, ConfigSortPrince::CardTypeN(8), _fairyBtn);
}
void SupportPrinceSortPopup::pressedGold(engine::Ref*, unsigned int) {
    play("11001");
    pressedToggleButton(cardTypes, ConfigSortPrince::CardTypeN(9), _goldBtn);
}
void SupportPrinceSortPopup::pressedSkillRecover(engine::Ref*, unsigned int) {
    play("11001");
    pressedToggleButton(skillTypes, CardEnhanceClassificationType::Recover, _skillRecoverBtn);
}
void SupportPrinceSortPopup::pressedSkillErase(engine::Ref*, unsigned int) {
    play("11001");
    pressedToggleButton(skillTypes, CardEnhanceClassificationType::Erase, _skillEraseBtn);
}
void SupportPrinceSortPopup::pressedSkillChange(engine::Ref*, unsigned int) {
    play("11001");
    pressedToggleButton(skillTypes, CardEnhanceClassificationType::Change, _skillChangeBtn);
}
void SupportPrinceSortPopup::pressedSkillAid(engine::Ref*, unsigned int) {
    play("11001");
    pressedToggleButton(skillTypes, CardEnhanceClassificationType::Aid, _skillAidBtn);
}

const char* SupportPrinceSortPopup::switchImage(bool on) {
    return on ? kOn : kOff;
}

// --- answers ---

void SupportPrinceSortPopup::pressedOk(engine::Ref*, unsigned int) {
    play("11001");
    if (!yesCallback) return;
    // The owner's answer may close and release the popup: kept, with the running callback,
    // until the call returns.
    engine::RefPtr<SupportPrinceSortPopup> hold(this);
    const std::function<void(SupportPrinceSortPopup*)> run = yesCallback;
    run(this);
}

void SupportPrinceSortPopup::onClickedCancel(engine::Ref*, unsigned int) {
    play("11002");
    setupExclusiveButton(configSortPrince ? static_cast<int>(configSortPrince->getDefaultSortType()) : 0);
    allReset();
}

void SupportPrinceSortPopup::initPopup(const ConfigSortPrince* config) {
    configSortPrince = config;
    PelmoraPopupBase::initPopup();
    const engine::Size design = designSize();
    setPosition(engine::Vec2(design.width / 2, design.height / 2));
    if (background) background->setPosition(engine::Vec2(-design.width / 2, -design.height / 2));
    setVisible(true); // shown as soon as its owner adds it
    exclusiveButtons = {_btnLevel,   _btnCost, _btnAttack,     _btnLimitBreak, _btnRecover,
                        _btnGotDate, _btnHP,   _btnSkillLevel, _btnRarity,     _btnAttr};
    setupExclusiveButton(config ? static_cast<int>(config->getSortType()) : 0);
}

void SupportPrinceSortPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    loadData();
}

void SupportPrinceSortPopup::setCallback(engine::CallFunc* kept, engine::CallFunc* closing) {
    keep(keptAction, kept);
    keep(closeAction, closing);
}

void SupportPrinceSortPopup::close() {
    setVisible(false);
    if (!closeAction) return;
    engine::RefPtr<engine::CallFunc> run(closeAction);
    memberbinding::release(closeAction);
    run->startWithTarget(this);
    run->execute();
}

void SupportPrinceSortPopup::selectBtn(engine::ControlButton* button, const char* image) {
    if (!button || !image || !engine::TextureCache::getInstance()->addImage(image)) return;
    for (auto state : kButtonStates)
        if (engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(image))
            button->setBackgroundSpriteForState(sprite, state);
}

void SupportPrinceSortPopup::selectExclusiveBtn(int type, engine::ControlButton* button) {
    for (engine::ControlButton* b : exclusiveButtons)
        selectBtn(b, b == button ? kKeySelected.c_str() : kKeyOther);
    princeSortType = type;
}

void SupportPrinceSortPopup::setupExclusiveButton(int type) {
    engine::ControlButton* const byType[] = {_btnLevel,  _btnAttack,     _btnRecover, _btnHP,
                                             _btnCost,   _btnLimitBreak, _btnGotDate, _btnSkillLevel,
                                             _btnRarity, _btnAttr};
    selectExclusiveBtn(type, type >= 1 && type <= 9 ? byType[type] : _btnLevel);
}

void SupportPrinceSortPopup::loadData() {
    rareTypes.clear();
    cardTypes.clear();
    skillTypes.clear();
    std::int64_t candidate = baseCardId;
    if (configSortPrince) {
        engine::ControlButton* const rarities[] = {_btnRare1, _btnRare1, _btnRare2, _btnRare3,
                                                   _btnRare4, _btnRare5, _btnRare6};
        for (CardRarity v : configSortPrince->getPrinceSortRareType())
            pressedToggleButton(rareTypes, v, v >= 2 && v <= 6 ? rarities[v] : _btnRare1);
        for (ConfigSortPrince::CardTypeN v : configSortPrince->getPrinceSortCardType()) {
            const int n = static_cast<int>(v);
            pressedToggleButton(cardTypes, v,
                                n == 7   ? _trainerBtn
                                : n == 8 ? _fairyBtn
                                : n == 9 ? _goldBtn
                                         : _princeBtn);
        }
        for (CardEnhanceClassificationType v : configSortPrince->getPrinceSortSkillType())
            pressedToggleButton(skillTypes, v,
                                v == CardEnhanceClassificationType::Erase    ? _skillEraseBtn
                                : v == CardEnhanceClassificationType::Aid    ? _skillAidBtn
                                : v == CardEnhanceClassificationType::Change ? _skillChangeBtn
                                                                             : _skillRecoverBtn);
        candidate = configSortPrince->princeBaseCardId;
    }
    if (candidate != 0 && checkBaseCardIdAvailability(candidate)) {
        baseCardId = candidate;
        selectBtn(_btnPrinceName, kKeySelected.c_str());
        setText(_txtPrinceName, MCardDao::selectById(candidate).name);
    }
}

bool SupportPrinceSortPopup::checkBaseCardIdAvailability(std::int64_t id) {
    const std::set<std::int64_t> accepted = CardSelectLogic::getAllBaseCardIdList(id);
    for (const TUserCard& card : TUserCardCustomDao::selectOutOfWarehouse())
        if (accepted.count(beforeEvolution(card.cardId))) return true;
    return false;
}

bool SupportPrinceSortPopup::isDirty() const {
    if (!configSortPrince) return false;
    return princeSortType != static_cast<int>(configSortPrince->getSortType()) ||
           otherSet(rareTypes, configSortPrince->getPrinceSortRareType()) ||
           otherSet(cardTypes, configSortPrince->getPrinceSortCardType()) ||
           otherSet(skillTypes, configSortPrince->getPrinceSortSkillType()) ||
           baseCardId != configSortPrince->princeBaseCardId;
}

void SupportPrinceSortPopup::allReset() {
    baseCardId = 0;
    rareTypes.clear();
    cardTypes.clear();
    skillTypes.clear();
    for (engine::ControlButton* b : {_btnRare6, _btnRare5, _btnRare4, _btnRare3, _btnRare2, _btnRare1,
                                     _princeBtn, _trainerBtn, _fairyBtn, _goldBtn, _skillRecoverBtn,
                                     _skillEraseBtn, _skillChangeBtn, _skillAidBtn, _btnPrinceName})
        selectBtn(b, kOff);
    setText(_txtPrinceName, lang("10086"));
}

// --- the search by name ---

void SupportPrinceSortPopup::pressedPrinceName(engine::Ref*, unsigned int) {
    if (namePopup || !getParent()) return;
    play("11001");
    PrinceGallerySelectPopup* popup = PrinceGallerySelectPopup::createFromFile();
    if (!popup) return;
    std::set<std::int64_t> owned;
    for (const TUserCard& card : TUserCardCustomDao::selectOutOfWarehouse())
        owned.insert(beforeEvolution(card.cardId));
    const std::vector<CardSelectCondtion> conditions = CardSelectLogic::createPrinceNameConditionList(
        false, [owned](const MCard& m) { return owned.count(m.cardId) != 0; }, true);
    popup->setDispData(CardSelectLogic::kStoryPrinceNameCaption, conditions, "");
    popup->setTextbox();
    std::weak_ptr<bool> self = alive;
    popup->setCallbackOnClick([this, self, conditions](std::int64_t index, bool found) {
        // An answer after this popup went is dropped.
        if (self.expired() || !*self.lock()) return;
        // Index 0 and an empty list: a found entry is taken; nothing found, or no entry at that
        // index, leaves no name filter. Read first: showing the popup again takes the list, and
        // this callback with it, away.
        const bool named = found && index >= 0 && static_cast<std::size_t>(index) < conditions.size();
        const std::string label = named ? conditions[static_cast<std::size_t>(index)].label : lang("10085");
        if (named) {
            baseCardId = conditions[static_cast<std::size_t>(index)].cardId;
            selectBtn(_btnPrinceName, kKeySelected.c_str());
        } else {
            baseCardId = 0;
            selectBtn(_btnPrinceName, kOff);
        }
        setText(_txtPrinceName, label);
        showAgain();
    });
    popup->setName(kNamePopupName);
    namePopup = popup;
    setVisible(false);
    getParent()->addChild(popup, kNamePopupZOrder);
    getEventDispatcher()->pauseEventListenersForTarget(this);
}

bool SupportPrinceSortPopup::closeNameSearch() {
    if (!namePopup) return false;
    showAgain();
    return true;
}

void SupportPrinceSortPopup::showAgain() {
    if (namePopup) {
        engine::RefPtr<engine::Node> held = namePopup;
        namePopup.reset();
        held->removeFromParent();
    }
    setVisible(true);
    getEventDispatcher()->resumeEventListenersForTarget(this);
}

// --- touches ---

bool SupportPrinceSortPopup::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void SupportPrinceSortPopup::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!img_windowOpen || !noCallback) return;
    const engine::Vec2 at = touch->getLocation();
    const engine::Vec2 c = getPosition();
    const engine::Size w = img_windowOpen->getContentSize();
    const bool outside = at.x < c.x - w.width / 2 || at.x > c.x + w.width / 2 || at.y < c.y - w.height / 2 ||
                         at.y > c.y + w.height / 2;
    if (!outside) return;
    engine::RefPtr<SupportPrinceSortPopup> hold(this);
    const std::function<void(SupportPrinceSortPopup*)> run = noCallback;
    run(this);
}

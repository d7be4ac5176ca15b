#include "Classes/CN/support/SupportPrinceSortPopup.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/ui/ControlButton.h"

namespace names::SupportPrinceSortPopup {
const std::string EXCLUSIVE_BUTTON_IMAGE = "images/ui/btn_00091.png";
} // namespace names::SupportPrinceSortPopup

namespace {

struct SortKey {
    const char* selector;
    const char* button;
    int type;
};
// In the order the popup keeps its sort buttons.
const SortKey kSortKeys[] = {
    {"onClickedLevelButton", "_btnLevel", 0},
    {"onClickedCostButton", "_btnCost", 4},
    {"onClickedAttackButton", "_btnAttack", 1},
    {"onClickedLimitBreakButton", "_btnLimitBreak", 5},
    {"onClickedRecoveryButton", "_btnRecover", 2},
    {"onClickedGotDateButton", "_btnGotDate", 6},
    {"onClickedHPButton", "_btnHP", 3},
    {"onClickedSkillLevelButton", "_btnSkillLevel", 7},
    {"onClickedRarityButton", "_btnRarity", 8},
    {"onClickedAttrButton", "_btnAttr", 9},
};
const char* const kFilterButtons[] = {"_btnRare6",       "_btnRare5",    "_btnRare4",        "_btnRare3",
                                      "_btnRare2",       "_btnRare1",    "_princeBtn",       "_trainerBtn",
                                      "_fairyBtn",       "_goldBtn",     "_skillRecoverBtn", "_skillEraseBtn",
                                      "_skillChangeBtn", "_skillAidBtn", "_btnPrinceName"};

void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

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

// A saved list as the popup's numbers.
template <class E> std::vector<int> ints(const std::vector<E>& values) {
    std::vector<int> out;
    for (E v : values)
        out.push_back(static_cast<int>(v));
    return out;
}

bool sameSet(const std::vector<int>& mine, const std::vector<int>& theirs) {
    if (mine.size() != theirs.size()) return true;
    return std::any_of(mine.begin(), mine.end(),
                       [&](int v) { return std::find(theirs.begin(), theirs.end(), v) == theirs.end(); });
}

} // namespace

SupportPrinceSortPopup* SupportPrinceSortPopup::create() {
    return engine::createAutoreleased<SupportPrinceSortPopup>();
}

SupportPrinceSortPopup* SupportPrinceSortPopup::createFromFile() {
    return dynamic_cast<SupportPrinceSortPopup*>(PartsBase::loadUI(kLayout));
}

SupportPrinceSortPopup::SupportPrinceSortPopup() = default;

SupportPrinceSortPopup::~SupportPrinceSortPopup() {
    // A name list still open must not answer into this popup once it is gone.
    *alive = false;
    if (namePopup) namePopup->removeFromParent();
}

bool SupportPrinceSortPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    if (target != this) return false;
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

// Every member the popup drives, of its kind; one missing or of another kind is logged.
static const layoutmembers::Contract* membersOfSupportPrinceSortPopup() {
    static constexpr layoutmembers::Member kMembers[] = {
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
    static const layoutmembers::Contract kContract("Classes/CN/support/SupportPrinceSortPopup", kMembers,
                                                   false);
    return &kContract;
}
[[maybe_unused]] const bool kSupportPrinceSortPopupRegistered =
    registerMemberContract<SupportPrinceSortPopup>(&membersOfSupportPrinceSortPopup);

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

void SupportPrinceSortPopup::onToggle(std::vector<int>& list, std::initializer_list<int> values,
                                      const char* button) {
    play("11001");
    for (int v : values)
        pressedToggleButton(list, v, button);
}

void SupportPrinceSortPopup::answer(const Callback& callback) {
    if (!callback) return;
    // The owner's answer may close and release the popup: kept, with the running callback,
    // until the call returns.
    engine::RefPtr<SupportPrinceSortPopup> keep(this);
    const Callback run = callback;
    run(this);
}

void SupportPrinceSortPopup::pressedOk(engine::Ref*, unsigned int) {
    play("11001");
    answer(yesCallback);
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
    if (engine::Node* background = getObject("background"))
        background->setPosition(engine::Vec2(-design.width / 2, -design.height / 2));
    setVisible(true); // shown as soon as its owner adds it
    exclusiveButtons.clear();
    for (const SortKey& key : kSortKeys)
        exclusiveButtons.emplace_back(key.button);
    setupExclusiveButton(config ? static_cast<int>(config->getSortType()) : 0);
}

void SupportPrinceSortPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    loadData();
}

void SupportPrinceSortPopup::setCallback(engine::CallFunc* kept, engine::CallFunc* closing) {
    keptAction = kept;
    closeAction = closing;
}

void SupportPrinceSortPopup::close() {
    setVisible(false);
    if (!closeAction) return;
    engine::RefPtr<engine::CallFunc> run = closeAction;
    closeAction.reset();
    run->execute();
}

void SupportPrinceSortPopup::selectBtn(const std::string& button, const char* image) {
    buttonImages[button] = image;
    setBtnimg(button, image);
}

std::string SupportPrinceSortPopup::getButtonImage(const std::string& button) const {
    auto it = buttonImages.find(button);
    return it == buttonImages.end() ? std::string() : it->second;
}

void SupportPrinceSortPopup::selectExclusiveBtn(int type, const std::string& button) {
    for (const std::string& b : exclusiveButtons)
        selectBtn(b, b == button ? kKeySelected.c_str() : kKeyOther);
    princeSortType = type;
}

void SupportPrinceSortPopup::setupExclusiveButton(int type) {
    const char* button = "_btnLevel";
    for (const SortKey& key : kSortKeys)
        if (key.type == type && type >= 1 && type <= 9) button = key.button;
    selectExclusiveBtn(type, button);
}

void SupportPrinceSortPopup::pressedToggleButton(std::vector<int>& list, int value,
                                                 const std::string& button) {
    if (std::find(list.begin(), list.end(), value) == list.end()) {
        list.push_back(value);
        selectBtn(button, kOn);
    } else {
        list.erase(std::remove(list.begin(), list.end(), value), list.end());
        selectBtn(button, kOff);
    }
}

void SupportPrinceSortPopup::loadData() {
    rareTypes.clear();
    cardTypes.clear();
    skillTypes.clear();
    std::int64_t candidate = baseCardId;
    if (configSortPrince) {
        for (int v : ints(configSortPrince->getPrinceSortRareType()))
            pressedToggleButton(rareTypes, v,
                                v >= 2 && v <= 6 ? "_btnRare" + std::to_string(v) : "_btnRare1");
        for (int v : ints(configSortPrince->getPrinceSortCardType()))
            pressedToggleButton(cardTypes, v,
                                v == 7   ? "_trainerBtn"
                                : v == 8 ? "_fairyBtn"
                                : v == 9 ? "_goldBtn"
                                         : "_princeBtn");
        for (int v : ints(configSortPrince->getPrinceSortSkillType()))
            pressedToggleButton(skillTypes, v,
                                v == 1   ? "_skillEraseBtn"
                                : v == 3 ? "_skillAidBtn"
                                : v == 4 ? "_skillChangeBtn"
                                         : "_skillRecoverBtn");
        candidate = configSortPrince->princeBaseCardId;
    }
    if (candidate != 0 && checkBaseCardIdAvailability(candidate)) {
        baseCardId = candidate;
        selectBtn("_btnPrinceName", kKeySelected.c_str());
        setText("_txtPrinceName", MCardDao::selectById(candidate).name);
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
           sameSet(rareTypes, ints(configSortPrince->getPrinceSortRareType())) ||
           sameSet(cardTypes, ints(configSortPrince->getPrinceSortCardType())) ||
           sameSet(skillTypes, ints(configSortPrince->getPrinceSortSkillType())) ||
           baseCardId != configSortPrince->princeBaseCardId;
}

void SupportPrinceSortPopup::allReset() {
    baseCardId = 0;
    rareTypes.clear();
    cardTypes.clear();
    skillTypes.clear();
    for (const char* b : kFilterButtons)
        selectBtn(b, kOff);
    setText("_txtPrinceName", lang("10086"));
}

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
    nameBaseCardIds.clear();
    for (const CardSelectCondtion& c : conditions)
        nameBaseCardIds.push_back(c.cardId);
    std::vector<std::string> labels;
    for (const CardSelectCondtion& c : conditions)
        labels.push_back(c.label);
    popup->setDispData(CardSelectLogic::kStoryPrinceNameCaption, labels, "");
    popup->setTextbox();
    std::weak_ptr<bool> self = alive;
    popup->setCallbackOnClick([this, self, labels](std::int64_t index, bool found) {
        // An answer after this popup went is dropped.
        if (self.expired() || !*self.lock()) return;
        // The label first: the choice below takes the list, and this callback with it, away.
        const bool named = index >= 0 && static_cast<std::size_t>(index) < labels.size() && found;
        const std::string label = named ? labels[static_cast<std::size_t>(index)] : std::string();
        onPrinceNameChosen(index, found);
        if (named) setText("_txtPrinceName", label);
    });
    popup->setName(kNamePopupName);
    namePopup = popup;
    setVisible(false);
    getParent()->addChild(popup, kNamePopupZOrder);
    getEventDispatcher()->pauseEventListenersForTarget(this);
}

void SupportPrinceSortPopup::onPrinceNameChosen(std::int64_t index, bool found) {
    const bool named = found && index >= 0 && static_cast<std::size_t>(index) < nameBaseCardIds.size();
    if (named) {
        baseCardId = nameBaseCardIds[static_cast<std::size_t>(index)];
        selectBtn("_btnPrinceName", kKeySelected.c_str());
    } else {
        baseCardId = 0;
        selectBtn("_btnPrinceName", kOff);
        setText("_txtPrinceName", lang("10085"));
    }
    showAgain();
}

bool SupportPrinceSortPopup::closeNameSearch() {
    if (!namePopup) return false;
    showAgain();
    return true;
}

void SupportPrinceSortPopup::showAgain() {
    if (namePopup) {
        engine::RefPtr<engine::Node> keep = namePopup;
        namePopup.reset();
        keep->removeFromParent();
    }
    setVisible(true);
    getEventDispatcher()->resumeEventListenersForTarget(this);
}

bool SupportPrinceSortPopup::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void SupportPrinceSortPopup::onTouchEnded(engine::Touch* touch, engine::Event*) {
    engine::Node* window = getObject("img_windowOpen");
    if (!window) return;
    const engine::Vec2 at = touch->getLocation();
    const engine::Vec2 c = getPosition();
    const engine::Size w = window->getContentSize();
    const bool outside = at.x < c.x - w.width / 2 || at.x > c.x + w.width / 2 || at.y < c.y - w.height / 2 ||
                         at.y > c.y + w.height / 2;
    if (outside) answer(noCallback);
}

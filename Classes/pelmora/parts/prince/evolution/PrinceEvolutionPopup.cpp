#include "Classes/pelmora/parts/prince/evolution/PrinceEvolutionPopup.h"

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Control.h"

namespace {
constexpr engine::Color3B kTitleColor(68, 34, 0);
constexpr const char* kFormsRefused = "PrinceEvolutionPopup is allow 1 or 2 evolutions.";

using cnlang::lang;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false);
}

} // namespace

PrinceEvolutionPopup* PrinceEvolutionPopup::create() {
    return engine::createAutoreleased<PrinceEvolutionPopup>();
}

PrinceEvolutionPopup* PrinceEvolutionPopup::createPopup(CharacterType first, CharacterType second,
                                                        int balance, bool hasLimitBreak,
                                                        IPrinceEvolutionPopupDelegate* delegate) {
    auto* popup = dynamic_cast<PrinceEvolutionPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) return nullptr;
    popup->setName(getPopupName());
    if (!popup->initialize(delegate, {first, second}, hasLimitBreak, balance)) return nullptr;
    return popup;
}

PrinceEvolutionPopup* PrinceEvolutionPopup::createPopup(CharacterType form, bool hasLimitBreak,
                                                        IPrinceEvolutionPopupDelegate* delegate) {
    auto* popup = dynamic_cast<PrinceEvolutionPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) return nullptr;
    popup->setName(getPopupName());
    if (!popup->initialize(delegate, {form}, hasLimitBreak, 0)) return nullptr;
    return popup;
}

bool PrinceEvolutionPopup::initialize(IPrinceEvolutionPopupDelegate* d, std::vector<CharacterType> forms,
                                      bool limitBreak, int b) {
    // A list of neither one nor two forms is refused with a log, never an abort.
    if (forms.empty() || forms.size() > 2) {
        engine::log(engine::LogLevel::Error, "%s (%zu forms)", kFormsRefused, forms.size());
        return false;
    }
    delegate = d;
    evolutions = std::move(forms);
    hasLimitBreak = limitBreak;
    balance = evolutions.size() == 1 ? 0 : b;
    return true;
}

PrinceEvolutionPopup::Mode PrinceEvolutionPopup::mode() const {
    if (evolutions.size() == 1) return Mode::Confirmation;
    return balance == 0 ? Mode::Balanced : Mode::Dominant;
}

void PrinceEvolutionPopup::onEnter() {
    AbstractPopupBase::onEnter();
    if (evolutions.empty()) return;
    switch (mode()) {
    case Mode::Balanced:
        layoutBalanced(evolutions[0], evolutions[1]);
        break;
    case Mode::Dominant:
        if (balance > 0)
            layoutDominant(evolutions[0], evolutions[1]);
        else
            layoutDominant(evolutions[1], evolutions[0]);
        break;
    case Mode::Confirmation:
        layoutConfirmation(evolutions[0]);
        break;
    }
}

void PrinceEvolutionPopup::centreTitleRow() {
    static const char* const kTitles[] = {"labelTitle1", "labelTitle2", "labelTitle3", "labelTitle4"};
    float total = 0;
    for (const char* name : kTitles)
        if (engine::Node* label = getObject(name); label && label->isVisible())
            total += label->getContentSize().width * label->getScaleX();
    float x = -total / 2;
    for (const char* name : kTitles) {
        engine::Node* label = getObject(name);
        if (!label || !label->isVisible()) continue;
        const float width = label->getContentSize().width * label->getScaleX();
        label->setPositionX(x + width * label->getAnchorPoint().x);
        x += width;
    }
}

void PrinceEvolutionPopup::layoutBalanced(CharacterType a, CharacterType b) {
    setText("labelTitle1", CharacterTypeUtil::getName(a));
    setTextColor("labelTitle1", CharacterTypeUtil::getTextColor(a));
    setText("labelTitle2", lang("10490"));
    setTextColor("labelTitle2", kTitleColor);
    setText("labelTitle3", CharacterTypeUtil::getName(b));
    setTextColor("labelTitle3", CharacterTypeUtil::getTextColor(b));
    setText("labelTitle4", lang("10491"));
    setTextColor("labelTitle4", kTitleColor);
    for (const char* name : {"labelTitle1", "labelTitle2", "labelTitle3", "labelTitle4"})
        setNodeVisible(name, true);
    centreTitleRow();
    setText("labelDescription", lang("10492"));
    setText("labelButtonLeft", CharacterTypeUtil::getName(a) + lang("10493"));
    setText("labelButtonRight", CharacterTypeUtil::getName(b) + lang("10494"));
    setText("labelButtonBottom", lang("10495"));
    setNodeVisible("nodeButtonBottom", true);
    setNodeVisible("iconCenter", false);
    setNodeVisible("iconLeft", true);
    setNodeVisible("iconRight", true);
    setImg("iconLeft", CharacterTypeUtil::getMarkPath(a));
    setImg("iconRight", CharacterTypeUtil::getMarkPath(b));
}

void PrinceEvolutionPopup::layoutOneForm(CharacterType form) {
    setText("labelTitle1", lang("10497"));
    setTextColor("labelTitle1", kTitleColor);
    setText("labelTitle2", CharacterTypeUtil::getName(form));
    setTextColor("labelTitle2", CharacterTypeUtil::getTextColor(form));
    setText("labelTitle3", lang("10498"));
    setTextColor("labelTitle3", kTitleColor);
    for (const char* name : {"labelTitle1", "labelTitle2", "labelTitle3"})
        setNodeVisible(name, true);
    setNodeVisible("labelTitle4", false);
    centreTitleRow();
    setText("labelDescription", hasLimitBreak ? lang("10499") + lang("10500") : lang("10499"));
    setText("labelButtonLeft", lang("10501"));
    setText("labelButtonRight", lang("10502"));
    setNodeVisible("iconLeft", false);
    setNodeVisible("iconRight", false);
    setNodeVisible("iconCenter", true);
    setImg("iconCenter", CharacterTypeUtil::getMarkPath(form));
}

void PrinceEvolutionPopup::layoutDominant(CharacterType leader, CharacterType other) {
    layoutOneForm(leader);
    setText("labelButtonBottom", CharacterTypeUtil::getName(other) + lang("10496"));
    setNodeVisible("nodeButtonBottom", true);
}

void PrinceEvolutionPopup::layoutConfirmation(CharacterType form) {
    layoutOneForm(form);
    setNodeVisible("nodeButtonBottom", false);
    if (engine::Node* frame = getObject("frame")) {
        engine::Size size = frame->getContentSize();
        size.height -= 20;
        frame->setContentSize(size);
    }
    for (const char* name : {"nodeTitle", "labelDescription", "nodeIcon", "nodeButton"})
        if (engine::Node* node = getObject(name)) node->setPositionY(node->getPositionY() - 10);
}

engine::SEL_CCControlHandler PrinceEvolutionPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<PrinceEvolutionPopup> kButtons[] = {
        {"onClickButtonLeft", &PrinceEvolutionPopup::onClickButtonLeft},
        {"onClickButtonRight", &PrinceEvolutionPopup::onClickButtonRight},
        {"onClickButtonBottom", &PrinceEvolutionPopup::onClickButtonBottom},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void PrinceEvolutionPopup::cancel() {
    playSE("11002");
    close();
}

void PrinceEvolutionPopup::onClickButtonLeft(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    if (mode() != Mode::Balanced) return cancel();
    playSE("11001");
    if (delegate) delegate->selectEvolution(evolutions[0]);
    close();
}

void PrinceEvolutionPopup::onClickButtonRight(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    playSE("11001");
    if (delegate) {
        if (mode() == Mode::Balanced)
            delegate->selectEvolution(evolutions[1]);
        else
            delegate->executeEvolution();
    }
    close();
}

void PrinceEvolutionPopup::onClickButtonBottom(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    if (mode() != Mode::Dominant) return cancel();
    playSE("11001");
    if (delegate) delegate->changeBalance();
    close();
}

void PrinceEvolutionPopup::onTouchedOutOfFrame() {
    onKeyBackClicked(nullptr);
}

void PrinceEvolutionPopup::onKeyBackClicked(engine::Event*) {
    if (getState() != kAtRest) return;
    cancel();
}

void PrinceEvolutionPopup::onCompletedClose() {
    removeFromParent();
}

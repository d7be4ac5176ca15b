#include "Classes/pelmora/parts/prince/PrinceTopMainMenus.h"

#include <string>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "engine/ui/ControlButton.h"

const engine::Color3B PrinceTopMainMenus::kLimitReachedColour(255, 131, 138);

PrinceTopMainMenus* PrinceTopMainMenus::create() {
    return engine::createAutoreleased<PrinceTopMainMenus>();
}

void PrinceTopMainMenus::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || event != kTouchUpInside) return;
    const std::string& name = button->getName();
    const Callback* callback = name == kTrainingButton    ? &_onTraining
                               : name == kEvolutionButton ? &_onEvolution
                               : name == kDeckButton      ? &_onDeck
                               : name == kListButton      ? &_onList
                               : name == kGoodbyeButton   ? &_onGoodbye
                                                          : nullptr;
    if (callback && *callback) (*callback)();
}

void PrinceTopMainMenus::setCardCount(int count, int limit) {
    setText(kCountLabel, PelmoraFormat::format("%d/%d", count, limit));
    setTextColor(kCountLabel, count >= limit ? kLimitReachedColour : engine::Color3B::WHITE);
}

engine::Rect PrinceTopMainMenus::worldRect(const char* member) const {
    engine::Node* button = getObject(member);
    if (!button || !button->getParent()) return engine::Rect();
    const engine::Size size = button->getContentSize();
    const engine::Vec2 centre = button->getParent()->convertToWorldSpace(button->getPosition());
    return engine::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
}

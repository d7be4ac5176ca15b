/*
 * Connects the layout of the main button block to callbacks set by its owner. While the layout
 * loads, the loader asks for a handler by name and hands over the nodes, which are kept in fields;
 * after that a click runs the matching callback, setCardCount writes to the label, and the
 * rectangle getters measure the buttons. The label and the getters depend on those fields, so
 * before loading they do nothing or give an empty rectangle. A static registration also declares
 * which members the layout is expected to hold and of which kinds.
 */
#include "Classes/pelmora/parts/prince/PrinceTopMainMenus.h"

#include <string>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"

namespace {
// These names are used both for binding the fields and in the member contract below, so a renamed
// layout member is changed in one place.
constexpr const char* kCountLabel = "_princeCountLabel";
constexpr const char* kTrainingButton = "_memberTrainingButton";
constexpr const char* kEvolutionButton = "_memberEvolutionButton";
constexpr const char* kDeckButton = "_memberDeckButton";
constexpr const char* kListButton = "_memberListButton";
constexpr const char* kGoodbyeButton = "_memberGoodbyeButton";
} // namespace

const engine::Color3B PrinceTopMainMenus::kLimitReachedColour(255, 131, 138);

PrinceTopMainMenus* PrinceTopMainMenus::create() {
    return engine::createAutoreleased<PrinceTopMainMenus>();
}

engine::SEL_CCControlHandler PrinceTopMainMenus::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    static constexpr handlertable::Button<PrinceTopMainMenus> kButtons[] = {
        {"onClickedTrainingButton", &PrinceTopMainMenus::onClickedTrainingButton},
        {"onClickedEvolutionButton", &PrinceTopMainMenus::onClickedEvolutionButton},
        {"onClickedMemberDeckButton", &PrinceTopMainMenus::onClickedMemberDeckButton},
        {"onClickedPrinceListButton", &PrinceTopMainMenus::onClickedPrinceListButton},
        {"onClickedGoodbyeButton", &PrinceTopMainMenus::onClickedGoodbyeButton},
    };
    // The block's own table goes first and the base class is asked only for names it does not
    // hold. The target is not compared here.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

// The five click handlers ignore sender and event and go through run, which skips a callback that
// was never set.
void PrinceTopMainMenus::onClickedTrainingButton(engine::Ref*, unsigned int) {
    run(_onTraining);
}

void PrinceTopMainMenus::onClickedEvolutionButton(engine::Ref*, unsigned int) {
    run(_onEvolution);
}

void PrinceTopMainMenus::onClickedMemberDeckButton(engine::Ref*, unsigned int) {
    run(_onDeck);
}

void PrinceTopMainMenus::onClickedPrinceListButton(engine::Ref*, unsigned int) {
    run(_onList);
}

void PrinceTopMainMenus::onClickedGoodbyeButton(engine::Ref*, unsigned int) {
    run(_onGoodbye);
}

// The six members are the block's own: one bound again releases its node and takes the new
// one (the name map keeps the first).
bool PrinceTopMainMenus::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                   engine::Node* node) {
    // The base class sees the node first, so its name map is filled for these members too. For
    // another target its answer is final and no field changes.
    const bool taken = PartsBase::onAssignCCBMemberVariable(target, name, node);
    if (target != this) return taken;
    using layoutmembers::takeField;
    // The chain stops at the first field that takes the node. A name that fits none of them falls
    // through to the base's answer, so a member only the base knows still counts as assigned.
    return takeField(name, kCountLabel, _princeCountLabel, node) ||
           takeField(name, kListButton, _memberListButton, node) ||
           takeField(name, kDeckButton, _memberDeckButton, node) ||
           takeField(name, kTrainingButton, _memberTrainingButton, node) ||
           takeField(name, kGoodbyeButton, _memberGoodbyeButton, node) ||
           takeField(name, kEvolutionButton, _memberEvolutionButton, node) || taken;
}

// The label and the five buttons, of their kinds; no other name is bound.
static const layoutmembers::Contract* membersOfPrinceTopMainMenus() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER(kCountLabel, engine::Label),
        LAYOUT_MEMBER(kListButton, engine::ControlButton),
        LAYOUT_MEMBER(kDeckButton, engine::ControlButton),
        LAYOUT_MEMBER(kTrainingButton, engine::ControlButton),
        LAYOUT_MEMBER(kGoodbyeButton, engine::ControlButton),
        LAYOUT_MEMBER(kEvolutionButton, engine::ControlButton),
    };
    // Static, so the returned address stays valid after the function ends; it is built on the
    // first call.
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/prince/PrinceTopMainMenus",
                                                   kMembers, true);
    return &kContract;
}
// The variable exists only for the call in its initializer, which registers the contract during
// static initialization. Nothing needs to read the value.
[[maybe_unused]] const bool kPrinceTopMainMenusRegistered =
    registerMemberContract<PrinceTopMainMenus>(&membersOfPrinceTopMainMenus);

// Without a bound label the call has no effect and the count is not remembered, so call it after
// the layout has loaded.
void PrinceTopMainMenus::setCardCount(int count, int limit) {
    if (!_princeCountLabel) return;
    _princeCountLabel->setString(PelmoraFormat::format("%d/%d", count, limit));
    // Reaching the limit is enough: 99/100 keeps its colour, while 100/100 and 101/100 get the
    // warning colour.
    if (count >= limit) setLabelTextColor(_princeCountLabel.get(), kLimitReachedColour);
}

engine::Rect PrinceTopMainMenus::getDeckButtonRect() const {
    return worldRect(_memberDeckButton.get());
}

engine::Rect PrinceTopMainMenus::getTrainingButtonRect() const {
    return worldRect(_memberTrainingButton.get());
}

engine::Rect PrinceTopMainMenus::getEvolutionButtonRect() const {
    return worldRect(_memberEvolutionButton.get());
}

engine::Rect PrinceTopMainMenus::getGoodbyeButtonRect() const {
    return worldRect(_memberGoodbyeButton.get());
}

engine::Rect PrinceTopMainMenus::getPrinceListButtonRect() const {
    return worldRect(_memberListButton.get());
}

// Treats the button's position as its centre and moves back by half the size to get the corner. A
// 200 by 80 button centred at world (320, 240) gives a rectangle starting at (220, 200).
engine::Rect PrinceTopMainMenus::worldRect(const engine::Node* button) {
    // The position is relative to the parent, so without one there is nothing to convert and the
    // result is empty.
    if (!button || !button->getParent()) return engine::Rect();
    const engine::Size size = button->getContentSize();
    // Every button, training included, goes through its own parent: a training button placed
    // below a holder node would otherwise get its arrow at a place it is not.
    const engine::Vec2 centre = button->getParent()->convertToWorldSpace(button->getPosition());
    return engine::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
}

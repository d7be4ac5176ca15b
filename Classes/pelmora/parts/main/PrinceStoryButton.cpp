/*
 * Builds a tappable part whose members and touch handler are bound while its layout is read.
 * onNodeLoaded then settles the badge, and a later tap plays a sound and runs the owner's
 * callback, if one is set. The story state is not looked at again after loading, so a story that
 * turns new later leaves the badge as it was.
 */
#include "Classes/pelmora/parts/main/PrinceStoryButton.h"

#include <cstring>

#include "Classes/pelmora/logic/NewStoryLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/base/Selectors.h"

PrinceStoryButton* PrinceStoryButton::create() {
    auto* part = new PrinceStoryButton();
    if (!part->init()) {
        delete part;
        return nullptr;
    }
    part->autorelease();
    return part;
}

engine::SEL_CCControlHandler PrinceStoryButton::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    // Both spellings lead to the same handler, so a layout may name it with or without the colon;
    // other names fall through to the base class.
    static constexpr handlertable::Button<PrinceStoryButton> kButtons[] = {
        {"onClickedPrinceStoryButton", &PrinceStoryButton::onClickedPrinceStoryButton},
        {"onClickedPrinceStoryButton:", &PrinceStoryButton::onClickedPrinceStoryButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

bool PrinceStoryButton::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

void PrinceStoryButton::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    auto* badge = dynamic_cast<LabeledAttensionBadge*>(getObject("node_badge"));
    if (!badge) return;
    // Hidden before the check, so the early return leaves no badge showing from the layout.
    badge->setVisible(false);
    if (!NewStoryLogic::hasNewStory()) return;
    badge->setLabelText("N");
    badge->setVisible(true);
}

void PrinceStoryButton::onClickedPrinceStoryButton(engine::Ref*, unsigned int event) {
    // A finger lifted outside the button neither sounds nor runs the callback.
    if (event != kTouchUpInside) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (onPrinceStory) onPrinceStory();
}

engine::Rect PrinceStoryButton::getPrinceStoryButtonRect() {
    engine::Node* button = getObject("_select_button");
    if (!button) return engine::Rect();
    engine::Vec2 p = button->getPosition();
    // The position is relative to the parent, hence the conversion. A button at world (300, 200)
    // sized 80 by 40 gives a rect with its origin at (220, 160).
    if (engine::Node* parent = button->getParent()) p = parent->convertToWorldSpace(p);
    const engine::Size& size = button->getContentSize();
    return engine::Rect(p.x - size.width, p.y - size.height, size.width, size.height);
}

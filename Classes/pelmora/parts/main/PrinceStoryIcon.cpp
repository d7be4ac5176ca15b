/*
 * Takes hold of the button when the layout assigns "_icon", and the remaining methods forward to
 * it; before that, a callback passed in is dropped and the rect is zero.
 */
#include "Classes/pelmora/parts/main/PrinceStoryIcon.h"

#include <cstring>

#include "Classes/pelmora/parts/main/PrinceStoryButton.h"

PrinceStoryIcon* PrinceStoryIcon::create() {
    auto* part = new PrinceStoryIcon();
    if (!part->init()) {
        delete part;
        return nullptr;
    }
    part->autorelease();
    return part;
}

PrinceStoryIcon::~PrinceStoryIcon() {
    if (icon) icon->release();
}

bool PrinceStoryIcon::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name && std::strcmp(name, "_icon") == 0) {
        auto* button = dynamic_cast<PrinceStoryButton*>(node);
        // Retaining the new button before releasing the old keeps exactly one reference, and
        // assigning the same button again changes nothing. A node of another type casts to null,
        // which clears the member.
        if (button != icon) {
            if (button) button->retain();
            if (icon) icon->release();
            icon = button;
        }
        return true;
    }
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

void PrinceStoryIcon::setClickedPrinceStoryButton(std::function<void()> callback) {
    if (icon) icon->setCallbackPrinceStory(std::move(callback));
}

engine::Rect PrinceStoryIcon::getPrinceStoryButtonRect() const {
    return icon ? icon->getPrinceStoryButtonRect() : engine::Rect();
}

/*
 * Manages the references a popup holds to its labels and handles the press of a close button.
 */
#include "Classes/pelmora/parts/common/CommonPopupBinding.h"

#include "Classes/pelmora/parts/common/CommonPopupSound.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace commonpopup {

void bindLabel(engine::Label*& field, engine::Node* node, const char* file, int line) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (!label) layoutmembers::reportAssertion(file, line);
    // Binding the same label again must not add a second retain, since releaseLabel gives back
    // just one.
    if (label == field) return;
    if (label) label->retain();
    if (field) field->release();
    field = label;
}

void releaseLabel(engine::Label*& field) {
    if (field) field->release();
    // Clearing the field makes a repeated release harmless.
    field = nullptr;
}

bool pressCloseButton(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != 32 && event != 64)) return false;
    // Disabling the button keeps a second tap from being taken as another press. Closing is left
    // to the caller, who learns from the true result that the press counted.
    button->setEnabled(false);
    playCue("11001");
    return true;
}

} // namespace commonpopup

#pragma once
// Binding helpers of the small common popups.
#include "engine/scene/Node.h"

namespace engine {
class Label;
}

namespace commonpopup {
// Keeps a text-label member (retained); anything else logs the assertion line and
// leaves the field null.
void bindLabel(engine::Label*& field, engine::Node* node, const char* file, int line);
void releaseLabel(engine::Label*& field);
// A close button: disables the button, plays "11001" and closes the popup, for the
// touch-up events only.
bool pressCloseButton(engine::Ref* sender, unsigned int event);
} // namespace commonpopup

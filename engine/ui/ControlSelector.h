#pragma once
// The control-event handler type, shared with the layout reader's bindings.
#include "engine/base/Ref.h"

namespace engine {

// sender, control event bits
using SEL_CCControlHandler = void (Ref::*)(Ref*, unsigned int);

}  // namespace engine

#ifndef cccontrol_selector
#define cccontrol_selector(_SELECTOR) static_cast<engine::SEL_CCControlHandler>(&_SELECTOR)
#endif

#pragma once
// A button's press as the layout wires it: the handler the node resolves for the selector the
// layout names, run with the button's event.
#include <gtest/gtest.h>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"

namespace testsupport {

template <class T>
void pressSelector(T* node, const char* selector, unsigned int event = PartsBase::kTouchUpInside) {
    ASSERT_NE(node, nullptr) << selector;
    const engine::SEL_CCControlHandler handler = node->onResolveCCBCCControlSelector(node, selector);
    ASSERT_NE(handler, nullptr) << selector;
    (node->*handler)(nullptr, event);
}

} // namespace testsupport

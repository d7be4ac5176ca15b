/*
 * Builds a pinch scroll view in two steps, freeing it when init fails and autoreleasing it
 * otherwise.
 */
#include "Classes/pelmora/parts/common/PinchScrollView.h"

PinchScrollView* PinchScrollView::create(const engine::Size& viewSize, engine::Node* container) {
    auto* view = new PinchScrollView();
    if (!view->initWithViewSize(viewSize, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

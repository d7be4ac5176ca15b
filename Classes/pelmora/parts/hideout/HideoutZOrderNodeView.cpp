/*
 * Creates the marker node, giving null when the allocation fails, and changes nothing on it when
 * the layout reader reports it loaded.
 */
#include "Classes/pelmora/parts/hideout/HideoutZOrderNodeView.h"

#include <new>

#include "Classes/zelklib/utils/Autoreleased.h"

HideoutZOrderNodeView* HideoutZOrderNodeView::create() {
    auto* view = new (std::nothrow) HideoutZOrderNodeView();
    return view ? autoreleased::ifInitialized(view, view->init()) : nullptr;
}

void HideoutZOrderNodeView::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    (void)node;
    (void)loader;
}

#include "Classes/pelmora/parts/hideout/HideoutZOrderNodeView.h"

HideoutZOrderNodeView* HideoutZOrderNodeView::create() {
    return engine::createAutoreleased<HideoutZOrderNodeView>();
}

void HideoutZOrderNodeView::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    (void)node;
    (void)loader;
}

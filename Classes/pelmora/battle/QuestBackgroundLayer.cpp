/*
 * Creates the background layer autoreleased, or returns null after deleting it when init fails.
 */
#include "Classes/pelmora/battle/QuestBackgroundLayer.h"

QuestBackgroundLayer* QuestBackgroundLayer::create() {
    auto* layer = new QuestBackgroundLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

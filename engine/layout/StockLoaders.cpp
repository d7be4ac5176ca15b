#include "engine/layout/StockLoaders.h"

#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Layer.h"

namespace engine {

LayerLoader* LayerLoader::loader() {
    auto* l = new LayerLoader();
    l->autorelease();
    return l;
}

Node* LayerLoader::createNode(Node*, LayoutReader*) {
    return Layer::create();
}

LayoutPropertyType LayerLoader::propertyTypeOf(const std::string& name) const {
    if (name == "touchEnabled" || name == "keyboardEnabled" || name == "accelerometerEnabled" ||
        name == "mouseEnabled")
        return LayoutPropertyType::Check;
    return NodeLoader::propertyTypeOf(name);
}

void LayerLoader::onHandlePropTypeCheck(Node* node, Node* parent, const char* name, bool value,
                                        LayoutReader* reader) {
    auto* layer = dynamic_cast<Layer*>(node);
    std::string n = name;
    if (layer && n == "touchEnabled") {
        layer->setTouchEnabled(value);
    } else if (layer && n == "keyboardEnabled") {
        layer->setKeyboardEnabled(value);
    } else if (layer && n == "accelerometerEnabled") {
        layer->setAccelerometerEnabled(value);
    } else if (n == "mouseEnabled") {
        // no mouse on the device
    } else {
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
}

LayerColorLoader* LayerColorLoader::loader() {
    auto* l = new LayerColorLoader();
    l->autorelease();
    return l;
}

Node* LayerColorLoader::createNode(Node*, LayoutReader*) {
    return LayerColor::create();
}

LayoutPropertyType LayerColorLoader::propertyTypeOf(const std::string& name) const {
    if (name == "blendFunc") return LayoutPropertyType::BlendFunc;
    return LayerLoader::propertyTypeOf(name);
}

void LayerColorLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const char* name,
                                                 const BlendFunc& blend, LayoutReader* reader) {
    if (auto* layer = dynamic_cast<LayerColor*>(node); layer && std::string(name) == "blendFunc") {
        layer->setBlendFunc(blend);
    } else {
        LayerLoader::onHandlePropTypeBlendFunc(node, parent, name, blend, reader);
    }
}

void registerStockNodeLoaders(NodeLoaderLibrary* library) {
    library->registerNodeLoader("Node", NodeLoader::loader());
    library->registerNodeLoader("Layer", LayerLoader::loader());
    library->registerNodeLoader("LayerColor", LayerColorLoader::loader());
}

} // namespace engine

/*
 * Builds layers, colour layers and clipping nodes from a layout and applies the properties these
 * classes add. For a property name, propertyTypeOf picks the value type and the handler of that
 * type applies the value; names a loader doesn't handle go up to its base class. A clipping node's
 * stencil takes two steps: its name is stored when the property arrives and looked up among the
 * children in onLoaded.
 */
#include "engine/layout/StockLoaders.h"

#include "engine/2d/ClippingNode.h"
#include "engine/base/Log.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Layer.h"

namespace engine {

LayerLoader* LayerLoader::loader() {
    // The new loader is handed to the autorelease pool, so a caller that wants to keep it must
    // retain it, as the library does on registration.
    auto* l = new LayerLoader();
    l->autorelease();
    return l;
}

Node* LayerLoader::createNode(Node*, LayoutReader*) {
    return Layer::create();
}

LayoutPropertyType LayerLoader::propertyTypeOf(const std::string& name) const {
    // This list and the branches of onHandlePropTypeCheck belong together: a name added here alone
    // would end up in the base handler. "mouseEnabled" is listed so that it reaches the branch
    // that drops it.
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
    // Going through LayerLoader rather than NodeLoader keeps the touch and keyboard switches
    // working on colour layers.
    return LayerLoader::propertyTypeOf(name);
}

void LayerColorLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const char* name,
                                                 const BlendFunc& blend, LayoutReader* reader) {
    // Both the class and the name must match; otherwise the property goes on to the base handler.
    if (auto* layer = dynamic_cast<LayerColor*>(node); layer && std::string(name) == "blendFunc") {
        layer->setBlendFunc(blend);
    } else {
        LayerLoader::onHandlePropTypeBlendFunc(node, parent, name, blend, reader);
    }
}

ClippingNodeLoader* ClippingNodeLoader::loader() {
    auto* l = new ClippingNodeLoader();
    l->autorelease();
    return l;
}

Node* ClippingNodeLoader::createNode(Node*, LayoutReader*) {
    return ClippingNode::create();
}

LayoutPropertyType ClippingNodeLoader::propertyTypeOf(const std::string& name) const {
    if (name == "stencil") return LayoutPropertyType::String;
    if (name == "alphaThreshold") return LayoutPropertyType::Float;
    if (name == "inverted") return LayoutPropertyType::Check;
    return NodeLoader::propertyTypeOf(name);
}

void ClippingNodeLoader::onHandlePropTypeString(Node* node, Node* parent, const char* name,
                                                const std::string& value, LayoutReader* reader) {
    if (std::string(name) == "stencil") {
        // One loader serves many nodes, so the name is kept per node and not in a single field. If
        // the property comes twice, the later name wins.
        _stencilNames[node] = value;
    } else {
        NodeLoader::onHandlePropTypeString(node, parent, name, value, reader);
    }
}

void ClippingNodeLoader::onHandlePropTypeFloat(Node* node, Node* parent, const char* name, float value,
                                               LayoutReader* reader) {
    if (auto* clip = dynamic_cast<ClippingNode*>(node); clip && std::string(name) == "alphaThreshold") {
        clip->setAlphaThreshold(value);
    } else {
        NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
    }
}

void ClippingNodeLoader::onHandlePropTypeCheck(Node* node, Node* parent, const char* name, bool value,
                                               LayoutReader* reader) {
    if (auto* clip = dynamic_cast<ClippingNode*>(node); clip && std::string(name) == "inverted") {
        clip->setInverted(value);
    } else {
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
}

void ClippingNodeLoader::onLoaded(Node* node, LayoutReader* reader) {
    NodeLoader::onLoaded(node, reader);
    auto it = _stencilNames.find(node);
    // No entry means the file gave this node no stencil, which is not an error.
    if (it == _stencilNames.end()) return;
    // A copy is needed because the erase below destroys the string in the map. Erasing before the
    // lookup also clears the entry when no child is found, so a later node at the same address
    // can't pick up an old name.
    const std::string stencilName = it->second;
    _stencilNames.erase(it);
    auto* clip = dynamic_cast<ClippingNode*>(node);
    Node* stencil = clip ? clip->getChildByName(stencilName) : nullptr;
    if (!stencil) {
        log(LogLevel::Error, "layout: ClippingNode \"%s\": no child \"%s\" to clip with; it clips nothing",
            node->getName().c_str(), stencilName.c_str());
        return;
    }
    // This reference keeps the stencil alive between leaving its parent and being set on the
    // clipping node; without it, removeChild could free it.
    stencil->retain();
    clip->removeChild(stencil, false);
    clip->setStencil(stencil);
    stencil->release();
}

void registerStockNodeLoaders(NodeLoaderLibrary* library) {
    // These names are the class names a layout file uses. The return values are ignored because a
    // name that is already taken keeps its loader.
    library->registerNodeLoader("Node", NodeLoader::loader());
    library->registerNodeLoader("Layer", LayerLoader::loader());
    library->registerNodeLoader("LayerColor", LayerColorLoader::loader());
    library->registerNodeLoader("ClippingNode", ClippingNodeLoader::loader());
}

} // namespace engine

#pragma once
// Loaders of the engine's own node classes.
#include "engine/layout/NodeLoader.h"

namespace engine {

class NodeLoaderLibrary;

class LayerLoader : public NodeLoader {
public:
    static LayerLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    LayoutPropertyType propertyTypeOf(const std::string& name) const override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const char* name, bool value,
                               LayoutReader* reader) override;
};

class LayerColorLoader : public LayerLoader {
public:
    static LayerColorLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    LayoutPropertyType propertyTypeOf(const std::string& name) const override;
    void onHandlePropTypeBlendFunc(Node* node, Node* parent, const char* name, const BlendFunc& blend,
                                   LayoutReader* reader) override;
};

// "Node", "Layer", "LayerColor".
void registerStockNodeLoaders(NodeLoaderLibrary* library);

} // namespace engine

#pragma once
// Loaders of the engine's own node classes.
#include <map>
#include <string>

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

// A clipping node whose stencil is one of its children in the file, named by "stencil": the
// child leaves the children and clips them.
class ClippingNodeLoader : public NodeLoader {
public:
    static ClippingNodeLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    LayoutPropertyType propertyTypeOf(const std::string& name) const override;
    void onHandlePropTypeString(Node* node, Node* parent, const char* name, const std::string& value,
                                LayoutReader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const char* name, float value,
                               LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const char* name, bool value,
                               LayoutReader* reader) override;
    void onLoaded(Node* node, LayoutReader* reader) override;

private:
    // The stencil's name per node, from its property until its children are read.
    std::map<Node*, std::string> _stencilNames;
};

// "Node", "Layer", "LayerColor", "ClippingNode".
void registerStockNodeLoaders(NodeLoaderLibrary* library);

} // namespace engine

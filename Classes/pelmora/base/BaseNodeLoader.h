#pragma once
// Loaders of the game's own layout classes. Every one creates a fresh node of its
// class and leaves all property handling to the stock loader it builds on, which
// decides which standard properties of a layout file reach the node.
#include <concepts>

#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

namespace layout_loader_detail {

// A class with a static create() of its own (not one inherited from a base, which
// would make an object of the base) is created through it.
template <class T>
concept HasOwnCreate = requires {
    { T::create() } -> std::same_as<T*>;
};

} // namespace layout_loader_detail

// Value-initialises a T, runs its init and hands it to the autorelease pool; null
// (and the object destroyed) when init reports failure.
template <class T> engine::Node* createLayoutNode() {
    if constexpr (layout_loader_detail::HasOwnCreate<T>) {
        return T::create();
    } else {
        T* node = new T();
        if (!node->init()) {
            delete node;
            return nullptr;
        }
        node->autorelease();
        return node;
    }
}

// The creation step shared by every own loader; Stock is the layout reader's loader
// whose property handling the node gets.
template <class T, class Stock = engine::NodeLoader> class ClassNodeLoader : public Stock {
public:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override {
        (void)parent;
        (void)reader;
        return createLayoutNode<T>();
    }
};

// The generic loader: node properties only, whatever engine class T derives from.
template <class T> class BaseNodeLoader : public ClassNodeLoader<T> {
public:
    // Autoreleased: it lives past this frame only if something (the loader library,
    // the class table) takes a reference first.
    static BaseNodeLoader* loader() {
        auto* l = new BaseNodeLoader();
        l->autorelease();
        return l;
    }
};

// A named loader class: LoaderName creates NodeClass with the property handling of
// StockLoader, e.g.
//   PELMORA_NAMED_NODE_LOADER(HideoutLayerLoader, HideoutLayer, engine::LayerLoader);
//   PELMORA_NAMED_NODE_LOADER(PartialColorChangeLabelLoader, PartialColorChangeLabel,
//   engine::LabelTTFLoader);
// (a class with its own create(), like the label, is made through it).
#define PELMORA_NAMED_NODE_LOADER(LoaderName, NodeClass, StockLoader)                                        \
    class LoaderName : public ClassNodeLoader<NodeClass, StockLoader> {                                      \
    public:                                                                                                  \
        static LoaderName* loader() {                                                                        \
            auto* l = new LoaderName();                                                                      \
            l->autorelease();                                                                                \
            return l;                                                                                        \
        }                                                                                                    \
    }

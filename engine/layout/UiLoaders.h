#pragma once
// Loaders of the engine's touch widgets: control buttons, scroll views, text fields and menus.
#include "engine/layout/StockLoaders.h"

namespace engine {

// Per-state properties carry the state's bit after a bar: "title|1" (normal),
// "|2" (highlighted), "|4" (disabled), "|8" (selected).
class ControlButtonLoader : public NodeLoader {
public:
    static ControlButtonLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    LayoutPropertyType propertyTypeOf(const std::string& name) const override;
    void onHandlePropTypeString(Node* node, Node* parent, const char* name, const std::string& value,
                                LayoutReader* reader) override;
    void onHandlePropTypeFontTTF(Node* node, Node* parent, const char* name, const std::string& font,
                                 LayoutReader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const char* name, float value,
                               LayoutReader* reader) override;
    void onHandlePropTypeColor3(Node* node, Node* parent, const char* name, const Color3B& color,
                                LayoutReader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* name, SpriteFrame* frame,
                                     LayoutReader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const char* name, const Size& size,
                              LayoutReader* reader) override;
    void onHandlePropTypePoint(Node* node, Node* parent, const char* name, const Vec2& point,
                               LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const char* name, bool value,
                               LayoutReader* reader) override;
    void onHandlePropTypeBlockControl(Node* node, Node* parent, const char* name,
                                      const LayoutBlockControlData& block, LayoutReader* reader) override;
};

// The node's size in the file is the view size; its children go into the container.
class ScrollViewLoader : public NodeLoader {
public:
    static ScrollViewLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    LayoutPropertyType propertyTypeOf(const std::string& name) const override;
    void onHandlePropTypeSize(Node* node, Node* parent, const char* name, const Size& size,
                              LayoutReader* reader) override;
    void onHandlePropTypeInteger(Node* node, Node* parent, const char* name, int value,
                                 LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const char* name, bool value,
                               LayoutReader* reader) override;
};

// A text field; the node's size in the file is the field's size.
class EditBoxLoader : public NodeLoader {
public:
    static EditBoxLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    LayoutPropertyType propertyTypeOf(const std::string& name) const override;
    void onHandlePropTypeString(Node* node, Node* parent, const char* name, const std::string& value,
                                LayoutReader* reader) override;
    void onHandlePropTypeInteger(Node* node, Node* parent, const char* name, int value,
                                 LayoutReader* reader) override;
};

// A slider as a layout places it: no track, progress or thumb of its own (the screen that
// uses it gives it its pictures, or puts a slider of its own in its place).
class ControlSliderLoader : public NodeLoader {
public:
    static ControlSliderLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

class MenuLoader : public LayerLoader {
public:
    static MenuLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

class MenuItemImageLoader : public NodeLoader {
public:
    static MenuItemImageLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    LayoutPropertyType propertyTypeOf(const std::string& name) const override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* name, SpriteFrame* frame,
                                     LayoutReader* reader) override;
    void onHandlePropTypeBlock(Node* node, Node* parent, const char* name, const LayoutBlockData& block,
                               LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const char* name, bool value,
                               LayoutReader* reader) override;
};

void registerUiNodeLoaders(NodeLoaderLibrary* library);

} // namespace engine

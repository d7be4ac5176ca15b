/*
 * Builds the engine's drawing nodes from layout data. In each class createNode makes the node,
 * propertyTypeOf turns a property name into a value type, and the onHandlePropType overrides
 * receive the decoded value together with the node to set it on. A value type without an override
 * here runs the handler of the base class. The classes add no fields of their own, except the
 * particle loader, which keeps a rectangle between parsing a texture and handling it.
 * registerWidgetNodeLoaders takes the library that is to know these loaders.
 */
#pragma once
// Loaders of the engine's drawing widgets: sprites, nine-slice sprites, labels,
// gradient layers and particle systems.
#include "engine/layout/StockLoaders.h"

namespace engine {

class SpriteLoader : public NodeLoader {
public:
    static SpriteLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    // Works from the name alone and is const, so the answer cannot depend on a node. A property
    // added here also needs a branch in the handler for the type it returns.
    LayoutPropertyType propertyTypeOf(const std::string& name) const override;
    // The name arrives as a C string in the handlers but as a std::string in propertyTypeOf.
    // Comparing it with a literal by == would compare pointers, so a handler has to compare the
    // characters.
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* name, SpriteFrame* frame,
                                     LayoutReader* reader) override;
    // One property carries both axes, so a single call decides flipX and flipY together.
    void onHandlePropTypeFlip(Node* node, Node* parent, const char* name, bool flipX, bool flipY,
                              LayoutReader* reader) override;
    void onHandlePropTypeBlendFunc(Node* node, Node* parent, const char* name, const BlendFunc& blend,
                                   LayoutReader* reader) override;
};

// Shares no code with SpriteLoader: both derive straight from NodeLoader, so a change to the frame
// or blend handling of one does not reach the other.
class Scale9SpriteLoader : public NodeLoader {
public:
    static Scale9SpriteLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    LayoutPropertyType propertyTypeOf(const std::string& name) const override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* name, SpriteFrame* frame,
                                     LayoutReader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const char* name, const Size& size,
                              LayoutReader* reader) override;
    // Takes single numbers, one call for each property; the name is what tells them apart.
    void onHandlePropTypeFloat(Node* node, Node* parent, const char* name, float value,
                               LayoutReader* reader) override;
    void onHandlePropTypeBlendFunc(Node* node, Node* parent, const char* name, const BlendFunc& blend,
                                   LayoutReader* reader) override;
};

// TrueType or system-font text ("fontName" ending in ".ttf" names a font file).
class LabelTTFLoader : public NodeLoader {
public:
    static LabelTTFLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    LayoutPropertyType propertyTypeOf(const std::string& name) const override;
    void onHandlePropTypeFontTTF(Node* node, Node* parent, const char* name, const std::string& font,
                                 LayoutReader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const char* name, float value,
                               LayoutReader* reader) override;
    void onHandlePropTypeText(Node* node, Node* parent, const char* name, const std::string& text,
                              LayoutReader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const char* name, const Size& size,
                              LayoutReader* reader) override;
    void onHandlePropTypeInteger(Node* node, Node* parent, const char* name, int value,
                                 LayoutReader* reader) override;
    void onHandlePropTypeBlendFunc(Node* node, Node* parent, const char* name, const BlendFunc& blend,
                                   LayoutReader* reader) override;
};

// Overrides handlers for the font file and the text alone. Unlike LabelTTFLoader it has none for
// sizes, floats, integers or blending, so such values take NodeLoader's path.
class LabelBMFontLoader : public NodeLoader {
public:
    static LabelBMFontLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    LayoutPropertyType propertyTypeOf(const std::string& name) const override;
    void onHandlePropTypeFntFile(Node* node, Node* parent, const char* name, const std::string& file,
                                 LayoutReader* reader) override;
    void onHandlePropTypeText(Node* node, Node* parent, const char* name, const std::string& text,
                              LayoutReader* reader) override;
};

// Derives from LayerColorLoader rather than NodeLoader, so a property type not overridden here,
// blending for instance, gets the colour layer's treatment.
class LayerGradientLoader : public LayerColorLoader {
public:
    static LayerGradientLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    LayoutPropertyType propertyTypeOf(const std::string& name) const override;
    // Color3B has no alpha, so opacity cannot travel with the colour and needs a property of its
    // own, such as a byte from 0 to 255.
    void onHandlePropTypeColor3(Node* node, Node* parent, const char* name, const Color3B& color,
                                LayoutReader* reader) override;
    void onHandlePropTypeByte(Node* node, Node* parent, const char* name, unsigned char value,
                              LayoutReader* reader) override;
    void onHandlePropTypePoint(Node* node, Node* parent, const char* name, const Vec2& point,
                               LayoutReader* reader) override;
};

// "texture" names an image file or, when no such file exists, a frame of a loaded
// sprite sheet; then the frame's rectangle is recorded for the handler. The stock
// handler sets the texture and switches to additive blending.
class ParticleSystemQuadLoader : public NodeLoader {
public:
    static ParticleSystemQuadLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    LayoutPropertyType propertyTypeOf(const std::string& name) const override;
    // Sees the raw Value before it is decoded, which the typed handlers do not. This is the place
    // where the frame's rectangle can be noted, as the texture handler has no parameter for it.
    void parseProperty(Node* node, Node* parent, const std::string& name, const Value& value,
                       LayoutReader* reader) override;
    void onHandlePropTypeString(Node* node, Node* parent, const char* name, const std::string& value,
                                LayoutReader* reader) override;
    // A subclass that needs the part of the sheet to draw reads _textureRect during this call. The
    // rectangle belongs to the loader, not to the node, so the next "texture" replaces it.
    void onHandlePropTypeTexture(Node* node, Node* parent, const char* name, Texture2D* texture,
                                 LayoutReader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const char* name, float value,
                               LayoutReader* reader) override;
    void onHandlePropTypeInteger(Node* node, Node* parent, const char* name, int value,
                                 LayoutReader* reader) override;
    void onHandlePropTypeBlendFunc(Node* node, Node* parent, const char* name, const BlendFunc& blend,
                                   LayoutReader* reader) override;

protected:
    // The rectangle (pixels) of the sheet frame the last "texture" named; empty for a file.
    Rect _textureRect;
};

// The caller chooses the library, so separate libraries can be given these loaders independently.
void registerWidgetNodeLoaders(NodeLoaderLibrary* library);

} // namespace engine

#pragma once
// Creates the node of one layout class and applies the properties a layout file
// gives it. Subclasses override createNode, the property table and the handlers of
// the property types they treat differently.
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/math/Geometry.h"

namespace engine {

class LayoutReader;
class Node;
class SpriteFrame;
class Texture2D;

enum class LayoutPropertyType {
    Unknown,
    Position,  // [x, y] or {"x", "y", "type"}: placed within the parent's size
    Size,      // [w, h] or {"w", "h", "type"}
    Point,     // [x, y]
    ScaleLock, // number or [sx, sy]
    Float,
    Degrees,
    FloatXY, // [x, y]
    Integer,
    Check,     // bool
    Byte,      // 0..255
    Color3,    // [r, g, b]
    Color4,    // [r, g, b, a]
    Flip,      // [x, y] bools
    BlendFunc, // [src, dst] GL factors
    String,
    Text,
    FontTTF,
    FntFile,
    SpriteFrame,  // "frame name" or {"sheet": plist, "frame": name} or {"file": image}
    Texture,      // image file
    Block,        // {"selector", "target"}
    BlockControl, // {"selector", "target", "events"}
    Value,        // anything: handed on as a variant
};

class NodeLoader : public Ref {
public:
    NodeLoader() = default;
    // The stock node loader, autoreleased.
    static NodeLoader* loader();

    // Creates the node (no property applied yet); the reader adds it to its parent.
    virtual Node* createNode(Node* parent, LayoutReader* reader);
    // Which kind of value a property name carries for this loader's class.
    virtual LayoutPropertyType propertyTypeOf(const std::string& name) const;
    // Applies one property from the file, converting the value to its type first.
    virtual void parseProperty(Node* node, Node* parent, const std::string& name, const Value& value,
                               LayoutReader* reader);
    // After the node's properties and children were applied.
    virtual void onLoaded(Node* node, LayoutReader* reader);

    // --- handlers by property type (override to treat a property differently) ---
    virtual void onHandlePropTypePosition(Node* node, Node* parent, const char* name, const Vec2& position,
                                          LayoutReader* reader);
    virtual void onHandlePropTypeSize(Node* node, Node* parent, const char* name, const Size& size,
                                      LayoutReader* reader);
    virtual void onHandlePropTypePoint(Node* node, Node* parent, const char* name, const Vec2& point,
                                       LayoutReader* reader);
    virtual void onHandlePropTypeScaleLock(Node* node, Node* parent, const char* name, const Vec2& scale,
                                           LayoutReader* reader);
    virtual void onHandlePropTypeFloat(Node* node, Node* parent, const char* name, float value,
                                       LayoutReader* reader);
    virtual void onHandlePropTypeDegrees(Node* node, Node* parent, const char* name, float degrees,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeFloatXY(Node* node, Node* parent, const char* name, const Vec2& value,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeInteger(Node* node, Node* parent, const char* name, int value,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeCheck(Node* node, Node* parent, const char* name, bool value,
                                       LayoutReader* reader);
    virtual void onHandlePropTypeByte(Node* node, Node* parent, const char* name, unsigned char value,
                                      LayoutReader* reader);
    virtual void onHandlePropTypeColor3(Node* node, Node* parent, const char* name, const Color3B& color,
                                        LayoutReader* reader);
    virtual void onHandlePropTypeColor4(Node* node, Node* parent, const char* name, const Color4B& color,
                                        LayoutReader* reader);
    virtual void onHandlePropTypeFlip(Node* node, Node* parent, const char* name, bool flipX, bool flipY,
                                      LayoutReader* reader);
    virtual void onHandlePropTypeBlendFunc(Node* node, Node* parent, const char* name, const BlendFunc& blend,
                                           LayoutReader* reader);
    virtual void onHandlePropTypeString(Node* node, Node* parent, const char* name, const std::string& value,
                                        LayoutReader* reader);
    virtual void onHandlePropTypeText(Node* node, Node* parent, const char* name, const std::string& value,
                                      LayoutReader* reader);
    virtual void onHandlePropTypeFontTTF(Node* node, Node* parent, const char* name, const std::string& font,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeFntFile(Node* node, Node* parent, const char* name, const std::string& file,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* name, SpriteFrame* frame,
                                             LayoutReader* reader);
    virtual void onHandlePropTypeTexture(Node* node, Node* parent, const char* name, Texture2D* texture,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeBlock(Node* node, Node* parent, const char* name,
                                       const LayoutBlockData& block, LayoutReader* reader);
    virtual void onHandlePropTypeBlockControl(Node* node, Node* parent, const char* name,
                                              const LayoutBlockControlData& block, LayoutReader* reader);
    virtual void onHandlePropTypeValue(Node* node, Node* parent, const char* name, const Value& value,
                                       LayoutReader* reader);
    // A property this loader does not know: logged and skipped.
    virtual void onHandlePropTypeUnknown(Node* node, Node* parent, const char* name, const Value& value,
                                         LayoutReader* reader);

protected:
    void logBadValue(const char* name, const char* expected) const;
};

} // namespace engine

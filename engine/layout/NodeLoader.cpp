/*
 * Turns a named layout property and its loosely typed value into a setter call on a node.
 * parseProperty asks propertyTypeOf for the kind of value the name implies, checks and converts
 * the value accordingly, using the reader where units, art or blocks must be resolved, and hands
 * the result to the handler for that kind. The handler compares the name again and either calls
 * the node's setter or passes the property to the unknown handler, which logs a warning. A
 * rejected or unknown property is logged and skipped rather than raised as an error to the caller.
 * The loader code here keeps no state per node; its one static is a constant name table.
 */
#include "engine/layout/NodeLoader.h"

#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
// Art a layout names but that cannot be found draws as a placeholder with its name;
// the first missing picture of a node names it.
void noteMissingArt(Node* node, const Value& spec) {
    // A name already recorded wins, so when a node has two pictures that cannot be found, the
    // second leaves the mark alone.
    if (!node || !node->getMissingArt().empty()) return;
    std::string name;
    if (spec.getType() == Value::Type::MAP) {
        const ValueMap& m = spec.asValueMap();
        // Keys are tried in order of preference and an empty string counts as absent: {"frame":
        // "", "file": "a.png"} records "a.png", while a non-empty "frame" hides both other keys.
        for (const char* key : {"frame", "file", "sheet"}) {
            auto it = m.find(key);
            if (it != m.end() && !it->second.asString().empty()) {
                name = it->second.asString();
                break;
            }
        }
    } else {
        name = spec.asString();
    }
    // An empty name leaves the node unmarked, so a later missing picture can still name it.
    if (!name.empty()) node->setMissingArt(name);
}
} // namespace

namespace {

// Reads a pair from a list or a map. List elements past the second are ignored. On false, x and y
// keep what the caller put there, so callers must test the result before using them.
bool readXY(const Value& v, float& x, float& y) {
    if (v.getType() == Value::Type::VECTOR && v.asValueVector().size() >= 2) {
        x = v.asValueVector()[0].asFloat();
        y = v.asValueVector()[1].asFloat();
        return true;
    }
    if (v.getType() == Value::Type::MAP) {
        const ValueMap& m = v.asValueMap();
        auto gx = m.find("x"), gy = m.find("y");
        // The fallback works per axis, and "x" or "y" beats "w" or "h" when both are present.
        // {"w": 40, "h": 30} gives 40 and 30; {"x": 40} alone fails because no second axis is
        // found.
        if (gx == m.end()) gx = m.find("w");
        if (gy == m.end()) gy = m.find("h");
        if (gx != m.end() && gy != m.end()) {
            x = gx->second.asFloat();
            y = gy->second.asFloat();
            return true;
        }
    }
    return false;
}

// Only the map form can carry a unit; a list such as [10, 20] is always in "points". The text is
// not checked here but goes as it stands to the reader's placePosition or placeSize.
std::string unitOf(const Value& v) {
    if (v.getType() != Value::Type::MAP) return "points";
    auto it = v.asValueMap().find("type");
    return it == v.asValueMap().end() ? "points" : it->second.asString();
}

// Clamps before narrowing: 300 becomes 255 and -5 becomes 0. A bare cast would wrap 300 round to
// 44.
unsigned char toByte(const Value& v) {
    int i = v.asInt();
    return static_cast<unsigned char>(i < 0 ? 0 : (i > 255 ? 255 : i));
}

} // namespace

// The new loader is handed to the autorelease pool, so a caller that wants to keep it must retain
// it.
NodeLoader* NodeLoader::loader() {
    auto* l = new NodeLoader();
    l->autorelease();
    return l;
}

// Both arguments are ignored: the node is created without being added to the parent here.
Node* NodeLoader::createNode(Node*, LayoutReader*) {
    return Node::create();
}

// The table is built on the first call and shared by all loaders. The type found here selects the
// conversion in parseProperty, but the handler matches the name once more. A new property
// therefore needs both an entry here and a branch in the handler of that type; with the entry
// alone it is converted and then reported as unknown.
LayoutPropertyType NodeLoader::propertyTypeOf(const std::string& name) const {
    static const std::unordered_map<std::string, LayoutPropertyType> kNode = {
        {"position", LayoutPropertyType::Position},
        {"contentSize", LayoutPropertyType::Size},
        {"anchorPoint", LayoutPropertyType::Point},
        {"scale", LayoutPropertyType::ScaleLock},
        {"rotation", LayoutPropertyType::Degrees},
        {"rotationX", LayoutPropertyType::Degrees},
        {"rotationY", LayoutPropertyType::Degrees},
        {"skew", LayoutPropertyType::FloatXY},
        {"visible", LayoutPropertyType::Check},
        {"tag", LayoutPropertyType::Integer},
        {"ignoreAnchorPointForPosition", LayoutPropertyType::Check},
        {"opacity", LayoutPropertyType::Byte},
        {"color", LayoutPropertyType::Color3},
        {"cascadeOpacityEnabled", LayoutPropertyType::Check},
        {"cascadeColorEnabled", LayoutPropertyType::Check},
        {"name", LayoutPropertyType::String},
    };
    auto it = kNode.find(name);
    return it == kNode.end() ? LayoutPropertyType::Unknown : it->second;
}

// Returns void so that parseProperty can log and leave in one return statement. Callers use it
// before any handler runs, so the node keeps its earlier value for that property.
void NodeLoader::logBadValue(const char* name, const char* expected) const {
    log(LogLevel::Error, "layout: property \"%s\" needs %s; skipped", name, expected);
}

// The reader must not be null for positions, sizes, art and blocks, since those cases call it
// directly. The shape of a value is checked before its handler is called, so handlers for pairs
// and colours can rely on complete data.
void NodeLoader::parseProperty(Node* node, Node* parent, const std::string& name, const Value& value,
                               LayoutReader* reader) {
    // n points into name and is valid only while name lives; a handler that needs the text after
    // the call must copy it.
    const char* n = name.c_str();
    float x = 0, y = 0;
    switch (propertyTypeOf(name)) {
    case LayoutPropertyType::Position:
        if (!readXY(value, x, y)) return logBadValue(n, "[x, y]");
        // The unit is resolved against the parent here, so the handler receives a finished
        // position and need not know about units.
        onHandlePropTypePosition(node, parent, n, reader->placePosition(Vec2(x, y), unitOf(value), parent),
                                 reader);
        return;
    case LayoutPropertyType::Size:
        if (!readXY(value, x, y)) return logBadValue(n, "[w, h]");
        onHandlePropTypeSize(node, parent, n, reader->placeSize(Size(x, y), unitOf(value), parent), reader);
        return;
    case LayoutPropertyType::Point:
        if (!readXY(value, x, y)) return logBadValue(n, "[x, y]");
        onHandlePropTypePoint(node, parent, n, Vec2(x, y), reader);
        return;
    case LayoutPropertyType::ScaleLock:
        // A single number scales both axes: 2 gives (2, 2), while [1, 0.5] gives (1, 0.5). Testing
        // the type first makes a list that is too short an error instead of letting it be read as
        // one number.
        if (value.getType() == Value::Type::VECTOR || value.getType() == Value::Type::MAP) {
            if (!readXY(value, x, y)) return logBadValue(n, "[sx, sy]");
        } else {
            x = y = value.asFloat();
        }
        onHandlePropTypeScaleLock(node, parent, n, Vec2(x, y), reader);
        return;
    case LayoutPropertyType::Float:
        onHandlePropTypeFloat(node, parent, n, value.asFloat(), reader);
        return;
    case LayoutPropertyType::Degrees:
        onHandlePropTypeDegrees(node, parent, n, value.asFloat(), reader);
        return;
    case LayoutPropertyType::FloatXY:
        if (!readXY(value, x, y)) return logBadValue(n, "[x, y]");
        onHandlePropTypeFloatXY(node, parent, n, Vec2(x, y), reader);
        return;
    case LayoutPropertyType::Integer:
        onHandlePropTypeInteger(node, parent, n, value.asInt(), reader);
        return;
    case LayoutPropertyType::Check:
        onHandlePropTypeCheck(node, parent, n, value.asBool(), reader);
        return;
    case LayoutPropertyType::Byte:
        onHandlePropTypeByte(node, parent, n, toByte(value), reader);
        return;
    case LayoutPropertyType::Color3: {
        const ValueVector& c = value.asValueVector();
        // Further elements are ignored, so [300, -1, 128, 50] gives the colour (255, 0, 128) and
        // the fourth number is dropped.
        if (c.size() < 3) return logBadValue(n, "[r, g, b]");
        onHandlePropTypeColor3(node, parent, n, Color3B(toByte(c[0]), toByte(c[1]), toByte(c[2])), reader);
        return;
    }
    case LayoutPropertyType::Color4: {
        const ValueVector& c = value.asValueVector();
        // All four components are required; a list of three is refused rather than given a default
        // alpha.
        if (c.size() < 4) return logBadValue(n, "[r, g, b, a]");
        onHandlePropTypeColor4(node, parent, n,
                               Color4B(toByte(c[0]), toByte(c[1]), toByte(c[2]), toByte(c[3])), reader);
        return;
    }
    case LayoutPropertyType::Flip: {
        const ValueVector& f = value.asValueVector();
        if (f.size() < 2) return logBadValue(n, "[flipX, flipY]");
        onHandlePropTypeFlip(node, parent, n, f[0].asBool(), f[1].asBool(), reader);
        return;
    }
    case LayoutPropertyType::BlendFunc: {
        const ValueVector& b = value.asValueVector();
        if (b.size() < 2) return logBadValue(n, "[src, dst]");
        // The two numbers are passed on as blend factors without a check of their range or
        // meaning.
        onHandlePropTypeBlendFunc(node, parent, n, BlendFunc{b[0].asUnsignedInt(), b[1].asUnsignedInt()},
                                  reader);
        return;
    }
    case LayoutPropertyType::String:
        onHandlePropTypeString(node, parent, n, value.asString(), reader);
        return;
    case LayoutPropertyType::Text:
        onHandlePropTypeText(node, parent, n, value.asString(), reader);
        return;
    case LayoutPropertyType::FontTTF:
        onHandlePropTypeFontTTF(node, parent, n, value.asString(), reader);
        return;
    case LayoutPropertyType::FntFile:
        onHandlePropTypeFntFile(node, parent, n, value.asString(), reader);
        return;
    case LayoutPropertyType::SpriteFrame: {
        SpriteFrame* frame = reader->resolveSpriteFrame(value);
        // The mark is set before the handler runs, and the handler is still called with a null
        // frame, so any handler for this type must accept null. Textures follow the same rule.
        if (!frame) noteMissingArt(node, value);
        onHandlePropTypeSpriteFrame(node, parent, n, frame, reader);
        return;
    }
    case LayoutPropertyType::Texture: {
        Texture2D* texture = reader->resolveTexture(value.asString());
        if (!texture) noteMissingArt(node, value);
        onHandlePropTypeTexture(node, parent, n, texture, reader);
        return;
    }
    case LayoutPropertyType::Block:
        onHandlePropTypeBlock(node, parent, n, reader->resolveBlock(value), reader);
        return;
    case LayoutPropertyType::BlockControl:
        onHandlePropTypeBlockControl(node, parent, n, reader->resolveBlockControl(value), reader);
        return;
    case LayoutPropertyType::Value:
        // The value goes through unconverted, leaving its interpretation to the handler.
        onHandlePropTypeValue(node, parent, n, value, reader);
        return;
    // The switch has no default label, so a compiler that checks enum switches can point out a new
    // property type without a case.
    case LayoutPropertyType::Unknown:
        onHandlePropTypeUnknown(node, parent, n, value, reader);
        return;
    }
}

// Does nothing for a plain node.
void NodeLoader::onLoaded(Node*, LayoutReader*) {}

void NodeLoader::onHandlePropTypePosition(Node* node, Node*, const char* name, const Vec2& position,
                                          LayoutReader* r) {
    // The std::string makes this a comparison of text; == on two char pointers would compare
    // addresses.
    if (std::string(name) == "position") {
        node->setPosition(position);
    } else {
        // The raw value is no longer at hand after conversion, so the unknown handler gets an
        // empty Value and a null parent and can rely only on the node, name and reader. The other
        // typed handlers do the same.
        onHandlePropTypeUnknown(node, nullptr, name, Value(), r);
    }
}

// The size has already been through the reader's placeSize, so it is applied as it is.
void NodeLoader::onHandlePropTypeSize(Node* node, Node*, const char* name, const Size& size,
                                      LayoutReader* r) {
    if (std::string(name) == "contentSize") {
        node->setContentSize(size);
    } else {
        onHandlePropTypeUnknown(node, nullptr, name, Value(), r);
    }
}

void NodeLoader::onHandlePropTypePoint(Node* node, Node*, const char* name, const Vec2& point,
                                       LayoutReader* r) {
    if (std::string(name) == "anchorPoint") {
        node->setAnchorPoint(point);
    } else {
        onHandlePropTypeUnknown(node, nullptr, name, Value(), r);
    }
}

void NodeLoader::onHandlePropTypeScaleLock(Node* node, Node*, const char* name, const Vec2& scale,
                                           LayoutReader* r) {
    if (std::string(name) == "scale") {
        node->setScale(scale.x, scale.y);
    } else {
        onHandlePropTypeUnknown(node, nullptr, name, Value(), r);
    }
}

// A plain node has no property of this type, and propertyTypeOf above yields none, so the number
// is dropped and the name reported. The other handlers that only forward work the same way.
void NodeLoader::onHandlePropTypeFloat(Node* node, Node*, const char* name, float, LayoutReader* r) {
    onHandlePropTypeUnknown(node, nullptr, name, Value(), r);
}

// The X and Y rotations go to setters of their own, apart from the one for the whole rotation,
// though all three arrive as the same type.
void NodeLoader::onHandlePropTypeDegrees(Node* node, Node*, const char* name, float degrees,
                                         LayoutReader* r) {
    std::string n = name;
    if (n == "rotation") {
        node->setRotation(degrees);
    } else if (n == "rotationX") {
        node->setRotationSkewX(degrees);
    } else if (n == "rotationY") {
        node->setRotationSkewY(degrees);
    } else {
        onHandlePropTypeUnknown(node, nullptr, name, Value(), r);
    }
}

void NodeLoader::onHandlePropTypeFloatXY(Node* node, Node*, const char* name, const Vec2& value,
                                         LayoutReader* r) {
    if (std::string(name) == "skew") {
        // One pair drives two setters: [10, 0] skews X by 10 and also sets Y back to 0.
        node->setSkewX(value.x);
        node->setSkewY(value.y);
    } else {
        onHandlePropTypeUnknown(node, nullptr, name, Value(), r);
    }
}

void NodeLoader::onHandlePropTypeInteger(Node* node, Node*, const char* name, int value, LayoutReader* r) {
    if (std::string(name) == "tag") {
        node->setTag(value);
    } else {
        onHandlePropTypeUnknown(node, nullptr, name, Value(), r);
    }
}

void NodeLoader::onHandlePropTypeCheck(Node* node, Node*, const char* name, bool value, LayoutReader* r) {
    std::string n = name;
    if (n == "visible") {
        node->setVisible(value);
    } else if (n == "ignoreAnchorPointForPosition") {
        node->setIgnoreAnchorPointForPosition(value);
    } else if (n == "cascadeOpacityEnabled") {
        node->setCascadeOpacityEnabled(value);
    } else if (n == "cascadeColorEnabled") {
        node->setCascadeColorEnabled(value);
    } else {
        onHandlePropTypeUnknown(node, nullptr, name, Value(), r);
    }
}

// The value was clamped to 0..255 by toByte before it got here.
void NodeLoader::onHandlePropTypeByte(Node* node, Node*, const char* name, unsigned char value,
                                      LayoutReader* r) {
    if (std::string(name) == "opacity") {
        node->setOpacity(value);
    } else {
        onHandlePropTypeUnknown(node, nullptr, name, Value(), r);
    }
}

// The colour has no alpha; a node's opacity comes in through its own property as a byte.
void NodeLoader::onHandlePropTypeColor3(Node* node, Node*, const char* name, const Color3B& color,
                                        LayoutReader* r) {
    if (std::string(name) == "color") {
        node->setColor(color);
    } else {
        onHandlePropTypeUnknown(node, nullptr, name, Value(), r);
    }
}

void NodeLoader::onHandlePropTypeColor4(Node* node, Node*, const char* name, const Color4B&,
                                        LayoutReader* r) {
    onHandlePropTypeUnknown(node, nullptr, name, Value(), r);
}

void NodeLoader::onHandlePropTypeFlip(Node* node, Node*, const char* name, bool, bool, LayoutReader* r) {
    onHandlePropTypeUnknown(node, nullptr, name, Value(), r);
}

void NodeLoader::onHandlePropTypeBlendFunc(Node* node, Node*, const char* name, const BlendFunc&,
                                           LayoutReader* r) {
    onHandlePropTypeUnknown(node, nullptr, name, Value(), r);
}

void NodeLoader::onHandlePropTypeString(Node* node, Node*, const char* name, const std::string& value,
                                        LayoutReader* r) {
    if (std::string(name) == "name") {
        node->setName(value);
    } else {
        onHandlePropTypeUnknown(node, nullptr, name, Value(), r);
    }
}

void NodeLoader::onHandlePropTypeText(Node* node, Node*, const char* name, const std::string&,
                                      LayoutReader* r) {
    onHandlePropTypeUnknown(node, nullptr, name, Value(), r);
}

void NodeLoader::onHandlePropTypeFontTTF(Node* node, Node*, const char* name, const std::string&,
                                         LayoutReader* r) {
    onHandlePropTypeUnknown(node, nullptr, name, Value(), r);
}

void NodeLoader::onHandlePropTypeFntFile(Node* node, Node*, const char* name, const std::string&,
                                         LayoutReader* r) {
    onHandlePropTypeUnknown(node, nullptr, name, Value(), r);
}

// A plain node shows no picture, so even a frame that was found is dropped here. When it was not
// found, parseProperty has already marked the node with the missing name.
void NodeLoader::onHandlePropTypeSpriteFrame(Node* node, Node*, const char* name, SpriteFrame*,
                                             LayoutReader* r) {
    onHandlePropTypeUnknown(node, nullptr, name, Value(), r);
}

void NodeLoader::onHandlePropTypeTexture(Node* node, Node*, const char* name, Texture2D*, LayoutReader* r) {
    onHandlePropTypeUnknown(node, nullptr, name, Value(), r);
}

void NodeLoader::onHandlePropTypeBlock(Node* node, Node*, const char* name, const LayoutBlockData&,
                                       LayoutReader* r) {
    onHandlePropTypeUnknown(node, nullptr, name, Value(), r);
}

void NodeLoader::onHandlePropTypeBlockControl(Node* node, Node*, const char* name,
                                              const LayoutBlockControlData&, LayoutReader* r) {
    onHandlePropTypeUnknown(node, nullptr, name, Value(), r);
}

// Unlike the other typed handlers, this one still holds the original value and passes it on.
void NodeLoader::onHandlePropTypeValue(Node* node, Node*, const char* name, const Value& value,
                                       LayoutReader* r) {
    onHandlePropTypeUnknown(node, nullptr, name, value, r);
}

// End of the line for a name that no handler took: it changes nothing on the node and lets reading
// go on. The warning names the file the reader is currently in, or "?" when there is no reader.
void NodeLoader::onHandlePropTypeUnknown(Node*, Node*, const char* name, const Value&, LayoutReader* reader) {
    log(LogLevel::Warn, "layout: %s: property \"%s\" is not known to the loader of this class; skipped",
        reader ? reader->getCurrentFile().c_str() : "?", name);
}

} // namespace engine

/*
 * Turns the properties of a layout into calls on drawable nodes: sprites, labels, gradients and
 * particle systems. Each loader makes a bare node in createNode, and propertyTypeOf gives the
 * value type of a property, which leads to the onHandlePropType method for that type. There the
 * node is cast to the class the loader expects and the name is compared; what does not match goes
 * on to the base loader, so the overrides only add to what that one handles. Properties arrive one
 * at a time, so where two touch the same setting the later one counts. registerWidgetNodeLoaders
 * puts the loaders into a library and adds the timeline hook for sprite frames.
 */
#include "engine/layout/WidgetLoaders.h"

#include "engine/2d/Label.h"
#include "engine/2d/LayerGradient.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"

namespace engine {

namespace {

// Makes the object behind each loader() function below. It is handed to the autorelease pool, so
// the caller gets no ownership and must retain it to keep it. Each call makes a new loader, not a
// shared one.
template <class L> L* makeLoader() {
    auto* l = new L();
    l->autorelease();
    return l;
}

// Compares the characters, where == on two const char* would compare addresses. Neither argument
// may be null, since both are read as C strings.
bool is(const char* name, const char* expected) {
    return std::string(name) == expected;
}

} // namespace

// --- Sprite ---

SpriteLoader* SpriteLoader::loader() {
    return makeLoader<SpriteLoader>();
}

Node* SpriteLoader::createNode(Node*, LayoutReader*) {
    return Sprite::create();
}

// The type answered here decides which handler the value reaches, so a new property needs both a
// line here and a branch in the handler for that type. An unlisted name is left to NodeLoader.
LayoutPropertyType SpriteLoader::propertyTypeOf(const std::string& name) const {
    if (name == "spriteFrame") return LayoutPropertyType::SpriteFrame;
    if (name == "flip") return LayoutPropertyType::Flip;
    if (name == "blendFunc") return LayoutPropertyType::BlendFunc;
    return NodeLoader::propertyTypeOf(name);
}

void SpriteLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* name, SpriteFrame* frame,
                                               LayoutReader* reader) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (sprite && is(name, "spriteFrame")) {
        // A null frame changes nothing: the sprite keeps its present picture, and the property
        // still counts as handled, so NodeLoader does not see it.
        if (frame) sprite->setSpriteFrame(frame);
        return;
    }
    NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
}

void SpriteLoader::onHandlePropTypeFlip(Node* node, Node* parent, const char* name, bool flipX, bool flipY,
                                        LayoutReader* reader) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (sprite && is(name, "flip")) {
        // Both axes are written from the one property, so a false clears a flip set earlier
        // instead of leaving it.
        sprite->setFlippedX(flipX);
        sprite->setFlippedY(flipY);
        return;
    }
    NodeLoader::onHandlePropTypeFlip(node, parent, name, flipX, flipY, reader);
}

void SpriteLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const char* name,
                                             const BlendFunc& blend, LayoutReader* reader) {
    if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && is(name, "blendFunc")) {
        sprite->setBlendFunc(blend);
        return;
    }
    NodeLoader::onHandlePropTypeBlendFunc(node, parent, name, blend, reader);
}

// --- Scale9Sprite ---

Scale9SpriteLoader* Scale9SpriteLoader::loader() {
    return makeLoader<Scale9SpriteLoader>();
}

Node* Scale9SpriteLoader::createNode(Node*, LayoutReader*) {
    return Scale9Sprite::create();
}

LayoutPropertyType Scale9SpriteLoader::propertyTypeOf(const std::string& name) const {
    if (name == "spriteFrame") return LayoutPropertyType::SpriteFrame;
    if (name == "preferredSize") return LayoutPropertyType::Size;
    if (name == "insetLeft" || name == "insetTop" || name == "insetRight" || name == "insetBottom")
        return LayoutPropertyType::Float;
    if (name == "blendFunc") return LayoutPropertyType::BlendFunc;
    return NodeLoader::propertyTypeOf(name);
}

void Scale9SpriteLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* name,
                                                     SpriteFrame* frame, LayoutReader* reader) {
    if (auto* s = dynamic_cast<Scale9Sprite*>(node); s && is(name, "spriteFrame")) {
        if (frame) s->setSpriteFrame(frame);
        return;
    }
    NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
}

void Scale9SpriteLoader::onHandlePropTypeSize(Node* node, Node* parent, const char* name, const Size& size,
                                              LayoutReader* reader) {
    auto* s = dynamic_cast<Scale9Sprite*>(node);
    // Both names set the preferred size, so contentSize does not reach NodeLoader for a
    // Scale9Sprite. If a layout gives preferredSize 200x80 and then contentSize 100x40, the second
    // call wins and 100x40 is the last size set.
    if (s && (is(name, "preferredSize") || is(name, "contentSize"))) {
        s->setPreferredSize(size);
        return;
    }
    NodeLoader::onHandlePropTypeSize(node, parent, name, size, reader);
}

void Scale9SpriteLoader::onHandlePropTypeFloat(Node* node, Node* parent, const char* name, float value,
                                               LayoutReader* reader) {
    auto* s = dynamic_cast<Scale9Sprite*>(node);
    if (!s) return NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
    if (is(name, "insetLeft"))
        s->setInsetLeft(value);
    else if (is(name, "insetTop"))
        s->setInsetTop(value);
    else if (is(name, "insetRight"))
        s->setInsetRight(value);
    else if (is(name, "insetBottom"))
        s->setInsetBottom(value);
    else
        NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void Scale9SpriteLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const char* name,
                                                   const BlendFunc& blend, LayoutReader* reader) {
    if (auto* s = dynamic_cast<Scale9Sprite*>(node); s && is(name, "blendFunc")) {
        s->setBlendFunc(blend);
        return;
    }
    NodeLoader::onHandlePropTypeBlendFunc(node, parent, name, blend, reader);
}

// --- Labels ---

LabelTTFLoader* LabelTTFLoader::loader() {
    return makeLoader<LabelTTFLoader>();
}

Node* LabelTTFLoader::createNode(Node*, LayoutReader*) {
    return Label::create();
}

LayoutPropertyType LabelTTFLoader::propertyTypeOf(const std::string& name) const {
    if (name == "fontName") return LayoutPropertyType::FontTTF;
    if (name == "fontSize" || name == "lineHeight" || name == "lineSpacing") return LayoutPropertyType::Float;
    if (name == "string") return LayoutPropertyType::Text;
    if (name == "dimensions") return LayoutPropertyType::Size;
    if (name == "horizontalAlignment" || name == "verticalAlignment") return LayoutPropertyType::Integer;
    if (name == "blendFunc") return LayoutPropertyType::BlendFunc;
    return NodeLoader::propertyTypeOf(name);
}

void LabelTTFLoader::onHandlePropTypeFontTTF(Node* node, Node* parent, const char* name,
                                             const std::string& font, LayoutReader* reader) {
    auto* label = dynamic_cast<Label*>(node);
    if (!label || !is(name, "fontName"))
        return NodeLoader::onHandlePropTypeFontTTF(node, parent, name, font, reader);
    // The length is tested first because size() - 4 is unsigned and would wrap for a shorter name.
    // The match is exact in case and needs something before the extension: "fonts/a.ttf" is a font
    // file, while "Arial", "a.TTF" and ".ttf" alone are taken as system font names.
    bool ttfFile = font.size() > 4 && font.compare(font.size() - 4, 4, ".ttf") == 0;
    if (ttfFile) {
        // The present config is copied and only its path replaced, so the font size and the other
        // fields carry over to the new font.
        TTFConfig config = label->getTTFConfig();
        config.fontFilePath = font;
        label->setTTFConfig(config);
    } else {
        label->setSystemFontName(font);
    }
}

void LabelTTFLoader::onHandlePropTypeFloat(Node* node, Node* parent, const char* name, float value,
                                           LayoutReader* reader) {
    auto* label = dynamic_cast<Label*>(node);
    if (!label) return NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
    if (is(name, "fontSize")) {
        // A font path in the config marks a label that draws from a TTF file, and its size is part
        // of that config. With an empty path the size goes to the system font setting instead.
        // Which branch runs thus depends on whether a ".ttf" fontName was handled before.
        if (!label->getTTFConfig().fontFilePath.empty()) {
            TTFConfig config = label->getTTFConfig();
            config.fontSize = value;
            label->setTTFConfig(config);
        } else {
            label->setSystemFontSize(value);
        }
    } else if (is(name, "lineHeight")) {
        label->setLineHeight(value);
    } else if (is(name, "lineSpacing")) {
        label->setLineSpacing(value);
    } else {
        NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
    }
}

void LabelTTFLoader::onHandlePropTypeText(Node* node, Node* parent, const char* name, const std::string& text,
                                          LayoutReader* reader) {
    if (auto* label = dynamic_cast<Label*>(node); label && is(name, "string")) {
        label->setString(text);
        return;
    }
    NodeLoader::onHandlePropTypeText(node, parent, name, text, reader);
}

void LabelTTFLoader::onHandlePropTypeSize(Node* node, Node* parent, const char* name, const Size& size,
                                          LayoutReader* reader) {
    if (auto* label = dynamic_cast<Label*>(node); label && is(name, "dimensions")) {
        label->setDimensions(size.width, size.height);
        return;
    }
    NodeLoader::onHandlePropTypeSize(node, parent, name, size, reader);
}

void LabelTTFLoader::onHandlePropTypeInteger(Node* node, Node* parent, const char* name, int value,
                                             LayoutReader* reader) {
    auto* label = dynamic_cast<Label*>(node);
    // Limits the value to 0..2 before the cast, so a number outside that range in the layout
    // cannot reach the label as an enum value: -1 gives 0 and 7 gives 2. Only the two alignments
    // use the limited number; NodeLoader gets the original one.
    int v = value < 0 ? 0 : (value > 2 ? 2 : value);
    if (label && is(name, "horizontalAlignment")) {
        label->setHorizontalAlignment(static_cast<TextHAlignment>(v));
    } else if (label && is(name, "verticalAlignment")) {
        label->setVerticalAlignment(static_cast<TextVAlignment>(v));
    } else {
        NodeLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
    }
}

void LabelTTFLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const char* name,
                                               const BlendFunc& blend, LayoutReader* reader) {
    if (auto* label = dynamic_cast<Label*>(node); label && is(name, "blendFunc")) {
        label->setBlendFunc(blend);
        return;
    }
    NodeLoader::onHandlePropTypeBlendFunc(node, parent, name, blend, reader);
}

LabelBMFontLoader* LabelBMFontLoader::loader() {
    return makeLoader<LabelBMFontLoader>();
}

// The same Label class serves both text loaders, so the casts in the handlers cannot tell the two
// kinds apart; what makes this one a bitmap-font label is the fntFile property.
Node* LabelBMFontLoader::createNode(Node*, LayoutReader*) {
    return Label::create();
}

// Only the font file and the text are special here. The fontSize, dimensions and alignment names
// that LabelTTFLoader knows are passed to NodeLoader by this one.
LayoutPropertyType LabelBMFontLoader::propertyTypeOf(const std::string& name) const {
    if (name == "fntFile") return LayoutPropertyType::FntFile;
    if (name == "string") return LayoutPropertyType::Text;
    return NodeLoader::propertyTypeOf(name);
}

void LabelBMFontLoader::onHandlePropTypeFntFile(Node* node, Node* parent, const char* name,
                                                const std::string& file, LayoutReader* reader) {
    if (auto* label = dynamic_cast<Label*>(node); label && is(name, "fntFile")) {
        label->setBMFontFilePath(file);
        return;
    }
    NodeLoader::onHandlePropTypeFntFile(node, parent, name, file, reader);
}

void LabelBMFontLoader::onHandlePropTypeText(Node* node, Node* parent, const char* name,
                                             const std::string& text, LayoutReader* reader) {
    if (auto* label = dynamic_cast<Label*>(node); label && is(name, "string")) {
        label->setString(text);
        return;
    }
    NodeLoader::onHandlePropTypeText(node, parent, name, text, reader);
}

// --- LayerGradient ---

LayerGradientLoader* LayerGradientLoader::loader() {
    return makeLoader<LayerGradientLoader>();
}

Node* LayerGradientLoader::createNode(Node*, LayoutReader*) {
    return LayerGradient::create();
}

// Unlisted names go to LayerColorLoader, not straight to NodeLoader, so a gradient also takes the
// properties of a colour layer. Each end of the gradient is spread over two properties, a colour
// without alpha and a one-byte opacity from 0 to 255.
LayoutPropertyType LayerGradientLoader::propertyTypeOf(const std::string& name) const {
    if (name == "startColor" || name == "endColor") return LayoutPropertyType::Color3;
    if (name == "startOpacity" || name == "endOpacity") return LayoutPropertyType::Byte;
    if (name == "vector") return LayoutPropertyType::Point;
    return LayerColorLoader::propertyTypeOf(name);
}

void LayerGradientLoader::onHandlePropTypeColor3(Node* node, Node* parent, const char* name,
                                                 const Color3B& color, LayoutReader* reader) {
    auto* g = dynamic_cast<LayerGradient*>(node);
    if (g && is(name, "startColor"))
        g->setStartColor(color);
    else if (g && is(name, "endColor"))
        g->setEndColor(color);
    else
        LayerColorLoader::onHandlePropTypeColor3(node, parent, name, color, reader);
}

void LayerGradientLoader::onHandlePropTypeByte(Node* node, Node* parent, const char* name,
                                               unsigned char value, LayoutReader* reader) {
    auto* g = dynamic_cast<LayerGradient*>(node);
    if (g && is(name, "startOpacity"))
        g->setStartOpacity(value);
    else if (g && is(name, "endOpacity"))
        g->setEndOpacity(value);
    else
        LayerColorLoader::onHandlePropTypeByte(node, parent, name, value, reader);
}

void LayerGradientLoader::onHandlePropTypePoint(Node* node, Node* parent, const char* name, const Vec2& point,
                                                LayoutReader* reader) {
    if (auto* g = dynamic_cast<LayerGradient*>(node); g && is(name, "vector")) {
        g->setVector(point);
        return;
    }
    LayerColorLoader::onHandlePropTypePoint(node, parent, name, point, reader);
}

// --- Particles ---

ParticleSystemQuadLoader* ParticleSystemQuadLoader::loader() {
    return makeLoader<ParticleSystemQuadLoader>();
}

Node* ParticleSystemQuadLoader::createNode(Node*, LayoutReader*) {
    return ParticleSystemQuad::create();
}

LayoutPropertyType ParticleSystemQuadLoader::propertyTypeOf(const std::string& name) const {
    if (name == "particleFile") return LayoutPropertyType::String;
    if (name == "texture") return LayoutPropertyType::Texture;
    if (name == "duration") return LayoutPropertyType::Float;
    if (name == "totalParticles") return LayoutPropertyType::Integer;
    if (name == "blendFunc") return LayoutPropertyType::BlendFunc;
    return NodeLoader::propertyTypeOf(name);
}

// Resolves the texture name here and not in NodeLoader, because it may be an image file or the
// name of a cached sprite frame. The file is tried first, so it wins when both exist. A frame
// yields a rectangle besides its texture; the handler has no parameter for that, so it travels in
// _textureRect.
void ParticleSystemQuadLoader::parseProperty(Node* node, Node* parent, const std::string& name,
                                             const Value& value, LayoutReader* reader) {
    if (propertyTypeOf(name) != LayoutPropertyType::Texture) {
        NodeLoader::parseProperty(node, parent, name, value, reader);
        return;
    }
    // Cleared for each texture property because the member outlives this call: a rectangle left by
    // an earlier frame would otherwise be applied to a texture loaded from a plain file.
    _textureRect = Rect::ZERO;
    std::string file = value.asString();
    Texture2D* texture = nullptr;
    if (!file.empty()) {
        if (FileUtils::getInstance()->isFileExist(file)) {
            texture = reader->resolveTexture(file);
        } else if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(file)) {
            texture = frame->getTexture();
            _textureRect = Rect(frame->getOffsetInPixels(), frame->getOriginalSizeInPixels());
        }
    }
    // Called even when texture is null, as for an empty value or a name that is neither a file nor
    // a cached frame; the handler decides what null means.
    onHandlePropTypeTexture(node, parent, name.c_str(), texture, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypeString(Node* node, Node* parent, const char* name,
                                                      const std::string& value, LayoutReader* reader) {
    if (auto* ps = dynamic_cast<ParticleSystem*>(node); ps && is(name, "particleFile")) {
        ps->initWithFile(value);
        return;
    }
    NodeLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypeTexture(Node* node, Node* parent, const char* name,
                                                       Texture2D* texture, LayoutReader* reader) {
    auto* ps = dynamic_cast<ParticleSystemQuad*>(node);
    if (!ps || !is(name, "texture"))
        return NodeLoader::onHandlePropTypeTexture(node, parent, name, texture, reader);
    if (!texture) return; // keep what the system has rather than drawing nothing
    // Both sides must be positive for the rectangle to count. Rect::ZERO, which parseProperty
    // leaves for a plain file, fails the test, and the texture is set without a rectangle.
    if (_textureRect.size.width > 0 && _textureRect.size.height > 0) {
        ps->setTextureWithRect(texture, _textureRect);
    } else {
        ps->setTexture(texture);
    }
    // Setting a texture also switches to additive blending, whatever the blend was before. A
    // blendFunc property therefore lasts only when it is handled after texture; handled earlier,
    // it is replaced here.
    ps->setBlendFunc(BlendFunc::ADDITIVE);
}

void ParticleSystemQuadLoader::onHandlePropTypeFloat(Node* node, Node* parent, const char* name, float value,
                                                     LayoutReader* reader) {
    if (auto* ps = dynamic_cast<ParticleSystem*>(node); ps && is(name, "duration")) {
        ps->setDuration(value);
        return;
    }
    NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypeInteger(Node* node, Node* parent, const char* name, int value,
                                                       LayoutReader* reader) {
    if (auto* ps = dynamic_cast<ParticleSystem*>(node); ps && is(name, "totalParticles")) {
        ps->setTotalParticles(value);
        return;
    }
    NodeLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const char* name,
                                                         const BlendFunc& blend, LayoutReader* reader) {
    if (auto* ps = dynamic_cast<ParticleSystem*>(node); ps && is(name, "blendFunc")) {
        ps->setBlendFunc(blend);
        return;
    }
    NodeLoader::onHandlePropTypeBlendFunc(node, parent, name, blend, reader);
}

// The loaders come autoreleased and this function keeps no pointer to them, so the library has to
// hold them from here on. The property applier set at the end does not belong to the library: it
// goes to LayoutAnimationManager through a static call.
void registerWidgetNodeLoaders(NodeLoaderLibrary* library) {
    library->registerNodeLoader("Sprite", SpriteLoader::loader());
    library->registerNodeLoader("Scale9Sprite", Scale9SpriteLoader::loader());
    library->registerNodeLoader("LabelTTF", LabelTTFLoader::loader());
    library->registerNodeLoader("LabelBMFont", LabelBMFontLoader::loader());
    library->registerNodeLoader("LayerGradient", LayerGradientLoader::loader());
    library->registerNodeLoader("ParticleSystemQuad", ParticleSystemQuadLoader::loader());

    // Sprite-frame keyframes of timelines change the frame in steps.
    LayoutAnimationManager::setPropertyApplier("spriteFrame", [](Node* node, const Value& v) {
        // A timeline may animate spriteFrame on a node that is not a Sprite; the cast then gives
        // null and the keyframe does nothing.
        auto* sprite = dynamic_cast<Sprite*>(node);
        if (!sprite) return;
        std::string name = v.asString();
        // The keyframe holds the frame's name, which is looked up each time it is applied. A name
        // the cache does not have leaves the present picture in place, so a missing frame shows as
        // a skipped step and not as a blank sprite.
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
            sprite->setSpriteFrame(frame);
        }
    });
}

} // namespace engine

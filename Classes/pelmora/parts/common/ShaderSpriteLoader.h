#pragma once
// The five sprite properties of the glow, shader and mask-sprite loaders: the picture,
// its flips, a four-float "color", its opacity and its blend function go to the sprite
// that the loader names (the node itself, or a mask's stencil); the colour goes to
// onColor. Every other property, and a three-byte "color", keeps the handling of Base.
#include <string>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/layout/NodeLoader.h"

struct ShaderColor {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
};

template <class Base> class ShaderSpriteLoader : public Base {
public:
    engine::LayoutPropertyType propertyTypeOf(const std::string& name) const override {
        if (name == "spriteFrame") return engine::LayoutPropertyType::SpriteFrame;
        if (name == "flip") return engine::LayoutPropertyType::Flip;
        if (name == "blendFunc") return engine::LayoutPropertyType::BlendFunc;
        if (name == "color") return engine::LayoutPropertyType::Value;
        return Base::propertyTypeOf(name);
    }
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const char* name,
                                     engine::SpriteFrame* frame, engine::LayoutReader* reader) override {
        if (engine::Sprite* s = is(name, "spriteFrame") ? spriteOf(node) : nullptr) {
            if (frame) s->setSpriteFrame(frame);
            return;
        }
        Base::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
    }
    void onHandlePropTypeFlip(engine::Node* node, engine::Node* parent, const char* name, bool flipX,
                              bool flipY, engine::LayoutReader* reader) override {
        if (engine::Sprite* s = is(name, "flip") ? spriteOf(node) : nullptr) {
            s->setFlippedX(flipX);
            s->setFlippedY(flipY);
            return;
        }
        Base::onHandlePropTypeFlip(node, parent, name, flipX, flipY, reader);
    }
    void onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const char* name, unsigned char value,
                              engine::LayoutReader* reader) override {
        if (engine::Sprite* s = is(name, "opacity") ? spriteOf(node) : nullptr) {
            s->setOpacity(value);
            return;
        }
        Base::onHandlePropTypeByte(node, parent, name, value, reader);
    }
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const char* name,
                                   const engine::BlendFunc& blend, engine::LayoutReader* reader) override {
        if (engine::Sprite* s = is(name, "blendFunc") ? spriteOf(node) : nullptr) {
            s->setBlendFunc(blend);
            return;
        }
        Base::onHandlePropTypeBlendFunc(node, parent, name, blend, reader);
    }
    void onHandlePropTypeValue(engine::Node* node, engine::Node* parent, const char* name,
                               const engine::Value& value, engine::LayoutReader* reader) override {
        if (is(name, "color")) {
            // Four floats from 0 to 1 are this loader's colour; three bytes are the stock
            // node colour, handled as for any node.
            const engine::ValueVector* c =
                value.getType() == engine::Value::Type::VECTOR ? &value.asValueVector() : nullptr;
            if (c && c->size() == 4) {
                onColor(node, ShaderColor{(*c)[0].asFloat(), (*c)[1].asFloat(), (*c)[2].asFloat(),
                                          (*c)[3].asFloat()});
            } else if (c && c->size() == 3) {
                auto byte = [](const engine::Value& v) {
                    const int n = v.asInt();
                    return static_cast<unsigned char>(n < 0 ? 0 : n > 255 ? 255 : n);
                };
                Base::onHandlePropTypeColor3(
                    node, parent, name, engine::Color3B(byte((*c)[0]), byte((*c)[1]), byte((*c)[2])), reader);
            } else {
                engine::log(engine::LogLevel::Error,
                            "layout: property \"color\" needs [r, g, b, a]; skipped");
            }
            return;
        }
        Base::onHandlePropTypeValue(node, parent, name, value, reader);
    }

protected:
    // The sprite the five properties go to; null leaves them to Base.
    virtual engine::Sprite* spriteOf(engine::Node* node) = 0;
    virtual void onColor(engine::Node* node, const ShaderColor& colour) = 0;

private:
    static bool is(const char* name, const char* expected) { return name && std::string(name) == expected; }
};

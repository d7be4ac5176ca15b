#include "Classes/pelmora/parts/common/PelmoraMaskSprite.h"

PelmoraMaskSprite* PelmoraMaskSprite::create() {
    engine::Sprite* stencil = engine::Sprite::create();
    if (!stencil) return nullptr;
    auto* mask = new PelmoraMaskSprite();
    if (!mask->init()) {
        delete mask;
        return nullptr;
    }
    mask->setStencil(stencil);
    mask->setAlphaThreshold(0.1f);
    mask->autorelease();
    return mask;
}

engine::Sprite* PelmoraMaskSprite::getStencilSprite() const {
    return dynamic_cast<engine::Sprite*>(getStencil());
}

PelmoraMaskSpriteLoader* PelmoraMaskSpriteLoader::loader() {
    auto* l = new PelmoraMaskSpriteLoader();
    l->autorelease();
    return l;
}

engine::Node* PelmoraMaskSpriteLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return PelmoraMaskSprite::create();
}

engine::Sprite* PelmoraMaskSpriteLoader::spriteOf(engine::Node* node) {
    auto* mask = dynamic_cast<PelmoraMaskSprite*>(node);
    return mask ? mask->getStencilSprite() : nullptr;
}

void PelmoraMaskSpriteLoader::onColor(engine::Node* node, const ShaderColor& colour) {
    // The stencil's tint; its alpha is not a colour here.
    auto toByte = [](float v) {
        const float scaled = v * 255.f;
        return static_cast<unsigned char>(scaled <= 0.f ? 0.f : scaled >= 255.f ? 255.f : scaled);
    };
    if (engine::Sprite* stencil = spriteOf(node))
        stencil->setColor(engine::Color3B(toByte(colour.r), toByte(colour.g), toByte(colour.b)));
}

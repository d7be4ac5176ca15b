#pragma once
// A clipping node that a layout declares like a sprite: its picture becomes the mask,
// and its children show only where that picture's alpha is above 0.1.
#include "Classes/pelmora/parts/common/ShaderSpriteLoader.h"
#include "engine/2d/ClippingNode.h"

class PelmoraMaskSprite : public engine::ClippingNode {
public:
    static PelmoraMaskSprite* create();
    const char* getTypeName() const override { return "PelmoraMaskSprite"; }
    engine::Sprite* getStencilSprite() const;
};

class PelmoraMaskSpriteLoader : public ShaderSpriteLoader<engine::NodeLoader> {
public:
    static PelmoraMaskSpriteLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;

protected:
    engine::Sprite* spriteOf(engine::Node* node) override;
    void onColor(engine::Node* node, const ShaderColor& colour) override;
};

#pragma once
// A blur fragment program on a sprite, and a blurred screen-sized crop of a sprite
// rendered into a texture (story and memory-piece backgrounds).
namespace engine {
class RenderTexture;
class Sprite;
struct Vec2;
} // namespace engine

class BlurShader {
public:
    // type 0: "example_Blur", 1: "gaussian_Blur", anything else: "gaussian_Blur5".
    static void spriteToBlur(engine::Sprite* sprite, int type);
    // The centre of the sprite cut to the screen, blurred; null for an empty sprite.
    static engine::RenderTexture* blurCreate(engine::Sprite* sprite,
                                             const engine::Vec2& renderTexturePosition,
                                             const engine::Vec2& spritePosition, int type);
};

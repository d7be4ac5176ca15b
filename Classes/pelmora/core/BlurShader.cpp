/*
 * Loads a blur fragment shader from a file, attaches it to a sprite, and can draw the result once
 * into a texture. The texture path first crops the sprite to its centre, then applies the shader,
 * then renders, and it works on the caller's sprite directly. That sprite therefore keeps the new
 * texture rectangle, position and shader afterwards.
 */
#include "Classes/pelmora/core/BlurShader.h"

#include <algorithm>
#include <string>

#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/scene/Director.h"

namespace {
const char* fragmentFile(int type) {
    if (type == 0) return "pelmora/shader/example_Blur.fsh";
    if (type == 1) return "pelmora/shader/gaussian_Blur.fsh";
    return "pelmora/shader/gaussian_Blur5.fsh";
}
} // namespace

void BlurShader::spriteToBlur(engine::Sprite* sprite, int type) {
    if (!sprite) return;
    // The override of the file layer is the engine's file utilities once installed.
    auto* files = engine::FileUtils::getInstance();
    const char* file = fragmentFile(type);
    const std::string source = files->getStringFromFile(files->fullPathForFilename(file));
    // Each failure on the way returns early, before the sprite is touched, so it goes on drawing
    // with the shader it had.
    if (source.empty()) return;
    engine::GLProgram* program = engine::GLProgram::createWithByteArrays(
        engine::GLProgramCache::positionTextureColorNoMvpVert(), source.c_str());
    if (!program) return;
    program->setName(file);
    engine::GLProgramState* state = engine::GLProgramState::create(program);
    if (!state) return;
    // Only the type 0 shader is given these two uniforms; all types receive the resolution.
    if (type == 0) {
        state->setUniformFloat("blurRadius", 6.f);
        state->setUniformFloat("sampleNum", 4.f);
    }
    // This is the size of the whole texture, not of the cropped rectangle; a sprite without a
    // texture passes zeros.
    const engine::Size size = sprite->getTexture() ? sprite->getTexture()->getContentSize() : engine::Size();
    state->setUniformVec2("resolution", engine::Vec2(size.width, size.height));
    sprite->setGLProgramState(state);
}

engine::RenderTexture* BlurShader::blurCreate(engine::Sprite* sprite,
                                              const engine::Vec2& renderTexturePosition,
                                              const engine::Vec2& spritePosition, int type) {
    if (!sprite) return nullptr;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Size content = sprite->getContentSize();
    int w = static_cast<int>(std::min(content.width, visible.width));
    int h = static_cast<int>(std::min(content.height, visible.height));
    if (w < 1 || h < 1) return nullptr;
    // Half the overhang is cut from each side: content of 1200 by 800 on a visible area of 960 by
    // 640 gives a 960 by 640 rectangle starting at (120, 80). Content smaller than the screen
    // starts at 0.
    const engine::Rect rect(std::max(0.f, (content.width - visible.width) * 0.5f),
                            std::max(0.f, (content.height - visible.height) * 0.5f), static_cast<float>(w),
                            static_cast<float>(h));
    const float sx = sprite->getScaleX(), sy = sprite->getScaleY();
    // The rectangle above stays in unscaled units, while the target follows the drawn size: at
    // scale 0.5, that same content needs a target of only 600 by 400.
    if (sx != 1.f) {
        w = static_cast<int>(content.width * sx > visible.width ? visible.width : content.width * sx);
        h = static_cast<int>(content.height * sy > visible.height ? visible.height : content.height * sy);
    }
    sprite->setTextureRect(rect);
    spriteToBlur(sprite, type);

    engine::RenderTexture* target = engine::RenderTexture::create(w, h);
    if (!target) return nullptr;
    target->setPosition(renderTexturePosition);
    sprite->setPosition(spritePosition);
    // Clearing to transparent keeps areas the sprite does not cover empty. The visit must stay
    // between begin and end to land in the texture.
    target->beginWithClear(0, 0, 0, 0);
    sprite->visit();
    target->end();
    return target;
}

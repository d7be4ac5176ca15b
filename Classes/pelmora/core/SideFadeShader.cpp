/*
 * Fades a node's texture towards one edge per call by setting uniforms of a shared fragment
 * program source. The first call on a node installs the program with all fades off; later calls
 * find it in place and change only their own side, so fades add up over calls.
 */
#include "Classes/pelmora/core/SideFadeShader.h"

#include <algorithm>

#include "engine/renderer/GLNode.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/scene/Node.h"

namespace {

// The colour and alpha go to zero together (premultiplied).
const char* const kSideFadeFrag = R"(#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform float u_leftRange;
uniform float u_leftMargin;
uniform float u_rightRange;
uniform float u_rightMargin;
uniform float u_topRange;
uniform float u_topMargin;
uniform float u_bottomRange;
uniform float u_bottomMargin;

float fadeIn(float t, float range, float margin) {
    if (range <= 0.0) return 1.0;
    return clamp((t - margin) / (range - margin), 0.0, 1.0);
}
float fadeOut(float t, float range, float margin) {
    if (range <= 0.0) return 1.0;
    float s = 1.0 - range;
    float e = 1.0 - margin;
    return clamp(1.0 - (t - s) / (e - s), 0.0, 1.0);
}

void main() {
    vec4 color = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
    float left = fadeIn(v_texCoord.x, u_leftRange, u_leftMargin);
    float right = fadeOut(v_texCoord.x, u_rightRange, u_rightMargin);
    float top = fadeIn(v_texCoord.y, u_topRange, u_topMargin);
    float bottom = fadeOut(v_texCoord.y, u_bottomRange, u_bottomMargin);
    gl_FragColor = color * top * bottom * left * right;
}
)";

// Ordered like SideFadeType, ranges first and margins four places later: TOP is 2, so it uses
// entries 2 and 6.
const char* const kUniforms[8] = {"u_leftRange",  "u_rightRange",  "u_topRange",  "u_bottomRange",
                                  "u_leftMargin", "u_rightMargin", "u_topMargin", "u_bottomMargin"};

} // namespace

bool SideFadeShader::applySideFade(engine::Node* node, SideFadeType type, float range, float margin) {
    auto* target = dynamic_cast<engine::GLNode*>(node);
    if (!target) return false;
    engine::GLProgramState* state = target->getGLProgramState();
    const engine::GLProgram* current = state ? state->getGLProgram() : nullptr;
    // The presence of this uniform marks a node that already carries the fade program. Its state
    // is then reused, since a new one would lose the fades of the other sides.
    if (!current || current->getUniformLocation("u_leftRange") < 0) {
        engine::GLProgram* program = engine::GLProgram::createWithByteArrays(
            engine::GLProgramCache::positionTextureColorNoMvpVert(), kSideFadeFrag);
        if (program) {
            program->setName("SideFadeShader");
            state = engine::GLProgramState::create(program);
            if (!state) return false;
            // A range of 0 makes the shader return full colour for that side, so sides never set
            // do not fade.
            for (const char* u : kUniforms)
                state->setUniformFloat(u, 0.f);
        } else if (!state) {
            return false;
        }
    }
    // Texture coordinates run from 0 to 1. With range 0.2 and margin 0.05 the left edge is
    // transparent up to 0.05, at half strength at 0.125 and full from 0.2. Margin has to stay
    // below range, because the shader divides by their difference.
    range = std::clamp(range, 0.f, 1.f);
    margin = std::clamp(margin, 0.f, 1.f);
    const int side = static_cast<int>(type);
    if (side >= LEFT && side <= BOTTOM) {
        state->setUniformFloat(kUniforms[side], range);
        state->setUniformFloat(kUniforms[side + 4], margin);
    }
    target->setGLProgramState(state);
    return true;
}

/*
 * Compiles the stock shader programs from the GLSL sources below and hands out programs by string
 * key from one instance made on first use. The constructor fills the map through
 * loadDefaultGLPrograms, and programs enter it through addGLProgram, which takes the map's
 * reference. Lookups return pointers the caller does not own and remember the last hit, so a
 * repeated key skips the map. Adding or removing a program forgets that hit, because its pointer
 * may be about to lose its last reference.
 */
#include "engine/renderer/GLProgramCache.h"

#include "engine/renderer/GLProgram.h"

namespace engine {

namespace {
GLProgramCache* g_programCache = nullptr;

// CC_MVPMatrix, CC_PMatrix and CC_Texture0 are used in these sources but not declared in them, so
// declarations must be put in front before they can compile.
const char* const kPosTexColorVert = R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// Applies the projection alone, so a_position must already carry the model-view transform.
const char* const kPosTexColorNoMvpVert = R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = CC_PMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const kPosTexColorFrag = R"(varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
}
)";

// The test reads the texel's own alpha, before the vertex colour is multiplied in, so fading a
// sprite does not change its cut-out shape. Equality also discards: with CC_alpha_value at 0.5, a
// texel of alpha 0.5 is dropped.
const char* const kAlphaTestFrag = R"(varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform float CC_alpha_value;
void main() {
    vec4 texColor = texture2D(CC_Texture0, v_texCoord);
    if (texColor.a <= CC_alpha_value) discard;
    gl_FragColor = texColor * v_fragmentColor;
}
)";

const char* const kPosColorVert = R"(attribute vec4 a_position;
attribute vec4 a_color;
varying vec4 v_fragmentColor;
void main() {
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

const char* const kPosColorNoMvpVert = R"(attribute vec4 a_position;
attribute vec4 a_color;
varying vec4 v_fragmentColor;
void main() {
    gl_Position = CC_PMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

const char* const kPosColorFrag = R"(varying vec4 v_fragmentColor;
void main() {
    gl_FragColor = v_fragmentColor;
}
)";

const char* const kPosTexVert = R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
varying vec2 v_texCoord;
void main() {
    gl_Position = CC_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
}
)";

const char* const kPosTexFrag = R"(varying vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(CC_Texture0, v_texCoord);
}
)";

// The colour is one uniform for the whole draw, but it leaves in the same varying as in
// kPosColorVert, which lets both use kPosColorFrag.
const char* const kPosUColorVert = R"(attribute vec4 a_position;
uniform vec4 u_color;
uniform float u_pointSize;
varying vec4 v_fragmentColor;
void main() {
    gl_Position = CC_MVPMatrix * a_position;
    gl_PointSize = u_pointSize;
    v_fragmentColor = u_color;
}
)";

const char* const kLabelOutlineFrag = R"(varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec4 u_effectColor;
uniform vec4 u_textColor;
void main() {
    vec4 sample = texture2D(CC_Texture0, v_texCoord);
    gl_FragColor = v_fragmentColor * mix(u_effectColor, u_textColor, sample.a);
}
)";

// Only the texture's alpha is read, as coverage: 0.5 under a text alpha of 0.8 gives 0.4 before
// the vertex colour.
const char* const kLabelNormalFrag = R"(varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec4 u_textColor;
void main() {
    gl_FragColor = v_fragmentColor * vec4(u_textColor.rgb, u_textColor.a * texture2D(CC_Texture0, v_texCoord).a);
}
)";

// The weights add up to 1, so white stays 1.0 while pure red becomes 0.2126.
const char* const kGrayFrag = R"(varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    vec4 c = texture2D(CC_Texture0, v_texCoord);
    float g = dot(c.rgb, vec3(0.2126, 0.7152, 0.0722));
    gl_FragColor = v_fragmentColor * vec4(g, g, g, c.a);
}
)";

const char* const kLengthTexColorFrag = R"(varying vec4 v_color;
varying vec2 v_texcoord;
void main() {
    gl_FragColor = v_color * step(0.0, 1.0 - length(v_texcoord));
}
)";
} // namespace

GLProgramCache* GLProgramCache::getInstance() {
    // The pointer is set only after the constructor returns, so nothing that runs while the stock
    // programs load may call getInstance; it would start building another cache.
    if (!g_programCache) g_programCache = new GLProgramCache();
    return g_programCache;
}

void GLProgramCache::destroyInstance() {
    if (!g_programCache) return;
    GLProgramCache* c = g_programCache;
    g_programCache = nullptr;
    c->release();
}

GLProgramCache::GLProgramCache() {
    loadDefaultGLPrograms();
}

GLProgramCache::~GLProgramCache() {
    for (auto& [key, p] : _programs)
        p->release();
}

const char* GLProgramCache::positionTextureColorNoMvpVert() {
    return kPosTexColorNoMvpVert;
}
const char* GLProgramCache::positionTextureColorVert() {
    return kPosTexColorVert;
}
const char* GLProgramCache::positionTextureColorFrag() {
    return kPosTexColorFrag;
}

void GLProgramCache::loadDefaultGLPrograms() {
    struct Stock {
        const char* name;
        const char* vert;
        const char* frag;
    };
    const Stock stock[] = {
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR, kPosTexColorVert, kPosTexColorFrag},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, kPosTexColorNoMvpVert, kPosTexColorFrag},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST, kPosTexColorVert, kAlphaTestFrag},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV, kPosTexColorNoMvpVert, kAlphaTestFrag},
        {GLProgram::SHADER_NAME_POSITION_COLOR, kPosColorVert, kPosColorFrag},
        {GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP, kPosColorNoMvpVert, kPosColorFrag},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE, kPosTexVert, kPosTexFrag},
        {GLProgram::SHADER_NAME_POSITION_U_COLOR, kPosUColorVert, kPosColorFrag},
        {GLProgram::SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR, kPosTexColorVert, kLengthTexColorFrag},
        {GLProgram::SHADER_NAME_LABEL_NORMAL, kPosTexColorVert, kLabelNormalFrag},
        {GLProgram::SHADER_NAME_LABEL_OUTLINE, kPosTexColorVert, kLabelOutlineFrag},
        {GLProgram::SHADER_NAME_POSITION_GRAYSCALE, kPosTexColorNoMvpVert, kGrayFrag},
    };
    for (const Stock& s : stock) {
        // The new object starts with one reference and addGLProgram takes a second, so the release
        // at the end of the loop leaves the program to the map.
        auto* p = new GLProgram();
        p->initWithByteArrays(s.vert, s.frag);
        p->link();
        p->setName(s.name);
        addGLProgram(p, s.name);
        p->release();
    }
}

// Puts new program objects under the stock names and leaves other keys alone. A pointer fetched
// earlier still means the old program, so callers have to look it up again.
void GLProgramCache::reloadDefaultGLPrograms() {
    loadDefaultGLPrograms();
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key) const {
    // _lastKey counts only while _lastProgram is set, so clearing the pointer is enough to forget
    // the hit.
    if (_lastProgram && key == _lastKey) return _lastProgram;
    auto it = _programs.find(key);
    if (it == _programs.end()) return nullptr;
    _lastKey = key;
    _lastProgram = it->second;
    return _lastProgram;
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
    if (!program) return;
    _lastProgram = nullptr;
    // Retained before the old program is released, so adding the same program again under its key
    // cannot free it in between.
    program->retain();
    auto it = _programs.find(key);
    if (it != _programs.end()) {
        it->second->release();
        it->second = program;
    } else {
        _programs.emplace(key, program);
    }
    if (program->getName().empty()) program->setName(key);
}

void GLProgramCache::removeGLProgram(const std::string& key) {
    auto it = _programs.find(key);
    if (it == _programs.end()) return;
    _lastProgram = nullptr;
    it->second->release();
    _programs.erase(it);
}

} // namespace engine

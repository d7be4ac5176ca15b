/*
 * Builds a program from two shader source texts by scanning them for declarations, without
 * compiling anything. Creation runs init, which stores the sources and fills the uniform and
 * attribute lists, then link, which checks the stages and hands out an id. A location is simply an
 * index into one of those lists, so their order must not change once callers have looked locations
 * up. Values set from uniform callbacks are passed by name to the state being applied.
 */
#include "engine/renderer/GLProgram.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GLStateRecorder.h"
#include "engine/renderer/ResourcePath.h"

namespace engine {

const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST = "ShaderPositionTextureColorAlphaTest";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV =
    "ShaderPositionTextureColorAlphaTest_NoMV";
const char* const GLProgram::SHADER_NAME_POSITION_COLOR = "ShaderPositionColor";
const char* const GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP = "ShaderPositionColor_noMVP";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE = "ShaderPositionTexture";
const char* const GLProgram::SHADER_NAME_POSITION_U_COLOR = "ShaderPosition_uColor";
const char* const GLProgram::SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR = "ShaderPositionLengthTextureColor";
const char* const GLProgram::SHADER_NAME_LABEL_NORMAL = "ShaderLabelNormal";
const char* const GLProgram::SHADER_NAME_LABEL_OUTLINE = "ShaderLabelOutline";
const char* const GLProgram::SHADER_NAME_POSITION_GRAYSCALE = "ShaderUIGrayScale";

namespace {
// Starts at 1 because 0 marks a program that has not linked yet.
unsigned g_nextProgram = 1;

// The engine's built-in uniforms every program gets.
const char* const kBuiltIns[][2] = {
    {"CC_PMatrix", "mat4"}, {"CC_MVMatrix", "mat4"}, {"CC_MVPMatrix", "mat4"}, {"CC_Time", "vec4"},
    {"CC_SinTime", "vec4"}, {"CC_CosTime", "vec4"},  {"CC_Random01", "vec4"},  {"CC_Texture0", "sampler2D"},
};

// An empty file counts as a failure, just like a name that does not resolve.
bool readText(const std::string& name, std::string& out) {
    if (resolveResourcePath(name).empty()) return false;
    out = FileUtils::getInstance()->getStringFromFile(name);
    return !out.empty();
}
} // namespace

GLProgram::GLProgram() = default;
GLProgram::~GLProgram() = default;

GLProgram* GLProgram::createWithByteArrays(const char* v, const char* f) {
    auto* p = new GLProgram();
    if (p->initWithByteArrays(v, f) && p->link()) {
        // Autorelease happens only after both steps succeed, so the failure path can delete the
        // object directly.
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

GLProgram* GLProgram::createWithFilenames(const std::string& v, const std::string& f) {
    auto* p = new GLProgram();
    if (p->initWithFilenames(v, f) && p->link()) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

bool GLProgram::initWithFilenames(const std::string& v, const std::string& f) {
    std::string vs, fs;
    if (!readText(v, vs) || !readText(f, fs)) {
        log(LogLevel::Error, "GLProgram: cannot read %s or %s", v.c_str(), f.c_str());
        return false;
    }
    return initWithByteArrays(vs.c_str(), fs.c_str());
}

// Collects the names declared after a keyword, in three passes: strip comments, split into tokens,
// walk the declarations. "uniform lowp vec2 a, b[4];" adds a and b, both as vec2. Results are
// appended to out, so calls for both stages can share one list.
void GLProgram::scanDeclarations(const std::string& src, const char* keyword, std::vector<Uniform>& out) {
    // "uniform <precision>? <type> <name>[, <name>]* ;" outside comments.
    std::string text;
    text.reserve(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) {
        if (src.compare(i, 2, "//") == 0) {
            // Stops on the newline, which is then copied below and keeps the tokens on either side
            // apart.
            while (i < src.size() && src[i] != '\n')
                ++i;
        } else if (src.compare(i, 2, "/*") == 0) {
            std::size_t end = src.find("*/", i + 2);
            // Points at the closing slash, and the loop's increment steps past it. An unterminated
            // comment swallows the rest of the source.
            i = end == std::string::npos ? src.size() : end + 1;
            text += ' ';
            continue;
        }
        if (i < src.size()) text += src[i];
    }
    std::vector<std::string> toks;
    std::string cur;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            cur += c;
        } else {
            if (!cur.empty()) toks.push_back(cur);
            cur.clear();
            // Only the punctuation that the walk below tests for becomes a token; the rest merely
            // separates words.
            if (c == ';' || c == ',' || c == '[') toks.emplace_back(1, c);
        }
    }
    if (!cur.empty()) toks.push_back(cur);
    for (std::size_t i = 0; i < toks.size(); ++i) {
        if (toks[i] != keyword) continue;
        std::size_t j = i + 1;
        if (j < toks.size() && (toks[j] == "lowp" || toks[j] == "mediump" || toks[j] == "highp")) ++j;
        if (j + 1 >= toks.size()) break;
        std::string type = toks[j++];
        while (j < toks.size() && toks[j] != ";") {
            // Skips separators and numeric array sizes, since a GLSL identifier cannot start with
            // a digit.
            if (toks[j] != "," && toks[j] != "[" && !std::isdigit(static_cast<unsigned char>(toks[j][0]))) {
                bool dup = false;
                for (auto& u : out)
                    dup = dup || u.name == toks[j];
                // The first declaration wins, so a uniform named in both stages, or one that is
                // already built in, keeps a single location.
                if (!dup) out.push_back({toks[j], type});
            }
            ++j;
        }
        i = j;
    }
}

bool GLProgram::initWithByteArrays(const char* v, const char* f) {
    if (!v || !f) return false;
    _vertexSource = v;
    _fragmentSource = f;
    // Clearing first lets the same object be initialised again without keeping old declarations.
    _uniforms.clear();
    _attributes.clear();
    // The built-ins go in first and take locations 0 to 7, so the first uniform a shader adds
    // itself gets 8, vertex stage before fragment stage.
    for (auto& b : kBuiltIns)
        _uniforms.push_back({b[0], b[1]});
    scanDeclarations(_vertexSource, "uniform", _uniforms);
    scanDeclarations(_fragmentSource, "uniform", _uniforms);
    scanDeclarations(_vertexSource, "attribute", _attributes);
    return true;
}

bool GLProgram::link() {
    // A stage without a main function would not compile.
    auto hasMain = [](const std::string& s) { return s.find("main") != std::string::npos; };
    _linked = hasMain(_vertexSource) && hasMain(_fragmentSource);
    if (!_linked) {
        log(LogLevel::Error, "GLProgram: a shader stage has no main function");
        return false;
    }
    // Linking again keeps the id already assigned.
    if (!_program) _program = g_nextProgram++;
    return true;
}

void GLProgram::use() {
    GL::useProgram(_program);
}

void GLProgram::setUniformsForBuiltins() {
    GL::setUniformsForBuiltins();
}

int GLProgram::getUniformLocation(const std::string& name) const {
    for (std::size_t i = 0; i < _uniforms.size(); ++i)
        if (_uniforms[i].name == name) return static_cast<int>(i);
    return -1;
}

void GLProgram::setUniformLocationWith1f(int location, float value) {
    // _applying is null unless a state is running its callbacks, so calls at other times are
    // dropped, as are locations outside the list.
    if (!_applying || location < 0 || static_cast<std::size_t>(location) >= _uniforms.size()) return;
    _applying->setCallbackValue(_uniforms[static_cast<std::size_t>(location)].name, value);
}

// Returns the position in the vertex source's declaration order, not a VERTEX_ATTRIB_ slot: an
// attribute declared second gives 1 whatever it holds.
int GLProgram::getAttribLocation(const std::string& name) const {
    for (std::size_t i = 0; i < _attributes.size(); ++i)
        if (_attributes[i].name == name) return static_cast<int>(i);
    return -1;
}

} // namespace engine

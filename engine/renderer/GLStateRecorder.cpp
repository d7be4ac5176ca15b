/*
 * Stands in for GL by turning each call into an entry of a bounded list and keeping the latest
 * state in public fields of one recorder. The wrappers fetch the recorder, update the field they
 * concern, if there is one, and call record, which stores the entry in a ring. Vertex positions
 * take two steps: glVertexAttribPointer remembers the caller's array and glDrawArrays copies from
 * it. Pixel reads are answered by a function installed through setReadPixelsSource.
 */
#include "engine/renderer/GLStateRecorder.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
GLStateRecorder* g_recorder = nullptr;
// Tightly packed float positions of attribute 0; the draw reads as many vertices as it
// draws, as GL itself does.
const float* g_positions = nullptr;
std::function<void(int, int, unsigned char*)> g_readSource;
} // namespace

GLStateRecorder* GLStateRecorder::getInstance() {
    if (!g_recorder) g_recorder = new GLStateRecorder();
    return g_recorder;
}

void GLStateRecorder::destroyInstance() {
    delete g_recorder;
    g_recorder = nullptr;
    // This points into a caller's array, so it is dropped with the recorder. The read source is
    // not touched and stays installed.
    g_positions = nullptr;
}

void GLStateRecorder::record(std::string_view name, std::vector<double> args, std::vector<float> data) {
    if (_capacity == 0) return;
    // Half of what is kept goes at once. With a capacity of 4 and four calls starting at slot 0,
    // _head moves to 2, two calls stay, and the new one lands in slot (2 + 2) % 4 = 0.
    if (_size >= _capacity) {
        const std::size_t dropped = _size / 2;
        _head = (_head + dropped) % _slots.size();
        _size -= dropped;
    }
    if (_size == _slots.size()) {
        // Every slot holds a kept call: grow, with the oldest first again if the ring wrapped.
        std::rotate(_slots.begin(), _slots.begin() + static_cast<long>(_head), _slots.end());
        _head = 0;
        _slots.push_back(GLCall{std::string(name), std::move(args), std::move(data)});
    } else {
        GLCall& slot = _slots[(_head + _size) % _slots.size()];
        slot.name.assign(name);
        slot.args = std::move(args);
        slot.data = std::move(data);
    }
    ++_size;
}

// The slots stay allocated for reuse, and the state fields such as blendFunc and program keep
// their values.
void GLStateRecorder::clear() {
    _head = 0;
    _size = 0;
}

std::vector<GLCall> GLStateRecorder::calls() const {
    std::vector<GLCall> out;
    out.reserve(_size);
    // With nothing kept the loop does not run, so the modulo is not reached while _slots is empty.
    for (std::size_t i = 0; i < _size; ++i)
        out.push_back(_slots[(_head + i) % _slots.size()]);
    return out;
}

std::vector<GLCall> GLStateRecorder::callsNamed(const std::string& name) const {
    std::vector<GLCall> out;
    for (std::size_t i = 0; i < _size; ++i) {
        const GLCall& c = _slots[(_head + i) % _slots.size()];
        if (c.name == name) out.push_back(c);
    }
    return out;
}

namespace GL {

void setUniformsForBuiltins() {
    auto* r = GLStateRecorder::getInstance();
    r->record("GL::setUniformsForBuiltins", {static_cast<double>(r->program)});
}

void blendFunc(unsigned src, unsigned dst) {
    auto* r = GLStateRecorder::getInstance();
    r->blendFunc = BlendFunc{src, dst};
    r->record("GL::blendFunc", {static_cast<double>(src), static_cast<double>(dst)});
}

void blendResetToCache() {
    auto* r = GLStateRecorder::getInstance();
    r->record("GL::blendResetToCache",
              {static_cast<double>(r->blendFunc.src), static_cast<double>(r->blendFunc.dst)});
}

void bindTexture2D(unsigned textureId) {
    auto* r = GLStateRecorder::getInstance();
    r->boundTexture = textureId;
    r->record("GL::bindTexture2D", {static_cast<double>(textureId)});
}

void deleteTexture(unsigned textureId) {
    auto* r = GLStateRecorder::getInstance();
    // Deleting the bound texture makes the binding fall back to 0, as in GL.
    if (r->boundTexture == textureId) r->boundTexture = 0;
    r->record("GL::deleteTexture", {static_cast<double>(textureId)});
}

// The recorder starts with program 0, so a first call with 0 leaves no entry.
void useProgram(unsigned program) {
    auto* r = GLStateRecorder::getInstance();
    // Like the GL state cache, a program already in use is not switched to again.
    if (r->program == program) return;
    r->program = program;
    r->record("GL::useProgram", {static_cast<double>(program)});
}

void enableVertexAttribs(unsigned flags) {
    auto* r = GLStateRecorder::getInstance();
    r->vertexAttribFlags = flags;
    r->record("GL::enableVertexAttribs", {static_cast<double>(flags)});
}

} // namespace GL

void glViewport(int x, int y, int width, int height) {
    auto* r = GLStateRecorder::getInstance();
    r->viewport = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                       static_cast<float>(height));
    r->record("glViewport", {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
                             static_cast<double>(height)});
}

void glClear(unsigned mask) {
    GLStateRecorder::getInstance()->record("glClear", {static_cast<double>(mask)});
}

void glClearColor(float r, float g, float b, float a) {
    auto* rec = GLStateRecorder::getInstance();
    rec->clearColor = Color4F(r, g, b, a);
    rec->record("glClearColor", {r, g, b, a});
}

void glDrawArrays(unsigned mode, int first, int count) {
    auto* r = GLStateRecorder::getInstance();
    std::vector<float> data;
    // A vertex is two floats: first 2 and count 3 copy floats 4 to 9. The array is read now and
    // not when its pointer was given, so the caller must keep it alive until the draw. Without a
    // usable pointer the draw is recorded with no data.
    if (g_positions && first >= 0 && count > 0)
        data.assign(g_positions + first * 2, g_positions + (first + count) * 2);
    r->record("glDrawArrays",
              {static_cast<double>(mode), static_cast<double>(first), static_cast<double>(count)},
              std::move(data));
}

void glVertexAttribPointer(unsigned index, int size, unsigned type, bool normalized, int stride,
                           const void* pointer) {
    GLStateRecorder::getInstance()->record("glVertexAttribPointer",
                                           {static_cast<double>(index), static_cast<double>(size),
                                            static_cast<double>(type), normalized ? 1.0 : 0.0,
                                            static_cast<double>(stride)});
    if (index != 0) return;
    // In GL a stride of 0 means tightly packed, and 8 spells out the same layout of two 4-byte
    // floats. Another layout, such as a stride of 16, clears the pointer, so the next draw does
    // not copy positions from an earlier array.
    bool packed = type == GL_FLOAT && size == 2 && (stride == 0 || stride == 8);
    g_positions = packed ? static_cast<const float*>(pointer) : nullptr;
}

void glTexParameteri(unsigned target, unsigned name, int value) {
    GLStateRecorder::getInstance()->record(
        "glTexParameteri",
        {static_cast<double>(target), static_cast<double>(name), static_cast<double>(value)});
}

void glReadPixels(int x, int y, int width, int height, unsigned format, unsigned type, void* data) {
    GLStateRecorder::getInstance()->record("glReadPixels",
                                           {static_cast<double>(x), static_cast<double>(y),
                                            static_cast<double>(width), static_cast<double>(height),
                                            static_cast<double>(format), static_cast<double>(type)});
    // The call is already recorded here, so a read without a buffer or with an empty area still
    // shows in the list.
    if (!data || width <= 0 || height <= 0) return;
    auto* out = static_cast<unsigned char*>(data);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            // Rows follow each other without padding, 4 bytes a pixel whatever format and type
            // say. In a read 4 wide, column 1 of row 2 starts at byte (2 * 4 + 1) * 4 = 36.
            unsigned char* px = out + (static_cast<std::size_t>(j) * static_cast<std::size_t>(width) +
                                       static_cast<std::size_t>(i)) *
                                          4;
            // Zeroed first, so a pixel that the source leaves alone comes out transparent black.
            px[0] = px[1] = px[2] = px[3] = 0;
            if (g_readSource) g_readSource(x + i, y + j, px);
        }
}

// Replaces the earlier source; an empty function makes reads transparent black again.
void setReadPixelsSource(std::function<void(int, int, unsigned char*)> source) {
    g_readSource = std::move(source);
}

void glEnable(unsigned cap) {
    GLStateRecorder::getInstance()->record("glEnable", {static_cast<double>(cap)});
}
void glDisable(unsigned cap) {
    GLStateRecorder::getInstance()->record("glDisable", {static_cast<double>(cap)});
}

} // namespace engine

#pragma once
// The GL calls the engine and the system make directly (blend function, viewport,
// texture binding and parameters, clears, draws) are recorded in order; tests read the
// list, and the current state is kept. Pixels come from the software renderer
// (Canvas.h), which draws what the nodes ask for.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/renderer/GLConstants.h"

namespace engine {

struct GLCall {
    std::string name;         // "glViewport", "GL::blendFunc", ...
    std::vector<double> args; // the call's numeric arguments, in order
    std::vector<float> data;  // vertex data when the call carries some (x, y per vertex)
};

class GLStateRecorder {
public:
    static GLStateRecorder* getInstance();
    static void destroyInstance();

    void record(std::string_view name, std::vector<double> args, std::vector<float> data = {});
    // The calls kept, oldest first.
    std::vector<GLCall> calls() const;
    // Calls of one name, in order.
    std::vector<GLCall> callsNamed(const std::string& name) const;
    void clear();
    // Once this many calls are kept, the older half is dropped so a long run stays small.
    void setCapacity(std::size_t capacity) { _capacity = capacity; }
    // Sets aside room for the full capacity now, so that later calls never regrow it.
    void reserve() { _slots.reserve(_capacity); }

    // Current state.
    BlendFunc blendFunc;
    Rect viewport;
    unsigned boundTexture = 0;
    unsigned program = 0;
    Color4F clearColor;
    unsigned vertexAttribFlags = 0;

private:
    // A ring: the oldest call is at _head. Dropping calls only moves _head; the dropped
    // slots are written over later, their buffers reused, so no frame pays for the drop.
    std::vector<GLCall> _slots;
    std::size_t _head = 0;
    std::size_t _size = 0;
    std::size_t _capacity = 100000;
};

// The engine's GL state cache.
namespace GL {
// The built-in uniforms of the current program (matrices, time) are set.
void setUniformsForBuiltins();
void blendFunc(unsigned src, unsigned dst);
void blendResetToCache();
void bindTexture2D(unsigned textureId);
void deleteTexture(unsigned textureId);
// Recorded only when the program changes (every sprite applies its program each frame).
void useProgram(unsigned program);
void enableVertexAttribs(unsigned flags);
} // namespace GL

// Plain GL calls.
void glViewport(int x, int y, int width, int height);
void glClear(unsigned mask);
void glClearColor(float r, float g, float b, float a);
void glDrawArrays(unsigned mode, int first, int count);
// The vertex data is kept with the next draw when it is given (positions as x, y floats).
void glVertexAttribPointer(unsigned index, int size, unsigned type, bool normalized, int stride,
                           const void* pointer);
void glTexParameteri(unsigned target, unsigned name, int value);
void glEnable(unsigned cap);
// Reads RGBA bytes of the offscreen target being drawn (see RenderTexture); the
// window itself reads as transparent black.
void glReadPixels(int x, int y, int width, int height, unsigned format, unsigned type, void* data);
// The hook through which the current offscreen target answers reads.
void setReadPixelsSource(std::function<void(int x, int y, unsigned char rgba[4])> source);
void glDisable(unsigned cap);

} // namespace engine

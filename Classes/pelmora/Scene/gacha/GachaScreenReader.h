#pragma once
// Reads a gacha screen's layout, whose root is the screen itself.
#include "engine/scene/Node.h"

namespace gachascreen {

// The root of the layout file; null when it cannot be read.
engine::Node* readRoot(const char* file);
void logNotRoot(const char* screen, const char* file);

// The screen at the root of `file` (or of `fallback` when none is given); null, and logged,
// when the root is another class.
template <class T> T* read(const char* file, const char* fallback, const char* screen) {
    const char* path = file ? file : fallback;
    auto* layer = dynamic_cast<T*>(readRoot(path));
    if (!layer) logNotRoot(screen, path);
    return layer;
}

} // namespace gachascreen

#pragma once
// What the sound and movie libraries use of the file system.
#include <cstdint>
#include <string>
#include <vector>

#include "middleware/CriFs.h"

namespace middleware::fs {

// A plain path: absolute as given; relative inside the asset folder while assets access is
// on (refused when it would leave it), else relative to the working directory. Empty when
// refused.
std::string resolvePlain(const std::string& path);

// Reads a whole file through `binder` (bound content first, then the plain file), or the
// plain file when `binder` is null. Runs on the calling thread.
bool readWhole(CriFsBinderHn binder, const std::string& path, std::vector<uint8_t>& out, std::string& reason);

// Starts the file system with the given configuration unless it already runs; true when it
// was started by this call.
bool ensureStarted(const CriFsConfig* config);

} // namespace middleware::fs

#pragma once
// How widgets turn a resource name into a file: through the file utilities (search
// paths, resolution folders, and whatever layer replaces them).
#include <string>

namespace engine {

// The full path of a resource, or "" when it does not exist.
std::string resolveResourcePath(const std::string& name);
// The folder files are saved into (ends with "/").
std::string getWritablePath();

} // namespace engine

#pragma once
// How widgets turn a resource name into a file to open. Until the file utilities
// take over (they install their resolver here), a name is used as it stands.
#include <functional>
#include <string>

namespace engine {

using ResourcePathResolver = std::function<std::string(const std::string&)>;

// The full path of a resource, or "" when it does not exist.
std::string resolveResourcePath(const std::string& name);
// Replaces the resolver (null restores the plain one). Called on the main thread only.
void setResourcePathResolver(ResourcePathResolver resolver);

// The folder files are saved into (ends with "/"; "" = the working directory). The
// file utilities install theirs.
std::string getWritablePath();
void setWritablePathProvider(std::function<std::string()> provider);

}  // namespace engine

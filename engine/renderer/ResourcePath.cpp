#include "engine/renderer/ResourcePath.h"

#include <filesystem>

namespace engine {

namespace {
ResourcePathResolver g_resolver;
std::function<std::string()> g_writable;
}

std::string resolveResourcePath(const std::string& name) {
    if (name.empty()) return "";
    if (g_resolver) return g_resolver(name);
    std::error_code ec;
    return std::filesystem::is_regular_file(name, ec) ? name : "";
}

void setResourcePathResolver(ResourcePathResolver resolver) { g_resolver = std::move(resolver); }

std::string getWritablePath() { return g_writable ? g_writable() : ""; }

void setWritablePathProvider(std::function<std::string()> provider) { g_writable = std::move(provider); }

}  // namespace engine

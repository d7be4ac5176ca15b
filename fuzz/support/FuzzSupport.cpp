#include "fuzz/support/FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

namespace fuzzsupport {
namespace {
std::string& folder() {
    static std::string path;
    return path;
}
void removeFolder() {
    std::error_code ec;
    if (!folder().empty()) std::filesystem::remove_all(folder(), ec);
}
} // namespace

void init() {
    if (!folder().empty()) return;
    engine::setLogLevel(engine::LogLevel::Silent);
    std::string tmpl = (std::filesystem::temp_directory_path() / "pelmora-fuzz-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    folder() = tmpl + "/";
    std::atexit(removeFolder);
    auto* fu = engine::FileUtils::getInstance();
    fu->setDefaultResourceRootPath(folder());
    fu->setWritablePath(folder());
    engine::UserDefault::setXMLFilePath(folder() + "UserDefault.xml");
}

const std::string& root() {
    return folder();
}

std::string writeFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const std::string path = folder() + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

} // namespace fuzzsupport

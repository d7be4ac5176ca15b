/*
 * Makes a uniquely named folder on construction, resolves relative names against it for file
 * access, and deletes the tree on destruction. The derived root also points the process-wide
 * FileUtils singleton at its folder, so two such roots must not overlap in lifetime.
 */
#include "tests/support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/platform/FileUtils.h"

namespace testsupport {

namespace fs = std::filesystem;

TempDir::TempDir(const std::string& prefix) {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    // mkdtemp overwrites the six X's in place, so pattern must be writable and afterwards holds
    // the real name, e.g. "pelmora-a1B2c3".
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder under " + base.string());
    _path = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(_path, ec);
}

void TempDir::write(const std::string& relative, const std::string& bytes) const {
    const fs::path target(file(relative));
    fs::create_directories(target.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are flushed before
    // the change is noted.
    std::ofstream(target, std::ios::binary | std::ios::trunc) << bytes;
    // As the app's own writers do, so that a miss remembered before is not kept.
    engine::FileUtils::noteFileChanged(target.string());
}

std::string TempDir::read(const std::string& relative) const {
    std::ifstream in(file(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool TempDir::exists(const std::string& relative) const {
    std::error_code ec;
    return fs::exists(file(relative), ec);
}

std::vector<std::string> TempDir::list() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(_path))
        if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), _path).string());
    // Directory iteration order is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}

TempFileRoot::TempFileRoot(const std::string& prefix) : TempDir(prefix) {
    engine::FileUtils::destroyInstance();
    auto* fu = engine::FileUtils::getInstance();
    fu->setDefaultResourceRootPath(path() + "/");
    fu->setWritablePath(path() + "/");
}

// Runs before ~TempDir, so the singleton is gone before its folder is deleted.
TempFileRoot::~TempFileRoot() {
    engine::FileUtils::destroyInstance();
}

} // namespace testsupport

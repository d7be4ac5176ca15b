/*
 * Sets up the folder and a new FileUtils instance together and tears both down in the destructor,
 * instance first; in between, the helpers read and write whole files as raw bytes.
 */
#pragma once
// A fresh temporary folder for one test, removed afterwards; also points the file
// utilities' writable path and default root at it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/FileUtils.h"

namespace sub2test {

class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "pelmora-sub2-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) _path = tmpl;
        engine::FileUtils::destroyInstance();
        auto* fu = engine::FileUtils::getInstance();
        fu->setDefaultResourceRootPath(_path + "/");
        fu->setWritablePath(_path + "/");
    }
    ~TempDir() {
        engine::FileUtils::destroyInstance();
        std::error_code ec;
        if (!_path.empty()) std::filesystem::remove_all(_path, ec);
    }
    // Has no trailing slash: join names with file().
    const std::string& path() const { return _path; }
    std::string file(const std::string& name) const { return _path + "/" + name; }
    void write(const std::string& name, const std::string& bytes) const {
        // Creates no folders, so the parent of name must exist. The temporary stream closes as the
        // statement ends, so read() sees the bytes at once.
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        // A file that cannot be opened gives an empty string, just as an empty one does.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::string _path;
};

} // namespace sub2test

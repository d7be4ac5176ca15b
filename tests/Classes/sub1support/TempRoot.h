/*
 * Creates the folder and swaps in a new FileUtils instance aimed at it; the destructor drops that
 * instance before deleting the folder. The instance is shared by the whole program, so keep one
 * TempRoot alive at a time.
 */
#pragma once
// A fresh temporary folder for one test, removed afterwards; the file utilities'
// writable path and default resource root point at it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/FileUtils.h"

namespace sub1test {

class TempRoot {
public:
    TempRoot() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "pelmora-sub1-XXXXXX").string();
        // mkdtemp replaces the X's inside tmpl itself, so tmpl holds the real name afterwards; on
        // failure _path stays empty.
        if (::mkdtemp(tmpl.data())) _path = tmpl + "/";
        engine::FileUtils::destroyInstance();
        auto* fu = engine::FileUtils::getInstance();
        fu->setDefaultResourceRootPath(_path);
        fu->setWritablePath(_path);
    }
    ~TempRoot() {
        engine::FileUtils::destroyInstance();
        std::error_code ec;
        // With ec a failed removal is not thrown out of the destructor, which would end the test
        // program.
        if (!_path.empty()) std::filesystem::remove_all(_path, ec);
    }
    // Ends with "/".
    const std::string& path() const { return _path; }
    std::string file(const std::string& name) const { return _path + name; }
    void write(const std::string& name, const std::string& bytes) const {
        // Lets name hold subfolders: "a/b.txt" creates a first.
        std::filesystem::create_directories(std::filesystem::path(file(name)).parent_path());
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

private:
    std::string _path;
};

} // namespace sub1test

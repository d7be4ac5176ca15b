#pragma once
// A fresh folder under the system's temporary folder for one test, removed with
// everything in it when the object goes.
#include <string>
#include <vector>

namespace testsupport {

class TempDir {
public:
    // The folder's name starts with prefix; throws std::runtime_error when it cannot be made.
    explicit TempDir(const std::string& prefix = "pelmora");
    ~TempDir();

    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Without a trailing "/".
    const std::string& path() const { return _path; }
    // The path of relative inside the folder.
    std::string file(const std::string& relative) const { return _path + "/" + relative; }
    std::string operator/(const std::string& relative) const { return file(relative); }

    // Writes bytes to relative, making the folders on its way.
    void write(const std::string& relative, const std::string& bytes) const;
    // The whole file, or "" when it cannot be read.
    std::string read(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    // The regular files below the folder, relative to it, sorted.
    std::vector<std::string> list() const;

private:
    std::string _path;
};

// A temporary folder the file utilities take as their writable path and default
// resource root; they are made afresh on both ends, so no test sees another's paths.
class TempFileRoot : public TempDir {
public:
    explicit TempFileRoot(const std::string& prefix = "pelmora");
    ~TempFileRoot();
};

} // namespace testsupport

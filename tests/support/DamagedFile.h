#pragma once
// A file left damaged as a device's storage can leave it, one kind at a time, for the readers
// of the device's own files.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testsupport {

enum class Damage { Folder, Unreadable, Emptied, Cut, Flipped, EndRemoved, Foreign };

struct DamageCase {
    Damage kind;
    const char* name;
};

inline constexpr DamageCase kDamageCases[] = {
    {Damage::Folder, "a folder in its place"},
    {Damage::Unreadable, "unreadable"},
    {Damage::Emptied, "emptied"},
    {Damage::Cut, "cut to half"},
    {Damage::Flipped, "bytes flipped"},
    {Damage::EndRemoved, "its end removed"},
    {Damage::Foreign, "another file's bytes"},
};

// Damages the file at path; a missing file is left missing.
inline void damageFile(const std::string& path, Damage kind) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return;
    std::string data;
    {
        std::ifstream in(path, std::ios::binary);
        data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    auto write = [&](const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    };
    switch (kind) {
    case Damage::Folder:
        fs::remove(path, ec);
        fs::create_directories(fs::path(path) / "inside", ec);
        break;
    case Damage::Unreadable:
        fs::permissions(path, fs::perms::none, ec);
        if (::access(path.c_str(), R_OK) == 0) {
            // Permissions do not stop this user: a link to itself cannot be opened either.
            fs::remove(path, ec);
            fs::create_symlink(fs::path(path).filename(), path, ec);
        }
        break;
    case Damage::Emptied:
        write("");
        break;
    case Damage::Cut:
        write(data.substr(0, data.size() / 2));
        break;
    case Damage::Flipped:
        for (std::size_t i = data.size() / 2; i < data.size() && i < data.size() / 2 + 3; ++i)
            data[i] = static_cast<char>(data[i] ^ 0x21);
        write(data);
        break;
    case Damage::EndRemoved:
        write(data.substr(0, data.size() > 2 ? data.size() - 2 : 0));
        break;
    case Damage::Foreign:
        write(R"({"HANDLERS":1,"list":[1,2,3]})");
        break;
    }
}

} // namespace testsupport

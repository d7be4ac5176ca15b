/*
 * Overwrites or replaces each non-empty journal file on disk in one chosen way, so that a later
 * read meets broken storage. damageJournal takes the paths from PaidOrderJournal and hands each to
 * damageOne, which changes the file in place and keeps no copy. Check a kind with
 * isJournalDamageKind first, since damageOne treats a name it doesn't know as "foreign".
 */
#include "host/src/JournalDamage.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Classes/pelmora/sdk/PaidOrderJournal.h"

namespace host {
namespace {

constexpr std::array<const char*, 7> kKinds = {"folder", "unreadable", "empty",  "cut",
                                               "flip",   "end",        "foreign"};

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool writeAll(const std::string& path, const std::string& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

bool damageOne(const std::string& kind, const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Read before any branch runs, because writeAll truncates the file on opening it.
    std::string data = readAll(path);
    if (kind == "folder") {
        fs::remove(path, ec);
        return fs::create_directory(path, ec);
    }
    if (kind == "unreadable") {
        fs::permissions(path, fs::perms::none, ec);
        if (!ec && ::access(path.c_str(), R_OK) != 0) return true;
        // Permissions do not stop this user (root): a link to itself cannot be opened either.
        fs::remove(path, ec);
        // The target is the bare file name, which resolves in the link's own folder and so leads
        // back to the link.
        fs::create_symlink(fs::path(path).filename(), path, ec);
        return !ec;
    }
    if (kind == "empty") return writeAll(path, "");
    if (kind == "cut") return writeAll(path, data.substr(0, data.size() / 2));
    if (kind == "flip") {
        // Flips up to four bytes from the middle and keeps the length: 10 bytes change at 5 to 8,
        // a single byte at 0.
        for (std::size_t i = data.size() / 2; i < data.size() && i < data.size() / 2 + 4; ++i)
            data[i] = static_cast<char>(data[i] ^ 0x5a);
        return writeAll(path, data);
    }
    // The size test keeps the unsigned subtraction from wrapping; two bytes or fewer become an
    // empty file.
    if (kind == "end") return writeAll(path, data.substr(0, data.size() > 2 ? data.size() - 2 : 0));
    // Another file of the data folder's kind: a JSON document that is no journal.
    return writeAll(path, R"({"HANDLERS":1,"version":"6.0.9","list":[1,2,3]})");
}

} // namespace

bool isJournalDamageKind(const std::string& kind) {
    for (const char* k : kKinds)
        if (kind == k) return true;
    return false;
}

bool damageJournal(const std::string& kind, std::string& why) {
    int damaged = 0;
    for (const std::string& file : PaidOrderJournal::files()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec) || std::filesystem::file_size(file, ec) == 0)
            continue;
        // The first failure ends the run, and files already damaged stay so.
        if (!damageOne(kind, file)) {
            why = file + " could not be damaged";
            return false;
        }
        std::printf("pelmora: journal file %s damaged (%s)\n", file.c_str(), kind.c_str());
        ++damaged;
    }
    if (damaged == 0) why = "no journal file to damage";
    return damaged > 0;
}

} // namespace host

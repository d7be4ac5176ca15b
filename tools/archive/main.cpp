// archive: packs a folder into one of our packed archives, or lists one.
//
//   archive pack FOLDER OUT [--attr GLOB=ATTRIBUTE]... [--group GLOB=GROUP]...
//                           [--encrypt ATTRIBUTE --seeds A,B,C,D [--keystream xorshift]]
//   archive list ARCHIVE
//
// GLOBs match the path inside the folder ("ui/*.png"); for --attr the last match wins,
// every matching --group adds a group. Files whose attribute is the --encrypt attribute
// get the keystream pass with the given seeds.
#include <fnmatch.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "Keystream.h"
#include "engine/platform/SanitizerDefaults.h"
#include "middleware/fs/ArchiveFormat.h"

namespace fsys = std::filesystem;
namespace ar = middleware::archive;

namespace {

int usage() {
    std::fprintf(stderr, "usage: archive pack FOLDER OUT [--attr GLOB=ATTRIBUTE]... [--group GLOB=GROUP]...\n"
                         "                    [--encrypt ATTRIBUTE --seeds A,B,C,D [--keystream xorshift]]\n"
                         "       archive list ARCHIVE\n");
    return 2;
}

bool splitRule(const std::string& arg, std::pair<std::string, std::string>& rule) {
    size_t eq = arg.rfind('=');
    if (eq == std::string::npos || eq == 0 || eq + 1 == arg.size()) return false;
    rule = {arg.substr(0, eq), arg.substr(eq + 1)};
    return true;
}

bool parseSeeds(const std::string& text, std::array<uint32_t, 4>& seeds) {
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        size_t comma = text.find(',', start);
        if ((i < 3) != (comma != std::string::npos)) return false;
        std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (part.empty()) return false;
        char* end = nullptr;
        unsigned long long v = std::strtoull(part.c_str(), &end, 0);
        if (!end || *end || v > 0xFFFFFFFFull) return false;
        seeds[size_t(i)] = uint32_t(v);
        start = comma + 1;
    }
    return true;
}

bool matches(const std::string& glob, const std::string& path) {
    return ::fnmatch(glob.c_str(), path.c_str(), 0) == 0;
}

int pack(int argc, char** argv) {
    if (argc < 4) return usage();
    const fsys::path folder = argv[2];
    const std::string out = argv[3];
    std::vector<std::pair<std::string, std::string>> attrs, groups;
    std::string encryptAttr, seedsText, keystreamName = "xorshift";
    for (int i = 4; i < argc; ++i) {
        std::string opt = argv[i];
        if (i + 1 >= argc) return usage();
        std::string val = argv[++i];
        std::pair<std::string, std::string> rule;
        if (opt == "--attr" && splitRule(val, rule))
            attrs.push_back(rule);
        else if (opt == "--group" && splitRule(val, rule))
            groups.push_back(rule);
        else if (opt == "--encrypt")
            encryptAttr = val;
        else if (opt == "--seeds")
            seedsText = val;
        else if (opt == "--keystream")
            keystreamName = val;
        else
            return usage();
    }
    std::unique_ptr<archivetool::Keystream> keystream;
    if (!encryptAttr.empty()) {
        std::array<uint32_t, 4> seeds{};
        if (!parseSeeds(seedsText, seeds)) {
            std::fprintf(stderr, "archive: --encrypt needs --seeds A,B,C,D (four 32-bit numbers)\n");
            return 2;
        }
        keystream = archivetool::makeKeystream(keystreamName, seeds);
        if (!keystream) {
            std::fprintf(stderr, "archive: unknown keystream \"%s\"\n", keystreamName.c_str());
            return 2;
        }
    } else if (!seedsText.empty()) {
        std::fprintf(stderr, "archive: --seeds without --encrypt\n");
        return 2;
    }
    std::error_code ec;
    if (!fsys::is_directory(folder, ec)) {
        std::fprintf(stderr, "archive: %s is not a folder\n", folder.c_str());
        return 1;
    }
    std::vector<std::string> paths;
    for (auto it = fsys::recursive_directory_iterator(folder, ec);
         !ec && it != fsys::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_symlink() || !it->is_regular_file()) continue; // links are not followed
        paths.push_back(fsys::relative(it->path(), folder).generic_string());
    }
    if (ec) {
        std::fprintf(stderr, "archive: cannot read %s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    std::sort(paths.begin(), paths.end());
    std::vector<ar::InputFile> files;
    for (const std::string& rel : paths) {
        ar::InputFile f;
        f.path = rel;
        std::ifstream in(folder / rel, std::ios::binary);
        f.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            std::fprintf(stderr, "archive: cannot read %s\n", rel.c_str());
            return 1;
        }
        for (const auto& [glob, attr] : attrs)
            if (matches(glob, rel)) f.attribute = attr;
        for (const auto& [glob, group] : groups)
            if (matches(glob, rel) && std::find(f.groups.begin(), f.groups.end(), group) == f.groups.end())
                f.groups.push_back(group);
        if (keystream && f.attribute == encryptAttr && !f.data.empty())
            keystream->apply(f.data.data(), f.data.size());
        files.push_back(std::move(f));
    }
    std::string reason;
    if (!ar::writeArchive(out, files, reason)) {
        std::fprintf(stderr, "archive: %s\n", reason.c_str());
        return 1;
    }
    std::printf("packed %zu files into %s\n", files.size(), out.c_str());
    return 0;
}

int list(int argc, char** argv) {
    if (argc != 3) return usage();
    ar::Toc toc;
    std::string reason;
    if (!ar::readToc(argv[2], toc, reason)) {
        std::fprintf(stderr, "archive: %s: %s\n", argv[2], reason.c_str());
        return 1;
    }
    std::printf("%zu files, %llu bytes\n", toc.entries.size(), static_cast<unsigned long long>(toc.fileSize));
    for (const ar::Entry& e : toc.entries) {
        std::string groups;
        for (const std::string& g : e.groups)
            groups += (groups.empty() ? "" : ",") + g;
        std::printf("%10llu %10llu %s %s %s\n", static_cast<unsigned long long>(e.offset),
                    static_cast<unsigned long long>(e.size), e.attribute.empty() ? "-" : e.attribute.c_str(),
                    groups.empty() ? "-" : groups.c_str(), e.path.c_str());
    }
    return 0;
}

} // namespace

PELMORA_SANITIZER_DEFAULTS

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    if (!std::strcmp(argv[1], "pack")) return pack(argc, argv);
    if (!std::strcmp(argv[1], "list")) return list(argc, argv);
    return usage();
}

#pragma once
// Our packed archive: a 32-byte header, a table of contents and the contents
// (docs/formats/archive.md). Reader for the library, writer for the tool and tests.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace middleware::archive {

constexpr char kMagic[4] = {'P', 'L', 'P', 'K'};
constexpr uint16_t kVersion = 1;
constexpr uint32_t kHeaderSize = 32;
constexpr size_t kMaxNameLength = 1024;

struct Entry {
    std::string path; // "dir/sub/file.ext", no leading slash
    uint64_t offset = 0;
    uint64_t size = 0;
    std::string attribute; // empty: none
    std::vector<std::string> groups;
};

struct Toc {
    uint64_t fileSize = 0;
    uint32_t tocSize = 0;
    std::vector<Entry> entries;
};

// A relative path with no empty, "." or ".." component and no backslash.
bool isSafeRelativePath(std::string_view path);

// Reads and checks header and table of contents; `reason` says what was wrong.
bool readToc(const std::string& filePath, Toc& out, std::string& reason);
// Only the header: the table-of-contents size (for sizing a bind's work area).
bool readTocSize(const std::string& filePath, uint32_t& tocSize, std::string& reason);

uint32_t fnv1a(const uint8_t* data, size_t size);

struct InputFile {
    std::string path;
    std::vector<uint8_t> data;
    std::string attribute;
    std::vector<std::string> groups;
};

// Writes the archive through a temporary file renamed into place.
bool writeArchive(const std::string& outPath, const std::vector<InputFile>& files, std::string& reason);

} // namespace middleware::archive

/*
 * Checks, reads and writes packed archives. Both readers go through openArchive, which accepts a
 * header only if it agrees with the real file size; readToc then verifies the table's checksum and
 * each entry, without touching the contents. writeArchive produces the same layout from memory:
 * header, table, then contents back to back in input order. The field order is written out by hand
 * on both sides, so the two must change together.
 */
#include "middleware/fs/ArchiveFormat.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>

#include "engine/base/ByteReader.h"
#include "engine/platform/FileUtils.h"

namespace middleware::archive {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

using namespace engine::bytes;

struct Header {
    uint32_t count = 0, tocSize = 0, checksum = 0;
    uint64_t fileSize = 0;
};

// On success the file position is left just after the header, which is where readToc goes on
// reading the table. Each failure sets `reason`; `h` is filled only once magic, version and header
// size have matched.
bool readHeader(std::FILE* f, const std::string& filePath, Header& h, uint64_t& actualSize,
                std::string& reason) {
    std::error_code ec;
    actualSize = std::filesystem::file_size(filePath, ec);
    if (ec) {
        reason = "cannot read the file size";
        return false;
    }
    uint8_t raw[kHeaderSize];
    if (actualSize < kHeaderSize || std::fread(raw, 1, kHeaderSize, f) != kHeaderSize) {
        reason = "truncated header";
        return false;
    }
    if (std::memcmp(raw, kMagic, 4) != 0) {
        reason = "not an archive (bad magic)";
        return false;
    }
    if (get16(raw + 4) != kVersion) {
        reason = "unsupported archive version " + std::to_string(get16(raw + 4));
        return false;
    }
    if (get16(raw + 6) != kHeaderSize) {
        reason = "bad header size";
        return false;
    }
    h.count = get32(raw + 8);
    h.tocSize = get32(raw + 12);
    h.fileSize = get64(raw + 16);
    h.checksum = get32(raw + 24);
    if (h.fileSize != actualSize) {
        reason = actualSize < h.fileSize ? "truncated archive (" + std::to_string(actualSize) + " of " +
                                               std::to_string(h.fileSize) + " bytes)"
                                         : "archive size does not match its header";
        return false;
    }
    // The size check above guarantees at least 32 bytes, so the subtraction cannot wrap. A
    // 100-byte file may have a table of at most 68 bytes.
    if (h.tocSize > actualSize - kHeaderSize) {
        reason = "table of contents runs past the end of the file";
        return false;
    }
    return true;
}

} // namespace

// 32-bit FNV-1a: xor the byte in, then multiply, wrapping modulo 2^32. With no data the result is
// the start value, so an empty table still has a definite checksum.
uint32_t fnv1a(const uint8_t* data, size_t size) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < size; ++i) {
        h ^= data[i];
        h *= 16777619u;
    }
    return h;
}

bool isSafeRelativePath(std::string_view path) {
    // A NUL is refused because the path later goes to C file calls, which would stop at it and
    // open a different name.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The test is <= so that a trailing slash yields one more, empty part. For "a/" the first part
    // is "a", start becomes 2, which equals the size, and the empty part is refused. For "a/b"
    // start ends at 4, past the size of 3.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

namespace {
// Opens the archive and reads its header; null, with the reason, when either fails.
File openArchive(const std::string& filePath, Header& h, std::string& reason) {
    File f(std::fopen(filePath.c_str(), "rb"));
    if (!f) {
        reason = "cannot open the file";
        return nullptr;
    }
    uint64_t actual = 0;
    if (!readHeader(f.get(), filePath, h, actual, reason)) return nullptr;
    return f;
}
} // namespace

// The table itself is neither read nor checksummed here, so success does not mean that readToc
// will accept the archive.
bool readTocSize(const std::string& filePath, uint32_t& tocSize, std::string& reason) {
    Header h;
    if (!openArchive(filePath, h, reason)) return false;
    tocSize = h.tocSize;
    return true;
}

// Entries are appended as they pass, so after a failure `out` may hold part of the table; use it
// only when this returns true.
bool readToc(const std::string& filePath, Toc& out, std::string& reason) {
    Header h;
    File f = openArchive(filePath, h, reason);
    if (!f) return false;
    std::vector<uint8_t> toc(h.tocSize);
    if (h.tocSize && std::fread(toc.data(), 1, toc.size(), f.get()) != toc.size()) {
        reason = "truncated table of contents";
        return false;
    }
    if (fnv1a(toc.data(), toc.size()) != h.checksum) {
        reason = "table of contents checksum mismatch";
        return false;
    }
    const uint64_t contentStart = kHeaderSize + uint64_t(h.tocSize);
    ByteReader c(toc.data(), toc.size());
    out.entries.clear();
    out.fileSize = h.fileSize;
    out.tocSize = h.tocSize;
    std::set<std::string> seen;
    // The count comes from the header, which the checksum does not cover. Nothing is reserved from
    // it: a count too high ends at the first entry that does not fit, one too low is caught by the
    // trailing-bytes check.
    for (uint32_t i = 0; i < h.count; ++i) {
        Entry e;
        uint16_t groups = 0;
        if (!c.u64(e.offset) || !c.u64(e.size) || !c.str(e.path, kMaxNameLength) ||
            !c.str(e.attribute, kMaxNameLength) || !c.u16(groups)) {
            reason = "table of contents entry " + std::to_string(i) + " is cut short";
            return false;
        }
        for (uint16_t g = 0; g < groups; ++g) {
            std::string name;
            if (!c.str(name, kMaxNameLength)) {
                reason = "table of contents entry " + std::to_string(i) + " is cut short";
                return false;
            }
            e.groups.push_back(std::move(name));
        }
        if (!isSafeRelativePath(e.path)) {
            reason = "entry path \"" + e.path + "\" is absolute or leaves the archive root";
            return false;
        }
        // The offset is tested first so that the subtraction cannot wrap, as adding offset and
        // size could. In a 1000-byte archive an entry at 900 may have 100 bytes but not 101; an
        // empty entry may sit at 1000.
        if (e.offset < contentStart || e.offset > h.fileSize || e.size > h.fileSize - e.offset) {
            reason = "entry \"" + e.path + "\" points outside the contents";
            return false;
        }
        // Lookups go by path, so a path has to name exactly one entry.
        if (!seen.insert(e.path).second) {
            reason = "entry \"" + e.path + "\" appears twice";
            return false;
        }
        out.entries.push_back(std::move(e));
    }
    if (c.left() != 0) {
        reason = "table of contents has trailing bytes";
        return false;
    }
    return true;
}

bool writeArchive(const std::string& outPath, const std::vector<InputFile>& files, std::string& reason) {
    std::vector<uint8_t> toc;
    // Offsets depend on the table size, so size the table first with zero offsets.
    std::set<std::string> seen;
    for (const InputFile& in : files) {
        // The same path and length rules as in readToc, checked before any file is created, so
        // that what is written can be read back.
        if (!isSafeRelativePath(in.path) || in.path.size() > kMaxNameLength) {
            reason = "unsafe or too long path \"" + in.path + "\"";
            return false;
        }
        if (!seen.insert(in.path).second) {
            reason = "path \"" + in.path + "\" given twice";
            return false;
        }
        // The group count is stored in 16 bits.
        if (in.attribute.size() > kMaxNameLength || in.groups.size() > 0xFFFF) {
            reason = "attribute or groups of \"" + in.path + "\" too long";
            return false;
        }
        for (const std::string& g : in.groups) {
            if (g.empty() || g.size() > kMaxNameLength) {
                reason = "bad group name for \"" + in.path + "\"";
                return false;
            }
        }
    }
    // Fills `toc` for contents starting at `contentStart` and returns the offset just past the
    // last file. With a 100-byte table and files of 10 and 20 bytes, contents start at 132, the
    // offsets are 132 and 142, and 162 is returned as the archive size.
    auto buildToc = [&](uint64_t contentStart) {
        toc.clear();
        uint64_t off = contentStart;
        for (const InputFile& in : files) {
            put64(toc, off);
            put64(toc, in.data.size());
            putString(toc, in.path);
            putString(toc, in.attribute);
            put16(toc, uint16_t(in.groups.size()));
            for (const std::string& g : in.groups)
                putString(toc, g);
            off += in.data.size();
        }
        return off;
    };
    // Offsets take eight bytes whatever their value, so this first pass gives the final table
    // size.
    buildToc(0);
    const uint64_t contentStart = kHeaderSize + toc.size();
    const uint64_t total = buildToc(contentStart);

    std::vector<uint8_t> header(kMagic, kMagic + 4);
    header.reserve(kHeaderSize);
    put16(header, kVersion);
    put16(header, kHeaderSize);
    put32(header, uint32_t(files.size()));
    put32(header, uint32_t(toc.size()));
    put64(header, total);
    put32(header, fnv1a(toc.data(), toc.size()));
    // Fills the header up to its 32 bytes; readHeader does not look at this field.
    put32(header, 0);

    // Written beside the target and renamed at the end, so a failed write leaves an existing
    // archive as it was.
    const std::string tmp = outPath + ".tmp";
    {
        File f(std::fopen(tmp.c_str(), "wb"));
        if (!f) {
            reason = "cannot create " + tmp;
            return false;
        }
        bool ok = std::fwrite(header.data(), 1, header.size(), f.get()) == header.size() &&
                  std::fwrite(toc.data(), 1, toc.size(), f.get()) == toc.size();
        for (const InputFile& in : files) {
            if (!ok) break;
            if (!in.data.empty())
                ok = std::fwrite(in.data.data(), 1, in.data.size(), f.get()) == in.data.size();
        }
        // Flushing here brings out write errors still hidden in the stdio buffer before the rename
        // makes the file count.
        if (!ok || std::fflush(f.get()) != 0) {
            reason = "write failed on " + tmp;
            f.reset();
            std::remove(tmp.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, outPath, ec);
    if (ec) {
        reason = "cannot rename " + tmp + " to " + outPath;
        std::remove(tmp.c_str());
        return false;
    }
    engine::FileUtils::noteFileChanged(outPath);
    return true;
}

} // namespace middleware::archive

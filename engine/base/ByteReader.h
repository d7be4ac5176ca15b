#pragma once
// Little-endian integers and 16-bit-length strings in byte buffers, the layout every
// binary format of the tree uses: free functions over a pointer the caller has checked,
// and a cursor that refuses to read past the end of its buffer.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace engine::bytes {

inline std::uint16_t get16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}
inline std::uint32_t get32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}
inline std::uint64_t get64(const std::uint8_t* p) {
    return std::uint64_t(get32(p)) | (std::uint64_t(get32(p + 4)) << 32);
}

inline void put16(std::vector<std::uint8_t>& v, std::uint16_t x) {
    v.push_back(std::uint8_t(x));
    v.push_back(std::uint8_t(x >> 8));
}
inline void put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    for (int i = 0; i < 4; ++i)
        v.push_back(std::uint8_t(x >> (8 * i)));
}
inline void put64(std::vector<std::uint8_t>& v, std::uint64_t x) {
    for (int i = 0; i < 8; ++i)
        v.push_back(std::uint8_t(x >> (8 * i)));
}
// A 16-bit length, then the bytes; the caller keeps the string under 64 KiB.
inline void putString(std::vector<std::uint8_t>& v, const std::string& s) {
    put16(v, std::uint16_t(s.size()));
    v.insert(v.end(), s.begin(), s.end());
}

// The head of the tree's binary formats: four magic bytes, then a 16-bit version.
// False, with the reason, when the buffer is shorter than the format's header or
// either differs; the format gives the two reasons of its own.
struct Head {
    const char* magic;
    std::uint16_t version;
    std::size_t headerSize;
    const char* badMagic;
    const char* badVersion;
};
inline bool checkHead(const std::uint8_t* data, std::size_t size, const Head& head, std::string& reason) {
    if (size < head.headerSize) {
        reason = "truncated header";
        return false;
    }
    if (std::memcmp(data, head.magic, 4) != 0) {
        reason = head.badMagic;
        return false;
    }
    if (get16(data + 4) != head.version) {
        reason = head.badVersion;
        return false;
    }
    return true;
}

// Reads forward through a buffer; every read fails, moving nothing, when fewer bytes
// are left than it needs.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : m_p(data), m_left(size) {}

    std::size_t left() const { return m_left; }

    bool take(std::size_t n, const std::uint8_t*& out) {
        if (n > m_left) return false;
        out = m_p;
        m_p += n;
        m_left -= n;
        return true;
    }
    bool u8(std::uint8_t& x) {
        return read(x, 1, [](const std::uint8_t* p) { return *p; });
    }
    bool u16(std::uint16_t& x) { return read(x, 2, get16); }
    bool u32(std::uint32_t& x) { return read(x, 4, get32); }
    bool u64(std::uint64_t& x) { return read(x, 8, get64); }
    // A string written by putString; one longer than maxLength is refused.
    bool str(std::string& s, std::size_t maxLength = 0xFFFF) {
        const std::uint8_t* start = m_p;
        const std::size_t before = m_left;
        std::uint16_t n = 0;
        const std::uint8_t* q;
        if (!u16(n) || n > maxLength || !take(n, q)) {
            m_p = start;
            m_left = before;
            return false;
        }
        s.assign(reinterpret_cast<const char*>(q), n);
        return true;
    }

private:
    template <class T, class Get> bool read(T& x, std::size_t n, Get get) {
        const std::uint8_t* q;
        if (!take(n, q)) return false;
        x = get(q);
        return true;
    }

    const std::uint8_t* m_p;
    std::size_t m_left;
};

} // namespace engine::bytes

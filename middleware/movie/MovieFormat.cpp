/*
 * Turns a Movie into the bytes of a movie file and back: a fixed header in the order encode writes
 * it, then the raw pictures if there are any. The decoder reads the same fields at fixed offsets,
 * so a change to one side must be made to the other. It checks sizes before copying and the
 * checksum afterwards.
 */
#include "middleware/movie/MovieFormat.h"

#include "engine/base/ByteReader.h"
#include "middleware/fs/ArchiveFormat.h"

namespace middleware::movie {
namespace {

using namespace engine::bytes;

constexpr char kMagic[4] = {'P', 'L', 'M', 'V'};
constexpr uint16_t kVersion = 1;

} // namespace

// Applies no limits itself: a picture vector that does not match the dimensions is written as it
// is, and decode then refuses the file.
std::vector<uint8_t> encode(const Movie& m) {
    std::vector<uint8_t> out(kMagic, kMagic + 4);
    put16(out, kVersion);
    put16(out, m.hasPictures ? 1 : 0);
    put32(out, m.width);
    put32(out, m.height);
    put32(out, m.frameRateN);
    put32(out, m.frameRateD);
    put32(out, m.frameCount);
    put16(out, m.partIndex);
    put16(out, m.partCount);
    put32(out, m.hasPictures ? archive::fnv1a(m.pictures.data(), m.pictures.size()) : 0);
    put32(out, 0);
    if (m.hasPictures) out.insert(out.end(), m.pictures.begin(), m.pictures.end());
    return out;
}

bool decode(const uint8_t* data, size_t size, Movie& out, std::string& reason) {
    static constexpr engine::bytes::Head kHead = {kMagic, kVersion, kHeaderSize, "not a movie (bad magic)",
                                                  "unsupported movie version"};
    if (!engine::bytes::checkHead(data, size, kHead, reason)) return false;
    uint16_t flags = get16(data + 6);
    Movie m;
    m.hasPictures = (flags & 1) != 0;
    m.width = get32(data + 8);
    m.height = get32(data + 12);
    m.frameRateN = get32(data + 16);
    m.frameRateD = get32(data + 20);
    m.frameCount = get32(data + 24);
    m.partIndex = get16(data + 28);
    m.partCount = get16(data + 30);
    if (m.width > kMaxSide || m.height > kMaxSide) {
        reason = "picture larger than " + std::to_string(kMaxSide) + " pixels a side";
        return false;
    }
    uint64_t expected = 0;
    if (m.hasPictures) {
        // Cannot wrap: the side limit above keeps one picture below 2^26 bytes, and a 32-bit frame
        // count keeps the product below 2^58.
        uint64_t bytes = uint64_t(m.width) * m.height * 3 * m.frameCount;
        if (bytes > kMaxPictureBytes) {
            reason = "stored pictures too large";
            return false;
        }
        expected = bytes;
    }
    // The length must match exactly, so a file without pictures ends with its header.
    if (size - kHeaderSize != expected) {
        reason = size - kHeaderSize < expected ? "truncated pictures" : "trailing bytes";
        return false;
    }
    if (m.hasPictures) {
        m.pictures.assign(data + kHeaderSize, data + size);
        if (archive::fnv1a(m.pictures.data(), m.pictures.size()) != get32(data + 32)) {
            reason = "picture checksum mismatch";
            return false;
        }
    }
    // Assigned last, so a refused file leaves the caller's movie unchanged.
    out = std::move(m);
    return true;
}

} // namespace middleware::movie

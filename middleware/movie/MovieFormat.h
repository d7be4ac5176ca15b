#pragma once
// Our movie file (docs/formats/movie.md): a 40-byte header and, optionally, the frames as
// RGB888 pictures.
#include <cstdint>
#include <string>
#include <vector>

namespace middleware::movie {

constexpr uint32_t kHeaderSize = 40;
constexpr uint32_t kMaxSide = 4096;
constexpr uint64_t kMaxPictureBytes = 64ull << 20;

struct Movie {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t frameRateN = 30;
    uint32_t frameRateD = 1;
    uint32_t frameCount = 0;
    uint16_t partIndex = 0; // 1-based part of a split movie, 0 when not split
    uint16_t partCount = 0;
    bool hasPictures = false;
    std::vector<uint8_t> pictures; // frameCount x height x width x RGB when hasPictures
};

std::vector<uint8_t> encode(const Movie& movie);
bool decode(const uint8_t* data, size_t size, Movie& out, std::string& reason);

} // namespace middleware::movie

// movie: makes one of our movie files, or shows its header.
//
//   movie make OUT --width W --height H [--fps N[/D]] --frames COUNT [--part I/N]
//                  [--pattern | --pictures RAW_RGB_FILE]
//   movie info FILE
//
// --pattern stores pictures where pixel (x, y) of frame i is
// (8·i mod 256, 255·x/(W−1), 255·y/(H−1)); --pictures takes COUNT·H·W RGB bytes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/SanitizerDefaults.h"
#include "middleware/movie/MovieFormat.h"

namespace mv = middleware::movie;

namespace {

// Exit status 2 marks a bad command line; failures in the work itself return 1, so scripts can
// tell the two apart.
int usage() {
    std::fprintf(stderr, "usage: movie make OUT --width W --height H [--fps N[/D]] --frames COUNT\n"
                         "                  [--part I/N] [--pattern | --pictures RAW_RGB_FILE]\n"
                         "       movie info FILE\n");
    return 2;
}

// Accepts decimal text up to 4294967295 and writes out only on success. The empty check matters
// because strtoull would stop at once on the terminator and pass "" off as 0. A value too big for
// strtoull comes back as its maximum, so the range test rejects it too.
bool number(const std::string& s, uint32_t& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    unsigned long long v = std::strtoull(s.c_str(), &end, 10);
    if (!end || *end || v > 0xFFFFFFFFull) return false;
    out = uint32_t(v);
    return true;
}

// Splits at the first slash: "30000/1001" gives 30000 and 1001, while "25" gives 25 and 1 if the
// second number is optional. On failure a or b may already be changed, so callers must give up on
// the values.
bool pair(const std::string& s, uint32_t& a, uint32_t& b, bool secondOptional) {
    size_t slash = s.find('/');
    if (slash == std::string::npos) {
        b = 1;
        return secondOptional && number(s, a);
    }
    return number(s.substr(0, slash), a) && number(s.substr(slash + 1), b);
}

// Returns false only when the file cannot be opened; an empty file succeeds with an empty vector.
bool readFile(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

int make(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string out = argv[2];
    mv::Movie m;
    bool pattern = false, haveW = false, haveH = false, haveFrames = false;
    std::string pictures;
    for (int i = 3; i < argc; ++i) {
        std::string opt = argv[i];
        if (opt == "--pattern") {
            pattern = true;
            continue;
        }
        // Every option but --pattern takes a value, which is why --pattern is handled above this
        // check.
        if (i + 1 >= argc) return usage();
        std::string val = argv[++i];
        uint32_t a = 0, b = 0;
        // The conditions do the storing: number() and pair() write into m, and a value that fails
        // to parse falls through the chain to usage(). The --fps branch has an empty body because
        // its condition has already stored both parts and ruled out zeros.
        if (opt == "--width" && number(val, m.width))
            haveW = true;
        else if (opt == "--height" && number(val, m.height))
            haveH = true;
        else if (opt == "--frames" && number(val, m.frameCount))
            haveFrames = true;
        else if (opt == "--fps" && pair(val, m.frameRateN, m.frameRateD, true) && m.frameRateN &&
                 m.frameRateD) {
        } else if (opt == "--part" && pair(val, a, b, false) && a >= 1 && a <= b && b <= 0xFFFF) {
            // Parts count from 1, and the 0xFFFF limit above means these casts lose nothing.
            m.partIndex = uint16_t(a);
            m.partCount = uint16_t(b);
        } else if (opt == "--pictures")
            pictures = val;
        else
            return usage();
    }
    // Giving neither picture option is allowed and leaves hasPictures untouched.
    if (!haveW || !haveH || !haveFrames || (pattern && !pictures.empty())) return usage();
    if (m.width > mv::kMaxSide || m.height > mv::kMaxSide) {
        std::fprintf(stderr, "movie: at most %u pixels a side\n", mv::kMaxSide);
        return 1;
    }
    // Widened before multiplying, since 1000 frames of 1920x1080 need 6220800000 bytes, more than
    // 32 bits hold.
    const uint64_t bytes = uint64_t(m.width) * m.height * 3 * m.frameCount;
    // Checked before memory is reserved or the file is read; without pictures the frame count is
    // not limited here.
    if ((pattern || !pictures.empty()) && bytes > mv::kMaxPictureBytes) {
        std::fprintf(stderr, "movie: pictures would take %llu bytes, too many\n",
                     static_cast<unsigned long long>(bytes));
        return 1;
    }
    if (pattern) {
        m.hasPictures = true;
        m.pictures.reserve(bytes);
        for (uint32_t f = 0; f < m.frameCount; ++f)
            for (uint32_t y = 0; y < m.height; ++y)
                for (uint32_t x = 0; x < m.width; ++x) {
                    // Red steps by 8 a frame and repeats every 32 frames: frame 33 gives 264 & 255
                    // = 8.
                    m.pictures.push_back(uint8_t((8 * f) & 0xFF));
                    // A width of 5 gives 0, 63, 127, 191, 255 across a row; a width of 1 gets 0 to
                    // avoid dividing by zero.
                    m.pictures.push_back(uint8_t(m.width > 1 ? 255 * x / (m.width - 1) : 0));
                    m.pictures.push_back(uint8_t(m.height > 1 ? 255 * y / (m.height - 1) : 0));
                }
    } else if (!pictures.empty()) {
        if (!readFile(pictures, m.pictures) || m.pictures.size() != bytes) {
            std::fprintf(stderr, "movie: %s must hold exactly %llu bytes\n", pictures.c_str(),
                         static_cast<unsigned long long>(bytes));
            return 1;
        }
        m.hasPictures = true;
    }
    std::vector<uint8_t> data = mv::encode(m);
    // Written beside OUT and renamed at the end, so a failed write does not leave OUT half
    // written.
    const std::string tmp = out + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
        if (!f.good()) {
            std::fprintf(stderr, "movie: cannot write %s\n", tmp.c_str());
            std::remove(tmp.c_str());
            return 1;
        }
    }
    // The block above has ended, so the stream is flushed and closed before the rename.
    if (std::rename(tmp.c_str(), out.c_str()) != 0) {
        std::remove(tmp.c_str());
        return 1;
    }
    return 0;
}

int info(const char* path) {
    std::vector<uint8_t> data;
    std::string reason;
    mv::Movie m;
    // When the read fails, decode is not called and reason stays empty, which selects the "cannot
    // read" message.
    if (!readFile(path, data) || !mv::decode(data.data(), data.size(), m, reason)) {
        std::fprintf(stderr, "movie: %s: %s\n", path, reason.empty() ? "cannot read" : reason.c_str());
        return 1;
    }
    std::printf("size %ux%u\nfps %u/%u\nframes %u\npart %u/%u\npictures %s\n", m.width, m.height,
                m.frameRateN, m.frameRateD, m.frameCount, m.partIndex, m.partCount,
                m.hasPictures ? "yes" : "no");
    return 0;
}

} // namespace

PELMORA_SANITIZER_DEFAULTS

int main(int argc, char** argv) {
    // make checks its own argument count because its options vary; info takes exactly one file.
    if (argc >= 2 && !std::strcmp(argv[1], "make")) return make(argc, argv);
    if (argc == 3 && !std::strcmp(argv[1], "info")) return info(argv[2]);
    return usage();
}

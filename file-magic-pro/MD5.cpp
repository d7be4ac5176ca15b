/*
 * Computes MD5 digests over data that arrives in pieces of any length. MD5_EX_Init sets the start
 * state, MD5_EX_Update may then run any number of times, and MD5_EX_Final pads the input and
 * writes the result, so that order is required. The context carries the running state, the byte
 * count and up to 63 input bytes that do not fill a block yet; body does the mixing for whole
 * blocks and is the place where the state advances. MD5_EX_FileHex drives the same three calls
 * over a file and turns the digest into text.
 */
#include "file-magic-pro/MD5.h"

#include <cstdio>

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

using u32 = MD5_EX_u32;

// The round functions, written so that the terms not depending on the newest
// word (b) can be computed ahead of it.
#define MD5_F(x, y, z) ((z) ^ ((x) & ((y) ^ (z))))
// Bitwise parity of the three words: bits 1, 1, 0 give 0 and bits 1, 1, 1 give 1.
#define MD5_H(x, y, z) ((x) ^ (y) ^ (z))
// Here z is inverted before the OR: bits x=0, y=1, z=1 give 1 ^ (0 | 0) = 1.
#define MD5_I(x, y, z) ((y) ^ ((x) | ~(z)))

// Updates only a, in place. Callers shift the roles of the four words by one per step instead of
// moving values between them, so the argument order of each call matters.
#define MD5_STEP(f, a, b, c, d, x, t, s)                                                                     \
    (a) += f((b), (c), (d)) + (x) + (t);                                                                     \
    (a) = std::rotl<u32>((a), (s)) + (b);

// G(b, c, d) = (b & d) | (c & ~d); the two terms never share a bit, so they can
// be added separately and the c/d term taken before b is known.
#define MD5_STEP_G(a, b, c, d, x, t, s)                                                                      \
    (a) += (x) + (t) + ((c) & ~(d));                                                                         \
    (a) += (b) & (d);                                                                                        \
    (a) = std::rotl<u32>((a), (s)) + (b);

// Reads a little-endian word: bytes 01 00 00 00 give 1. memcpy is used because p may point
// anywhere in the caller's data and need not be aligned for a 32-bit read.
inline u32 load(const unsigned char* p) {
    u32 v;
    std::memcpy(&v, p, 4);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
    return v;
}

// Processes whole 64-byte blocks; returns the end of the last one.
const unsigned char* body(MD5_EX_CTX* ctx, const unsigned char* p, std::size_t size) {
    // Works on local copies; the context gets the new state once, after the last block.
    u32 a = ctx->a, b = ctx->b, c = ctx->c, d = ctx->d;
    // The decoded words live in the context rather than on the stack, so the wipe in MD5_EX_Final
    // covers them too.
    u32* X = ctx->block;
    // The test comes after the work, so size must be a non-zero multiple of 64. With 0 the
    // subtraction would wrap and the loop would run far past the input; both callers make sure of
    // this.
    do {
        // The state before the block is added back after the 64 steps, which makes each block's
        // result depend on the ones before it.
        const u32 sa = a, sb = b, sc = c, sd = d;
        for (int i = 0; i < 16; ++i)
            X[i] = load(p + 4 * i);

        // Four rounds of 16 steps follow, one per round function. Each round uses every message
        // word once in its own order, and after four steps the roles of a, b, c and d line up
        // again.
        MD5_STEP(MD5_F, a, b, c, d, X[0], 0xd76aa478, 7)
        MD5_STEP(MD5_F, d, a, b, c, X[1], 0xe8c7b756, 12)
        MD5_STEP(MD5_F, c, d, a, b, X[2], 0x242070db, 17)
        MD5_STEP(MD5_F, b, c, d, a, X[3], 0xc1bdceee, 22)
        MD5_STEP(MD5_F, a, b, c, d, X[4], 0xf57c0faf, 7)
        MD5_STEP(MD5_F, d, a, b, c, X[5], 0x4787c62a, 12)
        MD5_STEP(MD5_F, c, d, a, b, X[6], 0xa8304613, 17)
        MD5_STEP(MD5_F, b, c, d, a, X[7], 0xfd469501, 22)
        MD5_STEP(MD5_F, a, b, c, d, X[8], 0x698098d8, 7)
        MD5_STEP(MD5_F, d, a, b, c, X[9], 0x8b44f7af, 12)
        MD5_STEP(MD5_F, c, d, a, b, X[10], 0xffff5bb1, 17)
        MD5_STEP(MD5_F, b, c, d, a, X[11], 0x895cd7be, 22)
        MD5_STEP(MD5_F, a, b, c, d, X[12], 0x6b901122, 7)
        MD5_STEP(MD5_F, d, a, b, c, X[13], 0xfd987193, 12)
        MD5_STEP(MD5_F, c, d, a, b, X[14], 0xa679438e, 17)
        MD5_STEP(MD5_F, b, c, d, a, X[15], 0x49b40821, 22)

        MD5_STEP_G(a, b, c, d, X[1], 0xf61e2562, 5)
        MD5_STEP_G(d, a, b, c, X[6], 0xc040b340, 9)
        MD5_STEP_G(c, d, a, b, X[11], 0x265e5a51, 14)
        MD5_STEP_G(b, c, d, a, X[0], 0xe9b6c7aa, 20)
        MD5_STEP_G(a, b, c, d, X[5], 0xd62f105d, 5)
        MD5_STEP_G(d, a, b, c, X[10], 0x02441453, 9)
        MD5_STEP_G(c, d, a, b, X[15], 0xd8a1e681, 14)
        MD5_STEP_G(b, c, d, a, X[4], 0xe7d3fbc8, 20)
        MD5_STEP_G(a, b, c, d, X[9], 0x21e1cde6, 5)
        MD5_STEP_G(d, a, b, c, X[14], 0xc33707d6, 9)
        MD5_STEP_G(c, d, a, b, X[3], 0xf4d50d87, 14)
        MD5_STEP_G(b, c, d, a, X[8], 0x455a14ed, 20)
        MD5_STEP_G(a, b, c, d, X[13], 0xa9e3e905, 5)
        MD5_STEP_G(d, a, b, c, X[2], 0xfcefa3f8, 9)
        MD5_STEP_G(c, d, a, b, X[7], 0x676f02d9, 14)
        MD5_STEP_G(b, c, d, a, X[12], 0x8d2a4c8a, 20)

        MD5_STEP(MD5_H, a, b, c, d, X[5], 0xfffa3942, 4)
        MD5_STEP(MD5_H, d, a, b, c, X[8], 0x8771f681, 11)
        MD5_STEP(MD5_H, c, d, a, b, X[11], 0x6d9d6122, 16)
        MD5_STEP(MD5_H, b, c, d, a, X[14], 0xfde5380c, 23)
        MD5_STEP(MD5_H, a, b, c, d, X[1], 0xa4beea44, 4)
        MD5_STEP(MD5_H, d, a, b, c, X[4], 0x4bdecfa9, 11)
        MD5_STEP(MD5_H, c, d, a, b, X[7], 0xf6bb4b60, 16)
        MD5_STEP(MD5_H, b, c, d, a, X[10], 0xbebfbc70, 23)
        MD5_STEP(MD5_H, a, b, c, d, X[13], 0x289b7ec6, 4)
        MD5_STEP(MD5_H, d, a, b, c, X[0], 0xeaa127fa, 11)
        MD5_STEP(MD5_H, c, d, a, b, X[3], 0xd4ef3085, 16)
        MD5_STEP(MD5_H, b, c, d, a, X[6], 0x04881d05, 23)
        MD5_STEP(MD5_H, a, b, c, d, X[9], 0xd9d4d039, 4)
        MD5_STEP(MD5_H, d, a, b, c, X[12], 0xe6db99e5, 11)
        MD5_STEP(MD5_H, c, d, a, b, X[15], 0x1fa27cf8, 16)
        MD5_STEP(MD5_H, b, c, d, a, X[2], 0xc4ac5665, 23)

        MD5_STEP(MD5_I, a, b, c, d, X[0], 0xf4292244, 6)
        MD5_STEP(MD5_I, d, a, b, c, X[7], 0x432aff97, 10)
        MD5_STEP(MD5_I, c, d, a, b, X[14], 0xab9423a7, 15)
        MD5_STEP(MD5_I, b, c, d, a, X[5], 0xfc93a039, 21)
        MD5_STEP(MD5_I, a, b, c, d, X[12], 0x655b59c3, 6)
        MD5_STEP(MD5_I, d, a, b, c, X[3], 0x8f0ccc92, 10)
        MD5_STEP(MD5_I, c, d, a, b, X[10], 0xffeff47d, 15)
        MD5_STEP(MD5_I, b, c, d, a, X[1], 0x85845dd1, 21)
        MD5_STEP(MD5_I, a, b, c, d, X[8], 0x6fa87e4f, 6)
        MD5_STEP(MD5_I, d, a, b, c, X[15], 0xfe2ce6e0, 10)
        MD5_STEP(MD5_I, c, d, a, b, X[6], 0xa3014314, 15)
        MD5_STEP(MD5_I, b, c, d, a, X[13], 0x4e0811a1, 21)
        MD5_STEP(MD5_I, a, b, c, d, X[4], 0xf7537e82, 6)
        MD5_STEP(MD5_I, d, a, b, c, X[11], 0xbd3af235, 10)
        MD5_STEP(MD5_I, c, d, a, b, X[2], 0x2ad7d2bb, 15)
        MD5_STEP(MD5_I, b, c, d, a, X[9], 0xeb86d391, 21)

        a += sa;
        b += sb;
        c += sc;
        d += sd;
        p += 64;
    } while (size -= 64);
    ctx->a = a;
    ctx->b = b;
    ctx->c = c;
    ctx->d = d;
    return p;
}

// The shifts write the low byte first whatever the host's byte order: 0x67452301 becomes 01 23 45
// 67.
void store(unsigned char* out, u32 v) {
    out[0] = static_cast<unsigned char>(v);
    out[1] = static_cast<unsigned char>(v >> 8);
    out[2] = static_cast<unsigned char>(v >> 16);
    out[3] = static_cast<unsigned char>(v >> 24);
}

} // namespace

// The buffer needs no clearing, since a count of 0 says that none of its bytes are in use.
extern "C" void MD5_EX_Init(MD5_EX_CTX* ctx) {
    // The standard start state; stored low byte first, the four words read 01 23 45 67 up to ef
    // and then back down to 10.
    ctx->a = 0x67452301;
    ctx->b = 0xefcdab89;
    ctx->c = 0x98badcfe;
    ctx->d = 0x10325476;
    ctx->lo = 0;
    ctx->hi = 0;
}

// Tops up a part-filled buffer first, then hashes whole blocks straight from the caller's memory,
// then keeps the tail. With 60 bytes waiting and 100 new ones, 4 complete the buffer, 64 are
// hashed in place and 32 are kept.
extern "C" void MD5_EX_Update(MD5_EX_CTX* ctx, const void* data, unsigned long size) {
    const auto* p = static_cast<const unsigned char*>(data);
    const u32 savedLo = ctx->lo;
    // lo wraps at 2^29, and a result below the old value reveals the wrap: 0x1fffffff plus 1 is
    // masked to 0, so hi goes up by one.
    if ((ctx->lo = (savedLo + static_cast<u32>(size)) & 0x1fffffff) < savedLo) ctx->hi++;
    // The mask above drops the part of size from bit 29 upwards, so it is added to hi here.
    ctx->hi += static_cast<u32>(static_cast<std::uint64_t>(size) >> 29);

    // The count before this call, modulo 64, is the number of bytes waiting in the buffer.
    const std::size_t used = savedLo & 0x3f;
    if (used) {
        const std::size_t room = 64 - used;
        if (size < room) {
            // An empty update may come with a null pointer, which memcpy must not get even for
            // zero bytes.
            if (size) std::memcpy(&ctx->buffer[used], p, size);
            return;
        }
        std::memcpy(&ctx->buffer[used], p, room);
        p += room;
        size -= room;
        body(ctx, ctx->buffer, 64);
    }
    // The guard keeps a zero size away from body. For 200 bytes the mask gives 192, and 8 remain.
    if (size >= 64) {
        p = body(ctx, p, size & ~static_cast<unsigned long>(0x3f));
        size &= 0x3f;
    }
    // The buffer is empty at this point, so the tail starts at its beginning, where the next call
    // expects it.
    if (size) std::memcpy(ctx->buffer, p, size);
}

// Pads with 0x80 and zeros so that the 8-byte length ends a block. The context needs MD5_EX_Init
// before it can be used again.
extern "C" void MD5_EX_Final(unsigned char result[16], MD5_EX_CTX* ctx) {
    // At most 63 bytes are waiting, so there is always room for the 0x80 byte.
    std::size_t used = ctx->lo & 0x3f;
    ctx->buffer[used++] = 0x80;
    std::size_t room = 64 - used;
    // With 56 bytes waiting, 7 are left after the 0x80 byte, too few for the length, so an extra
    // block is hashed. With 55 waiting, exactly 8 are left and one block is enough.
    if (room < 8) {
        std::memset(&ctx->buffer[used], 0, room);
        body(ctx, ctx->buffer, 64);
        used = 0;
        room = 64;
    }
    std::memset(&ctx->buffer[used], 0, room - 8);

    // Bit count, little-endian: lo holds 29 bits of bytes, so lo << 3 fits in 32.
    store(&ctx->buffer[56], ctx->lo << 3);
    // hi counts units of 2^29 bytes, which are 2^32 bits, so it already is the upper half of the
    // bit count.
    store(&ctx->buffer[60], ctx->hi);
    body(ctx, ctx->buffer, 64);

    store(&result[0], ctx->a);
    store(&result[4], ctx->b);
    store(&result[8], ctx->c);
    store(&result[12], ctx->d);
    // volatile writes so the clearing is not dropped as a dead store
    volatile unsigned char* bytes = reinterpret_cast<volatile unsigned char*>(ctx);
    for (std::size_t i = 0; i < sizeof *ctx; ++i)
        bytes[i] = 0;
}

// Reads in pieces, so memory use does not grow with the file. An empty file still gives a
// 32-character digest, which keeps it apart from the "" of a failure.
std::string MD5_EX_FileHex(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {};
    MD5_EX_CTX ctx;
    MD5_EX_Init(&ctx);
    unsigned char block[4096];
    std::size_t n;
    while ((n = std::fread(block, 1, sizeof block, f)) > 0)
        MD5_EX_Update(&ctx, block, static_cast<unsigned long>(n));
    // fread returns 0 at the end of the file and on an error alike; ferror tells them apart and
    // has to be asked before the file is closed.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return {};
    unsigned char digest[16];
    MD5_EX_Final(digest, &ctx);
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : digest) {
        // High half first: the byte 0xd4 becomes "d4".
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

/*
 * Rasterizes quads, triangles and polygons on the CPU into an array of packed 32-bit RGBA pixels.
 * Corners go through the current transform, are cut to the innermost clip, and are walked row by
 * row over pixel centres. Quads take quadSpans(), which steps texel coordinates in 16.16 fixed
 * point and hands fragments to a writer type chosen by drawQuad(), or to OverSpan's SSE2 spans.
 * Triangles and polygons work in floating point and go through writeFragment(). A mask is made by
 * beginMask(), ordinary draw calls, then endMask(); it limits later drawing until popMask(). The
 * stack of canvases, whose top is the current one, is shared by the whole class.
 */
#include "engine/renderer/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/renderer/GLConstants.h"
#include "engine/renderer/Image.h"

namespace engine {

namespace {

// Red sits in the lowest byte and alpha in the highest: pack(1, 2, 3, 4) is 0x04030201. The lane
// helpers rely on it, since masking with 0x00FF00FF takes red and blue, and the same mask after a
// shift by 8 takes green and alpha.
inline std::uint32_t pack(unsigned r, unsigned g, unsigned b, unsigned a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}

// Rounds to nearest, so 127.5 gives 128. The range is tested before the cast because converting a
// negative or too large float to unsigned is undefined.
inline unsigned clamp255(float v) {
    return v <= 0.f ? 0u : v >= 255.f ? 255u : static_cast<unsigned>(v + 0.5f);
}

// x * y / 255, rounded, for two 8-bit lanes at once (lanes at bits 0 and 16).
inline std::uint32_t mulLanes(std::uint32_t lanes, std::uint32_t f) {
    // The added 128 rounds, and adding t >> 8 turns the division by 256 into one by 255. For 255 *
    // 255: t = 65153, t >> 8 = 254, the sum 65407 shifts down to 255. No lane can pass 65535, so
    // the lower one never carries into the upper.
    std::uint32_t t = lanes * f + 0x00800080u;
    return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Lanes above 255 saturate.
inline std::uint32_t satLanes(std::uint32_t lanes) {
    // Bit 8 of a lane tells that it passed 255; 0x100 - 1 = 0xFF then sets all its low bits. A
    // lane of 300 (0x12C) becomes 0x1FF and is masked to 255. This holds for sums of two 8-bit
    // values, at most 510.
    std::uint32_t ov = lanes & 0x01000100u;
    return (lanes | (ov - (ov >> 8))) & 0x00FF00FFu;
}

// Premultiplied "over": src + dst * (1 - src alpha).
inline std::uint32_t over(std::uint32_t src, std::uint32_t dst) {
    std::uint32_t sa = src >> 24;
    // Only a shortcut: with alpha 255 the destination's weight is 0 and the sums below give src
    // too.
    if (sa == 255) return src;
    std::uint32_t inv = 255 - sa;
    std::uint32_t rb = (src & 0x00FF00FFu) + mulLanes(dst & 0x00FF00FFu, inv);
    std::uint32_t ag = ((src >> 8) & 0x00FF00FFu) + mulLanes((dst >> 8) & 0x00FF00FFu, inv);
    // Saturation matters when a source colour is larger than its alpha allows: red 200 with alpha
    // 0 over red 100 makes 300, which would otherwise spill into the next channel.
    return satLanes(rb) | (satLanes(ag) << 8);
}

// a + (b - a) * w / 256 per lane pair, w in 0..256.
inline std::uint32_t lerpPixel(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    // The weights add up to 256, so a lane's sum is at most 255 * 256 = 65280 and stays within its
    // 16 bits. Two equal lanes come back unchanged whatever w is, which the shortcuts for equal
    // texels depend on.
    std::uint32_t iw = 256 - w;
    std::uint32_t rb = (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    std::uint32_t ag = ((((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    return rb | (ag << 8);
}

// Texel times the vertex colour (each factor 0..256).
inline std::uint32_t modulate(std::uint32_t t, const std::uint32_t m[4]) {
    // Factors run to 256 rather than 255 so that a full one is exact: 200 * 256 >> 8 = 200, and
    // 128 gives 100. The result is cut down, not rounded, and the SSE2 path does the same.
    std::uint32_t r = ((t & 0xFF) * m[0]) >> 8;
    std::uint32_t g = (((t >> 8) & 0xFF) * m[1]) >> 8;
    std::uint32_t b = (((t >> 16) & 0xFF) * m[2]) >> 8;
    std::uint32_t a = ((t >> 24) * m[3]) >> 8;
    return pack(r, g, b, a);
}

// The GL blend factor for one channel, with s and d as RGBA in 0..1 and alpha at index 3. An
// unknown constant keeps the alpha term and drops the colour terms.
float factor(unsigned f, const float s[4], const float d[4], int channel) {
    switch (f) {
    case GL_ZERO:
        return 0.f;
    case GL_ONE:
        return 1.f;
    case GL_SRC_COLOR:
        return s[channel];
    case GL_ONE_MINUS_SRC_COLOR:
        return 1.f - s[channel];
    case GL_SRC_ALPHA:
        return s[3];
    case GL_ONE_MINUS_SRC_ALPHA:
        return 1.f - s[3];
    case GL_DST_ALPHA:
        return d[3];
    case GL_ONE_MINUS_DST_ALPHA:
        return 1.f - d[3];
    case GL_DST_COLOR:
        return d[channel];
    case GL_ONE_MINUS_DST_COLOR:
        return 1.f - d[channel];
    default:
        return channel == 3 ? 1.f : 0.f;
    }
}

// Slow path for any pair of blend factors: unpacks to floats, adds the two weighted terms and
// clamps the sum. Both s and d must be complete before the second loop, because a colour channel's
// factor may read the alpha of either side.
inline std::uint32_t blendGeneric(std::uint32_t src, std::uint32_t dst, const BlendFunc& blend) {
    float s[4], d[4];
    for (int i = 0; i < 4; ++i) {
        s[i] = static_cast<float>((src >> (8 * i)) & 0xFF) / 255.f;
        d[i] = static_cast<float>((dst >> (8 * i)) & 0xFF) / 255.f;
    }
    unsigned out[4];
    for (int i = 0; i < 4; ++i)
        out[i] = clamp255((s[i] * factor(blend.src, s, d, i) + d[i] * factor(blend.dst, s, d, i)) * 255.f);
    return pack(out[0], out[1], out[2], out[3]);
}

// Writes premultiplied fragments. Only a fragment with all four bytes zero is skipped; one with
// alpha 0 but some colour still adds that colour to the pixel.
struct OverWriter {
    void operator()(std::uint32_t* px, std::uint32_t frag) const {
        if ((frag >> 24) == 0 && (frag & 0xFFFFFFu) == 0) return;
        *px = over(frag, *px);
    }
};

// Straight alpha (src alpha, one minus src alpha), alpha blended the same way as GL does.
inline std::uint32_t straightOver(std::uint32_t frag, std::uint32_t dst) {
    std::uint32_t sa = frag >> 24;
    // At alpha 0 the colour bytes of a straight fragment have no weight, so the pixel stays as it
    // is, even when those bytes are not zero.
    if (sa == 0) return dst;
    if (sa == 255) return frag;
    std::uint32_t inv = 255 - sa;
    // The source is multiplied by its own alpha here, its alpha channel included. Alpha 128 over
    // an opaque pixel gives 64 + 127 = 191, not 255.
    std::uint32_t rb = mulLanes(frag & 0x00FF00FFu, sa) + mulLanes(dst & 0x00FF00FFu, inv);
    std::uint32_t ag = mulLanes((frag >> 8) & 0x00FF00FFu, sa) + mulLanes((dst >> 8) & 0x00FF00FFu, inv);
    return satLanes(rb) | (satLanes(ag) << 8);
}

struct StraightWriter {
    void operator()(std::uint32_t* px, std::uint32_t frag) const { *px = straightOver(frag, *px); }
};

// Chooses the blend for each fragment at run time, for writeFragment(). Quads choose once per call
// instead, through the writer type given to quadSpans().
inline std::uint32_t blendAny(std::uint32_t frag, std::uint32_t dst, const BlendFunc& blend) {
    if (blend == BlendFunc::ALPHA_PREMULTIPLIED) return over(frag, dst);
    if (blend == BlendFunc::ALPHA_NON_PREMULTIPLIED) return straightOver(frag, dst);
    return blendGeneric(frag, dst, blend);
}

struct GenericWriter {
    BlendFunc blend;
    void operator()(std::uint32_t* px, std::uint32_t frag) const { *px = blendGeneric(frag, *px, blend); }
};

// Marks coverage instead of painting: px is used only for its distance from base, the first pixel,
// which is also the index into layer. So layer must have one byte for each pixel of the canvas.
struct MaskWriter {
    std::uint8_t* layer;
    const std::uint32_t* base;
    unsigned threshold; // alpha must be above it; 256: every fragment counts
    void operator()(std::uint32_t* px, std::uint32_t frag) const {
        if (threshold > 255 || (frag >> 24) > threshold) layer[px - base] = 255;
    }
};

// How a quad gets its fragments: FLAT is the plain colour with no picture, NEAREST one texel,
// LINEAR a blend of four.
enum class Sample { FLAT, NEAREST, LINEAR };

// The four texels around a bilinear sample at (ix, iy) .. (ix + 1, iy + 1), clamped at
// the picture's edges.
inline void texelQuad(const std::uint32_t* tex, int w, int h, int ix, int iy, std::uint32_t q[4]) {
    int x0 = ix, x1 = ix + 1, y0 = iy, y1 = iy + 1;
    // The unsigned comparison catches negative indices and those without a right or lower
    // neighbour in one test. With w = 4, ix = -1 gives columns 0 and 0, and ix = 3 gives 3 and 3.
    // A picture one texel wide or high always takes this branch.
    if (static_cast<unsigned>(x0) >= static_cast<unsigned>(w - 1) ||
        static_cast<unsigned>(y0) >= static_cast<unsigned>(h - 1)) {
        x0 = std::clamp(x0, 0, w - 1);
        x1 = std::clamp(x1, 0, w - 1);
        y0 = std::clamp(y0, 0, h - 1);
        y1 = std::clamp(y1, 0, h - 1);
    }
    const std::uint32_t* r0 = tex + static_cast<std::size_t>(y0) * static_cast<std::size_t>(w);
    const std::uint32_t* r1 = tex + static_cast<std::size_t>(y1) * static_cast<std::size_t>(w);
    q[0] = r0[x0];
    q[1] = r0[x1];
    q[2] = r1[x0];
    q[3] = r1[x1];
}

// The weight of the next texel, 0..255, of a 16.16 texel coordinate.
inline std::uint32_t fraction(std::int64_t c) {
    // Also right for negative coordinates, as it pairs with c >> 16 rounding down: -0.25 is
    // -16384, whose index is -1 and whose weight is 49152 >> 8 = 192, three quarters of the way to
    // texel 0.
    return static_cast<std::uint32_t>((c & 0xFFFF) >> 8);
}

// Across the top pair, across the bottom pair, then down.
inline std::uint32_t bilinear(const std::uint32_t q[4], std::uint32_t fx, std::uint32_t fy) {
    if (q[0] == q[1] && q[0] == q[2] && q[0] == q[3]) return q[0]; // what the sums give, sooner
    return lerpPixel(lerpPixel(q[0], q[1], fx), lerpPixel(q[2], q[3], fx), fy);
}

#if defined(__SSE2__)
// "Over" of whole spans, the common case of sprites, labels and layers, with SSE2: per
// channel the same products, roundings and saturation as modulate(), over() and
// straightOver() above, so every pixel comes out as it does one at a time (clear and
// opaque fragments included: the early returns there give what the sums give).

// x * f / 255 rounded, per 16-bit lane (mulLanes).
inline __m128i mulLanes16(__m128i x, __m128i f) {
    // The lanes are used as unsigned 16-bit numbers: the largest value, 65407, fits, and the
    // logical shifts keep its top bit from being taken for a sign.
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, f), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Fragments (times the vertex colour, when mod is given) over n pixels of a row;
// Straight: the fragments' colour is not premultiplied.
template <bool Straight>
void overRow(std::uint32_t* dst, const std::uint32_t* src, int n, const __m128i* mod) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    auto blend = [&](__m128i s, __m128i d) {
        // The vertex colour must be applied before alpha is read, since the faded alpha decides
        // how much of the destination remains. A product of 255 * 256 still fits an unsigned
        // 16-bit lane.
        if (mod) s = _mm_srli_epi16(_mm_mullo_epi16(s, *mod), 8);
        // Copies lane 3 of each half, the alpha of each of the two pixels, over that pixel's four
        // lanes.
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        const __m128i t = mulLanes16(d, _mm_sub_epi16(full, alpha));
        return _mm_add_epi16(Straight ? mulLanes16(s, alpha) : s, t);
    };
    int i = 0;
    // Four pixels at a time, widened to 16 bits as two pairs. Loads and stores are the unaligned
    // kind because a span may start at any pixel.
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = blend(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = blend(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        // Packing with unsigned saturation does the work of satLanes(): a sum of up to 510 becomes
        // 255.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
    // The last one to three pixels go through the same lambda one by one, so nothing past n is
    // read or written.
    for (; i < n; ++i) {
        const __m128i s = _mm_cvtsi32_si128(static_cast<int>(src[i]));
        const __m128i d = _mm_cvtsi32_si128(static_cast<int>(dst[i]));
        const __m128i r = blend(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        dst[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(r, zero)));
    }
}

// The weights of a pair of texels in each 32-bit lane: 256 - f for the first, f for the
// second (lerpPixel's).
inline __m128i lerpWeights(std::uint32_t f) {
    // For f = 64 the low half is 192 and the high half 64, so _mm_madd_epi16 on a pair (a, b)
    // gives a * 192 + b * 64 in one step.
    return _mm_set1_epi32(static_cast<int>((f << 16) | (256 - f)));
}

// The bilinear sample of an inside texel (its right and lower neighbours exist): the
// same sums as bilinear(), with texel pairs side by side in memory; across and down:
// lerpWeights() of the two fractions.
inline std::uint32_t bilinearInside(const std::uint32_t* r0, int w, __m128i across, __m128i down) {
    const __m128i zero = _mm_setzero_si128();
    // Each load reads two neighbouring texels, eight bytes, from this row and from the one w
    // texels further on. That is why the caller must first check that both neighbours exist.
    const __m128i top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0));
    const __m128i bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0 + w));
    // Bytes a0 b0 a1 b1 .. a3 b3 c0 d0 .. c3 d3: each channel beside its right neighbour.
    const __m128i acbd = _mm_unpacklo_epi32(top, bottom);
    const __m128i pairs = _mm_unpacklo_epi8(acbd, _mm_srli_si128(acbd, 8));
    const __m128i t = _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(pairs, zero), across), 8);
    const __m128i b = _mm_srli_epi32(_mm_madd_epi16(_mm_unpackhi_epi8(pairs, zero), across), 8);
    // The bottom row's results are shifted into the high halves beside the top row's, so that one
    // more multiply-add with down blends the two. Each value is at most 255 and fits its half.
    const __m128i v = _mm_srli_epi32(_mm_madd_epi16(_mm_or_si128(t, _mm_slli_epi32(b, 16)), down), 8);
    const __m128i w16 = _mm_packs_epi32(v, v);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(w16, w16)));
}

// One row of a quad drawn "over" with no mask: fragments gathered a chunk at a time,
// then blended.
struct OverSpan {
    // Chosen once per quad. The pointers are borrowed: tex belongs to the picture and mod to the
    // caller's frame, so a span must not outlive the quadSpans() call that made it.
    bool straight;
    Sample kind;
    const std::uint32_t* tex;
    int w, h;
    std::int64_t dU, dV;
    std::uint32_t flat;
    const __m128i* mod; // null: the texels as they are

    void blend(std::uint32_t* out, const std::uint32_t* frag, int n, const __m128i* m) const {
        if (straight) {
            overRow<true>(out, frag, n, m);
        } else {
            overRow<false>(out, frag, n, m);
        }
    }

    // One fragment over n pixels; an opaque one (not modulated) replaces them.
    void same(std::uint32_t* out, int n, std::uint32_t texel, const __m128i* m) const {
        // Replacing is right for straight and premultiplied colour alike at alpha 255. With a
        // modulator the texel's alpha is not yet the final one, so it has to be blended.
        if (!m && (texel >> 24) == 255) {
            std::fill(out, out + n, texel);
            return;
        }
        constexpr int kChunk = 64;
        std::uint32_t frag[kChunk];
        // One buffer of up to 64 copies serves every chunk, so only as much as the first chunk
        // needs is filled.
        std::fill(frag, frag + std::min(kChunk, n), texel);
        for (int x = 0; x < n; x += kChunk)
            blend(out + x, frag, std::min(kChunk, n - x), m);
    }

    // A row along the picture's rows (V fixed) whose two rows of texels are each of one
    // colour where it samples them: every bilinear sample is the same (a blend of two
    // equal texels is that texel), as in a vertical gradient or a flat nine-slice part.
    bool sameAlongRow(std::int64_t U, std::int64_t V, int n, std::uint32_t& texel) const {
        // Texel indices stay well inside int, the steps far from overflowing.
        constexpr std::int64_t kFar = std::int64_t{1} << 46;
        // The limit on dU is 2^30, so dU * (n - 1) fits 64 bits for any int n. Coordinates inside
        // kFar, 2^46, give texel indices below 2^30, which fit an int.
        if (kind != Sample::LINEAR || dV != 0 || dU <= -(kFar >> 16) || dU >= (kFar >> 16)) return false;
        const std::int64_t last = U + dU * (n - 1);
        if (std::min(U, last) <= -kFar || std::max(U, last) >= kFar || V <= -kFar || V >= kFar) return false;
        const int x0 = static_cast<int>(std::clamp<std::int64_t>(std::min(U, last) >> 16, 0, w - 1));
        // One column more than the last index, because a bilinear sample also reads the right
        // neighbour. A span wholly outside the picture clamps to a single edge column and passes
        // the test below.
        const int x1 = static_cast<int>(std::clamp<std::int64_t>((std::max(U, last) >> 16) + 1, 0, w - 1));
        const int iy = static_cast<int>(V >> 16);
        const std::uint32_t* r0 =
            tex + static_cast<std::size_t>(std::clamp(iy, 0, h - 1)) * static_cast<std::size_t>(w);
        const std::uint32_t* r1 =
            tex + static_cast<std::size_t>(std::clamp(iy + 1, 0, h - 1)) * static_cast<std::size_t>(w);
        for (int x = x0 + 1; x <= x1; ++x)
            if (r0[x] != r0[x0] || r1[x] != r1[x0]) return false;
        const std::uint32_t q[4] = {r0[x0], r0[x0], r1[x0], r1[x0]};
        // The weight across may be 0 as both texels of each pair are equal; only the weight down
        // still counts.
        texel = bilinear(q, 0, fraction(V));
        return true;
    }

    // Draws the pixels xs up to but not including xe. U and V are the 16.16 texel coordinates of
    // the pixel xs, already moved by half a texel for LINEAR. The cheaper cases are tried first:
    // one colour, a straight copy, one sample for the whole row, then sampling by chunks.
    void row(std::uint32_t* out, int xs, int xe, std::int64_t U, std::int64_t V) const {
        constexpr int kChunk = 64;
        std::uint32_t frag[kChunk];
        std::uint32_t one;
        if (kind == Sample::FLAT) {
            // No modulator is passed, because flat already is the vertex colour.
            same(out + xs, xe - xs, flat, nullptr);
            return;
        }
        const bool copy =
            kind == Sample::LINEAR && dU == 65536 && dV == 0 && (U & 0xFFFF) == 0 && (V & 0xFFFF) == 0;
        // With both fractions 0 the right and lower neighbours have no weight, so one row of
        // texels is enough, even the last one. A row outside the picture goes on to the clamping
        // code below.
        if (copy && (V >> 16) >= 0 && (V >> 16) < h) {
            // Texel centres on pixel centres: the picture's row itself, clamped at its ends.
            const std::uint32_t* trow = tex + static_cast<std::size_t>(V >> 16) * static_cast<std::size_t>(w);
            int ix = static_cast<int>(U >> 16);
            for (int x = xs; x < xe; x += kChunk, ix += kChunk) {
                const int n = std::min(kChunk, xe - x);
                // Whether the chunk lies inside, asked without overflow however far off it is.
                const std::int64_t first = (U >> 16) + (x - xs);
                if (first >= 0 && first + n <= w) {
                    // The chunk lies wholly inside the picture, so its texels are blended straight
                    // from the row with no copy to frag.
                    blend(out + x, trow + first, n, mod);
                    continue;
                }
                for (int k = 0; k < n; ++k)
                    frag[k] = trow[std::clamp(ix + k, 0, w - 1)];
                blend(out + x, frag, n, mod);
            }
            return;
        }
        if (sameAlongRow(U, V, xe - xs, one)) {
            same(out + xs, xe - xs, one, mod);
            return;
        }
        // U and V keep advancing through all the chunks and are not reset between them, so the
        // chunk size has no effect on the samples.
        for (int x = xs; x < xe; x += kChunk) {
            const int n = std::min(kChunk, xe - x);
            if (kind == Sample::NEAREST) {
                for (int k = 0; k < n; ++k, U += dU, V += dV) {
                    const int ix = std::clamp(static_cast<int>(U >> 16), 0, w - 1);
                    const int iy = std::clamp(static_cast<int>(V >> 16), 0, h - 1);
                    frag[k] = tex[static_cast<std::size_t>(iy) * static_cast<std::size_t>(w) + ix];
                }
            } else if (dV == 0) {
                // Along the picture's rows: the pair of rows and the weight down stay.
                const int iy = static_cast<int>(V >> 16);
                // False for the last row as well, since it has no row below it. Then r0 is just
                // tex and is not read; the pixels go through texelQuad(), which clamps.
                const bool inside = static_cast<unsigned>(iy) < static_cast<unsigned>(h - 1);
                const std::uint32_t* r0 =
                    tex + (inside ? static_cast<std::size_t>(iy) * static_cast<std::size_t>(w) : 0);
                const __m128i down = lerpWeights(fraction(V));
                for (int k = 0; k < n; ++k, U += dU) {
                    const int ix = static_cast<int>(U >> 16);
                    if (inside && static_cast<unsigned>(ix) < static_cast<unsigned>(w - 1)) {
                        frag[k] = bilinearInside(r0 + ix, w, lerpWeights(fraction(U)), down);
                    } else {
                        std::uint32_t q[4];
                        texelQuad(tex, w, h, ix, iy, q);
                        frag[k] = bilinear(q, fraction(U), fraction(V));
                    }
                }
            } else {
                // Both fractions come from the low halves of U and V: their weights are
                // made side by side.
                __m128i uv = _mm_setr_epi32(static_cast<int>(U), static_cast<int>(V), 0, 0);
                // Keeping only the low 32 bits is enough: the weights use bits 8 to 15, and
                // additions that wrap leave those bits right. The indices come from the full
                // 64-bit U and V.
                const __m128i duv = _mm_setr_epi32(static_cast<int>(dU), static_cast<int>(dV), 0, 0);
                const __m128i lowByte = _mm_set1_epi32(0xFF), whole = _mm_set1_epi32(256);
                for (int k = 0; k < n; ++k, U += dU, V += dV, uv = _mm_add_epi32(uv, duv)) {
                    const int ix = static_cast<int>(U >> 16), iy = static_cast<int>(V >> 16);
                    if (static_cast<unsigned>(ix) < static_cast<unsigned>(w - 1) &&
                        static_cast<unsigned>(iy) < static_cast<unsigned>(h - 1)) {
                        const __m128i f = _mm_and_si128(_mm_srli_epi32(uv, 8), lowByte);
                        // Builds lerpWeights() for U in lane 0 and V in lane 1 together; the
                        // shuffles below spread lane 0 for across and lane 1 for down.
                        const __m128i weights = _mm_or_si128(_mm_slli_epi32(f, 16), _mm_sub_epi32(whole, f));
                        frag[k] = bilinearInside(
                            tex + static_cast<std::size_t>(iy) * static_cast<std::size_t>(w) + ix, w,
                            _mm_shuffle_epi32(weights, 0x00), _mm_shuffle_epi32(weights, 0x55));
                    } else {
                        std::uint32_t q[4];
                        texelQuad(tex, w, h, ix, iy, q);
                        frag[k] = bilinear(q, fraction(U), fraction(V));
                    }
                }
            }
            blend(out + x, frag, n, mod);
        }
    }
};
#endif

} // namespace

// Negative sizes become 0, giving an empty canvas on which the draw calls return early. The pixels
// start as transparent black.
Canvas::Canvas(int width, int height)
    : _width(std::max(0, width)), _height(std::max(0, height)),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), 0u) {}

Canvas::~Canvas() {
    // Takes the canvas off the shared stack, which holds plain pointers. A canvas that was never
    // pushed needs no check here, as pop() ignores it.
    pop(this);
}

// The stack borrows the pointer and does not own the canvas. A null canvas is ignored, so it must
// not be matched by a pop() that expects to remove something.
void Canvas::push(Canvas* canvas) {
    if (!canvas) return;
    s_stack.push_back(canvas);
    s_current = canvas;
}

void Canvas::pop(Canvas* canvas) {
    // Searches from the top, so the innermost entry of this canvas goes, wherever it lies. Taking
    // out one from the middle leaves the current canvas as it was.
    auto it = std::find(s_stack.rbegin(), s_stack.rend(), canvas);
    if (it == s_stack.rend()) return;
    // A reverse iterator's base() lies one element after the one it refers to, hence the step
    // first: for the top entry, it.base() is end() and next(it).base() is the entry itself.
    s_stack.erase(std::next(it).base());
    s_current = s_stack.empty() ? nullptr : s_stack.back();
}

// Sets every pixel, whatever clip or mask is active. The colour is stored as given, with no
// multiplication by alpha.
void Canvas::clear(const Color4F& c) {
    std::uint32_t v =
        pack(clamp255(c.r * 255.f), clamp255(c.g * 255.f), clamp255(c.b * 255.f), clamp255(c.a * 255.f));
    std::fill(_pixels.begin(), _pixels.end(), v);
}

// A position outside the canvas reads as four zero bytes rather than failing.
void Canvas::readPixel(int x, int y, unsigned char rgba[4]) const {
    std::uint32_t v = 0;
    if (x >= 0 && y >= 0 && x < _width && y < _height)
        v = _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                    static_cast<std::size_t>(x)];
    for (int i = 0; i < 4; ++i)
        rgba[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
}

std::unique_ptr<Image> Canvas::toImage() const {
    auto img = std::make_unique<Image>();
    // Bytes are taken out by shifts, so the order is R, G, B, A on any machine, whatever its byte
    // order.
    std::vector<unsigned char> bytes(_pixels.size() * 4);
    for (std::size_t i = 0; i < _pixels.size(); ++i)
        for (int k = 0; k < 4; ++k)
            bytes[i * 4 + static_cast<std::size_t>(k)] =
                static_cast<unsigned char>((_pixels[i] >> (8 * k)) & 0xFF);
    img->initWithRawData(bytes.empty() ? nullptr : bytes.data(), _width, _height);
    return img;
}

void Canvas::setBaseTransform(const AffineTransform& t) {
    // Matrices already on _stack are not recomputed, so a new base does not alter what was pushed
    // before it.
    _base = t;
}

void Canvas::pushNodeTransform(const AffineTransform& nodeToParent) {
    // The product with the current transform is stored, not the node's matrix alone. Drawing then
    // applies a single matrix, and popTransform() only drops the top.
    _stack.push_back(nodeToParent.concat(transform()));
}

void Canvas::popTransform() {
    if (!_stack.empty()) _stack.pop_back();
}

// Clips are half-open: x1 and y1 are the first column and row outside. A new clip can only narrow
// the one below it: 10..50 followed by 40..80 leaves 40..50.
void Canvas::pushScissorPixels(int x0, int y0, int x1, int y1) {
    Clip c{std::max(0, x0), std::max(0, y0), std::min(_width, x1), std::min(_height, y1)};
    if (!_clips.empty()) {
        const Clip& p = _clips.back();
        c = Clip{std::max(c.x0, p.x0), std::max(c.y0, p.y0), std::min(c.x1, p.x1), std::min(c.y1, p.y1)};
    }
    // An empty overlap is pushed too, for instance 60..50, and makes the drawing loops do nothing.
    // Leaving it out would let the matching popScissor() remove the outer clip.
    _clips.push_back(c);
}

void Canvas::pushScissor(const Rect& r) {
    // The edges are rounded to the nearest pixel border after the transform, so 10.4 to 20.6
    // covers the columns 10 to 20.
    Rect px = transform().apply(r);
    pushScissorPixels(
        static_cast<int>(std::lround(px.getMinX())), static_cast<int>(std::lround(px.getMinY())),
        static_cast<int>(std::lround(px.getMaxX())), static_cast<int>(std::lround(px.getMaxY())));
}

void Canvas::popScissor() {
    if (!_clips.empty()) _clips.pop_back();
}

void Canvas::beginMask(float alphaThreshold) {
    _maskWritingSaved.push_back(_maskWriting);
    // One byte per pixel, 0 meaning not covered. Fragments drawn from here on set bytes in this
    // layer and leave the picture alone.
    _maskLayer.assign(_pixels.size(), 0);
    _maskWriting = true;
    _maskThreshold = alphaThreshold;
}

void Canvas::endMask(bool inverted) {
    _maskWriting = _maskWritingSaved.empty() ? false : _maskWritingSaved.back();
    if (!_maskWritingSaved.empty()) _maskWritingSaved.pop_back();
    std::vector<std::uint8_t> m = std::move(_maskLayer);
    _maskLayer.clear();
    // Inversion must come before the outer mask is applied. In the other order a pixel hidden by
    // the outer mask would be 0, turn into 255 and show.
    if (inverted)
        for (auto& v : m)
            v = v ? 0 : 255;
    // The enclosing mask is folded into the new one, so drawing has to test a single mask. It must
    // be read before the push below adds the new one.
    if (const std::uint8_t* outer = activeMask())
        for (std::size_t i = 0; i < m.size(); ++i)
            m[i] = outer[i] ? m[i] : 0;
    _masks.push_back(std::move(m));
}

void Canvas::popMask() {
    if (!_masks.empty()) _masks.pop_back();
}

// Fills the parallelogram with corners p[0], p[1], p[2] and p[1] + p[2] - p[0], in canvas pixels.
// For each row it works out the run of covered pixel centres, then samples along it. The writer
// type is a template parameter, so the choice of blend costs nothing per pixel.
template <class Writer>
void Canvas::quadSpans(const Vec2 p[3], const Vec2 uv[3], const PixelSource* src, const Color4F& color,
                       bool linear, Writer& writer) {
    const Vec2 e1 = p[1] - p[0], e2 = p[2] - p[0];
    const double det = static_cast<double>(e1.x) * e2.y - static_cast<double>(e1.y) * e2.x;
    // The corners lie on a line or nearly so: there is no area to fill, and the divisions by det
    // below would blow up.
    if (std::fabs(det) < 1e-9) return;
    // s, t: the parallelogram's own coordinates of a pixel centre, affine in x and y.
    const double sx = e2.y / det, sy = -e2.x / det, s0 = -(p[0].x * sx + p[0].y * sy);
    // For corners (10,20), (30,20), (10,60): det = 20 * 40 = 800, sx = 40 / 800 = 0.05 and s0 =
    // -0.5, so s is 0 at x = 10 and 1 at x = 30.
    const double tx = -e1.y / det, ty = e1.x / det, t0 = -(p[0].x * tx + p[0].y * ty);

    float minx = std::min({p[0].x, p[1].x, p[2].x, p[1].x + e2.x});
    float maxx = std::max({p[0].x, p[1].x, p[2].x, p[1].x + e2.x});
    float miny = std::min({p[0].y, p[1].y, p[2].y, p[1].y + e2.y});
    float maxy = std::max({p[0].y, p[1].y, p[2].y, p[1].y + e2.y});
    Clip clip = _clips.empty() ? Clip{0, 0, _width, _height} : _clips.back();
    // The bounding box is widened to whole pixels and cut to the clip. As clips never reach
    // outside the canvas, the row pointers below need no further checks.
    int bx0 = std::max(clip.x0, static_cast<int>(std::floor(minx)));
    int bx1 = std::min(clip.x1, static_cast<int>(std::ceil(maxx)));
    int by0 = std::max(clip.y0, static_cast<int>(std::floor(miny)));
    int by1 = std::min(clip.y1, static_cast<int>(std::ceil(maxy)));
    if (bx0 >= bx1 || by0 >= by1) return;

    // A source without pixels or with an empty size is drawn as a plain colour, not skipped.
    Sample kind = !src || !src->pixels || src->width <= 0 || src->height <= 0 ? Sample::FLAT
                  : linear                                                    ? Sample::LINEAR
                                                                              : Sample::NEAREST;
    const double tw = kind == Sample::FLAT ? 1.0 : src->width, th = kind == Sample::FLAT ? 1.0 : src->height;
    // Texel coordinates as functions of (s, t).
    const double u0 = uv[0].x * tw, du_s = (uv[1].x - uv[0].x) * tw, du_t = (uv[2].x - uv[0].x) * tw;
    const double v0 = uv[0].y * th, dv_s = (uv[1].y - uv[0].y) * th, dv_t = (uv[2].y - uv[0].y) * th;
    // Texel centres lie at .5, so for LINEAR the shift makes the whole part name the left texel: u
    // = 2.5 becomes 2.0, texel 2 with no share of texel 3. NEAREST needs only the texel that
    // contains the point.
    const double half = kind == Sample::LINEAR ? 0.5 : 0.0;
    const double dudx = du_s * sx + du_t * tx, dvdx = dv_s * sx + dv_t * tx;

    // Full colour gives 256, which modulate() leaves exact, and 0.5 gives 128. Values outside 0..1
    // are clamped, so a vertex colour cannot brighten a picture.
    std::uint32_t m[4] = {static_cast<std::uint32_t>(std::clamp(color.r, 0.f, 1.f) * 256.f + 0.5f),
                          static_cast<std::uint32_t>(std::clamp(color.g, 0.f, 1.f) * 256.f + 0.5f),
                          static_cast<std::uint32_t>(std::clamp(color.b, 0.f, 1.f) * 256.f + 0.5f),
                          static_cast<std::uint32_t>(std::clamp(color.a, 0.f, 1.f) * 256.f + 0.5f)};
    const bool modulated = !(m[0] == 256 && m[1] == 256 && m[2] == 256 && m[3] == 256);
    const std::uint32_t flat = pack(clamp255(color.r * 255.f), clamp255(color.g * 255.f),
                                    clamp255(color.b * 255.f), clamp255(color.a * 255.f));
    const std::uint8_t* mask = activeMask();
    const int w = kind == Sample::FLAT ? 1 : src->width, h = kind == Sample::FLAT ? 1 : src->height;
    const std::uint32_t* tex = kind == Sample::FLAT ? nullptr : src->pixels;
    // Texel steps per pixel in 16.16: 65536 is one texel per pixel, 32768 a picture drawn at twice
    // its size.
    const std::int64_t dU = std::llround(dudx * 65536.0), dV = std::llround(dvdx * 65536.0);
#if defined(__SSE2__)
    constexpr bool straight = std::is_same_v<Writer, StraightWriter>;
    // The spans know only the two "over" blends and no mask. Other blends, masked drawing and mask
    // writing use the loops further down.
    const bool fast = (std::is_same_v<Writer, OverWriter> || straight) && !mask;
    const __m128i mod =
        _mm_setr_epi16(static_cast<short>(m[0]), static_cast<short>(m[1]), static_cast<short>(m[2]),
                       static_cast<short>(m[3]), static_cast<short>(m[0]), static_cast<short>(m[1]),
                       static_cast<short>(m[2]), static_cast<short>(m[3]));
    const OverSpan span{straight, kind, tex, w, h, dU, dV, flat, modulated ? &mod : nullptr};
#endif

    for (int y = by0; y < by1; ++y) {
        const double yc = y + 0.5;
        const double sa = s0 + sy * yc, ta = t0 + ty * yc;
        double lo = bx0 + 0.5, hi = bx1 + 0.5;
        // Narrows lo..hi to the x for which one of the two coordinates is inside the quad. It runs
        // once for s and once for t, and what is left is the overlap of both.
        auto limit = [&](double a, double k) {
            // a + k * x within [0, 1)
            if (k == 0.0) {
                // The coordinate does not change along the row, so the whole row is in or out; hi
                // below lo makes the test after the calls skip it.
                if (a < 0.0 || a >= 1.0) hi = lo - 1;
                return;
            }
            double x0 = -a / k, x1 = (1.0 - a) / k;
            // A falling coordinate reaches 1 before 0, so the two ends change places.
            if (k < 0) std::swap(x0, x1);
            lo = std::max(lo, x0);
            hi = std::min(hi, x1);
        };
        limit(sa, sx);
        limit(ta, tx);
        if (hi <= lo) continue;
        // The first pixel whose centre is not left of lo; xe is likewise the first whose centre is
        // not left of hi, and is left out. Edges at 10 and 30 fill the columns 10 to 29, and a
        // neighbour starting at 30 begins with column 30.
        int xs = std::max(bx0, static_cast<int>(std::ceil(lo - 0.5)));
        int xe = std::min(bx1, static_cast<int>(std::ceil(hi - 0.5)));
        if (xs >= xe) continue;
        std::uint32_t* row = _pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(_width);
        const std::uint8_t* mrow =
            mask ? mask + static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) : nullptr;
        if (kind == Sample::FLAT) {
#if defined(__SSE2__)
            if (fast) {
                span.row(row, xs, xe, 0, 0);
                continue;
            }
#endif
            for (int x = xs; x < xe; ++x)
                if (!mrow || mrow[x]) writer(row + x, flat);
            continue;
        }
        const double xc = xs + 0.5;
        const double s = sa + sx * xc, t = ta + tx * xc;
        // Worked out anew for each row, so the rounding error of the step adds up along one row
        // only: at most half of 1/65536 texel per pixel, under 0.01 texel after 1000 pixels.
        std::int64_t U = std::llround((u0 + du_s * s + du_t * t - half) * 65536.0);
        std::int64_t V = std::llround((v0 + dv_s * s + dv_t * t - half) * 65536.0);
#if defined(__SSE2__)
        if (fast) {
            span.row(row, xs, xe, U, V);
            continue;
        }
#endif
        if (kind == Sample::NEAREST) {
            for (int x = xs; x < xe; ++x, U += dU, V += dV) {
                if (mrow && !mrow[x]) continue;
                // The shift rounds down, also below zero, and the clamp repeats the picture's edge
                // texels for coordinates outside it.
                int ix = std::clamp(static_cast<int>(U >> 16), 0, w - 1);
                int iy = std::clamp(static_cast<int>(V >> 16), 0, h - 1);
                std::uint32_t texel = tex[static_cast<std::size_t>(iy) * static_cast<std::size_t>(w) + ix];
                writer(row + x, modulated ? modulate(texel, m) : texel);
            }
            continue;
        }
        // A whole texel step along the row with the samples on texel centres is a copy.
        if (dU == 65536 && dV == 0 && (U & 0xFFFF) == 0 && (V & 0xFFFF) == 0) {
            int iy = static_cast<int>(V >> 16);
            // A row outside the picture is left to the general loop, where texelQuad() clamps it.
            if (iy >= 0 && iy < h) {
                const std::uint32_t* trow = tex + static_cast<std::size_t>(iy) * static_cast<std::size_t>(w);
                int ix = static_cast<int>(U >> 16);
                for (int x = xs; x < xe; ++x, ++ix) {
                    if (mrow && !mrow[x]) continue;
                    std::uint32_t texel = trow[std::clamp(ix, 0, w - 1)];
                    writer(row + x, modulated ? modulate(texel, m) : texel);
                }
                continue;
            }
        }
        for (int x = xs; x < xe; ++x, U += dU, V += dV) {
            if (mrow && !mrow[x]) continue;
            std::uint32_t q[4];
            texelQuad(tex, w, h, static_cast<int>(U >> 16), static_cast<int>(V >> 16), q);
            // Four clear texels draw nothing (not even into a mask being written).
            if ((q[0] | q[1] | q[2] | q[3]) == 0) continue;
            const std::uint32_t texel = bilinear(q, fraction(U), fraction(V));
            writer(row + x, modulated ? modulate(texel, m) : texel);
        }
    }
}

// Three corners are enough: the fourth follows from them, and stays right under the transform
// since an affine map keeps parallelograms. uv gives the picture position, in 0..1 of its size, at
// the same three corners.
void Canvas::drawQuad(const Vec2 corners[3], const Vec2 uv[3], const PixelSource* source,
                      const Color4F& color, const BlendFunc& blend, bool linear) {
    if (_width <= 0 || _height <= 0) return;
    const AffineTransform& t = transform();
    Vec2 p[3] = {t.apply(corners[0]), t.apply(corners[1]), t.apply(corners[2])};
    // Tested before the blend, so while a mask is written the blend function has no effect and no
    // pixel changes.
    if (_maskWriting) {
        // The threshold becomes an 8-bit alpha: 0.5 gives 127, so alpha 128 and above counts. From
        // 1 up it becomes 256, which lets every fragment through instead of none.
        MaskWriter w{_maskLayer.data(), _pixels.data(),
                     _maskThreshold >= 1.f ? 256u
                                           : static_cast<unsigned>(std::max(0.f, _maskThreshold) * 255.f)};
        quadSpans(p, uv, source, color, linear, w);
    } else if (blend == BlendFunc::ALPHA_PREMULTIPLIED) {
        OverWriter w;
        quadSpans(p, uv, source, color, linear, w);
    } else if (blend == BlendFunc::ALPHA_NON_PREMULTIPLIED) {
        StraightWriter w;
        quadSpans(p, uv, source, color, linear, w);
    } else {
        GenericWriter w{blend};
        quadSpans(p, uv, source, color, linear, w);
    }
}

// The last step for triangles and polygons. f is RGBA on a 0..255 scale and may lie outside it, as
// it is clamped here. x and y are not checked: callers must keep them inside the clip.
void Canvas::writeFragment(int x, int y, const float f[4], const BlendFunc& blend) {
    std::size_t i =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    // The active mask applies to mask writing too, so a fragment hidden by it marks nothing in the
    // layer.
    if (const std::uint8_t* mask = activeMask(); mask && !mask[i]) return;
    std::uint32_t frag = pack(clamp255(f[0]), clamp255(f[1]), clamp255(f[2]), clamp255(f[3]));
    if (_maskWriting) {
        if (_maskThreshold >= 1.f || f[3] > _maskThreshold * 255.f) _maskLayer[i] = 255;
        return;
    }
    _pixels[i] = blendAny(frag, _pixels[i], blend);
}

void Canvas::triangle(const PaintVertex& a, const PaintVertex& b, const PaintVertex& c,
                      const PixelSource* src, const BlendFunc& blend, bool linear) {
    const AffineTransform& t = transform();
    const PaintVertex* v[3] = {&a, &b, &c};
    Vec2 p[3] = {t.apply(a.pos), t.apply(b.pos), t.apply(c.pos)};
    double det = static_cast<double>(p[1].x - p[0].x) * (p[2].y - p[0].y) -
                 static_cast<double>(p[1].y - p[0].y) * (p[2].x - p[0].x);
    if (std::fabs(det) < 1e-9) return;
    // Makes every triangle wind the same way, so that inside means three weights that are not
    // negative. Positions and vertex pointers are swapped together; otherwise colours and uv would
    // end up at the wrong corners.
    if (det < 0) {
        std::swap(p[1], p[2]);
        std::swap(v[1], v[2]);
        det = -det;
    }
    Clip clip = _clips.empty() ? Clip{0, 0, _width, _height} : _clips.back();
    int x0 = std::max(clip.x0, static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}))));
    int x1 = std::min(clip.x1, static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))));
    int y0 = std::max(clip.y0, static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}))));
    int y1 = std::min(clip.y1, static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))));
    bool textured = src && src->pixels && src->width > 0 && src->height > 0;
    // Edge i runs between the two other vertices; a pixel centre exactly on an edge
    // belongs to one side only, so triangles sharing an edge do not draw it twice.
    bool owns[3];
    for (int i = 0; i < 3; ++i) {
        const Vec2& e0 = p[(i + 1) % 3];
        const Vec2& e1 = p[(i + 2) % 3];
        float dy = e1.y - e0.y, dx = e1.x - e0.x;
        // Two triangles that share an edge run along it in opposite directions once both wind
        // alike, so dy and dx change sign and exactly one of them owns it. Horizontal edges are
        // decided by dx.
        owns[i] = dy > 0 || (dy == 0 && dx < 0);
    }
    // w0 and w1 are affine in x and y; w2 = 1 - w0 - w1.
    const double w0x = -(p[2].y - p[1].y) / det, w0y = (p[2].x - p[1].x) / det;
    const double w0c = (p[1].x * p[2].y - p[1].y * p[2].x) / det;
    const double w1x = -(p[0].y - p[2].y) / det, w1y = (p[0].x - p[2].x) / det;
    const double w1c = (p[2].x * p[0].y - p[2].y * p[0].x) / det;
    for (int y = y0; y < y1; ++y) {
        const double py = y + 0.5;
        // The row's span: where each barycentric is not negative.
        double lo = x0 + 0.5, hi = x1 - 0.5;
        // Each weight is a + k * x; this cuts the span at the point where it crosses zero, from
        // the left if it rises and from the right if it falls.
        auto limit = [&](double a, double k) {
            if (k == 0.0) {
                if (a < 0.0) hi = lo - 1;
                return;
            }
            double r = -a / k;
            if (k > 0) {
                lo = std::max(lo, r);
            } else {
                hi = std::min(hi, r);
            }
        };
        const double a0 = w0c + w0y * py, a1 = w1c + w1y * py;
        limit(a0, w0x);
        limit(a1, w1x);
        // The third weight is 1 minus the other two, so its start and slope follow from theirs.
        limit(1.0 - a0 - a1, -w0x - w1x);
        if (hi < lo) continue;
        // The span is taken up to a pixel too wide at each end so that rounding cannot lose an
        // edge pixel. For hi = 20.3, xe is 21; column 20, with its centre at 20.5, is then
        // rejected by the exact test in the loop.
        const int xs = std::max(x0, static_cast<int>(std::floor(lo - 0.5)));
        const int xe = std::min(x1, static_cast<int>(std::ceil(hi - 0.5)) + 1);
        for (int x = xs; x < xe; ++x) {
            const double px = x + 0.5;
            double w0 = a0 + w0x * px;
            double w1 = a1 + w1x * px;
            double w2 = 1.0 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            // A weight of exactly 0 means that the centre lies on that edge, and only the triangle
            // that owns the edge draws it.
            if ((w0 == 0 && !owns[0]) || (w1 == 0 && !owns[1]) || (w2 == 0 && !owns[2])) continue;
            float f[4];
            const float wf[3] = {static_cast<float>(w0), static_cast<float>(w1), static_cast<float>(w2)};
            // Colour is blended from the corners by the weights and scaled to 0..255, the range
            // writeFragment() takes.
            f[0] = (v[0]->color.r * wf[0] + v[1]->color.r * wf[1] + v[2]->color.r * wf[2]) * 255.f;
            f[1] = (v[0]->color.g * wf[0] + v[1]->color.g * wf[1] + v[2]->color.g * wf[2]) * 255.f;
            f[2] = (v[0]->color.b * wf[0] + v[1]->color.b * wf[1] + v[2]->color.b * wf[2]) * 255.f;
            f[3] = (v[0]->color.a * wf[0] + v[1]->color.a * wf[1] + v[2]->color.a * wf[2]) * 255.f;
            if (textured) {
                float u = (v[0]->uv.x * wf[0] + v[1]->uv.x * wf[1] + v[2]->uv.x * wf[2]) * src->width;
                float vv = (v[0]->uv.y * wf[0] + v[1]->uv.y * wf[1] + v[2]->uv.y * wf[2]) * src->height;
                float texel[4];
                if (linear) {
                    u -= 0.5f;
                    vv -= 0.5f;
                    // floor, not a plain cast, because u may be below zero: -0.3 gives index -1
                    // and weight 0.7, where a cast would give 0 and a weight of -0.3.
                    int ix = static_cast<int>(std::floor(u)), iy = static_cast<int>(std::floor(vv));
                    float fx = u - ix, fy = vv - iy;
                    // One channel of one texel, with the position clamped so that samples beyond
                    // the border repeat the edge texel.
                    auto at = [&](int tx, int ty, int k) {
                        tx = std::clamp(tx, 0, src->width - 1);
                        ty = std::clamp(ty, 0, src->height - 1);
                        return static_cast<float>(
                            (src->pixels[static_cast<std::size_t>(ty) * static_cast<std::size_t>(src->width) +
                                         tx] >>
                             (8 * k)) &
                            0xFF);
                    };
                    for (int k = 0; k < 4; ++k)
                        texel[k] = (at(ix, iy, k) * (1 - fx) + at(ix + 1, iy, k) * fx) * (1 - fy) +
                                   (at(ix, iy + 1, k) * (1 - fx) + at(ix + 1, iy + 1, k) * fx) * fy;
                } else {
                    int ix = std::clamp(static_cast<int>(u), 0, src->width - 1);
                    int iy = std::clamp(static_cast<int>(vv), 0, src->height - 1);
                    std::uint32_t tv =
                        src->pixels[static_cast<std::size_t>(iy) * static_cast<std::size_t>(src->width) + ix];
                    for (int k = 0; k < 4; ++k)
                        texel[k] = static_cast<float>((tv >> (8 * k)) & 0xFF);
                }
                // Both factors are on the 0..255 scale, so one 255 is divided out: 255 * 128 / 255
                // = 128.
                for (int k = 0; k < 4; ++k)
                    f[k] = f[k] * texel[k] / 255.f;
            }
            writeFragment(x, y, f, blend);
        }
    }
}

// Fills by the even-odd rule: on each row the outline's crossings are sorted and the stretches
// between the first and second, third and fourth and so on are painted. Concave outlines work, and
// an area covered twice stays empty. The last point joins the first by itself.
void Canvas::fillPolygon(const Vec2* points, std::size_t count, const Color4F& color,
                         const BlendFunc& blend) {
    if (!points || count < 3 || _width <= 0 || _height <= 0) return;
    const AffineTransform& t = transform();
    std::vector<Vec2> p(count);
    float miny = 1e30f, maxy = -1e30f;
    for (std::size_t i = 0; i < count; ++i) {
        p[i] = t.apply(points[i]);
        miny = std::min(miny, p[i].y);
        maxy = std::max(maxy, p[i].y);
    }
    Clip clip = _clips.empty() ? Clip{0, 0, _width, _height} : _clips.back();
    int y0 = std::max(clip.y0, static_cast<int>(std::floor(miny)));
    int y1 = std::min(clip.y1, static_cast<int>(std::ceil(maxy)));
    const float f[4] = {color.r * 255.f, color.g * 255.f, color.b * 255.f, color.a * 255.f};
    std::vector<float> xs;
    for (int y = y0; y < y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        xs.clear();
        for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
            const Vec2& a = p[i];
            const Vec2& b = p[j];
            // Counting a point exactly on the centre line as below the threshold makes a vertex
            // shared by two edges count consistently, so the crossings come in pairs. A horizontal
            // edge never passes the test, so b.y - a.y is not zero.
            if ((a.y > yc) != (b.y > yc)) xs.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
            // The same rounding as for quads: crossings at 2.0 and 5.0 paint the columns 2, 3 and
            // 4, and shapes that meet at 5.0 do not overlap.
            int xa = std::max(clip.x0, static_cast<int>(std::ceil(xs[k] - 0.5f)));
            int xb = std::min(clip.x1, static_cast<int>(std::ceil(xs[k + 1] - 0.5f)));
            for (int x = xa; x < xb; ++x)
                writeFragment(x, y, f, blend);
        }
    }
}

void Canvas::drawTriangles(const PaintVertex* vertices, std::size_t count, const PixelSource* source,
                           const BlendFunc& blend, bool linear) {
    if (!vertices || _width <= 0 || _height <= 0) return;
    // Every three vertices form a triangle of their own, with none shared, and leftovers are
    // ignored: 7 vertices draw two. Writing i + 2 < count, not i < count - 2, keeps a count below
    // 2 from wrapping round.
    for (std::size_t i = 0; i + 2 < count; i += 3)
        triangle(vertices[i], vertices[i + 1], vertices[i + 2], source, blend, linear);
}

} // namespace engine

/*
 * Applies the effect of a known shader program to a picture on the CPU. applyStockEffect
 * recognises greyscale by program name, blur by name plus a resolution uniform, and glow and edge
 * fade by a uniform they carry; the first match wins. It then writes a new picture of the same
 * size. The blurs only build a list of taps and share convolve; the other effects work texel by
 * texel. On false the output is untouched, and paintTexturedRect draws the source as it is.
 */
#include "engine/renderer/StockEffects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/renderer/Canvas.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"

namespace engine {

namespace {

// Integer uniforms are converted, so a value set as an int reads the same as one set as a float.
float uniformFloat(const GLProgramState* s, const char* name, float fallback) {
    const UniformValue* u = s->getUniformValue(name);
    if (!u) return fallback;
    return u->type == UniformValue::Type::INT ? static_cast<float>(u->i) : u->v[0];
}

struct Rgba {
    float c[4];
};

// Red is the lowest byte and alpha the highest; channels stay in the range 0 to 255.
Rgba unpack(std::uint32_t p) {
    return {{static_cast<float>(p & 0xFF), static_cast<float>((p >> 8) & 0xFF),
             static_cast<float>((p >> 16) & 0xFF), static_cast<float>(p >> 24)}};
}

// Adding 0.5 before the cut rounds to nearest: 127.6 becomes 128. The clamp keeps a channel from
// spilling into its neighbour's bits.
std::uint32_t packRgba(const float c[4]) {
    std::uint32_t out = 0;
    for (int k = 0; k < 4; ++k)
        out |= static_cast<std::uint32_t>(std::clamp(c[k] + 0.5f, 0.f, 255.f)) << (8 * k);
    return out;
}

// A separable filter: taps at offsets (texels) with weights, clamped at the edges.
void convolve(const PixelSource& in, const std::vector<float>& offsets, const std::vector<float>& weights,
              std::vector<std::uint32_t>& out) {
    const int w = in.width, h = in.height;
    // The horizontal pass is kept as floats, so rounding happens once, after the vertical pass.
    std::vector<float> tmp(static_cast<std::size_t>(w) * h * 4, 0.f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < offsets.size(); ++k) {
                // Taps are moved to whole texels, and one beyond the border reads the border
                // texel, so edges do not darken.
                int xx = std::clamp(x + static_cast<int>(std::lround(offsets[k])), 0, w - 1);
                Rgba p = unpack(in.pixels[static_cast<std::size_t>(y) * w + xx]);
                for (int c = 0; c < 4; ++c)
                    acc[c] += p.c[c] * weights[k];
            }
            std::copy(acc, acc + 4,
                      tmp.begin() + static_cast<long>((static_cast<std::size_t>(y) * w + x) * 4));
        }
    out.assign(static_cast<std::size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < offsets.size(); ++k) {
                // Same offsets and weights as above, now down the columns of the horizontal
                // result.
                int yy = std::clamp(y + static_cast<int>(std::lround(offsets[k])), 0, h - 1);
                const float* p = &tmp[(static_cast<std::size_t>(yy) * w + x) * 4];
                for (int c = 0; c < 4; ++c)
                    acc[c] += p[c] * weights[k];
            }
            out[static_cast<std::size_t>(y) * w + x] = packRgba(acc);
        }
}

// Texels per unit of the program's resolution uniform (it is given in points).
float texelsPerUnit(const GLProgramState* s, const char* name, const PixelSource& in) {
    const UniformValue* u = s->getUniformValue(name);
    // A picture 200 texels wide with a resolution of 100 gives 2 texels per unit. A missing or
    // non-positive resolution counts as one to one.
    if (!u || u->v[0] <= 0.f) return 1.f;
    return static_cast<float>(in.width) / u->v[0];
}

} // namespace

bool applyStockEffect(const GLProgramState* state, const PixelSource& in, std::vector<std::uint32_t>& out) {
    if (!state || !in.pixels || in.width <= 0 || in.height <= 0) return false;
    const GLProgram* program = state->getGLProgram();
    const std::string name = program ? program->getName() : std::string();
    const std::size_t n = static_cast<std::size_t>(in.width) * in.height;

    if (name == GLProgram::SHADER_NAME_POSITION_GRAYSCALE) {
        out.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            Rgba p = unpack(in.pixels[i]);
            // The weights add up to 1, so white stays white; pure red 255 becomes 76. Alpha is
            // passed on unchanged.
            float l = p.c[0] * 0.299f + p.c[1] * 0.587f + p.c[2] * 0.114f;
            float c[4] = {l, l, l, p.c[3]};
            out[i] = packRgba(c);
        }
        return true;
    }
    if (state->getUniformValue("resolution") && name.find("Blur") != std::string::npos) {
        const float unit = texelsPerUnit(state, "resolution", in);
        std::vector<float> offsets, weights;
        // Must come before the next test, because "gaussian_Blur" is also found inside
        // "gaussian_Blur5".
        if (name.find("gaussian_Blur5") != std::string::npos) {
            // Centre weight first, then outwards; counting both sides they add up to 1, so
            // brightness is kept. With a unit of 2 the taps lie at -8, -4, 0, 4 and 8.
            const float g[3] = {0.4026f, 0.2442f, 0.0545f};
            for (int i = -2; i <= 2; ++i) {
                offsets.push_back(static_cast<float>(i) * 2.f * unit);
                weights.push_back(g[std::abs(i)]);
            }
        } else if (name.find("gaussian_Blur") != std::string::npos) {
            // Nine taps one unit apart, whose weights again add up to 1 over both sides.
            const float g[5] = {0.2270270270f, 0.1945945946f, 0.1216216216f, 0.0540540541f, 0.0162162162f};
            for (int i = -4; i <= 4; ++i) {
                offsets.push_back(static_cast<float>(i) * unit);
                weights.push_back(g[std::abs(i)]);
            }
        } else {
            // The box blur: samples every radius/sampleNum texels, weighted by distance.
            const float r = uniformFloat(state, "blurRadius", 0.f),
                        samples = uniformFloat(state, "sampleNum", 0.f);
            // With a single sample only the centre tap would have any weight, which is no blur at
            // all.
            if (r <= 0.f || samples <= 1.f) return false;
            const float step = r / samples;
            float total = 0.f;
            // Radius 4 with 2 samples steps by 2: taps at -4, -2, 0, 2 weigh 0, 2, 4, 2, and after
            // division by their total of 8 become 0, 0.25, 0.5, 0.25.
            for (float x = -r; x < r; x += step) {
                offsets.push_back(x * unit);
                weights.push_back(r - std::fabs(x));
                total += r - std::fabs(x);
            }
            for (float& wt : weights)
                wt /= total > 0.f ? total : 1.f;
        }
        convolve(in, offsets, weights, out);
        return true;
    }
    if (const UniformValue* glow = state->getUniformValue("u_glowColor")) {
        const int radius = static_cast<int>(uniformFloat(state, "u_radius", 0.f));
        if (radius <= 0) return false;
        const float weight = uniformFloat(state, "u_weight", 0.f),
                    ctime = uniformFloat(state, "u_ctime", 0.f);
        const float threshold = uniformFloat(state, "u_threshold", 1.f);
        // The box reaches at most 16 texels to each side: a u_radius of 40 still averages 33 by 33
        // texels.
        const int r = std::min(radius, 16);
        const int w = in.width, h = in.height;
        // Summed alpha, so each neighbourhood is four reads.
        std::vector<double> sum(static_cast<std::size_t>(w + 1) * (h + 1), 0.0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                sum[static_cast<std::size_t>(y + 1) * (w + 1) + x + 1] =
                    (in.pixels[static_cast<std::size_t>(y) * w + x] >> 24) / 255.0 +
                    sum[static_cast<std::size_t>(y) * (w + 1) + x + 1] +
                    sum[static_cast<std::size_t>(y + 1) * (w + 1) + x] -
                    sum[static_cast<std::size_t>(y) * (w + 1) + x];
        // The table has an extra row and column of zeros, so boxes touching the top or left border
        // need no special case.
        out.resize(n);
        const float ga = glow->v[3];
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Taps past the edge read the edge texel in the program; here they count as the box cut to
                // the picture.
                int x0 = std::max(0, x - r), x1 = std::min(w, x + r + 1), y0 = std::max(0, y - r),
                    y1 = std::min(h, y + r + 1);
                // x1 and y1 are exclusive. The corner at (x0, y0) is subtracted twice by the
                // middle terms, so it is added back.
                double s = sum[static_cast<std::size_t>(y1) * (w + 1) + x1] -
                           sum[static_cast<std::size_t>(y0) * (w + 1) + x1] -
                           sum[static_cast<std::size_t>(y1) * (w + 1) + x0] +
                           sum[static_cast<std::size_t>(y0) * (w + 1) + x0];
                // Counts just the texels inside the picture: at x = 0 with radius 2 the box has 3
                // columns, not 5, and the average is not diluted.
                double count = static_cast<double>(x1 - x0) * (y1 - y0);
                // An average alpha of 0.1 with weight and ctime at 1 gives a halo of 0.4, unless
                // the threshold is lower.
                float halo = std::clamp(static_cast<float>(s / count) * weight * 4.f * ctime, 0.f, threshold);
                Rgba base = unpack(in.pixels[static_cast<std::size_t>(y) * w + x]);
                // The glow lies behind the picture: an opaque texel keeps 0 and is unchanged, an
                // empty one takes the full halo.
                float keep = 1.f - base.c[3] / 255.f;
                // Colour is scaled by the glow's alpha as well, which makes the added light
                // premultiplied. On an empty texel, halo 0.4 with glow alpha 1 adds 102 to alpha.
                float c[4] = {base.c[0] + glow->v[0] * ga * halo * 255.f * keep,
                              base.c[1] + glow->v[1] * ga * halo * 255.f * keep,
                              base.c[2] + glow->v[2] * ga * halo * 255.f * keep,
                              base.c[3] + ga * halo * 255.f * keep};
                out[static_cast<std::size_t>(y) * w + x] = packRgba(c);
            }
        return true;
    }
    if (state->getUniformValue("u_leftRange")) {
        // Zero up to the margin, one from the range on: range 0.25 and margin 0.05 give 0.5 at t =
        // 0.15. A range of 0 switches that edge off.
        auto fadeIn = [](float t, float range, float margin) {
            if (range <= 0.f) return 1.f;
            return std::clamp((t - margin) / (range - margin), 0.f, 1.f);
        };
        // The mirror image, measured from the far edge: the same numbers fade from 0.75 to 0.95
        // and give 0.5 at t = 0.85.
        auto fadeOut = [](float t, float range, float margin) {
            if (range <= 0.f) return 1.f;
            float s = 1.f - range, e = 1.f - margin;
            return std::clamp(1.f - (t - s) / (e - s), 0.f, 1.f);
        };
        const float lr = uniformFloat(state, "u_leftRange", 0), lm = uniformFloat(state, "u_leftMargin", 0);
        const float rr = uniformFloat(state, "u_rightRange", 0), rm = uniformFloat(state, "u_rightMargin", 0);
        const float tr = uniformFloat(state, "u_topRange", 0), tm = uniformFloat(state, "u_topMargin", 0);
        const float br = uniformFloat(state, "u_bottomRange", 0),
                    bm = uniformFloat(state, "u_bottomMargin", 0);
        out.resize(n);
        for (int y = 0; y < in.height; ++y) {
            // Sampled at texel centres, so 4 rows lie at 0.125, 0.375, 0.625 and 0.875. Row 0 is
            // treated as the top.
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(in.height);
            const float fv = fadeIn(v, tr, tm) * fadeOut(v, br, bm);
            for (int x = 0; x < in.width; ++x) {
                const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(in.width);
                // The four fades multiply, so corners are dimmed by both of their edges.
                const float f = fv * fadeIn(u, lr, lm) * fadeOut(u, rr, rm);
                Rgba p = unpack(in.pixels[static_cast<std::size_t>(y) * in.width + x]);
                // Alpha is scaled together with the colours, which keeps premultiplied pixels
                // premultiplied.
                for (float& c : p.c)
                    c *= f;
                out[static_cast<std::size_t>(y) * in.width + x] = packRgba(p.c);
            }
        }
        return true;
    }
    return false;
}

} // namespace engine

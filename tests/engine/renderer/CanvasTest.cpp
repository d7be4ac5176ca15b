// The rasteriser's quads, pinned to the exact bytes they gave when recorded: each case
// draws over a seeded background and is compared by a hash of the whole frame, so any
// change of rounding, edge ownership or clamping at the picture's border shows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/renderer/Canvas.h"
#include "engine/renderer/GLConstants.h"

using namespace engine;

namespace {

// The recorded hashes cover exactly these 40 x 32 = 1280 pixels, and the placements in cases() are
// chosen against these borders. Changing either number makes the recorded hashes useless, so they
// would all have to be taken again.
constexpr int kW = 40, kH = 32;

// Repeatable numbers for pictures, backgrounds and placements. Unsigned arithmetic wraps modulo
// 2^32, so a seed gives the same sequence on any machine, which the standard library's
// distributions do not promise. Each call moves the seed on: adding, dropping or reordering one
// changes everything drawn after it, and the hashes with it.
struct Lcg {
    std::uint32_t seed;
    std::uint32_t next() {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods (the lowest merely
        // alternates), so eight of them are shifted out before callers take a byte or a small
        // remainder from the low end.
        return seed >> 8;
    }
    // Sixteen bits over 65536 give values from 0 up to 65535/65536, never 1, and each of them is
    // exact in a float.
    float unit() { return static_cast<float>(next() & 0xFFFF) / 65536.f; }
    unsigned byte() { return next() & 0xFF; }
};

// 13 x 11: a clear top row, an opaque block, a few texels whose colour exceeds their
// alpha (the sum saturates), the rest premultiplied with every kind of alpha.
std::vector<std::uint32_t> picture() {
    std::vector<std::uint32_t> px(13 * 11);
    Lcg rnd{7};
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 13; ++x) {
            std::uint32_t& p = px[static_cast<std::size_t>(y * 13 + x)];
            // Alpha is drawn before the overrides below, so a forced texel still uses up its
            // number. A texel with alpha 0 uses one number and any other uses four, so moving the
            // clear row or the block also changes the texels after it.
            unsigned a = rnd.byte();
            if (y == 0) a = 0;
            if (x >= 3 && x < 7 && y >= 4 && y < 8) a = 255;
            unsigned c[3];
            // Scaling by alpha keeps each channel at or below it, as premultiplied colour
            // requires: a byte of 200 under alpha 128 gives 200 * 128 / 255 = 100, rounded down.
            for (unsigned& v : c)
                v = a == 0 ? 0 : rnd.byte() * a / 255;
            // Hits x = 1, 5 and 9 of row 9. Drawn premultiplied over a channel of 255, such a
            // texel gives 250 + 255 * (255 - 40) / 255 = 465, which has to stop at 255 and not
            // wrap into the neighbouring channel. The comma keeps the alpha assignment under the
            // same condition.
            if (y == 9 && x % 4 == 1) c[0] = c[1] = c[2] = 250, a = 40;
            // Red sits in the lowest byte and alpha in the highest; background() packs its pixels
            // the same way.
            p = c[0] | (c[1] << 8) | (c[2] << 16) | (a << 24);
        }
    return px;
}

// 2 x 2, opaque: the corners of a vertical gradient, as colour layers draw it.
constexpr std::uint32_t kRamp[4] = {0xFF2040C0u, 0xFF2040C0u, 0xFF90A010u, 0xFF90A010u};
// 6 x 4: each row of one colour, with alpha.
constexpr std::uint32_t kBands[24] = {
    0x80402010u, 0x80402010u, 0x80402010u, 0x80402010u, 0x80402010u, 0x80402010u, 0xFF3060F0u, 0xFF3060F0u,
    0xFF3060F0u, 0xFF3060F0u, 0xFF3060F0u, 0xFF3060F0u, 0x00000000u, 0x00000000u, 0x00000000u, 0x00000000u,
    0x00000000u, 0x00000000u, 0x20F0F0F0u, 0x20F0F0F0u, 0x20F0F0F0u, 0x20F0F0F0u, 0x20F0F0F0u, 0x20F0F0F0u};

// Seeds its own generator, so each canvas starts from the same pixels. The tests rely on this when
// they compare a drawn frame with an untouched one.
void background(Canvas& canvas) {
    Lcg rnd{99};
    std::uint32_t* px = canvas.pixels();
    for (int i = 0; i < kW * kH; ++i) {
        // The declarators are evaluated from left to right, so the bytes always go to alpha, red,
        // green and blue in that order. Passing the four draws as arguments of one call would lose
        // that guarantee.
        unsigned a = rnd.byte(), r = rnd.byte() * a / 255, g = rnd.byte() * a / 255, b = rnd.byte() * a / 255;
        px[i] = r | (g << 8) | (b << 16) | (a << 24);
    }
}

// Folds the frame into one number, byte by byte. Both steps, the xor and the wrapping
// multiplication by an odd number, can be undone, so two frames that differ in a single byte
// cannot end in the same hash. Position counts too, since each byte is mixed into the result of
// those before it.
std::uint64_t frameHash(const Canvas& canvas) {
    std::uint64_t h = 1469598103934665603ull;
    for (int i = 0; i < kW * kH; ++i)
        for (int k = 0; k < 4; ++k) {
            // Shifting takes the bytes out by value, red first, so the hash does not depend on the
            // byte order of the machine.
            h ^= (canvas.pixels()[i] >> (8 * k)) & 0xFF;
            h *= 1099511628211ull;
        }
    return h;
}

// Corners of a w x h rectangle centred at (cx, cy), turned by deg, as drawQuad takes them.
void placed(Vec2 out[3], float cx, float cy, float w, float h, float deg) {
    // Each corner is an offset from the centre, turned and then moved. For 26 x 22 at (20, 16)
    // turned by 90, the first offset (-13, -11) becomes (11, -13) and lands on (31, 3), within
    // float rounding. Three corners are enough, because the fourth of a parallelogram follows from
    // them.
    const float r = deg * 3.14159265f / 180.f, c = std::cos(r), s = std::sin(r);
    auto at = [&](float x, float y) { return Vec2(cx + x * c - y * s, cy + x * s + y * c); };
    out[0] = at(-w / 2, -h / 2);
    out[1] = at(w / 2, -h / 2);
    out[2] = at(-w / 2, h / 2);
}

// DRAW_THROUGH draws the quad as colour inside a band; WRITE uses the quad itself as a second mask
// and lets a later fill show its shape.
enum class Mask { NONE, DRAW_THROUGH, WRITE };
// What a quad shows: nothing (flat), the picture above, or pictures whose rows are each
// of one colour (a vertical ramp, opaque; bands with alpha).
enum class Art { NONE, NOISE, RAMP, BANDS };

// One row of the table: the arguments of a single drawQuad call, the state to set up around it and
// the frame hash expected afterwards.
struct Case {
    const char* name;
    Vec2 corners[3];
    Vec2 uv[3];
    Art art;
    Color4F color;
    BlendFunc blend;
    bool linear;
    Mask mask;
    bool scissor;
    std::uint64_t hash;
};

// Texture positions for the corners in the order placed() writes them: the start, the end of the
// top edge, the end of the left edge. Flat quads pass it too, though they have no picture to look
// up.
constexpr Vec2 kUp[3] = {{0, 0}, {1, 0}, {0, 1}};
constexpr Color4F kWhite{1, 1, 1, 1};
constexpr Color4F kTint{0.45f, 0.7f, 0.2f, 0.75f};
// The source is multiplied by what is already there and the destination adds nothing of its own,
// so white leaves a pixel's colour as it was and black clears it.
constexpr BlendFunc kMultiply{GL_DST_COLOR, GL_ZERO};

// Pushes the scissor first and the masks after it, and undoes them in the reverse order, so the
// canvas comes back with nothing left on its stacks.
void drawCase(Canvas& canvas, const Case& c, const PixelSource art[]) {
    if (c.scissor) canvas.pushScissorPixels(6, 5, 31, 26);
    if (c.mask != Mask::NONE) {
        // A band across the quads, then (for drawing through it) the quad inside it.
        const Vec2 band[3] = {{8, 12}, {27, 12}, {8, 18}};
        // Between beginMask and endMask the band shapes the mask instead of the picture; it covers
        // x 8 to 27 and y 12 to 18.
        canvas.beginMask(1.f);
        canvas.drawQuad(band, kUp, nullptr, kWhite, BlendFunc::ALPHA_PREMULTIPLIED, false);
        if (c.mask == Mask::WRITE) {
            // The quad writes its coverage above half alpha inside the band; the fill
            // below then draws where the band is and the quad is not.
            canvas.endMask(false);
            canvas.beginMask(0.5f);
        } else {
            canvas.endMask(false);
        }
    }
    // Art is one ahead of the array because NONE takes 0: NOISE reads art[0] and BANDS, with value
    // 3, reads art[2]. The enumerators and the caller's array must keep the same order.
    const PixelSource* src = c.art == Art::NONE ? nullptr : &art[static_cast<int>(c.art) - 1];
    canvas.drawQuad(c.corners, c.uv, src, c.color, c.blend, c.linear);
    if (c.mask == Mask::WRITE) {
        // Passing true turns the quad's mask inside out, which is why the fill lands beside the
        // quad and not on it.
        canvas.endMask(true);
        // Covers the whole frame, so the shape that appears comes from the two masks alone.
        const Vec2 all[3] = {{0, 0}, {kW, 0}, {0, kH}};
        canvas.drawQuad(all, kUp, nullptr, Color4F(0.2f, 0.f, 0.4f, 0.6f), BlendFunc::ALPHA_PREMULTIPLIED,
                        false);
        canvas.popMask();
    }
    // Removes the band. WRITE has already popped the quad's own mask above, so both modes pop as
    // many masks as they began.
    if (c.mask != Mask::NONE) canvas.popMask();
    if (c.scissor) canvas.popScissor();
}

std::vector<Case> cases() {
    const BlendFunc over = BlendFunc::ALPHA_PREMULTIPLIED;
    std::vector<Case> out;
    auto add = [&](const char* name, float cx, float cy, float w, float h, float deg, const Vec2* uv, Art art,
                   Color4F color, BlendFunc blend, bool linear, Mask mask, bool scissor, std::uint64_t hash) {
        Case c{name, {}, {uv[0], uv[1], uv[2]}, art, color, blend, linear, mask, scissor, hash};
        // The corners were left empty in the initialiser and are worked out here, so the rows
        // below can give a centre, a size and an angle.
        placed(c.corners, cx, cy, w, h, deg);
        out.push_back(c);
    };
    const Vec2 flipX[3] = {{1, 0}, {0, 0}, {1, 1}};
    const Vec2 flipY[3] = {{0, 1}, {1, 1}, {0, 0}};
    // Texels 3 to 10 across and 2 to 9 down, a 7 x 7 part; drawn at 21 x 21 it comes out exactly
    // three times as large.
    const Vec2 part[3] = {{3 / 13.f, 2 / 11.f}, {10 / 13.f, 2 / 11.f}, {3 / 13.f, 9 / 11.f}};
    // Texel centres on pixel centres: the unscaled copy, as sprites at whole points draw.
    add("unscaled on whole pixels", 17.5f, 14.5f, 13, 11, 0, kUp, Art::NOISE, kWhite, over, true, Mask::NONE,
        false, 15595941824766387715ull);
    add("unscaled, flipped across", 17.5f, 14.5f, 13, 11, 0, flipX, Art::NOISE, kWhite, over, true,
        Mask::NONE, false, 766481971221110250ull);
    add("unscaled, flipped upright", 17.5f, 14.5f, 13, 11, 0, flipY, Art::NOISE, kWhite, over, true,
        Mask::NONE, false, 13670332577275669474ull);
    add("unscaled, tinted", 17.5f, 14.5f, 13, 11, 0, kUp, Art::NOISE, kTint, over, true, Mask::NONE, false,
        4125762276808900253ull);
    // The left edge falls at 17.8 - 6.5 = 11.3 and the top at 14.3 - 5.5 = 8.8, so no texel centre
    // meets a pixel centre and filtering has to mix neighbours even at scale 1.
    add("unscaled between pixels", 17.8f, 14.3f, 13, 11, 0, kUp, Art::NOISE, kWhite, over, true, Mask::NONE,
        false, 8533799736418034442ull);
    add("doubled", 20, 16, 26, 22, 0, kUp, Art::NOISE, kWhite, over, true, Mask::NONE, false,
        6127095886076302215ull);
    add("tripled, part of the picture", 20, 16, 21, 21, 0, part, Art::NOISE, kWhite, over, true, Mask::NONE,
        false, 12426385013893782118ull);
    add("shrunk", 20.3f, 15.6f, 9.1f, 6.7f, 0, kUp, Art::NOISE, kWhite, over, true, Mask::NONE, false,
        13350178132681373792ull);
    add("turned", 20, 16, 26, 22, 33, kUp, Art::NOISE, kWhite, over, true, Mask::NONE, false,
        5231016781157406707ull);
    add("turned a quarter", 20, 16, 26, 22, 90, kUp, Art::NOISE, kWhite, over, true, Mask::NONE, false,
        10856611761740549938ull);
    add("turned, tinted", 20, 16, 26, 22, 200, kUp, Art::NOISE, kTint, over, true, Mask::NONE, false,
        17856162209562095253ull);
    add("off the top left", 2, 3, 26, 22, 12, kUp, Art::NOISE, kWhite, over, true, Mask::NONE, false,
        10259849071055267262ull);
    // Spans x 30 to 43 and y 24 to 35 on the 40 x 32 frame, so its last three columns and rows
    // fall outside.
    add("off the bottom right", 36.5f, 29.5f, 13, 11, 0, kUp, Art::NOISE, kWhite, over, true, Mask::NONE,
        false, 15080885617572740196ull);
    add("wider than the frame", 20, 16, 90, 70, 3, kUp, Art::NOISE, kWhite, over, true, Mask::NONE, false,
        13593805417020142530ull);
    add("nearest, turned", 20, 16, 30, 20, -25, kUp, Art::NOISE, kWhite, over, false, Mask::NONE, false,
        17626916120161747725ull);
    add("nearest, enlarged", 20.2f, 15.9f, 19.7f, 16.3f, 0, kUp, Art::NOISE, kTint, over, false, Mask::NONE,
        false, 4468363794748633562ull);
    add("straight alpha", 20, 16, 26, 22, 15, kUp, Art::NOISE, kTint, BlendFunc::ALPHA_NON_PREMULTIPLIED,
        true, Mask::NONE, false, 13406502860910984654ull);
    add("straight alpha, unscaled", 17.5f, 14.5f, 13, 11, 0, kUp, Art::NOISE, kWhite,
        BlendFunc::ALPHA_NON_PREMULTIPLIED, true, Mask::NONE, false, 2210524273639076ull);
    add("additive", 20, 16, 26, 22, 0, kUp, Art::NOISE, kWhite, BlendFunc::ADDITIVE, true, Mask::NONE, false,
        2096089075240418032ull);
    add("multiply", 20, 16, 26, 22, 40, kUp, Art::NOISE, kWhite, kMultiply, true, Mask::NONE, false,
        11235299731400792229ull);
    // The edges lie at x 8.5 and 31.5 and y 7.5 and 24.5, right on pixel centres, so this hash
    // also fixes which of two opposite edges owns such a pixel.
    add("flat", 20, 16, 23, 17, 0, kUp, Art::NONE, kTint, over, false, Mask::NONE, false,
        4092016775296099060ull);
    add("flat, turned", 20, 16, 23, 17, 70, kUp, Art::NONE, Color4F(0.3f, 0.1f, 0.f, 0.5f), over, false,
        Mask::NONE, false, 17972391227935695857ull);
    // On a 2 x 2 picture the texel centres lie at 0.25 and 0.75, so the ramp runs from one row's
    // centre to the other's without reaching the border. The v values fall from 0.75 to 0.25,
    // which puts the second row on top.
    const Vec2 ramp[3] = {{0.25f, 0.75f}, {0.75f, 0.75f}, {0.25f, 0.25f}};
    add("opaque ramp, stretched", 20, 16, 37, 29, 0, ramp, Art::RAMP, kWhite,
        BlendFunc::ALPHA_NON_PREMULTIPLIED, true, Mask::NONE, false, 12703298350710633720ull);
    add("opaque ramp, stretched, faded", 20, 16, 37, 29, 0, ramp, Art::RAMP, kTint, over, true, Mask::NONE,
        false, 8265576132140419716ull);
    // With v from 0 to 1 over y -9 to 41, the first visible row samples at 9.5 / 50 = 0.19 and the
    // last at 40.5 / 50 = 0.81. Both lie beyond the outer texel centres, where the border rule
    // decides the colour.
    add("opaque ramp, past its ends", 20, 16, 60, 50, 0, kUp, Art::RAMP, kWhite, over, true, Mask::NONE,
        false, 1934231886204723859ull);
    add("opaque ramp, turned", 20, 16, 37, 29, 8, ramp, Art::RAMP, kWhite, over, true, Mask::NONE, false,
        17017674058535197990ull);
    add("bands, stretched", 19.7f, 16.2f, 31, 27, 0, kUp, Art::BANDS, kWhite, over, true, Mask::NONE, false,
        2270144880484514421ull);
    add("bands, flipped, straight alpha", 19.7f, 16.2f, 31, 27, 0, flipY, Art::BANDS, kTint,
        BlendFunc::ALPHA_NON_PREMULTIPLIED, true, Mask::NONE, false, 10514626037508302166ull);
    add("scissored", 20, 16, 34, 30, 10, kUp, Art::NOISE, kWhite, over, true, Mask::NONE, true,
        18041289194731126414ull);
    add("through a mask", 20, 16, 34, 30, -10, kUp, Art::NOISE, kWhite, over, true, Mask::DRAW_THROUGH, false,
        16577351139969096741ull);
    add("unscaled through a mask", 17.5f, 14.5f, 13, 11, 0, kUp, Art::NOISE, kWhite, over, true,
        Mask::DRAW_THROUGH, false, 607426033288027492ull);
    add("writing a mask", 20, 16, 34, 30, 20, kUp, Art::NOISE, kWhite, over, true, Mask::WRITE, false,
        7345186506127643227ull);
    return out;
}

TEST(CanvasTest, QuadsGiveTheRecordedPixels) {
    const std::vector<std::uint32_t> px = picture();
    const PixelSource art[] = {{px.data(), 13, 11}, {kRamp, 2, 2}, {kBands, 6, 4}};
    Canvas untouched(kW, kH);
    background(untouched);
    for (const Case& c : cases()) {
        // A fresh canvas for each case keeps the hashes independent of the table's order, so rows
        // can be added or moved freely.
        Canvas canvas(kW, kH);
        background(canvas);
        drawCase(canvas, c, art);
        // Guards the table itself: a hash recorded while a quad missed the frame would otherwise
        // match for ever without testing anything.
        ASSERT_NE(frameHash(canvas), frameHash(untouched)) << c.name << " draws nothing";
        EXPECT_EQ(frameHash(canvas), c.hash) << c.name;
    }
}

// Many quads over one frame, every kind of placement, picture and blend drawn at random:
// sub-pixel phases the table does not name, pictures of one texel, a row, 2 x 2 ramps,
// rows of one colour.
TEST(CanvasTest, ASeededPileOfQuadsGivesTheRecordedPixels) {
    const std::vector<std::uint32_t> px = picture();
    const std::uint32_t ramp[4] = {0xFF2040C0u, 0xC0A08060u, 0xFF00FF00u, 0x40402010u};
    const std::uint32_t row[5] = {0u, 0x80808080u, 0xFF0000FFu, 0x20100800u, 0xFFFFFFFFu};
    const std::uint32_t one = 0x9050A0C0u;
    const PixelSource sources[] = {{px.data(), 13, 11}, {ramp, 2, 2},  {row, 5, 1},
                                   {&one, 1, 1},        {kRamp, 2, 2}, {kBands, 6, 4}};
    // The premultiplied blend is listed three times so that it gets about half of the picks.
    const BlendFunc blends[] = {BlendFunc::ALPHA_PREMULTIPLIED,
                                BlendFunc::ALPHA_PREMULTIPLIED,
                                BlendFunc::ALPHA_PREMULTIPLIED,
                                BlendFunc::ALPHA_NON_PREMULTIPLIED,
                                BlendFunc::ADDITIVE,
                                kMultiply};
    // The canvas is not reset between quads. Each one blends over what the earlier ones left, so a
    // small difference can carry through later blends into the final hash.
    Canvas canvas(kW, kH);
    background(canvas);
    Lcg rnd{2024};
    for (int i = 0; i < 400; ++i) {
        const PixelSource& src = sources[rnd.next() % 6];
        Vec2 corners[3];
        // Sizes reach almost 41 x 35 and centres run from -6 to almost 46 and 38, so quads hang
        // over all four borders and some cover most of the frame.
        float w = 1 + rnd.unit() * 40, h = 1 + rnd.unit() * 34;
        float cx = -6 + rnd.unit() * 52, cy = -6 + rnd.unit() * 44, deg = 0;
        switch (rnd.next() % 3) {
        case 0: // whole texels on whole pixels
            w = static_cast<float>(src.width * (1 + static_cast<int>(rnd.next() % 3)));
            h = static_cast<float>(src.height * (1 + static_cast<int>(rnd.next() % 3)));
            // An odd size needs its centre on a half for its edges to be whole: a width of 13 with
            // cx rounded to 18 uses 18.5 and spans 12 to 25.
            cx = std::round(cx) + (static_cast<int>(w) % 2 ? 0.5f : 0.f);
            cy = std::round(cy) + (static_cast<int>(h) % 2 ? 0.5f : 0.f);
            break;
        case 1:
            deg = rnd.unit() * 360;
            break;
        default:
            break;
        }
        placed(corners, cx, cy, w, h, deg);
        // The two ranges cannot meet, so the part shown is always more than a fifth of the picture
        // each way, before any swap below mirrors it.
        float u0 = rnd.unit() * 0.4f, u1 = 0.6f + rnd.unit() * 0.4f, v0 = rnd.unit() * 0.4f,
              v1 = 0.6f + rnd.unit() * 0.4f;
        if (rnd.next() % 2) u0 = 0, u1 = 1, v0 = 0, v1 = 1;
        if (rnd.next() % 4 == 0) std::swap(u0, u1);
        if (rnd.next() % 4 == 0) std::swap(v0, v1);
        const Vec2 uv[3] = {{u0, v0}, {u1, v0}, {u0, v1}};
        const float a = rnd.unit();
        const Color4F color =
            rnd.next() % 2 ? kWhite : Color4F(rnd.unit() * a, rnd.unit() * a, rnd.unit() * a, a);
        // About one quad in eight is flat and one in four uses nearest sampling.
        const bool textured = rnd.next() % 8 != 0, linear = rnd.next() % 4 != 0;
        canvas.drawQuad(corners, uv, textured ? &src : nullptr, color, blends[rnd.next() % 6], linear);
    }
    // A mismatch tells that some quad changed but not which one; the named cases above are the
    // place to narrow it down.
    EXPECT_EQ(frameHash(canvas), 16814150952878192383ull);
}

} // namespace

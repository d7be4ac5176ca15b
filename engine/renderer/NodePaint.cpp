/*
 * Draws the nodes' rectangles, textures and text as canvas quads in node space, y pointing up. The
 * textured and flat rectangles, the glyphs and the placeholder all end in Canvas::drawQuad with
 * three corners: bottom-left, bottom-right and top-left. Glyph pictures are made at the pixel size
 * the current transform gives and scaled back to points, so text depends on the transform set when
 * it is drawn. A texture whose picture is missing is diverted to the placeholder, which is itself
 * built from flat rectangles and text lines.
 */
#include "engine/renderer/NodePaint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/2d/TextMetrics.h"
#include "engine/renderer/Canvas.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GlyphCache.h"
#include "engine/renderer/StockEffects.h"
#include "engine/renderer/Texture2D.h"

namespace engine {

// With opacity 128, a is about 0.5, so a full red channel becomes 0.5 when premultiplied and stays
// 1 otherwise; alpha is the same in both cases.
Color4F paintColor(const Color3B& c, unsigned char opacity, bool premultiply) {
    float a = static_cast<float>(opacity) / 255.f;
    float k = premultiply ? a : 1.f;
    return Color4F(c.r / 255.f * k, c.g / 255.f * k, c.b / 255.f * k, a);
}

float paintScale(const Canvas& canvas) {
    const AffineTransform& t = canvas.transform();
    // The determinant is the area factor: scales of 2 and 8 give sqrt(16) = 4. Rotation does not
    // change it, and fabs keeps mirrored transforms, whose determinant is negative, from producing
    // NaN.
    return std::sqrt(std::fabs(t.a * t.d - t.b * t.c));
}

void paintSolidRect(Canvas& canvas, const Rect& r, const Color4F& color, const BlendFunc& blend) {
    if (r.size.width <= 0 || r.size.height <= 0) return;
    const Vec2 corners[3] = {r.origin, Vec2(r.getMaxX(), r.getMinY()), Vec2(r.getMinX(), r.getMaxY())};
    const Vec2 uv[3] = {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1)};
    canvas.drawQuad(corners, uv, nullptr, color, blend, false);
}

void paintTexturedRect(Canvas& canvas, const Rect& r, const Vec2 uv[3], Texture2D* texture,
                       const Color4F& color, const BlendFunc& blend, GLProgramState* effect) {
    if (r.size.width <= 0 || r.size.height <= 0) return;
    const Vec2 corners[3] = {r.origin, Vec2(r.getMaxX(), r.getMinY()), Vec2(r.getMinX(), r.getMaxY())};
    const PixelSource* src = texture ? texture->getPixelSource() : nullptr;
    // A missing picture gets the placeholder; a texture without pixels for another reason, or no
    // texture, draws nothing.
    if (!src && texture && texture->isPictureMissing()) {
        paintMissingArt(canvas, r, texture->getPath());
        return;
    }
    if (!src) return;
    // Owns the pixels that effected points to, so both must live until drawQuad has returned.
    std::vector<std::uint32_t> filtered;
    PixelSource effected;
    // When the effect does not apply, src still points to the texture's own pixels and they are
    // drawn unfiltered.
    if (effect && applyStockEffect(effect, *src, filtered)) {
        effected = PixelSource{filtered.data(), src->width, src->height};
        src = &effected;
    }
    canvas.drawQuad(corners, uv, src, color, blend, texture->isLinearFiltered());
}

void paintGlyph(Canvas& canvas, const std::string& font, float size, const Vec2& pen, char32_t c,
                const Color4F& color, int outline, const BlendFunc& blend) {
    const float scale = paintScale(canvas);
    // The bitmap's measures are divided by scale below, so a collapsed transform has to stop here.
    if (scale <= 0.f || size <= 0.f) return;
    // Size 12 under scale 2 asks for a 24-pixel glyph; a bitmap 20 pixels wide then covers 10
    // points. The outline is passed unscaled, so it stays in pixels.
    const GlyphBitmap* g = GlyphCache::getInstance()->glyph(font, size * scale, c, outline);
    if (!g || g->width == 0 || g->height == 0) return;
    const float left = pen.x + static_cast<float>(g->left) / scale;
    const float top = pen.y + static_cast<float>(g->top) / scale;
    const float w = static_cast<float>(g->width) / scale, h = static_cast<float>(g->height) / scale;
    const Vec2 corners[3] = {Vec2(left, top - h), Vec2(left + w, top - h), Vec2(left, top)};
    // The bitmap's first row is its top while y points up, so the bottom corners take v = 1 and
    // the top one v = 0.
    const Vec2 uv[3] = {Vec2(0, 1), Vec2(1, 1), Vec2(0, 0)};
    const PixelSource src{g->pixels.data(), g->width, g->height};
    canvas.drawQuad(corners, uv, &src, color, blend, true);
}

float paintTextLine(Canvas& canvas, const std::string& font, float size, const Vec2& pen,
                    const std::u32string& text, const Color4F& color, int outline) {
    Vec2 p = pen;
    for (char32_t c : text) {
        paintGlyph(canvas, font, size, p, c, color, outline, BlendFunc::ALPHA_PREMULTIPLIED);
        // The advance is taken at the point size, not the pixel size, so line lengths do not
        // change with the transform. Characters that draw nothing still move the pen.
        p.x += TextMetrics::getInstance()->advance(font, size, c);
    }
    return p.x;
}

namespace {
// A part whose layout names no art: a tinted box with its name in the corner, so that
// the parts over and under it still show (many are touch areas over other parts).
void paintPartBox(Canvas& canvas, const Rect& r, const std::string& name) {
    // Premultiplied by hand: each colour channel is scaled by the alpha given last, as the blend
    // function expects.
    const Color4F fill(0.1f * 0.14f, 0.6f * 0.14f, 0.9f * 0.14f, 0.14f),
        edge(0.2f * 0.9f, 0.75f * 0.9f, 1.f * 0.9f, 0.9f);
    paintSolidRect(canvas, r, fill, BlendFunc::ALPHA_PREMULTIPLIED);
    const float scale = paintScale(canvas);
    // Two pixels whatever the transform, but at most half the box, so that opposite edges do not
    // overlap in a tiny part.
    const float line = std::min({scale > 0 ? 1.f / scale * 2.f : 1.f, r.size.width / 2, r.size.height / 2});
    paintSolidRect(canvas, Rect(r.getMinX(), r.getMinY(), r.size.width, line), edge,
                   BlendFunc::ALPHA_PREMULTIPLIED);
    paintSolidRect(canvas, Rect(r.getMinX(), r.getMaxY() - line, r.size.width, line), edge,
                   BlendFunc::ALPHA_PREMULTIPLIED);
    paintSolidRect(canvas, Rect(r.getMinX(), r.getMinY(), line, r.size.height), edge,
                   BlendFunc::ALPHA_PREMULTIPLIED);
    paintSolidRect(canvas, Rect(r.getMaxX() - line, r.getMinY(), line, r.size.height), edge,
                   BlendFunc::ALPHA_PREMULTIPLIED);
    const std::string font = GlyphCache::getInstance()->drawFontFor(kDefaultFontPath, false);
    // A box 28 high gives size 7; below 20 it stays at 5 and above 36 at 9. Names too long for the
    // box are cut by the scissor.
    const float size = std::clamp(r.size.height / 4.f, 5.f, 9.f);
    canvas.pushScissor(r);
    const Vec2 pen(r.getMinX() + line + 1, r.getMaxY() - line - size);
    paintTextLine(canvas, font, size, pen, decodeUtf8(name), edge, 0);
    canvas.popScissor();
}
} // namespace

void paintMissingArt(Canvas& canvas, const Rect& rect, const std::string& name) {
    // The substitute square is centred on the origin: for (100, 50) it spans (80, 30) to (120,
    // 70).
    Rect r = rect;
    if (r.size.width <= 0 || r.size.height <= 0) r = Rect(rect.origin.x - 20, rect.origin.y - 20, 40, 40);
    // A file's name (it has an extension): a picture that is not there. Any other name
    // is a part's: its layout names no art at all.
    const std::size_t slash = name.find_last_of('/');
    // Only the part after the last slash is searched, so a dot in a folder does not count:
    // "ui.v2/button" is a part, "ui/button.png" a picture. An empty name goes on to the checker,
    // without text.
    if (!name.empty() && name.find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos) {
        paintPartBox(canvas, r, name);
        return;
    }
    // Magenta and grey squares: plainly not art, and the layout still reads.
    const float cell = std::max(8.f, std::max(r.size.width, r.size.height) / 24.f);
    const Color4F a(0.85f * 0.8f, 0.2f * 0.8f, 0.75f * 0.8f, 0.8f),
        b(0.5f * 0.8f, 0.5f * 0.8f, 0.5f * 0.8f, 0.8f);
    int row = 0;
    for (float y = r.getMinY(); y < r.getMaxY(); y += cell, ++row) {
        int col = 0;
        for (float x = r.getMinX(); x < r.getMaxX(); x += cell, ++col) {
            // The last column and row are cut to the rectangle, so the checker does not spill over
            // it.
            Rect c(x, y, std::min(cell, r.getMaxX() - x), std::min(cell, r.getMaxY() - y));
            paintSolidRect(canvas, c, (row + col) % 2 ? a : b, BlendFunc::ALPHA_PREMULTIPLIED);
        }
    }
    std::string base = name;
    if (auto slash = base.find_last_of('/'); slash != std::string::npos) base = base.substr(slash + 1);
    if (base.empty()) return;
    const std::string font = GlyphCache::getInstance()->drawFontFor(kDefaultFontPath, false);
    std::u32string text = decodeUtf8(base);
    float size = std::clamp(r.size.height / 3.f, 6.f, 14.f);
    float width = TextMetrics::getInstance()->measure(font, size, text);
    // Text measuring 200 at size 14 in a box 100 wide drops to size 7. The floor of 4 can leave it
    // wider than the box; the scissor then trims both ends.
    if (width > r.size.width && width > 0) size = std::max(4.f, size * r.size.width / width);
    // Measured again because the size may have changed, and the centring below needs the final
    // width.
    width = TextMetrics::getInstance()->measure(font, size, text);
    canvas.pushScissor(r);
    // The pen is on the baseline, so it sits 0.35 of the size under the middle to make the letters
    // look centred.
    Vec2 pen(r.getMidX() - width / 2, r.getMidY() - size * 0.35f);
    // White glyphs grown by one pixel go first and black ones on top, leaving a white rim that is
    // readable on both checker colours.
    paintTextLine(canvas, font, size, pen, text, Color4F(1, 1, 1, 1), 1);
    paintTextLine(canvas, font, size, pen, text, Color4F(0, 0, 0, 1));
    canvas.popScissor();
}

} // namespace engine

#pragma once
// Drawing helpers the nodes share: vertex colours as GL gets them, textured and flat
// rectangles, lines of glyphs, and the placeholder of art that is not there.
#include <string>

#include "engine/math/Geometry.h"

namespace engine {

class Canvas;
class GLProgramState;
class Texture2D;

// The vertex colour of a node's colour and opacity; premultiplied: the colour scaled by it.
Color4F paintColor(const Color3B& color, unsigned char opacity, bool premultiply);
// Pixels per point of the current transform (its area scale).
float paintScale(const Canvas& canvas);
// A rectangle of a texture; uv: texture coordinates of its bottom-left, bottom-right
// and top-left corners. A texture whose file cannot be decoded draws the placeholder.
// With a program state, the stock effect it stands for is applied.
void paintTexturedRect(Canvas& canvas, const Rect& rect, const Vec2 uv[3], Texture2D* texture,
                       const Color4F& color, const BlendFunc& blend, GLProgramState* effect = nullptr);
void paintSolidRect(Canvas& canvas, const Rect& rect, const Color4F& color, const BlendFunc& blend);
// Art that is not there, over the rectangle (a small square when it is empty): a checker
// with the name of a missing picture on it; for a part whose layout names no art (a name
// without an extension), a tinted box with the name in its corner.
void paintMissingArt(Canvas& canvas, const Rect& rect, const std::string& name);
// Glyphs of one line from a pen position on the baseline (node space, size in points);
// the colour is premultiplied. Returns the pen's end.
float paintTextLine(Canvas& canvas, const std::string& fontFile, float size, const Vec2& pen,
                    const std::u32string& text, const Color4F& color, int outlinePixels = 0);
// One glyph with its pen on the baseline.
void paintGlyph(Canvas& canvas, const std::string& fontFile, float size, const Vec2& pen, char32_t c,
                const Color4F& color, int outlinePixels, const BlendFunc& blend);

} // namespace engine

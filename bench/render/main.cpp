// The software renderer against cairo on one 1080 x 1920 frame: 300 textured 128 x 128
// sprites with alpha (half of them piled up, a third rotated), bilinear filtering,
// premultiplied "over"; cairo draws the same pictures with the same matrices, filter
// and operator in the same run. Then the frame time of a home-screen-like frame
// (labels, nine-slices, icons) through the director. Last line: our time over cairo's.
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/support/PairedRounds.h"
#include "engine/2d/Label.h"
#include "engine/2d/LayerGradient.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/renderer/Canvas.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/EngineShutdown.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"

namespace {

// kRuns sets only the number of home-screen samples taken by medianMs. The comparison with cairo
// takes its number of pairs from pairedRatio's defaults.
constexpr int kW = 1080, kH = 1920, kSprites = 300, kTex = 128, kRuns = 15;

struct Placement {
    float x, y, degrees;
};

// A soft disc with a colour sweep: every alpha from clear to opaque occurs.
void makePicture(std::vector<unsigned char>& rgba, std::vector<std::uint32_t>& cairoPixels) {
    // The same picture goes out twice: straight alpha as R, G, B, A bytes for the engine's image,
    // and premultiplied words for cairo.
    rgba.assign(static_cast<std::size_t>(kTex) * kTex * 4, 0);
    cairoPixels.assign(static_cast<std::size_t>(kTex) * kTex, 0);
    for (int y = 0; y < kTex; ++y)
        for (int x = 0; x < kTex; ++x) {
            // Sampling at pixel centres keeps the disc symmetric: x = 0 maps to about -0.996 and x
            // = 127 to about +0.996.
            float dx = (static_cast<float>(x) + 0.5f) / kTex * 2 - 1,
                  dy = (static_cast<float>(y) + 0.5f) / kTex * 2 - 1;
            // Opaque up to a radius of 0.2, then falling in a straight line to clear at 1.2. The
            // middle of a side still has about 0.2, while the corners, at about 1.41, are clamped
            // to 0.
            float a = std::clamp(1.2f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
            auto r = static_cast<unsigned>(255 * x / kTex), g = static_cast<unsigned>(255 * y / kTex),
                 b = 160u;
            auto A = static_cast<unsigned>(a * 255 + 0.5f);
            std::size_t i = static_cast<std::size_t>(y) * kTex + x;
            rgba[i * 4] = static_cast<unsigned char>(r);
            rgba[i * 4 + 1] = static_cast<unsigned char>(g);
            rgba[i * 4 + 2] = static_cast<unsigned char>(b);
            // Alpha is stored beside unscaled colour here. The cairo word below scales each
            // channel by it, and the + 127 rounds to nearest: blue 160 at alpha 128 gives (20480 +
            // 127) / 255 = 80.
            rgba[i * 4 + 3] = static_cast<unsigned char>(A);
            // cairo: premultiplied, native 0xAARRGGBB.
            cairoPixels[i] = (A << 24) | (((r * A + 127) / 255) << 16) | (((g * A + 127) / 255) << 8) |
                             ((b * A + 127) / 255);
        }
}

// The seed is fixed, so every run draws the same layout. The draws come from one sequence, so
// adding, dropping or reordering a rnd() call moves the sprites that follow.
std::vector<Placement> placements() {
    std::vector<Placement> out;
    std::uint32_t seed = 12345;
    // Takes the upper 24 bits of the state, which a float holds exactly, so the result stays in
    // [0, 1) and never rounds up to 1. The unsigned multiplication wraps by definition.
    auto rnd = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < kSprites; ++i) {
        Placement p{};
        if (i % 2 == 0) {
            // Piled up in the middle of the screen.
            p.x = std::round(340 + rnd() * 400);
            p.y = std::round(760 + rnd() * 400);
        } else {
            // Spread over a grid, apart.
            int k = i / 2;
            // k runs from 0 to 149 in rows of seven. The last sprite, i = 299, has k = 149, so
            // column 2 and row 21, which puts it at (380, 1802).
            p.x = static_cast<float>(80 + (k % 7) * 150);
            p.y = static_cast<float>(80 + (k / 7) * 82);
        }
        // Every third index alternates between even and odd, so 50 of the 100 rotated sprites lie
        // in the pile and 50 on the grid. Only these use up an extra random number.
        p.degrees = i % 3 == 0 ? std::round(rnd() * 360) : 0.f;
        out.push_back(p);
    }
    return out;
}

// Calls the frame 17 times and leaves out the first two, so one-time work done there does not
// count. The 15 times left have a single middle one, at index 7.
template <class F> double medianMs(F frame) {
    std::vector<double> t;
    for (int i = 0; i < kRuns + 2; ++i) {
        auto a = std::chrono::steady_clock::now();
        frame();
        auto b = std::chrono::steady_clock::now();
        if (i >= 2) t.push_back(std::chrono::duration<double, std::milli>(b - a).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// Positions are worked out from the window size at the moment of the call, so the design
// resolution must be set before this runs.
void homeScreen(engine::Scene* scene, engine::Texture2D* icon, engine::Texture2D* panel) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    scene->addChild(
        engine::LayerGradient::create(engine::Color4B(30, 40, 90, 255), engine::Color4B(90, 30, 60, 255)));
    for (int i = 0; i < 8; ++i) {
        // The centre rectangle starts 16 pixels in and is 16 wide, which splits the 48-pixel panel
        // into nine equal parts.
        auto* p = engine::Scale9Sprite::createWithSpriteFrame(
            engine::SpriteFrame::createWithTexture(panel, engine::Rect(0, 0, 48, 48)),
            engine::Rect(16, 16, 16, 16));
        p->setPreferredSize(engine::Size(win.width - 40, 110));
        // Panels are 110 high and 120 apart, which leaves a gap of 10 between them.
        p->setPosition(engine::Vec2(win.width / 2, 150 + i * 120.f));
        scene->addChild(p);
        auto* title =
            engine::Label::createWithSystemFont("Quest " + std::to_string(i + 1) + " 任务", "Arial", 26);
        title->setPosition(engine::Vec2(200, 170 + i * 120.f));
        title->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
        scene->addChild(title);
        auto* detail = engine::Label::createWithSystemFont("Reward: 120 coins, 3 stamina", "Arial", 18);
        detail->setPosition(engine::Vec2(360, 130 + i * 120.f));
        scene->addChild(detail);
    }
    for (int i = 0; i < 20; ++i) {
        auto* s = engine::Sprite::createWithTexture(icon);
        s->setScale(0.6f);
        // Ten to a row, two rows: i = 13 lands at x = 50 + 3 * 60 = 230 and 160 below the top. The
        // menu labels use the same grid, 40 lower.
        s->setPosition(engine::Vec2(50 + (i % 10) * 60.f, win.height - 80 - (i / 10) * 80.f));
        scene->addChild(s);
    }
    for (int i = 0; i < 20; ++i) {
        auto* l = engine::Label::createWithSystemFont("Menu " + std::to_string(i), "Arial", 16);
        l->setPosition(engine::Vec2(50 + (i % 10) * 60.f, win.height - 120 - (i / 10) * 80.f));
        scene->addChild(l);
    }
    scene->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 160), win.width, 100));
}

} // namespace

int main() {
    std::vector<unsigned char> rgba;
    std::vector<std::uint32_t> cairoPixels;
    makePicture(rgba, cairoPixels);
    const std::vector<Placement> where = placements();

    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("bench");
    // Frame and design size are equal here, so one scene unit is one frame pixel and the
    // placements can be used as pixel positions.
    view->setFrameSize(kW, kH);
    view->setDesignResolutionSize(kW, kH, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);

    engine::Image image;
    image.initWithRawData(rgba.data(), kTex, kTex);
    // Created with new, so main holds its own reference. Both scenes use this texture, so it is
    // released only at the end.
    auto* texture = new engine::Texture2D();
    texture->initWithImage(&image);
    engine::Scene* scene = engine::Scene::create();
    // This scene is never given to the director, so main keeps its own reference until the
    // comparison is over.
    scene->retain();
    std::vector<engine::AffineTransform> matrices;
    for (const Placement& p : where) {
        auto* s = engine::Sprite::createWithTexture(texture);
        s->setPosition(engine::Vec2(p.x, p.y));
        s->setRotation(p.degrees);
        scene->addChild(s);
    }

    // Ours: the scene's visit into a frame-sized canvas.
    engine::Canvas canvas(kW, kH);
    // Turns the scene's upward y into rows that run down: y' = 1920 - y, so a point at y = 1900
    // falls on row 20. The cairo matrices end with the same transform.
    engine::AffineTransform base;
    base.d = -1;
    base.ty = kH;
    canvas.setBaseTransform(base);
    // Calls the scene's visit directly, so the director's main loop is not part of the time
    // compared with cairo.
    auto oursFrame = [&] {
        canvas.clear(engine::Color4F(0, 0, 0, 0));
        engine::Canvas::push(&canvas);
        scene->visit();
        engine::Canvas::pop(&canvas);
    };

    // cairo: the same picture through each sprite's matrix (picture pixels to frame pixels).
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    // cairo draws from the vector's own memory and makes no copy, so cairoPixels must neither be
    // resized nor go away while this surface exists.
    cairo_surface_t* source = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(cairoPixels.data()), CAIRO_FORMAT_ARGB32, kTex, kTex, kTex * 4);
    cairo_t* cr = cairo_create(target);
    for (engine::Node* n : scene->getChildren()) {
        // Node space has y up with the picture's top at y = 128; picture rows run down.
        engine::AffineTransform flip{1, 0, 0, -1, 0, static_cast<float>(kTex)};
        // Applied from left to right: picture to node, node to world, world to frame. The matrices
        // are worked out once, before the timing, so cairo's time does not include computing them.
        matrices.push_back(flip.concat(n->getNodeToWorldTransform()).concat(base));
    }
    auto cairoFrame = [&] {
        // Clears to transparent, as the canvas is cleared on the other side. Without it each call
        // would blend over the last frame.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (const engine::AffineTransform& m : matrices) {
            cairo_matrix_t cm;
            cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
            // Save and restore bring the matrix back to its start, or each sprite's transform
            // would be added to the one before.
            cairo_save(cr);
            cairo_transform(cr, &cm);
            // The source is fixed to the matrix in force at this call, so it must follow
            // cairo_transform. It also makes a new pattern, so the filter has to be set again
            // after it for each sprite.
            cairo_set_source_surface(cr, source, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_rectangle(cr, 0, 0, kTex, kTex);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        // Finishes pending drawing inside the timed part, and before the pixels are read directly.
        cairo_surface_flush(target);
    };
    // Paired rounds: a busy moment on the machine falls on both sides of a pair alike.
    const bench::PairedFigure figure = bench::pairedRatio(oursFrame, cairoFrame);
    // These are each side's median time. The printed ratio is the median of the per-pair ratios,
    // so it need not equal ours divided by theirs.
    const double ours = figure.firstSeconds * 1e3;
    const double theirs = figure.secondSeconds * 1e3;

    // The two pictures should agree: count pixels that differ by more than a little.
    const auto* ours_px = canvas.pixels();
    const auto* theirs_px = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(target));
    std::size_t differing = 0;
    // One index serves both buffers because the rows have no padding: 1080 pixels of four bytes
    // already fit cairo's row alignment.
    for (std::size_t i = 0; i < static_cast<std::size_t>(kW) * kH; ++i) {
        std::uint32_t o = ours_px[i], t = theirs_px[i];
        // Red is the low byte in the canvas but bits 16 to 23 in cairo's word, while alpha is the
        // top byte in both. A difference of 8 still passes and 9 counts.
        int dr = std::abs(static_cast<int>(o & 0xFF) - static_cast<int>((t >> 16) & 0xFF));
        int da = std::abs(static_cast<int>(o >> 24) - static_cast<int>(t >> 24));
        if (std::max(dr, da) > 8) ++differing;
    }
    // theirs_px points into the target's memory, so the surfaces may go only after the comparison
    // loop.
    cairo_destroy(cr);
    cairo_surface_destroy(source);
    cairo_surface_destroy(target);
    scene->release();

    // A home-screen-like frame through the director, drawn every frame.
    std::vector<unsigned char> panelPx(48 * 48 * 4);
    for (int i = 0; i < 48 * 48; ++i) {
        int x = i % 48, y = i / 48;
        // The four-pixel border lies well inside the 16-pixel corners of the nine-slice, so
        // stretching the centre does not thicken it.
        bool edge = x < 4 || y < 4 || x >= 44 || y >= 44;
        panelPx[static_cast<std::size_t>(i) * 4] = edge ? 240 : 60;
        panelPx[static_cast<std::size_t>(i) * 4 + 1] = edge ? 200 : 70;
        panelPx[static_cast<std::size_t>(i) * 4 + 2] = edge ? 80 : 110;
        panelPx[static_cast<std::size_t>(i) * 4 + 3] = 230;
    }
    engine::Image panelImage;
    panelImage.initWithRawData(panelPx.data(), 48, 48);
    auto* panel = new engine::Texture2D();
    panel->initWithImage(&panelImage);
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FIXED_WIDTH);
    engine::Scene* home = engine::Scene::create();
    homeScreen(home, texture, panel);
    director->runWithScene(home);
    // Nothing in this scene changes between loops, so drawing is forced to make each timed loop
    // include it.
    director->setDrawEveryFrame(true);
    const double homeMs = medianMs([&] { director->mainLoop(); });

    std::printf(
        "frame: %dx%d, %d sprites of %dx%d with alpha, half piled up, a third rotated, bilinear, over\n", kW,
        kH, kSprites, kTex, kTex);
    std::printf("ours_ms: %.3f\n", ours);
    std::printf("cairo_ms: %.3f\n", theirs);
    std::printf("pixels_differing_from_cairo: %zu of %d\n", differing, kW * kH);
    std::printf("home_screen_frame_ms: %.3f\n", homeMs);
    // main gives back its texture references while the engine is still up.
    texture->release();
    panel->release();
    engine::shutdownEngine();
    // Printed before the ratio, because the ratio has to be the last line of the output.
    bench::printSpread("render_vs_cairo_ratio", figure);
    std::printf("render_vs_cairo_ratio: %.3f\n", figure.ratio);
    return 0;
}

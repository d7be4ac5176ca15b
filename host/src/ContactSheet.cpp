/*
 * Collects thumbnails, titles and requests of a run's screens and writes them as an HTML page and
 * one tiled picture. Calls follow the run: addScreen when a screen settles, screenLeaving when it
 * goes, while noteRequest assigns each request to the current or the coming screen. _screens and
 * _thumbs grow together and share their index, which write relies on when it draws. The full
 * pictures are not saved here; the page links to them by file name.
 */
#include "host/src/ContactSheet.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/2d/TextMetrics.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Canvas.h"
#include "engine/renderer/GlyphCache.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/NodePaint.h"

namespace host {

namespace {

constexpr int kColumns = 6;
constexpr int kGap = 8;
constexpr float kTextSize = 11.f;
constexpr int kLineHeight = 14;
constexpr int kCaptionLines = 8; // the title line, then requests; more are counted
constexpr int kCellWidth = ContactSheet::kThumbWidth + kGap;
// 384 for the thumbnail, 8 lines of 14 for the caption and two gaps of 8 make 512. The caption
// starts 4 below the thumbnail and ends at 500, inside the cell.
constexpr int kCellHeight = ContactSheet::kThumbHeight + kCaptionLines * kLineHeight + 2 * kGap;

// A box-filtered copy at the thumbnail size: a point sample would lose the thin lines
// and the placeholders' names.
std::vector<std::uint32_t> shrink(const engine::Image& image) {
    std::vector<std::uint32_t> out(
        static_cast<std::size_t>(ContactSheet::kThumbWidth) * ContactSheet::kThumbHeight, 0xff000000u);
    const int w = image.getWidth(), h = image.getHeight();
    const unsigned char* src = image.getData().data();
    // An empty image or one with too few bytes gives an opaque black thumbnail instead of an
    // error, so _thumbs still gains an entry for the screen.
    if (w <= 0 || h <= 0 || image.getData().size() < static_cast<std::size_t>(w) * h * 4) return out;
    for (int ty = 0; ty < ContactSheet::kThumbHeight; ++ty) {
        const int y0 = ty * h / ContactSheet::kThumbHeight;
        // Each output row averages source rows y0 up to but not including y1. With h = 1920, row 1
        // covers 5 to 9. With h = 100, row 1 would cover none, and the max stretches it to row 0,
        // so n below is never zero.
        const int y1 = std::max(y0 + 1, (ty + 1) * h / ContactSheet::kThumbHeight);
        for (int tx = 0; tx < ContactSheet::kThumbWidth; ++tx) {
            const int x0 = tx * w / ContactSheet::kThumbWidth;
            const int x1 = std::max(x0 + 1, (tx + 1) * w / ContactSheet::kThumbWidth);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += src[(static_cast<std::size_t>(y) * w + x) * 4 + c];
            const unsigned n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            unsigned char px[4];
            for (int c = 0; c < 3; ++c)
                px[c] = static_cast<unsigned char>(sum[c] / n);
            px[3] = 255; // the sheet is opaque
            std::memcpy(&out[static_cast<std::size_t>(ty) * ContactSheet::kThumbWidth + tx], px, 4);
        }
    }
    return out;
}

// Works one character at a time, so an ampersand it adds is not escaped again. Single quotes pass
// unchanged, so attribute values built from it need double quotes, as html() uses.
std::string escapeHtml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Type 3 named Home at frame 120 gives "frame 120 · 3 Home"; a negative type leaves only the
// frame. snprintf cuts a longer line at 159 bytes.
std::string title(const ContactSheet::Screen& s) {
    char line[160];
    if (s.sceneType >= 0)
        std::snprintf(line, sizeof line, "frame %ld · %d %s", s.frame, s.sceneType, s.sceneName.c_str());
    else
        std::snprintf(line, sizeof line, "frame %ld", s.frame);
    return line;
}

std::string html(const std::vector<ContactSheet::Screen>& screens) {
    std::string out = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Pelmora run</title>\n"
                      "<style>body{font-family:sans-serif;background:#222;color:#eee}"
                      "figure{display:inline-block;vertical-align:top;width:232px;margin:6px}"
                      "img{width:216px;border:1px solid #555}figcaption{font-size:12px}"
                      "ul{margin:2px 0;padding-left:16px;font-size:11px;color:#bbb}</style></head><body>\n"
                      "<p><a href=\"sheet.png\">sheet.png</a>: every screen of the run in order.</p>\n";
    for (const ContactSheet::Screen& s : screens) {
        out += "<figure><a href=\"" + escapeHtml(s.picture) + "\"><img src=\"" + escapeHtml(s.picture) +
               "\" alt=\"" + escapeHtml(s.sceneName) + "\"></a>\n<figcaption>" + escapeHtml(title(s));
        out += "<ul>";
        for (const std::string& r : s.requests)
            out += "<li>" + escapeHtml(r) + "</li>";
        out += "</ul></figcaption></figure>\n";
    }
    out += "</body></html>\n";
    return out;
}

} // namespace

void ContactSheet::addScreen(long frame, int sceneType, std::string sceneName, std::string picture,
                             const engine::Image& image) {
    Screen s;
    s.frame = frame;
    s.sceneType = sceneType;
    s.sceneName = std::move(sceneName);
    s.picture = std::move(picture);
    // Sent while the change to this screen was under way: this screen asked for them.
    s.requests = std::move(_pending);
    // A moved-from vector holds unspecified contents, so it is emptied explicitly before the next
    // screen's requests arrive.
    _pending.clear();
    _screens.push_back(std::move(s));
    _thumbs.push_back(shrink(image));
    _between = false;
}

void ContactSheet::noteRequest(const std::string& request) {
    if (_between || _screens.empty())
        _pending.push_back(request);
    else
        _screens.back().requests.push_back(request);
}

bool ContactSheet::write(const std::string& dir) const {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    bool ok = true;
    // A failure here is remembered but does not stop the sheet from being tried.
    if (!files->writeStringToFile(html(_screens), dir + "/index.html")) {
        engine::log(engine::LogLevel::Error, "snapshot: cannot write %s/index.html", dir.c_str());
        ok = false;
    }

    const int count = static_cast<int>(_screens.size());
    const int columns = std::clamp(count, 1, kColumns);
    // 20 screens give 6 columns and (20 + 5) / 6 = 4 rows, a canvas of 1352 by 2056. With no
    // screens both counts are 1, so a sheet with one blank cell is still written.
    const int rows = std::max(1, (count + kColumns - 1) / kColumns);
    const int width = columns * kCellWidth + kGap, height = rows * kCellHeight + kGap;
    engine::Canvas canvas(width, height);
    canvas.clear(engine::Color4F(0.13f, 0.13f, 0.13f, 1.f));
    // Text is drawn y up, as nodes draw it.
    engine::AffineTransform flip;
    // Maps y to height - y. It applies to what is painted; the thumbnails below are copied
    // straight into the pixel rows, counted from the top.
    flip.d = -1.f;
    flip.ty = static_cast<float>(height);
    canvas.setBaseTransform(flip);
    const std::string font = engine::GlyphCache::getInstance()->drawFontFor(engine::kDefaultFontPath, false);
    auto text = [&](int x, int lineTop, const std::string& line, const engine::Color4F& colour) {
        // Trimming works on decoded characters, so it never splits a UTF-8 sequence. Request lines
        // start 6 to the right and may reach 222, still short of the 224 cell width.
        std::u32string chars = engine::decodeUtf8(line);
        // Cut to the cell: a long request path would run into the next one.
        while (!chars.empty() &&
               engine::TextMetrics::getInstance()->measure(font, kTextSize, chars) > kThumbWidth)
            chars.pop_back();
        // Turns a top-down line position into y up, with the pen 11 below the line's top: height
        // 520 and lineTop 396 give 113, and 520 - 113 = 407.
        const engine::Vec2 pen(static_cast<float>(x), static_cast<float>(height - lineTop - kLineHeight + 3));
        engine::paintTextLine(canvas, font, kTextSize, pen, chars, colour);
    };
    for (int i = 0; i < count; ++i) {
        const int x = kGap + (i % kColumns) * kCellWidth;
        const int y = kGap + (i / kColumns) * kCellHeight;
        std::uint32_t* px = canvas.pixels();
        for (int row = 0; row < kThumbHeight; ++row)
            std::memcpy(px + static_cast<std::size_t>(y + row) * width + x,
                        _thumbs[i].data() + static_cast<std::size_t>(row) * kThumbWidth,
                        kThumbWidth * sizeof(std::uint32_t));
        const Screen& s = _screens[i];
        int line = y + kThumbHeight + 4;
        text(x, line, title(s), engine::Color4F(1, 1, 1, 1));
        const std::size_t room = kCaptionLines - 1;
        // Up to 7 requests are all listed. Beyond that one line is given to the count: 8 requests
        // show 6 and then "2 more".
        const std::size_t shown = s.requests.size() <= room ? s.requests.size() : room - 1;
        for (std::size_t r = 0; r < shown; ++r) {
            line += kLineHeight;
            text(x + 6, line, s.requests[r], engine::Color4F(0.75f, 0.75f, 0.75f, 1));
        }
        if (shown < s.requests.size()) {
            line += kLineHeight;
            text(x + 6, line, "… " + std::to_string(s.requests.size() - shown) + " more (index.html)",
                 engine::Color4F(0.75f, 0.75f, 0.75f, 1));
        }
    }
    std::unique_ptr<engine::Image> picture = canvas.toImage();
    if (!picture || !picture->saveToFile(dir + "/sheet.png")) {
        engine::log(engine::LogLevel::Error, "snapshot: cannot write %s/sheet.png", dir.c_str());
        ok = false;
    }
    return ok;
}

} // namespace host

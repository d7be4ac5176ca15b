/*
 * Reports how two decoded pictures differ. comparePictures fills a PictureDiff, either with a size
 * mismatch alone or with a count, a maximum and sample pixels, and describe turns that into text.
 * Nothing is drawn or saved.
 */
#include "engine/renderer/PictureCompare.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/renderer/Image.h"

namespace engine {

PictureDiff comparePictures(const Image& expected, const Image& actual, int tolerance, std::size_t keep) {
    PictureDiff d;
    d.expectedWidth = expected.getWidth();
    d.expectedHeight = expected.getHeight();
    d.actualWidth = actual.getWidth();
    d.actualHeight = actual.getHeight();
    // Pixels of differently sized pictures cannot be paired, so the pass ends with differing still
    // 0; callers need same() or sizeDiffers, not the count alone.
    if (d.expectedWidth != d.actualWidth || d.expectedHeight != d.actualHeight) {
        d.sizeDiffers = true;
        return d;
    }
    const auto& e = expected.getData();
    const auto& a = actual.getData();
    const std::size_t n = std::min(e.size(), a.size()) / 4;
    for (std::size_t i = 0; i < n; ++i) {
        int worst = 0;
        for (int k = 0; k < 4; ++k)
            worst =
                std::max(worst, std::abs(static_cast<int>(e[i * 4 + k]) - static_cast<int>(a[i * 4 + k])));
        // A pixel is judged by its worst channel, alpha included. With tolerance 2, differences of
        // 1, 0, 3, 0 count as one differing pixel, while a worst difference of exactly 2 passes.
        if (worst <= tolerance) continue;
        ++d.differing;
        d.largest = std::max(d.largest, worst);
        // keep limits only the samples; the count and the maximum still cover the rest of the
        // picture.
        if (d.first.size() < keep) {
            PictureDiff::Pixel p;
            // With a width of 10, index 23 is column 3 of row 2.
            p.x = static_cast<int>(i % static_cast<std::size_t>(d.expectedWidth));
            p.y = static_cast<int>(i / static_cast<std::size_t>(d.expectedWidth));
            for (int k = 0; k < 4; ++k) {
                p.expected[k] = e[i * 4 + k];
                p.actual[k] = a[i * 4 + k];
            }
            d.first.push_back(p);
        }
    }
    return d;
}

std::string PictureDiff::describe() const {
    char buf[160];
    if (sizeDiffers) {
        std::snprintf(buf, sizeof buf, "size differs: expected %dx%d, got %dx%d\n", expectedWidth,
                      expectedHeight, actualWidth, actualHeight);
        return buf;
    }
    if (differing == 0) return "same\n";
    std::snprintf(buf, sizeof buf, "%zu pixels differ (largest channel difference %d)\n", differing, largest);
    std::string out = buf;
    for (const Pixel& p : first) {
        std::snprintf(buf, sizeof buf, "  (%d, %d): expected %d,%d,%d,%d got %d,%d,%d,%d\n", p.x, p.y,
                      p.expected[0], p.expected[1], p.expected[2], p.expected[3], p.actual[0], p.actual[1],
                      p.actual[2], p.actual[3]);
        out += buf;
    }
    // Marks that samples were left out: 20 differing pixels with keep 16 give 16 lines and then
    // the dots.
    if (differing > first.size()) out += "  ...\n";
    return out;
}

} // namespace engine

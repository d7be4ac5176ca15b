#pragma once
// A director with a 320x568 design area and a running scene, the widget caches torn
// down after each test, and a scratch folder for files the test writes.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/2d/Animation.h"
#include "engine/2d/BMFontConfiguration.h"
#include "engine/2d/FontAtlas.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/TextMetrics.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GLStateRecorder.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace widgets_test {

struct Rgba {
    unsigned char r, g, b, a;
};

// Writes an RGBA PNG whose pixel (x, y from the top left) is pixel(x, y).
inline bool writePng(const std::string& path, int w, int h, const std::function<Rgba(int, int)>& pixel) {
    std::vector<unsigned char> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba c = pixel(x, y);
            unsigned char* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(w);
    img.height = static_cast<png_uint_32>(h);
    img.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&img, path.c_str(), 0, px.data(), 0, nullptr) != 0;
}

// Reads a PNG back with libpng: size and RGBA pixels.
inline bool readPng(const std::string& path, int* w, int* h, std::vector<unsigned char>* rgba = nullptr) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
    *w = static_cast<int>(img.width);
    *h = static_cast<int>(img.height);
    img.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> px(PNG_IMAGE_SIZE(img));
    bool ok = png_image_finish_read(&img, nullptr, px.data(), 0, nullptr) != 0;
    if (rgba) *rgba = std::move(px);
    return ok;
}

inline void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

class WidgetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        _tmp = std::make_unique<testsupport::TempDir>("pelmora-widgets");
        dir = _tmp->path() + "/";
        scene = startTestScene();
    }
    void TearDown() override {
        engine::SpriteFrameCache::destroyInstance();
        engine::AnimationCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::Director::destroyInstance();
        engine::GLProgramState::purgeSharedStates();
        engine::GLProgramCache::destroyInstance();
        engine::GLStateRecorder::destroyInstance();
        engine::Renderer::destroyInstance();
        engine::BMFontConfiguration::purgeCachedData();
        engine::FontAtlasCache::purgeCachedData();
        engine::FileUtils::destroyInstance();
        engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA8888);
        _tmp.reset();
    }

    void frames(int n) { engine::Director::getInstance()->stepFrames(n); }

    // A committed fixture file copied into the scratch folder; returns its new path.
    std::string fixture(const std::string& name) {
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        std::string from = std::string(src ? src : ".") + "/tests/fixtures/engine/" + name;
        std::filesystem::copy_file(from, dir + name, std::filesystem::copy_options::overwrite_existing);
        return dir + name;
    }

    // The sheet picture of the fixture plists: 64x32, opaque except the right part
    // of the rotated frame's region (x 30..43, y 0..9), which is clear.
    std::string sheetPicture() {
        std::string p = dir + "sheet.png";
        writePng(p, 64, 32, [](int x, int y) {
            bool clear = x >= 30 && x < 44 && y < 10;
            return Rgba{200, 100, 50, static_cast<unsigned char>(clear ? 0 : 255)};
        });
        return p;
    }
    std::string path(const std::string& name) const { return dir + name; }
    // A sprite of a w x h picture in one opaque colour (10, 20, 30).
    engine::Sprite* solidSprite(int w, int h) {
        const std::string p = path("solid" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        writePng(p, w, h, [](int, int) { return Rgba{10, 20, 30, 255}; });
        return engine::Sprite::create(p);
    }

    std::unique_ptr<testsupport::TempDir> _tmp;
    std::string dir;
    engine::Scene* scene = nullptr;
};

} // namespace widgets_test

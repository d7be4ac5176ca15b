// golden: writes and checks the renderer's golden pictures.
//   golden compare EXPECTED.png ACTUAL.png [--tolerance N]
//       says which pixels differ by more than N (default 2) in any channel; exit 1 when any do.
//   golden draw LAYOUT OUT.png [--size W H] [--root DIR]
//       draws a layout file (looked up below DIR) on a W x H view (default 64 x 64) into OUT.png.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SanitizerDefaults.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/PictureCompare.h"
#include "engine/scene/Director.h"
#include "engine/scene/EngineShutdown.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

// Paths given on the command line are the caller's, not resource names.
std::string absolute(const char* path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(path, ec);
    return ec ? std::string(path) : p.string();
}

int usage() {
    std::fprintf(stderr, "usage: golden compare EXPECTED.png ACTUAL.png [--tolerance N]\n"
                         "       golden draw LAYOUT OUT.png [--size W H] [--root DIR]\n");
    return 2;
}

int compare(int argc, char** argv) {
    if (argc < 4) return usage();
    int tolerance = 2;
    for (int i = 4; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tolerance") == 0 && i + 1 < argc) {
            tolerance = std::atoi(argv[++i]);
        } else {
            return usage();
        }
    }
    engine::Image expected, actual;
    if (!expected.initWithImageFile(absolute(argv[2]))) {
        std::fprintf(stderr, "golden: cannot read %s\n", argv[2]);
        return 2;
    }
    if (!actual.initWithImageFile(absolute(argv[3]))) {
        std::fprintf(stderr, "golden: cannot read %s\n", argv[3]);
        return 2;
    }
    engine::PictureDiff d = engine::comparePictures(expected, actual, tolerance);
    std::fputs(d.describe().c_str(), stdout);
    return d.same() ? 0 : 1;
}

int draw(int argc, char** argv) {
    if (argc < 4) return usage();
    float w = 64, h = 64;
    std::string root = ".";
    for (int i = 4; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 && i + 2 < argc) {
            w = static_cast<float>(std::atof(argv[++i]));
            h = static_cast<float>(std::atof(argv[++i]));
        } else if (std::strcmp(argv[i], "--root") == 0 && i + 1 < argc) {
            root = argv[++i];
        } else {
            return usage();
        }
    }
    if (w < 1 || h < 1) return usage();
    char resolved[4096];
    if (realpath(root.c_str(), resolved)) root = resolved;
    engine::FileUtils::getInstance()->setSearchPaths({root});
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("golden");
    view->setFrameSize(w, h);
    view->setDesignResolutionSize(w, h, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* node = reader->readNodeGraphFromFile(argv[2], nullptr, engine::Size(w, h));
    reader->release();
    int rc = 0;
    if (!node) {
        std::fprintf(stderr, "golden: cannot read the layout %s\n", argv[2]);
        rc = 1;
    } else {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(node);
        director->runWithScene(scene);
        director->mainLoop();
        std::unique_ptr<engine::Image> picture = director->drawFramePicture();
        if (!picture->saveToFile(absolute(argv[3]))) {
            std::fprintf(stderr, "golden: cannot write %s\n", argv[3]);
            rc = 1;
        } else {
            std::printf("golden: wrote %s (%dx%d)\n", argv[3], picture->getWidth(), picture->getHeight());
        }
    }
    engine::shutdownEngine();
    return rc;
}

} // namespace

PELMORA_SANITIZER_DEFAULTS

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    if (std::strcmp(argv[1], "compare") == 0) return compare(argc, argv);
    if (std::strcmp(argv[1], "draw") == 0) return draw(argc, argv);
    return usage();
}

// A layout file read into nodes with the game's layout classes.
#include <cstdint>
#include <string>

#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "engine/base/Ref.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::init();
    static bool ready = false;
    if (!ready) {
        ready = true;
        auto* director = engine::Director::getInstance();
        auto* view = engine::GLView::create("fuzz");
        view->setFrameSize(640, 1136);
        view->setDesignResolutionSize(320, 568, engine::ResolutionPolicy::SHOW_ALL);
        director->setOpenGLView(view);
        director->runWithScene(engine::Scene::create());
        director->mainLoop();
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        // Nested files are read from the temporary folder only.
        engine::LayoutReader::setFileReader([](const std::string&, std::string&) { return false; });
    }
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromData(bytes, nullptr, engine::Size(320, 568), "fuzz");
    if (root) {
        engine::Director::getInstance()->getRunningScene()->addChild(root);
        engine::Director::getInstance()->stepFrames(1);
        root->removeFromParent();
    }
    reader->release();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}

// layout: checks layout files and prints their node tree and timelines.
//   layout [--root DIR] FILE...
// FILE is a layout file name as the code uses it ("ccbi/parts/Foo", ".ccbi" optional),
// looked up below DIR (default: the current folder), or a path to the file.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SanitizerDefaults.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneDump.h"

namespace {

int errors = 0;
int unknownClasses = 0;

// Takes every member and binds every selector to a no-op, so that only real faults
// of the file are reported; the game's own classes read as their base class.
struct CheckingOwner : engine::Ref, engine::LayoutMemberVariableAssigner, engine::LayoutSelectorResolver {
    bool onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) override { return true; }
    bool onAssignCCBCustomProperty(engine::Ref*, const char*, const engine::Value&) override { return true; }
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) override {
        return menu_selector(CheckingOwner::onMenu);
    }
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Ref*, const char*) override {
        return callfuncN_selector(CheckingOwner::onCall);
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return cccontrol_selector(CheckingOwner::onControl);
    }
    void onMenu(engine::Ref*) {}
    void onCall(engine::Node*) {}
    void onControl(engine::Ref*, unsigned int) {}
};

void printTimelines(const engine::Node* root) {
    auto* m = dynamic_cast<engine::LayoutAnimationManager*>(root->getUserObject());
    if (!m) return;
    for (const auto& s : m->getSequences()) {
        std::printf("timeline \"%s\" %.3gs%s%s: %zu tracks, %zu callbacks\n", s.name.c_str(), s.duration,
                    s.next.empty() ? "" : " then ", s.next.c_str(), s.tracks.size(), s.callbacks.size());
        for (const auto& c : s.callbacks)
            std::printf("  callback %.3gs %s\n", c.time, c.selectorName.c_str());
    }
    if (!m->getAutoPlaySequenceName().empty())
        std::printf("auto-play \"%s\"\n", m->getAutoPlaySequenceName().c_str());
}

} // namespace

PELMORA_SANITIZER_DEFAULTS

int main(int argc, char** argv) {
    std::string root = ".";
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--root") == 0 && i + 1 < argc) {
            root = argv[++i];
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: layout [--root DIR] FILE...\n");
            return 0;
        } else {
            files.emplace_back(argv[i]);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: layout [--root DIR] FILE...\n");
        return 2;
    }
    engine::addLogSink([](engine::LogLevel level, const std::string& line) {
        if (line.find("no loader for class") != std::string::npos) {
            ++unknownClasses;
        } else if (level >= engine::LogLevel::Warn) {
            ++errors;
        }
    });
    // Relative search paths are taken below the app's resource root: give an absolute one.
    char resolved[4096];
    if (realpath(root.c_str(), resolved)) root = resolved;
    engine::FileUtils::getInstance()->setSearchPaths({root});
    auto* director = engine::Director::getInstance();
    auto* view = engine::GLView::create("layout");
    view->setDesignResolutionSize(320, 568, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);

    int failed = 0;
    for (const std::string& f : files) {
        errors = 0;
        unknownClasses = 0;
        auto* owner = new CheckingOwner();
        auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance(), owner, owner);
        engine::Node* node = reader->readNodeGraphFromFile(f.c_str(), owner, engine::Size::ZERO);
        if (node) {
            std::printf("== %s\n%s", engine::LayoutReader::withExtension(f).c_str(),
                        engine::dumpSceneText(node).c_str());
            printTimelines(node);
        }
        reader->release();
        if (unknownClasses)
            std::printf("(%d nodes of classes this tool does not know, read as their base)\n",
                        unknownClasses);
        if (!node || errors) {
            std::printf("== %s: %s (%d warnings or errors)\n", f.c_str(),
                        node ? "read with problems" : "NOT READ", errors);
            ++failed;
        }
        director->mainLoop();
        owner->release();
    }
    engine::Director::destroyInstance();
    return failed ? 1 : 0;
}

#pragma once
// Layout fixtures of the common parts: the search path, the part loaders and a clean
// loader library and texture cache after each test.
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ErrorLines.h"

// The text of a layout found on the search path, with the node bound under `member`
// given the class `kind`; empty when the file or the member is not there.
inline std::string layoutWithMemberAs(const std::string& layout, const std::string& member,
                                      const std::string& kind) {
    auto* files = engine::FileUtils::getInstance();
    std::string doc = files->getStringFromFile(files->fullPathForFilename(layout + ".ccbi"));
    const std::string name = "\"" + member + "\"";
    for (std::size_t at = doc.find("\"member\""); at != std::string::npos;
         at = doc.find("\"member\"", at + 1)) {
        const std::size_t named = doc.find("\"name\"", at);
        if (named == std::string::npos) break;
        const std::size_t value = doc.find('"', doc.find(':', named));
        if (doc.compare(value, name.size(), name) != 0) continue;
        const std::size_t cls = doc.rfind("\"class\"", at);
        if (cls == std::string::npos) break;
        const std::size_t open = doc.find('"', doc.find(':', cls));
        const std::size_t close = doc.find('"', open + 1);
        doc.replace(open + 1, close - open - 1, kind);
        return doc;
    }
    return {};
}
// The text of a layout found on the search path with the member `member` bound under another
// name, as a layout that leaves it out; empty when the file or the member is not there.
inline std::string layoutWithoutMember(const std::string& layout, const std::string& member) {
    auto* files = engine::FileUtils::getInstance();
    std::string doc = files->getStringFromFile(files->fullPathForFilename(layout + ".ccbi"));
    const std::string name = "\"" + member + "\"";
    bool found = false;
    for (std::size_t at = doc.find(name); at != std::string::npos; at = doc.find(name, at + 1)) {
        doc.insert(at + name.size() - 1, "-left-out");
        found = true;
    }
    return found ? doc : std::string();
}
// Reads layout text as a file would be read.
inline engine::Node* readLayoutText(const std::string& doc) {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* node = reader->readNodeGraphFromData(doc, nullptr, engine::Size::ZERO);
    reader->release();
    return node;
}

class PartsFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        oldSearchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(src ? src : ".") + "/tests/fixtures/Classes/parts/"});
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("PartsBase", PartsBaseLoader::loader());
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::NodeLoaderLibrary::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths(oldSearchPaths);
    }
    void seconds(float s) { frames(static_cast<int>(s * 30.f + 0.5f)); }
    // Loads a layout as a part and puts it on the scene; null when it does not load.
    PartsBase* addPart(const char* layout) {
        auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(layout));
        if (part) scene->addChild(part);
        return part;
    }
    // Layouts at the same paths whose members are missing or of the wrong kind come first.
    static void useLayoutsWithoutMembers() {
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(
            std::string(src ? src : ".") + "/tests/fixtures/Classes/parts/without-members/", true);
    }

private:
    std::vector<std::string> oldSearchPaths;
};

// For parts whose layouts name the game's own classes: the game's loaders are registered
// for the test and dropped after it.
class CustomClassPartsFixture : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
    void TearDown() override {
        PartsFixture::TearDown();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    }
};

// The same with the app's own layouts under resources/ on the search path.
class AppLayoutPartsFixture : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    }
};

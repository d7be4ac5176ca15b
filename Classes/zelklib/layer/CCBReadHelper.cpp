/*
 * Builds a node tree from a layout file.
 */
#include "Classes/zelklib/layer/CCBReadHelper.h"

#include <string>

#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace ccbread {

engine::Node* readObjectFromFile(const char* path, const char* className, engine::NodeLoader* loader) {
    // Building a std::string from a null path would be undefined.
    if (!path || !className) return nullptr;
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    // Without a loader, the library keeps whatever it has registered for the class.
    if (loader) library->registerNodeLoader(className, loader);
    const std::string file = std::string(path) + ".ccbi";
    auto* reader = new engine::LayoutReader(library);
    engine::Node* root = reader->readNodeGraphFromFile(file.c_str());
    // Gives up the reference that new created.
    reader->release();
    return root;
}

} // namespace ccbread

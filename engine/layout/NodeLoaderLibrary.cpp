/*
 * Keeps one shared table of loaders by class name and holds a reference to each entry until it is
 * replaced, unregistered or purged. The first getInstance call builds the library and fills it,
 * the built-in groups first and the added installers last. Installers sit in a list outside the
 * library, so they outlive destroyInstance and run again for the next one.
 */
#include "engine/layout/NodeLoaderLibrary.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/StockLoaders.h"
#include "engine/layout/UiLoaders.h"
#include "engine/layout/WidgetLoaders.h"

namespace engine {

namespace {
NodeLoaderLibrary* g_library = nullptr;

std::vector<NodeLoaderLibrary::DefaultLoaderInstaller>& installers() {
    static std::vector<NodeLoaderLibrary::DefaultLoaderInstaller> list;
    return list;
}
} // namespace

NodeLoaderLibrary* NodeLoaderLibrary::getInstance() {
    if (!g_library) {
        g_library = new NodeLoaderLibrary();
        // The pointer is set before this call, so an installer that calls getInstance gets this
        // library instead of starting another.
        g_library->registerDefaultNodeLoaders();
    }
    return g_library;
}

void NodeLoaderLibrary::destroyInstance() {
    if (g_library) g_library->release();
    g_library = nullptr;
}

NodeLoaderLibrary::NodeLoaderLibrary() = default;

NodeLoaderLibrary::~NodeLoaderLibrary() {
    purge();
}

bool NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
    if (!loader) {
        log(LogLevel::Error, "NodeLoaderLibrary: null loader for \"%s\"", className.c_str());
        return false;
    }
    if (_loaders.count(className)) return false;
    loader->retain();
    _loaders.emplace(className, loader);
    return true;
}

void NodeLoaderLibrary::replaceNodeLoader(const std::string& className, NodeLoader* loader) {
    if (!loader) return;
    // Retain comes before release, so replacing a loader with itself can't drop its last
    // reference.
    loader->retain();
    auto it = _loaders.find(className);
    if (it != _loaders.end()) {
        it->second->release();
        it->second = loader;
    } else {
        _loaders.emplace(className, loader);
    }
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) {
    auto it = _loaders.find(className);
    if (it == _loaders.end()) return;
    NodeLoader* l = it->second;
    _loaders.erase(it);
    l->release();
}

// The pointer is borrowed: a caller that keeps it past a replace, unregister or purge must retain
// it.
NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
    auto it = _loaders.find(className);
    return it == _loaders.end() ? nullptr : it->second;
}

void NodeLoaderLibrary::purge() {
    // The table is emptied before the releases, so code they trigger finds no stale entries.
    auto loaders = std::move(_loaders);
    _loaders.clear();
    for (auto& [name, l] : loaders)
        l->release();
}

void NodeLoaderLibrary::registerDefaultNodeLoaders() {
    registerStockNodeLoaders(this);
    registerWidgetNodeLoaders(this);
    registerUiNodeLoaders(this);
    for (DefaultLoaderInstaller install : installers())
        install(this);
}

void NodeLoaderLibrary::addDefaultLoaderInstaller(DefaultLoaderInstaller installer) {
    auto& list = installers();
    if (std::find(list.begin(), list.end(), installer) == list.end()) list.push_back(installer);
}

} // namespace engine

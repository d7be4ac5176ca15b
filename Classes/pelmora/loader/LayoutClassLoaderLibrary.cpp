#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {
LayoutClassLoaderLibrary* s_sharedLibrary = nullptr;
}

LayoutClassLoaderLibrary* LayoutClassLoaderLibrary::getInstance() {
    if (!s_sharedLibrary) s_sharedLibrary = new LayoutClassLoaderLibrary();
    return s_sharedLibrary;
}

void LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary() {
    delete s_sharedLibrary;
    s_sharedLibrary = nullptr;
}

LayoutClassLoaderLibrary::LayoutClassLoaderLibrary() {
    build(layoutClassTable());
}

LayoutClassLoaderLibrary::LayoutClassLoaderLibrary(std::span<const LayoutClassRow> rows) {
    build(rows);
}

void LayoutClassLoaderLibrary::build(std::span<const LayoutClassRow> rows) {
    std::size_t backed = 0;
    for (const LayoutClassRow& row : rows)
        backed += row.makeLoader ? 1 : 0;
    m_entries.reserve(backed);
    for (const LayoutClassRow& row : rows) {
        if (!row.makeLoader) continue;
        engine::NodeLoader* loader = row.makeLoader();
        // The table keeps its own reference: the loader library does not keep a loader
        // whose name it already knows (the second row of a doubled name) and lets go
        // of all of them on unregistering, and a row must never point at a freed loader.
        loader->retain();
        m_entries.push_back({row.className, loader});
    }
}

LayoutClassLoaderLibrary::~LayoutClassLoaderLibrary() {
    for (CustomClassLoaderEntry& entry : m_entries)
        entry.nodeLoader->release();
}

void LayoutClassLoaderLibrary::registerCustomClassLoader() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    for (const CustomClassLoaderEntry& entry : m_entries)
        library->registerNodeLoader(entry.className, entry.nodeLoader);
}

void LayoutClassLoaderLibrary::unregisterCustomClassLoader() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    for (const CustomClassLoaderEntry& entry : m_entries)
        library->unregisterNodeLoader(entry.className);
}

void LayoutClassLoaderLibrary::changeRegisterCustomClassLoader(const char* className,
                                                               engine::NodeLoader* nodeLoader) {
    if (!className || !nodeLoader) {
        engine::log(engine::LogLevel::Error,
                    "LayoutClassLoaderLibrary: change of \"%s\" without a loader ignored",
                    className ? className : "(null)");
        return;
    }
    for (CustomClassLoaderEntry& entry : m_entries) {
        if (std::strcmp(entry.className, className) != 0) continue;
        engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
        // Unregister first: the library keeps the loader registered first under a name.
        library->unregisterNodeLoader(entry.className);
        nodeLoader->retain();
        entry.nodeLoader->release();
        entry.nodeLoader = nodeLoader;
        library->registerNodeLoader(entry.className, nodeLoader);
        return;
    }
}

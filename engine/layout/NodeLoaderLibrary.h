#pragma once
// The one shared table from layout class name to node loader.
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"

namespace engine {

class NodeLoader;

class NodeLoaderLibrary : public Ref {
public:
    // Created on first use with the stock loaders.
    static NodeLoaderLibrary* getInstance();
    static void destroyInstance();

    NodeLoaderLibrary();
    ~NodeLoaderLibrary() override;

    // Keeps a reference. The first loader registered under a name stands; a later
    // registration under the same name is ignored (returns false).
    bool registerNodeLoader(const std::string& className, NodeLoader* loader);
    // Puts a loader in place of the one registered under the name (or registers it).
    void replaceNodeLoader(const std::string& className, NodeLoader* loader); // keeps a reference
    void unregisterNodeLoader(const std::string& className);
    NodeLoader* getNodeLoader(const std::string& className) const;
    bool hasNodeLoader(const std::string& className) const { return _loaders.count(className) != 0; }
    std::size_t size() const { return _loaders.size(); }
    void purge();

    // Adds the engine's own loaders (Node, Layer, LayerColor, ... and those of the
    // widgets that register themselves).
    void registerDefaultNodeLoaders();
    // Widget modules add their stock loaders here; run for every library made.
    using DefaultLoaderInstaller = void (*)(NodeLoaderLibrary*);
    static void addDefaultLoaderInstaller(DefaultLoaderInstaller installer);

private:
    std::unordered_map<std::string, NodeLoader*> _loaders;
};

} // namespace engine

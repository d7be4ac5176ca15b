#pragma once
// A CoreLayer that takes part in layout files: the reader's callbacks (empty here),
// its own loader, and the timelines of the file it was read from.
#include "Classes/zelklib/layer/CCBInterfaceHandler.h"
#include "Classes/zelklib/layer/CoreLayer.h"
#include "engine/layout/NodeLoader.h"

namespace engine {
class LayoutAnimationManager;
}

class CoreCCBLayer : public CoreLayer, public CCBInterfaceHandler {
public:
    static CoreCCBLayer* create();
    const char* getTypeName() const override { return "CoreCCBLayer"; }

    bool init() override;
    void onExit() override;
    // Searches the whole tree below parent (the layer itself by default) by description.
    engine::Node* getUIItemByName(const std::string& name, engine::Node* parent, bool flag) override;
    void keyBackClicked(engine::Event*) override {}

    virtual engine::NodeLoader* getLoader();
    virtual engine::Node* readObject(const char* path);
    virtual engine::Node* readObject(const char* path, const char* className);
    virtual engine::Node* readObjectFromFile(const char* path, engine::NodeLoader* loader);
    virtual engine::Node* readObjectFromFile(const char* path, const char* className,
                                             engine::NodeLoader* loader);

    // Takes the animation manager the reader left as the user object and becomes its delegate.
    void setAnimationManager();
    engine::LayoutAnimationManager* getAnimationManager() const { return m_animationManager; }

protected:
    engine::LayoutAnimationManager* m_animationManager = nullptr; // not owned
};

class CoreCCBLayerLoader : public engine::NodeLoader {
public:
    static CoreCCBLayerLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

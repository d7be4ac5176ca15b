#pragma once
// A plain node that takes part in layout files (the base of the UI parts): it takes
// the timelines of its file on every enter and lets them go on every exit.
#include <string>

#include "Classes/zelklib/layer/CCBInterfaceHandler.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

namespace engine {
class LayoutAnimationManager;
}

class CoreCCBNode : public engine::Node, public CCBInterfaceHandler {
public:
    static CoreCCBNode* create();
    const char* getTypeName() const override { return "CoreCCBNode"; }

    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual engine::NodeLoader* getLoader();
    virtual engine::Node* readObject(const char* path);
    virtual engine::Node* readObject(const char* path, const char* className);
    virtual engine::Node* readObjectFromFile(const char* path, engine::NodeLoader* loader);
    virtual engine::Node* readObjectFromFile(const char* path, const char* className,
                                             engine::NodeLoader* loader);
    engine::LayoutAnimationManager* getAnimationManager() const { return m_animationManager; }
    // Depth first by the node's description text.
    virtual engine::Node* getUIItemByName(const std::string& name, engine::Node* parent, bool flag);
    // Whether this node is a UI part (the game's part base, a layer above, answers true). A
    // table row's show and hide look for it: without it they would toggle the row's first
    // layout node instead of its UI part.
    virtual bool isPartsBase() const { return false; }

protected:
    engine::LayoutAnimationManager* m_animationManager = nullptr; // not owned
};

class CoreCCBNodeLoader : public engine::NodeLoader {
public:
    static CoreCCBNodeLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

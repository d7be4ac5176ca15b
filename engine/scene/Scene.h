#pragma once
#include "engine/scene/Node.h"

namespace engine {

// The root of what the director shows: the size of the window, origin at (0, 0).
class Scene : public Node {
public:
    Scene();
    static Scene* create();
    static Scene* createWithSize(const Size& size);
    bool init() override;
    virtual bool initWithSize(const Size& size);
    const char* getTypeName() const override { return "Scene"; }
    std::string getDescription() const override;
};

} // namespace engine

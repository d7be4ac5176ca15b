/*
 * Joins a sprite, the layout reader's callbacks and a matching loader: the loader makes the sprite
 * when the reader meets its class name.
 */
#pragma once
// A sprite that takes part in layout files.
#include <string>

#include "Classes/zelklib/layer/CCBInterfaceHandler.h"
#include "engine/2d/Sprite.h"
#include "engine/layout/NodeLoader.h"

class CoreCCBSprite : public engine::Sprite, public CCBInterfaceHandler {
public:
    static CoreCCBSprite* create();
    const char* getTypeName() const override { return "CoreCCBSprite"; }

    bool init() override;

    // A subclass overrides this to return its own loader; otherwise readObject registers one that
    // makes plain CoreCCBSprite objects.
    virtual engine::NodeLoader* getLoader();
    virtual engine::Node* readObject(const char* path);
    virtual engine::Node* readObject(const char* path, const char* className);
    virtual engine::Node* readObjectFromFile(const char* path, engine::NodeLoader* loader);
    virtual engine::Node* readObjectFromFile(const char* path, const char* className,
                                             engine::NodeLoader* loader);
};

class CoreCCBSpriteLoader : public engine::NodeLoader {
public:
    // Makes a new autoreleased loader on each call.
    static CoreCCBSpriteLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

/*
 * Builds scenes sized to the director's window unless a size is given, and placed by their origin
 * rather than their anchor.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    _ignoreAnchorPointForPosition = true;
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Scene* Scene::create() {
    return createAutoreleased<Scene>();
}

Scene* Scene::createWithSize(const Size& size) {
    auto* scene = new Scene();
    if (scene->initWithSize(size)) {
        scene->autorelease();
        return scene;
    }
    // Only a successful init hands the object to autorelease, so a failed one is deleted directly.
    delete scene;
    return nullptr;
}

bool Scene::init() {
    return initWithSize(Director::getInstance()->getWinSize());
}

bool Scene::initWithSize(const Size& size) {
    setContentSize(size);
    return true;
}

std::string Scene::getDescription() const {
    return "<Scene | tag = " + std::to_string(_tag) + ">";
}

} // namespace engine

#include "Classes/zelklib/node/GameObject.h"

#include "Classes/zelklib/node/DispObjectLoader.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

GameObject* GameObject::createGameObject(int dispType, const std::string& file, const std::string& file2) {
    auto* object = new GameObject();
    if (!object->init()) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    object->loadObject(dispType, file, file2);
    return object;
}

GameObject::~GameObject() {
    if (m_touchListener)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_touchListener);
    if (m_loader) m_loader->release();
}

void GameObject::hold(DispObjectLoader* loader, int bodyType, int code) {
    if (!loader) return;
    loader->retain();
    if (m_loader) m_loader->release();
    m_loader = loader;
    m_bodyType = bodyType;
    notify(code, nullptr);
}

engine::Node* GameObject::loadObject(int dispType, const std::string& file, const std::string& file2) {
    if (m_loader) {
        m_loader->release();
        m_loader = nullptr;
    }
    switch (dispType) {
    case kDispSprite:
        loadSprite(file);
        break;
    case kDispSpriteSheetAnimation:
        loadSpriteSheetAnimation(file, file2);
        break;
    case kDispStudioAnimation:
        loadStudioAnimation(file, file2);
        break;
    case kDispSpine:
        loadSpine(file, file2, 1.0f);
        break;
    case kDispParticle:
        loadParticle(file);
        break;
    case kDispSuperAnimationConverter:
        loadSuperAnimationConverter(file);
        break;
    case kDispLWF:
        loadLWF(file);
        break;
    case 8:
    case 9:
        break;
    default:
        loadSprite(file);
        break;
    }
    return getBodyNode();
}

void GameObject::loadSprite(const std::string& file) {
    hold(SpriteLoader::create(file), kDispSprite, kNotifySpriteLoaded);
}

void GameObject::loadSpine(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    auto* fu = engine::FileUtils::getInstance();
    if (!fu->isFileExist(jsonFile) || !fu->isFileExist(atlasFile)) return;
    SpineLoader* loader = SpineLoader::createWithAtlas(jsonFile, atlasFile, scale);
    if (!loader) return;
    loader->setPlayCompleteCallback([this] { onAnimationEnded(); });
    hold(loader, kDispSpine, kNotifySpineLoaded);
}

void GameObject::loadSpine(const std::string& jsonFile, const std::string& atlasFile,
                           const engine::Color3B& colour, float scale) {
    auto* fu = engine::FileUtils::getInstance();
    if (!fu->isFileExist(jsonFile) || !fu->isFileExist(atlasFile)) return;
    SpineLoader* loader = SpineLoader::createWithAtlas(jsonFile, atlasFile, scale);
    if (!loader) return;
    loader->setPlayCompleteCallback([this] { onAnimationEnded(); });
    loader->retain();
    if (m_loader) m_loader->release();
    m_loader = loader;
    m_bodyType = kDispSpine;
    loader->setBodyColor(colour);
    notify(kNotifySpineLoaded, nullptr);
}

void GameObject::loadStudioAnimation(const std::string& file, const std::string& armatureName) {
    hold(StudioAnimationLoader::createWithTarget(file, armatureName), kDispStudioAnimation,
         kNotifyStudioLoaded);
}

void GameObject::loadSpriteSheetAnimation(const std::string& plistFile, const std::string& name) {
    hold(SpriteSheetAnimationLoader::create(plistFile, name, 0, 0), kDispSpriteSheetAnimation,
         kNotifySpriteSheetLoaded);
}

void GameObject::loadParticle(const std::string& file) {
    hold(ParticleLoader::create(file), kDispParticle, kNotifyParticleLoaded);
}

void GameObject::loadSuperAnimationConverter(const std::string& file) {
    hold(SuperAnimationConverterLoader::create(file), kDispSuperAnimationConverter, kNotifyConverterLoaded);
}

void GameObject::loadLWF(const std::string& file) {
    hold(LWFLoader::create(file), kDispLWF, kNotifyLWFLoaded);
}

engine::Node* GameObject::getBodyNode() {
    return m_loader ? m_loader->getBody() : nullptr;
}

engine::Size GameObject::getBodySize() {
    return m_loader ? m_loader->getBodySize() : engine::Size::ZERO;
}

void GameObject::playAnimation(const std::string& name) {
    if (!m_loader) return;
    m_loader->play(name);
    notify(kNotifyPlay, nullptr);
}

void GameObject::pauseAnimation() {
    if (!m_loader) return;
    m_loader->pause();
    notify(kNotifyPauseAnimation, nullptr);
}

void GameObject::onAnimationEnded() {
    notify(kNotifyAnimationEnded, nullptr);
}

void GameObject::start() {
    addTouchEvents();
    notify(kNotifyStart, nullptr);
}

void GameObject::resumeObject() {
    addTouchEvents();
    notify(kNotifyResume, nullptr);
}

void GameObject::end() {
    stopAllActions();
    removeTouchEvents();
    notify(kNotifyEnd, nullptr);
}

void GameObject::pauseObject() {
    stopAllActions();
    removeTouchEvents();
    notify(kNotifyPause, nullptr);
}

void GameObject::setUseTouchEvent(bool use) {
    m_useTouch = use;
    if (use)
        addTouchEvents();
    else if (m_touchListener) {
        // Switched off: the listener goes too.
        getEventDispatcher()->removeEventListener(m_touchListener);
        m_touchListener = nullptr;
    }
}

void GameObject::addTouchEvents() {
    if (!m_useTouch) return;
    if (m_touchListener) getEventDispatcher()->removeEventListener(m_touchListener);
    m_touchListener = engine::EventListenerTouchOneByOne::create();
    m_touchListener->setSwallowTouches(false);
    m_touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    m_touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    m_touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener, this);
}

void GameObject::removeTouchEvents() {
    if (!m_useTouch || !m_touchListener) return;
    getEventDispatcher()->removeEventListener(m_touchListener);
    m_touchListener = nullptr;
}

bool GameObject::onTouchBegan(engine::Touch*, engine::Event*) {
    notify(kNotifyTouchBegan, nullptr);
    return true;
}
void GameObject::onTouchMoved(engine::Touch*, engine::Event*) {
    notify(kNotifyTouchMoved, nullptr);
}
void GameObject::onTouchEnded(engine::Touch*, engine::Event*) {
    notify(kNotifyTouchEnded, nullptr);
}

void GameObject::setPos(const engine::Vec2& position) {
    setPosition(position);
    notify(kNotifySetPos, this);
}

void GameObject::notify(int code, void* data) {
    Subject::notify(code, data);
}

// --- drawing node ---

GraphicsNode* GraphicsNode::create() {
    return engine::createAutoreleased<GraphicsNode>();
}

void GraphicsNode::drawRect(const engine::Rect& rect, const engine::Color4F& fill) {
    drawRect(rect, fill, 1, fill);
}

void GraphicsNode::drawRect(const engine::Rect& rect, const engine::Color4F& fill, float borderWidth,
                            const engine::Color4F& border) {
    const float x = rect.origin.x, y = rect.origin.y, w = rect.size.width, h = rect.size.height;
    const engine::Vec2 corners[4] = {{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}};
    drawPolygon(corners, 4, fill, borderWidth, border);
}

void GraphicsNode::drawCircle(const engine::Vec2& centre, float radius, const engine::Color4F& colour) {
    drawDot(centre, radius, colour);
}

/*
 * Carries a transparent colour layer through its life and tells observers about the steps. One of
 * the init calls builds the content, onEnter preloads items, and start, run after the transition
 * when m_autoStart is set, installs the input listeners and the update. Leaving goes back through
 * end and unloadItems. pause and resume serve both the engine and the game, and m_inEngineStep
 * tells the two apart. The rest finds nodes by tag or name and supplies default handlers.
 */
#include "Classes/zelklib/layer/CoreLayer.h"

#include "Classes/zelklib/network/ConfigWidget.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutWidget.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Widget.h"

#include <typeinfo>

using engine::Node;

CoreLayer* CoreLayer::create() {
    return engine::createAutoreleased<CoreLayer>();
}

CoreLayer::~CoreLayer() {
    // The listeners' callbacks hold a bare this, so they must not outlive the layer, even one
    // destroyed without passing through end.
    removeListeners();
}

bool CoreLayer::initColourLayer() {
    // Alpha 0: the layer draws no colour of its own.
    return initWithColor(engine::Color4B(0, 0, 0, 0));
}

bool CoreLayer::init() {
    if (!initColourLayer()) return false;
    // Set before buildViews so that code run from there already sees the layout kind.
    m_layoutKind = kLayoutNone;
    buildViews();
    // Sent by this init only; the initWith... calls build the views without it.
    notify(kEventInit, nullptr);
    return true;
}

// root must not be null. The kind stored here also decides which search
// CoreCCBLayer::getUIItemByName uses.
void CoreLayer::setRootNode(Node* root, int kind) {
    m_rootNode = root;
    addChild(root);
    m_layoutKind = kind;
}

bool CoreLayer::initWithFormatFile(const std::string& path, void*) {
    if (!initColourLayer()) return false;
    if (!path.empty()) {
        // The description is used only while the nodes are made.
        if (ConfigWidget* widget = ConfigWidget::createWithFile(path)) {
            // The kind changes only if the description could be loaded; otherwise the layer still
            // goes on to buildViews and reports success.
            widget->createNode(this);
            m_layoutKind = kLayoutFormat;
        }
    }
    buildViews();
    return true;
}

bool CoreLayer::initWithStudioFile(const std::string& path, void*) {
    if (!initColourLayer()) return false;
    // A path is only logged; the layer's content comes from buildViews.
    if (!path.empty())
        engine::log(engine::LogLevel::Warn, "CoreLayer: no studio UI reader for %s", path.c_str());
    buildViews();
    return true;
}

bool CoreLayer::initWithStudioSceneFile(const std::string& path, void*) {
    if (!initColourLayer()) return false;
    if (!path.empty())
        engine::log(engine::LogLevel::Warn, "CoreLayer: no studio scene reader for %s", path.c_str());
    buildViews();
    return true;
}

bool CoreLayer::initWithSpriteBuilderFile(const std::string& path, engine::Ref* owner,
                                          const engine::Size& parentSize, void*) {
    if (!initColourLayer()) return false;
    if (!path.empty()) {
        engine::Size size = parentSize;
        // Only a size with both sides zero stands for the whole window; 0 by 320 is passed on as
        // it is.
        if (size.width == 0 && size.height == 0) size = engine::Director::getInstance()->getWinSize();
        auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
        Node* root = reader->readNodeGraphFromFile(path.c_str(), owner, size);
        // The root becomes a child, and so is retained, before the reader is released. A failed
        // read leaves the layer without a root, but init still succeeds.
        if (root) setRootNode(root, kLayoutSpriteBuilder);
        reader->release();
    }
    buildViews();
    return true;
}

void CoreLayer::installListeners() {
    // A second start (or resume) would otherwise leave the first pair registered and unreachable:
    // every back key and touch handled twice, for good.
    removeListeners();
    auto* dispatcher = getEventDispatcher();
    // The flags are read at install time: with both off, a start leaves the layer without
    // listeners.
    if (m_touchEnabled) {
        m_touchListener = engine::EventListenerTouchOneByOne::create();
        m_touchListener->setSwallowTouches(isSwallowsTouches());
        m_touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
            return onTouchBegan(t, e);
        };
        m_touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
        m_touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
        m_touchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) {
            onTouchCancelled(t, e);
        };
        dispatcher->addEventListenerWithSceneGraphPriority(m_touchListener, this);
    }
    if (m_keyboardEnabled) {
        m_keyboardListener = engine::EventListenerKeyboard::create();
        m_keyboardListener->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event* e) {
            onKeyReleased(static_cast<int>(code), e);
        };
        dispatcher->addEventListenerWithSceneGraphPriority(m_keyboardListener, this);
    }
}

void CoreLayer::removeListeners() {
    // Whatever the flags say now: a flag cleared after start would otherwise leave its listener
    // registered and forgotten, calling this layer and never removed.
    if (m_touchListener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_touchListener);
        // Cleared so that a repeated call does nothing; pause, end and the destructor may all come
        // through here in turn.
        m_touchListener = nullptr;
    }
    if (m_keyboardListener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_keyboardListener);
        m_keyboardListener = nullptr;
    }
}

void CoreLayer::start() {
    installListeners();
    if (m_updateEnabled) startUpdate();
    // Sent last, so observers find the listeners and the update already running.
    notify(kEventStart, nullptr);
}

void CoreLayer::startUpdate() {
    scheduleUpdate();
}
void CoreLayer::endUpdate() {
    unscheduleUpdate();
}

void CoreLayer::end() {
    stopAllActions();
    removeListeners();
    notify(kEventEnd, nullptr);
}

// Has two meanings. Reached from inside the engine's own enter or exit step, it is passed to the
// base class; called at another time, it stops the layer's actions and input.
void CoreLayer::pause() {
    if (m_inEngineStep) {
        LayerColor::pause();
        return;
    }
    // The actions are stopped rather than suspended, so resume brings back the listeners but not
    // the actions.
    stopAllActions();
    removeListeners();
}

void CoreLayer::resume() {
    // Without this branch, a resume arriving during LayerColor::onEnter would install the
    // listeners before start.
    if (m_inEngineStep) {
        LayerColor::resume();
        return;
    }
    installListeners();
}

void CoreLayer::onEnter() {
    // Items are loaded before the base class enters, so they are ready when the children enter.
    preloadItems();
    m_inEngineStep = true;
    LayerColor::onEnter();
    m_inEngineStep = false;
    notify(kEventEnter, nullptr);
}

void CoreLayer::onEnterTransitionDidFinish() {
    LayerColor::onEnterTransitionDidFinish();
    // Input and updates wait for the transition to finish. Without m_autoStart, start has to be
    // called separately.
    if (m_autoStart) start();
    notify(kEventEnterTransitionDidFinish, nullptr);
}

void CoreLayer::onExitTransitionDidStart() {
    notify(kEventExitTransitionDidStart, nullptr);
    LayerColor::onExitTransitionDidStart();
}

void CoreLayer::onExit() {
    // Observers get kEventExit first and kEventEnd from end() after it, both before the items are
    // unloaded and the base class exits.
    notify(kEventExit, nullptr);
    end();
    unloadItems();
    m_inEngineStep = true;
    LayerColor::onExit();
    m_inEngineStep = false;
}

void CoreLayer::attachObserver(IObserver* observer, int eventId) {
    // The qualified name matters: a plain attachObserver would call this same method without end.
    // The same goes for detachObserver and notify below.
    Subject::attachObserver(observer, eventId);
}
void CoreLayer::detachObserver(IObserver* observer, int eventId) {
    Subject::detachObserver(observer, eventId);
}
bool CoreLayer::isAttached(IObserver*, int) {
    return !m_observerList.empty();
}
void CoreLayer::notify(int eventId, void* data) {
    Subject::notify(eventId, data);
}

int CoreLayer::executeCommand(int, void*) {
    return 0;
}

void CoreLayer::eventConnectionStart(std::string) {}
void CoreLayer::eventConnectionEnd(std::string, engine::Ref*) {}
void CoreLayer::eventConnectionError(std::string, engine::Ref*) {}
void CoreLayer::eventConnectionReview() {}
void CoreLayer::eventConnectionUpdateApplication() {}
void CoreLayer::eventConnectionUpdateResource() {}
void CoreLayer::eventConnectionUpdateMaster(bool) {}
void CoreLayer::eventConnectionRetryNotify(engine::Ref*, bool) {}

void CoreLayer::waitrunWithScene(const SceneBuildInfo&) {}
void CoreLayer::waitchangeScene(const SceneBuildInfo&) {}
void CoreLayer::waitPushScene(const SceneBuildInfo&) {}
void CoreLayer::waitPopScene() {}
void CoreLayer::waitChangePreviousScene() {}

Node* CoreLayer::getNodeByTag(int tag) {
    // Direct children win over grandchildren, even over those of an earlier child. The search
    // stops at two levels.
    if (Node* n = getChildByTag(tag)) return n;
    for (Node* child : getChildren())
        if (Node* n = child->getChildByTag(tag)) return n;
    return nullptr;
}

// Decides which nodes getUIItemByName may match and descend into. The node must not be null, since
// its dynamic type is read at once.
bool CoreLayer::isStudioWidget(const Node* node) {
    // Exact kinds only: a subclass of a widget is not searched.
    const std::type_info& type = typeid(*node);
    if (type == typeid(engine::Widget) || type == typeid(engine::Layout) || type == typeid(engine::PageView))
        return true;
    // The studio's list and scroll views are layout panels; the engine's own scroll view is not one.
    const std::string name = node->getTypeName();
    if ((name == "ListView" || name == "ScrollView") && dynamic_cast<const engine::Layout*>(node))
        return true;
    static const char* const otherKinds[] = {"ImageView", "Button",     "CheckBox", "TextAtlas", "TextBMFont",
                                             "Text",      "LoadingBar", "Slider",   "TextField"};
    // A matching type name is not enough: a node called "Text" that is no Widget is refused.
    if (!dynamic_cast<const engine::Widget*>(node)) return false;
    for (const char* k : otherKinds)
        if (name == k) return true;
    return false;
}

Node* CoreLayer::getNodeByName(const std::string& name) {
    // Looks at direct children whose type is exactly engine::Widget, so a Layout or a button with
    // the right name is passed over.
    for (Node* child : getChildren())
        if (typeid(*child) == typeid(engine::Widget) && child->getName() == name) return child;
    return nullptr;
}

Node* CoreLayer::getTopLayer() {
    return getChildren().empty() ? nullptr : getChildren().front();
}

Node* CoreLayer::getUIItemByName(const std::string& name, Node* parent, bool flag) {
    // The default start is the root node rather than the layer, so without a parent or a root
    // there is nothing to search.
    Node* from = parent ? parent : m_rootNode;
    if (!from) return nullptr;
    for (Node* child : from->getChildren()) {
        // A child that is no studio widget is skipped along with everything below it, even if a
        // widget deeper down has the name.
        if (!isStudioWidget(child)) continue;
        if (child->getName() == name) return child;
        if (Node* hit = getUIItemByName(name, child, flag)) return hit;
    }
    return nullptr;
}

// Counts all descendants but not the node itself, whether visible or not: two children, one of
// which has three of its own, give 5.
int CoreLayer::getDispViewCount(Node* node) {
    if (!node) return 0;
    int count = 0;
    for (Node* child : node->getChildren())
        count += 1 + getDispViewCount(child);
    return count;
}

bool CoreLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    // Claims the touch, so its later moves and its end are delivered to this layer too.
    return true;
}
void CoreLayer::onTouchMoved(engine::Touch*, engine::Event*) {}
void CoreLayer::onTouchEnded(engine::Touch*, engine::Event*) {}

void CoreLayer::onKeyReleased(int keyCode, engine::Event* event) {
    // Acts on the release of the back key; other keys are ignored here.
    if (keyCode == static_cast<int>(engine::EventKeyboard::KeyCode::KEY_BACK)) keyBackClicked(event);
}

void CoreLayer::showParticle(const std::string& path, const engine::Vec2& position, Node* parent) {
    engine::ParticleSystemQuad* particle = engine::ParticleSystemQuad::create(path);
    if (!particle) return;
    particle->setPosition(position);
    // The particle removes itself from its parent when it finishes; otherwise each call would
    // leave a spent node behind. Its position is in the coordinates of that parent.
    particle->setAutoRemoveOnFinish(true);
    (parent ? parent : this)->addChild(particle);
}

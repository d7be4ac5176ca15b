#include "Classes/pelmora/Scene/PelmoraSceneManager.h"

#include <map>
#include <string>

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/common/TransitionFadeCustom.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/navigation/PelmoraNavigation.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

namespace {
int s_unbuiltSceneType = 0;
int s_unbuiltSceneCount = 0;
constexpr int kLoadingQuestBattle = 7;
constexpr int kQuestBattle = 12;
// The top layer of the screen on display (the coming one during a fade-in), or null.
PelmoraCoreLayer* screenOnDisplay() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene)) scene = transition->getInScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<PelmoraCoreLayer*>(child)) return layer;
    return nullptr;
}

// A dropped change is told to the screen on display: it locked itself for the change it asked
// for, and without the notice it would wait for a screen that never comes, leaving the player
// stuck on it. It is told on the next frame, once the code around its request has run (a popup
// it closes after asking must not take the error popup with it).
void tellScreenOnDisplay(int type) {
    PelmoraCoreLayer* layer = screenOnDisplay();
    if (!layer) return;
    layer->scheduleOnce([layer, type](float) { layer->sceneChangeDropped(type); }, 0.0f,
                        "sceneChangeDropped");
}

bool isMapScreen(int type) {
    return type == 10 || type == 31 || type == 223 || type == 263;
}

// The floors below the screens read the current screen through PelmoraNavigation.
[[maybe_unused]] const bool kNavigationFilledIn = [] {
    PelmoraNavigation& navigation = PelmoraNavigation::get();
    static constexpr auto current = [] {
        return dynamic_cast<PelmoraSceneManager*>(ApplicationManager::getInstance()->getSceneManager());
    };
    navigation.running = [] { return current() != nullptr; };
    navigation.currentSceneType = [] {
        PelmoraSceneManager* manager = current();
        return manager ? manager->getCurrentPelmoraSceneType() : 0;
    };
    navigation.sceneTypeName = &PelmoraSceneManager::getPelmoraSceneTypeToString;
    return true;
}();
} // namespace

PelmoraSceneManager::~PelmoraSceneManager() {
    if (pendingChange.scene) pendingChange.scene->release();
    // A fade still running, or its finishing tick, would call into the freed manager.
    engine::Director::getInstance()->getScheduler()->unschedule("onSceneChangeFinished", this);
    if (auto* fade = static_cast<TransitionFadeCustom*>(runningFade.get())) {
        fade->setBetweenScenesCallback(nullptr);
        fade->setExitCallback(nullptr);
    }
}

int PelmoraSceneManager::getUnbuiltSceneType() {
    return s_unbuiltSceneType;
}
int PelmoraSceneManager::getUnbuiltSceneCount() {
    return s_unbuiltSceneCount;
}

bool PelmoraSceneManager::goOnIfDropped(int unbuiltBefore, std::function<void()> way) {
    if (s_unbuiltSceneCount == unbuiltBefore) return false;
    if (PelmoraCoreLayer* layer = screenOnDisplay()) layer->setWayOnAfterDroppedChange(std::move(way));
    return true;
}

namespace {
// A change that makes no scene leaves its parameter to nobody, unless the history holds it.
engine::Scene* freedUnlessShown(engine::Scene* scene, SceneParameter* parameter) {
    if (!scene && parameter && !ApplicationManager::getInstance()->holdsParameter(parameter))
        delete parameter;
    return scene;
}
} // namespace

engine::Scene* PelmoraSceneManager::runWithScene(int type, SceneParameter* parameter) {
    engine::Scene* scene = freedUnlessShown(
        setupScene(type, parameter,
                   [](engine::Scene* s) { engine::Director::getInstance()->runWithScene(s); }),
        parameter);
    if (!scene && currentSceneUnbuilt && !screenOnDisplay()) {
        // The first screen could not be built and nothing is on display: without a screen the
        // player would be left on a black screen with nothing to touch. A bare screen says so,
        // and its button runs the start-up chain again.
        engine::Scene* bare = engine::Scene::create();
        PelmoraCoreLayer* layer = PelmoraCoreLayer::create();
        bare->addChild(layer);
        engine::Director::getInstance()->runWithScene(bare);
        layer->scheduleOnce([layer, type](float) { layer->sceneChangeDropped(type); }, 0.0f,
                            "sceneChangeDropped");
    }
    return scene;
}
engine::Scene* PelmoraSceneManager::changeScene(int type, SceneParameter* parameter) {
    return freedUnlessShown(
        setupScene(type, parameter,
                   [](engine::Scene* s) { engine::Director::getInstance()->replaceScene(s); }),
        parameter);
}
engine::Scene* PelmoraSceneManager::pushScene(int type, SceneParameter* parameter) {
    return freedUnlessShown(
        setupScene(type, parameter, [](engine::Scene* s) { engine::Director::getInstance()->pushScene(s); }),
        parameter);
}

engine::Layer* PelmoraSceneManager::createTopLayer(int type, SceneParameter* parameter) {
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    if (PurgeUtil::hasCachedTextures()) PurgeUtil::purgeTexturesByDifference(textures->getTextures());
    // The screen being built reads the current type. Any type that builds nothing, one without a
    // screen too, gives it back to the screen still on display: the dropped-change notice, the
    // back road and the return targets read the current type as the screen on display, so a type
    // without a screen left there would send the player round the start-up chain or strand them
    // on a start-up screen, and the next return would ask for it and be dropped again.
    const int shownType = currentSceneType;
    currentSceneType = type;
    currentSceneUnbuilt = true;
    const auto notBuilt = [&]() -> engine::Layer* {
        engine::log(engine::LogLevel::Warn, "PelmoraSceneManager: scene %d (%s) is not built; %s stays", type,
                    getPelmoraSceneTypeToString(type).c_str(),
                    getPelmoraSceneTypeToString(shownType).c_str());
        currentSceneType = shownType;
        s_unbuiltSceneType = type;
        ++s_unbuiltSceneCount;
        tellScreenOnDisplay(type);
        return nullptr;
    };
    if (type < 1 || type > 270) return notBuilt();

    if (isMapScreen(type) && parameter) {
        if (const PelmoraSceneFactory::NoFadeFlag* noFade = PelmoraSceneFactory::noFadeFlag(type))
            fadeNextChange = !(*noFade)(parameter);
    }
    if (type == 159 || type == 160 || type == 238) fadeNextChange = false;
    // What the map screens load is dropped again on the next screen change.
    if (type == 10 || type == 31) PurgeUtil::setCachedTextures(textures->getTextures());
    if (type == 185)
        engine::log(engine::LogLevel::Debug, "createTopLayer SCENE_WAREHOUSE_MEMBER_REPLACE begin");

    engine::Layer* layer = PelmoraSceneFactory::build(*this, type, parameter);
    if (!layer) return notBuilt();
    currentSceneUnbuilt = false;
    return layer;
}

engine::Scene* PelmoraSceneManager::setupScene(int type, SceneParameter* parameter,
                                               std::function<void(engine::Scene*)> presenter) {
    if (changeState == CHANGE_FADING_OUT || changeState == CHANGE_PENDING) {
        engine::log(engine::LogLevel::Warn, "PelmoraSceneManager: change to %s refused during a transition",
                    getPelmoraSceneTypeToString(type).c_str());
        return nullptr;
    }
    engine::Scene* scene = createScene(type, parameter);
    if (!scene) return nullptr;
    SceneChangeInfo info;
    info.scene = scene;
    info.maskedFadeOut = type == kLoadingQuestBattle;
    info.maskedFadeIn = type == kQuestBattle;
    info.withFade = fadeNextChange;
    info.duration = kFadeDuration;
    info.presenter = std::move(presenter);
    fadeNextChange = true;
    if (changeState != CHANGE_FADING_IN) {
        execSceneChange(info);
        return scene;
    }
    pendingChange = info;
    pendingChange.scene->retain();
    changeState = CHANGE_PENDING;
    return scene;
}

void PelmoraSceneManager::execSceneChange(const SceneChangeInfo& info) {
    if (!info.withFade) {
        info.presenter(info.scene);
        return;
    }
    changeState = CHANGE_FADING_OUT;
    TransitionFadeCustom* fade =
        TransitionFadeCustom::create(info.duration, info.scene, info.maskedFadeOut, info.maskedFadeIn);
    if (!fade) {
        // No fade to show it through: shown at once, or the change would be lost with the
        // screen that asked for it waiting.
        changeState = CHANGE_IDLE;
        info.presenter(info.scene);
        return;
    }
    runningFade = fade;
    fade->setBetweenScenesCallback([this] { changeState = CHANGE_FADING_IN; });
    fade->setExitCallback([this] {
        engine::Director::getInstance()->getScheduler()->schedule(
            [this](float dt) { onSceneChangeFinished(dt); }, this, 0.f, 0, 0.f, false,
            "onSceneChangeFinished");
    });
    info.presenter(fade);
}

void PelmoraSceneManager::onSceneChangeFinished(float) {
    runningFade = nullptr;
    int previous = changeState;
    changeState = CHANGE_IDLE;
    if (previous == CHANGE_PENDING) {
        SceneChangeInfo pending = pendingChange;
        pendingChange = SceneChangeInfo{};
        execSceneChange(pending);
        pending.scene->release();
    }
}

engine::Node* PelmoraSceneManager::readSpriteBuilder(const char* path) {
    if (!path || !*path) return nullptr;
    std::string file = path;
    if (file.size() < 5 || file.compare(file.size() - 5, 5, ".ccbi") != 0) file += ".ccbi";
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root =
        reader->readNodeGraphFromFile(file.c_str(), nullptr, engine::Director::getInstance()->getWinSize());
    reader->release();
    return root;
}

std::string PelmoraSceneManager::getPelmoraSceneTypeToString(int type) {
    static const std::map<int, std::string> names = [] {
        std::map<int, std::string> m;
        for (const PelmoraSceneFactory::Row& r : PelmoraSceneFactory::kRows)
            m[r.type] = r.name;
        return m;
    }();
    auto it = names.find(type);
    return it == names.end() ? "invalid scene type" : it->second;
}

int currentPelmoraSceneType() {
    auto* manager = dynamic_cast<PelmoraSceneManager*>(ApplicationManager::getInstance()->getSceneManager());
    return manager ? manager->getCurrentPelmoraSceneType() : 0;
}

/*
 * Turns a scene type into its top layer from two tables: fixed rows indexed by type, and a map of
 * builders filled at run time. build prefers a registered builder and otherwise reads the row's
 * layout itself. A root of an unexpected class is parked through keepOther and collected by
 * opened.
 */
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"

#include <map>

#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace {
struct Screen {
    PelmoraSceneFactory::Builder builder;
    PelmoraSceneFactory::NoFadeFlag noFade;
};
std::map<int, Screen>& screens() {
    // Created on first use, so registering during static initialisation is possible.
    static std::map<int, Screen> s;
    return s;
}
} // namespace

const PelmoraSceneFactory::Row* PelmoraSceneFactory::row(int type) {
    if (type < 0 || type >= kRowCount) return nullptr;
    return &kRows[type];
}

void PelmoraSceneFactory::registerScreen(int type, Builder builder, NoFadeFlag noFade) {
    // Registering a type again replaces both functions, so omitting noFade clears an earlier flag.
    screens()[type] = Screen{std::move(builder), std::move(noFade)};
}
engine::Layer* PelmoraSceneFactory::asLayer(engine::Node* node) {
    return dynamic_cast<engine::Layer*>(node);
}
engine::Size PelmoraSceneFactory::windowSize() {
    return engine::Director::getInstance()->getWinSize();
}

engine::Layer* PelmoraSceneFactory::opened(engine::Layer* made) {
    if (made) {
        screenlayout::dropOtherRoot();
        return made;
    }
    return asLayer(screenlayout::takeOtherRoot());
}
void PelmoraSceneFactory::keepOther(engine::Node* root, const Row& row, const char* path) {
    screenlayout::keepOtherRoot(root, row.topLayerClass, path ? path : row.layoutPath);
}
engine::Node* PelmoraSceneFactory::readLayout(PelmoraSceneManager& manager, const Row& row) {
    return manager.readSpriteBuilder(row.layoutPath);
}

void PelmoraSceneFactory::unregisterScreen(int type) {
    screens().erase(type);
}
void PelmoraSceneFactory::unregisterAllScreens() {
    screens().clear();
}
bool PelmoraSceneFactory::hasScreen(int type) {
    return screens().count(type) > 0;
}

const PelmoraSceneFactory::NoFadeFlag* PelmoraSceneFactory::noFadeFlag(int type) {
    auto it = screens().find(type);
    // An empty function counts as no flag, so a non-null result is callable; it points into the
    // map and dangles once the type is unregistered.
    return it == screens().end() || !it->second.noFade ? nullptr : &it->second.noFade;
}

engine::Layer* PelmoraSceneFactory::build(PelmoraSceneManager& manager, int type, SceneParameter* parameter) {
    const Row* r = row(type);
    if (!r || r->creation == Creation::NONE) return nullptr;
    auto it = screens().find(type);
    if (it != screens().end() && it->second.builder) {
        // Clears any root left from before, which opened could otherwise return for this screen;
        // the second drop discards one the builder left uncollected.
        screenlayout::dropOtherRoot();
        engine::Layer* layer = it->second.builder(manager, *r, parameter);
        screenlayout::dropOtherRoot();
        return layer;
    }
    // Without its screen's builder only a layout that names its own class can open.
    if (r->creation != Creation::LAYOUT || r->topLayerClass[0] != '\0') return nullptr;
    const char* path = r->layoutPath;
    // The swap applies only on this fallback path: a builder registered for 13 receives the row
    // with its usual layoutPath.
    if (type == 13 && PelmoraAppConfig::getAsBool(APP_CONFIG_MONTH_CARD, false)) path = kMonthCardShopLayout;
    return dynamic_cast<engine::Layer*>(manager.readSpriteBuilder(path));
}

#pragma once
// What each scene type opens: its name, how its top layer is made, the layout it
// reads and the class it expects. A screen adds itself with registerScreen; until
// then a type whose row names a class yields no layer (and the change is dropped).
#include <functional>
#include <type_traits>

#include "engine/math/Geometry.h"

class PelmoraSceneManager;
class SceneParameter;
namespace testsupport {
struct TestAccess;
}
namespace engine {
class Layer;
class Node;
} // namespace engine

class PelmoraSceneFactory {
public:
    enum class Creation {
        NONE,                     // no screen
        LAYOUT,                   // the layout's root class is the top layer
        CLASS_FILE,               // the class's createWithSpriteBuilderFile with the layout
        CLASS_FACTORY,            // the class's own factory
        CODE,                     // constructed and initialised in code
        REGISTERED_LOADER_LAYOUT, // a loader is registered under a class name, then the layout is read
        PARAMETER_LAYOUT,         // the layout path comes with the parameter
    };
    struct Row {
        int type;
        const char* name;
        Creation creation;
        const char* layoutPath;
        const char* topLayerClass; // "" when the layout decides
        bool takesParameter;
    };
    static constexpr int kRowCount = 272;
    static const Row kRows[kRowCount];
    static constexpr const char* kMonthCardShopLayout = "ccbi/cn/scene/shop/ShopTopPageForMonthCard";

    // Null for a number outside the enumeration.
    static const Row* row(int type);

    // Makes the screen's top layer and hands it the parameter (the row says how).
    using Builder = std::function<engine::Layer*(PelmoraSceneManager& manager, const Row& row,
                                                 SceneParameter* parameter)>;
    // The map screens: whether the parameter asks to appear without fade.
    using NoFadeFlag = std::function<bool(SceneParameter* parameter)>;
    static void registerScreen(int type, Builder builder, NoFadeFlag noFade = nullptr);
    // The screen read from its row's layout; with a Parameter class it is handed the parameter
    // as that class (null when it is another) before it enters. A root of another layer class
    // is what the layout gives: it opens, with no parameter handed over (logged).
    template <class Layer, class Parameter = void> static Builder layoutScreen() {
        return [](PelmoraSceneManager& manager, const Row& row, SceneParameter* parameter) {
            Layer* layer = screenAt<Layer>(readLayout(manager, row), row);
            if constexpr (!std::is_void_v<Parameter>) {
                if (layer) layer->setSceneParameter(dynamic_cast<Parameter*>(parameter));
            }
            return opened(layer);
        };
    }
    template <class Layer, class Parameter = void> static void registerLayoutScreen(int type) {
        registerScreen(type, layoutScreen<Layer, Parameter>());
    }
    // A builder's last step: the screen it made, or else the root of another class that the
    // layout gave (kept when the screen class's own factory or screenAt read it), which opens
    // as it is, without the parameter; null when nothing was read.
    static engine::Layer* opened(engine::Layer* made);
    // The size the screens read by their class's own file factory (no owner) are made at.
    static engine::Size windowSize();
    // `root` (read from `path`, the row's layout unless given) as the row's screen class; null
    // when it is another (logged and kept for opened).
    template <class Screen>
    static Screen* screenAt(engine::Node* root, const Row& row, const char* path = nullptr) {
        auto* screen = dynamic_cast<Screen*>(root);
        if (!screen) keepOther(root, row, path);
        return screen;
    }
    static engine::Layer* asLayer(engine::Node* node);
    static void keepOther(engine::Node* root, const Row& row, const char* path);
    static engine::Node* readLayout(PelmoraSceneManager& manager, const Row& row);
    static bool hasScreen(int type);

    static engine::Layer* build(PelmoraSceneManager& manager, int type, SceneParameter* parameter);
    // Null when no screen registered a flag for the type.
    static const NoFadeFlag* noFadeFlag(int type);

private:
    friend struct testsupport::TestAccess;
    static void unregisterScreen(int type);
    // Forgets every screen (tests, between cases).
    static void unregisterAllScreens();
};

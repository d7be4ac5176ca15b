#pragma once
// What the floors below the screens know of navigation: which screen is up, and the
// names of the scene types. The screens' scene manager fills it in when it is linked
// (Scene/PelmoraSceneManager.cpp), so a part, a rule or a service reads the screen
// without including it. Changing scene goes through zelklib's ISceneManager.
#include <functional>
#include <string>

struct PelmoraNavigation {
    // Whether the game's scene manager runs; unset, false.
    std::function<bool()> running;
    // The game scene manager's current scene type; unset, 0.
    std::function<int()> currentSceneType;
    // A scene type's name in the scene factory's table; unset, empty text.
    std::function<std::string(int type)> sceneTypeName;

    static PelmoraNavigation& get();

    static bool isRunning();
    static int getCurrentSceneType();
    static std::string getSceneTypeName(int type);
    static std::string getCurrentSceneTypeName() { return getSceneTypeName(getCurrentSceneType()); }
};

#include "Classes/pelmora/navigation/PelmoraNavigation.h"

PelmoraNavigation& PelmoraNavigation::get() {
    // Built on first use, so a registration at static construction finds it ready.
    static PelmoraNavigation navigation;
    return navigation;
}

bool PelmoraNavigation::isRunning() {
    const auto& hook = get().running;
    return hook && hook();
}

int PelmoraNavigation::getCurrentSceneType() {
    const auto& hook = get().currentSceneType;
    return hook ? hook() : 0;
}

std::string PelmoraNavigation::getSceneTypeName(int type) {
    const auto& hook = get().sceneTypeName;
    return hook ? hook(type) : std::string();
}

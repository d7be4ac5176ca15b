#include "Classes/zelklib/platform/GameHooks.h"

GameHooks& GameHooks::get() {
    // Built on first use, so a registration at static construction finds it ready.
    static GameHooks hooks;
    return hooks;
}

std::string GameHooks::text(const std::function<std::string()>& hook) {
    return hook ? hook() : std::string();
}

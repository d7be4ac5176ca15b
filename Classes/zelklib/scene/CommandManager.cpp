#include "Classes/zelklib/scene/CommandManager.h"

CommandManager* CommandManager::getInstance() {
    static CommandManager* instance = [] {
        auto* m = new CommandManager();
        m->init();
        return m;
    }();
    return instance;
}

int CommandManager::executeCommand(int, void*) {
    return 0;
}
bool CommandManager::init() {
    return true;
}

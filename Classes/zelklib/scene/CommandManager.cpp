/*
 * Creates the shared command manager on first request and answers each command with 0. Destroying
 * it also clears the pointer, so the next request builds a fresh one.
 */
#include "Classes/zelklib/scene/CommandManager.h"

namespace {
CommandManager* s_commandManager = nullptr;
} // namespace

CommandManager* CommandManager::getInstance() {
    if (!s_commandManager) {
        s_commandManager = new CommandManager();
        s_commandManager->init();
    }
    return s_commandManager;
}

void CommandManager::destroyInstance() {
    delete s_commandManager;
    s_commandManager = nullptr;
}

int CommandManager::executeCommand(int, void*) {
    return 0;
}
bool CommandManager::init() {
    return true;
}

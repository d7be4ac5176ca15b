#pragma once
// The default command manager: knows no command.
#include "Classes/zelklib/scene/ICommandManager.h"

class CommandManager : public ICommandManager {
public:
    static CommandManager* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();
    int executeCommand(int command, void* argument) override;
    virtual ~CommandManager() = default;
    virtual bool init();
};

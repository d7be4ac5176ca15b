#pragma once
// The default command manager: knows no command.
#include "Classes/zelklib/scene/ICommandManager.h"

class CommandManager : public ICommandManager {
public:
    static CommandManager* getInstance();
    int executeCommand(int command, void* argument) override;
    virtual ~CommandManager() = default;
    virtual bool init();
};

#pragma once
// The application's commands: a few numbers that open a screen.
#include "Classes/zelklib/scene/CommandManager.h"

class PelmoraCommandManager : public CommandManager {
public:
    // Commands 101-107 change to their screen; any other does nothing. Always 0.
    int executeCommand(int command, void* parameter) override;
    ~PelmoraCommandManager() override = default;
};

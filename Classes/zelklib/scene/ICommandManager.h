/*
 * Interface for running numbered commands; its protected destructor forbids deleting through it.
 */
#pragma once

class ICommandManager {
public:
    virtual int executeCommand(int command, void* argument) = 0;

protected:
    ~ICommandManager() = default;
};

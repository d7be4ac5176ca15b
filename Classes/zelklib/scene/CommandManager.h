/*
 * Declares one shared command manager behind the ICommandManager interface. Creation goes through
 * getInstance, while destroyInstance is private and open only to the TestAccess friend.
 */
#pragma once
// The default command manager: knows no command.
#include "Classes/zelklib/scene/ICommandManager.h"

namespace testsupport {
struct TestAccess;
}

class CommandManager : public ICommandManager {
public:
    static CommandManager* getInstance();
    int executeCommand(int command, void* argument) override;
    virtual ~CommandManager() = default;
    virtual bool init();

private:
    friend struct testsupport::TestAccess;
    static void destroyInstance();
};

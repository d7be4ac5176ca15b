#include "Classes/zelklib/scene/ApplicationManager.h"

ApplicationManager* ApplicationManager::getInstance() {
    static ApplicationManager* instance = new ApplicationManager();
    return instance;
}

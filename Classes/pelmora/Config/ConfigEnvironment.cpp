#include "Classes/pelmora/Config/ConfigEnvironment.h"

ConfigEnvironment* ConfigEnvironment::getInstance() {
    static ConfigEnvironment* instance = new ConfigEnvironment();
    return instance;
}

#include "Classes/pelmora/Config/ConfigErrorLogging.h"

#include "Classes/zelklib/platform/PlatformUtils.h"

ConfigErrorLogging* ConfigErrorLogging::s_instance = nullptr;

ConfigErrorLogging* ConfigErrorLogging::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigErrorLogging();
        s_instance->init();
    }
    return s_instance;
}

void ConfigErrorLogging::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

engine::ValueMap ConfigErrorLogging::putBack() {
    return {
        {"accountId", engine::Value(PlatformUtils::getAccountId<std::string>())},
        {"questId", engine::Value(std::to_string(static_cast<long long>(_questId)))},
        {"text", engine::Value(_text)},
    };
}

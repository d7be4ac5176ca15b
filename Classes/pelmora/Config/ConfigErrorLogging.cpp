/*
 * Holds one pending error report and turns it into a request body; callers set the quest id and
 * text on the shared object before the request is built.
 */
#include "Classes/pelmora/Config/ConfigErrorLogging.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

const std::string& ConfigErrorLogging::API_PATH = reqpath::ConfigQuest::errorLogging;

namespace {
ConfigErrorLogging* s_errorLogging = nullptr;
}

ConfigErrorLogging* ConfigErrorLogging::getInstance() {
    if (!s_errorLogging) s_errorLogging = new ConfigErrorLogging();
    return s_errorLogging;
}

void ConfigErrorLogging::destroyInstance() {
    if (s_errorLogging) s_errorLogging->release();
    s_errorLogging = nullptr;
}

// Reads the fields without clearing them, so an unchanged object would send the same report again.
engine::ValueMap ConfigErrorLogging::putBack() {
    return {{"accountId", engine::Value(PlatformUtils::getAccountId<std::string>())},
            {"questId", engine::Value(std::to_string(static_cast<long long>(questId)))},
            {"text", engine::Value(text)}};
}

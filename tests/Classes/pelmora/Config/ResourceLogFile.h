#pragma once
// Where the resource logger keeps its log, for the tests that look at the file itself.
#include <string>

#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"

namespace resourcelogtest {

inline std::string logFilePath() {
    return PelmoraSaveDataManager::getInstance()->getCacheDataPath() + names::ResourceLogger::LOG_FILE;
}

} // namespace resourcelogtest

#pragma once
// Records which card resources were fetched, on which screen and whether the player
// owns the card, for accounts the server marks as log targets; the log is kept in a
// keyed file and sent to "resource/log/save" once it grows past the configured size.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace testsupport {
struct TestAccess;
}

class ResourceLogger {
public:
    struct ResourceLogDto {
        std::string url;
        std::string fileName;
        int sceneType = 0;
        std::int64_t cardId = 0;
    };
    static ResourceLogger* getInstance();
    virtual ~ResourceLogger() = default;

    ResourceLogDto convertToDto(const std::string& url, const std::string& fileName, std::int64_t cardId);
    void outputLogIntoFile(const std::vector<ResourceLogDto>& records);
    void sendLogToServer();
    engine::ValueMap extractLogData();
    void removeLogData();
    bool isTargetAccount();
    bool isUserPossessedCard(std::int64_t cardId);

private:
    friend struct testsupport::TestAccess;
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();
    ResourceLogger() = default;
};

#pragma once
// The status of each file of a resource download, as a request body.
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigResourceDownloadStatus : public ConfigBase {
public:
    enum Status : int {
        STATUS_STORED = 0,
        STATUS_TARGET = 1,
        STATUS_FAILED = 3,
    };
    struct FileStatus {
        std::string fileName;
        std::string md5;
        Status status = STATUS_TARGET;
    };

    static ConfigResourceDownloadStatus* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();

    void addFileStatus(const std::string& fileName, const std::string& md5, Status status);
    void clearFileStatus() { fileStatusList.clear(); }
    engine::ValueMap putBack() override;

    std::vector<FileStatus> fileStatusList;

private:
    static ConfigResourceDownloadStatus* _instance;
};

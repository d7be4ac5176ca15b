/*
 * Collects one entry per reported file in a shared object and turns the list into a request body.
 * Building the body does not empty the list, so entries are sent again until clearFileStatus is
 * called.
 */
#include "Classes/pelmora/Config/ConfigResourceDownloadStatus.h"

ConfigResourceDownloadStatus* ConfigResourceDownloadStatus::_instance = nullptr;

ConfigResourceDownloadStatus* ConfigResourceDownloadStatus::getInstance() {
    if (!_instance) {
        _instance = new ConfigResourceDownloadStatus();
        _instance->init();
    }
    return _instance;
}

void ConfigResourceDownloadStatus::destroyInstance() {
    if (_instance) _instance->release();
    _instance = nullptr;
}

// Always appends: a file reported twice is sent twice, in the order of the calls.
void ConfigResourceDownloadStatus::addFileStatus(const std::string& fileName, const std::string& md5,
                                                 Status status) {
    fileStatusList.push_back({fileName, md5, status});
}

engine::ValueMap ConfigResourceDownloadStatus::putBack() {
    engine::ValueVector list;
    // The status goes out as its number, so STATUS_FAILED is sent as 3. Changing an enum value
    // changes the request.
    for (const FileStatus& f : fileStatusList)
        list.push_back(
            engine::Value(engine::ValueMap{{"fileName", engine::Value(f.fileName)},
                                           {"md5", engine::Value(f.md5)},
                                           {"status", engine::Value(static_cast<int>(f.status))}}));
    return {{"statusList", engine::Value(list)}};
}

#pragma once
// Decides which downloadable resource files the device lacks or holds in an older
// version (the server's asset list against the MD5 recorded when each file was
// fetched) and downloads them. One instance for the process: the title starts the
// check, the download scene gives the go-ahead, both poll the state.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Classes/zelklib/network/INetworkManager.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

class ConfigAssetsList;
class ResourcePreloader;
namespace testsupport {
struct TestAccess;
}

class ResourceDownloader : public engine::Ref, private INetworkManager {
public:
    enum Target { TUTORIAL = 0, MAIN = 1, ALL = 2 };
    enum DownloadMode { NORMAL = 0, FORCE = 1 };
    enum State {
        IDLE = 0,
        REQUESTING_LIST = 1,
        LIST_READY = 2,
        DOWNLOADING = 3,
        DOWNLOADING_CARD_RESOURCE = 4,
        FINISHED = 5,
        FAILED = 6,
    };
    enum Error {
        ERROR_NONE = 0,
        ERROR_REQUEST = 1,
        ERROR_LIST_NOT_OBJECT = 2,
        ERROR_LIST_DOWNLOAD = 3,
        ERROR_FILE_DOWNLOAD = 4,
        ERROR_STORAGE = 6,
    };
    static constexpr const char* kDownLoadModeKey = "CN_DownLoadMode";

    static ResourceDownloader* getInstance();
    static void destroyInstance();

    void requestResoruceList(Target target, DownloadMode mode);
    void start(Target target, DownloadMode mode) { requestResoruceList(target, mode); }
    void requestDownloadResource() { startDownload(); }

    int getState() const { return _state; }
    int getErrorCode() const { return _errorCode; }
    DownloadMode getDownloadMode() const { return _downloadMode; }
    float getTotalProgress() const { return _totalSize > 0 ? _progress : 0.f; }
    std::int64_t getDownloadMainResourceTotalSize() const;
    std::int64_t getDownloadResourceTotalSize() const { return getDownloadMainResourceTotalSize(); }
    std::string getDownloadResourceMessage() const;
    std::int64_t getDownloadPrinceResourceTotalSize();

    // Appends every entry whose "file" is not yet listed, then builds the download list.
    void makePrinceResDownloadList(const engine::ValueVector& entries);
    void makeDownloadTargetList();
    const engine::ValueVector& getDownloadTargets() const { return _downloadList; }

    static bool verifyMD5_WithFileName_AndMD5(const std::string& file, const std::string& md5);
    static std::string getMD5(const std::string& path);
    static void getMD5Async(const std::string& path, std::function<void(const std::string&)> callback);

    void startDownloadCardResource(float dt);

private:
    friend struct testsupport::TestAccess;

    // The wait between the last file and the report of the end.
    static constexpr float kFinishDelay = 0.1f;

    ResourceDownloader() = default;
    ~ResourceDownloader() override;

    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void eventConnectionReview() override;
    void eventConnectionUpdateApplication() override;
    void eventConnectionUpdateResource() override;
    void eventConnectionUpdateMaster(bool) override;
    void eventConnectionMaintenance(const engine::ValueMap&) override;
    void eventConnectionRetryNotify(engine::Ref*, bool) override {}

    void getTargetList();
    void loadJsonList();
    void onDownloadedAssetsListJson();
    void makeDownloadTargetListFinish();
    void startDownload();
    void checkDownload(float dt);
    void onDownloadFinished(float dt);
    void fail(int error);

    Target _target = ALL;
    Target _innerTarget = ALL;
    int _state = IDLE;
    int _errorCode = ERROR_NONE;
    float _progress = 0.f;
    DownloadMode _downloadMode = NORMAL;
    bool _isUnmatchVersion = false;
    int _downloadedCount = 0;
    std::int64_t _totalSize = 0;
    engine::ValueVector _pendingJsonList;
    ConfigAssetsList* _assetsList = nullptr;
    engine::ValueVector _downloadList;
    engine::ValueVector _checkList;
    ResourcePreloader* _preloader = nullptr;
    // After a retry the earlier batch's files would count into the new one, done with files missing.
    unsigned _generation = 0;
    // Cleared when destroyed: a batch's later file completion would touch freed memory.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

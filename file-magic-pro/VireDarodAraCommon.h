#pragma once
// The front of the packed-archive file system: starts the file system (through the
// sound library), binds archives to one binder with a count per path, reads whole
// files out of the bound archives (decrypting by content attribute), loads file groups,
// and holds the asset-download state of the installer downloads.
//
// The settings and download operations are static so that callers may use them with
// or without the instance; they all act on the one instance.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Data.h"
#include "engine/base/Value.h"
#include "file-magic-pro/FileInstaller.h"
#include "middleware/CriFs.h"

struct VireDarodAraGroupInfo {
    std::string name;
    CriFsGroupLoaderHn loader = nullptr;
    void* buffer = nullptr;
    std::int64_t bufferSize = 0;
    CriFsGroupFileInfo* files = nullptr;
    int fileCount = 0;

    void init() { *this = VireDarodAraGroupInfo(); }
};

struct VireDarodAraDownloadData {
    std::string url;
    std::string path;
    void init() {
        url.clear();
        path.clear();
    }
};

struct VireDarodAraData {
    struct BindInfo {
        CriFsBindId bindId = 0;
        void* work = nullptr;
        std::uint32_t workSize = 0;
        std::string path;
        int refCount = 0;
    };

    std::vector<VireDarodAraGroupInfo*> groups;
    CriFsBinderHn binder = nullptr;
    std::vector<BindInfo> binds;
    CriFsInstallerHn installer = nullptr;
    bool downloading = false;

    void init() {
        groups.clear();
        binds.clear();
        binder = nullptr;
        installer = nullptr;
    }
};

class VireDarodAraCommon {
public:
    using DecryptFunction = CriFsInplaceDecryptionCbFunc;
    // Called for every file of a batch when its download ends (before it is judged).
    using AssetCallback =
        std::function<void(const engine::ValueMap& entry, const FileInstaller::Request& request)>;

    // Assets-list download states.
    enum { kListIdle = 0, kListRunning = 1, kListDone = 2, kListFailed = 3 };
    // Batch states.
    enum { kDownloadStarted = 0, kDownloadRunning = 1, kDownloadDone = 2, kDownloadFailed = 3 };

    static VireDarodAraCommon* getInstance();
    // Tests only: unbinds everything and forgets the settings and download state. The
    // libraries keep running.
    static void destroyInstance();

    bool initialize();
    bool finalize();

    bool bind(const char* path, int priority);
    // The count of the path goes down by one; unbound when it reaches 0.
    static bool unbind(const std::string& path);
    bool unbindImmediate(const char* path);
    void unbindAll();
    CriFsBindId findBindId(const char* path) const;
    bool isBinded(const char* path) const { return findBindId(path) != 0; }
    std::uint32_t getUsedWorkSize() const;
    int getBindedNum() const;
    std::vector<VireDarodAraData::BindInfo> getBinderInfoList() const;
    CriFsBinderHn getBinderHandle() const;

    bool isFileExist(const std::string& path) const;
    engine::Data getData(const std::string& path, bool nulTerminate) const;

    // A later registration replaces the function; a null one removes the attribute.
    static void registerDecryptFunction(std::string attribute, DecryptFunction function);
    static DecryptFunction getDecryptFunction(const std::string& attribute);

    bool loadGroup(const char* name);
    void unloadGroup(const char* name);
    bool loadDataByGroup(const char* name, const char* directory, const char* fileName, void** data,
                         long* size) const;

    void setCurrentDirectory(std::string directory) { currentDirectory = std::move(directory); }
    const std::string& getCurrentDirectory() const { return currentDirectory; }
    void setCurrentGroupName(std::string name) { currentGroupName = std::move(name); }
    const std::string& getCurrentGroupName() const { return currentGroupName; }

    static void setCachePath(const char* path);
    static const std::string& getCachePath();
    static void setAssetsServerUrl(const std::string& url);
    static const std::string& getAssetsServerUrl();

    static void* getContext();
    static std::string getDeviceString();
    static void app_init_android();

    // Downloads (the installer queue, one file at a time, checked before it is adopted).
    // Each call queues its own request; done runs when it has ended, the state and the text
    // then being that request's (running again afterwards while another list request is
    // still on its way). The full-address form answers the request's id, for the cancel.
    static void downloadAssetsListJson(const char* path, std::function<void()> done);
    static std::int64_t downloadAssetsListJson_ForFullURL(const char* url, std::function<void()> done);
    // Stops that list request (its temporary file goes; its done never runs): a list given up
    // on (timed out) would otherwise end later and overwrite the state and text of the one
    // asked for after it. With no other list request left the state turns failed.
    static void cancelAssetsListJson(std::int64_t requestId);
    // Deletes what the text downloads left in the temporary folders (a run that ended
    // during one); called at start, before any download. Nothing else removes them: they
    // would pile up on the device launch after launch.
    static void removeTemporaryDownloads();
    static int getAssetsListJsonState();
    static const std::string& getAssetsListJsonString();
    static void downloadTxtFullRUL(const std::string& url, std::function<void(std::string)> done);
    static void downloadAssets(const engine::ValueVector& entries, int type, const char* directory,
                               AssetCallback callback);
    static void download();
    // The download address and the local file (below root) of an asset-list entry;
    // false, logged, when its "file" or "path" is not a plain relative name.
    static bool assetEntryTarget(const engine::ValueMap& entry, const std::string& serverUrl,
                                 const std::string& root, std::string& url, std::string& destination);
    static int getDownloadState();
    static double getDownloadProgress();

    // The text of the last assets list downloaded.
    std::string assetsListJson;

private:
    VireDarodAraCommon() = default;

    void releaseBind(VireDarodAraData::BindInfo& info);
    void releaseGroup(VireDarodAraGroupInfo* group);

    VireDarodAraData* data = nullptr;
    int downloadType = 0;
    std::string currentDirectory;
    std::string currentGroupName;
    std::string cachePath;
    engine::ValueVector downloadList;
    std::string assetsServerUrl;
    int assetsListJsonState = kListIdle;
    std::int64_t totalSize = 0;
    std::int64_t downloadedSize = 0;
    int currentFileSize = 0;
    double downloadProgress = 0;
    std::map<std::string, DecryptFunction> decryptFunctions;
    AssetCallback assetCallback;
    std::string downloadDirectory;
    int downloadState = kDownloadStarted;
    std::int64_t currentRequestId = 0;
    std::set<std::int64_t> assetsListRequests; // list requests queued and not ended
    bool batchDownloading = false;             // stands for data->downloading before initialize
    void* httpIoWork = nullptr;

    bool& downloadingFlag() { return data ? data->downloading : batchDownloading; }
};

#pragma once
// Start-up data of the app: the server and CDN line list with line switching and
// free-data addresses, the stored asset list, and the deletion of local archives
// and caches.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/base/Value.h"

namespace testsupport {
struct TestAccess;
}

// One row of the stored asset list in memory.
struct FileData_Jsma {
    std::string file;
    std::string md5 = "nil";
    bool operator==(const FileData_Jsma&) const = default;
};

class ConfigAllFileData : public engine::Ref {
public:
    // The stored list's rows by their one-column key, the file name.
    using StoredListTable = std::map<std::tuple<std::string>, FileData_Jsma>;

    static constexpr const char* kSelectedLineKey = "CN_GGMenuPopup_Key";
    static constexpr const char* kFallbackRequestTime = "20251210150626";

    static ConfigAllFileData* getInstance();
    static void destroyInstance();

    // Scheme and host of the network-configuration endpoint (a build setting).
    static void setNetworkConfigHost(const std::string& host);

    // ---- line table
    int getSelectedServerListIndex() const;
    std::string getSer() const;
    std::string getCDN() const;
    std::string getAppName() const;
    std::string getSer(int line) const;
    std::string getCDN(int line) const;
    bool hasSer() const;
    bool hasCND() const;
    bool hasAppName() const;
    // Every "app" string of the configuration, in entry order.
    const engine::ValueVector& getAppList() const { return appList; }

    std::string getFreeDataServer() const;
    std::string getFreeDataCDN() const;
    bool hasFreeUrlSer() const { return !getFreeDataServer().empty(); }
    bool hasFreeUrlCND() const { return !getFreeDataCDN().empty(); }
    void addFreeURLCDN(int line, std::string url);
    void addFreeURLServer(int line, std::string url);
    void updateCurrSerList() {}

    void changeNextLine();
    void addChangeLinesTimes() { ++changeLineTimes; }
    void resetChangeLineTimes() { changeLineTimes = 0; }
    bool canChangeLine() const { return changeLineTimes < 3; }
    int getChangeLineTimes() const { return changeLineTimes; }

    void startCheckNetWorkConfigMSG();
    void startGameCheckLogout();
    bool isNetConfigFinished() const { return netConfigFinished; }

    void schedule(engine::SEL_SCHEDULE selector, float interval);
    void scheduleOnce(engine::SEL_SCHEDULE selector, float delay);
    void unschedule(engine::SEL_SCHEDULE selector);

    // ---- stored asset list
    static std::string getJsonPath_CurrMinVer();
    static std::string getJsonPath_CurrMaxVer();
    static std::vector<std::string> getJsonPath_OnlineLast();
    std::string getJsonURL();

    void loadResListJson();
    // Writes the stored list from entries (maps with "file", "md5", "path") and
    // takes them as the list in memory; nothing changes when the write fails.
    bool CreateJsonFileWithList(const engine::ValueVector& entries);
    std::string _findOldResourcesJsonList(const std::string& file) const;
    bool isInJsonList(const std::string& file) const;
    std::string getMD5ValueWithFileName(const std::string& file) const;
    void cleanupLocalResJson(const engine::ValueVector& serverEntries);
    void downLoadFinishOneFile(const std::string& file, const std::string& path, const std::string& md5);

    static const FileData_Jsma NullObject;
    static const FileData_Jsma& selectById(const StoredListTable& table, const std::tuple<std::string>& key);
    static bool isById(const StoredListTable& table, const std::tuple<std::string>& key);
    static const StoredListTable& selectAll(const StoredListTable& table) { return table; }

    // ---- local cleanup
    static bool FileIsType(const std::string& name, const std::string& type);
    static bool FileisDownloadRes(const std::string& name);
    static std::string getCacheStoryVoicePath();

    void BackupPreVersionJson();
    void deleteAllCacheImages();
    void deleteAllCacheMovies();
    void deleteAllCacheStoryVoices();
    void deleteAllCacheCard();
    void deleteAllCacheMaincnCpk();
    void deleteNotInJsonMaincnCpk();

    void cleanRes(const std::function<void()>& onDone,
                  const std::function<void(const std::string&)>& onProgress,
                  const std::function<void(int)>& onCount, const std::string& pattern);
    void checkOne(float dt);

    // Relative paths of all files under dir (nested ones as "dir/file"), sorted;
    // with part, only those whose base name contains it.
    static std::vector<std::string> getDirContents(const std::string& dir);
    static std::vector<std::string> getDirContents_Include(const std::string& dir, const std::string& part);

    // Fields read by the title screen and the developer popups.
    engine::ValueMap devServers;
    bool netConfigFinished = false;

private:
    static const std::string& getNetworkConfigHost();
    ConfigAllFileData() = default;
    ~ConfigAllFileData() override;

    void checkAssetsListJsonState_Config(float dt);
    void CheckGameLogout(float dt);
    void downloadTimedOut(float dt);
    // The stored list file's entries (and, when asked, the whole document); false when it is
    // missing or no JSON object.
    bool loadListFromFile(engine::ValueVector& entries, engine::ValueMap* document = nullptr) const;
    void adoptList(const engine::ValueVector& entries);
    // Unbinds and removes one local file.
    void deleteLocalFile(const std::string& fullPath);
    void deleteInDir(const std::string& dir, const std::vector<std::string>& names, bool checkDownloadRes,
                     bool logStory, const std::function<bool(const std::string&)>& keep);
    static std::string writablePath();
    static std::string requestTimeString();

    void reselectEnvironment();
    bool logoutPending();
    void changeToTitle();

    engine::ValueVector serList;
    engine::ValueVector cdnList;
    engine::ValueVector appList;
    std::string freeCdnUrls[3];
    std::string freeServerUrls[3];
    int changeLineTimes = 0;
    float netConfigElapsed = 0.f;
    // The download on its way (0: none); left to run when given up, it would overwrite a later list's.
    std::int64_t m_listRequestId = 0;
    // Its outcome: polled later, the shared state may be another list's and the lines be lost.
    int m_listState = 0;
    std::string m_listText;

    StoredListTable storedListByFile;
    engine::ValueVector storedList;
    engine::ValueVector workingList;
    unsigned jsonUrlCounter = 1;

    engine::ValueVector pendingDeletes;
    int deleteTotal = 0;
    int deleteDone = 0;
    std::function<void()> onCleanDone;
    std::function<void(const std::string&)> onCleanProgress;
    std::function<void(int)> onCleanCount;

    friend struct testsupport::TestAccess;
    // Hands the environment's connected asset address (the line's free-data CDN, its CDN
    // or the environment's own) to the file layer.
    void applyAssetDownloadUrl();
    // Takes the line list of a network-configuration text (at least three lines);
    // anything else leaves the lines as they were.
    void readNetworkConfig(const std::string& text);
};

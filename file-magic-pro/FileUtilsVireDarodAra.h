#pragma once
// The engine's file utilities as the game sees them: every file read by name is
// looked for in the preload cache, then in the bound archives, then as a plain file,
// and "PLMB" scrambled files come out descrambled. The engine's own object stays
// behind the override and serves what the override does not change.
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/platform/FileUtils.h"

class FileUtilsVireDarodAra : public engine::FileUtils {
public:
    using ErrorCallback = std::function<void(const std::string&)>;

    // Installs the override as the engine's file utilities; a second call does nothing.
    static void overrideFileUtils();
    static FileUtilsVireDarodAra* getOverride() { return _instance; }
    // Tests only: puts the engine's own object back and deletes the override.
    static void removeOverride();

    void setErrorCallback(ErrorCallback callback);

    std::string getFilenameInCpk(const std::string& name) const;
    std::string fullPathForFilenameNative(const std::string& name) const;

    ~FileUtilsVireDarodAra() override;
    void purgeCachedEntries() override;
    std::string getStringFromFile(const std::string& filename) const override;
    engine::Data getDataFromFile(const std::string& filename) const override;
    unsigned char* getFileData(const std::string& filename, const char* mode, long* size) const override;
    unsigned char* getFileDataFromZip(const std::string& zipFilePath, const std::string& filename,
                                      long* size) const override;
    std::string fullPathForFilename(const std::string& filename) const override;
    std::string getWritablePath() const override;
    void setWritablePath(const std::string& writablePath) override;
    bool isFileExist(const std::string& filename) const override;
    bool isAbsolutePath(const std::string& path) const override;
    engine::ValueMap getValueMapFromFile(const std::string& filename) const override;
    bool writeToFile(const engine::ValueMap& dict, const std::string& fullPath) const override;
    engine::ValueVector getValueVectorFromFile(const std::string& filename) const override;
    bool isFileExistInternal(const std::string& filePath) const override;
    std::string getFullPathForDirectoryAndFilename(const std::string& directory,
                                                   const std::string& filename) const override;

    static bool isBinaryPlist(const unsigned char* bytes, long size);
    static bool isScranbled(const unsigned char* bytes, long size);
    static engine::Data decodeScranble(const unsigned char* bytes, long size);

private:
    FileUtilsVireDarodAra();

    static FileUtilsVireDarodAra* _instance;
    static engine::FileUtils* _nativeFileUtils;

    mutable std::unordered_map<std::string, std::string> cpkPathCache;
    mutable std::mutex mutex;
    ErrorCallback errorCallback;
};

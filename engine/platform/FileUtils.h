#pragma once
// The engine's file utilities: finds resource files by name through search paths
// and resolution subfolders, reads and writes files and XML property lists.
//
// The singleton can be replaced by a subclass (setDelegate) that keeps the old
// object and forwards to it; every operation such a subclass may change is virtual.
// All operations may be called from any thread: the search state and the full-path
// cache are guarded by one mutex, which is never held while a virtual runs.
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Data.h"
#include "engine/base/Value.h"

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();
    // Installs delegate as the instance (null: the next getInstance makes a fresh
    // object). The previous instance is returned, not deleted: the caller owns it.
    static FileUtils* setDelegate(FileUtils* delegate);

    virtual ~FileUtils();

    // Forgets every resolved full path and every remembered miss (files may have
    // appeared or gone).
    virtual void purgeCachedEntries();
    // A file was written, moved or removed at path, or a folder made or moved there:
    // every instance forgets the misses this may answer (a folder: all of them).
    // Whatever puts files where the game looks for them calls it once they are in place.
    static void noteFileChanged(const std::string& path);
    // Moves on whenever any instance forgets its resolved paths (a purge, a change of
    // search paths, resolutions or name lookups, a new instance): caches of what files
    // hold drop their entries when it has moved.
    static std::uint64_t cacheGeneration();
    // Moves on at every noteFileChanged that may be about path (one of its name, in any
    // case, or of a folder): a cache of what a file holds that checked the file after
    // the count last moved may serve it without looking again.
    static std::uint64_t changeNoticeCount(const std::string& path);

    // The file's bytes as text; "" when it is not found.
    virtual std::string getStringFromFile(const std::string& filename) const;
    // The file's bytes; a null buffer when it is not found or cannot be read.
    virtual Data getDataFromFile(const std::string& filename) const;
    // The file's bytes in a buffer from malloc that the caller frees, its length in
    // *size; null and *size = 0 when not found. mode is "r" or "rb" (the same here).
    virtual unsigned char* getFileData(const std::string& filename, const char* mode, long* size) const;
    // One entry of a zip archive (stored or deflated), as getFileData gives it.
    virtual unsigned char* getFileDataFromZip(const std::string& zipFilePath, const std::string& filename,
                                              long* size) const;

    // The full path under which the file is found: an absolute name as it is,
    // otherwise the first existing candidate search path + directory of the name +
    // resolution entry + file name; "" when there is none. Hits and misses are cached.
    virtual std::string fullPathForFilename(const std::string& filename) const;

    // Names mapped to other names before they are looked up (string values).
    virtual void setFilenameLookupDictionary(const ValueMap& filenameLookupDict);
    // filename taken relative to the folder of relativeFile.
    virtual std::string fullPathFromRelativeFile(const std::string& filename,
                                                 const std::string& relativeFile) const;

    // Subfolders tried inside each search path, in order. A missing trailing "/" is
    // added, and "" (the search path itself) is tried last unless listed.
    virtual void setSearchResolutionsOrder(const std::vector<std::string>& searchResolutionsOrder);
    virtual void addSearchResolutionsOrder(const std::string& order, bool front = false);
    virtual std::vector<std::string> getSearchResolutionsOrder() const;

    // Folders searched, in order. A relative one is taken below the default resource
    // root, a missing trailing "/" is added, and the root itself is searched last
    // unless listed. getSearchPaths gives the resolved folders.
    virtual void setSearchPaths(const std::vector<std::string>& searchPaths);
    virtual void addSearchPath(const std::string& path, bool front = false);
    virtual std::vector<std::string> getSearchPaths() const;
    // The root that relative search paths are taken below ("assets/" until the host sets it).
    void setDefaultResourceRootPath(const std::string& path);
    std::string getDefaultResourceRootPath() const;

    // The app's private folder for files it writes, ending with "/"; created on first use.
    virtual std::string getWritablePath() const;
    virtual void setWritablePath(const std::string& writablePath);

    // Whether a name that is not found is logged.
    virtual void setPopupNotify(bool notify);
    virtual bool isPopupNotify() const;

    virtual bool isFileExist(const std::string& filename) const;
    virtual bool isAbsolutePath(const std::string& path) const;
    virtual bool isDirectoryExist(const std::string& dirPath) const;

    // XML property lists. A missing, empty or malformed file gives an empty result
    // and a logged error; binary property lists are not read.
    virtual ValueMap getValueMapFromFile(const std::string& filename) const;
    virtual ValueMap getValueMapFromData(const char* data, int size) const;
    virtual ValueVector getValueVectorFromFile(const std::string& filename) const;
    ValueVector getValueVectorFromData(const char* data, int size) const;

    // Writers replace the file atomically (a temporary file in the same folder,
    // synced, then renamed over it); false and a logged error on failure, leaving
    // the old file as it was.
    virtual bool writeToFile(const ValueMap& dict, const std::string& fullPath) const;
    virtual bool writeValueMapToFile(const ValueMap& dict, const std::string& fullPath) const;
    virtual bool writeValueVectorToFile(const ValueVector& vecData, const std::string& fullPath) const;
    virtual bool writeStringToFile(const std::string& dataStr, const std::string& fullPath) const;
    virtual bool writeDataToFile(const Data& data, const std::string& fullPath) const;

    // Creates the folder and its missing parents; true when it exists afterwards.
    virtual bool createDirectory(const std::string& dirPath) const;
    // Removes the folder with everything below it.
    virtual bool removeDirectory(const std::string& dirPath) const;
    virtual bool removeFile(const std::string& filepath) const;
    virtual bool renameFile(const std::string& oldFullPath, const std::string& newFullPath) const;
    virtual bool renameFile(const std::string& path, const std::string& oldName,
                            const std::string& name) const;
    // Size in bytes of a file (resolved like any name); -1 when it is not found.
    virtual long getFileSize(const std::string& filepath) const;
    // Full paths of the folder's entries, sorted; folders end with "/".
    virtual std::vector<std::string> listFiles(const std::string& dirPath) const;
    virtual void listFilesRecursively(const std::string& dirPath, std::vector<std::string>* files) const;

    virtual bool init();
    // The name the lookup dictionary maps filename to, or filename itself.
    virtual std::string getNewFilename(const std::string& filename) const;
    // Whether a regular file exists at this path, as given (no search).
    virtual bool isFileExistInternal(const std::string& filePath) const;
    virtual bool isDirectoryExistInternal(const std::string& dirPath) const;
    // The candidate searchPath + directory of filename + resolutionDirectory + file
    // name, when it exists; otherwise "".
    virtual std::string getPathForFilename(const std::string& filename,
                                           const std::string& resolutionDirectory,
                                           const std::string& searchPath) const;
    virtual std::string getFullPathForDirectoryAndFilename(const std::string& directory,
                                                           const std::string& filename) const;

protected:
    FileUtils();

    // The base resolution; notify says whether a miss is logged.
    std::string resolveFullPath(const std::string& filename, bool notify) const;

    // Guards every field below.
    mutable std::mutex _mutex;
    ValueMap _filenameLookupDict;
    std::vector<std::string> _searchResolutionsOrderArray;
    std::vector<std::string> _searchPathArray;
    std::vector<std::string> _originalSearchPaths;
    std::string _defaultResRootPath;
    mutable std::unordered_map<std::string, std::string> _fullPathCache;
    // Relative names that resolved to nothing and absolute paths that held no file,
    // each with the folded base name of the file looked for; _missEpoch moves whenever
    // misses are forgotten, so that a search that raced a change records nothing.
    mutable std::unordered_map<std::string, std::string> _missedNames;
    mutable std::unordered_map<std::string, std::string> _missedPaths;
    mutable std::uint64_t _missEpoch = 0;
    std::string _writablePath;
    mutable bool _writablePathChecked = false;
    bool _popupNotify = true;

private:
    void forgetResolvedLocked();
    void forgetMissesLocked(const std::string* foldedBase);
    void rebuildSearchPathsLocked();
    std::string resolvedSearchPathLocked(const std::string& path) const;
    std::string fullPathForDirectory(const std::string& dirPath) const;
};

} // namespace engine

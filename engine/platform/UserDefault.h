#pragma once
// The engine's settings store: typed values under text keys, kept in one file
// in the app's writable directory (format: docs/formats/settings-store.md).
//
// Sets are visible at once in memory; they reach the disk on flush(), on
// removeAllEntries() and when the store is torn down. Every save replaces the file
// atomically, so a crash leaves either the old or the new content. A file that
// does not parse is moved aside and the store starts empty.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Data.h"
#include "engine/base/StringUtils.h"
#include "engine/base/Value.h"

namespace engine {

class UserDefault {
public:
    static UserDefault* getInstance();
    // Saves pending changes and drops the instance; the next getInstance reads the file again.
    static void destroyInstance();
    static void purgeSharedUserDefault() { destroyInstance(); }

    // The file the store reads and writes. By default "UserDefault.xml" in the
    // writable path; setXMLFilePath overrides it for instances created afterwards
    // (an empty path restores the default).
    static std::string getXMLFilePath();
    static bool isXMLFileExist();
    static void setXMLFilePath(const std::string& path);

    // Moves on whenever any store's content may have changed (a set, a delete, a clear, a
    // store made or torn down): a value read often may be kept while it stays the same.
    static std::uint64_t changeCount();

    // Getters give the default when the key is absent (or null). A value stored
    // under another kind is converted as the variant converts it.
    bool getBoolForKey(const char* key, bool defaultValue = false);
    int getIntegerForKey(const char* key, int defaultValue = 0);
    std::int64_t getInt64ForKey(const char* key, std::int64_t defaultValue = 0);
    float getFloatForKey(const char* key, float defaultValue = 0.0f);
    double getDoubleForKey(const char* key, double defaultValue = 0.0);
    std::string getStringForKey(const char* key, const std::string& defaultValue = std::string());
    // Only a value set as data is returned as data; other kinds give the default.
    Data getDataForKey(const char* key, const Data& defaultValue = Data::Null);

    // A null key is ignored.
    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setInt64ForKey(const char* key, std::int64_t value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);
    void setDataForKey(const char* key, const Data& value);

    // Drops one key; callers flush afterwards, as after a set.
    void deleteValueForKey(const char* key);
    // Drops every key and saves at once: callers reset the store together with other
    // files and must not find the old settings after a crash.
    void removeAllEntries();

    // Writes pending changes; false when the file could not be written (the
    // changes stay pending and the old file stays as it was).
    bool flush();

    // Test hook: the next save stops dead after the given step, as if the process
    // had been killed there, and this instance never writes again.
    enum class SaveStep { None, TempWritten, TempSynced, Renamed };
    static void setCrashAfterStepForTesting(SaveStep step);

private:
    struct Entry {
        Value value; // data is kept as a text of raw bytes
        bool isData = false;
    };

    explicit UserDefault(std::string path);
    ~UserDefault();

    void load();
    bool save();
    const Entry* find(const char* key) const;
    void put(const char* key, Value value, bool isData);

    std::mutex _mutex;
    std::string _path;
    // A lookup by a C string builds no string; the file lists the keys in order.
    std::unordered_map<std::string, Entry, StringViewHash, std::equal_to<>> _entries;
    bool _dirty = false;
    bool _crashed = false;
};

} // namespace engine

#pragma once
// The system's front for everything that depends on the device, the app package or
// the player's identity: account ids, the UUID, versions, device data, paths, the
// encrypted local store and a few general helpers. Static only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Value.h"
#include "engine/math/Geometry.h"

namespace engine {
class Touch;
}

// Store file names (one set per server environment).
extern const char* const USERID_FILENAME;                    // "001.bin"
extern const char* const CHECK_CHENGE_DEVICE;                // "002.bin"
extern const char* const FIRST_RESOURCE_DOWNLOAD;            // "003.bin"
extern const char* const RESOURCE_VERSION;                   // "004.bin"
extern const char* const MASTER_VERSION;                     // "005.bin"
extern const char* const DETECTED_UNMATUCH_VERSION_RESOURCE; // "006.bin"
extern const char* const SID_FILENAME;                       // "010.bin"

class PlatformUtils {
public:
    PlatformUtils() = delete;

    // Account ids
    static void set64AccoutId(const std::string& accountId);
    // <long> / <long long>: atoll of the stored text; <double>: the same as a double;
    // <std::string>: the text itself.
    template <class T> static T getAccountId();
    static std::string getAccountLocalID();
    static bool isAccountId();

    // UUID
    static std::string getUUID();
    static void calcUUID();
    static std::string generateUUID();
    static std::string getUUIDByKeychain() { return {}; }
    // The last UUID getUUID computed, kept under a lock for readers on other threads (the
    // store's Java code asks for it on its own thread): computed there, it would read the
    // login texts while the main thread writes them, a data race that can tear or crash.
    // The login refreshes it whenever its texts change.
    static std::string getUUIDForOtherThread();

    // Versions and build data
    static std::string getResourceVersion();
    static std::string getMasterVersion();
    static std::string getAppName();
    static std::string getVersionString();
    static int getVersionCode();
    static std::string getUseragent();
    static std::string getDeviceString();
    static std::string getOSVersionString();
    static std::string getBrandString();

    // Request support
    static std::string createRequestTimeString();
    static std::string createCheckKey(const std::string& requestTime);
    static void setRequestToken(const std::string& hexText);
    static std::optional<std::array<unsigned char, 16>> getRequestToken();

    // Advertising id
    static std::string getAdId();
    static void initAdId(std::function<void()> callback);
    static void notifyAdIdUpdated();

    // Paths
    static std::string getCachePath();
    static std::string getDownloadResourcePath();
    static bool createDirectoryByFullPath(const std::string& path);
    static bool addDoNotBackupAttribute(const std::string& path) { return false; }

    // Device services
    static float getViewHiddenHeight();
    static engine::Rect getUIScreenFrame();
    static engine::Rect getUIScreenBounds();
    static int64_t getUsedMemory();
    static int64_t getFreeStorageSize();
    static void setKeepScreenOn(bool flag);
    static bool moveTaskToBack();

    // Sale icons of the home screen
    static void setShopTypeSaleIconList(const engine::ValueVector& list);
    static engine::ValueVector getShopTypeSaleIconList();

    // Encrypted local store
    static void saveUserKeyData(const std::string& accountId, const std::string& uuid);
    static void loadUserKeyData();
    // A restore keeps the previous user key file until a login with the new one succeeds;
    // a refused login puts the previous one back.
    static bool keepUserKeyBackup();
    static void dropUserKeyBackup();
    static bool restoreUserKeyBackup();
    static void saveResourceVersion(const std::string& version);
    static void loadResourceVersion();
    static void saveMasterVersion(const std::string& version);
    static void loadMasterVersion();
    static void saveSidData(const std::string& sid);
    static std::string loadSidData();
    static void saveFinishedCheckChangeDevice();
    static bool isFinishedCheckChangeDevice();
    static void saveFinishedFirstResourceDownload();
    static bool isFinishedFirstResourceDownload();
    static void saveDetectedUnmatchVersionResource(bool flag);
    static bool isDetectedUnmatchVersionResource();
    static void removeAccountInfo();
    // The full path of a store file of the connected environment.
    static std::string storeFilePath(const char* fileName);

    // Cipher and IV. IVs come from the operating system's random source.
    static std::array<unsigned char, 16> generateIv();
    static std::string generateIvString();
    static unsigned char* AES128Encode(const unsigned char* data, size_t size, const std::string& key,
                                       const std::string& iv, size_t* outSize, int flag = 0);
    static unsigned char* AES128Decode(const unsigned char* data, size_t size, const std::string& key,
                                       const std::string& iv, size_t* outSize, int flag = 0);
    static unsigned char* AES128Encode_Userid(const unsigned char* data, size_t size, const std::string& key,
                                              const std::string& iv, size_t* outSize);
    // A user id as Base64 of a fresh IV and its ciphertext under the user-id key (a line feed
    // after every 72 characters, none at the end); empty when the cipher is missing.
    static void userIdCrypt(const std::string& userId, std::string& out);

    // Text helpers
    static void fullWidth2HalfWidth(const std::string& in, std::string& out);
    static std::vector<std::string> split(const std::string& text, char ch);
    static std::vector<std::string> split(const std::string& text, const std::string& separator);
    static int compareVersionString(const std::string& a, const std::string& b);
    static std::string urlEncode(const std::string& text);
    static std::string hextostr(const unsigned char* bytes);
    static void strtohex(const std::string& text, unsigned char* buffer, size_t size);
    // The scrambled id-header value; empty (and logged) for input beyond kMaxEncodeInput.
    static const char* encode(const unsigned char* data, size_t length);
    static const char* decode(const char* text, size_t length);
    static constexpr size_t kMaxEncodeInput = 250;

    // Numbers and time
    static int64_t getTimeMilliSeconds();
    static int64_t getUnixTime();
    static int getRandom(int min, int max);

    // Touch: whether the touch is still within a tenth of an inch of start.
    static bool isALittleDistance(engine::Touch* touch, const engine::Vec2& start);

    // MD5 of bytes as 16 raw bytes.
    static std::array<unsigned char, 16> md5(const void* data, size_t size);

    // Tests: every field back to its start value.
    static void resetForTests();

    static std::string _str64AccountId;
    static std::string _accountId;
    static std::string _uuid;
    static std::string _resourceVersion;
    static std::string _masterVersion;
    static std::string _loginKey;
    static std::string _sdkToken;
    static std::optional<std::array<unsigned char, 16>> _requestToken;
    // Reply-check flags: bit 0 master digest mismatch, bit 1 reply digest mismatch.
    static unsigned char _requestHashShuffleCount;
    static std::function<void()> _notifyAdIdUpdated;

private:
    static std::string s_cachePath;
    // The UUID for the store's Java thread: computed there, it would race the login's writes.
    static std::mutex s_uuidMutex;
    static std::string s_uuidCopy;
};

template <> long PlatformUtils::getAccountId<long>();
template <> long long PlatformUtils::getAccountId<long long>();
template <> double PlatformUtils::getAccountId<double>();
template <> std::string PlatformUtils::getAccountId<std::string>();

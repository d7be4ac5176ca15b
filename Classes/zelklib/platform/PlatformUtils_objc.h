#pragma once
// The platform half of PlatformUtils: each operation is one static Java call through
// the engine's JNI utility, with a fixed fallback when the Java side lacks the method.
#include <cstddef>
#include <cstdint>
#include <string>

class PlatformUtils_objc {
public:
    static std::string generateUUID();
    static std::string getAppName();
    static std::string getVersionString();
    static int getVersionCode();
    static std::string getUseragent();
    static std::string getDeviceString();
    static std::string getOSVersionString();
    static std::string getBrandString();
    static float getViewHiddenHeight();
    static std::string getAdId();
    static bool initAdId();
    static int64_t getUsedMemory();
    static int64_t getFreeStorageSize();
    static bool moveTaskToBack();
    static void setKeepScreenOn(bool flag);
    static std::string getDeviceToken();

    // AES-128 through the Java side's Crypt ("crypt" / "crypt_userid"); mode 0
    // encrypts, 1 decrypts. A new buffer (one spare byte at the end) that the caller
    // frees with delete[], its length in outSize; null when the method is missing or
    // the cipher refused the input.
    static unsigned char* AES128Cryption(int mode, const unsigned char* data, size_t size,
                                         const std::string& key, const std::string& iv, size_t* outSize);
    static unsigned char* AES128Cryption_Userid(int mode, const unsigned char* data, size_t size,
                                                const std::string& key, const std::string& iv,
                                                size_t* outSize);

    // Native: true when the path exists; otherwise makes that one directory (0755).
    static bool createDirectoryByFullPath(const std::string& path);
};

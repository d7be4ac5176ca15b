#pragma once
// The archive file-system context of the file layer. So far it holds what the
// start-up needs: the cache path, the asset-server URL, the decryption functions by
// content attribute, and the shared list download (state and text).
#include <functional>
#include <map>
#include <string>

class VireDarodAraCommon {
public:
    using DecryptFunction = int (*)(void* user, unsigned char* data, unsigned long long size);

    // List download states.
    enum { kListIdle = 0, kListRunning = 1, kListDone = 2, kListFailed = 3 };

    static VireDarodAraCommon* getInstance();
    static void destroyInstance();

    void initialize();

    static void setCachePath(const char* path);
    static const std::string& getCachePath();
    static void setAssetsServerUrl(const std::string& url);
    static const std::string& getAssetsServerUrl();

    // A later registration replaces the function; a null one removes the entry.
    static void registerDecryptFunction(std::string attribute, DecryptFunction function);
    static DecryptFunction getDecryptFunction(const std::string& attribute);

    // Releases the archive binding of the file (nothing when it is not bound).
    static void unbind(const std::string& path);

    // Downloads url as the shared list text: the state is 1 while it runs, then 2
    // with the text or 3; done runs after that, on the main thread. A second call
    // replaces the first one's result.
    static void downloadAssetsListJson_ForFullURL(const std::string& url, std::function<void()> done);
    static int getAssetsListJsonState();
    static const std::string& getAssetsListJsonString();

private:
    VireDarodAraCommon() = default;
};

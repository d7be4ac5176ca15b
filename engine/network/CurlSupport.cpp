/*
 * Sets up libcurl once, gives each transfer handle the same basic options and turns result codes
 * into text.
 */
#include "engine/network/CurlSupport.h"

#include <mutex>

namespace engine::curl_support {

void ensureGlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void applyCommonOptions(CURL* easy, const std::string& caFile) {
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 makes libcurl check that the certificate names the requested host.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
    } else {
        // The built-in bundle; a handle that trusted a test CA before goes back to it.
        static const std::string builtIn = [] {
            // Asks a fresh handle for its default path. The static initialiser runs once, even if
            // several threads arrive together.
            std::string path;
            if (CURL* probe = curl_easy_init()) {
                char* value = nullptr;
                if (curl_easy_getinfo(probe, CURLINFO_CAINFO, &value) == CURLE_OK && value) path = value;
                curl_easy_cleanup(probe);
            }
            return path;
        }();
        curl_easy_setopt(easy, CURLOPT_CAINFO, builtIn.empty() ? nullptr : builtIn.c_str());
    }
}

std::string describe(CURLcode code, const char* errorBuffer) {
    // An empty first character means that libcurl wrote no detail, so the buffer must be zeroed
    // before the transfer.
    if (errorBuffer && errorBuffer[0]) return errorBuffer;
    return curl_easy_strerror(code);
}

} // namespace engine::curl_support

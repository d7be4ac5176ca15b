#pragma once
// What the HTTP client and the downloader share about libcurl.
#include <curl/curl.h>

#include <string>

namespace engine::curl_support {

// libcurl's global set-up, once per process, before the first handle.
void ensureGlobalInit();

// Options every transfer of ours carries: no signals (worker threads), only
// http and https, certificates verified against caFile (system bundle when empty).
void applyCommonOptions(CURL* easy, const std::string& caFile);

// libcurl's text for a failed transfer: the error buffer when filled, else the
// code's description.
std::string describe(CURLcode code, const char* errorBuffer);

} // namespace engine::curl_support

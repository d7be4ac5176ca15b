/*
 * Sends one blocking HTTP request through libcurl and hands back what the server's tests compare.
 * A caller fills an HttpCall, with formBody for the usual two fields, and passes it to perform.
 * That makes a new easy handle, lets appendBody and appendHeader fill the HttpResult while the
 * transfer runs, and frees the curl objects before returning, so no connection is carried over to
 * the next call.
 */
#pragma once
// A small libcurl client for the fixture server's own tests.
#include <curl/curl.h>
#include <strings.h>

#include <string>
#include <utility>
#include <vector>

namespace fixture::testing {

struct HttpCall {
    // Only "POST" is looked for; other text leaves curl's default GET, and a filled `multipart`
    // posts whatever this says.
    std::string method = "GET";
    std::string url;
    std::string body;
    // Header lines; "Content-Type:" alone removes the one curl would add.
    std::vector<std::string> headers;
    // As multipart fields instead of `body`.
    std::vector<std::pair<std::string, std::string>> multipart;
    std::string caPath; // trust this CA only
    long timeoutMs = 10000;
};

struct HttpResult {
    // Tells whether the transfer itself worked. An HTTP error such as 404 still gives CURLE_OK and
    // shows only in `status`.
    CURLcode code = CURLE_OK;
    long status = 0;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;

    // The first match wins, letter case aside. A missing header and an empty one both give "", so
    // hasHeader is needed to tell them apart.
    std::string header(const std::string& name) const {
        for (const auto& [key, value] : headers)
            if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
        return "";
    }
    bool hasHeader(const std::string& name) const {
        for (const auto& entry : headers)
            if (strcasecmp(entry.first.c_str(), name.c_str()) == 0) return true;
        return false;
    }
};

// Curl may deliver one body in several pieces, hence the append. Returning less than the full byte
// count would abort the transfer.
inline size_t appendBody(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// Called once for each header line, including the blank one that ends the headers; a line without
// a colon is skipped.
inline size_t appendHeader(char* data, size_t size, size_t count, void* out) {
    std::string line(data, size * count);
    size_t colon = line.find(':');
    if (colon != std::string::npos) {
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(" \t"));
        while (!value.empty() && (value.back() == '\r' || value.back() == '\n'))
            value.pop_back();
        static_cast<HttpResult*>(out)->headers.emplace_back(line.substr(0, colon), value);
    }
    return size * count;
}

inline HttpResult perform(const HttpCall& call) {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
    HttpResult result;
    CURL* curl = curl_easy_init();
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    curl_easy_setopt(curl, CURLOPT_URL, call.url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, call.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, appendHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &result);
    if (!call.caPath.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, call.caPath.c_str());
    if (!call.multipart.empty()) {
        mime = curl_mime_init(curl);
        for (const auto& [name, value] : call.multipart) {
            curl_mimepart* part = curl_mime_addpart(mime);
            curl_mime_name(part, name.c_str());
            curl_mime_data(part, value.data(), value.size());
        }
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
    } else if (call.method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // The size has to come before CURLOPT_COPYPOSTFIELDS, which then copies that many bytes;
        // otherwise the copy would end at the first NUL.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(call.body.size()));
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, call.body.c_str());
    }
    for (const std::string& h : call.headers)
        headers = curl_slist_append(headers, h.c_str());
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    result.code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    // Curl keeps only pointers to the list and the mime, so they are freed after the transfer;
    // both calls accept null.
    curl_slist_free_all(headers);
    curl_mime_free(mime);
    curl_easy_cleanup(curl);
    return result;
}

// The client's encoding: letters, digits and "-._~" stay, every other byte is "%" and two
// lowercase hex digits.
inline std::string urlEncode(const std::string& text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    // Unsigned, so a byte above 127 cannot give a negative index below. "{" is 0x7b: hex[7] and
    // hex[11] make "%7b".
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

inline std::string formBody(const std::string& param, const std::string& hash) {
    return "param=" + urlEncode(param) + "&hash=" + urlEncode(hash);
}

} // namespace fixture::testing

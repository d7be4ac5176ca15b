/*
 * Computes the keyed digests of outgoing texts and checks the digest a reply carries in its
 * header. The three request digests are HMAC-SHA256 in lowercase hex and differ only in their key;
 * the reply check is an MD5 over a salt and the body. Keys, salt and header name are read from the
 * shared settings at each call, so they have to be in place before the first one.
 */
#include "Classes/zelklib/network/RequestSigning.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cctype>
#include <cstring>
#include <vector>

#include "engine/network/HttpResponse.h"
#include "file-magic-pro/MD5.h"

namespace {
// High half of the byte first: 0xAF becomes "af".
std::string hex(const unsigned char* bytes, unsigned int n) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (unsigned int i = 0; i < n; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0; // not a hex digit: counts as 0
}
} // namespace

// Built on first use and returned by reference, so a change made through it counts from the next
// digest on.
RequestSigningSettings& RequestSigning::settings() {
    static RequestSigningSettings s;
    return s;
}

namespace {
// SHA-256 gives 32 bytes, so the text has 64 characters.
std::string hmacHex(const std::string& key, const std::string& message) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), out, &len);
    return hex(out, len);
}
} // namespace

std::string RequestSigning::battleHash(const std::string& message) {
    return hmacHex(settings().battleHashKey, message);
}

std::string RequestSigning::ultimatePoint(const std::string& message) {
    return hmacHex(settings().ultimatePointKey, message);
}

std::string RequestSigning::requestHash(const std::string& paramText) {
    const std::string& key = settings().requestHashKey;
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(paramText.data()), paramText.size(), out, &len);
    return hex(out, len);
}

// Returns the value of the first line with that name, ignoring case. With the name "x-a", the line
// "X-A: 1" gives "1". An absent header and an empty value both give an empty text.
std::string RequestSigning::findHeader(const std::string& block, const std::string& name) {
    std::size_t pos = 0;
    while (pos < block.size()) {
        std::size_t end = block.find('\n', pos);
        if (end == std::string::npos) end = block.size();
        std::string line = block.substr(pos, end - pos);
        pos = end + 1;
        // The colon must follow the name directly, which rules out longer names that begin the
        // same. The length test comes first so that the index stays inside the line.
        if (line.size() <= name.size() || line[name.size()] != ':') continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(line[i])) ==
                   std::tolower(static_cast<unsigned char>(name[i]));
        if (!same) continue;
        std::size_t v = name.size() + 1;
        while (v < line.size() && (line[v] == ' ' || line[v] == '\t'))
            ++v;
        std::string value = line.substr(v);
        // Lines are split at the line feed, so a carriage return may still end the value.
        if (!value.empty() && value.back() == '\r') value.pop_back();
        return value;
    }
    return "";
}

bool RequestSigning::replyDigestMatches(engine::HttpResponse* response) {
    if (!response) return false;
    const std::vector<char>* h = response->getResponseHeader();
    std::string value = findHeader(std::string(h->begin(), h->end()), settings().replyDigestHeader);
    // A reply without the header counts as a mismatch.
    if (value.empty()) return false;
    unsigned char given[16] = {};
    // Two digits make one byte. A missing last digit counts as 0, so "abc" is read as AB C0, with
    // the other bytes left at zero.
    for (std::size_t i = 0; i < 16 && i * 2 < value.size(); ++i) {
        int hi = hexValue(value[i * 2]);
        int lo = i * 2 + 1 < value.size() ? hexValue(value[i * 2 + 1]) : 0;
        given[i] = static_cast<unsigned char>(hi * 16 + lo);
    }
    const std::string& salt = settings().replyDigestSalt;
    const std::vector<char>* body = response->getResponseData();
    unsigned char expected[16];
    MD5_EX_CTX ctx;
    MD5_EX_Init(&ctx);
    // The salt goes in before the body; the other order would give a different digest.
    MD5_EX_Update(&ctx, salt.data(), salt.size());
    if (!body->empty()) MD5_EX_Update(&ctx, body->data(), body->size());
    MD5_EX_Final(expected, &ctx);
    return std::memcmp(given, expected, 16) == 0;
}

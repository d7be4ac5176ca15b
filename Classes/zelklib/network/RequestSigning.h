#pragma once
// The integrity codes of the request layer (docs/request-hash.md): the request
// "hash" (HMAC-SHA256 over the exact "param" text) and the check of the reply
// digest header (MD5 over a salt and the raw body). Keys and salts are settings.
#include <string>

namespace engine {
class HttpResponse;
}

struct RequestSigningSettings {
    std::string requestHashKey = "pelmora-request-hash-key";
    std::string replyDigestHeader = "X-Reply-Digest";
    std::string replyDigestSalt = "pelmora-fixture-reply-digest-salt"; // 33 characters
    // The key of the battle finish's own "hash" over the values the server checks.
    std::string battleHashKey = "pelmora-battle-hash-key";
    // The key of the score challenge finish's "point" over its counters.
    std::string ultimatePointKey = "pelmora-ultimate-point-key";
};

class RequestSigning {
public:
    static RequestSigningSettings& settings();
    // 64 lowercase hex digits.
    static std::string requestHash(const std::string& paramText);
    // 64 lowercase hex digits of the battle finish message (docs/request-hash.md).
    static std::string battleHash(const std::string& message);
    // 64 lowercase hex digits of the score challenge finish's "point" message.
    static std::string ultimatePoint(const std::string& message);
    // The digest header's value of a raw header block; "" when absent.
    static std::string findHeader(const std::string& headerBlock, const std::string& name);
    // True when the reply carries a digest equal to MD5(salt + body).
    static bool replyDigestMatches(engine::HttpResponse* response);
};

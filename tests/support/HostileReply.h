#pragma once
// The fixture server's hostile mode: a game-server reply with its numbers rewritten to the
// values a careless reader trips on and its lists grown, the same for the same seed and request.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fixture {

// Each value a number (or a text that is a number) may become, as it is written in the reply.
inline constexpr const char* kHostileNumbers[] = {"2147483647", "-2147483648",      "-1",
                                                  "2147483648", "9007199254740993", "1e308"};
// A grown list stops at 1,000 times its items or once the reply has grown by this many bytes.
inline constexpr std::size_t kHostileGrowthBytes = 2u << 20;

// A number is rewritten one time in 4, 8, 16 or 32 by the seed (seed % 4): the rarer, the
// further a journey gets before the numbers take it elsewhere. A list grows one time in 8.
inline unsigned hostileNumberOdds(std::uint32_t seed) {
    return 4u << (seed % 4);
}

struct HostileRewrite {
    std::string body;
    int numbers = 0; // numbers rewritten
    int lists = 0;   // lists grown
};

// body rewritten for the request (apiPath, n-th of its path) under seed. A body that is no
// JSON object comes back as it is. The top-level "status" and "serverTime" stay, so a reply
// still reads as answered; texts holding JSON (tables inside "result") are rewritten inside.
HostileRewrite hostileReply(const std::string& body, std::uint32_t seed, const std::string& apiPath, int n);

} // namespace fixture

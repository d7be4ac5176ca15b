/*
 * Picks a URL's cookies out of cookie file text in one pass. The URL is first reduced to its host
 * and an https flag; each line is then split at tabs and tested against these two, and the pairs
 * that pass are appended in file order. The parsing works on views into the caller's strings, and
 * no state is kept between calls.
 */
#include "engine/network/HttpCookies.h"

#include <string_view>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kHttpOnlyPrefix = "#HttpOnly_";

struct UrlParts {
    bool https = false;
    std::string host;
};

UrlParts splitUrl(std::string_view url) {
    UrlParts parts;
    // Without a scheme https stays false, so a bare host gets no secure cookies.
    std::size_t scheme = url.find("://");
    if (scheme != std::string_view::npos) {
        parts.https = url.substr(0, scheme) == "https";
        url.remove_prefix(scheme + 3);
    }
    std::size_t authorityEnd = url.find_first_of("/?#");
    std::string_view authority = url.substr(0, authorityEnd);
    if (std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    // Inside brackets colons belong to the address: "[::1]:80" gives "::1".
    if (!authority.empty() && authority.front() == '[') {
        std::size_t close = authority.find(']');
        authority = authority.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
    } else if (std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
        authority = authority.substr(0, colon);
    }
    parts.host = std::string(authority);
    return parts;
}

// The character before the suffix must be a dot: for domain "game.example", "a.game.example"
// passes, but "badgame.example" has a 'd' there and fails. The size check keeps that index from
// wrapping below zero.
bool domainMatches(const std::string& host, const std::string& domain, bool includeSubdomains) {
    if (host == domain) return true;
    if (!includeSubdomains || host.size() <= domain.size()) return false;
    return host.compare(host.size() - domain.size(), domain.size(), domain) == 0 &&
           host[host.size() - domain.size() - 1] == '.';
}

// Empty fields are kept, so the caller's fixed indexes hold.
std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t tab = line.find('\t', start);
        fields.push_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return fields;
}

} // namespace

std::string cookiesForUrl(const std::string& cookieFileText, const std::string& url) {
    const UrlParts target = splitUrl(url);
    if (target.host.empty()) return {};
    std::string result;
    std::string_view text = cookieFileText;
    while (!text.empty()) {
        std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // Consumed before any continue below, so a skipped line still advances the loop.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        // Only a marker at the start is cut: one further on belongs to a name or value.
        if (line.substr(0, kHttpOnlyPrefix.size()) == kHttpOnlyPrefix)
            line.remove_prefix(kHttpOnlyPrefix.size());
        // Tested after the cut above, since the marker itself starts with '#'.
        if (line.empty() || line.front() == '#') continue;

        std::vector<std::string_view> f = splitTabs(line);
        if (f.size() < 7) continue;
        std::string_view domainField = f[0];
        bool leadingDot = !domainField.empty() && domainField.front() == '.';
        if (leadingDot) domainField.remove_prefix(1);
        if (domainField.empty()) continue;

        bool includeSubdomains = leadingDot || f[1] == "TRUE";
        // The host, not the URL's text: a domain found in a foreign URL's path or query would
        // leak the session to that host.
        if (!domainMatches(target.host, std::string(domainField), includeSubdomains)) continue;
        // A secure cookie over plain http would give the session to anyone on the line.
        if (f[3] == "TRUE" && !target.https) continue;

        if (!result.empty()) result += ';';
        result.append(f[5]).append("=").append(f[6]);
    }
    return result;
}

} // namespace engine

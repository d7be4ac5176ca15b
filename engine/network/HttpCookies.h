#pragma once
// Cookies of a cookie file (the tab-separated format libcurl writes) that belong
// to a URL, as "name=value" pairs joined by ";".
#include <ctime>
#include <string>

namespace engine {

// Lines: domain, include-sub-domains flag, path, secure flag, expiry (0: session),
// name, value; "#HttpOnly_" in front of the domain marks an HTTP-only cookie, other
// lines starting with "#" are comments. Lines without seven fields or without a
// domain are skipped. The URL may also be a bare host ("game.example").
std::string cookiesForUrl(const std::string& cookieFileText, const std::string& url, std::time_t now);

} // namespace engine

#pragma once
// Cookies of a cookie file (the tab-separated format libcurl writes) that belong
// to a URL, as "name=value" pairs joined by ";".
#include <string>

namespace engine {

// Lines: domain, include-sub-domains flag, path, secure flag, expiry, name, value;
// "#HttpOnly_" in front of the domain marks an HTTP-only cookie, other lines starting
// with "#" are comments. Lines without seven fields or without a domain are skipped.
// The path and the expiry are not looked at. The URL may also be a bare host
// ("game.example").
std::string cookiesForUrl(const std::string& cookieFileText, const std::string& url);

} // namespace engine

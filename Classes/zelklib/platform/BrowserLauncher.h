#pragma once
// Opens URLs and URL schemes outside the app.
#include <string>

class BrowserLauncher {
public:
    static bool ableToReviewPage() { return false; }
    static void launchUrl(const std::string& url);
    static bool URLScheme(const std::string& scheme, const std::string& parameter);
};

#pragma once
// The desktop stand-in of the app's Java side. It answers the native core's calls
// from the host settings and records what a call would have done to the outside
// world (a URL opened, a web view shown, a mail composed) so that tests and the host
// log can show it. Things the Java side starts by itself (events, dialog answers,
// store results) run on the Java thread and reach native code through its entries.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/jni/JniTypes.h"
#include "host/java/HostSettings.h"

namespace host {

struct JavaSideAction {
    std::string className; // short name, such as "WebViewManager"
    std::string method;
    std::string detail; // in full; the log line may leave parts out
};

struct WebViewState {
    bool shown = false;
    int x = 0, y = 0, width = 0, height = 0;
    bool zoom = false;
    float background[4] = {0, 0, 0, 0};
    std::string url;
    std::string html;
    std::string baseUrl; // of the last loadHTMLString
    int fontSize = 0;
    bool paused = false;
    bool keyboardNotifications = false;
    std::map<std::string, bool> flags;          // setScrollEnabled and the other switches, by method name
    std::map<std::string, std::string> cookies; // by URL
};

class DesktopJavaSide {
public:
    static DesktopJavaSide* getInstance();
    static void destroyInstance();

    void setSettings(const HostSettings& settings);
    HostSettings settings() const;

    std::vector<JavaSideAction> actions() const;
    std::vector<JavaSideAction> actions(std::string_view method) const;
    void clearActions();
    // Keeps the action and writes one log line "Java side: <class>.<method> <summary>".
    void record(std::string className, std::string method, std::string detail, const std::string& summary);

    // Screen
    bool isKeepScreenOn() const;
    // -1 before the first request; otherwise 0 any, 1 portrait, 2 landscape.
    int requestedOrientation() const;
    // Called on the main thread at the start of the frame after each orientation
    // request, where the host turns its surface (which raises "ROTATED").
    void setOrientationRequestHandler(std::function<void(int request)> handler);
    void onKeepScreen(bool on);
    void onOrientationRequest(int request);

    // Web views and the OAuth page
    WebViewState webView() const;
    void updateWebView(const std::function<void(WebViewState&)>& change);
    std::string oauthUrl() const;
    void setOauthUrl(std::string url);

    // Objects that getJavaActivity hands out.
    std::shared_ptr<_jobject> webViewActivity() const { return _webViewActivity; }
    std::shared_ptr<_jobject> mailComposer() const { return _mailComposer; }

    // What the Java side raises by itself; each call queues the work on the Java
    // thread and returns at once.
    void dispatchEvent(const std::string& name);
    void dispatchApplicationEvent(const std::string& name);
    void notifyAdIdUpdated();
    void mailPressedSend(const std::string& text);
    void mailPressedCancel();
    void storeResult(int index);
    void storeError(const std::string& text);
    // The entry's answer is passed to done on the Java thread.
    void fetchNativeUserId(std::function<void(const std::string&)> done);
    void fetchNativeAdvertising(std::function<void(const std::string&)> done);
    void oauthResume();
    void oauthResumeWithIntent(const std::string& host, const std::string& path, const std::string& query);
    void addressListChosen(const std::string& first, const std::string& second);

private:
    DesktopJavaSide();

    mutable std::mutex _mutex;
    HostSettings _settings;
    std::vector<JavaSideAction> _actions;
    bool _keepScreenOn = false;
    int _requestedOrientation = -1;
    std::function<void(int)> _orientationHandler;
    WebViewState _webView;
    std::string _oauthUrl;
    std::shared_ptr<_jobject> _webViewActivity;
    std::shared_ptr<_jobject> _mailComposer;
};

// Registers every desktop Java class (and the publisher SDK stand-in) into the
// bridge, answering from settings.
void registerDesktopJavaSide(const HostSettings& settings);
// Removes them again and forgets the Java side's state (tests).
void unregisterDesktopJavaSide();

// Free bytes of the file system that holds path (or its nearest existing parent);
// 0 when it cannot be measured.
long long freeStorageBytes(const std::string& path);
// Resident memory of this process in bytes; 0 when it cannot be measured.
long long usedMemoryBytes();
// A random version-4 UUID, lowercase with dashes.
std::string randomUuid();
// A URL without its query and fragment, for log lines (queries may carry secrets).
std::string urlForLog(const std::string& url);

} // namespace host

/*
 * Keeps the state of the simulated Java side in one mutex-guarded singleton and carries the calls
 * it starts by itself into native code. Getters hand out copies taken under the lock, so callers
 * work on snapshots. Most outgoing calls go through callEntry, which queues a task on the Java
 * thread, looks the native entry up when that task runs, and calls it with that thread's
 * environment. Orientation requests and address choices are queued on the engine's main thread
 * instead. The free functions at the end measure storage and memory, make UUIDs and shorten URLs
 * for the log.
 */
#include "host/java/DesktopJavaSide.h"

#include <openssl/rand.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "engine/base/Log.h"
#include "engine/platform/jni/JavaThread.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/Director.h"
#include "host/java/JavaClasses.h"
#include "host/java/NativeEntries.h"

namespace host {
namespace {

using engine::log;
using engine::LogLevel;

// A function-local static is built on first use, so the lock is ready even for a caller that runs
// during static initialization.
std::mutex& instanceMutex() {
    static std::mutex m;
    return m;
}
// Returns a reference so that callers can replace the pointer itself. Hold instanceMutex() around
// every use.
DesktopJavaSide*& instancePtr() {
    static DesktopJavaSide* p = nullptr;
    return p;
}

// Runs body on the Java thread with the current entries and that thread's
// environment; a missing entry drops the call with a log line.
template <class Entry, class Body>
void callEntry(const char* entryName, Entry NativeEntries::*member, Body body) {
    // The task runs after the caller has returned, so body must own what it needs; the callers
    // below capture their strings by value for this reason. The entry is looked up inside the
    // task, so one registered or removed after posting still counts.
    engine::JavaThread::post([entryName, member, body = std::move(body)]() {
        NativeEntries entries = currentNativeEntries();
        // This refers into the local copy above, which stays alive until body has returned.
        const Entry& entry = entries.*member;
        if (!entry) {
            log(LogLevel::Warn, "Java side: native entry %s is not there; dropped", entryName);
            return;
        }
        body(entry, engine::JniHelper::getEnv());
    });
}

jclass classOf(const char* name) {
    return engine::JniRegistry::classObject(name);
}

} // namespace

// Both activity objects are made once and shared, so native code gets the same object identity on
// each request.
DesktopJavaSide::DesktopJavaSide()
    : _webViewActivity(std::make_shared<_jobject>(java::kWebViewManager)),
      _mailComposer(std::make_shared<_jobject>(java::kMailView)) {}

// Creates the object on the first call, and again with fresh state on the first call after
// destroyInstance.
DesktopJavaSide* DesktopJavaSide::getInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    if (!instancePtr()) instancePtr() = new DesktopJavaSide();
    return instancePtr();
}

// Pointers from earlier getInstance calls are invalid after this, so fetch the instance anew
// instead of keeping it. With no instance this does nothing.
void DesktopJavaSide::destroyInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    delete instancePtr();
    instancePtr() = nullptr;
}

void DesktopJavaSide::setSettings(const HostSettings& settings) {
    std::lock_guard<std::mutex> lock(_mutex);
    _settings = settings;
}

HostSettings DesktopJavaSide::settings() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _settings;
}

std::vector<JavaSideAction> DesktopJavaSide::actions() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _actions;
}

// Matches the method name exactly and ignores the class, so equal names from two classes both
// appear, in the order they were recorded.
std::vector<JavaSideAction> DesktopJavaSide::actions(std::string_view method) const {
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<JavaSideAction> out;
    for (const auto& a : _actions)
        if (a.method == method) out.push_back(a);
    return out;
}

void DesktopJavaSide::clearActions() {
    std::lock_guard<std::mutex> lock(_mutex);
    _actions.clear();
}

void DesktopJavaSide::record(std::string className, std::string method, std::string detail,
                             const std::string& summary) {
    // Logging comes first because the moves below empty these strings. It also stays outside the
    // lock, so other threads don't wait for the log. Only the summary is printed; the full detail
    // goes to the list alone.
    log(LogLevel::Info, "Java side: %s.%s%s%s", className.c_str(), method.c_str(), summary.empty() ? "" : " ",
        summary.c_str());
    std::lock_guard<std::mutex> lock(_mutex);
    _actions.push_back({std::move(className), std::move(method), std::move(detail)});
}

bool DesktopJavaSide::isKeepScreenOn() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _keepScreenOn;
}

int DesktopJavaSide::requestedOrientation() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _requestedOrientation;
}

void DesktopJavaSide::setOrientationRequestHandler(std::function<void(int)> handler) {
    std::lock_guard<std::mutex> lock(_mutex);
    _orientationHandler = std::move(handler);
}

void DesktopJavaSide::onKeepScreen(bool on) {
    std::lock_guard<std::mutex> lock(_mutex);
    _keepScreenOn = on;
}

void DesktopJavaSide::onOrientationRequest(int request) {
    // The handler is copied under the lock and queued after it is released. A request already
    // queued keeps the handler it was made with, even if another is set before the frame starts.
    // Without a handler the request is only remembered.
    std::function<void(int)> handler;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _requestedOrientation = request;
        handler = _orientationHandler;
    }
    // The activity turns later, not inside the call that asked for it.
    if (handler)
        engine::Director::getInstance()->performFunctionInMainThread(
            [handler, request] { handler(request); });
}

WebViewState DesktopJavaSide::webView() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _webView;
}

// change runs while _mutex is held, which makes a change of several fields appear as one to
// readers. It must not call locking methods of this object, such as webView() or record(), because
// the mutex is not recursive and the thread would block on itself.
void DesktopJavaSide::updateWebView(const std::function<void(WebViewState&)>& change) {
    std::lock_guard<std::mutex> lock(_mutex);
    change(_webView);
}

std::string DesktopJavaSide::oauthUrl() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _oauthUrl;
}

void DesktopJavaSide::setOauthUrl(std::string url) {
    std::lock_guard<std::mutex> lock(_mutex);
    _oauthUrl = std::move(url);
}

void DesktopJavaSide::dispatchEvent(const std::string& name) {
    // The Java string is made inside the task because it needs the environment of the thread that
    // passes it on.
    callEntry("EventDispatcherUtil.dispatchEvent", &NativeEntries::dispatchEvent,
              [name](const StringEntry& entry, JNIEnv* env) {
                  entry(env, classOf(java::kEventDispatcherUtil), env->NewStringUTF(name.c_str()));
              });
}

void DesktopJavaSide::dispatchApplicationEvent(const std::string& name) {
    callEntry("EventDispatcherUtil.dispatchApplicationEvent", &NativeEntries::dispatchApplicationEvent,
              [name](const StringEntry& entry, JNIEnv* env) {
                  entry(env, classOf(java::kEventDispatcherUtil), env->NewStringUTF(name.c_str()));
              });
}

void DesktopJavaSide::notifyAdIdUpdated() {
    callEntry("AdIdUtil.nativeNotifyAdIdUpdated", &NativeEntries::notifyAdIdUpdated,
              [](const PlainEntry& entry, JNIEnv* env) { entry(env, classOf(java::kAdIdUtil)); });
}

void DesktopJavaSide::mailPressedSend(const std::string& text) {
    callEntry("MailNativeListener.pressedSend", &NativeEntries::mailPressedSend,
              [text](const StringEntry& entry, JNIEnv* env) {
                  entry(env, classOf(java::kMailNativeListener), env->NewStringUTF(text.c_str()));
              });
}

void DesktopJavaSide::mailPressedCancel() {
    callEntry("MailNativeListener.pressedCancel", &NativeEntries::mailPressedCancel,
              [](const PlainEntry& entry, JNIEnv* env) { entry(env, classOf(java::kMailNativeListener)); });
}

void DesktopJavaSide::storeResult(int index) {
    callEntry(
        "AppBillingUtil.nativeStoreCallback", &NativeEntries::nativeStoreCallback,
        [index](const IntEntry& entry, JNIEnv* env) { entry(env, classOf(java::kAppBillingUtil), index); });
}

void DesktopJavaSide::storeError(const std::string& text) {
    callEntry("AppBillingUtil.notifyNativeError", &NativeEntries::notifyNativeError,
              [text](const StringEntry& entry, JNIEnv* env) {
                  entry(env, classOf(java::kAppBillingUtil), env->NewStringUTF(text.c_str()));
              });
}

// done runs on the Java thread, so it must pass work for the main thread on by itself. When the
// native entry is missing the whole task is dropped and done is not called, so don't wait for it
// without a limit. An empty done is allowed; the entry is still called.
void DesktopJavaSide::fetchNativeUserId(std::function<void(const std::string&)> done) {
    callEntry("AppBillingUtil.getNativeUserId", &NativeEntries::getNativeUserId,
              [done = std::move(done)](const StringResultEntry& entry, JNIEnv* env) {
                  jstring s = entry(env, classOf(java::kAppBillingUtil));
                  if (done) done(engine::JniHelper::jstring2string(s));
              });
}

void DesktopJavaSide::fetchNativeAdvertising(std::function<void(const std::string&)> done) {
    callEntry("AppBillingUtil.getNativeAdvertising", &NativeEntries::getNativeAdvertising,
              [done = std::move(done)](const StringResultEntry& entry, JNIEnv* env) {
                  jstring s = entry(env, classOf(java::kAppBillingUtil));
                  if (done) done(engine::JniHelper::jstring2string(s));
              });
}

void DesktopJavaSide::oauthResume() {
    callEntry("OAuthWebviewEventDispatchUtil.dispatchResumeEvent", &NativeEntries::oauthResume,
              [](const PlainEntry& entry, JNIEnv* env) {
                  entry(env, classOf(java::kOAuthWebviewEventDispatchUtil));
              });
}

void DesktopJavaSide::oauthResumeWithIntent(const std::string& hostPart, const std::string& path,
                                            const std::string& query) {
    callEntry("OAuthWebviewEventDispatchUtil.dispatchResumeEventWithNewIntent",
              &NativeEntries::oauthResumeWithIntent,
              [hostPart, path, query](const IntentEntry& entry, JNIEnv* env) {
                  entry(env, classOf(java::kOAuthWebviewEventDispatchUtil),
                        env->NewStringUTF(hostPart.c_str()), env->NewStringUTF(path.c_str()),
                        env->NewStringUTF(query.c_str()));
              });
}

void DesktopJavaSide::addressListChosen(const std::string& first, const std::string& second) {
    // The choice changes the screen that asked for it: the activity answers on the engine's
    // main thread, not on its own.
    engine::Director::getInstance()->performFunctionInMainThread([first, second] {
        // callEntry can't be used here since it posts to the Java thread, so the lookup and the
        // check for a missing entry are repeated.
        NativeEntries entries = currentNativeEntries();
        if (!entries.updateAdressList) {
            log(LogLevel::Warn,
                "Java side: native entry AddressViewActivity.updateAdressList is not there; dropped");
            return;
        }
        // A JNI environment belongs to one thread, so it is fetched inside the task and not
        // captured from the caller.
        JNIEnv* env = engine::JniHelper::getEnv();
        entries.updateAdressList(env, classOf(java::kAddressViewActivity), env->NewStringUTF(first.c_str()),
                                 env->NewStringUTF(second.c_str()));
    });
}

long long freeStorageBytes(const std::string& path) {
    std::error_code ec;
    // An empty path means the current folder. The path is made absolute so that the climb below
    // has parents to go through.
    std::filesystem::path p = std::filesystem::absolute(path.empty() ? "." : path, ec);
    if (ec) return 0;
    // The data folder may not exist yet on a first run: measure where it will be.
    while (!std::filesystem::exists(p, ec) && p.has_parent_path() && p != p.parent_path())
        p = p.parent_path();
    struct statvfs s {};
    if (statvfs(p.c_str(), &s) != 0) return 0;
    // f_bavail counts the blocks an unprivileged process may use, in units of f_frsize: 1000
    // blocks of 4096 bytes give 4096000. Both are widened before multiplying.
    return static_cast<long long>(s.f_bavail) * static_cast<long long>(s.f_frsize);
}

long long usedMemoryBytes() {
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long long size = 0, resident = 0;
    // The first two fields of statm are total and resident size, counted in pages. Only the second
    // is wanted, but the first has to be read to reach it. With 4096-byte pages, 300 resident
    // pages give 1228800 bytes.
    int n = std::fscanf(f, "%lld %lld", &size, &resident);
    std::fclose(f);
    if (n != 2) return 0;
    return resident * static_cast<long long>(sysconf(_SC_PAGESIZE));
}

std::string randomUuid() {
    unsigned char b[16];
    // If OpenSSL can't deliver random bytes, the system's random device fills all 16 instead.
    if (RAND_bytes(b, sizeof b) != 1) {
        std::random_device rd;
        for (auto& c : b)
            c = static_cast<unsigned char>(rd());
    }
    // The high half of byte 6 holds the version: 0xab becomes 0x4b, so the third group starts with
    // 4.
    b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);
    // The top two bits of byte 8 hold the variant and become 10: 0xff turns into 0xbf. The fourth
    // group therefore starts with 8, 9, a or b.
    b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);
    // 32 hex digits, 4 dashes and the terminating zero make 37.
    char out[37];
    std::snprintf(out, sizeof out, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                  b[14], b[15]);
    return out;
}

std::string urlForLog(const std::string& url) {
    // Cuts at whichever mark comes first: "page?id=1#top" is cut at index 4 and gives "page?…". A
    // URL with only a fragment gets the same ending, which shows that something was left out.
    size_t cut = url.find_first_of("?#");
    if (cut == std::string::npos) return url;
    return url.substr(0, cut) + "?…";
}

} // namespace host

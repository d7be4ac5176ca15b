/*
 * Forwards the game's requests to static Java methods through JNI and takes one answer back.
 * Methods are looked up at run time by class path, name and signature, so all three must match the
 * Java side exactly. Where the result depends on whether a method exists at all, has checks first,
 * because a void call gives no sign of it. The way back is the exported function at the end, which
 * hands a picked address to the callback held in MailInterface.
 */
#include "Classes/pelmora/core/JavaBridges.h"

#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "engine/platform/jni/JniEntryPoints.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/renderer/GLConstants.h"
#include "engine/renderer/GLStateRecorder.h"
#include "engine/scene/Director.h"

using engine::JniHelper;

namespace {
// JNI class paths use slashes, not dots. has and the call after it take the same constant, so both
// look at the same class.
constexpr const char* kCamera = "com/kolvex/pelmora/android/CameraUtilInterface";
constexpr const char* kReview = "com/kolvex/pelmora/android/ReviewInterface";
constexpr const char* kPermission = "com/kolvex/pelmora/android/PermissionUtilInterface";

bool has(const char* cls, const char* method, const char* signature) {
    engine::JniMethodInfo info;
    bool found = JniHelper::getStaticMethodInfo(info, cls, method, signature);
    // A successful lookup leaves a local reference to the class, which has to be dropped: in
    // native code that runs long without returning to Java, such references would pile up until
    // their table is full.
    if (found && info.env) info.env->DeleteLocalRef(info.classID);
    return found;
}

// The camera image lies behind the game's surface: every frame clears to transparent.
void installTransparentClear() {
    engine::Director::getInstance()->setFrameClearFunction([] {
        engine::glClearColor(0, 0, 0, 0);
        engine::glClear(engine::GL_COLOR_BUFFER_BIT | engine::GL_DEPTH_BUFFER_BIT);
    });
}
} // namespace

std::function<void(const char*, const char*, const char*)> MailInterface::_callbackUpdateAdress;

void LobiInterface::showOfficialChat(const char* url) {
    // Building a std::string from a null pointer is undefined behaviour, so null goes to Java as
    // an empty text, here and in the other calls that take a C string.
    JniHelper::callStaticVoidMethod("com/kolvex/pelmora/android/LobiInterface", "showOfficialChat",
                                    "(Ljava/lang/String;)V", std::string(url ? url : ""));
}
void LobiInterface::showOfficialChat() {
    // The temporary string lives until the end of this statement, so its c_str stays valid through
    // the call.
    showOfficialChat(getLobiOfficialChatUrl().c_str());
}
std::string LobiInterface::getLobiOfficialChatUrl() {
    return PelmoraAppConfig::getAsString(APP_CONFIG_LOBI_OFFICIAL_CHAT_URL, "");
}

std::string ImageUtil::saveImageToVisibleDeviceDirectory(const char* path) {
    return JniHelper::callStaticStringMethod(
        "com/kolvex/pelmora/android/ImageUtilInterface", "saveToExternalStorage",
        "(Ljava/lang/String;)Ljava/lang/String;", std::string(path ? path : ""));
}

void TwitterLauncher::openTweetDialog(const char* first, const char* second) {
    JniHelper::callStaticVoidMethod("com/kolvex/pelmora/android/TwitterInterface", "openTweetDialog",
                                    "(Ljava/lang/String;Ljava/lang/String;)V",
                                    std::string(first ? first : ""), std::string(second ? second : ""));
}

void MailInterface::showAdressList() {
    JniHelper::callStaticVoidMethod("com/kolvex/pelmora/android/MailInterface", "showAdressList", "()V");
}

bool CameraUtil::startBGCamera() {
    if (!has(kCamera, "startCameraOnBackground", "()V")) return false;
    // Installed only once the method is known to exist; otherwise the game would clear to
    // transparent with no camera picture behind it.
    installTransparentClear();
    JniHelper::callStaticVoidMethod(kCamera, "startCameraOnBackground", "()V");
    return true;
}
void CameraUtil::stopBGCamera() {
    JniHelper::callStaticVoidMethod(kCamera, "stopCamera", "()V");
}
bool CameraUtil::takePhoto() {
    if (!has(kCamera, "takePicture", "()V")) return false;
    JniHelper::callStaticVoidMethod(kCamera, "takePicture", "()V");
    return true;
}
std::string CameraUtil::getPhotoPath() {
    // The text "callFailed" marks a missing Java method and must not be taken for a path.
    if (!has(kCamera, "getPhotoPath", "()Ljava/lang/String;")) return "callFailed";
    return JniHelper::callStaticStringMethod(kCamera, "getPhotoPath", "()Ljava/lang/String;");
}
void CameraUtil::resumePreview() {
    installTransparentClear();
    JniHelper::callStaticVoidMethod(kCamera, "restartPreview", "()V");
}

void LineInterface::postMsg(const char* message) {
    JniHelper::callStaticVoidMethod("com/kolvex/pelmora/android/LineInterface", "postMsg",
                                    "(Ljava/lang/String;)V", std::string(message ? message : ""));
}

void ReviewInterface::openReviewPage() {
    JniHelper::callStaticVoidMethod(kReview, "openReviewPage", "()V");
}
void ReviewInterface::openWebView(const char* url) {
    JniHelper::callStaticVoidMethod(kReview, "openWebView", "(Ljava/lang/String;)V",
                                    std::string(url ? url : ""));
}
void ReviewInterface::copyToClipBorad(std::string text) {
    JniHelper::callStaticVoidMethod(kReview, "copyToClipBorad", "(Ljava/lang/String;)V", text);
}

const char* AndroidPermissionUtil::permissionName(PermissionType type) {
    static const char* const kNames[] = {"android.permission.WRITE_EXTERNAL_STORAGE",
                                         "android.permission.CAMERA"};
    // A type other than CAMERA gets the storage permission's name.
    return type == CAMERA ? kNames[1] : kNames[0];
}
bool AndroidPermissionUtil::verifyPermission(PermissionType type) {
    // A missing Java method counts as permission granted, so callers go on without asking.
    if (!has(kPermission, "verifyPermission", "(Ljava/lang/String;)Z")) return true;
    return JniHelper::callStaticBooleanMethod(kPermission, "verifyPermission", "(Ljava/lang/String;)Z",
                                              std::string(permissionName(type)));
}
void AndroidPermissionUtil::requestPermission(PermissionType type) {
    // The type goes along as a number, 1 for CAMERA, beside the permission's name.
    JniHelper::callStaticVoidMethod(kPermission, "requestPermission", "(Ljava/lang/String;I)V",
                                    std::string(permissionName(type)), static_cast<int>(type));
}

void ZelkNotification::sendNotification(int number, const std::string& text) {
    JniHelper::callStaticVoidMethod("com/kolvex/pelmora/android/NotificationInterface", "sendNotification",
                                    "(ILjava/lang/String;)V", number, text);
}
void ZelkNotification::cancelNotification(const std::string& text) {
    JniHelper::callStaticVoidMethod("com/kolvex/pelmora/android/NotificationInterface", "cancelNotification",
                                    "(Ljava/lang/String;)V", text);
}

extern "C" {
// The name encodes the Java package, class and native method, and C linkage keeps it unmangled;
// renaming one side alone breaks the binding.
void Java_com_kolvex_pelmora_android_AddressViewActivity_updateAdressList(JNIEnv*, jobject, jstring name,
                                                                          jstring address) {
    // Copied now, since the jstring references end with this call while deliver may run later.
    const std::string first = JniHelper::jstring2string(name);
    const std::string second = JniHelper::jstring2string(address);
    // The callback changes a screen: only on the engine's main thread, and looked up there, so
    // that a screen gone meanwhile is not called. A pick from another thread waits for the
    // next frame.
    auto deliver = [first, second] {
        // The middle argument is passed empty. The pointers are valid only during the call, so a
        // callback must copy what it keeps.
        if (MailInterface::_callbackUpdateAdress)
            MailInterface::_callbackUpdateAdress(first.c_str(), "", second.c_str());
    };
    engine::Director* director = engine::Director::getInstance();
    if (director->isMainThread())
        deliver();
    else
        director->performFunctionInMainThread(deliver);
}
}

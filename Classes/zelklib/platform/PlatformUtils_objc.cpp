#include "Classes/zelklib/platform/PlatformUtils_objc.h"

#include <sys/stat.h>

#include <cstring>
#include <vector>

#include "engine/platform/jni/JniHelper.h"

using engine::JniHelper;

namespace {

constexpr const char* kString = "()Ljava/lang/String;";
constexpr const char* kBuildInfo = "com.kolvex.zelklib.BuildInfo";
constexpr const char* kAppInfo = "com/kolvex/pelmora/android/AppInfo";
constexpr const char* kCryptSignature = "(I[BLjava/lang/String;Ljava/lang/String;)[B";

unsigned char* cryptWith(const char* method, int mode, const unsigned char* data, size_t size,
                         const std::string& key, const std::string& iv, size_t* outSize) {
    if (outSize) *outSize = 0;
    std::vector<uint8_t> in;
    if (data && size) in.assign(data, data + size);
    auto out = JniHelper::callStaticByteArrayMethod("com.kolvex.zelklib.Crypt", method, kCryptSignature, mode,
                                                    std::move(in), key, iv);
    if (!out) return nullptr;
    auto* buffer = new unsigned char[out->size() + 1];
    if (!out->empty()) std::memcpy(buffer, out->data(), out->size());
    if (outSize) *outSize = out->size();
    return buffer;
}

} // namespace

std::string PlatformUtils_objc::generateUUID() {
    return JniHelper::callStaticStringMethod("com.kolvex.zelklib.UUIDUtil", "generateUUID", kString);
}

std::string PlatformUtils_objc::getAppName() {
    return JniHelper::callStaticStringMethod(kAppInfo, "getAppName", kString);
}

std::string PlatformUtils_objc::getVersionString() {
    return JniHelper::callStaticStringMethod(kBuildInfo, "getVersionName", kString);
}

int PlatformUtils_objc::getVersionCode() {
    return JniHelper::callStaticIntMethod(kBuildInfo, "getVersionCode", "()I");
}

std::string PlatformUtils_objc::getUseragent() {
    return JniHelper::callStaticStringMethod(kBuildInfo, "getUseragent", kString);
}

std::string PlatformUtils_objc::getDeviceString() {
    return JniHelper::callStaticStringMethod(kBuildInfo, "getModelName", kString);
}

std::string PlatformUtils_objc::getOSVersionString() {
    return JniHelper::callStaticStringMethod(kBuildInfo, "getOSVersion", kString);
}

std::string PlatformUtils_objc::getBrandString() {
    return JniHelper::callStaticStringMethod(kBuildInfo, "getBrandString", kString);
}

float PlatformUtils_objc::getViewHiddenHeight() {
    return JniHelper::callStaticFloatMethod(kAppInfo, "getViewHiddenHeight", "()F");
}

std::string PlatformUtils_objc::getAdId() {
    return JniHelper::callStaticStringMethod("com.kolvex.zelklib.AdIdUtil", "getAdId", kString);
}

bool PlatformUtils_objc::initAdId() {
    return JniHelper::callStaticBooleanMethod("com.kolvex.zelklib.AdIdUtil", "initAdId", "()Z");
}

int64_t PlatformUtils_objc::getUsedMemory() {
    return JniHelper::callStaticLongMethod("com.kolvex.zelklib.Memory", "getUsedMemory", "()J");
}

int64_t PlatformUtils_objc::getFreeStorageSize() {
    return JniHelper::callStaticLongMethod("com.kolvex.zelklib.Storage", "getFreeStorageSize", "()J");
}

bool PlatformUtils_objc::moveTaskToBack() {
    return JniHelper::callStaticBooleanMethod("com.kolvex.zelklib.AppTask", "moveTaskToBack", "()Z");
}

void PlatformUtils_objc::setKeepScreenOn(bool flag) {
    JniHelper::callStaticVoidMethod("com.kolvex.zelklib.Screen", "setKeepScreenOn", "(Z)V", flag);
}

std::string PlatformUtils_objc::getDeviceToken() {
    return JniHelper::callStaticStringMethod("com.kolvex.pelmora.android.PelmoraReceiverService",
                                             "getDeviceToken", kString);
}

unsigned char* PlatformUtils_objc::AES128Cryption(int mode, const unsigned char* data, size_t size,
                                                  const std::string& key, const std::string& iv,
                                                  size_t* outSize) {
    return cryptWith("crypt", mode, data, size, key, iv, outSize);
}

unsigned char* PlatformUtils_objc::AES128Cryption_Userid(int mode, const unsigned char* data, size_t size,
                                                         const std::string& key, const std::string& iv,
                                                         size_t* outSize) {
    return cryptWith("crypt_userid", mode, data, size, key, iv, outSize);
}

bool PlatformUtils_objc::createDirectoryByFullPath(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return true;
    return ::mkdir(path.c_str(), 0755) == 0;
}

/*
 * Gathers the client's identity, version, storage and text helpers, with shared state in static
 * members and many device queries passed on to PlatformUtils_objc. Texts kept on the device are
 * length-prefixed, encrypted under a fresh IV and written through a temporary file; loading undoes
 * these steps in reverse. The load methods fill the cached account id, uuid and versions, so they
 * have to run before the getters can return a stored value. The uuid copy for other threads is the
 * one static guarded by a mutex here; the rest expect a single thread.
 */
#include "Classes/zelklib/platform/PlatformUtils.h"

#include <sys/random.h>
#include <sys/time.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/platform/GameHooks.h"
#include "Classes/zelklib/platform/PlatformUtils_objc.h"
#include "Classes/zelklib/utils/RandomUtil.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/StringUtils.h"
#include "engine/events/Touch.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "file-magic-pro/MD5.h"

using engine::LogLevel;

// Build settings shared with the game server and with files already on devices.
#ifndef PELMORA_STORE_CRYPT_KEY
#define PELMORA_STORE_CRYPT_KEY "k40617m2853tqr6w"
#endif
#ifndef PELMORA_USERID_CRYPT_KEY
// Used by userIdCrypt alone; the store files are encrypted with the key above.
#define PELMORA_USERID_CRYPT_KEY "7Rvok3Bem5ts8fyl"
#endif
#ifndef PELMORA_CHECK_KEY_SALT
#define PELMORA_CHECK_KEY_SALT "p6m"
#endif
#ifndef PELMORA_HEADER_SCRAMBLE_OFFSET
// encode adds this to each data byte and decode subtracts it, so both ends of an exchange need the
// same value.
#define PELMORA_HEADER_SCRAMBLE_OFFSET 3
#endif

// storeFilePath puts the cache path and environment name in front of these. Renaming one makes the
// files already on devices unfindable.
const char* const USERID_FILENAME = "001.bin";
const char* const CHECK_CHENGE_DEVICE = "002.bin";
const char* const FIRST_RESOURCE_DOWNLOAD = "003.bin";
const char* const RESOURCE_VERSION = "004.bin";
const char* const MASTER_VERSION = "005.bin";
const char* const DETECTED_UNMATUCH_VERSION_RESOURCE = "006.bin";
const char* const SID_FILENAME = "010.bin";

namespace {

// Despite its name this is the key of the whole encrypted store: saveEncrypted and loadEncrypted
// use it for the user key, both versions and the sid.
const char* const USERID_CRYPT_KEY = PELMORA_STORE_CRYPT_KEY;
const char* const USERID_TEXT_CRYPT_KEY = PELMORA_USERID_CRYPT_KEY;
constexpr unsigned char kScrambleOffset = PELMORA_HEADER_SCRAMBLE_OFFSET;

engine::ValueVector _shoptypesaleiconList;

// Short, non-reversible stand-in for an identity in log lines. The uid and the uuid made
// from it are the key the encrypted store saves for the account's login: written to the
// device log as they are, they would hand the account to anyone who reads that log.
std::string redacted(const std::string& secret) {
    // Only the length is shown, so a log still tells an empty identity from a set one: a 32-digit
    // uuid appears as "(32 chars)".
    if (secret.empty()) return "(empty)";
    return "(" + std::to_string(secret.size()) + " chars)";
}

} // namespace

std::string PlatformUtils::_str64AccountId;
std::string PlatformUtils::_accountId;
// The uuid read from the user key file or set by calcUUID. getUUID neither reads nor writes it;
// that one is worked out from the publisher login.
std::string PlatformUtils::_uuid;
std::string PlatformUtils::_resourceVersion;
std::string PlatformUtils::_masterVersion;
std::string PlatformUtils::_loginKey;
std::string PlatformUtils::_sdkToken;
// Has no value until the first setRequestToken, so a reader can tell "no token yet" from a token
// of zeros.
std::optional<std::array<unsigned char, 16>> PlatformUtils::_requestToken;
unsigned char PlatformUtils::_requestHashShuffleCount = 0;
std::function<void()> PlatformUtils::_notifyAdIdUpdated;
std::string PlatformUtils::s_cachePath;
std::mutex PlatformUtils::s_uuidMutex;
std::string PlatformUtils::s_uuidCopy;

// ---- account ids

void PlatformUtils::set64AccoutId(const std::string& accountId) {
    _str64AccountId = accountId;
}

// The id is kept as text and parsed on each call; an empty text gives 0.
template <> long long PlatformUtils::getAccountId<long long>() {
    return std::atoll(_str64AccountId.c_str());
}
template <> long PlatformUtils::getAccountId<long>() {
    return static_cast<long>(getAccountId<long long>());
}
template <> double PlatformUtils::getAccountId<double>() {
    return static_cast<double>(getAccountId<long long>());
}
template <> std::string PlatformUtils::getAccountId<std::string>() {
    return _str64AccountId;
}

// The id from the user key file, which is separate from the one set64AccoutId stores.
std::string PlatformUtils::getAccountLocalID() {
    return _accountId;
}

bool PlatformUtils::isAccountId() {
    return !_accountId.empty();
}

// ---- UUID

std::string PlatformUtils::getUUID() {
    // Builds the uuid anew on each call from the publisher uid, the SDK name and the channel
    // number, and also refreshes the copy that getUUIDForOtherThread hands out. The same login
    // therefore gives the same uuid.
    const GameHooks& login = GameHooks::get();
    const std::string uid = GameHooks::text(login.publisherUid);
    engine::log(LogLevel::Debug, "---------------- getUUID() uid=%s", redacted(uid).c_str());
    if (uid.empty()) {
        engine::log(LogLevel::Debug, "#### qoro uid is null,so return!");
        std::lock_guard<std::mutex> lock(s_uuidMutex);
        // Without a login the copy is emptied as well, so another thread does not go on answering
        // with the previous player's uuid.
        s_uuidCopy.clear();
        return {};
    }
    const std::string sdkName = GameHooks::text(login.publisherSdkName);
    engine::log(LogLevel::Debug, "---------------- getUUID() sdkname=%s", sdkName.c_str());
    std::string text = uid + sdkName;
    const int raw = GameHooks::number(login.channelId);
    // Channel 72 is replaced by the login's own channel id; any other number is used as it is.
    const int channel = raw == 72 ? GameHooks::number(login.loginChannelId) : raw;
    // The test is on the raw channel, not the replaced one. Uid "u1" with SDK "s" gives "u1s5" for
    // channel 5 and "u1s" for channel 0; channel 72 with login channel 0 gives "u1s0".
    if (raw != 0) text += std::to_string(channel);
    engine::log(LogLevel::Debug, "---------------- getUUID() text=%s , channelid = %d",
                redacted(text).c_str(), channel);
    auto digest = md5(text.data(), text.size());
    std::string uuid = hextostr(digest.data());
    engine::log(LogLevel::Debug, "---------------- uuid=%s", redacted(uuid).c_str());
    {
        // The block keeps the lock to this one assignment, so the hashing and the hook calls above
        // run without it.
        std::lock_guard<std::mutex> lock(s_uuidMutex);
        s_uuidCopy = uuid;
    }
    return uuid;
}

std::string PlatformUtils::getUUIDForOtherThread() {
    std::lock_guard<std::mutex> lock(s_uuidMutex);
    // The returned string is copied before the lock is released, so a write on the main thread
    // cannot change it halfway.
    return s_uuidCopy;
}

void PlatformUtils::calcUUID() {
    // Takes the platform's generated id, not the login digest of getUUID. It lives in memory only
    // until saveUserKeyData is given it.
    _uuid = generateUUID();
}

std::string PlatformUtils::generateUUID() {
    return PlatformUtils_objc::generateUUID();
}

// ---- versions and build data

std::string PlatformUtils::getResourceVersion() {
    // Empty until loadResourceVersion or saveResourceVersion has run; the file is not read here.
    return _resourceVersion;
}
std::string PlatformUtils::getMasterVersion() {
    return _masterVersion;
}
std::string PlatformUtils::getAppName() {
    return PlatformUtils_objc::getAppName();
}
std::string PlatformUtils::getVersionString() {
    return PlatformUtils_objc::getVersionString();
}
int PlatformUtils::getVersionCode() {
    return PlatformUtils_objc::getVersionCode();
}
std::string PlatformUtils::getUseragent() {
    return PlatformUtils_objc::getUseragent();
}
std::string PlatformUtils::getDeviceString() {
    return PlatformUtils_objc::getDeviceString();
}
std::string PlatformUtils::getOSVersionString() {
    return PlatformUtils_objc::getOSVersionString();
}
std::string PlatformUtils::getBrandString() {
    return PlatformUtils_objc::getBrandString();
}

// ---- request support

std::string PlatformUtils::createRequestTimeString() {
    // Uses the device's local time zone. tm_year counts from 1900 and tm_mon from 0, hence the
    // additions: 5 March 2024, 07:08:09 becomes "20240305070809".
    time_t t = static_cast<time_t>(getUnixTime());
    tm local{};
    localtime_r(&t, &local);
    char out[32];
    std::snprintf(out, sizeof out, "%.4d%.2d%.2d%.2d%.2d%.2d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return out;
}

std::string PlatformUtils::createCheckKey(const std::string& requestTime) {
    // The text is uuid, request time and salt, in that order, hashed three times. The second and
    // third rounds take the raw 16 bytes, not their hex text, so whoever recomputes the key must
    // do the same.
    std::string text = getUUID() + requestTime + PELMORA_CHECK_KEY_SALT;
    auto d1 = md5(text.data(), text.size());
    auto d2 = md5(d1.data(), d1.size());
    auto d3 = md5(d2.data(), d2.size());
    return hextostr(d3.data());
}

void PlatformUtils::setRequestToken(const std::string& hexText) {
    // The first call starts from zeros. strtohex then writes only as many bytes as the text
    // covers, so a full replacement needs 32 hex digits.
    if (!_requestToken) _requestToken.emplace().fill(0);
    strtohex(hexText, _requestToken->data(), _requestToken->size());
}

std::optional<std::array<unsigned char, 16>> PlatformUtils::getRequestToken() {
    return _requestToken;
}

// ---- advertising id

std::string PlatformUtils::getAdId() {
    return PlatformUtils_objc::getAdId();
}

void PlatformUtils::initAdId(std::function<void()> callback) {
    // Stored before the request starts, so an answer that comes at once already finds its
    // callback.
    _notifyAdIdUpdated = std::move(callback);
    PlatformUtils_objc::initAdId();
}

void PlatformUtils::notifyAdIdUpdated() {
    if (!_notifyAdIdUpdated) return;
    // Runs once, then cleared. Taken out first, as the callback may replace the one it is
    // (initAdId): replaced while it ran it would be freed under itself, and clearing after
    // it would wipe the new one.
    const std::function<void()> callback = std::exchange(_notifyAdIdUpdated, nullptr);
    callback();
}

// ---- paths

std::string PlatformUtils::getCachePath() {
    // Asked of the engine once and then kept, so store paths stay the same for the whole run.
    if (s_cachePath.empty()) s_cachePath = engine::FileUtils::getInstance()->getWritablePath();
    return s_cachePath;
}

std::string PlatformUtils::getDownloadResourcePath() {
    return getCachePath();
}

bool PlatformUtils::createDirectoryByFullPath(const std::string& path) {
    return PlatformUtils_objc::createDirectoryByFullPath(path);
}

// ---- device services

float PlatformUtils::getViewHiddenHeight() {
    return PlatformUtils_objc::getViewHiddenHeight();
}

engine::Rect PlatformUtils::getUIScreenFrame() {
    auto* d = engine::Director::getInstance();
    return engine::Rect(d->getVisibleOrigin(), d->getVisibleSize());
}

engine::Rect PlatformUtils::getUIScreenBounds() {
    return getUIScreenFrame();
}

int64_t PlatformUtils::getUsedMemory() {
    return PlatformUtils_objc::getUsedMemory();
}
int64_t PlatformUtils::getFreeStorageSize() {
    return PlatformUtils_objc::getFreeStorageSize();
}
void PlatformUtils::setKeepScreenOn(bool flag) {
    PlatformUtils_objc::setKeepScreenOn(flag);
}
bool PlatformUtils::moveTaskToBack() {
    return PlatformUtils_objc::moveTaskToBack();
}

// ---- sale icons

void PlatformUtils::setShopTypeSaleIconList(const engine::ValueVector& list) {
    _shoptypesaleiconList = list;
}
engine::ValueVector PlatformUtils::getShopTypeSaleIconList() {
    return _shoptypesaleiconList;
}

// ---- encrypted local store

namespace {

// Appends a 4-byte length, highest byte first, and then the bytes without a terminator: "abc"
// becomes 00 00 00 03 61 62 63.
void appendText(std::vector<unsigned char>& out, const std::string& text) {
    uint32_t n = static_cast<uint32_t>(text.size());
    out.push_back(static_cast<unsigned char>(n >> 24));
    out.push_back(static_cast<unsigned char>(n >> 16));
    out.push_back(static_cast<unsigned char>(n >> 8));
    out.push_back(static_cast<unsigned char>(n));
    out.insert(out.end(), text.begin(), text.end());
}

uint32_t readLength(const unsigned char* p) {
    // Each byte is widened to unsigned before its shift; a first byte of 0x80 or more shifted as a
    // signed int would not fit.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Writes "<path>.tmp", syncs it and renames it over the file, so a crash never
// leaves a half-written store file.
bool writeAtomically(const std::string& path, const void* data, size_t size) {
    // The temporary file lies beside the target, so the rename stays within one file system and
    // replaces the old file in a single step.
    std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    // Flag files pass a null pointer with size 0, so fwrite is skipped for them and an empty file
    // results.
    bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    // In this and the next two lines the call stands before "&& ok", so it runs even after an
    // earlier failure; the file is closed in every case.
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(::fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
    if (ok) engine::FileUtils::noteFileChanged(path);
    if (!ok) std::remove(tmp.c_str()); // nothing reported: the caller sees the old file
    return ok;
}

void saveEncrypted(const char* fileName, const std::vector<unsigned char>& plain) {
    // A new IV for each save makes the same text encrypt to different bytes. It is no secret and
    // has to be stored, since decryption needs it.
    std::string iv = PlatformUtils::generateIvString();
    size_t cipherSize = 0;
    unsigned char* cipher =
        PlatformUtils::AES128Encode(plain.data(), plain.size(), USERID_CRYPT_KEY, iv, &cipherSize, 0);
    // Mends a failure reported as success: a save that failed without a word passes a lost user
    // key for a kept one, and the next start cannot log in to that account. The old file stays.
    if (!cipher) {
        engine::log(LogLevel::Error, "PlatformUtils: %s not saved: encryption failed", fileName);
        return;
    }
    // File layout: the 16 IV characters, then the cipher bytes. loadEncrypted splits the file at
    // the same place.
    std::vector<unsigned char> file(iv.begin(), iv.end());
    file.insert(file.end(), cipher, cipher + cipherSize);
    delete[] cipher;
    if (!writeAtomically(PlatformUtils::storeFilePath(fileName), file.data(), file.size()))
        engine::log(LogLevel::Error, "PlatformUtils: %s not saved: the file could not be written", fileName);
}

// The decrypted plaintext of a store file; nothing when it is missing, short or does
// not decrypt.
std::optional<std::vector<unsigned char>> loadEncrypted(const char* fileName) {
    std::string path = PlatformUtils::storeFilePath(fileName);
    auto* fu = engine::FileUtils::getInstance();
    if (!fu->isFileExist(path)) return std::nullopt;
    engine::Data data = fu->getDataFromFile(path);
    // Anything shorter than the IV cannot be a store file, and the subtraction of 16 below would
    // go under zero.
    if (data.isNull() || data.getSize() < 16) return std::nullopt;
    const unsigned char* bytes = data.getBytes();
    std::string iv(reinterpret_cast<const char*>(bytes), 16);
    size_t plainSize = 0;
    unsigned char* plain =
        PlatformUtils::AES128Decode(bytes + 16, data.getSize() - 16, USERID_CRYPT_KEY, iv, &plainSize, 0);
    if (!plain) return std::nullopt;
    std::vector<unsigned char> out(plain, plain + plainSize);
    delete[] plain;
    return out;
}

// One length-prefixed text of "004.bin"/"005.bin": a zero length or a set top bit is refused.
std::string readVersionText(const char* fileName) {
    auto plain = loadEncrypted(fileName);
    // The size test has to come first: with fewer than 4 bytes there is no length to read, and
    // size() - 4 would wrap to a huge number.
    if (!plain || plain->size() < 4) return {};
    const unsigned char* p = plain->data();
    if (p[0] & 0x80) return {};
    uint32_t n = readLength(p);
    if (n == 0 || n > plain->size() - 4) return {};
    return std::string(reinterpret_cast<const char*>(p + 4), n);
}

bool fileReadable(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

// Written without encryption, as these files hold no text: either their presence or a single byte
// is the information.
void writeFlagFile(const char* fileName, const void* data, size_t size) {
    writeAtomically(PlatformUtils::storeFilePath(fileName), data, size);
}

} // namespace

std::string PlatformUtils::storeFilePath(const char* fileName) {
    // The environment name becomes a prefix of the file name, so "dev" and "001.bin" give
    // "dev001.bin" in the cache path. Each environment has its own set of files, and the hook must
    // be set before the first load or save.
    return getCachePath() + GameHooks::text(GameHooks::get().environmentName) + fileName;
}

void PlatformUtils::saveUserKeyData(const std::string& accountId, const std::string& uuid) {
    // The account id goes first and the uuid second, the order loadUserKeyData relies on. The
    // cached _accountId and _uuid do not change here; a later load picks the new ones up.
    std::vector<unsigned char> plain;
    appendText(plain, accountId);
    appendText(plain, uuid);
    saveEncrypted(USERID_FILENAME, plain);
}

void PlatformUtils::loadUserKeyData() {
    // Cleared before reading, so each early return below leaves both empty instead of mixing an
    // old account with a failed load.
    _accountId.clear();
    _uuid.clear();
    auto plain = loadEncrypted(USERID_FILENAME);
    // Two length fields of 4 bytes each are the smallest valid content.
    if (!plain || plain->size() < 8) return;
    const unsigned char* p = plain->data();
    size_t m = plain->size();
    uint64_t l1 = readLength(p);
    // Makes sure the second length field lies inside the data before it is read. With 20 bytes in
    // all, a first length of 12 puts that field at bytes 16 to 19; a length of 13 is refused.
    if (l1 > m - 8) return;
    uint64_t l2 = readLength(p + 4 + l1);
    // The lengths are held in 64 bits, so two large 32-bit values cannot wrap around and pass this
    // test.
    if (8 + l1 + l2 > m) return;
    _accountId.assign(reinterpret_cast<const char*>(p + 4), l1);
    _uuid.assign(reinterpret_cast<const char*>(p + 8 + l1), l2);
}

namespace {
std::string userKeyBackupPath() {
    // The backup is a byte copy of the encrypted file, so it carries its own IV and can be put
    // back without encrypting again.
    return PlatformUtils::storeFilePath(USERID_FILENAME) + ".prev";
}
bool copyFile(const std::string& from, const std::string& to) {
    FILE* f = std::fopen(from.c_str(), "rb");
    if (!f) return false;
    std::vector<unsigned char> bytes;
    unsigned char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
    return writeAtomically(to, bytes.data(), bytes.size());
}
} // namespace

// Meant to run before a new user key is saved. After that, dropUserKeyBackup makes the new key
// final, or restoreUserKeyBackup brings the old one back. The result is false when there is
// neither a backup nor a current key file to copy.
bool PlatformUtils::keepUserKeyBackup() {
    const std::string current = storeFilePath(USERID_FILENAME);
    // An older backup is the one the last good login used: keep it.
    if (fileReadable(userKeyBackupPath())) return true;
    return fileReadable(current) && copyFile(current, userKeyBackupPath());
}

void PlatformUtils::dropUserKeyBackup() {
    std::remove(userKeyBackupPath().c_str());
}

bool PlatformUtils::restoreUserKeyBackup() {
    const std::string backup = userKeyBackupPath();
    if (!fileReadable(backup)) return false;
    if (!copyFile(backup, storeFilePath(USERID_FILENAME))) return false;
    // Removed only after the copy back succeeded, so a failed restore keeps the backup for another
    // attempt.
    std::remove(backup.c_str());
    // Reads the restored file again so that _accountId and _uuid in memory match what is now on
    // disk.
    loadUserKeyData();
    engine::log(LogLevel::Warn, "PlatformUtils: login refused, previous user key restored");
    return true;
}

void PlatformUtils::saveResourceVersion(const std::string& version) {
    std::vector<unsigned char> plain;
    appendText(plain, version);
    saveEncrypted(RESOURCE_VERSION, plain);
    _resourceVersion = version;
}

void PlatformUtils::loadResourceVersion() {
    _resourceVersion.clear();
    _resourceVersion = readVersionText(RESOURCE_VERSION);
}

void PlatformUtils::saveMasterVersion(const std::string& version) {
    std::vector<unsigned char> plain;
    appendText(plain, version);
    saveEncrypted(MASTER_VERSION, plain);
    _masterVersion = version;
}

void PlatformUtils::loadMasterVersion() {
    _masterVersion.clear();
    _masterVersion = readVersionText(MASTER_VERSION);
}

void PlatformUtils::saveSidData(const std::string& sid) {
    std::vector<unsigned char> plain;
    appendText(plain, sid);
    saveEncrypted(SID_FILENAME, plain);
}

std::string PlatformUtils::loadSidData() {
    auto plain = loadEncrypted(SID_FILENAME);
    if (!plain || plain->size() < 4) return {};
    uint32_t n = readLength(plain->data());
    // Unlike readVersionText, a zero length passes here; the result is an empty text in both
    // cases.
    if (n > plain->size() - 4) return {};
    return std::string(reinterpret_cast<const char*>(plain->data() + 4), n);
}

void PlatformUtils::saveFinishedCheckChangeDevice() {
    // The empty file is the whole record: the matching check only asks whether it can be opened.
    writeFlagFile(CHECK_CHENGE_DEVICE, nullptr, 0);
}

bool PlatformUtils::isFinishedCheckChangeDevice() {
    return fileReadable(storeFilePath(CHECK_CHENGE_DEVICE));
}

void PlatformUtils::saveFinishedFirstResourceDownload() {
    engine::log(LogLevel::Debug, "saveFinishedFirstResourceDownload");
    writeFlagFile(FIRST_RESOURCE_DOWNLOAD, nullptr, 0);
}

bool PlatformUtils::isFinishedFirstResourceDownload() {
    engine::log(LogLevel::Debug, "下载流程：新手引导之后第一次下载资源start");
    return fileReadable(storeFilePath(FIRST_RESOURCE_DOWNLOAD));
}

void PlatformUtils::saveDetectedUnmatchVersionResource(bool flag) {
    // This flag can also be taken back, so its value is stored as one byte and the file alone does
    // not mean true.
    unsigned char byte = flag ? 1 : 0;
    writeFlagFile(DETECTED_UNMATUCH_VERSION_RESOURCE, &byte, 1);
}

bool PlatformUtils::isDetectedUnmatchVersionResource() {
    FILE* f = std::fopen(storeFilePath(DETECTED_UNMATUCH_VERSION_RESOURCE).c_str(), "rb");
    if (!f) return false;
    int c = std::fgetc(f);
    std::fclose(f);
    // A missing file, an empty file and a zero byte all read as false.
    return c != EOF && c != 0;
}

void PlatformUtils::removeAccountInfo() {
    for (const char* name : {USERID_FILENAME, CHECK_CHENGE_DEVICE, FIRST_RESOURCE_DOWNLOAD, RESOURCE_VERSION,
                             MASTER_VERSION, SID_FILENAME, DETECTED_UNMATUCH_VERSION_RESOURCE}) {
        // Deletes files of the current environment only. The ids and versions already in memory
        // stay until they are loaded or set again.
        std::remove(storeFilePath(name).c_str());
    }
    // The backup of the user key too: a later refused login would otherwise copy the removed
    // account back.
    dropUserKeyBackup();
}

// ---- cipher and IV

// The digits come from the operating system, not from RandomUtil::next() % 16: the shared
// generator's low four bits repeat every 16 draws, so every write would get the same IV.
std::array<unsigned char, 16> PlatformUtils::generateIv() {
    std::array<unsigned char, 16> raw{};
    size_t got = 0;
    while (got < raw.size()) {
        // getrandom may deliver fewer bytes than asked, so each round continues after those
        // already filled; an interrupted call is simply repeated.
        ssize_t n = ::getrandom(raw.data() + got, raw.size() - got, 0);
        if (n > 0) {
            got += static_cast<size_t>(n);
        } else if (errno != EINTR) {
            // getrandom is missing only on very old kernels; fall back to the device.
            FILE* f = std::fopen("/dev/urandom", "rb");
            if (f) {
                got += std::fread(raw.data() + got, 1, raw.size() - got, f);
                std::fclose(f);
            }
            if (got < raw.size()) {
                engine::log(LogLevel::Error, "PlatformUtils: no random source for the IV");
                break;
            }
        }
    }
    // Keeps the low four bits, so each entry stands for one hex digit: 0xA7 becomes 7.
    for (auto& b : raw)
        b &= 0x0f;
    return raw;
}

std::string PlatformUtils::generateIvString() {
    auto iv = generateIv();
    std::string out;
    out.reserve(16);
    // One character per entry gives 16 characters, which is the 16-byte IV AES needs. The text
    // itself is used as the IV and is not decoded back from hex.
    for (unsigned char v : iv)
        out.push_back("0123456789abcdef"[v & 0x0f]);
    return out;
}

// The first argument of AES128Cryption picks the direction: 0 encrypts here and 1 decrypts in
// AES128Decode. The result is null on failure; otherwise it is an array the caller frees with
// delete[].
unsigned char* PlatformUtils::AES128Encode(const unsigned char* data, size_t size, const std::string& key,
                                           const std::string& iv, size_t* outSize, int flag) {
    return PlatformUtils_objc::AES128Cryption(0, data, size, key, iv, outSize);
}

unsigned char* PlatformUtils::AES128Decode(const unsigned char* data, size_t size, const std::string& key,
                                           const std::string& iv, size_t* outSize, int flag) {
    return PlatformUtils_objc::AES128Cryption(1, data, size, key, iv, outSize);
}

unsigned char* PlatformUtils::AES128Encode_Userid(const unsigned char* data, size_t size,
                                                  const std::string& key, const std::string& iv,
                                                  size_t* outSize) {
    return PlatformUtils_objc::AES128Cryption_Userid(0, data, size, key, iv, outSize);
}

void PlatformUtils::userIdCrypt(const std::string& userId, std::string& out) {
    out.clear();
    std::string iv = generateIvString();
    size_t cipherSize = 0;
    unsigned char* cipher = AES128Encode_Userid(reinterpret_cast<const unsigned char*>(userId.data()),
                                                userId.size(), USERID_TEXT_CRYPT_KEY, iv, &cipherSize);
    // The output was cleared at the start, so a failed encryption shows as an empty text.
    if (!cipher) return;
    // The IV goes in front of the cipher, as in the store files, and both are then encoded
    // together as Base64.
    std::vector<unsigned char> bytes(iv.begin(), iv.end());
    bytes.insert(bytes.end(), cipher, cipher + cipherSize);
    delete[] cipher;
    std::string flat = engine::StringUtils::base64Encode(bytes.data(), bytes.size());
    // Wrapped at 72 characters; no line feed after the last line.
    out.reserve(flat.size() + flat.size() / 72);
    // For 100 characters this writes 72, a line feed and the remaining 28; append stops at the end
    // of the text by itself.
    for (size_t at = 0; at < flat.size(); at += 72) {
        if (at) out.push_back('\n');
        out.append(flat, at, 72);
    }
}

// ---- text helpers

void PlatformUtils::fullWidth2HalfWidth(const std::string& in, std::string& out) {
    // The output is emptied before the input is read, so the two arguments must be different
    // strings.
    out.clear();
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        unsigned char b0 = static_cast<unsigned char>(in[i]);
        // Matches the lead byte of a three-byte UTF-8 sequence. One cut off at the end of the text
        // fails the length test and is copied byte by byte below.
        if ((b0 & 0xF0) == 0xE0 && i + 2 < in.size()) {
            // Joins the 4, 6 and 6 payload bits into the code point. Full-width A is EF BC A1,
            // which gives 0xFF21; less 0xFEE0 that is 0x41, the plain "A".
            unsigned c = (b0 & 0x0Fu) << 12 | (static_cast<unsigned char>(in[i + 1]) & 0x3Fu) << 6 |
                         (static_cast<unsigned char>(in[i + 2]) & 0x3Fu);
            // The ideographic space lies outside the full-width block, so the fixed offset does
            // not fit it.
            if (c == 0x3000) {
                out.push_back(' ');
            } else if (c >= 0xFF01 && c <= 0xFF5E) {
                out.push_back(static_cast<char>(c - 0xFEE0));
            } else {
                out.append(in, i, 3);
            }
            i += 3;
        } else {
            // ASCII and the bytes of two- and four-byte sequences pass unchanged, one at a time.
            out.push_back(in[i]);
            ++i;
        }
    }
}

// Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string> PlatformUtils::split(const std::string& text, char ch) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t p = text.find(ch); p != std::string::npos; p = text.find(ch, start)) {
        out.push_back(text.substr(start, p - start));
        start = p + 1;
    }
    out.push_back(text.substr(start));
    return out;
}

std::vector<std::string> PlatformUtils::split(const std::string& text, const std::string& separator) {
    // An empty separator is found at every position without moving start forward, so the loop
    // below would not end.
    if (separator.empty()) return {text};
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t p = text.find(separator); p != std::string::npos; p = text.find(separator, start)) {
        out.push_back(text.substr(start, p - start));
        start = p + separator.size();
    }
    out.push_back(text.substr(start));
    return out;
}

// The sign is that of b minus a: positive when b is newer. "1.2.0" against "1.10.0" gives 8, since
// parts compare as numbers. Missing parts count as 0, so "1.2" equals "1.2.0", and a fourth part
// is not looked at.
int PlatformUtils::compareVersionString(const std::string& a, const std::string& b) {
    auto pa = split(a, '.');
    auto pb = split(b, '.');
    for (size_t i = 0; i < 3; ++i) {
        // Parts from an asset list may be any text: read clamped, the difference saturated.
        const int ai = i < pa.size() ? gamedata::parseTextInt(pa[i].c_str()) : 0;
        const int bi = i < pb.size() ? gamedata::parseTextInt(pb[i].c_str()) : 0;
        if (ai != bi) return saturate::sub(bi, ai);
    }
    return 0;
}

std::string PlatformUtils::urlEncode(const std::string& text) {
    std::string out;
    out.reserve(text.size() * 3);
    // Read as unsigned, so bytes of 0x80 and above print as two hex digits and not as a
    // sign-extended number.
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            // Room for the percent sign, two digits and the terminator. The digits are lower case:
            // a slash becomes "%2f".
            char esc[4];
            std::snprintf(esc, sizeof esc, "%%%02x", c);
            out += esc;
        }
    }
    return out;
}

// Reads exactly 16 bytes, the size of an MD5 digest, and writes the high half of each first: 0xA7
// becomes "a7".
std::string PlatformUtils::hextostr(const unsigned char* bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out(32, '0');
    for (int i = 0; i < 16; ++i) {
        out[2 * i] = digits[bytes[i] >> 4];
        out[2 * i + 1] = digits[bytes[i] & 0x0f];
    }
    return out;
}

namespace {
unsigned char hexNibble(char c) {
    if (c >= '0' && c <= '9') return static_cast<unsigned char>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<unsigned char>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<unsigned char>(c - 'A' + 10);
    // A character that is no hex digit counts as 0 and is not reported.
    return 0;
}
} // namespace

// An even position sets the whole byte and the odd one after it fills the low half, so "a7f" gives
// A7 F0. Bytes the text does not reach keep their content, and digits beyond the buffer are
// ignored.
void PlatformUtils::strtohex(const std::string& text, unsigned char* buffer, size_t size) {
    for (size_t i = 0; i < text.size() && i / 2 < size; ++i) {
        unsigned char nibble = hexNibble(text[i]);
        if (i % 2 == 0)
            buffer[i / 2] = static_cast<unsigned char>(nibble << 4);
        else
            buffer[i / 2] |= nibble;
    }
}

const char* PlatformUtils::encode(const unsigned char* data, size_t length) {
    // One buffer serves all calls: the next call overwrites the result, so copy it before encoding
    // again. decode has a buffer of its own, so its input may be this one.
    static char buffer[1024];
    std::memset(buffer, 0, sizeof buffer);
    // Each input byte takes four characters, besides 4 for the count, 16 for the tail and the
    // terminator. The 1024 bytes therefore hold at most 250 input bytes, and kMaxEncodeInput must
    // not go above that. Refused input returns an empty text.
    if (length > kMaxEncodeInput || (length && !data)) {
        engine::log(LogLevel::Error, "PlatformUtils::encode: %zu bytes is more than %zu", length,
                    kMaxEncodeInput);
        return buffer;
    }
    size_t pos =
        static_cast<size_t>(std::snprintf(buffer, sizeof buffer, "%04x", static_cast<unsigned>(length)));
    auto digit = [] { return "0123456789abcdef"[RandomUtil::next() % 16]; };
    for (size_t i = 0; i < length; ++i) {
        // Each group is two filler digits, the shifted byte and one more filler digit. With an
        // offset of 3, "AB" gives "0002", then groups with "D" and "E" in third place, then the
        // 16-digit tail: 28 characters.
        buffer[pos++] = digit();
        buffer[pos++] = digit();
        buffer[pos++] = static_cast<char>(data[i] + kScrambleOffset);
        buffer[pos++] = digit();
    }
    std::string tail = generateIvString();
    std::memcpy(buffer + pos, tail.data(), tail.size());
    return buffer;
}

const char* PlatformUtils::decode(const char* text, size_t length) {
    static char buffer[1024];
    std::memset(buffer, 0, sizeof buffer);
    if (!text || length < 4) return buffer;
    size_t textLength = strnlen(text, length);
    if (textLength < 4) return buffer;
    // The four digits are copied out first, as strtoul on the whole text would also read the
    // filler digits after them.
    char countText[5] = {text[0], text[1], text[2], text[3], 0};
    size_t count = std::strtoul(countText, nullptr, 16);
    size_t out = 0;
    // Bounded by the input's own length and by the buffer (one NUL kept at the end).
    for (size_t at = 6; out < count && at < textLength && out + 1 < sizeof buffer; at += 4)
        buffer[out++] = static_cast<char>(static_cast<unsigned char>(text[at]) - kScrambleOffset);
    return buffer;
}

// ---- numbers and time

int64_t PlatformUtils::getTimeMilliSeconds() {
    return engine::clock::nowMilliseconds();
}

int64_t PlatformUtils::getUnixTime() {
    return static_cast<int64_t>(engine::clock::now());
}

int PlatformUtils::getRandom(int min, int max) {
    // Both ends are included, so 1 to 6 spans 6 values, and a draw of 20 gives 20 % 6 + 1 = 3. The
    // 64-bit type keeps max - min from overflowing.
    long long span = static_cast<long long>(max) - min + 1;
    long long r = engine::random::rand();
    // The span is 0 when max is min - 1, and a modulo by zero must not be reached.
    if (span == 0) return static_cast<int>(r + min);
    return static_cast<int>(r % span + min);
}

// ---- touch

bool PlatformUtils::isALittleDistance(engine::Touch* touch, const engine::Vec2& start) {
    if (!touch) return false;
    // Both points have to be in view coordinates, so start should come from getLocationInView too.
    engine::Vec2 delta = touch->getLocationInView() - start;
    float d = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    float scale = 1.0f;
    if (auto* view = engine::Director::getInstance()->getOpenGLView())
        scale = (view->getScaleX() + view->getScaleY()) / 2.0f;
    // Turns the distance into inches and accepts less than a tenth. At scale 2 and 320 DPI, a move
    // of 15 is 30 / 320 = 0.094 and passes; 20 gives 0.125 and does not.
    return std::fabs(d * scale / static_cast<float>(engine::Device::getDPI())) < 0.1f;
}

// ---- digest

std::array<unsigned char, 16> PlatformUtils::md5(const void* data, size_t size) {
    std::array<unsigned char, 16> out{};
    MD5_EX_CTX ctx;
    MD5_EX_Init(&ctx);
    MD5_EX_Update(&ctx, data, static_cast<unsigned long>(size));
    MD5_EX_Final(out.data(), &ctx);
    return out;
}

void PlatformUtils::resetForTests() {
    // A static added to this class needs a line here too, or its value carries over from one test
    // to the next.
    _str64AccountId.clear();
    _accountId.clear();
    _uuid.clear();
    _resourceVersion.clear();
    _masterVersion.clear();
    _loginKey.clear();
    _sdkToken.clear();
    _requestToken.reset();
    _requestHashShuffleCount = 0;
    _notifyAdIdUpdated = nullptr;
    s_cachePath.clear();
    _shoptypesaleiconList.clear();
    std::lock_guard<std::mutex> lock(s_uuidMutex);
    s_uuidCopy.clear();
}

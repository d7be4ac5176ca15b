/*
 * Puts bound archives in front of the engine's file access. getFilenameInCpk turns a name into an
 * archive path, and the read methods try that path before the engine's original object, kept in
 * _nativeFileUtils; getDataFromFile also asks FilePreloader first. Bytes that start with "PLMB"
 * are unscrambled on the way out. overrideFileUtils installs the object and removeOverride gives
 * the original back. Platform questions, such as the writable path, are forwarded to the original,
 * or to the base class while there is none.
 */
#include "file-magic-pro/FileUtilsVireDarodAra.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "file-magic-pro/CCBFileCache.h"
#include "file-magic-pro/FilePreloader.h"
#include "file-magic-pro/VireDarodAraCommon.h"

FileUtilsVireDarodAra* FileUtilsVireDarodAra::_instance = nullptr;
engine::FileUtils* FileUtilsVireDarodAra::_nativeFileUtils = nullptr;

namespace {

// The keystream seed of "PLMB" files; the tools that scramble them use the same words.
constexpr std::uint64_t kScrambleSeed[4] = {123456789u, 362436069u, 521288629u, 88675123u};
constexpr long kScrambleHeader = 24;

// Assembles the value byte by byte from the highest down, so neither the alignment of p nor the
// machine's byte order matters: 18 00 00 00 00 00 00 00 in hex gives 24.
std::uint64_t readLe64(const unsigned char* p) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

} // namespace

FileUtilsVireDarodAra::FileUtilsVireDarodAra() : cpkPathCache(10) {}

// Takes the original object down with it. A caller that wants to keep that object must clear
// _nativeFileUtils first, as removeOverride does.
FileUtilsVireDarodAra::~FileUtilsVireDarodAra() {
    delete _nativeFileUtils;
    _nativeFileUtils = nullptr;
    if (_instance == this) _instance = nullptr;
}

// Does nothing when an override is already in place, so the original is never mistaken for the
// override itself.
void FileUtilsVireDarodAra::overrideFileUtils() {
    if (_instance) return;
    engine::FileUtils* native = engine::FileUtils::getInstance();
    auto* self = new FileUtilsVireDarodAra();
    _instance = self;
    if (!self->init()) {
        engine::log(engine::LogLevel::Error, "FileUtilsVireDarodAra: init failed");
        // _nativeFileUtils is still null here, so the destructor leaves native alive.
        delete self;
        _instance = nullptr;
        // The engine makes a fresh object of its own on its next request.
        _nativeFileUtils = native;
        engine::FileUtils::setDelegate(nullptr);
        return;
    }
    // The override resolves names itself: it takes over the search set up so far.
    self->setDefaultResourceRootPath(native->getDefaultResourceRootPath());
    self->setSearchPaths(native->getSearchPaths());
    self->setSearchResolutionsOrder(native->getSearchResolutionsOrder());
    self->setPopupNotify(native->isPopupNotify());
    // Set only now: up to this point the forwarding methods of self answer from the base class.
    _nativeFileUtils = native;
    engine::FileUtils::setDelegate(self);
    // Layout files are read through their cache from now on.
    CCBFileCache::installLayoutReaderHook();
}

void FileUtilsVireDarodAra::removeOverride() {
    if (!_instance) return;
    engine::FileUtils* native = _nativeFileUtils;
    _nativeFileUtils = nullptr;
    // The engine must point at the original again before self is deleted, or it would keep a
    // dangling delegate.
    engine::FileUtils::setDelegate(native);
    FileUtilsVireDarodAra* self = _instance;
    _instance = nullptr;
    delete self;
    engine::LayoutReader::setFileReader(nullptr);
}

void FileUtilsVireDarodAra::setErrorCallback(ErrorCallback callback) {
    errorCallback = std::move(callback);
}

// Gives the archive path of a name, or an empty string when the name is empty, absolute or in no
// archive. Hits are remembered and returned without asking the archives again until
// purgeCachedEntries. Misses are not remembered, so a file from an archive bound later is still
// found, at the price of a full search for each miss.
std::string FileUtilsVireDarodAra::getFilenameInCpk(const std::string& name) const {
    if (name.empty() || isAbsolutePath(name)) return "";
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = cpkPathCache.find(name);
        if (it != cpkPathCache.end()) return it->second;
    }
    const std::string newName = getNewFilename(name);
    const auto slash = newName.rfind('/');
    const std::string directory = slash == std::string::npos ? "" : newName.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? newName : newName.substr(slash + 1);
    VireDarodAraCommon* archives = VireDarodAraCommon::getInstance();
    const std::vector<std::string> searchPaths = getSearchPaths();
    const std::vector<std::string> resolutions = getSearchResolutionsOrder();
    // Search paths outrank resolutions: every resolution of the first path is tried before the
    // second path. The resolution goes between directory and file, so with search path "data/" and
    // resolution "hd/", the mapped name "ui/bg.png" becomes "data/ui/hd/bg.png".
    for (const std::string& searchPath : searchPaths) {
        for (const std::string& resolution : resolutions) {
            std::string candidate = searchPath + directory + resolution + file;
            if (archives->isFileExist(candidate)) {
                // The lock is not held during the search, so two threads may look for the same
                // name at once; the first to finish fills the entry.
                std::lock_guard<std::mutex> lock(mutex);
                cpkPathCache.emplace(name, candidate); // an earlier entry stays
                return candidate;
            }
        }
    }
    return "";
}

std::string FileUtilsVireDarodAra::fullPathForFilenameNative(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex);
    return resolveFullPath(name, false);
}

// An archive copy wins over a loose file. A name found nowhere comes back unchanged, so the result
// is empty only for an empty name.
std::string FileUtilsVireDarodAra::fullPathForFilename(const std::string& filename) const {
    std::string inCpk = getFilenameInCpk(filename);
    if (!inCpk.empty()) return inCpk;
    std::string native = fullPathForFilenameNative(filename);
    return native.empty() ? filename : native;
}

engine::Data FileUtilsVireDarodAra::getDataFromFile(const std::string& filename) const {
    // The archive name found once serves both the full path and the archive read.
    const std::string inCpk = getFilenameInCpk(filename);
    std::string fullPath = inCpk;
    // Must resolve in the same order as fullPathForFilename, whose result is the key FilePreloader
    // files its entries under; otherwise preloaded bytes would not be found.
    if (fullPath.empty()) {
        fullPath = fullPathForFilenameNative(filename);
        if (fullPath.empty()) fullPath = filename;
    }
    engine::Data data = FilePreloader::getInstance()->getData(fullPath);
    if (data.isNull() && !inCpk.empty()) data = VireDarodAraCommon::getInstance()->getData(inCpk, false);
    if (data.isNull() && _nativeFileUtils) data = _nativeFileUtils->getDataFromFile(fullPath);
    if (!data.isNull() && isScranbled(data.getBytes(), data.getSize()))
        return decodeScranble(data.getBytes(), data.getSize());
    // Called when no source had the data, with the name as it was asked for, not the resolved
    // path.
    if (data.isNull() && errorCallback) errorCallback(filename);
    return data;
}

// Returns a malloc buffer that the caller owns and must free, or null. Unlike getDataFromFile, it
// neither uses the preloader nor calls errorCallback, and mode matters only to the original
// object.
unsigned char* FileUtilsVireDarodAra::getFileData(const std::string& filename, const char* mode,
                                                  long* size) const {
    long localSize = 0;
    // Callers may pass null when they don't need the size; the code below can then write through
    // it regardless.
    if (!size) size = &localSize;
    *size = 0;
    unsigned char* buffer = nullptr;
    const std::string inCpk = getFilenameInCpk(filename);
    if (!inCpk.empty()) {
        engine::Data data = VireDarodAraCommon::getInstance()->getData(inCpk, false);
        if (!data.isNull()) {
            // Copied because data releases its own bytes at the end of this block.
            buffer = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(data.getSize())));
            if (buffer) {
                std::memcpy(buffer, data.getBytes(), static_cast<size_t>(data.getSize()));
                *size = static_cast<long>(data.getSize());
            }
        }
    }
    if (!buffer && _nativeFileUtils)
        buffer = _nativeFileUtils->getFileData(fullPathForFilename(filename), mode, size);
    if (buffer && isScranbled(buffer, *size)) {
        engine::Data plain = decodeScranble(buffer, *size);
        std::free(buffer);
        buffer = nullptr;
        *size = 0;
        // A header that does not fit gives nothing; an empty payload an empty buffer.
        if (plain.getBytes()) {
            ssize_t n = 0;
            buffer = plain.takeBuffer(&n);
            *size = static_cast<long>(n);
        }
    }
    return buffer;
}

// Zero bytes inside the file are kept. A missing file and an empty one both give an empty string.
std::string FileUtilsVireDarodAra::getStringFromFile(const std::string& filename) const {
    engine::Data data = getDataFromFile(filename);
    if (data.isNull()) return "";
    return std::string(reinterpret_cast<const char*>(data.getBytes()), static_cast<size_t>(data.getSize()));
}

engine::ValueMap FileUtilsVireDarodAra::getValueMapFromFile(const std::string& filename) const {
    engine::Data data = getDataFromFile(filename);
    if (data.isNull()) return {};
    // A binary plist is left to the original object, which gets the full path rather than these
    // bytes. Anything else is parsed from the bytes just read, and so works for archived,
    // preloaded and scrambled files.
    if (isBinaryPlist(data.getBytes(), data.getSize()))
        return _nativeFileUtils ? _nativeFileUtils->getValueMapFromFile(fullPathForFilename(filename))
                                : engine::ValueMap();
    return getValueMapFromData(reinterpret_cast<const char*>(data.getBytes()),
                               static_cast<int>(data.getSize()));
}

engine::ValueVector FileUtilsVireDarodAra::getValueVectorFromFile(const std::string& filename) const {
    engine::Data data = getDataFromFile(filename);
    if (data.isNull()) return {};
    if (isBinaryPlist(data.getBytes(), data.getSize()))
        return _nativeFileUtils ? _nativeFileUtils->getValueVectorFromFile(fullPathForFilename(filename))
                                : engine::ValueVector();
    return getValueVectorFromData(reinterpret_cast<const char*>(data.getBytes()),
                                  static_cast<int>(data.getSize()));
}

bool FileUtilsVireDarodAra::isFileExist(const std::string& filename) const {
    if (engine::FileUtils::isFileExist(filename)) return true;
    return !getFilenameInCpk(filename).empty();
}

// Needed after a change of archives or search settings, since getFilenameInCpk returns remembered
// paths unchecked.
void FileUtilsVireDarodAra::purgeCachedEntries() {
    engine::FileUtils::purgeCachedEntries();
    std::lock_guard<std::mutex> lock(mutex);
    cpkPathCache.clear();
}

unsigned char* FileUtilsVireDarodAra::getFileDataFromZip(const std::string& zipFilePath,
                                                         const std::string& filename, long* size) const {
    if (!_nativeFileUtils) return nullptr;
    // Only the path of the zip is resolved; filename is the entry inside it and is passed as it
    // stands.
    return _nativeFileUtils->getFileDataFromZip(fullPathForFilename(zipFilePath), filename, size);
}

std::string FileUtilsVireDarodAra::getWritablePath() const {
    return _nativeFileUtils ? _nativeFileUtils->getWritablePath() : engine::FileUtils::getWritablePath();
}

// getWritablePath answers from the engine's own object: a path set on the override
// alone would never be read back, and files would be written to the old folder.
void FileUtilsVireDarodAra::setWritablePath(const std::string& writablePath) {
    if (_nativeFileUtils) _nativeFileUtils->setWritablePath(writablePath);
    engine::FileUtils::setWritablePath(writablePath);
}

bool FileUtilsVireDarodAra::isAbsolutePath(const std::string& path) const {
    return _nativeFileUtils ? _nativeFileUtils->isAbsolutePath(path)
                            : engine::FileUtils::isAbsolutePath(path);
}

bool FileUtilsVireDarodAra::writeToFile(const engine::ValueMap& dict, const std::string& fullPath) const {
    return _nativeFileUtils ? _nativeFileUtils->writeToFile(dict, fullPath)
                            : engine::FileUtils::writeToFile(dict, fullPath);
}

bool FileUtilsVireDarodAra::isFileExistInternal(const std::string& filePath) const {
    return _nativeFileUtils ? _nativeFileUtils->isFileExistInternal(filePath)
                            : engine::FileUtils::isFileExistInternal(filePath);
}

std::string FileUtilsVireDarodAra::getFullPathForDirectoryAndFilename(const std::string& directory,
                                                                      const std::string& filename) const {
    return _nativeFileUtils ? _nativeFileUtils->getFullPathForDirectoryAndFilename(directory, filename)
                            : engine::FileUtils::getFullPathForDirectoryAndFilename(directory, filename);
}

// Seven bytes are compared so that the version digit after them is left open: "bplist00" and
// "bplist01" both match.
bool FileUtilsVireDarodAra::isBinaryPlist(const unsigned char* bytes, long size) {
    return bytes && size >= 7 && std::memcmp(bytes, "bplist0", 7) == 0;
}

// A file of just the four marker bytes is treated as plain. One of 5 to 23 bytes counts as
// scrambled, but is too short for decodeScranble, which gives null data.
bool FileUtilsVireDarodAra::isScranbled(const unsigned char* bytes, long size) {
    return bytes && size > 4 && std::memcmp(bytes, "PLMB", 4) == 0;
}

// Reads the header length at byte 8 and the payload length at byte 16, both little-endian, and
// unscrambles the payload from byte 24. Null data means that the lengths do not fit or memory ran
// out; bytes after the payload are ignored.
engine::Data FileUtilsVireDarodAra::decodeScranble(const unsigned char* bytes, long size) {
    engine::Data out;
    if (!bytes || size <= 23) return out;
    const std::uint64_t headerLength = readLe64(bytes + 8);
    const std::uint64_t payloadLength = readLe64(bytes + 16);
    const std::uint64_t total = static_cast<std::uint64_t>(size);
    // The header is tested first because the unsigned subtraction would wrap: a header of 40 in a
    // file of 34 would leave a huge remainder. Lengths 10 and 20 in those 34 bytes pass here,
    // since 20 is within 24, but fail the next test, as only 10 bytes follow byte 24.
    if (headerLength > total || payloadLength > total - headerLength) return out;
    // The payload always starts at byte 24, whatever the header length says.
    if (payloadLength > total - kScrambleHeader) return out;
    // At least one byte is allocated, so an empty payload gives a non-null pointer, which
    // getFileData tells apart from a failure.
    auto* plain = static_cast<unsigned char*>(std::malloc(payloadLength ? payloadLength : 1));
    if (!plain) return out;
    // The words must stay 64 bits wide: bits shifted above bit 31 come back down through the right
    // shifts, so 32-bit words would give another keystream.
    std::uint64_t x = kScrambleSeed[0], y = kScrambleSeed[1], z = kScrambleSeed[2], w = kScrambleSeed[3];
    const unsigned char* payload = bytes + kScrambleHeader;
    // An xorshift generator gives one keystream byte per step, the low byte of w. The first is
    // 0xEA, so a payload byte 0xAB becomes 0x41, the letter A. Each file starts again from the
    // seed, and as XOR undoes itself, the same loop would also scramble.
    for (std::uint64_t i = 0; i < payloadLength; ++i) {
        const std::uint64_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        plain[i] = static_cast<unsigned char>(payload[i] ^ (w & 0xff));
    }
    // Hands the buffer over to out, so it is not freed here.
    out.fastSet(plain, static_cast<ssize_t>(payloadLength));
    return out;
}

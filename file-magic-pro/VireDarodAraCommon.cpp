/*
 * Runs the sound and file libraries for the game, serves files and file groups from bound
 * archives, and downloads asset lists, texts and asset batches. One shared object holds the state:
 * initialize fills its data member, and the archive functions work through the binder kept there,
 * returning an empty or neutral result while data is null. Archive reads wait for their result in
 * the calling thread, whereas downloads go to FileInstaller and finish in handlers that fetch the
 * shared object again. A batch moves one entry at a time, each finished request starting the next,
 * while callers poll state and progress.
 */
#include "file-magic-pro/VireDarodAraCommon.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/jni/JniHelper.h"
#include "file-magic-pro/SafePathJoin.h"
#include "middleware/CriAtomEx.h"

namespace {

// Created by the first getInstance and never deleted here: destroyInstance resets the object in
// place, so pointers to it stay valid.
VireDarodAraCommon* s_sharedVireDarodAraCommon = nullptr;

// A name for the log: control bytes (a NUL among them) shown as \xNN.
std::string printable(const std::string& name) {
    // "a", a line feed and "b" come out as a\x0ab. Bytes from 0x80 up pass unchanged, so UTF-8
    // names stay readable.
    std::string out;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// The first parameter is the user object given at registration; it is registered as null and
// ignored.
void* plainMalloc(void*, CriUint32 size) {
    return std::malloc(size);
}
void plainFree(void*, void* mem) {
    std::free(mem);
}

void errorCallback(const CriChar8* errid, CriUint32 p1, CriUint32 p2, CriUint32*) {
    // The library logs its own messages; nothing more to report.
    (void)criErr_ConvertIdToMessage(errid, p1, p2);
}

// Shortens paths for log lines; a path without a slash comes back whole.
std::string afterLastSlash(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Temporary names of the text downloads; leftovers of a run that ended early go at start.
constexpr const char* kListTmpPrefix = "json_";
// removeTemporaryDownloads recognises leftovers by these two prefixes, so a download using another
// prefix would not be cleaned up.
constexpr const char* kTextTmpPrefix = "cn_prince_res_config_dyn_";

// Gives names such as json_0000002A.tmp. The longer prefix has 25 characters, so with 8 digits and
// ".tmp" the name takes 37 and fits the buffer.
std::string randomTmpName(const char* prefix) {
    char name[64];
    std::snprintf(name, sizeof name, "%s%08X.tmp", prefix, static_cast<unsigned>(std::rand()));
    return name;
}

// Temporary downloads go to the cache folder, or the writable folder before one is set: an
// empty cache path would write them into the process's current directory.
std::string tmpFolder(const std::string& cachePath) {
    return cachePath.empty() ? engine::FileUtils::getInstance()->getWritablePath() : cachePath;
}

// The error_code overload reports failure without throwing; a file that is already gone is no
// problem for the callers.
void removeQuietly(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

} // namespace

// Never returns null, but the object may not be initialized yet, which is why the methods test
// data and not this pointer.
VireDarodAraCommon* VireDarodAraCommon::getInstance() {
    if (!s_sharedVireDarodAraCommon) s_sharedVireDarodAraCommon = new VireDarodAraCommon();
    return s_sharedVireDarodAraCommon;
}

void VireDarodAraCommon::destroyInstance() {
    VireDarodAraCommon* self = s_sharedVireDarodAraCommon;
    if (!self) return;
    // Binds and groups own raw memory and library handles, so they are released before the
    // assignment below forgets the rest of the object.
    if (self->data) {
        self->unbindAll();
        for (VireDarodAraGroupInfo* g : self->data->groups)
            self->releaseGroup(g);
        self->data->groups.clear();
    }
    // The libraries stay started: keep the handles, forget everything else.
    VireDarodAraData* data = self->data;
    // The assignment resets each member, so the two pointers that must outlive it are put aside
    // and restored after it.
    void* httpIoWork = self->httpIoWork;
    *self = VireDarodAraCommon();
    self->data = data;
    self->httpIoWork = httpIoWork;
    if (data) data->downloading = false;
}

// Returns at once when the libraries are already running; otherwise it starts them, after clearing
// away the remains of an earlier start if there are any.
bool VireDarodAraCommon::initialize() {
    if (data) {
        // The libraries run once per process, unless something ended them under us (the
        // sound manager's teardown ends the sound library and the file system it started):
        // their handles died with them, so start again rather than bind through dead ones.
        if (criFs_IsInitialized() && criAtomEx_IsInitialized()) return true;
        engine::log(engine::LogLevel::Info,
                    "VireDarodAraCommon: file libraries ended elsewhere, starting them again");
        // Only the memory is freed here, without the unbind call of releaseBind, since these bind
        // ids belong to a library run that is over.
        for (VireDarodAraData::BindInfo& b : data->binds)
            std::free(b.work);
        for (VireDarodAraGroupInfo* g : data->groups)
            releaseGroup(g);
        // The device was given httpIoWork as its work area, so it is detached before that block is
        // freed further down.
        criFs_DetachHttpIoDevice();
        // The sound library may still run on a file system someone else ended: end it
        // too, so the start below gives it ours.
        if (criAtomEx_IsInitialized()) criAtomEx_Finalize_ANDROID();
        delete data;
        data = nullptr;
        std::free(httpIoWork);
        httpIoWork = nullptr;
    }
    data = new VireDarodAraData();
    data->init();
    criFs_ControlFileIoMode(CRIFS_FILE_IO_MODE_OPEN_EVERY_TIME);
    criErr_SetCallback(errorCallback);
    // The allocators are registered before the sound library starts, so its start-up already
    // allocates through them.
    criAtom_SetUserMallocFunction(plainMalloc, nullptr);
    criAtom_SetUserFreeFunction(plainFree, nullptr);

    // Static because atomConfig carries a pointer to it, which then stays valid after this
    // function returns.
    static CriFsConfig fsConfig;
    criFs_SetDefaultConfig(&fsConfig);
    fsConfig.thread_model = CRIFS_THREAD_MODEL_MULTI;
    fsConfig.num_binders = 16;
    fsConfig.num_loaders = 512;
    fsConfig.num_group_loaders = 2;
    fsConfig.num_stdio_handles = 16;
    fsConfig.num_installers = 4;
    fsConfig.max_binds = 2048;
    fsConfig.max_files = 2048;
    fsConfig.max_path = 256;
    fsConfig.version = CRI_FS_VERSION;
    fsConfig.enable_crc_check = CRI_FALSE;

    // One device model gets longer sound buffers, 400 and 350 against 200 and 150 elsewhere. Both
    // values are set before the sound library starts.
    if (getDeviceString() == "F-05D") {
        criAtom_SetSoundBufferingTime_ANDROID(400);
        criAtom_SetSoundStartBufferingTime_ANDROID(350);
    } else {
        criAtom_SetSoundBufferingTime_ANDROID(200);
        criAtom_SetSoundStartBufferingTime_ANDROID(150);
    }

    CriAtomExConfig_ANDROID atomConfig;
    criAtomEx_SetDefaultConfig_ANDROID(&atomConfig);
    atomConfig.fs_config = &fsConfig;
    atomConfig.max_virtual_voices = 32;
    // No work area is passed, so the library takes its memory through the allocators registered
    // above. The file system starts along with it, using fsConfig.
    criAtomEx_Initialize_ANDROID(&atomConfig, nullptr, 0);

    app_init_android();

    CriFsHttpIoDeviceConfig httpConfig{};
    httpConfig.num_handles = 8;
    httpConfig.reserved = 0;
    httpConfig.max_url_path = 256;
    // The size is asked for with the same config that is attached below; changing a field between
    // the two calls would make the work area the wrong size.
    const CriSint32 httpWorkSize = criFs_CalculateWorkSizeForAttachHttpIoDevice(&httpConfig);
    // Allocates at least one byte, so a size of 0 or an error value never reaches malloc as a zero
    // or huge request.
    httpIoWork = std::malloc(httpWorkSize > 0 ? static_cast<size_t>(httpWorkSize) : 1);
    criFs_AttachHttpIoDevice(&httpConfig, httpIoWork, httpWorkSize);

    criErr_SetErrorNotificationLevel(CRIERR_NOTIFY_ALL);
    criFs_SetTimeoutTimeHttpIoDevice(30000);

    // The installer and the binder need a running file system, so they are created after the start
    // above.
    criFsInstaller_Create(&data->installer, CRIFSINSTALLER_OPTION_DEFAULT);
    data->downloading = false;
    criFsBinder_Create(&data->binder);

    data->binds.clear();
    data->groups.clear();
    currentDirectory.clear();
    currentGroupName.clear();

    FileInstaller::initialize();
    return true;
}

// Takes things down in reverse dependency: binds and groups first, then the binder they came from,
// then the library. data itself stays allocated, so a later initialize finds the file system ended
// and goes through its restart branch.
bool VireDarodAraCommon::finalize() {
    if (!data) return true;
    criFs_DetachLogOutput();
    criFs_DetachHttpIoDevice();
    unbindAll();
    for (VireDarodAraGroupInfo* g : data->groups)
        releaseGroup(g);
    data->groups.clear();
    // Cleared after the destroy, so isFileExist, and getData through it, answer "not there"
    // instead of using a dead handle.
    criFsBinder_Destroy(data->binder);
    data->binder = nullptr;
    FileInstaller::finalize();
    criFs_FinalizeLibrary();
    return true;
}

void* VireDarodAraCommon::getContext() {
    // The Java side's current activity; null when it cannot be reached.
    return engine::JniHelper::callStaticObjectMethod("com/kolvex/zelklib/ZelkHelper", "getActivity",
                                                     "()Landroid/app/Activity;");
}

// Compared with a model name in initialize to choose the sound buffer lengths.
std::string VireDarodAraCommon::getDeviceString() {
    return engine::JniHelper::callStaticStringMethod("com/kolvex/zelklib/BuildInfo", "getModelName",
                                                     "()Ljava/lang/String;");
}

// Gives the file library its allocators and access to the files packed in the app, for which it
// needs the Java VM and an Android context.
void VireDarodAraCommon::app_init_android() {
    criFs_SetUserMallocFunction(plainMalloc, nullptr);
    criFs_SetUserFreeFunction(plainFree, nullptr);
    criFs_EnableAssetsAccess_ANDROID(engine::JniHelper::getJavaVM(), getContext());
}

// Unbinds before freeing, as the library uses the work area for as long as the archive is bound.
// The entry stays in the list; the callers remove it.
void VireDarodAraCommon::releaseBind(VireDarodAraData::BindInfo& info) {
    criFsBinder_Unbind(info.bindId);
    std::free(info.work);
    info.work = nullptr;
}

// Null is accepted. Pointers handed out by loadDataByGroup lead into the memory freed here and
// must not be used afterwards.
void VireDarodAraCommon::releaseGroup(VireDarodAraGroupInfo* group) {
    if (!group) return;
    std::free(group->files);
    std::free(group->buffer);
    if (group->loader) criFsGroupLoader_Destroy(group->loader);
    delete group;
}

// Binds an archive and waits until it is usable. Each path has one entry with a use count, so each
// successful bind needs its own unbind before the archive is let go.
bool VireDarodAraCommon::bind(const char* path, int priority) {
    if (!data || !path) return false;
    for (auto& info : data->binds) {
        // Compared as the caller wrote it, not as the resolved path, so unbind must be given the
        // same spelling. A repeated bind leaves the first priority in place.
        if (info.path == path) {
            ++info.refCount;
            return true;
        }
    }
    const std::string fullPath = engine::FileUtils::getInstance()->fullPathForFilename(path);
    CriSint32 firstSize = 0;
    // Sizing takes two steps: this call gives the memory needed for the analysis, and the analysis
    // gives the memory needed for the bind itself.
    criFsBinder_GetWorkSizeForBindCpk(data->binder, fullPath.c_str(), &firstSize);
    void* first = std::malloc(firstSize > 0 ? static_cast<size_t>(firstSize) : 1);
    CriSint32 workSize = 0;
    const CriError analyzed =
        criFsBinder_AnalyzeWorkSizeForBindCpk(data->binder, fullPath.c_str(), first, firstSize, &workSize);
    // Needed during the analysis only; the bind gets its own block.
    std::free(first);
    void* work = std::malloc(workSize > 0 ? static_cast<size_t>(workSize) : 1);
    CriFsBindId bindId = 0;
    // Starts as an error, so a failed analysis or a refused bind skips the wait and ends in the
    // same clean-up as a bind that fails later.
    CriFsBinderStatus status = CRIFSBINDER_STATUS_ERROR;
    if (analyzed == CRIERR_OK &&
        criFsBinder_BindCpk(data->binder, nullptr, fullPath.c_str(), work, workSize, &bindId) == CRIERR_OK &&
        bindId != 0) {
        for (;;) {
            if (criFsBinder_GetStatus(bindId, &status) != CRIERR_OK) {
                status = CRIFSBINDER_STATUS_ERROR;
                break;
            }
            if (status == CRIFSBINDER_STATUS_COMPLETE || status == CRIFSBINDER_STATUS_ERROR) break;
            // Lets the library advance its work between two looks at the status.
            criFs_ExecuteMain();
        }
    }
    if (status != CRIFSBINDER_STATUS_COMPLETE) {
        // A failed bind still holds its bind id in the library until it is unbound: left
        // there, every failed bind would leak one of the binder's slots.
        if (bindId != 0) criFsBinder_Unbind(bindId);
        std::free(work);
        engine::log("cpk bind error : %s", fullPath.c_str());
        return false;
    }
    criFsBinder_SetPriority(bindId, priority);
    VireDarodAraData::BindInfo info;
    info.bindId = bindId;
    // From here the entry owns the work area, and releaseBind frees it.
    info.work = work;
    info.workSize = static_cast<std::uint32_t>(workSize);
    info.path = path;
    info.refCount = 1;
    data->binds.push_back(std::move(info));
    engine::log("cpk binded : %s", afterLastSlash(path).c_str());
    return true;
}

// Gives back one use. After two binds of a path, the first call lowers the count to 1 and the
// second releases the archive. An unknown path also returns true.
bool VireDarodAraCommon::unbind(const std::string& path) {
    VireDarodAraCommon* self = getInstance();
    if (!self->data) return true;
    auto& binds = self->data->binds;
    for (auto it = binds.begin(); it != binds.end(); ++it) {
        if (it->path != path) continue;
        if (--it->refCount > 0) return true;
        engine::log("cpk unbinded : %s", afterLastSlash(path).c_str());
        self->releaseBind(*it);
        binds.erase(it);
        // Leaves at once, because the erase has made the iterator invalid.
        return true;
    }
    return true;
}

// Releases the archive whatever its use count, so other users of the same path lose it too.
bool VireDarodAraCommon::unbindImmediate(const char* path) {
    if (!data || !path) return true;
    auto& binds = data->binds;
    for (auto it = binds.begin(); it != binds.end(); ++it) {
        if (it->path != path) continue;
        engine::log("cpk unbinded : %s", afterLastSlash(it->path).c_str());
        releaseBind(*it);
        binds.erase(it);
        return true;
    }
    return true;
}

// Ignores use counts as well. The list is cleared after the loop because releaseBind leaves the
// entries in place.
void VireDarodAraCommon::unbindAll() {
    if (!data) return;
    for (auto& info : data->binds)
        releaseBind(info);
    data->binds.clear();
}

// 0 means that the path is not bound; bind never stores an entry with that id.
CriFsBindId VireDarodAraCommon::findBindId(const char* path) const {
    if (!data || !path) return 0;
    for (const auto& info : data->binds)
        if (info.path == path) return info.bindId;
    return 0;
}

// Adds up the work memory of the binds, not the sizes of the archives.
std::uint32_t VireDarodAraCommon::getUsedWorkSize() const {
    std::uint32_t sum = 0;
    if (data)
        for (const auto& info : data->binds)
            sum += info.workSize;
    return sum;
}

int VireDarodAraCommon::getBindedNum() const {
    return data ? static_cast<int>(data->binds.size()) : 0;
}

// The result is a copy, but its work pointers and bind ids still belong to the live entries and go
// stale once those are unbound.
std::vector<VireDarodAraData::BindInfo> VireDarodAraCommon::getBinderInfoList() const {
    return data ? data->binds : std::vector<VireDarodAraData::BindInfo>();
}

CriFsBinderHn VireDarodAraCommon::getBinderHandle() const {
    return data ? data->binder : nullptr;
}

// Asks the binder alone. A lookup that fails counts as a missing file.
bool VireDarodAraCommon::isFileExist(const std::string& path) const {
    if (path.empty() || !data || !data->binder) return false;
    CriFsBinderFileInfo info{};
    CriBool exist = CRI_FALSE;
    if (criFsBinder_Find(data->binder, path.c_str(), &info, &exist) != CRIERR_OK) return false;
    return exist == CRI_TRUE;
}

// Reads a whole file from the bound archives and waits for it. Each failure gives an empty Data,
// and so does a file of size 0, so the caller cannot tell these apart.
engine::Data VireDarodAraCommon::getData(const std::string& path, bool nulTerminate) const {
    engine::Data result;
    if (path.empty() || !isFileExist(path)) return result;
    const CriSint64 size = criFsBinder_GetFileSize(data->binder, path.c_str());
    if (size <= 0) return result;
    // The extra byte is not part of the reported size: a 10-byte text takes 11 bytes of memory and
    // still comes back as size 10.
    auto* bytes =
        static_cast<unsigned char*>(std::malloc(static_cast<size_t>(size) + (nulTerminate ? 1 : 0)));
    if (!bytes) return result;
    if (nulTerminate) bytes[size] = 0;

    CriFsLoaderHn loader = nullptr;
    if (criFsLoader_Create(&loader) != CRIERR_OK || !loader) {
        std::free(bytes);
        return result;
    }
    CriFsBinderContentsFileInfo cinfo{};
    // The file's attribute in the archive selects the decryption callback, which has to be on the
    // loader before the load starts. An attribute with no registered function is loaded as it is
    // stored.
    if (criFsBinder_GetContentsFileInfo(data->binder, path.c_str(), &cinfo) == CRIERR_OK && cinfo.attribute) {
        auto it = decryptFunctions.find(cinfo.attribute);
        if (it != decryptFunctions.end()) criFsLoader_SetInplaceDecryptionCbFunc(loader, it->second, nullptr);
    }
    // This only starts the load; the bytes are complete once the loop below sees the complete
    // status.
    bool ok = criFsLoader_Load(loader, data->binder, path.c_str(), 0, size, bytes, size) == CRIERR_OK;
    if (ok) {
        for (;;) {
            CriFsLoaderStatus status = CRIFSLOADER_STATUS_ERROR;
            if (criFsLoader_GetStatus(loader, &status) != CRIERR_OK) status = CRIFSLOADER_STATUS_ERROR;
            if (status == CRIFSLOADER_STATUS_COMPLETE) break;
            // A stopped loader never becomes complete or error: waiting for those would
            // spin for ever.
            if (status == CRIFSLOADER_STATUS_ERROR || status == CRIFSLOADER_STATUS_STOP) {
                ok = false;
                break;
            }
            criFs_ExecuteMain();
        }
    }
    // Destroyed on success and failure alike, and before bytes is freed, since the loader was
    // writing into that block.
    criFsLoader_Destroy(loader);
    if (!ok) {
        std::free(bytes);
        return result;
    }
    // The buffer is handed to the result without a copy, so this path does not free it.
    result.fastSet(bytes, static_cast<ssize_t>(size));
    return result;
}

// Registering again replaces the earlier function, and a null function removes the entry. getData
// looks the function up at each read, so a change affects later reads only.
void VireDarodAraCommon::registerDecryptFunction(std::string attribute, DecryptFunction function) {
    auto& map = getInstance()->decryptFunctions;
    if (function)
        map[std::move(attribute)] = function;
    else
        map.erase(attribute);
}

// Null means that nothing is registered for the attribute.
VireDarodAraCommon::DecryptFunction VireDarodAraCommon::getDecryptFunction(const std::string& attribute) {
    auto& map = getInstance()->decryptFunctions;
    auto it = map.find(attribute);
    return it == map.end() ? nullptr : it->second;
}

// Loads all files of a named group into one block and waits for the end. A group that is already
// loaded counts as success and is not read again.
bool VireDarodAraCommon::loadGroup(const char* name) {
    if (!data || !name) return false;
    for (VireDarodAraGroupInfo* g : data->groups)
        if (g->name == name) return true;
    CriFsGroupLoaderHn loader = nullptr;
    // Goes from the newest bind to the oldest, so when several archives contain the group, the one
    // bound last is used.
    for (auto it = data->binds.rbegin(); it != data->binds.rend(); ++it) {
        if (criFsGroupLoader_Create(it->bindId, name, nullptr, &loader) == CRIERR_OK && loader) break;
        // Cleared after each failed try, so that null after the loop reliably means that no
        // archive has the group.
        loader = nullptr;
    }
    if (!loader) return false;
    CriSint32 count = 0;
    criFsGroupLoader_GetNumberOfGroupFiles(loader, &count);
    CriSint64 size = 0;
    criFsGroupLoader_GetTotalGroupDataSize(loader, &size);
    // Zeroed, so a record that is not filled in reads as null names, which loadDataByGroup treats
    // as empty.
    auto* files = static_cast<CriFsGroupFileInfo*>(
        std::calloc(count > 0 ? static_cast<size_t>(count) : 1, sizeof(CriFsGroupFileInfo)));
    void* buffer = std::malloc(size > 0 ? static_cast<size_t>(size) : 1);
    // Starts as an error, so a failed allocation or a load that does not start ends in the
    // clean-up branch.
    CriFsLoaderStatus status = CRIFSLOADER_STATUS_ERROR;
    if (files && buffer && criFsGroupLoader_LoadBulk(loader, buffer, size, files, count) == CRIERR_OK) {
        for (;;) {
            if (criFsGroupLoader_GetStatus(loader, &status) != CRIERR_OK) status = CRIFSLOADER_STATUS_ERROR;
            // A stopped group loader ends the wait too: it would never reach 2 or 3.
            if (status == CRIFSLOADER_STATUS_COMPLETE || status == CRIFSLOADER_STATUS_ERROR ||
                status == CRIFSLOADER_STATUS_STOP)
                break;
        }
    }
    if (status != CRIFSLOADER_STATUS_COMPLETE) {
        std::free(files);
        std::free(buffer);
        criFsGroupLoader_Destroy(loader);
        return false;
    }
    // The group takes over the loader and both blocks; releaseGroup gives them back.
    auto* group = new VireDarodAraGroupInfo();
    group->name = name;
    group->loader = loader;
    group->buffer = buffer;
    group->bufferSize = size;
    group->files = files;
    group->fileCount = count;
    data->groups.push_back(group);
    return true;
}

// Groups have no use count: one call undoes any number of loadGroup calls for the name.
void VireDarodAraCommon::unloadGroup(const char* name) {
    if (!data || !name) return;
    for (auto it = data->groups.begin(); it != data->groups.end(); ++it) {
        if ((*it)->name != name) continue;
        releaseGroup(*it);
        data->groups.erase(it);
        return;
    }
}

// Hands out a pointer into the loaded group, not a copy, valid until the group is released. out
// and size may each be null when the caller does not need them.
bool VireDarodAraCommon::loadDataByGroup(const char* name, const char* directory, const char* fileName,
                                         void** out, long* size) const {
    if (!data || !name) return false;
    const VireDarodAraGroupInfo* group = nullptr;
    for (const VireDarodAraGroupInfo* g : data->groups)
        if (g->name == name) group = g;
    if (!group) return false;
    // Plain concatenation, so the caller provides the slashes: "/img/" and "a.png" match the
    // record with directory "img" and file "a.png", while "img/" would not.
    const std::string wanted = std::string(directory ? directory : "") + (fileName ? fileName : "");
    for (int i = 0; i < group->fileCount; ++i) {
        const CriFsGroupFileInfo& f = group->files[i];
        const char* dir = f.directory ? f.directory : "";
        const char* file = f.filename ? f.filename : "";
        char recordName[512];
        if (*dir)
            std::snprintf(recordName, sizeof recordName, "/%s/%s", dir, file);
        else
            std::snprintf(recordName, sizeof recordName, "/%s", file);
        if (wanted == recordName) {
            if (out) *out = f.datapointer;
            if (size) *size = static_cast<long>(f.datasize);
            return true;
        }
    }
    return false;
}

// Null is stored as "", in which case temporary downloads go to the writable folder.
void VireDarodAraCommon::setCachePath(const char* path) {
    getInstance()->cachePath = path ? path : "";
}
const std::string& VireDarodAraCommon::getCachePath() {
    return getInstance()->cachePath;
}
void VireDarodAraCommon::setAssetsServerUrl(const std::string& url) {
    getInstance()->assetsServerUrl = url;
}
const std::string& VireDarodAraCommon::getAssetsServerUrl() {
    return getInstance()->assetsServerUrl;
}

// --- downloads ---

void VireDarodAraCommon::downloadAssetsListJson(const char* path, std::function<void()> done) {
    const std::string url = getAssetsServerUrl() + (path ? path : "");
    downloadAssetsListJson_ForFullURL(url.c_str(), std::move(done));
}

// Starts a list download and returns its id for cancelAssetsListJson. The text and state are
// shared by all list requests, so a new call clears what an earlier one left.
std::int64_t VireDarodAraCommon::downloadAssetsListJson_ForFullURL(const char* url,
                                                                   std::function<void()> done) {
    VireDarodAraCommon* self = getInstance();
    self->assetsListJson.clear();
    self->assetsListJsonState = kListRunning;
    // Every call is queued and ends in its own handler: cancelling a running one would leave
    // its caller without its completion.
    const std::string destination = tmpFolder(self->cachePath) + randomTmpName(kListTmpPrefix);
    const std::int64_t id = FileInstaller::getInstance()->request(
        url ? url : "", destination,
        [destination, done = std::move(done)](const FileInstaller::Request& r) {
            VireDarodAraCommon* me = getInstance();
            // Removed first, so that the check after done sees only the other lists still on their
            // way.
            me->assetsListRequests.erase(r.id);
            if (r.resultCode != 0) {
                me->assetsListJson.clear();
                me->assetsListJsonState = kListFailed;
            } else {
                me->assetsListJson = engine::FileUtils::getInstance()->getStringFromFile(destination);
                me->assetsListJsonState = kListDone;
                // The text is in memory by now, so the temporary file is no longer needed.
                removeQuietly(destination);
            }
            // The caller reads its own outcome in done; while another list is on its way the
            // state then reads running again: a poller of the state would otherwise take this
            // list's text for the later one's.
            if (done) done();
            if (!me->assetsListRequests.empty() && me->assetsListJsonState != kListRunning) {
                me->assetsListJson.clear();
                me->assetsListJsonState = kListRunning;
            }
            return FileInstaller::Finish;
        },
        true, -1, std::string(), FileInstaller::kConfigSizeLimit);
    self->assetsListRequests.insert(id);
    return id;
}

// An id that is unknown or already finished is ignored, so a late cancel cannot disturb a newer
// list.
void VireDarodAraCommon::cancelAssetsListJson(std::int64_t requestId) {
    VireDarodAraCommon* self = getInstance();
    if (!self->assetsListRequests.erase(requestId)) return;
    FileInstaller::getInstance()->cancel(static_cast<long>(requestId));
    // While another list is still running the shared state stays as it is; it turns to failed only
    // when none is left.
    if (self->assetsListRequests.empty()) {
        self->assetsListJson.clear();
        self->assetsListJsonState = kListFailed;
    }
}

// Call it before starting downloads: the files of running ones carry the same names and would be
// removed as well.
void VireDarodAraCommon::removeTemporaryDownloads() {
    VireDarodAraCommon* self = getInstance();
    // Both folders are searched, because downloads made before a cache path was set went to the
    // writable one. If they are the same folder, the second pass finds nothing more.
    std::vector<std::string> folders = {tmpFolder(self->cachePath),
                                        engine::FileUtils::getInstance()->getWritablePath()};
    for (const std::string& folder : folders) {
        std::error_code ec;
        if (folder.empty() || !std::filesystem::is_directory(folder, ec)) continue;
        for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
            const std::string name = e.path().filename().string();
            // rfind with position 0 tests only the beginning of the name.
            const bool ours = name.rfind(kListTmpPrefix, 0) == 0 || name.rfind(kTextTmpPrefix, 0) == 0;
            // Matches json_0000002A.tmp as well as json_0000002A.tmp.part.
            const bool tmp = name.size() > 4 && (name.compare(name.size() - 4, 4, ".tmp") == 0 ||
                                                 name.find(".tmp.part") != std::string::npos);
            // Prefix and ending must both fit, so a file such as json_settings.txt stays.
            if (ours && tmp && e.is_regular_file(ec)) {
                engine::log(engine::LogLevel::Info, "download: removed the leftover %s", name.c_str());
                removeQuietly(e.path().string());
            }
        }
    }
}

int VireDarodAraCommon::getAssetsListJsonState() {
    return getInstance()->assetsListJsonState;
}
const std::string& VireDarodAraCommon::getAssetsListJsonString() {
    return getInstance()->assetsListJson;
}

// done receives the text, or "" on failure, so an empty file looks like a failed download. Unlike
// the list download, this touches no shared state.
void VireDarodAraCommon::downloadTxtFullRUL(const std::string& url, std::function<void(std::string)> done) {
    VireDarodAraCommon* self = getInstance();
    const std::string destination = tmpFolder(self->cachePath) + randomTmpName(kTextTmpPrefix);
    FileInstaller::getInstance()->request(
        url, destination,
        [destination, done = std::move(done)](const FileInstaller::Request& r) {
            std::string text;
            if (r.resultCode == 0) {
                text = engine::FileUtils::getInstance()->getStringFromFile(destination);
                removeQuietly(destination);
            }
            if (done) done(text);
            return FileInstaller::Finish;
        },
        true, -1, std::string(), FileInstaller::kConfigSizeLimit);
}

// Replaces the current batch and starts its first entry. A request left from the earlier batch is
// not cancelled here; the handler in download recognises it by its id.
void VireDarodAraCommon::downloadAssets(const engine::ValueVector& entries, int type, const char* directory,
                                        AssetCallback callback) {
    VireDarodAraCommon* self = getInstance();
    self->downloadList = entries;
    self->downloadType = type;
    self->downloadedSize = 0;
    self->totalSize = 0;
    self->downloadProgress = 0;
    self->assetCallback = std::move(callback);
    self->downloadDirectory = directory ? directory : "";
    // Cleared so that download accepts the new batch even when the last one stopped halfway.
    self->downloadingFlag() = false;
    self->downloadState = kDownloadStarted;
    // Entries that are no map or have no "size" add nothing to the total: sizes 300 and 100 with a
    // third entry lacking one give 400.
    for (const engine::Value& v : entries) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& m = v.asValueMap();
        auto it = m.find("size");
        if (it != m.end()) self->totalSize += it->second.asInt();
    }
    download();
}

bool VireDarodAraCommon::assetEntryTarget(const engine::ValueMap& entry, const std::string& serverUrl,
                                          const std::string& root, std::string& url,
                                          std::string& destination) {
    auto text = [&entry](const char* key) {
        auto it = entry.find(key);
        return it == entry.end() ? std::string() : it->second.asString();
    };
    const std::string path = text("path");
    const std::string file = text("file");
    // Both names come from the server: they must stay plain names below the batch's
    // folder and below the server's address. A NUL would cut the name short in C strings.
    if (!SafePathJoin::isSafeRelativeFolder(path)) {
        engine::log(engine::LogLevel::Error,
                    "download: refused the path \"%s\" of the assets list entry \"%s\"",
                    printable(path).c_str(), printable(file).c_str());
        return false;
    }
    if (!SafePathJoin::join(root, file, destination)) {
        engine::log(engine::LogLevel::Error, "download: refused the file name \"%s\" of the assets list",
                    printable(file).c_str());
        return false;
    }
    url = serverUrl + path + file;
    return true;
}

// Starts the first entry of the list. The entry stays at the front while its request runs; the
// handler removes it and calls this function again for the next one.
void VireDarodAraCommon::download() {
    VireDarodAraCommon* self = getInstance();
    // The flag keeps a second request from starting while one is under way.
    if (self->downloadList.empty() || self->downloadingFlag()) return;
    const engine::Value& headValue = self->downloadList.front();
    // Static because head is a reference and needs an object that outlives the expression. An
    // entry that is no map is read as an empty one, and its empty file name is then refused.
    static const engine::ValueMap kEmpty;
    const engine::ValueMap& head =
        headValue.getType() == engine::Value::Type::MAP ? headValue.asValueMap() : kEmpty;
    auto text = [&head](const char* key) {
        auto it = head.find(key);
        return it == head.end() ? std::string() : it->second.asString();
    };
    auto sizeIt = head.find("size");
    self->currentFileSize = sizeIt == head.end() ? 0 : sizeIt->second.asInt();
    const std::string md5 = text("md5");

    const char* subdirectory = nullptr;
    switch (self->downloadType) {
    case 0:
        subdirectory = "/main/";
        break;
    case 1:
        subdirectory = "/scenario/";
        break;
    case 2:
        subdirectory = "/tutorial/";
        break;
    default:
        // An unknown type has no folder, so nothing is requested.
        return;
    }
    std::string url;
    std::string destination;
    const std::string root = self->cachePath + self->downloadDirectory + subdirectory;
    if (!assetEntryTarget(head, self->assetsServerUrl, root, url, destination)) {
        self->downloadState = kDownloadFailed;
        // Set although nothing is running: getDownloadState reports "started" while the flag is
        // off and would hide the failure.
        self->downloadingFlag() = true;
        return;
    }
    auto handler = [](const FileInstaller::Request& r) {
        VireDarodAraCommon* me = getInstance();
        // A request of an earlier batch, still on its way when a new batch began: taken for
        // the new batch's, it would drop the new head unfetched and pair the next file's end
        // with the wrong entry (an entry recorded as stored that was not).
        if (r.id != me->currentRequestId) return FileInstaller::Finish;
        // Called for failures too, and before the entry is removed, so the callback gets the entry
        // that the result belongs to.
        if (me->assetCallback && !me->downloadList.empty()) {
            const engine::Value& v = me->downloadList.front();
            static const engine::ValueMap kNone;
            me->assetCallback(v.getType() == engine::Value::Type::MAP ? v.asValueMap() : kNone, r);
        }
        // The entry and the flag stay as they are, so the batch stops here until downloadAssets
        // begins a new one.
        if (r.resultCode != 0) {
            me->downloadState = kDownloadFailed;
            return FileInstaller::Finish;
        }
        if (!me->downloadList.empty()) me->downloadList.erase(me->downloadList.begin());
        me->downloadingFlag() = false;
        if (!me->downloadList.empty()) {
            // Added before the next download call, which overwrites currentFileSize with the size
            // of the following entry.
            me->downloadedSize += me->currentFileSize;
            download();
            me->downloadState = kDownloadRunning;
        } else {
            me->downloadState = kDownloadDone;
        }
        return FileInstaller::Finish;
    };
    // Entries with an MD5 are checked against it; others at least against their size.
    const std::int64_t expectedSize = md5.empty() && sizeIt != head.end() ? self->currentFileSize : -1;
    // No reply may bring more than the list says the file weighs.
    const std::int64_t sizeLimit =
        sizeIt != head.end() && self->currentFileSize >= 0 ? self->currentFileSize : -1;
    // The id ties later results and progress queries to this request.
    self->currentRequestId =
        FileInstaller::getInstance()->request(url, destination, handler, true, expectedSize, md5, sizeLimit);
    self->downloadingFlag() = true;
}

// Also refreshes the progress. With a total of 400, 300 finished and the current 100 half done, it
// is (300 + 0.5 * 100) / 400 = 0.875.
int VireDarodAraCommon::getDownloadState() {
    VireDarodAraCommon* self = getInstance();
    if (!self->downloadingFlag()) return kDownloadStarted;
    // A batch whose sizes sum to 0 would give a NaN progress.
    if (self->totalSize > 0)
        self->downloadProgress =
            (static_cast<double>(self->downloadedSize) +
             FileInstaller::getInstance()->getProgress(static_cast<long>(self->currentRequestId)) *
                 static_cast<double>(self->currentFileSize)) /
            static_cast<double>(self->totalSize);
    return self->downloadState;
}

// Returns the value computed by the last getDownloadState call, so that has to be polled for this
// to move.
double VireDarodAraCommon::getDownloadProgress() {
    return getInstance()->downloadProgress;
}

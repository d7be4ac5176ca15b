#pragma once
// File system: library start, binders (packed archives and directories), loaders,
// group loaders, the local installer handle and the HTTP I/O device settings.
// Reads run on the library's I/O thread; statuses are polled.
#include "middleware/CriTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define CRI_FS_VERSION 0x02780500u

typedef enum {
    CRIFS_THREAD_MODEL_MULTI = 0,
    CRIFS_THREAD_MODEL_USER_MULTI = 1,
    CRIFS_THREAD_MODEL_SINGLE = 2
} CriFsThreadModel;

// Field order is fixed; callers fill it after criFs_SetDefaultConfig.
typedef struct CriFsConfigTag {
    CriFsThreadModel thread_model;
    CriSint32 num_binders;       // binder handles
    CriSint32 num_loaders;       // loader handles
    CriSint32 num_group_loaders; // group loader handles
    CriSint32 num_stdio_handles;
    CriSint32 num_installers; // local installer handles
    CriSint32 max_binds;      // binds at once over all binders
    CriSint32 max_files;
    CriSint32 max_path; // longest path accepted, bytes
    CriUint32 version;  // CRI_FS_VERSION
    CriBool enable_crc_check;
} CriFsConfig;

void criFs_SetDefaultConfig(CriFsConfig* config);
CriError criFs_InitializeLibrary(const CriFsConfig* config, void* work, CriSint32 worksize);
CriError criFs_FinalizeLibrary(void);
CriBool criFs_IsInitialized(void);
// Lets polling loops wait a moment for the I/O thread instead of spinning.
CriError criFs_ExecuteMain(void);

typedef enum {
    CRIFS_FILE_IO_MODE_DEFAULT = 0,
    CRIFS_FILE_IO_MODE_SHARE_FILE_HANDLE = 1,
    CRIFS_FILE_IO_MODE_OPEN_EVERY_TIME = 2
} CriFsFileIoMode;
CriError criFs_ControlFileIoMode(CriFsFileIoMode mode);

typedef void* (*CriFsMallocFunc)(void* obj, CriUint32 size);
typedef void (*CriFsFreeFunc)(void* obj, void* mem);
void criFs_SetUserMallocFunction(CriFsMallocFunc func, void* obj);
void criFs_SetUserFreeFunction(CriFsFreeFunc func, void* obj);

// Relative paths (and binds of relative directories) resolve inside the app's asset
// folder while this is on. The arguments are the platform's VM and activity objects.
CriError criFs_EnableAssetsAccess_ANDROID(void* vm, void* activity);
CriError criFs_DisableAssetsAccess_ANDROID(void);

CriError criFs_DetachLogOutput(void);

// HTTP I/O device: settings only; paths are not fetched over HTTP.
typedef struct CriFsHttpIoDeviceConfigTag {
    CriSint32 num_handles;
    CriSint32 reserved;
    CriSint32 max_url_path;
} CriFsHttpIoDeviceConfig;
CriSint32 criFs_CalculateWorkSizeForAttachHttpIoDevice(const CriFsHttpIoDeviceConfig* config);
CriError criFs_AttachHttpIoDevice(const CriFsHttpIoDeviceConfig* config, void* work, CriSint32 worksize);
CriError criFs_DetachHttpIoDevice(void);
CriError criFs_SetTimeoutTimeHttpIoDevice(CriSint32 timeout_ms);

/* Binder */
struct CriFsBinderObj;
typedef struct CriFsBinderObj* CriFsBinderHn;
typedef CriUint32 CriFsBindId; // 0 is never a valid id

typedef enum {
    CRIFSBINDER_STATUS_NONE = 0,
    CRIFSBINDER_STATUS_ANALYZE = 1,
    CRIFSBINDER_STATUS_COMPLETE = 2,
    CRIFSBINDER_STATUS_UNBIND = 3,
    CRIFSBINDER_STATUS_REMOVED = 4,
    CRIFSBINDER_STATUS_INVALID = 5,
    CRIFSBINDER_STATUS_ERROR = 6
} CriFsBinderStatus;

typedef struct CriFsBinderFileInfoTag {
    const CriChar8* path; // as found; valid until unbind
    CriSint64 read_size;
    CriFsBindId bind_id;
} CriFsBinderFileInfo;

typedef struct CriFsBinderContentsFileInfoTag {
    const CriChar8* directory; // part before the last '/', "" for none
    const CriChar8* filename;
    CriSint64 read_size;
    CriUint64 offset;
    const CriChar8* attribute; // null when the content has none; valid until unbind
    CriFsBindId bind_id;
} CriFsBinderContentsFileInfo;

CriError criFsBinder_Create(CriFsBinderHn* binder);
CriError criFsBinder_Destroy(CriFsBinderHn binder);

CriError criFsBinder_GetWorkSizeForBindCpk(CriFsBinderHn srcbinder, const CriChar8* path,
                                           CriSint32* worksize);
// Reads the archive's header to give the exact work size of a bind.
CriError criFsBinder_AnalyzeWorkSizeForBindCpk(CriFsBinderHn srcbinder, const CriChar8* path, void* work,
                                               CriSint32 wksize, CriSint32* rqsize);
// Starts binding; the table of contents is read and checked on the I/O thread.
CriError criFsBinder_BindCpk(CriFsBinderHn binder, CriFsBinderHn srcbinder, const CriChar8* path, void* work,
                             CriSint32 worksize, CriFsBindId* bindid);
CriError criFsBinder_GetWorkSizeForBindDirectory(CriFsBinderHn srcbinder, const CriChar8* path,
                                                 CriSint32* worksize);
// Binds a directory as a search root: relative paths under it, never outside it.
CriError criFsBinder_BindDirectory(CriFsBinderHn binder, CriFsBinderHn srcbinder, const CriChar8* path,
                                   void* work, CriSint32 worksize, CriFsBindId* bindid);
CriError criFsBinder_Unbind(CriFsBindId bindid);
CriError criFsBinder_GetStatus(CriFsBindId bindid, CriFsBinderStatus* status);
// Higher priority answers first; among equals the later bind answers.
CriError criFsBinder_SetPriority(CriFsBindId bindid, CriSint32 priority);
CriError criFsBinder_GetPriority(CriFsBindId bindid, CriSint32* priority);

CriError criFsBinder_Find(CriFsBinderHn binder, const CriChar8* path, CriFsBinderFileInfo* finfo,
                          CriBool* exist);
CriSint64 criFsBinder_GetFileSize(CriFsBinderHn binder, const CriChar8* path);
CriError criFsBinder_GetContentsFileInfo(CriFsBinderHn binder, const CriChar8* path,
                                         CriFsBinderContentsFileInfo* cfinfo);

/* Loader */
struct CriFsLoaderObj;
typedef struct CriFsLoaderObj* CriFsLoaderHn;

typedef enum {
    CRIFSLOADER_STATUS_STOP = 0,
    CRIFSLOADER_STATUS_LOADING = 1,
    CRIFSLOADER_STATUS_COMPLETE = 2,
    CRIFSLOADER_STATUS_ERROR = 3
} CriFsLoaderStatus;

// Decrypts `size` bytes in place; 0 (CRIERR_OK) for success. Called on the I/O thread for
// content that carries a content attribute, with the whole buffer read.
typedef CriError (*CriFsInplaceDecryptionCbFunc)(void* obj, CriUint8* data, CriUint64 size);

CriError criFsLoader_Create(CriFsLoaderHn* loader);
// Waits for a running load to end, then frees the handle.
CriError criFsLoader_Destroy(CriFsLoaderHn loader);
CriError criFsLoader_SetInplaceDecryptionCbFunc(CriFsLoaderHn loader, CriFsInplaceDecryptionCbFunc func,
                                                void* obj);
// Reads `load_size` bytes at `offset` of `path` (through `binder`, or a plain file when null).
CriError criFsLoader_Load(CriFsLoaderHn loader, CriFsBinderHn binder, const CriChar8* path, CriSint64 offset,
                          CriSint64 load_size, void* buffer, CriSint64 buffer_size);
CriError criFsLoader_GetStatus(CriFsLoaderHn loader, CriFsLoaderStatus* status);
CriError criFsLoader_GetLoadSize(CriFsLoaderHn loader, CriSint64* size);

/* Group loader */
struct CriFsGroupLoaderObj;
typedef struct CriFsGroupLoaderObj* CriFsGroupLoaderHn;

typedef struct CriFsGroupFileInfoTag {
    const CriChar8* directory; // "" for files at the archive root; owned by the group loader
    const CriChar8* filename;
    CriUint32 datasize;
    void* datapointer; // into the buffer given to LoadBulk
} CriFsGroupFileInfo;

// Files of the archive `bindid` that belong to `groupname` (and carry `attrname`, when given).
CriError criFsGroupLoader_Create(CriFsBindId bindid, const CriChar8* groupname, const CriChar8* attrname,
                                 CriFsGroupLoaderHn* gloader);
CriError criFsGroupLoader_Destroy(CriFsGroupLoaderHn gloader);
CriError criFsGroupLoader_GetNumberOfGroupFiles(CriFsGroupLoaderHn gloader, CriSint32* nfiles);
CriError criFsGroupLoader_GetTotalGroupDataSize(CriFsGroupLoaderHn gloader, CriSint64* size);
CriError criFsGroupLoader_LoadBulk(CriFsGroupLoaderHn gloader, void* buffer, CriSint64 buffer_size,
                                   CriFsGroupFileInfo* gfinf, CriSint32 numgfinf);
CriError criFsGroupLoader_GetStatus(CriFsGroupLoaderHn gloader, CriFsLoaderStatus* status);

/* Local installer (handles only) */
struct CriFsInstallerObj;
typedef struct CriFsInstallerObj* CriFsInstallerHn;
typedef enum { CRIFSINSTALLER_OPTION_DEFAULT = 0 } CriFsInstallerOption;
CriError criFsInstaller_Create(CriFsInstallerHn* installer, CriFsInstallerOption option);
CriError criFsInstaller_Destroy(CriFsInstallerHn installer);

#ifdef __cplusplus
}
#endif

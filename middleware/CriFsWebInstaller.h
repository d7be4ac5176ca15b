#pragma once
// Web installer: copies a URL to a local file on a transfer thread (libcurl), through a
// temporary file renamed into place on completion. Statuses are polled.
#include "middleware/CriTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

// Platform settings; tests point `ca_bundle_path` at their own CA.
typedef struct CriFsWebInstallerPlatformConfigTag {
    const CriChar8* ca_bundle_path; // null: the system's trust store
} CriFsWebInstallerPlatformConfig;

typedef struct CriFsWebInstallerConfigTag {
    CriSint32 num_installers;
    const CriChar8* proxy_host; // null: no proxy
    CriUint16 proxy_port;
    const CriChar8* user_agent;     // null: the library's own
    CriUint32 inactive_timeout_sec; // a transfer with no progress for this long fails
    CriBool allow_insecure_ssl;     // true turns off TLS peer and host verification
    CriBool crc_enabled;
    const CriFsWebInstallerPlatformConfig* platform_config; // may be null
} CriFsWebInstallerConfig;

typedef enum {
    CRIFSWEBINSTALLER_STATUS_STOP = 0,
    CRIFSWEBINSTALLER_STATUS_BUSY = 1,
    CRIFSWEBINSTALLER_STATUS_COMPLETE = 2,
    CRIFSWEBINSTALLER_STATUS_ERROR = 3
} CriFsWebInstallerStatus;

typedef enum {
    CRIFSWEBINSTALLER_ERROR_NONE = 0,
    CRIFSWEBINSTALLER_ERROR_TIMEOUT = 1,
    CRIFSWEBINSTALLER_ERROR_MEMORY = 2,
    CRIFSWEBINSTALLER_ERROR_LOCALFS = 3,
    CRIFSWEBINSTALLER_ERROR_DNS = 4,
    CRIFSWEBINSTALLER_ERROR_CONNECTION = 5,
    CRIFSWEBINSTALLER_ERROR_SSL = 6,
    CRIFSWEBINSTALLER_ERROR_HTTP = 7, // the server answered 4xx/5xx; see http_status_code
    CRIFSWEBINSTALLER_ERROR_INTERNAL = 8
} CriFsWebInstallerError;

typedef struct CriFsWebInstallerStatusInfoTag {
    CriFsWebInstallerStatus status;
    CriFsWebInstallerError error;
    CriSint32 http_status_code; // -1 before a reply
    CriSint64 contents_size;    // -1 while unknown
    CriSint64 received_size;
} CriFsWebInstallerStatusInfo;

struct CriFsWebInstallerObj;
typedef struct CriFsWebInstallerObj* CriFsWebInstallerHn;

void criFsWebInstaller_SetDefaultConfig(CriFsWebInstallerConfig* config);
CriError criFsWebInstaller_Initialize(const CriFsWebInstallerConfig* config);
CriError criFsWebInstaller_Finalize(void);
// Once per frame: reaps finished transfer threads.
CriError criFsWebInstaller_ExecuteMain(void);

CriError criFsWebInstaller_Create(CriFsWebInstallerHn* installer);
CriError criFsWebInstaller_Destroy(CriFsWebInstallerHn installer);
// Only from the stop status; `dst_path`'s folders are made as needed.
CriError criFsWebInstaller_Copy(CriFsWebInstallerHn installer, const CriChar8* url, const CriChar8* dst_path);
// The most bytes the next copies may write (0 or less: no limit). A reply that announces
// more, or sends more, fails at once with its sizes in the status: the bytes are counted
// as they are written, whatever clock the caller runs on.
CriError criFsWebInstaller_SetMaxSize(CriFsWebInstallerHn installer, CriSint64 max_bytes);
// Cancels a transfer; the status turns to stop once the transfer thread has ended.
CriError criFsWebInstaller_Stop(CriFsWebInstallerHn installer);
CriError criFsWebInstaller_GetStatusInfo(CriFsWebInstallerHn installer, CriFsWebInstallerStatusInfo* status);

#ifdef __cplusplus
}

namespace middleware {
// Transfers still running on their threads; a stepped headless run holds its frames for
// them so that a download costs the same frames on every machine.
int webInstallerRunningTransfers();
} // namespace middleware
#endif

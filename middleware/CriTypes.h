#pragma once
// Basic types, results and the error callback shared by the sound, file-system and
// movie libraries. Plain C so that any layer can include it.
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int8_t CriSint8;
typedef uint8_t CriUint8;
typedef int16_t CriSint16;
typedef uint16_t CriUint16;
typedef int32_t CriSint32;
typedef uint32_t CriUint32;
typedef long long CriSint64;
typedef unsigned long long CriUint64;
typedef float CriFloat32;
typedef double CriFloat64;
typedef char CriChar8;
typedef CriSint32 CriBool;

#define CRI_TRUE 1
#define CRI_FALSE 0
#define CRI_NULL NULL

typedef enum {
    CRIERR_OK = 0,
    CRIERR_NG = -1,
    CRIERR_INVALID_PARAMETER = -2,
    CRIERR_FAILED_TO_ALLOCATE_MEMORY = -3,
    CRIERR_UNSAFE_FUNCTION_CALL = -4,
    CRIERR_FUNCTION_NOT_IMPLEMENTED = -5,
    CRIERR_LIBRARY_NOT_INITIALIZED = -6
} CriError;

// Error callback. `errid` is the whole message text ("E<code>: <what happened>"), valid
// only during the call; p1/p2/parray are kept for the callback's shape and are 0/null.
typedef void (*CriErrCbFunc)(const CriChar8* errid, CriUint32 p1, CriUint32 p2, CriUint32* parray);

// Replaces the callback (null removes it). Messages are also written to the log.
void criErr_SetCallback(CriErrCbFunc cbf);
// The message text for an id handed to the callback (the id is already the text).
const CriChar8* criErr_ConvertIdToMessage(const CriChar8* errid, CriUint32 p1, CriUint32 p2);

typedef enum {
    CRIERR_NOTIFY_ALL = 0,  // warnings and errors reach the callback
    CRIERR_NOTIFY_FATAL = 1 // only errors reach the callback
} CriErrNotificationLevel;
void criErr_SetErrorNotificationLevel(CriErrNotificationLevel level);

// Allocator shapes shared by the libraries.
typedef void* (*CriMallocFunc)(void* obj, CriUint32 size);
typedef void (*CriFreeFunc)(void* obj, void* mem);

#ifdef __cplusplus
}
#endif

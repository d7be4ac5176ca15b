// MD5 digest (RFC 1321) behind a small streaming interface with C linkage.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

typedef unsigned int MD5_EX_u32;

typedef struct {
    MD5_EX_u32 lo, hi;     // byte count: low 29 bits, then the rest
    MD5_EX_u32 a, b, c, d; // chaining state
    unsigned char buffer[64];
    MD5_EX_u32 block[16];
} MD5_EX_CTX;

void MD5_EX_Init(MD5_EX_CTX* ctx);
void MD5_EX_Update(MD5_EX_CTX* ctx, const void* data, unsigned long size);
// Writes the 16 digest bytes and zeroes the whole context.
void MD5_EX_Final(unsigned char result[16], MD5_EX_CTX* ctx);

#ifdef __cplusplus
}

#include <string>

// Lower-case hex digest of a file's bytes; "" when it cannot be opened or read whole.
std::string MD5_EX_FileHex(const std::string& path);
#endif

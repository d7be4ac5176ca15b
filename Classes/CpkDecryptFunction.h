#pragma once
// Decryption of archive contents that carry the attribute "CRI_CFATTR:PLEC1": an
// xorshift keystream over four 64-bit words, started afresh for every buffer.
// Called by the archive runtime on its reading threads.
#include <array>
#include <cstdint>

#include "middleware/CriTypes.h"

inline constexpr const char* kCpkDecryptAttribute = "CRI_CFATTR:PLEC1";

// The seeds must be those the archives were packed with (archive tool: --seeds).
inline constexpr std::array<std::uint32_t, 4> kCpkDecryptDefaultSeeds = {0x504c4d31u, 0x43504b21u,
                                                                         0x7e3a91c5u, 0x0d15ea5eu};

// Replaces the seeds (a setting of the build; set before any archive is read).
void setCpkDecryptSeeds(const std::array<std::uint32_t, 4>& seeds);
std::array<std::uint32_t, 4> getCpkDecryptSeeds();

// Decrypts size bytes in place; always 0 (success). user is not used.
CriError CpkDecryptFunction(void* user, CriUint8* data, CriUint64 size);

#pragma once
// Our sound data files (docs/formats/soundbank.md): cue sheets (".acb"), the sound
// configuration with its categories (".acf") and wave banks (".awb"), one container.
#include <cstdint>
#include <string>
#include <vector>

namespace middleware::soundbank {

enum class Kind : uint16_t { CueSheet = 1, Config = 2, WaveBank = 3 };

struct Cue {
    uint32_t id = 0;
    std::string name;
    uint32_t lengthMs = 0;
    bool loop = false;
    int32_t category = -1; // -1: none
    uint32_t releaseMs = 0;
};

struct Category {
    int32_t id = 0;
    std::string name;
};

struct Bank {
    Kind kind = Kind::CueSheet;
    std::string name;
    std::vector<Cue> cues;            // cue sheets
    std::vector<Category> categories; // configuration
};

std::vector<uint8_t> encode(const Bank& bank);
bool decode(const uint8_t* data, size_t size, Bank& out, std::string& reason);

// The readable description the tool reads (one statement a line, '#' comments).
bool parseDescription(const std::string& text, Bank& out, std::string& reason);

} // namespace middleware::soundbank

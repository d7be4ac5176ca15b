// soundbank: makes a cue sheet, sound configuration or wave bank from a readable
// description, or lists one.
//
//   soundbank build DESCRIPTION OUT
//   soundbank list FILE
//
// A description has one statement a line ('#' starts a comment):
//   kind cuesheet|config|wavebank
//   name NAME
//   cue ID NAME LENGTH_MS [loop] [category=ID] [release=MS]     (cue sheets)
//   category ID NAME                                             (configurations)
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/SanitizerDefaults.h"
#include "middleware/sound/SoundBankFormat.h"

namespace sb = middleware::soundbank;

namespace {

int usage() {
    std::fprintf(stderr, "usage: soundbank build DESCRIPTION OUT\n       soundbank list FILE\n");
    return 2;
}

// The string serves as a plain byte buffer here: it keeps its length, so zero bytes in a binary
// bank survive. Only a failed open returns false.
bool readFile(const char* path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

int build(const char* descPath, const std::string& out) {
    std::string text, reason;
    if (!readFile(descPath, text)) {
        std::fprintf(stderr, "soundbank: cannot read %s\n", descPath);
        return 1;
    }
    sb::Bank bank;
    // Parsing comes before any output is opened, so a bad description leaves an existing OUT as it
    // was.
    if (!sb::parseDescription(text, bank, reason)) {
        std::fprintf(stderr, "soundbank: %s: %s\n", descPath, reason.c_str());
        return 1;
    }
    std::vector<uint8_t> bytes = sb::encode(bank);
    const std::string tmp = out + ".tmp";
    {
        // The stream lives in its own block so that it is closed before the rename below. A failed
        // open also shows up in the good() test, since writing to such a stream leaves it failed.
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!f.good()) {
            std::fprintf(stderr, "soundbank: cannot write %s\n", tmp.c_str());
            std::remove(tmp.c_str());
            return 1;
        }
    }
    // OUT gets its new contents only here, once the temporary file is written; if the rename fails
    // the temporary is removed.
    if (std::rename(tmp.c_str(), out.c_str()) != 0) {
        std::fprintf(stderr, "soundbank: cannot rename %s\n", tmp.c_str());
        std::remove(tmp.c_str());
        return 1;
    }
    return 0;
}

// Prints the decoded bank in the same statement form that descriptions use, for example "cue 3
// door 1200 loop category=2".
int list(const char* path) {
    std::string bytes, reason;
    if (!readFile(path, bytes)) {
        std::fprintf(stderr, "soundbank: cannot read %s\n", path);
        return 1;
    }
    sb::Bank bank;
    if (!sb::decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), bank, reason)) {
        std::fprintf(stderr, "soundbank: %s: %s\n", path, reason.c_str());
        return 1;
    }
    // Any kind other than the first two is shown as wavebank, so a new kind needs its own case
    // here.
    const char* kind = bank.kind == sb::Kind::CueSheet ? "cuesheet"
                       : bank.kind == sb::Kind::Config ? "config"
                                                       : "wavebank";
    std::printf("kind %s\nname %s\n", kind, bank.name.c_str());
    for (const sb::Cue& c : bank.cues) {
        std::printf("cue %u %s %u", c.id, c.name.c_str(), c.lengthMs);
        if (c.loop) std::printf(" loop");
        // A negative category means none was set, so 0 is printed as a real ID.
        if (c.category >= 0) std::printf(" category=%d", c.category);
        // A release of 0 is left out, as if the option had not been given.
        if (c.releaseMs) std::printf(" release=%u", c.releaseMs);
        std::printf("\n");
    }
    // Both loops run whatever the kind; an empty list simply prints nothing.
    for (const sb::Category& c : bank.categories)
        std::printf("category %d %s\n", c.id, c.name.c_str());
    return 0;
}

} // namespace

PELMORA_SANITIZER_DEFAULTS

int main(int argc, char** argv) {
    // Neither command has options, so the argument counts must match exactly, and anything else
    // gets the usage text.
    if (argc == 4 && !std::strcmp(argv[1], "build")) return build(argv[2], argv[3]);
    if (argc == 3 && !std::strcmp(argv[1], "list")) return list(argv[2]);
    return usage();
}

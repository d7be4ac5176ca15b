/*
 * Keeps named debug values, each parsed once into text, float and the integers on both sides of
 * the dot, so the getters only look up. setup replaces the whole set and setValue changes one
 * entry; both take a new revision, so a reader can tell that values it kept are stale.
 */
#include "Classes/pelmora/logic/DebugParam.h"

#include <cstdlib>
#include <sstream>

namespace {
DebugParam* s_instance = nullptr;
const std::string kAbsent = "0000.0000";
// Lives outside the instance, so one created after destroyInstance gets a new revision instead of
// repeating an old one.
std::uint64_t s_lastRevision = 0;
} // namespace

DebugParam::DebugParam() : _revision(++s_lastRevision) {}

DebugParam* DebugParam::getInstance() {
    if (!s_instance) {
        s_instance = new DebugParam();
        // Freed at exit so that a leak check there sees only what is really lost.
        static const bool registered = (std::atexit(&DebugParam::destroyInstance), true);
        (void)registered;
    }
    return s_instance;
}

void DebugParam::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void DebugParam::setup(void*, const std::vector<DebugParamInfo>& entries, int, int) {
    _revision = ++s_lastRevision;
    // Names from an earlier setup are dropped; for a name given twice, the last value wins.
    _values.clear();
    for (const DebugParamInfo& entry : entries)
        _values[entry.name] = parsed(entry.value);
}

bool DebugParam::setValue(std::string_view name, const std::string& text) {
    auto it = _values.find(name);
    // Unknown names are refused, not added, and the revision stays as it was.
    if (it == _values.end()) return false;
    it->second = parsed(text);
    _revision = ++s_lastRevision;
    return true;
}

DebugParam::Entry DebugParam::parsed(const std::string& text) {
    Entry e;
    e.text = text;
    e.asFloat = static_cast<float>(std::atof(text.c_str()));
    // The digits stop at the first '.', so no split is needed.
    e.upper = std::atoi(text.c_str());
    // "12.0345" gives upper 12 and lower 345: the zeros after the dot are lost.
    const std::size_t dot = text.find('.');
    // The bare-digit entries have no second piece; they read 0 here.
    e.lower = dot == std::string::npos ? 0 : std::atoi(text.c_str() + dot + 1);
    return e;
}

const DebugParam::Entry& DebugParam::entryOf(std::string_view name) const {
    // An unknown name reads as 0 through all three getters.
    static const Entry absent = parsed(kAbsent);
    auto it = _values.find(name);
    return it == _values.end() ? absent : it->second;
}

float DebugParam::getAsFloat(std::string_view name) const {
    return entryOf(name).asFloat;
}

int DebugParam::getUpper(std::string_view name) const {
    return entryOf(name).upper;
}

int DebugParam::getLower(std::string_view name) const {
    return entryOf(name).lower;
}

namespace DebugParamUtil {

std::vector<std::string> split(const std::string& text, char delimiter) {
    std::vector<std::string> out;
    return split(text, delimiter, out);
}

// Appends without clearing out. "a,,b" gives an empty middle piece, while "a," gives only "a".
std::vector<std::string>& split(const std::string& text, char delimiter, std::vector<std::string>& out) {
    std::istringstream stream(text);
    std::string piece;
    while (std::getline(stream, piece, delimiter))
        out.push_back(piece);
    return out;
}

int strToInt(const std::string& text) {
    std::istringstream stream(text);
    // As a stream reads it: 0 without a number, the limit past the range.
    int value = 0;
    stream >> value;
    return value;
}

// Reads a leading number and ignores the rest: "1.5x" gives 1.5, and text without a number gives
// 0.
float strToFloat(const std::string& text) {
    std::istringstream stream(text);
    float value = 0;
    stream >> value;
    return value;
}

} // namespace DebugParamUtil

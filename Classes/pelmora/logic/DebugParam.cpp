#include "Classes/pelmora/logic/DebugParam.h"

#include <cstdlib>
#include <sstream>

namespace {
DebugParam* s_instance = nullptr;
const std::string kAbsent = "0000.0000";
} // namespace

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
    _values.clear();
    for (const DebugParamInfo& entry : entries)
        _values[entry.name] = entry.value;
}

const std::string& DebugParam::valueOf(const std::string& name) const {
    auto it = _values.find(name);
    return it == _values.end() ? kAbsent : it->second;
}

float DebugParam::getAsFloat(const std::string& name) const {
    return static_cast<float>(std::atof(valueOf(name).c_str()));
}

// The battle reads these every frame: the digits stop at the first '.', so no split is needed.
int DebugParam::getUpper(const std::string& name) const {
    return std::atoi(valueOf(name).c_str());
}

int DebugParam::getLower(const std::string& name) const {
    const std::string& value = valueOf(name);
    const std::size_t dot = value.find('.');
    // The bare-digit entries have no second piece; they read 0 here.
    return dot == std::string::npos ? 0 : std::atoi(value.c_str() + dot + 1);
}

namespace DebugParamUtil {

std::vector<std::string> split(const std::string& text, char delimiter) {
    std::vector<std::string> out;
    return split(text, delimiter, out);
}

std::vector<std::string>& split(const std::string& text, char delimiter, std::vector<std::string>& out) {
    std::istringstream stream(text);
    std::string piece;
    while (std::getline(stream, piece, delimiter))
        out.push_back(piece);
    return out;
}

int strToInt(const std::string& text) {
    std::istringstream stream(text);
    int value = 0;
    if (!(stream >> value)) return 0;
    return value;
}

float strToFloat(const std::string& text) {
    std::istringstream stream(text);
    float value = 0;
    if (!(stream >> value)) return 0;
    return value;
}

} // namespace DebugParamUtil

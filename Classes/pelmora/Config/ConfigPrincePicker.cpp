/*
 * Loads two lists of picker entries from a JSON file into a shared instance and hands out copies
 * by type. loadFrom() checks the path and passes the text to loadFromString(), which finds the
 * "result" object and has readRows() build each list. Both lists are emptied before anything can
 * fail, so a failed load leaves no entries of an earlier file. A bad field does not cost the row:
 * it keeps its default, or 0 for the id.
 */
#include "Classes/pelmora/Config/ConfigPrincePicker.h"
#include "Classes/zelklib/layer/LayoutMembers.h"

#include "Classes/zelklib/network/PicoJson.h"
#include "Classes/zelklib/utils/Saturate.h"

#include <cstdint>
#include <exception>
#include <limits>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {
ConfigPrincePicker* s_instance = nullptr;

// The row's card id: a whole number a long holds. Anything else (1e300, 2.5, a text, none)
// is no card: it reads as 0 with an error line, where the plain conversion of a number out
// of range would be undefined.
long cardIdOf(const picojson::value* id, const char* list, std::size_t row) {
    // The integer test comes first, since picojson also answers true to is<double>() for an int64,
    // and a double loses digits above 2^53.
    if (id && id->is<std::int64_t>()) {
        const std::int64_t v = id->get<std::int64_t>();
        // Equality after clamping means the value fits: with a 32-bit long, 3000000000 clamps to
        // 2147483647, differs and falls through to the error line.
        if (v == saturate::clamp<long>(v)) return static_cast<long>(v);
    } else if (id && id->is<double>()) {
        const double d = id->get<double>();
        // Clamping first keeps the conversion in range. 42.0 comes back as 42 and matches; 2.5
        // turns into a whole number and no longer matches; NaN equals nothing, so it is refused
        // too.
        const long v = saturate::clamp<long>(d);
        // A double at a limit is read as beyond it: 2^63 clamps to the limit of a 64-bit long.
        if (d == static_cast<double>(v) && v != std::numeric_limits<long>::max() &&
            v != std::numeric_limits<long>::min())
            return v;
    }
    // The value is cut to 40 characters to keep a long text out of the log. Its temporary string
    // lives until the call ends, so c_str() stays valid.
    engine::log(engine::LogLevel::Error,
                "ConfigPrincePicker: %s row %zu: \"id\" %s is not a card id; read as 0", list, row,
                id ? id->serialize().substr(0, 40).c_str() : "(none)");
    return 0;
}

std::vector<PrincePickerInfo> readRows(const picojson::object& result, const char* key) {
    std::vector<PrincePickerInfo> rows;
    auto it = result.find(key);
    // A missing list, or a value that is no array, gives an empty list and does not fail the load.
    if (it == result.end() || !it->second.is<picojson::array>()) return rows;
    for (const picojson::value& entry : it->second.get<picojson::array>()) {
        if (!entry.is<picojson::object>()) continue;
        const auto& fields = entry.get<picojson::object>();
        PrincePickerInfo info;
        auto field = [&](const char* name) -> const picojson::value* {
            auto f = fields.find(name);
            return f == fields.end() ? nullptr : &f->second;
        };
        // The row number counts accepted rows: in [5, {...}] the object is reported as row 0.
        info.cardId = cardIdOf(field("id"), key, rows.size());
        if (const auto* x = field("offsetX"); x && x->is<double>())
            info.offsetX = static_cast<float>(x->get<double>());
        if (const auto* y = field("offsetY"); y && y->is<double>())
            info.offsetY = static_cast<float>(y->get<double>());
        if (const auto* p = field("phrase"); p && p->is<std::string>()) info.phrase = p->get<std::string>();
        rows.push_back(std::move(info));
    }
    return rows;
}
} // namespace

ConfigPrincePicker* ConfigPrincePicker::getInstance() {
    if (!s_instance) s_instance = new ConfigPrincePicker();
    return s_instance;
}

void ConfigPrincePicker::destroyInstance() {
    // This object is not reference counted, so it is deleted outright and pointers from
    // getInstance() end here.
    delete s_instance;
    s_instance = nullptr;
}

bool ConfigPrincePicker::loadFrom(const char* path) {
    _first.clear();
    _normal.clear();
    if (!path || !*path || !engine::FileUtils::getInstance()->isFileExist(path)) {
        engine::log(engine::LogLevel::Error, "ConfigPrincePicker: no prince picker file \"%s\"",
                    path ? path : "");
        return false;
    }
    return loadFromString(engine::FileUtils::getInstance()->getStringFromFile(path));
}

bool ConfigPrincePicker::loadFromString(const std::string& text) {
    _first.clear();
    _normal.clear();
    picojson::value doc;
    bool read = false;
    try {
        // parse() returns its error text, so empty means success. The root must also be an object
        // before get() below asks for one.
        read = picojson::parse(doc, text).empty() && doc.is<picojson::object>();
    } catch (const std::exception&) {
        read = false; // numbers beyond a double's range
    }
    // Points into doc, which has to live until both lists have been read.
    const picojson::object* result = nullptr;
    if (read) {
        const auto& object = doc.get<picojson::object>();
        auto it = object.find("result");
        if (it != object.end() && it->second.is<picojson::object>())
            result = &it->second.get<picojson::object>();
    }
    if (!result) {
        engine::log(engine::LogLevel::Error,
                    "ConfigPrincePicker: the prince picker file is not a picker document");
        return false;
    }
    _first = readRows(*result, "First");
    _normal = readRows(*result, "Normal");
    return true;
}

std::vector<PrincePickerInfo> ConfigPrincePicker::getList(Type type) const {
    if (type == FIRST) return _first;
    if (type == NORMAL) return _normal;
    // Reached when a number other than 0 or 1 was cast to Type; the caller gets an empty list.
    layoutmembers::reportAssertion("Classes/pelmora/Config/ConfigPrincePicker", __LINE__, __func__);
    return {};
}

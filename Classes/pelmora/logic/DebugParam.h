#pragma once
// The battle's tuning table: named texts of two whole numbers joined by a point
// ("0004.0120"), read as a float or as the number before or after the point. The
// battle fills it with its built-in list when it builds its view; every reader asks
// the one shared instance. A name that is not in the table reads "0000.0000".
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/StringUtils.h"

struct DebugParamInfo {
    std::string name;
    std::string value;
    // The entry's action on its owner, called with the entry's name; carried as the data model
    // asks, the table neither keeps nor runs it.
    std::function<void(const std::string&)> onChange;
};

class DebugParam {
public:
    static DebugParam* getInstance();
    static void destroyInstance();
    virtual ~DebugParam() = default;

    // Replaces the whole table with the entries' names and values; a later entry of one name
    // wins. The owner and the two numbers are not used.
    void setup(void* owner, const std::vector<DebugParamInfo>& entries, int, int);
    // Gives an entry a new text. False, with nothing changed, for a name that is not in the
    // table.
    bool setValue(std::string_view name, const std::string& text);
    float getAsFloat(std::string_view name) const;
    int getUpper(std::string_view name) const;
    int getLower(std::string_view name) const;
    bool has(std::string_view name) const { return _values.find(name) != _values.end(); }
    size_t size() const { return _values.size(); }
    // Changes with every setup, and differs between instances: a reader that keeps a
    // value read from the table reads it again when this moves.
    std::uint64_t revision() const { return _revision; }

private:
    // The text with its three readings, taken once when the table is set up: the
    // battle reads some entries every frame.
    struct Entry {
        std::string text;
        float asFloat = 0;
        int upper = 0;
        int lower = 0;
    };
    DebugParam();
    static Entry parsed(const std::string& text);
    const Entry& entryOf(std::string_view name) const;
    std::unordered_map<std::string, Entry, engine::StringViewHash, std::equal_to<>> _values;
    std::uint64_t _revision = 0;
};

namespace DebugParamUtil {
// Pieces between the delimiters, as a line reader splits: "a..b" gives "a", "", "b";
// a trailing delimiter gives no empty last piece; an empty text gives none.
std::vector<std::string> split(const std::string& text, char delimiter);
std::vector<std::string>& split(const std::string& text, char delimiter, std::vector<std::string>& out);
// One leading number as a stream reads it; 0 when there is none.
int strToInt(const std::string& text);
float strToFloat(const std::string& text);
} // namespace DebugParamUtil

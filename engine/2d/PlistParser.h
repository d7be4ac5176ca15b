#pragma once
// A small reader of XML property lists (sprite sheets, particle files) into a tree
// of values. Internal to the widgets until the file utilities' reader serves them.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::plist {

struct Value {
    enum class Type { NONE, STRING, INTEGER, REAL, BOOLEAN, DICT, ARRAY, DATE, DATA };
    Type type = Type::NONE;
    std::string text;  // string, date and data (base64 as written) values; numbers as written
    double number = 0;
    bool boolean = false;
    std::map<std::string, Value> dict;
    std::vector<Value> array;

    bool isDict() const { return type == Type::DICT; }
    const Value* find(const std::string& key) const;
    // Conversions that never fail: a missing or mistyped value gives the fallback.
    std::string asString(const std::string& fallback = "") const;
    double asDouble(double fallback = 0) const;
    int asInt(int fallback = 0) const;
    bool asBool(bool fallback = false) const;

    std::string stringFor(const std::string& key, const std::string& fallback = "") const;
    double doubleFor(const std::string& key, double fallback = 0) const;
    int intFor(const std::string& key, int fallback = 0) const;
    bool boolFor(const std::string& key, bool fallback = false) const;
};

// Parses a whole document; false (with a logged reason) when it is not a plist.
bool parse(const std::string& xml, Value& root, std::string* error = nullptr);
bool parseFile(const std::string& fullPath, Value& root);

}  // namespace engine::plist

/*
 * Turns XML property list text into a tree of Value nodes and reads typed values back out of it.
 * parseFile loads the text and passes it to parse, which runs expat with three handlers sharing
 * one ParseState. Opening a dict or array pushes a frame, closing one pops it, and each finished
 * value goes through attach to its container or becomes the root. The readers convert what a node
 * holds and give the caller's fallback when the type does not fit.
 */
#include "engine/2d/PlistParser.h"

#include <expat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace engine::plist {

const Value* Value::find(const std::string& key) const {
    if (type != Type::DICT) return nullptr;
    auto it = dict.find(key);
    // The pointer leads into this node's own map, so it is good only while that entry exists.
    return it == dict.end() ? nullptr : &it->second;
}

std::string Value::asString(const std::string& fallback) const {
    switch (type) {
        case Type::STRING:
        case Type::DATE:
        case Type::DATA:
        case Type::INTEGER:
        // Numbers come back as written: a real of "1.50" gives "1.50", not a reformatted number.
        case Type::REAL: return text;
        case Type::BOOLEAN: return boolean ? "true" : "false";
        default: return fallback;
    }
}

double Value::asDouble(double fallback) const {
    switch (type) {
        case Type::INTEGER:
        case Type::REAL: return number;
        case Type::BOOLEAN: return boolean ? 1 : 0;
        case Type::STRING: {
            char* end = nullptr;
            double d = std::strtod(text.c_str(), &end);
            // strtod stops at the first character it cannot use: "12px" gives 12, while "abc"
            // leaves end at the start and gives the fallback.
            return end != text.c_str() ? d : fallback;
        }
        default: return fallback;
    }
}

int Value::asInt(int fallback) const {
    double d = asDouble(static_cast<double>(fallback));
    // The range test comes before the cast because casting a double beyond int's range is
    // undefined. Fractions are cut toward zero, so 2.9 gives 2.
    if (d > 2147483647.0 || d < -2147483648.0) return fallback;
    return static_cast<int>(d);
}

bool Value::asBool(bool fallback) const {
    switch (type) {
        case Type::BOOLEAN: return boolean;
        case Type::INTEGER:
        case Type::REAL: return number != 0;
        // An exact, case-sensitive match; other text is false and does not give the fallback.
        case Type::STRING: return text == "true" || text == "1" || text == "YES";
        default: return fallback;
    }
}

std::string Value::stringFor(const std::string& key, const std::string& fallback) const {
    const Value* v = find(key);
    return v ? v->asString(fallback) : fallback;
}
double Value::doubleFor(const std::string& key, double fallback) const {
    const Value* v = find(key);
    return v ? v->asDouble(fallback) : fallback;
}
int Value::intFor(const std::string& key, int fallback) const {
    const Value* v = find(key);
    return v ? v->asInt(fallback) : fallback;
}
bool Value::boolFor(const std::string& key, bool fallback) const {
    const Value* v = find(key);
    return v ? v->asBool(fallback) : fallback;
}

namespace {

struct Frame {
    Value value;
    std::string pendingKey;  // dicts: the key waiting for its value
    bool hasKey = false;
};

struct ParseState {
    std::vector<Frame> stack;
    Value root;
    bool haveRoot = false;
    std::string chars;
    bool collecting = false;
    // Set by attach without stopping expat; parse looks at it once the run is over.
    std::string error;
    XML_Parser parser = nullptr;
};

void attach(ParseState& st, Value v) {
    if (st.stack.empty()) {
        // Only the first top-level value becomes the root; later ones are dropped.
        if (!st.haveRoot) {
            st.root = std::move(v);
            st.haveRoot = true;
        }
        return;
    }
    Frame& top = st.stack.back();
    if (top.value.type == Value::Type::ARRAY) {
        top.value.array.push_back(std::move(v));
    } else if (top.value.type == Value::Type::DICT) {
        if (!top.hasKey) {
            st.error = "value without a key in a dict";
            return;
        }
        // A repeated key overwrites the earlier value. Clearing hasKey makes the next value need a
        // key of its own.
        top.value.dict[top.pendingKey] = std::move(v);
        top.hasKey = false;
    }
}

void XMLCALL onStart(void* ud, const XML_Char* name, const XML_Char**) {
    auto& st = *static_cast<ParseState*>(ud);
    std::string n = name;
    st.chars.clear();
    st.collecting = false;
    // Names not handled here, such as the plist wrapper, pass without a frame, so a bare dict is
    // accepted as well.
    if (n == "dict" || n == "array") {
        Frame f;
        f.value.type = n == "dict" ? Value::Type::DICT : Value::Type::ARRAY;
        st.stack.push_back(std::move(f));
    } else if (n == "key" || n == "string" || n == "integer" || n == "real" || n == "date" || n == "data") {
        st.collecting = true;
    }
}

void XMLCALL onEnd(void* ud, const XML_Char* name) {
    auto& st = *static_cast<ParseState*>(ud);
    std::string n = name;
    if (n == "dict" || n == "array") {
        if (st.stack.empty()) return;
        // The value is moved out before the pop destroys its frame, and attach runs after the pop
        // so that it sees the enclosing container on top.
        Value v = std::move(st.stack.back().value);
        st.stack.pop_back();
        attach(st, std::move(v));
    } else if (n == "key") {
        if (!st.stack.empty() && st.stack.back().value.type == Value::Type::DICT) {
            st.stack.back().pendingKey = st.chars;
            st.stack.back().hasKey = true;
        }
    } else if (n == "string" || n == "date" || n == "data") {
        Value v;
        v.type = n == "string" ? Value::Type::STRING : n == "date" ? Value::Type::DATE : Value::Type::DATA;
        v.text = st.chars;
        attach(st, std::move(v));
    } else if (n == "integer" || n == "real") {
        Value v;
        v.type = n == "integer" ? Value::Type::INTEGER : Value::Type::REAL;
        v.text = st.chars;
        v.number = std::strtod(st.chars.c_str(), nullptr);
        attach(st, std::move(v));
    } else if (n == "true" || n == "false") {
        Value v;
        v.type = Value::Type::BOOLEAN;
        v.boolean = n == "true";
        attach(st, std::move(v));
    }
    st.collecting = false;
    st.chars.clear();
}

void XMLCALL onChars(void* ud, const XML_Char* s, int len) {
    auto& st = *static_cast<ParseState*>(ud);
    // expat may deliver one text in several pieces, so they are appended. Whitespace between
    // elements is dropped because collecting is off there.
    if (st.collecting && len > 0) st.chars.append(s, static_cast<std::size_t>(len));
}

}  // namespace

bool parse(const std::string& xml, Value& root, std::string* error) {
    ParseState st;
    XML_Parser p = XML_ParserCreate("UTF-8");
    if (!p) return false;
    st.parser = p;
    XML_SetUserData(p, &st);
    XML_SetElementHandler(p, onStart, onEnd);
    XML_SetCharacterDataHandler(p, onChars);
    bool ok = XML_Parse(p, xml.data(), static_cast<int>(xml.size()), XML_TRUE) != XML_STATUS_ERROR;
    if (!ok) st.error = XML_ErrorString(XML_GetErrorCode(p));
    XML_ParserFree(p);
    // Well-formed XML can still break the pairing of keys and values, so the error recorded by
    // attach counts too.
    if (ok && !st.error.empty()) ok = false;
    if (ok && !st.haveRoot) {
        st.error = "no value in the document";
        ok = false;
    }
    if (!ok) {
        if (error) *error = st.error;
        return false;
    }
    // The caller's root is written only on success.
    root = std::move(st.root);
    return true;
}

bool parseFile(const std::string& fullPath, Value& root) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        log(LogLevel::Error, "plist: cannot open %s", fullPath.c_str());
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string err;
    if (!parse(ss.str(), root, &err)) {
        log(LogLevel::Error, "plist: %s is not a property list (%s)", fullPath.c_str(), err.c_str());
        return false;
    }
    return true;
}

}  // namespace engine::plist

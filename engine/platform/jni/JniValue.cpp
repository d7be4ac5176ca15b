#include "engine/platform/jni/JniValue.h"

namespace engine {
namespace {

const std::string& emptyString() {
    static const std::string s;
    return s;
}

const std::vector<uint8_t>& emptyBytes() {
    static const std::vector<uint8_t> b;
    return b;
}

} // namespace

void JniValue::assignObject(const _jobject* raw, std::shared_ptr<_jobject> owned) {
    if (!raw) {
        _v = std::monostate{};
        return;
    }
    if (auto* s = dynamic_cast<const _jstring*>(raw)) {
        _v = s->utf8;
        return;
    }
    if (auto* b = dynamic_cast<const _jbyteArray*>(raw)) {
        _v = b->bytes;
        return;
    }
    if (!owned) owned = const_cast<_jobject*>(raw)->weak_from_this().lock();
    if (owned)
        _v = std::move(owned);
    else
        _v = std::monostate{};
}

bool JniValue::asBool() const {
    const bool* b = std::get_if<bool>(&_v);
    return b ? *b : false;
}

int32_t JniValue::asInt() const {
    const int32_t* i = std::get_if<int32_t>(&_v);
    return i ? *i : 0;
}

int64_t JniValue::asLong() const {
    if (const int64_t* l = std::get_if<int64_t>(&_v)) return *l;
    return asInt();
}

float JniValue::asFloat() const {
    const float* f = std::get_if<float>(&_v);
    return f ? *f : 0.0f;
}

double JniValue::asDouble() const {
    if (const double* d = std::get_if<double>(&_v)) return *d;
    return asFloat();
}

const std::string& JniValue::asString() const {
    const std::string* s = std::get_if<std::string>(&_v);
    return s ? *s : emptyString();
}

const std::vector<uint8_t>& JniValue::asBytes() const {
    const std::vector<uint8_t>* b = std::get_if<std::vector<uint8_t>>(&_v);
    return b ? *b : emptyBytes();
}

std::shared_ptr<_jobject> JniValue::asObject() const {
    const std::shared_ptr<_jobject>* o = std::get_if<std::shared_ptr<_jobject>>(&_v);
    return o ? *o : nullptr;
}

const char* JniValue::kindName(Kind kind) {
    switch (kind) {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return "boolean";
    case Kind::Int:
        return "int";
    case Kind::Long:
        return "long";
    case Kind::Float:
        return "float";
    case Kind::Double:
        return "double";
    case Kind::String:
        return "string";
    case Kind::Bytes:
        return "byte[]";
    case Kind::Object:
        return "object";
    }
    return "?";
}

namespace {

// One field type of sig starting at i; advances i past it.
bool readJniType(std::string_view sig, size_t& i, bool allowVoid, JniType& type) {
    if (i >= sig.size()) return false;
    char c = sig[i++];
    switch (c) {
    case 'V':
        type = JniType::Void;
        return allowVoid;
    case 'Z':
        type = JniType::Boolean;
        return true;
    case 'B':
        type = JniType::Byte;
        return true;
    case 'C':
        type = JniType::Char;
        return true;
    case 'S':
        type = JniType::Short;
        return true;
    case 'I':
        type = JniType::Int;
        return true;
    case 'J':
        type = JniType::Long;
        return true;
    case 'F':
        type = JniType::Float;
        return true;
    case 'D':
        type = JniType::Double;
        return true;
    case 'L': {
        size_t end = sig.find(';', i);
        if (end == std::string_view::npos || end == i) return false;
        std::string_view name = sig.substr(i, end - i);
        if (name.find_first_of("().[") != std::string_view::npos) return false;
        type = name == "java/lang/String" ? JniType::String : JniType::Object;
        i = end + 1;
        return true;
    }
    case '[': {
        bool nested = i < sig.size() && sig[i] == '[';
        JniType element;
        if (!readJniType(sig, i, false, element)) return false;
        type = (element == JniType::Byte && !nested) ? JniType::ByteArray : JniType::Array;
        return true;
    }
    default:
        return false;
    }
}

} // namespace

JniSignature JniSignature::parse(std::string_view sig) {
    JniSignature out;
    if (sig.empty() || sig[0] != '(') return out;
    size_t i = 1;
    while (i < sig.size() && sig[i] != ')') {
        JniType t;
        if (!readJniType(sig, i, false, t)) return out;
        out.params.push_back(t);
    }
    if (i >= sig.size()) return out;
    ++i; // ')'
    JniType r;
    if (!readJniType(sig, i, true, r) || i != sig.size()) return out;
    out.result = r;
    out.valid = true;
    return out;
}

const char* jniTypeName(JniType type) {
    switch (type) {
    case JniType::Void:
        return "void";
    case JniType::Boolean:
        return "boolean";
    case JniType::Byte:
        return "byte";
    case JniType::Char:
        return "char";
    case JniType::Short:
        return "short";
    case JniType::Int:
        return "int";
    case JniType::Long:
        return "long";
    case JniType::Float:
        return "float";
    case JniType::Double:
        return "double";
    case JniType::String:
        return "String";
    case JniType::Object:
        return "Object";
    case JniType::ByteArray:
        return "byte[]";
    case JniType::Array:
        return "array";
    }
    return "?";
}

bool jniValueFits(const JniValue& value, JniType type) {
    using K = JniValue::Kind;
    K k = value.kind();
    switch (type) {
    case JniType::Void:
        return true;
    case JniType::Boolean:
        return k == K::Bool;
    case JniType::Byte:
    case JniType::Char:
    case JniType::Short:
    case JniType::Int:
        return k == K::Int;
    case JniType::Long:
        return k == K::Long || k == K::Int;
    case JniType::Float:
        return k == K::Float;
    case JniType::Double:
        return k == K::Double || k == K::Float;
    case JniType::String:
        return k == K::String || k == K::Null;
    case JniType::ByteArray:
        return k == K::Bytes || k == K::Null;
    case JniType::Object:
    case JniType::Array:
        return k == K::Object || k == K::String || k == K::Bytes || k == K::Null;
    }
    return false;
}

} // namespace engine

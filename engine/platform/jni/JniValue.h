#pragma once
// The small variant that carries arguments and results between native callers and
// the Java side's handlers, and the parsed form of a JNI method signature.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/platform/jni/JniTypes.h"

namespace engine {

class JniValue {
public:
    enum class Kind { Null, Bool, Int, Long, Float, Double, String, Bytes, Object };

    JniValue() = default;

    // Any plain value converts: bool, integers (up to 32 bits become Int, 64 bits Long),
    // float, double, texts (a null const char* is Null), byte vectors, Java objects
    // (a jstring or jbyteArray becomes its text or bytes); a std::span of bytes is
    // copied like a byte vector.
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, JniValue>)
        JniValue(T&& value) { // NOLINT(google-explicit-constructor)
        assign(std::forward<T>(value));
    }

    Kind kind() const { return static_cast<Kind>(_v.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // Each accessor gives its kind's value, or 0/false/empty for another kind. asLong
    // and asDouble also take the narrower Int and Float.
    bool asBool() const;
    int32_t asInt() const;
    int64_t asLong() const;
    float asFloat() const;
    double asDouble() const;
    const std::string& asString() const;
    const std::vector<uint8_t>& asBytes() const;
    std::shared_ptr<_jobject> asObject() const;

    static const char* kindName(Kind kind);

    bool operator==(const JniValue& other) const { return _v == other._v; }

private:
    template <class T> void assign(T&& value) {
        using D = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<D, std::nullptr_t>) {
            _v = std::monostate{};
        } else if constexpr (std::is_same_v<D, bool>) {
            _v = value;
        } else if constexpr (std::is_integral_v<D> && sizeof(D) <= 4) {
            _v = static_cast<int32_t>(value);
        } else if constexpr (std::is_integral_v<D>) {
            _v = static_cast<int64_t>(value);
        } else if constexpr (std::is_same_v<D, float>) {
            _v = value;
        } else if constexpr (std::is_same_v<D, double>) {
            _v = value;
        } else if constexpr (std::is_same_v<D, std::string>) {
            _v = std::string(std::forward<T>(value));
        } else if constexpr (std::is_same_v<D, std::string_view>) {
            _v = std::string(value);
        } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
            if (value)
                _v = std::string(value);
            else
                _v = std::monostate{};
        } else if constexpr (std::is_array_v<std::remove_reference_t<T>>) {
            _v = std::string(value);
        } else if constexpr (std::is_same_v<D, std::vector<uint8_t>>) {
            _v = std::vector<uint8_t>(std::forward<T>(value));
        } else if constexpr (std::is_same_v<D, std::span<const uint8_t>> ||
                             std::is_same_v<D, std::span<uint8_t>>) {
            _v = std::vector<uint8_t>(value.begin(), value.end());
        } else if constexpr (std::is_same_v<D, std::shared_ptr<_jobject>>) {
            assignObject(value.get(), value);
        } else if constexpr (std::is_pointer_v<D> &&
                             std::is_base_of_v<_jobject, std::remove_cv_t<std::remove_pointer_t<D>>>) {
            assignObject(value, nullptr);
        } else {
            static_assert(sizeof(D) == 0, "no JNI value for this type");
        }
    }
    void assignObject(const _jobject* raw, std::shared_ptr<_jobject> owned);

    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, std::vector<uint8_t>,
                 std::shared_ptr<_jobject>>
        _v;
};

// One type of a JNI signature.
enum class JniType {
    Void,
    Boolean,
    Byte,
    Char,
    Short,
    Int,
    Long,
    Float,
    Double,
    String,
    Object,
    ByteArray,
    Array
};

struct JniSignature {
    std::vector<JniType> params;
    JniType result = JniType::Void;
    bool valid = false;

    // "(I[BLjava/lang/String;)Z" and the like; anything malformed gives valid == false.
    static JniSignature parse(std::string_view signature);
};

const char* jniTypeName(JniType type);

// Whether a value of this kind may be passed for (or returned as) this type. Integers
// and floats widen (Int for Long, Float for Double); Null is a null reference.
bool jniValueFits(const JniValue& value, JniType type);

} // namespace engine

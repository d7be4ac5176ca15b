#pragma once
// The engine's variant: one value of a fixed set of kinds, with the lenient
// conversions that every reader of a server reply or stored document goes through.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/SmallObjectPool.h"

namespace engine {

class Value;

// Lists and maps of values are made and dropped by the thousand: their storage comes from
// the small-object pool.
using ValueVector = std::vector<Value, PoolAllocator<Value>>;
using ValueMap = std::unordered_map<std::string, Value, std::hash<std::string>, std::equal_to<std::string>,
                                    PoolAllocator<std::pair<const std::string, Value>>>;
using ValueMapIntKey = std::unordered_map<int, Value, std::hash<int>, std::equal_to<int>,
                                          PoolAllocator<std::pair<const int, Value>>>;

class Value {
public:
    enum class Type { NONE, BYTE, INTEGER, INT64, FLOAT, DOUBLE, BOOLEAN, STRING, VECTOR, MAP, INT_KEY_MAP };

    static const Value Null;

    Value();
    explicit Value(unsigned char v);
    Value(int v);
    Value(long v); // 64-bit integer
    Value(long long v);
    Value(float v);
    Value(double v);
    Value(bool v);
    Value(const char* v); // a null pointer gives an empty text
    Value(const std::string& v);
    Value(std::string&& v);
    Value(const ValueVector& v);
    Value(ValueVector&& v);
    Value(const ValueMap& v);
    Value(ValueMap&& v);
    Value(const ValueMapIntKey& v);
    Value(ValueMapIntKey&& v);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    ~Value();

    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    Value& operator=(unsigned char v);
    Value& operator=(int v);
    Value& operator=(long v);
    Value& operator=(long long v);
    Value& operator=(float v);
    Value& operator=(double v);
    Value& operator=(bool v);
    Value& operator=(const char* v);
    Value& operator=(const std::string& v);
    Value& operator=(std::string&& v);
    Value& operator=(const ValueVector& v);
    Value& operator=(ValueVector&& v);
    Value& operator=(const ValueMap& v);
    Value& operator=(ValueMap&& v);
    Value& operator=(const ValueMapIntKey& v);
    Value& operator=(ValueMapIntKey&& v);

    // Deep comparison. Values of different kinds are never equal: Value(1) != Value(1.0).
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::NONE; }

    // Scalar conversions. Numbers to integers truncate toward zero and clamp to the
    // target range (NaN gives 0); text is read by its leading decimal number (white
    // space skipped, optional sign; "12ab" gives 12, 0 when there is none); booleans
    // give 0/1; none, lists and maps give 0, false or "".
    unsigned char asByte() const;
    int asInt() const;
    std::int64_t asInt64() const;
    unsigned int asUnsignedInt() const;
    float asFloat() const;
    double asDouble() const;
    // Numbers are true when not zero; text is false when it is "", "0" or "false".
    bool asBool() const;
    // Whole numbers print as plain digits (no exponent, no fraction) up to 2^63;
    // other numbers print with the fewest digits that read back to the same value.
    std::string asString() const;

    // Container access. The const forms return a shared empty container when the
    // value is of another kind. The non-const forms turn the value into an empty
    // container of the asked kind first (a none value silently, any other kind with
    // a logged error, since its content is dropped) and return it for filling.
    const ValueVector& asValueVector() const;
    ValueVector& asValueVector();
    const ValueMap& asValueMap() const;
    ValueMap& asValueMap();
    const ValueMapIntKey& asIntKeyMap() const;
    ValueMapIntKey& asIntKeyMap();

    // A readable, stable dump: nested containers indented, map keys sorted.
    std::string getDescription() const;

    static const char* typeName(Type type);

private:
    void reset();
    void copyFrom(const Value& other);
    void moveFrom(Value& other) noexcept;
    void becomeContainer(Type type);

    union Field {
        unsigned char byteVal;
        int intVal;
        std::int64_t int64Val;
        float floatVal;
        double doubleVal;
        bool boolVal;
        std::string* strVal;
        ValueVector* vectorVal;
        ValueMap* mapVal;
        ValueMapIntKey* intKeyMapVal;
    };

    Field _field;
    Type _type;
};

} // namespace engine

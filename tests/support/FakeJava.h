/*
 * Stands in for the Java side of JNI calls by putting handlers into the shared JniRegistry for as
 * long as a FakeJava lives.
 */
#pragma once
// Registers Java methods for one test and removes every registration afterwards.
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/jni/JniRegistry.h"

namespace testsupport {

class FakeJava {
public:
    // Clears the whole registry, as the destructor does, so two objects alive at once would wipe
    // each other's methods.
    FakeJava() { engine::JniRegistry::getInstance()->clear(); }
    ~FakeJava() { engine::JniRegistry::getInstance()->clear(); }

    void on(const std::string& cls, const std::string& method, const std::string& signature,
            engine::JniHandler handler) {
        engine::JniRegistry::getInstance()->registerStaticMethod(cls, method, signature, std::move(handler));
    }
    // The handler ignores its arguments and returns its own copy of value.
    void answer(const std::string& cls, const std::string& method, const std::string& signature,
                engine::JniValue value) {
        on(cls, method, signature, [value](const engine::JniCall&) { return value; });
    }
    // CommonSDK.channelId.
    void channel(int id) { answer("com/kolvex/pelmora/android/CommonSDK", "channelId", "()I", id); }
};

} // namespace testsupport

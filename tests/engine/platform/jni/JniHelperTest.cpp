#include "engine/platform/jni/JniHelper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>

#include "engine/base/Log.h"

using namespace engine;

namespace {

struct LogCapture {
    LogCapture() {
        handle = addLogSink([this](LogLevel level, const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex);
            lines.emplace_back(level, line);
        });
    }
    ~LogCapture() { removeLogSink(handle); }
    size_t countAtLeast(LogLevel level) {
        std::lock_guard<std::mutex> lock(mutex);
        size_t n = 0;
        for (auto& [l, text] : lines)
            if (l >= level) ++n;
        return n;
    }
    size_t total() {
        std::lock_guard<std::mutex> lock(mutex);
        return lines.size();
    }
    int handle;
    std::mutex mutex;
    std::vector<std::pair<LogLevel, std::string>> lines;
};

class JniHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        registry = JniRegistry::getInstance();
        registry->clear();
        registry->clearRecordedCalls();
        registry->setRecording(true);
    }
    void TearDown() override {
        registry->clear();
        registry->clearRecordedCalls();
        registry->setRecording(false);
    }
    JniRegistry* registry = nullptr;
};

constexpr const char* kStr = "()Ljava/lang/String;";

TEST_F(JniHelperTest, MissingMethodsGiveTheFallbackSilently) {
    LogCapture capture;
    const char* cls = "com.kolvex.zelklib.Missing";
    EXPECT_EQ(JniHelper::callStaticStringMethod(cls, "s", kStr), "");
    EXPECT_EQ(JniHelper::callStaticIntMethod(cls, "i", "()I"), 0);
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(cls, "z", "()Z"));
    EXPECT_EQ(JniHelper::callStaticLongMethod(cls, "j", "()J"), 0);
    EXPECT_EQ(JniHelper::callStaticFloatMethod(cls, "f", "()F"), 0.0f);
    EXPECT_EQ(JniHelper::callStaticDoubleMethod(cls, "d", "()D"), 0.0);
    EXPECT_EQ(JniHelper::callStaticObjectMethod(cls, "o", "()Ljava/lang/Object;"), nullptr);
    EXPECT_FALSE(JniHelper::callStaticByteArrayMethod(cls, "crypt",
                                                      "(I[BLjava/lang/String;Ljava/lang/String;)[B", 0,
                                                      std::vector<uint8_t>{1, 2}, "k", "iv")
                     .has_value());
    JniHelper::callStaticVoidMethod(cls, "v", "(Z)V", true);
    JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, cls, "v", "(Z)V"));
    EXPECT_EQ(info.method, nullptr);
    EXPECT_EQ(capture.total(), 0u);

    // Skipped calls are still recorded, marked as not handled.
    auto calls = registry->recordedCalls();
    ASSERT_EQ(calls.size(), 9u);
    for (const auto& c : calls)
        EXPECT_FALSE(c.handled);
    EXPECT_EQ(calls[7].methodName, "crypt");
    EXPECT_EQ(calls[7].args.size(), 4u);
}

TEST_F(JniHelperTest, DottedAndSlashedClassNamesResolveAlike) {
    struct Case {
        const char* registeredAs;
        const char* calledAs;
    } cases[] = {
        {"com.kolvex.zelklib.UUIDUtil", "com.kolvex.zelklib.UUIDUtil"},
        {"com.kolvex.zelklib.UUIDUtil", "com/kolvex/zelklib/UUIDUtil"},
        {"com/kolvex/zelklib/UUIDUtil", "com.kolvex.zelklib.UUIDUtil"},
        {"com/kolvex/zelklib/UUIDUtil", "com/kolvex/zelklib/UUIDUtil"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.registeredAs) + " / " + c.calledAs);
        registry->clear();
        registry->clearRecordedCalls();
        ASSERT_TRUE(registry->registerStaticMethod(c.registeredAs, "generateUUID", kStr,
                                                   [](const JniCall&) { return JniValue("u-1"); }));
        EXPECT_EQ(JniHelper::callStaticStringMethod(c.calledAs, "generateUUID", kStr), "u-1");
        auto calls = registry->recordedCalls("com.kolvex.zelklib.UUIDUtil", "generateUUID");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].className, "com/kolvex/zelklib/UUIDUtil");
        EXPECT_EQ(calls[0].requestedClass, c.calledAs);
        EXPECT_TRUE(calls[0].handled);
    }
    // Same name, another signature, is another method.
    EXPECT_EQ(JniHelper::callStaticStringMethod("com.kolvex.zelklib.UUIDUtil", "generateUUID", "()I"), "");
}

TEST_F(JniHelperTest, ArgumentsReachTheHandlerAndAreRecorded) {
    const char* role =
        "(DLjava/lang/String;ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;)V";
    JniCall seen;
    ASSERT_TRUE(registry->registerStaticMethod("com/kolvex/pelmora/android/CommonSDK", "sdkLevelUp", role,
                                               [&](const JniCall& call) {
                                                   seen = call;
                                                   return JniValue();
                                               }));
    std::string serverName = "3_unio_16_A";
    JniHelper::callStaticVoidMethod("com/kolvex/pelmora/android/CommonSDK", "sdkLevelUp", role, 123.0, "nick",
                                    7, "3", serverName, "", 125, std::string("1700000000000"));
    ASSERT_EQ(seen.args.size(), 8u);
    EXPECT_EQ(seen.arg(0).kind(), JniValue::Kind::Double);
    EXPECT_EQ(seen.arg(0).asDouble(), 123.0);
    EXPECT_EQ(seen.arg(1).asString(), "nick");
    EXPECT_EQ(seen.arg(2).asInt(), 7);
    EXPECT_EQ(seen.arg(4).asString(), serverName);
    EXPECT_EQ(seen.arg(6).asInt(), 125);
    EXPECT_EQ(seen.arg(7).asString(), "1700000000000");
    EXPECT_EQ(seen.arg(8).kind(), JniValue::Kind::Null); // past the end

    auto calls = registry->recordedCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].signature, role);
    EXPECT_EQ(calls[0].args, seen.args);
    EXPECT_EQ(calls[0].thread, std::this_thread::get_id());
}

TEST_F(JniHelperTest, NarrowArgumentsWidenToTheSignature) {
    JniCall seen;
    registry->registerStaticMethod("a.B", "m", "(JDLjava/lang/String;[B)V", [&](const JniCall& call) {
        seen = call;
        return JniValue();
    });
    const char* none = nullptr;
    JniHelper::callStaticVoidMethod("a.B", "m", "(JDLjava/lang/String;[B)V", 600, 1.5f, none, nullptr);
    ASSERT_EQ(seen.args.size(), 4u);
    EXPECT_EQ(seen.arg(0).kind(), JniValue::Kind::Long);
    EXPECT_EQ(seen.arg(0).asLong(), 600);
    EXPECT_EQ(seen.arg(1).kind(), JniValue::Kind::Double);
    EXPECT_TRUE(seen.arg(2).isNull());
    EXPECT_TRUE(seen.arg(3).isNull());

    const uint8_t raw[] = {1, 2, 3};
    JniHelper::callStaticVoidMethod("a.B", "m", "(JDLjava/lang/String;[B)V", int64_t{1}, 2.0, "t",
                                    std::span<const uint8_t>(raw, 3));
    EXPECT_EQ(seen.arg(3).asBytes(), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(JniHelperTest, SignatureMismatchIsLoggedAndSkipped) {
    int calls = 0;
    auto handler = [&](const JniCall&) {
        ++calls;
        return JniValue(5);
    };
    registry->registerStaticMethod("a.B", "login", "(I)V", handler);
    registry->registerStaticMethod("a.B", "code", "()I", handler);
    registry->registerStaticMethod("a.B", "flag", "(Z)Z", handler);

    struct Case {
        const char* name;
        std::function<void()> call;
    } cases[] = {
        {"text for int", [] { JniHelper::callStaticVoidMethod("a.B", "login", "(I)V", "0"); }},
        {"missing argument", [] { JniHelper::callStaticVoidMethod("a.B", "login", "(I)V"); }},
        {"extra argument", [] { JniHelper::callStaticVoidMethod("a.B", "login", "(I)V", 0, 1); }},
        {"long for int", [] { JniHelper::callStaticVoidMethod("a.B", "login", "(I)V", int64_t{0}); }},
        {"int result read as text",
         [] { EXPECT_EQ(JniHelper::callStaticStringMethod("a.B", "code", "()I"), ""); }},
        {"void call of an int method", [] { JniHelper::callStaticVoidMethod("a.B", "code", "()I"); }},
        {"int for boolean",
         [] { EXPECT_FALSE(JniHelper::callStaticBooleanMethod("a.B", "flag", "(Z)Z", 1)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        registry->clearRecordedCalls();
        LogCapture capture;
        c.call();
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(capture.countAtLeast(LogLevel::Warn), 1u);
        auto recorded = registry->recordedCalls();
        ASSERT_EQ(recorded.size(), 1u);
        EXPECT_FALSE(recorded[0].handled);
    }
}

TEST_F(JniHelperTest, WrongAnswerKindGivesTheFallback) {
    registry->registerStaticMethod("a.B", "code", "()I", [](const JniCall&) { return JniValue("12"); });
    registry->registerStaticMethod("a.B", "text", kStr, [](const JniCall&) { return JniValue(nullptr); });
    registry->registerStaticMethod("a.B", "size", "()J", [](const JniCall&) { return JniValue(42); });
    LogCapture capture;
    EXPECT_EQ(JniHelper::callStaticIntMethod("a.B", "code", "()I"), 0);
    EXPECT_EQ(capture.countAtLeast(LogLevel::Warn), 1u);
    EXPECT_EQ(JniHelper::callStaticStringMethod("a.B", "text", kStr), ""); // a null string reads as ""
    EXPECT_EQ(JniHelper::callStaticLongMethod("a.B", "size", "()J"), 42);
    EXPECT_EQ(capture.countAtLeast(LogLevel::Warn), 1u);
}

TEST_F(JniHelperTest, MalformedSignaturesAreRefused) {
    struct Case {
        const char* sig;
        bool valid;
        size_t params;
    } cases[] = {
        {"()V", true, 0},      {"(I[BLjava/lang/String;Ljava/lang/String;)[B", true, 4},
        {"(IIIII)V", true, 5}, {"([[B[Ljava/lang/String;)Ljava/lang/Object;", true, 2},
        {"", false, 0},        {"V", false, 0},
        {"(V)V", false, 0},    {"(Ljava/lang/String)V", false, 0},
        {"(I)", false, 0},     {"(I)VV", false, 0},
        {"(X)V", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sig);
        JniSignature s = JniSignature::parse(c.sig);
        EXPECT_EQ(s.valid, c.valid);
        if (c.valid) {
            EXPECT_EQ(s.params.size(), c.params);
        }
    }
    EXPECT_EQ(JniSignature::parse("(I[BLjava/lang/String;Ljava/lang/String;)[B").result, JniType::ByteArray);
    EXPECT_EQ(JniSignature::parse("([[B)V").params[0], JniType::Array);

    LogCapture capture;
    EXPECT_FALSE(registry->registerStaticMethod("a.B", "m", "(I", [](const JniCall&) { return JniValue(); }));
    EXPECT_EQ(capture.countAtLeast(LogLevel::Error), 1u);
}

TEST_F(JniHelperTest, LookupThenCallWithTheMethodInfo) {
    bool flag = false;
    registry->registerStaticMethod("com.kolvex.zelklib.Screen", "setKeepScreenOn", "(Z)V",
                                   [&](const JniCall& c) {
                                       flag = c.arg(0).asBool();
                                       return JniValue();
                                   });
    JNIEnv* env = JniHelper::getEnv();
    size_t locals = env->localCount();
    JniMethodInfo t;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(t, "com.kolvex.zelklib.Screen", "setKeepScreenOn", "(Z)V"));
    EXPECT_EQ(t.env, env);
    ASSERT_NE(t.classID, nullptr);
    EXPECT_EQ(t.classID->name, "com/kolvex/zelklib/Screen");
    JniHelper::callStaticVoidMethod(t, true);
    t.env->DeleteLocalRef(t.classID);
    EXPECT_TRUE(flag);
    EXPECT_EQ(env->localCount(), locals);
    // The static lookup does not find instance methods, and the other way round.
    EXPECT_FALSE(JniHelper::getMethodInfo(t, "com.kolvex.zelklib.Screen", "setKeepScreenOn", "(Z)V"));
}

TEST_F(JniHelperTest, InstanceMethodsOnAnObjectFromTheJavaSide) {
    auto activity = std::make_shared<_jobject>("com/kolvex/zelklib/MailView");
    std::string opened;
    jobject seenTarget = nullptr;
    registry->registerStaticMethod("com.kolvex.zelklib.MailView", "getJavaActivity", "()Ljava/lang/Object;",
                                   [&](const JniCall&) { return JniValue(activity); });
    registry->registerMethod("com.kolvex.zelklib.MailView", "mailOpen", "(Ljava/lang/String;)V",
                             [&](const JniCall& c) {
                                 seenTarget = c.target;
                                 opened = c.arg(0).asString();
                                 return JniValue();
                             });
    JNIEnv* env = JniHelper::getEnv();
    size_t locals = env->localCount();
    jobject obj = JniHelper::callStaticObjectMethod("com.kolvex.zelklib.MailView", "getJavaActivity",
                                                    "()Ljava/lang/Object;");
    ASSERT_EQ(obj, activity.get());
    JniMethodInfo t;
    ASSERT_TRUE(
        JniHelper::getMethodInfo(t, "com.kolvex.zelklib.MailView", "mailOpen", "(Ljava/lang/String;)V"));
    jstring body = env->NewStringUTF("hello");
    JniHelper::callVoidMethod(t, obj, body);
    EXPECT_EQ(opened, "hello");
    EXPECT_EQ(seenTarget, activity.get());
    env->DeleteLocalRef(body);
    env->DeleteLocalRef(obj);
    EXPECT_EQ(env->localCount(), locals);

    // Without the object nothing is called.
    opened.clear();
    JniHelper::callVoidMethod(t, nullptr, "again");
    EXPECT_EQ(opened, "");
}

TEST_F(JniHelperTest, AnExceptionInTheJavaSideGivesTheFallback) {
    registry->registerStaticMethod("a.B", "boom", kStr,
                                   [](const JniCall&) -> JniValue { throw std::runtime_error("no"); });
    LogCapture capture;
    EXPECT_EQ(JniHelper::callStaticStringMethod("a.B", "boom", kStr), "");
    EXPECT_EQ(capture.countAtLeast(LogLevel::Error), 1u);
}

TEST_F(JniHelperTest, ObjectCallsOfStringAndArrayResultsGiveLocalReferences) {
    registry->registerStaticMethod("a.B", "s", kStr, [](const JniCall&) { return JniValue("abc"); });
    registry->registerStaticMethod("a.B", "b", "()[B", [](const JniCall&) {
        return JniValue(std::vector<uint8_t>{9, 8});
    });
    JniLocalFrame frame;
    JNIEnv* env = frame.env();
    size_t locals = env->localCount();
    auto s = static_cast<jstring>(JniHelper::callStaticObjectMethod("a.B", "s", kStr));
    EXPECT_EQ(JniHelper::jstring2string(s), "abc");
    auto b = static_cast<jbyteArray>(JniHelper::callStaticObjectMethod("a.B", "b", "()[B"));
    ASSERT_EQ(env->GetArrayLength(b), 2);
    jbyte out[2] = {};
    env->GetByteArrayRegion(b, 0, 2, out);
    EXPECT_EQ(out[0], 9);
    EXPECT_EQ(env->localCount(), locals + 2);
    auto bytes = JniHelper::callStaticByteArrayMethod("a.B", "b", "()[B");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, (std::vector<uint8_t>{9, 8}));
    EXPECT_EQ(JniHelper::jstring2string(nullptr), "");
}

TEST(JniEnvTest, LocalFramesReleaseWhatTheyMade) {
    JNIEnv* env = JniHelper::getEnv();
    size_t before = env->localCount();
    std::weak_ptr<_jobject> weak;
    {
        JniLocalFrame frame;
        jstring s = env->NewStringUTF("x");
        weak = s->weak_from_this();
        EXPECT_STREQ(env->GetStringUTFChars(s, nullptr), "x");
        EXPECT_EQ(env->NewStringUTF(nullptr), nullptr);
    }
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(env->localCount(), before);
    env->DeleteLocalRef(nullptr); // ignored
}

} // namespace

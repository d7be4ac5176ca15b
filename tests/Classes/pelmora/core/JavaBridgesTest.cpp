/*
 * Exercises the camera, permission, image and mail bridges from both directions. For calls into
 * Java, lambdas registered in JniRegistry play the static Java methods, or nothing is registered
 * and the fallbacks show. For calls from Java, the tests invoke the exported native function
 * themselves, on the main thread or on another one. The registry and the mail callback are shared
 * by all tests, so the fixture clears them after each.
 */
#include <string>
#include <thread>
#include <vector>

#include "Classes/pelmora/core/JavaBridges.h"
#include "engine/platform/jni/JniEntryPoints.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/platform/jni/JniRegistry.h"
#include "tests/support/EngineFixture.h"

namespace {

class JavaBridgesTest : public EngineFixture {
protected:
    // The registered lambdas and the mail callback capture locals of the test body by reference.
    // They are taken out here so that no later test can call into variables that no longer exist.
    void TearDown() override {
        engine::JniRegistry::getInstance()->unregisterClass("com/kolvex/pelmora/android/CameraUtilInterface");
        engine::JniRegistry::getInstance()->unregisterClass(
            "com/kolvex/pelmora/android/PermissionUtilInterface");
        MailInterface::_callbackUpdateAdress = nullptr;
        EngineFixture::TearDown();
    }
};

TEST_F(JavaBridgesTest, DefaultsWithoutTheJavaSide) {
    EXPECT_EQ(CameraUtil::getPhotoPath(), "callFailed");
    // The fallback for a permission is true, so a true result alone does not show that the Java
    // side answered.
    EXPECT_TRUE(AndroidPermissionUtil::verifyPermission(AndroidPermissionUtil::CAMERA));
    EXPECT_FALSE(CameraUtil::startBGCamera());
    // A start that failed must not install the frame clear function; resumePreview below installs
    // it regardless.
    EXPECT_FALSE(engine::Director::getInstance()->hasFrameClearFunction());
    EXPECT_EQ(ImageUtil::saveImageToVisibleDeviceDirectory("/x.png"), "");
    EXPECT_FALSE(AndroidPermissionUtil::isObsoletedWriteExternalStoragePermission());
    // The preview shows through the frame even when the Java side cannot be reached.
    CameraUtil::resumePreview();
    EXPECT_TRUE(engine::Director::getInstance()->hasFrameClearFunction());
    CameraUtil::stopBGCamera();
    EXPECT_TRUE(engine::Director::getInstance()->hasFrameClearFunction()) << "stopping leaves it in place";
}

TEST_F(JavaBridgesTest, CameraAndPermissionWithTheJavaSide) {
    auto* jni = engine::JniRegistry::getInstance();
    int started = 0;
    // A method is registered under its class, name and JNI signature. "()V" takes nothing and
    // returns nothing, so the lambda answers with an empty JniValue.
    jni->registerStaticMethod("com/kolvex/pelmora/android/CameraUtilInterface", "startCameraOnBackground",
                              "()V", [&](const engine::JniCall&) {
                                  ++started;
                                  return engine::JniValue();
                              });
    std::string asked;
    jni->registerStaticMethod("com/kolvex/pelmora/android/PermissionUtilInterface", "verifyPermission",
                              "(Ljava/lang/String;)Z", [&](const engine::JniCall& c) {
                                  // Answers false because the fallback is true: only a result that
                                  // really came from this lambda can make the check below pass.
                                  asked = c.arg(0).asString();
                                  return engine::JniValue(false);
                              });
    EXPECT_TRUE(CameraUtil::startBGCamera());
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(engine::Director::getInstance()->hasFrameClearFunction());
    EXPECT_FALSE(AndroidPermissionUtil::verifyPermission(AndroidPermissionUtil::CAMERA));
    // The constant reaches Java as the full Android permission name, which is the string the
    // platform expects.
    EXPECT_EQ(asked, "android.permission.CAMERA");
}

TEST_F(JavaBridgesTest, AnAddressChoiceReachesTheWaitingScreenAtOnce) {
    JNIEnv* env = engine::JniHelper::getEnv();
    jstring a = engine::JniHelper::newStringUTF("Name");
    jstring b = engine::JniHelper::newStringUTF("mail@example.com");
    Java_com_kolvex_pelmora_android_AddressViewActivity_updateAdressList(env, nullptr, a,
                                                                         b); // no callback: nothing
    std::vector<std::string> got;
    MailInterface::_callbackUpdateAdress = [&](const char* x, const char* y, const char* z) {
        got.push_back(std::string(x) + "|" + y + "|" + z);
    };
    // Runs a frame with the callback now set, so a choice that had been queued instead of dropped
    // would show up here.
    frames(1);
    EXPECT_TRUE(got.empty()) << "the choice made before the screen waited is gone";
    Java_com_kolvex_pelmora_android_AddressViewActivity_updateAdressList(env, nullptr, a, b);
    // No frame runs between the call and this check, so on the main thread delivery happens inside
    // the call. The two Java strings arrive as the first and third arguments and the middle one is
    // empty, hence the two bars in a row.
    EXPECT_EQ(got, std::vector<std::string>{"Name||mail@example.com"});
}

// A choice made on another thread is handed to the main thread: it reaches the screen there at
// the next frame, and not at all when the screen stopped waiting meanwhile.
TEST_F(JavaBridgesTest, AnAddressChoiceFromAnotherThreadArrivesOnTheMainThread) {
    std::vector<std::string> got;
    std::vector<std::thread::id> where;
    MailInterface::_callbackUpdateAdress = [&](const char* x, const char*, const char* z) {
        got.push_back(std::string(x) + "|" + z);
        where.push_back(std::this_thread::get_id());
    };
    auto pickElsewhere = [] {
        std::thread picker([] {
            // The environment and the strings are obtained on the picker's own thread, since a
            // JNIEnv and local references are valid only on the thread they belong to.
            JNIEnv* env = engine::JniHelper::getEnv();
            Java_com_kolvex_pelmora_android_AddressViewActivity_updateAdressList(
                env, nullptr, engine::JniHelper::newStringUTF("Name"),
                engine::JniHelper::newStringUTF("mail@example.com"));
        });
        // Joining first means the choice has been handed over before the test looks, and got is
        // not read while the other thread could still be running.
        picker.join();
    };
    pickElsewhere();
    EXPECT_TRUE(got.empty()) << "not on the picker's thread";
    frames(1);
    EXPECT_EQ(got, std::vector<std::string>{"Name|mail@example.com"});
    ASSERT_EQ(where.size(), 1u);
    // Comparing thread ids proves that the callback ran here, not merely that it ran late.
    EXPECT_EQ(where[0], std::this_thread::get_id());

    pickElsewhere();
    // The callback is cleared after the choice was queued but before the frame that delivers it.
    // The count staying at 1 shows that the callback is looked up at delivery, not when the choice
    // is made.
    MailInterface::_callbackUpdateAdress = nullptr; // the screen has gone
    frames(1);
    EXPECT_EQ(got.size(), 1u);
}

} // namespace

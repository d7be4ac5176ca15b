/*
 * Opens the Java mail composer over JNI and keeps the last text it sent in one string shared by
 * every MailView, while the open flag belongs to each object.
 */
#include "Classes/zelklib/platform/MailView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/platform/jni/JniHelper.h"

using engine::JniHelper;

const char* const MailView::MAIL_EVENT = "MailEvent";

namespace {
// Built on first use, so it does not depend on the order of static construction.
std::string& receivedText() {
    static std::string text;
    return text;
}
} // namespace

extern "C" void mailOpen(const char* text) {
    engine::log(engine::LogLevel::Debug, "MailView_objc: %s", "mailOpen for Android");
    constexpr const char* cls = "com.kolvex.zelklib.MailView";
    jobject composer = JniHelper::callStaticObjectMethod(cls, "getJavaActivity", "()Ljava/lang/Object;");
    if (!composer) return;
    engine::JniMethodInfo t;
    if (JniHelper::getMethodInfo(t, cls, "mailOpen", "(Ljava/lang/String;)V")) {
        JniHelper::callVoidMethod(t, composer, std::string(text ? text : ""));
        // Local references are freed by hand, as native code that does not soon return to Java
        // would pile them up.
        t.env->DeleteLocalRef(t.classID);
    }
    JniHelper::getEnv()->DeleteLocalRef(composer);
}

MailView* MailView::sharedMailView() {
    // The pointer owns the first reference, so its deleter releases instead of deleting.
    static std::unique_ptr<MailView, void (*)(MailView*)> shared(new MailView(),
                                                                 [](MailView* m) { m->release(); });
    return shared.get();
}

MailView* MailView::create() {
    auto* m = new MailView();
    m->init();
    m->autorelease();
    return m;
}

bool MailView::open(const std::string& text) {
    mailOpen(text.c_str());
    m_open = true;
    return true;
}

void MailView::getText(std::string& out) {
    out = receivedText();
}

void MailView::setReceivedText(const std::string& text) {
    receivedText() = text;
}

#pragma once
// The bridge to the Java side's tracking class "com.kolvex.zelklib.SupportPartyUtil":
// each call goes to the object its getJavaActivity hands out. Nothing calls it in this
// app; without the Java side every call does nothing.
class SupportPartyUtil {
public:
    static void trackStart();
    static void trackTutorialEnd();
    static void trackNameEntry();
    static void trackPayment(const char* productId, int price, int count);
    static void setDebugMode(bool debug);

    static constexpr const char* kJavaClass = "com.kolvex.zelklib.SupportPartyUtil";
};

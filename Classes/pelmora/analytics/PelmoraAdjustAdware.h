#pragma once
// The analytics object over the analytics service (middleware/analytics): the launch
// starts it in its "production" environment, background and foreground pause and resume
// it, and every milestone is one event token; the purchase carries its price as revenue
// in "JPY". While debug mode is on it reports nothing. Nothing in the app creates or
// registers one; a build that wants the reports adds it to AdwareManager.
#include "Classes/pelmora/analytics/IAdwareObject.h"

class PelmoraAdjustAdware : public IAdwareObject {
public:
    void setDebugMode(bool debug) override { _debug = debug; }
    void appDidFinishLaunching() override;
    void appDidEnterBackground() override;
    void appWillEnterForeground() override;
    void completeLogin() override;
    void completeTutorial() override;
    void completePurchase(const char* a, const char* b, const char* c, double price, int n,
                          const char* d) override;
    void completeRankUp() override;
    void completeFirstCoinPaidGacha() override;
    void playGacha(const char* gachaId) override;
    void playBeginnerGacha() override;
    // Once per device: the service keeps one event of each transaction id, and the id is
    // made from the device's UUID; this object remembers nothing itself.
    void playBeginnerGachaOnce() override;
    void completePurchaseOnce(const char* a, const char* b, const char* c, double price, int n,
                              const char* d) override;
    void requestTrackingAuthorization(void (*callback)(int)) override;

private:
    void track(const char* token);

    bool _debug = false;
};

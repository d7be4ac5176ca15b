/*
 * The interface AdwareManager calls its objects through; since each report is pure virtual, an
 * implementation has to define even those it ignores.
 */
#pragma once
// One analytics object that the fan-out forwards milestone reports to.
class IAdwareObject {
public:
    virtual void setDebugMode(bool debug) = 0;
    virtual void appDidFinishLaunching() = 0;
    virtual void appDidEnterBackground() = 0;
    virtual void appWillEnterForeground() = 0;
    virtual void completeLogin() = 0;
    virtual void completeTutorial() = 0;
    virtual void completePurchase(const char* a, const char* b, const char* c, double price, int n,
                                  const char* d) = 0;
    virtual void completeRankUp() = 0;
    virtual void completeFirstCoinPaidGacha() = 0;
    virtual void playGacha(const char* gachaId) = 0;
    virtual void playBeginnerGacha() = 0;
    virtual void playBeginnerGachaOnce() = 0;
    virtual void completePurchaseOnce(const char* a, const char* b, const char* c, double price, int n,
                                      const char* d) = 0;
    // A plain function pointer carries no captured state, so a callback has to find its context
    // elsewhere.
    virtual void requestTrackingAuthorization(void (*callback)(int)) = 0;
    // Virtual, so deleting through this interface runs the implementation's destructor.
    virtual ~IAdwareObject() = default;
};

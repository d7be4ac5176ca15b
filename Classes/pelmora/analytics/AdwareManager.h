#pragma once
// Forwards the app's milestone reports, unchanged and in registration order, to every
// registered analytics object. It does not own them; none is registered in this app.
#include <vector>

class IAdwareObject;

class AdwareManager {
public:
    static AdwareManager* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();
    virtual ~AdwareManager() = default;

    void addAdware(IAdwareObject* object);

    // Hands false to every object, whatever it is given.
    void setDebugMode(bool debug);
    void appDidFinishLaunching();
    void appDidEnterBackground();
    void appWillEnterForeground();
    void completeLogin();
    void completeTutorial();
    void completePurchase(const char* a, const char* b, const char* c, double price, int n, const char* d);
    void completeRankUp();
    void completeFirstCoinPaidGacha();
    void playGacha(const char* gachaId);
    void playBeginnerGacha();
    virtual void playBeginnerGachaOnce();
    virtual void completePurchaseOnce(const char* a, const char* b, const char* c, double price, int n,
                                      const char* d);
    virtual void requestTrackingAuthorization(void (*callback)(int));

private:
    AdwareManager() = default;
    std::vector<IAdwareObject*> m_adwares;
};

/*
 * Fans each report out to the registered objects, one after another on the caller's thread.
 * Objects are kept as raw pointers and there is no way to remove one, so each has to outlive its
 * use here. With an empty list a report does nothing, and an object added twice gets it twice.
 */
#include "Classes/pelmora/analytics/AdwareManager.h"

#include "Classes/pelmora/analytics/IAdwareObject.h"

namespace {
AdwareManager* s_adwareManager = nullptr;
} // namespace

AdwareManager* AdwareManager::getInstance() {
    if (!s_adwareManager) s_adwareManager = new AdwareManager();
    return s_adwareManager;
}

// Pointers from an earlier getInstance dangle after this. The registered objects are not deleted,
// but the next instance starts with an empty list, so they have to be added again.
void AdwareManager::destroyInstance() {
    delete s_adwareManager;
    s_adwareManager = nullptr;
}

void AdwareManager::addAdware(IAdwareObject* object) {
    // A null pointer is not listed: the next report would call through it and crash.
    if (object) m_adwares.push_back(object);
}

// Even setDebugMode(true) arrives as false; an object's debug mode can only be turned on by
// calling the object directly.
void AdwareManager::setDebugMode(bool) {
    for (auto* a : m_adwares)
        a->setDebugMode(false);
}
void AdwareManager::appDidFinishLaunching() {
    for (auto* a : m_adwares)
        a->appDidFinishLaunching();
}
void AdwareManager::appDidEnterBackground() {
    for (auto* a : m_adwares)
        a->appDidEnterBackground();
}
void AdwareManager::appWillEnterForeground() {
    for (auto* a : m_adwares)
        a->appWillEnterForeground();
}
void AdwareManager::completeLogin() {
    for (auto* a : m_adwares)
        a->completeLogin();
}
void AdwareManager::completeTutorial() {
    for (auto* a : m_adwares)
        a->completeTutorial();
}
void AdwareManager::completePurchase(const char* a1, const char* b, const char* c, double price, int n,
                                     const char* d) {
    // The strings are passed on as the caller's own pointers, without a copy.
    for (auto* a : m_adwares)
        a->completePurchase(a1, b, c, price, n, d);
}
void AdwareManager::completeRankUp() {
    for (auto* a : m_adwares)
        a->completeRankUp();
}
void AdwareManager::completeFirstCoinPaidGacha() {
    for (auto* a : m_adwares)
        a->completeFirstCoinPaidGacha();
}
void AdwareManager::playGacha(const char* gachaId) {
    for (auto* a : m_adwares)
        a->playGacha(gachaId);
}
void AdwareManager::playBeginnerGacha() {
    for (auto* a : m_adwares)
        a->playBeginnerGacha();
}
void AdwareManager::playBeginnerGachaOnce() {
    for (auto* a : m_adwares)
        a->playBeginnerGachaOnce();
}
void AdwareManager::completePurchaseOnce(const char* a1, const char* b, const char* c, double price, int n,
                                         const char* d) {
    // Nothing here enforces the "once": two calls are forwarded twice, and limiting them is left
    // to the object.
    for (auto* a : m_adwares)
        a->completePurchaseOnce(a1, b, c, price, n, d);
}
void AdwareManager::requestTrackingAuthorization(void (*callback)(int)) {
    // Each object gets the same callback, so it may run once per object; with none registered,
    // nothing here calls it.
    for (auto* a : m_adwares)
        a->requestTrackingAuthorization(callback);
}

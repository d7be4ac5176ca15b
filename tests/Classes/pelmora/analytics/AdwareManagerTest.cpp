/*
 * Checks how AdwareManager passes reports on to the objects registered with it. Recorders write
 * each call they get into one shared log under their own names, so the log shows who was reached
 * and in what order. The manager is a singleton, so the tests drop its instance to begin and end
 * with an empty list.
 */
#include "Classes/pelmora/analytics/AdwareManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/analytics/IAdwareObject.h"

namespace {

// Keeps a reference to the log, so the log must be declared before the recorders and outlive them.
// An entry reads like "a:gacha 12"; purchases are noted without their arguments.
class Recorder : public IAdwareObject {
public:
    Recorder(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    void note(const std::string& what) { log.push_back(name + ":" + what); }
    void setDebugMode(bool d) override { note(d ? "debug on" : "debug off"); }
    void appDidFinishLaunching() override { note("launch"); }
    void appDidEnterBackground() override { note("background"); }
    void appWillEnterForeground() override { note("foreground"); }
    void completeLogin() override { note("login"); }
    void completeTutorial() override { note("tutorial"); }
    void completePurchase(const char*, const char*, const char*, double, int, const char*) override {
        note("purchase");
    }
    void completeRankUp() override { note("rankup"); }
    void completeFirstCoinPaidGacha() override { note("first paid"); }
    void playGacha(const char* id) override { note(std::string("gacha ") + id); }
    void playBeginnerGacha() override { note("beginner"); }
    void playBeginnerGachaOnce() override { note("beginner once"); }
    void completePurchaseOnce(const char*, const char*, const char*, double, int, const char*) override {
        note("purchase once");
    }
    void requestTrackingAuthorization(void (*)(int)) override { note("tracking"); }
    std::string name;
    std::vector<std::string>& log;
};

// Reports made while no object is registered are not kept for a later one, and the
// list starts empty again once the instance is dropped.
TEST(AdwareManager, EmptyListReportsChangeNothing) {
    std::vector<std::string> log;
    Recorder early("early", log), late("late", log);
    auto* m = AdwareManager::getInstance();
    m->addAdware(&early);
    // Drops the list but not the recorder, which lives on the stack. The old pointer is no longer
    // valid, so the instance is fetched again.
    AdwareManager::destroyInstance();
    m = AdwareManager::getInstance();
    m->appDidEnterBackground();
    m->playGacha("12");
    m->setDebugMode(true);
    m->completeLogin();
    EXPECT_TRUE(log.empty());
    m->addAdware(&late);
    // Registering must not replay the four reports made while the list was empty.
    EXPECT_TRUE(log.empty());
    m->completeTutorial();
    EXPECT_EQ(log, std::vector<std::string>{"late:tutorial"});
    AdwareManager::destroyInstance();
}

TEST(AdwareManager, ReportsReachObjectsInOrder) {
    std::vector<std::string> log;
    Recorder a("a", log), b("b", log);
    AdwareManager::destroyInstance();
    auto* m = AdwareManager::getInstance();
    m->addAdware(&a);
    m->addAdware(nullptr); // not listed: the reports below would crash on it
    m->addAdware(&b);
    m->setDebugMode(true);
    m->playGacha("12");
    m->playBeginnerGacha();
    m->playBeginnerGachaOnce();
    m->completeRankUp();
    // Each report reaches a and then b before the next one starts. The debug entries read "off"
    // although true was passed in.
    EXPECT_EQ((std::vector<std::string>{"a:debug off", "b:debug off", "a:gacha 12", "b:gacha 12",
                                        "a:beginner", "b:beginner", "a:beginner once", "b:beginner once",
                                        "a:rankup", "b:rankup"}),
              log);
    // Dropped before a and b go out of scope, so that no later test finds them still listed.
    AdwareManager::destroyInstance();
}

} // namespace

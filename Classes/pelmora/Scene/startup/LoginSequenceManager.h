#pragma once
// The ordered steps between a completed login and the home screen: server states,
// the screens the day calls for (birthday, login bonuses, interstitials, queued home
// actions), the card resources, then the music stops and the home screen opens.
// One instance for the process: the screens a step opens resume it.
#include <functional>
#include <list>
#include <string>

#include "Classes/zelklib/network/INetworkManager.h"
#include "engine/base/Ref.h"

struct LoginSequenceFunc {
    bool isRepeat = false;
    std::function<void()> function;
    std::function<bool()> endCondition;
};

class SceneParameter;
namespace testsupport {
struct TestAccess;
}

class LoginSequenceManager : public INetworkManager, public engine::Ref {
public:
    static LoginSequenceManager* getInstance();

    void startSequence(INetworkManager* delegate);
    void nextSequence(float dt);
    void resumeSequence(INetworkManager* delegate);

    void eventConnectionStart(std::string apiPath) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void eventConnectionReview() override;
    void eventConnectionUpdateApplication() override;
    void eventConnectionUpdateResource() override;
    void eventConnectionUpdateMaster(bool flag) override;
    void eventConnectionMaintenance(const engine::ValueMap& reply) override;
    void eventConnectionRetryNotify(engine::Ref* request, bool flag) override;

    // The steps, in the order startSequence lists them.
    void saveCacheCCBData();
    void apiChangeDeviceStatus();
    void setUserInfoTagToGrowthBeat();
    void setupLessonInfo();
    void apiBirthDay();
    void checkBirthDay();
    void apiLoginBonus();
    void initReviewPopup();
    void checkEventLoginBonus();
    void checkBeginnerLoginBonus();
    void checkNormalLoginBonus();
    void requestCampaignApi();
    void apiMypageAction();
    void apiLoginJack();
    void checkLoginJack();
    void adjustPrinceResource();
    void checkMypageAction();
    void waitForStopBGM(float delay);
    void startMyPage();

    bool checkEndEventLoginBonus();
    bool isExistEventMovie();

private:
    friend struct testsupport::TestAccess;

    LoginSequenceManager() = default;
    ~LoginSequenceManager() override;
    // Kept for the life of the process; tests start each case from a fresh one.
    static void destroyInstance();
    // A home action whose screen cannot be built resumes nothing: the sequence then goes on.
    void watchActionScreen();
    // A change to a screen that resumes the sequence when it is done; false (logged) when
    // the change was refused, and the caller goes on.
    bool changeToAndWait(int type, SceneParameter* parameter = nullptr);
    // False when the bonus screen did not open (the sequence then goes on by itself).
    bool openLoginBonus(int kind);

    std::list<LoginSequenceFunc> _sequenceList;
    INetworkManager* _delegate = nullptr; // not owned

    // Replies, one member per request path.
    void optionalStepFailed();
};

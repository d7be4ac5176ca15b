#pragma once
// The battle's requests at its end (finish, retire, continue) and what it does with their
// answers and failures. The battle derives from it; the screen's connection events (its
// overrides of the screen base) hand on to the calls of the same names here.
#include <string>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "engine/base/Value.h"

class ConfigQuest;
namespace testsupport {
struct TestAccess;
}
namespace engine {
class Ref;
}

class QuestBattleFlowRequest : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleFlowRequest& requests() override { return *this; }
    const QuestBattleFlowRequest& requests() const override { return *this; }
    static constexpr int kBattleRequestReadTimeout = 15;

    // --- sending ---
    void sendToBattleFinish();
    void setHideoutPieceCounts(ConfigQuest* quest) const;
    void sendToScoreModePlayFinish();
    void sendToPuzzleMissionFinish();
    void sendToContinue();
    void finishRequestCommon(int apiType);

    // --- answers ---
    // A battle finish that checked out: the result, the story after it or the special sequence.
    void onBattleFinished();
    void eventConnectionEnd(std::string apiPath, engine::Ref* request);
    void eventConnectionError(std::string apiPath, engine::Ref* request);
    // The replies eventConnectionEnd hands on, one per request path.
    void battleFinishReply(const std::string& apiPath, engine::Ref* request);
    void puzzleMissionFinishReply(const std::string& apiPath, engine::Ref* request);
    void ultimateFinishReply(const std::string& apiPath, engine::Ref* request);
    void scoremodeFinishReply(const std::string& apiPath, engine::Ref* request);
    void tutorialStartReply(const std::string& apiPath, engine::Ref* request);
    void tutorialFinishReply(const std::string& apiPath, engine::Ref* request);
    void rankingBattleResultReply(const std::string& apiPath, engine::Ref* request);
    void battleRetireReply(const std::string& apiPath, engine::Ref* request);
    void questContinueReply(const std::string& apiPath, engine::Ref* request);
    void eventConnectionUpdateApplication();
    void eventConnectionUpdateResource();
    void eventConnectionUpdateMaster(bool flag);
    void eventConnectionMaintenance(const engine::ValueMap& reply);
    // A battle start or finish that failed or cannot be read: its error popup, the resume
    // file kept however the player leaves it.
    void onBattleRequestFailed(const std::string& apiPath, engine::Ref* request);

protected:
    virtual ~QuestBattleFlowRequest();

    bool _finishSent = false;
    int _defaultReadTimeout = 0;

    // --- what the requests ask of the battle ---
    virtual bool isSpecial() = 0;
    virtual bool isScoremodeUltimate() const = 0;
    virtual void restoreSetting() = 0;
    virtual void changeScene(int sceneType) = 0;
    virtual void setKeepSaveDataOnExit(bool keep) = 0;
    virtual void setReturningToTitle(bool returning) = 0;

private:
    friend struct testsupport::TestAccess;
    void setScoreAttackResult(ConfigQuest* quest) const;
};

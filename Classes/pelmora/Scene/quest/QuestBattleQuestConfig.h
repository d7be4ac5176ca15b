#pragma once
// The battle's configuration as the controller hands it over, and the queries on it: each
// reads the battle's record when there is one, else the quest in play (the tuning table's
// interval, the quest's mode, its group's flags, its stages). The rooms read these through
// QuestBattleRooms, which this room answers. The battle derives from it.
#include <memory>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "Classes/pelmora/battle/QuestBattleTypes.h"

class QuestBattleQuestConfig : public virtual QuestBattleRooms {
public:
    const std::shared_ptr<ConfigQuestBattle>& getConfig() const override { return _config; }
    void setRestorePhase(int phase) override;
    int getIntervalMax() const override;
    bool isPuzzleMissionBattle() const override;
    bool isScoreModeBattle() const override;
    bool isUndefeatableQuest() const override;
    bool isContinueEnableQuest() const override;
    bool isUnquitableQuest() const;
    int getStageNum() const override;

protected:
    virtual ~QuestBattleQuestConfig();

    std::shared_ptr<ConfigQuestBattle> _config;
    int _restorePhase = RESTORE_PHASE_NEW; // without a record
};

#pragma once
// The battle's model: owns the battle's configuration, shared with the view so that the
// record lives while either holds it.
#include <memory>

class ConfigQuestBattle;

class QuestBattleModel {
public:
    // Never throws; a failed allocation gives an empty pointer.
    static std::unique_ptr<QuestBattleModel> create(int sceneType);
    virtual ~QuestBattleModel();

    // With a resume file only the quest setting and the piece library are read (the view
    // restores the rest on entry); otherwise a full set-up from the quest replies.
    void init(int sceneType);
    const std::shared_ptr<ConfigQuestBattle>& getConfig() const { return _config; }

private:
    QuestBattleModel();
    std::shared_ptr<ConfigQuestBattle> _config; // null when its allocation failed
};

#pragma once
// The battle's pause menu: the quest's title, the stage step, the score and a high score
// (or the score-attack figures), and the give-up, option, resume and skill-list buttons.
// It only reports which button closed it; the battle decides what follows.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/StockLoaders.h"

class IWaitManager;
class QuestPlayer;
namespace engine {
class ControlButton;
class Label;
} // namespace engine

class QuestBattleMenuPopup : public PelmoraCoreLayer, public PartsBaseObj {
public:
    enum Mode { MODE_NORMAL = 0, MODE_SCORE = 1, MODE_PUZZLE_MISSION = 2, MODE_SCORE_ATTACK = 3 };
    enum Button { BUTTON_NONE = 0, BUTTON_GIVE_UP = 1, BUTTON_OPTION = 2, BUTTON_RESUME = 3 };

    static const char* layoutFor(Mode mode);
    static QuestBattleMenuPopup* create();
    // Null when the mode's layout yields no menu root.
    static QuestBattleMenuPopup* createPopup(Mode mode, const std::vector<QuestPlayer*>& players);
    ~QuestBattleMenuPopup() override;
    const char* getTypeName() const override { return "QuestBattleMenuPopup"; }

    void onEnter() override;
    void onExit() override;
    // The battle forwards the back key (invokeClickedKeyBackButton); the layer's own does nothing.
    void keyBackClicked(engine::Event*) override {}

    using PartsBaseObj::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setCallback(const std::function<bool(int)>& f) { buttonCallback = f; }
    void setOnCloseCallback(const std::function<void()>& f) { onCloseCallback = f; }
    // Adds the menu to the topmost ancestor of the node.
    void show(engine::Node* anyNode);
    void close(bool notify);
    void setTitle(const std::string& title);
    void setStageStep(int current, int count);
    void setScore(long score);
    void setHiscore(long score);
    void setHiscoreVisable(bool visible);
    void setScoreAttack(int turnCount, int maxDamage, long hiscore);
    void setGiveupEnable(bool enable);
    void setPuzzleMission(long missionId, long progress);
    // The boost items' icons, centred on "node_boost_item_icon"; hidden without any.
    void setPuzzleMissionBoostItem(const std::vector<int>& bonusEffectIds);
    void invokeClickedKeyBackButton();
    int getSelectedButton() const { return selectedButton; }
    const std::vector<QuestPlayer*>& getPartyPlayers() const { return partyPlayers; }
    engine::Node* getMember(const std::string& name) const;

    void pressedSkill(engine::Ref* sender, unsigned int event);

private:
    void pressedGiveup(engine::Ref* sender, unsigned int event);
    void pressedOption(engine::Ref* sender, unsigned int event);
    void pressedResume(engine::Ref* sender, unsigned int event);
    void select(int button, const char* sound);
    void setLabel(const char* member, const std::string& text);

    std::function<bool(int)> buttonCallback;
    std::function<void()> onCloseCallback;
    int selectedButton = BUTTON_NONE;
    std::vector<QuestPlayer*> partyPlayers; // not owned
    engine::Label* txt_hiscore = nullptr;   // retained
    // Handed back on exit: left to the menu, a change deferred later would reach freed memory.
    IWaitManager* _screenWaitManager = nullptr;
};

PELMORA_NAMED_NODE_LOADER(QuestBattleMenuPopupLoader, QuestBattleMenuPopup, engine::NodeLoader);

#pragma once
// The two scripted battles of the first-run tutorial. They are built from the ordinary
// battle layout while their loaders serve the class "QuestBattle": the battle data are
// local, the guide table names what the player traces at each step, nothing is saved for
// a resume and nothing is reported to the server; the battle's end leads back to the
// tutorial base.
#include <array>

#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/constants/TutorialGuideTables.h"

class TutorialQuestBattleCommon : public QuestBattle {
public:
    ~TutorialQuestBattleCommon() override;

    void onEnter() override;
    int executeCommand(int command, void* argument) override;
    void doResultJudge() override;
    bool writesResumeData() const override { return false; }

    // --- the guide table's step on screen ---
    int getGuideRow() const { return _guideRow; }
    int getGuideRowCount() const { return static_cast<int>(_guideCount); }
    const tutorial::GuideRow* currentGuideRow() const;
    // Pieces the step asks to trace, and the first of them (board position).
    int getGuideTargetCount() const;
    engine::Vec2 getGuideFirstPosition() const;
    bool isGuideSkipHidden() const;
    // Moves to the next step of the table; false past its last row.
    bool advanceGuideRow();
    bool isReturnedToBase() const { return _returnedToBase; }

protected:
    TutorialQuestBattleCommon(const tutorial::GuideRow* guide, std::size_t count);

private:
    void backToBase();

    const tutorial::GuideRow* _guide;
    std::size_t _guideCount;
    int _guideRow = 0;
    bool _returnedToBase = false;
};

class TutorialQuestBattle : public TutorialQuestBattleCommon {
public:
    static TutorialQuestBattle* create();
    TutorialQuestBattle();
    const char* getTypeName() const override { return "TutorialQuestBattle"; }
    engine::NodeLoader* getLoader() override;
};

class TutorialSecondQuestBattle : public TutorialQuestBattleCommon {
public:
    static TutorialSecondQuestBattle* create();
    TutorialSecondQuestBattle();
    const char* getTypeName() const override { return "TutorialSecondQuestBattle"; }
    engine::NodeLoader* getLoader() override;
};

// The layer loader of the ordinary battle, for the scripted classes.
PELMORA_NAMED_NODE_LOADER(TutorialQuestBattleLoader, TutorialQuestBattle, engine::LayerLoader);
PELMORA_NAMED_NODE_LOADER(TutorialSecondQuestBattleLoader, TutorialSecondQuestBattle, engine::LayerLoader);

#pragma once
// The hub of the first-run tutorial (SCENE_TUTORIAL_BASE). Every step comes back here: the base
// prepares the next row of the step table, reports the check points that no screen of the
// road reports itself, and opens the row's screen. After the last row it sends the last
// finish with the chosen prince, and on its reply reloads the game data and goes to the
// title, which then leads a registered account home.
#include <string>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class TutorialBaseLayer : public PelmoraCoreLayer {
public:
    // The title takes the first run up again from its step.
    int sceneAfterDroppedChange() const override { return SCENE_APP_TOP; }
    static constexpr float kLastFinishDelay = 1.0f;

    static TutorialBaseLayer* create();
    ~TutorialBaseLayer() override;
    const char* getTypeName() const override { return "TutorialBaseLayer"; }

    void onEnter() override;
    void onExit() override;
    void keyBackClicked(engine::Event*) override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void sectionStartReply();
    void sectionFinishReply();
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;

    // What the base is waiting for (tests read it).
    enum class Phase { Idle, CheckPointStart, CheckPointFinish, LastFinish, Reloading };
    Phase getPhase() const { return _phase; }

private:
    // The rows whose screen reports its own check point (the quest map and the deck screen).
    static bool isCheckPointOfScreen(int row);
    void enterStep();
    void openStep();
    void sendLastFinish();
    void completeTutorial();

    Phase _phase = Phase::Idle;
    int _row = -1;
    int _checkPoint = 0;
    int _openingScene = 0;
};

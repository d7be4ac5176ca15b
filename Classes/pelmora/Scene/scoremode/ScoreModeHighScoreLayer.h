#pragma once
// A new high score (SCENE_SCORE_MODE_HIGH_SCORE): the celebration timeline with the score, the offer to tell
// the guild ("scoremode/feed/highScore"), then on to the score-mode result (112) or, after an
// ultimate-challenge play, the challenge's result (244).
#include <string>

#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeCelebrationLayer.h"

class ScoreModeHighScoreLayer : public ScoreModeCelebrationLayer {
public:
    static constexpr const char* kLayout = "ccbi/cn/ScoreModeHIghScoreLayer";
    static ScoreModeHighScoreLayer* create();
    ScoreModeHighScoreLayer() : ScoreModeCelebrationLayer("ccb_highScore") {}
    ~ScoreModeHighScoreLayer() override;
    const char* getTypeName() const override { return "ScoreModeHighScoreLayer"; }

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* sequence) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;

    // The result scene after the celebration.
    static int nextScene();

protected:
    void pressed(const std::string& name) override;

private:
    engine::RefPtr<ConfigScoreModeFeedHighScore> _feed;
};

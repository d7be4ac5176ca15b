#pragma once
// The rank-up (SCENE_SCORE_MODE_RANK_UP) after a play that overtook a ranked player: both rows with their
// princes, the notice to the overtaken player ("push/app-reserve/overtaking"), then the
// title-up screen when the play earned a title, else the top.
#include <cstdint>
#include <string>

#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeCelebrationLayer.h"

class ScoreModeRankUpLayer : public ScoreModeCelebrationLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/scoremode/ScoreModeRankUpLayer";
    static ScoreModeRankUpLayer* create();
    ScoreModeRankUpLayer() : ScoreModeCelebrationLayer("ccb_rankUp") {}
    ~ScoreModeRankUpLayer() override;
    const char* getTypeName() const override { return "ScoreModeRankUpLayer"; }

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* sequence) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;

    void setRankingData(const engine::ValueMap& row, bool firstRow);
    void setPrince(const std::string& anchorName, std::int64_t cardId);
    void moveNextScene();

protected:
    void pressed(const std::string& name) override;
    std::vector<std::int64_t> princesToShow() override;

private:
    engine::RefPtr<ConfigScoreModeOvertaking> _notice;
};

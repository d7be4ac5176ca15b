/*
 * A celebration screen variant: it hands "ccb_titleUp" to the shared celebration base and
 * overrides that base's hooks for entry, the end of an animation sequence, button presses and the
 * list of princes to show.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/Scene/scoremode/ScoreModeCelebrationLayer.h"

// The new title after a play (SCENE_SCORE_MODE_TITLE_UP): the title, the reward and the player's prince.
class ScoreModeTitleUpLayer : public ScoreModeCelebrationLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/scoremode/ScoreModeTitleUpLayer";
    static ScoreModeTitleUpLayer* create();
    ScoreModeTitleUpLayer() : ScoreModeCelebrationLayer("ccb_titleUp") {}
    const char* getTypeName() const override { return "ScoreModeTitleUpLayer"; }

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* sequence) override;
    void setPrince(const std::string& spriteName, std::int64_t cardId);

protected:
    void pressed(const std::string& name) override;
    std::vector<std::int64_t> princesToShow() override;
};

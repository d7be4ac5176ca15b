#pragma once
// The score mode's popups, each a thin ScoreModePopup with its own layout
// ("ccbi/parts/scoremode/<Class>") that fills itself from the game state on entering.
#include "Classes/pelmora/parts/scoremode/ScoreModePopup.h"

namespace testsupport {
struct TestAccess;
}

// Orb recovery for coins: shows the player's coins.
class ScoreModeOrbCurePopup : public ScoreModePopup {
public:
    static constexpr const char* kClass = "ScoreModeOrbCurePopup";
    static ScoreModeOrbCurePopup* create() { return engine::createAutoreleased<ScoreModeOrbCurePopup>(); }
    const char* getTypeName() const override { return kClass; }
    void setDispData() override;
};

// Giving an orb to a ranked player: everything it shows is in its layout.
class ScoreModeOrbPresentPopup : public ScoreModePopup {
public:
    static constexpr const char* kClass = "ScoreModeOrbPresentPopup";
    static ScoreModeOrbPresentPopup* create() {
        return engine::createAutoreleased<ScoreModeOrbPresentPopup>();
    }
    const char* getTypeName() const override { return kClass; }
    void setDispData() override {}
};

// Last week's result: the weekly score, the mission's tier and up to three rewards.
class ScoreModeHighScorePopup : public ScoreModePopup {
public:
    static constexpr const char* kClass = "ScoreModeHighScorePopup";
    static ScoreModeHighScorePopup* create() { return engine::createAutoreleased<ScoreModeHighScorePopup>(); }
    const char* getTypeName() const override { return kClass; }
    void setDispData() override;
    // The label of one weekly reward.
    static std::string rewardText(const engine::ValueMap& reward);

private:
    friend struct testsupport::TestAccess;
    // The tier image of a weekly mission's passing amount; null below the lowest tier.
    static const char* tierImage(std::int64_t passingAmount);
};

// The player's own record: name, title, leader and per stage the best score and plays.
class ScoreModePlayHistoryPopup : public ScoreModePopup {
public:
    static constexpr const char* kClass = "ScoreModePlayHistoryPopup";
    static ScoreModePlayHistoryPopup* create() {
        return engine::createAutoreleased<ScoreModePlayHistoryPopup>();
    }
    const char* getTypeName() const override { return kClass; }
    void setDispData() override;
};

// The daily mission, as today's mission or as a cleared one. The opener fills it.
class ScoreModeDairyMissonPopup : public ScoreModePopup {
public:
    static constexpr const char* kClass = "ScoreModeDairyMissonPopup";
    static ScoreModeDairyMissonPopup* create() {
        return engine::createAutoreleased<ScoreModeDairyMissonPopup>();
    }
    const char* getTypeName() const override { return kClass; }
    using ScoreModePopup::setDispData;
    // (false, -) today's mission; (true, false) the cleared rewards of the last reply;
    // (true, true) those of the play just finished.
    void setDispData(bool cleared, bool fromPlay);
};

// The new-high-score animation: its buttons appear only once "ccb_highScore" has played.
class ScoreModeHighScoreAnim : public ScoreModePopup {
public:
    static constexpr const char* kClass = "ScoreModeHighScoreAnim";
    static ScoreModeHighScoreAnim* create() { return engine::createAutoreleased<ScoreModeHighScoreAnim>(); }
    const char* getTypeName() const override { return kClass; }
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void completedAnimationSequenceNamed(const char* sequence) override;
};

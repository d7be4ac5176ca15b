/*
 * Gathers the rows of a battle summary and shows them as a layer. The one-line setters feed
 * addScore, which appends to _scores, so rows keep the order of the calls and a repeated setter
 * adds a second row instead of replacing the first. Each setter pairs its value with a fixed label
 * name such as "_scoreNum".
 */
#pragma once
// The score-mode summary of a cleared stage: its rows slide in one after another while
// their numbers count up. A first tap skips the animation, the next one closes it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/zelklib/layer/CutInLayer.h"

class QuestBattleScoreReport : public CutInLayer {
public:
    // Holds either a number or a finished text: the type of the second constructor argument
    // decides which one is filled, and the other keeps its default. labelName is a bare pointer
    // and the characters are not copied, so they must outlive the row, as the string literals
    // passed below do.
    struct Score {
        Score() = default;
        Score(const char* label, std::int64_t value) : labelName(label), value(value) {}
        Score(const char* label, std::string text) : labelName(label), text(std::move(text)) {}
        const char* labelName = nullptr;
        std::int64_t value = 0;
        std::string text; // shown as it is instead of the counted value
    };
    static constexpr int kPartTag = 100;

    static QuestBattleScoreReport* create(const char* layoutFile, const std::function<void(int)>& onComplete);
    static QuestBattleScoreReport* createScoreMode(const std::function<void(int)>& onComplete);
    static QuestBattleScoreReport* createScoreAttackMode(const std::function<void(int)>& onComplete);
    const char* getTypeName() const override { return "QuestBattleScoreReport"; }

    void buildViews() override {}
    void startAnimation() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Moves the row in, so a text it carries is not copied; the caller's Score should not be read
    // afterwards.
    void addScore(Score&& score) { _scores.push_back(std::move(score)); }
    void setStageNumScore(int current, int total);
    void setScoreNumScore(std::int64_t v) { addScore(Score("_scoreNum", v)); }
    void setMaxChainNumScore(std::int64_t v) { addScore(Score("_maxChainNum", v)); }
    void setUseBombNumScore(std::int64_t v) { addScore(Score("_useBombNum", v)); }
    void setUseSkillNumScore(std::int64_t v) { addScore(Score("_useSkillNum", v)); }
    void setWeakAttackNumScore(std::int64_t v) { addScore(Score("_weakAttackNum", v)); }
    void setRecoveryNumScore(std::int64_t v) { addScore(Score("_recoveryNum", v)); }
    void setTurnNumScore(int turns);
    void setMaxDamageNumScore(int v) { addScore(Score("_maxDamageNum", v)); }
    bool isComplete() const;

private:
    QuestBattleScoreReport();

    std::string _layoutFile;
    std::vector<Score> _scores;
    std::vector<engine::Vec2> _homes;
    int _slidIn = 0;
    int _counted = 0;
};

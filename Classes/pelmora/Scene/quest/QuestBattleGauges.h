#pragma once
// The battle header's gauges: the fever gauge that chains fill (a full gauge starts the
// fever, an empty one ends it) and the score label with its count-ups and report. The
// battle derives from it; the header's nodes are the screen's layout members, handed in
// through the calls at the end.
#include <cstdint>
#include <functional>
#include <memory>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

class QuestBattleScoreReport;
namespace engine {
class ControlButton;
class ProgressTimer;
} // namespace engine

class QuestBattleGauges : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleGauges& gauges() override { return *this; }
    const QuestBattleGauges& gauges() const override { return *this; }
    engine::Sprite* feverMeter() const { return _feverMeter.get(); }
    engine::Label* numScore() const override { return _numScore.get(); }
    engine::ControlButton* menuButton() const { return _menuButton.get(); }
    // Fever gauge: chains fill it; a full gauge starts the fever, an empty one ends it.
    int getFeverMaxLevel() const;
    float getFeverLevel() const { return _feverLevel; }
    void setFeverLevel(float level, bool immediate);
    void updateFeverLevel(bool immediate);
    // A resumed battle's level, shown at once.
    void restoreFeverLevel(float level) {
        _feverLevel = level;
        updateFeverLevel(true);
    }
    // The level a fever started by a skill goes back to when it ends (0: none kept).
    float getSavedFeverLevel() const { return _savedFeverLevel; }
    void setSavedFeverLevel(float level) { _savedFeverLevel = level; }
    void updateFeverMeterImage(float rate, bool immediate);
    void OnCheckResultFeverLevel();
    engine::Rect getFeverMeterRect() const;
    engine::Rect getMenuButtonRect() const;
    // Score label.
    std::int64_t getScore() const;
    void setNumScore(std::int64_t score);
    void setNumScoreWithAnim(std::int64_t current, std::int64_t added, float duration, bool commit);
    void setNumScoreWithScoreAttackAnim(std::int64_t current, std::int64_t added);
    QuestBattleScoreReport* createScoreReport(int stageIndex, std::function<void(int)> next);
    engine::Vec2 getScorePosition() const;
    void setScoreVisible(bool visible);
    void setHideoutPieceNumVisible(bool visible);

protected:
    virtual ~QuestBattleGauges();
    // The gauge's progress display, made once from the fever meter when the view is set up.
    void setupFeverMeterTimer();
    // Layout members: the fever meter, the score, the menu button.
    engine::RefPtr<engine::Sprite> _feverMeter;
    engine::RefPtr<engine::Label> _numScore;
    engine::RefPtr<engine::ControlButton> _menuButton;

    // --- what the gauges ask of the battle ---
    // The header's layout members (any may be missing).

    engine::RefPtr<engine::ProgressTimer> _feverMeterTimer;
    float _displayFeverLevel = 0;
    float _feverLevel = 0;
    float _savedFeverLevel = 0;
};

#pragma once
// The small-figure enemies (the princes who fight as enemies): which battles have them,
// their appear and defeat effects, and the defeat sequence of a small-figure battle. The
// battle derives from it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

class QuestSDCharaMonster;

class QuestBattleSmallFigure : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleSmallFigure& smallFigures() override { return *this; }
    const QuestBattleSmallFigure& smallFigures() const override { return *this; }
    using Done = std::function<void()>;

    // --- small-figure enemies ---
    // The end of one prince-enemy appear effect; the last one voices the boss and goes on.
    void onEndSDCharaMonsterAppearEffect(QuestMonster* monster, bool speedLock, Done next);
    bool isSDCharaMonsterBattle() const;
    int getSDCharaMonsterCount() const;
    void eachSDCharaMonster(const std::function<void(QuestSDCharaMonster*)>& callback) const;
    void setSDCharaMonsterVisible(bool visible);
    int getSDCharaTransformedMonsterCount() const;
    void appearSDCharaMonster(Done done);
    PartsBase* createSDCharaMonsterAppearEffect(QuestSDCharaMonster* monster, Done end) const;
    PartsBase* createSDCharaMonsterDefeatEffect(QuestSDCharaMonster* monster, Done end) const;
    void setupDefeatSDCharaMonsterBattle();
    int getPendingSdCharaActionCount() const { return _pendingSdCharaActionCount; }

protected:
    virtual ~QuestBattleSmallFigure();

    // --- what the smallfigure of the battle ---
    virtual void setTimeScaleFixed(bool fixed) = 0;
    // Unit actions still running (shared with the guarding skills' actions).
    virtual int& pendingActionCount() = 0;

    int _pendingSdCharaActionCount = 0;
    Done _sdCharaDefeatRestore;
};

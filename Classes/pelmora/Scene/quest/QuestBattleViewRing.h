#pragma once
// The ring piece's entry on the last stage: a jewel at the top of the screen, then the ring
// panel flies onto the chosen cell, which becomes the ring piece. The battle derives from
// it; the ring's attack and its running flag are the attack room's.
#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "engine/math/Geometry.h"

class QuestBattleViewRing : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleViewRing& viewRing() override { return *this; }
    const QuestBattleViewRing& viewRing() const override { return *this; }
    // The controller's phase: the ring's entry, or at once the phase's end off the last stage.
    void playRingPieceAppearAnimation();
    virtual void appearRingPeace(const engine::Vec2& point, Done done);
    // A normal piece for the ring to land on, kept out of the small groups a player could
    // clear; (-1, -1) when none is fit.
    engine::Vec2 getEntryRingTargetMatrix() const;
    // The entry's cell, else a normal piece above the two bottom rows, else a top cell.
    engine::Vec2 getRingTargetMatrix() const;

protected:
    virtual ~QuestBattleViewRing();

    // --- what the ring asks of the battle ---
    virtual void playStageBgm() const = 0;
};

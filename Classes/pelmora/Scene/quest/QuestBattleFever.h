#pragma once
// The board hint, and the fever's start and end (commands 662, 663 and 664): the fever
// frames' pulse and blend, the backgrounds, the group select, the decoration and the
// cut-in. The battle derives from it.
#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "engine/base/Ref.h"

class QuestFeverDeco;

class QuestBattleFever : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleFever& fever() override { return *this; }
    const QuestBattleFever& fever() const override { return *this; }
    void showHint();
    void startFeverMode();
    void endFeverMode();
    // The fever frame's sprites take the blend the tuning table gives.
    void applyFeverFrameBlend();

protected:
    virtual ~QuestBattleFever();

    // The fever frames (layout members).
    engine::RefPtr<engine::Node> _feverFrame02;
    engine::RefPtr<PartsBase> _partsFeverFrame;
    engine::RefPtr<QuestFeverDeco> _feverDeco; // on the fever background while a fever runs

    // --- what the fever asks of the battle ---
    virtual engine::Node* puzzleBack() const = 0;
    virtual void pauseInternal() = 0;
    virtual void resumeInternal(float delay) = 0;
};

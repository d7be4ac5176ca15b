#pragma once
// The battle's scenery: the quest's scrolling parallax background and the background
// shown during fever. The battle derives from it; the layers they hang on are the
// screen's layout members, handed in through the two calls below.
#include <string>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class QuestBattleStageBackground : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleStageBackground& scenery() override { return *this; }
    const QuestBattleStageBackground& scenery() const override { return *this; }
    engine::Node* questBackLayer() const { return _questBackLayer.get(); }
    engine::Node* feverBackLayer() const { return _feverBackLayer.get(); }
    virtual void setupBackground(const std::string& name);
    void destroyBackground();
    void startBackgroundAnimation();
    void stopBackgroundAnimation();
    void startBackgroundFeverMode();
    void stopBackgroundFeverMode();
    void setupFeverBackground();
    void startFeverBackgroundFeverMode();
    void stopFeverBackgroundFeverMode();

protected:
    virtual ~QuestBattleStageBackground() = default;
    engine::RefPtr<engine::Node> _questBackLayer, _feverBackLayer; // layout members

    // The screen's layers the two backgrounds hang on (either may be missing).
    // The board's height on screen, where the fever background starts.
    virtual float boardHeightOnScreen() const = 0;

    engine::RefPtr<engine::Node> _background, _feverBackground;
};

#pragma once
// The battle's step queue (each step runs when the one before calls its continuation), its
// delays and the view events it posts to the controller. The battle derives from it; the
// rooms reach these calls through QuestBattleRooms, which this room answers.
#include <cstddef>
#include <deque>
#include <string>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"

class QuestBattleQueue : public virtual QuestBattleRooms {
public:
    void pushQueue(QueueStep step) override;
    void executeQueue() override;
    void clearQueue() override;
    // Calls done after that many seconds of the screen's actions.
    void execDelay(float seconds, Done done) override;
    // Posts "ViewEventEnd" + name; the controller starts its next phase on it.
    void postViewEvent(const std::string& name) override;
    void postCustomEvent(const std::string& fullName) override;

protected:
    virtual ~QuestBattleQueue() = default;

    std::deque<QueueStep> _actionQueue;

    // --- what the queue asks of the battle ---
    // Set as the screen leaves: what its children report on their way out is no view event.
    virtual bool isLeavingScene() const = 0;
};

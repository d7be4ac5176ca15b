#pragma once
// The battle's tuning table: its built-in entries, the entries whose change acts on the
// running battle at once, and those actions on the screen, the party and the enemies. The
// battle derives from it; what it needs of the rest of the battle is the list at the end.
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "engine/math/Geometry.h"

struct DebugParamInfo;
namespace testsupport {
struct TestAccess;
}

class QuestBattleDebugParam : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleDebugParam& tuningRoom() override { return *this; }
    const QuestBattleDebugParam& tuningRoom() const override { return *this; }
    // Takes the shared table and fills it with the entries, the live ones acting at once.
    void setupDebugParam();
    DebugParam* getDebugParam() const override { return _debugParam; }
    // A party slot's place from the tuning table ("Player1" ... "Player6" shifted by
    // "PlayerBaseX.-X"), x from the right edge and y from the bottom, in design points.
    engine::Vec2 getTunedPlayerPlace(int slot) const;

protected:
    virtual ~QuestBattleDebugParam();

    DebugParam* _debugParam = nullptr; // the shared tuning table; not owned

private:
    friend struct testsupport::TestAccess;
    // The built-in tuning entries, in their order.
    static const std::vector<DebugParamInfo>& defaultDebugParams();
    // The change actions of the tuning entries that act on the screen; false for the others.
    bool onScreenDebugParamChanged(const std::string& name, const DebugParam& table);
    // The tuning-table actions on the party and the enemies.
    void onDebugParamChanged(const std::string& name);
};

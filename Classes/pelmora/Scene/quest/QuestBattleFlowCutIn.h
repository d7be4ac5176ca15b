#pragma once
// The battle's cut-ins: showing one by its id at the cut-in level, the skill, fever and
// boost-item cut-ins, the one-shot start parts and the warm-up that builds them once. The
// battle derives from it; the ids are QuestBattleIds'.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

class CutInLayer;
namespace testsupport {
struct TestAccess;
}
namespace engine {
class LayerColor;
} // namespace engine

class QuestBattleFlowCutIn : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleFlowCutIn& cutIns() override { return *this; }
    const QuestBattleFlowCutIn& cutIns() const override { return *this; }
    using Done = std::function<void()>;

    using CutInCallback = std::function<void(int)>;
    static constexpr int kCutInZOrder = 34;
    // False for an unknown id or one already showing; done is then never called.
    virtual bool showCutIn(int cutInId, CutInCallback callback, float delay);
    // For a step that waits on the cut-in's end: a refused cut-in (one of its tag still on
    // the view) never calls back, so it counts as ended at once, or the step would wait for ever.
    void showAwaitedCutIn(int cutInId, CutInCallback callback, float delay);
    // Adds a cut-in at the cut-in level under its tag and starts it.
    void addCutIn(CutInLayer* cutIn, int tag);
    // A one-shot part at the screen's centre; then runs when its animation ends.
    void showBattleStartCutInSimply(const std::string& layout, int tag, Done then);
    void showSkillCutIn(int cutInId, CutInCallback done);
    // The fever banner and its hidden holder, made once with the screen.
    void setupFeverText();
    void showBoostItemCutIn(CutInCallback done);
    void doPuzzleMissionResultAfterConnectionEnd(Done then);
    // Entry: every cut-in and part the battle will show is built once, so the first showing
    // does not stall.
    void warmUpCutIns();

protected:
    virtual ~QuestBattleFlowCutIn();

    // --- what the flowcutin of the battle ---
    virtual engine::LayerColor* dimLayer() const = 0;

    engine::RefPtr<engine::Node> _feverTextContainer;
    PartsBase* _feverTextParts = nullptr; // a child of _feverTextContainer

private:
    friend struct testsupport::TestAccess;
    // Shows a loaded part (null answers at once) that answers once: at its animation's end
    // or at a tap after the first 0.7 s.
    void presentTapClosingPart(PartsBase* part, int tag, CutInCallback done);
    void showFeverCutIn(CutInCallback done);
};

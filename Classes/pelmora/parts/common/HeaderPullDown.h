/*
 * Gives the owner a panel that is filled with setDispData, given figures through
 * loadFavoritePrinceResouce and moved with runAnimation. The layout reaches its handlers by name
 * through the resolver overrides, and completedAnimationSequenceNamed brings the state to rest
 * after each timeline.
 */
#pragma once
// The panel that drops down from the status bar: experience to the next rank, paid and
// free stones, the favourite princes as small figures, and the ways to the favourite
// selection, the hideout and back up.
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/resource/ResourceBinder.h"
#include "engine/base/Ref.h"

class HeaderChibiSelfy;
class MPlayerLevel;
class ResourcePreloader;
class TAccount;
class TCoin;

namespace testsupport {
struct TestAccess;
}

class HeaderPullDown : public PartsBase {
public:
    enum AnimationType { ANIMATION_OPEN = 0, ANIMATION_CLOSE = 1 };
    // STATE_ANIMATING covers both directions; the name of the finished sequence decides which
    // resting state follows.
    enum State { STATE_CLOSED = 0, STATE_OPEN = 1, STATE_ANIMATING = 2 };

    static HeaderPullDown* create();
    HeaderPullDown() = default;
    // Defined in the source file, where HeaderChibiSelfy is a complete type and the list's
    // references can be released.
    ~HeaderPullDown() override;
    const char* getTypeName() const override { return "HeaderPullDown"; }

    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Ref* target, const char* name) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* sequence) override;

    void setDispData(const TAccount& account, const TCoin& coin, const MPlayerLevel& current,
                     const MPlayerLevel& next);
    // The order of the two levels matters: swapped, the span clamps to 0 and the label shows
    // nothing left.
    void setDispDataNextExp(const TAccount& account, const MPlayerLevel& current, const MPlayerLevel& next);
    void setDispDataCoin(const TCoin& coin);
    void showFavoritePrince();
    void showHideoutButton();
    void loadFavoritePrinceResouce(ResourcePreloader* preloader);
    void createChibiSelfy();

    void runAnimation(AnimationType type, AnimCallback callback);
    static std::string convertEnumToString(AnimationType type);
    void changeStateByAnimation(const std::string& name);

    void openFunc(engine::Node* node);
    void autoPlayChibiSelfy(float elapsed);
    void freeMotionChibiSelfy(float elapsed);

    void pressCloseButton(engine::Ref* sender, unsigned int event);
    void pressedPrinceButton(engine::Ref* sender, unsigned int event);
    void pressedSwipeChange(engine::Ref* sender, unsigned int event);
    void pressHideoutButton(engine::Ref* sender, unsigned int event);

    State getState() const { return m_state; }
    bool isBusy() const { return m_isBusy; }

    void dumpProperties(engine::DumpWriter& out) const override;

private:
    friend struct testsupport::TestAccess;

    void changeScene(int sceneType);
    // The end of a figure's reaction: wait again shortly, free for new motions.
    static void waitAndFree(HeaderChibiSelfy* figure);

    State m_state = STATE_CLOSED;
    ResourceBinder m_binder;
    // Kept apart from m_state because it covers more: during a scene change, or the half second
    // before closing, the panel is busy while still STATE_OPEN.
    bool m_isBusy = false;
    // Counted references in order of place. The figures are also children of their layout nodes,
    // so the list is not their only owner.
    std::vector<engine::RefPtr<HeaderChibiSelfy>> m_chibiSelfyList;
};

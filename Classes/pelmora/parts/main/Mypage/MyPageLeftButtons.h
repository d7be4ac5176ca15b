/*
 * Holds the drawer's condition in a single TabState and its owner's reactions in four callbacks,
 * three for the buttons and one for the animation. Animations are requested as an AnimationType
 * but the condition is kept as a TabState, so the two numberings must be converted, not mixed.
 * Locking is itself a state and takes the place of whichever one was set. Several of the setup
 * names are thin forwards that end in setNotice or setupRestricted.
 */
#pragma once
// The drawer at the home screen's left edge: a tab that opens a column of the community,
// party and friend buttons, each with its count, and an "N" on the tab while a count has
// grown since the drawer was last opened.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"

class TutorialMessageParts;
namespace testsupport {
struct TestAccess;
}

class MyPageLeftButtons : public PartsBase {
public:
    // The numbers do not line up with AnimationType: Open is 0 there, while here 0 is None and
    // Opened is 1. Go through convertAnimationTypeToTabState, since a plain cast would turn Open
    // into None.
    enum TabState : int { None = 0, Opened = 1, Closed = 2, Opening = 3, Closing = 4, Locked = 5 };
    enum AnimationType : int { Open = 0, Close = 1, Loop = 2 };
    using ButtonCallback = std::function<void(MyPageLeftButtons*)>;
    static constexpr int kBadgeLimit = 99;

    static MyPageLeftButtons* create();
    ~MyPageLeftButtons() override = default;
    const char* getTypeName() const override { return "MyPageLeftButtons"; }

    // Returned by value, so changing the result leaves the stored callback alone; it is empty
    // until the setter has run.
    virtual ButtonCallback getCallbackParty() const { return m_party; }
    virtual void setCallbackParty(ButtonCallback callback) { m_party = std::move(callback); }
    virtual ButtonCallback getCallbackCommunity() const { return m_community; }
    virtual void setCallbackCommunity(ButtonCallback callback) { m_community = std::move(callback); }
    virtual ButtonCallback getCallbackFriend() const { return m_friend; }
    virtual void setCallbackFriend(ButtonCallback callback) { m_friend = std::move(callback); }
    virtual AnimCallback getAnimCallback() const { return m_anim; }
    void setAnimCallback(AnimCallback callback) override { m_anim = std::move(callback); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* sequence) override;

    void setupBadgeImage() { setNotice(); }
    void setNotice();
    void setupRestricted();
    void processNotOpen() { setupRestricted(); }
    void processNotOpenCommunity() { setupRestricted(); }
    // True for Opened alone: while the state is Opening, Closing or Locked the answer is false.
    bool checkOpenedTab() const { return m_tabState == Opened; }
    void runAnimation(AnimationType type);
    // The state before the lock is not remembered: after Opened, lock and unlock, the drawer
    // counts as Closed.
    void lockAnimation() { m_tabState = Locked; }
    void unlockAnimation() { m_tabState = Closed; }
    engine::Rect getPartyRect() const;
    // Lets the overlay's touches through at the party button and gives it its guide arrow.
    void setTutorialArrowPartyButton(TutorialMessageParts* overlay);

    void setAllNoticeInvisible();
    void setNoticeCommunity();
    void setNoticeParty();
    void setNoticeFriend();
    void setNoticeTab();
    void setTabBadgeNode();
    void saveValueNeedCalcTabNBadge();

    static std::string convertEnumToString(int type);
    static TabState convertAnimationTypeToTabState(int type);

    void onClickedOpenButton(engine::Ref* sender, unsigned int event);
    void pressedCommunity(engine::Ref* sender, unsigned int event);
    void pressedParty(engine::Ref* sender, unsigned int event);
    void pressedFriend(engine::Ref* sender, unsigned int event);

private:
    friend struct testsupport::TestAccess;
    void press(unsigned int event, const char* dateKey, const ButtonCallback& callback);

    // A new drawer counts as closed before any animation has run.
    TabState m_tabState = Closed;
    ButtonCallback m_party;
    ButtonCallback m_community;
    ButtonCallback m_friend;
    AnimCallback m_anim;
};

/*
 * Declares the manager that sits between the home layer and the screen's parts. Callers set
 * callbacks and sale data, then choose a view mode; the manager plays its own timeline and tells
 * the parts to open, close or lock. Parts live in reference-counted fields filled during layout
 * loading, so forwarding calls made earlier find nothing and have no effect. The sale map, the two
 * date strings and the normal-view flag are the state that carries over between calls.
 */
#pragma once
// The home screen's heads-up display: the button columns, banners and notices over the
// princes. The home layer reaches every HUD part through it; it runs the HUD's own view
// timelines and hides the all-prince controls a while after the last touch.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageLeftButtons.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/layout/LayoutInterfaces.h"

// Forward declarations are enough for classes used here through pointers and references.
// MyPageLeftButtons is included in full because its nested AnimationType appears in a signature
// below.
class MBanner;
class PelmoraGlobalMenu;
class PelmoraStatusBar;
class MyPageBanner;
class MyPageBannerOnBanner;
class MyPageRaffleNotify;
class myPageShopSale;
class MyPageHideoutAndStoryButton;
class MyPageHideoutButton;
class MyPageRightButtons;
class MyPageUiManager;
class TutorialMessageParts;
namespace testsupport {
struct TestAccess;
}

// A node that also listens to the layout loader, so it can take part in its own loading: it
// receives members, resolves button selectors and hears when loading is done.
class MyPageUiManager : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    // The values index the timeline name table in the source file, so they must stay gapless from
    // 0 and in that table's order.
    enum AnimationType {
        MemoryModeOpen = 0,
        AllModeOpen = 1,
        AllModeClose = 2,
        CutInOpen = 3,
        CutInClose = 4,
        DefaultOpen = 5,
    };
    using ManagerCallback = std::function<void(MyPageUiManager*)>;
    using BannerCallback = std::function<void(const MBanner&)>;
    using LeftCallback = std::function<void(MyPageLeftButtons*)>;
    using RightCallback = std::function<void(MyPageRightButtons*)>;
    using HideoutCallback = std::function<void(MyPageHideoutButton*)>;
    // Much finer than the minutes the label shows, so the change of text and the end of the sale
    // appear promptly.
    static constexpr float kSaleTickInterval = 0.1f;

    // Gives an autoreleased object, or null when init fails.
    static MyPageUiManager* create();
    MyPageUiManager() = default;
    ~MyPageUiManager() override;
    const char* getTypeName() const override { return "MyPageUiManager"; }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    // Getter and setter both copy the map, so changing the returned one has no effect here.
    // Setting it does not refresh the notice; showMyPageShopBannerOnBanner does.
    virtual engine::ValueMap getResultMyPageTopShopSaleMap() const { return m_shopSaleMap; }
    virtual void setResultMyPageTopShopSaleMap(const engine::ValueMap& map) { m_shopSaleMap = map; }
    // The five button callbacks below receive this manager when clicked. Setting an empty function
    // disables the button's action and its sound.
    virtual ManagerCallback getCallbackExpand() const { return m_expand; }
    virtual void setCallbackExpand(ManagerCallback f) { m_expand = std::move(f); }
    virtual ManagerCallback getCallbackConstract() const { return m_constract; }
    virtual void setCallbackConstract(ManagerCallback f) { m_constract = std::move(f); }
    virtual ManagerCallback getCallbackPrinceChange() const { return m_princeChange; }
    virtual void setCallbackPrinceChange(ManagerCallback f) { m_princeChange = std::move(f); }
    virtual ManagerCallback getCallbackPrinceChangeRight() const { return m_princeChangeRight; }
    virtual void setCallbackPrinceChangeRight(ManagerCallback f) { m_princeChangeRight = std::move(f); }
    virtual ManagerCallback getCallbackPrinceChangeLeft() const { return m_princeChangeLeft; }
    virtual void setCallbackPrinceChangeLeft(ManagerCallback f) { m_princeChangeLeft = std::move(f); }

    // Forwarding to the HUD parts; each is a no-op while its part is absent.
    void setupRestricted();
    void setupBadgeImage();
    bool checkOpenedTab();
    // The left column's one-shot timeline-end callback (false when there is no column to take
    // it: it never runs) and its timelines.
    bool setAnimCallbackLeftTab(AnimCallback callback);
    void setAnimationbackLeftTab(MyPageLeftButtons::AnimationType type);
    void setCallBackOnClickedCommunityButton(LeftCallback callback);
    void setCallBackOnClickedPartyButton(LeftCallback callback);
    void setCallBackOnClickedFriendButton(LeftCallback callback);
    void setCallBackOnClickedInformationButton(RightCallback callback);
    void setCallBackOnClickedMissionButton(RightCallback callback);
    void setCallBackOnClickedPresentButton(RightCallback callback);
    void setCallBackOnClickedMemoryModeButton(RightCallback callback);
    void setCallBackOnClickedBeginnerLessonButton(RightCallback callback);
    void setupBanner();
    void setupBannerChangeSchedule();
    void startTriangleEffectBanner();
    void stopTriangleEffectBanner();
    bool isImgLoadedBanner();
    void hideInformationBadge();
    // Lets a caller keep the present callback and chain it into a new one, as setting a callback
    // replaces the old.
    std::function<void()> getCallbackOnImgLoadedBanner();
    void setCallbackOnImgLoadedBanner(std::function<void()> callback);
    void setEnableTouchBanner(bool enable);
    void bannerDefaultOpenAnimation();
    void bannerOpenAnimation();
    void bannerCloseAnimation();
    void showBannerOnBaneer();
    void showRaffleNotify();
    // Needs setResultMyPageTopShopSaleMap first; with an empty map it hides the notice.
    void showMyPageShopBannerOnBanner();
    // The sale notice's countdown, every kSaleTickInterval while the sale runs.
    void setTimerTextUpdate(float dt);
    // Only the second argument ends the countdown; hiding alone leaves it ticking.
    void setMyPageShopSaleVisible(bool visible, bool stopCountdown);
    void closeTopShopLimitSaleBase();
    void shopSalebannerOpenAnimation();
    void shopSaleBannerCloseAnimation();
    // The HUD's memory-mode timelines, then done (at every later end of a HUD timeline).
    void moveToMemopiMode(std::function<void()> done, PelmoraStatusBar* statusBar,
                          PelmoraGlobalMenu* globalMenu);
    void openHideoutAndStoryButton();
    void closeHideoutAndStoryButton();
    void setCallbackPressedHideoutBtn(const HideoutCallback& callback);
    void setCallBackOnClickedStoryButton(std::function<void()> callback);
    // The prince-story button's rectangle in world space.
    engine::Rect getButtonRectPrinceStoryButton();
    // The columns' tutorial arrows.
    void setTutorialArrowPartyButton(TutorialMessageParts* overlay);
    void setTutorialArrowMemoryModeButton(TutorialMessageParts* overlay);
    void setTutorialArrowMissionButton();
    void createTutorialArrowPresentButton();
    void deleteTutorialArrowPresentButton();
    void setCallbackOnBannerTouch(BannerCallback callback);
    void setCallbackOnBannerOnBannerTouch(BannerCallback callback);

    void runAnimation(int type);
    // Static, as it depends on the name table alone; an unknown type gives an empty string.
    static std::string convertEnumToString(int type);

    // View modes.
    void setupNormalUIView();
    // Takes effect on the first call only.
    void setupPrinceAllModeView();
    void setupClosePrinceModeView();
    // A cut-in is left through one of the two FromCutInView methods, chosen by the mode that is to
    // follow.
    void setupPrinceCutInModeView();
    void setupPrinceNormalViewFromCutInView();
    void setupPrinceAllModeViewFromCutInView();

    // The all-prince controls: shown on touch, hidden a while after it ends.
    void onTouchBegin();
    void onTouchEnd();
    // Scheduled as a one-shot timer callback; the elapsed time is not used.
    void allPrinceModeUiHide(float dt);

    void onClickedExpandButton(engine::Ref* sender, unsigned int event);
    void onClickedConstractButton(engine::Ref* sender, unsigned int event);
    void onClickedPrinceChangeButton(engine::Ref* sender, unsigned int event);
    void onClickedEvent(engine::Ref* sender, unsigned int event);

public:
    // The six HUD parts the layout bound (each null when absent).
    MyPageBanner* banner() const { return m_banner.get(); }
    MyPageRightButtons* rightButtons() const { return m_rightButtons.get(); }

private:
    friend struct testsupport::TestAccess;

    MyPageLeftButtons* leftButtons() const { return m_leftButtons.get(); }
    MyPageRaffleNotify* raffleNotify() const { return m_raffle.get(); }
    myPageShopSale* shopSale() const { return m_shopSale.get(); }
    void press(const ManagerCallback& callback);
    // Unlike the parts above, this one has no field: each call looks it up by name and checks its
    // class.
    MyPageHideoutAndStoryButton* hideoutAndStoryButton() const;
    void startAllModeHideTimer();

    engine::ValueMap m_shopSaleMap;
    // The RefPtr fields hold a reference of their own, so a bound part stays valid even if it
    // leaves the node tree.
    engine::RefPtr<MyPageLeftButtons> m_leftButtons;
    engine::RefPtr<MyPageRightButtons> m_rightButtons;
    engine::RefPtr<MyPageBanner> m_banner;
    engine::RefPtr<MyPageRaffleNotify> m_raffle;
    engine::RefPtr<MyPageBannerOnBanner> m_bannerOnBanner;
    // 0 until setupNormalUIView has run, then 1 for good.
    int m_normalViewShown = 0;
    engine::RefPtr<myPageShopSale> m_shopSale;
    // Start and end of the sale as the zoned text found in the map. Empty until a flagged sale is
    // shown, and read by every countdown tick.
    std::string m_saleStart;
    std::string m_saleEnd;
    // Empty until set; press checks for that before calling.
    ManagerCallback m_expand;
    ManagerCallback m_constract;
    ManagerCallback m_princeChange;
    ManagerCallback m_princeChangeRight;
    ManagerCallback m_princeChangeLeft;
};

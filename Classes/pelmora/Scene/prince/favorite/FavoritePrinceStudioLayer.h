#pragma once
// The photo studio (SCENE_FAVORITE_PRINCE_STUDIO), in landscape: the favourite princes in their slots,
// stamps, a frame and a background on one canvas, the side menus that slide in and out, and the way back with
// the device turned to portrait first. The arrangement lives in the layout store.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioStampItemData.h"
#include "engine/base/Ref.h"
#include "engine/events/EventListenerCustom.h"

class CommonDoubleButtonPopup;
class ConfigCommonSimpleApi;
class MPhotoStamp;
class PaidBalanceReload;
class ThumbnailView;
class ThumbnailViewItem;
class FavoritePrinceStudioBackgroundTableView;
class FavoritePrinceStudioForegroundTableView;
class MPhotoBackground;
class MPhotoForeground;
class EmotionalPrince;
class FavoritePrinceStudioLayerParameter;
class FavoritePrinceStudioStamp;
class PelmoraLoadingConnect;
class TUserFavoritePrince;
namespace engine {
class EventCustom;
} // namespace engine
namespace testsupport {
struct TestAccess;
}

class FavoritePrinceStudioLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/favorite/FavoritePrinceStudioLayer2";
    static constexpr int kLoadingZOrder = 2147483644;
    static constexpr int kPopupTag = 201;
    static constexpr float kSlideTime = 0.1f;
    static constexpr float kNewStampScale = 0.15f;

    enum class MenuType {
        Top = 0,
        Prince = 1,
        Background = 2,
        Frame = 3,
        Stamp = 4,
        StampEdit = 5,
        Preview = 6
    };
    enum class SlideDirection { Left = 0, Right = 1 };

    struct PrinceInfo {
        EmotionalPrince* prince = nullptr; // a child of its slot's picture node
        engine::Node* baseNode = nullptr;  // a layout node, not owned
        int order = 0;                     // 1 is frontmost
        std::vector<int> faceIds;          // ascending
        std::int64_t cardId = 0;
    };
    struct StampInfo {
        FavoritePrinceStudioStamp* stamp = nullptr; // a child of "node_stamp"
        engine::Vec2 position;
        float rotation = 0;
        float scale = 0;
        int stampId = 0;
        int order = 0;
    };

    static FavoritePrinceStudioLayer* create();
    FavoritePrinceStudioLayer();
    ~FavoritePrinceStudioLayer() override;
    const char* getTypeName() const override { return "FavoritePrinceStudioLayer"; }

    FavoritePrinceStudioLayer* setSceneParameter(FavoritePrinceStudioLayerParameter* parameter);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;

    void setupScene();
    bool isTouchable() const { return !isCameraBusy && !isMenuSliding; }
    void changeLayout(MenuType type);
    void slideNode(const std::string& name, SlideDirection direction, std::function<void()> done);
    void slideIn(MenuType type, const std::string& left, const std::string& right);
    static std::string getRightSideMenuNodeNameByMenuType(MenuType type);
    static std::string getLeftSideMenuNodeNameByMenuType(MenuType type);
    bool containsPointInMenu(const engine::Vec2& point);
    void goBackToPreviousScene();
    void showChangeProfileConfirmPopup();
    void moveToFavoritePrinceSelectScene();
    static std::string getForegroundImagePath(const std::string& file);

    // --- the canvas: princes, stamps and touch ---
    static constexpr std::size_t kMaxTouches = 3;
    static constexpr float kDragThreshold = 10.0f;
    static constexpr float kPrinceDragMargin = 300.0f;
    static constexpr float kPinchScaleStep = 0.001f;
    static constexpr float kMinScale = 0.1f;
    static constexpr float kMaxScale = 1.0f;
    static constexpr float kDegreesPerRadian = 57.29578f;
    static constexpr float kGarbageHoverScale = 1.5f;
    static constexpr float kGarbageHoverTime = 0.1f;
    static constexpr std::size_t kPickSlots = 5;
    EmotionalPrince* createEmotionalPrince(std::int64_t cardId);
    void selectPrince(std::size_t index);
    void changeOrder(int oldOrder, int newOrder);
    void updateOrderChangeButtonsColor(PrinceInfo& info);
    void updateFacialExpressionChangeButtonsColor(PrinceInfo& info);
    void setupPrinceMenuView();
    void setPrinceSlotSelectedMask(int slot, bool on);
    void updatePrinceMenuView();
    void updateDisplayedFaceInfo();
    void displayPrinceMenuView();
    FavoritePrinceStudioStamp* createStamp(int stampId);
    bool isInDisplayPhotoStamp(int stampId) const;
    bool isStampSelected() const;
    void selectStamp(int index);
    void changeSelectedStampOrderToTop(int index);
    void renewAllStampOrder(int skip, int order);
    static bool isHitNode(engine::Node* node, const engine::Vec2& point);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onClickedPrinceButton(engine::Ref* sender, unsigned int event);
    void onClickedVisibleButton(engine::Ref* sender, unsigned int event);
    void onClickedFaceChangeButton(engine::Ref* sender, unsigned int event);
    void onClickedOrderChangeButton(engine::Ref* sender, unsigned int event);

    // --- layout save and restore ---
    void setupInDisplayStampData();
    void loadData(bool keepPlayerInformation);
    void saveData();

    void onClickedBackButton(engine::Ref* sender, unsigned int event);
    void onClickedChangeProfilePrinceButton(engine::Ref* sender, unsigned int event);
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedPreviewButton(engine::Ref* sender, unsigned int event);
    void onClickedResetButton(engine::Ref* sender, unsigned int event);
    void onClickedSaveButton(engine::Ref* sender, unsigned int event);

    // --- frames and backgrounds ---
    void onClickedFrameButton(engine::Ref* sender, unsigned int event);
    void onClickedBackgroundButton(engine::Ref* sender, unsigned int event);
    void menuActionForeground();
    void menuActionBackground();
    FavoritePrinceStudioForegroundTableView* retrieveTableViewForeground();
    FavoritePrinceStudioBackgroundTableView* retrieveTableViewBackground();
    void chooseForeground(const MPhotoForeground& row, bool isFrameChosen);
    void hideFrame();
    void chooseBackground(const MPhotoBackground& row);
    void setForegroundImage(const std::string& path);
    void setBackgroundImage(const std::string& path);
    void choosePlayerInformation(bool current);

    // --- the stamp catalogue and unlocking ---
    // What the three members of the unlock family (stamp, frame, background) differ in.
    struct UnlockMember {
        const char* layout;
        const char* titleText;
        const char* countText;
        const char* confirmText;
        const char* notEnoughText;
        const char* notEnoughButton; // a text id, or null for "OK"
        const char* parameterKey;
        const char* path;
        bool recentreIcons;
    };
    static const UnlockMember kStampUnlock;
    static const UnlockMember kForegroundUnlock;
    static const UnlockMember kBackgroundUnlock;
    void onClickedStampButton(engine::Ref* sender, unsigned int event);
    void createStampDataList();
    void setupStampTableView();
    ThumbnailViewItem* createStampTableViewItem(ThumbnailView* view, int column, int row);
    // A catalogue cell tapped: on the canvas, the limit message, or the unlock popup.
    void tapStamp(ThumbnailView* view, ThumbnailViewItem* item, int limit);
    void showPopupOpenStamp(const MPhotoStamp& row);
    void showPopupOpenStampConfirm(const MPhotoStamp& row, const std::string& itemName, bool isEnough);
    void showPopupOpenForeground(const MPhotoForeground& row);
    void showPopupOpenForegroundConfirm(const MPhotoForeground& row, const std::string& itemName,
                                        bool isEnough);
    void showPopupOpenBackground(const MPhotoBackground& row);
    void showPopupOpenBackgroundConfirm(const MPhotoBackground& row, const std::string& itemName,
                                        bool isEnough);
    // False while another unlock is on its way.
    bool sendUnlock(const UnlockMember& member, int id);
    static std::string getBackgroundImagePath(const std::string& file);

    // --- the live camera and the share ---
    static bool s_needCameraNotice; // the camera notice is still to be confirmed in this run
    void chooseCamera();
    void checkPermessionAndToggleCamera();
    void toggleCamera();
    void resetCameraBusy(float elapsed);
    void saveWithPhoto();
    void eventHandlerTookPhoto(engine::EventCustom* event);
    void convertPhotoToTexture();
    // The message of the period, the closing text and one hashtag per shown prince.
    std::string createShareText() const;

    // Draws "node_photo" into a JPEG in the writable folder and opens the photo popup.
    void shutterAnimCallback(PartsBase* part);
    void showPopupPermessionDenied();
    void setVisiblePlayerInformation(bool visible);
    // Told when the photo file could not be written; no photo popup is offered then.
    void showPhotoNotWritten();

    int getReturnSceneType() const { return returnSceneType; }

private:
    friend struct testsupport::TestAccess;
    void stampUnlockReply(const std::string& apiPath, engine::Ref* request);
    void foregroundUnlockReply(const std::string& apiPath, engine::Ref* request);
    void backgroundUnlockReply(const std::string& apiPath, engine::Ref* request);
    // True when the server refused the unlock, after handing it to the error road.
    bool unlockRefused(const std::string& apiPath, engine::Ref* request);
    void unlockAnswered();
    void unlockError();
    void openPhotoPopup(const std::string& path);

    // Adds a listener of a device event that calls back into the studio, removed when it goes.
    engine::EventListenerCustom* listenFor(const char* event,
                                           std::function<void(engine::EventCustom*)> handler);
    void endPhotoWait();
    void endPreviewWait();
    void endSurfaceWait();

    void stampUnlockReply();
    void foregroundUnlockReply();
    void backgroundUnlockReply();
    void unlockFailed();
    // The two confirmations' cancel: the sound and the popup closed.
    engine::CallFunc* cancelAction();
    void showUnlockPopup(const UnlockMember& member, int id, const std::string& name,
                         const std::string& image, std::int64_t itemId, int cost);
    void showUnlockConfirm(const UnlockMember& member, int id, const std::string& name, std::int64_t itemId,
                           int cost, const std::string& itemName, bool isEnough);
    void storeUnlock(const UnlockMember& member, const engine::ValueMap& result);
    void resetCameraBusyLater();
    // Runs `then` once the camera surface has gone, after the busy flag is cleared. With
    // backKeyEnds the back key gives the wait up as if the surface had gone.
    void awaitSurfaceGone(std::function<void()> then = {}, bool backKeyEnds = true);
    void stopCameraForLeaving();
    // The shutter part over the screen, taking every touch until atEnd has run.
    void playShutter(std::function<void(PartsBase*)> atEnd);
    void sharePhoto(CommonDoubleButtonPopup* popup, const std::string& path);
    void showShareResult(bool shared);
    // Hides the screen, asks for portrait and, once turned, runs change.
    void turnToPortraitThen(std::function<void()> change, bool dropPermissionDenied);

    bool isPrinceSelected = false;
    int selectedStampIndex = -1;
    bool isCameraOn = false;
    bool isCameraBusy = false;
    int foregroundId = 0;
    int backgroundId = 1;
    float foregroundBaseScale = 1.0f;
    float backgroundBaseScale = 1.0f;
    const TUserFavoritePrince* favoritePrince = nullptr; // a row of the favourite table, not owned
    std::vector<PrinceInfo> princeInfos;
    std::size_t selectedPrinceIndex = 5;
    PelmoraLoadingConnect* loadingConnect = nullptr; // a child while the resources load
    engine::RefPtr<ConfigCommonSimpleApi> openApi;
    std::vector<StampInfo> stampInfos;
    bool isMenuSliding = false;
    bool isPrinceMenuViewReady = false;
    // The canvas gesture: touches from the core layer's listener, one by one.
    std::vector<engine::Touch*> activeTouches; // the dispatcher's, while they are down
    engine::Vec2 lastTouchLocation;
    bool isDragging = false;
    bool isSingleTouchGesture = false;
    float pinchDistance = 0;
    float pinchAngle = 0;
    MenuType currentMenuType = MenuType::Top;
    int returnSceneType = 215;
    bool isOverGarbage = false;
    bool isPlayerInformationVisible = false;
    // Reset first in the destructor: the grid's delegate reads stampDataList.
    std::unique_ptr<ThumbnailView> stampThumbnailView;
    std::vector<std::shared_ptr<FavoritePrinceStudioStampItemData>> stampDataList;
    // Else after an unlock's lost reply the studio would offer items already spent.
    std::unique_ptr<PaidBalanceReload> paidReload;
    // Else a second tap before the unlock's answer would spend the items twice.
    bool isUnlockSending = false;
    // Else a late device answer (a permission, a share result) would reach the freed studio.
    std::vector<engine::RefPtr<engine::EventListenerCustom>> addedListeners;
    // Else a camera answer that never comes (a picture, the preview, the surface let go) would hold
    // the studio's input for good: the back key gives each wait up, except the surface wait after a
    // photo, which the shutter's end closes.
    bool awaitingPhoto = false;
    bool awaitingPreview = false;
    bool awaitingSurface = false;
    std::function<void()> afterSurfaceGone; // what a surface wait given up goes on with
};

#pragma once
// The photo studio (scene 222), in landscape: the favourite princes in their slots, stamps,
// a frame and a background on one canvas, the side menus that slide in and out, and the way
// back with the device turned to portrait first. The arrangement lives in the layout store.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioStampItemData.h"
#include "engine/base/Ref.h"

class ConfigCommonSimpleApi;
class FavoritePrinceStudioBackgroundTableView;
class FavoritePrinceStudioForegroundTableView;
class MPhotoBackground;
class MPhotoForeground;
class EmotionalPrince;
class FavoritePrinceStudioLayerParameter;
class FavoritePrinceStudioStamp;
class PelmoraLoadingConnect;
class TUserFavoritePrince;

class FavoritePrinceStudioLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/favorite/FavoritePrinceStudioLayer2";
    static constexpr int kLoadingZOrder = 2147483644;
    static constexpr int kPopupTag = 201;
    static constexpr float kSlideTime = 0.1f;
    static constexpr float kNewStampScale = 0.15f;
    static constexpr const char* kDateChangePopupName = "date_change_popup";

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

    // --- the canvas pieces the frame needs ---
    EmotionalPrince* createEmotionalPrince(std::int64_t cardId);
    void selectPrince(std::size_t index);
    FavoritePrinceStudioStamp* createStamp(int stampId);
    bool isStampSelected() const;
    void selectStamp(int index);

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
    static constexpr int kBackgroundListTag = 101;
    static constexpr int kForegroundListTag = 102;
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
    int getForegroundId() const { return foregroundId; }
    int getBackgroundId() const { return backgroundId; }

    // --- the photo ---
    static constexpr const char* kShutterLayout = "ccbi/parts/anim/prince/favorite/StudioShutterAnim";
    static constexpr const char* kPhotoPopupLayout = "ccbi/parts/prince/favorite/ShootingCompletePopup";
    // Draws "node_photo" into a JPEG in the writable folder and opens the photo popup.
    void shutterAnimCallback(PartsBase* part);
    void openPhotoPopup(const std::string& path);
    void showPopupPermessionDenied();
    void setVisiblePlayerInformation(bool visible);
    const std::string& getLastPhotoPath() const { return lastPhotoPath; }

    MenuType getCurrentMenuType() const { return currentMenuType; }
    int getReturnSceneType() const { return returnSceneType; }
    const std::vector<PrinceInfo>& getPrinceInfos() const { return princeInfos; }
    const std::vector<StampInfo>& getStampInfos() const { return stampInfos; }
    std::size_t getSelectedPrinceIndex() const { return selectedPrinceIndex; }
    bool isSlidingMenus() const { return isMenuSliding; }

private:
    // The two confirmations' cancel: the sound and the popup closed.
    engine::CallFunc* cancelAction();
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
    MenuType currentMenuType = MenuType::Top;
    int returnSceneType = 215;
    bool isPlayerInformationVisible = false;
    std::vector<std::shared_ptr<FavoritePrinceStudioStampItemData>> stampDataList;
    std::string lastPhotoPath;
};

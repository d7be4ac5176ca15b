#pragma once
// The celebration pass (SCENE_CELEBRATION_LAYER): the level the crowns reach, the progress to the next one,
// one row per level with its free and bought rewards, receive buttons, the tasks, the help
// page, the limited-item shop, and the purchase of the bought track with real money, for
// which the screen is the purchase manager's screen.
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/mission/MissionScreenBase.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/logic/ShopCoinBase.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/ui/TableView.h"

class CelebrationMissionLayerParameter;
class CelebrationPopup;
class InformationPopup;
class PelmoraPurchaseManager;
class PelmoraTableView;
class SpriteBuilderScrollBar;

namespace testsupport {
struct TestAccess;
}

class CelebrationMissionLayer : public MissionScreenBase<PelmoraCoreLayer>,
                                public ShopCoinBase,
                                public engine::TableViewDataSource,
                                public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/mission/CelebrationMissionLayer";
    static inline const std::string& kReceivePopupName = names::MissionTopLayer::RECEIVE_POPUP;
    static constexpr int kCellTag = 100;
    static constexpr int kGrayCoverTag = 255;
    static constexpr int kGrayCoverZOrder = 2147483642;
    static constexpr int kPackPopupZOrder = 2147483647;

    static CelebrationMissionLayer* create();
    // The screen and its parts are not in the game's layout class list: their loaders are
    // registered before the screen is read.
    static void registerLoaders();
    CelebrationMissionLayer();
    ~CelebrationMissionLayer() override;
    const char* getTypeName() const override { return "CelebrationMissionLayer"; }
    void setSceneParameter(CelebrationMissionLayerParameter*) {}

    void onEnter() override;
    void onExit() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return engine::Size(320, 50); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override {
        return static_cast<ssize_t>(_levels.size());
    }
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void pressedBack(Caption* caption) override;
    void keyBackClicked(engine::Event* event) override;

    // What the purchase manager reports.
    void sendPurchaseAgain(const char* message) override;
    void cancelSendPurchaseAgain(const char* message) override;
    void showPutting() override;
    void hidePutting() override;
    void createSinglePopup(const char* text, std::function<void(CommonSingleButtonPopup*)> onOk) override;
    void setGrayedOut(bool grey) override;
    void finishPurchase(const char* message) override;
    void cancelPurchase(const char* message) override;
    void failPurchase(const char* message) override;
    void finishCoinPackBuy(const ConfigSalesPurchasePut* put) override;

    void onClickedReceiveButton(engine::Ref* sender, unsigned int event);
    void onClickedHelpButton(engine::Ref* sender, unsigned int event);
    void onClickedPayButton(engine::Ref* sender, unsigned int event);

    // The progress toward the next level: collected over needed, within 0-1 (full when nothing
    // is needed).
    static float progressOf(int collected, int needed);
    // The offer's pay button.
    void buyStart();

    bool isConnecting() const { return _isConnecting; }
    bool isBusy() const { return _isBusy; }

private:
    friend struct testsupport::TestAccess;
    void onClickedTaskButton(engine::Ref* sender, unsigned int event);
    void onClickedCoinButton(engine::Ref* sender, unsigned int event);
    void bpInfoReply();
    void bpReceiveReply();
    void bpPurchaseReply();
    bool menusLocked() const override { return _isConnecting; }
    void createTableView();
    void setUIView();
    void reloadData();
    void setScrollOffsetY();
    void sendPurchaseInformation();
    void showPurchasePopup();
    void openReceivedPopup();
    void restoreMenus();
    // Logs each typed layout member that is missing or of another kind.
    void checkLayoutMembers();
    // Ends a purchase in a fresh instance of this screen, which replaces this one in the history.
    static void rebuildScreen();

    std::vector<int> _levels;
    PelmoraPurchaseManager* _purchaseManager = nullptr;
    bool _isConnecting = false;
    bool _isBusy = false;
    float _savedScrollPosition = 0;
    bool _frameGrown = false;
    CelebrationPopup* _purchasePopup = nullptr; // child of the screen while open
    InformationPopup* _helpPopup = nullptr;     // child of the screen
    int _receiveType = 0;
};

#pragma once
// The mission pass (SCENE_MISSION_PASS): one row per level with its normal and premium rewards, the two
// final rewards, the player's points, the season's end and a banner. A reward is received by
// pressing it, or all at once; a locked premium reward offers the premium pass.
#include <cstdint>
#include <memory>
#include <vector>

#include "Classes/pelmora/Config/ConfigMissionPass.h"
#include "Classes/pelmora/Scene/mission/MissionScreenBase.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/ui/TableView.h"

class ConfigMissionPassReceive;
class EventBannerLoader;
class InformationPopup;
class MissionPassItem;
class PelmoraTableView;
class SpriteBuilderScrollBar;
namespace testsupport {
struct TestAccess;
}

class MissionPassLayer : public MissionScreenBase<PelmoraCoreLayer>,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/mission/MissionPassLayer";
    static constexpr const char* kReceivedPopupName = "pelmora-mission-reward-received-popup";
    static constexpr int kCellTag = 100;
    static constexpr int kScrollBarTag = 201;
    static constexpr float kRowHeight = 56.0f;

    static MissionPassLayer* create();
    MissionPassLayer();
    ~MissionPassLayer() override;
    const char* getTypeName() const override { return "MissionPassLayer"; }

    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override {
        return engine::Size(320, kRowHeight);
    }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override {
        return static_cast<ssize_t>(_rows.size());
    }
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void pressedBack(Caption* caption) override;
    void keyBackClicked(engine::Event* event) override;

    void onClickedBanner(engine::Ref* sender, unsigned int event);
    void onClickedHelpButton(engine::Ref* sender, unsigned int event);
    void onClickedReceiveAllButton(engine::Ref* sender, unsigned int event);

private:
    friend struct testsupport::TestAccess;

    void pressReward(MissionPassItem* item);
    bool menusLocked() const override { return _isConnecting; }
    void drawScreen();
    void drawFinals();
    void drawFinal(const char* member, bool premium);
    void updateFinalClear();
    void updateReceiveAllButton();
    void setupDateInfo();
    void setupBanner();
    void createList();
    void openHelp();
    void showRewardDetail(bool premium);
    void showPremiumOffer();
    void onReceived();
    void onReceivedAll();
    void restoreScroll();
    void saveScroll();

    engine::RefPtr<ConfigMissionPass> _passData;
    engine::RefPtr<ConfigMissionPassReceive> _receiveRequest;
    engine::RefPtr<EventBannerLoader> _bannerLoader;
    InformationPopup* _helpPopup = nullptr; // child of the screen
    std::vector<MissionPassCellData> _rows;
    int _selectedRowIndex = 0;
    int _receivingRowIndex = 0;
    int _receivedRewardType = 0;
    // Set by a receive all that took the last row's reward of that track.
    bool _finalNormalJustReceived = false;
    bool _finalPremiumJustReceived = false;
    float _savedScrollOffsetY = 0;
    float _baseHeight = 0; // of "node_base"
    float _listHeight = 0; // of the list's view
    int _bannerId = 0;
    bool _isConnecting = false;
    bool _isBusy = false;
    int _lastReceivableRowIndex = 0;

    // Replies, one member per request path.
    void topReply();
    void receiveReply();
    void receiveAllReply();
};

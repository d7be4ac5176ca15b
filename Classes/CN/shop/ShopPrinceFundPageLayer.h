#pragma once
// The level fund (SCENE_SHOP_PRINCE_FOUND_LAYER): one cell per fund level with its reward and state, a get
// button per level and one for all. It sells nothing itself: while the fund is not bought every receive opens
// the prompt that leads to the coin shop. A received reward rebuilds the screen.
#include <vector>

#include "Classes/pelmora/Config/ConfigPrinceFundInfoStatus.h"
#include "Classes/pelmora/Config/ConfigPrinceFundReceiveReward.h"
#include "Classes/pelmora/logic/ShopCoinBase.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/ui/TableView.h"

class InformationPopup;
class PelmoraTableView;
class SpriteBuilderScrollBar;
namespace testsupport {
struct TestAccess;
}

class ShopPrinceFundPageLayer : public PelmoraCoreLayer,
                                public PartsBaseObj,
                                public engine::TableViewDataSource,
                                public engine::TableViewDelegate,
                                public ShopCoinBase {
public:
    static constexpr const char* kLayout = "ccbi/cn/scene/shop/PrincessFundPage";
    static constexpr int kCellTag = 900;

    static ShopPrinceFundPageLayer* create();
    ~ShopPrinceFundPageLayer() override;
    const char* getTypeName() const override { return "ShopPrinceFundPageLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    // True when the server refused the request, after its error is shown.
    bool refusalShown(const std::string& apiPath, engine::Ref* request);
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override;
    engine::Size cellSizeForTable(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override {
        return static_cast<ssize_t>(_entries.size());
    }
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void setGrayedOut(bool grey) override;
    void showLoading() override;
    void hideLoading() override;
    void createSinglePopup(const char* message, std::function<void(CommonSingleButtonPopup*)> onOk) override;

    void pressedHelp(engine::Ref* sender, unsigned int event);

    void createTableView();
    // Reloads the cells; the scroll bar shows only while the content is taller than the view.
    void resetTable();
    // A level's get button (index >= 0) or the get-all button (-1).
    void receive(int index);
    const std::vector<LvFoundInfoRewardDto>& getEntries() const { return _entries; }

private:
    void receiveRewardReply(const std::string& apiPath, engine::Ref* request);
    void infoError(const std::string& apiPath, engine::Ref* request);
    void receiveRewardError(const std::string& apiPath, engine::Ref* request);
    void showError(const std::string& apiPath, engine::Ref* request);
    void makeReceiveRequest();
    void showReceived();

    int _nextSceneType = 0;
    bool _grayedOut = false;
    std::vector<LvFoundInfoRewardDto> _entries;
    engine::RefPtr<ConfigPrinceFundInfoStatus> _info;
    engine::RefPtr<ConfigPrinceFundReceiveReward> _receive;
    bool _receiving = false;                      // a receive request is waiting for its answer
    PelmoraTableView* _tableView = nullptr;       // child of node_baseScroll
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of node_baseScroll
    InformationPopup* _help = nullptr;            // child of the layer, kept once made

    friend struct testsupport::TestAccess;
    void infoReply(const std::string& apiPath, engine::Ref* request);
    // The get-all button off unless a reached level is still to be received.
    void checkGetAll();
    void pressedAllGet(engine::Ref* sender, unsigned int event);
    void pressedBanner(engine::Ref* sender, unsigned int event);
};

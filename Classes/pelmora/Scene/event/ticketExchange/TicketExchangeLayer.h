#pragma once
// The ticket exchange (SCENE_TICKET_EXCHANGE): the princes of one exchange group, filtered by card
// attribute, each taken for tickets (or other objects) through a confirmation and one
// "exchange/object/exchange" sent through ConfigGacha; a prince obtained plays the draw
// animation. Its group, remembered attribute and return scene live in ConfigTicketExchange.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigTicketExchange.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/ui/TableView.h"

class PelmoraTableView;
class SpriteBuilderScrollBar;
class TicketExchangeLayerParameter;
namespace testsupport {
struct TestAccess;
}

class TicketExchangeLayer : public PelmoraCoreLayer,
                            public PartsBaseObj,
                            public engine::TableViewDataSource,
                            public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/ticketExchange/TicketExchangeLayer2";
    static constexpr const char* kConfirmPopupName = "ExchangeConfirmPopup";
    static constexpr int kPopupZOrder = 2147483647;
    static constexpr int kCellTag = 101;
    // Result codes of the exchange reply that end the exchange period.
    static constexpr int kResultPeriodOver = 63;

    static TicketExchangeLayer* createWithSpriteBuilderFile(const char* file);
    TicketExchangeLayer();
    ~TicketExchangeLayer() override;
    const char* getTypeName() const override { return "TicketExchangeLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void buildViews() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}
    virtual void setSceneParameter(TicketExchangeLayerParameter* parameter);

    void setSelectAttr(CardAttr attr);
    void extractPrinceList(CardAttr attr);
    static bool isMatchAttr(const ExchangeObjectInfo& target, CardAttr attr);
    void resetTable();
    void loadTargetList();
    void setupView(bool autoSelect);
    void createTableView();
    bool isHaveExchangeItem(int index) const;
    void setLayerTouchEnable(bool enable) { _touchEnabled = enable; }
    bool isLayerTouchEnable() const { return _touchEnabled; }
    // The checks of a cell's exchange button, then a message or the confirmation.
    void exchangeAction(int index);

    // --- read by tests ---
    SpriteBuilderScrollBar* getScrollBar() const { return _scrollBar; }
    PelmoraTableView* getTableView() const { return _tableView; }

private:
    void onClickedPassionButton(engine::Ref* sender, unsigned int event);
    void onClickedGentleButton(engine::Ref* sender, unsigned int event);
    void onClickedCuteButton(engine::Ref* sender, unsigned int event);
    void onClickedSexyButton(engine::Ref* sender, unsigned int event);
    void onAttrButton(CardAttr attr);
    SceneCallback sceneChangeHook();
    // Leaves by the caption's closing animation; at once when there is no caption.
    void leaveAfterCaption(std::function<void()> next);
    void returnToOpener();
    void sendExchange(int index);
    // The one-button message of the flow, its button "确定".
    void showMessage(const std::string& message, std::function<void()> onButton, int backKeyMode);
    void goHome();
    void placeScrollBar();

    PelmoraTableView* _tableView = nullptr;       // child of "_scrollNode"
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of "_scrollNode"
    std::vector<ExchangeObjectInfo> _targets;
    std::vector<ExchangeObjectInfo> _shownTargets;
    bool _reloadFlag = false;
    CardAttr _selectedAttr = CardAttr::Passion;
    bool _touchEnabled = true;
    bool _exchangeSent = false; // the exchange is on its way: never a second one
    std::function<void()> _captionEndStep;
    int _messageBackKeyMode = kBackKeyModeNone;

    friend struct testsupport::TestAccess;

    // What the back key does while a message of the screen is open.
    static constexpr int kBackKeyModeHome = 0;
    static constexpr int kBackKeyModeCloseOnly = 1;
    static constexpr int kBackKeyModeNone = 2;

    void onClickedCoolButton(engine::Ref* sender, unsigned int event);
};

// The scene factory's builder of scene 167.
void registerTicketExchangeScreen();

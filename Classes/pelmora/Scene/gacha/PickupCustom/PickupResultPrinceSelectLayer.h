/*
 * Declares a screen layer that acts as data source and delegate of its own table and as delegate
 * of the request object it owns. The parameter goes in first, onEnter builds the list, and
 * sendSelectCard starts the step to the next scene. _nextSceneFunc links these parts: while it is
 * set further choices are blocked, and running it changes the scene.
 */
#pragma once
// The pickup result choice (SCENE_PICKUP_RESULT_PRINCE_SELECT): the player picks the prince earned by a full
// pickup gauge from the candidates, confirms it in a popup and the choice is sent once; the draw animation
// then shows the prince. The screen cannot be left without choosing.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/Scene/gacha/PickupCustom/PickupResultPrinceSelectLayerParameter.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupPrinceCell.h"
#include "engine/ui/TableView.h"

class ConfigCommonSimpleApi;
class PelmoraTableView;
class SpriteBuilderScrollBar;

class PickupResultPrinceSelectLayer : public PelmoraCoreLayer,
                                      public PartsBaseObj,
                                      public engine::TableViewDataSource,
                                      public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/gacha/PickupCustom/PickupResultPrinceSelectLayer";
    // One below the largest 32-bit int, 2147483647, so popups are drawn over practically every
    // other child of the layer.
    static constexpr int kPopupZOrder = 2147483646;
    // These names double as state: open popups are found again with getChildByName, so a popup
    // added without its name would not hold back a second one.
    static constexpr const char* kProfilePopupName = "popup-prince-profile";
    static constexpr const char* kSkillPopupName = "popup-skill-detail";
    static constexpr int kCellTag = PickupPrinceCell::kCellTag;
    static constexpr const char* kConfirmName = "pickup-custom-gacha-select";

    static PickupResultPrinceSelectLayer* createWithSpriteBuilderFile(const char* file);
    PickupResultPrinceSelectLayer();
    ~PickupResultPrinceSelectLayer() override;
    const char* getTypeName() const override { return "PickupResultPrinceSelectLayer"; }

    virtual void setSceneParameter(PickupResultPrinceSelectLayerParameter* parameter);
    void onEnter() override;
    // Empty because the list is built from onEnter.
    void buildViews() override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    // Last stop of keyBackClicked; being empty is what keeps the player on the screen.
    void pressedBack(Caption*) override {}
    void notifyCaptionStartComplete(Caption*) override {}
    void notifyCaptionEndComplete(Caption* caption) override;

    // The size does not depend on the index: ten candidates make a list 1000 high.
    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return {300, 100}; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void createTableView();
    void sendSelectCard(const std::int64_t& cardId);
    // A candidate cell's buttons.
    void openProfile(std::int64_t cardId);
    void playVoice(std::int64_t cardId);

    // --- read by tests ---
    bool isSent() const { return static_cast<bool>(_nextSceneFunc); }
    // Null before onEnter. The layer keeps its ownership, so a caller must not release it.
    ConfigCommonSimpleApi* getApi() const { return _api; }
    PelmoraTableView* getTableView() const { return _tableView; }
    SpriteBuilderScrollBar* getScrollBar() const { return _scrollBar; }
    const PickupResultPrinceSelectLayerParameter& getParameter() const { return _parameter; }

private:
    bool isBusy() const;
    void onDecided(const engine::ValueMap& result);

    // Stays null when the layout has no such node.
    PelmoraTableView* _tableView = nullptr;       // child of "node_scroll"
    // Null also when the list needs no bar; the table is then locked against scrolling.
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of "node_position"
    // Empty until a choice is sent, and again once the error popup of a failed decision is closed.
    std::function<void()> _nextSceneFunc;
    ConfigCommonSimpleApi* _api = nullptr; // owned
    // Own copy, read for the row count, the card ids and the gacha id that is sent.
    PickupResultPrinceSelectLayerParameter _parameter;
};

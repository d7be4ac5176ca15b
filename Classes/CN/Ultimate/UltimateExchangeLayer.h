#pragma once
// The edition's exchange shop (SCENE_ULTIMATE_EXCHANGE): the offers of the score challenge's own list, paid
// in the shop's currency. An offer is taken through the amount chooser and a confirmation and
// sent once; a prince among the results plays the draw animation, anything else goes to the
// result list, and both come back here.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/CN/Ultimate/GachaCellExchangeZaDu.h"
#include "Classes/pelmora/Scene/gacha/ExchangeListLayerBase.h"

class PelmoraTableView;
class SpriteBuilderScrollBar;

class UltimateExchangeLayer : public ExchangeListLayerBase {
public:
    static constexpr const char* kLayout = "ccbi/cn/scene/scoremode/UltimateExchangeLayer";
    static constexpr const char* kCellLayout = "ccbi/cn/GachaCellExchangeItemZaDu";
    static constexpr const char* kPopupName = EditionExchangeDialog::kPopupName;
    static constexpr float kCellWidth = 300;
    static constexpr float kCellHeight = 130;
    using Row = std::pair<engine::ValueMap, bool>; // exchange row, open

    static UltimateExchangeLayer* create() { return engine::createAutoreleased<UltimateExchangeLayer>(); }
    UltimateExchangeLayer();
    const char* getTypeName() const override { return "UltimateExchangeLayer"; }

    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    void pressedBack(Caption* caption) override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    void createTableViewData();
    void createTableView();
    void makeCellItem(engine::TableView* table, long index, engine::TableViewCell* cell, bool flag);
    // The shortage popup, or the amount chooser that leads to the confirmation.
    void dispConformPopup(const engine::ValueMap& row);
    void downloadZaDuCardResource();
    void updateLabel();
    static std::string intToCommaSeparateString(int value);

    // The confirmation of `amount` exchanges of a row; OK sends them.
    void confirmExchange(const engine::ValueMap& row, int amount);
    // Sends `amount` exchanges of a row once; false when nothing is sent.
    bool sendExchange(const engine::ValueMap& row, int amount);

    // --- read by tests ---
    const std::vector<Row>& getRows() const { return _rows; }
    PelmoraTableView* getTableView() const { return _tableView; }
    SpriteBuilderScrollBar* getScrollBar() const { return _scrollBar; }

private:
    static int balance();

    std::vector<Row> _rows;

    // Replies, one member per request path.
    void tutorialStartReply(const std::string&) { sectionTutorialStartReply(); }
    void tutorialFinishReply(const std::string&) { sectionTutorialFinishReply(); }
    void nabilistReply(const std::string& apiPath);
    void objectMultipleExchangeReply(const std::string& apiPath);
};

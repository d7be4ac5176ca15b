#pragma once
// The point exchange (SCENE_GACHA_EXCHANGE): gacha points and pieces held as items are traded for
// princes, styles and other rewards. The exchange list comes from the server; a reward is
// exchanged through the amount chooser and a confirmation and sent once. A prince or style
// among the results plays the draw animation, anything else goes straight to the result
// list, which comes back here.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Classes/pelmora/Scene/gacha/ExchangeListLayerBase.h"
#include "Classes/pelmora/data/MBanner.h"

class EventBannerLoader;
class GachaExchangeLayerParameter;
class PelmoraTableView;
class SpriteBuilderScrollBar;
namespace testsupport {
struct TestAccess;
}

class GachaExchangeLayer : public ExchangeListLayerBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/gacha/GachaExchangeLayer";
    // The prince popups the back key finds under the screen by these names.
    static constexpr const char* kSkillPopupName = "pelmora-popup-skill-detail";
    static constexpr const char* kProfilePopupName = "pelmora-popup-prince-profile";
    static constexpr int kCellTag = 100;
    using Entry = std::pair<engine::ValueMap, bool>; // entry map, record open

    // Kept while the screen is away.
    static bool _keepScrollOffsetY;
    static float _scrollOffsetY[2];

    static GachaExchangeLayer* createWithSpriteBuilderFile(const char* file);
    GachaExchangeLayer();
    ~GachaExchangeLayer() override;
    const char* getTypeName() const override { return "GachaExchangeLayer"; }

    void setSceneParameter(GachaExchangeLayerParameter* parameter);
    void onExit() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void pressedBack(Caption* caption) override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    virtual void btnEvent(engine::Ref* sender, unsigned int event);
    void onClickedTabButton(engine::Ref* sender, unsigned int event);

    void downloadCardResource();
    // The locked row of a prince-tab entry not open yet, or the item row of the other tab.
    void makeCellItem(engine::TableViewCell* cell, const Entry& entry, bool storyLayout, float viewWidth);
    void makeStyleCell(engine::TableViewCell* cell, const engine::ValueMap& entry, float viewWidth);
    void makePrinceCell(engine::TableViewCell* cell, const engine::ValueMap& entry, float viewWidth);
    // A row's height by tab, record state and reward type.
    static engine::Size cellSizeOf(int tab, const Entry& entry);
    // The card's skills for its information part, in "seqNo" order.
    static engine::ValueVector skillListOf(std::int64_t cardId);
    // The price is paid by the holding of the exchange object, counted only within its dates.
    static bool infoPayable(const engine::ValueMap& entry);
    void showShortage(std::int64_t exchangeObjectId);
    void createTableViewData();
    void createTableView();
    void setTab();
    void setupPieceData();
    // The amount chooser of an entry, then the confirmation, then the request.
    void dispConformPopup(const engine::ValueMap& entry);
    // The confirmation of `amount` (reward units) of an entry; OK sends the exchange.
    void confirmExchange(const engine::ValueMap& entry, int amount);
    // Sends `amount` (reward units) of an entry once (a count of 0 when the amount is below the
    // entry's reward count, or the reward count is 0 or less); false while an exchange is on its way.
    bool sendExchange(const engine::ValueMap& entry, int amount);

    // --- read by tests ---
    PelmoraTableView* getTableView() const { return _tableView; }
    const MBanner& getBanner() const { return _banner; }

private:
    void tutorialStartReply(const std::string&, engine::Ref*) { sectionTutorialStartReply(); }
    void tutorialFinishReply(const std::string&, engine::Ref*) { sectionTutorialFinishReply(); }
    void listReply(const std::string& apiPath, engine::Ref* request);
    void exchangeReply(const std::string& apiPath, engine::Ref* request);
    void enteredShop() override;
    // The exchange place's first banner above the list.
    void setupBanner();
    template <class Info> void setupInfoCell(Info* info, const engine::ValueMap& entry);
    void openPrologue(std::int64_t storyId);
    void openSkillPopup(long cardId);

    std::vector<Entry> _princeItemList;
    std::vector<Entry> _othersItemList;
    int _tabIndex = 0;
    MBanner _banner; // bannerId 0: none
    engine::RefPtr<EventBannerLoader> _bannerLoader;

    friend struct testsupport::TestAccess;

    // The entries of both tabs from the exchange records, in the server's order.
    static void buildEntries(const engine::ValueVector& records, std::vector<Entry>& princes,
                             std::vector<Entry>& others);
};

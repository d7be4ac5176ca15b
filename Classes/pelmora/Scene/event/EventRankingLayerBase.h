#pragma once
// What the personal and the guild ranking lists of an event share: the heading (caption, rank,
// featured prince and his line per tab), one table per tab made the first time it is shown,
// the rows of "rankingevent/disp/rankingList" asked for once per tab, and leaving through the
// caption. Each screen has its own tabs, rows, entry and way back.
#include <array>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/ui/TableView.h"

class ConfigEventRanking;
class EventRankingItem;
class MEventCard;
class PelmoraTableView;
class SpriteBuilderScrollBar;
namespace testsupport {
struct TestAccess;
}

class EventRankingLayerBase : public PelmoraCoreLayer,
                              public PartsBaseObj,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
public:
    static const std::string& kApiPath; // "rankingevent/disp/rankingList"
    static constexpr int kRowTag = 100;

    ~EventRankingLayerBase() override;

    void onEnterTransitionDidFinish() override;
    void buildViews() override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void requestSentAgain(engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(280, 60); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}
    virtual void createTableView() = 0;
    virtual void btnEvent(engine::Ref* sender, unsigned int event) = 0;

    void sendRankingDataApi(int planEventType, int rankingType, int offset, int limit);
    void showList();
    void hideList();
    void updateVoice();

    int getCurrentTab() const { return _currentTab; }
    int getOffset(int tab) const { return _offsets[static_cast<std::size_t>(tab)]; }

protected:
    explicit EventRankingLayerBase(int firstTab);

    // What the top of a ranking screen shows: its caption, the player's (or guild's) rank
    // with its texts, and the featured prince's picture and lines.
    struct Heading {
        int sceneType;
        int rank;
        const char* rankedText;
        const char* unrankedText;
        const MEventCard* prince;
        int princeImageKind;
    };
    // The menus (each leaves through the caption), the caption and the heading.
    void showHeading(const Heading& heading);
    // The name of the button a touch pressed, after its sound; empty when it does nothing.
    std::string pressedButton(engine::Ref* sender, unsigned int event);
    // Shows the tab, or asks for its rows first: those around the rank for a near tab.
    void openTab(int tab, int rankingType);
    void openNearTab(int tab, int rankingType, int rank);
    // Leaves to that scene through the caption, the screen locked.
    void leaveByButton(int sceneType);
    void leaveBack(int sceneType);
    // The player's guild screen, or the guild entrance without one.
    void leaveToGuild();

    // The rows of the tab, and one of them into its row part.
    virtual const engine::ValueVector& listOf(int tab) const = 0;
    virtual void fillRow(EventRankingItem* row, const engine::ValueMap& entry) = 0;
    // The tab's table, made the first time it is shown: true when it exists.
    bool ensureTable(int tab);
    void showOnlyTable(int tab);

    int _currentTab;
    std::array<PelmoraTableView*, 6> _tables{}; // owned by the node tree
    std::array<SpriteBuilderScrollBar*, 6> _scrollBars{};
    std::array<int, 6> _offsets{};
    std::array<int, 6> _limits{20, 20, 20, 20, 20, 20};
    int _pendingSceneType = 0;
    engine::RefPtr<ConfigEventRanking> _ranking;
    // One list asked for at a time: the reply fills the list of the kind asked for last.
    bool _waitingForRows = false;
    std::vector<std::string> _princeLines;

private:
    friend struct testsupport::TestAccess;

    // The offset asked for around a rank: ten ranks above, never below 0.
    static int nearOffset(int rank) { return rank <= 10 ? 0 : rank - 10; }
};

#pragma once
// The score mode's stage select (SCENE_SCORE_MODE_SELECT): the stages the server offers, the hearts and the
// daily mission; a stage touched with enough orbs starts a score-mode play through the
// supporter choice, too few orbs offer the recovery or a notice.
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/data/quest/MScoremode.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/ui/TableView.h"

class PaidBalanceReload;
class ScoreModeSelectItem;
class SpriteBuilderScrollBar;
namespace testsupport {
struct TestAccess;
}

class ScoreModeSelectLayer : public PelmoraCoreLayer,
                             public PartsBaseObj,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/scoremode/ScoreModeSelectLayer";
    static constexpr int kRowTag = 100;
    static ScoreModeSelectLayer* create();
    ScoreModeSelectLayer();
    ~ScoreModeSelectLayer() override;
    const char* getTypeName() const override { return "ScoreModeSelectLayer"; }

    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(300, 85); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override {
        return static_cast<ssize_t>(_stages.size());
    }
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}
    virtual void btnEvent(engine::Ref* sender, unsigned int event);

    void buildViews() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void keyBackClicked(engine::Event* event) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void createTableView();
    void showList();
    void hideList();

protected:
    // What the daily-theme challenge's copy of the screen changes.
    struct Screen {
        int sceneType = SCENE_SCORE_MODE_SELECT;
        bool keepAreaGroup = false;       // a start leaves the quest's area group as it was
        bool alwaysOfferRecovery = false; // too few orbs: the recovery, whatever the present box holds
        const char* recoveryTexts[5] = {"01357", "01358", "01359", "01360", "01361"};
        bool numberedShortLine = false;
        const char* recovered = "01362";
        const char* recoveredButton = "10001";
    };
    Screen _screen;

private:
    friend struct testsupport::TestAccess;

    // A touch on the stage at a position of the list.
    void touchStage(std::size_t index);
    void leave(int sceneType);
    void offerOrbRecovery();

    engine::TableView* _table = nullptr;          // child of node_position
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of node_position
    std::vector<ScoreModeSelectItem*> _rows;      // children of the table's cells, in creation order
    int _nextScene = 0;
    std::vector<MScoremode> _stages;
    engine::RefPtr<ConfigScoreModeOrbCure> _orbCure;
    std::unique_ptr<PaidBalanceReload> _paidReload; // the balances read again after a lost recovery
    bool _recoveryPending = false;                  // a recovery spends coins: one at a time
};

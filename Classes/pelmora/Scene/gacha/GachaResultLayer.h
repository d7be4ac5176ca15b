#pragma once
// The result list (SCENE_GACHA_RESULT): one row per result of a draw or an exchange (five dropped
// princes a row after a quest), the automatic popups of the result, and the OK button back
// to the screen the result came from. Leaving for good removes the cards that went to the
// present box from the player's cards.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/Scene/gacha/PickupCustom/PickupDecision.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellItem.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/ui/TableView.h"

struct MemopiOverLimitBreakGrantItem;
class PelmoraTableView;
class SpriteBuilderScrollBar;

class MStampCardDetail;
namespace testsupport {
struct TestAccess;
}

class GachaResultLayerParameter : public SceneParameter {
public:
    int returnSceneType = 51;
};

class GachaResultLayer : public PelmoraCoreLayer,
                         public PartsBaseObj,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/gacha/GachaResultLayer";
    static constexpr int kCellTag = 100;

    static GachaResultLayer* createWithSpriteBuilderFile(const char* file);
    GachaResultLayer();
    ~GachaResultLayer() override;
    const char* getTypeName() const override { return "GachaResultLayer"; }

    void setSceneParameter(GachaResultLayerParameter* parameter) { _sceneParameter = parameter; }
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override {}
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    virtual void btnEvent(engine::Ref* sender, unsigned int event);

    void createTableView();
    void showList();
    void hideList();
    bool existAutoPopup() const;
    void autoShowPopup(float);
    void setUpRingExchangeMultiDto();
    void showNewStoryPopupWithCallback(std::function<void()> next);
    void showNewStoryPopup();
    void showNewVoicePopup();
    void createMemopiGrantItemPopup(const std::vector<MemopiOverLimitBreakGrantItem>& items, int count,
                                    std::function<void()> next);

    // The scene the result list returns to, from the animation mode and its parameter.
    int getReturnSceneType() const;
    std::uint64_t getCellCount() const { return _cellCount; }

private:
    static bool isBattleReturn(int sceneType);
    // Leaving for good: the present-box cards go, then the scene changes.
    void leaveWithOk();
    // The earned pickup prince: its button in the OK button's place, its notice, the decision.
    void setUpPickupButton(const engine::ValueMap& pickup);
    void showPrinceDetail(std::int64_t cardId);
    void showPrinceSkillPopup(std::int64_t cardId);
    void showMemopiSimpleDetailPopup(long userMemoryPieceId);
    void showMemopiSkillPopup(long userMemoryPieceId);
    // What the stamp button keeps of the draw's stamp card for its detail popup.
    struct StampButtonValues {
        int beforeProgressCount = 0;
        int afterProgressCount = 0;
        std::int64_t stampCardId = 0;
        int beforeDisplayCardNumber = 0;
    };
    static StampButtonValues stampValuesOf(const engine::ValueMap& before, const engine::ValueMap& after);
    void setupOkButtonForStampReward();
    void openStampDetail(const StampButtonValues& stamp);
    // True when the back key was taken by the stamp detail or the stamp reward.
    bool closeStampDetail();
    bool closeStampRewardPopup();
    void showStampRewardPopup(const MStampCardDetail& reward);
    void doStampRewardAction();
    void leaveToTopAfterStamp();
    void openPickupGetPopup(const engine::ValueMap& pickup, const MPickupCustomGacha& row);
    void decidePickup(const engine::ValueMap& pickup, const MPickupCustomGacha& row);
    // A GachaStoryPopup of the current popup mode; `onOk` runs after its OK closed it.
    void openStoryPopup(std::function<void()> onOk);
    void fillRow(GachaCellItem* item, const engine::ValueMap& result);
    // A battle row: five of the dropped princes, each opening its detail.
    void fillBattleRow(engine::TableView* table, engine::TableViewCell* cell,
                       const engine::ValueVector& results, std::size_t row);

    PelmoraTableView* _tableView = nullptr; // child of "node_position"
    std::uint64_t _cellCount = 0;
    int _listMode = 0;                                    // 0 gacha results, 1 battle results
    SpriteBuilderScrollBar* _scrollBar = nullptr;         // child of "node_position"
    GachaResultLayerParameter* _sceneParameter = nullptr; // owned by the scene change
    int _captionReturnSceneType = 51;
    RingExchangeMultiDto _ringExchangeMultiDto;
    // Every cell part made for the list, in creation order; their cells own them.
    std::vector<GachaCellItem*> _cellItemList;
    bool _isAutoPopupShowing = true;
    bool _isStampAchieved = false;

    friend struct testsupport::TestAccess;

    // A card was completed: the stamps went past a multiple of the pushes per card.
    static bool stampCardCompleted(int before, int after, int pushes);
    // The stamp whose reward is given: the after-count on a card boundary, else the before-count.
    static int stampRewardProgress(int before, int after, int pushes);
};

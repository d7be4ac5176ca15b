#pragma once
// A gacha's contents (SCENE_GACHA_PRINCE): its banner, the featured princes or memory pieces by
// rarity, the featured styles and a closing row, all from the gacha list already loaded;
// "btn_content" opens the gacha's rates. Rows open detail popups, play voices and the
// featured prince's prologue story, which comes back here at the same place.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/ui/TableView.h"

enum class CardVoiceType : int; // declared in data/card/CardTypes.h
class ConfigBeginnerLesson;
class GachaCellRarity;
class GachaPrinceLayerParameter;
class MStoryTextLoader;
class PelmoraTableView;
class SpriteBuilderScrollBar;
namespace engine {
class EventListenerTouchOneByOne;
}
namespace testsupport {
struct TestAccess;
}

class GachaPrinceLayer : public PelmoraCoreLayer,
                         public PartsBaseObj,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/gacha/GachaPrinceLayer";
    static constexpr int kPopupZOrder = 2147483646;
    static constexpr const char* kProfilePopupName = "popup_prince_profile_detail";
    static constexpr int kLessonTag = 101;
    static constexpr int kPartTag = 100;
    static constexpr const char* kGuideSceneName = "SCENE_GACHA_PRINCE";

    // A list offset kept across a prologue story: 0 or below is still to be restored.
    static float _scrollOffsetY;

    // The rows of the list, in order.
    enum class Row { Banner, Info, Style, Item, Closing, None };
    struct RowInfo {
        Row kind = Row::None;
        int group = 0;         // the rarity (6 to 3) of an info or item row
        std::size_t index = 0; // in its group
        bool first = false;    // the first of its group (taller, with a header)
    };

    static GachaPrinceLayer* createWithSpriteBuilderFile(const char* file);
    GachaPrinceLayer();
    ~GachaPrinceLayer() override;
    const char* getTypeName() const override { return "GachaPrinceLayer"; }

    void setSceneParameter(GachaPrinceLayerParameter* parameter);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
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
    virtual std::function<void()> getCallbackContent() const { return _callbackContent; }
    virtual void setCallbackContent(std::function<void()> callback) {
        _callbackContent = std::move(callback);
    }

    engine::ValueVector getRarityData(int cardRarity) const;
    engine::ValueVector getRarityData(int cardRarity, int memoryPieceRarity) const;
    void createTableView();
    GachaCellRarity* createGachaCellRarity(engine::TableView* table, bool showNotes, long cardId,
                                           long memoryPieceId, bool memoryPiece);

    void showProfilePopup(long cardId);
    void showPrinceSkillPopup(long cardId);
    void showMemopiSkillPopup(long memoryPieceId);
    void showMemopiDetailPopup(long memoryPieceId);
    void showMemopiSimpleDetailPopup(long memoryPieceId);
    void playCardVoice(long cardId, CardVoiceType type);
    void setupBeginnerLesson();
    void setupGuideArrow(engine::TableViewCell* cell);

    // --- read by tests ---
    bool isTouchInList() const { return _isTouchInList; }
    bool canOpenRules() const { return _canOpenRules; }
    int getNextSceneType() const { return _nextSceneType; }
    PelmoraTableView* getTableView() const { return _tableView; }

    // What the global main menu and the status bar call with the picked scene type.
    SceneCallback menuCallback();

private:
    // Fills the groups from a gacha map of the current mode's list.
    void groupContents(const engine::ValueMap& gacha);
    bool isMemoryMode() const;
    void openRates();
    void playPrologue(const engine::ValueMap& info);
    void lessonLinesLoaded(const std::vector<MStoryText>& lines);
    void reportLessonStep();
    void fillInfoRow(engine::TableView* table, engine::TableViewCell* cell, const RowInfo& row,
                     const engine::ValueMap& entry);
    void fillItemRow(engine::TableView* table, engine::TableViewCell* cell, const RowInfo& row,
                     const engine::ValueMap& entry);
    void leaveTo(int sceneType);

    PelmoraTableView* _tableView = nullptr;       // child of "node_base"
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of "node_base"
    std::unique_ptr<GachaPrinceLayerParameter> _sceneParameter;
    engine::ValueVector _styleList;
    std::map<int, engine::ValueVector> _memoryPieceRarityMap;
    std::map<int, engine::ValueVector> _cardRarityMap;
    int _nextSceneType = 271;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;
    bool _isTouchInList = false;
    bool _canOpenRules = true;
    bool _isLeaving = false;        // a way out was taken: no prologue any more
    bool _sceneChangeAsked = false; // the scene change went out: no way out any more
    std::deque<MStoryText> _lessonTexts;
    bool _showGuideArrow = false;
    MStoryTextLoader* _storyTextLoader = nullptr;    // retained
    ConfigBeginnerLesson* _beginnerLesson = nullptr; // retained
    std::function<void()> _callbackContent;

    friend struct testsupport::TestAccess;

    // The rows' kinds for the groups as they stand.
    RowInfo rowAt(ssize_t idx) const;
};

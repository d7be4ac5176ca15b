/*
 * Keeps the drops in a two-level list, play first and treasure second, and addresses them by the
 * same pair of indices in the cell, chest and scroll methods. playIndex and treasureIndex hold
 * such a pair as the current position. Scrolling and presentation steps report their end through
 * an onEnd callback, so what follows belongs in that callback and not after the call. The mode
 * flags and both indices are plain public members shared by all these methods.
 */
#pragma once
// The treasure screen (SCENE_QUEST_RESULT_TREASURE): the battle's drops as chests, grouped by play, opened
// one after another; new princes and memory pieces are presented on their own; after a
// last touch the closing popups, then the after-battle chain goes on.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

// Names alone are enough here because the header uses only pointers to these types; code that
// calls or deletes through them must include their full definitions.
class AbstractQuestResultChest;
class PelmoraTableView;
class PelmoraTableViewDataSource;
class PelmoraTableViewDelegate;
namespace engine {
class TableViewCell;
}

// With two bases, the PartsBaseObj part may lie at another address than the layer itself, so
// convert between them with static_cast or dynamic_cast, never through void*.
class QuestResultTreasureLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr int kTableTag = 100;
    static constexpr int kPopupTag = 101;

    // Each field has a default, so a fresh entry is type 0, id 0, count 0 and neither flag set.
    // Brace initialisation follows the field order; moving a field changes what such lists mean.
    struct Treasure {
        int objectType = 0;
        std::int64_t objectId = 0;
        int count = 0;
        bool isNew = false;
        bool isHideoutPiece = false;
        bool isNewObject() const;
    };
    using TreasureQuest = std::vector<Treasure>;
    using TreasureData = std::vector<TreasureQuest>;

    static QuestResultTreasureLayer* create();
    QuestResultTreasureLayer();
    ~QuestResultTreasureLayer() override;
    const char* getTypeName() const override { return "QuestResultTreasureLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    // Overridden with an empty body, so a call to it through the base builds nothing here.
    void buildViews() override {}
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void keyBackClicked(engine::Event* event) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    void completedAnimationSequenceNamed(const char* name) override;

    using PartsBaseObj::onAssignCCBMemberVariable;
    // Declaring this overload alone would hide the inherited ones of the same name; the using line
    // above keeps them callable on this class.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // --- treasures and chests ---
    void chooseVoiceCardId();
    bool createTreasureData();
    void setupTreasure(const TreasureData& data);
    void setupTreasureOnce(const TreasureData& data);
    void setupTreasureMultipleTimes(const TreasureData& data);
    engine::Node* createCellTitle(int play) const;
    engine::Node* createCellChest(int play, int first, int count) const;
    PelmoraTableView* getTableView();
    // A play has a title cell as well as chest cells, so both positions are handed back at once
    // through the two reference parameters.
    void getCellIndex(int& titleIndex, int& rowIndex, int play, int treasure) const;
    int getLastTreasureCellIndex(int play) const;
    int getCellCount() const;
    engine::Size getCellSize(int index) const;
    AbstractQuestResultChest* getTreasureChest(int play, int treasure);
    void openAllTreasureChest();
    void incrementTreasureIndex();
    bool skipNextNewObjectTreasureIndex();
    bool scrollTableView(int play, int treasure, float duration, std::function<void()> onEnd);
    bool scrollTableView(float offsetY, float duration, std::function<void()> onEnd);
    void btnEvent(const std::string& name);
    // As btnEvent is overloaded, taking its address needs a target type or cast to select this
    // sender-and-event form.
    void btnEvent(engine::Ref* sender, unsigned int event);

    // --- presentation ---
    void setupPrince(long cardId);
    void hideAnimation();
    void showTouchAnnounce();
    // A prince's appear animation and detail card; a memory piece has neither and goes on at once.
    void showAppearAnimation(std::function<void()> onEnd);
    void showPrinceAppearAnimation(std::function<void()> onEnd);
    void showMemopiAppearAnimation(std::function<void()> onEnd);
    void showObjectAnimation(std::function<void()> onEnd);
    void showPrinceAnimation(std::function<void()> onEnd);
    void showMemopiAnimation(std::function<void()> onEnd);
    void showJewelRewardPopup(std::function<void()> onEnd);
    void openHideoutPieceLimitPopup();

    std::int64_t voiceCardId = 0;
    // Assigning or growing this vector invalidates pointers and references into it, so don't hold
    // a Treasure pointer across a refill. Index 0 is valid only if the outer list and the chosen
    // play both have entries.
    TreasureData treasureData;
    int treasureStep = 0;
    int playIndex = 0;
    int treasureIndex = 0;
    float waitTime = 0;
    bool isFastForward = false;
    bool isSkipAll = false;
    bool isMultipleTimes = false;
    // Plain pointers release nothing by themselves: each object must be deleted exactly once.
    PelmoraTableViewDataSource* tableDataSource = nullptr; // owned
    PelmoraTableViewDelegate* tableDelegate = nullptr;     // owned

private:
    void showCaptionIfHidden();
    void hideCaptionIfShown();
    const Treasure* currentTreasure() const;
    void stepNextChest();
    void stepEndPresentation();
    void stepAllOpened();
    engine::TableViewCell* cellAt(int index);
};

#pragma once
// The evolution index (SCENE_PRINCE_EVOLUTION_INDEX): the main-box princes that have an evolution form, five
// to a row, lit when they can evolve now; a tap opens the prince's evolution screen.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/base/Ref.h"
#include "engine/ui/TableView.h"

class ConfigBeginnerLesson;
class MStoryTextLoader;
class PrinceBookItem;
class PrinceSortPopup;
class SortedCardContainer;
class SpriteBuilderScrollBar;
namespace testsupport {
struct TestAccess;
}

class PrinceEvolutionShowLayerParameter : public SceneParameter {
public:
    std::int64_t userCardId = 0;
    int returnSceneType = 271; // "SCENE_LAST": back to the index
};

class PrinceEvolutionIndexLayer : public PelmoraCoreLayer,
                                  public PartsBaseObj,
                                  public engine::TableViewDataSource,
                                  public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/PrinceEvolutionIndexLayer";
    static constexpr int kItemsPerRow = 5;
    static constexpr int kPopupZOrder = 2147483646;
    static constexpr int kSortPopupZOrder = 2147483647;
    static constexpr int kLessonTag = 201;
    static constexpr int kLessonId = 10;
    // Sent by the prince's detail popup on closing, with the user card id as its user data.
    static constexpr const char* kProtectionCacheEvent = "PRINCE_EVOLUTION_CACHE";
    static constexpr const char* kLessonSceneName = "SCENE_PRINCE_EVOLUTION_INDEX";

    static ConfigSortPrince g_configSort;
    static const ConfigSortPrince s_defaultConfigSort;
    static bool _keepScrollOffsetY;
    static float _scrollOffsetY;

    // Whether one form of the card can be chosen now (level, balance, gold, limited story,
    // materials, stories).
    static bool isEnableEvolution(const TUserCard& card);
    // The player's cards of that id and lock state, main box first, then warehouses by house.
    static std::vector<TUserCard> getMaterialData(std::int64_t cardId, CardProtectionExists protectionExists);

    static PrinceEvolutionIndexLayer* create();
    PrinceEvolutionIndexLayer();
    ~PrinceEvolutionIndexLayer() override;
    const char* getTypeName() const override { return "PrinceEvolutionIndexLayer"; }

    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    // Before the base class's error popup: the tutorial or lesson step that failed lets go.
    void tutorialFinishError();
    void lessonStepError();
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}
    virtual void btnEvent(engine::Ref* sender, unsigned int event);

    void createTableView();
    void setupScrollBar();
    void saveScrollOffsetY();
    void setSortButtonColorByFiltering();
    void pressedSort();
    void changeToPrinceDetail(long userCardId);

    // --- guides: the screen's one-time explanation and beginner lesson 10's steps ---
    void setSectionTutorialParts(float elapsed);
    void setupBeginnerLesson();
    bool hasBeginnerLessonTargetCard() const;
    void sortForBeginnerLessonGuide();

private:
    friend struct testsupport::TestAccess;

    void onItemTapped(PrinceBookItem* item);
    void onItemLongTapped(PrinceBookItem* item);

    SortedCardContainer* _cardContainer = nullptr;
    int _nextSceneType = 70;
    engine::TableView* _tableView = nullptr;              // held by the scene graph
    SpriteBuilderScrollBar* _scrollBar = nullptr;         // held by the scene graph
    engine::RefPtr<PrinceSortPopup> _sortPopup;           // the open sort popup, also held by the layer
    std::vector<MStoryText> _lessonTexts;                 // the lesson step's lines not shown yet
    engine::RefPtr<MStoryTextLoader> _storyTextLoader;    // made on first use
    engine::RefPtr<ConfigBeginnerLesson> _beginnerLesson; // made with the screen, which is its delegate
    // Run before the lesson step's record is answered, a next lesson request would be refused.
    std::function<void()> _afterLessonRecord;

    // Replies, one member per request path.
    void sectionTutorialStartReply();
    void sectionTutorialFinishReply();
    void updateGuideSeqReply();
};

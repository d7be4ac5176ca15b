#pragma once
// The prince list (SCENE_PRINCE_LIST_ALL): the princes outside the warehouse or the memory pieces, five
// thumbnails a row under two tabs. A thumbnail opens its detail; the tab, sort settings and
// scroll offsets survive the detail through the scene parameter.
#include <functional>
#include <memory>
#include <string>

#include "Classes/pelmora/Scene/prince/PrinceScreenLayer.h"
#include "Classes/pelmora/logic/ConfigSortMemopi.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class MemopiSortPopup;
class MemopiThumbnailView;
class MemopiThumbnailViewItem;
class PrinceListAllLayerParameter;
class PrinceSortPopup;
class PrinceThumbnailView;
class PrinceThumbnailViewItem;
class SortedCardContainer;
class SortedMemopiContainer;
class TUserCard;
class TUserMemoryPiece;
namespace testsupport {
struct TestAccess;
}

class PrinceListAllLayer : public PrinceScreenLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/PrinceListAllLayer";
    static constexpr int kPopupZOrder = 2147483646;
    enum DisplayState { kSettingUp = 0, kReady = 1, kLeaving = 2 };

    // Shared by every visit for the whole run.
    static bool s_isPrinceTab;
    static const ConfigSortPrince s_defaultConfigSortPrince;
    static ConfigSortPrince s_configSortPrince;

    static PrinceListAllLayer* create();
    PrinceListAllLayer();
    ~PrinceListAllLayer() override;
    const char* getTypeName() const override { return "PrinceListAllLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float delta) override;
    void buildViews() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void keyBackClicked(engine::Event* event) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void btnEvent(engine::Ref* sender, unsigned int event);
    void pressedBack(Caption* caption) override;

    // --- the list's two one-time introductions: 0 the list, 1 the memory-piece tab ---
    static constexpr int kTutorialTag = 101;
    static constexpr int kTutorialZOrder = 2147483643;
    // The introduction to run now, or 4: none.
    int getTutorialState() const;
    void setSectionTutorialParts(float);
    void setSectionTutorialArrow();
    // The introduction of this visit, or 4: none.
    int getSectionTutorialOption() const { return _sectionTutorialOption; }

private:
    static constexpr const char* kTutorialPartsKey = "PrinceListAllLayer.tutorialParts";
    static int tutorialSceneType();
    void removeTutorialParts();

public:
    // The history's object, not owned; may be null.
    void setSceneParameter(PrinceListAllLayerParameter* parameter);
    void setupDisp();
    void setupTab();
    void createSortedCardContainer();
    void createSortedMemopiContainer();
    void createCardThumbnailView();
    void createMemopiThumbnailView();
    void redraw();
    void drawText();
    void drawButtons();
    void dispMemopiEmptyInfo();
    void setSortButtonColorByFiltering();
    void backupParameter();
    void restoreParameter();
    void touchedThumbnailCard(const TUserCard& card);
    void touchedThumbnailMemopi(const TUserMemoryPiece& piece);
    // --- popups over the list ---
    void longTouchedThumbnailCard(const TUserCard& card);
    void showPrinceSimpleDetailPopup(long userCardId);
    void showPrinceSkillPopup(long userCardId);
    void longTouchedThumbnailMemopi(const TUserMemoryPiece& piece);
    void showMemopiSimpleDetailPopup(long userMemoryPieceId);
    void touchedSortButton();
    void showPrinceSortPopup();
    void showMemopiSortPopup();
    void touchedExtendLimitButton();
    // Each takes the back key when its popup is open.
    bool keyBackPrinceSimpleDetailPopup();
    bool keyBackPrinceSkillPopup();
    bool keyBackMemopiSimpleDetailPopup();
    bool keyBackMemopiSkillPopup();
    bool keyBackPrinceSortPopup(engine::Event* event);
    bool keyBackMemopiSortPopup();
    void changeToPrinceDetail(long userCardId);
    void changeToMemopiDetail(long userMemoryPieceId);
    void touchedArchiveButton();
    void changeToArchive();

    static engine::Node* findNamed(engine::Node* from, const std::string& name) {
        return findBelow(from, name);
    }
    SortedMemopiContainer* getSortedMemopiContainer() const { return _sortedMemopiContainer.get(); }
    PrinceThumbnailView* getCardThumbnailView() const { return _cardThumbnailView.get(); }

private:
    friend struct testsupport::TestAccess;
    // The memory-piece tab's settings, shared by every visit; only the screen reads them.
    static const ConfigSortMemopi s_defaultConfigSortMemopi;
    static ConfigSortMemopi s_configSortMemopi;

    // New settings from the sort popup; false when they would show nothing.
    bool applyPrinceSort(const PrinceSortPopup* popup);
    void applyMemopiSort(MemopiSortPopup* popup);
    void showNothingMatchesPopup(const char* text);
    // Stores the change, saves the offsets and hides the caption; touches stop next frame.
    void leaveForDetail(std::function<void()> change);

    int _displayState = kSettingUp;
    PrinceListAllLayerParameter* _listParameter = nullptr; // the history's, not owned
    std::unique_ptr<SortedCardContainer> _sortedCardContainer;
    std::unique_ptr<PrinceThumbnailView> _cardThumbnailView;
    std::unique_ptr<SortedMemopiContainer> _sortedMemopiContainer;
    std::unique_ptr<MemopiThumbnailView> _memopiThumbnailView;
    int _sectionTutorialOption = kNoTutorial;
    // A finish reply that does not mark the menu's pointer finished would send it again without end.
    bool _menuPointerFinishSent = false;

    // Replies, one member per request path.
    void sectionTutorialStartReply();
    void sectionTutorialFinishReply();

    static constexpr int kNoTutorial = 4;
};

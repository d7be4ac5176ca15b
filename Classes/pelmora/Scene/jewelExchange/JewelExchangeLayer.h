#pragma once
// The jewel exchange (SCENE_JEWEL_EXCHANGE): one exchange event's jewels traded for princes, styles,
// memory pieces, items and sets. Up to three tabs of prizes, a jewel bar, the exchange through
// a confirmation of how many at once, sent once, and after it the draw animation, the party
// animation, the single or set result and the memory-piece chain. Its busy flag (the move-page
// flag) keeps a second action from starting while a popup or a request is under way.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/jewelExchange/JewelExchangeLayerBase.h"
#include "Classes/pelmora/data/JewelExchangeRecords.h"

class JewelExchangeCellBase;
class JewelExchangeLayerParameter;
class JewelExchangeTableView;
class JewelNecessary;
namespace engine {
class LayoutAnimationManager;
}
namespace testsupport {
struct TestAccess;
}

// The first to third tab.
enum JewelExchangeLayerTab : int {
    JEWEL_EXCHANGE_TAB_FIRST = 0,
    JEWEL_EXCHANGE_TAB_SECOND = 1,
    JEWEL_EXCHANGE_TAB_THIRD = 2,
};

class JewelExchangeLayer : public JewelExchangeLayerBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/jewelExchange/JewelExchangeLayer";
    static constexpr int kTabCount = 3;
    // The memory-piece popups' node names, which the exchange cells give them too.
    static constexpr const char* kMemopiDetail = "JewelExchangeLayer::JewelExchangePopupMemopiDetail";
    static constexpr const char* kMemopiSkill = "pelmora-popup-MemopiSkillPopup";

    // The tab shown, kept for the process: -1 before any.
    static int _currentTab;

    static JewelExchangeLayer* createWithSpriteBuilderFile(const char* file);
    JewelExchangeLayer();
    ~JewelExchangeLayer() override;
    const char* getTypeName() const override { return "JewelExchangeLayer"; }

    void setSceneParameter(JewelExchangeLayerParameter* parameter);
    void onEnter() override;
    void onExit() override;
    void buildViews() override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    // --- set-up, tabs and lists ---
    void playBGM();
    void setupView();
    void setupCaption();
    void setupBackground();
    void setupJewelBar();
    void setupTerm();
    void setupTabAnim();
    void setupTab();
    JewelExchangeTableView* createTableView(const JewelExchangeCategory& category);
    void updateTab();
    void onClickedTabButton(JewelExchangeLayerTab tab);
    void updatePrizeEmptyText();
    void saveScrollPosition();
    void restoreScrollPosition();
    void updateTableContents();
    void startHideCaption();
    engine::LayoutAnimationManager* getAnimationManager();
    void runAnimationsForSequenceNamed(const char* name, float delay);

    // --- the exchange ---
    // Where an exchange reply leads.
    enum class ExchangeRoute { GachaAnim, Result, SetResult, ResultWithMemopi, SetResultWithMemopi };
    void onClickedExchange(JewelExchangeCellBase* cell);
    void openPrizeExchangePopup(const JewelExchangePrize& prize);
    void openNotEnoughJewelPopup();
    void openFinishTermPopup();

    // --- details ---
    void openJewelDetailPopup(std::int64_t itemId);
    void onClickedJewelIcon(JewelNecessary* necessary);
    void onClickedPrinceDetail(JewelExchangeCellBase* cell);
    void onClickedPrinceProfile(JewelExchangeCellBase* cell);
    void onClickedMemopiDetail(JewelExchangeCellBase* cell);
    void showMemopiSkillPopup(std::int64_t memoryPieceId);
    void onClickedSetInfo(JewelExchangeCellBase* cell);
    void onClickedVoice(JewelExchangeCellBase* cell);

private:
    friend struct testsupport::TestAccess;
    void topError(const std::string& apiPath, engine::Ref* request);
    void exchangeError(const std::string& apiPath, engine::Ref* request);
    void topReply(engine::Ref* request);
    void exchangeReply(engine::Ref* request);
    SceneCallback sceneChangeHook();
    void refreshAfterExchange() override;
    void exchangeSettled() override { setIsMovePage(false); }

    JewelExchangeLayerParameter* parameter = nullptr; // not owned
    std::int64_t exchangeEventId = 0;
    bool resetTab = false;
    std::function<void()> captionEndCallback;
    std::array<JewelExchangeTableView*, kTabCount> tableViews{}; // children of "_tableViewArea"
    engine::LayoutAnimationManager* animationManager = nullptr;

    // Where an exchange reply leads, by its reward maps in order: the first prince (a card of
    // enhance type 0) or style to the draw animation (a set: its result), the first memory
    // piece to a result with the memory-piece chain after it, else a result after the refresh.
    static ExchangeRoute routeOf(const engine::ValueVector& results, bool set);
};

// The scene factory's builder of scene 186.
void registerJewelExchangeScreen();

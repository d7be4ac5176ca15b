#pragma once
// The nominated princes of one vote (SCENE_AWARD_EVENT_NOMINATED_LIST), twenty to a page: paging, a page
// jump, the order by reading, another category and the search; a prince opens his detail (153). The search
// state and the order per vote outlive the screen.
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "Classes/pelmora/logic/AwardEventLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/event/AwardEventSceneParameters.h"

class ImprovedPageView;
namespace testsupport {
struct TestAccess;
}

class AwardEventNominatedListLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/AwardEventNominatedListLayer";
    static constexpr const char* kCategoryPopup = "pelmora-popup-AwardEventCategorySelectPopup";
    static constexpr int kPopupZOrder = 2147483646;

    static AwardEventNominatedListLayer* create() {
        return engine::createAutoreleased<AwardEventNominatedListLayer>();
    }
    ~AwardEventNominatedListLayer() override;
    const char* getTypeName() const override { return "AwardEventNominatedListLayer"; }
    static AwardEventNominatedListLayerParameter createDefaultSceneParam() { return {}; }
    static bool isAscending(VotingType type, VotingSubType subType);

    void setSceneParameter(AwardEventNominatedListLayerParameter* parameter) { sceneParameter = parameter; }
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void buildViews() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    void setupDispInfo();
    void setupPageButtons();
    void updateCardList();
    void updateContent();
    void updateBackground();
    void updateSearchState();
    void updateOrderState();
    void toggleOrderState();
    void createPageView();
    void createPageContent(long page);
    void removePageContent(long page);
    void changePage(long page);
    void updatePageIndex();
    void scroll(long page);
    void showCategoryPopup();
    void showPageSelectPopup();
    void showCardSelectPopup();
    void onClickedCategoryButton(engine::Ref* sender, unsigned int event);
    void onClickedSearchButton(engine::Ref* sender, unsigned int event);
    void onClickedOrderButton(engine::Ref* sender, unsigned int event);
    void onClickedPageSelectButton(engine::Ref* sender, unsigned int event);
    void onPageWillChangeCallback(long page, int direction);
    void onPageChangeCallback(long, long);

private:
    // The state every list shares.
    static PrinceAwardSearchParameter& searchState();
    std::function<void()> pendingAction;
    ImprovedPageView* pageView = nullptr;                            // a child of "_viewArea"
    AwardEventNominatedListLayerParameter* sceneParameter = nullptr; // not owned
    AwardEventNominatedListLayerParameter fallbackParameter;         // when opened without one
    AwardEventInfoDto eventInfo;
    std::vector<NominatedCardDto> list;

    friend struct testsupport::TestAccess;
    // Tests start from a clean shared state.
    static void resetSharedState();
    // A tapped cell of `page`: the detail of that prince when the page is the current one.
    void onCellClicked(long page, long cardId);
};

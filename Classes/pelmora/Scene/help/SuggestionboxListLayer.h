#pragma once
// The published suggestions by stage (SCENE_SUGGESTIONBOX_TOP): four tabs, a list of rows, each opening its
// detail with the body in a web view, and the way to write a new one. Without menus the
// screen logs in before asking for the list.
#include <functional>
#include <vector>

#include "Classes/pelmora/Config/ConfigSuggestionboxTop.h"
#include "Classes/pelmora/Scene/help/SuggestionboxLayerBase.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

namespace testsupport {
struct TestAccess;
}

class ConfigLogin;
namespace engine {
class ControlButton;
}

enum SuggestionboxTabStatus : int {
    SUGGESTION_RELEASED = 0,
    SUGGESTION_RELEASE_SCHEDULED = 1,
    SUGGESTION_UNDER_DEVELOPMENT = 2,
    SUGGESTION_IN_REVIEW = 3,
};

class SuggestionboxListLayer : public SuggestionboxLayerBase {
public:
    static SuggestionboxListLayer* create();
    ~SuggestionboxListLayer() override;
    const char* getTypeName() const override { return "SuggestionboxListLayer"; }

    // The tab's suggestions: not of platform 2, greatest priority first, ties in reply order.
    static std::vector<MSuggestionbox> listOf(const std::vector<MSuggestionbox>& all, int tab);

    void onEnter() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    virtual bool getIsLock() const { return _isLock; }
    virtual void setIsLock(bool lock) { _isLock = lock; }

    void doLogin();
    void requestSuggestionbox();
    void changeTabUI();
    void showSuggestionboxList();
    void execDelayed(std::function<void()> action);
    void showInformationDetail(int suggestionId);

    void onClickedReleasedTabButton(engine::Ref* sender, unsigned int event);
    void onClickedScheduledTabButton(engine::Ref* sender, unsigned int event);
    void onClickeddevelopmentTabButton(engine::Ref* sender, unsigned int event);
    void onClickedInReviewTabButton(engine::Ref* sender, unsigned int event);
    void onClickedSuggestionboxPostButton(engine::Ref* sender, unsigned int event);

    int getCurrentTab() const { return _currentTab; }
    bool isLoading() const { return _loading; }

private:
    friend struct testsupport::TestAccess;

    // A row's detail tap.
    void detailTapped(const MSuggestionbox& record);
    void clickTab(int tab);

    int _currentTab = SUGGESTION_RELEASED;
    bool _loading = false;
    bool _tabChanging = false;
    bool _isLock = false;
    ConfigLogin* _login = nullptr; // owned
    std::function<void()> _delayedAction;
    engine::Node* _scrollArea = nullptr;        // retained
    engine::ControlButton* _tabButtons[4] = {}; // retained
    engine::Node* _headerNodes[4] = {};         // retained

    // Replies, one member per request path.
    void suggestionboxCommonTopReply();
};

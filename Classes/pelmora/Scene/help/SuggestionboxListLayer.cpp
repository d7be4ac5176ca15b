/*
 * Loads the suggestions once and shows them one tab at a time. On entry the list is requested at
 * once when the menus are shown, otherwise after a login whose reply starts that request; the
 * list's reply then fills the current tab. A tab press sends nothing: it filters and sorts the
 * records already held by ConfigSuggestionboxTop and builds a new list view. A row's tap takes a
 * lock and opens the detail popup a moment later, and the lock is freed when the popup has opened
 * or could not be made.
 */
#include "Classes/pelmora/Scene/help/SuggestionboxListLayer.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/help/SuggestionboxParts.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/ui/ControlButton.h"

namespace {

// The largest 32-bit int, so no other child can have a higher z order than the detail popup.
constexpr int kDetailZOrder = 2147483647;
constexpr int kHiddenPlatform = 2;

} // namespace

namespace {

void se(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// Both tables are indexed by SuggestionboxTabStatus: entry 2, for example, is the button and the
// header of SUGGESTION_UNDER_DEVELOPMENT.
constexpr const char* kTabButtons[4] = {"_releasedTabButton", "_scheduledTabButton", "_developmentTabButton",
                                        "_inReviewTabButton"};
constexpr const char* kHeaderNodes[4] = {"_nodeReleased", "_nodeReleaseSchedule", "_nodeUnderDevelopment",
                                         "_nodePlansForImplementation"};

} // namespace

SuggestionboxListLayer* SuggestionboxListLayer::create() {
    return engine::createAutoreleased<SuggestionboxListLayer>();
}

SuggestionboxListLayer::~SuggestionboxListLayer() {
    // The list's config is shared, so its delegate is cleared only if it is still this screen; the
    // login object below belongs to this screen and is cleared without asking.
    if (ConfigSuggestionboxTop::getInstance()->getDelegate() == this)
        ConfigSuggestionboxTop::getInstance()->setDelegate(nullptr);
    if (_login) {
        _login->setDelegate(nullptr);
        _login->release();
    }
    memberbinding::release(_scrollArea);
    for (engine::ControlButton*& b : _tabButtons)
        memberbinding::release(b);
    for (engine::Node*& n : _headerNodes)
        memberbinding::release(n);
}

bool SuggestionboxListLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    if (target != this || !name) return false;
    PELMORA_BIND_MEMBER("_scrollArea", _scrollArea)
    for (int i = 0; i < 4; ++i) {
        PELMORA_BIND_MEMBER(kTabButtons[i], _tabButtons[i])
        PELMORA_BIND_MEMBER(kHeaderNodes[i], _headerNodes[i])
    }
    return false;
}

engine::SEL_CCControlHandler SuggestionboxListLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    static constexpr handlertable::Button<SuggestionboxListLayer> kButtons[] = {
        {"onClickedReleasedTabButton", &SuggestionboxListLayer::onClickedReleasedTabButton},
        {"onClickedScheduledTabButton", &SuggestionboxListLayer::onClickedScheduledTabButton},
        {"onClickeddevelopmentTabButton", &SuggestionboxListLayer::onClickeddevelopmentTabButton},
        {"onClickedInReviewTabButton", &SuggestionboxListLayer::onClickedInReviewTabButton},
        {"onClickedSuggestionboxPostButton", &SuggestionboxListLayer::onClickedSuggestionboxPostButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void SuggestionboxListLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return;
    _currentTab = SUGGESTION_RELEASED;
    if (showMenusAndCaption())
        requestSuggestionbox();
    else
        doLogin();
    showLoadingConnect();
    _loading = true;
}

void SuggestionboxListLayer::doLogin() {
    // Made on the first call and reused by later ones; the destructor releases it.
    if (!_login) {
        _login = new ConfigLogin();
        _login->init();
        _login->setDelegate(this);
    }
    _login->sendTo(reqpath::Account::login, false, false);
}

void SuggestionboxListLayer::requestSuggestionbox() {
    ConfigSuggestionboxTop* top = ConfigSuggestionboxTop::getInstance();
    top->setDelegate(this);
    top->sendTo(ConfigSuggestionboxTop::API_PATH, false, false);
}

void SuggestionboxListLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    // Replies are told apart by request path: the login's leads to the list request, the list's to
    // the display.
    static const replytable::Row<SuggestionboxListLayer> kRows[] = {
        {reqpath::Account::login, &SuggestionboxListLayer::requestSuggestionbox},
        {ConfigSuggestionboxTop::API_PATH, &SuggestionboxListLayer::suggestionboxCommonTopReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

void SuggestionboxListLayer::suggestionboxCommonTopReply() {
    hideLoadingConnect();
    // The tab's header and the list are brought up to date before _loading is cleared, which lets
    // tab presses through.
    changeTabUI();
    showSuggestionboxList();
    _loading = false;
}

void SuggestionboxListLayer::clickTab(int tab) {
    // Until the list has arrived there is nothing to filter, so presses are dropped, not kept for
    // later.
    if (_loading || _tabChanging) return;
    se("11001");
    _currentTab = tab;
    _tabChanging = true;
    changeTabUI();
    showSuggestionboxList();
}

void SuggestionboxListLayer::onClickedReleasedTabButton(engine::Ref*, unsigned int) {
    clickTab(SUGGESTION_RELEASED);
}
void SuggestionboxListLayer::onClickedScheduledTabButton(engine::Ref*, unsigned int) {
    clickTab(SUGGESTION_RELEASE_SCHEDULED);
}
void SuggestionboxListLayer::onClickeddevelopmentTabButton(engine::Ref*, unsigned int) {
    clickTab(SUGGESTION_UNDER_DEVELOPMENT);
}
void SuggestionboxListLayer::onClickedInReviewTabButton(engine::Ref*, unsigned int) {
    clickTab(SUGGESTION_IN_REVIEW);
}

void SuggestionboxListLayer::changeTabUI() {
    if (_currentTab >= 0 && _currentTab < 4)
        for (int i = 0; i < 4; ++i) {
            // The chosen tab's button gives way to its header: with tab 2, button 2 is hidden and
            // header 2 shown, and the other three are the other way round.
            if (_tabButtons[i]) _tabButtons[i]->setVisible(i != _currentTab);
            if (_headerNodes[i]) _headerNodes[i]->setVisible(i == _currentTab);
        }
    _tabChanging = false;
}

std::vector<MSuggestionbox> SuggestionboxListLayer::listOf(const std::vector<MSuggestionbox>& all, int tab) {
    std::vector<MSuggestionbox> kept;
    for (const MSuggestionbox& record : all)
        if (record.status == tab && record.platform != kHiddenPlatform) kept.push_back(record);
    // The sort has to be stable to keep ties in reply order: priorities 5, 9, 5 become 9, then the
    // first 5, then the last.
    std::stable_sort(kept.begin(), kept.end(), [](const MSuggestionbox& a, const MSuggestionbox& b) {
        return a.priority > b.priority;
    });
    return kept;
}

void SuggestionboxListLayer::showSuggestionboxList() {
    if (!_scrollArea) return;
    // The list is rebuilt from scratch for each tab, so the old view must go or both would lie in
    // the area.
    _scrollArea->removeAllChildren();
    SuggestionboxListView* view = SuggestionboxListView::create(_scrollArea->getContentSize());
    if (!view) return;
    view->setCallbackOnDetailButton([this](const MSuggestionbox& record) { detailTapped(record); });
    view->setDispDataList(
        listOf(ConfigSuggestionboxTop::getInstance()->getMSuggestionboxList(), _currentTab));
    _scrollArea->addChild(view);
}

void SuggestionboxListLayer::detailTapped(const MSuggestionbox& record) {
    // Drops further taps while a detail is on its way, so two quick taps cannot open two popups.
    if (getIsLock()) return;
    setIsLock(true);
    se("11001");
    // Only the id is carried over: record is a reference and may be gone when the delayed action
    // runs.
    const int id = record.suggestionId;
    execDelayed([this, id] { showInformationDetail(id); });
}

void SuggestionboxListLayer::execDelayed(std::function<void()> action) {
    // There is one slot, so a new action replaces one still waiting.
    _delayedAction = std::move(action);
    scheduleOnce(
        [this](float) {
            // Runs a copy, so the action may itself call execDelayed without destroying the
            // function being run.
            if (auto action = _delayedAction) action();
        },
        0.01f, "invokeDelayedFunction");
}

void SuggestionboxListLayer::showInformationDetail(int suggestionId) {
    const MSuggestionbox record = ConfigSuggestionboxTop::getInstance()->getMSuggestionboxById(suggestionId);
    SuggestionboxDetailPopup* popup = SuggestionboxDetailPopup::createFromFile();
    if (!popup) {
        // No popup means no opened callback, so the lock is freed here or the rows would stay
        // dead.
        setIsLock(false);
        return;
    }
    popup->setCallBackPopupAnimation(record);
    popup->setCallbackOnOpened([this] { setIsLock(false); });
    popup->setCallbackOnReturnButton([popup] {
        se("11002");
        // The native view is removed before the popup closes, the same order as in keyBackClicked.
        popup->removeWebView();
        popup->close();
    });
    addChild(popup, kDetailZOrder);
    // keyBackClicked finds the open detail by this name, so the two strings must match.
    popup->setName("SuggestionboxDetailPopup");
    popup->open();
}

void SuggestionboxListLayer::onClickedSuggestionboxPostButton(engine::Ref*, unsigned int) {
    se("11001");
    // Going to the post screen does not wait for the caption to hide, unlike the menus and back.
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SUGGESTIONBOX_POST, nullptr));
}

void SuggestionboxListLayer::keyBackClicked(engine::Event*) {
    if (hideOpenPopup()) return;
    // The detail is added as a plain child, so it is looked up by name after the screen's own
    // popup; only when neither is there does the key leave the screen.
    if (auto* detail = dynamic_cast<SuggestionboxDetailPopup*>(getChildByName("SuggestionboxDetailPopup"))) {
        se("11002");
        detail->removeWebView();
        detail->close();
        return;
    }
    pressedBack(nullptr);
}

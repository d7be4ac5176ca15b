/*
 * Fills the pulled-down panel, plays its open and close timelines and keeps its small figures
 * moving. runAnimation starts a timeline and completedAnimationSequenceNamed settles m_state when
 * it ends; after "open", a timer chain begins that hands random motions to the figures that are
 * free. createChibiSelfy, run when the preloader's download is done, builds the figures into
 * m_chibiSelfyList, which the opening callback, the free motions, the swipe button and the close
 * button all walk. m_isBusy makes the button handlers ignore taps while a timeline runs or a scene
 * change has begun.
 */
#include "Classes/pelmora/parts/common/HeaderPullDown.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/ScheduleUtil.h"
#include "Classes/pelmora/data/MPlayerLevel.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccount.h"
#include "Classes/pelmora/data/TCoin.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/hideout/HideoutTutorialWork.h"
#include "Classes/pelmora/logic/FavoritePrinceLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceStudioLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/HeaderChibiSelfy.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/scene/SceneDump.h"

namespace {
// Two timers on the same node, told apart by key: the single start after opening, and the
// four-second repeat which that start sets up.
constexpr const char* kAutoPlayKey = "autoPlayChibiSelfy";
constexpr const char* kFreeMotionKey = "freeMotionChibiSelfy";
} // namespace

// The panel comes back autoreleased, so the caller must add or retain it to keep it. When init
// fails it is deleted directly, as it has not yet been handed to the autorelease pool, and the
// caller gets null.
HeaderPullDown* HeaderPullDown::create() {
    auto* part = new HeaderPullDown();
    if (!part->init()) {
        delete part;
        return nullptr;
    }
    part->autorelease();
    return part;
}

HeaderPullDown::~HeaderPullDown() = default;

engine::SEL_CallFuncN HeaderPullDown::onResolveCCBCCCallFuncSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Callback<HeaderPullDown> kCallbacks[] = {
        {"openFunc", &HeaderPullDown::openFunc},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kCallbacks, name)) return handler;
    }
    return PartsBase::onResolveCCBCCCallFuncSelector(target, name);
}

engine::SEL_CCControlHandler HeaderPullDown::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* name) {
    // The strings are the names the layout asks for and need not match the methods:
    // "pressedHideoutButton" leads to pressHideoutButton. A name not listed here goes on to the
    // base class.
    static constexpr handlertable::Button<HeaderPullDown> kButtons[] = {
        {"pressCloseButton", &HeaderPullDown::pressCloseButton},
        {"pressedPrinceButton", &HeaderPullDown::pressedPrinceButton},
        {"pressedSwipeChange", &HeaderPullDown::pressedSwipeChange},
        {"pressedHideoutButton", &HeaderPullDown::pressHideoutButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

bool HeaderPullDown::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

// --- filling ---

void HeaderPullDown::setDispData(const TAccount& account, const TCoin& coin, const MPlayerLevel& current,
                                 const MPlayerLevel& next) {
    setDispDataNextExp(account, current, next);
    setDispDataCoin(coin);
    showFavoritePrince();
    showHideoutButton();
}

void HeaderPullDown::setDispDataNextExp(const TAccount& account, const MPlayerLevel& current,
                                        const MPlayerLevel& next) {
    // With current.exp 1000, next.exp 1500 and account.exp 1200, the span is 500, the progress
    // 200, and the label shows 300. The clamps keep the label from going negative: experience past
    // the next rank shows 0, and experience below the current rank shows the whole span.
    const long long span = std::max<long long>(0, saturate::sub(next.exp, current.exp));
    const long long progress = std::max<long long>(0, saturate::sub(account.exp, current.exp));
    const long long left = std::max<long long>(0, span - progress);
    setText("rank_num", longToStringWithComma(left, false));
}

void HeaderPullDown::setDispDataCoin(const TCoin& coin) {
    setText("stone_paid_num",
            PelmoraResourceUtil::createItemCountAndUnitString(GameObjectType::Stone, coin.coin, 0, false));
    setText("stone_free_num",
            PelmoraResourceUtil::createItemCountAndUnitString(GameObjectType::Stone, coin.fCoin, 0, false));
}

void HeaderPullDown::showFavoritePrince() {
    // The same condition guards loadFavoritePrinceResouce, so the notice stands in exactly where
    // no figures get loaded.
    const bool open = FavoritePrinceStudioLogic::getInstance()->isAvailableFavoritePrinceChangeButton();
    setNodeVisible("node_favorite_prince", open);
    setNodeVisible("text_notice", !open);
}

void HeaderPullDown::showHideoutButton() {
    const bool open = HideoutTutorialWork::isFinishedTutorialAtFirstTransition();
    setNodeVisible("node_hideout_open", open);
    setNodeVisible("text_notice_hideout", !open);
}

// --- figures ---

void HeaderPullDown::loadFavoritePrinceResouce(ResourcePreloader* preloader) {
    // Without a preloader, or while the favourite change is not available, nothing is touched.
    // Otherwise the list is emptied before the download, because createChibiSelfy appends to it.
    if (!preloader || !FavoritePrinceStudioLogic::getInstance()->isAvailableFavoritePrinceChangeButton())
        return;
    // Figures placed earlier stay on their nodes; only the list forgets them.
    m_chibiSelfyList.clear();
    preloader->registerFavoriteCard(1);
    // The callback holds a counted reference, so the panel outlives a download that ends after the
    // panel has left the screen.
    engine::RefPtr<HeaderPullDown> self(this);
    preloader->download([self] { self->createChibiSelfy(); }, false, true);
}

void HeaderPullDown::waitAndFree(HeaderChibiSelfy* figure) {
    // The figure is marked free straight after the wait is asked for; the 0.05 seconds do not hold
    // that back.
    figure->doDelayWaitAction(0.05f, nullptr);
    figure->changeStateEnableAction();
}

void HeaderPullDown::createChibiSelfy() {
    // No favourites means no work, and the return comes before anything is bound, so there is
    // nothing to release.
    const auto favorites = FavoritePrinceLogic::getMainCardIdAndDispCardIdList();
    if (favorites.empty()) return;
    const long count = static_cast<long>(favorites.size());
    m_chibiSelfyList.reserve(favorites.size());
    // Places count from 1 and advance for every favourite, even one whose figure could not be
    // made, so the others keep their positions.
    int place = 1;
    for (const auto& [mainCardId, dispCardId] : favorites) {
        (void)mainCardId;
        // The card is bound before its figure is set up. The bindings of all cards are let go
        // together after the loop, when no further figure needs them.
        m_binder.bindCpk(dispCardId);
        HeaderChibiSelfy* figure = HeaderChibiSelfy::create();
        if (!figure) {
            // The favourite's place stays empty; the next one takes its own place.
            ++place;
            continue;
        }
        figure->setPositionChibiSelfy(engine::Vec2(0, 0));
        figure->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        figure->start();
        figure->setupView(dispCardId);
        figure->doDelayWaitAction(0.f, nullptr);
        figure->setVisibleChibiSelfy(true);
        figure->setTouchEnableChibiSelfy(true);
        // The lambda takes a plain pointer because it is handed to the figure itself; a counted
        // one stored there would keep the figure alive through its own callback. A tap is dropped
        // when changeStateTap refuses it; otherwise the figure plays its victory motion and is
        // freed by waitAndFree.
        figure->setonTouchCallbackChibiSelfy([figure](ChibiSelfy*) {
            if (!figure->changeStateTap()) return;
            figure->doDelayVictoryAction(0.f, [figure] { waitAndFree(figure); });
        });
        char name[64];
        // The node name holds both the number of favourites and the place, so each count can have
        // its own arrangement: the second of three favourites goes to "prince_pos_3_2".
        std::snprintf(name, sizeof name, "prince_pos_%ld_%d", count, place);
        // A figure enters the list only once it has a holder, so the loops over the list deal with
        // placed figures alone.
        if (engine::Node* holder = getObject(name)) {
            holder->addChild(figure);
            m_chibiSelfyList.emplace_back(figure);
        }
        ++place;
    }
    m_binder.releaseAll();
}

// Reached by name from the layout's callback. The figures get rising values in list order, 0.1,
// 0.2 and 0.3 for three of them, so they do not all open alike.
void HeaderPullDown::openFunc(engine::Node*) {
    float i = 1.f;
    for (const auto& figure : m_chibiSelfyList) {
        figure->openAnimation(i * 0.1f);
        i += 1.f;
    }
}

void HeaderPullDown::autoPlayChibiSelfy(float elapsed) {
    // The first round runs at once, since the interval timer first fires after four seconds.
    // Counted from the end of the opening, rounds fall at about 2, 6 and 10 seconds, until closing
    // unschedules them.
    freeMotionChibiSelfy(elapsed);
    ScheduleUtil::scheduleInterval(this, 4.0f, kFreeMotionKey,
                                   [this](float dt) { freeMotionChibiSelfy(dt); });
}

void HeaderPullDown::freeMotionChibiSelfy(float) {
    // Read once per round, so all figures in a round take the same branch.
    const bool sung = PelmoraAppConfig::getAsBool(APP_CONFIG_QORO_SAMSUNG_FAVORITE_PRINCE_SWITCH, true);
    for (const auto& ref : m_chibiSelfyList) {
        HeaderChibiSelfy* figure = ref.get();
        // A figure that is still busy with a tap or an earlier motion can refuse here; it then
        // sits out this round and may be picked up by the next.
        if (!figure->changeStateAuto()) continue;
        engine::Random& random = engine::random::shared();
        // Three equally likely outcomes: 0 plays no motion, 1 attacks, 2 plays the victory motion.
        // The delay is drawn separately for each figure so that they do not move in step.
        const int choice = std::uniform_int_distribution<int>(0, 2)(random);
        // Below 2 s: a float draw can round up to its upper end.
        const float delay =
            std::min(std::uniform_real_distribution<float>(0.f, 2.0f)(random), std::nextafter(2.0f, 0.f));
        if (choice == 1) {
            // The ForSung calls are given no end callback, whereas the plain ones pass waitAndFree
            // to make the figure available again.
            if (sung)
                figure->doDelayAttackActionForSung(delay);
            else
                figure->doDelayAttackAction(delay, [figure] { waitAndFree(figure); });
        } else if (choice == 2) {
            if (sung)
                figure->doDelayVictoryActionForSung(delay);
            else
                figure->doDelayVictoryAction(delay, [figure] { waitAndFree(figure); });
        } else if (sung) {
            // Nothing was played, so no motion's end will come; the figure is handed back here
            // directly, or it would stay claimed by changeStateAuto.
            figure->animEndCallBackForSung();
        } else {
            waitAndFree(figure);
        }
    }
}

// --- timelines ---

std::string HeaderPullDown::convertEnumToString(AnimationType type) {
    // These names are also compared in changeStateByAnimation and completedAnimationSequenceNamed,
    // so a rename must be made in all three. For a value outside the enum runAnimation does
    // nothing.
    switch (type) {
    case ANIMATION_OPEN:
        return "open";
    case ANIMATION_CLOSE:
        return "close";
    }
    return "";
}

// Any other sequence name leaves m_state untouched.
void HeaderPullDown::changeStateByAnimation(const std::string& name) {
    if (name == "open")
        m_state = STATE_OPEN;
    else if (name == "close")
        m_state = STATE_CLOSED;
}

void HeaderPullDown::runAnimation(AnimationType type, AnimCallback callback) {
    const std::string name = convertEnumToString(type);
    // A call during a running timeline is refused and its callback is dropped, not kept for later.
    // pressCloseButton relies on this: three figures ask for the close, the first request starts
    // it and the other two end here.
    if (name.empty() || m_state == STATE_ANIMATING) return;
    // Stops the motion timers before the panel moves, so no new round starts while it closes.
    if (type == ANIMATION_CLOSE) unscheduleAllCallbacks();
    // State, busy flag and callback are set before the sequence starts, so that its completion
    // finds them in place.
    m_state = STATE_ANIMATING;
    m_isBusy = true;
    setAnimCallback(std::move(callback));
    DispUtils::PartsRunSequenceNamed(this, name);
}

void HeaderPullDown::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    // A null name is made a plain string first, since building a std::string from null is
    // undefined.
    const std::string name = sequence ? sequence : "";
    m_isBusy = false;
    changeStateByAnimation(name);
    // Only opening starts the motion chain, after two quiet seconds. The timer has a key of its
    // own and goes with the others when the panel closes.
    if (name == "open")
        ScheduleUtil::scheduleOne(this, 2.0f, kAutoPlayKey, [this](float dt) { autoPlayChibiSelfy(dt); });
}

// --- buttons ---

void HeaderPullDown::changeScene(int sceneType) {
    // Set before the change begins and not cleared here, so a second tap cannot ask for another
    // scene.
    m_isBusy = true;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, nullptr));
}

void HeaderPullDown::pressedPrinceButton(engine::Ref*, unsigned int event) {
    // Only a release inside the button counts, and only while no timeline or scene change is going
    // on.
    if (event != kTouchUpInside || m_isBusy) return;
    changeScene(SCENE_FAVORITE_PRINCE_SELECT);
}

void HeaderPullDown::pressHideoutButton(engine::Ref*, unsigned int event) {
    if (event != kTouchUpInside || m_isBusy) return;
    changeScene(SCENE_HIDEOUT);
}

void HeaderPullDown::pressedSwipeChange(engine::Ref*, unsigned int event) {
    if (event != kTouchUpInside || m_isBusy) return;
    engine::Random& random = engine::random::shared();
    // One draw for the whole group: all figures get the same reaction, attack or victory with even
    // chances.
    const int reaction = std::uniform_int_distribution<int>(0, 1)(random);
    for (const auto& figure : m_chibiSelfyList)
        figure->setSwipeReaction(reaction == 0 ? HeaderChibiSelfy::kSwipeAttack
                                               : HeaderChibiSelfy::kSwipeVictory);
}

void HeaderPullDown::pressCloseButton(engine::Ref*, unsigned int event) {
    if (event != kTouchUpInside || m_isBusy) return;
    // Set here and not left to runAnimation, which may come only half a second later; a second tap
    // in between is ignored.
    m_isBusy = true;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // Needed now as well as in runAnimation, or a free motion could start over the figures'
    // farewell.
    unscheduleAllCallbacks();
    // The close is normally started from the figures' own sequences, so without figures it must be
    // started directly.
    if (m_chibiSelfyList.empty()) {
        runAnimation(ANIMATION_CLOSE, nullptr);
        return;
    }
    for (const auto& ref : m_chibiSelfyList) {
        HeaderChibiSelfy* figure = ref.get();
        const bool wasVisible = figure->isVisibleChibiselfy();
        figure->doDelayVictoryAction(0.f, nullptr);
        // Each figure waits 0.5 seconds and then asks for the close. One that was visible also
        // shrinks to 0.3 of its scale over 0.3 seconds while the panel moves; a hidden one skips
        // that step but still asks, so the close does not depend on visibility.
        std::vector<engine::FiniteTimeAction*> actions{
            engine::DelayTime::create(0.5f),
            engine::CallFunc::create([this] { runAnimation(ANIMATION_CLOSE, nullptr); })};
        if (wasVisible) actions.push_back(engine::ScaleTo::create(0.3f, 0.3f));
        figure->chibiSelfyRunAction(engine::Sequence::create(actions));
    }
}

void HeaderPullDown::dumpProperties(engine::DumpWriter& out) const {
    PartsBase::dumpProperties(out);
    // Written as the enum's number: 0 closed, 1 open, 2 animating.
    out.add("state", static_cast<int>(m_state));
    out.add("busy", m_isBusy);
    out.add("figures", static_cast<int>(m_chibiSelfyList.size()));
}

/*
 * Fills the popup from one quest group detail, then switches between its tabs by showing and
 * hiding named nodes. setDispData has to run first: it fills the cells and rankings, installs the
 * button and animation callbacks and selects the opening tabs. Leaving goes through hide, and the
 * callback for the "end" sequence then either runs a queued action or tells the owner. Opening a
 * hint uses that same path: the body closes, the hint formation is loaded into node_popup, and the
 * body returns when the hint closes.
 */
#include "Classes/pelmora/parts/quest/ScoreAttackDetailPopup.h"

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/logic/ScoreAttackLogic.h"
#include "Classes/pelmora/parts/quest/HintFormationPopup.h"
#include "Classes/pelmora/parts/quest/ScoreAttackRankingView.h"
#include "Classes/pelmora/parts/quest/ScoreAttackRewardCell.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace {
constexpr std::int64_t kScoreReference = 999999999;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
} // namespace

ScoreAttackDetailPopup* ScoreAttackDetailPopup::create() {
    return engine::createAutoreleased<ScoreAttackDetailPopup>();
}

void ScoreAttackDetailPopup::onEnter() {
    PartsBase::onEnter();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // Moves the background back by half the window in both directions: a 640 by 960 window gives
    // (-320, -480).
    setNodePosition("background", -win.width / 2, -win.height / 2);
}

void ScoreAttackDetailPopup::setDispData(const QuestGroupDetailDto& detail,
                                         const std::vector<QuestRankingAccountDto>& accounts) {
    if (auto* label = getObjectAs<engine::Label>("high_score"))
        TextLabelUtil::setProportionalNumText(label, ScoreAttackLogic::getHighScore(detail.questGroupId),
                                              kScoreReference);
    setText("txt_update",
            CCINIParserManager::getInstance()->getCNLang("02441") + detail.strTopRankingUpdDate);
    // Slots are named from 1 but indexed from 0. With two rewards, reward_cell_1 and reward_cell_2
    // are filled and reward_cell_3 is hidden.
    for (int i = 0; i < 3; ++i) {
        const std::string name = "reward_cell_" + std::to_string(i + 1);
        auto* cell = getObjectAs<ScoreAttackRewardCell>(name);
        if (!cell) continue;
        if (static_cast<std::size_t>(i) < detail.questBadgeRewardDtoList.size())
            cell->setDispData(detail.questBadgeRewardDtoList[static_cast<std::size_t>(i)], i);
        else
            cell->setVisible(false);
    }
    if (auto* view = getObjectAs<ScoreAttackRankingView>("ranking_top20"))
        view->setDispData(detail.topAccountScoreList, accounts, false);
    // Has to be set before setTab below, which reads it through updateUpdateText to decide on the
    // update time.
    isTopRankingEmpty = detail.topAccountScoreList.empty();
    if (auto* view = getObjectAs<ScoreAttackRankingView>("ranking_com"))
        view->setDispData(detail.communityAccountScoreList, accounts, true);
    if (auto* view = getObjectAs<ScoreAttackRankingView>("ranking_friend"))
        view->setDispData(detail.friendAccountScoreList, accounts, false);
    const auto& decks = detail.badgeQuestReferenceDeckList;
    for (int j = 0; j < 3; ++j) {
        auto* cell = getObjectAs<ScoreAttackHintCell>("hint_cell_" + std::to_string(j + 1));
        if (!cell) continue;
        if (static_cast<std::size_t>(j) >= decks.size()) {
            cell->setVisible(false);
            continue;
        }
        cell->setDispData(decks[static_cast<std::size_t>(j)], j);
        // The press only queues the hint and starts closing the body; showHintFormationPopup runs
        // once "end" is reported. Just the deck's address is kept until then, so the deck must
        // still exist at that moment.
        cell->formationCallback = [this, j](ScoreAttackHintCell*, const BadgeQuestReferenceDeck& deck) {
            const BadgeQuestReferenceDeck* d = &deck;
            afterCloseAction = [this, d, j] { showHintFormationPopup(*d, j); };
            setTouchEnabled(false);
            hide(0);
        };
    }
    setNodeVisible("txt_no_data", decks.empty());
    for (const char* button : {"btn_reward", "btn_ranking", "btn_hint", "btn_top20", "btn_com", "btn_friend"})
        setBtnZoomOnTouchDown(button, false);
    // Selected after the data is in. The update text depends on both selections, so the second
    // call leaves the final result.
    setTab(REWARD);
    setRankingTab(TOP20);
    setCallbackOnClickBtn([](PartsBase* part, engine::Ref* sender, unsigned int event) {
        // A release outside the button counts as a press too; other control events are dropped
        // before a sound is played.
        if (event != kTouchUpInside && event != kTouchUpOutside) return;
        auto* popup = static_cast<ScoreAttackDetailPopup*>(part);
        if (sender && sender == part->getObject("btn_close")) {
            playSE("11002");
            // Blocks touches first, so that a second press cannot start another action while the
            // popup is closing.
            popup->setTouchEnabled(false);
            popup->hide(0);
            return;
        }
        playSE("11001");
        const std::pair<const char*, int> tabs[] = {
            {"btn_reward", REWARD}, {"btn_ranking", RANKING}, {"btn_hint", HINT}};
        for (const auto& [name, tab] : tabs)
            if (sender == part->getObject(name)) popup->setTab(static_cast<TabType>(tab));
        const std::pair<const char*, int> segments[] = {
            {"btn_top20", TOP20}, {"btn_com", COMMUNITY}, {"btn_friend", FRIEND}};
        for (const auto& [name, tab] : segments)
            if (sender == part->getObject(name)) popup->setRankingTab(static_cast<RankingTabType>(tab));
    });
    setAnimCallback([this](const char* sequence) {
        // Other timelines, such as the one that brings the body back, must not trigger the closing
        // steps.
        if (!sequence || std::string(sequence) != "end") return;
        // A queued action takes precedence over closeCallback, so the owner is not told of a close
        // when the body merely makes way for a hint.
        if (afterCloseAction) {
            afterCloseAction();
        } else if (closeCallback) {
            closeCallback(this);
        }
    });
    setTouchEnabled(true);
}

// Shows the chosen tab's nodes and hides those of the other two. The chosen tab's button is
// disabled, so pressing it again does nothing. The high score stays for rewards and rankings and
// goes away on the hint tab.
void ScoreAttackDetailPopup::setTab(TabType tab) {
    static const char* const kReward[] = {"tab_reward", "txt_reward", "node_reward"};
    static const char* const kRanking[] = {"tab_ranking", "txt_ranking", "node_btn_segment",
                                           "node_ranking_scroll_area"};
    static const char* const kHint[] = {"tab_hint", "txt_hint", "node_hint_scroll_area", "txt_hint1",
                                        "txt_hint2"};
    for (const char* member : kReward)
        setNodeVisible(member, tab == REWARD);
    for (const char* member : kRanking)
        setNodeVisible(member, tab == RANKING);
    for (const char* member : kHint)
        setNodeVisible(member, tab == HINT);
    setBtnEnable("btn_reward", tab != REWARD);
    setBtnEnable("btn_ranking", tab != RANKING);
    setBtnEnable("btn_hint", tab != HINT);
    setNodeVisible("your_high_score", tab == REWARD || tab == RANKING);
    updateUpdateText();
}

// Changes the choice within the ranking tab without showing that tab, so the last chosen ranking
// is still selected when the player comes back to it.
void ScoreAttackDetailPopup::setRankingTab(RankingTabType tab) {
    setBtnimg("btn_top20", tab == TOP20 ? "images/ui/btn_seg01_on.png" : "images/ui/btn_seg01_off.png");
    setBtnimg("btn_com", tab == COMMUNITY ? "images/ui/btn_seg02_on.png" : "images/ui/btn_seg02_off.png");
    setBtnimg("btn_friend", tab == FRIEND ? "images/ui/btn_seg03_on.png" : "images/ui/btn_seg03_off.png");
    setBtnEnable("btn_top20", tab != TOP20);
    setBtnEnable("btn_com", tab != COMMUNITY);
    setBtnEnable("btn_friend", tab != FRIEND);
    setNodeVisible("ranking_top20", tab == TOP20);
    setNodeVisible("ranking_com", tab == COMMUNITY);
    setNodeVisible("ranking_friend", tab == FRIEND);
    updateUpdateText();
}

// Reads the current visibility of the nodes instead of a stored tab, so it has to run after they
// have been switched. On the hint tab with the top 20 still selected, tab_ranking is hidden and so
// is the text.
void ScoreAttackDetailPopup::updateUpdateText() {
    setNodeVisible("txt_update",
                   getNodeVisible("tab_ranking") && getNodeVisible("ranking_top20") && !isTopRankingEmpty);
}

void ScoreAttackDetailPopup::setTouchEnabled(bool enabled) {
    setBtnEnable("btn_touch_disabled", !enabled);
}

void ScoreAttackDetailPopup::showHintFormationPopup(const BadgeQuestReferenceDeck& deck, int index) {
    // Cleared so that the next "end" reaches closeCallback; a leftover action would open the hint
    // again.
    afterCloseAction = nullptr;
    setNodeVisible("background", false);
    setNodeVisible("base", false);
    auto showBody = [this] {
        setNodeVisible("background", true);
        setNodeVisible("base", true);
        runAnimationsForSequenceNamed("Default Timeline", 0);
        // Tabs stay usable once the body is back.
        setTouchEnabled(true);
    };
    // A missing holder skips the load, and a layout whose root is another class gives null through
    // the cast; both end in the error branch.
    engine::Node* holder = getObject("node_popup");
    auto* hint =
        holder ? dynamic_cast<HintFormationPopup*>(PartsBase::loadUI(HintFormationPopup::kLayout)) : nullptr;
    if (!hint) {
        // The body has already gone out: without the hint it comes back, or the popup stays empty.
        engine::log(engine::LogLevel::Error, "ScoreAttackDetailPopup: the hint formation cannot be shown");
        showBody();
        return;
    }
    // keyBackClicked finds the open hint by this name.
    hint->setName(HintFormationPopup::kPopupName);
    hint->closeCallback = [showBody](HintFormationPopup* popup) {
        showBody();
        popup->retain(); // its own timeline is still ending
        popup->removeFromParent();
        // Balances the retain above: the reference is given up when the autorelease pool drains,
        // not inside the hint's own callback.
        popup->autorelease();
    };
    hint->setDispData(deck, index);
    holder->addChild(hint);
}

// The back key goes to an open hint first. Without one it acts as a press of btn_close, so the
// sound, the touch block and the closing timeline are the same.
void ScoreAttackDetailPopup::keyBackClicked() {
    if (engine::Node* holder = getObject("node_popup"))
        if (auto* hint =
                dynamic_cast<HintFormationPopup*>(holder->getChildByName(HintFormationPopup::kPopupName))) {
            hint->keyBackClicked();
            return;
        }
    invokeButtonEvent("btn_close");
}

/*
 * Shows the reference parties of a score-attack group at two levels of detail. ScoreAttackHintCell
 * places a party's faces in fixed slots and passes its deck to formationCallback when the
 * formation button is released. HintFormationPopup lists the same kind of deck in a table, whose
 * callbacks size each row by the card's role and let HintFormationCell fill it. Cell and popup
 * keep the deck's address rather than a copy and read it again on later presses and table
 * requests. Closing runs in two steps: the button starts the hiding, and the end of the animation
 * calls closeCallback.
 */
#include "Classes/pelmora/parts/quest/HintFormationPopup.h"

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/parts/prince/PrinceTrainingListItem.h"
#include "Classes/pelmora/parts/quest/ScoreAttackRankingView.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/Label.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

namespace {
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
using cnlang::lang;
// Letting go outside the button counts as a press too; other touch events are ignored.
bool isReleased(unsigned int event) {
    return event == PartsBase::kTouchUpInside || event == PartsBase::kTouchUpOutside;
}
} // namespace

// --- hint cell ---

ScoreAttackHintCell* ScoreAttackHintCell::create() {
    return engine::createAutoreleased<ScoreAttackHintCell>();
}

// The result runs parallel to cardList, one slot per card. Member types 0, 1, 0, 2 give slots 2,
// 1, 3, 6: the counter starts at 1 and is raised before use, so slot 1 stays free for the leader
// wherever it stands in the list.
std::vector<int> ScoreAttackHintCell::slotsOf(const BadgeQuestReferenceDeck& deck) {
    std::vector<int> slots;
    int member = 1;
    for (const BadgeQuestReferenceDeck::Card& card : deck.cardList) {
        if (card.deckMemberType == 1)
            slots.push_back(1);
        else if (card.deckMemberType == 2)
            slots.push_back(kSlots);
        else
            slots.push_back(++member);
    }
    return slots;
}

void ScoreAttackHintCell::setDispData(const BadgeQuestReferenceDeck& deck, int index) {
    setText("txt_tab_title", PelmoraFormat::format(lang("02442"), index + 1));
    setText("txt_high_score", PartsBaseObj::longToStringWithComma(deck.score, false));
    // All faces are hidden first and only the filled ones shown again, so a party with fewer cards
    // leaves no face from an earlier fill.
    for (int slot = 1; slot <= kSlots; ++slot)
        setNodeVisible("prince" + std::to_string(slot), false);
    const std::vector<int> slots = slotsOf(deck);
    for (std::size_t i = 0; i < deck.cardList.size(); ++i) {
        const BadgeQuestReferenceDeck::Card& card = deck.cardList[i];
        const int slot = slots[i];
        if (slot > kSlots) continue; // one past the supporter's slot
        auto* face =
            dynamic_cast<PrinceTrainingListItem*>(getObject(("prince" + std::to_string(slot)).c_str()));
        // A slot whose node is absent or of another class is passed over, and the remaining cards
        // are still shown.
        if (!face) continue;
        face->setVisible(true);
        face->setCardId(card.cardId);
        // One level above the shown one: never in the maximum-level colour.
        face->setDispDataCard(static_cast<long>(card.cardId), false, false, 0, CardListViewSortType::Level,
                              card.lv, card.lv + 1);
        face->setUnVisibleSkillUpIcon();
        face->setUnVisibleLimitBreakIcon();
        face->setUnVisibleSelectIcon();
    }
    // The handler outlives this call, so it captures the deck's address; formationCallback then
    // receives the caller's own deck.
    const BadgeQuestReferenceDeck* shown = &deck;
    setCallbackOnClickBtn([shown](PartsBase* part, engine::Ref* sender, unsigned int event) {
        if (!isReleased(event) || !sender || sender != part->getObject("btn_formation")) return;
        playSE("11001");
        // The handler is installed on this cell, so the part it is given is a ScoreAttackHintCell
        // and the static cast holds.
        auto* cell = static_cast<ScoreAttackHintCell*>(part);
        if (cell->formationCallback) cell->formationCallback(cell, *shown);
    });
}

// --- formation popup ---

HintFormationPopup* HintFormationPopup::create() {
    return engine::createAutoreleased<HintFormationPopup>();
}

HintFormationPopup::~HintFormationPopup() {
    delete dataSource;
    delete tableDelegate;
}

void HintFormationPopup::onEnter() {
    PartsBase::onEnter();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // Puts the background half a window left of and below its parent's origin: a window of 640 by
    // 960 gives -320, -480.
    setNodePosition("background", -win.width / 2, -win.height / 2);
}

void HintFormationPopup::setDispData(const BadgeQuestReferenceDeck& deck, int index) {
    setText("title", PelmoraFormat::format(lang("02438"), index + 1));
    const BadgeQuestReferenceDeck* d = &deck;
    // The old list goes before the data source and delegate it was built on; freed first, they
    // would leave it with dangling pointers. This order lets setDispData run again on the same
    // popup.
    scoreattack::removeList(this);
    delete dataSource;
    delete tableDelegate;
    dataSource = new PelmoraTableViewDataSource();
    dataSource->cellCountCallback = [d](engine::TableView*) {
        return static_cast<ssize_t>(d->cardList.size());
    };
    // Leader and supporter rows are 32 taller, 180 against 148, to hold the leader skill block. It
    // is the same 32 by which HintFormationCell::setDispData raises its height from 46 to 78, so
    // the two pairs must change together. An index outside the list gets the tall size.
    dataSource->cellSizeCallback = [d](engine::TableView*, ssize_t i) {
        const bool inside = i >= 0 && i < static_cast<ssize_t>(d->cardList.size());
        const bool tall = !inside || d->cardList[static_cast<std::size_t>(i)].deckMemberType != 0;
        return engine::Size(280, tall ? 180 : 148);
    };
    dataSource->cellAtIndexCallback = [d](engine::TableView* table, ssize_t i) -> engine::TableViewCell* {
        auto* cell = static_cast<engine::TableViewCell*>(
            scoreattack::rowCell(table, kRowLayout, -4, [](const engine::Node* n) {
                return dynamic_cast<const HintFormationCell*>(n) != nullptr;
            }));
        if (!cell) return nullptr;
        auto* row = dynamic_cast<HintFormationCell*>(cell->getChildByTag(scoreattack::kRowTag));
        // The index is checked before the cast to an unsigned type, where a negative one would
        // become a huge position.
        if (row && i >= 0 && i < static_cast<ssize_t>(d->cardList.size()))
            row->setDispData(d->cardList[static_cast<std::size_t>(i)]);
        return cell;
    };
    tableDelegate = new PelmoraTableViewDelegate();
    scoreattack::installList(this, dataSource, tableDelegate);
    setCallbackOnClickBtn([](PartsBase* part, engine::Ref* sender, unsigned int event) {
        if (!isReleased(event) || !sender || sender != part->getObject("btn_close")) return;
        playSE("11001");
        // Disabling the button keeps a second press from starting the hiding again while the first
        // is still running.
        if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
        part->hide(0);
    });
    // Other sequences ending are ignored. The comparison goes through std::string because
    // comparing the two pointers would not compare the text, and a null name is ruled out before
    // the string is built.
    setAnimCallback([this](const char* sequence) {
        if (sequence && std::string(sequence) == "end" && closeCallback) closeCallback(this);
    });
}

void HintFormationPopup::keyBackClicked() {
    invokeButtonEvent("btn_close");
}

// --- formation row ---

HintFormationCell* HintFormationCell::create() {
    return engine::createAutoreleased<HintFormationCell>();
}

void HintFormationCell::setDispData(const BadgeQuestReferenceDeck::Card& card) {
    const MCard& row = MCardDao::selectById(card.cardId);
    setImg("img_prince", PelmoraResourceUtil::getCardImagePath(row.cardId, 1));
    setImg("img_attr", PelmoraResourceUtil::getCardAttrImagePath(row.attr, 1));
    // A card of rarity 3 shows img_rare1 to img_rare3 and hides the other four.
    for (int k = 1; k <= 7; ++k)
        setNodeVisible("img_rare" + std::to_string(k), row.rare >= k);
    setText("txt_name", row.name);
    setText("txt_nickname", row.shortDetail);
    setText("txt_lvValue", std::to_string(card.lv));
    setText("txt_hpValue", std::to_string(card.hp));
    setText("txt_attackValue", std::to_string(card.attackPoint));
    setText("txt_cureValue", std::to_string(card.recoveryPoint));
    const BadgeQuestReferenceDeck::Skill& skill = card.getSkill(SkillDivisionType::Specific);
    // Below 1 no skill row is looked up: the name becomes text 02436 and the detail is cleared, so
    // nothing stays from an earlier fill.
    if (skill.s < 1) {
        setText("txt_skillName", lang("02436"));
        setText("txt_skillDetail", "");
    } else {
        const MCardSkill& s = MCardSkillDao::selectById(skill.s);
        // The level is appended to the name: level 3 with a maximum of 5 adds " Lv:3/5".
        setText("txt_skillName",
                s.skillName + PelmoraFormat::format(" Lv:%d/%d", skill.l,
                                                    CardSkillLogic::getMaxSkillLevel(skill.s, skill.l)));
        setShortenText("txt_skillDetail", s.skillDetail, 1);
    }
    float h = 46;
    if (card.deckMemberType == 1 || card.deckMemberType == 2) {
        const BadgeQuestReferenceDeck::Skill& leader = card.getSkill(SkillDivisionType::Leader);
        if (leader.s < 1) {
            setText("txt_leaderSkillName", lang("02436"));
            setText("txt_leaderSkillDetail", "");
        } else {
            const MCardSkill& s = MCardSkillDao::selectById(leader.s);
            setText("txt_leaderSkillName", s.skillName);
            setShortenText("txt_leaderSkillDetail", s.skillDetail, 1);
        }
        setNodeVisible("node_leaderSkill", true);
        h = 78;
    } else {
        // Hidden explicitly, since the same row may have shown a leader or supporter before.
        setNodeVisible("node_leaderSkill", false);
    }
    // One height drives both the background and the base node's position, which keeps them aligned
    // in the short and the tall row.
    setNodeContentHeight("skill_background", h);
    setNodePositionY("node_base", h);
    setNodeVisible("ico_leader", card.deckMemberType == 1);
    setNodeVisible("ico_support", card.deckMemberType == 2);
}

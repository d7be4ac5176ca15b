// The party screen's restriction of the quest group: the check of a deck against it, the
// hatching of the members that break it, the warning plate and the start button's tint.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/QuestMemberLayer.h"
#include "Classes/pelmora/data/MPuzzleMissionDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestRestrictionDao.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/logic/PuzzleMissionLimitationLogic.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/event/EventHintPopup.h"
#include "Classes/pelmora/parts/event/MissionEventCell.h"
#include "Classes/pelmora/parts/quest/QuestMemberTableCell.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace {

// One below the order given to the restriction popup at the end, so that popup is drawn above a
// mission hint if both are open.
constexpr int kMissionHintZ = 2147483646;
constexpr const char* kRestrictionPlateLayout = "ccbi/parts/quest/QuestMemberRestriction";

} // namespace

namespace {

// The numbers are matched against restrictionType from the master data, so they must not be
// renumbered. A type without an entry, such as 7, reaches the default branch of the check and
// passes.
enum RestrictionKind {
    kAttrSet = 1,
    kExactRarity = 2,
    kRarityCeiling = 3,
    kCostCeiling = 4,
    kCountrySet = 5,
    kAgeBandSet = 6,
    kRequiredCards = 8,
    // The challenge's themes bring these; their parameter is the theme's.
    kMinimumAge = 9,
    kMaximumAge = 10,
    kSkillKind = 11,
    kAttrVariety = 12
};

// Searches by the row's cardId, not by the table's key, so each call may walk the whole table. The
// rarity ceiling calls it once per member.
bool canEvolve(std::int64_t cardId) {
    auto [it, end] = MCardEvolutionDao::selectAll();
    for (; it != end; ++it)
        if (it->second.cardId == cardId) return true;
    return false;
}

// A skill of that classification among the card's skills of the 200000 range.
bool hasSkillOfKind(std::int64_t cardId, int classificationId) {
    auto [it, end] = MCardHaveSkillDao::selectAll();
    for (; it != end; ++it) {
        if (it->second.cardId != cardId) continue;
        const MCardSkill& skill = MCardSkillDao::selectById(it->second.skillId);
        // The classification alone is not enough: the skill id must also lie in the range, both
        // ends included, so 200000 and 299999 count and 300000 does not.
        if (skill.classificationId == classificationId && it->second.skillId >= 200000 &&
            it->second.skillId <= 299999)
            return true;
    }
    return false;
}

const engine::Color3B kPlatePass(180, 129, 66);
const engine::Color3B kPlateFail(212, 54, 16);

// Turns a comma-separated text into a sorted set without duplicates: "3,1,3" becomes 1 and 3.
// Rules that need a single number take the first element, which is the smallest.
std::set<int> parameterSet(const std::string& param) {
    std::set<int> values;
    for (const std::string& piece : PlatformUtils::split(param, ','))
        values.insert(gamedata::parseTextInt(piece.c_str()));
    if (values.empty()) values.insert(0); // an empty list reads as the one value 0
    return values;
}

} // namespace

// Sorts an age text into bands 1 to 8, each upper limit belonging to its own band: "18" gives 3,
// "19" gives 4 and "31" gives 7. Any text with a question mark gives 8.
int QuestMemberLayer::ageBand(const std::string& age) {
    if (age.find('?') != std::string::npos) return 8;
    const int years = gamedata::parseTextInt(age.c_str()); // a master text: clamped, never undefined
    if (years < 0) return 8;
    if (years <= 12) return 1;
    if (years <= 15) return 2;
    if (years <= 18) return 3;
    if (years <= 20) return 4;
    if (years <= 25) return 5;
    if (years <= 30) return 6;
    return 7;
}

// The quest itself carries no restriction: the path goes from the quest to its group and from
// there to the restriction.
MQuestRestriction QuestMemberLayer::getMQuestRestriction(std::int64_t questId) {
    const MQuest& quest = MQuestDao::selectById(questId);
    return MQuestRestrictionDao::selectById(MQuestGroupDao::selectById(quest.questGroupId).restrictionId);
}

std::string QuestMemberLayer::getRestrictionMessage() {
    return getMQuestRestriction(ConfigQuest::getInstance()->questId).restrictionText;
}

// Half the holder's height position, or 0 without a holder. buildRestrictionPlate uses it negated
// to shift the plate down.
float QuestMemberLayer::getMessageCenteringY() {
    engine::Node* node = getObject("node_restriction_warning");
    return node ? node->getPositionY() / 2 : 0.0f;
}

// Slots with id 0 are empty and cost nothing. The sum saturates, because a wrapped negative total
// would pass any cost ceiling.
int QuestMemberLayer::getMemoryPieceCost(const std::vector<TUserDeckMemoryPiece>& pieces) {
    int cost = 0;
    for (const TUserDeckMemoryPiece& slot : pieces)
        if (slot.userMemoryPieceId != 0)
            saturate::addTo(cost, MMemoryPieceDao::selectById(
                                      TUserMemoryPieceDao::selectById(slot.userMemoryPieceId).memoryPieceId)
                                      .cost);
    return cost;
}

// The check for ordinary quests, made without a theme. The kinds that need a theme therefore pass
// here whatever the deck holds.
bool QuestMemberLayer::checkRestrictionErrorInfo(int deckIndex,
                                                 QuestMemberRestrictionPopup::RestrictionInvalidInfo* info) {
    const MQuestRestriction restriction = getMQuestRestriction(ConfigQuest::getInstance()->questId);
    return checkDeckRestriction(deckIndex, restriction, parameterSet(restriction.restrictionParam), nullptr,
                                info);
}

std::set<int> QuestMemberLayer::restrictionParameters(const std::string& param) {
    return parameterSet(param);
}

// Judges one deck by one rule. The result is the verdict, and info, which may be null, receives
// the details for the popup and the hatching. A theme changes some rules, switches others on and
// turns the required cards off.
bool QuestMemberLayer::checkDeckRestriction(int deckIndex, const MQuestRestriction& restriction,
                                            const std::set<int>& params, const ThemeRule* theme,
                                            QuestMemberRestrictionPopup::RestrictionInvalidInfo* info) {
    // Rules with a single number use the smallest listed value, as the set is sorted.
    const int p = params.empty() ? 0 : *params.begin();
    // Decks are stored by number from 1, while deckIndex counts from 0.
    const TUserDeck& deck = TUserDeckDao::selectById(PlatformUtils::getAccountId<long long>(), deckIndex + 1);
    std::vector<TUserDeckCard> slots = deck.deckCardList;
    // Sorting by slot fixes the order in which offending cards are listed, and decides which of
    // two cards with the same attribute counts as the repeat in kAttrVariety.
    std::stable_sort(slots.begin(), slots.end(),
                     [](const TUserDeckCard& a, const TUserDeckCard& b) { return a.slotNo < b.slotNo; });
    std::vector<MCard> members;
    for (const TUserDeckCard& slot : slots)
        members.push_back(MCardDao::selectById(TUserCardDao::selectById(slot.userCardId).cardId));

    // Starts as true, so a kind that is unknown or that does not apply without a theme lets the
    // deck pass.
    bool passes = true;
    std::vector<std::int64_t> invalid;
    int totalCost = 0;
    // Set rules: every listed value present and nothing else; the others are listed.
    auto judgeSet = [&](auto valueOf) {
        std::set<int> used;
        for (const MCard& card : members) {
            const int v = valueOf(card);
            used.insert(v);
            if (!params.count(v)) invalid.push_back(card.cardId);
        }
        // With 1 and 2 listed, members 1, 1, 2 pass and 1, 2, 3 fail with the third card named.
        // Members 1, 1, 1 fail as well, but with no card named, since a value is missing and none
        // is out of place.
        passes = used == params;
    };
    auto judgeEach = [&](auto holds) {
        for (const MCard& card : members)
            if (!holds(card)) invalid.push_back(card.cardId);
        passes = invalid.empty();
    };
    // An age the card does not tell ("?", "??", "???") is never held against it.
    auto knownAge = [](const MCard& c) { return c.age != "?" && c.age != "??" && c.age != "???"; };
    const int themeParam = theme ? theme->param : 0;
    switch (restriction.restrictionType) {
    case kAttrSet:
        judgeSet([](const MCard& c) { return c.attr; });
        break;
    case kExactRarity:
        judgeEach([p](const MCard& c) { return c.rare == p; });
        break;
    case kRarityCeiling:
        // With a ceiling of 4 and a theme, a card that can still evolve passes at 4 and fails at
        // 5, while one that cannot passes at 5 and fails at 6. Without a theme 4 is the limit for
        // both.
        if (theme)
            // The challenge lets a card that cannot evolve any more stand one star higher.
            judgeEach([p](const MCard& c) { return c.rare <= (canEvolve(c.cardId) ? p : p + 1); });
        else
            judgeEach([p](const MCard& c) { return c.rare <= p; });
        break;
    case kCostCeiling:
        for (const MCard& card : members)
            saturate::addTo(totalCost, card.cost);
        // Memory pieces count towards the cost only without a theme.
        if (!theme) saturate::addTo(totalCost, getMemoryPieceCost(deck.deckMemoryPieceList));
        // A total equal to the limit passes: at 100, cards for 70 and pieces for 30 are allowed.
        // No card is named on failure, since the cost belongs to the deck as a whole.
        passes = p >= totalCost;
        break;
    case kCountrySet:
        judgeSet([](const MCard& c) { return c.nationalOriginId; });
        break;
    case kAgeBandSet:
        judgeSet([](const MCard& c) { return ageBand(c.age); });
        break;
    case kRequiredCards: {
        if (theme) break;
        // In 64 bits: a main card id past the int range, cut, could match a listed id.
        std::set<std::int64_t> wanted(params.begin(), params.end());
        int count = 0;
        // erase returns 1 only the first time an id is met, so two versions of the same main card
        // count once. With 10 and 20 wanted, members of main cards 10, 10 and 20 give a count of
        // 2.
        for (const MCard& card : members)
            if (wanted.erase(CardSelectLogic::getMainCardId(card.cardId))) ++count;
        // The sub parameter says how many of the listed cards are enough, so the deck need not
        // hold them all.
        passes = count >= restriction.restrictionSubParam;
        break;
    }
    case kMinimumAge:
        if (theme)
            judgeEach([&](const MCard& c) {
                return !knownAge(c) || gamedata::parseTextInt(c.age.c_str()) >= themeParam;
            });
        break;
    case kMaximumAge:
        if (theme)
            judgeEach([&](const MCard& c) {
                return !knownAge(c) || gamedata::parseTextInt(c.age.c_str()) <= themeParam;
            });
        break;
    case kSkillKind:
        if (theme) judgeEach([&](const MCard& c) { return hasSkillOfKind(c.cardId, themeParam); });
        break;
    case kAttrVariety:
        // The first card of each attribute stands and later ones are listed. The verdict rests on
        // the number of different attributes alone: 1, 2, 2, 3 gives three and names the second
        // card with 2.
        if (theme) {
            std::vector<int> seen;
            for (const MCard& card : members) {
                if (std::find(seen.begin(), seen.end(), card.attr) != seen.end())
                    invalid.push_back(card.cardId);
                else
                    seen.push_back(card.attr);
            }
            passes = static_cast<int>(seen.size()) == themeParam;
        }
        break;
    default:
        break;
    }
    if (info) {
        // Type 0 means passed, 2 a broken cost ceiling and 1 any other broken rule. The cost
        // fields below are filled for the cost ceiling only and are 0 otherwise.
        info->invalidType = passes ? 0 : restriction.restrictionType == kCostCeiling ? 2 : 1;
        info->invalidCardIds = invalid;
        info->restrictionText = restriction.restrictionText;
        info->totalCost = restriction.restrictionType == kCostCeiling ? totalCost : 0;
        info->costLimit = restriction.restrictionType == kCostCeiling ? p : 0;
    }
    return passes;
}

bool QuestMemberLayer::checkDeck(int deckIndex, QuestMemberRestrictionPopup::RestrictionInvalidInfo* info) {
    return checkRestrictionErrorInfo(deckIndex, info);
}

// Tells how a row should be hatched: either the whole row, through the flag, or the cards
// returned. An empty list with the flag unset means no hatching.
std::vector<std::int64_t>
QuestMemberLayer::restrictionHatching(int deckIndex, const MQuestRestriction& restriction, bool* all) {
    *all = false;
    // Puzzle missions are judged by limits of their own, which applyPuzzleMissionRestriction
    // hatches.
    if (ConfigQuest::getInstance()->isPuzzleMission) return {};
    QuestMemberRestrictionPopup::RestrictionInvalidInfo info;
    if (checkDeck(deckIndex, &info)) return {};
    switch (restriction.restrictionType) {
    // With several attributes listed the fault may be a missing one, which no single card can be
    // blamed for, so the whole row is hatched. With just one listed, the cards of another
    // attribute are named.
    case kAttrSet:
        *all = PlatformUtils::split(restriction.restrictionParam, ',').size() != 1;
        break;
    case kExactRarity:
    case kRarityCeiling:
    case kCountrySet:
    case kAgeBandSet:
        break;
    // The cost ceiling and the required cards name no offending card when they fail, so without
    // the flag nothing would be hatched.
    default:
        *all = true;
        break;
    }
    if (*all) return {};
    return info.invalidCardIds;
}

namespace {
// Either mode's row, called by its own class.
template <class Row> void hatchRow(Row* cell, const std::vector<std::int64_t>& ids, bool all) {
    // The flag takes precedence over the list. When neither applies the cell is not touched, so
    // hatching already on it is not removed here.
    if (all)
        cell->applyHatchingAll();
    else if (!ids.empty())
        cell->applyHatching(ids);
}

// isMatchLimitation fills the list of cards that break the mission's limits, and hatching happens
// only when it reports a mismatch.
template <class Row> void hatchPuzzleMissionBreakers(Row* cell, const TUserDeck& deck) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (!cell || !quest->isPuzzleMission) return;
    std::vector<std::int64_t> broken;
    if (!PuzzleMissionLimitationLogic::isMatchLimitation(quest->getPuzzleMissionId(), deck, broken))
        cell->applyHatching(broken);
}
} // namespace

// Overloads are chosen by the pointer's static type, so a cell of the derived class that arrives
// as a base pointer has to be cast and passed on to its own version.
void QuestMemberLayer::applyRestriction(int deckIndex, QuestMemberTableCell* cell,
                                        const MQuestRestriction& restriction) {
    if (!cell) return;
    // The edition's cell hatches its own way.
    if (auto* edition = dynamic_cast<QuestMemberTableCellCN*>(cell))
        return applyRestriction(deckIndex, edition, restriction);
    bool all = false;
    const std::vector<std::int64_t> ids = restrictionHatching(deckIndex, restriction, &all);
    hatchRow(cell, ids, all);
}

void QuestMemberLayer::applyRestriction(int deckIndex, QuestMemberTableCellCN* cell,
                                        const MQuestRestriction& restriction) {
    if (!cell) return;
    bool all = false;
    const std::vector<std::int64_t> ids = restrictionHatching(deckIndex, restriction, &all);
    hatchRow(cell, ids, all);
}

// Passes a derived cell on in the same way. A null cell fails the cast and is then stopped in the
// helper.
void QuestMemberLayer::applyPuzzleMissionRestriction(QuestMemberTableCell* cell, const TUserDeck& deck) {
    if (auto* edition = dynamic_cast<QuestMemberTableCellCN*>(cell))
        return applyPuzzleMissionRestriction(edition, deck);
    hatchPuzzleMissionBreakers(cell, deck);
}

void QuestMemberLayer::applyPuzzleMissionRestriction(QuestMemberTableCellCN* cell, const TUserDeck& deck) {
    hatchPuzzleMissionBreakers(cell, deck);
}

// Does nothing while the panel is hidden, so setupMissionCell has to settle its visibility first.
void QuestMemberLayer::displayMissionWarning(const TUserDeck& deck) {
    auto* cell = dynamic_cast<MissionEventCell*>(getObject("ccb_mission"));
    if (cell && cell->isVisible())
        cell->showLimitation(ConfigQuest::getInstance()->getPuzzleMissionId(), deck);
}

// The still status of the event being played decides: every mission cleared, or a still not
// yet open with no mission chosen, shows no panel.
bool QuestMemberLayer::isMissionCellHiddenByStillStatus() {
    ConfigEvent* event = ConfigEvent::getInstance();
    const engine::ValueMap& still = event->getPuzzleEventStillStatusDto();
    // A status that is missing or belongs to another still says nothing about the present one and
    // does not hide the panel.
    if (!still.count("status") ||
        PartsBaseReader::getDataInt(still, "puzzleEventStillId") != event->getPuzzleEventStillId())
        return false;
    // Tested before the status, so that cleared missions hide the panel even when the still has
    // status 1 or a mission is chosen.
    if (still.count("allMissionClearFlg") && PartsBaseReader::getDataInt(still, "allMissionClearFlg") == 1)
        return true;
    return PartsBaseReader::getDataInt(still, "status") != 1 &&
           ConfigQuest::getInstance()->getPuzzleMissionId() == 0;
}

void QuestMemberLayer::setupMissionCell() {
    auto* cell = dynamic_cast<MissionEventCell*>(getObject("ccb_mission"));
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (!cell) return;
    // Visibility is set first and then read back, so a hidden panel skips the rest of the setup.
    cell->setVisible(quest->isPuzzleMission && !isMissionCellHiddenByStillStatus());
    if (!cell->isVisible()) return;
    setNodeVisible("node_mission", true);
    const MPuzzleMission& mission = MPuzzleMissionDao::selectById(quest->getPuzzleMissionId());
    // No mission is chosen yet, or its id is not in the table: the panel plays its reminder and
    // hides the parts that would describe a mission.
    if (mission.puzzleMissionId == 0) {
        cell->runAnimationsForSequenceNamed("remind_member", 0.f);
        cell->hideRewardInfoTitle();
        cell->hideRecordingTypeRibbon();
        cell->hideHint();
        return;
    }
    cell->runAnimationsForSequenceNamed("information_member", 0.f);
    cell->setMission(mission.puzzleMissionId, ConfigEvent::getInstance()->puzzleMissionProgressAmount,
                     [this](const std::string& hint) {
                         EventHintPopup* popup = EventHintPopup::createMissionHint(hint);
                         if (!popup) return;
                         popup->setName(EventHintPopup::kNodeName);
                         popup->callbackOnClose = [](EventHintPopup* shown) { shown->removeFromParent(); };
                         addChild(popup, kMissionHintZ);
                     });
}

// Judges the shown deck and keeps the details in _restrictionInfo, which showRestrictionPopup
// displays. It has to run again when another deck is shown, or the popup would describe the
// previous one.
void QuestMemberLayer::setRestriction() {
    const bool passes = checkDeck(_shownDeckIndex, &_restrictionInfo);
    // There is no plate when the quest has no restriction text, yet the start button is tinted
    // either way.
    if (_restrictionPart) {
        _restrictionPart->setNodeVisible("txt_sub_message", true);
        _restrictionPart->setNodeColor("img_sub_plate", passes ? kPlatePass : kPlateFail);
    }
    tintStartButton(passes ? PartsBaseObj::_color3BWhite : PartsBaseObj::_color3BGray);
}

// Changes colours only. The grey tint by itself does not stop the button from being tapped.
void QuestMemberLayer::tintStartButton(const engine::Color3B& tint) {
    setNodeColor("btn_start", tint);
    setNodeColor("txt_start", tint);
}

// Builds the plate with its sub message hidden. setRestriction reveals and colours it once a deck
// has been judged, so this must run first.
void QuestMemberLayer::buildRestrictionPlate() {
    const std::string message = getRestrictionMessage();
    engine::Node* holder = getObject("node_restriction_warning");
    if (message.empty()) {
        setNodeVisible("node_restriction_warning", false);
        return;
    }
    if (!holder) return;
    holder->setVisible(true);
    // A node inside a hidden parent is not drawn, so showing the holder alone would not be enough.
    if (holder->getParent()) holder->getParent()->setVisible(true);
    PartsBase* part = DispUtils::PartsCreate(kRestrictionPlateLayout);
    if (!part) return;
    part->setNodeVisible("txt_sub_message", false);
    part->setText("_messageLabel", message);
    part->setVisible(true);
    // With the holder at a height of 120 the plate sits at -60 inside it.
    part->setPositionY(-getMessageCenteringY());
    holder->addChild(part);
    // Stored last, so the returns above leave the field unset by this call and setRestriction
    // tests it before use.
    _restrictionPart = part;
}

void QuestMemberLayer::showRestrictionPopup() {
    auto* popup =
        dynamic_cast<QuestMemberRestrictionPopup*>(PartsBase::loadUI(QuestMemberRestrictionPopup::kLayout));
    // A layout that fails to load and one whose root is of another class both end up null after
    // the cast, and no popup is shown.
    if (!popup) return;
    popup->setName(QuestMemberRestrictionPopup::kPopupName);
    popup->setDispData(_restrictionInfo);
    addChild(popup, 2147483647);
}

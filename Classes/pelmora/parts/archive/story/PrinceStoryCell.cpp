/*
 * Fills one row of a card's story list and decides whether it can be read, can be opened as a new
 * story, or must show what is still needed. applyData first lets the base copy the row and work
 * out its form and secret flags, then returns early for a readable row. For a closed row it looks
 * for a card of the player that qualifies and ends in showNewStory or writeCondition. These steps
 * change the cell's own copy of the row, which the new-story button later reads.
 */
#include "Classes/pelmora/parts/archive/story/PrinceStoryCell.h"

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

namespace {
using cnlang::lang;

// Gives the card that the twinkle evolution leads to; callers take a value above 0 as a sign that
// there is one.
std::int64_t evolvedCardOf(std::int64_t cardId) {
    return MCardEvolutionDao::selectById(cardId, CharacterType::Twinkle).evoAfterCardId;
}
} // namespace

PrinceStoryCell* PrinceStoryCell::create() {
    return engine::createAutoreleased<PrinceStoryCell>();
}

PrinceStoryCell* PrinceStoryCell::createNode(IPrinceStoryCellDelegate* d) {
    auto* cell = dynamic_cast<PrinceStoryCell*>(PartsBase::loadUI(kLayout));
    if (!cell) return nullptr;
    // Kept as a plain pointer and used on later presses, so the delegate must outlive the cell or
    // be reset through setDelegate.
    cell->setDelegate(d);
    return cell;
}

engine::SEL_CCControlHandler PrinceStoryCell::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* name) {
    static constexpr handlertable::Button<PrinceStoryCell> kButtons[] = {
        {"onClickButtonRead", &PrinceStoryCell::onClickButtonRead},
        {"onClickButtonNewStory", &PrinceStoryCell::onClickButtonNewStory},
    };
    if (target != this || !name) return nullptr;
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void PrinceStoryCell::applyData(const CellQuestStory& row) {
    // Must come first: it fills data, characterType and the secret flags read below, and may
    // change data.cardId.
    applyCommonData(row);
    if (auto* thumbnail = getObjectAs<engine::Sprite>("imageThumbnail")) {
        thumbnail->setColor(data.thumbnailLit ? engine::Color3B::WHITE : engine::Color3B::BLACK);
        thumbnail->setOpacity(data.thumbnailLit ? 255 : 128);
    }
    setText("labelOutline", data.outlineText);
    // The layout's height is read once, as the label is moved below. With a height of 50, a row
    // without balance sits at 41 however often the cell is filled; reading it anew would give 41,
    // then 32.
    if (titleBaseY == -1.0f) titleBaseY = getNodePositionY("labelOutline");
    const bool balance = data.hasBalance && setBalancePoint(false);
    setNodeVisible("nodeBalance", balance);
    setNodePositionY("labelOutline", balance ? titleBaseY : titleBaseY - 9);
    setNodeVisible("labelOutline", true);
    setNewIcon(!data.isRead && data.userCardId > 0);
    setNodeColor("maskDisable", engine::Color3B::BLACK);
    setNodeOpacity("maskDisable", 153);
    const bool held = data.isReadBack || data.hasAdditionalReward; // read-back, or a reward still due
    if (held) {
        setNodeVisible("nodeButtonRead", false);
        setBtnEnable("buttonRead", false);
        setNodeVisible("nodeDisable", true);
    } else {
        setNodeVisible("nodeButtonRead", data.isReadable);
        setBtnEnable("buttonRead", data.isReadable);
        setNodeVisible("nodeDisable", !data.isReadable);
    }
    // A readable row needs no condition and ends here. If it is held, the new-story button and a
    // small text take the place of the title.
    if (data.isReadable) {
        if (held) {
            setText("textDisable", lang("10526"));
            setNodeVisible("nodeButtonNewStory", true);
            setBtnEnable("nodeButtonNewStory", true);
            setNodeVisible("labelOutline", false);
            setTextFontSize("textDisable", 9);
        }
        return;
    }
    // Called once per fill and before writeCondition, because it may lower data.requiredLevel by
    // 10 and a second call would lower it again.
    const std::int64_t qualifying = findQualifyingCard();
    const std::int64_t evolved = evolvedCardOf(data.cardId);
    const bool evolvedSecret = evolved > 0 && isSecretStory;
    // The plain case: a qualifying card opens the story if new stories are allowed, otherwise the
    // condition is shown.
    if (!evolvedSecret) {
        if (qualifying && data.isNewStoryAllowed) {
            showNewStory(qualifying);
            return;
        }
        setNodeVisible("nodeButtonNewStory", false);
        setBtnEnable("nodeButtonNewStory", false);
        writeCondition(qualifying != 0);
        return;
    }
    bool newStory = qualifying && data.isNewStoryAllowed;
    // The evolved card's stories are numbered by side, 1 for Sun and 3 for Moon, in line with how
    // applyCommonData sorts a twinkle card's stories.
    const int seq = characterType == CharacterType::Sun ? 1 : 3;
    auto [begin, end] = TUserCardStoryStatusDao::selectAll();
    // An unread status row for the evolved card's story opens the row too, even when no card
    // qualifies.
    for (auto it = begin; it != end && !newStory; ++it)
        newStory =
            it->second.cardId == evolved && it->second.cardStorySeqNo == seq && it->second.playStatus == 0;
    // A sister card (the same prince's other line) leaning to this form raises the level.
    const long account = PlatformUtils::getAccountId<long>();
    bool ownsCard = false;
    bool sisterSun = false;
    bool sisterMoon = false;
    std::string digits = std::to_string(data.cardId);
    // The sister's id differs in its first digit: 10234 and 20234 both give 50234. Ids that start
    // with another digit have no sister here.
    const bool hasSister = !digits.empty() && (digits[0] == '1' || digits[0] == '2');
    if (hasSister) digits[0] = '5';
    const std::int64_t sister = hasSister ? std::stoll(digits) : 0;
    auto [cb, ce] = TUserCardDao::selectAll();
    for (auto it = cb; it != ce; ++it) {
        const TUserCard& card = it->second;
        if (card.accountId != account) continue;
        if (card.cardId == data.cardId) ownsCard = true;
        if (hasSister && card.cardId == sister) {
            // The player may own several sisters, so the flags gather over all of them and both
            // can be set; equal sun and moon values set neither.
            sisterSun = sisterSun || card.characterSun > card.characterMoon;
            sisterMoon = sisterMoon || card.characterSun < card.characterMoon;
        }
    }
    // Runs after the search for a card, so it changes the level shown and not who qualifies. A
    // level of 70 that findQualifyingCard lowered to 60 is shown as 70 again.
    if (hasSister && !ownsCard &&
        ((characterType == CharacterType::Sun && sisterSun) ||
         (characterType == CharacterType::Moon && sisterMoon)))
        data.requiredLevel = saturate::add(data.requiredLevel, 10); // a master param of INT_MAX
    setNodeVisible("nodeButtonNewStory", newStory);
    setBtnEnable("nodeButtonNewStory", newStory);
    if (newStory) {
        showNewStory(qualifying);
        return;
    }
    writeCondition(qualifying != 0);
}

std::int64_t PrinceStoryCell::findQualifyingCard() {
    // A row tied to one of the player's cards is judged by that card alone; the search below is
    // for rows without one.
    if (data.userCardId != 0) {
        if (data.userCardId <= 0) return 0;
        return data.levelValue >= data.requiredLevel ? data.userCardId : 0;
    }
    if (isSecretStory && evolvedCardOf(data.cardId) > 0)
        data.requiredLevel = saturate::sub(data.requiredLevel, 10);
    const long account = PlatformUtils::getAccountId<long>();
    const int sub = MCardStoryDao::selectById(data.cardId, data.cardStorySeqNo).cardStorySubType;
    std::int64_t best = 0;
    int bestLevel = 0;
    auto [begin, end] = TUserCardDao::selectAll(); // ascending user card id
    for (auto it = begin; it != end; ++it) {
        const TUserCard& card = it->second;
        if (card.accountId != account || card.cardId != data.cardId || card.cardLevel < data.requiredLevel)
            continue;
        // The highest level wins and a tie keeps the earlier card: ids 11 and 15, both at level
        // 60, give 11. As bestLevel starts at 0, a card of level 0 is never chosen.
        if (card.cardLevel <= bestLevel) continue;
        // A sun secret passes over cards that lean to moon, and a moon secret those that lean to
        // sun. A card with 5 and 5 passes both tests.
        if (isSunMoonSecretStory && sub == 4 && card.characterSun < card.characterMoon) continue;
        if (isSunMoonSecretStory && sub == 5 && card.characterMoon < card.characterSun) continue;
        best = card.userCardId;
        bestLevel = card.cardLevel;
    }
    return best;
}

void PrinceStoryCell::showNewStory(std::int64_t userCardId) {
    setNodeVisible("nodeButtonNewStory", true);
    setBtnEnable("nodeButtonNewStory", true);
    // Kept for onClickButtonNewStory, which sends this id to the delegate.
    data.userCardId = userCardId;
    setText("textDisable", lang("10489"));
    setTextFontSize("textDisable", 11);
}

void PrinceStoryCell::writeCondition(bool qualified) {
    setTextFontSize("textDisable", 11);
    // The text is built in a fixed order: the secret prefixes, the general label, then the level
    // itself or, once a card qualifies, a set text in its place.
    if (data.requiredLevel > 0) {
        std::string text;
        if (isSecretStory) text += lang("10538");
        if (isSunMoonSecretStory) text += lang("10539");
        text += lang("10537");
        text += qualified ? lang("10479") : std::to_string(data.requiredLevel);
        setText("textDisable", text);
        return;
    }
    const MCardStory& story = MCardStoryDao::selectById(data.cardId, data.cardStorySeqNo);
    // Without a level, story 1 of 3 gets a text; story 2 of 3 or 1 of 1 gets an empty one, which
    // also clears what an earlier row left.
    const bool firstOfSeveral =
        story.cardStorySeqNo != story.cardStoryTotalSeqNo && story.cardStorySeqNo == 1;
    setText("textDisable", firstOfSeveral ? lang("10482") : "");
}

void PrinceStoryCell::onClickButtonRead(engine::Ref*, unsigned int) {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (!delegate) return;
    // The row's index comes from the table cell, which must be the direct parent; otherwise the
    // press does nothing beyond its sound.
    auto* cell = dynamic_cast<engine::TableViewCell*>(getParent());
    if (!cell) return;
    delegate->readStory(static_cast<int>(cell->getIdx()));
}

void PrinceStoryCell::onClickButtonNewStory(engine::Ref*, unsigned int) {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (delegate)
        delegate->gotoNewStoryScene(static_cast<long>(data.userCardId), static_cast<long>(data.cardId),
                                    data.cardStorySeqNo);
}

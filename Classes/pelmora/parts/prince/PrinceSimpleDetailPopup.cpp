/*
 * Loads the popup from its layout and fills it from a card row plus two values the row does not
 * give by itself here: the love flag and the dearness level. The filling overloads of createPopup
 * end in setDispData, which writes the labels, pictures and skill blocks in one pass and remembers
 * the card's id. After that, control comes in through btnEvent: the detail, skill and close
 * buttons hand over to the owner's callbacks, while the lock is worked here on the row with the
 * remembered id. The closing timeline reports back through completedAnimationSequenceNamed.
 */
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPrinceProtection.h"
#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideCustomDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/hideout/DearnessBonusWork.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/logic/CardLogic.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {

// Lines a skill text may take before it is shortened; the skill detail button depends on that
// shortening, see the end of setDispData.
constexpr int kDetailLines = 2;
// Where node_prince_positioning goes when the voice actor line is hidden.
constexpr float kNoVoiceActorY = -14.0f;

using cnlang::lang;

// Current over maximum without spaces: ratio(3, 5) gives "3/5".
std::string ratio(int a, int b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

std::string comma(int value) {
    return PartsBaseObj::longToStringWithComma(value, false);
}

} // namespace

PrinceSimpleDetailPopup* PrinceSimpleDetailPopup::createPopup() {
    // The cast checks the loaded node: a layout whose root is another class gives null here, and
    // the filling overloads pass that null on, so callers must test the result.
    auto* popup = dynamic_cast<PrinceSimpleDetailPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) engine::log(engine::LogLevel::Error, "PrinceSimpleDetailPopup: no popup from %s", kLayout);
    return popup;
}

PrinceSimpleDetailPopup* PrinceSimpleDetailPopup::createPopup(const TUserCard& card) {
    PrinceSimpleDetailPopup* popup = createPopup();
    // For a player's card the love flag and dearness level are worked out from the row; a
    // supporter's come ready with its config instead.
    if (popup)
        popup->setDispData(card, CardLimitBreakLogic::isLove(card),
                           DearnessBonusWork::getDearnessLevel(card));
    return popup;
}

PrinceSimpleDetailPopup* PrinceSimpleDetailPopup::createPopup(long userCardId) {
    // A copy: filling the popup must not hold a row of the table.
    const TUserCard card = TUserCardDao::selectById(userCardId);
    return createPopup(card);
}

PrinceSimpleDetailPopup* PrinceSimpleDetailPopup::createPopup(const ConfigSupporter& supporter) {
    PrinceSimpleDetailPopup* popup = createPopup();
    if (popup) popup->setDispData(supporter.supportCardDto, supporter.isLove, supporter.dearnessLevel);
    return popup;
}

// Fills the whole popup. The love flag and dearness level are parameters because a supporter's
// card brings its own; they feed the heart, the level label and the status bonus alike, so pass
// values that belong to the same card.
void PrinceSimpleDetailPopup::setDispData(const TUserCard& card, bool isLove, int dearnessLevel) {
    // Kept for the lock button: btnEvent needs an id of at least 1 and toggleLock looks the row up
    // again by it.
    _userCardId = card.userCardId;
    const MCard& master = MCardDao::selectById(card.cardId);
    const auto accountId = PlatformUtils::getAccountId<long long>();

    setImg("img_prince", PelmoraResourceUtil::getCardImagePath(card.cardId, 1));
    setImg("img_attr", PelmoraResourceUtil::getCardAttrImagePath(master.attr, 1));

    // A material card cannot be parted with by mistake: it has no lock.
    if (master.enhanceType != 0) {
        setNodeVisible("_lockButton", false);
    } else {
        setNodeVisible("_lockButton", true);
        setBtnProtectionExistsImg(card);
    }

    // The layout holds two star rows and exactly one is shown. The rarity goes to the visible one,
    // so both names must be chosen by the same flag.
    const bool maxBreaks = CardLimitBreakLogic::isMaxLimitBreak(card);
    setNodeVisible("ccb_prince_limit_break_rare", maxBreaks);
    setNodeVisible("ccb_prince_rare", !maxBreaks);
    if (auto* stars =
            getObjectAs<PrinceRarityStars>(maxBreaks ? "ccb_prince_limit_break_rare" : "ccb_prince_rare"))
        stars->setRarity(master.rare);

    setText("txt_prince_name", master.name);
    setText("txt_prince_nickname", master.shortDetail);

    auto voiceActors = MCvInsideCustomDao::selectByCardId(card.cardId);
    auto actor = voiceActors.begin();
    // The first voice actor listed for the card is the one named. Without one the line is hidden
    // and the block is shifted to suit.
    if (actor != voiceActors.end()) {
        setText("txt_cv", "CV:" + MCvDao::selectById(actor->cvId).cvName);
    } else {
        setNodeVisible("txt_cv", false);
        setNodePositionY("node_prince_positioning", kNoVoiceActorY);
    }

    if (CardLogic::isPrinceCard(card)) {
        // One bonus from level and love flag is applied to hp, attack and recovery; the level,
        // cost and limit break count are shown as stored.
        const std::int64_t bonus = DearnessBonusWork::getDearnessBonus(dearnessLevel, isLove);
        setText("txt_limit_breakValue", ratio(card.limitBreakCount, master.maxLimitBreakCount));
        setText("txt_prince_level", ratio(card.cardLevel, card.maxCardLevel));
        setText("txt_costValue", std::to_string(master.cost));
        setText("txt_prince_hp", comma(DearnessBonusWork::getDearnessBonusStatus(card.hp, bonus)));
        setText("txt_prince_attack",
                comma(DearnessBonusWork::getDearnessBonusStatus(card.attackPoint, bonus)));
        setText("txt_prince_cure",
                comma(DearnessBonusWork::getDearnessBonusStatus(card.recoveryPoint, bonus)));
    } else {
        // Cards that are not princes get a dash in the same six labels the other branch fills. A
        // new status label belongs in both branches, or the layout's own text stays on such cards.
        for (const char* label : {"txt_limit_breakValue", "txt_prince_level", "txt_costValue",
                                  "txt_prince_hp", "txt_prince_attack", "txt_prince_cure"})
            setText(label, "--");
    }

    setNodeVisible("img_heart", isLove);
    // Level 0 or below hides the label, and its text is then left untouched.
    setNodeVisible("_dearnessLevelLabel", dearnessLevel > 0);
    if (dearnessLevel > 0) setText("_dearnessLevelLabel", std::to_string(dearnessLevel));

    // Set when the battle skill's text had to be shortened; stays false for a card without such a
    // skill.
    bool specificCut = false;
    const std::vector<TUserCardSkill> specific = CardSkillLogic::findSpecificSkill(card);
    // The piece block makes sense just with a battle skill, so it goes when the list is empty;
    // name and detail labels stay, with the placeholder text and an empty line.
    setNodeVisible("node_prince_skill_piece", !specific.empty());
    if (specific.empty()) {
        setText("txt_prince_skill_name", lang("02313"));
        setText("txt_prince_skill_detail", "");
    } else {
        // The first entry is the one shown. The reference points into the local vector, which
        // lives to the end of this method.
        const TUserCardSkill& learned = specific.front();
        const MCardSkill& skill = MCardSkillDao::selectById(learned.skillId);
        setText("txt_prince_skill_name", skill.skillName);
        setImg("img_skill_attr", PelmoraResourceUtil::getCardAttrImagePath(master.attr, 0));
        // The piece count belongs to a skill at a given level, hence the lookup by both: the same
        // skill at level 2 and level 3 reads two different rows.
        const int pieces =
            MCardSkillLevelDao::selectById(learned.skillId, learned.skillLevel).activeConditionNum;
        setText("txt_piece_num", PelmoraFormat::format(lang("02750"), pieces));
        setText("txt_lv_num",
                ratio(learned.skillLevel, CardSkillLogic::getMaxSkillLevel(learned.skillId, 1)));
        // Returns whether the text was too long for the box, which is what decides the detail
        // button below.
        specificCut =
            setEllipsisTextWithIsTextOverBoxWidth("txt_prince_skill_detail", skill.skillDetail, kDetailLines);
    }

    bool leaderCut = false;
    const std::vector<TUserCardSkill> leader = CardSkillLogic::findLeaderSkill(card);
    // Same pattern as the battle skill, but without pieces or level.
    if (leader.empty()) {
        setText("txt_support_skill_name", lang("02313"));
        setText("txt_support_skill_detail", "");
    } else {
        const MCardSkill& skill = MCardSkillDao::selectById(leader.front().skillId);
        setText("txt_support_skill_name", skill.skillName);
        leaderCut = setEllipsisTextWithIsTextOverBoxWidth("txt_support_skill_detail", skill.skillDetail,
                                                          kDetailLines);
    }
    // The way to the full skill texts is offered when at least one of the two was shortened; if
    // both fit, there is nothing more to read there.
    setNodeVisible("node_skill_detail", specificCut || leaderCut);

    // A card of another account gets its own heading; for the player's cards the text from the
    // layout stands.
    if (card.accountId != accountId) setText("txt_support", lang("02681"));
}

// Reads the state from the row it is given, not from the table, so toggleLock can show the new
// state before the row is stored.
void PrinceSimpleDetailPopup::setBtnProtectionExistsImg(const TUserCard& card) {
    setImg("_lockButtonImage",
           card.protectionExists == CARD_PROTECTION_LOCKED ? kLockedImage : kUnlockedImage);
}

// The detail button is disabled as well as hidden. setDispData sets the lock's visibility itself,
// so a call here or to setLockButton has to come after it to last.
void PrinceSimpleDetailPopup::setDetailButtonVisible(bool visible) {
    setNodeVisible("btn_detail", visible);
    setBtnEnable("btn_detail", visible);
    setNodeVisible("_lockButton", visible);
}

void PrinceSimpleDetailPopup::setLockButton(bool visible) {
    setNodeVisible("_lockButton", visible);
}

void PrinceSimpleDetailPopup::keyBackClicked() {
    // Sent by button name so that the back key meets the same checks and the same close callback
    // as a tap.
    invokeButtonEvent("btn_close");
}

void PrinceSimpleDetailPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    // Once a tap has started leaving the popup, further taps end here, so a quick double tap
    // cannot run two callbacks.
    if (getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // Releasing the finger counts both inside and outside the button; other control events are
    // dropped.
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    const std::string& name = button->getName();
    if (name == "btn_detail") {
        setIsMovePage(true); // leaving: later taps are ignored
        if (callbackOnDetail) callbackOnDetail(this);
    } else if (name == "btn_skill_detail") {
        setIsMovePage(true);
        if (callbackOnSkillDetail) callbackOnSkillDetail(this);
    } else if (name == "btn_close") {
        setIsMovePage(true);
        // With a callback the owner does the whole closing, sound included; without one the popup
        // plays the back sound and hides itself.
        if (callbackOnClose) {
            callbackOnClose(this);
        } else {
            PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
            hide(0);
        }
    } else if (name == "btn_lock" && _userCardId >= 1) {
        toggleLock();
        PartsBase::btnEvent(sender, event);
    } else {
        PartsBase::btnEvent(sender, event);
    }
}

// Flips the lock at once and lets the request follow: picture and row change without waiting for
// the answer.
void PrinceSimpleDetailPopup::toggleLock() {
    // Only the player's own row: a card shown from elsewhere (a supporter's) has none, and
    // writing one would add a prince the player does not own.
    if (!TUserCardDao::isById(_userCardId)) {
        engine::log(engine::LogLevel::Warn,
                    "PrinceSimpleDetailPopup: card %lld is not the player's; lock ignored",
                    static_cast<long long>(_userCardId));
        return;
    }
    TUserCard card = TUserCardDao::selectById(_userCardId);
    // Taken before the flip, since the request needs the old value to go back to. Unlocking sends
    // NOT_LOCKED with LOCKED as the value before.
    const int before = card.protectionExists;
    if (card.protectionExists == CARD_PROTECTION_LOCKED)
        card.protectionExists = CARD_PROTECTION_NOT_LOCKED;
    else if (card.protectionExists == CARD_PROTECTION_NOT_LOCKED)
        card.protectionExists = CARD_PROTECTION_LOCKED;
    // A lock the server does not take is put back by the request itself: the popup may be gone.
    ConfigPrinceProtection::create()->request(card.userCardId, card.protectionExists, before);
    setBtnProtectionExistsImg(card);
    TUserCardDao::updateEntity(card);
}

void PrinceSimpleDetailPopup::removeFromScreen() {
    // The parent may hold the last reference. Retaining first, with the matching release left to
    // the autorelease pool, keeps the object valid while its own callback is still running;
    // removing first could destroy it.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}

void PrinceSimpleDetailPopup::completedAnimationSequenceNamed(const char* sequence) {
    // The null test must come first, as std::string cannot be built from null. The "end" sequence
    // is not passed on to the base class, and nothing touches the popup after the callback, which
    // may have removed it.
    if (sequence && std::string(sequence) == "end") {
        if (callbackOnEnd) callbackOnEnd(this);
        return;
    }
    PartsBase::completedAnimationSequenceNamed(sequence);
}

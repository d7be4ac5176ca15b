/*
 * Fills a card sheet from master data and handles its close and skill detail buttons.
 * createFromFile loads the layout, after which setupDispData looks up the card, its voice actor
 * and its two skills and writes them into nodes found by name. It also stores the card id and a
 * node name, which skillDetailPopupShow needs later, so the sheet has to be filled before its
 * buttons are used. Each button first offers its action to a callback and falls back to the
 * built-in behaviour when none is set.
 */
#include "Classes/pelmora/parts/prince/ProfilePopup.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideCustomDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillCustomDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/logic/CardLogic.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {

// Where the name block goes when there is no voice-actor line.
constexpr float kPositioningWithoutCv = -14.f;

// Applies to both skill texts; a longer one is cut and makes the detail button appear.
constexpr int kSkillDetailLines = 2;
constexpr int kStoryLines = 4;

using cnlang::lang;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// The sheet shows a prince at its limit, so the current value and the maximum are the same: 5
// gives "5/5".
std::string bothWays(int value) {
    return PelmoraFormat::format("%d/%d", value, value);
}

} // namespace

ProfilePopup* ProfilePopup::create() {
    return engine::createAutoreleased<ProfilePopup>();
}

// dynamic_cast passes null through, so a failed load and a root of another class end in the same
// log line and null result.
ProfilePopup* ProfilePopup::createFromFile() {
    auto* popup = dynamic_cast<ProfilePopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "ProfilePopup: no popup from %s", kLayout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

// The popup base has first claim on a name; what it does not take goes to PartsBaseObj, whose
// answer is returned.
bool ProfilePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler ProfilePopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const char* name) {
    // A control selector in the layout that should reach this class needs a row here. Names
    // without a row, and targets other than this popup, go on to the base.
    static constexpr handlertable::Button<ProfilePopup> kButtons[] = {
        {"btnEvent:", &ProfilePopup::btnEvent},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// Needs the layout loaded, since the nodes are addressed by their names. The id is a card id
// rather than that of an owned copy, so the figures come from the master record and not from a
// player's progress.
void ProfilePopup::setupDispData(std::int64_t cardId, const std::string& skillPopupName) {
    _cardId = cardId;
    _skillPopupName = skillPopupName;
    const MCard& card = MCardDao::selectById(cardId);
    setImg("img_prince", PelmoraResourceUtil::getCardImagePath(cardId, 1));
    setImg("img_attr", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
    // The cast gives null when the node is absent or of another class, and the stars are then
    // skipped.
    if (auto* stars = dynamic_cast<PrinceRarityStars*>(getObject("ccb_prince_rare")))
        stars->setRarity(card.rare);
    setText("txt_prince_name", card.name);
    setText("txt_prince_nickname", card.shortDetail);

    auto actors = MCvInsideCustomDao::selectByCardId(cardId);
    // A card may list several actors but only the first is shown. With none, the line is hidden
    // and the name block moves to close the gap.
    if (actors.begin() != actors.end()) {
        setText("txt_cv", PelmoraFormat::format("CV:%s", MCvDao::selectById(actors.begin()->cvId).cvName));
    } else {
        setNodeVisible("txt_cv", false);
        setNodePositionY("node_prince_positioning", kPositioningWithoutCv);
    }

    setText("txt_limit_breakValue", bothWays(card.maxLimitBreakCount));
    // The level cap depends on the limit break count, so the maximum count goes in: a card with 4
    // shows "4/4" above and here the cap reached at 4, written twice.
    setText("txt_prince_level",
            bothWays(CardLogic::calcMaxLevelWithLimitBreakCount(cardId, card.maxLimitBreakCount)));
    setText("txt_costValue", longToStringWithComma(card.cost, false));
    setText("txt_prince_hp", longToStringWithComma(card.limitBreakMaxHp, false));
    setText("txt_prince_attack", longToStringWithComma(card.limitBreakMaxAttackPoint, false));
    setText("txt_prince_cure", longToStringWithComma(card.limitBreakMaxRecoveryPoint, false));
    // Whether the story was cut is not kept, so a long story alone does not bring up the detail
    // button.
    setEllipsisText("txt_prince_story", card.backgroundStory, kStoryLines);

    // Starts false so that a prince without this skill cannot cause the detail button to show.
    bool battleCut = false;
    if (const MCardHaveSkill* battle = MCardHaveSkillCustomDao::getCardHaveSpecificSkill(cardId)) {
        const MCardSkill& skill = MCardSkillDao::selectById(battle->skillId);
        setText("txt_prince_skill_name", skill.skillName);
        // The top level is needed twice below: to select the level record that holds the piece
        // count, and for the level text, where 10 becomes "10/10".
        const int top = CardSkillLogic::getMaxSkillLevel(battle->skillId, 1);
        battleCut = setEllipsisTextWithIsTextOverBoxWidth("txt_prince_skill_detail", skill.skillDetail,
                                                          kSkillDetailLines);
        setImg("img_skill_attr", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 0));
        setText("txt_piece_num",
                PelmoraFormat::format(
                    lang("02680"), MCardSkillLevelDao::selectById(battle->skillId, top).activeConditionNum));
        setText("txt_lv_num", bothWays(top));
    } else {
        // Without a battle skill a fixed text replaces the name and the detail is emptied, so no
        // text from the layout shows through. The piece block is hidden because there is no level
        // record to fill it from.
        setText("txt_prince_skill_name", lang("02323"));
        setText("txt_prince_skill_detail", "");
        setNodeVisible("node_prince_skill_piece", false);
    }

    bool supportCut = false;
    // The support skill gets a name and a detail only; level and piece count belong to the battle
    // skill.
    if (const MCardHaveSkill* support = MCardHaveSkillCustomDao::getCardHaveLeaderSkill(cardId)) {
        const MCardSkill& skill = MCardSkillDao::selectById(support->skillId);
        setText("txt_support_skill_name", skill.skillName);
        supportCut = setEllipsisTextWithIsTextOverBoxWidth("txt_support_skill_detail", skill.skillDetail,
                                                           kSkillDetailLines);
    } else {
        setText("txt_support_skill_name", lang("02323"));
        setText("txt_support_skill_detail", "");
    }
    // The full texts are only worth a button when one of them was cut.
    setNodeVisible("node_skill_detail", battleCut || supportCut);
}

// Does nothing once a page move or closing has begun. A release outside the button still counts as
// a press.
void ProfilePopup::btnEvent(engine::Ref* sender, unsigned int event) {
    if (getIsMovePage() || !sender) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside)) return;
    const std::string& name = button->getName();
    if (name == "btn_close") {
        // A callback replaces the default completely: the sound, the move-page flag and close()
        // are all skipped. It must close the popup itself if that is wanted, and until then the
        // buttons stay active.
        if (_callbackOnClose) {
            _callbackOnClose(this);
            return;
        }
        setIsMovePage(true); // closing: no further button acts
        playSE("11002");
        close();
    } else if (name == "btn_skill_detail") {
        if (_callbackSkillDetail)
            _callbackSkillDetail(this);
        else
            skillDetailPopupShow();
    }
}

// Also public, so it can be called without the button. The sound plays before the parent is
// checked and is heard even if no popup follows.
void ProfilePopup::skillDetailPopupShow() {
    playSE("11001");
    // The skill popup becomes a sibling of this one, not a child, so this popup must already be on
    // a parent.
    engine::Node* parent = getParent();
    if (!parent) {
        engine::log(engine::LogLevel::Error, "ProfilePopup: the skill popup has no parent to go on");
        return;
    }
    PrinceSkillPopup* popup = PrinceSkillPopup::createPopup();
    if (!popup) return;
    popup->setName(_skillPopupName);
    // The null user card stands for no owned copy, since this sheet knows just a card id.
    popup->setupSkillInfo(static_cast<long>(_cardId), TUserCardDao::NullObject, false);
    // Captures nothing and works on the popup it is given, so it stays valid even if this sheet is
    // removed first.
    popup->setCallbackOnClose([](PrinceSkillPopup* shown) {
        playSE("11002");
        shown->close();
    });
    popup->open();
    // One step above this sheet: at z-order 10 the skill popup gets 11 and covers it.
    parent->addChild(popup, getLocalZOrder() + 1);
}

/*
 * Shows a card's battle and leader skill, taking the texts from the master data and the level from
 * the player's copy of the card. openOn runs the usual sequence of loading, filling, setting the
 * close callback, opening and adding to the owner. If one of the skills is missing, setupSkillInfo
 * has dispOneData rearrange the window for the other. The back key and a touch outside the frame
 * both end in callbackOnClose, so a popup made through createPopup needs that callback set before
 * it can be closed this way.
 */
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"

#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillCustomDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"

namespace {

// More lines than the short detail popup allows, so a text shortened there has more room here.
constexpr int kDetailLines = 4;

using cnlang::lang;

// Pieces needed at exactly this level, put into the language text.
std::string pieces(std::int64_t skillId, int level) {
    return PelmoraFormat::format(lang("02316"),
                                 MCardSkillLevelDao::selectById(skillId, level).activeConditionNum);
}

// Spaced, unlike the short popup's ratio: level 2 of 5 reads "2 / 5".
std::string levels(int level, int maxLevel) {
    return std::to_string(level) + " / " + std::to_string(maxLevel);
}

} // namespace

PrinceSkillPopup* PrinceSkillPopup::create() {
    return engine::createAutoreleased<PrinceSkillPopup>();
}

PrinceSkillPopup* PrinceSkillPopup::createPopup() {
    auto* popup = dynamic_cast<PrinceSkillPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "PrinceSkillPopup: no popup from %s", kLayout);
        return nullptr;
    }
    // Done here and not in openOn, so popups opened by other owners also leave their parent once
    // closed.
    popup->initRemovedOnClose();
    return popup;
}

PrinceSkillPopup* PrinceSkillPopup::openOn(engine::Node* owner, long cardId, const TUserCard& userCard,
                                           bool isSupporter) {
    // Without an owner nothing is loaded. Null therefore means either no owner or a layout of
    // another class.
    PrinceSkillPopup* popup = owner ? createPopup() : nullptr;
    if (!popup) return nullptr;
    popup->setName(kNodeName);
    popup->setupSkillInfo(cardId, userCard, isSupporter);
    // The lambda captures nothing and works on the popup it is handed, so it holds no reference
    // that could keep the popup alive or outlast it.
    popup->setCallbackOnClose([](PrinceSkillPopup* shown) {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        shown->close();
    });
    popup->open();
    owner->addChild(popup, kPopupZOrder);
    return popup;
}

bool PrinceSkillPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // Two bases have layout members. The popup base is asked first, and a name it does not claim
    // goes on to the parts base, which keeps it for lookups such as setText.
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

void PrinceSkillPopup::onTouchEnded(engine::Touch* touch, engine::Event*) {
    // A touch that ends inside the frame is ignored, so reading the texts does not close the
    // popup.
    if (isTouchedOutOfFrame(touch) && callbackOnClose) callbackOnClose(this);
}

void PrinceSkillPopup::keyBackClicked() {
    if (callbackOnClose) callbackOnClose(this);
}

void PrinceSkillPopup::setupSkillInfo(long cardId, const TUserCard& userCard, bool isSupporter) {
    // Which skills exist is asked by card id, not from the player's copy, so the popup also works
    // for a card the player does not own.
    const MCardHaveSkill* leader = MCardHaveSkillCustomDao::getCardHaveLeaderSkill(cardId);
    const MCardHaveSkill* battle = MCardHaveSkillCustomDao::getCardHaveSpecificSkill(cardId);
    // A missing leader skill leaves the battle block alone, and the other way round. With both
    // present the layout keeps its two-block arrangement.
    if (!leader) dispOneData(BattleSkill);
    if (!battle) dispOneData(LeaderSkill);

    if (battle) {
        const MCardSkill& skill = MCardSkillDao::selectById(battle->skillId);
        setText("txt_prince_skill_name", skill.skillName);
        setEllipsisText("txt_prince_skill_detail", skill.skillDetail, kDetailLines);
        setImg("img_skill_attr",
               PelmoraResourceUtil::getCardAttrImagePath(MCardDao::selectById(cardId).attr, 0));
        const int maxLevel = CardSkillLogic::getMaxSkillLevel(skill.skillId, 1);
        // Both labels use the highest level here: a skill that ends at level 5 shows "5 / 5" and
        // the pieces for level 5.
        if (userCard.userCardId < 1) {
            // Not owned: the skill as far as it goes.
            setText("txt_piece_num", pieces(skill.skillId, maxLevel));
            setText("txt_lv_num", levels(maxLevel, maxLevel));
        } else {
            const std::vector<TUserCardSkill> learned = CardSkillLogic::findSpecificSkill(userCard);
            // An owned card without a learned battle skill keeps the layout's piece and level
            // texts; the check also guards front() on an empty list.
            if (!learned.empty()) {
                const TUserCardSkill& first = learned.front();
                setText("txt_piece_num", pieces(first.skillId, first.skillLevel));
                setText("txt_lv_num", levels(first.skillLevel, maxLevel));
            }
        }
    }
    // The leader skill has no level or pieces on show, so the player's copy is not needed for it.
    if (leader) {
        const MCardSkill& skill = MCardSkillDao::selectById(leader->skillId);
        setText("txt_support_skill_name", skill.skillName);
        setEllipsisText("txt_support_skill_detail", skill.skillDetail, kDetailLines);
    }
    if (isSupporter) setText("txt_support", lang("02751"));
}

// Shows one block, hides the other and fits the frame and title to what is left.
void PrinceSkillPopup::dispOneData(DispType dispType) {
    struct Layout {
        bool battle;
        float frameHeight;
        const char* moved;
        float movedY;
        float titleY;
    };
    // Indexed by DispType, so the rows must stay in the enum's order: BattleSkill (0) takes height
    // 190 and title 65, LeaderSkill (1) takes 170 and 55.
    static const Layout kLayouts[] = {
        {true, 190.f, "node_battle_skill", 0.f, 65.f},
        {false, 170.f, "node_leader_skill", 10.f, 55.f},
    };
    // Must precede the lookup: another value would read past the two rows.
    if (dispType != BattleSkill && dispType != LeaderSkill) return;
    const Layout& layout = kLayouts[dispType];
    setNodeVisible("node_battle_skill", layout.battle);
    setNodeVisible("node_leader_skill", !layout.battle);
    // Just the height changes; the width comes from the frame as it is.
    if (engine::Scale9Sprite* frame = getFrame())
        frame->setContentSize(engine::Size(frame->getContentSize().width, layout.frameHeight));
    setNodePositionY(layout.moved, layout.movedY);
    setNodePositionY("txt_title", layout.titleY);
}

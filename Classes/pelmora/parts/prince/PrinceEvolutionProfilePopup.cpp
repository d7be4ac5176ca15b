/*
 * Shows a card together with its evolved forms, one tab for each. The position in family links
 * everything: it is the tab number, the card to load and, as selectedIndex, the card the zoom
 * button opens. A tap on a tab runs loadResource, which locks the buttons, writes the texts at
 * once and starts the picture download; finishLoadResource then shows the picture and unlocks the
 * buttons. The texts, nodes and picture are reused from card to card, so each step must overwrite
 * or hide what the previous card left behind.
 */
#include "Classes/pelmora/parts/prince/PrinceEvolutionProfilePopup.h"

#include <cstring>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideCustomDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/logic/CardLogic.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/logic/CharacterLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/prince/PrinceFullPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/ClippingNode.h"
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"

namespace {

constexpr const char* kSource = "Classes/pelmora/parts/prince/PrinceEvolutionProfilePopup";
// Holds the buttons of both strips, so locking and setup needn't know which strip is on show.
constexpr const char* kTabButtons[] = {"tab2Base", "tab2Evolved", "tab3Base", "tab3Evolved1", "tab3Evolved2"};

using cnlang::lang;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false);
}

// The tab of each member in either strip, with its selected and unselected images.
struct TabLook {
    const char* button;
    const char* on;
    const char* off;
};
// Index 1 is the right end of the two-tab strip but the middle of the three-tab one: (false, 1)
// gives tab2Evolved with the seg03 images, (true, 1) gives tab3Evolved1 with seg02, and (true, 2)
// gives tab3Evolved2 with seg03 again.
TabLook tabLook(bool three, int index) {
    if (index == 0)
        return {three ? "tab3Base" : "tab2Base", "images/ui/btn_seg01_on.png", "images/ui/btn_seg01_off.png"};
    if (index == 1 && three)
        return {"tab3Evolved1", "images/ui/btn_seg02_on.png", "images/ui/btn_seg02_off.png"};
    return {index == 1 ? "tab2Evolved" : "tab3Evolved2", "images/ui/btn_seg03_on.png",
            "images/ui/btn_seg03_off.png"};
}

// The card's first skill row of the division, in key order.
const MCardHaveSkill* firstSkill(std::int64_t cardId, int division) {
    // Walks the table from the start on each call. Null means the card has no skill of that
    // division, and applyCardStatus then writes its replacement texts.
    auto [it, end] = MCardHaveSkillDao::selectAll();
    for (; it != end; ++it)
        if (it->second.cardId == cardId && it->second.skillDivision == division) return &it->second;
    return nullptr;
}

} // namespace

PrinceEvolutionProfilePopup* PrinceEvolutionProfilePopup::create() {
    return engine::createAutoreleased<PrinceEvolutionProfilePopup>();
}

// The preloader is created with one reference, which this object owns and gives back in the
// destructor.
PrinceEvolutionProfilePopup::PrinceEvolutionProfilePopup() : preloader(new ResourcePreloader()) {}

PrinceEvolutionProfilePopup::~PrinceEvolutionProfilePopup() {
    preloader->release();
}

PrinceEvolutionProfilePopup* PrinceEvolutionProfilePopup::createFromId(long cardId) {
    auto* popup = dynamic_cast<PrinceEvolutionProfilePopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "PrinceEvolutionProfilePopup: no popup from %s", kLayout);
        return nullptr;
    }
    popup->setName(getPopupName());
    // Has to follow the reading of the layout, because it writes into the layout's nodes straight
    // away.
    popup->initialize(cardId);
    return popup;
}

bool PrinceEvolutionProfilePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                            engine::Node* node) {
    // Four members are also kept in typed fields. A stored member is still passed on to the base
    // at the end, as clearCardStatus addresses rarity by its name too.
    if (target == this && name) {
        engine::RefPtr<engine::Node>* member = std::strcmp(name, "layerPrince") == 0  ? &layerPrince
                                               : std::strcmp(name, "faceCenter") == 0 ? &faceCenter
                                               : std::strcmp(name, "loading") == 0    ? &loading
                                                                                      : nullptr;
        if (member || std::strcmp(name, "rarity") == 0) {
            if (!node) {
                layoutmembers::reportAssertion(kSource, __LINE__);
                // Ends the assignment here, so the base isn't handed the missing node.
                return true;
            }
            if (member) {
                *member = node;
            } else if (auto* stars = dynamic_cast<PrinceRarityStars*>(node)) {
                rarity = stars;
            } else {
                layoutmembers::reportAssertion(kSource, __LINE__);
                return true;
            }
        }
    }
    return AbstractPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler PrinceEvolutionProfilePopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                        const char* name) {
    // A selector carries no tab number, so each tab has its own handler that supplies it.
    static constexpr handlertable::Button<PrinceEvolutionProfilePopup> kButtons[] = {
        {"onClickTab2Base", &PrinceEvolutionProfilePopup::onClickTab2Base},
        {"onClickTab2Evolved", &PrinceEvolutionProfilePopup::onClickTab2Evolved},
        {"onClickTab3Base", &PrinceEvolutionProfilePopup::onClickTab3Base},
        {"onClickTab3Evolved1", &PrinceEvolutionProfilePopup::onClickTab3Evolved1},
        {"onClickTab3Evolved2", &PrinceEvolutionProfilePopup::onClickTab3Evolved2},
        {"onClickZoomButton", &PrinceEvolutionProfilePopup::onClickZoomButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void PrinceEvolutionProfilePopup::onNodeLoaded() {
    // 128 out of 255 is about half opaque.
    for (const char* member : {"bgSkill", "bgStory", "bannerBgNotMet"})
        setNodeOpacity(member, 128);
    // A layout that leaves a member out never offers it: reported here.
    if (!layerPrince || !faceCenter || !loading || !rarity) layoutmembers::reportAssertion(kSource, __LINE__);
}

void PrinceEvolutionProfilePopup::onTouchedOutOfFrame() {
    // A tap outside acts just like the back key, with the same sound; the event is unused there,
    // so null will do.
    onKeyBackClicked(nullptr);
}

void PrinceEvolutionProfilePopup::onCompletedClose() {
    removeFromParent();
}

void PrinceEvolutionProfilePopup::onKeyBackClicked(engine::Event*) {
    playSE("11002");
    close();
}

void PrinceEvolutionProfilePopup::initialize(long cardId) {
    // Puts placeholders in place first, so the layout's sample contents don't show for a card that
    // is still to be applied.
    clearCardStatus();
    family = CharacterLogic::getEvolutionPatternList(cardId);
    setupTabs();
    // Opens on the tab of the requested card: in a family of cards 10, 11 and 12, asking for 12
    // gives index 2. A card that isn't found falls back to the first tab.
    int index = 0;
    for (std::size_t i = 0; i < family.size(); ++i)
        if (family[i].second == cardId) {
            index = static_cast<int>(i);
            break;
        }
    if (family.empty()) {
        // A card without a family shows itself alone.
        family.emplace_back(CharacterType::None, cardId);
    }
    loadResource(index);
}

// Reads family, so initialize must fill it first. Both strips are labelled though only one is
// visible.
void PrinceEvolutionProfilePopup::setupTabs() {
    setAllButtonsEnabled(false);
    for (const char* button : kTabButtons)
        setBtnZoomOnTouchDown(button, false);
    setNodeVisible("tab3", isThreeTabs());
    setNodeVisible("tab2", !isThreeTabs());
    auto label = [this](std::size_t index) {
        // A family of two has no third member, so text3Evolved2 becomes empty instead of reading
        // past the end.
        if (index >= family.size()) return std::string();
        const CharacterType type = family[index].first;
        // The suffix marks an evolved form; a member of type None shows the plain name alone.
        return CharacterTypeUtil::getName(type) + (type != CharacterType::None ? "覚醒" : "");
    };
    setText("text2Base", label(0));
    setText("text2Evolved", label(1));
    setText("text3Base", label(0));
    setText("text3Evolved1", label(1));
    setText("text3Evolved2", label(2));
}

void PrinceEvolutionProfilePopup::setAllButtonsEnabled(bool enabled) {
    for (const char* button : kTabButtons)
        setBtnEnable(button, enabled);
    setBtnEnable("buttonZoom", enabled);
}

// The chosen tab is disabled so that the same card can't be loaded again, while the others are
// enabled, which ends the lock set by loadResource. Only the visible strip is touched.
void PrinceEvolutionProfilePopup::refreshTabs(int index) {
    selectedIndex = index;
    const int tabs = isThreeTabs() ? 3 : 2;
    for (int i = 0; i < tabs; ++i) {
        const TabLook look = tabLook(isThreeTabs(), i);
        setBtnimg(look.button, i == index ? look.on : look.off);
        setBtnEnable(look.button, i != index);
    }
}

void PrinceEvolutionProfilePopup::loadResource(int index) {
    // Catches a tab with no card behind it, such as the second one when family holds a single
    // card. It must stand before the lock below: no download would follow to enable the buttons
    // again.
    if (index < 0 || static_cast<std::size_t>(index) >= family.size()) return;
    // Stays in force until finishLoadResource, so no tab or zoom tap can come between the request
    // and its answer.
    setAllButtonsEnabled(false);
    // The texts change at once but the picture only after the download, so the old prince is
    // hidden to keep him from standing beside another card's data.
    if (princePicture) princePicture->setVisible(false);
    if (loading) loading->setVisible(true);
    const std::int64_t cardId = family[static_cast<std::size_t>(index)].second;
    applyCardStatus(cardId);
    preloader->registerCard(static_cast<long>(cardId), ResourcePreloader::FLAG_CPK, false);
    retain(); // alive until the download has answered
    preloader->download(
        [this, index] {
            // The index is captured by value, as this runs after loadResource may have returned.
            // The release balances the retain above and must be the last step, since it can
            // destroy the popup.
            finishLoadResource(index);
            release();
        },
        false, true);
}

void PrinceEvolutionProfilePopup::finishLoadResource(int index) {
    // The index needs no second check: loadResource has tested it, and family is not changed after
    // initialize.
    showPicture(family[static_cast<std::size_t>(index)].second);
    refreshTabs(index);
    // refreshTabs enables tabs only, so the zoom button is unlocked separately.
    setBtnEnable("buttonZoom", true);
    if (loading) loading->setVisible(false);
}

void PrinceEvolutionProfilePopup::showPicture(std::int64_t cardId) {
    if (!layerPrince) return;
    // The clipped picture is built on first use and then kept; later calls only switch its card.
    if (!princePicture) {
        const engine::Size size = layerPrince->getContentSize();
        // A stencil the size of the layer cuts off whatever part of the picture reaches beyond it.
        // Its colour is not seen.
        auto* stencil = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), size.width, size.height);
        stencil->setAnchorPoint(engine::Vec2::ZERO);
        stencil->setPosition(engine::Vec2::ZERO);
        engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
        princePicture = EmotionalPrince::create(kPictureSituation);
        if (!clip || !princePicture) {
            // Back to null, so that the next call tries again and loadResource doesn't touch a
            // picture that was never added.
            princePicture = nullptr;
            return;
        }
        clip->addChild(princePicture);
        layerPrince->addChild(clip);
    }
    princePicture->setCardId(static_cast<long>(cardId));
    princePicture->reload();
    // With the anchor on the face, the position below puts the face itself on faceCenter, and the
    // scale shrinks the picture around that point.
    princePicture->setAnchorPointToFaceCenter();
    if (faceCenter) princePicture->setPosition(faceCenter->getPosition());
    princePicture->setScale(0.8f);
    princePicture->setVisible(true);
}

// The state before any card is applied: the banner reads as not met, and icons, actor and stars
// are hidden until there is something to show.
void PrinceEvolutionProfilePopup::clearCardStatus() {
    setNodeVisible("bannerBgMet", false);
    setNodeVisible("bannerBgNotMet", true);
    // These are member names of the layout and must match it letter for letter, textStroy
    // included.
    for (const char* label :
         {"textBannerMet", "textNickname", "textName", "textLimitBreak", "textCost", "textLevel", "textHp",
          "textAttack", "textCure", "textSkillPiece", "textSkillLevel", "textBattleSkillDescription",
          "textLeaderSkillDescription", "textStroy"})
        setText(label, "");
    for (const char* node : {"iconAttribute", "iconSkillAttribute", "textCV", "rarity"})
        setNodeVisible(node, false);
    setText("textBattleSkillName", lang("10469"));
    setText("textLeaderSkillName", lang("10470"));
}

// Runs again for each tab, so every branch has to write or hide its fields; one left out would
// keep the value of the card shown before.
void PrinceEvolutionProfilePopup::applyCardStatus(std::int64_t cardId) {
    const MCard& card = MCardDao::selectById(cardId);
    // Met means that the card is in this account's card book.
    const bool met = TUserCardBookDao::isById(PlatformUtils::getAccountId<long long>(), cardId);
    setNodeVisible("bannerBgMet", met);
    setNodeVisible("bannerBgNotMet", !met);
    // The met text takes two values in this order: the limit break count reached and the highest
    // one possible.
    setText("textBannerMet",
            met ? PelmoraFormat::format(lang("10464"), CardLimitBreakLogic::getCurrentMaxLimitBreak(cardId),
                                        card.maxLimitBreakCount)
                : lang("10465"));
    setImg("iconAttribute", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
    setNodeVisible("iconAttribute", true);
    if (rarity) {
        rarity->setRarity(card.rare);
        rarity->setVisible(true);
    }
    setText("textNickname", card.shortDetail);
    setText("textName", card.name);
    auto actors = MCvInsideCustomDao::selectByCardId(cardId);
    auto actor = actors.begin();
    // Only the first actor row is used. Without one the label is hidden, so its old text doesn't
    // matter.
    if (actor != actors.end())
        setText("textCV", PelmoraFormat::format("CV:%s", MCvDao::selectById(actor->cvId).cvName));
    setNodeVisible("textCV", actor != actors.end());
    setText("textLimitBreak", PelmoraFormat::format("%d", card.maxLimitBreakCount));
    setText("textCost", PelmoraFormat::format("%d", card.cost));
    // Level and the three values below are those at full limit break, not those of the player's
    // own copy.
    setText("textLevel", PelmoraFormat::format("%d", CardLogic::calcMaxLevelWithLimitBreakCount(
                                                         cardId, card.maxLimitBreakCount)));
    setText("textHp", PartsBaseReader::longToStringWithComma(card.limitBreakMaxHp, false));
    setText("textAttack", PartsBaseReader::longToStringWithComma(card.limitBreakMaxAttackPoint, false));
    setText("textCure", PartsBaseReader::longToStringWithComma(card.limitBreakMaxRecoveryPoint, false));

    // Division 1 is the battle skill and division 2, further down, the leader skill.
    if (const MCardHaveSkill* battle = firstSkill(cardId, 1)) {
        const MCardSkill& skill = MCardSkillDao::selectById(battle->skillId);
        setText("textBattleSkillName", skill.skillName);
        setImg("iconSkillAttribute", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 0));
        setNodeVisible("iconSkillAttribute", true);
        // The skill is shown at its highest level: the condition count is read for that level, and
        // a maximum of 5 appears as 5/5.
        const int level = CardSkillLogic::getMaxSkillLevel(battle->skillId, 1);
        setText(
            "textSkillPiece",
            PelmoraFormat::format(lang("10466"),
                                  MCardSkillLevelDao::selectById(battle->skillId, level).activeConditionNum));
        setText("textSkillLevel", PelmoraFormat::format("%d/%d", level, level));
        setEllipsisText("textBattleSkillDescription", skill.skillDetail, 2);
    } else {
        // Going from a card with a battle skill to one without would otherwise leave the old piece
        // count, level and description standing.
        setText("textBattleSkillName", lang("10467"));
        setNodeVisible("iconSkillAttribute", false);
        for (const char* label : {"textSkillPiece", "textSkillLevel", "textBattleSkillDescription"})
            setText(label, "");
    }
    if (const MCardHaveSkill* leader = firstSkill(cardId, 2)) {
        const MCardSkill& skill = MCardSkillDao::selectById(leader->skillId);
        setText("textLeaderSkillName", skill.skillName);
        setEllipsisText("textLeaderSkillDescription", skill.skillDetail, 2);
    } else {
        setText("textLeaderSkillName", lang("10468"));
        setText("textLeaderSkillDescription", "");
    }
    setEllipsisText("textStroy", card.backgroundStory, 4);
}

void PrinceEvolutionProfilePopup::onClickTab(unsigned int event, int index) {
    // Refused input stops before the sound, so a tap that does nothing also stays silent.
    if (!isAllowInput(event)) return;
    playSE("11001");
    loadResource(index);
}

void PrinceEvolutionProfilePopup::onClickTab2Base(engine::Ref*, unsigned int event) {
    onClickTab(event, 0);
}
// Index 1 is the second family member in either strip, so this handler and onClickTab3Evolved1
// load the same position.
void PrinceEvolutionProfilePopup::onClickTab2Evolved(engine::Ref*, unsigned int event) {
    onClickTab(event, 1);
}
void PrinceEvolutionProfilePopup::onClickTab3Base(engine::Ref*, unsigned int event) {
    onClickTab(event, 0);
}
void PrinceEvolutionProfilePopup::onClickTab3Evolved1(engine::Ref*, unsigned int event) {
    onClickTab(event, 1);
}
void PrinceEvolutionProfilePopup::onClickTab3Evolved2(engine::Ref*, unsigned int event) {
    onClickTab(event, 2);
}

void PrinceEvolutionProfilePopup::onClickZoomButton(engine::Ref*, unsigned int event) {
    // The cast turns a negative index into a very large number, so this one comparison rejects
    // both ends of the range.
    if (!isAllowInput(event) || static_cast<std::size_t>(selectedIndex) >= family.size()) return;
    playSE("11001");
    PrinceFullPopup* full =
        PrinceFullPopup::createFromId(family[static_cast<std::size_t>(selectedIndex)].second);
    if (!full) return;
    // The full view becomes a child of this popup and so goes away with it. It is added before
    // open is called.
    addChild(full, getLocalZOrder() + 1);
    full->open();
}

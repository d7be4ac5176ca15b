// The prince detail's story side: the heart (love) and sweet story buttons with their states
// and popups, the story and gallery buttons, the small figure, and the popups a newly drawn
// prince brings.
#include <vector>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigNaviVoice.h"
#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Scene/prince/PrinceDetailLayer.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/battle/ChibiSelfy.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardStoryCustomDao.h"
#include "Classes/pelmora/data/story/MCardStillCustomDao.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/navigation/VoiceArchiveDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/gacha/others/GachaStoryPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"

namespace {

// Cast to CardVoiceType when the small figure is tapped.
constexpr int kSelfyVoiceType = 12;
// The sub types are compared with cardStorySubType in the story rows and are also what
// getSecretStoryStatus() is asked about.
constexpr int kLoveSubType = 3;
constexpr int kSweetSunSubType = 4;
constexpr int kSweetMoonSubType = 5;
// The index is the status from getSecretStoryStatus(), 0 to 3, so the order must not change.
// openStoryPopup() uses the same order, with the sweet buttons offset by 4.
constexpr const char* kHeartButtons[] = {"_btnHeartNone", "_btnHeartLowLevel", "_btnHeartUnread",
                                         "_btnHeartRead"};
constexpr const char* kSweetButtons[] = {"_btnSweetNone", "_btnSweetLowLevel", "_btnSweetUnRead",
                                         "_btnSweetRead"};

using cnlang::lang;

// An evolution row leads from cardId to evoAfterCardId; this follows it backwards by one step. The
// whole table is walked on each call. An empty result means that no row evolves into this card,
// which the callers take as "not evolved".
std::vector<std::int64_t> preForms(std::int64_t cardId) {
    std::vector<std::int64_t> ids;
    auto [it, end] = MCardEvolutionDao::selectAll();
    for (; it != end; ++it)
        if (it->second.evoAfterCardId == cardId) ids.push_back(it->second.cardId);
    return ids;
}

// The same table followed forwards, again by one step. Callers that look two steps ahead call it
// again for each id they got.
std::vector<std::int64_t> evolvedForms(std::int64_t cardId) {
    std::vector<std::int64_t> ids;
    auto [it, end] = MCardEvolutionDao::selectAll();
    for (; it != end; ++it)
        if (it->second.cardId == cardId) ids.push_back(it->second.evoAfterCardId);
    return ids;
}

// Returns the first row with either sub type, or nullptr. The pointer leads into the caller's
// vector, so the vector must be a named one that outlives its use; a temporary would leave it
// dangling.
const MCardStory* firstOf(const std::vector<MCardStory>& stories, int subType, int otherSubType = -1) {
    for (const MCardStory& s : stories)
        if (s.cardStorySubType == subType || s.cardStorySubType == otherSubType) return &s;
    return nullptr;
}

bool hasStill(std::int64_t cardId) {
    const auto stills = MCardStillCustomDao::selectByCardId(cardId);
    return stills.begin() != stills.end();
}

bool hasStory(std::int64_t cardId, int subType, int otherSubType = -1) {
    const std::vector<MCardStory> stories = MCardStoryCustomDao::selectByCardId(cardId);
    return firstOf(stories, subType, otherSubType) != nullptr;
}

} // namespace

// Guards both the heart and the sweet buttons: they are for the player's own prince, and only
// while isDeckPrince() holds.
bool PrinceDetailLayer::hasSecretStories() const {
    return _parameter->dispType == PrinceDetailLayerParameter::kDispOwnPrince && isDeckPrince();
}

// Shows at most one heart button. An evolved card shows the real state of its love story, while a
// card not yet evolved only hints at what its next form offers.
void PrinceDetailLayer::refreshLoveStatus() {
    for (const char* button : kHeartButtons)
        setNodeVisible(button, false);
    if (!hasSecretStories() || _mCard.rare <= 2 || _mCard.secretStoryType == 1) return;
    const std::vector<std::int64_t> before = preForms(_mCard.cardId);
    if (!before.empty()) {
        // One pre-form of rarity 2 or less is enough to leave all heart buttons hidden.
        for (std::int64_t id : before)
            if (MCardDao::selectById(id).rare <= 2) return;
        const int state = CardLimitBreakLogic::getSecretStoryStatus(_userCard, kLoveSubType);
        // A status outside 0 to 3 shows no button and must not reach the array.
        if (state >= 0 && state <= 3) setNodeVisible(kHeartButtons[state], true);
        // Only the read state gets its callback here; the other states go through the
        // onClickedHeart... methods.
        if (state == 3)
            if (auto* read = dynamic_cast<PartsBase*>(getObject("_btnHeartRead")))
                read->setCallbackOnClickBtn(
                    [this](PartsBase*, engine::Ref*, unsigned int) { openStoryPopup(3); });
        return;
    }
    // Only the first next form is looked at: the low level button if it has a love story, the none
    // button if not, and no button when the card has no next form.
    const std::vector<std::int64_t> after = evolvedForms(_mCard.cardId);
    if (after.empty()) return;
    setNodeVisible(hasStory(after.front(), kLoveSubType) ? "_btnHeartLowLevel" : "_btnHeartNone", true);
}

void PrinceDetailLayer::refreshSweetStatus() {
    for (const char* button : kSweetButtons)
        setNodeVisible(button, false);
    if (!hasSecretStories() || _mCard.rare <= 5) return;
    // Rarity 6 goes on only when the card is not itself the result of an evolution; rarity 7 and
    // above goes on either way.
    if (_mCard.rare == 6 && !preForms(_mCard.cardId).empty()) return;
    // The larger balance picks the story, and a tie counts as sun: sun 50 and moon 50 give sub
    // type 4, sun 50 and moon 51 give 5.
    const int subType =
        _userCard.characterMoon > _userCard.characterSun ? kSweetMoonSubType : kSweetSunSubType;
    const int state = CardLimitBreakLogic::getSecretStoryStatus(_userCard, subType);
    // Status 0 is left out on purpose of the range: it goes to the else branch with the
    // out-of-range values, where the next forms decide whether the low level button appears.
    if (state >= 1 && state <= 3) {
        setNodeVisible(kSweetButtons[state], true);
        if (state == 3)
            if (auto* read = dynamic_cast<PartsBase*>(getObject("_btnSweetRead")))
                read->setCallbackOnClickBtn(
                    [this](PartsBase*, engine::Ref*, unsigned int) { openStoryPopup(7); });
    } else {
        const std::vector<std::int64_t> after = evolvedForms(_mCard.cardId);
        // Leaves before the shift below, so the heart buttons and the figure keep their places
        // when there is no next form.
        if (after.empty()) return;
        for (std::int64_t id : after) {
            if (hasStory(id, kSweetSunSubType)) setNodeVisible("_btnSweetLowLevel", true);
            // Looks a second evolution ahead, where a sun or a moon story counts; one step ahead
            // only a sun story does.
            for (std::int64_t next : evolvedForms(id))
                if (hasStory(next, kSweetSunSubType, kSweetMoonSubType))
                    setNodeVisible("_btnSweetLowLevel", true);
        }
    }
    // The heart buttons make room for the sweet one, and the figure with them.
    if (getObject("_btnHeartRead") && getObject("_btnSweetUnRead")) {
        // Read before the loop, which moves _btnHeartRead too. The four heart buttons share one
        // spot because at most one is visible. With x at 300 and a width of 100 they go to 205,
        // and a figure at 300 goes to 220.
        const engine::Vec2 at = getNodePosition("_btnHeartRead");
        const float width = getNodeContentSizeWidth("_btnSweetUnRead");
        for (const char* button : kHeartButtons)
            setNodePosition(button, at.x - width + 5, at.y);
        if (getObject("_selfyNode")) {
            const engine::Vec2 selfy = getNodePosition("_selfyNode");
            setNodePosition("_selfyNode", selfy.x - width + 20, selfy.y);
        }
    }
}

// Gives the number for the heart's low level text. -1 means that there is none to name, and
// openStoryPopup() then opens nothing.
int PrinceDetailLayer::heartLevel() const {
    if (!preForms(_mCard.cardId).empty()) {
        // An evolved card starts from 0, not -1, so its popup opens even when it has no love story
        // row. With several such rows the last one counts.
        int level = 0;
        for (const MCardStory& s : MCardStoryCustomDao::selectByCardId(_mCard.cardId))
            if (s.cardStorySubType == kLoveSubType) level = s.param;
        return level;
    }
    const std::vector<std::int64_t> after = evolvedForms(_mCard.cardId);
    if (after.empty()) return -1;
    int level = -1;
    for (std::int64_t id : after) {
        const std::vector<MCardStory> stories = MCardStoryCustomDao::selectByCardId(id);
        const MCardStory* love = firstOf(stories, kLoveSubType);
        // Each next form must have a love story; one without it makes the whole answer -1.
        // Otherwise the last form's value is returned.
        if (!love) return -1;
        level = love->param;
    }
    return level;
}

// The counterpart for the sweet story, where -1 again means that no popup opens. A card of type 4
// is asked for its own sun story only, other cards for those of their later forms.
int PrinceDetailLayer::sweetLevel() const {
    int level = -1;
    if (CharacterTypeUtil::getType(_mCard.cardId) == CharacterType(4)) {
        const std::vector<MCardStory> stories = MCardStoryCustomDao::selectByCardId(_mCard.cardId);
        for (const MCardStory& s : stories)
            if (s.cardStorySubType == kSweetSunSubType) level = s.param;
        return level;
    }
    const std::vector<std::int64_t> after = evolvedForms(_mCard.cardId);
    for (std::int64_t id : after) {
        const std::vector<MCardStory> stories = MCardStoryCustomDao::selectByCardId(id);
        // A next form without a sun story is passed over here, unlike in heartLevel(), so the last
        // form that has one decides.
        if (const MCardStory* sweet = firstOf(stories, kSweetSunSubType)) level = sweet->param;
    }
    // Only when no next form has a level is the step after it tried, and only by way of the first
    // next form. If A evolves to B and B to C, B has no sun story and C has a moon story with
    // param 70, the result for A is 70.
    if (level < 0 && !after.empty())
        for (std::int64_t id : evolvedForms(after.front())) {
            const std::vector<MCardStory> stories = MCardStoryCustomDao::selectByCardId(id);
            if (const MCardStory* sweet = firstOf(stories, kSweetSunSubType, kSweetMoonSubType))
                level = sweet->param;
        }
    return level;
}

// Button 0-3 the heart's states, 4-7 the sweet's.
void PrinceDetailLayer::openStoryPopup(int button) {
    if (_isBusy) return;
    playSound("11001");
    // A maker, not an action: a new CallFunc is created only in the case that opens a popup.
    // readAction below works the same way and leaves for the story list after closing.
    auto closeAction = [this] {
        return engine::CallFunc::create([this] {
            playSound("11002");
            hidePopup(false);
        });
    };
    auto readAction = [this] {
        return engine::CallFunc::create([this] {
            playSound("11001");
            hidePopup(false);
            leaveForStoryList();
        });
    };
    switch (button) {
    case 0:
        viewSingleButtonPopupNegative(lang("00879"), lang("00868"), closeAction(), "");
        break;
    case 1: {
        const int level = heartLevel();
        // The tap sound has already played at this point; without a level there is just no popup.
        if (level < 0) return;
        viewSingleButtonPopupNegative(PelmoraFormat::format(lang("00881"), level), lang("00868"),
                                      closeAction(), "");
        break;
    }
    case 2:
        viewDoubleButtonPopup(lang("00883"), lang("00868"), closeAction(), lang("00885"), readAction(), "");
        break;
    case 3: {
        // Rarity 7 and an evolved rarity 6 get one text; a rarity 6 that did not come from an
        // evolution gets the other, like the lower rarities.
        const bool higher = _mCard.rare == 7 || (_mCard.rare == 6 && !preForms(_mCard.cardId).empty());
        viewSingleButtonPopupNegative(lang(higher ? "10546" : "10545"), lang("00868"), closeAction(), "");
        break;
    }
    case 4:
        viewSingleButtonPopupNegative(lang("10555"), lang("10554"), closeAction(), "");
        break;
    case 5: {
        const int level = sweetLevel();
        if (level < 0) return;
        viewSingleButtonPopupNegative(PelmoraFormat::format(lang("10550"), level), lang("10549"),
                                      closeAction(), "");
        break;
    }
    case 6:
        viewDoubleButtonPopup(lang("10552"), lang("10551"), closeAction(), lang("10553"), readAction(), "");
        break;
    // Reached with 7, the sweet story already read, which refreshSweetStatus() passes in.
    default:
        viewSingleButtonPopupNegative(lang("10547"), lang("10548"), closeAction(), "");
        break;
    }
}

void PrinceDetailLayer::leaveForStoryList() {
    // The ids are copied into locals so that the callback needs nothing of this layer when it runs
    // later.
    const std::int64_t userCardId = _userCard.userCardId;
    const std::int64_t cardId = _userCard.cardId;
    changeSceneWithHideCaption([userCardId, cardId] {
        // The selection is stored before the scene changes, because changeSceneNow() is given
        // nothing but the scene type.
        ConfigPrinceStory::getInstance()->setSelectUserCardId(userCardId);
        ConfigPrinceStory::getInstance()->setSelectCardId(cardId);
        changeSceneNow(SCENE_PRINCE_PRINCE_STORY_LIST);
    });
}

// Heart states 0 to 2 arrive here and in the next two methods, sweet states 4 to 6 in the three
// after them. The read states 3 and 7 have their callbacks attached when the buttons are
// refreshed.
void PrinceDetailLayer::onClickedHeartNone(engine::Ref*, unsigned int) {
    openStoryPopup(0);
}
void PrinceDetailLayer::onClickedHeartLowLevel(engine::Ref*, unsigned int) {
    openStoryPopup(1);
}
void PrinceDetailLayer::onClickedHeartUnread(engine::Ref*, unsigned int) {
    openStoryPopup(2);
}
void PrinceDetailLayer::onClickedSweetNone(engine::Ref*, unsigned int) {
    openStoryPopup(4);
}
void PrinceDetailLayer::onClickedSweetLowLevel(engine::Ref*, unsigned int) {
    openStoryPopup(5);
}
void PrinceDetailLayer::onClickedSweetUnread(engine::Ref*, unsigned int) {
    openStoryPopup(6);
}

void PrinceDetailLayer::onClickedStoryButton(engine::Ref*, unsigned int) {
    if (_isBusy) return;
    playSound("11001");
    leaveForStoryList();
}

// The gallery button needs both a display that may offer it and at least one still. The still
// tables are not searched when the display already rules the button out.
void PrinceDetailLayer::refreshStillPictureButton() {
    const int dispType = _parameter->dispType;
    const bool offered = dispType != PrinceDetailLayerParameter::kDispOthersPrince &&
                         dispType != PrinceDetailLayerParameter::kDispRewardPreview &&
                         dispType != PrinceDetailLayerParameter::kDispNpcSupporter &&
                         _parameter->openReason != PrinceDetailLayerParameter::kOpenReasonGachaAnim &&
                         isDeckPrince();
    bool stills = false;
    if (offered) {
        const std::vector<std::int64_t> before = preForms(_mCard.cardId);
        // The stills of the form before count too, but only those of the first pre-form found.
        stills = hasStill(_mCard.cardId) || (!before.empty() && hasStill(before.front()));
    }
    setNodeVisible("_galleryButton", offered && stills);
}

void PrinceDetailLayer::onClickedGalleryButton(engine::Ref*, unsigned int) {
    if (_isBusy) return;
    playSound("11001");
    ConfigNaviVoice::getInstance()->setIsPlayNaviVoice(true);
    // Built now and captured by value, so the later scene change does not read _mCard.
    const PrinceGalleryLayerParameter parameter(_mCard.cardId);
    changeSceneWithHideCaption(
        [parameter] { ApplicationManager::getInstance()->changeScene(SCENE_PRINCE_GALLERY, parameter); });
}

void PrinceDetailLayer::onClickedVoiceButton(engine::Ref*, unsigned int) {
    if (_isBusy) return;
    playSound("11001");
    // Only for the player's own prince does _userCard decide what is shown; all other displays go
    // by the card itself.
    const std::int64_t shown = _parameter->dispType != PrinceDetailLayerParameter::kDispOwnPrince
                                   ? _mCard.cardId
                                   : CardStyleLogic::getDispCardId(_userCard);
    // A worn outfit is shown by its style id, which is no card id.
    const VoiceArchiveDetailLayerParameter parameter(
        MCardDao::isById(shown) ? ArchiveType::Card : ArchiveType::PrinceStyle, shown);
    changeSceneWithHideCaption(
        [parameter] { ApplicationManager::getInstance()->changeScene(SCENE_VOICE_ARCHIVE, parameter); });
}

// Builds the small figure anew on each call and hides its node when this is no deck prince.
void PrinceDetailLayer::refreshChibiSelfyView() {
    if (!isDeckPrince()) {
        setNodeVisible("_selfyNode", false);
        return;
    }
    engine::Node* holder = getObject("_selfyNode");
    if (!holder) return;
    // The former figure has to leave the node first, or the old and the new one would stand on top
    // of each other.
    if (_chibiSelfy) _chibiSelfy->removeFromParent();
    _chibiSelfy = ChibiSelfy::create();
    if (!_chibiSelfy) return;
    _chibiSelfy->setPosition(engine::Vec2::ZERO);
    const std::int64_t shown = CardStyleLogic::getDispCardId(_userCard);
    std::int64_t id = shown;
    // A worn outfit keeps the id from getDispCardId(); only a type 4 card with no style has its
    // figure chosen by balance.
    if (CharacterTypeUtil::getType(_userCard.cardId) == CharacterType(4) && _userCard.princeStyleId == 0) {
        // A twinkle form shows the sun or moon form its balance leans to.
        std::int64_t sun = 0;
        std::int64_t moon = 0;
        // For each pre-form, finds the row that produced it, whose characterType tells sun (1)
        // from moon (2). With rows 10 to 21 of type 1, 10 to 22 of type 2, and 21 and 22 both to
        // 30, card 30 gets sun 21 and moon 22; a balance of sun 40 to moon 60 then shows 22.
        for (std::int64_t before : preForms(_userCard.cardId)) {
            auto [it, end] = MCardEvolutionDao::selectAll();
            for (; it != end; ++it)
                if (it->second.evoAfterCardId == before) {
                    if (it->second.characterType == CharacterType(1)) sun = before;
                    if (it->second.characterType == CharacterType(2)) moon = before;
                    break;
                }
        }
        // An even balance matches neither branch and keeps the displayed id.
        if (_userCard.characterSun > _userCard.characterMoon)
            id = sun;
        else if (_userCard.characterMoon > _userCard.characterSun)
            id = moon;
        // 0 means that the side leaned to has no pre-form on record; the card's own id is used
        // instead.
        if (id == 0) id = _userCard.cardId;
    }
    _chibiSelfy->setupView(id);
    holder->addChild(_chibiSelfy);
    holder->setVisible(true);
    holder->setPositionY(holder->getPositionY() - 19);
}

void PrinceDetailLayer::onClickedSelfyButton(engine::Ref*, unsigned int) {
    playSound("11001");
    const std::int64_t id = _parameter->dispType != PrinceDetailLayerParameter::kDispOwnPrince
                                ? _mCard.cardId
                                : CardStyleLogic::getDispCardId(_userCard);
    const MVoice& voice = CardVoiceLogic::findVoiceAtRandom(id, CardVoiceType(kSelfyVoiceType));
    // A prince without such a voice finds the empty row, whose empty id plays nothing.
    PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
    // There may be no figure, since refreshChibiSelfyView() returns before making one when this is
    // no deck prince.
    if (_chibiSelfy) _chibiSelfy->doAttackAction();
}

// First of two popups after a draw: the meeting story here, then the voices, which
// VoiceOpenPopup() opens once this one is confirmed.
void PrinceDetailLayer::dispNewStoryPopup() {
    ConfigGacha* gacha = ConfigGacha::getInstance();
    if (!gacha->getIsNewChara()) return;
    // Cleared before the story is checked, so the news is used up by this call even if there is no
    // story to show, and a later call returns at once.
    gacha->setIsNewChara(false);
    if (!gacha->isHasMeetStory()) return;
    // The mode is set before createPopup(), which takes no argument to tell the two popups apart.
    gacha->setPopupMode(static_cast<ConfigGacha::PopupMode>(0));
    GachaStoryPopup* popup = GachaStoryPopup::createPopup();
    if (!popup) return;
    popup->setName(kGachaStoryPopupName);
    popup->setCallBackOnOk([this](GachaStoryPopup* shown) {
        playSound("11001");
        shown->close();
        // The first popup is closed before the second is opened, as both carry the same name.
        VoiceOpenPopup();
    });
    popup->open();
    addChild(popup, kTopZOrder - 1);
}

void PrinceDetailLayer::VoiceOpenPopup() {
    ConfigGacha* gacha = ConfigGacha::getInstance();
    gacha->setPopupMode(static_cast<ConfigGacha::PopupMode>(1));
    // With no new voices the chain ends here without a popup.
    if (gacha->gethideoutVoiceList().empty()) return;
    GachaStoryPopup* popup = GachaStoryPopup::createPopup();
    if (!popup) return;
    popup->setName(kGachaStoryPopupName);
    popup->setCallBackOnOk([](GachaStoryPopup* shown) {
        playSound("11001");
        // The list is emptied only when the player confirms; after that a further call finds
        // nothing to show.
        ConfigGacha::getInstance()->clearHideoutVoiceList();
        shown->close();
    });
    popup->open();
    addChild(popup, kTopZOrder - 1);
}

/*
 * Plays the two animations of an evolution one after the other inside node_anim, then leads the
 * player out of the screen. animationIndex carries the progress: runAnimation raises it as it
 * starts a file, so 1 means the form animation is up and 2 the result. Both the end of an
 * animation and a tap during the first one go through endAnimation, which starts the second. Once
 * the result has finished, a tap runs the end flow in btnEvent: mission notice, new story
 * confirmation, hideout voices, or straight back to the index. The chosen cards and figures come
 * from sceneParameter, which may be null and is tested before use.
 */
#include "Classes/pelmora/Scene/prince/PrinceEvolutionAnimLayer.h"

#include <utility>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigPrinceEvolution.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/gacha/others/GachaStoryPopup.h"
#include "Classes/pelmora/parts/mission/MissionClearNotification.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr const char* kNewStoryConfirmName = "pelmora-popup-PrinceEvolutionNewStoryConfirmPopup";
constexpr int kCardResource = 7;
constexpr int kHideoutVoiceMode = 2; // the story popup lists the evolution's hideout voices
constexpr int kNewStoryListTab = 5;
constexpr int kSituation = 1104;
constexpr CardViewSituationType kSituationType = CardViewSituationType(kSituation);
constexpr int kLeaderDivision = 2, kSkillDivision = 1;
constexpr int kEvolvedVoiceType = 18;

using cnlang::lang;
} // namespace

// The null result is what onEnter relies on to recognise an evolution it cannot show, so a new
// form needs a case here before this screen can play it.
const char* PrinceEvolutionAnimLayer::formAnimation(CharacterType type) {
    switch (type) {
    case CharacterType::Sun:
        return "ccbi/parts/anim/prince/kakuseiSun";
    case CharacterType::Moon:
        return "ccbi/parts/anim/prince/kakuseiMoon";
    case CharacterType::Star:
        return "ccbi/parts/anim/prince/kakuseiStar";
    case CharacterType::Twinkle:
        return "ccbi/parts/anim/prince/kakuseiKira";
    default:
        return nullptr;
    }
}

PrinceEvolutionAnimLayer* PrinceEvolutionAnimLayer::create() {
    return engine::createAutoreleased<PrinceEvolutionAnimLayer>();
}

PrinceEvolutionAnimLayer::PrinceEvolutionAnimLayer() {
    MissionClearNotification::installOn(this);
}

bool PrinceEvolutionAnimLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler PrinceEvolutionAnimLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    static constexpr handlertable::Button<PrinceEvolutionAnimLayer> kButtons[] = {
        {"btnEvent:", &PrinceEvolutionAnimLayer::btnEvent},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Both cards are fetched because the form animation shows the base card's picture and the result
// the evolved card's. Without a parameter nothing is registered, and isFinishedPreloadResource
// still answers from the preloader itself.
void PrinceEvolutionAnimLayer::startPreloadResource() {
    if (!sceneParameter) return;
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerCard(static_cast<long>(sceneParameter->baseCardId), kCardResource, false);
    preloader->registerCard(static_cast<long>(sceneParameter->cardId), kCardResource, false);
    preloader->download([] {}, true, true);
}

bool PrinceEvolutionAnimLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void PrinceEvolutionAnimLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // A missing parameter is read as CharacterType::None, which has no animation file, so both
    // cases leave for the top scene below instead of showing an empty screen.
    const char* form = formAnimation(sceneParameter ? sceneParameter->characterType : CharacterType::None);
    if (!form) {
        setIsMovePage(true);
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_APP_TOP, nullptr));
        return;
    }
    // The order matters: runAnimation treats index 0 as the form and anything later as the result,
    // and endAnimation moves on only from the first to the second.
    animationFiles = {form, kResultLayout};
    runAnimation();
}

void PrinceEvolutionAnimLayer::onExit() {
    // The animation goes before the base class leaves, so its manager no longer holds this layer
    // as delegate once the layer is off the stage.
    removeAnimation();
    PelmoraCoreLayer::onExit();
}

// Starts the file at animationIndex, after taking away the part that is still showing. Outside the
// list it only clears the holder, so a call after the result has started does not play anything
// again.
void PrinceEvolutionAnimLayer::runAnimation() {
    removeAnimation();
    if (animationIndex < 0 || animationIndex >= static_cast<int>(animationFiles.size())) return;
    const std::string& path = animationFiles[static_cast<std::size_t>(animationIndex)];
    engine::Node* holder = getObject("node_anim");
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(path.c_str()));
    // The index advances before the part is checked. If the form file fails to load, endAnimation
    // therefore sees 1 and starts the result; if the result fails too, it sees 2 and stops,
    // leaving the screen ready for the closing tap.
    const int index = animationIndex++;
    isAnimating = true;
    if (!part || !holder) {
        // A missing animation is skipped, so the screen never stalls on it.
        engine::log(engine::LogLevel::Error, "PrinceEvolutionAnimLayer: no animation \"%s\" or no node_anim",
                    path.c_str());
        endAnimation();
        return;
    }
    // removeAnimation finds the part again by this tag alone, since no pointer to it is kept.
    part->setTag(kAnimTag);
    auto* sound = PelmoraSoundManager::getInstance();
    if (index == 0) {
        fillForm(part);
        sound->stopSENoWait(true);
        sound->playSE("16003", false, 0.0f);
    } else {
        fillResult(part);
        // A tap can cut the form animation short, so its sound effect is stopped before the
        // result's own one begins.
        sound->stopSENoWait(true);
        sound->playSE("16005", false, 0.0f);
        playEvolvedVoice();
    }
    // The delegate brings the end of the sequence back to completedAnimationSequenceNamed. Without
    // it isAnimating would stay true and the result screen would ignore every tap.
    if (engine::LayoutAnimationManager* manager = part->getAnimationManager()) manager->setDelegate(this);
    holder->addChild(part);
}

// Sorts a card by its offset from each of three series bases; with the config switch off, all
// cards are Ordinary. For example 9010 has offset 10 from 9000 and falls in B, while 19005 matches
// nothing at 9000 (offset 10005) but has offset 5 from 19000 and falls in C. Offsets 3 and 4
// belong to no group, so 9003 stays Ordinary.
PrinceEvolutionAnimLayer::PictureGroup PrinceEvolutionAnimLayer::pictureGroup(std::int64_t cardId) {
    if (!PelmoraAppConfig::getAsBool(APP_CONFIG_CN_PRINCE_HIGHT_POSITION, true))
        return PictureGroup::Ordinary;
    for (const std::int64_t series : {9000, 19000, 29000}) {
        const std::int64_t n = cardId - series;
        if (n == 1) return PictureGroup::A;
        if (n == 10) return PictureGroup::B;
        if (n == 2 || (n >= 5 && n <= 9) || (n >= 11 && n <= 18)) return PictureGroup::C;
    }
    return PictureGroup::Ordinary;
}

float PrinceEvolutionAnimLayer::pictureRise(PictureGroup group) {
    switch (group) {
    case PictureGroup::A:
        return 200.f;
    case PictureGroup::B:
        return 160.f;
    case PictureGroup::C:
        return 100.f;
    default:
        return 0.f;
    }
}

// The group is taken from the evolved card although the picture set here is the base card's. An
// ordinary card fills both sprites; in the other groups the second sprite keeps the picture of its
// layout, and both sprites are raised by the same amount so that they still cover each other.
void PrinceEvolutionAnimLayer::fillForm(PartsBase* part) {
    if (!sceneParameter) return;
    const PictureGroup group = pictureGroup(sceneParameter->cardId);
    auto* first = dynamic_cast<engine::Sprite*>(part->getObject("img_prince1"));
    auto* second = dynamic_cast<engine::Sprite*>(part->getObject("img_prince2"));
    if (group == PictureGroup::Ordinary) {
        if (second) PelmoraResourceUtil::setCardFullImage(second, sceneParameter->baseCardId, kSituation);
    } else {
        const float rise = pictureRise(group);
        // The rise is added to the position from the layout, so this must run once per loaded
        // part: a second call on the same part would lift card 9010's pictures by 320 instead of
        // 160.
        for (engine::Sprite* picture : {first, second})
            if (picture) picture->setPositionY(picture->getPositionY() + rise);
    }
    if (first) PelmoraResourceUtil::setCardFullImage(first, sceneParameter->baseCardId, kSituation);
    if (second) second->setColor(engine::Color3B(255, 255, 255));
}

void PrinceEvolutionAnimLayer::fillResult(PartsBase* part) {
    if (!sceneParameter) return;
    const std::int64_t cardId = sceneParameter->cardId;
    const MCard& card = MCardDao::selectById(cardId);
    const PictureGroup group = pictureGroup(cardId);
    if (group != PictureGroup::Ordinary) {
        static constexpr const char* kGroupPictures[] = {"img_prince11", "img_prince12", "img_prince13"};
        // Turns the group into an index of kGroupPictures, so A, B and C must stay consecutive and
        // in this order in the enum. B gives 1, which shows img_prince12 and hides the other two.
        const int shown = static_cast<int>(group) - static_cast<int>(PictureGroup::A);
        part->setNodeVisible("img_prince1", false);
        for (int i = 0; i < 3; ++i)
            part->setNodeVisible(kGroupPictures[i], i == shown);
        if (auto* picture = dynamic_cast<engine::Sprite*>(part->getObject(kGroupPictures[shown])))
            PelmoraResourceUtil::setCardFullImage(picture, cardId, kSituation);
    }
    // This sprite is filled for the special groups as well, although it was hidden above for them;
    // only its visibility differs.
    if (auto* picture = dynamic_cast<engine::Sprite*>(part->getObject("img_prince1"))) {
        PelmoraResourceUtil::setCardFullImage(picture, cardId, kSituation);
        picture->setScale(PrinceImageUtil::getImageScale(cardId, kSituationType, 1.0f));
    }
    part->setNodeVisible("node_bk_background",
                         PrinceImageUtil::getBlackBackgroundFlg(cardId, kSituationType) == 1);
    part->setText("txt_hp1", PartsBaseReader::longToStringWithComma(sceneParameter->hp, false));
    part->setText("txt_attack1", PartsBaseReader::longToStringWithComma(sceneParameter->attack, false));
    part->setText("txt_recovery1", PartsBaseReader::longToStringWithComma(sceneParameter->heal, false));
    part->setText("txt_name", card.name);
    part->setText("txt_title", card.shortDetail);
    part->setImg("img_attr", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
    part->setRarity(card.rare);

    // Both names start with the same placeholder text, which remains when the card has no row for
    // that division. The details start empty and stay so in that case.
    std::string leaderName = lang("00936"), skillName = lang("00936");
    std::string leaderDetail, skillDetail;
    // In key order, that is by seqNo: a later row of a division replaces an earlier one.
    for (auto [it, end] = MCardHaveSkillDao::selectAll(); it != end; ++it) {
        const MCardHaveSkill& row = it->second;
        if (row.cardId != cardId) continue;
        // Other divisions are skipped before the skill lookup; past this line a row that is not
        // the leader's must be the skill's, which the two conditional assignments below depend on.
        if (row.skillDivision != kLeaderDivision && row.skillDivision != kSkillDivision) continue;
        const MCardSkill& skill = MCardSkillDao::selectById(row.skillId);
        (row.skillDivision == kLeaderDivision ? leaderName : skillName) = skill.skillName;
        (row.skillDivision == kLeaderDivision ? leaderDetail : skillDetail) = skill.skillDetail;
    }
    part->setText("txt_readerSkill1", PelmoraFormat::format(lang("00938"), leaderName));
    part->setText("txt_skill1", PelmoraFormat::format(lang("00939"), skillName));
    const std::pair<const char*, const std::string*> details[] = {{"txt_readerSkill2", &leaderDetail},
                                                                  {"txt_skill2", &skillDetail}};
    // The text is broken to fit its label, so the label itself is needed first; a member that is
    // missing or no label is left alone.
    for (const auto& [member, text] : details)
        if (auto* label = dynamic_cast<engine::Label*>(part->getObject(member)))
            part->setText(member, TextLabelUtil::convertLineBreakedString(label, *text, false));
}

// Any voice still playing is stopped first, even when there is nothing new to play. The first row
// in table order with the evolved card and the wanted voice type is played, and later matches are
// ignored.
void PrinceEvolutionAnimLayer::playEvolvedVoice() {
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    sound->stopVOICENoWait(true);
    if (!sceneParameter) return;
    for (auto [it, end] = MCardVoiceDao::selectAll(); it != end; ++it) {
        const MCardVoice& voice = it->second;
        if (voice.cardId != sceneParameter->cardId || static_cast<int>(voice.voiceType) != kEvolvedVoiceType)
            continue;
        sound->playVOICE(MVoiceDao::selectById(voice.voiceId).voiceFileId.c_str());
        return;
    }
}

// Reached from the delegate, from a tap that skips the form, and from runAnimation when a part is
// missing. At index 1 it starts the result, which sets isAnimating again; at 2 it only clears the
// flag, which opens the way for the closing tap.
void PrinceEvolutionAnimLayer::endAnimation() {
    isAnimating = false;
    if (animationIndex == 1) runAnimation();
}

void PrinceEvolutionAnimLayer::removeAnimation() {
    engine::Node* holder = getObject("node_anim");
    auto* part = holder ? dynamic_cast<PartsBase*>(holder->getChildByTag(kAnimTag)) : nullptr;
    if (!part) return;
    // The manager is detached before the part is removed, so a skipped form cannot report its end
    // afterwards and clear isAnimating while the result is still playing.
    if (engine::LayoutAnimationManager* manager = part->getAnimationManager()) manager->setDelegate(nullptr);
    part->removeFromParentAndCleanup(true);
}

void PrinceEvolutionAnimLayer::completedAnimationSequenceNamed(const char*) {
    endAnimation();
}

void PrinceEvolutionAnimLayer::backToIndex() {
    if (getIsMovePage()) return;
    // The flag is set before the scene change is asked for, and each way out tests it first, so a
    // second tap or a popup callback cannot request another change.
    setIsMovePage(true);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_EVOLUTION_INDEX, nullptr));
}

void PrinceEvolutionAnimLayer::openNewStoryList() {
    if (getIsMovePage()) return;
    // Created only after the guard above, so a blocked call leaves no parameter behind. The index
    // is given as the scene before the list.
    auto* parameter = new NewStoryListLayerParameter();
    parameter->beforeSceneId = SCENE_PRINCE_EVOLUTION_INDEX;
    parameter->startTab = kNewStoryListTab;
    setIsMovePage(true);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_NEW_STORY_LIST, parameter));
}

// Handles each tap on the screen according to animationIndex: during the form it skips to the
// result, during the result it does nothing, and after it the end flow runs. Senders other than
// control buttons and events other than 32 and 64 are dropped.
void PrinceEvolutionAnimLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!sender || getIsMovePage()) return;
    if (!dynamic_cast<engine::ControlButton*>(sender) || (event != 32 && event != 64)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (animationIndex == 1) {
        endAnimation();
        return;
    }
    if (animationIndex != 2 || isAnimating) return;
    engine::Node* parent = getParent();
    if (!parent) return;
    // A tap that reaches the screen under an end popup must not stack a second one.
    if (parent->getChildByName(kNewStoryConfirmName) || parent->getChildByName(kStoryPopupName)) return;
    // Closing the notice taps again, so the end flow starts over.
    if (auto* notice = MissionClearNotification::findOn(this)) {
        // The notice calls back after this method has returned, so the button is retained in the
        // callback; a plain pointer could dangle by then. The repeated call passes through every
        // check above once more.
        engine::RefPtr<engine::Ref> button(sender);
        if (notice->showNotificationPopup(MissionClearNotification::MEET_PRINCE,
                                          [this, button, event] { btnEvent(button.get(), event); }))
            return;
    }
    ConfigPrinceEvolution* evolution = ConfigPrinceEvolution::getInstance();
    // A newly opened story takes precedence: when hideout voices are waiting too, only the
    // confirmation is shown on this path.
    if (evolution->getIsOpenStory()) {
        showNewStoryConfirm(parent);
        return;
    }
    if (evolution->gethideoutVoiceList().empty()) {
        backToIndex();
        return;
    }
    showHideoutVoicePopup(parent);
}

// Asks whether to go to the new story list (right) or back to the index (left). If the popup
// cannot be made the index is opened at once, so the player is not left on a finished screen.
void PrinceEvolutionAnimLayer::showNewStoryConfirm(engine::Node* parent) {
    GachaPopupBase* popup = GachaPopupBase::createFromFile();
    if (!popup) {
        backToIndex();
        return;
    }
    popup->setName(kNewStoryConfirmName);
    // The popup hangs on the parent and not on this layer, so its callbacks hold a counted
    // reference that keeps the layer alive for as long as they may be called.
    engine::RefPtr<PrinceEvolutionAnimLayer> self(this);
    popup->setCallbackOnRight([self](GachaPopupBase*) { self->openNewStoryList(); });
    popup->setCallbackOnLeft([self](GachaPopupBase*) { self->backToIndex(); });
    engine::ValueMap disp;
    disp[paramGachaPopupBase[GachaPopupBase::kTxtRightBtn]] = engine::Value(lang("00940"));
    disp[paramGachaPopupBase[GachaPopupBase::kTxtLeftBtn]] = engine::Value(lang("00941"));
    disp[paramGachaPopupBase[GachaPopupBase::kDispType]] = engine::Value(8);
    disp[paramGachaPopupBase[GachaPopupBase::kMessage]] = engine::Value(lang("00942"));
    popup->setDispData(disp, nullptr, engine::TextHAlignment::CENTER);
    parent->addChild(popup);
}

void PrinceEvolutionAnimLayer::showHideoutVoicePopup(engine::Node* parent) {
    // The mode lives in the shared config, so it is set before the popup is created.
    ConfigGacha::getInstance()->setPopupMode(static_cast<ConfigGacha::PopupMode>(kHideoutVoiceMode));
    GachaStoryPopup* popup = GachaStoryPopup::createPopup();
    if (!popup) {
        // The list belongs to a singleton and outlives this screen. It is emptied here as well as
        // on OK, so the same voices are not offered again at the next evolution.
        ConfigPrinceEvolution::getInstance()->gethideoutVoiceList().clear();
        backToIndex();
        return;
    }
    popup->setName(kStoryPopupName);
    engine::RefPtr<PrinceEvolutionAnimLayer> self(this);
    popup->setCallBackOnOk([self](GachaStoryPopup* p) {
        // A second OK during the scene change ends here, before the sound is repeated or the popup
        // closed again.
        if (self->getIsMovePage()) return;
        ConfigPrinceEvolution::getInstance()->gethideoutVoiceList().clear();
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        p->close();
        self->backToIndex();
    });
    parent->addChild(popup);
    popup->open();
}

// The back key closes the topmost thing first: the layer's own popup, then the story confirmation,
// where it acts like the left button and returns to the index. Otherwise the key goes to the
// mission notice.
void PrinceEvolutionAnimLayer::keyBackClicked(engine::Event* event) {
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(true);
        return;
    }
    // The confirmation was added to this layer's parent, so it is looked up by name in the running
    // scene and not among the layer's children.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* confirm = scene ? scene->getChildByName(kNewStoryConfirmName) : nullptr;
    if (auto* popup = dynamic_cast<GachaPopupBase*>(confirm)) {
        if (getIsMovePage()) return;
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        popup->hide(0);
        backToIndex();
        return;
    }
    MissionClearNotification::keyBackClickedOn(this, event);
}

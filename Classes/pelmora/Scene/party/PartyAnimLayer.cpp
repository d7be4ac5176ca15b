/*
 * Plays the party animation, then leads the player through the reward popup and, if something went
 * to the present box, a second popup, and on to the next scene. startPreloadResource() picks the
 * party whose prince is shown, onEnter() starts the animation and may request a section tutorial,
 * and a tap on the button carries on from there. Two flags hold the flow back: _isConnecting while
 * the tutorial request is out, and the moving mark while the tutorial is on screen or the scene is
 * changing. Popups are found again by node name, and clearing that name marks them as answered.
 */
#include "Classes/pelmora/Scene/party/PartyAnimLayer.h"

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/common/ExchangeReturn.h"
#include "Classes/pelmora/Scene/gacha/GachaResultLayer.h"
#include "Classes/pelmora/Scene/party/PartyAnimLayerParameter.h"
#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/party/PartyPopupItem.h"
#include "Classes/pelmora/parts/party/PartyTexts.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kAnimationLayout = "ccbi/parts/anim/party/KangeiParty";
constexpr int kAnimationTag = 100;

} // namespace

using R = PartsBaseReader;

namespace {

// An entry that is not a map ranks as -1, below a rarity of 0 or more, so a malformed entry cannot
// win against a real party.
int rareOf(const engine::Value& party) {
    if (party.getType() != engine::Value::Type::MAP) return -1;
    return MCardDao::selectById(R::getDataLL(party.asValueMap(), "cardId")).rare;
}

} // namespace

PartyAnimLayer* PartyAnimLayer::create() {
    return engine::createAutoreleased<PartyAnimLayer>();
}

PartyAnimLayer::PartyAnimLayer() = default;

PartyAnimLayer::~PartyAnimLayer() {
    // Only while it is still this screen: the next screen's own start request would otherwise
    // lose its reply.
    if (ConfigSectionTutorial::getInstance()->getDelegate() == this)
        ConfigSectionTutorial::getInstance()->setDelegate(nullptr);
}

// The comparison is strict, so the first of equals stays: rarities 3, 5, 5 give index 0, then 1 as
// 5 > 3, then still 1 as 5 > 5 fails. An empty list gives -1. A list holding nothing but malformed
// entries still gives 0, which is why the caller checks the entry's type again.
int PartyAnimLayer::choosePartyIndex(const engine::ValueVector& parties) {
    int chosen = -1;
    for (std::size_t i = 0; i < parties.size(); ++i)
        if (chosen < 0 || rareOf(parties[i]) > rareOf(parties[static_cast<std::size_t>(chosen)]))
            chosen = static_cast<int>(i);
    return chosen;
}

// Used when the next screen is the gacha result, which must know where its own exit leads. Mode 6
// has no fixed answer and asks ConfigQuest; a mode without a case goes to the gacha top.
int PartyAnimLayer::gachaResultReturnScene(int animMode) {
    switch (animMode) {
    case 5:
        return SCENE_GACHA_EXCHANGE;
    case 6:
        return ConfigQuest::getInstance()->getRetiredSceneId();
    case 7:
        return SCENE_QUEST_MAP_DETAIL;
    case 11:
        return SCENE_JEWEL_EXCHANGE;
    case 13:
        return SCENE_PUZZLE_MISSION_EXCHANGE;
    default:
        return SCENE_GACHA_TOP;
    }
}

int PartyAnimLayer::nextSceneType() const {
    return _sceneParameter ? _sceneParameter->nextSceneType : SCENE_TOP_PAGE;
}

// Popups hang beside this layer rather than inside it when it has a parent. Whoever adds a popup
// or looks one up by name must go through here, or the duplicate check and the back key would
// search the wrong node.
engine::Node* PartyAnimLayer::popupParent() {
    return getParent() ? getParent() : this;
}

bool PartyAnimLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler PartyAnimLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* name) {
    static constexpr handlertable::Button<PartyAnimLayer> kButtons[] = {
        {"btnEvent:", &PartyAnimLayer::btnEvent},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void PartyAnimLayer::startPreloadResource() {
    const engine::ValueVector& parties = ConfigGacha::getInstance()->getPartyList();
    const int chosen = choosePartyIndex(parties);
    // The chosen party is copied, so the prince and the user card used later stay the same even if
    // the gacha's list changes meanwhile.
    if (chosen >= 0 && parties[static_cast<std::size_t>(chosen)].getType() == engine::Value::Type::MAP)
        _partyData = parties[static_cast<std::size_t>(chosen)].asValueMap();
    _partyIndex = parties.empty() ? 0 : static_cast<int>(parties.size()) - 1;
    // No usable party means no card to fetch, so no download is started.
    if (_partyData.empty()) return;
    getResourcePreloader()->registerCard(static_cast<long>(R::getDataLL(_partyData, "cardId")), 1, false);
    // The completion callback is empty because isFinishedPreloadResource() asks the preloader for
    // its state instead.
    getResourcePreloader()->download([] {}, true, true);
}

bool PartyAnimLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void PartyAnimLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    // The name has to be read before the music is stopped below; onExit() uses it to bring the
    // same music back.
    _bgmCueName = sound->getCurrentBgmCueName();
    // The list grows by one on each entry and runAnimation() moves the index on by one, so the two
    // keep step. First entry: size 1, index 0 plays and becomes 1. A second entry makes the size
    // 2, and index 1 is valid again.
    _animationFileList.push_back(kAnimationLayout);
    runAnimation();
    sound->stopBGMNoWait(true);
    const int scene = currentPelmoraSceneType();
    ConfigTutorialState* state = ConfigTutorialState::getInstance();
    // A screen type with no tutorial of its own sends nothing, so nothing may hold the button.
    if (state->checkShowSectionTutorial(scene, 0) && state->notStartedSectionTutorial(scene, 0) &&
        ConfigTutorialState::getTutorialIdBySceneType(scene, 0) != TUTORIAL_NONE) {
        // Set before the send, so that an answer arriving during the call would not have its reset
        // overwritten. Until a reply or an error clears it, btnEvent() ignores taps.
        _isConnecting = true;
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(scene, this, 0);
    }
}

void PartyAnimLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    // The end of the transition also lowers the flag raised by runAnimation(), without waiting for
    // the timeline's own end. From here on dispResultPopup() is no longer held back by it.
    _isAnimating = false;
}

void PartyAnimLayer::onExit() {
    // No music before the screen, none to bring back: an empty cue would be reported missing
    // and take the name of the music the next screen has started, which would then start over.
    if (!_bgmCueName.empty()) PelmoraSoundManager::getInstance()->playBGM(_bgmCueName.c_str(), true);
    removeAnimation();
    stopAllActions();
    PelmoraCoreLayer::onExit();
}

void PartyAnimLayer::completedAnimationSequenceNamed(const char*) {
    _isAnimating = false;
}

void PartyAnimLayer::removeAnimation() {
    engine::Node* anchor = getObject("node_anim");
    if (!anchor) return;
    if (auto* part = dynamic_cast<PartsBase*>(anchor->getChildByTag(kAnimationTag))) {
        // The delegate goes first, so the removed timeline can no longer report its end to this
        // layer and clear the flag of an animation started after it.
        if (engine::LayoutAnimationManager* manager = part->getAnimationManager())
            manager->setDelegate(nullptr);
        anchor->removeChildByTag(kAnimationTag, true);
    }
}

void PartyAnimLayer::runAnimation() {
    removeAnimation();
    // Raised before the checks; both failing paths below lower it again, because with no timeline
    // running no end would be reported and the rewards would stay blocked.
    _isAnimating = true;
    engine::Node* anchor = getObject("node_anim");
    // The index moves on after a successful start, so a further call without a new list entry ends
    // here and plays nothing.
    if (!anchor || _animationIndex < 0 || _animationIndex >= static_cast<int>(_animationFileList.size())) {
        engine::log(engine::LogLevel::Error, "PartyAnimLayer: no animation to play");
        _isAnimating = false;
        return;
    }
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(_animationFileList[_animationIndex].c_str()));
    if (!part) {
        engine::log(engine::LogLevel::Error, "PartyAnimLayer: %s cannot be read",
                    _animationFileList[_animationIndex].c_str());
        _isAnimating = false;
        return;
    }
    part->setTag(kAnimationTag);
    // The delegate is set before the sequence starts at the end of this method, so
    // completedAnimationSequenceNamed() is sure to hear of its end.
    if (engine::LayoutAnimationManager* manager = part->getAnimationManager()) manager->setDelegate(this);
    // One helper for both directions: the particle systems are stopped right after loading and
    // started again from the part's callback. A name that is missing, or is not a particle system,
    // is skipped.
    auto particles = [](PartsBase* p, bool start) {
        for (const char* name : {"particle1", "particle2"})
            if (auto* system = dynamic_cast<engine::ParticleSystem*>(p->getObject(name))) {
                if (start) {
                    system->setVisible(true);
                    system->resetSystem();
                } else {
                    system->stopSystem();
                }
            }
    };
    part->setCallFuncCcb([particles](engine::Node*, PartsBase* p) { particles(p, true); });
    particles(part, false);
    part->setImg("prince_anchor", "images/ui/btn_00023.png");
    // The prince is added as a child of the sprite set just above; a layout without that sprite
    // plays the animation without him.
    if (dynamic_cast<engine::Sprite*>(part->getObject("prince_anchor"))) {
        if (auto* prince = EmotionalPrince::create(CardViewSituationType(1301))) {
            prince->setSizeType(EmotionalPrince::SizeType(0));
            prince->setCardId(static_cast<long>(R::getDataLL(_partyData, "cardId")));
            prince->reload();
            prince->startBlinking();
            // Middle of the width, but the height of the face's centre, so princes of different
            // heights line up by their faces.
            prince->setAnchorPoint(engine::Vec2(0.5f, prince->getFaceCenterAnchorPoint().y));
            prince->setScale(1.0f);
            part->getObject("prince_anchor")->addChild(prince);
        }
    }
    anchor->addChild(part);
    if (engine::LayoutAnimationManager* manager = part->getAnimationManager())
        manager->runAnimationsForSequenceNamed("Default Timeline");
    PelmoraSoundManager::getInstance()->playSE("17001", false, 0.0f);
    ++_animationIndex;
}

// The first tap after the tutorial parts have arrived shows the tutorial instead of the rewards,
// whatever the touch event is. The moving mark set with it swallows further taps until the
// tutorial has ended and clears it; removeTutorial() also drops the parts, so the next tap reaches
// the rewards.
void PartyAnimLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    if (getIsMovePage() || _isConnecting) return;
    if (_tutorialMessageParts && !_tutorialMessageParts->getParent()) {
        setIsMovePage(true);
        addChild(_tutorialMessageParts.get(), kTutorialZOrder);
        return;
    }
    if (!dynamic_cast<engine::ControlButton*>(sender)) return;
    // A touch released outside the button counts as a tap as well.
    if (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    dispResultPopup();
}

void PartyAnimLayer::dispResultPopup() {
    // Once the screen moves on, a late call (a tutorial's end) would show the rewards again over
    // the screen being left.
    if (_isAnimating || getIsMovePage()) return;
    engine::Node* parent = popupParent();
    // A second reward popup (a second tap, the tutorial's end) would open a second present popup
    // with its OK and move on twice.
    if (parent->getChildByName("PartyPopupItem") || parent->getChildByName("GachaPopupBase")) return;
    const engine::ValueVector& parties = ConfigGacha::getInstance()->getPartyList();
    if (parties.empty()) {
        // Nothing was handed out after all: straight on.
        moveNextScene();
        return;
    }
    auto* popup = dynamic_cast<PartyPopupItem*>(PartsBase::loadUI(PartyPopupItem::kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "PartyAnimLayer: the reward popup cannot be read");
        moveNextScene();
        return;
    }
    popup->setName("PartyPopupItem");
    // The name marks a popup not yet answered: the back key looks for it by name, so an answered
    // popup still closing is found no more (or a second present popup would open), and a tap
    // on a popup the back key answered does nothing.
    popup->setCallbackOnOk([this](PartyPopupItem* shown) {
        if (shown->getName().empty()) return;
        shown->setName("");
        callbackPartyPopupItem();
    });
    parent->addChild(popup);
    // One party shows its rewards one by one; several show a sentence with their number instead,
    // so 3 parties give text 00304 filled with 3.
    const int p = static_cast<int>(parties.size());
    if (p == 1) {
        // The index was chosen at the preload over the list as it was then; the list may have
        // shrunk since, and reading past its end would be reading freed memory.
        const std::size_t at =
            _partyIndex >= 0 && _partyIndex < p ? static_cast<std::size_t>(_partyIndex) : std::size_t{0};
        const engine::Value& party = parties[at];
        // An entry that is not a map still opens the popup, with an empty reward list, so the
        // player can answer it and move on.
        static const engine::ValueVector kNone;
        popup->setDispData(partytext::lang("00302"), partytext::lang("00303"),
                           party.getType() == engine::Value::Type::MAP
                               ? R::getDataVec(party.asValueMap(), "partyRewardList")
                               : kNone);
    } else {
        popup->setDispDataMdsg(partytext::lang("00302"), partytext::lang("00303"),
                               partytext::format("00304", p));
    }
}

// The second step, reached from the reward popup's OK and from the back key. Without anything in
// the present box, or without a readable popup, it goes straight to the next scene, so a failed
// load does not strand the player here.
void PartyAnimLayer::callbackPartyPopupItem() {
    ConfigGacha* gacha = ConfigGacha::getInstance();
    if (!gacha->getIsPresentBox()) {
        moveNextScene();
        return;
    }
    GachaPopupBase* popup = GachaPopupBase::createFromFile();
    if (!popup) {
        moveNextScene();
        return;
    }
    popup->setName("GachaPopupBase");
    // The same name rule as for the reward popup: the first answer clears the name, and a tap
    // after the back key has already answered finds it empty and does nothing.
    popup->setCallbackOnCenter([this](GachaPopupBase* shown) {
        if (shown->getName().empty()) return;
        shown->setName("");
        moveNextScene();
    });
    engine::ValueMap disp;
    disp["TxtRightBtn"] = engine::Value(partytext::lang("00307"));
    disp["TxtLeftBtn"] = engine::Value(partytext::lang("00308"));
    disp["dispType"] = engine::Value(7);
    disp["message"] = engine::Value(partytext::format("00309", gacha->getNumPresentBox()));
    popup->setDispData(disp, nullptr);
    popupParent()->addChild(popup);
}

void PartyAnimLayer::moveNextScene() {
    // One move: reached again from another of its roads (a popup's answer, the back key, the
    // reward step with no party left), the scene would change twice or the quest result go on
    // twice. A dropped change clears the flag, so the player may move on again.
    if (getIsMovePage()) return;
    setIsMovePage(true);
    ApplicationManager* app = ApplicationManager::getInstance();
    const int next = nextSceneType();
    switch (next) {
    // This value is not treated as a scene: the quest result sequence takes over again and decides
    // what follows, so no scene change is made here.
    case PartyAnimLayerParameter::kCallerQuestResult:
        QuestResultSequenceManager::getInstance()->resumeSequence(this);
        return;
    case SCENE_GACHA_RESULT: {
        GachaResultLayerParameter result;
        result.returnSceneType = gachaResultReturnScene(ConfigGacha::getInstance()->getGachaAnimMode());
        app->changeScene(SCENE_GACHA_RESULT, result);
        return;
    }
    // The detail shows the card of the party chosen at the preload. The previous scene is deleted
    // from the history before the change.
    case SCENE_PRINCE_DETAIL:
        ConfigGacha::getInstance()->setPreviousSceneIndex(SCENE_PRINCE_DETAIL);
        app->deletePreviousScene();
        app->changeSceneExec(SceneBuildInfo(
            SCENE_PRINCE_DETAIL,
            PrinceDetailLayerParameter::createOwnPrince(R::getDataLL(_partyData, "userCardId"))));
        return;
    case SCENE_JEWEL_EXCHANGE:
    case SCENE_PUZZLE_MISSION_EXCHANGE:
        exchangereturn::backToExchange(next);
        return;
    default:
        app->changeSceneExec(SceneBuildInfo(next, nullptr));
        return;
    }
}

// The back key answers one popup at a time: an open common popup first, then the rewards, then the
// present box notice. On the last two it counts as OK, so the flow goes forward, not back. With
// none of them shown the key does nothing and the screen stays.
void PartyAnimLayer::keyBackClicked(engine::Event*) {
    if (getCurrentPopup() && getCurrentPopup()->isOpen()) {
        hidePopup(true);
        return;
    }
    engine::Node* parent = popupParent();
    if (auto* item = dynamic_cast<PartyPopupItem*>(parent->getChildByName("PartyPopupItem"))) {
        // Cleared before the popup hides, so the next step's duplicate check does not find this
        // popup and refuse to go on.
        item->setName("");
        item->hide(0);
        callbackPartyPopupItem();
        return;
    }
    if (auto* present = dynamic_cast<PartsBase*>(parent->getChildByName("GachaPopupBase"))) {
        present->setName("");
        present->hide(0);
        moveNextScene();
    }
}

void PartyAnimLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    PelmoraCoreLayer::eventConnectionEnd(apiPath, request);
    static const replytable::Row<PartyAnimLayer> kRows[] = {
        {ConfigSectionTutorial::kStartPath, &PartyAnimLayer::sectionTutorialStartReply},
        {ConfigSectionTutorial::kFinishPath, &PartyAnimLayer::sectionTutorialFinishReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

// The button is released after the parts are ready, so the next tap finds them. If they could not
// be read, the pointer stays null and that tap goes to the rewards.
void PartyAnimLayer::sectionTutorialStartReply() {
    setSectionTutorialParts();
    _isConnecting = false;
}

void PartyAnimLayer::sectionTutorialFinishReply() {
    _isConnecting = false;
    // The tap that showed the tutorial set the moving mark; left set, the rewards would never
    // open and the screen could not be left.
    setIsMovePage(false);
    removeTutorial();
    dispResultPopup();
}

void PartyAnimLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // Released for a failed start as well: no tutorial parts exist then, so the next tap opens the
    // rewards. That error still goes to the base class, unlike a failed finish.
    _isConnecting = false;
    if (apiPath == ConfigSectionTutorial::kFinishPath) {
        // A finish that did not arrive counts as finished here (the moving mark as above).
        setIsMovePage(false);
        removeTutorial();
        dispResultPopup();
        return;
    }
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void PartyAnimLayer::setSectionTutorialParts() {
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) {
        engine::log(engine::LogLevel::Error, "PartyAnimLayer: the tutorial overlay cannot be read");
        return;
    }
    // The pointer keeps the parts alive, because they join the scene later, on the first tap in
    // btnEvent().
    _tutorialMessageParts = parts;
    parts->setWindowVisible(false);
    parts->setTag(kTutorialTag);
    parts->setWaitManager(this);
    parts->setCallbackSectionInitialError([this](TutorialMessageParts* shown) {
        if (shown) sectionTutorialEnd();
    });
    parts->setCallbackMessageFinish([this](TutorialMessageParts* shown) {
        if (_tutorialMessageParts) _tutorialMessageParts->setWindowVisible(false);
        if (shown) sectionTutorialEnd();
    });
    // Comes after the callbacks are in place, so that an error reported while initialising would
    // find its handler.
    parts->initializeSectionParts(this, currentPelmoraSceneType(), 0, 0);
}

// Works whether or not the overlay has been shown: when it has not, the tag finds no child and
// dropping the pointer is all that happens.
void PartyAnimLayer::removeTutorial() {
    if (dynamic_cast<TutorialMessageParts*>(getChildByTag(kTutorialTag)))
        removeChildByTag(kTutorialTag, true);
    _tutorialMessageParts = nullptr;
}

// The mark must be cleared before the rewards are asked for, since dispResultPopup() returns at
// once while it is set. The finish reply may ask for them a second time; the popup's name then
// stops a duplicate.
void PartyAnimLayer::sectionTutorialEnd() {
    setIsMovePage(false);
    removeTutorial();
    dispResultPopup();
}

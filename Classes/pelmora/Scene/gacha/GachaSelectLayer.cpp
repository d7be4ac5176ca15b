/*
 * Runs the choice gacha as a small state machine: wait, ring, select, white-out. A touch starts
 * the ring, and after that the end of each named timeline, reported to
 * completedAnimationSequenceNamed, moves the screen on, except that the white-out starts only when
 * the server has accepted the decision. The candidates come from ConfigGacha, and the layout
 * supplies the parts, any of which may be missing, so they are tested before use. A touched button
 * stores the card id and sequence number that decide later sends, and ConfigGacha reports the
 * answer back to this layer as its delegate.
 */
#include "Classes/pelmora/Scene/gacha/GachaSelectLayer.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/ScheduleUtil.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/gacha/select/GachaSelectParts.h"
#include "Classes/pelmora/parts/prince/PrinceInfo.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/ProfilePopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace {
constexpr int kChoiceAnimMode = 12;
constexpr int kPrinceVoiceType = 16;
constexpr std::size_t kButtonCount = 5;
constexpr float kButtonRevealInterval = 0.3f;
// Both the start and the stop of the reveal use this key, so they have to share the one constant;
// the same goes for the updater's name below.
constexpr const char* kRevealSchedule = "select_button_reveal";
constexpr const char* kUpdaterName = "layerUpdater";

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
// Calls its callable on every frame while it is on the stage (the shake follows a node).
class GachaSelectLayerUpdater : public engine::Node {
public:
    explicit GachaSelectLayerUpdater(std::function<void()> onFrame) : _onFrame(std::move(onFrame)) {}
    void onEnter() override {
        engine::Node::onEnter();
        // Updates are tied to being on the stage: started on enter and stopped on exit, so
        // removing the node ends the calls to its callable.
        scheduleUpdate();
    }
    void onExit() override {
        unscheduleUpdate();
        engine::Node::onExit();
    }
    void update(float) override {
        if (_onFrame) _onFrame();
    }

private:
    std::function<void()> _onFrame;
};
} // namespace

GachaSelectLayer* GachaSelectLayer::createWithSpriteBuilderFile(const char* file) {
    return screenlayout::read<GachaSelectLayer>(file, kLayout, "GachaSelectLayer");
}

GachaSelectLayer::GachaSelectLayer() = default;

GachaSelectLayer::~GachaSelectLayer() {
    // The delegate is cleared only while it is still this layer. Otherwise ConfigGacha would keep
    // a pointer to a destroyed layer, or a delegate set since then by another screen would be
    // lost.
    if (ConfigGacha::getInstance()->getDelegate() == this) ConfigGacha::getInstance()->setDelegate(nullptr);
}

namespace {
// The lines are those the log has always named for each member.
using layoutmembers::isKind;
// Each name listed here needs its own branch in onAssignCCBMemberVariable, because a name without
// one ends up in the branch for the select buttons.
constexpr layoutmembers::Member kMembers[] = {
    {"ring_anim_ccb", &isKind<GachaSelectRingAnim>, 112},
    {"select_button_1", &isKind<GachaSelectButton>, 113},
    {"select_button_2", &isKind<GachaSelectButton>, 114},
    {"select_button_3", &isKind<GachaSelectButton>, 115},
    {"select_button_4", &isKind<GachaSelectButton>, 116},
    {"select_button_5", &isKind<GachaSelectButton>, 117},
    {"big_crystal", &isKind<GachaSelectBigCrystal>, 118},
    {"confirm_button_node", &isKind<engine::Node>, 119},
    {"confirm_button", &isKind<BlackBannerButton>, 120},
    {"prince_info_node", &isKind<engine::Node>, 121},
    {"prince_info", &isKind<PrinceInfo>, 122},
    {"quake_node", &isKind<engine::Node>, 123},
};
const layoutmembers::Contract kContract("Classes/pelmora/Scene/Gacha/GachaSelectLayer", kMembers, false);
} // namespace

// Returns false for a target other than this layer, a null name or a name not in the table, so the
// layout reader learns that the member was not taken here.
bool GachaSelectLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    const layoutmembers::Member* member = target == this && name ? kContract.find(name) : nullptr;
    if (!member) return false;
    const std::string_view n = member->name;
    // Works out the wanted node type from the field itself, so a single lambda serves every
    // member. takeListed also receives _offered, which reportMissingMembers reads afterwards.
    const auto take = [&](auto& field) {
        using T = std::remove_reference_t<decltype(*field.get())>;
        field = memberbinding::takeListed<T>(kContract, *member, node, _offered);
    };
    if (n == "ring_anim_ccb")
        take(_ringAnim);
    else if (n == "big_crystal")
        take(_bigCrystal);
    else if (n == "confirm_button_node")
        take(_confirmButtonNode);
    else if (n == "confirm_button")
        take(_confirmButton);
    else if (n == "prince_info_node")
        take(_princeInfoNode);
    else if (n == "prince_info")
        take(_princeInfo);
    else if (n == "quake_node")
        take(_quakeNode);
    else
        take(_selectButtonMembers[static_cast<std::size_t>(n.back() - '1')]); // "select_button_1".."5"
    return true;
}

void GachaSelectLayer::reportMissingMembers() const {
    memberbinding::reportListedLeftOut(kContract, _offered);
}
// The constant exists for its initializer, which registers the member check at program start; its
// value is not read.
[[maybe_unused]] const bool kGachaSelectLayerCheckRegistered =
    layoutmembers::registerOwnCheck<GachaSelectLayer>();

engine::SEL_CallFuncN GachaSelectLayer::onResolveCCBCCCallFuncSelector(engine::Ref* target,
                                                                       const char* name) {
    static constexpr handlertable::Callback<GachaSelectLayer> kCallbacks[] = {
        {"callbackSelectSE", &GachaSelectLayer::callbackSelectSE},
    };
    if (target != this) return nullptr;
    return handlertable::find(kCallbacks, name);
}

void GachaSelectLayer::callbackSelectSE(engine::Node*) {
    playSE("15008");
}

// Registers each candidate's card first and only then starts the download, so one download covers
// them all. isFinishedPreloadResource reports when it is done.
void GachaSelectLayer::startPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    for (const auto& candidate : ConfigGacha::getInstance()->getSelectCardDtoList())
        preloader->registerCard(static_cast<long>(candidate.cardId), 7, false);
    preloader->download(nullptr, true, true);
}

bool GachaSelectLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

// The order matters: the button list is filled before setupSelectButton walks it, and the wait
// animation starts once the parts are set up. Clearing first keeps a second entry from listing the
// buttons twice. A member the layout left out stays in the list as null, so each position still
// matches its candidate.
void GachaSelectLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    _selectButtons.clear();
    for (const auto& button : _selectButtonMembers)
        _selectButtons.push_back(button.get());
    initializePrinceInfo();
    setupSelectButton();
    setupRingEffect();
    initializeOkButton();
    runWaitAnimation();
}

void GachaSelectLayer::initializePrinceInfo() {
    const auto candidates = ConfigGacha::getInstance()->getSelectCardDtoList();
    if (!candidates.empty()) {
        // The info part and the big crystal both show the first candidate.
        setupPrinceInfo(candidates.front().cardId);
        // The card id is read when the button is tapped, so the profile shows the candidate chosen
        // by then and not the one set here.
        if (PrinceInfo* info = _princeInfo.get())
            info->setCallbackInfoButton([this, info] { showProfilePopup(info->getCardId()); });
    } else {
        engine::log(engine::LogLevel::Error, "GachaSelectLayer: no candidate to choose from");
    }
    // The information and the OK button's node stay hidden until onPrinceButton shows them for a
    // picked candidate.
    if (_princeInfoNode) _princeInfoNode->setVisible(false);
}

void GachaSelectLayer::initializeOkButton() {
    if (_confirmButton) {
        _confirmButton->setButtonText(CCINIParserManager::getInstance()->getCNLang("00285"));
        _confirmButton->setNotifyText("");
        _confirmButton->setCallbackButton([this] { decide(); });
    }
    if (_confirmButtonNode) _confirmButtonNode->setVisible(false);
}

// Sets the state that onTouchEnded waits for; until this has run, a re-entered layer could still
// hold the state it was left in.
void GachaSelectLayer::runWaitAnimation() {
    _animationState = STATE_WAIT;
    runTimeline("wait");
    if (_ringAnim) _ringAnim->runWaitAnimation();
    PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
}

// Pairs buttons and candidates by position and stops at the shorter list. A null button uses up
// its position, so the candidate there is skipped rather than moved to the next button.
void GachaSelectLayer::setupSelectButton() {
    const auto candidates = ConfigGacha::getInstance()->getSelectCardDtoList();
    for (std::size_t i = 0; i < _selectButtons.size() && i < candidates.size(); ++i) {
        GachaSelectButton* button = _selectButtons[i];
        if (!button) continue;
        button->setCardId(candidates[i].cardId);
        button->setSeqNo(candidates[i].seqNo);
        // Names run from "selectButton0" to "selectButton4" and have to differ, because
        // runSelectButtonClickedAnimation tells the touched button from the rest by name.
        button->setName(PelmoraFormat::format("%s%d", "selectButton", static_cast<int>(i)));
        // Hidden until runSelectButtonStartAnimation reveals it in its turn.
        button->setVisible(false);
        button->setCallbackPrinceButton([this, button] { onPrinceButton(button); });
        button->setupPrinceImage();
        button->setCallFuncCcb([](engine::Node*, PartsBase*) { playSE("15009"); });
        button->setCallFuncCcb2([](engine::Node*, PartsBase*) { playSE("15010"); });
        button->setCallFuncCcb3([](engine::Node*, PartsBase*) { playSE("15011"); });
    }
}

// The ring stays normal unless at least one candidate has a rarity above 4; only then is a number
// drawn against the configured probability. With a setting of 30, a draw of 30 gives the rainbow
// ring and 31 does not; with 0 no draw from 1 upwards can pass.
void GachaSelectLayer::setupRingEffect() {
    _ringEffectRarity = GachaSelectRingAnim::RING_NORMAL;
    bool high = false;
    for (const auto& candidate : ConfigGacha::getInstance()->getSelectCardDtoList())
        high = high || MCardDao::selectById(candidate.cardId).rare > 4;
    if (!high) return;
    const int r = engine::random::shared().draw(1, 100);
    if (r <= PelmoraAppConfig::getAsInt(APP_CONFIG_GACHA_SELECT_RAINBOW_EFFECT_PROBABILITY, 0))
        _ringEffectRarity = GachaSelectRingAnim::RING_RAINBOW;
}

void GachaSelectLayer::runTimeline(const char* name) {
    if (engine::LayoutAnimationManager* manager = getAnimationManager())
        manager->runAnimationsForSequenceNamed(name);
}

// Claims the touch, which is what lets its end reach onTouchEnded.
bool GachaSelectLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void GachaSelectLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    // Only the first touch in the wait state counts. runRingAnimation changes the state at once,
    // so further taps cannot restart the ring.
    if (_animationState == STATE_WAIT) runRingAnimation();
}

void GachaSelectLayer::runRingAnimation() {
    _animationState = STATE_RING;
    runTimeline("ring");
    if (_ringAnim) _ringAnim->runRingAnimation(_ringEffectRarity);
}

// Reveals the first button straight away and the others by schedule: with five buttons they start
// at about 0, 0.3, 0.6, 0.9 and 1.2 seconds. The index is reset before the first call, because
// that call already uses it and moves it on.
void GachaSelectLayer::runSelectAnimation() {
    _animationState = STATE_SELECT;
    runTimeline("select");
    if (_bigCrystal) _bigCrystal->runStartAnimation();
    _buttonStartIndex = 0;
    runSelectButtonStartAnimation(0);
    if (static_cast<std::size_t>(_buttonStartIndex) < _selectButtons.size())
        ScheduleUtil::scheduleInterval(this, kButtonRevealInterval, kRevealSchedule,
                                       [this](float dt) { runSelectButtonStartAnimation(dt); });
}

// Reveals one button per call. A null button still takes its turn, so the index always advances
// and the schedule comes to an end.
void GachaSelectLayer::runSelectButtonStartAnimation(float) {
    if (static_cast<std::size_t>(_buttonStartIndex) < _selectButtons.size()) {
        if (GachaSelectButton* button = _selectButtons[static_cast<std::size_t>(_buttonStartIndex)]) {
            button->runStartAnimation();
            button->setVisible(true);
        }
        ++_buttonStartIndex;
    }
    // Checked after the step, so the call that reveals the last button also stops the schedule,
    // and no empty tick follows.
    if (static_cast<std::size_t>(_buttonStartIndex) >= _selectButtons.size()) {
        ScheduleUtil::unschedule(this, kRevealSchedule);
        _buttonStartIndex = 0;
    }
}

void GachaSelectLayer::runWhiteOutAnimation() {
    _animationState = STATE_WHITEOUT;
    runTimeline("whiteout");
}

// The ring and white-out ends count only in their own state, so a stray or repeated end cannot
// move the screen on twice. The quake ends are handled in any state, since they only undo the
// shake. A null name becomes an empty string and matches nothing.
void GachaSelectLayer::completedAnimationSequenceNamed(const char* name) {
    const std::string n = name ? name : "";
    if (n == "ring" && _animationState == STATE_RING) {
        runSelectAnimation();
    } else if (n == "quake_gold" || n == "quake_rainbow") {
        // The updater goes first; left in place, it would move the layer off zero again on the
        // next frame.
        removeChildByName(kUpdaterName);
        setPosition(engine::Vec2::ZERO);
    } else if (n == "whiteout" && _animationState == STATE_WHITEOUT) {
        PelmoraSoundManager::getInstance()->stopSENoWait(true);
        // Set before the scene change, since the animation scene gets no parameter and takes what
        // it shows from ConfigGacha.
        ConfigGacha::getInstance()->setGachaAnimMode(
            static_cast<ConfigGacha::GachaAnimMode>(kChoiceAnimMode));
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_GACHA_ANIM, nullptr));
    }
}

// Keeps the information part and the big crystal on the same card, both for the first candidate on
// entry and for each later pick.
void GachaSelectLayer::setupPrinceInfo(std::int64_t cardId) {
    if (_princeInfo) _princeInfo->setupPrinceInfo(static_cast<long>(cardId));
    if (_bigCrystal) _bigCrystal->setupPrinceImage(cardId);
}

// Picks a candidate but sends nothing, so the player can touch another and change the choice until
// OK is pressed. Touches are ignored outside the select state and while any button is still
// opening.
void GachaSelectLayer::onPrinceButton(GachaSelectButton* touched) {
    if (_animationState != STATE_SELECT || !touched) return;
    for (GachaSelectButton* button : _selectButtons)
        if (button && button->getButtonStatus() == GachaSelectButton::STATUS_OPENING) return;
    // These two fields are what decide relies on: the card id shows that a pick was made, and the
    // sequence number is sent.
    _selectedCardId = touched->getCardId();
    _selectedSeqNo = touched->getSeqNo();
    const MCard& card = MCardDao::selectById(_selectedCardId);
    setupPrinceInfo(_selectedCardId);
    if (_confirmButton)
        _confirmButton->setNotifyText(
            PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("00284"), card.name));
    if (_confirmButtonNode) _confirmButtonNode->setVisible(true);
    if (_princeInfoNode) _princeInfoNode->setVisible(true);
    auto voices = MCardVoiceDao::selectAll();
    // Only the first row for this card and voice type is used. The voice of an earlier pick is
    // stopped before the new one plays, so the two do not overlap.
    for (auto it = voices.first; it != voices.second; ++it) {
        if (it->second.cardId != _selectedCardId ||
            static_cast<int>(it->second.voiceType) != kPrinceVoiceType)
            continue;
        const std::string file = MVoiceDao::selectById(it->second.voiceId).voiceFileId;
        PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
        if (!file.empty()) PelmoraSoundManager::getInstance()->playVOICE(file.c_str());
        break;
    }
    // The shake comes before the clicked animation because it tests whether the button is still
    // idle, a status that starting the animation may change.
    shakeLayer(touched, card.rare);
    runSelectButtonClickedAnimation(touched, card.rare);
}

// Shakes only for rarity 4 and up, and only when the button was idle: 3 does nothing, 4 plays
// "quake_gold", 5 plays "quake_rainbow". The timeline moves the quake node, and the updater copies
// that node's position to the whole layer on each frame.
void GachaSelectLayer::shakeLayer(GachaSelectButton* button, int rarity) {
    if (rarity < 4 || button->getButtonStatus() != GachaSelectButton::STATUS_IDLE) return;
    // Removes the updater of a shake still running, so that at most one child of this name moves
    // the layer.
    removeChildByName(kUpdaterName);
    auto* updater = new GachaSelectLayerUpdater([this] {
        if (_quakeNode) setPosition(_quakeNode->getPosition());
    });
    // Gives up the creating reference; from addChild on, the layer keeps the updater alive, and
    // removing it by name releases it.
    updater->autorelease();
    updater->setName(kUpdaterName);
    addChild(updater);
    runTimeline(rarity == 4 ? "quake_gold" : "quake_rainbow");
}

void GachaSelectLayer::runSelectButtonClickedAnimation(GachaSelectButton* touched, int rarity) {
    for (GachaSelectButton* button : _selectButtons) {
        if (!button) continue;
        if (button->getName() == touched->getName()) {
            // The highest int value puts the touched button in front of its neighbours; the others
            // go back to 0, so an earlier pick does not stay on top.
            button->setLocalZOrder(2147483647);
            button->runClickedAnimation();
        } else {
            button->setLocalZOrder(0);
            button->runUnfocusedAnimation();
        }
    }
    if (_bigCrystal) _bigCrystal->runAnimation(GachaSelectBigCrystal::crystalRarityOf(rarity));
}

// For sequence number 3 and condition id 120 the record holds the number 3 and the text "120".
engine::ValueMap GachaSelectLayer::decisionRecord(int seqNo, std::int64_t conditionId) {
    engine::ValueMap record;
    record["seqNo"] = engine::Value(seqNo);
    record["gachaConditionId"] = engine::Value(std::to_string(static_cast<long long>(conditionId)));
    return record;
}

void GachaSelectLayer::decide() {
    // A card id of 0 means nothing has been picked yet, so there is nothing to decide.
    if (_selectedCardId == 0) return;
    playSE("11001");
    // Blocked at once: a second tap, even in the same frame, sends no second paid decision.
    if (_confirmButton) _confirmButton->setButtonTouchValue(true);
    ConfigGacha* gacha = ConfigGacha::getInstance();
    // The delegate is set before sending, so the answer finds this layer. If the send succeeds,
    // the OK button stays blocked until eventConnectionError releases it.
    gacha->setDelegate(this);
    if (gacha->sendApiGacha(ConfigGacha::API_TYPE_DECIDE_CHOICE,
                            decisionRecord(_selectedSeqNo, gacha->getGachaConditionId())))
        return;
    // Nothing was sent and no answer will come: without this the choice could never be
    // decided again. Nothing is sent again.
    engine::log(engine::LogLevel::Error, "GachaSelectLayer: the decision could not be sent");
    stopDeciding();
}

void GachaSelectLayer::stopDeciding() {
    if (_confirmButton) _confirmButton->setButtonTouchValue(false);
}

// Answers for other requests are ignored. For the decision, a result code other than 0 takes the
// error path, which frees the OK button; otherwise the voice stops and the white-out begins, and
// its end changes the scene.
void GachaSelectLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    if (apiPath != reqpath::Paying::decideChoiceGacha) return;
    // A decision the server refused drew nothing: no draw animation, the choice stays open.
    if (auto* reply = dynamic_cast<ConfigBase*>(request); reply && reply->getResultCode() != 0) {
        eventConnectionError(apiPath, request);
        return;
    }
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    runWhiteOutAnimation();
}

// Only a failed decision releases the OK button, but a failure on any path is passed on to the
// base class.
void GachaSelectLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    if (apiPath == reqpath::Paying::decideChoiceGacha) {
        // The decision may be sent again by the player, from the popup's close on.
        stopDeciding();
    }
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void GachaSelectLayer::showProfilePopup(long cardId) {
    playSE("11001");
    ProfilePopup* popup = ProfilePopup::createFromFile();
    if (!popup) return;
    popup->setName(kProfilePopupName);
    // The profile gets the skill popup's name as well, the same name keyBackClicked searches for
    // among this layer's children.
    popup->setupDispData(cardId, kSkillPopupName);
    addChild(popup);
    popup->open();
}

// Closes at most one popup per press, the skill popup before the profile. The casts give null when
// no child has the name or it is of another type, and then the key does nothing.
void GachaSelectLayer::keyBackClicked(engine::Event*) {
    // Only the prince popups close; the choice itself is never left by the back key.
    if (auto* skill = dynamic_cast<PrinceSkillPopup*>(getChildByName(kSkillPopupName))) {
        playSE("11002");
        skill->close();
    } else if (auto* profile = dynamic_cast<ProfilePopup*>(getChildByName(kProfilePopupName))) {
        playSE("11002");
        profile->close();
    }
}

#include "Classes/pelmora/Scene/gacha/GachaSelectLayer.h"

#include <functional>
#include <string>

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
    if (ConfigGacha::getInstance()->getDelegate() == this) ConfigGacha::getInstance()->setDelegate(nullptr);
}

bool GachaSelectLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

static const layoutmembers::Contract* membersOfGachaSelectLayer() {
    // The lines are those the log has always named for each member.
    using layoutmembers::isKind;
    static constexpr layoutmembers::Member kMembers[] = {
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
    static const layoutmembers::Contract kContract("Classes/pelmora/Scene/Gacha/GachaSelectLayer", kMembers,
                                                   false);
    return &kContract;
}
[[maybe_unused]] const bool kGachaSelectLayerRegistered =
    registerMemberContract<GachaSelectLayer>(&membersOfGachaSelectLayer);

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

void GachaSelectLayer::startPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    for (const auto& candidate : ConfigGacha::getInstance()->getSelectCardDtoList())
        preloader->registerCard(static_cast<long>(candidate.cardId), 7, false);
    preloader->download(nullptr, true, true);
}

bool GachaSelectLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void GachaSelectLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    _selectButtons.clear();
    for (std::size_t i = 1; i <= kButtonCount; ++i)
        _selectButtons.push_back(
            dynamic_cast<GachaSelectButton*>(getObject("select_button_" + std::to_string(i))));
    const auto candidates = ConfigGacha::getInstance()->getSelectCardDtoList();
    if (!candidates.empty()) {
        // The info part and the big crystal both show the first candidate.
        setupPrinceInfo(candidates.front().cardId);
        if (auto* info = dynamic_cast<PrinceInfo*>(getObject("prince_info")))
            info->setCallbackInfoButton([this, info] { showProfilePopup(info->getCardId()); });
    } else {
        engine::log(engine::LogLevel::Error, "GachaSelectLayer: no candidate to choose from");
    }
    setNodeVisible("prince_info_node", false);
    setupSelectButton();
    setupRingEffect();
    if (auto* ok = dynamic_cast<BlackBannerButton*>(getObject("confirm_button"))) {
        ok->setButtonText(CCINIParserManager::getInstance()->getCNLang("00285"));
        ok->setNotifyText("");
        ok->setCallbackButton([this] { decide(); });
    }
    setNodeVisible("confirm_button_node", false);
    _animationState = STATE_WAIT;
    runTimeline("wait");
    if (auto* ring = dynamic_cast<GachaSelectRingAnim*>(getObject("ring_anim_ccb"))) ring->runWaitAnimation();
    PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
}

void GachaSelectLayer::setupSelectButton() {
    const auto candidates = ConfigGacha::getInstance()->getSelectCardDtoList();
    for (std::size_t i = 0; i < _selectButtons.size() && i < candidates.size(); ++i) {
        GachaSelectButton* button = _selectButtons[i];
        if (!button) continue;
        button->setCardId(candidates[i].cardId);
        button->setSeqNo(candidates[i].seqNo);
        button->setName(PelmoraFormat::format("%s%d", "selectButton", static_cast<int>(i)));
        button->setVisible(false);
        button->setCallbackPrinceButton([this, button] { onPrinceButton(button); });
        button->setupPrinceImage();
        button->setCallFuncCcb([](engine::Node*, PartsBase*) { playSE("15009"); });
        button->setCallFuncCcb2([](engine::Node*, PartsBase*) { playSE("15010"); });
        button->setCallFuncCcb3([](engine::Node*, PartsBase*) { playSE("15011"); });
    }
}

GachaSelectButton* GachaSelectLayer::getSelectButton(std::size_t index) const {
    return index < _selectButtons.size() ? _selectButtons[index] : nullptr;
}

void GachaSelectLayer::setupRingEffect() {
    _ringEffectRarity = 0;
    bool high = false;
    for (const auto& candidate : ConfigGacha::getInstance()->getSelectCardDtoList())
        high = high || MCardDao::selectById(candidate.cardId).rare > 4;
    if (!high) return;
    const int r = engine::random::shared().draw(1, 100);
    if (r <= PelmoraAppConfig::getAsInt(APP_CONFIG_GACHA_SELECT_RAINBOW_EFFECT_PROBABILITY, 0))
        _ringEffectRarity = 1;
}

void GachaSelectLayer::runTimeline(const char* name) {
    if (engine::LayoutAnimationManager* manager = getAnimationManager())
        manager->runAnimationsForSequenceNamed(name);
}

bool GachaSelectLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void GachaSelectLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    if (_animationState == STATE_WAIT) runRingAnimation();
}

void GachaSelectLayer::runRingAnimation() {
    _animationState = STATE_RING;
    runTimeline("ring");
    if (auto* ring = dynamic_cast<GachaSelectRingAnim*>(getObject("ring_anim_ccb")))
        ring->runRingAnimation(_ringEffectRarity);
}

void GachaSelectLayer::runSelectAnimation() {
    _animationState = STATE_SELECT;
    runTimeline("select");
    if (auto* crystal = dynamic_cast<GachaSelectBigCrystal*>(getObject("big_crystal")))
        crystal->runStartAnimation();
    _buttonStartIndex = 0;
    runSelectButtonStartAnimation(0);
    if (_buttonStartIndex < _selectButtons.size())
        ScheduleUtil::scheduleInterval(this, kButtonRevealInterval, kRevealSchedule,
                                       [this](float dt) { runSelectButtonStartAnimation(dt); });
}

void GachaSelectLayer::runSelectButtonStartAnimation(float) {
    if (_buttonStartIndex < _selectButtons.size()) {
        if (GachaSelectButton* button = _selectButtons[_buttonStartIndex]) {
            button->runStartAnimation();
            button->setVisible(true);
        }
        ++_buttonStartIndex;
    }
    if (_buttonStartIndex >= _selectButtons.size()) {
        ScheduleUtil::unschedule(this, kRevealSchedule);
        _buttonStartIndex = 0;
    }
}

void GachaSelectLayer::runWhiteOutAnimation() {
    _animationState = STATE_WHITEOUT;
    runTimeline("whiteout");
}

void GachaSelectLayer::completedAnimationSequenceNamed(const char* name) {
    const std::string n = name ? name : "";
    if (n == "ring" && _animationState == STATE_RING) {
        runSelectAnimation();
    } else if (n == "quake_gold" || n == "quake_rainbow") {
        removeChildByName(kUpdaterName);
        setPosition(engine::Vec2::ZERO);
    } else if (n == "whiteout" && _animationState == STATE_WHITEOUT) {
        PelmoraSoundManager::getInstance()->stopSENoWait(true);
        ConfigGacha::getInstance()->setGachaAnimMode(
            static_cast<ConfigGacha::GachaAnimMode>(kChoiceAnimMode));
        ConfigGacha::getInstance()->setGachaAnimeIndex(0);
        setIsMovePage(true);
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_GACHA_ANIM, nullptr));
    }
}

void GachaSelectLayer::selectCandidate(std::int64_t cardId, int seqNo) {
    for (GachaSelectButton* button : _selectButtons) {
        if (button && button->getCardId() == cardId && button->getSeqNo() == seqNo) {
            onPrinceButton(button);
            return;
        }
    }
}

void GachaSelectLayer::setupPrinceInfo(std::int64_t cardId) {
    if (auto* info = dynamic_cast<PrinceInfo*>(getObject("prince_info")))
        info->setupPrinceInfo(static_cast<long>(cardId));
    if (auto* crystal = dynamic_cast<GachaSelectBigCrystal*>(getObject("big_crystal")))
        crystal->setupPrinceImage(cardId);
}

void GachaSelectLayer::onPrinceButton(GachaSelectButton* touched) {
    if (_animationState != STATE_SELECT || !touched) return;
    for (GachaSelectButton* button : _selectButtons)
        if (button && button->getButtonStatus() == GachaSelectButton::STATUS_OPENING) return;
    _selectedCardId = touched->getCardId();
    _selectedSeqNo = touched->getSeqNo();
    const MCard& card = MCardDao::selectById(_selectedCardId);
    setupPrinceInfo(_selectedCardId);
    if (auto* ok = dynamic_cast<BlackBannerButton*>(getObject("confirm_button")))
        ok->setNotifyText(
            PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("00284"), card.name));
    setNodeVisible("confirm_button_node", true);
    setNodeVisible("prince_info_node", true);
    auto voices = MCardVoiceDao::selectAll();
    for (auto it = voices.first; it != voices.second; ++it) {
        if (it->second.cardId != _selectedCardId ||
            static_cast<int>(it->second.voiceType) != kPrinceVoiceType)
            continue;
        const std::string file = MVoiceDao::selectById(it->second.voiceId).voiceFileId;
        PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
        if (!file.empty()) PelmoraSoundManager::getInstance()->playVOICE(file.c_str());
        break;
    }
    shakeLayer(touched, card.rare);
    runSelectButtonClickedAnimation(touched, card.rare);
}

void GachaSelectLayer::shakeLayer(GachaSelectButton* button, int rarity) {
    if (rarity < 4 || button->getButtonStatus() != GachaSelectButton::STATUS_IDLE) return;
    removeChildByName(kUpdaterName);
    auto* updater = new GachaSelectLayerUpdater([this] {
        if (engine::Node* quake = getObject("quake_node")) setPosition(quake->getPosition());
    });
    updater->autorelease();
    updater->setName(kUpdaterName);
    addChild(updater);
    runTimeline(rarity == 4 ? "quake_gold" : "quake_rainbow");
}

void GachaSelectLayer::runSelectButtonClickedAnimation(GachaSelectButton* touched, int rarity) {
    for (GachaSelectButton* button : _selectButtons) {
        if (!button) continue;
        if (button->getName() == touched->getName()) {
            button->setLocalZOrder(2147483647);
            button->runClickedAnimation();
        } else {
            button->setLocalZOrder(0);
            button->runUnfocusedAnimation();
        }
    }
    if (auto* crystal = dynamic_cast<GachaSelectBigCrystal*>(getObject("big_crystal")))
        crystal->runAnimation(GachaSelectBigCrystal::crystalRarityOf(rarity));
}

engine::ValueMap GachaSelectLayer::decisionRecord(int seqNo, std::int64_t conditionId) {
    engine::ValueMap record;
    record["seqNo"] = engine::Value(seqNo);
    record["gachaConditionId"] = engine::Value(std::to_string(static_cast<long long>(conditionId)));
    return record;
}

void GachaSelectLayer::decide() {
    if (_isDeciding || _selectedCardId == 0) return;
    playSE("11001");
    _isDeciding = true;
    if (auto* ok = dynamic_cast<BlackBannerButton*>(getObject("confirm_button")))
        ok->setButtonTouchValue(true);
    ConfigGacha* gacha = ConfigGacha::getInstance();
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
    _isDeciding = false;
    if (auto* ok = dynamic_cast<BlackBannerButton*>(getObject("confirm_button")))
        ok->setButtonTouchValue(false);
}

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
    popup->setupDispData(cardId, kSkillPopupName);
    addChild(popup);
    popup->open();
}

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

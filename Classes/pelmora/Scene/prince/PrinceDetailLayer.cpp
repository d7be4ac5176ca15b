/*
 * Shows a single prince card and answers its buttons, tabs, touches and server replies. onEnter
 * chooses the card's source by display type: the player's own row, a preview built from master
 * data, a quest supporter, or another player's card that comes with a reply. Whatever the source,
 * _userCard, _isLove and _dearnessLevel must be filled before setupScene runs, because the refresh
 * methods it calls draw from them and from the _mCard it loads. Layout nodes are reached by name,
 * and the display types leave some of them out. _isBusy holds back leaving and most input while a
 * fetch or a scene change is under way. Replies come in through eventConnectionEnd and
 * eventConnectionError, which sort them by API path.
 */
#include "Classes/pelmora/Scene/prince/PrinceDetailLayer.h"

#include <algorithm>
#include <vector>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"
#include "Classes/pelmora/Config/ConfigCardArchive.h"
#include "Classes/pelmora/Config/ConfigFriendAction.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigGuildInvitation.h"
#include "Classes/pelmora/Config/ConfigOthersStatus.h"
#include "Classes/pelmora/Config/ConfigPrinceProtection.h"
#include "Classes/pelmora/Config/ConfigStyleChange.h"
#include "Classes/pelmora/Config/ConfigSupporterList.h"
#include "Classes/pelmora/Scene/event/ticketExchange/TicketExchangeLayerParameter.h"
#include "Classes/pelmora/Scene/gacha/PickupCustom/PickupDecision.h"
#include "Classes/pelmora/Scene/prince/PrinceEvolutionIndexLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayerParameter.h"
#include "Classes/pelmora/Scene/quest/QuestSupporterList.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideCustomDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardViewOptionDao.h"
#include "Classes/pelmora/data/card/MVoice.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/quest/MNpcDao.h"
#include "Classes/pelmora/hideout/DearnessBonusWork.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/CardTypeLogic.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/logic/DeckStatusLogic.h"
#include "Classes/pelmora/logic/PickupCustomGachaLogic.h"
#include "Classes/pelmora/logic/QuestNpcSupportLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PrinceFullLayerParameter.h"
#include "Classes/pelmora/navigation/QuestListLayerParameter.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/prince/PrinceProfilePopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/style/PrinceStyleView.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/PrinceLockPopup.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/Label.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr float kStillScale = 0.75f; // a material's still
// One below the largest int, so the lock popup lies over any sibling with a smaller order.
constexpr int kLockPopupZOrder = 2147483646;

} // namespace

namespace names::PrinceDetailLayer {
const std::string PROFILE_POPUP = "pelmora-popup-PrinceProfilePopup";
const std::string SKILL_POPUP = "pelmora-popup-PrinceSkillPopup";
const std::string LOCK_POPUP = "pelmora-popup-PrinceLockPopup";
const std::string STYLE_BUTTON_IMAGE_ON = "images/ui/btn_00248.png";
const std::string STYLE_BUTTON_IMAGE_OFF = "images/ui/btn_00249.png";
} // namespace names::PrinceDetailLayer

namespace {

constexpr const char* kHeartParticle = "pelmora/images/effects/particles/pd_heart.plist";
constexpr int kTouchVoiceType = 5;
constexpr const char* kSparkleParticle = "images/effects/particles/pd_kirakira.plist";
// The comparison is strict: a card of rarity 3 has no sparkle, one of rarity 4 has it.
constexpr int kSparkleAboveRarity = 3;
// Added to the y of the limit-break background on full-screen devices.
constexpr float kFullScreenBgRaise = 15.f;
// Selects the view-option row whose offsets place the speech balloon.
constexpr CardViewSituationType kSerifSituation = CardViewSituationType(6);
constexpr int kSerifVoiceType = 23;
// Must match the layout members _nodeButtonPos[0] to _nodeButtonPos[3].
constexpr int kButtonPlaces = 4;

std::string number(int value) {
    return PelmoraFormat::format("%d", value);
}

} // namespace

// Marks a level or a limit-break count that has reached its maximum.
const engine::Color3B PrinceDetailLayer::kMaxColour(21, 227, 116);
// Colours hp, attack and recovery while the dearness bonus of a loved prince counts.
const engine::Color3B PrinceDetailLayer::kLoveColour(255, 119, 170);

PrinceDetailLayer* PrinceDetailLayer::create() {
    return engine::createAutoreleased<PrinceDetailLayer>();
}

PrinceDetailLayer::PrinceDetailLayer() {
    // The screen starts with a parameter object of its own, so _parameter can be read even when no
    // scene parameter is handed over.
    _ownParameter = new PrinceDetailLayerParameter();
    _parameter = _ownParameter;
}

PrinceDetailLayer::~PrinceDetailLayer() {
    // The release-info object is shared, so another screen may have registered itself by now; its
    // delegate is cleared only while it is still this screen.
    if (ConfigCardReleaseInfo::getInstance()->getDelegate() == this)
        ConfigCardReleaseInfo::getInstance()->setDelegate(nullptr);
    if (_othersStatus) {
        // The delegate goes before the release: if someone else still holds the request, a late
        // reply must not reach a deleted screen.
        _othersStatus->setDelegate(nullptr);
        _othersStatus->release();
    }
    if (_princeProtection) {
        // A send still on its way keeps itself; only its report to this screen ends.
        _princeProtection->setDelegate(nullptr);
        _princeProtection->release();
    }
    // The remaining requests are detached together, before the members that hold them are
    // destroyed.
    replytable::unhook(this, {_styleChange.get(), _friendApproach.get(), _friendDissolve.get(),
                              _guildInvitationExec.get(), _guildInvitationReply.get(), _styleNewFlg.get()});
    // Deletes only the object made in the constructor. A parameter given to setSceneParameter is
    // not deleted here.
    delete _ownParameter;
}

void PrinceDetailLayer::setSceneParameter(PrinceDetailLayerParameter* parameter) {
    // Null falls back to the screen's own parameter, which keeps the pointer usable everywhere
    // else.
    _parameter = parameter ? parameter : _ownParameter;
}

bool PrinceDetailLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (!name) return false;
    // Only the screen's own members are checked against its table; another owner's go to the map.
    if (target != this) return PartsBaseObj::onAssignCCBMemberVariable(name, node);
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

// Builds the contract once, on the first call, and hands out the same object after that. The names
// are lookup keys, so their spelling has to agree with the layout and with the refresh methods:
// "_leaderSKillName" keeps its odd capital, and the brackets in "_nodeButtonPos[0]" are part of
// the name.
static const layoutmembers::Contract* membersOfPrinceDetailLayer() {
    // A node the layout offers as none or of another class is reported and left null; the
    // layouts of the five display types each leave some of these out, which is no fault.
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER_OPTIONAL("_fullPrinceAnchor", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_effectAnchor", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_limitBreakBg", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_imgPrinceBg", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_btnLoupe", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_serifBaseNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_serifLabel", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_statusBaseNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_cardLvLabel", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_cardHpLabel", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_cardRecoveryLabel", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_cardAttackLabel", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_cardCostLabel", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_limitBreakCount", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_normalHpNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_upHpNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_normalAttackNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_upAttackNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_normalRecoveryNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_upRecoveryNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_cardUpHpLabel", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_cardUpAttackLabel", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_cardUpRecoveryLabel", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_cardNameNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_cardNameLabel", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_cardShortDetailLabel", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_cvNameLabel", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_attrNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_attrSprite", engine::Sprite),
        LAYOUT_MEMBER_OPTIONAL("_rarityStars", PrinceRarityStars),
        LAYOUT_MEMBER_OPTIONAL("_limitBreakRarityStars", PrinceRarityStars),
        LAYOUT_MEMBER_OPTIONAL("_specificSkillNameNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_specificSkillName[0]", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_specificSkillName[1]", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_specificSkillName[2]", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_specificSkillName[3]", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_specificSkillName[4]", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_specificSkillDetail", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_leaderSkillTitleLabel", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_leaderSkillComaLabel", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_leaderSKillName", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_leaderSkillDetail", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_skillDetailButtonLabel", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_profileFieldNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_profileDetailLabel", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_profileButton", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_profileDetailButtonNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_profileDetailButtonLabel", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_lockButton", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_lockButtonImage", engine::Sprite),
        LAYOUT_MEMBER_OPTIONAL("_mainButtonGroupNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_othersButtonGroupNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_galleryButton", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_princeStoryButton", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_voiceButton", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_nodePrinceStoryBadge", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_princeStoryBadge", LabeledAttensionBadge),
        LAYOUT_MEMBER_OPTIONAL("_nodeButtonPos[0]", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_nodeButtonPos[1]", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_nodeButtonPos[2]", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_nodeButtonPos[3]", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("node_ok", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_leftTabNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_centerTabNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_rightTabNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_notPrinceNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_node_tab_btn_right1", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_node_tab_btn_right2", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_rightTabBadge", LabeledAttensionBadge),
        LAYOUT_MEMBER_OPTIONAL("_node_stylePageView", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_ccb_right", SwipeRight),
        LAYOUT_MEMBER_OPTIONAL("_ccb_left", SwipeLeft),
        LAYOUT_MEMBER_OPTIONAL("_node_style_not_selected", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_node_style_selected", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_nodeAvailable", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_nodeUnavailable", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("img_style", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_txtStyleTitle", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_txtReleaseCondition", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_txtReleaseConditionDetail", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_txtChangeConfirm", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_txtChangeBtn", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_txtOwn", engine::Label),
        LAYOUT_MEMBER_OPTIONAL("_btnStyleChange", engine::ControlButton),
        LAYOUT_MEMBER_OPTIONAL("_selfyNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_btnHeartNone", engine::ControlButton),
        LAYOUT_MEMBER_OPTIONAL("_btnHeartLowLevel", engine::ControlButton),
        LAYOUT_MEMBER_OPTIONAL("_btnHeartUnread", engine::ControlButton),
        LAYOUT_MEMBER_OPTIONAL("_btnSweetNone", engine::ControlButton),
        LAYOUT_MEMBER_OPTIONAL("_btnSweetUnRead", engine::ControlButton),
        LAYOUT_MEMBER_OPTIONAL("_btnSweetLowLevel", engine::ControlButton),
        LAYOUT_MEMBER_OPTIONAL("_btnHeartRead", PartsBase),
        LAYOUT_MEMBER_OPTIONAL("_btnSweetRead", PartsBase),
        LAYOUT_MEMBER_OPTIONAL("_friendApproachButtonNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_friendDissolveButtonNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_communityButtonNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_communityGrayButtonNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_imgCommunityGrayButtonName", engine::Sprite),
        LAYOUT_MEMBER_OPTIONAL("_disinviteButtonNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("PickupCustomGageAchievementButton", PartsBase),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/Scene/prince/PrinceDetailLayer", kMembers,
                                                   false);
    return &kContract;
}
// Nothing reads the value; its initialiser registers the contract during static initialisation,
// which is how onAssignCCBMemberVariable can find it for this class.
[[maybe_unused]] const bool kPrinceDetailLayerRegistered =
    registerMemberContract<PrinceDetailLayer>(&membersOfPrinceDetailLayer);

engine::SEL_CCControlHandler PrinceDetailLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    // Ties the handler names written in the layout to methods. A new button needs a row here as
    // well as its method, or the name is not found.
    static constexpr handlertable::Button<PrinceDetailLayer> kButtons[] = {
        {"onClickedLockButton", &PrinceDetailLayer::onClickedLockButton},
        {"onClickedSkillDetailButton", &PrinceDetailLayer::onClickedSkillDetailButton},
        {"onClickedProfileDetailButton", &PrinceDetailLayer::onClickedProfileDetailButton},
        {"onClickedExpandButton", &PrinceDetailLayer::onClickedExpandButton},
        {"onClickedOkButton", &PrinceDetailLayer::onClickedOkButton},
        {"onClickedTabAButton", &PrinceDetailLayer::onClickedTabAButton},
        {"onClickedTabBButton", &PrinceDetailLayer::onClickedTabBButton},
        {"onClickedTabCButton", &PrinceDetailLayer::onClickedTabCButton},
        {"onClickedStyleChangeButton", &PrinceDetailLayer::onClickedStyleChangeButton},
        {"onClickedHeartNone", &PrinceDetailLayer::onClickedHeartNone},
        {"onClickedHeartLowLevel", &PrinceDetailLayer::onClickedHeartLowLevel},
        {"onClickedHeartUnread", &PrinceDetailLayer::onClickedHeartUnread},
        {"onClickedSweetNone", &PrinceDetailLayer::onClickedSweetNone},
        {"onClickedSweetLowLevel", &PrinceDetailLayer::onClickedSweetLowLevel},
        {"onClickedSweetUnread", &PrinceDetailLayer::onClickedSweetUnread},
        {"onClickedSelfyButton", &PrinceDetailLayer::onClickedSelfyButton},
        {"onClickedStoryButton", &PrinceDetailLayer::onClickedStoryButton},
        {"onClickedGalleryButton", &PrinceDetailLayer::onClickedGalleryButton},
        {"onClickedVoiceButton", &PrinceDetailLayer::onClickedVoiceButton},
        {"onClickedFriendApproachButton", &PrinceDetailLayer::onClickedFriendApproachButton},
        {"onClickedFriendDissolveButton", &PrinceDetailLayer::onClickedFriendDissolveButton},
        {"onClickedCommunityButton", &PrinceDetailLayer::onClickedCommunityButton},
        {"onClickedDisinviteButton", &PrinceDetailLayer::onClickedDisinviteButton},
    };
    // Names meant for another owner are not looked up, even when they are spelled like one of this
    // screen's handlers.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Collects the card ids that can be known before the screen opens and starts their download. What
// targetId means depends on the display type: a user card id for an own prince, a card id for the
// previews, a supporter id for a quest supporter.
void PrinceDetailLayer::startPreloadResource() {
    std::vector<std::int64_t> ids;
    switch (_parameter->dispType) {
    case PrinceDetailLayerParameter::kDispOwnPrince: {
        const TUserCard& card = TUserCardDao::selectById(_parameter->targetId);
        // Card and outfit are both registered, since either may be drawn. Ids of 0 are skipped, so
        // an empty row or a prince without an outfit adds nothing.
        if (card.cardId != 0) ids.push_back(card.cardId);
        if (card.princeStyleId != 0) ids.push_back(card.princeStyleId);
        break;
    }
    case PrinceDetailLayerParameter::kDispCardPreview:
    case PrinceDetailLayerParameter::kDispRewardPreview:
        ids.push_back(_parameter->targetId);
        break;
    case PrinceDetailLayerParameter::kDispNpcSupporter:
        // The same helper builds the supporter again in onEnter; here only its card id is wanted.
        ids.push_back(
            QuestNpcSupportLogic::createNpcUserCard(static_cast<long>(_parameter->targetId), true).cardId);
        break;
    default:
        break; // another player's card is fetched after its reply
    }
    // With nothing to fetch, no download is started at all.
    if (ids.empty()) return;
    ResourcePreloader* preloader = getResourcePreloader();
    for (std::int64_t id : ids)
        preloader->registerCard(static_cast<long>(id), ResourcePreloader::FLAG_ALL, false);
    preloader->download(nullptr, true, true);
}

bool PrinceDetailLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void PrinceDetailLayer::onEnter() {
    PrinceScreenLayer::onEnter();
    PurgeUtil::purgeCachedDataWithoutFont();
    // A busy mark left from an earlier exit would otherwise leave the buttons dead on entering
    // again.
    _isBusy = false;
    const int dispType = _parameter->dispType;
    // These two tab nodes belong to an own prince; the other display types go without them.
    setNodeVisible("_node_tab_btn_right1", dispType == PrinceDetailLayerParameter::kDispOwnPrince);
    setNodeVisible("_node_tab_btn_right2", dispType == PrinceDetailLayerParameter::kDispOwnPrince);
    setNodeVisible("_nodeHidden", false);
    setNodeVisible("node_ok", false);
    setNodeVisible("PickupCustomGageAchievementButton", false);

    // After a draw there is no back button, status bar or main menu. The way on is the OK node or
    // the pickup part, and setUpPickupGauge shows one of the two.
    if (_parameter->openReason == PrinceDetailLayerParameter::kOpenReasonGachaAnim) {
        setCaption(SCENE_PRINCE_DETAIL, false, this);
        if (caption) caption->setBackVisible(false);
        hideCaptionTitle();
        setUpPickupGauge();
    } else {
        // Both menus ask this hook before leaving; menuSelected refuses while the screen is busy.
        auto hook = [this](PelmoraSceneType type) { return menuSelected(type); };
        showStatusBar(true, 0.5f, 0.2f, hook, true);
        showGlobalMainMenu(true, 0.4f, 0.2f, hook);
        setCaption(SCENE_PRINCE_DETAIL, true, this);
        hideCaptionTitle();
    }

    switch (dispType) {
    case PrinceDetailLayerParameter::kDispOthersPrince:
        // Stays busy until othersStatusArrived has fetched the pictures and drawn the card. Until
        // then the parts that would show layout defaults are hidden; setupScene shows the groups
        // again.
        _isBusy = true;
        setNodeVisible("_serifBaseNode", false);
        setNodeVisible("_statusBaseNode", false);
        setNodeVisible("_lockButton", false);
        setNodeVisible("_mainButtonGroupNode", false);
        showLoadingConnect();
        // One request object serves all later entries. It is retained here and released in the
        // destructor.
        if (!_othersStatus) {
            _othersStatus = ConfigOthersStatus::create();
            _othersStatus->retain();
            _othersStatus->setDelegate(this);
        }
        _othersStatus->request(_parameter->targetId, _parameter->subTargetId);
        break;
    case PrinceDetailLayerParameter::kDispNpcSupporter:
        _userCard = QuestNpcSupportLogic::createNpcUserCard(static_cast<long>(_parameter->targetId), true);
        // A supporter has neither love nor dearness, so its values are drawn without a bonus. Both
        // must be set before setupScene, which reads them.
        _isLove = false;
        _dearnessLevel = 0;
        // Without a valid card there is nothing to draw. The return also skips the initial tab
        // below.
        if (_userCard.cardId < 1) {
            changeSceneNow(SCENE_TOP_PAGE);
            return;
        }
        setupScene();
        break;
    case PrinceDetailLayerParameter::kDispCardPreview:
    case PrinceDetailLayerParameter::kDispRewardPreview:
        buildPreviewCard(_parameter->targetId);
        setupScene();
        break;
    default:
        // Row, love and dearness come first because setupScene draws the status from all three.
        _userCard = TUserCardDao::selectById(_parameter->targetId);
        _isLove = CardLimitBreakLogic::isLove(_userCard);
        _dearnessLevel = DearnessBonusWork::getDearnessLevel(_userCard);
        setupScene();
        if (_mCard.cardId == 0) return; // leaving for the list
        // A deck prince needs the release info for its outfits, so the story popup waits for
        // releaseInfoArrived. A material has no such request and gets the popup check at once.
        if (isDeckPrince()) {
            showLoadingConnect();
            ConfigCardReleaseInfo::getInstance()->setDelegate(this);
            ConfigCardReleaseInfo::getInstance()->request();
            setNodeVisible("img_style", _userCard.princeStyleId != 0);
        } else {
            dispNewStoryPopup();
        }
        break;
    }
    // Runs after setupScene, so the wanted tab replaces the one just drawn. For another player's
    // prince nothing is drawn yet; changeTab stores the tab in _currentTab, and refreshFrameLayout
    // uses it when the reply has come.
    if (_parameter->initialTab != 0) changeTab(_parameter->initialTab);
}

// Makes up a user card for a prince the player does not own: level 1, the master's base values,
// and each master skill at level 1. No love or dearness is set, so the preview shows plain base
// values.
void PrinceDetailLayer::buildPreviewCard(std::int64_t cardId) {
    const MCard& master = MCardDao::selectById(cardId);
    _userCard = TUserCard();
    // No stored row stands behind a preview; onClickedLockButton does nothing for an id of 0.
    _userCard.userCardId = 0;
    _userCard.cardId = cardId;
    _userCard.cardLevel = 1;
    _userCard.maxCardLevel = master.maxCardLevel;
    _userCard.attackPoint = master.baseAttackPoint;
    _userCard.hp = master.baseHp;
    _userCard.recoveryPoint = master.baseRecoveryPoint;
    _userCard.cardStatus = 3;
    _userCard.protectionExists = CARD_PROTECTION_PREVIEW;
    // The table is walked whole and the matching rows are copied, so that they can be sorted
    // without touching the table.
    auto [it, end] = MCardHaveSkillDao::selectAll();
    std::vector<MCardHaveSkill> rows;
    for (; it != end; ++it)
        if (it->second.cardId == cardId) rows.push_back(it->second);
    // Skills go into the card by seqNo, not in table order: rows found as 3, 1, 2 are added as 1,
    // 2, 3.
    std::sort(rows.begin(), rows.end(),
              [](const MCardHaveSkill& a, const MCardHaveSkill& b) { return a.seqNo < b.seqNo; });
    for (const MCardHaveSkill& row : rows) {
        TUserCardSkill skill;
        skill.skillId = row.skillId;
        skill.skillLevel = 1;
        skill.skillDivision = row.skillDivision;
        _userCard.skillJson.push_back(skill);
    }
    // Taken from the same rows as skillJson, so the count and the list agree.
    _userCard.skillCount = static_cast<int>(rows.size());
    _isLove = false;
    _dearnessLevel = 0;
}

void PrinceDetailLayer::onExitTransitionDidStart() {
    // A voice started by a touch may still be playing when the screen leaves.
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    PrinceScreenLayer::onExitTransitionDidStart();
}

void PrinceDetailLayer::setupScene() {
    // Loaded before any refresh, as name, cost, rarity, attribute and profile all come from
    // _mCard.
    _mCard = MCardDao::selectById(_userCard.cardId);
    // Only an own prince is sent back to the list. onEnter makes the same test on _mCard after
    // this call and stops there too.
    if (_parameter->dispType == PrinceDetailLayerParameter::kDispOwnPrince && _mCard.cardId == 0) {
        // The prince no longer exists: back to the list behind a black cover.
        showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
        changeSceneWithHideCaption([] { changeSceneNow(SCENE_PRINCE_LIST_ALL); });
        return;
    }
    // Brings back what onEnter hid while another player's card was on its way.
    setNodeVisible("_statusBaseNode", true);
    setNodeVisible("_mainButtonGroupNode", true);
    setNodeVisible("_othersButtonGroupNode", true);
    // The order matters in places. The picture comes before the speech line, which sets a face on
    // it; the voice, gallery and story buttons come before their positions, which depend on who is
    // visible; and the voice actor's label comes before the frame layout, because changeTab copies
    // its text.
    refreshBg();
    refreshCardName();
    refreshCardImage();
    refreshCardRarityEffect();
    refreshCardSerif();
    refreshCardAttr();
    refreshCardRarity();
    refreshCardShortDetail();
    refreshCardCvView();
    refreshCardStatus();
    refreshLockButton();
    refreshSkillView();
    refreshChibiSelfyView();
    refreshProfileView();
    refreshStillPictureButton();
    refreshStoryButton();
    refreshVoiceButton();
    refreshFriendButton();
    refreshCommunityButton();
    refreshLoveStatus();
    refreshButtonPosition();
    refreshSweetStatus();
    refreshBeforeEvoBadge();
    refreshFrameLayout();
    // Comes last, so the raised values replace the normal ones already drawn.
    if (_parameter->isApplyStatusSkill) applyStatusSkills();
}

// After a single draw: the pickup gauge when it is reached, which decides the earned prince,
// else the OK back to the draw.
void PrinceDetailLayer::setUpPickupGauge() {
    const engine::ValueMap& pickup = ConfigGacha::getInstance()->getPickupCustomGachaDto();
    auto* part = getObjectAs<PartsBase>("PickupCustomGageAchievementButton");
    // Without the part the OK stays: a layout that lacks it would otherwise strand the player,
    // with no way off the screen on a device without a back key.
    if (pickup.empty() || PartsBaseReader::getDataInt(pickup, "reachStatus") == 0 || !part) {
        // The OK is hidden in onEnter and shown again only on this path.
        setNodeVisible("node_ok", true);
        return;
    }
    // The play count fills the placeholder of the localised title.
    part->setText("titleLabel", PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("00866"),
                                                      PartsBaseReader::getDataInt(pickup, "playCnt")));
    part->setCallbackOnClickBtn(
        [this, state = pickup, row = PickupCustomGachaLogic::getMPickupCustomGacha(pickup)](
            PartsBase*, engine::Ref*, unsigned int) {
            // The popup is looked up by name, so a second tap on the button does not open another
            // one over the first.
            if (_isBusy || getChildByName(pickupdecision::kGetPopupName)) return;
            pickupdecision::openGetPopup(this, state, row, [this, state, row] {
                // Busy is checked and set before the decision, so a double tap in the popup
                // decides only once.
                if (_isBusy) return;
                _isBusy = true;
                pickupdecision::decide(state, row);
            });
        });
    part->setVisible(true);
}

void PrinceDetailLayer::changeSceneWithHideCaption(std::function<void()> action) {
    // Set before leaving starts, so no other button or menu can begin a second scene change.
    _isBusy = true;
    leaveTo(std::move(action));
}

// Answers true when the menu's scene change was accepted and false when the screen is busy and
// stays.
bool PrinceDetailLayer::menuSelected(int sceneType) {
    if (_isBusy) return false;
    changeSceneWithHideCaption([sceneType] { changeSceneNow(sceneType); });
    return true;
}

// --- drawing ---

void PrinceDetailLayer::refreshCardName() {
    setText("_cardNameLabel", _mCard.name);
}

void PrinceDetailLayer::refreshCardShortDetail() {
    setText("_cardShortDetailLabel", _mCard.shortDetail);
}

void PrinceDetailLayer::refreshCardCvView() {
    // Only the first actor listed for the card is shown; with none, the label is hidden.
    auto actors = MCvInsideCustomDao::selectByCardId(_mCard.cardId);
    auto actor = actors.begin();
    const bool known = actor != actors.end();
    if (known)
        setText("_cvNameLabel", PelmoraFormat::format("CV:%s", MCvDao::selectById(actor->cvId).cvName));
    setNodeVisible("_cvNameLabel", known);
}

namespace {
// The text broken into lines for the label.
std::string brokenForLabel(engine::Label* label, const std::string& text) {
    // A label narrower than one character cannot be broken into lines: the text stays whole
    // (cut, it would show only "…").
    if (!label || label->getWidth() < label->getSystemFontSize()) return text;
    return TextLabelUtil::convertLineBreakedString(label, text, false);
}

// Text already broken for the label, cut to its first lines, "…" where it was cut.
std::string firstBrokenLines(engine::Label* label, const std::string& broken, int lines) {
    // The same width test as in brokenForLabel: text that was left whole there must not be cut
    // here either. Without a label the text also comes back unchanged.
    if (!label || label->getWidth() < label->getSystemFontSize()) return broken;
    return TextLabelUtil::trimLineCount(broken, lines, u'\u2026');
}

// The text broken for the label and cut to its first lines.
std::string firstLines(engine::Label* label, const std::string& text, int lines) {
    return firstBrokenLines(label, brokenForLabel(label, text), lines);
}

std::string firstLine(engine::Label* label, const std::string& text) {
    return firstLines(label, text, 1);
}
} // namespace

void PrinceDetailLayer::refreshSkillView() {
    static const char* const kNames[] = {"_specificSkillName[0]", "_specificSkillName[1]",
                                         "_specificSkillName[2]", "_specificSkillName[3]",
                                         "_specificSkillName[4]"};
    const std::vector<TUserCardSkill> battle = CardSkillLogic::findSpecificSkill(_userCard);
    const int cardType = CardTypeLogic::getCardTypeByCardId(_userCard.cardId);
    // Without a battle skill, or for card types 1 and 2, the name parts and the detail are
    // emptied, so no layout text remains.
    if (battle.empty() || cardType == 1 || cardType == 2) {
        for (const char* label : kNames)
            setText(label, "");
        setText("_specificSkillDetail", "");
    } else {
        // Only the first battle skill is shown, even when the card has several.
        const MCardSkill& skill = MCardSkillDao::selectById(battle.front().skillId);
        // Parts 0, 2 and 4 take the name, the level and a fixed 10; parts 1 and 3 keep their text
        // from the layout. From level 10 on, parts 2 to 4 turn green.
        setText(kNames[0], skill.skillName);
        setText(kNames[2], PelmoraFormat::format("%d", battle.front().skillLevel));
        setText(kNames[4], PelmoraFormat::format("%d", 10));
        if (battle.front().skillLevel > 9)
            for (int i = 2; i <= 4; ++i)
                setTextColor(kNames[i], _color3BGreen);
        // Names differ in width, so the parts are lined up one after another from the first
        // label's x. With x 20 and widths of 80 and 10, part 1 starts at 100 and part 2 at 110.
        // The texts must be set before this, because the widths come from them. A part the layout
        // lacks takes no room.
        if (getObject(kNames[0])) {
            float x = getNodePositionX(kNames[0]);
            setNodePositionX("_specificSkillNameNode", x);
            for (const char* label : kNames) {
                if (!getObject(label)) continue;
                setNodePositionX(label, x);
                x += getNodeContentSizeWidth(label);
            }
        }
        // One line fits here; onClickedSkillDetailButton opens the skill popup.
        setText("_specificSkillDetail",
                firstLine(getObjectAs<engine::Label>("_specificSkillDetail"), skill.skillDetail));
    }
    const std::vector<TUserCardSkill> leader = CardSkillLogic::findLeaderSkill(_userCard);
    if (leader.empty()) {
        // The title and its separator are emptied too, or they would stand there with no skill
        // beside them.
        for (const char* label :
             {"_leaderSKillName", "_leaderSkillDetail", "_leaderSkillTitleLabel", "_leaderSkillComaLabel"})
            setText(label, "");
    } else {
        const MCardSkill& skill = MCardSkillDao::selectById(leader.front().skillId);
        setText("_leaderSKillName", PelmoraFormat::format("%s", skill.skillName));
        setText("_leaderSkillDetail",
                firstLine(getObjectAs<engine::Label>("_leaderSkillDetail"), skill.skillDetail));
    }
}

void PrinceDetailLayer::refreshCardRarity() {
    const bool maxed = CardLimitBreakLogic::isMaxLimitBreak(_userCard);
    // The two star nodes exclude each other, and only the visible one gets the rarity. changeTab
    // calls this again for the status tab and hides both elsewhere.
    setNodeVisible("_rarityStars", !maxed);
    setNodeVisible("_limitBreakRarityStars", maxed);
    if (auto* stars =
            dynamic_cast<PrinceRarityStars*>(getObject(maxed ? "_limitBreakRarityStars" : "_rarityStars")))
        stars->setRarity(_mCard.rare);
}

void PrinceDetailLayer::refreshCardImage() {
    // Old pictures are removed first, and the pointers are cleared because removal from the parent
    // may destroy the nodes. A card without a picture then ends with both pointers null, which the
    // touch handlers and refreshCardSerif check for.
    if (_emotionalPrince) _emotionalPrince->removeFromParent();
    if (_stillSprite) _stillSprite->removeFromParent();
    _emotionalPrince = nullptr;
    _stillSprite = nullptr;
    engine::Node* anchor = getObject("_fullPrinceAnchor");
    if (!anchor) return;
    if (isDeckPrince()) {
        // Draws the displayed outfit, which may differ from the card's own id.
        setupEmotionalPrince(CardStyleLogic::getDispCardId(_userCard));
        return;
    }
    // A material has no animated picture, only its still when there is one.
    const std::string path =
        PelmoraResourceUtil::getCardImagePath(_mCard.cardId, PelmoraResourceUtil::CARD_IMAGE_FULL);
    if (!engine::FileUtils::getInstance()->isFileExist(path)) return;
    _stillSprite = engine::Sprite::create();
    if (!_stillSprite) return;
    PelmoraResourceUtil::setCardFullImage(_stillSprite, _mCard.cardId, getCardViewSituation());
    // The point in the middle and 80 percent of the way up the still rests on the anchor node.
    _stillSprite->setAnchorPoint(engine::Vec2(0.5f, 0.8f));
    _stillSprite->setScale(kStillScale);
    anchor->addChild(_stillSprite);
}

// Adds the animated picture to the anchor but removes no earlier one; refreshCardImage does that
// before calling. If creation fails, _emotionalPrince stays null and the screen goes on without a
// picture.
void PrinceDetailLayer::setupEmotionalPrince(std::int64_t cardId) {
    engine::Node* anchor = getObject("_fullPrinceAnchor");
    if (!anchor) return;
    const int situation = getCardViewSituation();
    _emotionalPrince = EmotionalPrince::create(CardViewSituationType(situation));
    if (!_emotionalPrince) return;
    _emotionalPrince->setCardId(static_cast<long>(cardId));
    _emotionalPrince->reload();
    _emotionalPrince->setAnchorPointToFaceCenter();
    _emotionalPrince->setScale(
        PrinceImageUtil::getImageScale(cardId, CardViewSituationType(situation), kPictureScale));
    _emotionalPrince->startBlinking();
    anchor->addChild(_emotionalPrince);
    setNodeVisible("node_bk_background",
                   PrinceImageUtil::getBlackBackgroundFlg(cardId, kPictureSituationType) == 1);
    setNodeVisible("_nodeHidden", false);
    anchor->setVisible(true);
}

// Unlike setupEmotionalPrince, this attaches the picture to nothing and leaves _emotionalPrince
// alone. The caller has to add the result to a node and must expect null.
EmotionalPrince* PrinceDetailLayer::setupAnimationPrince(std::int64_t cardId) {
    EmotionalPrince* prince = EmotionalPrince::create(CardViewSituationType(1108));
    if (!prince) return nullptr;
    prince->setCardId(static_cast<long>(cardId));
    prince->reload();
    prince->setAnchorPointToFaceCenter();
    prince->setScale(0.8f);
    return prince;
}

void PrinceDetailLayer::refreshCardStatus() {
    // A material has no level or battle values, so dashes replace the numbers and the bonus is not
    // worked out.
    if (!isDeckPrince()) {
        setText("_cardLvLabel", "--/--");
        for (const char* label :
             {"_cardHpLabel", "_cardRecoveryLabel", "_cardAttackLabel", "_cardCostLabel", "_limitBreakCount"})
            setText(label, "--");
        setNodeVisible("img_heart", false);
        setNodeVisible("_dearnessLevelLabel", false);
        return;
    }
    // Worked out once and applied to hp, recovery and attack alike; the cost is shown without it.
    const std::int64_t bonus = DearnessBonusWork::getDearnessBonus(_dearnessLevel, _isLove);
    auto withBonus = [bonus](int value) { return DearnessBonusWork::getDearnessBonusStatus(value, bonus); };
    setText("_cardLvLabel", PelmoraFormat::format("%d/%d", _userCard.cardLevel, _userCard.maxCardLevel));
    setText("_cardHpLabel", number(withBonus(_userCard.hp)));
    setText("_cardRecoveryLabel", number(withBonus(_userCard.recoveryPoint)));
    setText("_cardAttackLabel", number(withBonus(_userCard.attackPoint)));
    setText("_cardCostLabel", number(_mCard.cost));
    setText("_limitBreakCount",
            PelmoraFormat::format("%d/%d", _userCard.limitBreakCount, _mCard.maxLimitBreakCount));
    // The test is "at least", so a value above its maximum is coloured too.
    if (_userCard.cardLevel >= _userCard.maxCardLevel) setTextColor("_cardLvLabel", kMaxColour);
    if (_userCard.limitBreakCount >= _mCard.maxLimitBreakCount) setTextColor("_limitBreakCount", kMaxColour);
    setNodeVisible("img_heart", _isLove);
    setNodeVisible("img_crown", !_isLove);
    setNodeVisible("node_dearnessBonus", _isLove && _dearnessLevel > 0);
    setNodeOpacity("img_dearnessBonusBackground", 153);
    // The bonus counts hundredths of a percent: 250 is shown as "+2.50%".
    setText("_cardDearnessBonusLabel", PelmoraFormat::format("+%.2f%%", bonus / 100.0));
    setNodeVisible("_dearnessLevelLabel", _dearnessLevel > 0);
    setText("_dearnessLevelLabel", number(_dearnessLevel));
    // Love and a dearness level above 0 are both needed: level 3 without love stays white.
    const engine::Color3B colour = _isLove && _dearnessLevel > 0 ? kLoveColour : engine::Color3B::WHITE;
    for (const char* label : {"_cardHpLabel", "_cardAttackLabel", "_cardRecoveryLabel"})
        setTextColor(label, colour);
}

void PrinceDetailLayer::refreshProfileView() {
    // The button that opens the whole text shows only when the cut to three lines changed the
    // text: a profile that itself ends in "…" and fits is not cut.
    bool cut = false;
    if (auto* label = dynamic_cast<engine::Label*>(getObject("_profileDetailLabel"))) {
        // Both sides of the comparison below are text already broken into lines. Compared with the
        // raw detail, the inserted line breaks alone would pass for a cut.
        const std::string whole = brokenForLabel(label, _mCard.detail);
        const std::string shown = firstBrokenLines(label, whole, 3);
        label->setString(shown);
        cut = shown != whole;
    }
    // A layout without the profile label leaves cut at false, so the button is hidden.
    setNodeVisible("_profileDetailButtonNode", cut);
    setNodeVisible("img_heart_center", _isLove);
    setNodeVisible("img_crown_center", !_isLove);
    setNodeVisible("_dearnessLevelCenterLabel", _dearnessLevel > 0);
    setText("_dearnessLevelCenterLabel", number(_dearnessLevel));
}

void PrinceDetailLayer::refreshLockButton() {
    // Locking is offered for an own prince of deckAssignType 1, and not while the player is
    // choosing training material.
    const bool shown = _parameter->dispType == PrinceDetailLayerParameter::kDispOwnPrince &&
                       _parameter->openReason != PrinceDetailLayerParameter::kOpenReasonTrainingMaterial &&
                       MCardDao::selectById(_userCard.cardId).deckAssignType == 1;
    setNodeVisible("_lockButton", shown);
    if (shown)
        setImg("_lockButtonImage",
               _userCard.protectionExists == CARD_PROTECTION_LOCKED ? kLockedImage : kUnlockedImage);
}

void PrinceDetailLayer::refreshStoryButton() {
    // The story and voice buttons share one condition: an own deck prince, and not straight after
    // a draw. refreshVoiceButton applies the same test, so a change here has to be made there too.
    const bool shown = _parameter->dispType == PrinceDetailLayerParameter::kDispOwnPrince &&
                       _parameter->openReason != PrinceDetailLayerParameter::kOpenReasonGachaAnim &&
                       isDeckPrince();
    setNodeVisible("_princeStoryButton", shown);
    setNodeVisible("_voiceButton", shown);
    if (shown) setNodeVisible("_nodePrinceStoryBadge", false);
}

void PrinceDetailLayer::refreshBg() {
    const bool maxed = CardLimitBreakLogic::isMaxLimitBreak(_userCard);
    setNodeVisible("_limitBreakBg", maxed);
    engine::Node* bg = getObject("_limitBreakBg");
    // The raise is added to the node's current y, so it counts from where the layout placed it.
    if (maxed && bg && DefineFunc::getInstance()->isFullScreen())
        bg->setPositionY(bg->getPositionY() + kFullScreenBgRaise);
}

void PrinceDetailLayer::refreshCardRarityEffect() {
    engine::Node* anchor = getObject("_effectAnchor");
    if (!anchor) return;
    anchor->removeAllChildren(); // one sparkle, however often the screen is drawn
    // The old sparkle is already gone here, so a card of low rarity also clears what was drawn
    // before it.
    if (_mCard.rare <= kSparkleAboveRarity) return;
    if (auto* particles = engine::ParticleSystemQuad::create(kSparkleParticle)) {
        particles->setPosition(engine::Vec2(0, 0));
        anchor->addChild(particles);
    }
}

void PrinceDetailLayer::refreshCardAttr() {
    setImg("_attrSprite", PelmoraResourceUtil::getCardAttrImagePath(_mCard.attr, 1));
}

void PrinceDetailLayer::refreshCardSerif() {
    setNodeVisible("_serifBaseNode", isVisibleBallon());
    const int dispType = _parameter->dispType;
    const bool npc = dispType == PrinceDetailLayerParameter::kDispNpcSupporter;
    // Chooses the card whose voice lines and balloon row are looked up.
    const std::int64_t voiceCardId =
        isDeckPrince() || npc ? _userCard.cardId : CardStyleLogic::getDispCardId(_userCard);
    if (engine::Node* balloon = getObject("_serifBaseNode")) {
        // Without an option row the balloon goes to the origin of its parent, whatever position
        // the layout gave it.
        engine::Vec2 at(0, 0);
        if (MCardViewOptionDao::isById(voiceCardId, kSerifSituation)) {
            const MCardViewOption& option = MCardViewOptionDao::selectById(_userCard.cardId, kSerifSituation);
            at = engine::Vec2(static_cast<float>(option.positionOffsetX),
                              static_cast<float>(option.positionOffsetY));
        }
        balloon->setPosition(at);
    }
    // Only a friend's prince speaks a voice line, picked at random. The reply must have arrived,
    // since it tells whether the owner is a friend.
    if (dispType == PrinceDetailLayerParameter::kDispOthersPrince && _othersStatus &&
        _othersStatus->isFriend) {
        const MVoice& voice =
            CardVoiceLogic::findVoiceAtRandom(voiceCardId, static_cast<CardVoiceType>(kSerifVoiceType));
        setText("_serifLabel", voice.voiceText);
        // The face of the line, without its sound.
        if (_emotionalPrince) {
            // Works on the picture made by refreshCardImage, so that has to run first.
            _emotionalPrince->setFaceId(voice.charaFaceId);
            _emotionalPrince->reload();
        }
    } else if (npc) {
        // A supporter's line comes from its own row, not from the voice table; without a row the
        // label is left as it is.
        const MNpc& row = MNpcDao::selectById(_parameter->targetId);
        if (row.npcId > 0) setText("_serifLabel", std::string(row.message.view()));
    }
}

void PrinceDetailLayer::refreshVoiceButton() {
    setNodeVisible("_voiceButton",
                   _parameter->dispType == PrinceDetailLayerParameter::kDispOwnPrince &&
                       _parameter->openReason != PrinceDetailLayerParameter::kOpenReasonGachaAnim &&
                       isDeckPrince());
}

// Closes the gaps between the visible buttons. With the gallery button hidden, the voice button
// takes place 0 and the story button place 1. It reads visibility, so the methods that show or
// hide these buttons must have run.
void PrinceDetailLayer::refreshButtonPosition() {
    int slot = 0;
    for (const char* name : {"_voiceButton", "_galleryButton", "_princeStoryButton"}) {
        engine::Node* button = getObject(name);
        if (!button || !button->isVisible()) continue;
        engine::Node* place = getObject((PelmoraFormat::format("_nodeButtonPos[%d]", slot)).c_str());
        // A missing place ends the loop; the remaining buttons stay where the layout put them.
        if (!place) break;
        button->setPosition(place->getPosition());
        if (++slot >= kButtonPlaces) break;
    }
}

void PrinceDetailLayer::refreshBeforeEvoBadge() {
    // Both icons are switched off first, so the early return and a tie leave neither showing.
    setNodeVisible("_icomoon", false);
    setNodeVisible("_icosun", false);
    if (_parameter->dispType != PrinceDetailLayerParameter::kDispOwnPrince || !isDeckPrince() ||
        CharacterTypeUtil::getType(_userCard.cardId) != CharacterType::Twinkle)
        return;
    // The larger count wins: sun 5 and moon 2 show the sun, 3 and 3 show nothing.
    if (_userCard.characterSun > _userCard.characterMoon) setNodeVisible("_icosun", true);
    if (_userCard.characterMoon > _userCard.characterSun) setNodeVisible("_icomoon", true);
}

void PrinceDetailLayer::applyStatusSkills() {
    // Works out how much the deck's status skills would add to this card for the given target.
    const TotalStatusEffect up =
        DeckStatusLogic::calcTotalStatusEffect(_userCard, _parameter->statusSkillTargetId);
    const std::int64_t bonus = DearnessBonusWork::getDearnessBonus(_dearnessLevel, _isLove);
    // Ties one status value to its increase and to the three layout names that show it, so that
    // hp, attack and recovery go through the same steps.
    struct Row {
        int increase;
        int value;
        const char* normal;
        const char* raised;
        const char* label;
    };
    for (const Row& row :
         {Row{up.hp, _userCard.hp, "_normalHpNode", "_upHpNode", "_cardUpHpLabel"},
          Row{up.attack, _userCard.attackPoint, "_normalAttackNode", "_upAttackNode", "_cardUpAttackLabel"},
          Row{up.recovery, _userCard.recoveryPoint, "_normalRecoveryNode", "_upRecoveryNode",
              "_cardUpRecoveryLabel"}}) {
        // A value that no skill changes keeps its normal display.
        if (row.increase == 0) continue;
        setNodeVisible(row.normal, false);
        setNodeVisible(row.raised, true);
        // The dearness bonus is applied to the card's value alone, and the skill increase is added
        // afterwards. If the bonus turns 1000 into 1020 and the increase is 150, the label shows
        // 1170.
        setText(row.label, PelmoraFormat::format(
                               "%d", saturate::add(row.increase,
                                                   DearnessBonusWork::getDearnessBonusStatus(
                                                       row.value, bonus)))); // card values near the int limit
    }
}

void PrinceDetailLayer::refreshFrameLayout() {
    if (isDeckPrince()) {
        setNodeVisible("_notPrinceNode", false);
        // Draws the current tab again, so a tab chosen before the card arrived is kept.
        changeTab(_currentTab);
    } else {
        // A material has no tabs: all three tab nodes are hidden and a node of its own is shown
        // instead.
        setNodeVisible("_imgPrinceBg", false);
        setNodeVisible("_notPrinceNode", true);
        setNodeVisible("_rightTabNode", false);
        setNodeVisible("_centerTabNode", false);
        setNodeVisible("_leftTabNode", false);
    }
    setNodeVisible("_rightTabBadge", false);
    // Offsets are added to the current position, so they count from the layout's own placing.
    // Names the layout lacks are skipped.
    auto moveBy = [this](const char* name, float dx, float dy) {
        if (engine::Node* node = getObject(name))
            node->setPosition(node->getPosition() + engine::Vec2(dx, dy));
    };
    if (!isDeckPrince()) {
        // Without tabs the profile, the name and the attribute take the room of the status.
        moveBy("_profileFieldNode", 0, -32);
        // For a deck prince changeTab shows this node on the middle tab only; a material never
        // goes through the tabs here, so it is shown directly.
        setNodeVisible("_profileFieldNode", true);
        moveBy("_cardNameNode", -25, -55);
        moveBy("_attrNode", 0, -56);
        setNodeVisible("_attrNode", true);
    }
    moveBy("_skillDetailButtonLabel", 0, -2);
    moveBy("_profileDetailButtonLabel", 0, -2);
}

// Switches the visible tab node and the parts shared between tabs. The name and the loupe are
// hidden on the style tab, the profile belongs to the middle tab, and the stars and the attribute
// to the status tab.
void PrinceDetailLayer::changeTab(int tab) {
    setNodeVisible("_leftTabNode", tab == kTabA);
    setNodeVisible("_centerTabNode", tab == kTabB);
    setNodeVisible("_rightTabNode", tab == kTabC);
    setNodeVisible("_profileFieldNode", tab == kTabB);
    setNodeVisible("_notPrinceNode", false);
    setNodeVisible("_cardNameNode", tab != kTabC);
    setNodeVisible("_btnLoupe", tab != kTabC);
    if (tab == kTabA) {
        // Chooses again between the normal and the limit-break stars, since the other tabs hide
        // both.
        refreshCardRarity();
        // The status tab shows the voice actor under the name.
        setText("_cardShortDetailLabel", getText("_cvNameLabel"));
    }
    if (tab != kTabA) {
        setNodeVisible("_rarityStars", false);
        setNodeVisible("_limitBreakRarityStars", false);
    }
    setNodeVisible("_attrSprite", tab == kTabA);
    // Undoes the status tab's use of this label for the voice actor.
    if (tab == kTabB) setText("_cardShortDetailLabel", _mCard.shortDetail);
    // Remembered before _currentTab is overwritten; otherwise leaving the style tab could not be
    // told from moving between the other two.
    const bool wasStyleTab = _currentTab == kTabC;
    // Set before the style tab's hooks run, so they already see the new tab. Redrawing the style
    // tab runs the entered hook again, but not the left one.
    _currentTab = tab;
    if (tab == kTabC)
        styleTabEntered();
    else if (wasStyleTab)
        styleTabLeft();
}

bool PrinceDetailLayer::isVisibleBallon() const {
    // False until the first request object exists; after that it follows the friend mark of the
    // reply.
    if (_parameter->dispType == PrinceDetailLayerParameter::kDispOthersPrince)
        return _othersStatus && _othersStatus->isFriend;
    return _parameter->dispType == PrinceDetailLayerParameter::kDispNpcSupporter;
}

// --- buttons ---

void PrinceDetailLayer::onClickedLockButton(engine::Ref*, unsigned int) {
    // Previews carry a user card id of 0 and have no row that could be locked.
    if (_isBusy || _userCard.userCardId == 0) return;
    playSound("11001");
    if (_userCard.protectionExists == CARD_PROTECTION_LOCKED &&
        _userCard.cardId == ConfigBeginnerLessonFixedId::getInstance()->getCardIds().avi &&
        BeginnerLessonInfoRepository::getInstance()->getTotalLessonStatus() == 0) {
        // The lessons' prince stays locked until the lessons are done.
        if (PrinceLockPopup* popup = PrinceLockPopup::createPopup()) {
            popup->setName(PrinceLockPopup::kNodeName);
            popup->setCallbackOnButton([popup] {
                playSound("11001");
                popup->close();
            });
            addChild(popup, kLockPopupZOrder);
            popup->open();
        }
        // Returns even if the popup could not be created, so the prince stays locked either way.
        return;
    }
    // Sent along with the request, so that a refused lock can be set back to this value.
    const int previous = _userCard.protectionExists;
    // Whatever is not locked becomes locked; only a locked prince is unlocked.
    _userCard.protectionExists =
        previous == CARD_PROTECTION_LOCKED ? CARD_PROTECTION_NOT_LOCKED : CARD_PROTECTION_LOCKED;
    // The lock counts at once; a failed or refused reply puts the row back.
    TUserCardDao::updateEntity(_userCard);
    // When the lock is tapped again before the first reply, the older request is detached, and
    // only the newest one reports to this screen.
    if (_princeProtection) {
        _princeProtection->setDelegate(nullptr);
        _princeProtection->release();
    }
    _princeProtection = ConfigPrinceProtection::create();
    _princeProtection->retain();
    _princeProtection->setDelegate(this);
    _princeProtection->request(_userCard.userCardId, _userCard.protectionExists, previous);
    refreshLockButton();
}

void PrinceDetailLayer::onClickedSkillDetailButton(engine::Ref*, unsigned int) {
    playSound("11001");
    PrinceSkillPopup::openOn(this, static_cast<long>(_mCard.cardId), _userCard, false);
}

void PrinceDetailLayer::onClickedProfileDetailButton(engine::Ref*, unsigned int) {
    playSound("11001");
    PrinceProfilePopup* popup = PrinceProfilePopup::createPopup();
    if (!popup) return;
    popup->setName(PrinceProfilePopup::kNodeName);
    // The popup gets the whole text, not the three lines shown on the screen.
    popup->setProfileText(_mCard.detail);
    popup->setCallbackOnClose([](PrinceProfilePopup* shown) {
        playSound("11002");
        shown->close();
    });
    popup->open();
    addChild(popup, kTopZOrder);
}

void PrinceDetailLayer::onClickedExpandButton(engine::Ref*, unsigned int) {
    if (_isBusy) return;
    playSound("11001");
    const int dispType = _parameter->dispType;
    // A deck prince opens in the outfit it is shown in, a material with its own card.
    const std::int64_t cardId = isDeckPrince() ? CardStyleLogic::getDispCardId(_userCard) : _mCard.cardId;
    // The same three display types whose picture onTouchBegan leaves without a reaction.
    const bool touch = dispType != PrinceDetailLayerParameter::kDispOthersPrince &&
                       dispType != PrinceDetailLayerParameter::kDispRewardPreview &&
                       dispType != PrinceDetailLayerParameter::kDispNpcSupporter;
    const bool pinch = CharacterTypeUtil::getType(_mCard.cardId) != CharacterType(4);
    changeSceneNow(SCENE_PRINCE_FULL, new PrinceFullLayerParameter(cardId, touch, pinch));
    // This exit does not go through changeSceneWithHideCaption, so it has to mark the screen busy
    // itself.
    _isBusy = true;
}

void PrinceDetailLayer::onClickedOkButton(engine::Ref*, unsigned int) {
    if (_isBusy) return;
    playSound("11001");
    changeSceneWithHideCaption([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

void PrinceDetailLayer::onClickedTabAButton(engine::Ref*, unsigned int) {
    // A tap on the open tab does nothing, not even a sound.
    if (_isBusy || _currentTab == kTabA) return;
    playSound("11001");
    changeTab(kTabA);
}

void PrinceDetailLayer::onClickedTabBButton(engine::Ref*, unsigned int) {
    if (_isBusy || _currentTab == kTabB) return;
    playSound("11001");
    changeTab(kTabB);
}

void PrinceDetailLayer::onClickedTabCButton(engine::Ref*, unsigned int) {
    if (_currentTab == kTabC) return;
    playSound("11001");
    changeTab(kTabC);
}

// --- back ---

void PrinceDetailLayer::pressedBack(Caption*) {
    if (_isBusy) return;
    playSound("11002");
    ApplicationManager* application = ApplicationManager::getInstance();
    const int previous = application->getPreviousSceneId();
    // Cases that return change the scene themselves, because the target needs a parameter or
    // another way in. Cases that break only leave a mark for the next screen and then go back by
    // the common path at the end.
    switch (previous) {
    case SCENE_QUEST_LIST:
    case SCENE_KEYQUEST_QUEST_LIST:
        // The supporters seen before the detail are shown again, not fetched anew.
        ConfigSupporterList::getInstance()->_intervalApplies = false;
        changeSceneNow(previous, new QuestListLayerParameter(0, 1, false));
        return;
    case SCENE_SELECT_SUPPORTER:
        ConfigSupporterList::getInstance()->_intervalApplies = false;
        // Set before the scene changes, so the supporter list finds it when it opens and can keep
        // its scroll position.
        QuestSupporterList::_keepScrollOffsetY = true;
        break;
    case SCENE_PRINCE_EVOLUTION_INDEX:
        PrinceEvolutionIndexLayer::_keepScrollOffsetY = true;
        break;
    case SCENE_PRINCE_GOODBY:
        changeSceneNow(SCENE_PRINCE_GOODBY, PrinceGoodbyLayerParameter::createForReturn());
        return;
    case SCENE_FAVORITE_PRINCE:
        changeSceneWithHideCaption([] { changeSceneNow(SCENE_FAVORITE_PRINCE); });
        return;
    case SCENE_TICKET_EXCHANGE:
        // At once, and the exchange asks for its group's list anew.
        changeSceneNow(SCENE_TICKET_EXCHANGE, new TicketExchangeLayerParameter(true));
        return;
    default:
        break;
    }
    changeSceneWithHideCaption([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

void PrinceDetailLayer::keyBackClicked(engine::Event*) {
    // One press closes one thing. The shared popup comes first, then the profile, skill, story and
    // lock popups, and only with none of them open does the key leave the screen.
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        hidePopup(true);
        // The report of an ended friendship closed by the key still leaves for the friend list,
        // instead of staying on a former friend's prince with the end button still offered.
        leaveForFriends();
        return;
    }
    if (auto* popup = dynamic_cast<PrinceProfilePopup*>(findBelow(this, PrinceProfilePopup::kNodeName))) {
        popup->keyBackClicked();
        return;
    }
    if (auto* popup = dynamic_cast<PrinceSkillPopup*>(findBelow(this, PrinceSkillPopup::kNodeName))) {
        popup->keyBackClicked();
        return;
    }
    // The meet-story popup may still be closing under the new-voices popup of the same name:
    // the open one takes the key.
    for (engine::Node* child : getChildren()) {
        auto* story = dynamic_cast<PelmoraPopupBase*>(child);
        if (!story || child->getName() != kGachaStoryPopupName || !story->isOpen()) continue;
        playSound("11001");
        story->close(); // without its OK action: the new voices stay listed
        return;
    }
    if (auto* popup = dynamic_cast<PrinceLockPopup*>(findBelow(this, PrinceLockPopup::kNodeName))) {
        playSound("11002");
        popup->close();
        return;
    }
    // There is no caption behind a key press; pressedBack does not use its argument, so null is
    // fine.
    pressedBack(nullptr);
}

// --- replies ---

void PrinceDetailLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // Null when the request is of another class; the result-code test is then skipped and the
    // reply is handled as a success.
    auto* config = dynamic_cast<ConfigBase*>(request);
    // Done before the result code is looked at, because an accepted and a refused lock both have
    // to show what the row now says.
    if (apiPath == ConfigPrinceProtection::RequestTag) {
        // The request object has put the row back when the lock was refused.
        _userCard.protectionExists = TUserCardDao::selectById(_userCard.userCardId).protectionExists;
        refreshLockButton();
    }
    if (config && config->getResultCode() != 0) {
        // The cover and the busy mark go before the message appears, so the player can carry on
        // once it is closed.
        releaseCoverAfterFailure(apiPath);
        othersActionFailed(apiPath);
        viewSingleButtonPopup(getApiErrorMsg(apiPath, config->getResultCode(), config->getErrorCode()),
                              langText("00868"), engine::CallFunc::create([this] {
                                  playSound("11002");
                                  hidePopup(false);
                              }),
                              "");
        return;
    }
    using L = PrinceDetailLayer;
    static const replytable::Row<L> kRows[] = {
        {ConfigOthersStatus::RequestTag, &L::othersStatusArrived},
        {ConfigCardReleaseInfo::RequestTag, &L::releaseInfoArrived},
    };
    // Replies that only need a method call are in the table; the rest are told apart by their path
    // below.
    if (replytable::dispatch(*this, kRows, apiPath)) return;
    if (isStyleChangePath(apiPath))
        styleChangeArrived(apiPath);
    else
        othersActionArrived(apiPath);
}

void PrinceDetailLayer::releaseInfoArrived() {
    // The object is shared and outlives this screen, so the link ends as soon as the reply is in.
    ConfigCardReleaseInfo::getInstance()->setDelegate(nullptr);
    setupStyleChange();
    hideLoadingConnect();
    // Held back in onEnter so that the popup does not open under the loading cover.
    dispNewStoryPopup();
}

void PrinceDetailLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    if (apiPath == ConfigPrinceProtection::RequestTag) {
        // Read from the stored row, so the icon shows what is kept there and not what was tapped.
        _userCard.protectionExists = TUserCardDao::selectById(_userCard.userCardId).protectionExists;
        refreshLockButton();
    }
    othersActionFailed(apiPath);
    const bool styleChange = isStyleChangePath(apiPath);
    // For an outfit change this has to wait until the base class has handled the error, since it
    // may send the request again.
    if (!styleChange) releaseCoverAfterFailure(apiPath);
    PrinceScreenLayer::eventConnectionError(apiPath, request);
    // A lost outfit change is first sent again by itself, still busy; once the error popup is
    // up the screen is free again.
    if (styleChange && getCurrentPopup()) releaseCoverAfterFailure(apiPath);
}

void PrinceDetailLayer::releaseCoverAfterFailure(const std::string& apiPath) {
    if (apiPath == ConfigCardReleaseInfo::RequestTag) {
        // The busy mark is left alone here, as onEnter does not set it for the release info.
        ConfigCardReleaseInfo::getInstance()->setDelegate(nullptr);
        hideLoadingConnect();
    } else if (apiPath == ConfigOthersStatus::RequestTag || isStyleChangePath(apiPath)) {
        // A refused or lost outfit change leaves the screen as it was, free to try again or leave.
        hideLoadingConnect();
        _isBusy = false;
    }
}

void PrinceDetailLayer::othersStatusArrived() {
    _userCard = _othersStatus->leaderUserCard;
    _isLove = _othersStatus->isLove;
    _dearnessLevel = _othersStatus->dearnessLevel;
    // Without a valid card the screen leaves for the top page, still busy, so nothing more can be
    // pressed.
    if (_userCard.userCardId < 1) {
        changeSceneNow(SCENE_TOP_PAGE);
        return;
    }
    ResourcePreloader* preloader = getResourcePreloader();
    // Only now is the card known, so its pictures could not be fetched in startPreloadResource.
    preloader->registerCard(static_cast<long>(CardStyleLogic::getDispCardId(_userCard)),
                            ResourcePreloader::FLAG_ALL, false);
    // The callback uses this screen, so the screen is kept alive until the download ends, even if
    // the player has left it by then.
    retain();
    preloader->download(
        [this] {
            hideLoadingConnect();
            setupScene();
            // Cleared only after the scene is drawn, so no button acts on a half-filled card.
            _isBusy = false;
            // Must stay last: it may drop the final reference and destroy the screen.
            release();
        },
        false, true);
}

// --- touches on the picture ---

bool PrinceDetailLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const int dispType = _parameter->dispType;
    // Refuses the touch while the screen is busy, when there is no animated picture, and for cards
    // shown only to be looked at.
    if (_isBusy || !_emotionalPrince || dispType == PrinceDetailLayerParameter::kDispOthersPrince ||
        dispType == PrinceDetailLayerParameter::kDispRewardPreview ||
        dispType == PrinceDetailLayerParameter::kDispNpcSupporter)
        return false;
    // On the style tab, a selected outfit that is marked unavailable does not react.
    if (_currentTab == kTabC && getNodeVisible("_node_style_selected") && getNodeVisible("_nodeUnavailable"))
        return false;
    // Worked out from the card each time, not read from the node. Quick taps during the animation
    // would otherwise shrink the picture further and further. A resting scale of 0.8 is pressed to
    // 0.78.
    const float scale =
        PrinceImageUtil::getImageScale(_emotionalPrince->getCardId(), kPictureSituationType, kPictureScale);
    _emotionalPrince->runAction(engine::ScaleTo::create(0.1f, scale * 0.975f));
    showParticle(kHeartParticle, touch->getLocation(), this);
    playSound("11005");
    return true;
}

void PrinceDetailLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    // The picture may have been taken down between the start and the end of the touch.
    if (!_emotionalPrince) return;
    const float scale =
        PrinceImageUtil::getImageScale(_emotionalPrince->getCardId(), kPictureSituationType, kPictureScale);
    _emotionalPrince->runAction(engine::ScaleTo::create(0.1f, scale));
    // An own prince speaks with the voice of the outfit in the picture; a preview uses its master
    // card.
    const std::int64_t voiceCardId = _parameter->dispType != PrinceDetailLayerParameter::kDispOwnPrince
                                         ? _mCard.cardId
                                         : static_cast<std::int64_t>(_emotionalPrince->getCardId());
    const MVoice& voice = CardVoiceLogic::findVoiceAtRandom(voiceCardId, CardVoiceType(kTouchVoiceType));
    // The face changes even when the line has no sound file; only the playback below depends on
    // one.
    _emotionalPrince->setFaceId(voice.charaFaceId);
    _emotionalPrince->reload();
    if (!voice.voiceFileId.empty()) PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
}

/*
 * Serves a player without a guild as the starting point for creating, searching, awaiting and
 * invitations, and sends one who turns out to have joined on to the guild top. Entering draws the
 * badge and banner from stored data at once and then requests a refresh, whose reply either
 * updates the badge or announces the membership. After the transition the section tutorial is
 * started or shown, with its own pair of replies to put up and remove its parts. Every change of
 * scene goes through leaveTo, which waits for the caption before switching.
 */
#include "Classes/pelmora/Scene/guild/nonmember/GuildEntranceLayer.h"

#include "Classes/pelmora/Config/ConfigGuildInclusive.h"
#include "Classes/pelmora/Config/ConfigHelp.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/guild/GuildInvitationInboxDao.h"
#include "Classes/pelmora/download/EventBannerLoader.h"
#include "Classes/pelmora/logic/BannerAction.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/navigation/GuildEntrySearchLayerParameters.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {
// Marks the popup that announces a membership, so that the back key can tell it from others and
// follow it to the guild top.
constexpr const char* kJoinedPopupName = "guild-organize-inclusive";
constexpr const char* kSource = "Classes/pelmora/Scene/guild/nonmember/GuildEntranceLayer";

int currentSceneType() {
    auto* scenes = dynamic_cast<PelmoraSceneManager*>(ApplicationManager::getInstance()->getSceneManager());
    // Falls back to the entrance when the scene manager is of another kind or reports type 0.
    return scenes && scenes->getCurrentPelmoraSceneType() ? scenes->getCurrentPelmoraSceneType()
                                                          : SCENE_GUILD_ENTRANCE;
}

void reportMissing() {
    layoutmembers::reportAssertion(kSource, __LINE__);
}
} // namespace

GuildEntranceLayer::GuildEntranceLayer() : _bannerLoader(EventBannerLoader::create()) {}

GuildEntranceLayer::~GuildEntranceLayer() {
    // Both the refresh request and the shared tutorial config can outlast this screen, so each
    // must drop its pointer to it here.
    if (_refresh) _refresh->setDelegate(nullptr);
    ConfigSectionTutorial::clearDelegate(this);
}

GuildEntranceLayer* GuildEntranceLayer::create() {
    return engine::createAutoreleased<GuildEntranceLayer>();
}

bool GuildEntranceLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                   engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        if (n == "_invitationButtonBadge") {
            _invitationButtonBadge = dynamic_cast<LabeledAttensionBadge*>(node);
            // A missing or wrongly typed node is reported but still counts as assigned; the member
            // is then null, which is why updateContent tests the badge before using it.
            if (!_invitationButtonBadge) reportMissing();
            return true;
        }
        if (n == "_bannerButton") {
            _bannerButton = dynamic_cast<engine::ControlButton*>(node);
            if (!_bannerButton) reportMissing();
            return true;
        }
    }
    // Names not claimed above, and members of other targets, go on to the background mixin.
    return BackgroundReplacerMixin::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler GuildEntranceLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    static constexpr handlertable::Button<GuildEntranceLayer> kButtons[] = {
        {"onClickedCreateButton", &GuildEntranceLayer::onClickedCreateButton},
        {"onClickedSearchButton", &GuildEntranceLayer::onClickedSearchButton},
        {"onClickedAwaitingButton", &GuildEntranceLayer::onClickedAwaitingButton},
        {"onClickedInvitationButton", &GuildEntranceLayer::onClickedInvitationButton},
        {"onClickedHelpButton", &GuildEntranceLayer::onClickedHelpButton},
        {"onClickedBannerButton", &GuildEntranceLayer::onClickedBannerButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void GuildEntranceLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    const SceneCallback onMenu = [this](PelmoraSceneType type) {
        // Menu choices take the same route as the buttons, so the caption is hidden before the
        // scene changes.
        leaveTo(type);
        return true;
    };
    enterGuildScreen(SCENE_GUILD_ENTRANCE, onMenu);
    updateContent();
    updateBanner();
    // Comes last because the stored data is already on screen by then; the reply corrects it if
    // the server knows better.
    reloadGuildInfo();
}

void GuildEntranceLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    // Both outcomes end in setSectionTutorialParts: either through this callback, or through
    // sectionTutorialStartReply once the server has answered the start request.
    ConfigSectionTutorial::getInstance()->startOrShowSectionTutorial(currentSceneType(), this,
                                                                     [this] { setSectionTutorialParts(0); });
    // The date check waits until step 0 of the entrance tutorial is finished, so the two do not
    // run at the same time on a first visit.
    if (ConfigTutorialState::getInstance()->isSectionTutorialFinished(SCENE_GUILD_ENTRANCE, 0))
        DateBoundaryLogic::checkChangeDate();
}

void GuildEntranceLayer::setSectionTutorialParts(float) {
    // Read once and captured below, so the finish request names the same scene the parts were
    // built for, even if the current scene type changes in between.
    const int type = currentSceneType();
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) return;
    parts->setWindowVisible(false);
    // The tag is how the finish reply and the error handler find the parts again; no pointer to
    // them is kept.
    parts->setTag(kTutorialTag);
    parts->setWaitManager(this);
    // The z-order is four below the largest 32-bit int, which puts the tutorial above children
    // with ordinary values.
    addChild(parts, 2147483643);
    parts->setCallbackSectionInitialError([this](TutorialMessageParts* shown) { removeChild(shown, true); });
    parts->setCallbackMessageFinish([this, type](TutorialMessageParts* shown) {
        // Only hidden here. The parts stay a child until the finish request is answered or fails,
        // and are removed then.
        shown->setWindowVisible(false);
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(type, this, 0);
    });
    parts->initializeSectionParts(this, type, 0, 0);
}

void GuildEntranceLayer::updateContent() {
    if (!_invitationButtonBadge) return;
    const int count = static_cast<int>(GuildInvitationInboxDao::getInstance()->findAll().size());
    _invitationButtonBadge->setVisible(count > 0);
    // With 3 stored invitations the badge appears and is given 3; with none it is hidden and its
    // text is left as it was.
    if (count > 0) _invitationButtonBadge->setLabelNumText(count, 99);
}

void GuildEntranceLayer::updateBanner() {
    // The button is looked up through a callback, at the moment the banner needs it, instead of
    // being passed as a pointer now.
    showFirstBanner(*_bannerLoader, BANNER_PLACE_GUILD_ENTRANCE, _banner,
                    [this] { return _bannerButton.get(); });
}

void GuildEntranceLayer::reloadGuildInfo() {
    // One request object is made on first use and reused for later refreshes, so its delegate is
    // set only once.
    if (!_refresh) {
        _refresh = engine::createAutoreleased<ConfigGuildInclusive>();
        if (!_refresh) return;
        _refresh->setDelegate(this);
    }
    _refresh->sendTo(ConfigGuildInclusive::kRefreshPath, false, false);
}

void GuildEntranceLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    static const replytable::Row<GuildEntranceLayer> kRows[] = {
        {ConfigGuildInclusive::kRefreshPath, &GuildEntranceLayer::guildInclusiveRefreshReply},
        {ConfigSectionTutorial::kStartPath, &GuildEntranceLayer::sectionTutorialStartReply},
        {ConfigSectionTutorial::kFinishPath, &GuildEntranceLayer::sectionTutorialFinishReply},
    };
    // The screen's own reaction runs before the base class's handling, which follows for each
    // path, listed in the table or not.
    replytable::dispatch(*this, kRows, apiPath);
    PelmoraCoreLayer::eventConnectionEnd(apiPath, request);
}

void GuildEntranceLayer::guildInclusiveRefreshReply() {
    // Membership can change on the server while the player is elsewhere, for example when a guild
    // accepts them, so it is tested after the refresh and not on entering.
    if (GuildBelongingDao::getInstance()->isJoinedGuild()) {
        viewSingleButtonPopup(text("00677"), text("10001"), engine::CallFunc::create([this] {
                                  hidePopup(false);
                                  goToGuildTop();
                              }),
                              kJoinedPopupName);
    } else {
        updateContent();
    }
}

void GuildEntranceLayer::sectionTutorialStartReply() {
    // The parts are put up 0.1 seconds after the reply instead of from inside the reply handling.
    scheduleOnce([this](float dt) { setSectionTutorialParts(dt); }, 0.1f, "sectionTutorialParts");
}

void GuildEntranceLayer::sectionTutorialFinishReply() {
    // Does nothing when no parts are attached, since the cast of a null child gives null.
    if (auto* parts = dynamic_cast<TutorialMessageParts*>(getChildByTag(kTutorialTag)))
        removeChild(parts, true);
}

void GuildEntranceLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // A failed finish request must still take the parts away, or they would stay on top of the
    // screen; errors of other paths leave them alone.
    if (apiPath == ConfigSectionTutorial::kFinishPath)
        if (auto* parts = dynamic_cast<TutorialMessageParts*>(getChildByTag(kTutorialTag)))
            removeChild(parts, true);
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

// Shared by the popup's button and the back key, so both play the sound and leave in the same way.
void GuildEntranceLayer::goToGuildTop() {
    playSE("11001");
    leaveTo(SCENE_GUILD_TOP);
}

// The lambda keeps the parameter alive through the shared pointer until the caption is gone, which
// may be well after the caller has returned.
void GuildEntranceLayer::leaveTo(int sceneType, std::shared_ptr<SceneParameter> parameter) {
    leaveByCaption([sceneType, parameter] {
        SceneParameter* handed = nullptr;
        // The scene info takes a raw pointer while the original belongs to the shared pointer, so
        // a separate copy is handed over. Only search criteria are copied: with no parameter, or
        // one of another type, the next scene gets null.
        if (auto* criteria = dynamic_cast<GuildEntrySearchTopLayerParameter*>(parameter.get()))
            handed = new GuildEntrySearchTopLayerParameter(*criteria);
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, handed));
    });
}

void GuildEntranceLayer::onClickedCreateButton(engine::Ref* sender, unsigned int event) {
    if (!pressed(sender, event)) return;
    playSE("11001");
    leaveTo(SCENE_GUILD_CREATION);
}

void GuildEntranceLayer::onClickedSearchButton(engine::Ref* sender, unsigned int event) {
    if (!pressed(sender, event)) return;
    playSE("11001");
    // Always a fresh form: no name, any policies.
    leaveTo(SCENE_GUILD_ENTRY_SEARCH_TOP, std::make_shared<GuildEntrySearchTopLayerParameter>());
}

void GuildEntranceLayer::onClickedAwaitingButton(engine::Ref* sender, unsigned int event) {
    if (!pressed(sender, event)) return;
    playSE("11001");
    leaveTo(SCENE_GUILD_AWAITING);
}

void GuildEntranceLayer::onClickedInvitationButton(engine::Ref* sender, unsigned int event) {
    if (!pressed(sender, event)) return;
    playSE("11001");
    leaveTo(SCENE_GUILD_INVITATION_INBOX);
}

void GuildEntranceLayer::onClickedHelpButton(engine::Ref* sender, unsigned int event) {
    if (!pressed(sender, event)) return;
    playSE("11001");
    // Has to be set before leaving; it names the help entry to open and the scene type this screen
    // passes along with it.
    ConfigHelp::getInstance()->setHelpConfig("1-12", SCENE_GUILD_ENTRANCE);
    leaveTo(SCENE_HELP_LIST);
}

void GuildEntranceLayer::onClickedBannerButton(engine::Ref* sender, unsigned int event) {
    if (!pressed(sender, event)) return;
    playSE("11001");
    // The action comes from the banner that updateBanner stored, so it matches the one shown on
    // the button.
    BannerLogic::getBannerAction(_banner, 0).execute(this);
}

void GuildEntranceLayer::pressedBack(Caption*) {
    playSE("11002");
    leaveTo(SCENE_TOP_PAGE);
}

void GuildEntranceLayer::keyBackClicked(engine::Event*) {
    if (currentPopup && currentPopup->isOpen()) {
        // The name is taken before hidePopup, after which the popup may be gone.
        const bool joined = currentPopup->getName() == kJoinedPopupName;
        hidePopup(true);
        // Closing the membership popup by the back key counts as its OK, so a player who has
        // joined does not stay on a screen meant for those without a guild.
        if (joined) goToGuildTop();
        return;
    }
    // The information popup is a plain child found by name, not currentPopup, so it needs its own
    // test before the back key may leave the screen.
    if (auto* info = dynamic_cast<InformationPopup*>(getChildByName("InformationPopup"));
        info && info->isOpen()) {
        info->closePopup();
        return;
    }
    pressedBack(nullptr);
}

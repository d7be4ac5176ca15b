// Another player's prince on the detail: the friend request and the end of a friendship,
// each confirmed first and reported after the server's answer.
#include "Classes/pelmora/Config/ConfigFriendAction.h"
#include "Classes/pelmora/Config/ConfigOthersStatus.h"
#include "Classes/pelmora/Scene/prince/PrinceDetailLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "engine/actions/ActionInstant.h"

namespace {
std::string lang(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}
} // namespace

void PrinceDetailLayer::refreshFriendButton() {
    setNodeVisible("_friendApproachButtonNode", false);
    setNodeVisible("_friendDissolveButtonNode", false);
    if (_parameter->dispType != PrinceDetailLayerParameter::kDispOthersPrince || !_othersStatus) return;
    if (_othersStatus->isFriend)
        setNodeVisible("_friendDissolveButtonNode",
                       _parameter->openReason == PrinceDetailLayerParameter::kOpenReasonFriend);
    else
        setNodeVisible("_friendApproachButtonNode",
                       _parameter->openReason == PrinceDetailLayerParameter::kOpenReasonGuildMember);
}

void PrinceDetailLayer::refreshCommunityButton() {
    setNodeVisible("_communityButtonNode", false);
    setNodeVisible("_disinviteButtonNode", false);
    setNodeVisible("_communityGrayButtonNode", false);
    // waits for GuildRoleLogic: the invite, withdraw and in-a-guild buttons for a role that may
    // invite, moved up into the friend row when no friend button shows.
}

void PrinceDetailLayer::sendFriendAction(bool approach) {
    if (!_othersStatus || _friendSending) return; // one answer before the next request
    engine::RefPtr<ConfigFriendActionBase>& config = approach ? _friendApproach : _friendDissolve;
    if (!config) {
        ConfigFriendActionBase* made = approach
                                           ? static_cast<ConfigFriendActionBase*>(new ConfigFriendApproach())
                                           : new ConfigFriendDissolve();
        made->init();
        config = made;
        made->release(); // the member keeps it
    }
    config->setDelegate(this);
    config->setAccountId(approach ? _parameter->targetId : _othersStatus->targetAccountId);
    _friendSending = true;
    showLoadingConnect();
    config->sendTo(approach ? ConfigFriendApproach::API_PATH : ConfigFriendDissolve::API_PATH, false, false);
}

void PrinceDetailLayer::confirmFriendAction(bool approach) {
    playSound("11001");
    if (!_othersStatus) return;
    const std::string message =
        approach ? PelmoraFormat::format(lang("00869"), _othersStatus->nickName)
                 : PelmoraFormat::format(lang("00872"), _othersStatus->nickName, _othersStatus->lv);
    viewDoubleButtonPopup(message, lang("00870"), engine::CallFunc::create([this] {
                              playSound("11002");
                              hidePopup(false);
                          }),
                          lang("00871"), engine::CallFunc::create([this, approach] {
                              playSound("11001");
                              hidePopup(false);
                              sendFriendAction(approach);
                          }),
                          "");
}

void PrinceDetailLayer::onClickedFriendApproachButton(engine::Ref*, unsigned int) {
    confirmFriendAction(true);
}

void PrinceDetailLayer::onClickedFriendDissolveButton(engine::Ref*, unsigned int) {
    confirmFriendAction(false);
}

bool PrinceDetailLayer::friendActionArrived(const std::string& apiPath) {
    const bool approach = apiPath == ConfigFriendApproach::API_PATH;
    if (!approach && apiPath != ConfigFriendDissolve::API_PATH) return false;
    _friendSending = false;
    hideLoadingConnect();
    if (approach) {
        viewSingleButtonPopup(lang("00887"), lang("10001"), engine::CallFunc::create([this] {
                                  playSound("11001");
                                  hidePopup(false);
                              }),
                              "");
        refreshFriendButton();
    } else {
        viewSingleButtonPopup(lang("00888"), lang("10001"), engine::CallFunc::create([this] {
                                  playSound("11001");
                                  hidePopup(false);
                                  changeSceneNow(SCENE_FRIEND);
                              }),
                              "");
    }
    return true;
}

void PrinceDetailLayer::friendActionFailed(const std::string& apiPath) {
    if (apiPath != ConfigFriendApproach::API_PATH && apiPath != ConfigFriendDissolve::API_PATH) return;
    _friendSending = false;
    hideLoadingConnect();
}

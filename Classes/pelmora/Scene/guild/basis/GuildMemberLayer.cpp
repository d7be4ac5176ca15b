/*
 * Shows the guild's members with their count and, for the roles that may manage, a button to the
 * management screen. The layout's nodes are assigned first, onNodeLoaded fits the list area, and
 * onEnter then builds the list from the stored members and keeps it hidden until the enter
 * transition has finished. Back, the menu, the manage button and a member's info button all hand
 * their scene change to leave, which passes it to the caption and hides the list.
 */
#include "Classes/pelmora/Scene/guild/basis/GuildMemberLayer.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/guild/GuildBasisDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "Classes/pelmora/navigation/OtherFavoritePrinceLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "Classes/pelmora/parts/guild/basis/GuildMemberCellNode.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"

GuildMemberLayer* GuildMemberLayer::create() {
    return engine::createAutoreleased<GuildMemberLayer>();
}

GuildMemberLayer::~GuildMemberLayer() {
    // Gives back the nodes taken through bindRetained; one the layout never assigned is still
    // null. The label is cast because a braced list needs a single element type.
    for (engine::Node* node :
         {_headerArea, _memberListArea, static_cast<engine::Node*>(_memberCountLabel), _manageButtonNode})
        if (node) node->release();
}

bool GuildMemberLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        if (n == "_headerArea")
            return guildcell::bindRetained(_headerArea, node, name, kSourcePath, __LINE__);
        if (n == "_memberListArea")
            return guildcell::bindRetained(_memberListArea, node, name, kSourcePath, __LINE__);
        if (n == "_memberCountLabel")
            return guildcell::bindRetained(_memberCountLabel, node, name, kSourcePath, __LINE__);
        if (n == "_manageButtonNode")
            return guildcell::bindRetained(_manageButtonNode, node, name, kSourcePath, __LINE__);
    }
    return BackgroundReplacerMixin::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler GuildMemberLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<GuildMemberLayer> kButtons[] = {
        {"onClickedManageButton", &GuildMemberLayer::onClickedManageButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void GuildMemberLayer::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    PelmoraCoreLayer::onNodeLoaded(node, loader);
    // onEnter takes the list's size from _memberListArea, so the area has to be fitted before
    // then.
    fitToHeader(_memberListArea, _headerArea);
}

void GuildMemberLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // A jump from the menu goes through leave like the other ways out. The type is captured by
    // value because the change runs after this callback has returned.
    const SceneCallback onMenu = [this](PelmoraSceneType type) {
        leave([type] { ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr)); });
        return true;
    };
    enterGuildScreen(SCENE_GUILD_MEMBER, onMenu);
    const GuildBasis& guild = GuildBasisDao::getInstance()->find();
    if (_memberCountLabel)
        _memberCountLabel->setString(
            PelmoraFormat::format("%d/%d", guild.memberCount, guild.memberCountLimit));
    // Built on the first entry only; a later onEnter keeps the list and its rows, while the count
    // above and the manage button below are set again.
    if (!_memberList && _memberListArea) {
        const auto& membersStored = GuildMemberDao::getInstance()->findAll();
        // The members are copied, so moving the rows into the list leaves the stored ones as they
        // were.
        std::vector<GuildMemberDto> members(membersStored.begin(), membersStored.end());
        _memberList = ListboxView<GuildMemberDto>::create(_memberListArea->getContentSize());
        if (_memberList) {
            _memberList->setCellLoader([this]() -> ListboxCell<GuildMemberDto>* {
                GuildMemberCellNode* cell = GuildMemberCellNode::createFromFile();
                if (cell)
                    cell->setCallbackOnClickedInfoButton(
                        [this](const GuildMemberDto& member) { movePrinceDetailScene(member); });
                return cell;
            });
            _memberList->resetRows(std::move(members));
            // Stays hidden until onEnterTransitionDidFinish slides it in together with the
            // caption.
            _memberList->setListVisible(false);
            guildscreen::fitScrollToRows(*_memberList);
            _memberListArea->addChild(_memberList.get());
        }
    }
    const int role =
        GuildMemberDao::getInstance()->findMember(PlatformUtils::getAccountId<long long>()).guildRole;
    // Role 1 is the master and 2 a sub-master, the same numbers GuildMemberManageLayer sends; a
    // member with role 0 doesn't get the button.
    if (_manageButtonNode) _manageButtonNode->setVisible(role == 1 || role == 2);
}

void GuildMemberLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    if (_memberList) _memberList->showList();
}

void GuildMemberLayer::leave(std::function<void()> change) {
    leaveByCaption(std::move(change));
    if (_memberList) _memberList->hideList();
}

void GuildMemberLayer::pressedBack(Caption*) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0);
    leave([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

void GuildMemberLayer::keyBackClicked(engine::Event*) {
    // An open popup takes the back key for itself and the screen stays; otherwise the key acts as
    // the caption's back button, whose argument is unused and may be null.
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(true);
        return;
    }
    pressedBack(nullptr);
}

void GuildMemberLayer::onClickedManageButton(engine::Ref*, unsigned int) {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
    leave([] {
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(SCENE_GUILD_MEMBER_MANAGE, nullptr));
    });
}

void GuildMemberLayer::movePrinceDetailScene(const GuildMemberDto& member) {
    // The player's own row leads nowhere.
    if (member.accountId == PlatformUtils::getAccountId<long long>()) return;
    // The id is copied because the lambda outlives the member reference. The parameter object is
    // created inside it, so only when the change really runs.
    const std::int64_t accountId = member.accountId;
    leave([accountId] {
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(
            SCENE_OTHER_FAVORITE_PRINCE, new OtherFavoritePrinceLayerParameter(accountId, 0, false, true)));
    });
}

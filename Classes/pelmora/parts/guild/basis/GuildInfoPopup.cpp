/*
 * Shows a guild's profile in a popup and reports its buttons through callbacks. Loading the layout
 * binds the labels, button sets and facility nodes by name, each retained until the destructor.
 * The owner then fills in the guild, picks the single or double button set and sets the callbacks.
 * The fill and the setters skip members that are null, so they have an effect only after loading.
 */
#include "Classes/pelmora/parts/guild/basis/GuildInfoPopup.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/guild/GuildBasis.h"
#include "Classes/pelmora/logic/GuildOptionLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/FacilityNameLevelNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "Classes/pelmora/parts/guild/basis/GuildPopupFile.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"

namespace {

// Takes the pointer by reference so that it can be cleared, which makes a second drop of the same
// field harmless.
template <class T> void drop(T*& field) {
    if (field) field->release();
    field = nullptr;
}

// Calling an empty std::function throws, so a button whose callback was never set has to be caught
// here.
void call(const std::function<void()>& callback) {
    if (callback) callback();
}

} // namespace

GuildInfoPopup* GuildInfoPopup::create() {
    return engine::createAutoreleased<GuildInfoPopup>();
}

GuildInfoPopup* GuildInfoPopup::createFromFile() {
    return createGuildPopupFromFile<GuildInfoPopup>(kLayout);
}

GuildInfoPopup::~GuildInfoPopup() {
    drop(_guildNameLabel);
    drop(_memberCountLabel);
    drop(_playingPolicyLabel);
    drop(_agreementPolicyLabel);
    drop(_profileCommentLabel);
    drop(_facilityButtonSet);
    drop(_singleButtonSet);
    drop(_doubleButtonSet);
    drop(_yesButtonLabel);
    drop(_noButtonLabel);
    for (FacilityNameLevelNode*& node : _facilityNode)
        drop(node);
}

// Tries the labels, then the plain nodes, then the numbered facility nodes. A name found in none
// of them goes on to the base popup, whose own members would otherwise stay unbound.
bool GuildInfoPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        if (guildcell::bindNamed<engine::Label>({{"_guildNameLabel", &_guildNameLabel},
                                                 {"_memberCountLabel", &_memberCountLabel},
                                                 {"_playingPolicyLabel", &_playingPolicyLabel},
                                                 {"_agreementPolicyLabel", &_agreementPolicyLabel},
                                                 {"_profileCommentLabel", &_profileCommentLabel},
                                                 {"_yesButtonLabel", &_yesButtonLabel},
                                                 {"_noButtonLabel", &_noButtonLabel}},
                                                node, name, kSourcePath, __LINE__))
            return true;
        if (guildcell::bindNamed<engine::Node>({{"_facilityButtonSet", &_facilityButtonSet},
                                                {"_singleButtonSet", &_singleButtonSet},
                                                {"_doubleButtonSet", &_doubleButtonSet}},
                                               node, name, kSourcePath, __LINE__))
            return true;
        // The layout names these with their index, so the first is "_facilityNode[0]" and fills
        // slot 0. Names with an index of kFacilityNodeCount or more match nothing here.
        for (std::size_t i = 0; i < kFacilityNodeCount; ++i)
            if (n == "_facilityNode[" + std::to_string(i) + "]")
                return guildcell::bindRetained(_facilityNode[i], node, name, kSourcePath, __LINE__);
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler GuildInfoPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* name) {
    static constexpr handlertable::Button<GuildInfoPopup> kButtons[] = {
        {"onClickedOkButton", &GuildInfoPopup::onClickedOkButton},
        {"onClickedYesButton", &GuildInfoPopup::onClickedYesButton},
        {"onClickedNoButton", &GuildInfoPopup::onClickedNoButton},
        {"onClickedInvestHistoryButton", &GuildInfoPopup::onClickedInvestHistoryButton},
        {"onClickedInvestRankingButton", &GuildInfoPopup::onClickedInvestRankingButton},
    };
    // The popup's own table comes first, so its handler wins where the base popup knows the same
    // name; other names are left to the base.
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// The two sets are switched together so that just one shows. setGuildInfo does not touch them, so
// until one of these two methods runs, the layout's own visibility stands.
void GuildInfoPopup::setButtonSetToSingle() {
    if (_singleButtonSet) _singleButtonSet->setVisible(true);
    if (_doubleButtonSet) _doubleButtonSet->setVisible(false);
}

void GuildInfoPopup::setButtonSetToDouble() {
    if (_singleButtonSet) _singleButtonSet->setVisible(false);
    if (_doubleButtonSet) _doubleButtonSet->setVisible(true);
}

void GuildInfoPopup::setFacilityButtonVisible(bool visible) {
    if (_facilityButtonSet) _facilityButtonSet->setVisible(visible);
}

void GuildInfoPopup::setYesButtonText(const std::string& text) {
    if (_yesButtonLabel) _yesButtonLabel->setString(text);
}

void GuildInfoPopup::setNoButtonText(const std::string& text) {
    if (_noButtonLabel) _noButtonLabel->setString(text);
}

// Can be called again for another guild, as each bound label is rewritten and the facility nodes
// are reset. The two policies arrive as option ids and are looked up in their own groups to get
// the names shown.
void GuildInfoPopup::setGuildInfo(const GuildBasis& guild) {
    const GuildOption playing =
        GuildOptionLogic::findGuildOption(GUILD_OPTION_GROUP_PLAYING_POLICY, guild.playingPolicy);
    const GuildOption agreement =
        GuildOptionLogic::findGuildOption(GUILD_OPTION_GROUP_AGREEMENT_POLICY, guild.agreementPolicy);
    if (_guildNameLabel) _guildNameLabel->setString(guild.guildName);
    if (_memberCountLabel)
        _memberCountLabel->setString(
            PelmoraFormat::format("%d/%d", guild.memberCount, guild.memberCountLimit));
    if (_playingPolicyLabel) _playingPolicyLabel->setString(playing.name);
    if (_agreementPolicyLabel) _agreementPolicyLabel->setString(agreement.name);
    // The conversion is given the label as well as the text, so it has to stay inside the null
    // check.
    if (_profileCommentLabel)
        _profileCommentLabel->setString(
            TextLabelUtil::convertLineBreakedString(_profileCommentLabel, guild.profileComment, false));
    // Hiding them all first clears the previous guild: going from two facilities to one would
    // otherwise leave the second node showing the old facility.
    for (FacilityNameLevelNode* node : _facilityNode)
        if (node) node->setVisible(false);
    // Stops at the shorter of the list and the node array, so facilities beyond the last node are
    // not shown. A slot without a node loses its facility; the later ones do not move up.
    for (std::size_t i = 0; i < guild.facilityList.size() && i < kFacilityNodeCount; ++i)
        if (FacilityNameLevelNode* node = _facilityNode[i]) {
            node->setFacility(guild.facilityList[i]);
            node->setVisible(true);
        }
}

// Like the other handlers, this only runs its callback. Nothing here closes the popup, so the
// callback has to see to that.
void GuildInfoPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    call(_onClose);
}

void GuildInfoPopup::onClickedYesButton(engine::Ref*, unsigned int) {
    call(_onYes);
}

void GuildInfoPopup::onClickedNoButton(engine::Ref*, unsigned int) {
    call(_onNo);
}

void GuildInfoPopup::onClickedInvestHistoryButton(engine::Ref*, unsigned int) {
    call(_onInvestHistory);
}

void GuildInfoPopup::onClickedInvestRankingButton(engine::Ref*, unsigned int) {
    call(_onInvestRanking);
}

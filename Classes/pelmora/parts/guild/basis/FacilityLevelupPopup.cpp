/*
 * Announces the level a guild facility has reached, with its name, level over the highest, picture
 * and the bonus gained. createFromFile loads and names the popup, setDispData fills it from a
 * FacilityLevelupStatus, and entering the stage plays the sound. OK goes through
 * invokeEventOkButton to the opener's callback, which decides what comes next.
 */
#include "Classes/pelmora/parts/guild/basis/FacilityLevelupPopup.h"

#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MFacilityBonusCustomDao.h"
#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/data/MFacilityLevelDao.h"
#include "Classes/pelmora/logic/FacilityBonusLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/FacilityNameLevelNode.h"
#include "Classes/pelmora/parts/guild/basis/FacilityPicture.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "Classes/pelmora/parts/guild/basis/GuildPopupFile.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"

FacilityLevelupPopup* FacilityLevelupPopup::create() {
    return engine::createAutoreleased<FacilityLevelupPopup>();
}

FacilityLevelupPopup* FacilityLevelupPopup::createFromFile() {
    // The name is set only on a popup that was really loaded; otherwise the caller gets null.
    auto* popup = createGuildPopupFromFile<FacilityLevelupPopup>(kLayout);
    if (popup) popup->setName(kName);
    return popup;
}

FacilityLevelupPopup::~FacilityLevelupPopup() {
    for (engine::Node* node : {_facilityInfoNode, static_cast<engine::Node*>(_facilityImage),
                               static_cast<engine::Node*>(_noticeLabel)})
        if (node) node->release();
    for (engine::Label* label : _facilityInfoLabel)
        if (label) label->release();
}

void FacilityLevelupPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    // Tied to entering the stage, so a popup that is created but not yet shown makes no sound.
    PelmoraSoundManager::getInstance()->playSE("13013", false, 0);
}

bool FacilityLevelupPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        if (n == "_facilityInfoNode")
            return guildcell::bindRetained(_facilityInfoNode, node, name, kSourcePath, __LINE__);
        if (n == "_facilityImage")
            return guildcell::bindRetained(_facilityImage, node, name, kSourcePath, __LINE__);
        if (n == "_noticeLabel")
            return guildcell::bindRetained(_noticeLabel, node, name, kSourcePath, __LINE__);
        // The layout names the array's labels with their index, as in "_facilityInfoLabel[2]", so
        // each name is rebuilt and compared. An index beyond the array matches nothing and goes on
        // to the base.
        for (std::size_t i = 0; i < _facilityInfoLabel.size(); ++i)
            if (n == "_facilityInfoLabel[" + std::to_string(i) + "]")
                return guildcell::bindRetained(_facilityInfoLabel[i], node, name, kSourcePath, __LINE__);
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler FacilityLevelupPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<FacilityLevelupPopup> kButtons[] = {
        {"onClickedOkButton", &FacilityLevelupPopup::onClickedOkButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// Fills the labels first and lays them out afterwards, as their widths depend on the texts. The
// layout has to be loaded by then, and parts it lacks are skipped.
void FacilityLevelupPopup::setDispData(const FacilityLevelupStatus& status) {
    const int id = status.facilityId;
    const int level = status.afterLevel;
    const int maxLevel = FacilityNameLevelNode::maxLevelOf(id);
    if (_facilityInfoLabel[0])
        _facilityInfoLabel[0]->setString(std::string(MFacilityDao::selectById(id).facilityName));
    if (_facilityInfoLabel[2]) {
        _facilityInfoLabel[2]->setString(PelmoraFormat::format("%d", level));
        // Green marks the highest level: with a maximum of 10, level 9 has the main colour and
        // level 10 is green.
        _facilityInfoLabel[2]->setColor(level < maxLevel ? PartsBaseObj::_color3BMain
                                                         : PartsBaseObj::_color3BGreen);
    }
    if (_facilityInfoLabel[4]) _facilityInfoLabel[4]->setString(PelmoraFormat::format("%d", maxLevel));
    // Sets the labels end to end, then moves their parent left by half the total so that the line
    // is centred. Widths of 100, 20 and 40 give positions 0, 100 and 120 and put the parent at
    // -80. Labels whose text is not set here keep the layout's text and still take up their width.
    float x = 0;
    for (engine::Label* label : _facilityInfoLabel) {
        if (!label) continue;
        label->setPositionX(x);
        x += label->getContentSize().width;
    }
    if (_facilityInfoNode) _facilityInfoNode->setPositionX(-x / 2);
    facilitypicture::show(_facilityImage, std::string(MFacilityLevelDao::selectById(id, level).imageName));
    // Only the notice is left to fill, so without its label the bonus lookup can be skipped.
    if (!_noticeLabel) return;
    const std::vector<MFacilityBonus> bonuses = MFacilityBonusCustomDao::selectByFacilityLevel(id, level);
    // One bonus is described in words, while two or more share a general text since the label
    // holds a single message. With none the label is cleared, or it would keep the text of the
    // layout or of an earlier call.
    if (bonuses.empty())
        _noticeLabel->setString("");
    else if (bonuses.size() == 1)
        _noticeLabel->setString(FacilityBonusLogic::getBonusUpText(bonuses.front(), true));
    else
        _noticeLabel->setString(CCINIParserManager::getInstance()->getCNLang("02097"));
}

void FacilityLevelupPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    invokeEventOkButton();
}

void FacilityLevelupPopup::invokeEventOkButton() {
    // A second tap while it closes would show the next popup twice and end the chain twice.
    if (!_onOk || getState() == kClosing || getState() == kClosed) return;
    _onOk();
}

/*
 * Fills one row of the facility list from a TGuildFacility and its master data. Loading the layout
 * binds the member nodes and resolves the two button handlers by name; setDispData then writes
 * every label and switches the row between its open and closed look. The facility passed in is
 * kept, so that a later click can hand it to the registered callback. Member nodes may be null if
 * the layout didn't supply them, which is why every write is guarded.
 */
#include "Classes/pelmora/parts/guild/basis/FacilityListCellNode.h"

#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/data/MFacilityLevelDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/FacilityBonusLabels.h"
#include "Classes/pelmora/parts/guild/basis/FacilityNameLevelNode.h"
#include "Classes/pelmora/parts/guild/basis/FacilityPicture.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"

namespace {

// An end further away than this shows no date: the period does not end in practice.
constexpr std::int64_t kDateShownWithin = 31535999;

} // namespace

namespace {
// Looks up a display text by its id; the wording and the format patterns used below come from
// there.
std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}
void setText(engine::Label* label, const std::string& value) {
    if (label) label->setString(value);
}
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
} // namespace

FacilityListCellNode* FacilityListCellNode::create() {
    return engine::createAutoreleased<FacilityListCellNode>();
}

FacilityListCellNode* FacilityListCellNode::createFromFile() {
    // The cast gives null for a failed load as well as for a root node of another class, so
    // callers need one check.
    return dynamic_cast<FacilityListCellNode*>(PartsBase::loadUI(kLayout));
}

FacilityListCellNode::~FacilityListCellNode() {
    // Gives back the reference that bindRetained took for each bound member. A new retained member
    // has to be added here too, or its node leaks.
    for (engine::Node* node :
         {static_cast<engine::Node*>(_facilityImage), static_cast<engine::Node*>(_facilityNameLabel),
          static_cast<engine::Node*>(_currentFacilityLevelLabel),
          static_cast<engine::Node*>(_maxFacilityLevelLabel), static_cast<engine::Node*>(_bonusNameLabel),
          static_cast<engine::Node*>(_bonusValueLabel), static_cast<engine::Node*>(_investDateLabel),
          static_cast<engine::Node*>(_selectButtonLabel), _infoButton,
          static_cast<engine::Node*>(_selectButton), _maskNode})
        if (node) node->release();
}

bool FacilityListCellNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    // Returning false tells the loader that the name isn't handled here. A known name returns true
    // even if the node has the wrong type; the member then stays as it was.
    if (target != this || !name) return false;
    const std::string n = name;
    // One generic lambda serves all member types: T is deduced from the field, and bindRetained
    // casts the node to it.
    const auto bind = [&](auto*& field) {
        return guildcell::bindRetained(field, node, name, kSourcePath, __LINE__);
    };
    if (n == "_facilityImage") return bind(_facilityImage);
    if (n == "_facilityNameLabel") return bind(_facilityNameLabel);
    if (n == "_currentFacilityLevelLabel") return bind(_currentFacilityLevelLabel);
    if (n == "_maxFacilityLevelLabel") return bind(_maxFacilityLevelLabel);
    if (n == "_bonusNameLabel") return bind(_bonusNameLabel);
    if (n == "_bonusValueLabel") return bind(_bonusValueLabel);
    if (n == "_investDateLabel") return bind(_investDateLabel);
    if (n == "_selectButtonLabel") return bind(_selectButtonLabel);
    if (n == "_infoButton") return bind(_infoButton);
    if (n == "_selectButton") return bind(_selectButton);
    if (n == "_maskNode") return bind(_maskNode);
    return false;
}

engine::SEL_CCControlHandler FacilityListCellNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<FacilityListCellNode> kButtons[] = {
        {"onClickedInfoButton", &FacilityListCellNode::onClickedInfoButton},
        {"onClickedSelectButton", &FacilityListCellNode::onClickedSelectButton},
    };
    // Handlers are given out only for this node itself, since the table holds pointers to its own
    // methods.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void FacilityListCellNode::setDispData(const TGuildFacility& facility) {
    // Kept for the two click handlers, which pass on this copy and not the caller's object.
    _facility = facility;
    const int id = facility.facilityId;
    const int level = facility.facilityLevel;
    const MFacility& master = MFacilityDao::selectById(id);
    const int highest = FacilityNameLevelNode::maxLevelOf(id);
    // The picture belongs to the current level, so it can change with a level-up. It and the name
    // are set before the open check because a closed row shows them too.
    facilitypicture::show(_facilityImage, MFacilityLevelDao::selectById(id, level).imageName);
    setText(_facilityNameLabel, std::string(master.facilityName));
    const bool open = FacilityNameLevelNode::isInvestOpen(id);
    // Both directions are set on each fill, so a row filled again with another facility doesn't
    // keep the mask or the hidden buttons of the previous one.
    show(_maskNode, !open);
    show(_infoButton, open);
    show(_selectButton, open);
    show(_selectButtonLabel, open);
    // A closed row has its texts overwritten, not just left alone, so that no level, bonus or date
    // of an earlier fill remains.
    if (!open) {
        setText(_currentFacilityLevelLabel, "--");
        setText(_maxFacilityLevelLabel, "/--");
        setText(_bonusNameLabel, "");
        setText(_bonusValueLabel, "");
        setText(_investDateLabel, "");
        return;
    }
    // With a highest level of 10, level 9 can still be raised and level 10 is at the top; >= also
    // covers a level above the master's highest.
    const bool atTop = level >= highest;
    setText(_currentFacilityLevelLabel, PelmoraFormat::format("%d", level));
    if (_currentFacilityLevelLabel)
        _currentFacilityLevelLabel->setColor(atTop ? PartsBase::_color3BGreen : PartsBase::_color3BMain);
    setText(_maxFacilityLevelLabel, PelmoraFormat::format("/%d", highest));

    showFacilityLevelBonus(_bonusNameLabel, _bonusValueLabel, id, level, text("02098"));

    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // The limit is one second short of 365 days (365 * 86400 = 31536000). An end exactly 31535999
    // seconds ahead still shows its date; one second later leaves the label empty.
    if (now + kDateShownWithin < master.investEndDate)
        setText(_investDateLabel, "");
    else
        setText(_investDateLabel,
                PelmoraFormat::format(text("02099"), DateUtil::format("%m/%d", master.investEndDate)));

    // At the top level the button stays visible but can't be pressed, and its label changes with
    // it.
    if (_selectButton) _selectButton->setEnabled(!atTop);
    setText(_selectButtonLabel, text(atTop ? "02100" : "02101"));
}

void FacilityListCellNode::onClickedInfoButton(engine::Ref*, unsigned int) {
    // An empty std::function throws when called, so a click before a callback is set does nothing.
    if (_onInfo) _onInfo(_facility);
}

void FacilityListCellNode::onClickedSelectButton(engine::Ref*, unsigned int) {
    if (_onSelect) _onSelect(_facility);
}

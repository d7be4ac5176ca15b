/*
 * Shows a guild facility with its level, bonus, picture and the points missing to the next level,
 * and optionally the princes who visit it. createFromFile picks one of two layouts and remembers
 * which, and setDispData uses that to skip the visitors. Nodes named in the layout are retained
 * when bound and released in the destructor. The two buttons only forward to callbacks, so closing
 * the popup or investing is left to whoever set them.
 */
#include "Classes/pelmora/parts/guild/basis/FacilityInfoPopup.h"

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/data/MFacilityLevelDao.h"
#include "Classes/pelmora/data/MFacilityVisitCardCustomDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/FacilityBonusLabels.h"
#include "Classes/pelmora/parts/guild/basis/FacilityNameLevelNode.h"
#include "Classes/pelmora/parts/guild/basis/FacilityPicture.h"
#include "Classes/pelmora/parts/guild/basis/FacilityVisitPrinceNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kNonPrinceLayout = "ccbi/parts/guild/basis/FacilityInfoNonPrincePopup";

} // namespace

namespace {

using cnlang::lang;

// Skips a null label, so that a node absent from the layout needs no check at each call.
template <class T> void setText(T* label, const std::string& value) {
    if (label) label->setString(value);
}

} // namespace

FacilityInfoPopup* FacilityInfoPopup::create() {
    return engine::createAutoreleased<FacilityInfoPopup>();
}

FacilityInfoPopup* FacilityInfoPopup::createFromFile(bool withPrinces) {
    auto* popup =
        dynamic_cast<FacilityInfoPopup*>(PartsBase::loadUI(withPrinces ? kLayout : kNonPrinceLayout));
    if (!popup) return nullptr;
    // Must agree with the layout just loaded, because setDispData decides by this flag whether to
    // fill the visitor slots.
    popup->_withPrinces = withPrinces;
    popup->initRemovedOnClose();
    return popup;
}

FacilityInfoPopup::~FacilityInfoPopup() {
    // The fields have different types, so they are cast to Node* to fit in one list. A field newly
    // bound with a retain has to be added here too, or its node is never freed.
    for (engine::Node* node :
         {_titleNode, static_cast<engine::Node*>(_facilityImage), static_cast<engine::Node*>(_bonusNameLabel),
          static_cast<engine::Node*>(_bonusValueLabel), static_cast<engine::Node*>(_facilityTextLabel),
          static_cast<engine::Node*>(_nextLevelUpLabel), static_cast<engine::Node*>(_okButton),
          static_cast<engine::Node*>(_okButtonLabel), static_cast<engine::Node*>(_currentVisitCardNumLabel),
          static_cast<engine::Node*>(_maxVisitCardNumLabel)})
        if (node) node->release();
    for (engine::Label* label : _titleLabel)
        if (label) label->release();
    for (FacilityVisitPrinceNode* node : _visitPrince)
        if (node) node->release();
}

bool FacilityInfoPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        if (n == "_titleNode") return guildcell::bindRetained(_titleNode, node, name, kSourcePath, __LINE__);
        if (n == "_facilityImage")
            return guildcell::bindRetained(_facilityImage, node, name, kSourcePath, __LINE__);
        if (n == "_okButton") return guildcell::bindRetained(_okButton, node, name, kSourcePath, __LINE__);
        // Takes the plain labels in one go by a table of name and field; a name not in it goes on
        // to the indexed names below.
        if (guildcell::bindNamed<engine::Label>({{"_bonusNameLabel", &_bonusNameLabel},
                                                 {"_bonusValueLabel", &_bonusValueLabel},
                                                 {"_facilityTextLabel", &_facilityTextLabel},
                                                 {"_nextLevelUpLabel", &_nextLevelUpLabel},
                                                 {"_okButtonLabel", &_okButtonLabel},
                                                 {"_currentVisitCardNumLabel", &_currentVisitCardNumLabel},
                                                 {"_maxVisitCardNumLabel", &_maxVisitCardNumLabel}},
                                                node, name, kSourcePath, __LINE__))
            return true;
        // The index is part of the layout name, so "_titleLabel[2]" fills entry 2. An index past
        // the end of the array matches nothing and is passed to the base class.
        for (std::size_t i = 0; i < _titleLabel.size(); ++i)
            if (n == "_titleLabel[" + std::to_string(i) + "]")
                return guildcell::bindRetained(_titleLabel[i], node, name, kSourcePath, __LINE__);
        for (std::size_t i = 0; i < _visitPrince.size(); ++i)
            if (n == "_visitPrince[" + std::to_string(i) + "]")
                return guildcell::bindRetained(_visitPrince[i], node, name, kSourcePath, __LINE__);
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler FacilityInfoPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<FacilityInfoPopup> kButtons[] = {
        {"onClickedOkButton", &FacilityInfoPopup::onClickedOkButton},
        {"onClickedCancelButton", &FacilityInfoPopup::onClickedCancelButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// Writes the whole popup from the facility's id and level. Texts come before positions, since the
// title is laid out by the widths of its labels.
void FacilityInfoPopup::setDispData(const TGuildFacility& facility) {
    const int id = facility.facilityId;
    const int level = facility.facilityLevel;
    const MFacility& master = MFacilityDao::selectById(id);
    const MFacilityLevel& levelRow = MFacilityLevelDao::selectById(id, level);
    const int maxLevel = FacilityNameLevelNode::maxLevelOf(id);

    // Only entries 0, 2 and 4 are written: name, level and highest level. The entries between them
    // keep the text of the layout but still take up width in the row below.
    setText(_titleLabel[0], std::string(master.facilityName));
    setText(_titleLabel[2], PelmoraFormat::format("%d", level));
    setText(_titleLabel[4], PelmoraFormat::format("%d", maxLevel));
    if (_titleLabel[2])
        _titleLabel[2]->setColor(level < maxLevel ? PartsBaseObj::_color3BSubBeige
                                                  : PartsBaseObj::_color3BGreen);
    // Sets the labels side by side, then moves their parent left by half the total. Widths of 100,
    // 20 and 30 give positions 0, 100 and 120, a total of 150 and a title node at -75. This
    // centres the title as long as the labels are unscaled and anchored at their left edge.
    float x = 0;
    for (engine::Label* label : _titleLabel) {
        if (!label) continue;
        label->setPositionX(x);
        x += label->getContentSize().width;
    }
    if (_titleNode) _titleNode->setPositionX(-x / 2);

    // This check also guards the lookup of level + 1, which is only made below the highest level.
    // The points already invested are subtracted from that row's figure: 5000 needed and 1200
    // invested leave 3800. The cast makes the subtraction 64-bit.
    if (level < maxLevel) {
        setText(_nextLevelUpLabel,
                PartsBaseReader::longToStringWithComma(
                    static_cast<long long>(MFacilityLevelDao::selectById(id, level + 1).investPoint) -
                        facility.investPoint,
                    false));
        if (_okButton) _okButton->setEnabled(true);
        setText(_okButtonLabel, lang("02092"));
    } else {
        // At the highest level there is nothing left to invest, so the cost becomes a dash and the
        // button is disabled with a text of its own.
        setText(_nextLevelUpLabel, "--");
        if (_okButton) _okButton->setEnabled(false);
        setText(_okButtonLabel, lang("02093"));
    }
    facilitypicture::show(_facilityImage, std::string(levelRow.imageName));
    setText(_facilityTextLabel, std::string(master.facilityText));

    showFacilityLevelBonus(_bonusNameLabel, _bonusValueLabel, id, level, lang("02094"));

    // The layout without princes ends here; its visitor slots and counters are not touched.
    if (!_withPrinces) return;
    const std::vector<MFacilityVisitCard> cards = MFacilityVisitCardCustomDao::selectByFacilityId(id);
    int visiting = 0;
    for (std::size_t i = 0; i < _visitPrince.size(); ++i) {
        FacilityVisitPrinceNode* slot = _visitPrince[i];
        if (!slot) continue;
        // Slots beyond the number of cards are hidden: 3 cards on 5 slots hide the last two. A
        // slot used by an earlier call is shown again below when it has a card.
        if (i >= cards.size()) {
            slot->setVisible(false);
            continue;
        }
        slot->setCardId(cards[i].cardId);
        slot->setVisible(true);
        // A card whose level is still ahead shows the level that opens it and is not counted as
        // visiting. At facility level 3, cards of levels 1, 3 and 5 give two visitors and one slot
        // marked with 5.
        const bool later = cards[i].facilityLevel > level;
        slot->setOpenLevelVisible(later);
        if (later)
            slot->setOpenLevel(cards[i].facilityLevel);
        else
            ++visiting;
    }
    // This counts the cards themselves, while visiting counts only those that got a slot, so there
    // must be a slot for each card if the two are to meet. With 2 of 3 the current number is
    // white; with 3 of 3 it turns green.
    const int all = static_cast<int>(cards.size());
    setText(_currentVisitCardNumLabel, PelmoraFormat::format("%d", visiting));
    setText(_maxVisitCardNumLabel, PelmoraFormat::format("%d", all));
    if (_currentVisitCardNumLabel)
        _currentVisitCardNumLabel->setColor(visiting < all ? engine::Color3B(255, 255, 255)
                                                           : PartsBaseObj::_color3BGreen);
}

// The event number is not looked at, so whichever event the layout binds to the button triggers
// the callback. With no callback set, the press does nothing.
void FacilityInfoPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    if (_onOk) _onOk();
}

void FacilityInfoPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (_onCancel) _onCancel();
}

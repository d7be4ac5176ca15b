/*
 * Shows the prince about to be chosen, with his icon, name and level, and picks one of two notes
 * depending on whether there is already a current prince. setData() only draws; it does not change
 * the current prince.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceSelectConfirmPopup.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/hideout/HideoutWork.h"

HideoutPrinceSelectConfirmPopup* HideoutPrinceSelectConfirmPopup::create() {
    return engine::createAutoreleased<HideoutPrinceSelectConfirmPopup>();
}

HideoutPrinceSelectConfirmPopup* HideoutPrinceSelectConfirmPopup::createFromCcb() {
    return dynamic_cast<HideoutPrinceSelectConfirmPopup*>(PartsBase::loadUI(kLayout));
}

void HideoutPrinceSelectConfirmPopup::setData(const std::string& characterId) {
    const MCharacter character = MCharacterDao::selectById(characterId);
    setImg("_iconSprite", PelmoraResourceUtil::getCardImagePath(character.cardId, 1));
    setText("_nameLabel", character.characterName);
    // Current level over its limit: level 3 with a limit of 10 reads "3/10".
    setText("_levelLabel",
            PelmoraFormat::format("%d/%d", HideoutWork::getCharacterDearnessLevel(characterId),
                                  HideoutWork::getLimitDearnessLevelByCharacterId(characterId)));
    // This looks at the current prince, not the one passed in. An id without a character record
    // counts as no prince, and exactly one of the two notes is shown.
    const bool hasPrince = MCharacterDao::isById(HideoutWork::getCurrentCharacterId());
    setNodeVisible("_annotationLabel", hasPrince);
    setNodeVisible("_annotationFirstLabel", !hasPrince);
}

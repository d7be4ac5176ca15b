#pragma once
// What every prince story row draws from its record: the card's thumbnail, the title, the
// sun, moon or star mark, the episode label in a normal or secret frame and the reward
// balloon; and the new mark and the sun and moon balance of a card with two forms.
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/quest/CellQuestStory.h"

class PrinceStoryCellBase : public PartsBase {
public:
    const char* getTypeName() const override { return "PrinceStoryCellBase"; }

    void applyCommonData(const CellQuestStory& row);
    // Fills the balance of the row's user card between the card's first two evolution types;
    // false when there is none to show (a user card without points only when forced).
    bool setBalancePoint(bool force);
    void setNewIcon(bool shown);

    const CellQuestStory& getData() const { return data; }
    CharacterType getCharacterType() const { return characterType; }
    bool getIsSecretStory() const { return isSecretStory; }
    bool getIsSweetStory() const { return isSunMoonSecretStory; }

protected:
    CellQuestStory data;
    CharacterType characterType = CharacterType::None;
    bool isSecretStory = false;
    bool isSunMoonSecretStory = false; // a sweet story of the sun or the moon side
};

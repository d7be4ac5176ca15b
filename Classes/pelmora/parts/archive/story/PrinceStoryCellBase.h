#pragma once
// What every prince story row draws from its record: the title, the thumbnail, the form's
// mark and the secret frame, the balance of sun and moon, and the new mark. Only what the
// prince-to-prince story rows use so far.
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/quest/CellQuestStory.h"

class PrinceStoryCellBase : public PartsBase {
public:
    const char* getTypeName() const override { return "PrinceStoryCellBase"; }

    void applyCommonData(const CellQuestStory& row);
    // Shows the balance of the row's user card between its first two evolution types; false
    // when there is none to show (a user card with no points only when forced).
    bool setBalancePoint(bool force);
    void setNewIcon(bool shown);

    const CellQuestStory& getData() const { return data; }
    int getCharacterType() const { return characterType; }

protected:
    CellQuestStory data;
    int characterType = 0;
    bool isSecretStory = false;
    bool isSunMoonSecretStory = false;
};

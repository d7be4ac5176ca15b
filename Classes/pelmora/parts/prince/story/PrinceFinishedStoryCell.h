#pragma once
// One finished story of a prince in the finished-story popup: its episode, title and form
// mark, with a selected and a held-back (read-back) look.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

struct PrinceFinishedStoryCellInfo {
    std::int64_t userCardId = 0;
    std::int64_t cardId = 0;
    int cardStoryTotalSeqNo = 0;
    int cardStorySeqNo = 0;
    std::int64_t storyId = 0;
    std::string storyTitle;
    bool isReadBack = false; // cannot be read again from the popup
    bool isSecretStory = false;
};

class PrinceFinishedStoryCell : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/story/PrinceFinishedStoryCell";

    static PrinceFinishedStoryCell* create();
    // Null when the layout cannot be read or its root is another class.
    static PrinceFinishedStoryCell* createFromData(const PrinceFinishedStoryCellInfo& info);
    const char* getTypeName() const override { return "PrinceFinishedStoryCell"; }

    void setCellInfo(const PrinceFinishedStoryCellInfo& info) { cellInfo = info; }
    const PrinceFinishedStoryCellInfo& getCellInfo() const { return cellInfo; }
    void setSelected(bool selected);
    bool isSelected() const { return selected; }
    // Empty (and logged) for a type outside 1 to 4.
    static std::string getEvolutionMarkPath(CharacterType type);
    void onEnter() override;

private:
    PrinceFinishedStoryCellInfo cellInfo;
    bool selected = false;
};

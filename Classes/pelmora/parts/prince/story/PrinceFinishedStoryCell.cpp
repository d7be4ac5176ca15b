/*
 * Fills one row part from a copied info struct. createFromData loads the layout and stores the
 * info, and onEnter later turns it into labels, mark and mask, so info set after the row has
 * entered does not show by itself. setSelected is separate and recolours the background at once.
 */
#include "Classes/pelmora/parts/prince/story/PrinceFinishedStoryCell.h"

#include <vector>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/logic/CardStoryLogic.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"

namespace {
const engine::Color3B kUnselected(228, 218, 154);
}

PrinceFinishedStoryCell* PrinceFinishedStoryCell::create() {
    return engine::createAutoreleased<PrinceFinishedStoryCell>();
}

PrinceFinishedStoryCell* PrinceFinishedStoryCell::createFromData(const PrinceFinishedStoryCellInfo& info) {
    auto* cell = dynamic_cast<PrinceFinishedStoryCell*>(PartsBase::loadUI(kLayout));
    if (cell) cell->setCellInfo(info);
    return cell;
}

std::string PrinceFinishedStoryCell::getEvolutionMarkPath(CharacterType type) {
    switch (type) {
    case CharacterType::Sun:
        return "images/ui/img_cellSun.png";
    case CharacterType::Moon:
        return "images/ui/img_cellMoon.png";
    case CharacterType::Star:
    // Star and Twinkle share an image; onEnter replaces Twinkle by Sun or Moon beforehand where
    // the card's two values differ.
    case CharacterType::Twinkle:
        return "images/ui/img_cellStar.png";
    default:
        break;
    }
    engine::log(engine::LogLevel::Error, "Invalid CharacterType detected.");
    return "";
}

void PrinceFinishedStoryCell::onEnter() {
    PartsBase::onEnter();
    if (auto* mark = getObjectAs<engine::Sprite>("mark")) {
        // The evolutions that lead to this card; without one there is no mark.
        std::vector<MCardEvolution> from =
            MCardEvolutionCustomDao::selectByEvolutionedCardId(cellInfo.cardId).collectTo();
        if (from.empty()) {
            mark->setVisible(false);
        } else {
            CharacterType type = from.front().characterType;
            // Twinkle takes the side with the higher value: sun 30 and moon 20 gives Sun, while 20
            // and 20 stays Twinkle and gets the star image.
            if (type == CharacterType::Twinkle) {
                const TUserCard& card = TUserCardDao::selectById(cellInfo.userCardId);
                if (card.characterMoon < card.characterSun)
                    type = CharacterType::Sun;
                else if (card.characterSun < card.characterMoon)
                    type = CharacterType::Moon;
            }
            const std::string path = getEvolutionMarkPath(type);
            if (!path.empty()) setImg(mark, path.c_str());
            mark->setVisible(!path.empty());
            mark->setOpacity(102);
        }
    }
    // Secret is tested first, so a secret story that is also the last one keeps the special label.
    // Otherwise a total number of 7 gives 第7話.
    if (cellInfo.isSecretStory)
        setText("labelEpisodes", "特別編");
    else if (CardStoryLogic::isLastCardStory(cellInfo.cardId, cellInfo.cardStorySeqNo))
        setText("labelEpisodes", "最終話");
    else
        setText("labelEpisodes", PelmoraFormat::format("第%d話", cellInfo.cardStoryTotalSeqNo));
    setNodeOpacity("bgEpisodes", 178);
    setText("labelTitle", cellInfo.storyTitle);
    setNodeVisible("nodeDisable", cellInfo.isReadBack);
    setNodeOpacity("maskDisable", cellInfo.isReadBack ? 153 : 0);
}

void PrinceFinishedStoryCell::setSelected(bool on) {
    // A read-back row refuses selection even when the table asks for it.
    selected = on && !cellInfo.isReadBack;
    setNodeColor("background", selected ? engine::Color3B::WHITE : kUnselected);
    setNodeOpacity("background", selected ? 76 : 255);
}

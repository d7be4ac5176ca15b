#include "Classes/pelmora/parts/quest/QuestMemberTableCell.h"

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/core/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/DeckStatusLogic.h"

QuestMemberTableCell* QuestMemberTableCell::create() {
    return engine::createAutoreleased<QuestMemberTableCell>();
}

QuestMemberTableCellCN* QuestMemberTableCellCN::create() {
    return engine::createAutoreleased<QuestMemberTableCellCN>();
}

void QuestMemberTableCell::setDispData(const TUserDeck& deck, int, std::int64_t questGroupId) {
    _deck = deck;
    _questGroupId = questGroupId;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const std::int64_t userCardId = DeckStatusLogic::getUserCardIdBySlotNo(deck.deckCardList, slot);
        const std::string prince = PelmoraFormat::format("prince_thumbnail%d", slot);
        setNodeVisible(prince, userCardId != 0);
        if (userCardId != 0)
            setImg(prince, PelmoraResourceUtil::getCardImagePath(
                               CardStyleLogic::getDispCardId(TUserCardDao::selectById(userCardId)), 0));
        const std::int64_t piece =
            DeckStatusLogic::getUserMemoryPieceIdBySlotNo(deck.deckMemoryPieceList, slot);
        setNodeVisible(PelmoraFormat::format("memopi_thumbnail%d", slot), piece != 0);
    }
    const ConfigSupporter& supporter = ConfigQuest::getInstance()->configSupporter;
    setNodeVisible("supporter_thumbnail", supporter.supportCardDto.cardId != 0);
    if (supporter.supportCardDto.cardId != 0)
        setImg("supporter_thumbnail", PelmoraResourceUtil::getCardImagePath(
                                          CardStyleLogic::getDispCardId(supporter.supportCardDto), 0));
}

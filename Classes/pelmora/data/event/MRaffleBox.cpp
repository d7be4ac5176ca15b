/*
 * Maps a raffle box's periods, files and form address to their columns, and hands the record to
 * the null-record macro.
 */
#include "Classes/pelmora/data/event/MRaffleBox.h"

#include "Classes/pelmora/data/event/MRaffleBoxDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MRaffleBox>& MRaffleBox::schema() {
    // doubleChanceEnabled is an int bound with textColumn, while the other numbers use column.
    // Showing and applying have separate start and end dates, all four kept as text.
    static const RecordSchema<MRaffleBox> s{
        column<&MRaffleBox::raffleBoxId>("raffleBoxId"),
        column<&MRaffleBox::showStartDate>("showStartDate"),
        column<&MRaffleBox::showEndDate>("showEndDate"),
        column<&MRaffleBox::applyStartDate>("applyStartDate"),
        column<&MRaffleBox::applyEndDate>("applyEndDate"),
        column<&MRaffleBox::informationId>("informationId"),
        column<&MRaffleBox::backgroundCcbFile>("backgroundCcbFile"),
        column<&MRaffleBox::detailImageFile>("detailImageFile"),
        column<&MRaffleBox::mypageNotifyImageFile>("mypageNotifyImageFile"),
        column<&MRaffleBox::winnerFormUrl>("winnerFormUrl"),
        textColumn<&MRaffleBox::doubleChanceEnabled>("doubleChanceEnabled"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MRaffleBoxDao, MRaffleBox);

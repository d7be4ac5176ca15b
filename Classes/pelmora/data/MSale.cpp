/*
 * Binds the columns of a sale and gives the table its null record row.
 */
#include "Classes/pelmora/data/MSale.h"

#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MSale>& MSale::schema() {
    // termFlg, saleRibbonDispFlg and showTerm arrive as decimal text and become ints. saleImageId
    // is a text in spite of its name, and binds directly.
    static const RecordSchema<MSale> s{
        column<&MSale::saleId>("saleId"),
        column<&MSale::maxBuyCount>("maxBuyCount"),
        column<&MSale::startDate>("startDate"),
        column<&MSale::endDate>("endDate"),
        textColumn<&MSale::termFlg>("termFlg"),
        column<&MSale::saleImageId>("saleImageId"),
        column<&MSale::completedSaleId>("completedSaleId"),
        textColumn<&MSale::saleRibbonDispFlg>("saleRibbonDispFlg"),
        textColumn<&MSale::showTerm>("showTerm"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MSaleDao, MSale);

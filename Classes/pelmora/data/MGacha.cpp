/*
 * Binds the fields of a gacha record to named columns in one schema shared by all callers, and
 * ties the gacha table to its null record row. The schema is built on the first call to schema()
 * and reused afterwards.
 */
#include "Classes/pelmora/data/MGacha.h"

#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/data/TableColumns.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MGacha>& MGacha::schema() {
    // The int fields gachaType, gachaSubType, beginnerFlg, effectDataPositionType and
    // showPercentageFlg go through textColumn, while ints such as priority go through column. The
    // compiler checks the member pointers but not the quoted names, so a misspelt name still
    // builds.
    static const RecordSchema<MGacha> s{
        column<&MGacha::gachaId>("gachaId"),
        column<&MGacha::gachaName>("gachaName"),
        textColumn<&MGacha::gachaType>("gachaType"),
        textColumn<&MGacha::gachaSubType>("gachaSubType"),
        column<&MGacha::gachaParentId>("gachaParentId"),
        column<&MGacha::priority>("priority"),
        column<&MGacha::saleStartDate>("saleStartDate"),
        column<&MGacha::saleEndDate>("saleEndDate"),
        column<&MGacha::newStartDate>("newStartDate"),
        column<&MGacha::newEndDate>("newEndDate"),
        column<&MGacha::headerImageId>("headerImageId"),
        column<&MGacha::eventImageId>("eventImageId"),
        column<&MGacha::backgroundImageId>("backgroundImageId"),
        objectOnlyTextColumn<&MGacha::testerOnly>("testerOnly"),
        column<&MGacha::eventPopStartDate>("eventPopStartDate"),
        column<&MGacha::eventPopEndDate>("eventPopEndDate"),
        textColumn<&MGacha::beginnerFlg>("beginnerFlg"),
        column<&MGacha::effectDataId>("effectDataId"),
        textColumn<&MGacha::effectDataPositionType>("effectDataPositionType"),
        column<&MGacha::headerInformationId>("headerInformationId"),
        column<&MGacha::playBgmId>("playBgmId"),
        column<&MGacha::themeId>("themeId"),
        column<&MGacha::displayPriority>("displayPriority"),
        textColumn<&MGacha::showPercentageFlg>("showPercentageFlg"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MGachaDao, MGacha);

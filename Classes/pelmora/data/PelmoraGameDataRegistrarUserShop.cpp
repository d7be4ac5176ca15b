// One slice of the registration list: the shop, account and guild tables.
#include "Classes/pelmora/data/PelmoraGameDataRegistrarParts.h"

#include "Classes/pelmora/data/TAccountInviteDao.h"
#include "Classes/pelmora/data/TConversationBookDao.h"
#include "Classes/pelmora/data/TFacilityItemStatusDao.h"
#include "Classes/pelmora/data/TGuildInviteAwaitingDao.h"
#include "Classes/pelmora/data/TIncentiveStatusDao.h"
#include "Classes/pelmora/data/TPaymentStatusDao.h"
#include "Classes/pelmora/data/TPhotoBackgroundDao.h"
#include "Classes/pelmora/data/TPhotoForegroundDao.h"
#include "Classes/pelmora/data/TPhotoStampDao.h"
#include "Classes/pelmora/data/TShopBuyCountDao.h"

namespace pelmora_registrar {
// Appends ten rows. Some differ from a master table by the first letter alone: TPaymentStatus,
// TPhotoForeground and TPhotoBackground are the player's tables, while MPaymentStatus,
// MPhotoForeground and MPhotoBackground are listed by master slices.
void appendUserTablesShop(Entries& out) {
    // That letter has to agree in the text, the class and the include, since each pair has two
    // separate classes.
    const Entries rows = {
        {"TAccountInvite", &TAccountInviteDao::getInstance},
        {"TPhotoForeground", &TPhotoForegroundDao::getInstance},
        {"TPhotoBackground", &TPhotoBackgroundDao::getInstance},
        {"TPhotoStamp", &TPhotoStampDao::getInstance},
        {"TShopBuyCount", &TShopBuyCountDao::getInstance},
        {"TIncentiveStatus", &TIncentiveStatusDao::getInstance},
        {"TPaymentStatus", &TPaymentStatusDao::getInstance},
        {"TConversationBook", &TConversationBookDao::getInstance},
        {"TFacilityItemStatus", &TFacilityItemStatusDao::getInstance},
        {"TGuildInviteAwaiting", &TGuildInviteAwaitingDao::getInstance},
    };
    // If out was empty, TAccountInvite is now at index 0 and TGuildInviteAwaiting at index 9.
    out.insert(out.end(), rows.begin(), rows.end());
}
} // namespace pelmora_registrar

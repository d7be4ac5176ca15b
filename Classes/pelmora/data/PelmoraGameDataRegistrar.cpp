#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"

#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/MAnimationDao.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MBannerDao.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/MDearnessLevelClothesQoroDao.h"
#include "Classes/pelmora/data/MDearnessLevelDao.h"
#include "Classes/pelmora/data/MExchangeItemDao.h"
#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/data/MHideoutActionDao.h"
#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/MHowtoInfoDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MLocalPushDao.h"
#include "Classes/pelmora/data/MMasterOptionDao.h"
#include "Classes/pelmora/data/MMasterVersionDao.h"
#include "Classes/pelmora/data/MPaymentItemDao.h"
#include "Classes/pelmora/data/MPhotoStampDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MPlayerLevelDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/data/MSceneBgmDao.h"
#include "Classes/pelmora/data/MStoryMovieDao.h"
#include "Classes/pelmora/data/MTipsDao.h"
#include "Classes/pelmora/data/MTipsGroupDao.h"
#include "Classes/pelmora/data/MTitleDao.h"
#include "Classes/pelmora/data/MTopBackgroundDao.h"
#include "Classes/pelmora/data/MWebAnimationDao.h"
#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/TAccountByAttributeSupportDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TEventBonusEffectTimeDao.h"
#include "Classes/pelmora/data/TSaleBuyCountDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/UserDataManager.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCardCountryDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardLevelUpExpDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/MCardTextOptionDao.h"
#include "Classes/pelmora/data/card/MCardViewOptionDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/data/card/MEvolutionSacrificeDao.h"
#include "Classes/pelmora/data/card/MImageBoxQoroDao.h"
#include "Classes/pelmora/data/card/MObjectResourceVersionDao.h"
#include "Classes/pelmora/data/card/MPreloadCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/MSkillTypeDao.h"
#include "Classes/pelmora/data/card/MStyleOpenConditionDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/card/TResourceLogTargetAccountDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardQuestStatusDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceLimitBreakSkillDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceRelationshipCardDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"

PelmoraGameDataRegistrar* PelmoraGameDataRegistrar::getInstance() {
    static PelmoraGameDataRegistrar* instance = new PelmoraGameDataRegistrar();
    return instance;
}

void PelmoraGameDataRegistrar::registAll() {
    using Entries = std::vector<std::pair<std::string, IGameDataRepository*>>;

    // The player's tables, in registration order. One line per table.
    const Entries user = {
        {"TResourceLogTargetAccount", TResourceLogTargetAccountDao::getInstance()},
        {"TUserPrinceStyle", TUserPrinceStyleDao::getInstance()},
        {"TUserMemoryPiece", TUserMemoryPieceDao::getInstance()},
        {"TUserCard", TUserCardDao::getInstance()},
        {"TUserCardBook", TUserCardBookDao::getInstance()},
        {"TUserCardStoryStatus", TUserCardStoryStatusDao::getInstance()},
        {"TUserCardQuestStatus", TUserCardQuestStatusDao::getInstance()},
        {"TUserFavoritePrince", TUserFavoritePrinceDao::getInstance()},
        {"TUserDeck", TUserDeckDao::getInstance()},
        {"TUserCardWarehouse", TUserCardWarehouseDao::getInstance()},
        {"TUserCardWarehouseStatus", TUserCardWarehouseStatusDao::getInstance()},
        {"TAccount", TAccountDao::getInstance()},
        {"TCoin", TCoinDao::getInstance()},
        {"TSaleBuyCount", TSaleBuyCountDao::getInstance()},
        {"TAccountByAttributeSupport", TAccountByAttributeSupportDao::getInstance()},
        {"TEventBonusEffectTime", TEventBonusEffectTimeDao::getInstance()},
        {"TAccountHideoutPrince", TAccountHideoutPrinceDao::getInstance()},
        {"TUserItem", TUserItemDao::getInstance()},
    };

    // The master tables, in registration order. One line per table.
    const Entries master = {
        {"MMasterVersion", MMasterVersionDao::getInstance()},
        {"MAppConfig", MAppConfigDao::getInstance()},
        {"MMasterOption", MMasterOptionDao::getInstance()},
        {"MCard", MCardDao::getInstance()},
        {"MCardCountry", MCardCountryDao::getInstance()},
        {"MCharacter", MCharacterDao::getInstance()},
        {"MAlternativeCard", MAlternativeCardDao::getInstance()},
        {"MCardViewOption", MCardViewOptionDao::getInstance()},
        {"MCardTextOption", MCardTextOptionDao::getInstance()},
        {"MCardLevelUpExp", MCardLevelUpExpDao::getInstance()},
        {"MCardEvolution", MCardEvolutionDao::getInstance()},
        {"MEvolutionSacrifice", MEvolutionSacrificeDao::getInstance()},
        {"MObjectResourceVersion", MObjectResourceVersionDao::getInstance()},
        {"MPreloadCard", MPreloadCardDao::getInstance()},
        {"MImageBoxQoro", MImageBoxQoroDao::getInstance()},
        {"MCardHaveSkill", MCardHaveSkillDao::getInstance()},
        {"MCardSkill", MCardSkillDao::getInstance()},
        {"MCardSkillEffect", MCardSkillEffectDao::getInstance()},
        {"MCardSkillLevel", MCardSkillLevelDao::getInstance()},
        {"MSkillType", MSkillTypeDao::getInstance()},
        {"MCardStory", MCardStoryDao::getInstance()},
        {"MCardVoice", MCardVoiceDao::getInstance()},
        {"MVoice", MVoiceDao::getInstance()},
        {"MPrinceStyle", MPrinceStyleDao::getInstance()},
        {"MStyleOpenCondition", MStyleOpenConditionDao::getInstance()},
        {"MMemoryPiece", MMemoryPieceDao::getInstance()},
        {"MMemoryPieceLimitBreakSkill", MMemoryPieceLimitBreakSkillDao::getInstance()},
        {"MMemoryPieceRelationshipCard", MMemoryPieceRelationshipCardDao::getInstance()},
        {"MPlanEvent", MPlanEventDao::getInstance()},
        {"MKeyquestOpenGroup", MKeyquestOpenGroupDao::getInstance()},
        {"MQuestGroup", MQuestGroupDao::getInstance()},
        {"MStoryMovie", MStoryMovieDao::getInstance()},
        {"MWebAnimation", MWebAnimationDao::getInstance()},
        {"MAnimation", MAnimationDao::getInstance()},
        {"MItem", MItemDao::getInstance()},
        {"MHowtoInfo", MHowtoInfoDao::getInstance()},
        {"MBanner", MBannerDao::getInstance()},
        {"MExchangeItem", MExchangeItemDao::getInstance()},
        {"MHideoutAction", MHideoutActionDao::getInstance()},
        {"MHideoutClothesGroup", MHideoutClothesGroupDao::getInstance()},
        {"MDearnessLevel", MDearnessLevelDao::getInstance()},
        {"MDearnessLevelClothesQoro", MDearnessLevelClothesQoroDao::getInstance()},
        {"MLocalPush", MLocalPushDao::getInstance()},
        {"MPhotoStamp", MPhotoStampDao::getInstance()},
        {"MPlayerLevel", MPlayerLevelDao::getInstance()},
        {"MTitle", MTitleDao::getInstance()},
        {"MGacha", MGachaDao::getInstance()},
        {"MSale", MSaleDao::getInstance()},
        {"MPaymentItem", MPaymentItemDao::getInstance()},
        {"MKeyquest", MKeyquestDao::getInstance()},
        {"MDateActivationCondition", MDateActivationConditionDao::getInstance()},
        {"MSceneBgm", MSceneBgmDao::getInstance()},
        {"MCv", MCvDao::getInstance()},
        {"MCvInside", MCvInsideDao::getInstance()},
        {"MTipsGroup", MTipsGroupDao::getInstance()},
        {"MTips", MTipsDao::getInstance()},
        {"MTopBackground", MTopBackgroundDao::getInstance()},
    };

    for (const auto& [name, repo] : user)
        UserDataManager::getInstance()->registRepository(name, repo);
    for (const auto& [name, repo] : master)
        MasterDataManager::getInstance()->registRepository(name, repo);
}

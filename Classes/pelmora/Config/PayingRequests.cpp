#include "Classes/pelmora/Config/PayingRequests.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/PayingSend.h"

const std::vector<const std::string*>& PayingRequests::paths() {
    // Built on first use, after every path constant exists.
    static const std::vector<const std::string*> list = {
        &reqpath::Paying::playGacha,
        &reqpath::Paying::decideChoiceGacha,
        &reqpath::Paying::objectExchange,
        &reqpath::Paying::objectMultipleExchange,
        &reqpath::ConfigJewelExchangeExchange::RequestTag,
        &reqpath::Paying::shopBuyItem,
        &reqpath::Paying::shopRecoverStamina,
        &reqpath::ConfigStaminaItemRecovery::recover,
        &reqpath::ConfigShopPlusCardMax::RequestTag,
        &reqpath::ConfigWarehouseExpand::RequestTag,
        &reqpath::Paying::purchaseStart,
        &reqpath::ConfigQuestContinue::API_QUEST_CONTINUE,
        &reqpath::ConfigScoreModeOrbCure::recovery,
        &reqpath::ConfigKeyquestOpen::open,
        &reqpath::ConfigRaffleApply::apply,
        &reqpath::ConfigRaffleApply::doubleChance,
        &reqpath::ConfigCardEnhance::url,            // gold and material princes
        &reqpath::ConfigPrinceEvolution::RequestTag, // gold and material princes
        &reqpath::ConfigPrinceGoodbye::RequestTag,   // the princes parted with
        &reqpath::ConfigMemopiEnhance::url,          // gold and material pieces
        &reqpath::ConfigQuest::playStart,            // stamina, tickets, stamina items, stones
        &reqpath::ConfigQuest::scoremodeStart,       // orbs
        &reqpath::ConfigQuest::puzzleMissionStart,   // stamina
        &reqpath::ConfigQuest::ultimateStart,        // one of the day's limited plays
        &reqpath::ConfigPresentSaleOrb::saleOneOrb,  // orbs from the present box, for gold
        &reqpath::ConfigPresentSaleOrb::saleAllOrb,
    };
    return list;
}

bool PayingRequests::isPayingPath(const std::string& apiPath) {
    if (apiPath.empty()) return false;
    for (const std::string* path : paths())
        if (*path == apiPath) return true;
    return false;
}

bool PayingRequests::isPaying(const std::string& apiPath, engine::Ref* request) {
    if (isPayingPath(apiPath)) return true;
    auto* config = dynamic_cast<ConfigBase*>(request);
    return PayingSend::isPaying(config);
}

// The quest battle's preload list: it reads the current quest's request state, so it is
// built on this floor beside ConfigQuest.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraPreloader.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {
constexpr const char* kPuzzleMissionItems[] = {
    "ccbi/parts/quest/puzzleMission/PointLanding.ccbi",
    "ccbi/parts/quest/puzzleMission/PointStarting.ccbi",
    "ccbi/parts/quest/puzzleMission/ChainEfe.ccbi",
};
} // namespace

void PelmoraPreloader::preloadQuestBattle() {
    using Format = engine::Texture2D::PixelFormat;
    preloadFixedQuestBattleItems();
    // Every file of the quest is queued, on the device or not: the file preloader answers for
    // a file it cannot read too, so a missing one is counted and ends like the others.
    auto texture = [this](const std::string& path, Format format) { preloadTexture(path.c_str(), format); };
    auto item = [this](const std::string& path) { preloadItem(path.c_str()); };
    const ConfigQuest* quest = ConfigQuest::getInstance();
    if (quest->isPuzzleMission)
        for (const char* layout : kPuzzleMissionItems)
            item(layout);

    const std::string background = MQuestDao::selectById(quest->questId).questBackgroundId;
    if (!background.empty())
        for (int n = 1; n <= 3; ++n)
            texture(PelmoraResourceUtil::getQuestBackgroundPath(background, n), Format::RGBA8888);

    std::vector<std::string> monsters;
    for (const MMonster& monster : quest->monsterList)
        monsters.push_back(monster.monsterImageId);
    std::sort(monsters.begin(), monsters.end());
    monsters.erase(std::unique(monsters.begin(), monsters.end()), monsters.end());
    for (const std::string& image : monsters)
        texture(PelmoraResourceUtil::getMonsterImagePath(image), Format::RGBA4444);

    std::vector<std::int64_t> cards;
    const TUserDeck& deck = TUserDeckDao::selectById(PlatformUtils::getAccountId<long long>(), quest->deckNo);
    for (const TUserDeckCard& member : deck.deckCardList)
        cards.push_back(TUserCardDao::selectById(member.userCardId).cardId);
    cards.push_back(quest->configSupporter.supportCardDto.cardId);
    std::sort(cards.begin(), cards.end());
    cards.erase(std::unique(cards.begin(), cards.end()), cards.end());
    for (std::int64_t card : cards) {
        texture(PelmoraFormat::format("pelmora/images/players/sd_%05lld.png", card), Format::RGBA4444);
        item(PelmoraResourceUtil::getSpineJsonPath(card));
        item(PelmoraResourceUtil::getSpineAtlasPath(card));
        texture(PelmoraResourceUtil::getCardImagePath(card, 0), Format::RGBA8888);
    }
}

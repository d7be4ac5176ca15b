#include "Classes/pelmora/logic/CardSelectLogic.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "Classes/pelmora/Config/ConfigSortPrince.h"
#include "Classes/pelmora/core/PelmoraFormat.h"
#include "Classes/pelmora/data/MCv.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInside.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/logic/DateUtil.h"
#include "Classes/pelmora/logic/TimeSyncLogic.h"
#include "Classes/pelmora/startup/CCINIParserManager.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

std::string textOf(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

CardSelectCondtion row(const std::string& label, const std::string& subLabel,
                       std::function<bool(const MCard&)> predicate) {
    CardSelectCondtion c;
    c.label = label;
    c.subLabel = subLabel;
    c.predicate = std::move(predicate);
    return c;
}

CardSelectCondtion matchAll() {
    return CardSelectLogic::createDefaultCondition(textOf("01594"));
}

template <typename List> std::vector<std::string> labels(const List& list) {
    std::vector<std::string> out;
    for (const auto& c : list)
        out.push_back(c.label);
    return out;
}

// The first evolution row (table order) that evolves into the card, or null.
const MCardEvolution* evolutionInto(std::int64_t cardId) {
    auto [it, end] = MCardEvolutionDao::selectAll();
    for (; it != end; ++it)
        if (it->second.evoAfterCardId == cardId) return &it->second;
    return nullptr;
}
} // namespace

CardSelectCondtion CardSelectLogic::createDefaultCondition(const std::string& label,
                                                           const std::string& subLabel) {
    CardSelectCondtion c;
    c.label = label;
    c.subLabel = subLabel;
    c.predicate = [](const MCard&) { return true; };
    c.cardId = 0;
    return c;
}

CardSelectCondtion CardSelectLogic::createDefaultCondition(const std::string& text) {
    return createDefaultCondition(text, text);
}

CardSelectCondtion CardSelectLogic::createDefaultCondition() {
    return createDefaultCondition(textOf("01593"));
}

GallerySelectCondition CardSelectLogic::createGalleryDefaultCondition(const std::string& label,
                                                                      const std::string& subLabel) {
    GallerySelectCondition c;
    c.label = label;
    c.subLabel = subLabel;
    c.predicate = [](const MStill&) { return true; };
    return c;
}

GallerySelectCondition CardSelectLogic::createGalleryDefaultCondition(const std::string& text) {
    return createGalleryDefaultCondition(text, text);
}

CardStorySelectCondition CardSelectLogic::createStoryDefaultCondition(const std::string& label,
                                                                      const std::string& subLabel) {
    CardStorySelectCondition c;
    c.label = label;
    c.subLabel = subLabel;
    c.predicate = [](const TUserCardStoryStatusInfo&) { return true; };
    c.targetId = 0;
    return c;
}

CardStorySelectCondition CardSelectLogic::createStoryDefaultCondition(const std::string& text) {
    return createStoryDefaultCondition(text, text);
}

std::vector<std::string> CardSelectLogic::convertToLabelList(const std::vector<CardSelectCondtion>& list) {
    return labels(list);
}

std::vector<std::string>
CardSelectLogic::convertToLabelList(const std::vector<GallerySelectCondition>& list) {
    return labels(list);
}

std::vector<std::string>
CardSelectLogic::convertToLabelList(const std::vector<CardStorySelectCondition>& list) {
    return labels(list);
}

std::vector<CardSelectCondtion> CardSelectLogic::createAttrConditionList() {
    std::vector<CardSelectCondtion> list{matchAll()};
    for (auto [attr, id] : {std::pair{1, "01595"}, {2, "01597"}, {3, "01599"}, {4, "01601"}, {5, "01603"}})
        list.push_back(row(textOf(id), textOf(id), [attr = attr](const MCard& c) { return c.attr == attr; }));
    return list;
}

std::vector<CardSelectCondtion>
CardSelectLogic::createRarityConditionList(int maxRarity, const std::function<bool(int)>& filter) {
    std::vector<CardSelectCondtion> list{matchAll()};
    for (int r = 1; r <= maxRarity; ++r) {
        if (filter && !filter(r)) continue;
        const std::string text = PelmoraFormat::format("\u2605%d", r);
        list.push_back(row(text, text, [r](const MCard& c) { return c.rare == r; }));
    }
    return list;
}

std::vector<CardSelectCondtion> CardSelectLogic::createAgeConditionList(bool withAll) {
    std::vector<CardSelectCondtion> list;
    if (withAll) list.push_back(matchAll());
    for (auto [text, low, high] : {std::tuple{"~12", -1, 12},
                                   {"13~15", 13, 15},
                                   {"16~18", 16, 18},
                                   {"19~20", 19, 20},
                                   {"21~25", 21, 25},
                                   {"26~30", 26, 30},
                                   {"31~", 31, -1}}) {
        list.push_back(row(text, text, [low = low, high = high](const MCard& c) {
            if (c.age.empty() || c.age.find('?') != std::string::npos) return false;
            const long long v = std::strtoll(c.age.c_str(), nullptr, 10);
            if (low >= 0 && v < low) return false;
            if (high >= 0 && v > high) return false;
            return true;
        }));
    }
    list.push_back(row(textOf("01607"), textOf("01607"),
                       [](const MCard& c) { return c.age.find('?') != std::string::npos; }));
    return list;
}

CardSelectCondtion CardSelectLogic::findSelectedAgeCondition(const std::string& label) {
    for (const CardSelectCondtion& c : createAgeConditionList(false))
        if (c.label == label) return c;
    return createDefaultCondition(kAgeCaption);
}

std::vector<CardSelectCondtion> CardSelectLogic::createCardBookStateConditionList() {
    const long long accountId = PlatformUtils::getAccountId<long long>();
    const auto registered = [accountId](bool flag) {
        return [accountId, flag](const MCard& c) {
            if (TUserCardBookDao::isById(accountId, c.cardId)) return flag;
            auto [it, end] = MAlternativeCardDao::selectAll();
            for (; it != end; ++it)
                if (it->second.mainCardId == c.cardId &&
                    TUserCardBookDao::isById(accountId, it->second.cardId))
                    return flag;
            return !flag;
        };
    };
    return {matchAll(), row(textOf("01612"), textOf("01613"), registered(true)),
            row(textOf("01614"), textOf("01615"), registered(false))};
}

std::vector<CardSelectCondtion> CardSelectLogic::createBattleSkillConditionList() {
    std::vector<CardSelectCondtion> list{matchAll()};
    for (auto [type, label, sub] : {std::tuple{CardEnhanceClassificationType::Recover, "01632", "01633"},
                                    {CardEnhanceClassificationType::Erase, "01634", "01635"},
                                    {CardEnhanceClassificationType::Change, "01636", "01637"},
                                    {CardEnhanceClassificationType::Aid, "01638", "01639"}})
        list.push_back(row(textOf(label), textOf(sub), [type = type](const MCard& c) {
            return ConfigSortPrince::checkBattleSkillType(c.cardId, type);
        }));
    return list;
}

std::int64_t CardSelectLogic::getMainCardId(std::int64_t cardId) {
    std::int64_t id = cardId;
    const MCardEvolution* into = evolutionInto(id);
    if (into) id = into->cardId;
    // The twinkle form stands two evolutions away from its base.
    if (into && into->characterType == CharacterType::Twinkle)
        if (const MCardEvolution* again = evolutionInto(id)) id = again->cardId;
    if (MAlternativeCardDao::isById(id)) id = MAlternativeCardDao::selectById(id).mainCardId;
    return id;
}

std::vector<std::int64_t> CardSelectLogic::getAllBaseCardIdList(std::int64_t mainCardId) {
    std::vector<std::int64_t> ids{mainCardId};
    auto [it, end] = MAlternativeCardDao::selectAll();
    for (; it != end; ++it)
        if (it->second.mainCardId == mainCardId) ids.push_back(it->second.cardId);
    return ids;
}

bool CardSelectLogic::checkValidPrince(const MCard& card, const std::function<bool(const MCard&)>& filter,
                                       bool excludeUnmet) {
    const bool unmet = card.archiveViewType == 1 && CardMeetLogic::getMeetStatus(card.cardId) == 1;
    // The flag makes the unmet test first, so the filter never sees an unmet prince.
    if (excludeUnmet && unmet) return false;
    if (card.deckAssignType == 0) return false;
    if (card.archiveViewType == 3) return false;
    if (evolutionInto(card.cardId)) return false;
    if (filter && !filter(card)) return false;
    return !unmet;
}

std::vector<CardSelectCondtion>
CardSelectLogic::createPrinceNameConditionList(bool withAll, const std::function<bool(const MCard&)>& filter,
                                               bool excludeUnmet) {
    std::vector<CardSelectCondtion> list;
    if (withAll) list.push_back(matchAll());
    const std::int64_t serverTime = ConfigBase::_ttServerTime;
    std::vector<const MCard*> kept;
    auto [it, end] = MCardDao::selectAll();
    for (; it != end; ++it) {
        const MCard& card = it->second;
        if (DateUtil::timeValueOf(card.releaseDate) > serverTime) continue;
        if (!checkValidPrince(card, filter, excludeUnmet)) continue;
        const bool seen =
            std::any_of(kept.begin(), kept.end(), [&](const MCard* k) { return k->name == card.name; });
        if (!seen) kept.push_back(&card);
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const MCard* a, const MCard* b) { return a->kanaName < b->kanaName; });
    for (const MCard* card : kept) {
        const std::string name = card->name;
        CardSelectCondtion c = row(name, card->kanaName, [name](const MCard& other) {
            if (other.name.find(name) == std::string::npos) return false;
            const std::size_t colon = other.name.find("：");
            return other.name.substr(0, colon) == name;
        });
        c.cardId = MAlternativeCardDao::isById(card->cardId)
                       ? MAlternativeCardDao::selectById(card->cardId).mainCardId
                       : card->cardId;
        list.push_back(std::move(c));
    }
    return list;
}

CardSelectCondtion
CardSelectLogic::findSelectedPrinceNameCondition(const std::string& label,
                                                 const std::function<bool(const MCard&)>& filter) {
    for (const CardSelectCondtion& c : createPrinceNameConditionList(false, filter, true))
        if (c.label == label) return c;
    return createDefaultCondition(kPrinceNameCaption);
}

namespace {
// The card's voice actor: the first row of the table (by voice actor, then number) for it.
const MCvInside* firstVoiceActorOf(std::int64_t cardId) {
    auto [it, end] = MCvInsideDao::selectAll();
    for (; it != end; ++it)
        if (it->second.cardId == cardId) return &it->second;
    return nullptr;
}
} // namespace

std::vector<CardSelectCondtion>
CardSelectLogic::createCvNameConditionList(bool withAll, const std::function<bool(const MCard&)>& filter) {
    std::vector<CardSelectCondtion> list;
    if (withAll) list.push_back(matchAll());
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    std::vector<MCv> actors;
    {
        auto [it, end] = MCvDao::selectAll();
        for (; it != end; ++it)
            actors.push_back(it->second);
    }
    std::stable_sort(actors.begin(), actors.end(),
                     [](const MCv& a, const MCv& b) { return a.cvKanaName < b.cvKanaName; });
    for (const MCv& actor : actors) {
        bool qualifies = false;
        auto [it, end] = MCvInsideDao::selectAll();
        for (; it != end && !qualifies; ++it) {
            if (it->second.cvId != actor.cvId) continue;
            const MCard& card = MCardDao::selectById(it->second.cardId);
            qualifies = (!filter || filter(card)) && DateUtil::timeValueOf(card.releaseDate) < now;
        }
        if (!qualifies) continue;
        const std::string name = actor.cvName;
        list.push_back(row(name, actor.cvKanaName, [name](const MCard& card) {
            if (TimeSyncLogic::getInstance()->getSyncedUnixTime() < DateUtil::timeValueOf(card.releaseDate))
                return false;
            const MCvInside* first = firstVoiceActorOf(card.cardId);
            return first && MCvDao::selectById(first->cvId).cvName.find(name) != std::string::npos;
        }));
    }
    return list;
}

CardSelectCondtion
CardSelectLogic::findSelectedCvNameCondition(const std::string& label,
                                             const std::function<bool(const MCard&)>& filter) {
    for (const CardSelectCondtion& c : createCvNameConditionList(false, filter))
        if (c.label == label) return c;
    return createDefaultCondition(kCvNameCaption);
}

std::vector<LeaderSkillSelectCondition> CardSelectLogic::createLeaderSkillConditionList() {
    std::vector<LeaderSkillSelectCondition> list;
    LeaderSkillSelectCondition all;
    all.label = textOf("01594");
    all.subLabel = all.label;
    list.push_back(std::move(all));
    static constexpr const char* kTexts[][2] = {{"01642", "01643"}, {"01644", "01645"}, {"01646", "01647"},
                                                {"01648", "01649"}, {"01650", "01651"}, {"01652", "01653"}};
    for (int kind = 0; kind < 6; ++kind) {
        LeaderSkillSelectCondition c;
        c.label = textOf(kTexts[kind][0]);
        c.subLabel = textOf(kTexts[kind][1]);
        const auto type = static_cast<GachaSortSkillType>(kind);
        c.predicate = [type](const std::vector<MCardSkillEffect>& effects) {
            return ConfigSortPrince::checkLeaderSkillType(effects, type);
        };
        list.push_back(std::move(c));
    }
    return list;
}

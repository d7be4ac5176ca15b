/*
 * Holds the filter state of the archive views and turns it into lists with owned counts. A
 * parameter object starts with default conditions and is saved to the option manager as labels and
 * selected keys. The search functions scan the master tables, drop the rows that the parameter
 * refuses and look up ownership in the player's tables. The map keys made in the constructors
 * matter later: loading only switches existing keys on, and a map with nothing on restricts
 * nothing.
 */
#include "Classes/pelmora/logic/ArchiveSearchLogic.h"

#include <algorithm>
#include <set>

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/story/MCardStillDao.h"
#include "Classes/pelmora/data/story/MStillDao.h"
#include "Classes/pelmora/data/story/TGetStillDao.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/logic/StillLogic.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"

namespace {

// The predicate is tested before it is called, so a condition without one lets the card through.
bool accepts(const CardSelectCondtion& condition, const MCard& card) {
    return !condition.predicate || condition.predicate(card);
}

// The map is ordered, so the keys come out ascending whatever order they were switched on in.
template <class Key> std::vector<Key> selectedKeys(const std::map<Key, bool>& selection) {
    std::vector<Key> keys;
    for (const auto& [key, on] : selection)
        if (on) keys.push_back(key);
    return keys;
}

template <class Key> bool noneSelected(const std::map<Key, bool>& selection) {
    return selectedKeys(selection).empty();
}

// Stored entries that are keys of the selection are turned on; the others keep their value.
template <class Key> void turnOn(std::map<Key, bool>& selection, const std::vector<Key>& stored) {
    for (Key key : stored) {
        // Looked up with find because operator[] would add a stored value that the selection does
        // not offer, and it would then be saved again and take part in filtering.
        auto it = selection.find(key);
        if (it != selection.end()) it->second = true;
    }
}

CardSelectCondtion princeCondition(const std::string& label) {
    return CardSelectLogic::findSelectedPrinceNameCondition(label, nullptr);
}

} // namespace

// Attributes 1 to 5 get an entry that is off. These entries decide what can be restored from the
// settings: a stored attribute without one is ignored by turnOn.
CommonSearchParameter::CommonSearchParameter()
    : princeNameCondition(CardSelectLogic::createDefaultCondition(CardSelectLogic::kPrinceNameCaption)),
      actorNameCondition(CardSelectLogic::createDefaultCondition(CardSelectLogic::kCvNameCaption)),
      ageCondition(CardSelectLogic::createDefaultCondition(CardSelectLogic::kAgeCaption)) {
    for (int attr = 1; attr <= 5; ++attr)
        attributeSelection[static_cast<CardAttr>(attr)] = false;
}

void CommonSearchParameter::copy(const std::unique_ptr<CommonSearchParameter>& source) {
    if (!source) return;
    princeNameCondition = source->princeNameCondition;
    actorNameCondition = source->actorNameCondition;
    ageCondition = source->ageCondition;
    if (source.get() != this) attributeSelection = source->attributeSelection;
}

// Conditions are compared by label, so one whose label equals the caption counts as default
// whatever its predicate is.
bool CommonSearchParameter::isDefault() const {
    return princeNameCondition.label == CardSelectLogic::kPrinceNameCaption &&
           actorNameCondition.label == CardSelectLogic::kCvNameCaption &&
           ageCondition.label == CardSelectLogic::kAgeCaption && noneSelected(attributeSelection);
}

ArchiveSearchParameter::ArchiveSearchParameter() : common(std::make_unique<CommonSearchParameter>()) {}

// Deep copy: each parameter owns its own common part, so editing a copy does not change the
// source. The source's common must not be null, which both constructors ensure.
ArchiveSearchParameter::ArchiveSearchParameter(const ArchiveSearchParameter& other)
    : value1(other.value1), value2(other.value2),
      common(std::make_unique<CommonSearchParameter>(*other.common)), onlyMeet(other.onlyMeet) {}

ArchiveSearchParameter& ArchiveSearchParameter::operator=(const ArchiveSearchParameter& other) {
    if (this == &other) return *this;
    value1 = other.value1;
    value2 = other.value2;
    // Copies into the existing object instead of replacing the pointer, so references to this
    // common part stay valid.
    common->copy(other.common);
    onlyMeet = other.onlyMeet;
    return *this;
}

// Conditions are rebuilt from their stored labels, while attributes are only switched on, never
// off. On a freshly built parameter the result is therefore just the stored choice; on a used one,
// attributes already on would remain.
void ArchiveSearchParameter::loadArchiveSetting(const PelmoraOptionManager* options) {
    onlyMeet = options->getArchiveViewOnlyMeetFlg();
    // Unless switched over, the archive still starts from the story list's prince and actor.
    const bool own = PelmoraAppConfig::getAsBool(APP_CONFIG_QORO_ARCHIVE_STORY_OP_SWITCH, false);
    const std::string prince =
        own ? options->getArchivePrinceSetting() : options->getCardStoryPrinceSetting();
    const std::string actor = own ? options->getArchiveActorSetting() : options->getCardStoryActorSetting();
    common->princeNameCondition = princeCondition(prince);
    common->actorNameCondition = CardSelectLogic::findSelectedCvNameCondition(actor, nullptr);
    // Age and attributes come from the archive's own settings whatever the switch says; it affects
    // prince and actor alone.
    common->ageCondition = CardSelectLogic::findSelectedAgeCondition(options->getArchiveAgeSetting());
    turnOn(common->attributeSelection, options->getArchiveAttributeSetting());
}

// Only the labels of the conditions are stored, since loading finds the full condition again from
// its label.
void ArchiveSearchParameter::saveArchiveSetting(PelmoraOptionManager* options) const {
    options->setArchiveViewOnlyMeetFlg(onlyMeet, false);
    options->setArchivePrinceSetting(common->princeNameCondition.label, false);
    options->setArchiveActorSetting(common->actorNameCondition.label, false);
    options->setArchiveAgeSetting(common->ageCondition.label, false);
    options->setArchiveAttributeSetting(selectedKeys(common->attributeSelection), true);
}

bool ArchiveSearchParameter::isDefault() const {
    return common->isDefault() && !onlyMeet;
}

ArchiveStillSearchParameter::ArchiveStillSearchParameter()
    : princeNameCondition(CardSelectLogic::createDefaultCondition(CardSelectLogic::kPrinceNameCaption)) {}

void ArchiveStillSearchParameter::saveArchiveSetting(PelmoraOptionManager* options) const {
    options->setArchiveViewStillOnlyHaveFlg(onlyHave, false);
    options->setArchiveStillPrinceSetting(princeNameCondition.label, false);
}

bool ArchiveStillSearchParameter::isDefault() const {
    return princeNameCondition.label == CardSelectLogic::kPrinceNameCaption && !onlyHave;
}

// Rarities 3 to 5 can be chosen. While none is on, pieces of other rarities are listed too; as
// soon as one is on, a piece of rarity 2 can no longer match.
ArchiveMemopiSearchParameter::ArchiveMemopiSearchParameter()
    : princeNameCondition(CardSelectLogic::createDefaultCondition(CardSelectLogic::kPrinceNameCaption)) {
    for (int rarity = 3; rarity <= 5; ++rarity)
        raritySelection[static_cast<MemoryPieceRarityType>(rarity)] = false;
}

void ArchiveMemopiSearchParameter::loadArchiveSetting(const PelmoraOptionManager* options) {
    onlyHave = options->getArchiveViewMemopiOnlyHaveFlg();
    princeNameCondition = princeCondition(options->getArchiveMemopiPrinceSetting());
    turnOn(raritySelection, options->getArchiveMemopiRaritySetting());
}

void ArchiveMemopiSearchParameter::saveArchiveSetting(PelmoraOptionManager* options) const {
    options->setArchiveViewMemopiOnlyHaveFlg(onlyHave, false);
    options->setArchiveMemopiPrinceSetting(princeNameCondition.label, false);
    options->setArchiveMemopiRaritySetting(selectedKeys(raritySelection), true);
}

bool ArchiveMemopiSearchParameter::isDefault() const {
    return princeNameCondition.label == CardSelectLogic::kPrinceNameCaption && !onlyHave &&
           noneSelected(raritySelection);
}

bool ArchiveSearchLogic::isDisplayableMCard(const MCard& card, const ArchiveSearchParameter& parameter,
                                            const ReleaseCheck& isReleased) {
    if (isReleased && !isReleased(card.cardId)) return false;
    // These two tests come before the meet status, so view type 3 hides a card even if the player
    // has met it.
    if (card.archiveViewType == 3 || card.deckAssignType != 1) return false;
    // Status 0 counts as met here. An unmet card with view type 2 shows while onlyMeet is off and
    // goes when it is on; with view type 1 it stays hidden either way.
    if (CardMeetLogic::getMeetStatus(card.cardId) != 0 && (card.archiveViewType == 1 || parameter.onlyMeet))
        return false;
    const CommonSearchParameter& common = *parameter.common;
    // With attributes 2 and 4 on, a card of attribute 3 is refused; with none on, it passes.
    if (!isSelected(common.attributeSelection, static_cast<CardAttr>(card.attr))) return false;
    return accepts(common.princeNameCondition, card) && accepts(common.actorNameCondition, card) &&
           accepts(common.ageCondition, card);
}

// Calls back once for each passing card, so one main id can arrive several times. Both callers
// collect the ids in a set to count a prince once.
void ArchiveSearchLogic::forEachDisplayedMain(const CardFilter& displayable,
                                              const std::function<void(const MCard&, std::int64_t)>& fn) {
    auto [it, end] = MCardDao::selectAll();
    for (; it != end; ++it)
        if (displayable(it->second)) fn(it->second, CardSelectLogic::getMainCardId(it->second.cardId));
}

// A prince is listed through his main card even if only another of his cards passes: if 101 and
// 102 share main id 101 and just 102 passes, the list holds card 101. The pointers refer to the
// table's rows, so they must not outlive them.
std::vector<const MCard*> ArchiveSearchLogic::princeCards(const CardFilter& displayable) {
    std::set<std::int64_t> listed;
    forEachDisplayedMain(displayable, [&](const MCard&, std::int64_t mainId) { listed.insert(mainId); });
    std::vector<const MCard*> cards;
    for (std::int64_t id : listed)
        cards.push_back(&MCardDao::selectById(id));
    return cards;
}

// Counts princes, not cards: two owned cards with the same main id add one. With the same filter
// the count therefore cannot exceed the number of entries from princeCards.
int ArchiveSearchLogic::princeOwnCount(std::int64_t accountId, const CardFilter& displayable) {
    std::set<std::int64_t> owned;
    forEachDisplayedMain(displayable, [&](const MCard& card, std::int64_t mainId) {
        if (TUserCardBookDao::isById(accountId, card.cardId)) owned.insert(mainId);
    });
    return static_cast<int>(owned.size());
}

// When this is false, stillList ignores the character and filters by release and ownership alone.
bool ArchiveSearchLogic::isStillFilteredByCharacter(const ArchiveStillSearchParameter& parameter) {
    const std::int64_t id = parameter.princeNameCondition.cardId;
    return id != 0 && MCardDao::isById(id);
}

std::vector<std::int64_t>
ArchiveSearchLogic::getStillFilterTargetCardList(const ArchiveStillSearchParameter& parameter) {
    // The id is taken as it is, without a check that it names a card; stillList asks
    // isStillFilteredByCharacter first.
    const std::int64_t chosen = parameter.princeNameCondition.cardId;
    std::vector<std::int64_t> ids{chosen};
    auto [alt, altEnd] = MAlternativeCardDao::selectAll();
    for (; alt != altEnd; ++alt)
        if (alt->second.mainCardId == chosen) ids.push_back(alt->second.cardId);
    // One level of evolution only: the forms the collected cards grow into.
    const std::vector<std::int64_t> bases = ids;
    auto [evo, evoEnd] = MCardEvolutionDao::selectAll();
    for (; evo != evoEnd; ++evo)
        if (std::find(bases.begin(), bases.end(), evo->second.cardId) != bases.end())
            ids.push_back(evo->second.evoAfterCardId);
    return ids;
}

ArchiveSearchLogic::Listing<MStill> ArchiveSearchLogic::stillList(std::int64_t accountId, bool onlyHave,
                                                                  bool byCharacter,
                                                                  const std::vector<std::int64_t>& targets,
                                                                  std::int64_t now) {
    // Groups the card links by still once, so the loop below needs no scan of the link table for
    // each still.
    std::map<int, std::vector<std::int64_t>> cardsOfStill;
    auto [cs, csEnd] = MCardStillDao::selectAll();
    for (; cs != csEnd; ++cs)
        cardsOfStill[cs->second.stillId].push_back(cs->second.cardId);

    Listing<MStill> out;
    auto [it, end] = MStillDao::selectAll();
    for (; it != end; ++it) {
        const MStill& still = it->second;
        if (!StillLogic::isReleasedStill(now, still)) continue;
        const bool owned = TGetStillDao::isById(accountId, still.stillId);
        if (onlyHave && !owned) continue;
        if (byCharacter) {
            auto cards = cardsOfStill.find(still.stillId);
            // A still with no linked card cannot show the chosen character, so it drops out only
            // while that filter is on.
            if (cards == cardsOfStill.end()) continue;
            // One shared card is enough. Targets are only searched, so a repeated id in them
            // changes nothing.
            const bool shows = std::any_of(cards->second.begin(), cards->second.end(), [&](std::int64_t id) {
                return std::find(targets.begin(), targets.end(), id) != targets.end();
            });
            if (!shows) continue;
        }
        out.entries.push_back(&still);
        // Counted after all filters, so ownCount covers listed stills only; with onlyHave on it
        // equals the number of entries.
        out.ownCount += owned ? 1 : 0;
    }
    return out;
}

ArchiveSearchLogic::Listing<MStill>
ArchiveSearchLogic::stillList(std::int64_t accountId, const ArchiveStillSearchParameter& parameter,
                              std::int64_t now) {
    // Decided once and used for both arguments, so the flag and the targets cannot disagree.
    const bool byCharacter = isStillFilteredByCharacter(parameter);
    return stillList(accountId, parameter.onlyHave, byCharacter,
                     byCharacter ? getStillFilterTargetCardList(parameter) : std::vector<std::int64_t>{},
                     now);
}

ArchiveSearchLogic::Listing<MMemoryPiece>
ArchiveSearchLogic::memopiList(std::int64_t accountId, const ArchiveMemopiSearchParameter& parameter) {
    // A set, so several rows of the same piece still make it one owned piece.
    std::set<std::int64_t> held;
    auto [up, upEnd] = TUserMemoryPieceDao::selectAll();
    for (; up != upEnd; ++up)
        if (up->second.accountId == accountId) held.insert(up->second.memoryPieceId);
    const std::int64_t cardId = parameter.princeNameCondition.cardId;
    // An id of 0 or one without a card row switches the character filter off instead of emptying
    // the list.
    const bool byCharacter = cardId != 0 && MCardDao::isById(cardId);

    Listing<MMemoryPiece> out;
    auto [it, end] = MMemoryPieceDao::selectAll();
    for (; it != end; ++it) {
        const MMemoryPiece& piece = it->second;
        // Unreleased pieces and materials are left out even if the player holds them.
        if (!MemopiLogic::isReleased(piece) || MemopiLogic::isMaterial(piece)) continue;
        const bool owned = held.count(piece.memoryPieceId) != 0;
        // Ownership overrides both reasons to hide: a held piece passes here whatever its view
        // type, while one not held needs a view type other than 1 and onlyHave off.
        if (!owned && (piece.bookViewType == 1 || parameter.onlyHave)) continue;
        if (!isSelected(parameter.raritySelection, static_cast<MemoryPieceRarityType>(piece.rare))) continue;
        if (byCharacter && !MemopiLogic::isRelation(piece.memoryPieceId, cardId, false)) continue;
        out.entries.push_back(&piece);
        out.ownCount += owned ? 1 : 0;
    }
    return out;
}

#pragma once
// The archive's search conditions (princes, stills, memory pieces): their defaults, how
// they are kept in the settings, and the entries and owned counts each view lists.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"

enum MemoryPieceRarityType : int;
class MCard;
class MMemoryPiece;
class MStill;
class PelmoraOptionManager;

// The prince, voice-actor and age conditions and the attribute choice; the award vote
// uses it too.
class CommonSearchParameter {
public:
    CommonSearchParameter();

    // The conditions always; the attributes unless the source is this object.
    void copy(const std::unique_ptr<CommonSearchParameter>& source);
    bool isDefault() const;

    CardSelectCondtion princeNameCondition;
    CardSelectCondtion actorNameCondition;
    CardSelectCondtion ageCondition;
    std::map<CardAttr, bool> attributeSelection;
};

class ArchiveSearchParameter {
public:
    ArchiveSearchParameter();
    ArchiveSearchParameter(const ArchiveSearchParameter& other);
    ArchiveSearchParameter& operator=(const ArchiveSearchParameter& other);

    void loadArchiveSetting(const PelmoraOptionManager* options);
    void saveArchiveSetting(PelmoraOptionManager* options) const;
    bool isDefault() const;

    // Copied back from the popup with the rest; no rule reads them.
    int value1 = 0;
    int value2 = 0;
    std::unique_ptr<CommonSearchParameter> common;
    bool onlyMeet = false;
};

class ArchiveStillSearchParameter {
public:
    ArchiveStillSearchParameter();

    void saveArchiveSetting(PelmoraOptionManager* options) const;
    bool isDefault() const;

    int value1 = 0;
    int value2 = 0;
    CardSelectCondtion princeNameCondition;
    bool onlyHave = false;
};

class ArchiveMemopiSearchParameter {
public:
    ArchiveMemopiSearchParameter();

    void loadArchiveSetting(const PelmoraOptionManager* options);
    void saveArchiveSetting(PelmoraOptionManager* options) const;
    bool isDefault() const;

    int value1 = 0;
    int value2 = 0;
    CardSelectCondtion princeNameCondition;
    std::map<MemoryPieceRarityType, bool> raritySelection;
    bool onlyHave = false;
};

class ArchiveSearchLogic {
public:
    ArchiveSearchLogic() = delete;

    // The rows as their tables keep them, not copies.
    template <class Row> struct Listing {
        std::vector<const Row*> entries;
        int ownCount = 0;
    };

    // A selection with no entry on takes everything; otherwise only the keys that are on.
    template <class Key> static bool isSelected(const std::map<Key, bool>& selection, Key key) {
        bool any = false;
        for (const auto& [k, on] : selection) {
            if (on && k == key) return true;
            any = any || on;
        }
        return !any;
    }

    // Whether a card is released (the server's list of cards not released yet); empty: all are.
    using ReleaseCheck = std::function<bool(std::int64_t cardId)>;
    using CardFilter = std::function<bool(const MCard& card)>;

    // Released, shown in the archive, a deck card, met unless unmet cards may show, and
    // accepted by every condition.
    static bool isDisplayableMCard(const MCard& card, const ArchiveSearchParameter& parameter,
                                   const ReleaseCheck& isReleased);
    // One main card per prince with a card that passes, in ascending id order.
    static std::vector<const MCard*> princeCards(const CardFilter& displayable);
    // The princes with a card that passes and is in the player's card book.
    static int princeOwnCount(std::int64_t accountId, const CardFilter& displayable);

    // The still condition names an existing card.
    static bool isStillFilteredByCharacter(const ArchiveStillSearchParameter& parameter);
    // That card, its alternative cards, then the direct evolutions of all of them.
    static std::vector<std::int64_t>
    getStillFilterTargetCardList(const ArchiveStillSearchParameter& parameter);
    // byCharacter: only the stills that one of targets shows.
    static Listing<MStill> stillList(std::int64_t accountId, bool onlyHave, bool byCharacter,
                                     const std::vector<std::int64_t>& targets, std::int64_t now);
    // The same, with the character and its targets taken from the condition.
    static Listing<MStill> stillList(std::int64_t accountId, const ArchiveStillSearchParameter& parameter,
                                     std::int64_t now);

    static Listing<MMemoryPiece> memopiList(std::int64_t accountId,
                                            const ArchiveMemopiSearchParameter& parameter);

private:
    // Each card that passes, with its prince's main card id.
    static void forEachDisplayedMain(const CardFilter& displayable,
                                     const std::function<void(const MCard&, std::int64_t mainId)>& fn);
};

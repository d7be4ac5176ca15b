#pragma once
// Codes that the card and memory-piece tables carry as 32-bit enumerations. The
// server sends them as decimal text; values that no enumerator names still fit.

// The evolution form of a prince.
enum class CharacterType : int {
    None = 0, // a base card
    Sun = 1,
    Moon = 2,
    Star = 3,
    Twinkle = 4, // a sun-form card evolved once more
};

// The role of a skill on a card.
enum class SkillDivisionType : int {
    Specific = 1, // the card's own battle skill
    Leader = 2,
    Hidden = 3, // the event bonus skill
};

// Whether the player has locked a card: a locked card is offered neither as a material nor for
// farewell. Cards shown without an owner's row carry other values.
enum CardProtectionExists : int {
    CARD_PROTECTION_NOT_LOCKED = 0,
    CARD_PROTECTION_LOCKED = 1,
};
// A card shown without an owner's row (a preview): neither locked nor free.
constexpr CardProtectionExists CARD_PROTECTION_PREVIEW = static_cast<CardProtectionExists>(2);

// A card's rarity in stars, 1 to 7.
using CardRarity = int;

// A memory piece's rarity: its number of stars (3 to 5 in the tables).
enum MemoryPieceRarityType : int {
    MEMORY_PIECE_RARITY_3 = 3,
    MEMORY_PIECE_RARITY_4 = 4,
    MEMORY_PIECE_RARITY_5 = 5,
};

enum class CardAttr : int {
    Passion = 1,
    Cool = 2,
    Gentle = 3,
    Cute = 4,
    Sexy = 5,
};

// The kind of a game object; the values between are currencies and special rewards.
enum class GameObjectType : int {
    Card = 1,
    Item = 2,
    Stone = 5,
    Story = 14,
    PrinceStyle = 15,
    MemoryPiece = 16,
    HideoutAction = 21,
    HideoutClothesGroup = 26,
    PaidStone = 999,
};

// The situation in which a prince speaks (home greeting, battle, gacha, ...).
enum class CardVoiceType : int {};

// The screen, and the situation on it, in which a card's picture is shown.
enum class CardViewSituationType : int {};

#pragma once
// What a reply may ask the client to build. The battle screen spreads a stage's monsters over
// its width and tags each by stage and place, and a list shows its rows in one scroll view:
// a reply past these is refused as faulty instead of built (a stage of 100,000 monsters
// would stall a frame for minutes).
#include <cstddef>
#include <cstdint>

namespace replylimits {

constexpr std::size_t kMaxStages = 99;
constexpr std::size_t kMaxStageMonsters = 10;
constexpr std::size_t kMaxMonsterDrops = 20;
constexpr std::size_t kMaxMonsterRows = kMaxStages * kMaxStageMonsters;
constexpr std::size_t kMaxMonsterSkillRows = kMaxMonsterRows * 10;
// Rows of one list of a supporter tab.
constexpr std::size_t kMaxSupporterRows = 100;
// Results of one draw, a result counted as often as its "count" says: the largest draws
// are a few ten-draws at once. Each is shown and its files are fetched before the result.
constexpr std::size_t kMaxDrawResults = 100;
// One line of a story unit in bytes, and the lines of a unit: a line fills a message box
// of a few rows, and it is broken into rows as it is shown.
constexpr std::size_t kMaxStoryLineBytes = 4096;
constexpr std::size_t kMaxStoryLines = 10000;
// Lines of the guild chat one reply brings (the latest lines, a page of older ones, the lines
// since the last post): each is a balloon of the chat log.
constexpr std::size_t kMaxGuildChatLines = 1000;

// Parts of one story movie (its "splitNum"): each part is a file pair to fetch and play.
constexpr std::size_t kMaxMovieParts = 99;
// Entries of one guild's history a reply brings: each is a news cell of the guild top.
constexpr std::size_t kMaxGuildNewsEntries = 200;
// Places of a deck (and of the turntables showing one) the app-config row
// "card_deck_max_cards_count" may ask for.
constexpr std::size_t kMaxDeckSlots = 100;
// Decks the app-config row "card_deck_max_decks_count" may ask for (each is a page, a dot and
// a view of the deck screens).
constexpr std::size_t kMaxDecks = 100;
// Cards one stamp card list shows per loop of its card ("loopNumber").
constexpr std::size_t kMaxStampCardLoops = 100;
// Rewards of one pack ("packReward"): each is a row of the pack popup.
constexpr std::size_t kMaxPackRewards = 200;
// Copies of one card an evolution takes as material (each is a slot of the evolution screen).
constexpr std::size_t kMaxEvolutionMaterials = 99;
// Warehouse boxes the app-config row "card_warehouse_max_house_num" may ask for: each is a page
// with its own list and layouts, and the box pictures are numbered with two digits.
constexpr std::size_t kMaxWarehouseHouses = 99;
// Hits of one monster rush a skill row may ask for.
constexpr std::size_t kMaxRushHits = 99;
// Actions of one monster in one enemy turn ("actionCount"): each pushes its own queue steps
// and draws a skill.
constexpr std::size_t kMaxMonsterActions = 10;
// Stamps the photo studio keeps ("max_photo_stamp_num"): each is a stored key read at load and
// a sprite on the photo.
constexpr std::size_t kMaxPhotoStamps = 100;

// A count from a reply or a master row that a loop, an allocation or a list of views runs on:
// a negative one is none, one above max is max (said in one log line naming `what`).
std::size_t bounded(std::int64_t count, std::size_t max, const char* what);

} // namespace replylimits

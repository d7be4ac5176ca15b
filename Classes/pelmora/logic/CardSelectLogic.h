#pragma once
// Selection conditions over master cards, as the search popups offer them, and the
// card rules that go with prince names.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class MCard;

// One filter choice: the text the player sees and the test it stands for.
class CardSelectCondtion {
public:
    std::string label;
    std::string subLabel;
    std::function<bool(const MCard&)> predicate; // empty: accepts every card
    std::int64_t cardId = 0;                     // the prince of a prince-name row, else 0
};

class CardSelectLogic {
public:
    CardSelectLogic() = delete;
    // The caption of an unset prince-name slot.
    static constexpr const char* kPrinceNameCaption = "选择王子名";

    // Match-all condition labelled with the text.
    static CardSelectCondtion createDefaultCondition(const std::string& text);
    // The main card id and the ids of the cards that count as that prince's.
    static std::vector<std::int64_t> getAllBaseCardIdList(std::int64_t mainCardId);
    // The card id that stands for the card's whole evolution family.
    static std::int64_t getMainCardId(std::int64_t cardId);
};

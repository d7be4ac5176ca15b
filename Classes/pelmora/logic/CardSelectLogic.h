#pragma once
// Selection conditions over master cards, stills, story entries and leader skills, as the
// search popups offer them, and the card rules that go with prince names.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/constants/SharedConstants.h"

class MCard;
class MCardSkillEffect;
class MStill;
class TUserCardStoryStatusInfo;
using StoryEntryFilter = std::function<bool(const TUserCardStoryStatusInfo&)>;

// One filter choice: the text the player sees and the test it stands for. Predicates
// capture copies of what they test, so a copied condition outlives its list.
class CardSelectCondtion {
public:
    std::string label;
    std::string subLabel;
    std::function<bool(const MCard&)> predicate; // empty: accepts every card
    std::int64_t cardId = 0;                     // the prince of a prince-name row, else 0
};

class CardStorySelectCondition {
public:
    std::string label;
    std::string subLabel;
    std::function<bool(const TUserCardStoryStatusInfo&)> predicate;
    std::int64_t targetId = 0; // card, plan event or voice actor of the row; 0 in match-all rows
};

class GallerySelectCondition {
public:
    std::string label;
    std::string subLabel;
    std::function<bool(const MStill&)> predicate;
};

class LeaderSkillSelectCondition {
public:
    std::string label;
    std::string subLabel;
    std::function<bool(const std::vector<MCardSkillEffect>&)> predicate; // may be empty
};

class CardSelectLogic {
public:
    CardSelectLogic() = delete;
    // The captions of unset filter slots (fallback labels of the saved-choice lookups).
    static constexpr const char* kRarityCaption = shared::kSearchCaptionTexts[0];
    static constexpr const char* kAttrCaption = shared::kSearchCaptionTexts[1];
    static constexpr const char* kPrinceNameCaption = shared::kSearchCaptionTexts[2];
    static constexpr const char* kCvNameCaption = shared::kSearchCaptionTexts[3];
    static constexpr const char* kAgeCaption = shared::kSearchCaptionTexts[4];
    static constexpr const char* kStoryStateCaption = shared::kSearchCaptionTexts[5];
    static constexpr const char* kCardBookStateCaption = shared::kSearchCaptionTexts[6];
    static constexpr const char* kBattleSkillCaption = shared::kSearchCaptionTexts[8];
    static constexpr const char* kLeaderSkillCaption = shared::kSearchCaptionTexts[9];
    static constexpr const char* kStoryPrinceNameCaption = shared::kSearchCaptionTexts[10];
    static constexpr const char* kStoryCvNameCaption = shared::kSearchCaptionTexts[11];
    static constexpr const char* kStoryEventCaption = shared::kSearchCaptionTexts[12];

    // Match-all conditions; one text serves as both texts, none the text of "01593".
    static CardSelectCondtion createDefaultCondition(const std::string& label, const std::string& subLabel);
    static CardSelectCondtion createDefaultCondition(const std::string& text);
    static CardSelectCondtion createDefaultCondition();
    static GallerySelectCondition createGalleryDefaultCondition(const std::string& label,
                                                                const std::string& subLabel);
    static GallerySelectCondition createGalleryDefaultCondition(const std::string& text);
    static CardStorySelectCondition createStoryDefaultCondition(const std::string& label,
                                                                const std::string& subLabel);
    static CardStorySelectCondition createStoryDefaultCondition(const std::string& text);
    static std::vector<std::string> convertToLabelList(const std::vector<CardSelectCondtion>& list);
    static std::vector<std::string> convertToLabelList(const std::vector<GallerySelectCondition>& list);
    static std::vector<std::string> convertToLabelList(const std::vector<CardStorySelectCondition>& list);

    // Fixed lists, each starting with the match-all row of "01594" (the age list only
    // with withAll).
    static std::vector<CardSelectCondtion> createAttrConditionList();
    // Rarities 1 to maxRarity that the filter (when set) accepts.
    static std::vector<CardSelectCondtion> createRarityConditionList(int maxRarity,
                                                                     const std::function<bool(int)>& filter);
    static std::vector<CardSelectCondtion> createAgeConditionList(bool withAll);
    // The saved age choice; the match-all condition of the age caption when none has the label.
    static CardSelectCondtion findSelectedAgeCondition(const std::string& label);
    // Registered in the card book, counting alternative cards.
    static std::vector<CardSelectCondtion> createCardBookStateConditionList();
    static std::vector<CardSelectCondtion> createBattleSkillConditionList();
    // Every card, in the card book, not in it, every episode read, some episode unread.
    static std::vector<CardSelectCondtion> createStoryStateConditionList();
    // Every card, voted for in the main vote of the current award event, not voted for.
    static std::vector<CardSelectCondtion> createVoteStateConditionList();

    // Whether a master card may stand for its prince in the prince-name list: a deck card,
    // shown in the archive, not an evolved form, accepted by the filter and, when shown
    // only once met, met.
    static bool checkValidPrince(const MCard& card, const std::function<bool(const MCard&)>& filter,
                                 bool excludeUnmet);
    // One row per prince name among the released valid cards, by reading; a row accepts
    // the cards of that name and those named it, "：" and a suffix.
    static std::vector<CardSelectCondtion>
    createPrinceNameConditionList(bool withAll, const std::function<bool(const MCard&)>& filter,
                                  bool excludeUnmet);
    // The saved prince choice; the match-all condition of the prince caption when none has the label.
    static CardSelectCondtion
    findSelectedPrinceNameCondition(const std::string& label,
                                    const std::function<bool(const MCard&)>& filter);
    // One row per voice actor with a released card the filter accepts, by reading; a row
    // accepts the released cards whose first voice actor's name contains its name.
    static std::vector<CardSelectCondtion>
    createCvNameConditionList(bool withAll, const std::function<bool(const MCard&)>& filter);
    // The saved voice-actor choice; the match-all condition of the voice-actor caption when
    // none has the label.
    static CardSelectCondtion findSelectedCvNameCondition(const std::string& label,
                                                          const std::function<bool(const MCard&)>& filter);
    // The match-all row, then one row per gacha sort skill kind 0 to 5.
    static std::vector<LeaderSkillSelectCondition> createLeaderSkillConditionList();
    // Every still, the player's stills, the others.
    static std::vector<GallerySelectCondition> createGalleryStateConditionList();
    // One row per prince name among the cards related to the events on show, by reading;
    // of cards sharing a name the lowest card id stands for all.
    static std::vector<CardSelectCondtion> createEventStoryRelationalCardList();

    // Over the entries of a story list: one row per prince (name without evolution words)
    // of the entries, by reading; one row per event on show; one row per voice actor of an
    // entry the filter accepts.
    static std::vector<CardStorySelectCondition>
    createPrinceNameConditionListByStoryStautsInfo(const std::vector<TUserCardStoryStatusInfo>& entries,
                                                   bool withAll, const StoryEntryFilter& filter);
    static CardStorySelectCondition
    findSelectedPrinceNameConditionByStoryStautsInfo(const std::vector<TUserCardStoryStatusInfo>& entries,
                                                     const std::string& label,
                                                     const StoryEntryFilter& filter);
    static std::vector<CardStorySelectCondition>
    createEventNameConditionListByStoryStautsInfo(const std::vector<TUserCardStoryStatusInfo>& entries,
                                                  bool withAll, const StoryEntryFilter& filter);
    static CardStorySelectCondition
    findSelectedEventNameConditionByStoryStautsInfo(const std::vector<TUserCardStoryStatusInfo>& entries,
                                                    const std::string& label, const StoryEntryFilter& filter);
    static std::vector<CardStorySelectCondition>
    createCvNameConditionListByStoryStautsInfo(const std::vector<TUserCardStoryStatusInfo>& entries,
                                               bool withAll, const StoryEntryFilter& filter);
    static CardStorySelectCondition
    findSelectedCvNameConditionByStoryStautsInfo(const std::vector<TUserCardStoryStatusInfo>& entries,
                                                 const std::string& label, const StoryEntryFilter& filter);

    // The main card id and the ids of the cards that count as that prince's.
    static std::set<std::int64_t> getAllBaseCardIdList(std::int64_t mainCardId);
    // The card id that stands for the card's whole evolution family.
    static std::int64_t getMainCardId(std::int64_t cardId);
};

#pragma once
// The player's own votes of the award event (SCENE_AWARD_EVENT_FAVORITES_LIST): the ten princes he gave the
// most grand-prix votes, the first three standing on the screen, or his top prince of each category; each row
// votes again (an empty category row opens that category's list). A share view moves the frame off the
// screen.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/Scene/event/AwardEventVoteScreenBase.h"
#include "Classes/pelmora/parts/event/AwardEventRankingCellNode.h"

class EmotionalPrince;
namespace testsupport {
struct TestAccess;
}

class AwardEventFavoritesListLayer : public AwardEventVoteScreenBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/AwardEventFavoritesListLayer";

    static AwardEventFavoritesListLayer* create() {
        return engine::createAutoreleased<AwardEventFavoritesListLayer>();
    }
    AwardEventFavoritesListLayer();
    ~AwardEventFavoritesListLayer() override;
    const char* getTypeName() const override { return "AwardEventFavoritesListLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void startPreloadResource() override {}
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void pressedBack(Caption* caption) override;

    void setupContentBackground();
    void setupPrinceTouch();
    void setupFullscreenTouch();
    void setupPossessiveItemIcon();
    void setupParticleBlendFunc();
    void updateScene();
    void updateSwitchButton();
    void updateVoteCountLabel();
    void updateItemCountLabel();
    void updateListView();
    void updateListViewFullscreen(std::vector<AwardEventRankingDto> rows);
    void updatePrinces(const std::vector<AwardEventRankingDto>& rows);
    void updatePrince(int slot, long cardId);
    void playPrinceTouchEffect(const engine::Vec2& location);
    void onClickedGrandprixButton(engine::Ref* sender, unsigned int event);
    void onClickedCategoryButton(engine::Ref* sender, unsigned int event);
    void onClickedFullscreenButton(engine::Ref* sender, unsigned int event);
    void startFullscreen();
    void endFullscreen();
    void voteButtonAction(const AwardEventRankingDto& row);
    void executeVoteSequence(long cardId, VotingSubType subType);
    long getDispCardIdByEmotionalPrince(long cardId) const;
    void showNoVotePopup();
    void showNoVotePopupVotingTermGrandprix();
    void showNoVotePopupOtherTerm();
    void showOutOfDatePopup();
    void showHaveNotVoteItem();
    void showHaveNotVoteItemGrandprix();
    void showHaveNotVoteItemCategory();

    VotingType getMode() const { return mode; }
    EmotionalPrince* getPrince(int slot) const { return slot >= 0 && slot < 3 ? princes[slot] : nullptr; }

private:
    // Runs a sequence of the layout that holds the busy lock until it ends.
    void runLockingSequence(const char* sequence);
    void openNoVotePopup(const char* message, std::function<void()> change);
    void moveFrame(float captionDy, float menuDy, float barDy);
    void showNegativePopup(const std::pair<std::string, std::string>& texts, const char* name);

    VotingType mode = VotingType::Main;
    bool isFullscreen = false;
    std::array<EmotionalPrince*, 3> princes{};             // children of their anchors
    ListboxView<AwardEventRankingDto>* listView = nullptr; // a child of the mode's content area
    ListboxView<AwardEventRankingDto>* fullscreenListView =
        nullptr; // a child of "_contentAreaCategoryFullscreen"

    friend struct testsupport::TestAccess;
    // The rows of each mode from the player's vote rows of the event.
    static std::vector<AwardEventRankingDto> grandprixRows(const AwardEventInfoDto& event);
    static std::vector<AwardEventRankingDto> categoryRows(const AwardEventInfoDto& event);
    // The rows the list shows; none before it is built.
    const std::vector<AwardEventRankingDto>& getShownRows() const;
};

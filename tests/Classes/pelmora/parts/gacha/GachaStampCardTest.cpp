// The stamp card: which slots a progress stamps, which card it shows, what a draw's stamps
// animate; the list of all cards; the result list's rule for a completed card and its reward.
#include "Classes/pelmora/parts/gacha/stamp/GachaStampCard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Scene/gacha/GachaResultLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MStampCardDao.h"
#include "Classes/pelmora/data/MStampCardDetailDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/CommonItemIcon.h"
#include "Classes/pelmora/parts/gacha/stamp/GachaStampCardItem.h"
#include "Classes/pelmora/parts/gacha/stamp/GachaStampCardListPopup.h"
#include "Classes/pelmora/parts/gacha/stamp/StampAchivementDetailPopup.h"
#include "Classes/pelmora/parts/hideout/HideoutListCells.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Input.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"

namespace {

constexpr std::int64_t kCard = 800;

// Holds one stamp card master of three cards with five slots each, and helpers that turn a shown
// card into plain values: which card it is, and what each slot displays. The tests change the rows
// they need, and SetUp writes them again before the next test.
class GachaStampCardTest : public GachaFixture {
protected:
    void SetUp() override {
        GachaFixture::SetUp();
        auto* library = engine::NodeLoaderLibrary::getInstance();
        library->registerNodeLoader("GachaStampCard", BaseNodeLoader<GachaStampCard>::loader());
        library->registerNodeLoader("GachaStampCardItem", BaseNodeLoader<GachaStampCardItem>::loader());
        library->registerNodeLoader("CommonItemIcon", BaseNodeLoader<CommonItemIcon>::loader());
        library->registerNodeLoader("HideoutClothesTableViewItem",
                                    BaseNodeLoader<HideoutClothesTableViewItem>::loader());
        library->registerNodeLoader("GachaPopupStampCard", BaseNodeLoader<GachaPopupStampCard>::loader());
        library->registerNodeLoader("GachaStampCardListPopup",
                                    BaseNodeLoader<GachaStampCardListPopup>::loader());
        library->registerNodeLoader("GachaStampCardListItem",
                                    BaseNodeLoader<GachaStampCardListItem>::loader());
        // Ten pushes fill a slot, so with five slots a card takes 50, and the three loops together
        // take 150. The expected numbers in the tests follow from these.
        MStampCard card;
        card.stampCardId = kCard;
        card.stampPushCount = 10;
        card.loopNumber = 3;
        MStampCardDao::updateEntity(card);
        // Ids run on across the cards, 1 to 15, so that no slot overwrites another's row.
        std::int64_t id = 1;
        for (int number = 1; number <= 3; ++number)
            for (int seq = 1; seq <= 5; ++seq) {
                MStampCardDetail slot;
                slot.stampCardDetailId = id++;
                slot.stampCardId = kCard;
                slot.cardNumber = number;
                slot.seq = seq;
                // Each card gives its own kind (card 2 nothing): a test can tell which is shown.
                slot.gameObjectType = number == 1   ? GameObjectType::Item
                                      : number == 2 ? static_cast<GameObjectType>(0)
                                                    : GameObjectType::HideoutClothesGroup;
                slot.objectId = 2001;
                slot.objectCount = number;
                MStampCardDetailDao::updateEntity(slot);
            }
    }
    // Type goes in ahead of setData, because the same data is shown differently as a list entry
    // and as progress. The card joins the scene and gets a frame first. Null when the layout
    // cannot be created.
    GachaStampCard* makeCard(GachaStampCardType type, int number, int progress) {
        auto* card = GachaStampCard::createFromCcb();
        if (!card) return nullptr;
        scene->addChild(card);
        frames(1);
        card->type = type;
        card->setData({kCard, number, progress});
        return card;
    }
    // Slots are found by their layout name, a shared prefix and an index from 0, while the
    // master's seq counts from 1. Null when the name is absent or belongs to another class.
    static GachaStampCardItem* slot(GachaStampCard* card, int i) {
        return dynamic_cast<GachaStampCardItem*>(
            card->getObject((GachaStampCard::kItemPrefix + std::to_string(i)).c_str()));
    }
    // The card a card part shows, told by its first slot's icon: card 1 gives an item, card 2
    // nothing (both icons hidden), card 3 clothes; -1 when the slot lacks an icon.
    static int shownCard(GachaStampCard* card) {
        auto* item = testsupport::findOfClass<CommonItemIcon>(slot(card, 0));
        auto* clothes = testsupport::findOfClass<HideoutClothesTableViewItem>(slot(card, 0));
        if (!item || !clothes) return -1;
        // A slot holds both icons whichever reward it has, so visibility and not presence tells
        // the cards apart.
        if (item->isVisible()) return 1;
        return clothes->isVisible() ? 3 : 2;
    }
    // Gives "" both for a part without a manager and for one that runs nothing, which is what the
    // slots of a card in list mode are expected to report.
    static std::string running(PartsBase* part) {
        engine::LayoutAnimationManager* manager = part ? part->getAnimationManager() : nullptr;
        const char* name = manager ? manager->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    // Per slot: its timeline, whether its gauge shows, and the gauge's count.
    static std::vector<std::string> slots(GachaStampCard* card) {
        std::vector<std::string> out;
        for (int i = 0; i < 5; ++i) {
            GachaStampCardItem* item = slot(card, i);
            // A lost slot becomes a word in the result, so the comparison fails with a readable
            // list instead of reading through a null pointer.
            if (!item) {
                out.push_back("missing");
                continue;
            }
            std::string line = running(item);
            // The count is added only while the gauge shows: "Default 5/10" is the slot being
            // filled, and a bare "Default" is one not yet reached.
            if (item->getNodeVisible("_gachaStampCardItemProgressGaugeNode"))
                line += " " + item->getText("_gachaStampCardItemProgressLabel");
            out.push_back(line);
        }
        return out;
    }
};

// 25 pushes are two full slots and 5 left over, so slots 0 and 1 are stamped and slot 2 reads
// 5/10. At 50 card 1 is full, and card 2 is shown empty rather than card 1 complete. At 150 there
// is no fourth card to move on to, so card 3 starts over at 0/10.
TEST_F(GachaStampCardTest, AProgressStampsTheSlotsBeforeItAndShowsTheNextCardOnceOneIsFull) {
    struct Case {
        const char* name;
        GachaStampCardType type;
        int number;
        int progress;
        int shownNumber;
        std::vector<std::string> slots;
    };
    const std::vector<Case> cases = {
        {"25 of 50",
         GACHA_STAMP_CARD_PROGRESS,
         1,
         25,
         1,
         {"Stamped", "Stamped", "Default 5/10", "Default", "Default"}},
        {"the first card full",
         GACHA_STAMP_CARD_PROGRESS,
         1,
         50,
         2,
         {"Default 0/10", "Default", "Default", "Default", "Default"}},
        {"the last card repeats",
         GACHA_STAMP_CARD_PROGRESS,
         3,
         150,
         3,
         {"Default 0/10", "Default", "Default", "Default", "Default"}},
        {"list mode", GACHA_STAMP_CARD_LIST, 2, 0, 2, {"", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GachaStampCard* card = makeCard(c.type, c.number, c.progress);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(shownCard(card), c.shownNumber);
        EXPECT_EQ(slots(card), c.slots);
        EXPECT_EQ(card->getNodeVisible("_infoButtonNode"), c.type == GACHA_STAMP_CARD_PROGRESS);
        EXPECT_EQ(running(card), c.type == GACHA_STAMP_CARD_LIST ? "List" : "Progress");
        // The label gives the pushes for one slot, not the 50 for the card, and it is filled in
        // list mode too.
        EXPECT_EQ(card->getText("_stampPushCountLabel"), "10");
        // Taken out before the next case, so the cards do not pile up in the scene.
        card->removeFromParent();
    }
}

// Push counts and progress come from the master and the reply: a total past an int shows
// nothing, and the card number of a huge progress stays at the top of the range.
TEST_F(GachaStampCardTest, PushCountsAndProgressAtTheEdgesOfTheRange) {
    // A card with a single slot, so the pushes per slot are also the pushes per card. That lets a
    // card number grow as large as the progress itself.
    constexpr std::int64_t kOneSlot = 801;
    MStampCardDetail only;
    only.stampCardDetailId = 99;
    only.stampCardId = kOneSlot;
    only.cardNumber = 1;
    only.seq = 1;
    MStampCardDetailDao::updateEntity(only);
    // The total is slots times pushes. 5 * 1500000000 is far above 2147483647. 5 * 858993460 is
    // 4294967300, which cut to 32 bits would be 4 and pass for a valid small total. 5 * 429496729
    // is 2147483645 and just fits. With one slot of one push, 2147483647 pushes complete that many
    // cards, and the number of the next one would no longer fit an int.
    const struct {
        const char* name;
        std::int64_t stampCardId;
        int pushes;
        int progress;
        int shownNumber; // 0: nothing shown
        int cardLabelNumber;
    } cases[] = {
        {"five slots of 1500000000 pass an int", kCard, 1500000000, 0, 0, 0},
        {"five slots of 858993460 wrap near 0", kCard, 858993460, 7, 0, 0},
        {"one slot of one push, the whole range drawn", kOneSlot, 1, 2147483647, 1, 2147483647},
        {"the largest card that fits", kCard, 429496729, 429496729, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MStampCard row;
        row.stampCardId = c.stampCardId;
        row.stampPushCount = c.pushes;
        row.loopNumber = 1;
        // Replaces the row SetUp stored under the same id, so the slots of kCard stay as they are
        // and only the push count and the loop number change. It has to be stored before setData
        // is called.
        MStampCardDao::updateEntity(row);
        auto* card = GachaStampCard::createFromCcb();
        ASSERT_NE(card, nullptr);
        scene->addChild(card);
        frames(1);
        card->type = GACHA_STAMP_CARD_PROGRESS;
        // Text that came with the layout. When setData shows nothing the label must still hold it,
        // which is how a refused total is recognised.
        const std::string before = card->getText("_cardNumberLabel");
        card->setData({c.stampCardId, 1, c.progress});
        if (c.shownNumber == 0) {
            EXPECT_EQ(card->getText("_cardNumberLabel"), before) << "nothing shown";
        }
        if (c.shownNumber != 0) {
            // The expected text is built from the same language entry and formatter as the label,
            // so a change of wording does not break the test.
            EXPECT_EQ(card->getText("_cardNumberLabel"),
                      PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("00514"),
                                            c.cardLabelNumber));
        }
        card->removeFromParent();
    }
}

// 7 to 10 fills slot 0 exactly and leaves slot 1 at 0/10; 7 to 13 carries 3 over into slot 1. 3 to
// 6 fills nothing, so only the gauge of slot 0 moves on. 5 to 25 runs one stamp, on slot 0, and
// the gauge of slot 1 ends at 25 % 10 = 5.
TEST_F(GachaStampCardTest, ADrawsStampsFillTheirSlotAndCarryThePushesOver) {
    struct Case {
        int before;
        int after;
        int stamped; // the slot that runs "Stamp", -1 none
        int shownSlot;
        const char* shown;
    } cases[] = {{7, 10, 0, 1, "0/10"}, {7, 13, 0, 1, "3/10"}, {3, 6, -1, 0, "6/10"}, {5, 25, 0, 1, "5/10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.after));
        GachaStampCard* card = makeCard(GACHA_STAMP_CARD_PROGRESS, 1, c.before);
        ASSERT_NE(card, nullptr);
        card->runStampAction(c.before, c.after, kCard);
        if (c.stamped >= 0) {
            EXPECT_EQ(running(slot(card, c.stamped)), "Stamp");
            // The next slot's gauge is read only after the stamp timeline has had time to play.
            // Without a stamp there is nothing to wait for, and the gauge is checked at once.
            seconds(0.7f);
        }
        GachaStampCardItem* shown = slot(card, c.shownSlot);
        EXPECT_TRUE(shown->getNodeVisible("_gachaStampCardItemProgressGaugeNode"));
        EXPECT_EQ(shown->getText("_gachaStampCardItemProgressLabel"), c.shown);
        card->removeFromParent();
    }
}

// The number of entries comes from the master's loopNumber, here 3, and the list gives each of
// them a progress of 0.
TEST_F(GachaStampCardTest, TheListHasACardPerLoopAndNoneWithoutItsRow) {
    GachaStampCardListPopup* list = GachaStampCardListPopup::createFromCcb();
    ASSERT_NE(list, nullptr);
    scene->addChild(list);
    list->setup(kCard);
    // An assert rather than an expect, since the loop below indexes three entries.
    ASSERT_EQ(list->getCards().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list->getCards()[i].displayCardNumber, i + 1);
        EXPECT_EQ(list->getCards()[i].progressCount, 0);
    }
    GachaStampCardListPopup* empty = GachaStampCardListPopup::createFromCcb();
    scene->addChild(empty);
    empty->setup(999);
    EXPECT_TRUE(empty->getCards().empty()) << "no card row, no rows";
}

// Set up twice, the list keeps one listener: once it is gone, none of its listeners is left
// to hear a touch (the one a second set-up forgot would reach the freed popup).
TEST_F(GachaStampCardTest, AListSetUpTwiceLeavesNoListenerBehind) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // The listeners of no node (fixed priority) that let a touch beside everything go on.
    auto nodeless = [&] {
        // One touch far outside the screen is sent while the dispatcher notes who is asked. A
        // listener bound to no node appears among the decliners as null, so counting nulls counts
        // such listeners. Recording is switched off again before the touch is ended, and the touch
        // is ended so that the next count starts with a new one.
        dispatcher->setRecordingTouchTakers(true);
        engine::input::touchBegan(0, -500, -500);
        const engine::EventDispatcher::TouchTakers takers = dispatcher->takeTouchTakers();
        dispatcher->setRecordingTouchTakers(false);
        engine::input::touchEnded(0, -500, -500);
        int n = 0;
        for (const auto& node : takers.declined)
            n += node == nullptr;
        return n;
    };
    // Taken as a baseline because other listeners without a node may exist already; the test asks
    // that the number be the same again, not that it be zero.
    const int before = nodeless();
    GachaStampCardListPopup* list = GachaStampCardListPopup::createFromCcb();
    ASSERT_NE(list, nullptr);
    scene->addChild(list);
    list->setup(kCard);
    // The repeat is the point of the test: the second call has to replace or keep the first
    // listener instead of adding another.
    list->setup(kCard);
    list->removeFromParent();
    // A few frames pass before counting, so that removal work left for the next frame is done.
    frames(2);
    EXPECT_EQ(nodeless(), before);
}

// The back key closes the open list with the back cue, the decision button with the confirm
// cue; while the list moves neither does anything, and a key refused then leaves the
// button its own cue.
TEST_F(GachaStampCardTest, TheListClosesWithTheCueOfWhatClosedItOnlyOnceOpen) {
    SoundCues sound;
    // Gives back a list that has only begun to open; the caller runs the frames it needs to reach
    // the state it wants to test.
    auto openList = [&] {
        GachaStampCardListPopup* list = GachaStampCardListPopup::createFromCcb();
        if (!list) return list;
        scene->addChild(list);
        list->setup(kCard);
        list->open();
        return list;
    };
    GachaStampCardListPopup* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(testsupport::TestAccess::stateOf(*list), AbstractPopupBase::kOpening);
    // Both ways of closing are tried in the opening state. The cue list must stay empty, and since
    // the list later reaches rest, neither call may have started to close it.
    list->onKeyBackClicked(nullptr);
    list->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(sound.started(), std::vector<std::string>{}) << "nothing while it opens";
    frames(15);
    ASSERT_EQ(testsupport::TestAccess::stateOf(*list), AbstractPopupBase::kAtRest);
    list->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    // Reading started() also empties it: the check after the back key below expects nothing,
    // although 11001 has been played by then.
    EXPECT_EQ(sound.started(), std::vector<std::string>{"11001"});
    EXPECT_EQ(testsupport::TestAccess::stateOf(*list), AbstractPopupBase::kClosing);
    list->onKeyBackClicked(nullptr);
    EXPECT_EQ(sound.started(), std::vector<std::string>{}) << "nothing while it closes";

    // The first list is already closing and refuses further input, so the back key needs a fresh
    // one.
    list = openList();
    ASSERT_NE(list, nullptr);
    frames(15);
    list->onKeyBackClicked(nullptr);
    EXPECT_EQ(sound.started(), std::vector<std::string>{"11002"});
    EXPECT_EQ(testsupport::TestAccess::stateOf(*list), AbstractPopupBase::kClosing);
    // The gacha cues play at their own pitch.
    bool heard = false;
    for (const middleware::inspect::SoundPlayback& p : middleware::inspect::soundPlaybacks())
        if (p.cue == "11002") {
            heard = true;
            EXPECT_EQ(p.pitch, 0.f);
        }
    // Without this the loop would pass even if the cue were not among the playbacks at all.
    EXPECT_TRUE(heard);
}

// The banner of a dream gacha shows the dream picture and leaves the push count alone; the
// achievement popup's back key closes an open notice first and only then the popup.
TEST_F(GachaStampCardTest, TheDreamBannerAndTheAchievementPopupsNoticeOnTheBackKey) {
    auto* library = engine::NodeLoaderLibrary::getInstance();
    library->registerNodeLoader("GachaStampCardCheckBanner",
                                BaseNodeLoader<GachaStampCardCheckBanner>::loader());
    library->registerNodeLoader("StampAchivementDetailPopup",
                                BaseNodeLoader<StampAchivementDetailPopup>::loader());
    GachaStampCardCheckBanner* banner = GachaStampCardCheckBanner::createFromCcb();
    ASSERT_NE(banner, nullptr);
    scene->addChild(banner);
    // The text as laid out, read before any setData call.
    const std::string laidOut = banner->getText("_stampPushCountLabel");
    // The dream case has to come first. The label can be compared with its laid-out text only as
    // long as no step-up data has been set on this banner.
    const struct {
        int dream;
        bool stepUp;
    } cases[] = {{1, false}, {0, true}};
    for (const auto& c : cases) {
        banner->setData({kCard, 1, 0, c.dream});
        EXPECT_EQ(banner->getNodeVisible("_stampPushCountLabel"), c.stepUp) << c.dream;
        EXPECT_EQ(banner->getNodeVisible("_bannerImageStepUpGacha"), c.stepUp) << c.dream;
        EXPECT_EQ(banner->getNodeVisible("_bannerImageDreamGacha"), !c.stepUp) << c.dream;
        if (c.dream == 1) {
            EXPECT_EQ(banner->getText("_stampPushCountLabel"), laidOut) << "untouched";
        }
    }

    // The notice's layout holds the app's own classes.
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    // The row is read, changed and stored, which keeps its push count and loops. The notice id has
    // to be in place before the popup takes its data, so that the info button has a notice to
    // open.
    MStampCard row = MStampCardDao::selectById(kCard);
    row.informationId = 77;
    MStampCardDao::updateEntity(row);
    StampAchivementDetailPopup* popup = StampAchivementDetailPopup::createFromFile();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    popup->setData(0, kCard, 1);
    popup->open();
    // Waits for the opening to finish, for 120 frames at most, so a popup that gets stuck fails at
    // the assert below instead of hanging the run.
    for (int i = 0; i < 120 && popup->getState() != AbstractPopupBase::kAtRest; ++i)
        frames(1);
    ASSERT_EQ(popup->getState(), AbstractPopupBase::kAtRest);
    GachaPopupStampCard* part = popup->getCardPart();
    ASSERT_NE(part, nullptr);
    auto* card = dynamic_cast<GachaStampCard*>(part->getObject("_gachaStampCard"));
    ASSERT_NE(card, nullptr);
    // The button sits on the inner card, but the notice it opens is held by the surrounding part,
    // and that is where the popup finds it when asked to close what is in front.
    card->pressedInfoButton(nullptr, PartsBase::kTouchUpInside);
    ASSERT_NE(part->getInformationPopup(), nullptr);
    // True means that a notice was in front and took the close; the popup itself must remain at
    // rest.
    EXPECT_TRUE(popup->closeFrontPopup()) << "only the notice closes";
    EXPECT_EQ(popup->getState(), AbstractPopupBase::kAtRest);
    // The notice closes over several frames, and the part's pointer to it is null once it has
    // gone. Only then does the next call reach the popup.
    for (int i = 0; i < 120 && part->getInformationPopup(); ++i)
        frames(1);
    EXPECT_EQ(part->getInformationPopup(), nullptr);
    // False means that nothing lay in front, so this time the popup itself starts to close.
    EXPECT_FALSE(popup->closeFrontPopup());
    EXPECT_EQ(popup->getState(), AbstractPopupBase::kClosing);
    // Drops the shared loader library that was filled above, so later tests do not find these
    // registrations.
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
}

// The banner's card button opens the achievement popup over the running scene, with the
// banner's card and counts; its OK closes it.
TEST_F(GachaStampCardTest, TheBannerOpensTheAchievementPopupWhoseOkClosesIt) {
    auto* library = engine::NodeLoaderLibrary::getInstance();
    library->registerNodeLoader("GachaStampCardCheckBanner",
                                BaseNodeLoader<GachaStampCardCheckBanner>::loader());
    library->registerNodeLoader("StampAchivementDetailPopup",
                                BaseNodeLoader<StampAchivementDetailPopup>::loader());
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    GachaStampCardCheckBanner* banner = GachaStampCardCheckBanner::createFromCcb();
    ASSERT_NE(banner, nullptr);
    scene->addChild(banner);
    banner->setData({kCard, 2, 7, 0});
    banner->pressedShowGachaStamp(nullptr, PartsBase::kTouchUpInside);
    // The popup is looked for by name in the director's running scene, where the banner puts it.
    // The local name hides the fixture's running() helper for the rest of this test.
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(running, nullptr);
    auto* popup =
        dynamic_cast<StampAchivementDetailPopup*>(running->getChildByName(StampAchivementDetailPopup::kName));
    ASSERT_NE(popup, nullptr);
    // 2147483647 - 5, so the popup is drawn above practically everything else, with a few orders
    // left over it.
    EXPECT_EQ(popup->getLocalZOrder(), 2147483642);
    for (int i = 0; i < 120 && popup->getState() != AbstractPopupBase::kAtRest; ++i)
        frames(1);
    ASSERT_EQ(popup->getState(), AbstractPopupBase::kAtRest);
    ASSERT_NE(popup->getCardPart(), nullptr);
    auto* card = dynamic_cast<GachaStampCard*>(popup->getCardPart()->getObject("_gachaStampCard"));
    ASSERT_NE(card, nullptr);
    // Compared with a card built directly from the same number and progress, so the test does not
    // repeat the slot texts.
    EXPECT_EQ(slots(card), slots(makeCard(GACHA_STAMP_CARD_PROGRESS, 2, 7))) << "the banner's card and count";
    // Holds a reference of its own: leaving the scene may release the last other one, and the
    // popup is still asked for its parent afterwards.
    engine::RefPtr<StampAchivementDetailPopup> keep(popup);
    // 16 is a control event other than a release inside the button, so the popup must ignore it.
    popup->onClickedOkButton(nullptr, 16);
    EXPECT_EQ(popup->getState(), AbstractPopupBase::kAtRest) << "only a release inside";
    popup->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(popup->getState(), AbstractPopupBase::kClosing);
    for (int i = 0; i < 120 && popup->getParent(); ++i)
        frames(1);
    EXPECT_EQ(popup->getParent(), nullptr) << "closed, it leaves the scene";
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
}

// A card counts as completed when after / 10 is greater than before / 10 in whole numbers: 8 to 12
// goes from 0 to 1, while 10 to 12 stays at 1. The reward is looked up at the new progress when
// that lands exactly on a multiple, as with 18 to 20, and otherwise at the old one, so 18 to 21
// gives 18.
TEST(GachaStampRewardTest, ACardIsCompletedWhenTheStampsPassAMultipleOfItsPushes) {
    struct Case {
        int before;
        int after;
        bool completed;
        int rewardAt;
    } cases[] = {
        {8, 12, true, 8}, {10, 12, false, 10}, {18, 20, true, 20}, {18, 21, true, 18}, {3, 6, false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.after));
        EXPECT_EQ(testsupport::TestAccess::stampCardCompletedOf<GachaResultLayer>(c.before, c.after, 10),
                  c.completed);
        EXPECT_EQ(testsupport::TestAccess::stampRewardProgressOf<GachaResultLayer>(c.before, c.after, 10),
                  c.rewardAt);
    }
    // Zero pushes would be a division by zero if the rule were applied as it stands, so this input
    // has to be turned away first.
    EXPECT_FALSE(testsupport::TestAccess::stampCardCompletedOf<GachaResultLayer>(0, 50, 0))
        << "a card without pushes completes nothing";
}

} // namespace

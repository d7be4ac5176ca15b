// The support prince sort popup: switches, the sort keys, what counts as a change, the name
// search's answers (none found or an empty list leaves no name filter) and a name list that
// outlives its popup; its layout members, each of its kind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Classes/CN/support/SupportPrinceSortPopup.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "tests/Classes/pelmora/logic/TypedLists.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using typedlists::ints;
using typedlists::typed;

class SupportPrinceSortPopupTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        const std::string root = src ? src : ".";
        // The four button images, so that the buttons take them and show which one they wear.
        for (const char* name : {kKeySelected, kKeyOther, kOn, kOff}) {
            const std::filesystem::path to = std::filesystem::path(pictures.path()) / "images/ui" / name;
            std::filesystem::create_directories(to.parent_path());
            std::filesystem::copy_file(root + "/tests/fixtures/Classes/parts/images/ui/test_8x4.png", to,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        engine::FileUtils::getInstance()->setSearchPaths({root + "/resources/", pictures.path() + "/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
    void TearDown() override {
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        EngineFixture::TearDown();
    }
    SupportPrinceSortPopup* open(const ConfigSortPrince* config) {
        SupportPrinceSortPopup* popup = SupportPrinceSortPopup::createFromFile();
        if (!popup) return nullptr;
        popup->initPopup(config);
        scene->addChild(popup);
        frames(1);
        return popup;
    }
    // A prince card with its name; the player's copy of a card, in a warehouse box or not.
    static void card(std::int64_t cardId, const std::string& name) {
        MCard m;
        m.cardId = cardId;
        m.name = name;
        m.kanaName = name;
        m.deckAssignType = 1;
        MCardDao::updateEntity(m);
    }
    static void owned(std::int64_t userCardId, std::int64_t cardId, bool inBox = false) {
        TUserCard c;
        c.userCardId = userCardId;
        c.cardId = cardId;
        TUserCardDao::updateEntity(c);
        if (inBox) {
            TUserCardWarehouseStatus s;
            s.userCardId = userCardId;
            s.houseId = 1;
            TUserCardWarehouseStatusDao::updateEntity(s);
        }
    }
    static void evolves(std::int64_t from, std::int64_t to) {
        MCardEvolution row;
        row.cardId = from;
        row.evoAfterCardId = to;
        MCardEvolutionDao::updateEntity(row);
    }
    // The image a button of the popup shows now (its normal state's background).
    static std::string image(SupportPrinceSortPopup* popup, const char* name) {
        auto* button = dynamic_cast<engine::ControlButton*>(testsupport::findNamed(popup, name));
        engine::Scale9Sprite* background =
            button ? button->getBackgroundSpriteForState(engine::ControlButton::State::NORMAL) : nullptr;
        engine::Sprite* sprite = background ? background->getSprite() : nullptr;
        if (!sprite || !sprite->getTexture()) return "";
        const std::string& path = sprite->getTexture()->getPath();
        const auto slash = path.rfind('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }
    static std::string text(SupportPrinceSortPopup* popup, const char* name) {
        auto* label = dynamic_cast<engine::Label*>(testsupport::findNamed(popup, name));
        return label ? label->getString() : "<none>";
    }
    PrinceGallerySelectPopup* nameList() {
        return dynamic_cast<PrinceGallerySelectPopup*>(scene->getChildByName(kNameList));
    }
    testsupport::TempDir pictures{"pelmora-sort-buttons"};
    static constexpr const char* kNameList = "pelmora-popup-PrinceSelectPopup";
    static constexpr const char* kKeySelected = "btn_00091.png";
    static constexpr const char* kKeyOther = "btn_00090.png";
    static constexpr const char* kOn = "btn_00005.png";
    static constexpr const char* kOff = "btn_00246.png";
    ConfigSortPrince config{ConfigSortPrince::SortType(0), false, true};
};

TEST_F(SupportPrinceSortPopupTest, SwitchesKeysAndChanges) {
    SupportPrinceSortPopup* popup = open(&config);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isDirty());
    EXPECT_EQ(image(popup, "_btnLevel"), kKeySelected);

    popup->pressedRare6(nullptr, 0);
    popup->pressedRare6(nullptr, 0); // off twice: as it was
    EXPECT_TRUE(popup->getPrinceSortRareType().empty());
    EXPECT_EQ(image(popup, "_btnRare6"), kOff);
    EXPECT_FALSE(popup->isDirty());
    popup->pressedRare3(nullptr, 0);
    popup->pressedRare5(nullptr, 0);
    EXPECT_EQ(popup->getPrinceSortRareType(), (std::vector<CardRarity>{3, 5}));
    EXPECT_TRUE(popup->isDirty());

    // The prince button's three switches.
    popup->pressedPrince(nullptr, 0);
    EXPECT_EQ(ints(popup->getPrinceSortCardType()), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(image(popup, "_princeBtn"), kOn);

    popup->onClickedHP(nullptr, 0);
    EXPECT_EQ(popup->getPrinceSortType(), 3);
    EXPECT_EQ(image(popup, "_btnHP"), kKeySelected);
    EXPECT_EQ(image(popup, "_btnLevel"), kKeyOther);

    // Cancel: the default key, every filter off, the popup still open.
    popup->onClickedCancel(nullptr, 0);
    EXPECT_EQ(popup->getPrinceSortType(), 0);
    EXPECT_TRUE(popup->getPrinceSortRareType().empty());
    EXPECT_TRUE(popup->getPrinceSortCardType().empty());
    EXPECT_FALSE(popup->isDirty());
    EXPECT_TRUE(popup->getParent());

    // A key outside 1-9 shows the level button.
    popup->setupExclusiveButton(12);
    EXPECT_EQ(popup->getPrinceSortType(), 12);
    EXPECT_EQ(image(popup, "_btnLevel"), kKeySelected);
}

TEST_F(SupportPrinceSortPopupTest, CloseRunsItsActionOnce) {
    SupportPrinceSortPopup* popup = open(nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isDirty()); // nothing to compare with
    int runs = 0;
    engine::Node* ranOn = nullptr;
    popup->setCallback(engine::CallFunc::create([] {}), engine::CallFuncN::create([&](engine::Node* node) {
                           ++runs;
                           ranOn = node;
                       }));
    popup->close();
    popup->close();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, popup) << "the closing action runs on the popup";
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(SupportPrinceSortPopupTest, NameAnswersWithoutAnEntryLeaveNoFilter) {
    SupportPrinceSortPopup* popup = open(&config);
    ASSERT_NE(popup, nullptr);
    // No princes owned: the name list is empty, and its answer is index 0.
    for (bool found : {false, true}) {
        SCOPED_TRACE(found);
        popup->pressedPrinceName(nullptr, 0);
        PrinceGallerySelectPopup* list = nameList();
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(popup->isVisible());
        ASSERT_TRUE(list->getCallbackOnClick());
        list->getCallbackOnClick()(0, found);
        EXPECT_FALSE(popup->isDirty()) << "no name filter";
        EXPECT_EQ(image(popup, "_btnPrinceName"), kOff);
        EXPECT_EQ(text(popup, "_txtPrinceName"), CCINIParserManager::getInstance()->getCNLang("10085"));
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(scene->getChildByName(kNameList), nullptr);
    }
}

TEST_F(SupportPrinceSortPopupTest, NameListGoesWithItsPopup) {
    SupportPrinceSortPopup* popup = open(&config);
    ASSERT_NE(popup, nullptr);
    popup->pressedPrinceName(nullptr, 0);
    ASSERT_NE(scene->getChildByName(kNameList), nullptr);
    // The back key's order: the name list first, then the popup.
    EXPECT_TRUE(popup->closeNameSearch());
    EXPECT_FALSE(popup->closeNameSearch());
    popup->pressedPrinceName(nullptr, 0);
    popup->removeFromParent(); // the owner drops the popup with its list open
    frames(1);
    EXPECT_EQ(scene->getChildByName(kNameList), nullptr);
}

// The bound settings' prince name is kept when the player owns that prince outside the warehouse
// boxes, also only in his evolved form; otherwise the name filter starts empty.
TEST_F(SupportPrinceSortPopupTest, SeedingKeepsTheNameOfAPrinceStillOwned) {
    card(30001, "Aster");
    card(30002, "Aster evolved");
    evolves(30001, 30002);
    struct Case {
        const char* what;
        std::int64_t ownedCard; // 0: none
        bool inBox;
        bool kept;
    };
    const Case cases[] = {
        {"the base card", 30001, false, true},
        {"only the evolved form", 30002, false, true},
        {"only in a warehouse box", 30001, true, false},
        {"not owned", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardWarehouseStatusDao::getInstance()->resetEntities(nullptr, false, false);
        if (c.ownedCard) owned(1, c.ownedCard, c.inBox);
        ConfigSortPrince settings = config;
        settings.princeBaseCardId = 30001;
        SupportPrinceSortPopup* popup = open(&settings);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->isDirty(), !c.kept) << "the settings' name kept";
        EXPECT_EQ(image(popup, "_btnPrinceName") == kKeySelected, c.kept);
        if (c.kept) {
            EXPECT_EQ(text(popup, "_txtPrinceName"), "Aster");
        }
        popup->removeFromParent();
        frames(1);
    }
}

// Each listed value goes through its switch: one listed twice ends up off, and a rarity outside
// 2-6 lands on the first rarity button.
TEST_F(SupportPrinceSortPopupTest, SeedingSwitchesEachListedValueOnItsButton) {
    ConfigSortPrince settings = config;
    settings.setPrinceSortRareType({3, 7, 3});
    settings.setPrinceSortCardType(typed<ConfigSortPrince::CardTypeN>({8, 5}));
    SupportPrinceSortPopup* popup = open(&settings);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPrinceSortRareType(), std::vector<CardRarity>{7});
    EXPECT_EQ(image(popup, "_btnRare3"), kOff);
    EXPECT_EQ(image(popup, "_btnRare1"), kOn);
    EXPECT_EQ(ints(popup->getPrinceSortCardType()), (std::vector<int>{8, 5}));
    EXPECT_EQ(image(popup, "_fairyBtn"), kOn);
    EXPECT_EQ(image(popup, "_princeBtn"), kOn);
}

// A change is another set of values, not another order of the same ones.
TEST_F(SupportPrinceSortPopupTest, AChangeIsOtherValuesNotTheirOrder) {
    ConfigSortPrince settings = config;
    settings.setPrinceSortRareType({3, 5});
    settings.setPrinceSortSkillType(typed<CardEnhanceClassificationType>({1, 2}));
    using P = SupportPrinceSortPopup;
    using Press = void (P::*)(engine::Ref*, unsigned int);
    struct Case {
        const char* what;
        std::vector<Press> presses;
        bool dirty;
    };
    const Case cases[] = {
        {"a rarity pressed off and on again: last in the list", {&P::pressedRare3, &P::pressedRare3}, false},
        {"a skill pressed off and on again", {&P::pressedSkillErase, &P::pressedSkillErase}, false},
        {"one rarity more", {&P::pressedRare6}, true},
        {"one rarity swapped for another", {&P::pressedRare3, &P::pressedRare6}, true},
        {"a skill dropped", {&P::pressedSkillRecover}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SupportPrinceSortPopup* popup = open(&settings);
        ASSERT_NE(popup, nullptr);
        for (Press p : c.presses)
            (popup->*p)(nullptr, 0);
        EXPECT_EQ(popup->isDirty(), c.dirty);
        popup->removeFromParent();
    }
}

// A touch that ends outside the window dismisses the popup; one on the window's edge does not.
TEST_F(SupportPrinceSortPopupTest, ATouchEndingOutsideTheWindowDismisses) {
    SupportPrinceSortPopup* popup = open(&config);
    ASSERT_NE(popup, nullptr);
    engine::Node* window = testsupport::findNamed(popup, "img_windowOpen");
    ASSERT_NE(window, nullptr);
    int dismissed = 0;
    popup->setNoCallback([&dismissed](SupportPrinceSortPopup*) { ++dismissed; });
    const engine::Vec2 c = popup->getPosition();
    const engine::Size w = window->getContentSize();
    struct Case {
        const char* what;
        engine::Vec2 at;
        int dismissed;
    };
    const Case cases[] = {
        {"right edge", c + engine::Vec2(w.width / 2, 0), 0},
        {"bottom edge", c - engine::Vec2(0, w.height / 2), 0},
        {"just right of it", c + engine::Vec2(w.width / 2 + 1, 0), 1},
        {"just above it", c + engine::Vec2(0, w.height / 2 + 1), 1},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        dismissed = 0;
        engine::Touch touch;
        touch.setTouchInfo(0, cs.at);
        EXPECT_TRUE(popup->onTouchBegan(&touch, nullptr));
        popup->onTouchEnded(&touch, nullptr);
        EXPECT_EQ(dismissed, cs.dismissed);
    }
}

// A prince chosen by name past the first entry filters by that entry's base card.
TEST_F(SupportPrinceSortPopupTest, APrinceChosenByNameFiltersByHisBaseCard) {
    card(30001, "Aster");
    card(30011, "Briar");
    card(30012, "Briar evolved");
    evolves(30011, 30012);
    owned(1, 30001);
    owned(2, 30012);
    // Settings that name Briar: the choice matches them again only with his base card.
    ConfigSortPrince settings = config;
    settings.princeBaseCardId = 30011;
    SupportPrinceSortPopup* popup = open(&settings);
    ASSERT_NE(popup, nullptr);
    popup->onClickedCancel(nullptr, 0); // no name filter
    EXPECT_TRUE(popup->isDirty());
    popup->pressedPrinceName(nullptr, 0);
    PrinceGallerySelectPopup* list = nameList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->getCallbackOnClick());
    list->getCallbackOnClick()(1, true);
    EXPECT_FALSE(popup->isDirty()) << "Briar's base card, 30011";
    EXPECT_EQ(text(popup, "_txtPrinceName"), "Briar");
    EXPECT_EQ(image(popup, "_btnPrinceName"), kKeySelected);
}

// A name typed in the list's box narrows it; the row chosen there filters by that prince's base card.
TEST_F(SupportPrinceSortPopupTest, ATypedNameNarrowsTheListAndItsRowIsChosen) {
    card(30001, "Aster");
    card(30011, "Briar");
    card(30012, "Briar evolved");
    evolves(30011, 30012);
    owned(1, 30001);
    owned(2, 30012);
    ConfigSortPrince settings = config;
    settings.princeBaseCardId = 30011;
    SupportPrinceSortPopup* popup = open(&settings);
    ASSERT_NE(popup, nullptr);
    popup->onClickedCancel(nullptr, 0); // no name filter
    popup->pressedPrinceName(nullptr, 0);
    PrinceGallerySelectPopup* list = nameList();
    ASSERT_NE(list, nullptr);
    frames(1);
    auto* field = dynamic_cast<engine::EditBox*>(list->getObject("input_field"));
    ASSERT_NE(field, nullptr);
    field->setText("Br");
    auto press = [list](const char* name) {
        auto* button = dynamic_cast<engine::ControlButton*>(list->getObject(name));
        ASSERT_NE(button, nullptr) << name;
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    };
    press("btn_filter_ok");
    ASSERT_EQ(testsupport::TestAccess::rowsOf(*list), std::vector<std::string>{"Briar"});
    engine::TableView* table = list->getTableView();
    ASSERT_NE(table, nullptr);
    list->tableCellTouched(table, table->cellAtIndex(0));
    press("_btnOk");
    EXPECT_FALSE(popup->isDirty()) << "Briar's base card, 30011";
    EXPECT_EQ(text(popup, "_txtPrinceName"), "Briar");
}

// The name list's OK pressed on a later frame, when the screen holds the list's last reference:
// the answer takes the list away, and the list still ends its press on itself.
TEST_F(SupportPrinceSortPopupTest, TheNameListsOkOnALaterFrameClosesTheListCleanly) {
    card(30001, "Aster");
    owned(1, 30001);
    SupportPrinceSortPopup* popup = open(&config);
    ASSERT_NE(popup, nullptr);
    popup->pressedPrinceName(nullptr, 0);
    PrinceGallerySelectPopup* list = nameList();
    ASSERT_NE(list, nullptr);
    frames(2); // the autorelease pool has let go of the list
    auto* ok = dynamic_cast<engine::ControlButton*>(testsupport::findNamed(list, "_btnOk"));
    ASSERT_NE(ok, nullptr);
    list->btnEvent(ok, PartsBase::kTouchUpInside);
    EXPECT_EQ(scene->getChildByName(kNameList), nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(popup->isDirty()) << "nothing chosen";
    frames(2);
}

// The shipped layout binds every member cleanly; a member of another kind, or one the layout
// leaves out, is logged with the popup's source and stays empty.
TEST_F(SupportPrinceSortPopupTest, AMemberOfAnotherKindOrMissingIsLoggedAndLeftEmpty) {
    const char* const source = "Classes/CN/support/SupportPrinceSortPopup";
    {
        ErrorLines errors;
        ASSERT_NE(open(&config), nullptr);
        for (const std::string& line : errors.lines)
            EXPECT_FALSE(ErrorLines::isMemberReport(line, source)) << line;
    }
    engine::RefPtr<SupportPrinceSortPopup> fresh(SupportPrinceSortPopup::create());
    ErrorLines errors;
    for (const char* name : {"_btnRare1", "_btnLevel", "img_windowOpen", "_txtPrinceName"}) {
        SCOPED_TRACE(name);
        errors.lines.clear();
        EXPECT_TRUE(fresh->onAssignCCBMemberVariable(fresh.get(), name, engine::Sprite::create()));
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_TRUE(ErrorLines::isMemberReport(errors.lines[0], source)) << errors.lines[0];
    }
    errors.lines.clear();
    layoutmembers::checkAfterLoad(fresh.get()); // the 24 others were never bound
    EXPECT_EQ(errors.lines.size(), 24u);
}

} // namespace

// The memory piece story's confirmation from its layout: the piece's name and the story's
// summary, and one answer only, whichever button or the back key gives it.
#include <gtest/gtest.h>

#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/scenario/ScenarioMemoryPlayConfirmPopup.h"
#include "engine/2d/Label.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/EngineShutdown.h"
#include "tests/support/PressSelector.h"
#include "tests/support/StartupRoadFixture.h"

namespace {

// Opens the confirmation popup from its layout with one memory piece and one story in the tables,
// then checks the texts it shows and the callbacks it runs. The loaders are registered before
// createFromFile, and both tables are filled before setDispData looks anything up. The text test
// uses the fixture's popup, while the answer test makes its own.
class ScenarioMemoryPlayConfirmPopupTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useGameResourcesAndWindow();
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        MMemoryPiece piece;
        piece.memoryPieceId = 31;
        piece.name = "M";
        MMemoryPieceDao::updateEntity(piece);
        MStory story;
        story.storyId = 7201;
        story.correlationStoryText = "summary";
        MStoryDao::updateEntity(story);
        popup = ScenarioMemoryPlayConfirmPopup::createFromFile();
        ASSERT_NE(popup, nullptr);
        // The popup has no parent to hold it, so this reference keeps it alive until TearDown.
        popup->retain();
    }
    void TearDown() override {
        // TearDown also runs when an assertion in SetUp has failed, and the popup may then be
        // null.
        if (popup) popup->release();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        MMemoryPieceDao::destroyInstance();
        MStoryDao::destroyInstance();
        engine::shutdownEngine();
        CoreTest::TearDown();
    }
    // A missing label gives "(none)" and not an empty text, so it cannot pass for the empty name
    // expected of an unknown piece.
    std::string text(const char* name) const {
        auto* label = dynamic_cast<engine::Label*>(popup->getObject(name));
        return label ? label->getString() : "(none)";
    }
    ScenarioMemoryPlayConfirmPopup* popup = nullptr;
};

TEST_F(ScenarioMemoryPlayConfirmPopupTest, ShowsThePieceAndTheSummary) {
    popup->setDispData(31, 7201, false);
    EXPECT_EQ(text("memory_name"), "M");
    EXPECT_EQ(text("txt_summary"), "summary");
    // The same popup is filled again, so the M of the first display has to be cleared and not just
    // left standing.
    popup->setDispData(99, 7201, false);
    EXPECT_EQ(text("memory_name"), "") << "an unknown piece has no name";
}

// After its first answer each case gives all three, so its own answer comes twice. The first one
// has to block the other callback as well as its own repeat.
TEST_F(ScenarioMemoryPlayConfirmPopupTest, OnlyTheFirstAnswerCounts) {
    struct Case {
        const char* what;
        std::function<void(ScenarioMemoryPlayConfirmPopup*)> first;
        int reads, cancels;
    } cases[] = {
        {"read",
         [](ScenarioMemoryPlayConfirmPopup* p) { testsupport::pressSelector(p, "onClickedReadButton"); }, 1,
         0},
        {"cancel", [](ScenarioMemoryPlayConfirmPopup* p) { p->onClickedCancelButton(nullptr, 32); }, 0, 1},
        {"back key", [](ScenarioMemoryPlayConfirmPopup* p) { p->keyBackClicked(); }, 0, 1},
    };
    for (const Case& c : cases) {
        // An answered popup takes no further answer, so each case needs a new one.
        engine::RefPtr<ScenarioMemoryPlayConfirmPopup> one(ScenarioMemoryPlayConfirmPopup::createFromFile());
        ASSERT_TRUE(one) << c.what;
        int reads = 0, cancels = 0;
        one->setCallbackOnReadButton([&] { ++reads; });
        one->setCallbackOnCancelButton([&] { ++cancels; });
        c.first(one.get());
        testsupport::pressSelector(one.get(), "onClickedReadButton");
        one->onClickedCancelButton(nullptr, 32);
        one->keyBackClicked();
        EXPECT_EQ(reads, c.reads) << c.what;
        EXPECT_EQ(cancels, c.cancels) << c.what;
    }
}

} // namespace

// The bed's wake-up time label: the layout's format filled with the player's wake-up time, or
// 7:00 without one; the end of its "default" timeline reports once, any other timeline never.
#include "Classes/pelmora/Scene/hideout/parts/HideoutWakeUpTimeLabel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"

namespace {

// Each test gets the layouts, the class loaders and a fixed account, whose hideout row the label
// reads its time from. The loaders are purged before the engine goes down and registered again by
// the next SetUp.
class HideoutWakeUpTimeLabelTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        PlatformUtils::set64AccoutId("100001");
    }
    void TearDown() override {
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        PlatformUtils::resetForTests();
        EngineFixture::TearDown();
    }
    // Stores the time first and creates a new label afterwards, because the text is read straight
    // after creation with no refresh in between. The two fallback strings hold no digits, so a
    // missing layout or label fails the digit checks with a readable message.
    static std::string shownWith(const std::string& goodMorningTime) {
        TAccountHideout row;
        row.accountId = 100001;
        row.goodMorningTime = goodMorningTime;
        TAccountHideoutDao::updateEntity(row);
        HideoutWakeUpTimeLabel* label = HideoutWakeUpTimeLabel::createFromCcb();
        if (!label) return "(no layout)";
        auto* text = dynamic_cast<engine::Label*>(label->getObject("_label"));
        return text ? text->getString() : "(no label)";
    }
};

TEST_F(HideoutWakeUpTimeLabelTest, ShowsTheWakeUpTimeOrSevenAndReportsTheDefaultEndOnce) {
    const std::string set = shownWith("06:45");
    const std::string unset = shownWith("");
    // Only the digits are looked for, so the layout may put any wording around them: "06:45" has
    // to give a "6" and a "45".
    EXPECT_NE(set.find("6"), std::string::npos) << set;
    EXPECT_NE(set.find("45"), std::string::npos) << set;
    EXPECT_NE(unset.find("7"), std::string::npos) << unset;
    EXPECT_NE(unset, set);
    EXPECT_EQ(shownWith("not a time"), unset) << "an unreadable time shows the default";

    HideoutWakeUpTimeLabel* label = HideoutWakeUpTimeLabel::createFromCcb();
    ASSERT_NE(label, nullptr);
    int ends = 0;
    label->_finishCallback = [&ends] { ++ends; };
    // The other timeline goes first while the count is still 0. The two "default" ends that follow
    // must then add up to 1.
    label->completedAnimationSequenceNamed("other");
    EXPECT_EQ(ends, 0);
    label->completedAnimationSequenceNamed("default");
    label->completedAnimationSequenceNamed("default");
    EXPECT_EQ(ends, 1);
}

} // namespace

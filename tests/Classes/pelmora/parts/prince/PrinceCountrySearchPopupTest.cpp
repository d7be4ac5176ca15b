// The country search popup read from its layout: its notice for an empty list waits for a
// refresh (a filter or the reset) and then follows the shown list.
#include "Classes/pelmora/parts/prince/PrinceCountrySearchPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

// Opens the popup twice, once with no country and once with a single one, and compares the
// notice's visibility before entry, after entry and after a reset. The notice must keep its layout
// state until the reset, and only then depend on whether the list is empty. SetUp puts the game's
// resources in front of the other search paths, so that the layout is read from there.
class PrinceCountrySearchPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    }
};

TEST_F(PrinceCountrySearchPopupTest, TheEmptyListNoticeWaitsForARefresh) {
    const struct {
        const char* name;
        std::map<std::string, std::string> countries;
    } cases[] = {{"no country", {}}, {"a country", {{"Aria", "aria"}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrinceCountrySearchPopup* popup = PrinceCountrySearchPopup::createFromFile();
        ASSERT_NE(popup, nullptr);
        engine::Node* info = popup->getObject("node_info");
        ASSERT_NE(info, nullptr);
        // The starting state belongs to the layout, so it is recorded rather than assumed.
        const bool asLaidOut = info->isVisible();
        popup->setDispData(c.countries, "");
        scene->addChild(popup);
        frames(1);
        ASSERT_NE(popup->getTableView(), nullptr);
        EXPECT_EQ(info->isVisible(), asLaidOut) << "entry only builds the table";
        auto* reset = dynamic_cast<engine::ControlButton*>(popup->getObject("_btnReset"));
        ASSERT_NE(reset, nullptr);
        // The handler is called directly, without a tap. Afterwards the starting state no longer
        // counts: the empty map must show the notice, the map with Aria must hide it.
        popup->btnEvent(reset, PartsBase::kTouchUpInside);
        EXPECT_EQ(info->isVisible(), c.countries.empty());
        popup->removeFromParent();
    }
}

} // namespace

// The box name editor: the counter, the cut on the done key, one answer only,
// and the module's empty-name refusal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseItem.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseNameEditPopup.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

// Four bytes in UTF-8, two units in UTF-16.
const std::string kAstral = "\xF0\x9F\x8C\xB8";

// Joins n copies of s; an n of 0 or less gives an empty string. Two copies of kAstral are two
// characters but four UTF-16 units and eight bytes, which lets a test tell the three ways of
// counting apart.
std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// Both tables start empty, so the length limit is the built-in one unless a test stores the
// setting before it makes the popup.
class PrinceWarehouseNameEditPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardWarehouseDao::getInstance()->resetEntities(nullptr, false, false);
        host = engine::createAutoreleased<PelmoraCoreLayer>();
        scene->addChild(host);
    }
    void TearDown() override {
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardWarehouseDao::getInstance()->resetEntities(nullptr, false, false);
        CustomClassPartsFixture::TearDown();
    }
    // The counter under the name: length/limit.
    static std::string counter(PrinceWarehouseNameEditPopup* popup) {
        // A missing label gives an empty string, so the comparison fails with a readable message
        // and no null pointer is used.
        auto* label = dynamic_cast<engine::Label*>(popup->getObject("_inputLengthLabel"));
        return label ? label->getString() : std::string();
    }
    PelmoraCoreLayer* host = nullptr;
};

TEST_F(PrinceWarehouseNameEditPopupTest, TheDoneKeyCutsToTheConfiguredLimit) {
    MAppConfig limit;
    limit.name = "card_warehouse_max_house_name_length";
    limit.val = "4";
    // Stored before the popup is made, so that the counter already shows the limit 4 when it is
    // first read.
    MAppConfigDao::updateEntity(limit);
    PrinceWarehouseNameEditPopup* popup = PrinceWarehouseNameEditPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    host->addChild(popup);
    EXPECT_EQ(counter(popup), "0/4");
    // Two letters and two pairs make 2 + 2 * 2 = 6 units. With a limit of 4 the letters and one
    // whole pair remain, so the counter ends at 4/4; counting characters instead would have let
    // all four through.
    popup->setText("ab" + repeat(kAstral, 2));
    // Calling the return handler stands for the done key, and the cut is checked after this call.
    popup->editBoxReturn(dynamic_cast<engine::EditBox*>(popup->getObject("_warehouseNameField")));
    EXPECT_EQ(popup->getText(), "ab" + kAstral);
    EXPECT_EQ(counter(popup), "4/4");

    // A stored name with a stray byte is counted and cut too (the box keeps four characters:
    // the byte and three pairs, seven units).
    popup->setText("\xFF" + repeat(kAstral, 3));
    popup->editBoxReturn(dynamic_cast<engine::EditBox*>(popup->getObject("_warehouseNameField")));
    // The stray byte and one pair are gone. The two pairs left are four units, exactly the limit,
    // and no pair has been split.
    EXPECT_EQ(popup->getText(), repeat(kAstral, 2));
}

TEST_F(PrinceWarehouseNameEditPopupTest, WithoutTheSettingTheLimitIsTen) {
    PrinceWarehouseNameEditPopup* popup = PrinceWarehouseNameEditPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    host->addChild(popup);
    EXPECT_EQ(counter(popup), "0/10");
}

TEST_F(PrinceWarehouseNameEditPopupTest, TheFirstButtonAnswersAndLocksTheOther) {
    PrinceWarehouseNameEditPopup* popup = PrinceWarehouseNameEditPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    host->addChild(popup);
    int oks = 0;
    int cancels = 0;
    popup->setCallbackOnOk([&](PrinceWarehouseNameEditPopup*) { ++oks; });
    popup->setCallbackOnCancel([&](PrinceWarehouseNameEditPopup*) { ++cancels; });
    auto* ok = dynamic_cast<engine::ControlButton*>(popup->getObject("_okButton"));
    ASSERT_NE(ok, nullptr);
    // No frames run between these calls, so the lock has to take hold with the first answer itself
    // and not when some animation ends.
    popup->btnEvent(ok, 1); // a press alone is not an answer
    EXPECT_EQ(oks, 0);
    // A release outside the button is an answer as well. The cancel and the second OK after it
    // must change neither count.
    popup->btnEvent(ok, PartsBase::kTouchUpOutside);
    popup->invokeButtonEvent("_cancelButton");
    popup->btnEvent(ok, PartsBase::kTouchUpInside);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(ok->isEnabled());
}

TEST_F(PrinceWarehouseNameEditPopupTest, AnEmptyNameIsRefusedAndTheBackKeyCancelsTheEditor) {
    TUserCardWarehouse box;
    box.accountId = 1;
    box.houseId = 1;
    box.houseName = "Box";
    TUserCardWarehouseDao::updateEntity(box);
    PrinceWarehouseModule* module = PrinceWarehouseModule::installOn(host);

    // Position 0 is the box with house id 1, and the editor opens with its stored name already
    // filled in.
    module->openNameEditPopup(0);
    auto* edit = dynamic_cast<PrinceWarehouseNameEditPopup*>(
        host->getChildByName("PrinceWarehouseModule::POPUP_EDIT_WAREHOUSE_NAME"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->getText(), "Box");
    frames(10);
    edit->setText("");
    // OK with an empty text closes the editor and puts the refusal message in its place.
    edit->invokeButtonEvent("_okButton");
    frames(10);
    EXPECT_EQ(host->getChildByName("PrinceWarehouseModule::POPUP_EDIT_WAREHOUSE_NAME"), nullptr);
    EXPECT_NE(host->getChildByName("PrinceWarehouseModule::POPUP_WAREHOUSE_NAME_EMPTY"), nullptr);
    frames(10);
    // The key now goes to the refusal message and acts as its OK, which closes it and leads back
    // to the box list.
    EXPECT_TRUE(module->keyBackClicked(nullptr));
    frames(10);
    EXPECT_EQ(host->getChildByName("PrinceWarehouseModule::POPUP_WAREHOUSE_NAME_EMPTY"), nullptr);
    // Its OK brings the box list back; the back key closes that first.
    EXPECT_NE(host->getChildByName("PrinceWarehouseModule::POPUP_SELECT_WAREHOUSE"), nullptr);
    EXPECT_TRUE(module->keyBackClicked(nullptr));
    frames(10);
    EXPECT_EQ(host->getChildByName("PrinceWarehouseModule::POPUP_SELECT_WAREHOUSE"), nullptr);

    // Set to replace so that the return to jump mode can be seen when the back key cancels the
    // editor.
    module->_dispType = PrinceWarehouseItem::DISP_TYPE_REPLACE;
    module->openNameEditPopup(0);
    frames(10);
    EXPECT_TRUE(module->keyBackClicked(nullptr));
    frames(10);
    EXPECT_EQ(host->getChildByName("PrinceWarehouseModule::POPUP_EDIT_WAREHOUSE_NAME"), nullptr);
    EXPECT_EQ(module->_dispType, PrinceWarehouseItem::DISP_TYPE_JUMP); // the list comes back in jump mode
}

} // namespace

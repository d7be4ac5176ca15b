// The member binding the start-up and transfer popups share: which names it takes, what it
// keeps, and the one error line for a member the layout gives of another type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/parts/startup/StartupPopupSupport.h"
#include "Classes/pelmora/parts/startup/StartupTouch.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/EngineFixture.h"

namespace {

struct Members {
    engine::ControlButton* okButton = nullptr;
    engine::Sprite* checkedImage = nullptr;
    ~Members() {
        startup::releaseMember(okButton);
        startup::releaseMember(checkedImage);
    }
    bool bind(const char* name, engine::Node* node) {
        using startuppopup::member;
        return startuppopup::bindMembers(name, node, {"Classes/pelmora/parts/startup/Example", "bind", 7},
                                         member("_okButton", okButton),
                                         member("_checkedImage", checkedImage));
    }
};

class StartupPopupSupportTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sink = engine::addLogSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        engine::removeLogSink(sink);
        EngineFixture::TearDown();
    }
    int sink = 0;
    std::vector<std::string> errors;
};

TEST_F(StartupPopupSupportTest, BindsItsOwnNamesOnlyAndLogsAWrongType) {
    Members m;
    engine::RefPtr<engine::Sprite> sprite(engine::Sprite::create());
    engine::RefPtr<engine::ControlButton> button(engine::ControlButton::create());

    // A name of another member is left to the base class.
    EXPECT_FALSE(m.bind("_somethingElse", sprite.get()));
    EXPECT_TRUE(errors.empty());

    // Its own names bind the node, retained.
    const unsigned before = sprite->getReferenceCount();
    EXPECT_TRUE(m.bind("_checkedImage", sprite.get()));
    EXPECT_EQ(m.checkedImage, sprite.get());
    EXPECT_EQ(sprite->getReferenceCount(), before + 1);
    EXPECT_TRUE(m.bind("_okButton", button.get()));
    EXPECT_EQ(m.okButton, button.get());
    EXPECT_TRUE(errors.empty());

    // A node of another type is still its member: taken (the member left null, the old
    // node released) and logged once with where the binding stands.
    EXPECT_TRUE(m.bind("_okButton", sprite.get()));
    EXPECT_EQ(m.okButton, nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Classes/pelmora/parts/startup/Example function:bind line:7");
}

} // namespace

// The name-to-member table of the layout's buttons and timeline callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/scene/Node.h"

namespace {

// Records which handler ran, so that a test can tell the table's rows apart by calling what the
// lookup returned.
struct Base : engine::Node {
    std::vector<std::string> calls;
    void onClickedClose(engine::Ref*, unsigned int) { calls.push_back("close"); }
};

struct Screen : Base {
    void onClickedOk(engine::Ref*, unsigned int) { calls.push_back("ok"); }
    void onClickedOkAgain(engine::Ref*, unsigned int) { calls.push_back("ok again"); }
    void callFunc(engine::Node*) { calls.push_back("callFunc"); }
};

// A row may name a member of the base class, because such a pointer converts to one of Screen. One
// name appears twice, with different members, to show which row wins.
constexpr handlertable::Button<Screen> kButtons[] = {
    {"onClickedOk", &Screen::onClickedOk},
    {"onClickedClose", &Base::onClickedClose},
    {"onClickedOk", &Screen::onClickedOkAgain},
    {"", &Screen::onClickedOkAgain},
};

TEST(HandlerTableTest, ButtonNamesFindTheFirstRowOnly) {
    struct Case {
        const char* name;
        const char* called; // null: nothing found
    };
    const Case cases[] = {
        {"onClickedOk", "ok"},       // found; the second row of that name is never reached
        {"onClickedClose", "close"}, // a member of the base class
        {"onClickedCancel", nullptr}, {"onClickedOk ", nullptr}, // names match whole
        {"onclickedok", nullptr},     {nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "(null)");
        // The result has the engine's general selector type and no longer shows that it came from
        // Screen, so it may be called just on an object that really is a Screen.
        const engine::SEL_CCControlHandler handler = handlertable::find(kButtons, c.name);
        if (!c.called) {
            EXPECT_EQ(handler, nullptr);
            continue;
        }
        ASSERT_NE(handler, nullptr);
        // A fresh object for each case keeps earlier calls out of the record, so the comparison
        // proves exactly one call.
        Screen screen;
        (screen.*handler)(nullptr, 0);
        EXPECT_EQ(screen.calls, std::vector<std::string>{c.called});
    }
}

// The same lookup function serves timeline callbacks, and the row type decides which selector type
// comes back.
TEST(HandlerTableTest, CallbackRowsGiveTheEngineCallFunctionSelector) {
    static constexpr handlertable::Callback<Screen> kCallbacks[] = {{"callFunc", &Screen::callFunc}};
    const engine::SEL_CallFuncN handler = handlertable::find(kCallbacks, "callFunc");
    ASSERT_NE(handler, nullptr);
    Screen screen;
    (screen.*handler)(nullptr);
    EXPECT_EQ(screen.calls, std::vector<std::string>{"callFunc"});
    // A longer name that merely starts with a known one must not match.
    EXPECT_EQ(handlertable::find(kCallbacks, "callFunc2"), nullptr);
}

} // namespace

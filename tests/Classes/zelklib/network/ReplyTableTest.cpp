// The path-to-member table of a screen's replies, and the unhooking of its requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/ReplyTable.h"

namespace {

engine::RefPtr<ConfigBase> request() {
    engine::RefPtr<ConfigBase> made(new ConfigBase());
    made->release();
    return made;
}

struct Screen : INetworkManager {
    std::vector<std::string> calls;
    std::string receivePath = "present/receive"; // a path the screen chooses at run time

    void listReply() { calls.push_back("list"); }
    void receiveReply() { calls.push_back("receive"); }
    void otherReply() { calls.push_back("other"); }
    void errorReply(engine::Ref* request) { calls.push_back(request ? "error with request" : "error"); }

    // Reads a reply the way a screen's eventConnectionEnd does; false when no row took it.
    bool end(const std::string& apiPath) {
        const replytable::Row<Screen> rows[] = {
            {"present/list", &Screen::listReply},
            {receivePath, &Screen::receiveReply},
            {"present/receive", &Screen::otherReply},
        };
        return replytable::dispatch(*this, rows, apiPath);
    }

    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string, engine::Ref*) override {}
    void eventConnectionError(std::string, engine::Ref*) override {}
    void eventConnectionReview() override {}
    void eventConnectionUpdateApplication() override {}
    void eventConnectionUpdateResource() override {}
    void eventConnectionUpdateMaster(bool) override {}
    void eventConnectionRetryNotify(engine::Ref*, bool) override {}
};

TEST(ReplyTableTest, ThePathCallsTheFirstRowWithIt) {
    struct Case {
        std::string receivePath;
        std::string apiPath;
        bool taken;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"present/receive", "present/list", true, {"list"}},
        {"present/receive", "present/receive", true, {"receive"}}, // the later row of that path is not called
        {"present/receiveEx", "present/receive", true, {"other"}}, // a member's path is read at each reply
        {"present/receive", "present/sale", false, {}},
        {"present/receive", "", false, {}},
        {"", "", true, {"receive"}}, // an unset member path answers the empty path, as a comparison did
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.receivePath + " / " + c.apiPath);
        Screen screen;
        screen.receivePath = c.receivePath;
        EXPECT_EQ(screen.end(c.apiPath), c.taken);
        EXPECT_EQ(screen.calls, c.calls);
    }
}

TEST(ReplyTableTest, RowsHandTheirArgumentsOn) {
    static const replytable::Row<Screen, engine::Ref*> kRows[] = {{"present/list", &Screen::errorReply}};
    Screen screen;
    const engine::RefPtr<ConfigBase> sent = request();
    EXPECT_TRUE(replytable::dispatch(screen, kRows, "present/list", sent.get()));
    EXPECT_TRUE(replytable::dispatch(screen, kRows, "present/list", nullptr));
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"error with request", "error"}));
}

TEST(ReplyTableTest, UnhookClearsOnlyTheRequestsThatStillReportToTheScreen) {
    Screen screen, other;
    const engine::RefPtr<ConfigBase> own = request(), lent = request(), idle = request();
    own->setDelegate(&screen);
    lent->setDelegate(&other);
    replytable::unhook(&screen, {own.get(), nullptr, lent.get(), idle.get()});
    EXPECT_EQ(own->getDelegate(), nullptr);
    EXPECT_EQ(lent->getDelegate(), &other);
    EXPECT_EQ(idle->getDelegate(), nullptr);
}

} // namespace

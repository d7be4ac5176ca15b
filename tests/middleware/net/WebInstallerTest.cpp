#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "middleware/CriFsWebInstaller.h"
#include "tests/middleware/TestUtil.h"

namespace {

using Clock = std::chrono::steady_clock;

// A loopback server with a plain file, a slow file and one that stalls after a few bytes.
class FileServer {
public:
    FileServer() {
        _server.Get("/file", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(1000, 'x'), "application/octet-stream");
        });
        auto hold = [this](size_t first, size_t total) {
            return [this, first, total](const httplib::Request&, httplib::Response& res) {
                res.set_content_provider(total, "application/octet-stream",
                                         [this, first](size_t offset, size_t, httplib::DataSink& sink) {
                                             if (offset < first) {
                                                 std::string chunk(first - offset, 'y');
                                                 return sink.write(chunk.data(), chunk.size());
                                             }
                                             // Hold the rest back until the test lets go (bounded).
                                             auto until = Clock::now() + std::chrono::seconds(8);
                                             while (!_release && Clock::now() < until)
                                                 std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                             return false;
                                         });
            };
        };
        // Chunked and without end: only a limit on the written bytes stops it.
        _server.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
                std::string chunk(16384, 'z');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        // Announces far more than it will ever send.
        _server.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(size_t(10) << 30, "application/octet-stream",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
        });
        _server.Get("/slow", hold(1000, 100000));
        _server.Get("/stall", hold(10, 100));
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        for (int i = 0; i < 1000 && !_server.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FileServer() {
        _release = true;
        _server.stop();
        _thread.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    void release() { _release = true; }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::atomic<bool> _release{false};
};

class WebInstallerTest : public ::testing::Test {
protected:
    void start(CriUint32 inactiveSec = 300) {
        CriFsWebInstallerConfig cfg;
        criFsWebInstaller_SetDefaultConfig(&cfg);
        cfg.num_installers = 2;
        cfg.inactive_timeout_sec = inactiveSec;
        ASSERT_EQ(criFsWebInstaller_Initialize(&cfg), CRIERR_OK);
        ASSERT_EQ(criFsWebInstaller_Create(&installer), CRIERR_OK);
    }
    void TearDown() override { criFsWebInstaller_Finalize(); }

    // Drives the installer once per "frame" until the status leaves busy (bounded).
    CriFsWebInstallerStatusInfo waitWhileBusy(double maxSeconds = 10) {
        CriFsWebInstallerStatusInfo info{};
        auto until = Clock::now() + std::chrono::duration<double>(maxSeconds);
        do {
            criFsWebInstaller_ExecuteMain();
            criFsWebInstaller_GetStatusInfo(installer, &info);
            if (info.status != CRIFSWEBINSTALLER_STATUS_BUSY) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } while (Clock::now() < until);
        return info;
    }

    CriFsWebInstallerHn installer = nullptr;
    FileServer server;
    testsupport::TempDir dir{"mwtest"};
};

TEST_F(WebInstallerTest, CopyCompletesThroughATemporaryFile) {
    start();
    std::string dst = dir / "cache/main/file.bin";
    ASSERT_EQ(criFsWebInstaller_Copy(installer, server.url("/file").c_str(), dst.c_str()), CRIERR_OK);
    CriFsWebInstallerStatusInfo info = waitWhileBusy();
    EXPECT_EQ(info.status, CRIFSWEBINSTALLER_STATUS_COMPLETE);
    EXPECT_EQ(info.error, CRIFSWEBINSTALLER_ERROR_NONE);
    EXPECT_EQ(info.http_status_code, 200);
    EXPECT_EQ(info.contents_size, 1000);
    EXPECT_EQ(info.received_size, 1000);
    EXPECT_EQ(mwtest::readFile(dst), std::vector<uint8_t>(1000, 'x'));
    EXPECT_FALSE(std::filesystem::exists(dst + ".part"));

    // The next copy needs the stop status first.
    EXPECT_NE(criFsWebInstaller_Copy(installer, server.url("/file").c_str(), dst.c_str()), CRIERR_OK);
    criFsWebInstaller_Stop(installer);
    EXPECT_EQ(waitWhileBusy().status, CRIFSWEBINSTALLER_STATUS_STOP);
    ASSERT_EQ(criFsWebInstaller_Copy(installer, server.url("/file").c_str(), (dir / "two").c_str()),
              CRIERR_OK);
    EXPECT_EQ(waitWhileBusy().status, CRIFSWEBINSTALLER_STATUS_COMPLETE);
}

TEST_F(WebInstallerTest, FailuresReportErrorCodeAndLeaveNoFile) {
    start();
    struct Case {
        const char* name;
        std::string url;
        CriFsWebInstallerError error;
        int http;
    } cases[] = {
        {"not found", server.url("/missing"), CRIFSWEBINSTALLER_ERROR_HTTP, 404},
        {"refused", "http://127.0.0.1:1/file", CRIFSWEBINSTALLER_ERROR_CONNECTION, -1},
        {"other scheme", "file:///etc/hostname", CRIFSWEBINSTALLER_ERROR_INTERNAL, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string dst = dir / "out.bin";
        ASSERT_EQ(criFsWebInstaller_Copy(installer, c.url.c_str(), dst.c_str()), CRIERR_OK);
        CriFsWebInstallerStatusInfo info = waitWhileBusy();
        EXPECT_EQ(info.status, CRIFSWEBINSTALLER_STATUS_ERROR);
        EXPECT_EQ(info.error, c.error);
        EXPECT_EQ(info.http_status_code, c.http);
        EXPECT_FALSE(std::filesystem::exists(dst));
        EXPECT_FALSE(std::filesystem::exists(dst + ".part"));
        criFsWebInstaller_Stop(installer);
        EXPECT_EQ(waitWhileBusy().status, CRIFSWEBINSTALLER_STATUS_STOP);
    }
}

TEST_F(WebInstallerTest, StopDuringATransferEndsInStopWithoutAFile) {
    start();
    std::string dst = dir / "slow.bin";
    ASSERT_EQ(criFsWebInstaller_Copy(installer, server.url("/slow").c_str(), dst.c_str()), CRIERR_OK);
    CriFsWebInstallerStatusInfo info{};
    auto until = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < until) {
        criFsWebInstaller_ExecuteMain();
        criFsWebInstaller_GetStatusInfo(installer, &info);
        if (info.received_size >= 1000) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(info.status, CRIFSWEBINSTALLER_STATUS_BUSY);
    EXPECT_EQ(info.contents_size, 100000);
    EXPECT_EQ(info.received_size, 1000);
    criFsWebInstaller_Stop(installer);
    info = waitWhileBusy();
    server.release();
    EXPECT_EQ(info.status, CRIFSWEBINSTALLER_STATUS_STOP);
    EXPECT_FALSE(std::filesystem::exists(dst));
    EXPECT_FALSE(std::filesystem::exists(dst + ".part"));
}

TEST_F(WebInstallerTest, ATransferWithoutProgressTimesOut) {
    start(1);
    std::string dst = dir / "stall.bin";
    ASSERT_EQ(criFsWebInstaller_Copy(installer, server.url("/stall").c_str(), dst.c_str()), CRIERR_OK);
    CriFsWebInstallerStatusInfo info = waitWhileBusy(6);
    server.release();
    EXPECT_EQ(info.status, CRIFSWEBINSTALLER_STATUS_ERROR);
    EXPECT_EQ(info.error, CRIFSWEBINSTALLER_ERROR_TIMEOUT);
    EXPECT_FALSE(std::filesystem::exists(dst));
}

TEST_F(WebInstallerTest, InstallerCountIsLimited) {
    start();
    CriFsWebInstallerHn second = nullptr, third = nullptr;
    EXPECT_EQ(criFsWebInstaller_Create(&second), CRIERR_OK);
    EXPECT_NE(criFsWebInstaller_Create(&third), CRIERR_OK);
    EXPECT_EQ(third, nullptr);
    EXPECT_EQ(criFsWebInstaller_Destroy(second), CRIERR_OK);
    EXPECT_EQ(criFsWebInstaller_Create(&third), CRIERR_OK);
}

} // namespace

// The limit holds where the bytes are written: nothing drives the installer while the
// transfer runs (as in the host's fast clock), and it still ends at the limit.
TEST_F(WebInstallerTest, ALimitStopsEndlessAndAnnouncedOversizedRepliesWithoutFrames) {
    start();
    const std::int64_t limit = 1 << 20;
    struct Case {
        const char* path;
    } cases[] = {{"/endless"}, {"/huge"}, {"/file"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_EQ(criFsWebInstaller_SetMaxSize(installer, c.path == std::string("/file") ? 1000 : limit),
                  CRIERR_OK);
        std::string dst = dir / "limited.bin";
        ASSERT_EQ(criFsWebInstaller_Copy(installer, server.url(c.path).c_str(), dst.c_str()), CRIERR_OK);
        CriFsWebInstallerStatusInfo info{};
        auto until = Clock::now() + std::chrono::seconds(20);
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            criFsWebInstaller_GetStatusInfo(installer, &info);
        } while (info.status == CRIFSWEBINSTALLER_STATUS_BUSY && Clock::now() < until);
        if (c.path == std::string("/file")) {
            // Exactly at the limit is allowed.
            EXPECT_EQ(info.status, CRIFSWEBINSTALLER_STATUS_COMPLETE);
        } else {
            EXPECT_EQ(info.status, CRIFSWEBINSTALLER_STATUS_ERROR);
            EXPECT_GT(std::max(info.received_size, info.contents_size), limit);
            EXPECT_FALSE(std::filesystem::exists(dst));
            EXPECT_FALSE(std::filesystem::exists(dst + ".part"));
        }
        criFsWebInstaller_Stop(installer);
        EXPECT_EQ(waitWhileBusy().status, CRIFSWEBINSTALLER_STATUS_STOP);
        criFsWebInstaller_SetMaxSize(installer, 0);
    }
}

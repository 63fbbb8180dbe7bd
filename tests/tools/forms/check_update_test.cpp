// The update check against a server of the test's own on 127.0.0.1: bad, old, newer and truncated
// information files, a failed transfer, and the updater started on the user's command.
#include "tools/forms/check_update.h"

#include "common/forms/window_slot.h"
#include "settings/settings_globals.h"
#include "support/qt_calculated_program.h"
#include "support/qt_event_waits.h"
#include "support/test_env.h"
#include "tools/forms/tools_windows_state.h"
#include "ui/forms/grunden.h"
#include "ui/forms/windows_state_access.h"

#include <QAction>
#include <QApplication>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace qel;

// Answers every request with the one response set, and counts the requests.
class InfoServer {
public:
    InfoServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    request_ += s->readAll();
                    if (!request_.contains("\r\n\r\n"))
                        return;
                    ++requests;
                    lastPath = request_.split(' ').value(1).toStdString();
                    request_.clear();
                    const QByteArray body = QByteArray::fromStdString(this->body);
                    s->write("HTTP/1.1 " + QByteArray::fromStdString(status) +
                             "\r\nContent-Type: text/plain\r\n" + "Content-Length: " +
                             QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    s->disconnectFromHost();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    std::string host() const { return "127.0.0.1:" + std::to_string(server_.serverPort()); }

    std::string status = "200 OK";
    std::string body;
    int requests = 0;
    std::string lastPath;

private:
    QTcpServer server_;
    QByteArray request_;
};

class CheckUpdateWindow : public qeltest::CalculatedProgram {
protected:
    void SetUp() override {
        qeltest::CalculatedProgram::SetUp();
        work = root.path() / "work";
        fs::create_directories(work);
    }
    // Opens the window on the server and waits until its check has ended; null when the window has closed
    // itself meanwhile.
    CheckUpdate *checked(const tools::UpdateSettings &s) {
        QPointer<CheckUpdate> w = &showCheckUpdate(toolsWindows().checkUpdate(), s, work, prompt);
        bool ended = w->checked();
        QObject::connect(w, &CheckUpdate::checkEnded, w, [&ended] { ended = true; });
        EXPECT_TRUE(qeltest::untilEvents([&] { return ended || !w; }) && ended);
        return w;
    }
    void close(CheckUpdate &w) {
        w.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    fs::path work;
    InfoServer server;
};

TEST_F(CheckUpdateWindow, NewerOlderBadAndTruncatedFiles) {
    const struct {
        const char *what;
        std::string body;
        bool shown, newer;
    } cases[] = {
        {"newer edition", "QEL\r\nVersion=2012\r\nUpplaga=15\r\nRevision=0\r\nDatum=2017 Maj 2\r\n", true,
         true},
        {"newer revision", "QEL\r\nVersion=2012\r\nUpplaga=014\r\nRevision=4\r\nDatum= 2016 Juli 1 \r\n",
         true, true},
        {"the same", "QEL\r\nVersion=2012\r\nUpplaga=14\r\nRevision=3\r\nDatum=2016 Juni 16\r\n", true,
         false},
        {"older", "QEL\r\nVersion=2012\r\nUpplaga=13\r\nRevision=9\r\nDatum=2015 Maj 1\r\n", true, false},
        {"bad", "<html><body>Not here</body></html>", false, false},
        {"truncated", "QEL\r\nVersion=2012\r\nUpplaga=15", false, false},
        {"not a number", "QEL\r\nVersion=2012\r\nUpplaga=femton\r\nRevision=0\r\nDatum=D\r\n", false, false},
    };
    for (const auto &c : cases) {
        server.body = c.body;
        const std::size_t asked = prompt.asked().size();
        CheckUpdate *shown = checked({server.host(), "/nowhere/update"});
        ASSERT_NE(shown, nullptr) << c.what;
        CheckUpdate &w = *shown;
        EXPECT_EQ(server.lastPath, "/Program/2012/Infofile2012.txt") << c.what;
        EXPECT_EQ(w.Update()->isVisibleTo(&w), c.newer) << c.what;
        EXPECT_EQ(w.INfolab()->text().toStdString(),
                  c.newer ? "Det finns ny version att hämta" : "Programmet är den senaste utgåvan av 2012")
            << c.what;
        if (c.shown) {
            EXPECT_EQ(prompt.asked().size(), asked) << c.what;
            EXPECT_EQ(w.Label(5)->text(), "2012");
            EXPECT_EQ(w.Label(6)->text(), "14");
            EXPECT_EQ(w.Label(7)->text(), "3");
            EXPECT_EQ(w.Label(12)->text(), "2016 Juni 16");
        } else {
            ASSERT_EQ(prompt.asked().size(), asked + 1) << c.what;
            EXPECT_NE(prompt.asked().back().text.find("kan inte läsas"), std::string::npos) << c.what;
            EXPECT_EQ(w.Label(5)->text(), "Version") << c.what << ": the design texts stay";
            EXPECT_EQ(w.Label(13)->text(), "Datum") << c.what;
        }
        if (std::string(c.what) == "newer revision") {
            EXPECT_EQ(w.Label(9)->text(), "14");
            EXPECT_EQ(w.Label(10)->text(), "4");
            EXPECT_EQ(w.Label(13)->text(), "2016 Juli 1");
        }
        if (std::string(c.what) == "newer edition") {
            // Its texts are fixed Swedish ones: the same picture under both language names.
            check(w, "English");
            check(w, "Svenska");
        }
        close(w);
    }
}

TEST_F(CheckUpdateWindow, AFailedTransferIsReportedAndTheWindowCloses) {
    const struct {
        const char *what;
        std::string host, status, message;
    } cases[] = {
        {"not found", server.host(), "404 Not Found", "Kan inte få kontakt med internet!"},
        {"nobody listens", "127.0.0.1:1", "200 OK", "Kan inte få kontakt med internet! Kan inte hämta fil"},
    };
    for (const auto &c : cases) {
        server.status = c.status;
        server.body = "x";
        QPointer<CheckUpdate> alive = checked({c.host, "/nowhere/update"});
        ASSERT_FALSE(prompt.asked().empty());
        EXPECT_EQ(prompt.asked().back().text, c.message) << c.what;
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(!alive || !alive->isVisible()) << c.what;
        EXPECT_FALSE(fs::exists(work / "Infofile.txt") && c.status != "200 OK") << c.what;
    }
}

// Nothing is fetched until the Help menu's command; then once, and asked again it only comes forward.
TEST_F(CheckUpdateWindow, TheHelpMenuStartsTheCheckAndTheUpdateButtonTheUpdater) {
    if (!qeltest::temporaryFolderRunsPrograms())
        GTEST_SKIP() << qeltest::kNoProgramsInTemp;
    server.body = "QEL\r\nVersion=2013\r\nUpplaga=0\r\nRevision=0\r\nDatum=2018\r\n";
    const fs::path marker = root.path() / "updater_ran.txt";
    const fs::path updater = root.path() / "update";
    // Written aside and renamed, so the marker never shows up empty while the script still writes it.
    {
        std::ofstream(updater) << "#!/bin/sh\necho \"$#\" > '" << marker.string() << ".part' && mv '"
                               << marker.string() << ".part' '" << marker.string() << "'\n";
    }
    fs::permissions(updater, fs::perms::owner_all);
    ASSERT_TRUE(settingsGlobals().registry().writeString(tools::kUpdateSettingsKey, "Host", server.host()));
    ASSERT_TRUE(
        settingsGlobals().registry().writeString(tools::kUpdateSettingsKey, "Updater", updater.string()));
    settingsGlobals().TempDir = work.string() + "/";

    Grunden main;
    main.show();
    QApplication::processEvents();
    EXPECT_EQ(server.requests, 0);
    QAction *entry = main.menuAction("MNU_Update");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    CheckUpdate *w = toolsWindows().checkUpdate();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(qeltest::untilEvents([&] { return w->checked(); }));
    EXPECT_EQ(server.requests, 1);
    EXPECT_TRUE(w->Update()->isVisibleTo(w));
    entry->trigger();
    QApplication::processEvents();
    EXPECT_EQ(toolsWindows().checkUpdate(), w);
    EXPECT_EQ(server.requests, 1);

    // The updater is a process of its own: the change of the marker's folder is the event that it wrote.
    QFileSystemWatcher folder({QString::fromStdString(marker.parent_path().string())});
    w->Update()->click();
    EXPECT_TRUE(qeltest::untilEvents([&] { return fs::exists(marker); }));
    std::ifstream in(marker);
    std::string arguments;
    std::getline(in, arguments);
    EXPECT_EQ(arguments, "0") << "started with no arguments";
    EXPECT_TRUE(w->isVisible()) << "the window stays open";
    w->Unload();
}

TEST_F(CheckUpdateWindow, WithoutAnUpdaterTheUserIsToldWhereToLook) {
    server.body = "QEL\r\nVersion=2013\r\nUpplaga=0\r\nRevision=0\r\nDatum=2018\r\n";
    CheckUpdate *shown = checked({server.host(), (root.path() / "no_updater").string()});
    ASSERT_NE(shown, nullptr);
    CheckUpdate &w = *shown;
    const std::size_t asked = prompt.asked().size();
    w.Update_Click();
    ASSERT_EQ(prompt.asked().size(), asked + 1);
    EXPECT_EQ(prompt.asked().back().title, "Kan ej uppdatera nu");
    EXPECT_NE(prompt.asked().back().text.find("http://" + server.host()), std::string::npos);
    close(w);
}

} // namespace

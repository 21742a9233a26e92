#include "app/desktop/session_end.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace lumera {
namespace {

constexpr std::array kEndingSignals{SIGTERM, SIGHUP, SIGINT};

// The handler may only write a byte; the event loop reads it.
int signalPipe[2] = {-1, -1};

// What the exit hook saves while the game runs; empty before and after.
std::function<void()> saveWhileRunning;
bool exitHookRegistered = false;

// Runs the save, writing what it throws to standard error.
void saveQuietly()
{
    try {
        saveWhileRunning();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lumera: the settings were not saved: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "lumera: the settings were not saved\n");
    }
}

extern "C" void noteSignal(int signalNumber)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

// The toolkit calls exit() when the X server goes away; what runs then is
// what it leaves us.
extern "C" void saveOnExit()
{
    if (saveWhileRunning) saveQuietly();
}

void handle(int signalNumber, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signalNumber, &action, nullptr);
}

// A signal the game was started with ignored (nohup's SIGHUP, a background
// job's SIGINT) was meant not to end it, and stays ignored.
bool ignoredAtStart(int signalNumber)
{
    struct sigaction current {};
    return ::sigaction(signalNumber, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

} // namespace

SessionEnd::SessionEnd(std::function<void()> save)
{
    if (saveWhileRunning) throw std::logic_error("one SessionEnd at a time");
    saveWhileRunning = std::move(save);
    if (!exitHookRegistered) exitHookRegistered = std::atexit(saveOnExit) == 0;

    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        signals_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
        connect(signals_, &QSocketNotifier::activated, this, &SessionEnd::endOnSignal);
        for (int signalNumber : kEndingSignals) {
            if (ignoredAtStart(signalNumber)) continue;
            handled_.push_back(signalNumber);
            handle(signalNumber, noteSignal);
        }
    }
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
            saveQuietly();
            managerAskedToSave_ = true;
        });
        application->installEventFilter(this);
    }
}

SessionEnd::~SessionEnd()
{
    if (signals_ != nullptr) {
        for (int signalNumber : handled_) handle(signalNumber, SIG_DFL);
        delete signals_;
        ::close(signalPipe[0]);
        ::close(signalPipe[1]);
        signalPipe[0] = signalPipe[1] = -1;
    }
    saveWhileRunning = nullptr;
}

bool SessionEnd::eventFilter(QObject* receiver, QEvent* event)
{
    if (!managerAskedToSave_ || event->type() != QEvent::Quit || receiver != QCoreApplication::instance())
        return false;
    // The settings may have changed since the save the manager asked for.
    saveQuietly();
    ended_ = true;
    QCoreApplication::exit(endStatus_);
    return true;
}

void SessionEnd::endOnSignal()
{
    unsigned char signalNumber = 0;
    if (::read(signalPipe[0], &signalNumber, 1) != 1) return;
    if (ended()) return;
    saveQuietly();
    ended_ = true;
    endStatus_ = 128 + signalNumber;
    QCoreApplication::exit(endStatus_);
}

} // namespace lumera

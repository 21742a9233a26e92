#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QSocketNotifier;

namespace lumera {

// Saves what a close saves when the session ends under the game instead of
// through its window: on SIGTERM (a session manager's or systemd's logout),
// SIGHUP and SIGINT, which then end the game with status 128 + the signal,
// unless the game was started with that signal ignored; at the session
// manager's request to save, and again when it then ends the game (status
// 0); and when the toolkit exits the process because the display connection
// is lost. No box can be shown then, so a failure to save goes to standard
// error. One at a time: a second object is refused.
class SessionEnd : public QObject {
public:
    explicit SessionEnd(std::function<void()> save);
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

    // Whether a signal or the session manager ended the session (perhaps in
    // a box's loop, before the game's own loop ran), and the status the game
    // then ends with.
    bool ended() const { return ended_; }
    int endStatus() const { return endStatus_; }

protected:
    // After the session manager asked the game to save, the quit it then
    // asks for ends the game here, without closing the window, whose close
    // would save again and show a box if that failed.
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void endOnSignal();

    QSocketNotifier* signals_ = nullptr;
    std::vector<int> handled_; // the signals it took over
    bool ended_ = false;
    int endStatus_ = 0;
    bool managerAskedToSave_ = false;
};

} // namespace lumera

// A window of the game's size that shows a 600 x 512 picture and does
// nothing else: with --repainting it repaints it every 100 ms, with --still
// (the default) only when the window system asks; with --menu it has a menu
// bar of three titles above the picture, as the game has.
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
public:
    explicit BareWindow(bool repainting) : frame_(600, 512, QImage::Format_RGB32)
    {
        setFixedSize(600, 512);
        setAttribute(Qt::WA_OpaquePaintEvent);
        frame_.fill(Qt::darkCyan);
        connect(&timer_, &QTimer::timeout, this, [this] { update(); });
        if (repainting) timer_.start(100);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, frame_); }

private:
    QImage frame_;
    QTimer timer_;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    auto* picture = new BareWindow(arguments.contains(QStringLiteral("--repainting")));
    QMainWindow window;
    window.setCentralWidget(picture);
    if (arguments.contains(QStringLiteral("--menu"))) {
        for (const char* title : {"Файл", "Опции", "История"})
            window.menuBar()->addMenu(QString::fromUtf8(title))->addAction(QStringLiteral("item"));
    }
    window.setWindowTitle(QStringLiteral("bare"));
    window.show();
    return QApplication::exec();
}

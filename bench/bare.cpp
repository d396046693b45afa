// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline the benchmark measures the program against: a bare Qt Widgets window of
// the program's size with a menu bar and a label.
//
//   barewindow                 the window alone
//   barewindow pulse [opaque]  and a 64 x 64 picture redrawn every 75 ms on a precise
//                              timer, drawn opaquely when asked
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

class Picture : public QWidget
{
public:
    Picture(bool opaque, QWidget *parent) : QWidget(parent)
    {
        setFixedSize(64, 64);
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);
        for (int k = 0; k < 2; ++k) {
            m_frames[k] = QImage(64, 64, QImage::Format_RGB32);
            m_frames[k].fill(Qt::white);
            QPainter p(&m_frames[k]);
            p.fillRect(k ? 8 : 28, 28, 28, 8, Qt::black);
        }
    }
    void tick()
    {
        m_shown ^= 1;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawImage(0, 0, m_frames[m_shown]);
    }

private:
    QImage m_frames[2];
    int m_shown = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(636, 480);
    for (const char *title : {"&File", "&Demo", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    auto *central = new QWidget(&window);
    auto *layout = new QVBoxLayout(central);
    layout->addWidget(new QLabel(QStringLiteral("A bare Qt window"), central));
    QTimer timer;
    if (args.contains(QStringLiteral("pulse"))) {
        auto *picture = new Picture(args.contains(QStringLiteral("opaque")), central);
        layout->addWidget(picture);
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(75);
        QObject::connect(&timer, &QTimer::timeout, picture, &Picture::tick);
        timer.start();
    }
    window.setCentralWidget(central);
    window.show();
    return app.exec();
}

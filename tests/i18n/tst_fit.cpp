// SPDX-License-Identifier: GPL-3.0-or-later
// Every text fits its place in every language: the captions, titles, labels, buttons and
// tabs of the five demonstrations, the about box, the coil signals window, the motor lab
// (with its chart's titles) and the help viewer, measured with the font at the screen's pixel ratio (this suite runs again at
// twice the size) against the box it is drawn in; no text runs out of its box, out of a
// box around it or over another text, and no menu of a menu bar or button of a tool bar
// is pushed out of sight.
#include "FormFixture.h"
#include "SuiteMain.h"
#include "TestFiles.h"

#include "about/AboutPas.h"
#include "lab/MotorLabWindow.h"
#include "mainwindow/CoilSignalsWindow.h"
#include "platform/HelpViewer.h"
#include "platform/Language.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

Q_DECLARE_METATYPE(QLocale::Language)

namespace {

// A text as it is drawn: where (in the window's coordinates) and in which box.
struct DrawnText {
    QString where;
    QString text;
    QRectF textRect;
    QRectF box;
};

// The font as it is drawn on the widget's device: the glyphs are laid out at the device's
// size, so a text may be wider at 192 ppi than at 96.
QFont deviceFont(const QWidget *widget)
{
    const qreal ratio = widget->devicePixelRatioF();
    QFont font = widget->font();
    if (font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * ratio));
    else
        font.setPointSizeF(font.pointSizeF() * ratio);
    return font;
}

// The size a text takes in the widget's own pixels: the widest line's advance; the ink of
// a single line, or the line spacing of several. In the widget's font, or in `font` where
// the widget draws in another (a chart's titles).
QSizeF textSize(const QWidget *widget, const QString &text, const QFont *font = nullptr)
{
    const qreal ratio = widget->devicePixelRatioF();
    QFont drawn = deviceFont(widget);
    if (font) {
        drawn = *font;
        if (drawn.pixelSize() > 0)
            drawn.setPixelSize(qRound(drawn.pixelSize() * ratio));
        else
            drawn.setPointSizeF(drawn.pointSizeF() * ratio);
    }
    const QFontMetricsF metrics(drawn, widget);
    const QStringList lines = text.split(QLatin1Char('\n'));
    qreal width = 0;
    for (const QString &line : lines)
        width = qMax(width, metrics.horizontalAdvance(line));
    const qreal height =
        lines.size() == 1 ? metrics.tightBoundingRect(text).height() : metrics.lineSpacing() * lines.size();
    return QSizeF(width, height) / ratio;
}

// A control's name, or its class where it has none.
QString nameOf(const QObject *object)
{
    return object->objectName().isEmpty() ? QLatin1String(object->metaObject()->className())
                                          : object->objectName();
}

QString shownText(QString caption)
{
    // The access letter's ampersand is not drawn; a doubled one is drawn once.
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QChar(1), QLatin1Char('&'));
}

// The part of a widget that shows on the window: its rectangle, cut by every parent's up
// to the page of a scroll area it is on (the page scrolls into sight).
QRectF visibleBox(const QWidget *widget, const QRect &rect)
{
    QRectF box = QRectF(widget->mapTo(widget->window(), rect.topLeft()), rect.size());
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        const auto *area = qobject_cast<const QAbstractScrollArea *>(w->parentWidget());
        if (area && area->viewport() == w)
            break;
        box &= QRectF(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    }
    return box;
}

QRectF placed(const QWidget *widget, const QRect &inside, Qt::Alignment alignment, const QSizeF &size)
{
    const QRect local = QStyle::alignedRect(widget->layoutDirection(), alignment,
                                            QSize(qCeil(size.width()), qCeil(size.height())), inside);
    return QRectF(widget->mapTo(widget->window(), local.topLeft()), QSizeF(size));
}

// The texts of a window as they are drawn; a combo box's other choices, each in the place
// it takes when chosen, go to `choices` where given.
QList<DrawnText> drawnTexts(QWidget *window, QList<DrawnText> *otherChoices = nullptr)
{
    QList<DrawnText> texts;
    QList<DrawnText> unused;
    QList<DrawnText> &choices = otherChoices ? *otherChoices : unused;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().trimmed().isEmpty())
            continue;
        const int margin = label->margin() + qMax(label->indent(), 0);
        const QRect inside =
            label->contentsRect().adjusted(margin, label->margin(), -margin, -label->margin());
        // A label with a buddy does not draw its access letter's ampersand.
        const QString text = label->buddy() ? shownText(label->text()) : label->text();
        const QSizeF size = textSize(label, text);
        texts << DrawnText{nameOf(label), text, placed(label, inside, label->alignment(), size),
                           visibleBox(label, inside)};
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        // A tool button shows its icon; its text is its hint.
        if (!button->isVisibleTo(window) || button->text().trimmed().isEmpty() ||
            qobject_cast<QToolButton *>(button))
            continue;
        const QString text = shownText(button->text());
        const QSizeF size = textSize(button, text);
        if (auto *left = qobject_cast<TLeftAlignedButton *>(button)) {
            // Drawn from its text's left edge to the button's frame on the right.
            const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
            const QRect inside = button->rect().adjusted(left->textLeft(), frame, -frame, -frame);
            texts << DrawnText{nameOf(button), text,
                               placed(button, inside, Qt::AlignLeft | Qt::AlignVCenter, size),
                               visibleBox(button, inside)};
            continue;
        }
        QRect inside;
        Qt::Alignment alignment = Qt::AlignCenter;
        if (auto *check = qobject_cast<QCheckBox *>(button)) {
            QStyleOptionButton option;
            option.initFrom(check);
            inside = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
            alignment = Qt::AlignLeft | Qt::AlignVCenter;
        } else {
            QStyleOptionButton option;
            option.initFrom(button);
            inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        }
        texts << DrawnText{nameOf(button), text, placed(button, inside, alignment, size),
                           visibleBox(button, inside)};
    }
    for (QGroupBox *group : window->findChildren<QGroupBox *>()) {
        // The title on the frame, from its left end, within the box.
        if (!group->isVisibleTo(window) || group->title().trimmed().isEmpty())
            continue;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        const QString text = shownText(group->title());
        const QRect inside(label.left(), label.top(), group->width() - label.left(), label.height());
        texts << DrawnText{nameOf(group) + QStringLiteral(" title"), text,
                           placed(group, inside, Qt::AlignLeft | Qt::AlignVCenter, textSize(group, text)),
                           visibleBox(group, inside)};
    }
    for (QComboBox *combo : window->findChildren<QComboBox *>()) {
        // Each choice as it would show in the closed box; only the current one is drawn, so
        // the others are not checked against the texts around it.
        if (!combo->isVisibleTo(window))
            continue;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        for (int i = 0; i < combo->count(); ++i) {
            const QString text = combo->itemText(i);
            const QRectF rect = placed(combo, field, Qt::AlignLeft | Qt::AlignVCenter, textSize(combo, text));
            const QRectF box = visibleBox(combo, field);
            if (i == combo->currentIndex())
                texts << DrawnText{nameOf(combo), text, rect, box};
            else
                choices << DrawnText{nameOf(combo) + QStringLiteral(" choice"), text, rect, box};
        }
    }
    for (QChartView *view : window->findChildren<QChartView *>()) {
        // A chart shortens a title that does not fit: its own along its top, an axis's
        // along the axis.
        if (!view->isVisibleTo(window) || !view->chart())
            continue;
        QChart *chart = view->chart();
        QWidget *port = view->viewport();
        const auto onWindow = [&](const QRectF &scene) {
            const QRect r = view->mapFromScene(scene).boundingRect();
            return QRectF(port->mapTo(window, r.topLeft()), QSizeF(r.size()));
        };
        const QRectF whole = onWindow(chart->geometry());
        const QRectF plot = onWindow(chart->plotArea());
        if (!chart->title().isEmpty()) {
            const QFont font = chart->titleFont();
            const QSizeF size = textSize(view, chart->title(), &font);
            texts << DrawnText{
                nameOf(view) + QStringLiteral(" title"), chart->title(),
                QRectF(whole.center().x() - size.width() / 2, whole.top(), size.width(), size.height()),
                whole};
        }
        for (QAbstractAxis *axis : chart->axes()) {
            if (axis->titleText().isEmpty() || !axis->isTitleVisible())
                continue;
            const QFont font = axis->titleFont();
            const QSizeF size = textSize(view, axis->titleText(), &font);
            if (axis->orientation() == Qt::Horizontal) {
                const QRectF box(plot.left(), whole.bottom() - size.height(), plot.width(), size.height());
                texts << DrawnText{
                    nameOf(view) + QStringLiteral(" axis title"), axis->titleText(),
                    QRectF(plot.center().x() - size.width() / 2, box.top(), size.width(), size.height()),
                    box};
            } else {
                // Turned upright: its width runs along the axis.
                const QRectF box(whole.left(), plot.top(), size.height(), plot.height());
                texts << DrawnText{
                    nameOf(view) + QStringLiteral(" axis title"), axis->titleText(),
                    QRectF(box.left(), plot.center().y() - size.width() / 2, size.height(), size.width()),
                    box};
            }
        }
    }
    for (QTabBar *bar : window->findChildren<QTabBar *>()) {
        if (!bar->isVisibleTo(window))
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            // The text inside its tab, the tab inside its bar.
            const QRect tab = bar->tabRect(i);
            const QString text = shownText(bar->tabText(i));
            const QRectF textRect = placed(bar, tab, Qt::AlignCenter, textSize(bar, text));
            const QRectF box = visibleBox(bar, tab) & visibleBox(bar, bar->rect());
            texts << DrawnText{nameOf(bar) + QStringLiteral(" tab"), text, textRect, box};
        }
    }
    return texts;
}

// The faults of a window's texts: a text out of its box, or over another text.
QStringList misfits(QWidget *window, const QString &name)
{
    QStringList faults;
    QList<DrawnText> choices;
    const QList<DrawnText> texts = drawnTexts(window, &choices);
    // Half a pixel for rounding: a text's last pixel column lies inside its advance.
    constexpr qreal Slack = 0.5;
    for (const DrawnText &t : texts + choices) {
        if (!t.box.adjusted(-Slack, -Slack, Slack, Slack).contains(t.textRect))
            faults << QStringLiteral("%1 %2 at pixel ratio %8: \"%3\" needs %4 x %5, has %6 x %7")
                          .arg(name, t.where, t.text)
                          .arg(t.textRect.width(), 0, 'f', 1)
                          .arg(t.textRect.height(), 0, 'f', 1)
                          .arg(t.box.width(), 0, 'f', 1)
                          .arg(t.box.height(), 0, 'f', 1)
                          .arg(window->devicePixelRatioF());
    }
    for (int i = 0; i < texts.size(); ++i) {
        for (int j = i + 1; j < texts.size(); ++j) {
            const QRectF both = texts[i].textRect.intersected(texts[j].textRect);
            if (both.width() > Slack && both.height() > Slack)
                faults << QStringLiteral("%1: \"%2\" (%3) and \"%4\" (%5) overlap")
                              .arg(name, texts[i].text, texts[i].where, texts[j].text, texts[j].where);
        }
    }
    for (QToolBar *bar : window->findChildren<QToolBar *>()) {
        for (QAction *a : bar->actions()) {
            const QWidget *button = bar->widgetForAction(a);
            if (a->isVisible() && !a->isSeparator() &&
                (!button || !button->isVisible() || !bar->rect().contains(button->geometry())))
                faults << QStringLiteral("%1: \"%2\" is not in sight on its tool bar").arg(name, a->text());
        }
    }
    for (QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        for (QAction *a : bar->actions()) {
            const QRect at = bar->actionGeometry(a);
            if (a->isVisible() && (at.isEmpty() || !bar->rect().contains(at)))
                faults << QStringLiteral("%1: the menu \"%2\" is not in sight on its menu bar")
                              .arg(name, a->text());
        }
    }
    return faults;
}

QList<QLocale::Language> languages()
{
    QList<QLocale::Language> all{QLocale::English};
    all << platform::translatedLanguages();
    return all;
}

} // namespace

class TestFit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { platform::useLanguage(QLocale::English); }
    void mainWindow_data();
    void mainWindow();
    void aboutBox_data();
    void aboutBox();
    void coilSignals_data();
    void coilSignals();
    void helpViewer_data();
    void helpViewer();
    void motorLab_data();
    void motorLab();
};

void TestFit::mainWindow_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("demo");
    for (QLocale::Language language : languages()) {
        for (int digit = 1; digit <= stepcore::DemoCount; ++digit) {
            const QString row =
                QStringLiteral("%1, demonstration %2").arg(QLocale::languageToString(language)).arg(digit);
            QTest::newRow(qPrintable(row)) << language << QString::number(digit);
        }
    }
}

void TestFit::mainWindow()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QString, demo);
    QVERIFY(platform::useLanguage(language));
    WorkingFolder folder;
    FormFixture f;
    auto form = f.shown({demo});
    QVERIFY(form->grab().width() > 0); // laid out and drawn
    const QList<DrawnText> texts = drawnTexts(form.get());
    QVERIFY(std::any_of(texts.begin(), texts.end(), [](const DrawnText &t) { return t.where == "Label1"; }));
    const QStringList faults = misfits(form.get(), QStringLiteral("main window"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestFit::aboutBox_data()
{
    QTest::addColumn<QLocale::Language>("language");
    for (QLocale::Language language : languages())
        QTest::newRow(qPrintable(QLocale::languageToString(language))) << language;
}

void TestFit::aboutBox()
{
    QFETCH(QLocale::Language, language);
    QVERIFY(platform::useLanguage(language));
    FormFixture f;
    auto form = f.shown();
    QStringList faults;
    bool measured = false;
    QTimer::singleShot(0, form.get(), [&] {
        auto *box = qobject_cast<TAboutForm *>(QApplication::activeModalWidget());
        if (!box)
            return;
        box->grab();
        faults = misfits(box, QStringLiteral("about box"));
        measured = drawnTexts(box).size() >= 4; // title, version, company and the button
        box->close();
    });
    in(form).About1->trigger();
    QVERIFY(measured);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestFit::coilSignals_data()
{
    aboutBox_data();
}

void TestFit::coilSignals()
{
    QFETCH(QLocale::Language, language);
    QVERIFY(platform::useLanguage(language));
    FormFixture f;
    auto form = f.shown({"3"});
    in(form).CoilSignals1->trigger();
    auto *diagram = form->findChild<CoilSignalsWindow *>();
    QVERIFY(diagram);
    QVERIFY(QTest::qWaitForWindowExposed(diagram));
    const QStringList faults = misfits(diagram, QStringLiteral("coil signals"));
    diagram->close();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestFit::helpViewer_data()
{
    aboutBox_data();
}

// The help viewer's tabs, labels and buttons, its find bar shown.
void TestFit::helpViewer()
{
    QFETCH(QLocale::Language, language);
    QVERIFY(platform::useLanguage(language));
    QStandardPaths::setTestModeEnabled(true);
    platform::HelpViewer viewer;
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    for (QAction *find : viewer.findChildren<QAction *>()) {
        if (find->shortcut() == QKeySequence::Find)
            find->trigger();
    }
    const QList<DrawnText> texts = drawnTexts(&viewer);
    QVERIFY(
        std::any_of(texts.begin(), texts.end(), [](const DrawnText &t) { return t.where.endsWith(" tab"); }));
    const QStringList faults = misfits(&viewer, QStringLiteral("help viewer"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestFit::motorLab_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<bool>("ownPulses");
    QTest::addColumn<bool>("paused");
    for (QLocale::Language language : languages()) {
        const QString name = QLocale::languageToString(language);
        QTest::newRow(qPrintable(name + QStringLiteral(", following"))) << language << false << false;
        // The other captions of the buttons that change theirs: Stop and Play.
        QTest::newRow(qPrintable(name + QStringLiteral(", running, paused"))) << language << true << true;
    }
}

// The lab at its default size: its menu, settings, readouts and buttons, with the other
// captions its buttons take while it runs and is paused.
void TestFit::motorLab()
{
    QFETCH(QLocale::Language, language);
    QFETCH(bool, ownPulses);
    QFETCH(bool, paused);
    QVERIFY(platform::useLanguage(language));
    QStandardPaths::setTestModeEnabled(true);
    WorkingFolder folder;
    FormFixture f;
    auto form = f.shown({"4"});
    form->findChild<QAction *>(QStringLiteral("MotorLab1"))->trigger();
    auto *lab = qobject_cast<MotorLabWindow *>(form->motorLabWindow());
    QVERIFY(lab);
    QVERIFY(QTest::qWaitForWindowExposed(lab));
    // Its default size, which the test's screen may be too small to give it at first.
    lab->resize(lab->sizeHint());
    if (ownPulses) {
        lab->findChild<QCheckBox *>(QStringLiteral("OwnPulses"))->setChecked(true);
        lab->findChild<QPushButton *>(QStringLiteral("Run"))->click();
    }
    if (paused)
        lab->findChild<QPushButton *>(QStringLiteral("Pause"))->click();
    lab->grab(); // laid out and drawn
    const QList<DrawnText> texts = drawnTexts(lab);
    for (const char *where : {"OwnPulses", "Run", "Pause", "SingleStep", "Direction", "TimeScale"})
        QVERIFY2(
            std::any_of(texts.begin(), texts.end(), [&](const DrawnText &t) { return t.where == where; }),
            where);
    const QStringList faults = misfits(lab, QStringLiteral("motor lab"));
    lab->close();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

STEPMOTOR_QTEST_MAIN(TestFit)
#include "tst_fit.moc"

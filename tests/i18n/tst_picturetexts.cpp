// SPDX-License-Identifier: GPL-3.0-or-later
// The words drawn in the circuit pictures speak the program's language: a picture whose
// captions read otherwise in a language is stored drawn in it, differs from the English
// picture only in the rooms of its captions, and is the one the main window shows; in
// English, and for a caption that reads the same, the English picture is shown.
#include "FormFixture.h"
#include "SuiteMain.h"

#include "core/Scenes.h"
#include "platform/Language.h"
#include "resources/PictureStore.h"

#include <QCoreApplication>

#include <algorithm>

Q_DECLARE_METATYPE(QLocale::Language)
Q_DECLARE_METATYPE(stepcore::Demo)

namespace {

// A caption of a picture: its English text (the context "Pictures" of the translation
// files) and the room the picture gives it (resources/picgen/Pictures.cpp).
struct Caption {
    const char *english;
    QRect room;
};

struct CaptionedPicture {
    int picture;
    stepcore::Demo shownIn; // a demonstration whose surface shows it
    std::vector<Caption> captions;
};

const std::vector<CaptionedPicture> &captionedPictures()
{
    static const std::vector<CaptionedPicture> pictures = {
        {stepcore::PicSwitches, stepcore::Demo::SwitchesU, {{"Switches", QRect(67, 103, 219, 10)}}},
        {stepcore::PicTranslator,
         stepcore::Demo::Translator,
         {{"Translator Module", QRect(52, 29, 148, 10)}, {"Pulse", QRect(208, 29, 71, 10)}}},
        {stepcore::PicIndexer,
         stepcore::Demo::Indexer,
         {{"Indexer", QRect(18, 11, 70, 10)}, {"Start", QRect(25, 51, 91, 10)}}},
    };
    return pictures;
}

QList<QLocale::Language> languages()
{
    return QList<QLocale::Language>{QLocale::English} + platform::translatedLanguages();
}

QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestPictureTexts : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { platform::useLanguage(QLocale::English); }

    void captions_data();
    void captions();
    void mainWindow_data();
    void mainWindow();
};

void TestPictureTexts::captions_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<int>("index");
    QVERIFY2(languages().size() >= 3, "English, Dutch and German");
    for (const QLocale::Language language : languages())
        for (const CaptionedPicture &p : captionedPictures())
            QTest::addRow("%s %s", qPrintable(QLocale::languageToCode(language)),
                          qPrintable(stepcore::pictureName(p.picture)))
                << language << int(&p - captionedPictures().data());
}

// In the language spoken, each caption's room shows another drawing exactly when the
// caption's translation reads otherwise, and nothing outside the rooms changes.
void TestPictureTexts::captions()
{
    QFETCH(QLocale::Language, language);
    QFETCH(int, index);
    const CaptionedPicture &p = captionedPictures().at(size_t(index));
    QVERIFY(platform::useLanguage(language));
    const QString name = stepcore::pictureName(p.picture);
    const QImage english = rgb(stepres::loadPicture(name));
    const QImage shown = rgb(stepres::loadTranslatedPicture(name));
    QVERIFY(!english.isNull());
    QCOMPARE(shown.size(), english.size());

    for (const Caption &c : p.captions) {
        const QString text = QCoreApplication::translate("Pictures", c.english);
        QVERIFY2(english.copy(c.room) != QImage(c.room.size(), QImage::Format_RGB32),
                 "the English caption lies in its room");
        const bool drawnOtherwise = shown.copy(c.room) != english.copy(c.room);
        QVERIFY2(drawnOtherwise == (text != QLatin1String(c.english)),
                 qPrintable(QStringLiteral("\"%1\" reads \"%2\", and its room is %3")
                                .arg(QLatin1String(c.english), text,
                                     drawnOtherwise ? QStringLiteral("drawn otherwise")
                                                    : QStringLiteral("as in English"))));
    }

    QStringList outside;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const bool inRoom = std::any_of(p.captions.begin(), p.captions.end(),
                                            [&](const Caption &c) { return c.room.contains(x, y); });
            if (!inRoom && shown.pixel(x, y) != english.pixel(x, y) && outside.size() < 5)
                outside << QStringLiteral("(%1,%2)").arg(x).arg(y);
        }
    QVERIFY2(outside.isEmpty(), qPrintable(QStringLiteral("changed outside the captions' rooms at ") +
                                           outside.join(QLatin1Char(' '))));
}

void TestPictureTexts::mainWindow_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<int>("index");
    for (const QLocale::Language language : languages())
        for (const CaptionedPicture &p : captionedPictures())
            QTest::addRow("%s %s", qPrintable(QLocale::languageToCode(language)),
                          qPrintable(stepcore::pictureName(p.picture)))
                << language << int(&p - captionedPictures().data());
}

// The main window's drawing surface shows the picture of the language it speaks.
void TestPictureTexts::mainWindow()
{
    QFETCH(QLocale::Language, language);
    QFETCH(int, index);
    const CaptionedPicture &p = captionedPictures().at(size_t(index));
    QVERIFY(platform::useLanguage(language));
    FormFixture fixture;
    const auto form = fixture.shown({QString::number(int(p.shownIn) + 1)});

    const std::vector<stepcore::SurfaceDraw> &surface = stepcore::scene(p.shownIn).surface;
    const auto draw = std::find_if(surface.begin(), surface.end(),
                                   [&](const stepcore::SurfaceDraw &d) { return d.picture == p.picture; });
    QVERIFY(draw != surface.end());
    const QImage expected = rgb(stepres::loadTranslatedPicture(stepcore::pictureName(p.picture)));
    const QImage bitmap = rgb(in(*form).Image2->bitmap());
    const QRect place = QRect(QPoint(draw->x, draw->y), expected.size()) & bitmap.rect();
    QCOMPARE(bitmap.copy(place), expected.copy(place.translated(-draw->x, -draw->y)));
}

STEPMOTOR_QTEST_MAIN(TestPictureTexts)
#include "tst_picturetexts.moc"

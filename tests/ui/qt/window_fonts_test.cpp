// The window and the sheet draw in the program's own Liberation fonts, so that the
// labels fit their fixed cells and the sheet's texts keep their widths on a machine
// without those fonts. ctest also runs this program under a fontconfig that sees only
// DejaVu (tests/support/dejavu_only.conf).

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QProcess>
#include <QRadioButton>
#include <QRawFont>
#include <QStyle>
#include <QtTest>

#include "sheet/sheet_printer.h"
#include "ui/qt/controls.h"
#include "ui/qt/look.h"
#include "qt_sheet/qt_sheet_printer.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::qt;
using tarvex::qt::test::WindowFixture;

namespace {

// The advance of a text in a font file itself, as no system font can change it.
qreal advanceInFile(const QString& file, qreal pixelSize, const QString& text,
                    QFont::HintingPreference hinting = QFont::PreferDefaultHinting) {
    const QRawFont raw(QStringLiteral(TARVEX_PROGRAM_DIR "/fonts/") + file, pixelSize, hinting);
    if (!raw.isValid()) return -1;
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    qreal advance = 0;
    for (const QPointF& a : raw.advancesForGlyphIndexes(glyphs)) advance += a.x();
    return advance;
}

}  // namespace

class WindowFontsTest : public QObject {
    Q_OBJECT
private slots:
    void theFontsAreTheShippedOnes();
    void labelsFitTheirCells();
};

void WindowFontsTest::theFontsAreTheShippedOnes() {
    // Under the fontconfig without them, the system really has none.
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE")) {
        QProcess list;
        list.start(QStringLiteral("fc-list"), {QStringLiteral(":family=Liberation Serif")});
        QVERIFY(list.waitForFinished());
        QCOMPARE(list.readAllStandardOutput().trimmed(), QByteArray());
    }
    const QFont window = windowFont();
    QCOMPARE(QFontInfo(window).family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(QFontInfo(sheetFont(SheetFont::TimesNewRoman, 10, false, false)).family(),
             QStringLiteral("Liberation Serif"));
    QCOMPARE(QFontInfo(sheetFont(SheetFont::CourierNew, 10, false, false)).family(),
             QStringLiteral("Liberation Mono"));
    // Drawn widths are the files' own: the sheet's column heads and the window's labels
    // keep the room they were laid out for.
    for (const char* text : {"Tonnage Remaining:", "Walking MP:", "Control Components:"}) {
        const qreal expected = advanceInFile(QStringLiteral("LiberationSerif-Bold.ttf"),
                                             window.pixelSize(), QString::fromLatin1(text));
        QVERIFY(expected > 0);
        const qreal drawn = QFontMetricsF(window).horizontalAdvance(QString::fromLatin1(text));
        // Hinting at the window's 11 pixels moves a width by a pixel or so; a fallback
        // serif is a fifth wider or more.
        QVERIFY2(qAbs(drawn - expected) < expected * 0.02,
                 qPrintable(QStringLiteral("%1: %2 drawn, %3 in the file").arg(QString::fromLatin1(text)).arg(drawn).arg(expected)));
    }
    QFont sheet = sheetFont(SheetFont::TimesNewRoman, 8, false, false);
    sheet.setPixelSize(40);
    // On paper and in a PDF the sheet's texts are set unhinted, at the font's design widths.
    sheet.setHintingPreference(QFont::PreferNoHinting);
    for (const char* text : {"Short", "Med", "Long", "Center Torso", "Right Torso"}) {
        const qreal expected = advanceInFile(QStringLiteral("LiberationSerif-Regular.ttf"), 40,
                                             QString::fromLatin1(text), QFont::PreferNoHinting);
        const qreal drawn = QFontMetricsF(sheet).horizontalAdvance(QString::fromLatin1(text));
        QVERIFY2(qAbs(drawn - expected) < expected * 0.02,
                 qPrintable(QStringLiteral("%1: %2 drawn, %3 in the file (%4)")
                                .arg(QString::fromLatin1(text)).arg(drawn).arg(expected)
                                .arg(QFontInfo(sheet).family())));
    }
}

void WindowFontsTest::labelsFitTheirCells() {
    WindowFixture f;
    QStringList clipped;
    for (CellGrid* grid : f.window->findChildren<CellGrid*>()) {
        const QFontMetrics metrics(grid->font());
        for (int c = 0; c < grid->cellCount(); ++c) {
            const QString name = grid->cellName(c);
            if (!name.startsWith(QStringLiteral("l_")) && !name.startsWith(QStringLiteral("d_armor_max")))
                continue;
            // A plain label keeps a pixel off each edge.
            if (metrics.horizontalAdvance(grid->cellCaption(c)) > grid->cellRect(c).width() - 2)
                clipped << name + QStringLiteral(" \"") + grid->cellCaption(c) + QLatin1Char('"');
        }
    }
    for (QRadioButton* option : f.window->findChildren<QRadioButton*>())
        if (option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
                option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option) +
                option->fontMetrics().horizontalAdvance(option->text()) >
            option->width())
            clipped << option->objectName() + QStringLiteral(" \"") + option->text() + QLatin1Char('"');
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

QTEST_MAIN(WindowFontsTest)
#include "window_fonts_test.moc"

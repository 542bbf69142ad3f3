// The readout and the design check in the window: Copy Readout, Export Readout and
// Check Design.

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "ratings/design_check.h"
#include "sheet/readout.h"
#include "window_fixture.h"

using namespace tarvex;
using tarvex::qt::test::WindowFixture;

namespace {

// Pops the menu up before looking for the action, because a menu is filled when it first opens.
// The action must exist and be enabled, and it is triggered directly rather than clicked. The menu
// is hidden again afterwards.
void trigger(WindowFixture& f, const char* menuName, const char* name) {
    auto* menu = f.window->menuBar()->findChild<QMenu*>(menuName);
    QVERIFY(menu != nullptr);
    menu->popup(QPoint(0, 0));
    QAction* action = menu->findChild<QAction*>(name);
    QVERIFY(action != nullptr);
    QVERIFY(action->isEnabled());
    action->trigger();
    menu->hide();
}

// The number of elements of a well-formed XML document, or -1 with the parser's error.
int elementsOf(const QString& text, QString& error) {
    // Counts StartElement tokens until the reader reaches the end. For example, "<a><b/></a>"
    // gives 2. A parse error ends the loop with hasError set.
    QXmlStreamReader xml(text);
    int elements = 0;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement) ++elements;
    // The line number goes into the error text, so a failing QVERIFY2 shows where the HTML broke.
    if (xml.hasError()) {
        error = xml.errorString() + " at line " + QString::number(xml.lineNumber());
        return -1;
    }
    return elements;
}

// The mnemonic letter of a caption ("Chec&k Design": D); none without one.
QChar mnemonic(const QString& caption) {
    // Only the first '&' counts. "Re&do" gives D, and a caption ending in '&' gives a null QChar.
    // Upper-casing makes 'k' and 'K' the same letter.
    const auto at = caption.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toUpper() : QChar();
}

}  // namespace

// QTEST_MAIN runs each private slot as one test case, in declaration order.
class ReadoutWindowTest : public QObject {
    Q_OBJECT

private slots:
    void newItemsHaveLettersOfTheirOwn();
    void copyPutsTextAndWellFormedHtmlOnTheClipboard();
    void exportWritesTheFormatOfTheFileType();
    void checkShowsTheFindings();
};

void ReadoutWindowTest::newItemsHaveLettersOfTheirOwn() {
    WindowFixture f;
    // Pairs a menu's object name with the object name of a new item in that menu.
    const std::vector<std::pair<const char*, const char*>> added{
        {"&Edit", "m_copy_readout"}, {"&Edit", "m_check_design"}, {"&File", "m_export_readout"}};
    for (const auto& [menuName, name] : added) {
        auto* menu = f.window->menuBar()->findChild<QMenu*>(menuName);
        QVERIFY(menu != nullptr);
        // A menu is filled when it first opens.
        menu->popup(QPoint(0, 0));
        QAction* mine = menu->findChild<QAction*>(name);
        QVERIFY2(mine != nullptr, name);
        const QChar letter = mnemonic(mine->text());
        QVERIFY(!letter.isNull());
        // Separators are skipped. Two items sharing a letter fail the check, and the message names
        // both captions.
        for (QAction* other : menu->actions())
            if (other != mine && !other->isSeparator())
                QVERIFY2(mnemonic(other->text()) != letter,
                         qPrintable(mine->text() + " and " + other->text()));
        menu->hide();
    }
}

void ReadoutWindowTest::copyPutsTextAndWellFormedHtmlOnTheClipboard() {
    WindowFixture f;
    // The name holds &, <, > and ", so the HTML must escape each one. Unescaped, the parse below
    // would fail or the title check would miss.
    f.design.designName = "Hunter & <Sons> \"Mk II\"";
    trigger(f, "&Edit", "m_copy_readout");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    // The plain-text flavour must equal the Text readout exactly.
    QCOMPARE(data->text().toStdString(), readoutOf(f.editor, ReadoutFormat::Text));
    QVERIFY(data->hasHtml());
    QString error;
    const int elements = elementsOf(data->html(), error);
    // elementsOf gives -1 on a parse error, so a broken document fails here and shows the parser's
    // message.
    QVERIFY2(elements > 20, qPrintable(error));
    QVERIFY(data->html().contains(
        QStringLiteral("<title>Hunter &amp; &lt;Sons&gt; &quot;Mk II&quot;</title>")));
}

void ReadoutWindowTest::exportWritesTheFormatOfTheFileType() {
    WindowFixture f;
    f.design.designName = "Hunter";
    // The directory and everything in it are removed when dir is destroyed.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // One export per extension. Each written file must match the readout format that
    // readoutFormatForFile picks for its name.
    for (const char* name : {"hunter.html", "hunter.md", "hunter.txt"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QString offered;
        // The chooser stands in for the save dialog: it records the offered name and answers with
        // this round's path.
        f.window->setSaveFileChooser([&](const QString& offer) {
            offered = offer;
            return path;
        });
        trigger(f, "&File", "m_export_readout");
        // The offered name comes from the design, not from the previous round's choice, so it is
        // the same in every round.
        QVERIFY(offered.endsWith(QStringLiteral("Mechs/Hunter.txt")));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll().toStdString(), readoutOf(f.editor, readoutFormatForFile(name)));
    }
    QString error;
    QFile html(dir.filePath(QStringLiteral("hunter.html")));
    QVERIFY(html.open(QIODevice::ReadOnly));
    QVERIFY2(elementsOf(QString::fromUtf8(html.readAll()), error) > 20, qPrintable(error));

    // A folder that does not exist: the player is told, nothing is written.
    f.host.messages.clear();
    // The folder "missing" is never created, so the write has to fail.
    const QString nowhere = dir.filePath(QStringLiteral("missing/hunter.txt"));
    f.window->setSaveFileChooser([&](const QString&) { return nowhere; });
    trigger(f, "&File", "m_export_readout");
    QCOMPARE(f.host.messages.size(), std::size_t{1});
    QVERIFY(f.host.messages[0].find("could not be written") != std::string::npos);
    QVERIFY(!QFile::exists(nowhere));
    // Cancelled: nothing at all.
    f.host.messages.clear();
    // An empty answer is how a cancelled dialog is reported.
    f.window->setSaveFileChooser([](const QString&) { return QString(); });
    trigger(f, "&File", "m_export_readout");
    QVERIFY(f.host.messages.empty());
}

void ReadoutWindowTest::checkShowsTheFindings() {
    WindowFixture f;  // the default design: its ten heat sinks wait to be placed
    // This copy lets the test prove that Check Design leaves the design as it was.
    const MechDesign before = f.design;
    trigger(f, "&Edit", "m_check_design");
    QCOMPARE(f.host.messages.size(), std::size_t{1});
    std::string expected;
    // Joins the lines with newlines, without a trailing one.
    for (const Finding& finding : checkDesign(f.design, f.table))
        expected += (expected.empty() ? "" : "\n") + findingLine(finding);
    QCOMPARE(f.host.messages[0], expected);
    // rfind with position 0 only matches at the start, so this is a starts-with test.
    QVERIFY(f.host.messages[0].rfind("error: 10 items not placed", 0) == 0);
    QVERIFY(f.design == before);
}

QTEST_MAIN(ReadoutWindowTest)
#include "readout_window_test.moc"

// The Multiple Area Installation window over a design whose free slots are set up for
// each case, driven through its buttons and scroll bars.

#include "ui/qt/multi_area_window.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

#include "model/design_helpers.h"
#include "ui/qt/controls.h"
#include "ui/qt/look.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::qt;

namespace {

// The default design with six free slots in the left torso and eight in the centre
// torso (of its ten engine and gyro slots, six are emptied).
struct SplitFixture {
    MechDesign design;
    test::QuietHost host;
    Editor editor{design, test::shippedTable(), host, TARVEX_PROGRAM_DIR};
    PlacementRequest request;

    SplitFixture() {
        startUp(editor);
        for (int slot = 1; slot <= 4; ++slot) design.grid.at(Location::LeftTorso, slot).content = 1;
        for (int slot = 3; slot <= 8; ++slot)
            design.grid.at(Location::CenterTorso, slot).content = 0;
        request = PlacementRequest{Location::LeftTorso, 6, Location::LeftTorso, 0, 10};
    }
};

template <typename T = QWidget>
T* child(QWidget& window, const QString& name) {
    T* widget = window.findChild<T*>(name);
    if (widget == nullptr) throw std::runtime_error("no widget named " + name.toStdString());
    return widget;
}

QString text(QWidget& window, const QString& name) {
    return child<Panel3D>(window, name)->caption();
}

}  // namespace

class MultiAreaWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensOverThePrimaryLocation();
    void splitsOverTheChosenNeighbour();
    void confirmWaitsForTheCountsToAddUp();
    void abortAndCloseBoxAbandonThePlacement();
    void enterConfirmsAValidSplitAndEscapeAborts();
    void armlessDesignsOfferNoArms();
};

void MultiAreaWindowTest::opensOverThePrimaryLocation() {
    SplitFixture f;
    QCOMPARE(freeSlots(f.design, Location::LeftTorso), 6);
    QCOMPARE(freeSlots(f.design, Location::CenterTorso), 8);
    MultiAreaWindow window(f.design, f.request);
    QCOMPARE(window.windowTitle(), QStringLiteral("Multiple Area Installation"));
    // Wide enough for the whole title in the title bar; the controls keep their places
    // relative to each other, centred in the wider window.
    QFont bold = window.font();
    bold.setBold(true);
    const int wanted = QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + 96;
    QCOMPARE(window.height(), 210);
    QCOMPARE(window.width(), std::max(226, wanted));
    QCOMPARE(child(window, "cb_confirm")->x(), px(240) + (window.width() - 226) / 2);
    QCOMPARE(text(window, "l_location(1)"), QStringLiteral("Left Torso:"));
    QCOMPARE(text(window, "l_location(2)"), QStringLiteral("Secondary Location:"));
    QCOMPARE(text(window, "d_location(0)"), QStringLiteral("10"));
    QCOMPARE(text(window, "d_location(1)"), QStringLiteral("6"));
    auto* primary = child<ValueScrollBar>(window, "v_location(1)");
    QCOMPARE(primary->modelValue(), 6);
    QCOMPARE(primary->modelMaximum(), 6);
    // From the left torso the rest may go to the centre torso or the left arm only.
    auto* lt = child<Panel3D>(window, "p_install(2)");
    QVERIFY(!lt->isEnabled());
    QCOMPARE(lt->bevel(), Bevel::inset);
    QVERIFY(child(window, "p_install(3)")->isEnabled());
    QVERIFY(child(window, "p_install(5)")->isEnabled());
    QVERIFY(!child(window, "p_install(4)")->isEnabled());
    QVERIFY(!child(window, "p_install(6)")->isEnabled());
    QVERIFY(!child<QPushButton>(window, "cb_confirm")->isEnabled());
}

void MultiAreaWindowTest::splitsOverTheChosenNeighbour() {
    SplitFixture f;
    MultiAreaWindow window(f.design, f.request);
    QTest::mouseClick(child(window, "p_install(3)"), Qt::LeftButton);
    QCOMPARE(child<Panel3D>(window, "p_install(3)")->bevel(), Bevel::inset);
    QCOMPARE(text(window, "l_location(2)"), QStringLiteral("Center Torso:"));
    QCOMPARE(text(window, "d_location(2)"), QStringLiteral("4"));
    QCOMPARE(child<ValueScrollBar>(window, "v_location(2)")->modelMaximum(), 8);
    auto* confirm = child<QPushButton>(window, "cb_confirm");
    QVERIFY(confirm->isEnabled());
    QTest::mouseClick(confirm, Qt::LeftButton);
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(f.request.primLocation, Location::LeftTorso);
    QCOMPARE(f.request.primQty, 6);
    QCOMPARE(f.request.altLocation, Location::CenterTorso);
    QCOMPARE(f.request.altQty, 4);
}

void MultiAreaWindowTest::confirmWaitsForTheCountsToAddUp() {
    SplitFixture f;
    MultiAreaWindow window(f.design, f.request);
    QTest::mouseClick(child(window, "p_install(5)"), Qt::LeftButton);
    auto* primary = child<ValueScrollBar>(window, "v_location(1)");
    auto* confirm = child<QPushButton>(window, "cb_confirm");
    // The left arm has 6 free slots of its 10: 4 more go there.
    QCOMPARE(text(window, "d_location(2)"), QStringLiteral("4"));
    QVERIFY(confirm->isEnabled());
    // The down arrow takes one from the primary count: 5 + 4 is not 10.
    QTest::mouseClick(primary, Qt::LeftButton, {},
                      QPoint(primary->width() / 2, primary->height() - 2));
    QCOMPARE(text(window, "d_location(1)"), QStringLiteral("5"));
    QVERIFY(!confirm->isEnabled());
    // And it looks it: a disabled caption is not drawn in the enabled one's colour.
    QVERIFY(confirm->palette().color(QPalette::Disabled, QPalette::ButtonText) !=
            confirm->palette().color(QPalette::Active, QPalette::ButtonText));
    // The secondary bar's up arrow makes it 5 + 5.
    auto* secondary = child<ValueScrollBar>(window, "v_location(2)");
    QTest::mouseClick(secondary, Qt::LeftButton, {}, QPoint(secondary->width() / 2, 1));
    QCOMPARE(text(window, "d_location(2)"), QStringLiteral("5"));
    QVERIFY(confirm->isEnabled());
}

void MultiAreaWindowTest::abortAndCloseBoxAbandonThePlacement() {
    {
        SplitFixture f;
        MultiAreaWindow window(f.design, f.request);
        QTest::mouseClick(child(window, "cb_abort"), Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QVERIFY(!f.request.primLocation);
        QCOMPARE(f.request.primQty, 0);
        QVERIFY(!f.request.altLocation);
        QCOMPARE(f.request.altQty, 0);
    }
    {
        SplitFixture f;
        MultiAreaWindow window(f.design, f.request);
        window.show();
        QTest::mouseClick(child(window, "p_install(3)"), Qt::LeftButton);
        window.close();
        QVERIFY(!f.request.primLocation);
        QCOMPARE(f.request.altQty, 0);
    }
}

void MultiAreaWindowTest::enterConfirmsAValidSplitAndEscapeAborts() {
    {
        SplitFixture f;
        MultiAreaWindow window(f.design, f.request);
        window.show();
        auto* confirm = child<QPushButton>(window, "cb_confirm");
        // No neighbour chosen yet: Enter confirms nothing, and not Abort either.
        QVERIFY(!confirm->isDefault());
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(window.isVisible());
        QCOMPARE(f.request.primLocation, Location::LeftTorso);
        QTest::mouseClick(child(window, "p_install(3)"), Qt::LeftButton);
        QVERIFY(confirm->isDefault());
        QTest::keyClick(&window, Qt::Key_Return);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(f.request.altLocation, Location::CenterTorso);
        QCOMPARE(f.request.altQty, 4);
    }
    {
        // The focus on Abort does not make Enter abort a valid split.
        SplitFixture f;
        MultiAreaWindow window(f.design, f.request);
        window.show();
        QTest::mouseClick(child(window, "p_install(3)"), Qt::LeftButton);
        child(window, "cb_abort")->setFocus();
        QTest::keyClick(&window, Qt::Key_Enter);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(f.request.altQty, 4);
    }
    {
        SplitFixture f;
        MultiAreaWindow window(f.design, f.request);
        window.show();
        QTest::mouseClick(child(window, "p_install(3)"), Qt::LeftButton);
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QVERIFY(!f.request.primLocation);
        QCOMPARE(f.request.altQty, 0);
    }
}

void MultiAreaWindowTest::armlessDesignsOfferNoArms() {
    SplitFixture f;
    f.design.mechType = MechType::Armless;
    f.request = PlacementRequest{Location::CenterTorso, 8, Location::CenterTorso, 0, 10};
    MultiAreaWindow window(f.design, f.request);
    window.show();
    QVERIFY(!child(window, "p_install(5)")->isVisible());
    QVERIFY(!child(window, "p_install(6)")->isVisible());
    QVERIFY(child(window, "p_install(2)")->isVisible());
    QVERIFY(child(window, "p_install(4)")->isEnabled());
}

QTEST_MAIN(MultiAreaWindowTest)
#include "multi_area_window_test.moc"

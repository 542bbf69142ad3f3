// The window as a screen reader meets it, through the toolkit's accessibility tree:
// every control named as a sighted player reads it, values as they are drawn, the
// lists' rows and the slots' cells with their texts, and the row or slot the keyboard
// marks read as the selected one.

#include <QAccessible>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>
#include <set>

#include "ui/qt/controls.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::qt;
using tarvex::qt::test::WindowFixture;

namespace {

// The roles a player acts on: each must say what it is.
bool interactive(QAccessible::Role role) {
    switch (role) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ScrollBar:
        case QAccessible::Slider:
        case QAccessible::SpinBox:
        case QAccessible::EditableText:
        case QAccessible::ComboBox:
        case QAccessible::List:
        case QAccessible::ListItem:
        case QAccessible::Table:
        case QAccessible::MenuItem:
            return true;
        default:
            return false;
    }
}

struct Walked {
    QAccessibleInterface* iface;
    QString path;
};

// Every interface below `root` that is shown, depth first.
void walk(QAccessibleInterface* root, const QString& path, std::vector<Walked>& out) {
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child == nullptr || child->state().invisible) continue;
        QString where = path + QLatin1Char('/');
        if (child->object() != nullptr) where += child->object()->objectName();
        where += QStringLiteral("[%1]").arg(i);
        out.push_back({child, where});
        walk(child, where, out);
    }
}

std::vector<Walked> tree(QWidget* window) {
    std::vector<Walked> all;
    walk(QAccessible::queryAccessibleInterface(window), QString(), all);
    return all;
}

QAccessibleInterface* named(const std::vector<Walked>& all, QAccessible::Role role,
                            const QString& name) {
    for (const Walked& w : all)
        if (w.iface->role() == role && w.iface->text(QAccessible::Name) == name) return w.iface;
    return nullptr;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlIsNamedAndReadsWhatIsDrawn();
    void valueBarsRaiseUpwardsAndReadTheDesignsValue();
    void listsAndSlotsExposeRowsAndCells();
    void buttonsAndTitlesAreReadable();
};

void AccessibilityTest::everyControlIsNamedAndReadsWhatIsDrawn() {
    WindowFixture f;
    const std::vector<Walked> all = tree(f.window.get());
    QStringList unnamed;
    QStringList wrongValues;
    std::set<QString> barNames;
    for (const Walked& w : all) {
        QAccessibleInterface* i = w.iface;
        if (interactive(i->role()) && i->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << w.path;
        // The window's own panels say what they are: none is left as a nameless filler.
        if (qobject_cast<Panel3D*>(i->object()) || qobject_cast<FramePanel*>(i->object()))
            if (i->role() == QAccessible::Client) unnamed << w.path + QStringLiteral(" (filler)");
        if (auto* bar = qobject_cast<ValueScrollBar*>(i->object())) {
            barNames.insert(i->text(QAccessible::Name));
            QAccessibleValueInterface* value = i->valueInterface();
            QVERIFY(value != nullptr);
            if (value->currentValue().toInt() != bar->modelValue() ||
                value->minimumValue().toInt() != bar->modelMinimum() ||
                value->maximumValue().toInt() != bar->modelMaximum())
                wrongValues << w.path;
        }
        // A named box reads the figure it draws as its value.
        if (i->role() == QAccessible::StaticText && i->object() == nullptr &&
            !i->text(QAccessible::Value).isEmpty()) {
            auto* grid = qobject_cast<CellGrid*>(i->parent()->object());
            QVERIFY(grid != nullptr);
            const int cell = i->parent()->indexOfChild(i);
            if (i->text(QAccessible::Value) != grid->cellCaption(cell).trimmed())
                wrongValues << w.path;
        }
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    QVERIFY2(wrongValues.isEmpty(), qPrintable(wrongValues.join(QLatin1Char('\n'))));
    // The bars a two-legged design shows, named as their labels read.
    for (const char* name : {"Tonnage", "Walking MP", "Jump Rating", "Heat Sinks", "Head armor",
                             "Left Torso armor", "Center Rear armor", "Right Leg armor",
                             "Equipment list", "Critical list"})
        QVERIFY2(barNames.count(QString::fromLatin1(name)) == 1, name);
    // Every value box is read with its label and figure.
    QAccessibleInterface* tonnage = named(all, QAccessible::StaticText, QStringLiteral("Tonnage"));
    QVERIFY(tonnage != nullptr);
    QCOMPARE(tonnage->text(QAccessible::Value), f.caption(QStringLiteral("d_mech_weight")));
    QAccessibleInterface* total =
        named(all, QAccessible::StaticText, QStringLiteral("Total Tonnage Used"));
    QVERIFY(total != nullptr);
    QCOMPARE(total->text(QAccessible::Value), f.caption(QStringLiteral("d_weight(0)")));
}

void AccessibilityTest::valueBarsRaiseUpwardsAndReadTheDesignsValue() {
    WindowFixture f;
    auto* tonnage = f.find<ValueScrollBar>(QStringLiteral("v_mech_weight"));
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(tonnage);
    const int before = f.design.mechWeight;
    QCOMPARE(i->valueInterface()->currentValue().toInt(), before);
    QVERIFY(i->valueInterface()->minimumValue().toInt() > 0);
    // The top arrow raises the tonnage, as it is drawn at the top of the bar.
    QStyleOptionSlider option;
    option.initFrom(tonnage);
    option.orientation = Qt::Vertical;
    option.minimum = tonnage->minimum();
    option.maximum = tonnage->maximum();
    option.sliderPosition = tonnage->sliderPosition();
    option.sliderValue = tonnage->value();
    option.upsideDown = tonnage->invertedAppearance();
    const QRect up = tonnage->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                      QStyle::SC_ScrollBarSubLine, tonnage);
    QTest::mouseClick(tonnage, Qt::LeftButton, {}, up.center());
    QCOMPARE(f.design.mechWeight, before + tonnage->singleStep());
    QCOMPARE(i->valueInterface()->currentValue().toInt(), f.design.mechWeight);
    QCOMPARE(f.caption(QStringLiteral("d_mech_weight")), QString::number(f.design.mechWeight));
    // Keys: Up raises, Down lowers, Home goes to the top of the range.
    tonnage->setFocus();
    QTest::keyClick(tonnage, Qt::Key_Down);
    QCOMPARE(f.design.mechWeight, before);
    QTest::keyClick(tonnage, Qt::Key_Home);
    QCOMPARE(f.design.mechWeight, tonnage->maximum());
    // A screen reader sets the value as the player reads it.
    i->valueInterface()->setCurrentValue(55);
    QCOMPARE(f.design.mechWeight, 55);
    QCOMPARE(f.caption(QStringLiteral("d_mech_weight")), QStringLiteral("55"));
    // Armor reads 0 in 0..maximum, not a negated stand-in.
    auto* head = f.find<ValueScrollBar>(QStringLiteral("v_armor(1)"));
    QAccessibleInterface* h = QAccessible::queryAccessibleInterface(head);
    QCOMPARE(h->valueInterface()->minimumValue().toInt(), 0);
    QCOMPARE(h->valueInterface()->maximumValue().toInt(), f.design.armorMaximum[ArmorPosition::Head]);
}

void AccessibilityTest::listsAndSlotsExposeRowsAndCells() {
    WindowFixture f;
    auto* list = f.find<CellGrid>(QStringLiteral("p_list_box(1)"));
    QAccessibleInterface* li = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(li->role(), QAccessible::Table);
    QAccessibleTableInterface* table = li->tableInterface();
    QVERIFY(table != nullptr);
    QCOMPARE(table->columnCount(), 6);
    QCOMPARE(table->rowCount(), list->cellCount() / 6);
    QVERIFY(table->rowCount() >= 5);
    int filled = 0;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
            QAccessibleInterface* cell = table->cellAt(r, c);
            QVERIFY(cell != nullptr);
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->text(QAccessible::Name), list->cellCaption(r * 6 + c).trimmed());
            QCOMPARE(cell->tableCellInterface()->rowIndex(), r);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), c);
            QCOMPARE(cell->parent(), li);
            if (!cell->text(QAccessible::Name).isEmpty()) ++filled;
        }
    QVERIFY(filled > 0);
    // The keyboard's mark is the selected row, and its move is announced.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(table->selectedRows(), QList<int>{1});
    QVERIFY(table->cellAt(1, 0)->tableCellInterface()->isSelected());

    // The shown location's slotGrid are a list of its cells' texts.
    CellGrid* slotGrid = nullptr;
    for (auto* grid : f.window->findChildren<CellGrid*>())
        if (grid->objectName().startsWith(QStringLiteral("p_location(")) && grid->isVisible())
            slotGrid = grid;
    QVERIFY(slotGrid != nullptr);
    QAccessibleInterface* si = QAccessible::queryAccessibleInterface(slotGrid);
    QCOMPARE(si->role(), QAccessible::List);
    QCOMPARE(si->text(QAccessible::Name), slotGrid->caption().trimmed());
    int texts = 0;
    for (int c = 0; c < slotGrid->cellCount(); ++c) {
        QAccessibleInterface* item = si->child(c);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->state().invisible, !slotGrid->cellVisible(c));
        const QString drawn = slotGrid->cellCaption(c).trimmed();
        QCOMPARE(item->text(QAccessible::Name), drawn.isEmpty() ? QStringLiteral("Empty") : drawn);
        QCOMPARE(si->indexOfChild(item), c);
        if (!drawn.isEmpty()) ++texts;
    }
    QVERIFY(texts > 0);
    slotGrid->setFocus();
    QTest::keyClick(slotGrid, Qt::Key_Down);
    QVERIFY(si->child(1)->state().selected);
    QVERIFY(!si->child(0)->state().selected);
}

void AccessibilityTest::buttonsAndTitlesAreReadable() {
    WindowFixture f;
    const std::vector<Walked> all = tree(f.window.get());
    // The location buttons are buttons that a screen reader presses.
    auto* leftArm = f.find<Panel3D>(QStringLiteral("p_layout(5)"));
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(leftArm);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), leftArm->caption().trimmed());
    QVERIFY(!button->state().checked);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f.state.shownLocation, Location::LeftArm);
    QVERIFY(button->state().checked);
    QVERIFY(named(all, QAccessible::Button, QStringLiteral("Weapon List")) != nullptr);
    QVERIFY(named(all, QAccessible::Button, QStringLiteral("Critical List")) != nullptr);
    // The panels' titles are their groups' names.
    for (const char* title : {"Armor/Internal Structure", "Miscellaneous Information",
                              "Weapons and Equipment Lists", "Mech Summary", "Mech Layout"})
        QVERIFY2(named(all, QAccessible::Grouping, QString::fromLatin1(title)) != nullptr, title);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"

/*
 * Gives the desktop's screen readers descriptions of the window's own widgets: panels, framed
 * groups, cell grids and drawn horizontal or vertical rules. installAccessibleControls adds a
 * factory that Qt asks for each object; it picks an interface by the object's class. Grid cells
 * have no QObject, so GridInterface creates a CellInterface for a cell only when it is first asked
 * for, registers it with QAccessible and keeps its id until the grid's interface is destroyed. The
 * grid's reading mode (Table, List or Texts) decides roles, whether table interfaces are offered
 * and whether cells report selection and focus. Selection is not stored anywhere: it is read from
 * whether the grid's focus mark holds a cell's centre.
 */
#include "ui/qt/accessible_controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "ui/qt/controls.h"

namespace tarvex::qt {

namespace {

// A panel: static text, or a button with a press action. A button standing for the
// current choice (the shown location, the list mode) reads as checked.
class PanelInterface : public QAccessibleWidget {
public:
    explicit PanelInterface(Panel3D* panel) : QAccessibleWidget(panel) {}

    QAccessible::Role role() const override {
        // The role is worked out on every query, so a panel that starts or stops acting as a
        // button is read differently without a new interface.
        return panel()->actsAsButton() ? QAccessible::Button : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        // A name set on the widget wins; the trimmed caption is used only when that name is empty.
        if (t == QAccessible::Name && text.isEmpty()) text = panel()->caption().trimmed();
        return text;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (panel()->actsAsButton()) {
            s.checkable = true;
            // Checkable is set only for button panels; checked is true whenever the panel is
            // emphasised at the moment of the query.
            s.checked = panel()->emphasised();
        }
        return s;
    }
    QStringList actionNames() const override {
        if (!panel()->actsAsButton()) return QAccessibleWidget::actionNames();
        return {pressAction()};
    }
    void doAction(const QString& action) override {
        // A press on a disabled panel, or any other action name, goes to QAccessibleWidget's own
        // handling.
        if (panel()->actsAsButton() && action == pressAction() && panel()->isEnabled())
            panel()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    Panel3D* panel() const { return static_cast<Panel3D*>(widget()); }
};

class FrameInterface : public QAccessibleWidget {
public:
    // Read as a grouping; its name falls back to the frame's caption as it stands, with no
    // trimming.
    explicit FrameInterface(FramePanel* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}
    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = static_cast<FramePanel*>(widget())->caption();
        return text;
    }
};

class GridInterface;

// One cell of a grid: it has no object of its own, so it answers through its grid.
// A named box (a figure read under its label's name) also offers its figure as its text:
// the desktop's screen readers read a text where they pass over a value, and the name
// alone would say "Tonnage" without the tonnage.
class CellInterface : public QAccessibleInterface,
                      public QAccessibleTableCellInterface,
                      public QAccessibleTextInterface {
public:
    // The cell index is fixed at creation. grid_ is a QPointer, so it becomes null once the grid
    // is destroyed.
    CellInterface(CellGrid* grid, int cell) : grid_(grid), cell_(cell) {}

    // False once the grid is gone, or once the grid has fewer cells than this index. Every other
    // query checks this first.
    bool isValid() const override { return grid_ && cell_ < grid_->cellCount(); }
    // A cell has no QObject, so Qt can reach it only through the id under which GridInterface
    // registered it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        QAccessibleInterface* parent = this->parent();
        return parent != nullptr ? parent->window() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        // The grid's own interface, which this file's factory supplies.
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        const QString caption = grid_->cellCaption(cell_).trimmed();
        const QString name = grid_->cellAccessibleName(cell_);
        // Example: a named box "Tonnage" drawn as "55" gives Name "Tonnage" and Value "55". An
        // unnamed cell drawn as "Medium Laser" gives Name "Medium Laser" and an empty Value.
        switch (t) {
            case QAccessible::Name:
                // An empty slot draws nothing, and is read as what it is.
                if (name.isEmpty() && caption.isEmpty() &&
                    grid_->reading() == CellGrid::Reading::List)
                    return QStringLiteral("Empty");
                return name.isEmpty() ? caption : name;
            case QAccessible::Value:
                return name.isEmpty() ? QString() : caption;
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = grid_->cellRect(cell_);
        // The cell rectangle is in the grid's coordinates, and accessibility wants screen
        // coordinates. Only the top-left corner is mapped; the size is kept.
        return QRect(grid_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        if (!isValid()) return QAccessible::NoRole;
        switch (grid_->reading()) {
            case CellGrid::Reading::Table:
                return QAccessible::Cell;
            case CellGrid::Reading::List:
                return QAccessible::ListItem;
            case CellGrid::Reading::Texts:
                break;
        }
        return QAccessible::StaticText;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        // A cell is invisible if the grid or the cell itself is hidden.
        if (!grid_->isVisible() || !grid_->cellVisible(cell_)) s.invisible = true;
        if (!grid_->isEnabled()) s.disabled = true;
        // Cells in Texts reading never report themselves as selectable, selected or focused.
        if (grid_->reading() != CellGrid::Reading::Texts) {
            s.selectable = true;
            s.focusable = grid_->focusPolicy() != Qt::NoFocus;
            s.selected = isSelected();
            // Only the selected cell is focused, and only while the grid holds the keyboard.
            s.focused = s.selected && grid_->hasFocus();
        }
        return s;
    }
    // The table-cell interface is offered only in Table reading. The text interface is offered
    // only to named cells, the same cells whose Value is not empty. Any other type gets nullptr.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface && isValid() &&
            grid_->reading() == CellGrid::Reading::Table)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::TextInterface && isValid() &&
            !grid_->cellAccessibleName(cell_).isEmpty())
            return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    // The box's figure as a text that is read, never edited or selected.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Out-of-range offsets are clamped into the figure. Example: with "55", text(0, -1) takes
    // endOffset 2 and returns "55"; text(5, 1) clamps start to 1 and returns "".
    QString text(int startOffset, int endOffset) const override {
        const QString figure = text(QAccessible::Value);
        if (endOffset < 0 || endOffset > figure.size()) endOffset = static_cast<int>(figure.size());
        startOffset = std::clamp(startOffset, 0, endOffset);
        return figure.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(text(QAccessible::Value).size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // An empty attribute run at the asked offset.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }

    // The row or slot the keyboard's mark lies on is the selected one (the rows overlap
    // a little: the mark holds the centres of its own row's cells only).
    bool isSelected() const override {
        // A hidden cell is never selected, even when its centre lies inside the mark.
        return isValid() && grid_->cellVisible(cell_) &&
               grid_->focusMark().contains(grid_->cellRect(cell_).center());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Cells run row by row. Example: with 3 columns, cell 7 is row 2, column 1.
    int columnIndex() const override { return cell_ % columns(); }
    int rowIndex() const override { return cell_ / columns(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // The cell's table is its grid's interface.
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Never below 1, so the % and / in columnIndex and rowIndex never divide by zero. An invalid
    // cell also counts as 1 column.
    int columns() const { return isValid() ? std::max(1, grid_->readingColumns()) : 1; }

    QPointer<CellGrid> grid_;
    int cell_;
};

// A grid: its cells are its children, in the order they were added; a grid read as a
// table has the lists' rows and columns.
class GridInterface : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridInterface(CellGrid* grid) : QAccessibleWidget(grid) {}
    // Only ids that were created (not 0) are deleted. Cells that were never asked for were never
    // registered.
    ~GridInterface() override {
        for (QAccessible::Id id : cells_)
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }

    QAccessible::Role role() const override {
        switch (grid()->reading()) {
            case CellGrid::Reading::Table:
                return QAccessible::Table;
            case CellGrid::Reading::List:
                return QAccessible::List;
            case CellGrid::Reading::Texts:
                break;
        }
        return QAccessible::Pane;
    }
    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        // As for panels, a name set on the widget wins over the trimmed caption.
        if (t == QAccessible::Name && text.isEmpty()) text = grid()->caption().trimmed();
        return text;
    }
    int childCount() const override {
        // The grid's widgets (a value being typed) come after its cells.
        return grid()->cellCount() + QAccessibleWidget::childCount();
    }
    QAccessibleInterface* child(int index) const override {
        if (index < 0) return nullptr;
        // Indices at or past cellCount go to the widget's own children. Example: with 13 cells,
        // index 14 is widget child 1.
        if (index >= grid()->cellCount())
            return QAccessibleWidget::child(index - grid()->cellCount());
        return cell(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Only cells already created can be matched, and an interface for a cell can exist only if
        // cell() created it. Widget children are then offset by cellCount, mirroring child().
        for (std::size_t i = 0; i < cells_.size(); ++i)
            if (cells_[i] != 0 && QAccessible::accessibleInterface(cells_[i]) == child)
                return static_cast<int>(i);
        const int widget = QAccessibleWidget::indexOfChild(child);
        return widget < 0 ? -1 : grid()->cellCount() + widget;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // A child widget under the point takes precedence over the cell beneath it. cellAt gets
        // the point in grid coordinates; -1 means no cell is there.
        if (QAccessibleInterface* widget = QAccessibleWidget::childAt(x, y)) return widget;
        const int c = grid()->cellAt(grid()->mapFromGlobal(QPoint(x, y)));
        return c < 0 ? nullptr : cell(c);
    }
    // With the keyboard on the grid, its focus is the marked row or slot.
    QAccessibleInterface* focusChild() const override {
        // A mark counts only while the grid holds the keyboard and is not in Texts reading;
        // otherwise the focus is left to QAccessibleWidget.
        if (grid()->hasFocus() && grid()->reading() != CellGrid::Reading::Texts) {
            const int marked = grid()->markedCell();
            if (marked >= 0) return cell(marked);
        }
        return QAccessibleWidget::focusChild();
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // Outside Table reading, the grid offers no table interface and its cells answer only as a
        // list or as texts.
        if (type == QAccessible::TableInterface && grid()->reading() == CellGrid::Reading::Table)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The table of a list's rows.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Out-of-range rows or columns give nullptr; otherwise the cell index is row-major, as in
        // CellInterface.
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
        return cell(row * columnCount() + column);
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> selected;
        for (int r : selectedRows())
            for (int c = 0; c < columnCount(); ++c) selected.push_back(cellAt(r, c));
        return selected;
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int columnCount() const override { return std::max(1, grid()->readingColumns()); }
    // Rounded down. Example: 12 cells in 3 columns give 4 rows.
    int rowCount() const override { return grid()->cellCount() / columnCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override {
        QList<int> rows;
        for (int r = 0; r < rowCount(); ++r)
            if (isRowSelected(r)) rows.push_back(r);
        return rows;
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override {
        // A row is tested by its first cell. Example: with 3 columns, row 2 tests cell 6, which
        // must be visible with its centre inside the focus mark.
        const int first = row * columnCount();
        return row >= 0 && row < rowCount() && grid()->cellVisible(first) &&
               grid()->focusMark().contains(grid()->cellRect(first).center());
    }
    // The mark follows the keyboard and the mouse; a screen reader only reads it.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Cell interfaces are rebuilt on demand from cellCount, so no model-change bookkeeping is done
    // here.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    CellGrid* grid() const { return static_cast<CellGrid*>(widget()); }
    QAccessibleInterface* cell(int index) const {
        if (index < 0 || index >= grid()->cellCount()) return nullptr;
        // The id cache grows to the current cell count, with 0 for cells not yet created.
        if (cells_.size() < static_cast<std::size_t>(grid()->cellCount()))
            cells_.resize(static_cast<std::size_t>(grid()->cellCount()), 0);
        QAccessible::Id& id = cells_[static_cast<std::size_t>(index)];
        // Registration hands the interface to QAccessible; its id is kept so that later calls
        // return the same interface and the destructor can delete it.
        if (id == 0) id = QAccessible::registerAccessibleInterface(new CellInterface(grid(), index));
        return QAccessible::accessibleInterface(id);
    }

    // The cache is mutable because const queries such as child() and cellAt() create cells. It
    // never shrinks.
    mutable std::vector<QAccessible::Id> cells_;
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    // The most derived class first: a grid is a panel too.
    if (auto* grid = qobject_cast<CellGrid*>(object)) return new GridInterface(grid);
    if (auto* panel = qobject_cast<Panel3D*>(object)) return new PanelInterface(panel);
    if (auto* frame = qobject_cast<FramePanel*>(object)) return new FrameInterface(frame);
    // A drawn rule (the line over the summary's total) is a separator; the toolkit would
    // read it as a frame, which the desktop takes for a window.
    if (auto* rule = qobject_cast<QFrame*>(object);
        rule != nullptr && object->metaObject() == &QFrame::staticMetaObject &&
        (rule->frameShape() == QFrame::HLine || rule->frameShape() == QFrame::VLine))
        return new QAccessibleWidget(rule, QAccessible::Separator);
    // Any other object gets nullptr, so Qt looks elsewhere for its interface.
    return nullptr;
}

}  // namespace

void installAccessibleControls() {
    // A function-local static initialises only once, so repeated calls add the factory a single
    // time.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    (void)installed;
}

}  // namespace tarvex::qt

#pragma once

#include <QPageLayout>
#include <QPicture>
#include <QWidget>
#include <string>

#include "model/editor.h"

class QLabel;
class QScrollArea;

namespace tarvex::qt {

// The record sheet of the design as it stands, drawn once into a picture. The ratings
// are worked out afresh on the copy drawn, as Print works them out before it draws, so
// the preview shows the figures Print would print and the design is left as it is.
// Print only ever meets designs with every item placed, and its
// rules stop the program on an item without a location; a design in progress has such
// items, so the preview leaves them off the sheet and says so in `note`. Should a rule
// still refuse the sheet, the page stays empty and `note` says why: a preview never
// ends the program nor shows a dialog.
//
// The picture is the whole paper of `page`, the sheet placed in its printable area and
// fitted to it as printing places it, so the page shows what will print.
QPicture drawSheetPicture(const Editor& editor, std::string* note, const QPageLayout& page);
QPicture drawSheetPicture(const Editor& editor, std::string* note = nullptr);
// The paper the picture shows, in its units.
QSize sheetPageSize(const QPicture& picture);

// Paints a sheet picture at a zoom factor.
class SheetView : public QWidget {
public:
    explicit SheetView(QWidget* parent = nullptr);
    void setPicture(const QPicture& picture);
    const QPicture& picture() const { return picture_; }
    void setZoom(double zoom);
    double zoom() const { return zoom_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPicture picture_;
    double zoom_ = 1.0;
};

// "&Live Sheet": a separate window beside the main window, resizable and never modal,
// that shows the record sheet and is drawn again after every event of the main window.
class LiveSheetWindow : public QWidget {
    Q_OBJECT
public:
    explicit LiveSheetWindow(const Editor& editor, QWidget* parent = nullptr);

    // Draws the sheet of the design as it is now.
    void redraw();
    // The page the sheet will print on (paper, orientation, printable area); drawn again.
    void setPage(const QPageLayout& page);
    const QPageLayout& page() const { return page_; }
    // The whole page inside the window, following its size; or the page at its size.
    void zoomToFit();
    void zoomToActualSize();
    bool fitting() const { return fitting_; }
    // Where the window opens: where the user left it last time, when that still lies
    // on a screen; else beside `main` (right, or left when there is no room), inside
    // the screen's available area.
    void place(const QWidget& main);
    const SheetView& view() const { return *view_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void applyFit();

    const Editor& editor_;
    QLabel* note_ = nullptr;  // why the sheet cannot be drawn yet
    QScrollArea* area_ = nullptr;
    SheetView* view_ = nullptr;
    bool fitting_ = true;
    QPageLayout page_;
};

}  // namespace tarvex::qt

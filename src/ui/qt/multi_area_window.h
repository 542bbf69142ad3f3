#pragma once

#include <QDialog>
#include <array>

#include "model/multi_area.h"

class QPushButton;

namespace tarvex::qt {

class Panel3D;
class ValueScrollBar;

// The Multiple Area Installation window: draws a MultiAreaDialog and hands it every
// click and scroll; the dialog's logic decides, the window only shows the result.
class MultiAreaWindow : public QDialog {
    Q_OBJECT
public:
    // The request is written when the window closes: counts on "Confirm", cleared on
    // "Abort" and on the close box.
    MultiAreaWindow(const MechDesign& design, PlacementRequest& request, QWidget* parent = nullptr);

    const MultiAreaDialog& dialog() const { return dialog_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void refresh();

    MultiAreaDialog dialog_;
    PlacementRequest& request_;
    PerLocation<Panel3D*> buttons_{};
    std::array<Panel3D*, 3> labels_{};
    std::array<Panel3D*, 3> counts_{};
    std::array<ValueScrollBar*, 3> bars_{};
    QPushButton* confirm_ = nullptr;
    QPushButton* abort_ = nullptr;
};

}  // namespace tarvex::qt

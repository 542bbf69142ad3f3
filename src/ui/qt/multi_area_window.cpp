/*
 * Builds the modal Multiple Area Installation dialog: five location buttons, a needed count, and a
 * primary and a secondary count, each with a scroll bar, plus Confirm and Abort. Every click and
 * bar move goes to the MultiAreaDialog in dialog_, and refresh then redraws visibility, enabling,
 * bevels, labels, counts and bar ranges from it, so no widget keeps state of its own. Confirm
 * hands the request to dialog_.confirm and closes only when that succeeds. Abort, Escape and the
 * close box go through reject or closeEvent, which pass the request on only while dialog_ reports
 * itself open.
 */
#include "ui/qt/multi_area_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QPushButton>

#include "ui/qt/controls.h"
#include "ui/qt/look.h"

namespace tarvex::qt {

namespace {

// A location and its button's left edge in twips. Every button shares the top 495 and the size 495
// by 330, so only the left edge differs.
struct ButtonPlace {
    Location location;
    int left;
};
// The buttons stand in body order, left arm to right arm.
constexpr std::array<ButtonPlace, 5> buttonPlaces{{{Location::LeftArm, 240},
                                                   {Location::LeftTorso, 840},
                                                   {Location::CenterTorso, 1440},
                                                   {Location::RightTorso, 2040},
                                                   {Location::RightArm, 2640}}};

// Makes a flat panel with no bevel, used for the titles and for the labels beside the counts.
Panel3D* label(QWidget* parent, const QString& name, const QString& text, QRect r,
               Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* panel = new Panel3D(name, parent, Bevel::none, alignment);
    panel->setCaption(text);
    panel->setGeometry(r);
    return panel;
}

}  // namespace

MultiAreaWindow::MultiAreaWindow(const MechDesign& design, PlacementRequest& request,
                                 QWidget* parent)
    : QDialog(parent), dialog_(design, request), request_(request) {
    setObjectName(QStringLiteral("f_multiple_install"));
    setWindowTitle(QString::fromUtf8(MultiAreaDialog::caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    applyLook(this);
    // Sizes and positions are written in twips and turned into pixels by px. The controls below
    // use twipRect in the same way.
    setFixedSize(px(3390), px(3150));
    move(px(4275), px(4380));

    auto* title0 = label(this, "l_title(0)", MultiAreaDialog::secondaryTitle,
                         twipRect(720, 0, 1935, 495), Qt::AlignCenter);
    auto* title1 = label(this, "l_title(1)", MultiAreaDialog::countsTitle,
                         twipRect(600, 1080, 2175, 495), Qt::AlignCenter);
    title0->setWordWrap(true);
    title1->setWordWrap(true);

    for (const ButtonPlace& place : buttonPlaces) {
        auto* button = new Panel3D(QStringLiteral("p_install(%1)").arg(code(place.location)), this,
                                   Bevel::raised, Qt::AlignCenter);
        button->setCaption(MultiAreaDialog::buttonCaption(place.location));
        button->setGeometry(twipRect(place.left, 495, 495, 330));
        // Copied into a local so that each button's handler captures its own location by value.
        const Location location = place.location;
        connect(button, &Panel3D::clicked, this, [this, location] {
            dialog_.chooseSecondary(location);
            refresh();
        });
        buttons_[location] = button;
    }

    // Row 0 is the needed count and has no bar, row 1 is the primary count and row 2 the secondary
    // count. By these tops the primary row is highest and the needed row lowest.
    const std::array<int, 3> tops{2400, 1680, 2040};
    for (int i = 0; i < 3; ++i) {
        const int labelLeft = i == 0 ? 480 : 240;
        const int labelWidth = i == 0 ? 1695 : 1935;
        labels_[i] =
            label(this, QStringLiteral("l_location(%1)").arg(i), QString(),
                  twipRect(labelLeft, tops[i], labelWidth, 255), Qt::AlignRight | Qt::AlignVCenter);
        counts_[i] = new Panel3D(QStringLiteral("d_location(%1)").arg(i), this, Bevel::inset,
                                 Qt::AlignCenter);
        counts_[i]->setGeometry(twipRect(2280, tops[i], i == 0 ? 375 : 255, 255));
        // bars_[0] stays nullptr, which is why refresh walks the bars from index 1.
        if (i == 0) continue;
        // The counts run from 0 at the bottom to the free slots at the top.
        bars_[i] = new ValueScrollBar(QStringLiteral("v_location(%1)").arg(i), true, this);
        bars_[i]->setGeometry(twipRect(2535, tops[i], 135, 255).adjusted(0, 0, 3, 0));
        bars_[i]->setSteps(1, 1);
        // i is captured by value. Row 1 sets the primary count and any other row the secondary,
        // and each move redraws at once so both counts and ranges stay consistent.
        connect(bars_[i], &ValueScrollBar::moved, this, [this, i](int value) {
            if (i == 1)
                dialog_.setPrimaryCount(value);
            else
                dialog_.setSecondaryCount(value);
            refresh();
        });
    }
    labels_[0]->setCaption(MultiAreaDialog::neededLabel);

    confirm_ = new QPushButton(QStringLiteral("Confirm"), this);
    confirm_->setObjectName(QStringLiteral("cb_confirm"));
    confirm_->setGeometry(twipRect(240, 2760, 1335, 330));
    connect(confirm_, &QPushButton::clicked, this, [this] {
        // confirm may refuse and leave the dialog open. refresh runs either way, so the window
        // shows what the dialog holds after the attempt.
        if (dialog_.confirm(request_)) accept();
        refresh();
    });
    abort_ = new QPushButton(QStringLiteral("Abort"), this);
    abort_->setObjectName(QStringLiteral("cb_abort"));
    abort_->setGeometry(twipRect(1800, 2760, 1335, 330));
    connect(abort_, &QPushButton::clicked, this, [this] { reject(); });
    // Enter confirms a valid split and nothing else: neither button takes Enter from
    // the focus; Confirm becomes the default button while it is enabled.
    confirm_->setAutoDefault(false);
    abort_->setAutoDefault(false);

    // The title bar must hold the whole caption (the window manager elides it to
    // "Multiple...tallation" otherwise): a wider window keeps every control where it
    // stands relative to the others, centred as before.
    QFont titleFont = font();
    titleFont.setBold(true);
    // For example, if wanted is 400 px and the window is 340 px wide, shift is 30. Each direct
    // child moves 30 px right and the window grows to 400 px, so the layout stays centred.
    const int wanted = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + 96;
    if (wanted > width()) {
        const int shift = (wanted - width()) / 2;
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            child->move(child->pos() + QPoint(shift, 0));
        setFixedSize(wanted, height());
    }

    refresh();
}

void MultiAreaWindow::refresh() {
    for (const ButtonPlace& place : buttonPlaces) {
        Panel3D* button = buttons_[place.location];
        button->setVisible(dialog_.buttonVisible(place.location));
        button->setEnabled(dialog_.buttonEnabled(place.location));
        button->setBevel(bevelOfStyle(dialog_.buttonStyle(place.location)));
    }
    labels_[1]->setCaption(QString::fromStdString(dialog_.primaryLabel()));
    labels_[2]->setCaption(QString::fromStdString(dialog_.secondaryLabel()));
    counts_[0]->setCaption(QString::number(dialog_.needed()));
    // counts[0] is an empty placeholder so that indices match bars_ and counts_. The loop below
    // never reads it.
    const std::array<Bounded, 3> counts{Bounded{}, dialog_.primaryCount(),
                                        dialog_.secondaryCount()};
    for (int i = 1; i < 3; ++i) {
        bars_[i]->mirror(counts[i].value, counts[i].min, counts[i].max);
        counts_[i]->setCaption(QString::number(counts[i].value));
    }
    confirm_->setEnabled(dialog_.confirmEnabled());
    // Tying the default button to confirmEnabled means Enter triggers Confirm only while the split
    // is valid, since autoDefault was switched off for both buttons.
    confirm_->setDefault(dialog_.confirmEnabled());
}

void MultiAreaWindow::reject() {
    // "Abort", Escape and the close box all abandon the placement.
    if (dialog_.isOpen()) dialog_.abort(request_);
    QDialog::reject();
}

void MultiAreaWindow::closeEvent(QCloseEvent* event) {
    if (dialog_.isOpen()) dialog_.closeBox(request_);
    QDialog::closeEvent(event);
}

}  // namespace tarvex::qt

#pragma once

#include <QDialog>

namespace tarvex::qt {

// The three small windows of the Help menu. Each shows only text, opens modally over
// the main window and closes with its "OK" button.
enum class TextWindow { Documentation, Changes, About };

// Builds the window (not yet shown); the caller runs it with exec().
QDialog* createTextWindow(TextWindow which, QWidget* parent);
void showTextWindow(TextWindow which, QWidget* parent);

}  // namespace tarvex::qt

#pragma once

#include <QString>
#include <functional>

#include "model/editor.h"

class QWidget;

namespace tarvex::qt {

// "C&opy Readout": the plain-text readout on the clipboard, with the HTML readout as its
// rich form, so that a chat takes the text and a word processor the tables.
void copyReadout(const Editor& editor);

// "Export &Readout...": asks where (a .txt, .md or .html file; the type chooses the
// format), then writes the readout there whole or not at all. A failure is shown under
// "Save Error" and changes nothing. chooseFile answers the proposed path with the chosen
// one (empty: cancelled).
void exportReadout(Editor& editor, const std::function<QString(const QString&)>& chooseFile);

// The file dialog exportReadout asks by default.
QString chooseReadoutFile(QWidget* parent, const QString& proposed);

}  // namespace tarvex::qt

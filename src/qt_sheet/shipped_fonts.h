#pragma once

#include <QStringList>
#include <filesystem>

namespace tarvex::qt {

// The window and the sheet are laid out for the metrics of the Liberation fonts (the
// twins of Times New Roman and Courier New); a machine without them would draw in a
// fallback that clips labels and runs the sheet's words together. The program brings
// them in a fonts folder beside its database (a build copies them there, the Debian
// package links the fonts-liberation package's files) and loads them on the first
// font it asks for.

// Loads every TrueType font of `folder`; answers the families it added.
QStringList loadShippedFonts(const std::filesystem::path& folder);

// Loads the program's own fonts once, from the fonts folder beside the shipped
// database. Needs the application object.
void loadProgramFonts();

}  // namespace tarvex::qt

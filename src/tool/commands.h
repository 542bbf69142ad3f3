#pragma once

#include <ostream>
#include <string>

#include "tool/design_batch.h"
#include "tool/run_recipe.h"

namespace tarvex::tool {

// Where the commands that draw sheets send them; empty in a tool built without Qt.
struct Outputs {
    recipe::SheetOutput recipeSheets;  // run's `print PATH`
    batch::SheetTargets sheets;        // the sheet command
    batch::SheetSender send;           // the print command
};

// The whole command line of tarvex-tool (argv[0] is the program); answers the exit
// status. Each command's options are declared once, in commands.cpp, and its --help
// page (and the manual pages made from it) are drawn from those declarations.
int toolMain(int argc, char** argv, std::ostream& out, std::ostream& err, const Outputs& outputs);

}  // namespace tarvex::tool

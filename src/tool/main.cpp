#include <cstring>
#include <exception>
#include <iostream>
#include <string>

#include "database/text_database.h"
#include "files/program_folder.h"
#include "tool/console_host.h"
#include "tool/run_recipe.h"

namespace {

constexpr const char* usage =
    "Usage: tarvex-tool COMMAND [ARGS]\n"
    "\n"
    "Commands:\n"
    "  convert [FOLDER]   convert FOLDER/mechdata.sav into FOLDER/mechdata.bin\n"
    "                     (FOLDER defaults to the tool's own program folder)\n"
    "  run RECIPE [--folder DIR]\n"
    "                     replay the window events of RECIPE headless (- reads\n"
    "                     standard input); see tarvex-tool run --help\n"
    "\n"
    "  tarvex-tool COMMAND --help   shows the usage of one command\n";

int convert(int argc, char** argv) {
    if (argc > 3) {
        std::cerr << usage;
        return 2;
    }
    const std::filesystem::path folder =
        argc == 3 ? std::filesystem::path(argv[2]) : tarvex::programFolder();
    tarvex::ConsoleHost host;
    try {
        tarvex::upgradeDatabase(folder, host);
    } catch (const tarvex::ProgramHalted&) {
        // The host has already written the message to standard error.
        return 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << usage;
        return 2;
    }
    const std::string command = argv[1];
    const bool help = argc >= 3 && std::strcmp(argv[2], "--help") == 0;
    if (command == "run") return tarvex::recipe::runCommand(argc, argv, std::cout, std::cerr);
    if (command == "--help" || command == "-h" || help) {
        std::cout << usage;
        return 0;
    }
    if (command == "convert") return convert(argc, argv);
    std::cerr << usage;
    return 2;
}

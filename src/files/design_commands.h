#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "files/design_file.h"
#include "model/editor.h"

// The File menu's Save and Load: naming, the overwrite question, writing a design
// file without ever losing the previous one, and reading one back through the same
// change rules a user's changes run.

namespace tarvex {

// The folder design files live in: "Mechs" under the program folder. It is never
// created by the program.
std::filesystem::path mechsFolder(const std::filesystem::path& programFolder);

// The open dialog's filters: all designs ("All designs (*.10 ... *.100)") first, then
// one per tonnage, "*.10" to "*.100".
std::vector<std::string> mechBayFilters();

// A name without its leading and trailing blanks.
std::string trimBlanks(std::string_view text);

// Whether a design name can be a file name inside the Mechs folder and nowhere else:
// no path separators, no "..", no control characters, none of the characters common
// file systems reserve (< > : " | ? *), and short enough for any file system.
bool safeDesignName(std::string_view name);
// Why a name is refused, in a sentence for the user; empty for a name that is taken.
std::string designNameFault(std::string_view name);

// The design's file: the Mechs folder, the name, a dot and the tonnage ("Hunter.55").
std::filesystem::path designFilePath(const std::filesystem::path& programFolder,
                                     const std::string& name, int tonnage);

// Writes one chunk of a file; the error of the write, or none. Tests pass one that
// fails part way to stand in for a full disk.
using ChunkWriter = std::function<std::error_code(int fd, std::span<const std::uint8_t> bytes)>;

// Writes the bytes to a temporary file beside the target and renames it over the
// target only once every byte is written and flushed. On any error the target is as
// it was and the temporary file is gone.
std::error_code writeFileAtomically(const std::filesystem::path& target,
                                    std::span<const std::uint8_t> bytes,
                                    const ChunkWriter& write = {});

// "&Save Mech": asks for the name, asks before replacing a file, computes the ratings
// and writes the file; every failure is a message under "Save Error". True when the
// file is written.
bool saveMech(Editor& editor, const ChunkWriter& write = {});

// "Save &Draft...": the same as "&Save Mech" for a design that need not be finished; an
// unfinished one is written with its draft part (files/draft_file.h).
bool saveDraft(Editor& editor, const ChunkWriter& write = {});

enum class LoadOutcome { Cancelled, Loaded, Failed };

// The title every failure to write or read a design file is shown under.
inline constexpr std::string_view designFileErrorTitle = "Save Error";

// "&Load Mech" without the window's own steps: the "Mech Bay" dialog, then
// loadDesignFile. Cancelled changes nothing.
LoadOutcome loadMech(Editor& editor);

// Resets to the default design, reads and checks the whole file, and only then applies
// it field by field through the change rules and re-runs every derived rule. A file
// that cannot be read or makes no sense shows its message under "Save Error" and
// leaves the default design.
LoadOutcome loadDesignFile(Editor& editor, const std::filesystem::path& file);

// Reads and checks the bytes of a design file or a draft and applies them to the
// default design (the caller resets to it first). Throws DesignFileError naming the
// first fault; a rule's halt while applying is the file's fault and throws it too.
void applyDesignBytes(Editor& editor, std::span<const std::uint8_t> bytes);

// Applies a checked file to the default design, in file order (the loading steps
// themselves, without reading or resetting). Throws DesignFileError when the rules
// refuse a value the file holds.
void applyDesignFile(Editor& editor, const DesignFile& file);

}  // namespace tarvex

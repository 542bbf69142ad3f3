#include "files/design_commands.h"

#include <memory>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <memory>
#include <optional>
#include <type_traits>

#include "changes/layout_check.h"
#include "changes/new_design.h"
#include "changes/startup.h"
#include "changes/tonnage.h"
#include "core/busy_pointer.h"
#include "files/design_fields.h"
#include "files/draft_file.h"
#include "files/file_checks.h"
#include "model/armor.h"
#include "model/dependent_values.h"
#include "model/frame.h"
#include "model/slot_counts.h"
#include "model/slot_upkeep.h"
#include "model/summary.h"
#include "options/engine.h"
#include "options/heat_sinks.h"
#include "options/jump_jets.h"
#include "options/mech_type.h"
#include "options/structure.h"
#include "options/walk.h"
#include "ratings/ratings.h"

namespace tarvex {

namespace {

const std::string saveErrorTitle{designFileErrorTitle};
const std::string accessFailure =
    "Failed to access specified device; the device is not ready, or you have insufficient "
    "privileges to access that device.";

std::error_code lastError() {
    return {errno, std::generic_category()};
}

bool isOneOf(const std::error_code& ec, std::initializer_list<std::errc> codes) {
    for (std::errc c : codes)
        if (ec == std::make_error_code(c)) return true;
    return false;
}

bool badPath(const std::error_code& ec) {
    return isOneOf(ec, {std::errc::no_such_file_or_directory, std::errc::not_a_directory,
                        std::errc::filename_too_long, std::errc::invalid_argument,
                        std::errc::illegal_byte_sequence, std::errc::is_a_directory});
}

bool accessError(const std::error_code& ec) {
    return isOneOf(ec, {std::errc::permission_denied, std::errc::operation_not_permitted,
                        std::errc::read_only_file_system, std::errc::io_error,
                        std::errc::device_or_resource_busy, std::errc::no_such_device,
                        std::errc::no_such_device_or_address, std::errc::text_file_busy});
}

// A save's error as the user reads it; the file name follows the three plain causes.
std::string saveErrorText(const std::error_code& ec, const std::filesystem::path& file) {
    const std::string where = "\r\n" + printable(file.string());
    if (badPath(ec)) return "Bad Path or File Name.  Could not save game." + where;
    if (isOneOf(ec, {std::errc::no_space_on_device, std::errc::file_too_large}) ||
        ec.value() == EDQUOT)
        return "Disk full.  Could not save game." + where;
    if (accessError(ec)) return accessFailure + where;
    return ec.message();
}

std::string loadErrorText(const std::error_code& ec) {
    if (ec == std::errc::no_such_file_or_directory)
        return "Error: File not found, or no mech entered.";
    if (badPath(ec)) return "Bad Path or File Name.  Invalid Mech name.";
    if (accessError(ec)) return accessFailure;
    return "Unknown Error: " + ec.message();
}


std::error_code writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return {};
}

// The temporary file a save writes first: ".NAME.TONS.saving-PID-N".
std::string temporaryName(const std::filesystem::path& target, unsigned serial) {
    return "." + target.filename().string() + ".saving-" + std::to_string(::getpid()) + "-" +
           std::to_string(serial);
}

// The process that wrote a temporary file of a save, read from its name.
std::optional<pid_t> savingProcess(std::string_view name) {
    const auto at = name.rfind(".saving-");
    if (name.empty() || name.front() != '.' || at == std::string_view::npos) return std::nullopt;
    const std::string_view rest = name.substr(at + 8);
    long pid = 0;
    unsigned serial = 0;
    const char* end = rest.data() + rest.size();
    const auto p = std::from_chars(rest.data(), end, pid);
    if (p.ec != std::errc{} || p.ptr == end || *p.ptr != '-' || pid <= 0) return std::nullopt;
    const auto s = std::from_chars(p.ptr + 1, end, serial);
    if (s.ec != std::errc{} || s.ptr != end) return std::nullopt;
    return static_cast<pid_t>(pid);
}

// Whether a file exists that the user may not overwrite: one the system would not let
// them write, or one whose owner took every write permission away (kept as read-only
// even for a user the system would let write it).
bool readOnlyFile(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return false;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::access(file.c_str(), W_OK) != 0 && errno != ENOENT;
}

// ---------------------------------------------------------------------------------------
// Reading.

// Every design file is at most this long, its draft part included; a longer one is
// refused before it is read.
constexpr std::size_t longestDesignFile =
    designFileFixedBytes + designFileRowBytes * designFileMaxRows + draftMarker.size() + 4 +
    8 * static_cast<std::size_t>(draftMaxWaiting);

struct ReadResult {
    std::vector<std::uint8_t> bytes;
    std::error_code error;
};

ReadResult readDesignBytes(const std::filesystem::path& file) {
    ReadResult r;
    const int fd = openRegularFile(file, r.error);
    if (fd < 0) return r;
    std::uint8_t buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.error = lastError();
            break;
        }
        if (n == 0) break;
        r.bytes.insert(r.bytes.end(), buffer, buffer + n);
        if (r.bytes.size() > longestDesignFile) break;
    }
    ::close(fd);
    return r;
}

// The rules run while a file is applied answer to this host: an inconsistency they
// would end the program for is the file's fault, so it ends only the load.
class LoadingHost : public Host {
public:
    explicit LoadingHost(Host& host) : host_(host) {}
    void showMessage(const std::string& text, const std::string& title) override {
        host_.message(text, title);
    }
    bool confirm(const std::string& text) override { return host_.confirm(text); }
    bool ask(const std::string& text, const std::string& title) override {
        return host_.ask(text, title);
    }
    std::string askText(const std::string& prompt, const std::string& title,
                        const std::string& proposed) override {
        return host_.askText(prompt, title, proposed);
    }
    std::optional<std::filesystem::path> chooseOpenFile(
        const std::string& title, const std::vector<std::string>& filters,
        const std::filesystem::path& folder) override {
        return host_.chooseOpenFile(title, filters, folder);
    }
    void chooseSplit(PlacementRequest& request) override { host_.chooseSplit(request); }
    void setBusy(bool busy) override { host_.setBusy(busy); }

protected:
    void showHalt(const std::string& text) override {
        throw DesignFileError("the design does not fit together (" + text + ")");
    }

private:
    Host& host_;
};

std::string armorPositionName(ArmorPosition position) {
    const std::string name = locationNames[locationOf(position)];
    return isRear(position) ? name + " rear" : name;
}

void expectApplied(int applied, int stored, const std::string& what) {
    if (applied != stored)
        throw DesignFileError("the " + what + " " + std::to_string(stored) +
                              " lies beyond what the design allows (" + std::to_string(applied) +
                              ")");
}

}  // namespace

// ---------------------------------------------------------------------------------------

std::filesystem::path mechsFolder(const std::filesystem::path& programFolder) {
    return programFolder / "Mechs";
}

std::vector<std::string> mechBayFilters() {
    // Every tonnage at once comes first: a folder of designs of one tonnage would look
    // empty under another tonnage's filter.
    std::string all = "All designs (";
    for (int tons = minimumTonnage; tons <= maximumTonnage; tons += tonnageStep)
        all += (tons == minimumTonnage ? "*." : " *.") + std::to_string(tons);
    std::vector<std::string> filters{all + ")"};
    for (int tons = minimumTonnage; tons <= maximumTonnage; tons += tonnageStep)
        filters.push_back("*." + std::to_string(tons));
    return filters;
}

std::string trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string designNameFault(std::string_view name) {
    // Room for ".100" and for the temporary name a save writes first, inside the 255
    // bytes every common file system allows.
    constexpr std::size_t longestName = 200;
    if (name.empty()) return "The name is empty.";
    if (name.size() > longestName)
        return "The name is " + std::to_string(name.size()) + " characters long; at most " +
               std::to_string(longestName) + " are taken.";
    if (name == ".") return "The name may not be \".\".";
    if (name.find("..") != std::string_view::npos) return "The name may not contain \"..\".";
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F)
            return "The name may not contain a control character (such as a tab).";
        if (std::string_view("/\\<>:\"|?*").find(c) != std::string_view::npos)
            return std::string("The name may not contain the character ") + c +
                   " (none of / \\ < > : \" | ? * is taken).";
    }
    // A name with a leading dot would make a hidden file, which the Mech Bay dialog and
    // the folder listings leave out: a design saved under it could not be found again.
    if (name.front() == '.') return "The name may not begin with a dot (a hidden file).";
    return {};
}

bool safeDesignName(std::string_view name) {
    return designNameFault(name).empty();
}

std::filesystem::path designFilePath(const std::filesystem::path& programFolder,
                                     const std::string& name, int tonnage) {
    return mechsFolder(programFolder) / (name + "." + std::to_string(tonnage));
}

void removeStaleSaves(const std::filesystem::path& folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::optional<pid_t> pid = savingProcess(it->path().filename().string());
        std::error_code kind;
        if (!pid || !it->is_regular_file(kind)) continue;
        // A save still running (of this or another program) keeps its file.
        if (::kill(*pid, 0) == 0 || errno != ESRCH) continue;
        std::error_code removed;
        std::filesystem::remove(it->path(), removed);
    }
}

std::error_code writeFileAtomically(const std::filesystem::path& target,
                                    std::span<const std::uint8_t> bytes, const ChunkWriter& write) {
    static std::atomic<unsigned> serial{0};
    const std::filesystem::path folder = target.parent_path();
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder / temporaryName(target, serial++);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return lastError();
    }
    if (fd < 0) return std::make_error_code(std::errc::file_exists);

    std::error_code ec = write ? write(fd, bytes) : writeAll(fd, bytes);
    // A file replaced keeps its permissions (a file shared with a group stays shared).
    if (struct stat old {}; !ec && ::stat(target.c_str(), &old) == 0 &&
                            ::fchmod(fd, old.st_mode & 0777) != 0)
        ec = lastError();
    if (!ec && ::fsync(fd) != 0) ec = lastError();
    if (::close(fd) != 0 && !ec) ec = lastError();
    if (!ec && ::rename(temporary.c_str(), target.c_str()) != 0) ec = lastError();
    if (ec) {
        ::unlink(temporary.c_str());
        return ec;
    }
    // The rename itself reaches the disk with the folder; a failure here leaves the new
    // file in place, so it is not reported.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

namespace {

// Save and Save Draft: the same questions, folder, ratings and atomic write; only the
// bytes differ for a design that is not finished.
bool saveDesign(Editor& editor, bool asDraft, const ChunkWriter& write) {
    MechDesign& d = editor.design;
    Host& host = editor.host;
    const std::string name =
        trimBlanks(host.askText("Enter the Mech Name:", "Mech Name", d.designName));
    if (name.empty()) {
        host.message("The Mech was not saved.");
        return false;
    }
    const std::filesystem::path file = designFilePath(editor.programFolder, name, d.mechWeight);
    // A name that would reach outside the Mechs folder, or that no file system takes,
    // is refused before anything is looked at or written.
    if (const std::string fault = designNameFault(name); !fault.empty()) {
        // The first line stays as every refusal starts; the next says what was refused.
        std::string text = saveErrorText(std::make_error_code(std::errc::invalid_argument), file);
        text.insert(text.find("\r\n"), "\r\n" + fault);
        host.message(text, saveErrorTitle);
        return false;
    }
    // A file the user may not write is not replaced behind their back: the rename below
    // would need only the folder's permission.
    if (readOnlyFile(file)) {
        host.message(saveErrorText(std::make_error_code(std::errc::permission_denied), file),
                     saveErrorTitle);
        return false;
    }
    removeStaleSaves(file.parent_path());
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        // The old file stays until the new one is complete: the rename replaces it.
        if (!host.ask("That mech already exists! Do you wish to overwrite it?", "Save Game")) {
            host.message("Mech was not saved!");
            return false;
        }
    }

    // An installed program keeps designs in the user's own folder, which a first save
    // may have to make; a write into a missing folder then fails as before.
    if (!editor.shippedFolder.empty()) std::filesystem::create_directories(file.parent_path(), ec);

    const BusyPointer busy(host);
    computeRatings(d, editor.table);
    std::vector<std::uint8_t> bytes;
    try {
        bytes = asDraft ? encodeDesignOrDraft(d) : encodeDesignFile(designFileOf(d));
    } catch (const DesignFileError& e) {
        host.message(e.what(), saveErrorTitle);
        return false;
    }
    if (const std::error_code written = writeFileAtomically(file, bytes, write)) {
        host.message(saveErrorText(written, file), saveErrorTitle);
        return false;
    }
    d.designName = name;
    host.message("Mech: " + name + " was successfully saved.");
    return true;
}

}  // namespace

bool saveMech(Editor& editor, const ChunkWriter& write) {
    return saveDesign(editor, false, write);
}

bool saveDraft(Editor& editor, const ChunkWriter& write) {
    return saveDesign(editor, true, write);
}

LoadOutcome loadMech(Editor& editor) {
    const auto file =
        editor.host.chooseOpenFile("Mech Bay", mechBayFilters(), mechsFolder(editor.programFolder));
    if (!file) return LoadOutcome::Cancelled;
    return loadDesignFile(editor, *file);
}

LoadOutcome loadDesignFile(Editor& editor, const std::filesystem::path& file) {
    // The user's own preferences, which a file that fails to load must not change.
    const bool lockArmor = editor.design.lockArmor;
    const bool restrictCriticals = editor.design.restrictCriticals;
    newDesign(editor);
    // The new design, to go back to when the file fails part-way: running New again over
    // a half-applied file would meet slots no rule could have built (a fixed item moved
    // into a removable slot) and halt the program. Kept on the heap, as the design's
    // grid is large.
    const auto fresh = std::make_unique<MechDesign>(editor.design);
    const BusyPointer busy(editor.host);
    std::string failure;
    const ReadResult read = readDesignBytes(file);
    if (read.error) {
        failure = loadErrorText(read.error);
    } else {
        try {
            if (read.bytes.size() > longestDesignFile)
                throw DesignFileError("the file is longer than any design file");
            applyDesignBytes(editor, read.bytes);
            // Every field may be within its range and the slots still hold what no
            // editing could build (an item in too few slots, a leg without its hip).
            if (const std::string broken = firstLayoutBreak(editor); !broken.empty())
                throw DesignFileError("the layout cannot be built: " + broken);
            editor.design.designName = file.stem().string();
            return LoadOutcome::Loaded;
        } catch (const DesignFileError& e) {
            failure = std::string("Unknown Error: ") + e.what();
        } catch (const std::exception& e) {
            failure = std::string("Unknown Error: ") + e.what();
        }
    }
    editor.host.message(failure, saveErrorTitle);
    editor.design = *fresh;
    editor.design.lockArmor = lockArmor;
    editor.design.restrictCriticals = restrictCriticals;
    return LoadOutcome::Failed;
}

void applyDesignBytes(Editor& editor, std::span<const std::uint8_t> bytes) {
    const SplitDesignFile split = splitDraft(bytes);
    const std::vector<std::int16_t> waiting = waitingMountedRows(split.draft);
    const DesignFile parsed = decodeDesignFile(split.design, editor.table, waiting);
    if (split.draft) checkDraftPart(*split.draft, parsed, editor.table);
    LoadingHost guard(editor.host);
    Editor loading{editor.design, editor.table, guard, editor.programFolder};
    applyDesignFile(loading, parsed);
    if (split.draft) applyDraftPart(loading, *split.draft);
}

namespace {

// A choice as the file numbers it; reading the file has already refused numbers
// outside the choice's range.
template <typename Choice>
Choice fromFile(std::int16_t number) {
    return choiceFromCode<Choice>(number).value_or(static_cast<Choice>(1));
}

// A value the file holds, recorded as it is; a rating or a price of 0 is "n/a".
void record(int& held, std::int16_t stored) {
    held = stored;
}
void record(std::optional<int>& held, std::int16_t stored) {
    held = stored == 0 ? std::nullopt : std::optional<int>(stored);
}
void record(float& held, float stored) {
    held = stored;
}
void record(std::optional<double>& held, float stored) {
    held = stored == 0.0f ? std::nullopt : std::optional<double>(stored);
}

// ---------------------------------------------------------------------------------------
// Each field of the table applied to the design, in file order.

template <typename Choice>
void apply(Editor& editor, const designfield::ChoiceField<Choice>& c, const DesignFile& f) {
    editor.design.*c.design = fromFile<Choice>(f.*c.file);
}
void apply(Editor& editor, const designfield::SwitchField& s, const DesignFile& f) {
    editor.design.*s.design = f.*s.file;
    if (s.shows) s.shows(editor.design);
}
template <typename Held>
void apply(Editor& editor, const designfield::NumberField<Held>& n, const DesignFile& f) {
    const std::int16_t stored = f.*n.file;
    if constexpr (std::is_same_v<Held, Bounded>) {
        n.rule(editor, stored);
        expectApplied((editor.design.*n.design).value, stored, n.label);
    } else if (n.rule) {
        n.rule(editor, stored);
    } else {
        record(editor.design.*n.design, stored);
    }
}
template <typename Held>
void apply(Editor& editor, const designfield::AmountField<Held>& a, const DesignFile& f) {
    record(editor.design.*a.design, f.*a.file);
}
void apply(Editor& editor, const designfield::ArmorField& a, const DesignFile& f) {
    // The mech type decides the front legs' structure, and with it their armor maxima.
    setInternalStructure(editor, f.mechWeight);
    const auto& stored = f.*a.file;
    for (std::size_t i = 0; i < designFileArmorOrder.size(); ++i)
        setArmor(editor, designFileArmorOrder[i], stored[i]);
    // Checked once all are set: with the armor locked, a side also sets its other side.
    for (std::size_t i = 0; i < designFileArmorOrder.size(); ++i)
        expectApplied((editor.design.*a.design)[designFileArmorOrder[i]], stored[i],
                      "armor of " + armorPositionName(designFileArmorOrder[i]));
}
template <typename Held, std::size_t N>
void apply(Editor& editor, const designfield::EntriesField<Held, N>& e, const DesignFile& f) {
    for (std::size_t i = 0; i < N; ++i) (editor.design.*e.design).entries[i + 1] = (f.*e.file)[i];
}
// The rows as the file holds them; none waits to be placed.
void apply(Editor& editor, const designfield::MountedField& m, const DesignFile& f) {
    MountedList& list = editor.design.*m.design;
    list.clear();
    for (const ItemRef& row : f.*m.file) {
        list.rows.push_back(row);
        if (row.itemIndex > 0) ++list.count;
    }
    editor.design.unplaced.rows.clear();
}
// The slots as the file holds them, each drawn as the critical list draws it.
void apply(Editor& editor, const designfield::GridField& g, const DesignFile& f) {
    MechDesign& d = editor.design;
    for (Location location : allLocations) {
        for (int slot = 0; slot <= slotsPerLocation; ++slot) {
            const DesignFile::Slot& s = (f.*g.file)[location][slot];
            SlotEntry& e = (d.*g.design).at(location, slot);
            e = SlotEntry{};
            e.techBase = s.techBase;
            e.listType = listTypeFromNumber(s.listType);
            e.content = s.content;
            e.mountedRow = s.mountedRow;
            e.flags = s.flags;
            if (slot == 0) continue;
            setSlotStyle(d, location, slot, SlotStyle::Normal);
            setSlotText(editor, location, slot);
            if (s.flags & slotflag::armored) setSlotStyle(d, location, slot, SlotStyle::Armored);
        }
    }
}
void apply(Editor& editor, const designfield::CategoryField& c, const DesignFile& f) {
    editor.design.tonnage[c.category] = f.*c.file;
}

// Totals and counts a file cannot be trusted with, taken from the items it places.
void recountFromSlots(Editor& editor) {
    MechDesign& d = editor.design;
    // Totals that disagree with the items the file holds (a file written by hand, or
    // damaged) are counted afresh, so that the summary shows what the design weighs and
    // no later change can take a category below nothing. The program's own files agree.
    const EquipmentWeights counted = countEquipmentWeights(editor);
    if (!sameCategoryWeight(counted.weapons, d.tonnage[SummaryCategory::Weapons]))
        setCategory(d, SummaryCategory::Weapons, counted.weapons);
    if (!sameCategoryWeight(counted.other, d.tonnage[SummaryCategory::OtherEquipment]))
        setCategory(d, SummaryCategory::OtherEquipment, counted.other);

    // The numbers of heat sink and jump jet items follow from what the slots hold, not
    // from the counts the file stores: where the two disagree, the design would count
    // items it does not hold, and no later change of the options could put that right.
    // What the options call for beyond what is placed waits in the critical list, as
    // after any change of them. The program's own files always agree.
    d.heatSinkItems = placedHeatSinkItems(editor);
    adjustJumpJetItems(editor, d.jumpRating.value - placedJumpJets(d));
}

// An armless design has no arms: whatever the file still places there goes back to the
// critical list.
void emptyArmlessArms(Editor& editor) {
    MechDesign& d = editor.design;
    if (d.mechType != MechType::Armless) return;
    for (Location location : {Location::LeftArm, Location::RightArm}) {
        for (int slot = 1; slot <= slotsPerLocation; ++slot) {
            clearArmored(editor, location, slot);
            d.grid.at(location, slot).flags = 0;
            if (d.grid.at(location, slot).content > 0) clearSlot(editor, location, slot);
        }
        setArmor(editor, frontOf(location), 0);
    }
}

}  // namespace

void applyDesignFile(Editor& editor, const DesignFile& f) {
    forEachDesignField([&](const auto& field) { apply(editor, field, f); });
    recountFromSlots(editor);
    emptyArmlessArms(editor);

    updateEngineRating(editor);
    placeEngineSlots(editor);
    setInternalStructure(editor, editor.design.mechWeight);
    placeEndoSteel(editor);
    placeFerroFibrous(editor);
    updateArmorWeight(editor);
    updateHeatSinks(editor);
    updateJumpWeight(editor);
    applyLimbLayout(editor);
    resizeLayout(editor);
    recalculateSpecialValues(editor);
    updateTonnageSummary(editor);
    labelGyroSlots(editor);
}

}  // namespace tarvex

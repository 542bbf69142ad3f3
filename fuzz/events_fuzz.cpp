// libFuzzer target for the window's events, built and run by fuzz/run.
//
// An input is a sequence of window events of six bytes each, from a small alphabet:
// scroll-bar moves to any value, clicks on the buttons (Upgrade among them), menu
// choices, double-clicks and pop-up choices on any cell, and answers for the next dialog
// (a design file to load among them: whole, cut short or missing). Each event runs through
// the command-line tool's recipe runner, exactly as `tarvex-tool run` would run it, on
// a design started as the program starts. After every event the design's invariants
// must hold, and no rule may end the program. The custom mutator keeps inputs whole
// events and favours the values the window's ranges turn on.

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "changes/design_invariants.h"
#include "database/text_database.h"
#include "tool/run_recipe.h"
#include "tool/scripted_host.h"
#include "ui/window_model.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace tarvex;

constexpr std::size_t eventSize = 6;
constexpr std::size_t maxEvents = 64;

// The recipe host, noting whether a recipe error came from inside a dialog: the design
// may then be half way through a command, a state no user can leave it in, so the
// sequence ends there as the tool's run would.
class FuzzHost : public recipe::ScriptedHost {
public:
    using ScriptedHost::ScriptedHost;
    bool dialogFailed = false;
    std::string haltText;

    template <typename F>
    auto guard(F f) -> decltype(f()) {
        try {
            return f();
        } catch (const recipe::RecipeError&) {
            dialogFailed = true;
            throw;
        }
    }

    void showMessage(const std::string& text, const std::string& title) override {
        guard([&] { ScriptedHost::showMessage(text, title); });
    }
    bool confirm(const std::string& text) override {
        return guard([&] { return ScriptedHost::confirm(text); });
    }
    bool ask(const std::string& text, const std::string& title) override {
        return guard([&] { return ScriptedHost::ask(text, title); });
    }
    std::string askText(const std::string& prompt, const std::string& title,
                        const std::string& proposed) override {
        return guard([&] { return ScriptedHost::askText(prompt, title, proposed); });
    }
    std::optional<std::filesystem::path> chooseOpenFile(const std::string& title,
                                                        const std::vector<std::string>& filters,
                                                        const std::filesystem::path& f) override {
        return guard([&] { return ScriptedHost::chooseOpenFile(title, filters, f); });
    }
    void chooseSplit(PlacementRequest& request) override {
        guard([&] { ScriptedHost::chooseSplit(request); });
    }

protected:
    void showHalt(const std::string& text) override { haltText = text; }
};

// The design files a Load answer may name: the seed designs, one cut short, and one
// that is not there.
constexpr std::array<const char*, 7> designFiles{
    "Mechs/armless.40", "Mechs/hunter.50", "Mechs/quad.60",   "Mechs/rich.55",
    "Mechs/striker.65", "Mechs/cut.55",    "Mechs/missing.50"};

// A program folder as installed: the text database (so that Upgrade has something to
// convert) and a Mechs folder holding the seed designs of the design fuzzer.
const std::filesystem::path& folder() {
    static const std::filesystem::path path = [] {
        namespace fs = std::filesystem;
        auto p = fs::temp_directory_path() / ("tarvex_events_fuzz_" + std::to_string(::getpid()));
        fs::create_directories(p / "Mechs");
        fs::copy_file(TARVEX_SOURCE_DIR "/data/" + std::string(database::textFileName),
                      p / database::textFileName, fs::copy_options::overwrite_existing);
        for (const auto& seed : fs::directory_iterator(TARVEX_SOURCE_DIR "/fuzz/corpus/design"))
            fs::copy_file(seed.path(), p / "Mechs" / seed.path().filename(),
                          fs::copy_options::overwrite_existing);
        fs::copy_file(p / "Mechs/rich.55", p / "Mechs/cut.55",
                      fs::copy_options::overwrite_existing);
        fs::resize_file(p / "Mechs/cut.55", fs::file_size(p / "Mechs/cut.55") / 2);
        return p;
    }();
    return path;
}

const EquipmentTable& table() {
    static const EquipmentTable shipped = [] {
        std::ostream nowhere(nullptr);
        recipe::ScriptedHost host(nowhere, nowhere, folder());
        return loadEquipmentText(TARVEX_SOURCE_DIR "/data", host);
    }();
    return shipped;
}

// Every item of a menu that does something, with the captions leading to it.
void leaves(const std::vector<MenuItem>& items, std::vector<std::string>& path,
            std::vector<std::vector<std::string>>& out) {
    for (const MenuItem& item : items) {
        if (item.isSeparator()) continue;
        path.push_back(item.caption);
        if (item.items.empty())
            out.push_back(path);
        else
            leaves(item.items, path, out);
        path.pop_back();
    }
}

const std::vector<std::vector<std::string>>& menuChoices() {
    static const auto choices = [] {
        std::vector<std::vector<std::string>> out;
        for (const MenuId menu : barMenus) {
            std::vector<std::string> path{menuCaption(menu)};
            leaves(menuTemplate(menu).items, path, out);
        }
        return out;
    }();
    return choices;
}

// The captions of the pop-ups a kind of cell opens.
const std::vector<std::string>& popupChoices(recipe::Cell::Kind kind) {
    static const auto of = [](std::initializer_list<MenuId> popups) {
        std::vector<std::string> out;
        for (const MenuId popup : popups) {
            const Menu menu = menuTemplate(popup);
            for (const MenuItem& item : menu.items)
                if (!item.isSeparator() && item.items.empty()) out.push_back(item.caption);
        }
        return out;
    };
    static const std::vector<std::string> slot = of({MenuId::Layout});
    static const std::vector<std::string> listRow = of({MenuId::ItemList});
    static const std::vector<std::string> criticalRow = of({MenuId::Critical, MenuId::MechList});
    static const std::vector<std::string> armor = of({MenuId::ArmorList});
    switch (kind) {
        case recipe::Cell::Kind::Slot:
            return slot;
        case recipe::Cell::Kind::List:
            return listRow;
        case recipe::Cell::Kind::Critical:
            return criticalRow;
        case recipe::Cell::Kind::Armor:
            break;
    }
    return armor;
}

constexpr std::array<ScrollControl, 8> scrollControls{
    ScrollControl::MechWeight,   ScrollControl::Walk,        ScrollControl::JumpRating,
    ScrollControl::JumpBoosters, ScrollControl::HeatSinks,   ScrollControl::Armor,
    ScrollControl::ListBox,      ScrollControl::CriticalList};

// The command an event stands for in the window as it is now; nothing for an event the
// window cannot take at all (a hidden bar or button, a cell not on screen), which a
// user could not perform either.
std::optional<recipe::Command> commandOf(const std::uint8_t* e, const WindowEditor& editor) {
    const WindowState& w = editor.window;
    recipe::Command c;
    const std::uint8_t a = e[1];
    const std::uint8_t b = e[2];
    const std::uint8_t v = e[3];
    switch (e[0] % 6) {
        case 0: {
            c.kind = recipe::Command::Kind::Scroll;
            c.scroll = scrollControls[a % scrollControls.size()];
            c.position = c.scroll == ScrollControl::Armor
                             ? code(allArmorPositions[b % allArmorPositions.size()])
                             : 0;
            // Any value at all: the bar keeps it inside its range.
            c.value = static_cast<std::int16_t>(e[4] | (e[5] << 8));
            const auto name = scrollControlName(c.scroll, c.position);
            c.control = {name, std::nullopt};
            if (!scrollBarShown(editor, c.scroll, c.position)) return std::nullopt;
            return c;
        }
        case 1: {
            c.kind = recipe::Command::Kind::Click;
            static constexpr std::array<const char*, 5> buttons{"p_layout", "p_mode", "o_list_base",
                                                                "o_list_type", "cb_upgrade"};
            static constexpr std::array<int, 5> counts{8, 2, 2, 6, 1};
            const std::size_t which = a % buttons.size();
            const int index = b % counts[which] + 1;
            c.control = {buttons[which], which == 4 ? std::optional<int>() : index};
            if (which == 0 && !locationButtonShown(editor.design, index)) return std::nullopt;
            // Upgrade rewrites the whole database file, a thousand times the cost of any
            // other event; pressed rarely, it still comes up in every long run.
            if (which == 4 && b % 16 != 0) return std::nullopt;
            return c;
        }
        case 2: {
            c.kind = recipe::Command::Kind::Menu;
            const auto& choices = menuChoices();
            c.captions = choices[static_cast<std::size_t>((a << 8) | b) % choices.size()];
            return c;
        }
        case 3:
        case 4: {
            const bool popup = e[0] % 6 == 4;
            c.kind = popup ? recipe::Command::Kind::Popup : recipe::Command::Kind::DoubleClick;
            switch (a % (popup ? 4 : 3)) {
                case 0:
                    c.cell = {recipe::Cell::Kind::Slot, code(w.shownLocation),
                              b % slotsPerLocation + 1, std::nullopt};
                    if (!slotCellShown(editor.design, c.cell.location, c.cell.number))
                        return std::nullopt;
                    break;
                case 1:
                    c.cell = {recipe::Cell::Kind::List, 0, b % listPanelRows + 1, std::nullopt};
                    break;
                case 2:
                    c.cell = {recipe::Cell::Kind::Critical, 0, b % criticalListRows + 1,
                              std::nullopt};
                    break;
                default:
                    c.cell = {recipe::Cell::Kind::Armor, 0, 0, std::nullopt};
            }
            if (popup) {
                const auto& captions = popupChoices(c.cell.kind);
                c.captions = {captions[v % captions.size()]};
            }
            return c;
        }
        default: {
            c.kind = recipe::Command::Kind::Answer;
            recipe::Answer& answer = c.answer;
            switch (a % 9) {
                case 0:
                    answer.kind = recipe::Answer::Kind::Yes;
                    break;
                case 1:
                    answer.kind = recipe::Answer::Kind::No;
                    break;
                case 2:
                    answer.kind = recipe::Answer::Kind::Ok;
                    break;
                case 3:
                    answer.kind = recipe::Answer::Kind::Text;
                    answer.text = b % 2 ? "Fuzz" : " ";
                    break;
                case 4:
                    answer.kind = recipe::Answer::Kind::Cancel;
                    break;
                case 5:
                case 6:
                    answer.kind = recipe::Answer::Kind::Split;
                    answer.primary = b % (slotsPerLocation + 1);
                    answer.secondary = v % 6 == 0 ? 0 : v % 6 + 1;  // none, or LT..RA
                    answer.secondaryCount = e[4] % (slotsPerLocation + 1);
                    break;
                case 7:
                    answer.kind = recipe::Answer::Kind::File;
                    answer.text = designFiles[b % designFiles.size()];
                    break;
                default:
                    answer.kind = recipe::Answer::Kind::Abort;
            }
            return c;
        }
    }
}

// The event as a recipe line, so that a finding replays with `tarvex-tool run`.
std::string recipeLine(const recipe::Command& c) {
    std::string captions;
    for (const std::string& caption : c.captions) captions += " \"" + caption + "\"";
    switch (c.kind) {
        case recipe::Command::Kind::Scroll:
            return "scroll " + c.control.text() + " " + std::to_string(c.value);
        case recipe::Command::Kind::Click:
            return "click " + c.control.text();
        case recipe::Command::Kind::Menu:
            return "menu" + captions;
        case recipe::Command::Kind::DoubleClick:
            return "dblclick " + c.cell.text();
        case recipe::Command::Kind::Popup:
            return "popup " + c.cell.text() + captions;
        case recipe::Command::Kind::Answer:
            return "answer " + c.answer.describe();
        default:
            return "# (not an event)";
    }
}

[[noreturn]] void finding(const std::string& what, std::size_t event) {
    std::fprintf(stderr, "\n*** after event %zu: %s\n", event + 1, what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each input starts from the shipped table: an Upgrade puts its converted table in the
    // place of the one the window owns.
    auto owned = std::make_unique<EquipmentTable>(table());
    std::ostream nowhere(nullptr);
    // On the heap: clang 14 crashes compiling a local of the design's grid type.
    const auto design = std::make_unique<MechDesign>();
    const auto window = std::make_unique<WindowState>();
    FuzzHost host(nowhere, nowhere, folder());
    WindowEditor editor{{*design, *owned, host, folder()}, *window};
    editor.ownedTable = owned.get();
    host.attach(*design);
    openMainWindow(editor);
    window->visible = true;
    recipe::Runner runner(editor, host, nowhere);
    if (const std::string broken = firstBrokenInvariant(editor); !broken.empty())
        finding("the new design: " + broken, 0);

    const std::size_t events = std::min(size / eventSize, maxEvents);
    for (std::size_t i = 0; i < events; ++i) {
        std::optional<recipe::Command> command = commandOf(data + i * eventSize, editor);
        if (!command) continue;
        command->line = static_cast<int>(i + 1);
        // TARVEX_FUZZ_ECHO=1 with an input file as the only argument prints its recipe.
        static const bool echo = std::getenv("TARVEX_FUZZ_ECHO") != nullptr;
        if (echo) std::fprintf(stderr, "%s\n", recipeLine(*command).c_str());
        try {
            runner.execute(*command);
        } catch (const recipe::RecipeError&) {
            // A step the window does not allow leaves the design as a user would find it
            // after closing the menu; a dialog that could not take its answer does not.
            if (host.dialogFailed) return 0;
        } catch (const ProgramHalted&) {
            finding("the program halted: " + host.haltText, i);
        }
        if (runner.closedAt() != 0) return 0;
        if (const std::string broken = firstBrokenInvariant(editor); !broken.empty())
            finding(broken, i);
    }
    return 0;
}

// Mutates whole events: most often one field of one event, set to a value the window's
// ranges turn on or to anything; otherwise an event inserted, removed or repeated.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
    std::srand(seed);
    const std::size_t limit = std::min(maxSize, maxEvents * eventSize) / eventSize * eventSize;
    if (limit == 0) return 0;
    size = std::min(size / eventSize * eventSize, limit);
    const auto random = [](std::size_t n) { return static_cast<std::size_t>(std::rand()) % n; };
    const std::size_t events = size / eventSize;
    switch (events == 0 ? 0 : random(6)) {
        case 0:  // insert a random event
            if (size + eventSize <= limit) {
                const std::size_t at = random(events + 1) * eventSize;
                std::memmove(data + at + eventSize, data + at, size - at);
                for (std::size_t k = 0; k < eventSize; ++k)
                    data[at + k] = static_cast<std::uint8_t>(std::rand());
                return size + eventSize;
            }
            break;
        case 1: {  // remove one
            const std::size_t at = random(events) * eventSize;
            std::memmove(data + at, data + at + eventSize, size - at - eventSize);
            return size - eventSize;
        }
        case 2:  // repeat one, as a user clicking the same thing again
            if (size + eventSize <= limit) {
                const std::size_t at = random(events) * eventSize;
                std::memmove(data + at + eventSize, data + at, size - at);
                return size + eventSize;
            }
            break;
        case 3: {  // a scroll value at an edge the ranges turn on
            static constexpr std::array<int, 12> edges{0,  1,   5,  10,    12,  20,
                                                       40, 100, -1, 32767, 999, -32768};
            const std::size_t at = random(events) * eventSize;
            const int value = edges[random(edges.size())] + static_cast<int>(random(3)) - 1;
            data[at + 4] = static_cast<std::uint8_t>(value & 0xFF);
            data[at + 5] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
            return size;
        }
        default: {  // one byte of one event
            const std::size_t at = random(events) * eventSize + random(eventSize);
            data[at] = random(2) ? static_cast<std::uint8_t>(std::rand())
                                 : static_cast<std::uint8_t>(data[at] + random(3) - 1);
            return size;
        }
    }
    const std::size_t grown = LLVMFuzzerMutate(data, size, limit);
    return grown / eventSize * eventSize;
}

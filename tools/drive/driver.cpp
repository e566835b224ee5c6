/*
 * Turns one line of text into one action on the headless host and one line of JSON. Execute wraps
 * the line in Arguments, Run picks the command and takes its words in order, and whatever throws
 * on the way becomes an error answer. Commands use window pixels with y down while the host works
 * in screen pixels with y up, so positions are flipped on the way in and on the way out.
 */
#include "drive/driver.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "drive/visible_nodes.h"
#include "hands/board_view.h"
#include "platform/device/screen.h"
#include "platform/io/files.h"
#include "puzzle_engine/board/puzzle.h"

namespace mosaria {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kLongestWait = 24 * 60 * 60;
constexpr double kLongestSkip = 50 * 365 * kLongestWait;

/// From window pixels to screen pixels, and back.
Vec2 Flipped(Vec2 point) {
    // The flip is its own inverse: on a screen 1000 high, 100 becomes 900 and 900 becomes 100
    // again.
    return {point.x, Screen::Current().Size().y - point.y};
}

// Multiplying by a double matters: 12.34 becomes 12.3, where a float result would print a tail of
// stray digits.
double Tidy(float pixels) {
    return std::round(pixels * 10.0) / 10;
}

Json Describe(const VisibleNode& visible) {
    Json entry{{"path", visible.node->Path()}, {"components", Json::array()}};
    for (const auto& component : visible.node->Components()) entry["components"].push_back(component->ClassName());
    if (visible.text) entry["text"] = *visible.text;
    // With y up, Top is the larger y, so flipping this corner gives the window's top left. Width
    // and height need no flip.
    const Vec2 topLeft = Flipped({visible.rect.Left(), visible.rect.Top()});
    entry["rect"] = {Tidy(topLeft.x), Tidy(topLeft.y), Tidy(visible.rect.width), Tidy(visible.rect.height)};
    entry["reachable"] = visible.IsReachable();
    return entry;
}

Json Describe(Vec2 screenPoint) {
    const Vec2 point = Flipped(screenPoint);
    return {Tidy(point.x), Tidy(point.y)};
}

Json Describe(const PuzzlePiece& piece) {
    // Indexed by the value of the piece's state, so the names must stay in the order of that enum.
    constexpr const char* kStateNames[] = {"Tray", "Overlay", "Board"};
    // A piece that is not shown has no position and gets a null "at"; "cell" is given either way.
    const std::optional<Vec2> at = ShownAt(piece);
    return {{"column", piece.IndexX()},
            {"row", piece.IndexY()},
            {"state", kStateNames[static_cast<int>(piece.State())]},
            {"cluster", piece.GetPuzzle().ClusterIdOf(piece)},
            {"at", at ? Describe(*at) : Json()},
            {"cell", Describe(CellOnScreen(piece.GetPuzzle(), piece.Cell()))}};
}

Json DescribeBoard() {
    const Puzzle* puzzle = FindShownPuzzle();
    if (!puzzle) throw std::runtime_error("no puzzle is being played");
    const Grid& grid = puzzle->GetGrid();
    Json pieces = Json::array();
    for (int index = 0; index < grid.Count(); ++index) pieces.push_back(Describe(*puzzle->PieceAt(grid.CellAt(index))));
    return {{"rows", grid.rows}, {"columns", grid.columns}, {"pieces", std::move(pieces)}};
}

}  // namespace

/// The words of a command, taken one by one. Whatever is missing or wrong throws std::invalid_argument.
class Driver::Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    template <class T>
    T Take(const char* what) {
        // Stays without a value until the read succeeds; a failed read throws before it could be
        // used.
        T value;
        if (!(words_ >> value)) throw std::invalid_argument(std::string("expected ") + what);
        return value;
    }

    // Flips here, so callers pass the result straight to the host. Points outside the screen are
    // not refused.
    Vec2 Point() {
        const auto x = Take<float>("a position X Y");
        return Flipped({x, Take<float>("a position X Y")});
    }

    // Zero and the limit itself are both accepted.
    double Seconds(double most = kLongestWait) {
        const auto seconds = Take<double>("a number of seconds");
        if (seconds < 0 || seconds > most) throw std::invalid_argument("the number of seconds is out of range");
        return seconds;
    }

    std::string Rest(const char* what) {
        std::string rest;
        // Skipping the blanks first lets a file name contain spaces but not begin with one. At the
        // end of the line nothing is left for getline, which then fails.
        if (!std::getline(words_ >> std::ws, rest)) throw std::invalid_argument(std::string("expected ") + what);
        return rest;
    }

private:
    std::istringstream words_;
};

std::string Driver::Execute(const std::string& line) {
    Answer answer{{"ok", true}};
    try {
        Arguments arguments(line);
        Run(arguments.Take<std::string>("a command"), arguments, answer);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so parts that were filled in before the failure are dropped.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // This runs outside the try block, so text that is not valid UTF-8 is replaced instead of
    // throwing. An indent of -1 keeps the answer on one line.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Driver::Run(const std::string& command, Arguments& arguments, Answer& answer) {
    if (command == "wait") {
        host_.Wait(arguments.Seconds());
    } else if (command == "tap") {
        host_.Tap(arguments.Point());
    } else if (command == "drag") {
        // Two statements, because the order in which function arguments are evaluated is not fixed
        // and the points could be swapped.
        const Vec2 from = arguments.Point();
        const Vec2 to = arguments.Point();
        host_.Drag(from, to, arguments.Seconds());
    } else if (command == "touch") {
        Touch(arguments);
    } else if (command == "nodes") {
        answer["nodes"] = Json::array();
        for (const VisibleNode& visible : VisibleNodes()) answer["nodes"].push_back(Describe(visible));
    } else if (command == "board") {
        // Merges rows, columns and pieces into the answer next to "ok" instead of nesting them.
        answer.update(DescribeBoard());
    } else if (command == "shot") {
        Shot(arguments.Rest("a file name"));
    } else if (command == "pause" || command == "resume") {
        host_.SendToBackground(command == "pause");
    } else if (command == "skip") {
        host_.Clock().Advance(arguments.Seconds(kLongestSkip));
    } else if (command == "quit") {
        // Only sets a flag, so this command still gets its answer before the caller stops.
        hasQuit_ = true;
    } else {
        throw std::invalid_argument("unknown command " + command);
    }
}

// A finger stays down between commands, so several can be held at once by giving them different
// numbers.
void Driver::Touch(Arguments& arguments) {
    const auto finger = arguments.Take<int>("a finger's number");
    const auto phase = arguments.Take<std::string>("down, move or up");
    const Vec2 position = arguments.Point();
    if (phase == "down") return host_.Press(position, finger);
    if (phase == "move") return host_.Move(position, finger);
    if (phase == "up") return host_.Release(position, finger);
    throw std::invalid_argument("expected down, move or up");
}

void Driver::Shot(const std::string& file) {
    const auto png = EncodePng(host_.Screenshot());
    // A relative name is resolved against the working directory. A failed encoding skips the write
    // and hands on its own error.
    const Status written = png ? WriteFile(std::filesystem::absolute(file), *png) : png.Error();
    if (!written) throw std::runtime_error(written.Error().message);
}

}  // namespace mosaria

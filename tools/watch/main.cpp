// Watches the game's window from outside, as one more client of the X server, and touches it as a mouse would: the
// window's changes come from the DAMAGE extension, the pointer is moved with XTEST, the window is resized as a window
// manager would, and the time that the game spends comes from /proc. It knows nothing of the game but its window and
// its process.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <numbers>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <fmt/format.h>
#include <poll.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

Clock::time_point Later(Clock::time_point from, Seconds seconds) {
    return from + std::chrono::duration_cast<Clock::duration>(seconds);
}

double Elapsed(Clock::time_point from, Clock::time_point to) {
    return Seconds(to - from).count();
}

/// The rectangles that one frame shows reach the server within this much of each other; frames are further apart.
constexpr unsigned long kSameFrameMilliseconds = 2;
/// A frame that changes less than this share of the window is a small animation, such as a tutorial's hand or a
/// button's pulse, and does not count as the screen arriving somewhere. In a window of 540 x 1170, the hand that points
/// at a picture changes up to a twentieth of it, and so do the hand and the hint button's pulse together on the board.
constexpr double kLargeShare = 1.0 / 8;
/// A screen has arrived when no large change has followed for this long.
constexpr Seconds kSettledAfter{3};
constexpr Seconds kLongestSettling{60};
/// A window is still when it has changed nothing at all for this long. While anything moves, the game shows a frame
/// every 25 ms at the least, but a toast stands unchanged for 2 s before it fades.
constexpr Seconds kStillAfter{2.5};
/// A resized window is shown whole within a few frames, and those that follow come as soon.
constexpr Seconds kLongestResizing{10};
constexpr Seconds kRedrawnAfter{0.5};
/// A frame at 120 a second takes 8.3 ms, which the server's clock, in whole milliseconds, may show as up to 9.
constexpr unsigned long kFrameMilliseconds = 9;
/// A mouse reports its moves this often.
constexpr double kMovesPerSecond = 120;
constexpr Seconds kLiftSeconds{0.5};
constexpr double kTurnsPerSecond = 1;
constexpr unsigned kLeftButton = 1;
/// A piece is taken out of the tray by a move upwards, since a move sideways scrolls the tray. It is then carried
/// across in a few steps, as a hand would, and held still a moment before it is let go.
constexpr double kTakeUpPixels = 60;
constexpr Seconds kTakeUpAfter{0.1};
constexpr int kCarrySteps = 5;
constexpr Seconds kCarryStep{0.1};
constexpr Seconds kHoldBeforeDrop{0.3};

struct Point {
    double x = 0;
    double y = 0;
};

Point Along(Point from, Point to, double progress) {
    return {from.x + (to.x - from.x) * progress, from.y + (to.y - from.y) * progress};
}

/// What the watcher was doing when it sent each of its requests. The server reports a request that failed later than
/// it was sent, often once the watcher has gone on to something else, so an error is matched to its step by the
/// request's serial number. Xlib's error handler is given no state of ours, hence one record for the process.
class Steps {
public:
    /// The requests sent from now on, until the next step, are for `what`.
    void Begin(Display* display, std::string_view what) {
        if (steps_.empty() || steps_.back().what != what) steps_.push_back({NextRequest(display), what});
    }

    /// Names an extension in use, whose requests the server reports by its number.
    void AddExtension(Display* display, const char* name) {
        int major = 0, firstEvent = 0, firstError = 0;
        if (XQueryExtension(display, name, &major, &firstEvent, &firstError)) extensions_.push_back({major, name});
    }

    /// "while resizing the window: BadWindow (X_ConfigureWindow)". Sends no request, as an error handler must not.
    std::string Describe(Display* display, const XErrorEvent& error) const {
        return fmt::format("while {}: {} ({})", StepOf(error.serial), ErrorName(display, error),
                           RequestName(display, error));
    }

private:
    struct Step {
        unsigned long firstRequest;
        std::string_view what;
    };
    struct Extension {
        int major;
        const char* name;
    };

    std::string_view StepOf(unsigned long serial) const {
        const auto after = std::upper_bound(steps_.begin(), steps_.end(), serial,
                                            [](unsigned long s, const Step& step) { return s < step.firstRequest; });
        return after == steps_.begin() ? "connecting to the display" : std::prev(after)->what;
    }

    /// The error's short name, such as "BadWindow", without the text that explains it.
    static std::string ErrorName(Display* display, const XErrorEvent& error) {
        char text[256] = "";
        XGetErrorText(display, error.error_code, text, sizeof text);
        const std::string name(text);
        return name.substr(0, name.find(' '));
    }

    /// The name of the request, such as "X_ConfigureWindow" or, for an extension's, "XDamageCreate".
    std::string RequestName(Display* display, const XErrorEvent& error) const {
        // The server's own requests are numbered below 128, each extension's by its own number and a minor one.
        constexpr int kFirstExtensionRequest = 128;
        std::string key = std::to_string(error.request_code);
        if (error.request_code >= kFirstExtensionRequest) {
            const auto extension = std::find_if(extensions_.begin(), extensions_.end(),
                                                [&](const Extension& e) { return e.major == error.request_code; });
            if (extension == extensions_.end()) return fmt::format("request {}.{}", key, error.minor_code);
            key = fmt::format("{}.{}", extension->name, error.minor_code);
        }
        char name[256] = "";
        XGetErrorDatabaseText(display, "XRequest", key.c_str(), "", name, sizeof name);
        std::string_view found(name);
        found.remove_prefix(std::min(found.find_first_not_of(' '), found.size()));
        return found.empty() ? "request " + key : std::string(found);
    }

    std::vector<Step> steps_;
    std::vector<Extension> extensions_;
};

Steps steps;

/// Xlib's own handler prints the error and ends the process; this one also says which step failed.
int ReportError(Display* display, XErrorEvent* error) {
    std::cerr << "An X error " << steps.Describe(display, *error) << '\n';
    std::exit(1);
}

/// Window pixels from the top left, the far edges excluded.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsEmpty() const { return left >= right || top >= bottom; }
    bool Holds(const Box& other) const {
        return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
    }
    Box Union(const Box& other) const {
        if (IsEmpty()) return other;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};

/// Seconds of processor time that a process and all its threads have used.
class ProcessClock {
public:
    explicit ProcessClock(int pid) : path_(fmt::format("/proc/{}/stat", pid)) {}

    double Used() const {
        std::ifstream file(path_);
        if (!file) throw std::runtime_error("The game's process has gone: " + path_);
        const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The name in parentheses may hold spaces; of the fields after it, utime and stime are the 12th and 13th.
        std::istringstream fields(stat.substr(stat.rfind(')') + 1));
        std::string skipped;
        for (int i = 0; i < 11; ++i) fields >> skipped;
        unsigned long long user = 0, system = 0;
        fields >> user >> system;
        if (!fields) throw std::runtime_error("Cannot read the processor time in " + path_);
        return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

private:
    std::string path_;
};

/// What the window showed over a stretch of time: its frames, when each began on the server's clock, when the last
/// large one and the last of any size came, and the bounds of all that changed.
struct Watched {
    int frames = 0;
    std::vector<unsigned long> frameTimes;
    std::optional<Clock::time_point> lastLargeFrame;
    std::optional<Clock::time_point> lastChange;
    Box changed;

    /// The share of frames that came within `milliseconds` of the one before.
    double ShareWithin(unsigned long milliseconds) const {
        if (frameTimes.size() < 2) return 0;
        std::size_t within = 0;
        for (std::size_t i = 1; i < frameTimes.size(); ++i) within += frameTimes[i] - frameTimes[i - 1] <= milliseconds;
        return static_cast<double>(within) / static_cast<double>(frameTimes.size() - 1);
    }
};

/// One client's view of the game's window.
class GameWindow {
public:
    explicit GameWindow(unsigned long id) : display_(XOpenDisplay(nullptr)), window_(id) {
        if (!display_) throw std::runtime_error("Cannot open the display");
        steps.Begin(display_, "opening the window");
        int errorBase = 0, major = 0, minor = 0;
        if (!XDamageQueryExtension(display_, &damageEvents_, &errorBase) ||
            !XTestQueryExtension(display_, &errorBase, &errorBase, &major, &minor))
            throw std::runtime_error("The X server lacks the DAMAGE or XTEST extension");
        steps.AddExtension(display_, "DAMAGE");
        steps.AddExtension(display_, "XTEST");
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, window_, &attributes)) throw std::runtime_error("There is no such window");
        size_ = {attributes.width, attributes.height};
        // Every rectangle of every change, so that the frames can be told apart and measured.
        damage_ = XDamageCreate(display_, window_, XDamageReportRawRectangles);
        // The server reports the whole window as changed when the watch begins; that is no change of the game's.
        XSync(display_, False);
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
        }
    }

    ~GameWindow() {
        steps.Begin(display_, "ending the watch");
        XDamageDestroy(display_, damage_);
        XCloseDisplay(display_);
    }

    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    void MoveTo(Point point) {
        steps.Begin(display_, "moving the pointer");
        int rootX = 0, rootY = 0;
        ::Window child = 0;
        XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), static_cast<int>(std::lround(point.x)),
                              static_cast<int>(std::lround(point.y)), &rootX, &rootY, &child);
        XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
        XFlush(display_);
    }
    void Press() { Button(true); }
    void Release() { Button(false); }
    void ClickAt(Point point) {
        MoveTo(point);
        Press();
        Release();
    }

    /// Width and height.
    std::pair<int, int> Size() const { return size_; }
    Box Whole() const { return {0, 0, size_.first, size_.second}; }
    /// The frames seen since the watch began, and the bounds of what the last of them changed.
    int FramesSeen() const { return framesSeen_; }
    Box LastFrame() const { return lastFrame_; }
    /// As a window manager would. Waits until the game has shown the whole window at its new size.
    void Resize(std::pair<int, int> size) {
        steps.Begin(display_, "resizing the window");
        XResizeWindow(display_, window_, static_cast<unsigned>(size.first), static_cast<unsigned>(size.second));
        XFlush(display_);
        size_ = size;
        const Box whole = Whole();
        Box changed;
        const Clock::time_point giveUp = Later(Clock::now(), kLongestResizing);
        while (!changed.Holds(whole)) {
            if (Clock::now() > giveUp)
                throw std::runtime_error("The game did not show the whole of its resized window");
            changed = changed.Union(Watch(Later(Clock::now(), Seconds(0.1))).changed);
        }
    }

    /// Reads the changes until `deadline`, and between them calls `onIdle`, which returns when it next wants to be
    /// called.
    template <class OnIdle>
    Watched Watch(Clock::time_point deadline, OnIdle onIdle) {
        Watched watched;
        Clock::time_point wake = onIdle();
        for (Clock::time_point now = Clock::now(); now < deadline; now = Clock::now()) {
            if (now >= wake) wake = onIdle();
            ReadChanges(watched);
            const auto until = std::min(wake, deadline);
            pollfd connection{.fd = ConnectionNumber(display_), .events = POLLIN, .revents = 0};
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
            if (wait > 0 && !XPending(display_)) poll(&connection, 1, static_cast<int>(wait));
        }
        ReadChanges(watched);
        return watched;
    }
    Watched Watch(Clock::time_point deadline) {
        return Watch(deadline, [] { return Clock::time_point::max(); });
    }

    /// Waits until the large changes stop, and gives the time of the last one, if any came.
    std::optional<Clock::time_point> Settle() {
        const Clock::time_point giveUp = Later(Clock::now(), kLongestSettling);
        std::optional<Clock::time_point> last;
        for (;;) {
            const Clock::time_point quietFrom = last.value_or(Clock::now());
            const Watched watched = Watch(Later(quietFrom, kSettledAfter));
            if (!watched.lastLargeFrame) return last;
            last = watched.lastLargeFrame;
            if (Clock::now() > giveUp) throw std::runtime_error("The window did not settle");
        }
    }

    /// Waits until the window has changed nothing at all for `length`.
    void Quieten(Seconds length) {
        const Clock::time_point giveUp = Later(Clock::now(), kLongestSettling);
        Clock::time_point quietFrom = Clock::now();
        for (;;) {
            const Watched watched = Watch(Later(quietFrom, length));
            if (!watched.lastChange) return;
            quietFrom = *watched.lastChange;
            if (Clock::now() > giveUp) throw std::runtime_error("The window never stood still");
        }
    }

private:
    void Button(bool isDown) {
        steps.Begin(display_, isDown ? "pressing the button" : "lifting the button");
        XTestFakeButtonEvent(display_, kLeftButton, isDown ? True : False, CurrentTime);
        XFlush(display_);
    }

    void ReadChanges(Watched& watched) {
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type != damageEvents_ + XDamageNotify) continue;
            const auto& change = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (!lastChange_ || change.timestamp - *lastChange_ > kSameFrameMilliseconds) {
                ++watched.frames;
                ++framesSeen_;
                watched.frameTimes.push_back(change.timestamp);
                framePixels_ = 0;
                lastFrame_ = {};
            }
            lastChange_ = change.timestamp;
            watched.lastChange = Clock::now();
            const XRectangle& area = change.area;
            const Box box{area.x, area.y, area.x + area.width, area.y + area.height};
            watched.changed = watched.changed.Union(box);
            lastFrame_ = lastFrame_.Union(box);
            framePixels_ += static_cast<double>(area.width) * area.height;
            if (framePixels_ >= kLargeShare * size_.first * size_.second) watched.lastLargeFrame = Clock::now();
        }
    }

    Display* display_;
    ::Window window_;
    Damage damage_ = 0;
    int damageEvents_ = 0;
    std::pair<int, int> size_;
    std::optional<Time> lastChange_;
    double framePixels_ = 0;
    int framesSeen_ = 0;
    Box lastFrame_;
};

/// Clicks, and waits until the window has settled. Gives the time of the last large change that followed, if one did.
std::optional<Clock::time_point> Click(GameWindow& window, Point at) {
    window.ClickAt(at);
    return window.Settle();
}

/// Clicks, and gives the seconds from the click to the last large change that followed it.
void Tap(GameWindow& window, Point at) {
    const Clock::time_point clicked = Clock::now();
    const auto last = Click(window, at);
    if (!last) throw std::runtime_error("The window made no large change after the click");
    std::cout << fmt::format("seconds={:.3f}\n", Elapsed(clicked, *last));
}

/// Clicks, and says so once it has, for those who act on the window while the watch goes on.
void ClickAndTell(GameWindow& window, Point at) {
    window.ClickAt(at);
    std::cout << "touched" << std::endl;
}

/// Presses at `from`, takes what is there up and carries it to `to`, and lets it go there, reading the window's changes
/// all the while. Says so once it has let go.
void CarryAndTell(GameWindow& window, Point from, Point to) {
    window.MoveTo(from);
    window.Press();
    Clock::time_point next = Later(Clock::now(), kTakeUpAfter);
    window.Watch(next);
    window.MoveTo({from.x, from.y - kTakeUpPixels});
    for (int step = 1; step <= kCarrySteps; ++step) {
        next = Later(next, kCarryStep);
        window.Watch(next);
        window.MoveTo(Along(from, to, static_cast<double>(step) / kCarrySteps));
    }
    window.Watch(Later(next, kHoldBeforeDrop));
    window.Release();
    std::cout << "touched" << std::endl;
}

/// Waits until the window stands still after a frame that was drawn in part, so that what it shows is a frame drawn
/// over the last only where it changed.
void QuietenAfterAFrameDrawnInPart(GameWindow& window) {
    const int framesBefore = window.FramesSeen();
    window.Quieten(kStillAfter);
    if (window.FramesSeen() == framesBefore) throw std::runtime_error("The window showed no frame before it was still");
    if (window.LastFrame().Holds(window.Whole()))
        throw std::runtime_error("The last frame before the window stood still was shown whole, not in part");
}

/// Has a still window drawn whole afresh and shown: a window of a new size is drawn whole, so it is widened by a pixel
/// and given its width back, and each time left until the frames that the resize brings have come. The last frame
/// shown must be a whole one.
void Redraw(GameWindow& window) {
    const auto [width, height] = window.Size();
    for (const int newWidth : {width + 1, width}) {
        window.Resize({newWidth, height});
        window.Quieten(kRedrawnAfter);
    }
    if (!window.LastFrame().Holds(window.Whole()))
        throw std::runtime_error("After the resize the window was last shown in part, not whole");
}

/// Leaves the window alone for a while.
void Still(GameWindow& window, const ProcessClock& process, Seconds length) {
    const double cpuBefore = process.Used();
    const Clock::time_point start = Clock::now();
    const Watched watched = window.Watch(Later(start, length));
    const double seconds = Elapsed(start, Clock::now());
    std::cout << fmt::format("core_percent={:.1f} frames_per_second={:.1f}\n",
                             100 * (process.Used() - cpuBefore) / seconds, watched.frames / seconds);
}

/// Presses at `from`, lifts it straight up to the height of `centre` and across to its right, and goes round `centre`
/// for `length`, as a steady hand would with a mouse. What is counted is the going round.
void Drag(GameWindow& window, const ProcessClock& process, Point from, Point centre, double radius, Seconds length) {
    const Point above{from.x, centre.y};
    const Point start{centre.x + radius, centre.y};
    window.MoveTo(from);
    window.Press();
    const auto step = std::chrono::duration_cast<Clock::duration>(Seconds(1 / kMovesPerSecond));
    Clock::time_point moveAt = Clock::now();

    const Clock::time_point liftStart = moveAt;
    window.Watch(Later(liftStart, kLiftSeconds), [&] {
        const double progress = std::min(1.0, Elapsed(liftStart, Clock::now()) / kLiftSeconds.count());
        window.MoveTo(progress < 0.5 ? Along(from, above, 2 * progress) : Along(above, start, 2 * progress - 1));
        return moveAt += step;
    });

    const double cpuBefore = process.Used();
    const Clock::time_point roundStart = Clock::now();
    const Watched watched = window.Watch(Later(roundStart, length), [&] {
        const double angle = 2 * std::numbers::pi * kTurnsPerSecond * Elapsed(roundStart, Clock::now());
        window.MoveTo({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
        return moveAt += step;
    });
    const double seconds = Elapsed(roundStart, Clock::now());
    const double cpu = process.Used() - cpuBefore;
    window.Release();
    std::cout << fmt::format("cpu_seconds_per_second={:.3f} frames_per_second={:.1f} on_time_percent={:.1f}\n",
                             cpu / seconds, watched.frames / seconds, 100 * watched.ShareWithin(kFrameMilliseconds));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine(
        "Watches the game's window from outside and touches it as a mouse would; window positions are "
        "pixels from its top left",
        "mosaria-watch");
    commandLine.require_subcommand(1);
    unsigned long windowId = 0;
    int pid = 0;
    Point at, centre;
    double radius = 0;
    double seconds = 0;
    const auto addWindow = [&](CLI::App* command) {
        command->add_option("window", windowId, "The window's id, as xdotool gives it")->required();
    };
    const auto addProcess = [&](CLI::App* command) {
        command->add_option("pid", pid, "The game's process")->required();
    };
    const auto addPoint = [](CLI::App* command, Point& point, const std::string& name) {
        command->add_option(name + "_x", point.x)->required();
        command->add_option(name + "_y", point.y)->required();
    };

    CLI::App* settle = commandLine.add_subcommand(
        "settle", "Waits until the window has made no large change for a while, such as a start-up's screens");
    addWindow(settle);

    CLI::App* quiet =
        commandLine.add_subcommand("quiet", "Waits until the window has changed nothing at all for a while");
    addWindow(quiet);
    bool drawnInPart = false;
    quiet->add_flag("--drawn-in-part", drawnInPart,
                    "Fails unless a frame came first, and the last that came was shown in part");
    // A touch that the watcher makes once its watch has begun cannot be over before the watch sees what follows it,
    // however late the watcher starts.
    std::vector<double> clickFirst, dragFirst;
    const auto clickOption =
        quiet->add_option("--click", clickFirst, "Clicks at X Y first, once the watch has begun, and says `touched`")
            ->expected(2);
    quiet
        ->add_option("--drag", dragFirst,
                     "Takes up what is at X0 Y0 first, once the watch has begun, carries it to X1 Y1 in steps, lets "
                     "it go there, and says `touched`")
        ->expected(4)
        ->excludes(clickOption);

    CLI::App* redraw = commandLine.add_subcommand(
        "redraw", "Has the game draw and show its still window whole afresh, by a resize of one pixel and back");
    addWindow(redraw);

    CLI::App* tap = commandLine.add_subcommand(
        "tap", "Clicks, waits as settle does, and prints the seconds from the click to the last large change");
    addWindow(tap);
    addPoint(tap, at, "at");

    CLI::App* click = commandLine.add_subcommand("click", "Clicks, and waits as settle does");
    addWindow(click);
    addPoint(click, at, "at");

    CLI::App* still = commandLine.add_subcommand(
        "still", "Touches nothing for a while, and prints the game's share of one core and the frames per second");
    addWindow(still);
    addProcess(still);
    still->add_option("seconds", seconds)->required()->check(CLI::PositiveNumber);

    CLI::App* drag = commandLine.add_subcommand(
        "drag",
        "Takes what is at `from` and goes round `centre` with it, and prints the game's processor seconds per "
        "second and the frames per second of the going round");
    addWindow(drag);
    addProcess(drag);
    addPoint(drag, at, "from");
    addPoint(drag, centre, "centre");
    drag->add_option("radius", radius)->required()->check(CLI::PositiveNumber);
    drag->add_option("seconds", seconds)->required()->check(CLI::PositiveNumber);

    CLI11_PARSE(commandLine, argc, argv);
    XSetErrorHandler(ReportError);
    // The window outlives a failure, so that the failure is told first: a window that has gone makes the end of
    // the watch fail as well.
    std::optional<GameWindow> opened;
    try {
        GameWindow& window = opened.emplace(windowId);
        if (settle->parsed()) window.Settle();
        if (quiet->parsed() && !clickFirst.empty()) ClickAndTell(window, {clickFirst[0], clickFirst[1]});
        if (quiet->parsed() && !dragFirst.empty())
            CarryAndTell(window, {dragFirst[0], dragFirst[1]}, {dragFirst[2], dragFirst[3]});
        if (quiet->parsed() && drawnInPart) QuietenAfterAFrameDrawnInPart(window);
        if (quiet->parsed() && !drawnInPart) window.Quieten(kStillAfter);
        if (redraw->parsed()) Redraw(window);
        if (click->parsed()) Click(window, at);
        if (tap->parsed()) Tap(window, at);
        if (still->parsed()) Still(window, ProcessClock(pid), Seconds(seconds));
        if (drag->parsed()) Drag(window, ProcessClock(pid), at, centre, radius, Seconds(seconds));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

#pragma once

#include <map>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "app/launch_options.h"
#include "drive/monkey/diamond_audit.h"
#include "drive/visible_nodes.h"
#include "platform/core/log.h"
#include "platform/headless/headless_host.h"

namespace mosaria {

class Puzzle;

struct WatchOptions {
    /// Must name a data folder.
    LaunchOptions launch;
    HeadlessOptions device;
    /// A loopback port that stands in for the content host.
    std::optional<int> serverPort;
    /// Off for a game whose data has been tampered with.
    bool auditsDiamonds = true;
    /// Frames do not wait for requests and worker jobs. That provokes races, and no seed reproduces the run.
    bool isRacing = false;
};

/// What has been seen of a game, over all its runs.
struct Tally {
    double playSeconds = 0;
    int starts = 0;
    int placedPieces = 0;
    int finishedPuzzles = 0;
    /// How often each screen, popup and view was seen, by class name.
    std::map<std::string, int> screens;
};

/// The whole game without a display, run after run on one data folder, and audited after every frame. A frame throws
/// BrokenRule when a piece or a diamond goes astray, or the game logs an exception of its own code; with the device's
/// `checksDrawing`, also when it was drawn where it changed and differs from the same frame drawn whole.
class WatchedGame {
public:
    explicit WatchedGame(WatchOptions options);

    HeadlessHost& Host() { return *host_; }
    const Tally& Seen() const { return tally_; }

    /// One frame of any length; in the background only the wall clock moves.
    void Frame(float seconds);
    /// In frames as long as those of a very slow device, which makes waiting cheap.
    void Wait(float seconds);
    /// What is on screen, back to front.
    std::vector<VisibleNode> Look();
    /// The board, once Look has seen it, while it is shown with a puzzle on it; else null.
    Puzzle* Board() const;

    // What happens to a game from outside

    void Restart(double absenceSeconds);
    void SkipClock(double seconds);
    void Resize(Vec2i size);
    void SetServerUp(bool isUp);

private:
    void Start();
    void Audit();
    void CountProgress(const Puzzle* board);

    WatchOptions options_;
    std::mutex mutex_;
    std::string loggedException_;
    LogListener listener_;
    std::optional<HeadlessHost> host_;
    Handle<Puzzle> board_;
    std::optional<int> placedBefore_;
    bool isServerUp_ = true;
    DiamondAudit diamonds_;
    Tally tally_;
    /// Empty for a class that is no screen.
    std::unordered_map<std::type_index, std::string> screenNames_;
};

}  // namespace mosaria

/*
 * Runs the game on a headless host and checks it after each frame that is not paused. Frame is the
 * one way forward: it waits for workers unless racing, advances the host, then audits and counts
 * progress. Look both lists what is visible and remembers the board, which Audit and the monkey
 * then get from Board, so pieces go unaudited until Look has seen a puzzle. Settings that must
 * survive a restart are kept in options_ and isServerUp_, from which Start builds the next run.
 */
#include "drive/monkey/watched_game.h"

#include "app/game.h"
#include "content_host/content_host.h"
#include "drive/monkey/broken_rule.h"
#include "drive/monkey/piece_audit.h"
#include "platform/io/http.h"
#include "puzzle_engine/board/puzzle.h"

namespace mosaria {
namespace {

constexpr float kLongestFrame = 0.1f;
/// Nothing listens there, so connections are refused at once.
constexpr int kDeadPort = 1;

bool IsScreenName(std::string_view name) {
    constexpr std::string_view kEndings[] = {"Panel",      "Popup",     "Overlay", "Tab",  "OverView",
                                             "PuzzleView", "Displayer", "Card",    "Queue"};
    return std::ranges::any_of(kEndings, [name](std::string_view ending) { return name.ends_with(ending); });
}

}  // namespace

WatchedGame::WatchedGame(WatchOptions options)
    : options_(std::move(options)), listener_([this](LogLevel, std::string_view entry) {
          if (entry.find("with an exception") == entry.npos) return;
          const std::scoped_lock lock(mutex_);
          loggedException_ = entry;
      }) {
    options_.device.app = options_.launch.App();
    // A busy machine must not change what a seed plays.
    options_.device.patience = std::chrono::minutes(1);
    Start();
}

void WatchedGame::Start() {
    host_.emplace(options_.device);
    ++tally_.starts;
    if (options_.auditsDiamonds) diamonds_.BeginRun();
    StartGame(options_.launch);
    // Comes after the game has started, because the route can only be set once a content host is
    // provided.
    SetServerUp(isServerUp_);
}

void WatchedGame::Frame(float seconds) {
    if (!options_.isRacing) host_->AwaitBackgroundWork();
    // Read before the frame, so a frame that began paused counts no play and gets no audit.
    const bool wasPaused = host_->App().IsPaused();
    host_->Frame(seconds);
    if (wasPaused) return;
    tally_.playSeconds += seconds;
    Audit();
}

void WatchedGame::Wait(float seconds) {
    // Waiting 0.25 s takes 3 frames of about 0.083 s. Rounding up keeps frames within the limit,
    // and zero seconds play no frame, so nothing is divided by zero.
    const int frames = static_cast<int>(std::ceil(seconds / kLongestFrame));
    for (int i = 0; i < frames; ++i) Frame(seconds / frames);
}

void WatchedGame::Audit() {
    if (const std::scoped_lock lock(mutex_); !loggedException_.empty()) throw BrokenRule(loggedException_);
    if (host_->DrawingMismatches() > 0) throw BrokenRule("A frame drawn where it changed differs from the whole frame");
    if (options_.auditsDiamonds) diamonds_.AfterFrame();
    const Puzzle* board = Board();
    if (board) AuditPieces(*board);
    CountProgress(board);
}

// Counts only growth between two frames that both had a board. A saved puzzle that appears with 40
// pieces adds nothing; going from 40 to 42 adds 2. A full board is counted as finished once, since
// later frames show no growth.
void WatchedGame::CountProgress(const Puzzle* board) {
    const auto placed = board ? std::optional(board->PlacedCount()) : std::nullopt;
    const auto before = std::exchange(placedBefore_, placed);
    if (!placed || !before || *placed <= *before) return;
    tally_.placedPieces += *placed - *before;
    if (*placed == board->GetPiecesCount()) ++tally_.finishedPuzzles;
}

std::vector<VisibleNode> WatchedGame::Look() {
    std::vector<VisibleNode> visible = VisibleNodes();
    for (const VisibleNode& seen : visible) {
        for (const auto& owned : seen.node->Components()) {
            Component& component = *owned;
            // Each class is judged by name the first time it is met; a class that is no screen
            // keeps an empty string and is skipped from then on.
            const auto [known, isNew] = screenNames_.try_emplace(typeid(component));
            if (isNew && IsScreenName(component.ClassName())) known->second = component.ClassName();
            if (!known->second.empty()) ++tally_.screens[known->second];
            if (typeid(component) == typeid(Puzzle)) board_ = static_cast<Puzzle*>(&component);
        }
    }
    return visible;
}

Puzzle* WatchedGame::Board() const {
    // board_ is not cleared on a restart, so this relies on the handle testing false once its
    // puzzle is gone.
    return board_ && board_->IsShown() && board_->IsActive() ? board_.Get() : nullptr;
}

void WatchedGame::Restart(double absenceSeconds) {
    SkipClock(absenceSeconds);
    // The clock belongs to the host, so the time must be saved before the host goes. The raised
    // seed keeps the next run from repeating the last one.
    options_.device.now = host_->Clock().Now();
    ++options_.device.seed;
    host_.reset();
    Start();
}

void WatchedGame::SkipClock(double seconds) {
    // The content host reads the clock on threads of its own.
    if (!options_.isRacing) host_->AwaitBackgroundWork();
    host_->Clock().Advance(seconds);
}

void WatchedGame::Resize(Vec2i size) {
    options_.device.screenSize = size;
    host_->Resize(size);
}

void WatchedGame::SetServerUp(bool isUp) {
    // Stored before the early return, so that Start can apply it when no content host exists yet.
    isServerUp_ = isUp;
    const auto* contentHost = FindProvided<ContentHost>();
    if (!contentHost) return;
    const int port = isUp ? options_.serverPort.value_or(contentHost->Port()) : kDeadPort;
    HttpClient::Current().RouteToLoopback(std::string(kContentHostName), port);
}

}  // namespace mosaria

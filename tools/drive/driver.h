#pragma once

#include <sstream>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/headless/headless_host.h"

namespace mosaria {

/// Plays whatever runs on a headless host from text commands. Positions are window pixels from the top left.
class Driver {
public:
    explicit Driver(HeadlessHost& host) : host_(host) {}

    /// Runs one command and gives its answer: one line of JSON with "ok", and "error" when that is false.
    std::string Execute(const std::string& line);
    bool HasQuit() const { return hasQuit_; }

private:
    class Arguments;
    using Answer = nlohmann::ordered_json;

    void Run(const std::string& command, Arguments& arguments, Answer& answer);
    void Touch(Arguments& arguments);
    void Shot(const std::string& file);

    HeadlessHost& host_;
    bool hasQuit_ = false;
};

}  // namespace mosaria

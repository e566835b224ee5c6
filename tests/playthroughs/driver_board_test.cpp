/*
 * Checks that the line commands of Driver give a script enough to drag a piece from the tray to
 * its own cell. The test prepares a board with one piece placed and two joined, reads the JSON
 * that `board` answers with, and then steers by touches and waits, asking for the piece's position
 * again in mid-drag.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "player/player.h"

namespace mosaria {
namespace {

using Json = nlohmann::json;

TEST(DriverBoard, TellsAScriptEnoughToPlaceAPiece) {
    Player player;
    player.OpenPicture(0).Play(Pieces(36)).Place(1).JoinTwoLoosePieces();
    Driver driver(player.Host());
    const auto ask = [&](const std::string& line) { return Json::parse(driver.Execute(line)); };

    const Json board = ask("board");
    EXPECT_EQ(board["rows"], 6);
    EXPECT_EQ(board["columns"], 6);
    const Json& pieces = board["pieces"];
    ASSERT_EQ(pieces.size(), 36);
    const auto count = [&](const char* key, const Json& value) {
        return std::count_if(pieces.begin(), pieces.end(), [&](const Json& piece) { return piece[key] == value; });
    };
    EXPECT_EQ(count("state", "Board"), 1);
    EXPECT_EQ(count("state", "Overlay"), 2);
    // Only the two joined pieces belong to a cluster; the one on the board counts as single, which
    // leaves 34 of 36.
    EXPECT_EQ(count("cluster", -1), 34);
    EXPECT_GT(count("at", nullptr), 0) << "most of the tray is off the screen";

    const auto inView = std::find_if(pieces.begin(), pieces.end(), [](const Json& piece) {
        return piece["state"] == "Tray" && !piece["at"].is_null();
    });
    ASSERT_NE(inView, pieces.end());
    // Later answers are parsed afresh, so the piece is found again by its place in the list.
    const auto index = inView - pieces.begin();
    const auto point = [](const Json& xy) { return Vec2(xy[0].get<float>(), xy[1].get<float>()); };
    const Vec2 start = point((*inView)["at"]);
    const Vec2 cell = point((*inView)["cell"]);
    const auto touch = [&](const char* phase, Vec2 at) {
        ask(fmt::format("touch 1 {} {} {}", phase, at.x, at.y));
        ask("wait 0.1");
    };

    // A carried piece floats beside the finger, so the script corrects its aim by what `board` says.
    touch("down", start);
    for (const float lift : {20, 60, 150, 300}) touch("move", start - Vec2(0, lift));
    ask("wait 0.5");
    // The last finger position is shifted by what the piece still lacks. If it floats at (200,
    // 500) and its cell is at (180, 420), the finger moves by (-20, -80).
    const Vec2 finger = start - Vec2(0, 300) + cell - point(ask("board")["pieces"][index]["at"]);
    touch("move", finger);
    ask("wait 0.5");
    touch("up", finger);
    ask("wait 1");
    const Json placed = ask("board")["pieces"][index];
    EXPECT_EQ(placed["state"], "Board");
    EXPECT_TRUE(IsNear(point(placed["at"]), cell, 0.5f));
}

}  // namespace
}  // namespace mosaria

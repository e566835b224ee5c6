#include "ui_framework/utilities/utilities.h"

#include <cctype>
#include <ranges>

#include <fmt/format.h>

#include "model/settings.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/device/screen.h"
#include "platform/device/touches.h"
#include "platform/io/digest.h"
#include "platform/io/json_value.h"
#include "platform/tween/ease.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"

namespace mosaria {

namespace {

using namespace Settings::LoadDelayConfig;

constexpr int kCachedSpeedUp = 10;

const Touch* FirstTouch() {
    const auto touches = Touches::Current().All();
    return touches.empty() ? nullptr : &touches.front();
}

std::vector<std::string> Split(const std::string& text, char delimiter) {
    std::vector<std::string> parts;
    for (const auto& part : std::views::split(text, delimiter)) parts.emplace_back(part.begin(), part.end());
    return parts;
}

}  // namespace

CellDelays Utilities::CalculateDelay(bool isCacheTexture, int itemCountPerRow, int rowIndex, int columnIndex) {
    const int index = rowIndex * itemCountPerRow + columnIndex;
    const float load = BASE_LOAD_DELAY + rowIndex * ROW_INTERVAL + index * ITEM_INTERVAL;
    const int speedUp = isCacheTexture ? kCachedSpeedUp : 1;
    return {static_cast<int>(load) / speedUp, static_cast<int>(load + BASE_SHOW_DELAY) / speedUp};
}

int Utilities::CalculateDelay(bool isCacheTexture, int columnIndex) {
    return isCacheTexture ? 0 : static_cast<int>(columnIndex * ROW_INTERVAL);
}

Canvas* Utilities::GetCanvas(const Node& node) {
    return node.FindAbove<Canvas>();
}

Vec2 Utilities::SwitchToRectTransform(const Node& from, const Node& to) {
    return to.AnchoredPosition() + to.Parent()->ToLocal(from.WorldPosition()) - to.LocalPosition();
}

void Utilities::SetAlpha(Graphic& graphic, float alpha) {
    graphic.SetAlpha(alpha);
}

void Utilities::SetGridCellSize(GridLayout& grid, Vec2i cells) {
    const Vec2 count = glm::max(Vec2(cells), 1.0f);
    const Vec2 padding{grid.padding.left + grid.padding.right, grid.padding.top + grid.padding.bottom};
    grid.cellSize = (grid.GetNode().Size() - padding - grid.spacing * (count - 1.0f)) / count;
}

TexturePtr Utilities::CreateTexture(Vec2i size, Color color) {
    return Texture::FromBitmap(Bitmap::Filled(size, color));
}

float Utilities::WorldWidth() {
    return Screen::Current().Size().x / Screen::Current().PixelsPerWorldUnit();
}

float Utilities::WorldHeight() {
    return Screen::kWorldHeight;
}

float Utilities::XScale() {
    return Screen::Current().Size().x / Canvas::kDefaultReference.x;
}

float Utilities::YScale() {
    return Screen::Current().Size().y / Canvas::kDefaultReference.y;
}

Vec2 Utilities::MousePosition() {
    return FirstTouch() ? FirstTouch()->position : Vec2(0);
}

bool Utilities::MouseDown() {
    return FirstTouch() && FirstTouch()->phase == TouchPhase::Began;
}

bool Utilities::MouseUp() {
    return FirstTouch() && !FirstTouch()->IsDown();
}

bool Utilities::MouseNone() {
    return !FirstTouch();
}

double Utilities::SystemTimeInMilliseconds() {
    return static_cast<double>(UnixMilliseconds());
}

float Utilities::EaseOut(float t) {
    return Eased(Ease::OutCubic, t);
}

float Utilities::EaseIn(float t) {
    return Eased(Ease::InCubic, t);
}

void Utilities::PrintList(const std::vector<std::string>& list) {
    LogInfo("{}", fmt::join(list, ", "));
}

char Utilities::CharToLower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::string Utilities::FormatTimer(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string Utilities::ConvertToJsonString(const JsonValue& value) {
    return value.Text();
}

std::vector<std::vector<std::string>> Utilities::ParseCSVFile(const std::string& contents, char delimiter) {
    std::vector<std::vector<std::string>> rows;
    for (std::string& line : Split(contents, '\n')) {
        if (line.ends_with('\r')) line.pop_back();
        if (!line.empty()) rows.push_back(Split(line, delimiter));
    }
    return rows;
}

std::string Utilities::CalculateMD5Hash(std::string_view text) {
    return Md5(text);
}

std::string Utilities::EncryptDecrypt(std::string text, int key) {
    for (char& c : text) c = static_cast<char>(c ^ key);
    return text;
}

std::vector<std::filesystem::path> Utilities::GetFilesRecursively(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
        if (entry->is_regular_file(error)) files.push_back(entry->path());
    return files;
}

std::optional<std::filesystem::path> Utilities::FindFile(std::string_view fileName,
                                                         const std::filesystem::path& folder) {
    for (const auto& file : GetFilesRecursively(folder))
        if (file.filename() == fileName) return file;
    return std::nullopt;
}

}  // namespace mosaria

#pragma once

#include <optional>
#include <string_view>

#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/io/json.h"

namespace mosaria {

/// The server's last answer to one request, kept in the data folder so that the next start can show it at once.
/// Failures are logged.
template <class Answer>
struct AnswerCache {
    std::string_view fileName;
    /// How the log names the user of the cache, and what it holds.
    std::string_view user;
    std::string_view subject;

    void Save(const Answer& answer) const {
        if (const Status status = WriteJsonFile(File(), answer, JsonForm::Stored))
            LogInfo("[{}] {}数据已保存到本地缓存: {}", user, subject, File().string());
        else
            LogError("[{}] 保存{}缓存失败: {}", user, subject, status.Error().message);
    }

    std::optional<Answer> Load() const {
        if (!FileExists(File())) {
            LogInfo("[{}] 本地{}缓存文件不存在", user, subject);
            return std::nullopt;
        }
        auto stored = ReadJsonFile<Answer>(File(), JsonForm::Stored);
        if (!stored) {
            LogError("[{}] 加载{}缓存失败: {}", user, subject, stored.Error().message);
            return std::nullopt;
        }
        LogInfo("[{}] 从本地缓存加载{}数据成功", user, subject);
        return *std::move(stored);
    }

    std::filesystem::path File() const { return DataFolder() / fileName; }
};

}  // namespace mosaria

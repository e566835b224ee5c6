/*
 * Keeps the fetched pictures of each category in a map, mirrored in one JSON file per category,
 * and the list of categories in a file of its own. The constructor reads both back, and lookups
 * are then answered from memory. Changes go to memory first and to the disk after, so a failed
 * write or delete leaves the two different.
 */
#include "services/media/category_picture_cache.h"

#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/io/files.h"
#include "platform/io/json.h"

namespace mosaria {
namespace {

namespace fs = std::filesystem;

fs::path CategoryListFile() {
    return DataFolder() / "category_list_cache.json";
}

fs::path CategoryFile(int categoryId) {
    return DataFolder() / fmt::format("category_{}_cache.json", categoryId);
}

std::vector<fs::path> CategoryFiles() {
    std::vector<fs::path> files = ListFiles(DataFolder());
    std::erase_if(files, [](const fs::path& file) {
        const std::string name = file.filename();
        // The category list's file has the same prefix and suffix, so it is excluded by its path;
        // otherwise Clear would delete it and LoadFromDisk would read it as a category.
        return !name.starts_with("category_") || !name.ends_with("_cache.json") || file == CategoryListFile();
    });
    return files;
}

}  // namespace

CategoryPictureCache::CategoryPictureCache() {
    LoadFromDisk();
    TryLoadCategoryListFromDisk();
}

CategoryPictureCache& CategoryPictureCache::Instance() {
    return PerRun<CategoryPictureCache>();
}

const std::vector<PictureItemPtr>* CategoryPictureCache::TryGet(int categoryId) const {
    const auto category = cache_.find(categoryId);
    return category == cache_.end() ? nullptr : &category->second.dataList;
}

void CategoryPictureCache::Set(int categoryId, std::vector<PictureItemPtr> data, int page, int pageSize, int totalCount,
                               bool recover) {
    // Holds with `recover` too, so an empty answer does not wipe the stored pictures.
    if (data.empty()) return;
    const auto [entry, isNew] = cache_.try_emplace(categoryId);
    CacheListData& category = entry->second;
    // A new entry has to be filled whole, since LoadFromDisk later files it under the categoryId
    // in the record. Otherwise only a page beyond those held is appended: with 45 pictures at 20
    // per page, page 3 counts as held and page 4 is added.
    if (isNew || recover)
        category = {categoryId, totalCount, std::move(data)};
    else if (GetCurPage(categoryId, pageSize) < page)
        category.dataList.insert(category.dataList.end(), data.begin(), data.end());

    if (const Status status = WriteJsonFile(CategoryFile(categoryId), category, JsonForm::Stored); !status)
        LogError("[CategoryPictureCache] 保存分类 {} 缓存失败: {}", categoryId, status.Error().message);
}

int CategoryPictureCache::GetCurPage(int categoryId, int pageSize) const {
    const auto* pictures = TryGet(categoryId);
    // Rounds up: 45 pictures at 20 per page give (45 + 19) / 20 = 3. The test of pageSize also
    // prevents a division by zero.
    return pictures && pageSize > 0 ? static_cast<int>((std::ssize(*pictures) + pageSize - 1) / pageSize) : 0;
}

bool CategoryPictureCache::IsTotalData(int categoryId) const {
    const auto entry = cache_.find(categoryId);
    if (entry == cache_.end()) return false;
    const CacheListData& category = entry->second;
    // A total of 0 does not count as complete, as any stored list would reach it.
    return !category.dataList.empty() && category.totalCount != 0 &&
           std::ssize(category.dataList) >= category.totalCount;
}

void CategoryPictureCache::SetCategoryItemListResponse(CategoryItemListResponse response) {
    if (!response.Data) return;
    categoryItemListResponse_ = std::move(response);
    if (const Status status = WriteJsonFile(CategoryListFile(), categoryItemListResponse_, JsonForm::Stored); !status)
        LogError("[CategoryPictureCache] 保存分类列表缓存失败: {}", status.Error().message);
}

void CategoryPictureCache::Clear() {
    cache_.clear();
    // Goes by the files in the folder, not by the map, so files that could not be loaded are
    // deleted as well.
    for (const fs::path& file : CategoryFiles())
        if (const Status status = RemoveFile(file); !status)
            LogWarning("[CategoryPictureCache] 删除磁盘缓存失败: {}", status.Error().message);
}

void CategoryPictureCache::ClearCategory(int categoryId) {
    cache_.erase(categoryId);
    if (const Status status = RemoveFile(CategoryFile(categoryId)); !status)
        LogError("[CategoryPictureCache] 清除分类 {} 缓存失败: {}", categoryId, status.Error().message);
}

void CategoryPictureCache::LoadFromDisk() {
    const std::vector<fs::path> files = CategoryFiles();
    if (files.empty()) return LogInfo("[CategoryPictureCache] 本地缓存文件不存在，跳过加载");
    for (const fs::path& file : files) {
        auto category = ReadJsonFile<CacheListData>(file, JsonForm::Stored);
        if (!category) {
            LogWarning("[CategoryPictureCache] 加载文件 {} 失败: {}", file.string(), category.Error().message);
            continue;
        }
        std::erase(category->dataList, nullptr);
        // The key comes from the record, not from the file name, and is read before the record is
        // moved from.
        const int categoryId = category->categoryId;
        cache_[categoryId] = *std::move(category);
    }
    LogInfo("[CategoryPictureCache] 本地缓存加载成功，共 {} 个分类", cache_.size());
}

void CategoryPictureCache::TryLoadCategoryListFromDisk() {
    if (!FileExists(CategoryListFile())) return;
    auto list = ReadJsonFile<CategoryItemListResponse>(CategoryListFile(), JsonForm::Stored);
    // A stored list without its Data is passed over, which keeps the promise that a held response
    // has it.
    if (!list)
        LogError("[CategoryPictureCache] 加载分类列表缓存失败: {}", list.Error().message);
    else if (list->Data)
        categoryItemListResponse_ = *std::move(list);
}

}  // namespace mosaria

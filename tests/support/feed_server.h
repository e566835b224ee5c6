#pragma once

#include <atomic>

#include <fmt/core.h>

#include "model/api_path.h"
#include "model/content_records.h"
#include "platform/io/json.h"
#include "support/scripted_server.h"

namespace mosaria {

/// A content server with the categories "For You", "New", "Cats" and "Dogs", each of as many pictures as one likes.
/// Picture n of category c has the id "c-n" and an address of its own. There is nothing else on it.
class FeedServer {
public:
    static constexpr int kCats = 1;
    static constexpr int kDogs = 2;

    /// Every picture is `pictureFile`.
    FeedServer(int picturesPerCategory, std::string pictureFile)
        : total_(picturesPerCategory), pictureFile_(std::move(pictureFile)) {
        server_.AnswerWith([this](const auto& request, auto& response) { Answer(request, response); });
    }
    ~FeedServer() { heldCategory = 0; }

    std::string Url() const { return server_.Url(); }
    /// How many pages of pictures have been asked for.
    int PageRequests() const { return pageRequests_; }
    int BannerRequests() const { return bannerRequests_; }

    std::atomic<bool> isDown = false;
    /// Its pages are not answered until this changes.
    std::atomic<int> heldCategory = 0;

private:
    void Answer(const httplib::Request& request, httplib::Response& response) {
        const bool isPage = request.path.ends_with("/item/list");
        if (isPage) ++pageRequests_;
        if (request.path.ends_with(APIPath::GetHomeBannerList)) ++bannerRequests_;
        if (isDown)
            response.status = 503;
        else if (isPage)
            response.body = Page(*FromJson<CategoryPictureItemListRequest>(request.body, JsonForm::Live));
        else if (request.path.ends_with(APIPath::GetCategoryList))
            response.body = Categories();
        else if (request.path.ends_with(".jpg"))
            response.body = pictureFile_;
        else
            response.body = "{}";
    }

    static std::string Categories() {
        CategoryItemListResponse list;
        list.Data = {{.CategoryId = 238, .Name = "For You", .Sort = 1},
                     {.CategoryId = 235, .Name = "New", .Sort = 2},
                     {.CategoryId = kCats, .Name = "Cats", .Sort = 3},
                     {.CategoryId = kDogs, .Name = "Dogs", .Sort = 4}};
        return ToJson(list, JsonForm::Live);
    }

    std::string Page(const CategoryPictureItemListRequest& asked) const {
        while (heldCategory == asked.categoryId) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        CategoryPictureItemListResponse page{.Total = total_};
        page.Rows.emplace();
        const std::int64_t end = std::min(asked.pageNum * asked.pageSize, total_);
        for (std::int64_t number = (asked.pageNum - 1) * asked.pageSize; number < end; ++number) {
            CategoryPictureItemData& picture = page.Rows->emplace_back();
            picture.Code = fmt::format("{}-{}", asked.categoryId, number);
            picture.Url = server_.Url("/" + picture.Code + ".jpg");
        }
        return ToJson(page, JsonForm::Live);
    }

    const std::int64_t total_;
    const std::string pictureFile_;
    std::atomic<int> pageRequests_ = 0;
    std::atomic<int> bannerRequests_ = 0;
    ScriptedServer server_;
};

}  // namespace mosaria

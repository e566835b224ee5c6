/*
 * Answers the content API over HTTP on a loopback port, from a catalogue that is loaded once. The
 * ContentHost constructor loads that catalogue, builds a Site, which registers its routes, and
 * then starts the server and keeps its port. A matched request runs a const handler on a server
 * thread, which reads the header or body, has the list and journey functions compute records from
 * the catalogue and the date, and sends them as JSON. Picture requests go through PictureFiles and
 * return raw bytes instead. If loading or starting fails, the port stays 0.
 */
#include "content_host/content_host.h"

#include <algorithm>

#include "content_host/catalogue.h"
#include "content_host/journey_offer.h"
#include "content_host/loopback_server.h"
#include "content_host/picture_files.h"
#include "content_host/picture_lists.h"
#include "model/api_path.h"
#include "platform/core/log.h"
#include "platform/io/json.h"

namespace mosaria {
namespace {

using httplib::Request;
using httplib::Response;

// Goes into the Code field of the JSON body; on success the handlers leave the HTTP status itself
// to the library.
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;

void Send(Response& response, const auto& record) {
    response.set_content(ToJson(record, JsonForm::Live), "application/json;charset=utf-8");
}

void Refuse(Response& response, int status) {
    response.status = status;
}

// Without the header this is an empty string, which goes on to the translation unchanged.
std::string Language(const Request& request) {
    return request.get_header_value("lang");
}

/// `number` counts from 1; it and `size` are positive, and may be as large as a client likes.
template <class T>
std::vector<T> Page(const std::vector<T>& all, std::int64_t number, std::int64_t size) {
    const std::int64_t total = std::ssize(all);
    // Dividing keeps a huge page number from overflowing the product below. With 10 items in pages
    // of 4, page 3 starts at 8 and holds min(4, 2) = 2 items; page 4 is empty, as 3 > 10 / 4 = 2.
    if (number - 1 > total / size) return {};
    const std::int64_t first = (number - 1) * size;
    return {all.begin() + first, all.begin() + first + std::min(size, total - first)};
}

}  // namespace

/// The routes and what they answer from. Nothing in it changes after construction, so the threads need no lock.
class ContentHost::Site {
public:
    Site(Catalogue catalogue, std::function<Instant()> now)
        : catalogue_(std::move(catalogue)), files_(catalogue_), now_(std::move(now)) {
        Get(APIPath::GetCategoryList, &Site::SendCategories);
        Get(APIPath::GetCollectionsList, &Site::SendCollections);
        Post(APIPath::GetCategoryPictureList, &Site::SendPicturePage);
        Post(APIPath::GetDailyPictureList, &Site::SendDailyPictures);
        Post(APIPath::GetHomeBannerList, &Site::SendBanners);
        Get(APIPath::GetJourneyData, &Site::SendJourney);
        Get(APIPath::GetJourneyPopupData, &Site::SendAnnouncement);
        // The doubled braces are fmt's escape, so the pattern ends in (.{1,100}), and the captured
        // name reaches SendPictureFile as matches[1].
        Get(fmt::format("{}(.{{1,100}})", kPicturePath), &Site::SendPictureFile);
    }

    int Start() { return server_.Start(); }

private:
    using Handler = void (Site::*)(const Request&, Response&) const;

    // Binding this ties the routes to the object's address, so a Site must stay where it was
    // built; ContentHost holds it by pointer.
    void Get(std::string_view path, Handler handler) { server_.Get(std::string(path), std::bind_front(handler, this)); }
    void Post(std::string_view path, Handler handler) {
        server_.Post(std::string(path), httplib::Server::Handler(std::bind_front(handler, this)));
    }

    /// LocalDate would ask the running application, which only the main thread may do.
    Date Today() const {
        // Shifting by the offset before taking the UTC date gives the local one: 23:30 UTC at +2
        // hours becomes 01:30 on the next day.
        const Instant now = now_();
        return UtcDate(now + SystemClock().UtcOffset(now));
    }

    void SendCategories(const Request& request, Response& response) const {
        Send(response, CategoryItemListResponse{kOk, ListCategories(catalogue_, Language(request))});
    }

    void SendCollections(const Request& request, Response& response) const {
        Send(response, CategoryItemListResponse{kOk, ListCollections(catalogue_, Language(request))});
    }

    void SendPicturePage(const Request& request, Response& response) const {
        const auto asked = FromJson<CategoryPictureItemListRequest>(request.body, JsonForm::Live);
        if (!asked || asked->pageNum < 1 || asked->pageSize < 1) return Refuse(response, kBadRequest);
        // The whole list is built for each request, because Total counts all its rows and not just
        // the page's. A page past the end is a normal answer with no rows.
        const auto all = ListPictures(catalogue_, asked->categoryId, Today());
        Send(response, CategoryPictureItemListResponse{
                           .Code = kOk, .Rows = Page(all, asked->pageNum, asked->pageSize), .Total = std::ssize(all)});
    }

    void SendDailyPictures(const Request& request, Response& response) const {
        const auto asked = FromJson<DailyItemsListRequest>(request.body, JsonForm::Live);
        if (!asked) return Refuse(response, kBadRequest);
        const auto first = ParseDate(asked->startTime);
        const auto last = ParseDate(asked->endTime);
        if (!first || !last) return Refuse(response, kBadRequest);
        Send(response, DailyItemListResponse{kOk, ListDailyPictures(catalogue_, *first, *last, Today())});
    }

    void SendBanners(const Request& request, Response& response) const {
        const auto asked = FromJson<HomeBannerDataRequest>(request.body, JsonForm::Live);
        if (!asked) return Refuse(response, kBadRequest);
        const auto date = asked->date.empty() ? Today() : ParseDate(asked->date);
        if (!date) return Refuse(response, kBadRequest);
        Send(response, HomeBannerDataResponse{kOk, ListBanners(catalogue_, *date, Language(request))});
    }

    void SendJourney(const Request& request, Response& response) const {
        Send(response, JourneyDataResponse{DescribeJourney(catalogue_, Today(), Language(request))});
    }

    void SendAnnouncement(const Request& request, Response& response) const {
        Send(response, JourneyPopupDataResponse{AnnounceJourney(catalogue_, Today(), Language(request))});
    }

    void SendPictureFile(const Request& request, Response& response) const {
        const std::string fileName = request.matches[1];
        // Asking Has first separates an unknown name, a 404, from a known picture that cannot be
        // read, a 500.
        if (!files_.Has(fileName)) return Refuse(response, kNotFound);
        const auto file = files_.Read(fileName);
        if (!file) {
            LogError("The content host cannot serve {}: {}", fileName, file.Error().message);
            return Refuse(response, kServerError);
        }
        response.set_content(file->bytes, file->contentType);
    }

    // Must stay above files_: members are built in declaration order, and files_ reads the
    // catalogue in its constructor.
    const Catalogue catalogue_;
    const PictureFiles files_;
    const std::function<Instant()> now_;
    /// Last, so that its threads have ended before what they read goes.
    LoopbackServer server_;
};

ContentHost::ContentHost(std::function<Instant()> now) {
    auto catalogue = Catalogue::Load();
    if (!catalogue) {
        LogError("The content host cannot start: {}", catalogue.Error().message);
        return;
    }
    site_ = std::make_unique<Site>(*std::move(catalogue), std::move(now));
    port_ = site_->Start();
    if (port_ == 0) LogError("The content host cannot start: no loopback port is to be had");
}

// Defined here because destroying site_ needs the complete Site, which the header only declares.
ContentHost::~ContentHost() = default;

}  // namespace mosaria

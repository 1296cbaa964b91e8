// One HTTP or HTTPS GET through libcurl's multi interface, so that the caller can keep its
// window painted while it waits.
#include "web/core/httpfetch.h"

#include <curl/curl.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <mutex>

namespace qel::web {
namespace {

// The longest sleep between two calls of the wait hook: 1000 / 50 gives the twenty calls a second.
constexpr int kWaitMilliseconds = 50;
constexpr std::size_t kErrorTextLimit = 1024;

// libcurl's global set-up must come before its other calls, and call_once lets several threads
// make their first request together.
void initialiseOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The state both callbacks reach through their user pointer. It owns nothing and lives on
// HttpGet's stack, so it is valid only while that call runs.
struct Transfer {
    const BodySink *body = nullptr;
    CURL *handle = nullptr;
    HttpResponse *response = nullptr;
    bool stoppedByReader = false;
};

// libcurl hands over one complete header line per call, not zero-terminated. Returning anything
// but the full size would abort the transfer.
std::size_t onHeader(char *data, std::size_t size, std::size_t count, void *user)
{
    auto &transfer = *static_cast<Transfer *>(user);
    const std::string_view line(data, size * count);
    // A new status line starts the headers of a new answer (an interim one came before).
    if (line.starts_with("HTTP/"))
        transfer.response->headers.clear();
    transfer.response->headers.append(line);
    return size * count;
}

std::size_t onBody(char *data, std::size_t size, std::size_t count, void *user)
{
    auto &transfer = *static_cast<Transfer *>(user);
    long status = 0;
    curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &status);
    // Returning 0 for a non-empty piece makes libcurl stop with CURLE_WRITE_ERROR. The flag lets
    // HttpGet tell this wanted stop from a real failure; status and headers of, say, a 401 are
    // kept.
    if (status != 200 || !(*transfer.body)(std::string_view(data, size * count))) {
        transfer.stoppedByReader = true;
        return 0;
    }
    return size * count;
}

// The request's address: bytes outside printable ASCII are percent-encoded.
std::string requestUrl(const UrlParts &url)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string result = url.origin();
    for (const char c : url.object) {
        const auto byte = static_cast<unsigned char>(c);
        // Byte E9 becomes "%E9": the high half indexes "E", the low half "9". ASCII passes
        // unchanged, so an existing "%20" is not encoded twice.
        if (byte >= 0x80) {
            result += '%';
            result += kHex[byte >> 4];
            result += kHex[byte & 0x0F];
        } else {
            result += c;
        }
    }
    return result;
}

// Digest when the 401 answer offered it, else Basic.
long authenticationFor(std::string_view challenge)
{
    for (std::size_t start = 0; start < challenge.size();) {
        std::size_t end = challenge.find('\n', start);
        if (end == std::string_view::npos)
            end = challenge.size();
        std::string line(challenge.substr(start, end - start));
        // Header names and scheme names are case-insensitive, so the comparison uses a lower-case
        // copy of the line.
        for (char &c : line)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        // A server may send several such lines, so Basic is settled on only after the last one. An
        // empty challenge gives Basic as well.
        if (line.starts_with("www-authenticate:") && line.find("digest") != std::string::npos)
            return CURLAUTH_DIGEST;
        start = end + 1;
    }
    return CURLAUTH_BASIC;
}

struct EasyDeleter {
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
};
struct MultiDeleter {
    void operator()(CURLM *multi) const { curl_multi_cleanup(multi); }
};
struct ListDeleter {
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};

} // namespace

Credentials::Credentials(Credentials &&other) noexcept
    : user(std::move(other.user)), password(std::move(other.password))
{
    other.wipe();
}

Credentials &Credentials::operator=(Credentials &&other) noexcept
{
    // The old values are overwritten first; otherwise their bytes could stay behind in memory that
    // the assignment frees.
    wipe();
    user = std::move(other.user);
    password = std::move(other.password);
    other.wipe();
    return *this;
}

Credentials::~Credentials()
{
    wipe();
}

void Credentials::wipe()
{
    for (std::string *text : {&user, &password}) {
        // Writes through a volatile pointer are not optimised away, as plain writes to a string
        // about to be freed could be. They come before clear, which only resets the length.
        volatile char *bytes = text->data();
        for (std::size_t i = 0; i < text->size(); ++i)
            bytes[i] = 0;
        text->clear();
    }
}

HttpResponse HttpGet(const UrlParts &url, const FetchOptions &options, const BodySink &body,
                     const WaitHook &wait, const Credentials *credentials, std::string_view challenge)
{
    initialiseOnce();
    HttpResponse response;
    const std::unique_ptr<CURL, EasyDeleter> handle(curl_easy_init());
    const std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    std::unique_ptr<curl_slist, ListDeleter> headers(curl_slist_append(nullptr, "Accept: text/*"));
    // Each of the three is null when its allocation failed; the smart pointers free whichever were
    // made.
    if (!handle || !multi || !headers) {
        response.error = CURLE_OUT_OF_MEMORY;
        response.errorText = curl_easy_strerror(CURLE_OUT_OF_MEMORY);
        return response;
    }

    Transfer transfer{&body, handle.get(), &response};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL *h = handle.get();
    const std::string address = requestUrl(url);
    curl_easy_setopt(h, CURLOPT_URL, address.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // curl_easy_setopt is variadic and reads numeric options as long, hence the cast here and the
    // L suffixes below.
    curl_easy_setopt(h, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_0));
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    // A redirect comes back as its own status and headers, and the caller decides whether to
    // follow it.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Ostrelin");
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, options.connectSeconds);
    // The transfer fails once it stays below one byte a second for stallSeconds. There is no limit
    // on the total time, so a slow but moving answer may go on.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, options.stallSeconds);
    // Keeps libcurl from using signals for its timeouts, which would be process-wide and
    // unsuitable with several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    if (!options.caFile.empty())
        curl_easy_setopt(h, CURLOPT_CAINFO, options.caFile.c_str());
    if (credentials) {
        curl_easy_setopt(h, CURLOPT_HTTPAUTH, authenticationFor(challenge));
        curl_easy_setopt(h, CURLOPT_USERNAME, credentials->user.c_str());
        curl_easy_setopt(h, CURLOPT_PASSWORD, credentials->password.c_str());
    }

    curl_multi_add_handle(multi.get(), h);
    int running = 1;
    while (running) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK)
            break;
        // Leaves before the poll, so that a finished transfer does not wait for another interval.
        if (!running)
            break;
        // Returns early on socket activity, so the hook below can run more often than the interval
        // suggests.
        curl_multi_poll(multi.get(), nullptr, 0, kWaitMilliseconds, nullptr);
        if (wait && !wait()) {
            response.abandoned = true;
            break;
        }
    }
    // Stays CURLE_OK when the loop was abandoned, because no completion message is queued then.
    CURLcode result = CURLE_OK;
    int queued = 0;
    // The messages must be read before the handle is removed, since removal invalidates them.
    while (CURLMsg *message = curl_multi_info_read(multi.get(), &queued)) {
        if (message->msg == CURLMSG_DONE)
            result = message->data.result;
    }
    curl_multi_remove_handle(multi.get(), h);

    // The status stays 0 when no answer arrived.
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
    char *contentType = nullptr;
    // The text belongs to the handle and is copied before the handle goes. The pointer is null
    // when the answer had no Content-Type.
    if (curl_easy_getinfo(h, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType)
        response.contentType = contentType;
    // An abandoned transfer and one the reader stopped both leave error at 0, so callers must look
    // at abandoned separately.
    if (!response.abandoned && result != CURLE_OK && !(result == CURLE_WRITE_ERROR && transfer.stoppedByReader)) {
        response.error = int(result);
        // libcurl does not fill the buffer for every failure; the general text for the code then
        // takes its place.
        response.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(result);
        if (response.errorText.size() > kErrorTextLimit)
            response.errorText.resize(kErrorTextLimit);
    }
    return response;
}

} // namespace qel::web

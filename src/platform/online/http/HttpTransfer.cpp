/*
 * Carries one request through a curl easy handle. The constructor checks the request, sets up the
 * handle and adds it to the multi handle; `SetBody` has to run before `SetHeaders`, as it may add
 * a header line. While curl works, `Receive` gathers the body. `HttpClient` then finds the
 * transfer through `Of` and calls `End`, and the response waits for `CallBack`.
 */
#include "platform/online/http/HttpTransfer.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/base/Strings.h"

namespace vandoria::online {
namespace {

// 16 * 1,048,576 = 16,777,216 bytes.
constexpr size_t kLargestBody = 16 << 20;
constexpr long kMostRedirects = 5;
constexpr char kProtocols[] = "http,https";
constexpr char kLoopbackHosts[] = "localhost,127.0.0.0/8,::1";

// A line break inside a value would start another header line, and a null character would cut the
// text short where curl reads it as a C string.
bool IsOneLine(std::string_view text) {
    return std::ranges::none_of(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

}  // namespace

HttpTransfer::HttpTransfer(CURLM* multi, HttpRequest request, const std::string& trustedCertificates,
                           Callback<const HttpResponse&> done)
    : multi(multi), easy(curl_easy_init()), request(std::move(request)), done(std::move(done)) {
    // A transfer that fails here is only marked as ended, so its callback still comes from a later
    // `Poll`.
    if (!IsWellFormed()) {
        End(CURLE_URL_MALFORMAT);
        return;
    }
    SetConnection(trustedCertificates);
    SetBody();
    SetHeaders();
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) End(CURLE_FAILED_INIT);
}

HttpTransfer::~HttpTransfer() {
    // The handle leaves the multi before its cleanup. The header list and the form are freed last,
    // because curl uses them without copying.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
    curl_mime_free(form);
}

HttpTransfer& HttpTransfer::Of(CURL* easy) {
    void* transfer = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
    return *static_cast<HttpTransfer*>(transfer);
}

void HttpTransfer::End(CURLcode outcome) {
    ended = true;
    if (outcome != CURLE_OK) {
        // Replaces the whole response, so a partial body is dropped and the status is 0.
        response = {.error = curl_easy_strerror(outcome)};
        return;
    }
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // The body is kept with an error status, since it may explain the failure: `BackendClient`
    // reads its fault from there.
    if (status / 100 != 2) response.error = fmt::format("HTTP status {}", status);
}

bool HttpTransfer::IsWellFormed() const {
    // Without a scheme, curl would guess one.
    const std::string url = ToLower(request.url);
    return (url.starts_with("http://") || url.starts_with("https://")) && IsOneLine(url) && IsOneLine(request.bearer) &&
           std::ranges::all_of(request.headers, IsOneLine);
}

void HttpTransfer::SetConnection(const std::string& trustedCertificates) {
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    // A redirected POST is not repeated elsewhere; it ends with its 3xx status as an error.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, static_cast<long>(request.method == "GET"));
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, kLoopbackHosts);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
    if (!trustedCertificates.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, trustedCertificates.c_str());
}

void HttpTransfer::SetBody() {
    if (request.method == "GET") return;
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (const auto& file = request.file) {
        form = curl_mime_init(easy);
        curl_mimepart* part = curl_mime_addpart(form);
        curl_mime_name(part, file->field.c_str());
        curl_mime_filename(part, file->fileName.c_str());
        curl_mime_type(part, file->contentType.c_str());
        curl_mime_data(part, file->bytes.data(), file->bytes.size());
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, form);
    } else {
        // Not added for a form, whose content type curl writes itself, with the boundary.
        request.headers.push_back("Content-Type: " + request.contentType);
        // The explicit size lets the body contain null bytes. curl does not copy the body, so
        // `request` must stay unchanged until the transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
}

void HttpTransfer::SetHeaders() {
    if (!request.bearer.empty()) request.headers.push_back("Authorization: Bearer " + request.bearer);
    for (const std::string& line : request.headers) headers = curl_slist_append(headers, line.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
}

size_t HttpTransfer::Receive(const char* bytes, size_t size, size_t count, void* body) {
    auto& received = *static_cast<std::string*>(body);
    // Returning less than was offered makes curl abort the transfer, which then ends with an
    // error.
    if (received.size() + size * count > kLargestBody) return 0;
    received.append(bytes, size * count);
    return size * count;
}

}  // namespace vandoria::online

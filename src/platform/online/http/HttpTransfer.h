/*
 * Keeps a curl easy handle together with the request, response and callback it serves, so that
 * they live and go as one.
 */
#pragma once

#include <curl/curl.h>

#include "platform/base/Callback.h"
#include "platform/online/http/HttpMessages.h"

namespace vandoria::online {

/// One request of an `HttpClient`, from its start to its callback.
class HttpTransfer {
public:
    HttpTransfer(CURLM* multi, HttpRequest request, const std::string& trustedCertificates,
                 Callback<const HttpResponse&> done);
    // curl holds the addresses of this object and of its body buffer, so it must not be copied or
    // moved.
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    static HttpTransfer& Of(CURL* easy);

    void End(CURLcode outcome);
    bool HasEnded() const { return ended; }
    void CallBack() const { done(response); }

private:
    bool IsWellFormed() const;
    void SetConnection(const std::string& trustedCertificates);
    void SetBody();
    void SetHeaders();
    static size_t Receive(const char* bytes, size_t size, size_t count, void* body);

    // Borrowed from the `HttpClient`; the easy handle, the headers and the form are owned.
    CURLM* multi;
    CURL* easy;
    curl_slist* headers = nullptr;
    curl_mime* form = nullptr;
    HttpRequest request;
    HttpResponse response;
    Callback<const HttpResponse&> done;
    bool ended = false;
};

}  // namespace vandoria::online

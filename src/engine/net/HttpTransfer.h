#pragma once

#include <curl/curl.h>

#include "engine/net/Http.h"

namespace engine {

/// One request on its way through libcurl. Destroying it abandons the request. Private to this folder.
class HttpTransfer {
public:
    HttpTransfer(CURLM* multi, HttpRequest request);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* Handle() const { return m_Handle; }
    HttpReply Finish(CURLcode result);

private:
    static size_t Receive(char* bytes, size_t size, size_t count, void* transfer);
    void SetLimits();
    void SetMessage();

    CURLM* m_Multi;
    CURL* m_Handle;
    curl_slist* m_Headers = nullptr;
    HttpRequest m_Request;
    std::string m_Body;
};

}  // namespace engine

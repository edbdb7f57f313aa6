#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine::analytics {

struct HttpRequest {
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    std::string body;
    // Asked now and then while the request runs; true ends it at once (the game is closing).
    std::function<bool()> shouldAbort;
};

struct HttpResponse {
    int status = 0;     // the HTTP status; 0 when no answer came (offline, refused, timed out)
    std::string error;  // why there was no answer; never holds the request's headers
};

using HttpPoster = std::function<HttpResponse(const HttpRequest&)>;

// A POST through libcurl: HTTPS with the system's certificates and full verification, 5 s to
// connect, 20 s for the whole exchange, no redirects followed. Safe to call from any thread.
// The library is opened at the first call; where it cannot be, the answer carries the error.
HttpResponse CurlPost(const HttpRequest& request);

}  // namespace engine::analytics

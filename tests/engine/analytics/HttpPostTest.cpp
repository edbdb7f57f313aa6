#include "engine/analytics/HttpPost.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

namespace engine::analytics {
namespace {

// A port on this machine where nothing listens: one the system gave out and took back.
int ClosedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

// The real poster, which opens libcurl at its first call: the library is found and the refused
// connection comes back as no answer with curl's own reason.
TEST(CurlPost, OpensTheLibraryAndReportsARefusedConnection) {
    HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/events";
    request.body = "{}";
    const HttpResponse response = CurlPost(request);
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
    EXPECT_EQ(response.error.find("libcurl"), std::string::npos) << response.error;
}

}  // namespace
}  // namespace engine::analytics

#pragma once

#include <string>

namespace pairwell::platform {

// The answer to a GET. A transport failure has status 0 and a message in error; a file:// read
// that succeeds answers 200.
struct HttpResponse {
    long status = 0;
    std::string body;
    std::string error;

    bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

} // namespace pairwell::platform

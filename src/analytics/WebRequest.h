#pragma once

#include "platform/net/HttpResponse.h"
#include "platform/tasks/Routine.h"
#include "platform/tasks/TaskHandle.h"

#include <functional>
#include <memory>
#include <string>

namespace pairwell {

// One HTTP GET as a timed task of the app manager, asked again once after a failure. The
// success callback gets a non-empty answer body; the error callback gets the body of the last
// failure, and is not called when that failure came without one.
class WebRequest {
public:
    using Callback = std::function<void(const std::string&)>;

    WebRequest(std::string url, Callback success, Callback error);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Stops the running request, then starts anew; false when there is no app manager to run it.
    bool Start();
    // An answer still on its way is dropped.
    void Stop();
    bool IsRunning() const;

    std::string m_Url;
    Callback m_SucCallBack;
    Callback m_ErrCallBack;
    int m_MaxErrorNum = 1;
    int m_CurErrorNum = 0;

private:
    struct Flight {
        bool done = false;
        platform::HttpResponse response;
    };

    platform::Routine Run();
    void Send();
    // True when the request is over: answered, or failed once too often.
    bool Finish(const platform::HttpResponse& response);

    std::shared_ptr<Flight> m_Flight;
    platform::TaskHandle m_Task;
};

} // namespace pairwell
